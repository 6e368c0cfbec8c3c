// Compiled as a window's file, this must not build: a pause of a hold that ends at once would
// outlive it and leave the busy guard set for good.
#include "gui/common/window_services.hpp"

namespace {
[[maybe_unused]] void probe(velorin::gui::Fensterdienste& dienste) {
    const auto pause = dienste.halten().pausieren();
}
} // namespace

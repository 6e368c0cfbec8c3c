// Compiled as a window's file, this must not build: a pause of the busy guard is made only from
// a hold.
#include "store/common.hpp"

namespace {
[[maybe_unused]] void probe(const velorin::store::Common& common) {
    const velorin::store::BusyHold::Pause pause(common);
}
} // namespace

// Compiled as a window's file, this must not build: a pause of a hold that ends at once would
// outlive it and leave the busy guard set for good.
#include "store/common.hpp"

namespace {
[[maybe_unused]] void probe(velorin::store::Common& common) {
    const auto pause = velorin::store::BusyHold(common).pausieren();
}
} // namespace

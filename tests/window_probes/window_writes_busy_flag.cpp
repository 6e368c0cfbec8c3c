// Compiled as a window's file, this must not build: a window cannot give up the busy guard by
// writing it.
#include "store/common.hpp"

namespace {
[[maybe_unused]] void probe(const velorin::store::Common& common) {
    common.halte_.clear();
}
} // namespace

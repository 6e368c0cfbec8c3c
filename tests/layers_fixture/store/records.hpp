// Fixture for the layer check: a store header that includes only the store.
#pragma once
#include "store/text.hpp"

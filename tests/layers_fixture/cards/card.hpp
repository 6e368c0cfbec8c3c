// Fixture for the layer check: a core using a folder of its own, which uses it back.
#pragma once
#include "cards/masks/mask.hpp"
#include "store/records.hpp"

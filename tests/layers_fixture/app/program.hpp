// Fixture for the layer check: the program object uses every core.
#pragma once
#include "search/run.hpp"
#include "store/records.hpp"

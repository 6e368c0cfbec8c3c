// Fixture for the layer check: a folder within a core that includes its core: a circle the
// order of the layers alone lets through.
#pragma once
#include "cards/card.hpp"

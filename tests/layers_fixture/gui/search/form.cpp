// Fixture for the layer check: a window may use the program object.
#include "app/program.hpp"
#include "search/run.hpp"

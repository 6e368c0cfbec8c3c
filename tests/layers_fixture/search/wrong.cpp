// Fixture for the layer check: a core file reaching up into the program object.
#include "app/program.hpp"
#include "search/run.hpp"

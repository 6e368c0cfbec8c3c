// Fixture for the layer check: the program object reaching up into a window.
#include "gui/search/form.hpp"
#include "search/run.hpp"

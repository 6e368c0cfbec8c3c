// Fixture for the layer check: a window reaching the program object and the window registry.
#include "app/program.hpp"
#include "gui/app/windows.hpp"

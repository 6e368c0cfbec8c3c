// Fixture for the layer check: a window may use the program object, a core, the windows of
// its own folder and the window registry.
#include "app/program.hpp"
#include "gui/main/windows.hpp"
#include "gui/search/form.hpp"
#include "search/run.hpp"

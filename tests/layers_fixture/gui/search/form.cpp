// Fixture for the layer check: a window may use a core, the windows of its own folder and
// what every window needs of the windows around it.
#include "gui/common/services.hpp"
#include "gui/search/form.hpp"
#include "search/run.hpp"

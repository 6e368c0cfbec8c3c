// Fixture for the layer check: a window reaching another window folder through the source
// folder.
#include "../common/services.hpp"

// Fixture for the layer check: a window reaching a header of another window folder through a
// macro, which compiles (the path is found beside the file) and which no reading of the
// include's text sees.
#define NACHBARFENSTER "../cards/picker.hpp"
#include NACHBARFENSTER

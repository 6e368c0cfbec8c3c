// Fixture for the layer check: the program object's header in three spellings, which the
// compiler opens as one file, and a file opened by an absolute path.
#include "app/./program.hpp"
#include "app//program.hpp"
#include "./app/program.hpp"
#include "/dev/null"

// Compiled with -Dclass=struct on its command line.
#include "store/state.hpp"

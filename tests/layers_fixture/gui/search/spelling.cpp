#include "app/./program.hpp"
#include "app//program.hpp"
#include "./app/program.hpp"
#include "/work/src/app/program.hpp"

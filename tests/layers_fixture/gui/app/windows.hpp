// Fixture for the layer check: the window registry may include every window.
#pragma once
#include "app/program.hpp"
#include "gui/search/form.hpp"

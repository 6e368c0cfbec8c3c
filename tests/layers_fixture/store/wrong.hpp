// Fixture for the layer check: the store reaching up into a subsystem.
#pragma once
#include "search/run.hpp"

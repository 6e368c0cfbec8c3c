// Fixture for the layer check: a subsystem using the store.
#pragma once
#include "store/records.hpp"

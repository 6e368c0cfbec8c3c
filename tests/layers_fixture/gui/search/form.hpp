// Fixture for the layer check: a window.
#pragma once

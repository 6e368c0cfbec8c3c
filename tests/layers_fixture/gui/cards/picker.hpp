// Fixture for the layer check: a window of another folder.
#pragma once

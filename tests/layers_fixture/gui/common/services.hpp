// Fixture for the layer check: what every window needs of the windows around it.
#pragma once

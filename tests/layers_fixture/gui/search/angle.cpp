// Fixture for the layer check: a window reaching the program object through the angle-bracket
// form; the system's headers in that form are no concern of the check.
#include <QtWidgets/QWidget>
#include <app/program.hpp>
#include <vector>

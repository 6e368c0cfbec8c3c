// The faces the windows are designed in, drawn by metric-compatible faces of the desktop. A
// control keeps the requested name (QFont::family()); only drawing takes the substitute.
#pragma once

class QFont;
class QString;

namespace velorin::platform {

// A face of the design at its point size, bold or not.
QFont schrift(const QString& familie, double groesse, bool fett = false);

// "Fixedsys" 9, the fixed-width face of lists and status lines that keep columns.
QFont fixedsys();

// Sets the program's substitution table: "Courier New" and "Fixedsys" by Liberation Mono;
// "Arial", "Sans Serif", "MS Sans Serif", "Microsoft Sans Serif" and "Tahoma" by Liberation
// Sans; "Times New Roman" and "MS Serif" by Liberation Serif; DejaVu where Liberation is
// missing.
void installFontSubstitutes();

} // namespace velorin::platform

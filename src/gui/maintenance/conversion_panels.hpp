// The conversion panels of Form19: "&Prüfen" (SSPanel1) and the four format panels
// (SSPanel2 .. SSPanel5), with Label2 as the conversion's progress line.
#pragma once

#include "gui/common/window_declarations.hpp"

namespace velorin::app {
class Wartungsbefehle;
}

namespace velorin::maintenance::ui {

class Form19;

// The routine of SSPanel n: 1 PRUEFEN, 2 .. 5 the direct conversion of DATZ, DATY, DATX, DAT.
void konvertierungsPanel(Form19& fenster, app::Wartungsbefehle& befehle, int n);

} // namespace velorin::maintenance::ui

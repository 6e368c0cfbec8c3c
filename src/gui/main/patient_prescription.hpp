// "&PatRezept" of the record card: the patient prescription of the recipe or finished medicine
// shown, the patient picked on the patient card, the header from the prescription-header
// editor.
#pragma once

#include <cstdint>

namespace velorin::app {
struct Program;
}

namespace velorin::app::ui {

class Windows;

// The command of record-card page seite (3 or 4). False when it beeped (busy, or a cross
// look-up shown); true when it ran, and the caller puts the focus into the page's first box.
bool patientenRezept(Program& program, Windows& windows, std::int16_t seite);

} // namespace velorin::app::ui

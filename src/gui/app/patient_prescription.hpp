// "&PatRezept" of the record card: the patient prescription of the recipe or finished medicine
// shown, the patient picked on the patient card, the header from the prescription-header
// editor.
#pragma once

#include "gui/common/window_declarations.hpp"
#include "store/record_store.hpp"

#include <cstdint>

namespace velorin::app {
class Karteibefehle;
}
namespace velorin::patients::ui {
class Form9;
}
namespace velorin::texts {
class EditorTexte;
}

namespace velorin::app::ui {

// The command of record-card page seite (3 or 4) on the records shown, printed through druck
// with the header of the editors' current texts. False when it beeped (busy, or a cross
// look-up shown); true when it ran, and the caller puts the focus into the page's first box.
// The patient is picked on form9, whose commands forget it again.
bool patientenRezept(store::Common& common, store::Database& db, store::RecordStore records,
                     const settings::Options& options, print::Druck& druck,
                     const texts::EditorTexte& editoren, Karteibefehle& kartei,
                     patients::ui::Form9& form9, store::Karte seite);

} // namespace velorin::app::ui

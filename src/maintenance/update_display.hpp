// The update status as the convert-and-update window shows it: the 18 status fields, the reset
// and the hover texts of the window's controls.
#pragma once

#include "maintenance/conversion.hpp"
#include "maintenance/update_status.hpp"
#include "maintenance/update_window_steps.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store

namespace velorin::maintenance {

// The convert-and-update window's state: the update mode (1 complete, 0 supplement), the query
// before every overwrite, the armed record export and the swap date the update warning quotes;
// and the conversion's state.
struct UpdateWindowState {
    KonvertierungsZustand konvertierung;
    std::int16_t UPD_MODUS = 0;
    std::int16_t UPD_ABFRAGE = 1;
    std::int16_t EinzelUpdate = 0;
    std::string UmtauschDatumZeig;
};

// The texts of the status fields Text1 .. Text18 (element 0 is Text1).
using StatusTexte = std::array<std::string, 18>;

// The fields for the status of the family (TCM_OPTION, NUT_OPTION) with side dbFamilie active.
// A flag counts only when it is exactly 1.
StatusTexte STATUS_UPD(const UpdateStatus& status, std::int16_t dbFamilie, std::int16_t tcmOption,
                       std::int16_t nutOption);
StatusTexte STATUS_UPD(const UpdateStatus& status, const store::Database& db);

// The update window works on no kind: it opens, and is left, with none in force.
void ohneArt(store::Database& db);

// The reset: every flag, date and the switch marker cleared (the side is kept), DB_ART 0, the set
// panels coloured for the active side, the status written and shown.
void STATUS_NULL(store::Database& db, UpdateStatus& status, store::Common& common,
                 UpdateFensterSchritte& schritte);

// The state the hover texts depend on.
struct HoverLage {
    std::int16_t TCM_OPTION = 0;
    std::int16_t DB_FAMILIE = 0;
    std::int16_t UPD_MODUS = 0;
    std::int16_t UPD_ABFRAGE = 1;
};

// The hover text of a control of the update window, by its name ("SSPanel6", "Text1"; "Form19"
// for the window's surface, "Label2" for the slogan); empty for a control without one.
std::string hoverText(std::string_view control, const HoverLage& lage);

} // namespace velorin::maintenance

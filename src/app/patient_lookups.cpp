#include "app/patient_lookups.hpp"

#include "app/program.hpp"
#include "app/switching.hpp"
#include "patients/note_lookups.hpp"
#include "store/captions.hpp"

#include <exception>

namespace velorin::app {

bool KarteiNachschlagen::vollinfo(std::int16_t kind, const std::string& ladeInfo) {
    store::Common& common = p.common;
    common.ESC_ABBRUCH = 0;
    if (common.besetzt()) return false;
    try {
        p.records().SPEICHERN_FRAGE();
        const store::DbSet set = store::dbSet(p.db);
        const bool gefunden =
            Switching(p, screens)
                .vollinfoKartei(kind, ladeInfo, patients::nichtsMarkiertMeldung(kind, set),
                                patients::nichtGefundenMeldung(kind, set, ladeInfo));
        if (gefunden) common.clock->yield();
        return gefunden;
    } catch (const std::exception&) {
        // A failing look-up ends silently.
        common.BESCHAEFTIGT = false;
        return false;
    }
}

void KarteiNachschlagen::bearbeiten(std::int16_t kind) {
    store::Common& common = p.common;
    store::Database& db = p.db;
    common.ESC_ABBRUCH = 0;
    if (common.besetzt()) return;
    common.BESCHAEFTIGT = true;
    try {
        p.records().SPEICHERN_FRAGE();
        const bool krankheit = kind == store::kKrankheiten;
        screens.run(krankheit ? store::Step::DROGEN_EX : store::Step::KRANKHEIT_CONVERT_EX);
        db.VON_KARTEI = 1;
        db.SUCH_MODUS = 0;
        if (db.NAMENLISTE_NEU == 1 || db.DB_ART != kind) {
            if (!krankheit) screens.run(store::Step::DROGEN_EX);
            db.DB_ART = kind;
            Switching(p, screens).kernSchritte();
        }
        screens.run(store::Step::PICKER_TITEL);
        db.NEUER_SATZ = 0;
        if (krankheit) {
            screens.run(store::Step::KNOPF_TEXTE_KRANKHEIT);
        } else {
            screens.run(store::Step::KNOPF_TEXTE_SEITE1);
            screens.run(store::Step::KNOPF_TEXTE_SEITE2);
        }
        screens.run(store::Step::PICKER_ZEIGEN);
    } catch (const std::exception&) {
        // A failing step ends the command silently.
    }
    common.BESCHAEFTIGT = false;
}

} // namespace velorin::app

#include "app/patient_lookups.hpp"

#include "app/program.hpp"
#include "app/switching.hpp"
#include "patients/note_lookups.hpp"
#include "store/captions.hpp"

#include <exception>

namespace velorin::app {

bool KarteiNachschlagen::vollinfo(std::int16_t dbArt, const std::string& ladeInfo) {
    store::Common& common = v.program.common;
    common.ESC_ABBRUCH = 0;
    if (common.beschaeftigtTest()) return false;
    try {
        // The card the record goes on is offered for saving by the look-up, once it knows
        // that something is marked.
        const store::DbSet set = store::dbSet(v.program.db);
        const bool gefunden =
            Switching(v, fenster)
                .vollinfoKartei(dbArt, ladeInfo, patients::nichtsMarkiertMeldung(dbArt, set),
                                patients::nichtGefundenMeldung(dbArt, set, ladeInfo));
        if (gefunden) common.clock->yield();
        return gefunden;
    } catch (const std::exception&) {
        // A failing look-up ends silently; the look-up's busy hold has given the flag back.
        return false;
    }
}

void KarteiNachschlagen::bearbeiten(std::int16_t dbArt) {
    store::Common& common = v.program.common;
    store::Database& db = v.program.db;
    common.ESC_ABBRUCH = 0;
    if (common.beschaeftigtTest()) return;
    store::BusyHold busy(common);
    try {
        const bool krankheit = dbArt == store::kKrankheiten;
        auto records = v.ablauf();
        // The other card is hidden: both cards are offered for saving.
        if (!records.kartenFragen(true, true)) return;
        db.setKarteInGebrauch(krankheit);
        andereKartenVerbergen(fenster.umschalten, krankheit);
        db.VON_KARTEI = 1;
        db.SUCH_MODUS = 0;
        if (db.NAMENLISTE_NEU == 1 || !db.dateienDerArtInKraft(dbArt) ||
            !records.namenlisteVon(dbArt)) {
            if (!krankheit) fenster.umschalten.kartenVerbergen();
            db.DB_ART = dbArt;
            Switching(v, fenster).kernSchritte();
        }
        pickerBeschriften(fenster.umschalten, db);
        db.NEUER_SATZ = 0;
        if (krankheit) {
            fenster.karten.krankheitKnoepfeBeschriften();
        } else {
            fenster.karten.seite1KnoepfeBeschriften();
            fenster.karten.seite2KnoepfeBeschriften();
        }
        fenster.karten.pickerZeigen();
    } catch (const std::exception&) {
        // A failing step ends the command silently.
    }
}

} // namespace velorin::app

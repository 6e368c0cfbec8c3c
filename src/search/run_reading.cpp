#include "search/run_reading.hpp"

#include "store/database.hpp"
#include "store/error.hpp"
#include "store/records.hpp"

#include <algorithm>
#include <utility>

namespace velorin::search {

namespace {

// Without page 2, the records of a stretch are read whole at once, through the read-ahead,
// where the stretch before held many hits: each hit is read whole to be shown, and where more
// than about a third of the records are hits, reading them all whole in large pieces costs
// less than a read of the first fields of each and another read of each hit.
constexpr int kStrecke = 32;
constexpr int kVieleTreffer = 12;

} // namespace

std::string_view suchText(const store::RandomAccessFile& datei, long n, bool ganzerText,
                          Lesart lesart, std::string& puffer) {
    if (lesart == Lesart::Ganz) {
        datei.readTextInto(n, puffer);
        return puffer;
    }
    if (ganzerText) return datei.readTextView(n);
    return datei.readTextHead(n, store::BIB_KOPF_LAENGE, puffer);
}

bool Suchleser::lesen() {
    if (lesart == Lesart::Ganz) return records.DATENSATZ_LESEN(datei);
    const std::int16_t n = std::max<std::int16_t>(db.SATZ_NR, 2);
    if (++inStrecke > kStrecke) {
        vieleTreffer = trefferInStrecke >= kVieleTreffer;
        inStrecke = 1;
        trefferInStrecke = 0;
    }
    std::string_view text;
    try {
        text = suchText(datei, n, seite2 || vieleTreffer, lesart, puffer);
    } catch (const store::Error&) {
        // Read whole again, the record fails as it failed before: reported and the change
        // flags cleared as by DATENSATZ_LESEN.
        return records.DATENSATZ_LESEN(datei);
    }
    // Without page 2 the long text is cut only for a hit.
    ganzerText = seite2 || !vieleTreffer ? std::string_view() : text;
    records.satzUebernehmen(seite2 ? text : text.substr(0, store::BIB_KOPF_LAENGE));
    offen = n;
    feld27Fehlt = !seite2;
    return true;
}

bool Suchleser::ganz() {
    ++trefferInStrecke;
    if (offen == 0 || !feld27Fehlt) return true;
    try {
        // Read on its own, past the read-ahead, where hits lie apart.
        const std::string_view text =
            vieleTreffer ? ganzerText : datei.readTextHead(offen, store::SATZ_LAENGE, puffer);
        db.FELD[27] = store::bibFeldText(text, 27);
    } catch (const store::Error& e) {
        common.FEHLER_MELDUNG(e);
        offen = 0;
        return false;
    }
    feld27Fehlt = false;
    return true;
}

bool Suchleser::abschliessen() {
    if (offen == 0) return true;
    const std::int16_t n = std::exchange(offen, std::int16_t{0});
    try {
        datei.readTextInto(n, db.SATZ_TEXT);
    } catch (const store::Error& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
    db.FELD[27] = store::bibFeldText(db.SATZ_TEXT, 27);
    return true;
}

} // namespace velorin::search

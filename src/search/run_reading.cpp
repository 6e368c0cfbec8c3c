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
    const std::int16_t n = std::max<std::int16_t>(records.db.SATZ_NR, 2);
    if (++inStrecke > kStrecke) {
        vieleTreffer = trefferInStrecke >= kVieleTreffer;
        inStrecke = 1;
        trefferInStrecke = 0;
    }
    nurKopf = !seite2 && !vieleTreffer;
    std::string_view text;
    try {
        text = suchText(datei, n, !nurKopf, lesart, puffer);
    } catch (const store::Error&) {
        // Read whole again, the record fails as it failed before: reported and the change
        // flags cleared as by DATENSATZ_LESEN.
        return records.DATENSATZ_LESEN(datei);
    }
    records.satzUebernehmen(text);
    offen = n;
    return true;
}

bool Suchleser::ganz() {
    ++trefferInStrecke;
    if (offen == 0 || !nurKopf) return true;
    // Read on its own, past the read-ahead: hits lie apart here.
    try {
        records.db.FELD[27] =
            store::bibFeldText(datei.readTextHead(offen, store::SATZ_LAENGE, puffer), 27);
    } catch (const store::Error& e) {
        records.common.FEHLER_MELDUNG(e);
        offen = 0;
        return false;
    }
    return true;
}

bool Suchleser::abschliessen() {
    if (offen == 0) return true;
    const std::int16_t n = std::exchange(offen, std::int16_t{0});
    store::Database& db = records.db;
    try {
        datei.readTextInto(n, db.SATZ_TEXT);
    } catch (const store::Error& e) {
        records.common.FEHLER_MELDUNG(e);
        return false;
    }
    db.FELD[27] = store::bibFeldText(db.SATZ_TEXT, 27);
    return true;
}

} // namespace velorin::search

/*
 * Builds the record card's Info menu captions, its clipboard copies and its look-up messages from
 * the kind and set of the card's own record, read for page 1 through store::kartenArt whatever
 * another step left in force. ziel picks the article, relative pronoun and database name that the
 * two look-up messages splice in. VOLLINFO cuts the marked text to its first line and builds both
 * messages up front. It hands them with the target kind to the caller's sequence C, and the window
 * calls that follow depend on its result.
 */
#include "cards/card_info.hpp"

#include "store/captions.hpp"
#include "store/card_kind.hpp"
#include "store/card_record.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

#include <algorithm>

namespace velorin::cards {

namespace {

using store::DbSet;

// What a look-up names in its messages: the record with its article ("des Arzneimittels"),
// the relative pronoun and the database.
struct Ziel {
    const char* wen;
    const char* relativ;
    const char* datenbank;
};

// The database kind picks the group and the set picks the variant. Drugs fall back to Nutrimente,
// recipes fall back to TCM, and every other kind names the finished-medicine database. Example:
// drugs in the Phyto set give "der PHYTO-Droge", "der", "PHYTO-Drogen-Datenbank".
Ziel ziel(std::int16_t dbArt, DbSet set) {
    // Both TCM sets share the TCM texts.
    const bool tcm = set == DbSet::Tcm || set == DbSet::TcmBesideNutrimente;
    if (dbArt == store::kDrogen) {
        if (set == DbSet::Phyto) return {"der PHYTO-Droge", "der", "PHYTO-Drogen-Datenbank"};
        if (set == DbSet::Hom)
            return {"des HOM-Einzelmittels", "dem", "HOM-Einzelmittel-Datenbank"};
        if (set == DbSet::Ayurveda)
            return {"der AYURVEDA-Droge", "der", "AYURVEDA-Drogen-Datenbank"};
        if (tcm) return {"der TCM-Droge", "der", "TCM-Drogen-Datenbank"};
        return {"des Nutriments", "dem", "Nutrimente-Datenbank"};
    }
    if (dbArt == store::kRezepturen) {
        if (set == DbSet::Phyto) return {"der PHYTO-Rezeptur", "der", "PHYTO-Rezeptur-Datenbank"};
        if (set == DbSet::Hom)
            return {"des HOM-Komplexmittels", "dem", "HOM-Komplexmittel-Datenbank"};
        if (set == DbSet::Ayurveda) return {"der Rezeptur", "der", "Rezeptur-Datenbank"};
        return {"der TCM-Rezeptur", "der", "TCM-Rezeptur-Datenbank"};
    }
    return {"des Arzneimittels", "dem", "Arzneimittel-Datenbank"};
}

// The set of the record card's own record: its look-ups search that set's databases.
DbSet kartenSet(const store::Database& db) {
    const store::Kartenart k = store::kartenArt(db, Karte::Seite1);
    return store::dbSet(k.tcmOption, k.nutOption, k.familie);
}

} // namespace

InfoMenue INFO_MENUE(const store::Database& db) {
    const store::Kartenart k = store::kartenArt(db, Karte::Seite1);
    InfoMenue m;
    m.mDatKopier = "&Rezeptur komplett in die Zwischenablage kopieren";
    m.mInfoLaden = "&Vollinformation zum markierten Text";
    m.mSuchArzn = "aus der &Arzneimittel-Datenbank";
    const DbSet set = kartenSet(db);
    // This is the name-copy caption: Komplexbez for the HOM set and Rezepturbez for every other
    // set. Finished medicines replace it after the switch.
    const char* name = "&Rezepturbez in die Zwischenablage kopieren";
    switch (set) {
    case DbSet::Phyto:
        m.mSuchDrog = "aus der &PHYTO-Drogen-Datenbank";
        m.mSuchRez = "aus der &PHYTO-Rezeptur-Datenbank";
        break;
    case DbSet::Hom:
        name = "&Komplexbez in die Zwischenablage kopieren";
        m.mSuchDrog = "aus der &HOM-Einzelmittel-Datenbank";
        m.mSuchRez = "aus der &HOM-Komplexmittel-Datenbank";
        break;
    case DbSet::Ayurveda:
        m.mSuchDrog = "aus der &Drogen-Datenbank";
        m.mSuchRez = "aus der &Rezeptur-Datenbank";
        break;
    case DbSet::Tcm:
    case DbSet::TcmBesideNutrimente:
        m.mSuchDrog = "aus der &TCM-Drogen-Datenbank";
        m.mSuchRez = "aus der &TCM-Rezeptur-Datenbank";
        break;
    case DbSet::Nutrimente:
        m.mSuchDrog = "aus der &Nutrimente-Datenbank";
        // The Nutrimente set offers the TCM recipe database, the same one ziel names for recipes
        // there.
        m.mSuchRez = "aus der &TCM-Rezeptur-Datenbank";
        break;
    }
    m.mNurName = k.dbArt == store::kArzneimittel
                     ? "&Arzneimittel-Namen in die Zwischenablage kopieren"
                     : name;
    return m;
}

bool kopierEintraege(const store::Database& db) {
    return store::kartenArt(db, Karte::Seite1).dbArt != store::kDrogen;
}

std::optional<std::string> DATENSATZ_KOPIE(std::int16_t dbArt, const store::CardRecord& card) {
    if (dbArt != store::kRezepturen && dbArt != store::kArzneimittel) return std::nullopt;
    const int letzte = dbArt == store::kRezepturen ? 18 : 15;
    std::size_t w = 0;
    // The rule's width is the longest line once trimmed, and blank lines count 0. Example: trimmed
    // lengths 5, 12 and 0 give 12 underscores.
    for (int i = 8; i <= letzte; ++i)
        w = std::max(w, store::trimBlanksView(card.feld(i)).size());
    std::string text = store::trimBlanks(card.feld(1)) + "\r\n" + std::string(w, '_') + "\r\n\r\n";
    for (int i = 8; i <= letzte; ++i) {
        const std::string zeile = card.feld(i);
        // Lines are copied untrimmed so their indentation stays, and lines of blanks only are
        // dropped.
        if (!store::trimBlanksView(zeile).empty()) text += zeile + "\r\n";
    }
    return text;
}

std::optional<std::string> NAMEN_KOPIE(const store::Database& db) {
    const store::Kartenart k = store::kartenArt(db, Karte::Seite1);
    if (k.dbArt == store::kDrogen) return std::nullopt;
    // The card's own field 1 as last taken with its fields (FELD may hold another record a step
    // read since).
    const store::CardRecord& karte = db.datensatzkarte;
    // When karte.gebunden() is false, the name comes from FELD[1] instead.
    if (!karte.gebunden()) return store::trimBlanks(db.FELD[1]);
    return store::trimBlanks(karte.genommenerName());
}

std::optional<std::string> LANGTEXT_KOPIE(Karte karte, const std::string& auswahl) {
    // The disease card copies even a selection of blanks; page 2 needs at least one character
    // other than a blank.
    const bool leer =
        karte == Karte::Krankheitskarte ? auswahl.empty() : store::trimBlanksView(auswahl).empty();
    if (leer) return std::nullopt;
    return auswahl;
}

std::string vollinfoLeerMeldung(std::int16_t dbArt, const store::Database& db) {
    // The set is the card's own and the kind is the look-up's target. A drug target on a Phyto
    // card reads "Sie müssen zuerst den Namen der PHYTO-Droge, zu der Sie Vollinformation
    // wünschen, markieren".
    const Ziel z = ziel(dbArt, kartenSet(db));
    return std::string("Sie müssen zuerst den Namen ") + z.wen + ", zu " + z.relativ +
           " Sie Vollinformation wünschen, markieren";
}

std::string vollinfoNichtGefundenMeldung(std::int16_t dbArt, const store::Database& db,
                                         const std::string& name) {
    const Ziel z = ziel(dbArt, kartenSet(db));
    // The marked name is Windows-1252, so it is converted to keep the whole message UTF-8.
    return "Der Datensatz '" + store::cp1252ToUtf8(name) + "' wurde in der " + z.datenbank +
           " nicht gefunden  -  entweder ist er dort nicht vorhanden, oder die Schreibweise " +
           "stimmt nicht überein";
}

void VOLLINFO(std::int16_t dbArt, RecordCardState& karte, const store::Database& db,
              const VollinfoSequenz& sequenzC, VollinfoFenster& fenster) {
    // Only the first line of the marking counts; the messages name it as marked.
    std::string markiert = karte.LadeInfo;
    // Everything from the first CR on is dropped, so a multi-line marking looks up only its first
    // line.
    if (const auto cr = markiert.find('\r'); cr != std::string::npos) markiert.erase(cr);
    // Both messages are built before the sequence runs; the sequence picks which one, if any, to
    // show.
    const std::string leer = vollinfoLeerMeldung(dbArt, db);
    const std::string nichtGefunden = vollinfoNichtGefundenMeldung(dbArt, db, markiert);
    if (sequenzC(dbArt, markiert, leer, nichtGefunden)) {
        fenster.text27Verbergen();
        fenster.fortschrittVerbergen();
        fenster.namensFokus();
        fenster.yield();
        // The search words are coloured again only when VORHER_MODUS or VON_LISTE is 1.
        if (db.VORHER_MODUS == 1 || db.VON_LISTE == 1) fenster.suchworteNeu();
    }
    // These steps run after a miss too, so LadeInfo never carries over into the next look-up, and
    // the name box gets the focus either way.
    karte.LadeInfo.clear();
    fenster.fotosAus();
    fenster.namensFokus();
}

} // namespace velorin::cards

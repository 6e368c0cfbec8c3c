/*
 * Builds the German status-line and end-message texts of a search from the database kind, the set,
 * and the repertorisation and quick-search switches. Small helpers pick the name a database goes
 * by, one naming for the status line and a partly different one for the messages. The public
 * functions join these names with fixed phrases.
 */
#include "search/search_texts.hpp"

#include "store/database.hpp"

namespace velorin::search {

namespace {

using store::DbSet;

bool tcmSeite(DbSet set) {
    // Both TCM sets count as the TCM side for names and messages.
    return set == DbSet::Tcm || set == DbSet::TcmBesideNutrimente;
}

// A run number as the status line writes it: a blank in the sign position, then the digits.
std::string laufText(std::int16_t n) {
    // A negative number already brings its own '-', so only others get the blank: 3 gives " 3", -2
    // gives "-2".
    return (n < 0 ? "" : " ") + std::to_string(n);
}

// What the status line calls the database being searched.
const char* statusName(std::int16_t dbArt, DbSet set) {
    if (dbArt == store::kDrogen) {
        if (tcmSeite(set)) return "TCM-Drogen";
        switch (set) {
        case DbSet::Phyto:
            return "PHYTO-Drogen";
        case DbSet::Hom:
            return "HOM-Einzelmittel";
        case DbSet::Nutrimente:
            return "NUTRIMENTE";
        // Any drug set not named above, including Ayurveda, is called AYURVEDA-Drogen.
        default:
            return "AYURVEDA-Drogen";
        }
    }
    if (dbArt == store::kRezepturen) {
        switch (set) {
        case DbSet::Phyto:
            return "PHYTO-Rezepturen";
        case DbSet::Hom:
            return "HOM-Komplexmittel";
        case DbSet::Ayurveda:
            return "Rezepturen";
        // The TCM sets and any other set not named above fall here.
        default:
            return "TCM-Rezepturen";
        }
    }
    return "Arzneimittel";
}

// What the end messages call the database: "Suche innerhalb der <name>-Datenbank ...".
const char* datenbankName(std::int16_t dbArt, DbSet set) {
    if (dbArt == store::kRezepturen) {
        switch (set) {
        case DbSet::Phyto:
        // Phyto and Ayurveda recipes share one name in the messages, unlike the status line.
        case DbSet::Ayurveda:
            return "REZEPTUR";
        case DbSet::Hom:
            return "HOM-Komplexmittel";
        default:
            return "TCM-Rezeptur";
        }
    }
    // Drugs are named in the messages as in the status line.
    if (dbArt == store::kDrogen) return statusName(dbArt, set);
    return "Arzneimittel";
}

// The quick-search end message for drugs: two halves joined by LF, CR.
std::string schnellsucheEnde(DbSet set) {
    const char* a;
    const char* b;
    if (tcmSeite(set)) {
        a = "Schnellsuche innerhalb der TCM-Drogen-Datenbank beendet  -  Rezeptur-";
        b = "vorschlag bzw. Drogenliste unter VOLLTEXT-SUCHE [Bearbeiten]";
    } else if (set == DbSet::Phyto) {
        a = "Schnellsuche innerhalb der PHYTO-Drogen-Datenbank beendet - Rezep-";
        b = "turvorschlag bzw. Drogenliste unter VOLLTEXT-SUCHE PHYTO [Bearbeiten]";
    } else if (set == DbSet::Hom) {
        a = "Schnellsuche innerhalb der HOM-Einzelmittel-Datenbank beendet  -  Rezeptur-";
        b = "vorschlag bzw. Liste der Einzelmittel unter VOLLTEXT-SUCHE HOM [Bearbeiten]";
    } else if (set == DbSet::Nutrimente) {
        a = "Schnellsuche innerhalb der NUTRIMENTE-Datenbank beendet - Rezep-";
        b = "turvorschlag bzw. Drogenliste unter VOLLTEXT-SUCHE  [Bearbeiten]";
    } else {
        a = "Schnellsuche innerhalb der AYURVEDA-Drogen-Datenbank beendet - Rezep-";
        b = "turvorschlag bzw. Drogenliste unter VOLLTEXT-SUCHE  [Bearbeiten]";
    }
    // The message is split at a hyphenation point. For example, the TCM text breaks "Rezeptur-" /
    // "vorschlag".
    return std::string(a) + "\n\r" + b;
}

} // namespace

std::string suchStatusText(std::int16_t dbArt, DbSet set, std::int16_t repertListe,
                           std::int16_t laufNr) {
    const std::string name = statusName(dbArt, set);
    // With laufText this reads "Lauf  3", with two blanks.
    if (repertListe == 1) return name + " - Repertorisation aktiv - Lauf " + laufText(laufNr);
    return name + " - Suche aktiv";
}

std::string suchEndeMeldung(std::int16_t dbArt, DbSet set, std::int16_t schnellsuche) {
    // The quick-search wording applies to drugs only. Recipes and other kinds get the general end
    // message even in a quick search.
    if (dbArt == store::kDrogen && schnellsuche == 1) return schnellsucheEnde(set);
    return std::string("Suche innerhalb der ") + datenbankName(dbArt, set) +
           "-Datenbank beendet - keine weiteren Übereinstimmungen gefunden";
}

std::string suchErfolglosMeldung(std::int16_t dbArt, DbSet set) {
    return std::string("Suche innerhalb der ") + datenbankName(dbArt, set) +
           "-Datenbank war erfolglos - keine Übereinstimmungen gefunden";
}

std::string suchAbbruchMeldung(std::int16_t repertListe, std::int16_t laufNr) {
    if (repertListe == 1)
        return "Repertorisation - Lauf " + laufText(laufNr) + "  wurde mit ESC abgebrochen";
    return "Suche wurde mit ESC abgebrochen";
}

} // namespace velorin::search

/*
 * Builds the German texts of the card's notes context menu: the submenu captions for each database
 * set, the two messages of a full-information look-up, and the search for a patient photo file.
 * meldungen maps a look-up kind and a set to three message fragments, which nichtsMarkiertMeldung
 * and nichtGefundenMeldung join into sentences. Kinds other than the three named ones fall to the
 * disease fragments. Marked text arrives as Windows-1252 and is converted to UTF-8 before it
 * enters a message or a path.
 */
#include "patients/note_lookups.hpp"

#include "store/database.hpp"
#include "store/files.hpp"
#include "store/text.hpp"

namespace velorin::patients {

namespace {

using store::DbSet;

// The message pair of a look-up: what the user must mark, and where the name was missing.
struct Meldungen {
    const char* was;  // "der PHYTO-Droge, zu der"
    const char* ende; // " markieren" or " im Text markieren"
    const char* wo;   // "der PHYTO-Drogen-Datenbank"
};

Meldungen meldungen(std::int16_t dbArt, DbSet set) {
    constexpr const char* kMarkieren = " markieren";
    constexpr const char* kImText = " im Text markieren";
    // Drug and recipe texts depend on the set, the medicine texts do not, and any other kind ends
    // at the disease texts at the bottom.
    switch (dbArt) {
    case store::kDrogen:
        switch (set) {
        case DbSet::Phyto:
            return {"der PHYTO-Droge, zu der", kMarkieren, "der PHYTO-Drogen-Datenbank"};
        case DbSet::Hom:
            return {"des HOM-Einzelmittels, zu dem", kMarkieren, "der HOM-Einzelmittel-Datenbank"};
        case DbSet::Ayurveda:
            return {"der AYURVEDA-Droge, zu der", kMarkieren, "der AYURVEDA-Drogen-Datenbank"};
        case DbSet::Tcm:
        // TcmBesideNutrimente shares the plain TCM texts.
        case DbSet::TcmBesideNutrimente:
            return {"der TCM-Droge, zu der", kMarkieren, "der TCM-Drogen-Datenbank"};
        case DbSet::Nutrimente:
            return {"des Nutriments, zu dem", kMarkieren, "der Nutrimente-Datenbank"};
        }
        // Reached only for a set value outside the listed cases, which then gets the disease
        // texts.
        break;
    case store::kRezepturen:
        switch (set) {
        case DbSet::Phyto:
            return {"der PHYTO-Rezeptur, zu der", kMarkieren, "der REZEPTUR-Datenbank"};
        case DbSet::Hom:
            return {"des HOM-Komplexmittels, zu dem", kMarkieren,
                    "der HOM-Komplexmittel-Datenbank"};
        case DbSet::Ayurveda:
            return {"der Rezeptur, zu der", kMarkieren, "der REZEPTUR-Datenbank"};
        case DbSet::Tcm:
        case DbSet::TcmBesideNutrimente:
        // Nutrimente has no recipe texts of its own and uses the TCM recipe texts.
        case DbSet::Nutrimente:
            return {"der TCM-Rezeptur, zu der", kMarkieren, "der TCM-Rezeptur-Datenbank"};
        }
        break;
    case store::kArzneimittel:
        return {"des Arzneimittels, zu dem", kImText, "der ARZNEIMITTEL-Datenbank"};
    default:
        break;
    }
    return {"der Krankheit, zu der", kImText, "der Datenbank für KRANKHEITEN"};
}

constexpr const char* kNichtGefundenSchluss =
    " nicht gefunden  -  entweder ist er dort nicht vorhanden, oder die Schreibweise stimmt "
    "nicht überein";

} // namespace

MenueTitel menueTitel(DbSet set) {
    switch (set) {
    case DbSet::Phyto:
        return {"PHYTO-&Drogen", "PHYTO-&Rezepturen"};
    case DbSet::Hom:
        return {"HOM-&Einzelmittel", "HOM-&Komplexmittel"};
    case DbSet::Ayurveda:
        return {"&Drogen", "&Rezepturen"};
    case DbSet::Tcm:
    case DbSet::TcmBesideNutrimente:
        return {"TCM-&Drogen", "TCM-&Rezepturen"};
    case DbSet::Nutrimente:
        // Nutrimente, and any unlisted set, gets its own drug caption but keeps the TCM recipe
        // caption.
        break;
    }
    return {"&Nutrimente", "TCM-&Rezepturen"};
}

std::string nichtsMarkiertMeldung(std::int16_t dbArt, DbSet set) {
    const Meldungen m = meldungen(dbArt, set);
    // Example: drugs in the Phyto set give "Sie müssen zuerst den Namen der PHYTO-Droge, zu der
    // Sie Vollinformation wünschen, markieren".
    return std::string("Sie müssen zuerst den Namen ") + m.was + " Sie Vollinformation wünschen," +
           m.ende;
}

std::string nichtGefundenMeldung(std::int16_t dbArt, DbSet set, std::string_view markiert) {
    return "Der Datensatz '" + store::cp1252ToUtf8(markiert) + "' wurde in " +
           meldungen(dbArt, set).wo + kNichtGefundenSchluss;
}

std::optional<std::string> fotoDatei(const std::string& datenpfad, std::string_view name) {
    // A name refused by nurDateiname gives nothing before any path is built.
    if (!store::nurDateiname(name)) return std::nullopt;
    const std::string stamm = std::string(kFotoOrdner) + "/" + store::cp1252ToUtf8(name);
    // The first extension whose file is found and readable wins; with both X.jpg and X.gif
    // readable, X.jpg is returned.
    for (const char* endung : {".jpg", ".gif", ".bmp"}) {
        const std::string pfad = store::findFile(datenpfad, stamm + endung);
        if (store::readableRegularFile(pfad)) return pfad;
    }
    return std::nullopt;
}

std::string fotoNichtGefundenMeldung(std::string_view markiert, const std::string& datenpfad) {
    // The folder appears as datenpfad immediately followed by the folder name, so datenpfad needs
    // its trailing separator for the path to read correctly.
    return "Das Foto '" + store::cp1252ToUtf8(markiert) + "' wurde im Verzeichnis [" + datenpfad +
           kFotoOrdner +
           "] nicht gefunden  -  entweder ist es dort nicht vorhanden, oder die Schreibweise "
           "stimmt nicht überein";
}

} // namespace velorin::patients

/*
 * Finds and shows a record's photo. fotoFeld picks the box that holds the photo name,
 * fotoNameSicher accepts a name only as a bare file name, and fotoDateien looks it up inside the
 * photo folder under three extensions. FOTO_KNOPF toggles the caller's flag: it hides a shown
 * photo, or tries each found file in turn, then the family placeholder, and reports the missing
 * photo.
 */
#include "cards/record_photos.hpp"

#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/text.hpp"

namespace velorin::cards {

int fotoFeld(const store::Kartenart& karte) {
    switch (karte.dbArt) {
    case store::kDrogen:
        // A drug uses box 3 only when both tcmOption and familie are 1, otherwise box 2.
        return karte.tcmOption == 1 && karte.familie == 1 ? FOTO_FELD_TCM : FOTO_FELD;
    case store::kRezepturen:
    case store::kArzneimittel:
    case store::kKrankheiten:
        return 1;
    default:
        return 0;
    }
}

bool fotoNameSicher(std::string_view name) {
    return store::nurDateiname(name);
}

namespace {

// The file of a bare name in the photo folder, found without regard to case; empty when no
// readable file stands under any spelling.
std::string imOrdner(const store::Database& db, const std::string& datei) {
    // The folder and name are joined with "/" under DATENPFAD; a path that is not a readable
    // regular file becomes empty.
    const std::string pfad = store::findFile(db.DATENPFAD, std::string(kFotoOrdner) + "/" + datei);
    return store::readableRegularFile(pfad) ? pfad : std::string();
}

} // namespace

std::vector<std::string> fotoDateien(const store::Database& db, std::string_view name) {
    std::vector<std::string> dateien;
    if (!fotoNameSicher(name)) return dateien;
    // Every existing extension is kept in this order; FOTO_KNOPF shows the first one that loads.
    for (const char* endung : {".jpg", ".gif", ".bmp"}) {
        std::string pfad = imOrdner(db, std::string(name) + endung);
        if (!pfad.empty()) dateien.push_back(std::move(pfad));
    }
    return dateien;
}

std::string platzhalterDatei(const store::Database& db, std::int16_t tcmOption) {
    return imOrdner(db, tcmOption == 1 ? "werbung2.bmp" : "werbung1.bmp");
}

std::string fotoFehltText(const store::Database& db, const std::string& name) {
    const std::string n = store::cp1252ToUtf8(name);
    const std::string ordner = store::cp1252ToUtf8(db.DATENPFAD) + kFotoOrdner;
    return "Die Datei '" + n + "' ist nicht vorhanden\r\rSie können die fehlende Datei, falls " +
           "verfügbar, wahlweise als\r\r" + n + ".BMP\r" + n + ".GIF\r" + n + ".JPG\r\r" +
           "in das Verzeichnis [" + ordner + "] kopieren.";
}

Fotoknopf FOTO_KNOPF(std::int16_t& flag, const std::string& name, store::Common& common,
                     const store::Database& db, Fotoanzeige& anzeige, std::int16_t tcmOption) {
    // ESC_ABBRUCH is cleared even when the busy test then returns.
    common.ESC_ABBRUCH = 0;
    if (common.beschaeftigtTest()) return Fotoknopf::Beschaeftigt;
    store::BusyHold busy(common);
    // A raised flag means a photo or placeholder is up, so this press only hides it.
    if (flag != 0) {
        flag = 0;
        if (anzeige.sichtbar()) anzeige.verbergen();
        return Fotoknopf::Versteckt;
    }
    if (name.empty()) return Fotoknopf::Leer;
    flag = 1;
    anzeige.NULLSPRECH();
    // A file that cannot be read as a picture counts as missing.
    for (const std::string& datei : fotoDateien(db, name))
        if (anzeige.zeigen(datei)) return Fotoknopf::Gezeigt;
    const std::string platzhalter = platzhalterDatei(db, tcmOption);
    const bool gezeigt = !platzhalter.empty() && anzeige.zeigen(platzhalter);
    // The message shows whether or not the placeholder could be shown.
    common.MELDUNG_ZEIGEN(fotoFehltText(db, name), store::kStyleWarning);
    if (gezeigt) return Fotoknopf::Platzhalter;
    // With nothing shown the flag goes down, so the next press searches again instead of hiding.
    flag = 0;
    return Fotoknopf::Fehlt;
}

} // namespace velorin::cards

/*
 * Takes hold of the card the index shows and later checks, reads and writes it by its bookmark,
 * wherever the table stands meanwhile. A card typed past the last one has no bookmark yet: stand()
 * looks for it by its trimmed name among the rows added after neuNach and gives it that row, so
 * stand() comes before the other calls need the row. kartenMeldung turns a refusing stand into a
 * message naming the patient.
 */
#include "patients/patient_card.hpp"

#include "store/table_files.hpp"
#include "store/text.hpp"

namespace velorin::patients {

namespace {

namespace spalte = store::karteiSpalten;

// A NULL column gives "", which never equals a held name, since stand() refuses empty names first.
std::string getrimmt(const std::optional<std::string>& text) {
    return text ? store::trimBlanks(*text) : std::string();
}

// The patient as the messages name him: first name and name.
std::string genannt(const Patientenkarte& karte) {
    // With no first name only the name is used, so no blank leads the text.
    const std::string ganz = karte.vorname.empty() ? karte.name : karte.vorname + " " + karte.name;
    return store::cp1252ToUtf8(ganz);
}

} // namespace

Patientenkarte angezeigteKarte(store::TableBinding& kartei) {
    Patientenkarte karte;
    karte.zeile = kartei.bookmark();
    // Only a row-less card needs neuNach: rows with later bookmarks were added after it was taken.
    if (!karte.zeile) karte.neuNach = kartei.lastBookmark();
    karte.name = store::trimBlanks(kartei.value(spalte::name));
    karte.vorname = store::trimBlanks(kartei.value(spalte::vorname));
    return karte;
}

Kartenstand Kartenzugriff::stand() {
    if (karte.name.empty()) return Kartenstand::OhneName;
    if (!karte.zeile) {
        // Stored since: the one row added since that holds its name.
        std::optional<store::TableBinding::Bookmark> gefunden;
        // A second row with the name makes the card ambiguous at once; the first one found is
        // kept.
        for (const store::TableBinding::Bookmark b : kartei.rowsAfter(karte.neuNach)) {
            const auto werte = kartei.row(b);
            if (!werte || getrimmt((*werte)[spalte::name]) != karte.name) continue;
            if (gefunden) return Kartenstand::Mehrdeutig;
            gefunden = b;
        }
        if (gefunden) {
            karte.zeile = gefunden;
        } else if (!kartei.isOpen() || !kartei.eof()) {
            return Kartenstand::Geloescht;
        } else {
            // Still being typed past the last card.
            return store::trimBlanks(kartei.value(spalte::name)) == karte.name
                       ? Kartenstand::Da
                       : Kartenstand::Umbenannt;
        }
    }
    // From here the card has a row, found now or held since it was taken.
    const auto werte = kartei.row(*karte.zeile);
    if (!werte) return Kartenstand::Geloescht;
    // Its name now: as the boxes show it where the index stands on it (the store writes that),
    // else as stored.
    const std::string name = angezeigt() ? store::trimBlanks(kartei.value(spalte::name))
                                         : getrimmt((*werte)[spalte::name]);
    return name == karte.name ? Kartenstand::Da : Kartenstand::Umbenannt;
}

bool Kartenzugriff::angezeigt() const {
    if (!kartei.isOpen()) return false;
    return karte.zeile ? kartei.bookmark() == karte.zeile : kartei.eof();
}

std::string Kartenzugriff::wert(int spalte) {
    if (angezeigt()) return kartei.value(spalte);
    if (!karte.zeile) return {};
    const auto werte = kartei.row(*karte.zeile);
    if (!werte || spalte < 0 || static_cast<std::size_t>(spalte) >= werte->size()) return {};
    return (*werte)[static_cast<std::size_t>(spalte)].value_or(std::string());
}

bool Kartenzugriff::speichern(std::span<const std::pair<int, std::string>> werte) {
    // Off-screen only the given columns go into the row; a row-less card off-screen is not
    // written.
    if (!angezeigt()) return karte.zeile && kartei.updateRow(*karte.zeile, werte);
    // Taken before the write, since storing a new card moves the table.
    const bool neu = kartei.eof();
    bool gespeichert = false;
    const bool ok = kartei.writeGroup([&] {
        for (const auto& [s, text] : werte)
            kartei.setValue(s, text);
        if (!kartei.updateRecord()) return;
        gespeichert = true;
        // A new card is stored at the end; the table goes onto it.
        if (neu) kartei.movePrevious();
    });
    // The group can commit while updateRecord failed, so both must hold.
    if (!ok || !gespeichert) return false;
    if (neu) karte.zeile = kartei.bookmark();
    return true;
}

std::string kartenMeldung(std::string_view was, Kartenstand stand, const Patientenkarte& karte) {
    std::string text(was);
    const std::string wer = genannt(karte);
    switch (stand) {
    case Kartenstand::Da:
        break;
    case Kartenstand::OhneName:
        text += "die Karte, für die „Rechnung & Gebühren“ geöffnet wurde, hat keinen Namen.";
        break;
    case Kartenstand::Geloescht:
        text += "die Karte von " + wer + " gibt es nicht mehr.";
        break;
    case Kartenstand::Umbenannt:
        text += "die Karte von " + wer + " trägt jetzt einen anderen Namen.";
        break;
    case Kartenstand::Mehrdeutig:
        text += "die neue Karte von " + wer + " wurde mehrmals gespeichert.";
        break;
    }
    return text;
}

} // namespace velorin::patients

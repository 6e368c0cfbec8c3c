#include "patients/patient_card_rules.hpp"

#include "patients/patient_index.hpp"
#include "store/common.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <algorithm>

namespace velorin::patients {

namespace {

namespace spalte = store::karteiSpalten;

struct Hover {
    int knopf;
    const char* karte;
    const char* rechnung;
};
constexpr Hover kHover[] = {
    {8, "PatientenListe anzeigen bzw. aktualisieren ", nullptr},
    {3, "Den ersten Meier, Müller, Schulze aus der Liste anzeigen ", nullptr},
    {4, "Den nächsten Meier, Müller, Schulze aus der Liste anzeigen ", nullptr},
    {5, "Den letzten Meier, Müller, Schulze aus der Liste anzeigen ", nullptr},
    {9, "Speichern des aktuellen Datensatzes ", nullptr},
    {10, "Löschen des aktuellen Datensatzes ", nullptr},
    {12, "Karteikarte drucken ", "Rechnung drucken "},
    {1, "PatientenNamen übernehmen und Rezept drucken ", nullptr},
    {11, "Zurück zum Hauptmenü ", nullptr},
    {2, "Rezept ohne PatientenNamen drucken ", nullptr},
    {13, "Suchbegriff für KarteiTextsuche in blaues Feld schreiben und Knopf betätigen ",
     "Nur aktiv, wenn Karteikarte sichtbar! "},
    {7, "Rechnung bearbeiten ", "Karteikarte bearbeiten "},
};

// A balance of nothing: no text, blanks, or an amount of zero written as one ("0.00", "0",
// "-.00"). A text that only reads as zero ("abc") is something: it was typed.
bool saldoNichts(std::string_view saldo) {
    const std::string_view t = store::trimBlanksView(saldo);
    return t.empty() || (t.find('0') != std::string_view::npos &&
                         t.find_first_not_of("0.,+-") == std::string_view::npos);
}

// The current card's row holds nothing: every column NULL, empty or blanks, the balance
// nothing. The delete takes such a card behind along, a new patient is given only such a card.
bool karteLeer(const store::TableBinding& b) {
    for (int i = 0; i < static_cast<int>(store::kKartei.columns.size()); ++i) {
        const auto& v = b.field(i);
        if (!v) continue;
        if (i == spalte::schulden ? !saldoNichts(*v) : !store::trimBlanks(*v).empty())
            return false;
    }
    return true;
}

} // namespace

const char* hoverText(int knopf, int RECHSCHALT) {
    for (const Hover& h : kHover)
        if (h.knopf == knopf) return RECHSCHALT == 1 && h.rechnung ? h.rechnung : h.karte;
    return nullptr;
}

Suchtreffer BEGRIFFSUCHE(std::string_view term, std::string_view notizen,
                         std::int32_t& SuchPosition, std::int32_t& PosArgument) {
    Suchtreffer t;
    const std::string begriff = store::toUpper(store::trimBlanksView(term));
    if (begriff.empty()) {
        t.leer = true;
        return t;
    }
    const std::string text = store::toUpper(notizen);
    if (SuchPosition <= 0) SuchPosition = 1;
    PosArgument = store::naechsteFundstelle(text, begriff, SuchPosition);
    if (PosArgument == 0) return t;
    const auto pos = static_cast<std::size_t>(PosArgument - 1);
    t.start = static_cast<int>(pos);
    t.laenge = static_cast<int>(begriff.size());
    return t;
}

std::optional<std::string> betreff(std::string_view markiert) {
    std::string_view s = store::trimBlanksView(markiert);
    if (s.empty()) return std::nullopt;
    return std::string(s.substr(0, s.find_first_of("\r\n")));
}

store::RezeptPatient rezeptPatient(std::string_view vorname, std::string_view name,
                                   std::string_view strasse, std::string_view ort) {
    // A picked card whose first name and name are both empty hands over a single blank: a
    // patient was picked, and the block prints with its street and town.
    std::string ganz =
        store::trimBlanks(store::trimBlanks(vorname) + " " + store::trimBlanks(name));
    if (ganz.empty()) ganz = " ";
    return {std::move(ganz), store::trimBlanks(strasse), store::trimBlanks(ort)};
}

KarteiSkalierung KARTEI_SKALIEREN(float breiteFaktor, float hoeheFaktor) {
    KarteiSkalierung k;
    // Below 1 the card goes back to its standard size; above 3 the factor falls to 1.3.
    auto korrigieren = [&k](float f) {
        if (f < 1) {
            k.standardGroesse = true;
            return 1.0f;
        }
        return f > 3 ? 1.3f : f;
    };
    k.breiteFaktor = korrigieren(breiteFaktor);
    k.hoeheFaktor = korrigieren(hoeheFaktor);
    // Data1's design place and size in pixels: 8, 285, 171 x 23.
    k.left = 8 * k.breiteFaktor;
    k.top = 285 * k.hoeheFaktor;
    k.height = 23 * k.hoeheFaktor;
    k.width = 171 * k.breiteFaktor;
    return k;
}

KarteiGroesse KARTEI_GROESSE(const KarteiMasse& karte, float userBreite, float userHoehe,
                             float standardBreite, float standardHoehe) {
    KarteiGroesse g;
    g.userBreite = userBreite;
    g.userHoehe = userHoehe;
    if (karte.normal && (karte.breite < standardBreite || karte.hoehe < standardHoehe)) {
        g.anheben = true;
        g.breite = std::max(karte.breite, standardBreite);
        g.hoehe = std::max(karte.hoehe, standardHoehe);
        return g;
    }
    if (karte.breite > standardBreite) {
        g.userBreite = karte.breite;
        g.breiteFaktor = karte.breite / standardBreite;
    }
    if (karte.hoehe > standardHoehe) {
        g.userHoehe = karte.hoehe;
        g.hoeheFaktor = karte.hoehe / standardHoehe;
    }
    g.fett = karte.hoehe > 10710 && karte.breite > 14770;
    return g;
}

bool gebuehrenfensterFolgt(bool karteNormal, bool gebuehrenNormal, bool karteAktiv) {
    return karteNormal && gebuehrenNormal && karteAktiv;
}

// --- The command bar ---

void Kartei::fuellenUndZurueck() {
    PATIENTENLISTE_FUELLEN();
    if (z.LESEZEICHEN) z.Data1.setBookmark(*z.LESEZEICHEN);
}

void Kartei::neuerPatient() {
    if (common.beschaeftigt()) {
        common.sound->beep();
        return;
    }
    if (namenlosAbgelehnt() || saldoAbgelehnt()) {
        fenster.nameFokus();
        return;
    }
    {
        store::BusyHold busy(common);
        store::BusyPointerHold setBusy(fenster);
        z.Data1.moveLast();
        // An empty table, or a last card that holds nothing, is the new card already. A last
        // card without a name that holds something (a balance, notes, an invoice) is no one's
        // to take: the new card comes after it, and is shown with a message that tells where
        // the nameless card now stands and what it holds.
        if (!z.Data1.eof() && !karteLeer(z.Data1)) {
            const std::string namenlos = namenloseZeile() ? namenlosInhalt() : std::string();
            const bool neu = z.Data1.writeGroup([this] {
                z.Data1.addNew();
                z.Data1.updateRecord();
                z.Data1.moveLast();
            });
            if (neu) {
                z.LESEZEICHEN = z.Data1.bookmark();
                fuellenUndZurueck();
                if (!namenlos.empty()) {
                    fenster.NULLSPRECH();
                    common.MELDUNG_ZEIGEN(kNamenloseKarte1 + namenlos + kNamenloseKarte2,
                                          store::kStyleWarning);
                }
            }
        }
    }
    fenster.nameFokus();
}

bool Kartei::namenloseZeile() const {
    return z.Data1.edit() && !namensKarte();
}

std::string Kartei::namenlosInhalt() const {
    if (karteLeer(z.Data1)) return {};
    const auto gespeichert = [this](int spalte) {
        const auto& v = z.Data1.field(spalte);
        return v ? store::trimBlanks(*v) : std::string();
    };
    std::vector<std::string> haelt;
    if (const std::string saldo = gespeichert(spalte::schulden); !saldoNichts(saldo))
        haelt.push_back("einen Saldo von " + saldo);
    if (!gespeichert(spalte::textkart).empty()) haelt.push_back("Notizen");
    if (!gespeichert(spalte::textrech).empty()) haelt.push_back("eine Rechnung");
    std::string was = "Angaben";
    if (!haelt.empty()) {
        was = haelt.front();
        for (std::size_t i = 1; i < haelt.size(); ++i)
            was += (i + 1 == haelt.size() ? " und " : ", ") + haelt[i];
    }
    return was;
}

void Kartei::speichern() {
    if (common.beschaeftigt()) {
        common.sound->beep();
    } else if (!nameLeer() && !saldoAbgelehnt()) {
        store::BusyHold busy(common);
        store::BusyPointerHold setBusy(fenster);
        const bool neu = z.Data1.eof();
        if (z.Data1.updateRecord()) {
            // The new card is stored at the end; the table goes back onto it.
            if (neu) z.Data1.movePrevious();
            z.LESEZEICHEN = z.Data1.bookmark();
            fuellenUndZurueck();
        }
    }
    fenster.nameFokus();
}

void Kartei::loeschen() {
    // A stored row without a name (left so by an older version) is deleted too, after its
    // question; a new card past the end, or a named card whose name box was emptied, only beeps.
    const bool namenlos = nameLeer() && namenloseZeile();
    if (common.beschaeftigt() || (nameLeer() && !namenlos)) {
        common.sound->beep();
        fenster.nameFokus();
        return;
    }
    {
        store::BusyHold busy(common);
        fenster.NULLSPRECH();
        const std::string inhalt = namenlos ? namenlosInhalt() : std::string();
        const std::string frage =
            inhalt.empty() ? std::string(kLoeschenFrage)
                           : kNamenlosLoeschen + inhalt + ". " + kLoeschenFrage;
        if (common.MELDUNG_ZEIGEN(frage, store::kStyleQuestionNo) != store::kYes) {
            fenster.nameFokus();
            return;
        }
        store::BusyPointerHold setBusy(fenster);
        auto& b = z.Data1;
        // The edits of a nameless row go with it: the move behind it stores nothing there.
        if (namenlos) b.discard();
        std::optional<store::TableBinding::Bookmark> ziel;
        const bool ok = b.writeGroup([&] {
            if (!b.eof()) b.moveNext();
            if (b.eof()) {
                // The last card (or the new one, which the move stores first) goes.
                b.moveLast();
                b.deleteRecord();
                b.movePrevious();
                ziel = b.bookmark();
            } else if (karteLeer(b)) {
                // An empty card right behind goes with it.
                b.deleteRecord();
                b.movePrevious();
                b.deleteRecord();
                b.movePrevious();
                ziel = b.bookmark();
            } else {
                ziel = b.bookmark();
                b.movePrevious();
                b.deleteRecord();
            }
        });
        if (ok) {
            z.LESEZEICHEN = ziel;
            fuellenUndZurueck();
        }
    }
    fenster.nameFokus();
}

void Kartei::patientenListe() {
    if (common.beschaeftigt()) {
        common.sound->beep();
    } else if (!namenlosAbgelehnt() && !saldoAbgelehnt()) {
        store::BusyHold busy(common);
        if (z.Data1.eof()) z.Data1.movePrevious();
        z.LESEZEICHEN = z.Data1.bookmark();
        store::BusyPointerHold setBusy(fenster);
        fuellenUndZurueck();
    }
    fenster.nameFokus();
}

bool Kartei::begriffSucheErlaubt() {
    if (common.beschaeftigt() || z.RECHSCHALT == 1) {
        common.sound->beep();
        return false;
    }
    return true;
}

void Kartei::uebernehmen() {
    const store::RezeptPatient r =
        rezeptPatient(z.Data1.value(spalte::vorname), z.Data1.value(spalte::name),
                      z.Data1.value(spalte::strasse), z.Data1.value(spalte::wohnort));
    z.REZEPT_PATNAME = r.name;
    z.REZEPT_PATSTRASSE = r.strasse;
    z.REZEPT_PATORT = r.ort;
}

void Kartei::abbrechen() {
    z.REZEPT_PATNAME.clear();
    z.REZEPT_PATSTRASSE.clear();
    z.REZEPT_PATORT.clear();
}

} // namespace velorin::patients

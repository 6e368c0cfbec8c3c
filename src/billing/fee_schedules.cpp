/*
 * Holds the fee window's rules: the seven fee schedules, the fixed-width text line each fee takes
 * in the list, and the reading of number, price and date back from such lines. Gebuehren works on
 * the schedule table bound in AbrechnungZustand::Data1 together with the window.
 * GebuehrenEreignisse hooks Data1's validate, reposition and error callbacks to fresh Gebuehren
 * objects and unhooks them in its destructor, so the common, state and window it captured must
 * live at least as long as it does. The user commands first check the busy flag and an unclear
 * price, then hold busy while they move, store and rebuild the list, and finally give the focus
 * back to the first box.
 */
#include "billing/fee_schedules.hpp"

#include "patients/card_fields.hpp"
#include "patients/patient_index.hpp"
#include "store/keys.hpp"
#include "store/list_order.hpp"
#include "store/services.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <algorithm>

namespace velorin::billing {

namespace {

namespace spalte = store::hpgeburenSpalten;
using store::TableBinding;

// Blanks are trimmed before cutting, so e.g. "  123456789 " with width 8 gives "12345678" rather
// than "  123456".
std::string gekuerzt(std::string_view text, std::size_t breite) {
    return std::string(store::trimBlanksView(text).substr(0, breite));
}

} // namespace

const std::array<Gebuehrenordnung, 7>& gebuehrenordnungen() {
    // Built once on the first call; every later call returns the same array.
    static const std::array<Gebuehrenordnung, 7> ordnungen = {{
        {2, "Privat 1", store::kGebuehrenDateien[0], 0xC000C0, kWeiss},
        {13, "Privat 2", store::kGebuehrenDateien[6], 0xC0C000, kWeiss},
        {3, "Eigene Gebühren", store::kGebuehrenDateien[1], 0x800000, kWeiss},
        {7, "Beihilfe 1", store::kGebuehrenDateien[2], 0xFFFF80, kDunkelblau},
        {8, "Beihilfe 2", store::kGebuehrenDateien[3], 0x00FFFF, kDunkelblau},
        {9, "Gebühren minimal", store::kGebuehrenDateien[4], 0xFF0000, kWeiss},
        {10, "Gebühren maximal", store::kGebuehrenDateien[5], 0x80FF80, kDunkelblau},
    }};
    return ordnungen;
}

std::string gebuehrenZeile(std::string_view nummer, std::string_view text, std::string_view preis) {
    // The number fills columns 0–7, two blanks follow, and the text fills 10–53, so the price
    // always starts at column 54, where zeilenBetrag reads it. With no price the line ends at 54
    // characters.
    std::string zeile =
        store::padRight(gekuerzt(nummer, 8), 8) + "  " + store::padRight(gekuerzt(text, 44), 44);
    const std::string p = gekuerzt(preis, 7);
    if (p.empty()) return zeile;
    // The price is right-aligned in 7 columns. A price shorter than 6 characters also gets
    // trailing blanks: "12.50" gives 2 blanks, the price and 1 blank, so the line is 62 long;
    // "123.45" gives 61.
    zeile += std::string(7 - p.size(), ' ') + p;
    if (p.size() < 6) zeile += std::string(6 - p.size(), ' ');
    return zeile;
}

std::string zeilenNummer(std::string_view zeile) {
    // Reads the number column that gebuehrenZeile padded to 8 characters.
    return store::trimBlanks(zeile.substr(0, 8));
}

bool hatDatum(std::string_view zeile) {
    // A line with a date ends in three blanks and "dd.mm.yy". Only the blanks and the two dots are
    // checked, not the digits.
    if (zeile.size() < 11) return false;
    const std::string_view ende = zeile.substr(zeile.size() - 11);
    return ende.substr(0, 3) == "   " && ende[5] == '.' && ende[8] == '.';
}

std::string_view ohneDatum(std::string_view zeile) {
    return hatDatum(zeile) ? zeile.substr(0, zeile.size() - 11) : zeile;
}

namespace {

// Accepts an optional minus, digits, and optionally a dot with one to three decimals: "-12.5"
// passes, while "12.", ".5" and "1,5" fail.
bool istBetrag(std::string_view t) {
    if (t.starts_with('-')) t.remove_prefix(1);
    const auto ziffern = [](std::string_view s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t punkt = t.find('.');
    if (punkt == std::string_view::npos) return ziffern(t);
    const std::string_view nachkomma = t.substr(punkt + 1);
    return ziffern(t.substr(0, punkt)) && ziffern(nachkomma) && nachkomma.size() <= 3;
}

} // namespace

store::Betrag zeilenBetrag(std::string_view zeile) {
    const std::string_view z = ohneDatum(zeile);
    // A line of 54 characters or fewer has no price column and counts as zero.
    if (z.size() <= 54) return {};
    const std::string spalten = store::trimBlanks(z.substr(54, 8));
    return istBetrag(spalten) ? store::betragAusText(spalten) : store::Betrag{};
}

std::string nummernRegel(std::string_view nummer) {
    std::string n = store::trimBlanks(nummer);
    // The value as typed, not rounded: seven characters carry at most six decimals.
    constexpr int kDezimalen = 7;
    constexpr std::int64_t kZehn = 100'000'000; // 10 in units of 10^-7
    // Only a number shorter than 8 characters gets the zero, so the result still fits the 8-column
    // number field. For example, "5" becomes "05" and "7.3" becomes "07.3", while "12" (not below
    // 10) and "0.5" (leading 0) stay unchanged.
    if (n.size() < 8 && !n.empty() && n[0] >= '1' && n[0] <= '9' &&
        store::ZAHL_WERT(n, kDezimalen).wert < kZehn)
        n.insert(0, "0");
    return n;
}

Preis preisRegel(std::string_view nummer, std::string_view preis) {
    // For a number beginning with an underscore the Preis is left empty, so preisAnwenden writes
    // an empty price box.
    if (store::trimBlanks(nummer).starts_with('_')) return {};
    // A price that cannot be read unambiguously comes back unclear; one of 10,000,000 or more in
    // Betrag's units is refused. Any other price is rewritten, trimmed, in BETRAG_TEXT's form.
    if (!store::betragEindeutig(preis)) return {true, std::string(preis), true};
    const store::Betrag betrag = store::betragAusText(preis);
    if (betrag >= store::Betrag{10'000'000}) return {true, std::string(preis)};
    return {false, store::trimBlanks(store::BETRAG_TEXT(betrag))};
}

std::string preisEinfuegung(std::string_view text) {
    std::string neu;
    for (char c : text) {
        // Characters outside kPreisZeichen are dropped, and any comma kept becomes a dot.
        if (std::string_view(kPreisZeichen).find(c) == std::string_view::npos) continue;
        neu += c == ',' ? '.' : c;
    }
    return neu;
}

std::optional<int> gebuehrenFeldWechsel(int n, int taste) {
    using namespace patients;
    const bool vor =
        taste == store::kKeyReturn || taste == store::kKeyDown || taste == store::kKeyPageDown;
    const bool zurueck =
        taste == store::kKeyEscape || taste == store::kKeyUp || taste == store::kKeyPageUp;
    // Boxes 1 to 3 are the number, text and price boxes in order. Return, Down and PageDown go
    // forward; Escape, Up and PageUp go back. From box 3, both ways lead to box 2, except
    // PageDown, which gives no move. Box 1 has no way back, and any other n gives no move.
    switch (n) {
    case 1:
        if (vor) return 2;
        break;
    case 2:
        if (zurueck) return 1;
        if (vor) return 3;
        break;
    case 3:
        if (zurueck || (vor && taste != store::kKeyPageDown)) return 2;
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::string preisHinweis(std::string_view WAEHRUNG) {
    return "Hier wird die Gebühr (Betrag in" + std::string(WAEHRUNG) +
           ") aktualisiert bzw. neu eingegeben";
}

const char* listenHinweis(bool leer, std::int16_t UBN) {
    // An empty list wins over the transfer mode.
    if (leer) return "Bitte den Knopf GebührenListe betätigen!";
    if (UBN == 1) return "Gebühren per DblClick in Rechnungsliste übertragen";
    return "Gebühren per Click auswählen und im blauen Feld bearbeiten";
}

GebuehrenEreignisse::GebuehrenEreignisse(store::Common& common, AbrechnungZustand& zustand,
                                         GebuehrenFenster& fenster)
    : z(zustand) {
    // Each callback builds a fresh Gebuehren over the captured references, so no Gebuehren lives
    // beyond a single event.
    z.Data1.onValidate = [&common, &zustand, &fenster](int aktion) {
        return Gebuehren(common, zustand, fenster).validieren(aktion);
    };
    z.Data1.onReposition = [&common, &zustand, &fenster] {
        Gebuehren(common, zustand, fenster).repositioniert();
    };
    // The binding's message is the only one; the window adds none.
    z.Data1.onError = [](int& code, int&) { code = 0; };
}

GebuehrenEreignisse::~GebuehrenEreignisse() {
    // Cleared so that Data1 cannot call into these references once this object is gone.
    z.Data1.onValidate = nullptr;
    z.Data1.onReposition = nullptr;
    z.Data1.onError = nullptr;
}

std::string Gebuehren::wert(int s) const {
    return z.Data1.value(s);
}

bool Gebuehren::nummerLeer() const {
    return store::trimBlanks(wert(spalte::gebhnr)).empty();
}

void Gebuehren::setzen(int s, const std::string& text) {
    // Writes only a changed value, so an unchanged one does not redraw the window's boxes.
    if (wert(s) == text) return;
    z.Data1.setValue(s, text);
    fenster.werteZeigen();
}

bool Gebuehren::beschaeftigtTest() {
    // When busy, the focus goes back to the first box and the caller stops.
    if (!common.beschaeftigtTest()) return false;
    fenster.text1Fokus();
    return true;
}

bool Gebuehren::binden(int ordnung, const std::string& path) {
    z.ordnung = ordnung;
    // The chosen schedule is coloured before opening, whether the open succeeds or not. An open
    // binding is reopened on the new path; otherwise it is opened shared on the hpgeburen table.
    fenster.ordnungFaerben(ordnung);
    const bool offen = z.Data1.isOpen()
                           ? z.Data1.reopen(path)
                           : z.Data1.open(path, store::kHpgeburen, TableBinding::Sharing::Shared);
    fenster.gebuehrenFreigeben(offen);
    if (!offen) {
        // On failure the list is emptied, so no fees of the previous schedule stay shown.
        z.liste.clear();
        fenster.listeZeigen(z.liste);
    }
    return offen;
}

void Gebuehren::LIST1_UPDATE() {
    common.clock->yield();
    // The first move stores what is pending; then the columns are read in one pass each.
    z.Data1.moveFirst();
    z.liste.clear();
    const auto nummern = z.Data1.columnValues(spalte::gebhnr);
    const auto texte = z.Data1.columnValues(spalte::gebtext);
    const auto preise = z.Data1.columnValues(spalte::gbhpreis);
    // Rows with a missing or blank number are left out. If the three columns disagree in length,
    // no row is taken, and an empty list is still sorted and shown.
    if (nummern.size() == texte.size() && nummern.size() == preise.size()) {
        for (std::size_t i = 0; i < nummern.size(); ++i) {
            if (!nummern[i] || store::trimBlanks(*nummern[i]).empty()) continue;
            z.liste.push_back(
                gebuehrenZeile(*nummern[i], texte[i].value_or(""), preise[i].value_or("")));
        }
    }
    store::listenSortieren(z.liste);
    fenster.listeZeigen(z.liste);
    // The build leaves Data1 on the last row; neuAufbauen moves it back to the bookmark.
    z.Data1.moveLast();
}

void Gebuehren::listenKlick(int index) {
    if (z.liste.empty()) {
        fenster.warnen(kErstGebuehrenListe);
        common.sound->beep();
        return;
    }
    if (index < 0 || index >= static_cast<int>(z.liste.size())) return;
    const std::string nummer = zeilenNummer(z.liste[static_cast<std::size_t>(index)]);
    // A fee numbered 05 gives GEBUR "'05'" and FINDE "gebhnr = '05'".
    z.GEBUR = "'" + nummer + "'";
    z.FINDE = "gebhnr = " + z.GEBUR;
    z.Data1.findFirst(spalte::gebhnr, nummer);
    common.clock->yield();
}

std::optional<int> Gebuehren::gezeigteZeile() const {
    const std::string nummer = store::trimBlanks(wert(spalte::gebhnr));
    // Duplicate numbers give the first matching line.
    const auto it = std::find_if(z.liste.begin(), z.liste.end(), [&](const std::string& zeile) {
        return zeilenNummer(zeile) == nummer;
    });
    if (it == z.liste.end()) return std::nullopt;
    return static_cast<int>(it - z.liste.begin());
}

void Gebuehren::LISTEN_POSITION() {
    // The shown number is trimmed first, so it compares equal to the list lines; a number the list
    // lacks changes nothing more.
    setzen(spalte::gebhnr, store::trimBlanks(wert(spalte::gebhnr)));
    const auto index = gezeigteZeile();
    if (!index) return;
    fenster.listeMarkieren(*index);
    listenKlick(*index);
}

void Gebuehren::merken() {
    // On the new-row position the bookmark is taken from the last stored row instead.
    if (z.Data1.eof()) z.Data1.movePrevious();
    z.LESEZEICHEN = z.Data1.bookmark();
}

void Gebuehren::neuAufbauen() {
    {
        // The busy pointer covers only the rebuild; the bookmark is restored after it.
        store::BusyPointerHold setBusy(fenster);
        LIST1_UPDATE();
    }
    if (z.LESEZEICHEN) z.Data1.setBookmark(*z.LESEZEICHEN);
}

void Gebuehren::ordnungWaehlen(int ordnung, const std::string& path) {
    if (beschaeftigtTest()) return;
    {
        store::BusyHold busy(common);
        // The bookmark and rebuild happen only when the schedule opened; the focus returns either
        // way.
        if (binden(ordnung, path)) {
            merken();
            neuAufbauen();
        }
    }
    fenster.text1Fokus();
}

void Gebuehren::gebuehrenListe() {
    if (beschaeftigtTest() || preisUnklar()) return;
    {
        store::BusyHold busy(common);
        merken();
        neuAufbauen();
    }
    fenster.text1Fokus();
}

bool Gebuehren::preisAnwenden() {
    // An unclear price shows betragAbgelehnt's message, and a refused one is reset by
    // preisZurueck; both return false with nothing written. Otherwise the normalised price is
    // written.
    const Preis p = preisRegel(wert(spalte::gebhnr), wert(spalte::gbhpreis));
    if (p.unklar) {
        store::betragAbgelehnt(common, wert(spalte::gbhpreis));
        return false;
    }
    if (p.abgelehnt) {
        preisZurueck();
        return false;
    }
    setzen(spalte::gbhpreis, p.text);
    return true;
}

bool Gebuehren::preisUnklar() {
    // Short-circuited: betragAbgelehnt runs only for a changed price that the rule finds unclear,
    // and its result decides.
    return z.Data1.changed(spalte::gbhpreis) &&
           preisRegel(wert(spalte::gebhnr), wert(spalte::gbhpreis)).unklar &&
           store::betragAbgelehnt(common, wert(spalte::gbhpreis));
}

void Gebuehren::preisZurueck() {
    common.MELDUNG_ZEIGEN(kPreisZuGross, store::kStyleWarning);
    // A refused price is never stored: the box shows the stored price again (nothing on a fee
    // being entered at the end).
    setzen(spalte::gbhpreis, z.Data1.field(spalte::gbhpreis).value_or(""));
}

void Gebuehren::speichern() {
    if (beschaeftigtTest() || preisUnklar()) return;
    {
        store::BusyHold busy(common);
        // With an empty number nothing is stored, but the focus still returns.
        if (!nummerLeer()) {
            store::BusyPointerHold setBusy(fenster);
            if (preisAnwenden()) {
                if (z.Data1.eof()) {
                    // A new fee typed at the end: stored as the table's last row.
                    if (z.Data1.update()) z.Data1.movePrevious();
                } else {
                    z.Data1.update();
                }
                z.LESEZEICHEN = z.Data1.bookmark();
                neuAufbauen();
            }
        }
    }
    fenster.text1Fokus();
}

void Gebuehren::neueGebuehr() {
    if (beschaeftigtTest() || preisUnklar()) return;
    {
        store::BusyHold busy(common);
        store::BusyPointerHold setBusy(fenster);
        z.Data1.moveLast();
        // A last fee without a number is reused.
        if (!z.Data1.eof() && !nummerLeer()) {
            z.Data1.addNew();
            z.Data1.updateRecord();
            z.Data1.moveLast();
            z.LESEZEICHEN = z.Data1.bookmark();
            neuAufbauen();
        }
    }
    fenster.text1Fokus();
}

void Gebuehren::loeschen() {
    if (nummerLeer() || common.beschaeftigt()) {
        common.sound->beep();
        fenster.text1Fokus();
        return;
    }
    if (preisUnklar()) return;
    {
        store::BusyHold busy(common);
        if (common.MELDUNG_ZEIGEN(patients::kLoeschenFrage, store::kStyleQuestionNo) ==
            store::kYes) {
            store::BusyPointerHold setBusy(fenster);
            // Steps ahead to see whether the chosen fee is the last.
            if (!z.Data1.eof()) z.Data1.moveNext();
            if (z.Data1.eof()) {
                // The fee was the last: the new last fee is shown.
                z.Data1.moveLast();
                z.Data1.deleteRecord();
                z.Data1.movePrevious();
                z.LESEZEICHEN = z.Data1.bookmark();
            } else {
                // A blank record behind the fee (an empty "&Neue Gebühr") goes with it.
                bool leer = true;
                for (int s : {spalte::gebhnr, spalte::gebtext, spalte::gbhpreis})
                    leer = leer && store::trimBlanks(wert(s)).empty();
                if (leer) {
                    z.Data1.deleteRecord();
                    z.Data1.movePrevious();
                    z.Data1.deleteRecord();
                    z.Data1.movePrevious();
                    z.LESEZEICHEN = z.Data1.bookmark();
                } else {
                    // The following fee is bookmarked before the chosen one is deleted, so it is
                    // the fee shown afterwards.
                    z.LESEZEICHEN = z.Data1.bookmark();
                    z.Data1.movePrevious();
                    z.Data1.deleteRecord();
                }
            }
            neuAufbauen();
        }
    }
    fenster.text1Fokus();
}

void Gebuehren::nummerVerlassen() {
    // Applies the leading-zero rule of nummernRegel on leaving the number box.
    setzen(spalte::gebhnr, nummernRegel(wert(spalte::gebhnr)));
}

void Gebuehren::textVerlassen() {
    setzen(spalte::gebtext, store::trimBlanks(wert(spalte::gebtext)));
}

bool Gebuehren::preisVerlassen() {
    if (preisAnwenden()) return true;
    // The click that took the focus may have marked another fee, whose move the message cut
    // off: the list marks the fee the boxes show again.
    if (const auto index = gezeigteZeile()) fenster.listeMarkieren(*index);
    return false;
}

TableBinding::ValidateAnswer Gebuehren::validieren(int) {
    // A blank new record at the end is never stored by leaving it.
    if (z.Data1.eof() && nummerLeer() && z.Data1.recordCount() > 0)
        return TableBinding::ValidateAnswer::CancelToLast;
    // A move stores the typed values: a price that is no plain amount keeps the fee where it
    // is; a price too large goes back first.
    if (preisUnklar()) return TableBinding::ValidateAnswer::Cancel;
    if (z.Data1.changed(spalte::gbhpreis) &&
        preisRegel(wert(spalte::gebhnr), wert(spalte::gbhpreis)).abgelehnt)
        preisZurueck();
    return TableBinding::ValidateAnswer::GoOn;
}

void Gebuehren::repositioniert() {
    // Ignored while busy, which covers the moves the commands here make inside their BusyHold;
    // only moves made while not busy re-mark the list.
    if (common.beschaeftigt()) return;
    store::BusyHold busy(common);
    store::BusyPointerHold setBusy(fenster);
    LISTEN_POSITION();
}

void Gebuehren::navigatorLosgelassen() {
    if (beschaeftigtTest() || preisUnklar()) return;
    {
        store::BusyHold busy(common);
        store::BusyPointerHold setBusy(fenster);
        // A new fee at the end with a number and an accepted price is inserted at its sorted place
        // in the shown list without being stored; a refused price stops it.
        if (!nummerLeer() && preisAnwenden() && z.Data1.eof()) {
            // A fee in entry at the end shows in the list before it is stored.
            const std::string zeile =
                gebuehrenZeile(wert(spalte::gebhnr), wert(spalte::gebtext), wert(spalte::gbhpreis));
            z.liste.insert(z.liste.begin() + static_cast<std::ptrdiff_t>(
                                                 store::listenEinfuegeStelle(z.liste, zeile)),
                           zeile);
            fenster.listeZeigen(z.liste);
        }
    }
    fenster.text1Fokus();
}

} // namespace velorin::billing

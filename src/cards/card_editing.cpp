/*
 * Turns what a card window reports (the box, the key, the changed-box number, the box's text and
 * selection) into decisions the window then carries out: where the focus moves, which boxes go to
 * the record store's change test, what a typed character becomes, and which window command a
 * function key means. Most functions here depend only on their arguments. Only AUSWAHL_AENDERN and
 * F9_GROSS_KLEIN take the shared Common, and only F9_GROSS_KLEIN writes through the record store.
 * A typed character passes FENSTER_TASTENDRUCK first and then FELD_TASTENDRUCK, and an Uebergabe's
 * boxes go to the store before GEAENDERT_FELD is cleared.
 */
#include "cards/card_editing.hpp"

#include "store/common.hpp"
#include "store/record_store.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <string_view>

namespace velorin::cards {

namespace {

// Key codes as the windows pass them on key down. vorwaerts groups the forward set (Enter, Down,
// PgDn) and rueckwaerts the backward set (Up, PgUp, Esc).
constexpr int kEnter = 13, kEsc = 27, kPgUp = 33, kPgDn = 34, kUp = 38, kDown = 40;
constexpr int kF1 = 112;
// Typed character code: a backslash is swapped for the byte 248 before any other typing rule looks
// at it.
constexpr int kBackslash = 92;
constexpr int kOe = 248; // "ø" in Windows-1252

bool vorwaerts(int key) {
    return key == kEnter || key == kDown || key == kPgDn;
}
bool rueckwaerts(int key) {
    return key == kUp || key == kPgUp || key == kEsc;
}

} // namespace

// Any page 2 box other than 1 maps to the synonyms field. On page 1 and the disease card the box
// number is the field number unchanged.
int feldNummer(Karte karte, int box) {
    if (karte == Karte::Seite2) return box == 1 ? kLangtextFeld : kSynonymFeld;
    return box;
}

// The default covers the disease card and Karte::Keine alike, so a card of no kind still reports
// 12 boxes.
int boxAnzahl(Karte karte) {
    switch (karte) {
    case Karte::Seite1:
        return 25;
    case Karte::Seite2:
        return 2;
    default:
        return 12;
    }
}

bool langtext(Karte karte, int box) {
    return (karte == Karte::Seite2 && box == 1) || (karte == Karte::Krankheitskarte && box == 12);
}

// Moves stop at the card's ends. On page 1, Enter in box 25 or Esc in box 1 leaves ziel 0, so
// verbraucht is false and the key keeps its ordinary effect. Only Enter, Down and Up ask for a
// clean-up; PgUp, PgDn and Esc move without one.
FeldZug FELD_ZUG(Karte karte, int box, int key, std::int16_t geaendertFeld) {
    FeldZug z;
    switch (karte) {
    case Karte::Seite1:
        z.bereinigen = (key == kEnter || key == kDown || key == kUp) && geaendertFeld >= 1;
        if (vorwaerts(key) && box < 25) z.ziel = box + 1;
        if (rueckwaerts(key) && box > 1) z.ziel = box - 1;
        z.verbraucht = z.ziel != 0;
        break;
    case Karte::Krankheitskarte:
        // The therapy box 12 is never cleaned here, and a forward or backward key in it does not
        // move. Only Esc leaves it, to box 11.
        z.bereinigen = (key == kEnter || key == kDown || key == kUp) && geaendertFeld >= 1 &&
                       geaendertFeld <= 11;
        if (vorwaerts(key) && box <= 11) z.ziel = box + 1;
        if (rueckwaerts(key) && box >= 2 && box <= 11) z.ziel = box - 1;
        if (key == kEsc && box == 12) z.ziel = 11;
        z.verbraucht = z.ziel != 0;
        break;
    case Karte::Seite2:
        // The synonyms cleaned by the key go on to the long text and the key is spent; in the
        // long text the move keys keep their ordinary effect. Only a key in the synonyms box
        // cleans it, so a record just read never costs the long text its first Enter.
        if (vorwaerts(key)) {
            // ziel is 1 for each forward key, in the long text too; there verbraucht stays false,
            // so only verbraucht tells the two cases apart.
            z.bereinigen = box == 2 && geaendertFeld == 2;
            z.ziel = 1;
            z.verbraucht = z.bereinigen;
        } else if (key == kEsc && box == 1) {
            // Esc in the long text moves to the synonyms without a clean-up, and verbraucht stays
            // false.
            z.ziel = 2;
        }
        break;
    case Karte::Keine:
        break;
    }
    return z;
}

// A box is handed over only when the changed box is in range and is the active one, yet
// geaendertLoeschen is set either way. Example: page 1 with aktiv 3 and geaendertFeld 5 gives no
// boxes but still clears GEAENDERT_FELD. Page 2 always names box 2, without the active test.
Uebergabe FELD_BEREINIGEN(Karte karte, int aktiv, std::int16_t geaendertFeld) {
    Uebergabe u;
    const int b = karte == Karte::Seite2 ? 2 : geaendertFeld;
    const bool aktivTest = karte != Karte::Seite2;
    if (b >= 1 && b <= boxAnzahl(karte) && (!aktivTest || aktiv == b)) u.boxen.push_back(b);
    u.geaendertLoeschen = true;
    return u;
}

Uebergabe FELD_VERLASSEN(Karte karte, int aktiv, std::int16_t geaendertFeld) {
    if (karte == Karte::Seite2) {
        // The long text is tested at every leave of page 2, never cleaned.
        Uebergabe u;
        if (geaendertFeld == 2) u = FELD_BEREINIGEN(karte, aktiv, geaendertFeld);
        // Box 1 goes first, so the long text is tested before the synonyms. geaendertFeld 2 gives
        // boxes {1, 2} with geaendertLoeschen true; any other value gives {1} with it false.
        u.boxen.insert(u.boxen.begin(), 1);
        return u;
    }
    // With no changed box (0 or below), nothing is handed over and GEAENDERT_FELD is left as it
    // is.
    if (geaendertFeld > 0) return FELD_BEREINIGEN(karte, aktiv, geaendertFeld);
    return {};
}

int FENSTER_TASTENDRUCK(Karte karte, int zeichen) {
    return karte != Karte::Seite2 && zeichen == kEnter ? 0 : zeichen;
}

// rest is what the box keeps once the selection is replaced; platz is the room left up to the
// maximum. Example: maxLength 10, a text of 9 characters and no selection leave room 1, so ". " is
// cut to "."; a full box yields an empty string.
std::string passend(const std::string& ersatz, const Feldinhalt& inhalt, int maxLength) {
    if (maxLength <= 0) return ersatz;
    const int rest = static_cast<int>(inhalt.text.size()) - inhalt.selLength;
    const int platz = std::max(0, maxLength - rest);
    return ersatz.substr(0, static_cast<std::size_t>(std::min<int>(platz, ersatz.size())));
}

Tastendruck FELD_TASTENDRUCK(Karte karte, int box, int zeichen, bool satzzeichenLeer,
                             const Feldinhalt& inhalt, int maxLength) {
    // This is checked before the backslash swap, so Enter in the synonyms box is consumed whatever
    // the other rules say.
    if (karte == Karte::Seite2 && box == 2 && zeichen == kEnter) return {0, std::nullopt};
    if (zeichen == kBackslash) zeichen = kOe;
    constexpr std::string_view satzzeichen = ".,!?:;";
    // Only ASCII codes are tested, so the swapped 248 and other high bytes never count as
    // punctuation.
    const bool istSatzzeichen = zeichen > 0 && zeichen < 128 &&
                                satzzeichen.find(static_cast<char>(zeichen)) != satzzeichen.npos;
    const std::string mark(1, static_cast<char>(zeichen));
    if (!langtext(karte, box)) {
        // In a short box, a punctuation mark with satzzeichenLeer is consumed and typed as the
        // mark plus one blank, cut to the room left.
        if (satzzeichenLeer && istSatzzeichen) return {0, passend(mark + " ", inhalt, maxLength)};
        return {zeichen, std::nullopt};
    }
    // In a long text a hyphen is always rewritten, even without satzzeichenLeer; any other key
    // that is not handled punctuation passes unchanged.
    if (zeichen != '-' && !(satzzeichenLeer && istSatzzeichen)) return {zeichen, std::nullopt};
    int blanks = 1;
    // The character before the cursor decides the blank. After a letter, "Kopf" with selStart 4
    // gives "- ". At the start, or after a hyphen, a blank or a line break, the hyphen gets no
    // blank, so "--" stays joined.
    if (zeichen == '-') {
        const int i = inhalt.selStart - 1;
        const char c = i >= 0 && i < static_cast<int>(inhalt.text.size())
                           ? inhalt.text[static_cast<std::size_t>(i)]
                           : '\0';
        if (c == '\0' || c == '-' || c == ' ' || c == '\r' || c == '\n') blanks = 0;
    }
    return {0,
            passend(mark + std::string(static_cast<std::size_t>(blanks), ' '), inhalt, maxLength)};
}

Tastenbefehl KARTEN_TASTE(Karte karte, int key, bool feldFokus) {
    // key - kF1 + 1 is the function-key number: 112 gives F1 and 123 gives F12, while any other
    // key lands outside the cases. The keys in this first switch work with or without field focus;
    // F5 and F8 map to nothing.
    switch (key - kF1 + 1) {
    case 1:
        return Tastenbefehl::Hilfe;
    case 4:
        return Tastenbefehl::Symptomliste;
    case 6:
        return karte == Karte::Seite1 ? Tastenbefehl::RezeptF6 : Tastenbefehl::Keiner;
    case 7:
        return karte == Karte::Seite1 ? Tastenbefehl::RezeptF7 : Tastenbefehl::Keiner;
    case 9:
        return karte == Karte::Seite1 ? Tastenbefehl::Grossklein : Tastenbefehl::Keiner;
    default:
        break;
    }
    // F2, F3 and F10 to F12 act on a selection, so they do nothing unless a field box has the
    // focus.
    if (!feldFokus) return Tastenbefehl::Keiner;
    switch (key - kF1 + 1) {
    case 2:
        return karte == Karte::Seite2 ? Tastenbefehl::Symptom : Tastenbefehl::Keiner;
    case 3:
        return Tastenbefehl::Schrift;
    case 10:
        return Tastenbefehl::Gross;
    case 11:
        return Tastenbefehl::Klein;
    case 12:
        return Tastenbefehl::Woerter;
    default:
        return Tastenbefehl::Keiner;
    }
}

std::string AUSWAHL_AENDERN(store::Common& common, Karte karte, Tastenbefehl befehl,
                            const std::string& auswahl) {
    switch (befehl) {
    case Tastenbefehl::Gross:
        return store::toUpper(auswahl);
    case Tastenbefehl::Klein:
        return store::toLower(auswahl);
    case Tastenbefehl::Symptom:
        // The selection is trimmed before the markers go round it: " Kopfschmerz " becomes
        // ">Kopfschmerz<".
        return ">" + store::trimBlanks(auswahl) + "<";
    case Tastenbefehl::Woerter: {
        std::string s = auswahl;
        // Page 1 uses WordCapitals::FromFourLetters; page 2 and the disease card use
        // FromFiveLetters.
        common.GROSS_KLEIN_SCHREIBUNG(s, karte == Karte::Seite1
                                             ? store::WordCapitals::FromFourLetters
                                             : store::WordCapitals::FromFiveLetters);
        return s;
    }
    default:
        // Any other command returns the selection unchanged.
        return auswahl;
    }
}

void F9_GROSS_KLEIN(store::Common& common, const store::Database& db, store::RecordStore& records) {
    // Pending edits first: the case clean-up is a fill by the program.
    records.eingabenUebernehmen();
    const store::CardRecord& karte = db.datensatzkarte;
    // A field the clean-up changed away from the card's record as read marks the card edited
    // (FELD may hold another record a step read since).
    auto markieren = [&](int feld, const std::string& neu) {
        // Trimmed texts are compared, so a change in blanks only shows the new text without
        // marking the card edited.
        if (store::trimBlanks(neu) ==
            store::trimBlanks(karte.gelesen()[static_cast<std::size_t>(feld)]))
            return;
        // The flag tells the store whether the name field (1) is the one that changed.
        records.aenderungMelden(feld == 1);
    };
    for (int k = 1; k <= 25; ++k) {
        // Boxes 21 to 23 are left as they are.
        if (k >= 21 && k <= 23) continue;
        std::string s = karte.feld(k);
        if (k == 5)
            s = store::toLower(s);
        else
            common.GROSS_KLEIN_SCHREIBUNG(s, store::WordCapitals::FromFourLetters);
        // A box the clean-up leaves unchanged is neither shown again nor marked.
        if (s == karte.feld(k)) continue;
        records.feldZeigen(k, s);
        markieren(k, s);
    }
    // The synonyms (field 26) belong to page 2 but are cleaned here too, with the same rule as
    // page 1's boxes.
    std::string syn = karte.feld(kSynonymFeld);
    common.GROSS_KLEIN_SCHREIBUNG(syn, store::WordCapitals::FromFourLetters);
    if (syn != karte.feld(kSynonymFeld)) {
        records.feldZeigen(kSynonymFeld, syn);
        markieren(kSynonymFeld, syn);
    }
}

} // namespace velorin::cards

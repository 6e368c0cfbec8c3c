// The boxes of the patient card at the keyboard: their order with the previous and next box,
// the key that moves between them (FELD_WECHSEL), the punctuation typing rules of single-line
// and rich-text boxes (SATZZEICHEN_FELD, SATZZEICHEN_RTF, also used by the fee window), and the
// clean-up of an entry when its box is left. Texts are Windows-1252 bytes; positions count
// those bytes from 0.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velorin::patients {

// The boxes of the card in navigation order.
enum class Feld {
    Text1,
    Text21,
    Text2,
    Text3,
    Text4,
    Text5,
    Text6,
    Text7,
    Text8,
    Text9,
    Text10,
    Text11,
    Text12,
    Text13,
    Text14,
    RichTextBox1,
    RichTextBox2,
};

// How a box treats a typed character.
enum class Tippregel {
    Satzzeichen,    // SATZZEICHEN_FELD
    EnterVerwerfen, // Enter (13) is discarded, nothing else
    SatzzeichenRtf, // SATZZEICHEN_RTF
};

// A box of the card: its control name, its column of the patient table, its input limit (0:
// none), its previous and next box (the next box of Text14 depends on the view: see
// naechstesFeld) and its typing rule with the hyphen setting of a rich-text box.
struct KartenFeld {
    Feld feld;
    const char* name;
    int spalte;
    int maxLaenge;
    Feld vorher;
    std::optional<Feld> naechster;
    Tippregel tippen;
    bool bindestrichLeer;
};

// The table of the boxes, in navigation order.
std::span<const KartenFeld> kartenFelder();
const KartenFeld& kartenFeld(Feld feld);

// The next box of a box; Text14's is the notes while they are shown, else the invoice text.
std::optional<Feld> naechstesFeld(Feld feld, bool notizenSichtbar);

// The box a key down moves the focus to, or nothing. Esc, Up and PgUp go to the previous box,
// Enter, Down and PgDn to the next; in the rich-text boxes only Esc moves (to Text14). The
// shift state is not looked at, and the key is never consumed.
std::optional<Feld> FELD_WECHSEL(int taste, Feld feld, bool notizenSichtbar);

// What a typing rule made of a typed character.
struct Tippergebnis {
    // The character the box types as usual (possibly replaced); 0 when it types nothing.
    int zeichen = 0;
    // The rule typed a mark itself: the characters von .. bis (bis excluded) of the text were
    // replaced by the mark and its blanks, giving text, with the caret behind them and
    // nothing selected.
    bool getippt = false;
    int von = 0;
    int bis = 0;
    std::string text;
    int caret = 0;
    // Not even the mark fits into the box: nothing is typed, and the box beeps as it does
    // when full.
    bool voll = false;
};

// The typing rule of a single-line box (selection from selStart, selLength characters) that
// takes at most maxLaenge characters (0: no limit). Where the mark and its blank would
// overflow the box, the mark is typed alone; where not even the mark fits, voll is set.
Tippergebnis SATZZEICHEN_FELD(std::string_view text, int selStart, int selLength, int zeichen,
                              int satzzeichenLeer, int maxLaenge);
// The typing rule of a rich-text box.
Tippergebnis SATZZEICHEN_RTF(std::string_view text, int selStart, int selLength, int zeichen,
                             int satzzeichenLeer, bool bindestrichLeer);
// The rule the box's table entry names, within the box's input limit.
Tippergebnis tippen(Feld feld, std::string_view text, int selStart, int selLength, int zeichen,
                    int satzzeichenLeer);

// The text a box keeps when it loses the focus; text6 is the birth date box, which an empty
// patient number takes. The rich-text boxes keep their text.
std::string feldVerlassen(Feld feld, std::string_view text, std::string_view text6);

// The sex box upper-cases every change, and a click empties it.
std::string geschlechtGeaendert(std::string_view text);

} // namespace velorin::patients

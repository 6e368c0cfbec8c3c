/*
 * Holds the table of the patient card's boxes and pure functions that turn a key or a typed
 * character into a focus change or a text edit, keeping no window state of their own. Every lookup
 * goes through kFelder, indexed by the Feld value, so the table's row order must match the enum's.
 * tippen picks one of three typing rules from a box's row, and the punctuation rules return a
 * Tippergebnis that says whether to pass the character on, replace a range of the text, or beep.
 * feldVerlassen tidies a box's text when the focus leaves it.
 */
#include "patients/card_fields.hpp"

#include "store/keys.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <algorithm>

namespace velorin::patients {

namespace {

namespace k = store::karteiSpalten;
using enum Feld;
using enum Tippregel;

// Rows must stay in Feld order because kartenFeld indexes by the enum value. Text1 is its own
// previous box, and Text14's next box here is overridden by naechstesFeld.
constexpr KartenFeld kFelder[] = {
    {Text1, "Text1", k::name, 25, Text1, Text21, Satzzeichen, false},
    {Text21, "Text21", k::zusatz1, 1, Text1, Text2, EnterVerwerfen, false},
    {Text2, "Text2", k::vorname, 32, Text21, Text3, Satzzeichen, false},
    {Text3, "Text3", k::strasse, 32, Text2, Text4, Satzzeichen, false},
    {Text4, "Text4", k::wohnort, 32, Text3, Text5, Satzzeichen, false},
    {Text5, "Text5", k::kasse, 32, Text4, Text6, Satzzeichen, false},
    {Text6, "Text6", k::gebdat, 32, Text5, Text7, Satzzeichen, false},
    {Text7, "Text7", k::telefonp, 32, Text6, Text8, Satzzeichen, false},
    {Text8, "Text8", k::telefond, 32, Text7, Text9, Satzzeichen, false},
    {Text9, "Text9", k::bearzt, 32, Text8, Text10, Satzzeichen, false},
    {Text10, "Text10", k::medikam, 32, Text9, Text11, EnterVerwerfen, false},
    {Text11, "Text11", k::cave1, 100, Text10, Text12, Satzzeichen, false},
    {Text12, "Text12", k::cave2, 100, Text11, Text13, Satzzeichen, false},
    {Text13, "Text13", k::diag1, 100, Text12, Text14, Satzzeichen, false},
    {Text14, "Text14", k::diag2, 100, Text13, RichTextBox1, Satzzeichen, false},
    {RichTextBox1, "RichTextBox1", k::textkart, 0, Text14, std::nullopt, SatzzeichenRtf, true},
    {RichTextBox2, "RichTextBox2", k::textrech, 0, Text14, std::nullopt, SatzzeichenRtf, false},
};

bool istRtf(Feld feld) {
    return feld == RichTextBox1 || feld == RichTextBox2;
}

// The character goes on to the box (0: nothing is typed).
Tippergebnis durchlassen(int zeichen) {
    Tippergebnis r;
    r.zeichen = zeichen;
    return r;
}

// The rule types the mark and its blanks over the characters von .. bis.
Tippergebnis ersetzen(std::string_view text, int von, int bis, std::string_view einfuegen) {
    // Example: text "ab cd", von 2, bis 3 and einfuegen ", " give "ab, cd" with the caret at 4.
    Tippergebnis r;
    r.getippt = true;
    r.von = von;
    r.bis = bis;
    r.text = std::string(text.substr(0, static_cast<std::size_t>(von)));
    r.text += einfuegen;
    r.text += text.substr(static_cast<std::size_t>(bis));
    r.caret = von + static_cast<int>(einfuegen.size());
    return r;
}

// The selection held inside the text.
void begrenzen(std::string_view text, int& selStart, int& selLength) {
    const int laenge = static_cast<int>(text.size());
    // Example: for a text of length 5, selStart 7 and selLength 3 become 5 and 0.
    selStart = std::clamp(selStart, 0, laenge);
    selLength = std::clamp(selLength, 0, laenge - selStart);
}

} // namespace

std::span<const KartenFeld> kartenFelder() {
    return kFelder;
}

const KartenFeld& kartenFeld(Feld feld) {
    return kFelder[static_cast<std::size_t>(feld)];
}

std::optional<Feld> naechstesFeld(Feld feld, bool notizenSichtbar) {
    // Text14's table successor is ignored: the next box is RichTextBox1 while the notes are
    // visible, and RichTextBox2 otherwise.
    if (feld == Text14) return notizenSichtbar ? RichTextBox1 : RichTextBox2;
    return kartenFeld(feld).naechster;
}

std::optional<Feld> FELD_WECHSEL(int taste, Feld feld, bool notizenSichtbar) {
    // In a rich-text box, Esc goes to Text14 and any other key gives nothing.
    if (istRtf(feld)) return taste == store::kKeyEscape ? std::optional(Text14) : std::nullopt;
    std::optional<Feld> ziel;
    if (taste == store::kKeyEscape || taste == store::kKeyUp || taste == store::kKeyPageUp)
        ziel = kartenFeld(feld).vorher;
    // The two key sets do not overlap, so at most one assignment happens; any other key leaves
    // ziel empty.
    if (taste == store::kKeyDown || taste == store::kKeyPageDown || taste == store::kKeyReturn)
        ziel = naechstesFeld(feld, notizenSichtbar);
    return ziel;
}

Tippergebnis SATZZEICHEN_FELD(std::string_view text, int selStart, int selLength, int zeichen,
                              int satzzeichenLeer, int maxLaenge) {
    // Enter gives a default result, so nothing is typed.
    if (zeichen == store::kKeyReturn) return {};
    // The rule applies only with the setting 1 and one of the six marks; anything else passes
    // through unchanged.
    if (satzzeichenLeer != 1 ||
        std::string_view(".,!?:;").find(static_cast<char>(zeichen)) == std::string_view::npos)
        return durchlassen(zeichen);
    begrenzen(text, selStart, selLength);
    // The selection grows by up to two characters (fewer at the end of the text); its last
    // character decides. Unless that is a blank, the selection shrinks again by what it grew,
    // so that the user's whole selection is replaced.
    int laenge = std::min(selLength + 2, static_cast<int>(text.size()) - selStart);
    // Example: text "ab  c" with the caret at 2 gives laenge 2 and a blank at index 3, so both
    // blanks are replaced by ". " and the result is "ab. c". Text "ab cd" at 2 ends on 'c', so
    // laenge falls back to 0 and ". " is inserted.
    const char t = laenge > 0 ? text[static_cast<std::size_t>(selStart + laenge - 1)] : ' ';
    if (t != ' ' && t != '\n') laenge = selLength;
    // The mark first, then its blank, as far as the box has room beside what stays.
    int zeichenZahl = 2;
    if (maxLaenge > 0)
        zeichenZahl = std::min(zeichenZahl, maxLaenge - static_cast<int>(text.size()) + laenge);
    if (zeichenZahl <= 0) {
        Tippergebnis r;
        r.voll = true;
        return r;
    }
    // Only the first zeichenZahl characters of this pair are typed, so a room of 1 drops the
    // blank.
    const char marke[] = {static_cast<char>(zeichen), ' '};
    return ersetzen(text, selStart, selStart + laenge,
                    std::string_view(marke, static_cast<std::size_t>(zeichenZahl)));
}

Tippergebnis SATZZEICHEN_RTF(std::string_view text, int selStart, int selLength, int zeichen,
                             int satzzeichenLeer, bool bindestrichLeer) {
    // A backslash always comes out as byte 248, because that byte is not among the marks and one
    // of the next two returns passes it on.
    if (zeichen == '\\') zeichen = 248; // ø
    // The hyphen is handled whatever the setting; the other marks are handled only with the
    // setting 1.
    if (zeichen != '-' && satzzeichenLeer != 1) return durchlassen(zeichen);
    if (std::string_view(",.!?:;-").find(static_cast<char>(zeichen)) == std::string_view::npos)
        return durchlassen(zeichen);
    begrenzen(text, selStart, selLength);
    int blanks = 1;
    if (zeichen == '-') {
        // No blank follows a hyphen at the start of the text or after a hyphen, blank or line
        // break; otherwise one blank follows only if the box's bindestrichLeer is set, which the
        // table gives only to RichTextBox1. Every other mark gets one blank.
        const char p = selStart > 0 ? text[static_cast<std::size_t>(selStart - 1)] : '\0';
        const bool frei = p == '\0' || p == '-' || p == ' ' || p == '\n' || p == '\r';
        blanks = !frei && bindestrichLeer ? 1 : 0;
    }
    std::string marke(1, static_cast<char>(zeichen));
    marke.append(static_cast<std::size_t>(blanks), ' ');
    // Unlike the single-line rule, only the user's selection is replaced and no length limit
    // applies.
    return ersetzen(text, selStart, selStart + selLength, marke);
}

Tippergebnis tippen(Feld feld, std::string_view text, int selStart, int selLength, int zeichen,
                    int satzzeichenLeer) {
    const KartenFeld& f = kartenFeld(feld);
    switch (f.tippen) {
    case Satzzeichen:
        return SATZZEICHEN_FELD(text, selStart, selLength, zeichen, satzzeichenLeer, f.maxLaenge);
    case EnterVerwerfen:
        // Enter becomes 0, so nothing is typed; every other character passes.
        return durchlassen(zeichen == store::kKeyReturn ? 0 : zeichen);
    case SatzzeichenRtf:
        return SATZZEICHEN_RTF(text, selStart, selLength, zeichen, satzzeichenLeer,
                               f.bindestrichLeer);
    }
    // Reached only for a rule value outside the three cases.
    return durchlassen(zeichen);
}

std::string feldVerlassen(Feld feld, std::string_view text, std::string_view text6) {
    switch (feld) {
    case Text1: {
        std::string getrimmt = store::trimBlanks(text);
        // A name made only of blanks keeps its blanks instead of becoming empty.
        return getrimmt.empty() ? std::string(text) : getrimmt;
    }
    case Text10:
        // An empty patient number takes the birth date box's text, and the result is trimmed and
        // upper-cased.
        return store::toUpper(store::trimBlanks(store::trimBlanks(text).empty() ? text6 : text));
    case Text21: {
        const std::string getrimmt = store::trimBlanks(text);
        // Only a trimmed "M" or "W" is kept, with its blanks as typed; anything else, lower case
        // included, becomes "M".
        return getrimmt == "M" || getrimmt == "W" ? std::string(text) : "M";
    }
    case RichTextBox1:
    case RichTextBox2:
        return std::string(text);
    default:
        return store::trimBlanks(text);
    }
}

std::string geschlechtGeaendert(std::string_view text) {
    return store::toUpper(text);
}

} // namespace velorin::patients

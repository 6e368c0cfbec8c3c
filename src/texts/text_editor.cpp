/*
 * Reads and saves the three editor files and sets the left indent of the editor text. kEditoren,
 * indexed by EditorArt, supplies each editor's file, its format and the Options member with its
 * margin. LESEN records in the shared EditorZustand whether the load was unreadable or incomplete;
 * SCHREIBEN checks that before it overwrites and clears it after a successful write. AUTO_RAND and
 * RAND_MANUELL turn a margin setting or a typed number into a 16-bit indent through ganzzahl16 and
 * fuehrendeZahl.
 */
#include "texts/text_editor.hpp"

#include "store/error.hpp"
#include "store/files.hpp"
#include "store/text.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>

namespace velorin::texts {

namespace {

// A stored text is read whole; none comes near this.
constexpr std::size_t kDateiGrenze = 64u << 20;

// The order must follow the EditorArt enumerators, because beschreibung indexes by their value.
constexpr EditorBeschreibung kEditoren[] = {
    {"BRIEFKOPF", kBriefkopfDatei, true, &settings::Options::RAND_LINKS_KARTEI},
    {"REZEPTKOPF", kRezeptkopfDatei, true, &settings::Options::RAND_LINKS_PATREZEPT},
    {"SERIENBRIEFTEXT", kSerienbriefDatei, false, nullptr},
};

class LeereTexte : public EditorTexte {
  public:
    store::RtfDocument briefkopf() const override { return {}; }
    store::RtfDocument rezeptkopf() const override { return {}; }
    std::string serienbrieftext() const override { return {}; }
    double serienbriefRand() const override { return kSerienbriefRand; }
};

// Tests ASCII digits directly, whatever the locale.
bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

const EditorBeschreibung& beschreibung(EditorArt art) {
    return kEditoren[static_cast<int>(art)];
}

const EditorTexte& leereTexte() {
    // One instance for the whole program, built on the first call.
    static const LeereTexte leer;
    return leer;
}

std::optional<std::int16_t> ganzzahl16(double value) {
    // For example 2.5 becomes 2 and 3.5 becomes 4, in the default rounding mode.
    const double r = std::nearbyint(value); // halves to the even number
    // The negated test also rejects NaN, since every comparison with it is false. 32767.6 rounds
    // to 32768 and gives nothing.
    if (!(r >= std::numeric_limits<std::int16_t>::min() &&
          r <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}

// For example "12.5e3xyz" gives 12500, "7e" gives 7, "-.5" gives -0.5, and "." or "abc" give 0.
double fuehrendeZahl(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t ziffern = 0;
    while (i < t.size() && ziffer(t[i]))
        ++i, ++ziffern;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && ziffer(t[i]))
            ++i, ++ziffern;
    }
    if (ziffern == 0) return 0;
    std::size_t ende = i;
    // An exponent counts only with at least one digit.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && ziffer(t[j])) {
            while (j < t.size() && ziffer(t[j]))
                ++j;
            ende = j;
        }
    }
    std::string zahl(t.substr(0, ende));
    // zahl is not empty here because at least one digit was seen; a trailing dot as in "5." is
    // dropped.
    if (zahl.back() == '.') zahl.pop_back();
    // from_chars does not accept a leading plus sign.
    if (zahl.starts_with("+")) zahl.erase(0, 1);
    // Decimal point "." whatever the C library's locale.
    double wert = 0;
    const char* anfang = zahl.c_str();
    const auto [_, fehler] = std::from_chars(anfang, anfang + zahl.size(), wert);
    // A result beyond double's range gives HUGE_VAL carrying the text's sign.
    if (fehler == std::errc::result_out_of_range) return zahl.find('-') == 0 ? -HUGE_VAL : HUGE_VAL;
    return fehler == std::errc() ? wert : 0;
}

std::int16_t randAutomatisch(float einstellung) {
    return ganzzahl16(einstellung).value_or(0);
}

std::int16_t randManuell(std::string& text1, float einstellung) {
    // A box holding " 25mm" gives 25 and leaves the box unchanged.
    const std::int16_t m = ganzzahl16(fuehrendeZahl(store::trimBlanks(text1))).value_or(0);
    if (m != 0) return m;
    const std::int16_t setting = randAutomatisch(einstellung);
    // As a number text: a blank in the place of the plus sign.
    text1 = (setting < 0 ? "" : " ") + std::to_string(setting);
    return setting;
}

bool ueberschreibenErlaubt(store::Common& common, const std::string& name, bool unlesbar,
                           bool unvollstaendig) {
    if (!unlesbar && !unvollstaendig) return true;
    // When both flags are set, the message names the unreadable file.
    const std::string grund =
        unlesbar ? " konnte nicht gelesen werden" : " wurde nicht vollständig übernommen";
    return common.MELDUNG_ZEIGEN("Die Datei " + name + grund + " - trotzdem überschreiben?",
                                 store::kStyleWarningNo) == store::kYes;
}

void Texteditor::LESEN() {
    const EditorBeschreibung& b = beschreibung(art);
    const std::string pfad = db.pfad(b.datei);
    // Clears the previous load's flags before the new read sets them.
    z = EditorZustand{};
    std::string inhalt;
    try {
        auto gelesen = store::readSmallFile(pfad, kDateiGrenze);
        // An absent result becomes an ENOENT error, so a missing file takes the same reporting
        // path as other failures.
        if (!gelesen) throw store::systemError(ENOENT, pfad);
        inhalt = std::move(*gelesen);
    } catch (const store::Error& e) {
        // A missing file is created by the next save without a question.
        z.unlesbar = e.number() != store::kFileNotFound;
        common.FEHLER_MELDUNG(e);
    } catch (const std::exception& e) {
        z.unlesbar = true;
        common.FEHLER_MELDUNG(e);
    }
    // Plain text goes into the box as read, and is empty after a failed read.
    if (!b.rtf) {
        fenster.setText(inhalt);
        return;
    }
    // RTF is parsed even from an empty content after a failed read.
    const store::RtfReadResult r = store::readRtf(inhalt);
    fenster.setDokument(r.document);
    const std::string meldung = store::rtfLoadMessage(r.report, b.datei);
    if (!meldung.empty()) {
        z.unvollstaendig = true;
        common.MELDUNG_ZEIGEN(meldung, store::kStyleWarning);
    }
}

bool Texteditor::SCHREIBEN() {
    const EditorBeschreibung& b = beschreibung(art);
    const std::string pfad = db.pfad(b.datei);
    // The question comes before any write; a No leaves the file and the flags unchanged.
    if (!ueberschreibenErlaubt(common, pfad, z.unlesbar, z.unvollstaendig)) return false;
    try {
        store::writeFileReplacing(pfad, b.rtf ? store::writeRtf(fenster.dokument())
                                              : store::toCrLf(fenster.text()));
    } catch (const std::exception& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
    // The flags are cleared only after a successful write, so a failed save asks again next time.
    z = EditorZustand{};
    return true;
}

void Texteditor::FARBE(print::CommonDialog& dialog, print::CommonDialogAnzeige& anzeige) {
    dialog.Flags = 3;
    anzeige.ShowColor(dialog);
    fenster.setSelColor(dialog.Color); // also after a cancel: the colour held
    fenster.caret(0);
}

void Texteditor::SCHRIFT(print::CommonDialog& dialog, print::CommonDialogAnzeige& anzeige) {
    dialog.Flags = 3;
    anzeige.ShowFont(dialog);
    // An empty font name leaves the selection's font unchanged.
    if (!dialog.FontName.empty()) fenster.setSelFont(dialog);
    fenster.caret(0);
}

void Texteditor::einruecken(std::int16_t m) {
    // The indent applies to the paragraphs touched by the selection; caret(0) then removes the
    // selection.
    fenster.markieren(1, fenster.laenge());
    fenster.setSelIndent(m);
    fenster.caret(0);
}

void Texteditor::AUTO_RAND() {
    einruecken(randAutomatisch(options.*beschreibung(art).rand));
}

void Texteditor::RAND_MANUELL() {
    std::string text1 = fenster.text1();
    const std::int16_t m = randManuell(text1, options.*beschreibung(art).rand);
    // Text1 is written back only when the setting replaced the box text.
    if (text1 != fenster.text1()) fenster.setText1(text1);
    einruecken(m);
}

} // namespace velorin::texts

/*
 * Implements the help window's rules. HILFE_NR picks one of two help files, which is read whole
 * through readSmallFile and written back whole, with CR LF line breaks, through
 * writeFileReplacing. HilfeZustand records which file is shown, whether the text changed and
 * whether the read failed. That state decides when a reload or exit asks to save, and whether
 * overwriting asks first. The search upper-cases both the term and the text before stepping with
 * naechsteFundstelle, then marks the hit through HilfeFenster.
 */
#include "texts/help_text.hpp"

#include "store/files.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <cstring>

namespace velorin::texts {

namespace {

// A help text is read whole; none comes near this.
constexpr std::size_t kHilfeDateiGrenze = 64u << 20;

constexpr unsigned char kOe = 248; // "ø" in the Western European code page

} // namespace

const char* hilfeDatei(std::int16_t hilfeNr) {
    // Every number other than 1, including 0 and negative ones, selects the update help.
    return hilfeNr == 1 ? kProgrammHilfe : kUpdateHilfe;
}

namespace {

// The HILFE_NR of a help file.
std::int16_t hilfeNummer(const std::string& datei) {
    // This inverts hilfeDatei. An empty datei, from before the first read, gives 2.
    return datei == kProgrammHilfe ? 1 : 2;
}

} // namespace

bool Hilfetext::speichernFragen() {
    if (!z.geaendert || z.datei.empty()) return true;
    // Any answer other than yes returns true, so the caller goes on and the changes are dropped.
    if (common.MELDUNG_ZEIGEN(kSpeichernFrage, store::kStyleQuestion) != store::kYes) return true;
    return schreiben(z.datei); // into the file the text was read from
}

bool Hilfetext::HILFE_LESEN() {
    const std::string datei = hilfeDatei(t.HILFE_NR);
    if (datei == z.datei) return true;
    if (!speichernFragen()) {
        // Restores HILFE_NR so it again names the file that is still shown.
        t.HILFE_NR = hilfeNummer(z.datei);
        return false;
    }
    std::string text;
    bool unlesbar = false;
    try {
        if (auto inhalt = store::readSmallFile(db.pfad(datei), kHilfeDateiGrenze))
            text = std::move(*inhalt);
    } catch (const std::exception& e) {
        common.FEHLER_MELDUNG(e);
        unlesbar = true;
    }
    fenster.setText(text);
    z.datei = datei;
    z.geaendert = false;
    z.unlesbar = unlesbar;
    return true;
}

bool Hilfetext::HILFE_SCHREIBEN() {
    return schreiben(hilfeDatei(t.HILFE_NR));
}

bool Hilfetext::schreiben(const std::string& datei) {
    const std::string pfad = db.pfad(datei);
    // The question is asked only when overwriting the file shown whose read failed. Writing any
    // other file proceeds without asking.
    if (!ueberschreibenErlaubt(common, pfad, z.unlesbar && datei == z.datei, false)) return false;
    try {
        store::writeFileReplacing(pfad, store::toCrLf(fenster.text()));
    } catch (const std::exception& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
    // Saving into a file other than the one shown leaves the shown text's flags untouched.
    if (datei == z.datei) {
        z.geaendert = false;
        z.unlesbar = false;
    }
    return true;
}

void Hilfetext::TEXT_SUCHE() {
    // Upper-casing both the term and the text makes the search ignore case. Positions stay valid
    // because toUpper keeps the length.
    const std::string begriff = store::toUpper(store::trimBlanks(fenster.suchbegriff()));
    const auto n = static_cast<std::int32_t>(begriff.size());
    if (n == 0) return;
    if (z.SuchPosition < 1) z.SuchPosition = 1;
    const std::string text = store::toUpper(fenster.text());
    z.PosArgument = store::naechsteFundstelle(text, begriff, z.SuchPosition);
    if (z.PosArgument == 0) {
        common.MELDUNG_ZEIGEN(kBegriffNichtVorhanden, store::kStyleWarning);
        return;
    }
    fenster.markieren(z.PosArgument - 1, n, kMarkeRot);
    // SuchPosition now holds hit+n, counted from 1. Read as a position from 0, it falls behind the
    // character after the hit, so it is clamped to the text's end.
    fenster.caret(std::min(z.SuchPosition, static_cast<std::int32_t>(text.size())));
}

void Hilfetext::SKIP_COLOR() {
    fenster.allesSchwarz();
    const auto laenge = static_cast<std::int32_t>(fenster.text().size());
    fenster.caret(std::clamp(z.SuchPosition, 0, laenge));
}

bool Hilfetext::BEENDEN_FRAGE() {
    return speichernFragen();
}

Tippen tippRegel(int zeichen, std::int16_t satzzeichenLeer, std::optional<char> vorher) {
    // The backslash is mapped first, so "ø" never matches the punctuation rule.
    if (zeichen == '\\') zeichen = kOe;
    if (zeichen != '-' && satzzeichenLeer != 1) return {zeichen, {}};
    // zeichen <= 0 is excluded first because strchr with 0 would match the string terminator.
    if (zeichen <= 0 || zeichen > 255 || !std::strchr(",.!?:;-", zeichen)) return {zeichen, {}};
    const std::string mark(1, static_cast<char>(zeichen));
    // For example, after a blank or with no character before, "-" yields "-" alone. After a
    // letter, it yields "- ".
    if (zeichen == '-' &&
        (!vorher || *vorher == '-' || *vorher == ' ' || *vorher == '\r' || *vorher == '\n'))
        return {zeichen, mark};
    return {zeichen, mark + " "};
}

} // namespace velorin::texts

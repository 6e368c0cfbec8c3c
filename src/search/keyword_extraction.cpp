#include "search/keyword_extraction.hpp"

#include "app/settings.hpp"
#include "store/database.hpp"
#include "store/services.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace velorin::search {

namespace {

// Positions 1 to 83 of a field are visited: one past its 82 characters, so that the end of
// the field is seen like a character of its own.
constexpr std::size_t kLetztePosition = 83;

// The characters of s from the 1-based position pos, at most count of them; nothing past
// the end.
std::string_view mid(std::string_view s, std::size_t pos, std::size_t count) {
    return pos - 1 < s.size() ? s.substr(pos - 1, count) : std::string_view{};
}

// The text trimmed of blanks and cut to width (a blank at the cut stays).
std::string trimmedCut(std::string_view text, std::size_t width) {
    std::string s = store::trimBlanks(text);
    if (s.size() > width) s.resize(width);
    return s;
}

// The fields an indication extraction reads and the optional rules it applies.
struct IndicationRules {
    int erstesFeld = 0;
    int letztesFeld = 0;
    bool ziffern = false;  // digits, and points that belong to numbers, are left out
    bool klammern = false; // ")" is left out, > ( / = ; separate keywords, list marks go
};

IndicationRules withOptionalRules(int erstesFeld, int letztesFeld, bool rulesAllowed,
                                  const app::Options& options) {
    return {erstesFeld, letztesFeld, rulesAllowed && options.ZIFFERN_IGNORIEREN == 1,
            rulesAllowed && options.KLAMMERN_IGNORIEREN == 1};
}

bool isListMark(std::string_view c3) {
    return c3.size() == 3 && (c3[0] == '(' || c3[0] == ' ') && c3[1] >= 'a' && c3[1] <= 'd' &&
           c3[2] == ')';
}

// A complete keyword: trimmed, cut to INDI_BREITE, upper case, put behind line ZZ; then cut
// before a comma and dropped when it still holds a forbidden character.
void takeIndication(std::string_view collected, WorkLines& lines) {
    lines.append(store::toUpper(store::trimBlanks(trimmedCut(collected, INDI_BREITE))));
    CUT_INDI(lines);
    ANA_INDI(lines);
}

// Cuts the non-blank fields of the range at commas. A field's text after its last comma is
// not taken, and no keyword runs on into the next field. The codes that the digit rule looks
// at (the characters before, behind and two behind, blanks skipped) carry over from field to
// field.
void cutIndications(const store::Felder& feld, const IndicationRules& rules, WorkLines& lines,
                    store::Clock& clock) {
    int previous = 0;
    int next = 0;
    int afterNext = 0;
    for (int f = rules.erstesFeld; f <= rules.letztesFeld; ++f) {
        const std::string_view text = feld[f];
        if (store::trimBlanks(text).empty()) continue;
        const auto remember = [text](int& code, std::size_t pos) {
            const std::string_view c = mid(text, pos, 1);
            if (!c.empty() && c[0] != ' ') code = static_cast<unsigned char>(c[0]);
        };
        std::string collected;
        for (std::size_t i = 1; i <= kLetztePosition; ++i) {
            std::string c(mid(text, i, 1));
            const std::string_view c2 = mid(text, i, 2);
            if (i >= 2) {
                remember(next, i + 1);
                remember(previous, i - 1);
                remember(afterNext, i + 2);
            }
            if (rules.ziffern) {
                // 57 is "9": a point after a digit, punctuation or nothing is part of a
                // number, as is one that is not followed by two letters.
                if (c.size() == 1 && c[0] >= '0' && c[0] <= '9')
                    c.clear();
                else if (c == "." && (previous <= 57 || (next > 57 && afterNext > 57)))
                    c.clear();
            }
            if (rules.klammern) {
                if (c == ")") c.clear();
                if (c == ">" || c == "(" || c == "/" || c == "=" || c == ";") c = ",";
                if (c2 == "/\xe4" || c2 == "/\xc4") c.clear(); // "/ä" joins, it does not cut
                if (i >= 2 && isListMark(mid(text, i - 1, 3))) c.clear();
            }
            if (c == "[" || c == "*" || c == "]") c.clear();
            // The raw text decides: the comma before a blank and a blank before a blank are
            // not collected, so runs of blanks shrink to one.
            if (c2 != ", " && c2 != "  ") collected += c;
            if (c == ",") {
                takeIndication(collected, lines);
                collected.clear();
            }
            clock.yield();
        }
        clock.yield();
    }
}

} // namespace

void UMWANDLUNG_INDI(const store::Database& db, const app::Options& options, WorkLines& lines,
                     store::Clock& clock) {
    int erstes = 8;
    int letztes = options.WIRKUNG_STICHWORT == 1 ? 18 : 15;
    if (db.DB_FAMILIE == 1 || db.NUT_OPTION == 1) {
        erstes = options.MODALITAETEN_STICHWORT == 1 ? 9
                 : options.MODALITAETEN_3ZEILEN == 1 ? 12
                                                     : 13;
        letztes = options.MASKE_KURZ == 1 ? 24 : 19;
    }
    cutIndications(db.FELD, withOptionalRules(erstes, letztes, db.DB_FAMILIE == 1, options), lines,
                   clock);
}

void UMWANDLUNG_INDI_REZ(const store::Database& db, const app::Options& options, WorkLines& lines,
                         store::Clock& clock) {
    const bool homTcmNut = db.DB_FAMILIE == 1 || db.NUT_OPTION == 1;
    const int letztes = options.KOMPLEX_WIRKUNG == 1 && homTcmNut ? 25 : 21;
    cutIndications(db.FELD, withOptionalRules(19, letztes, homTcmNut, options), lines, clock);
}

void UMWANDLUNG_INDI_ARZ(const store::Database& db, const app::Options& options, WorkLines& lines,
                         store::Clock& clock) {
    cutIndications(db.FELD, withOptionalRules(16, 25, false, options), lines, clock);
}

void UMWANDLUNG_SYMP(const store::Database& db, const app::Options& /*options*/, WorkLines& lines,
                     store::Clock& clock) {
    const std::string text = store::trimBlanks(db.FELD[27]);
    if (text.empty()) return;
    bool collecting = false;
    std::string passage;
    for (const char ch : text) {
        // Line breaks and tabs vanish without a blank in their place.
        if (static_cast<unsigned char>(ch) < 32) continue;
        if (ch == '>') collecting = true;
        if (collecting) passage += ch;
        if (ch == '<') {
            std::string k = trimmedCut(passage, SYMP_BREITE);
            std::erase_if(k, [](char m) { return m == '<' || m == '>'; });
            lines.append(store::trimBlanks(k));
            collecting = false;
            passage.clear();
        }
    }
    clock.yield();
}

void CUT_INDI(WorkLines& lines) {
    std::string& line = lines.SORTIER_ZEILEN[lines.ZZ];
    const auto comma = std::string_view(line).substr(0, INDI_BREITE).find(',');
    if (comma != std::string_view::npos) line.resize(comma);
}

void ANA_INDI(WorkLines& lines) {
    std::string& line = lines.SORTIER_ZEILEN[lines.ZZ];
    if (std::string_view(line).substr(0, INDI_BREITE).find_first_of("(+)>/:") !=
        std::string_view::npos) {
        line.clear();
        --lines.ZZ;
    }
}

} // namespace velorin::search

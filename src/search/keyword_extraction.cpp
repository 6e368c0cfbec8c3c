#include "search/keyword_extraction.hpp"

#include "settings/settings.hpp"
#include "store/database.hpp"
#include "store/records.hpp"
#include "store/services.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace velorin::search {

namespace {

// Positions 1 to 83 of a field are visited: one past its 82 characters, so that the end of
// the field is seen like a character of its own.
constexpr std::size_t kLetztePosition = 83;

// The byte at the 1-based position pos of text as a code 0 to 255, or -1 past the end.
int byteAt(std::string_view text, std::size_t pos) {
    return pos - 1 < text.size() ? static_cast<unsigned char>(text[pos - 1]) : -1;
}

// The fields an indication extraction reads and the optional rules it applies.
struct IndicationRules {
    int erstesFeld = 0;
    int letztesFeld = 0;
    bool ziffern = false;  // digits, and points that belong to numbers, are left out
    bool klammern = false; // ")" is left out, > ( / = ; separate keywords, list marks go
};

IndicationRules withOptionalRules(int erstesFeld, int letztesFeld, bool rulesAllowed,
                                  const settings::Options& options) {
    return {erstesFeld, letztesFeld, rulesAllowed && options.ZIFFERN_IGNORIEREN == 1,
            rulesAllowed && options.KLAMMERN_IGNORIEREN == 1};
}

// "(a)" to "(d)", or the same with a blank for the opening bracket.
bool isListMark(int c1, int c2, int c3) {
    return (c1 == '(' || c1 == ' ') && c2 >= 'a' && c2 <= 'd' && c3 == ')';
}

// The characters that the bracket rule turns into commas.
bool cutsLikeAComma(int c) {
    return c == '>' || c == '(' || c == '/' || c == '=' || c == ';';
}

// A complete keyword: trimmed, cut to INDI_BREITE, upper case, put behind line ZZ; then cut
// before a comma and dropped when it still holds a forbidden character.
void takeIndication(std::string_view collected, WorkLines& lines) {
    lines.append(store::toUpper(
        store::trimBlanksView(store::trimBlanksView(collected).substr(0, INDI_BREITE))));
    CUT_INDI(lines);
    ANA_INDI(lines);
}

// The last position of the field at which a keyword can be cut, by a comma or, with the bracket
// rule, by a character that stands for one; 0 for none.
std::size_t letzterSchnitt(std::string_view text, const IndicationRules& rules) {
    const std::size_t bis = std::min(text.size(), kLetztePosition);
    if (!rules.klammern) {
        const void* komma = ::memrchr(text.data(), ',', bis);
        return komma ? static_cast<std::size_t>(static_cast<const char*>(komma) - text.data()) + 1
                     : 0;
    }
    for (std::size_t pos = bis; pos > 0; --pos) {
        const char c = text[pos - 1];
        if (c == ',' || (rules.klammern && cutsLikeAComma(c))) return pos;
    }
    return 0;
}

// Cuts the non-blank fields of the range at commas. A field's text after its last comma is
// not taken, and no keyword runs on into the next field. The codes that the digit rule looks
// at (the characters before, behind and two behind, blanks skipped) carry over from field to
// field. yield() is called after every position and every field: the clock's yield, or
// nothing for a caller that yields between records itself, which then pays no call per
// position. feld: the field buffer, or views of the fields.
template <class Felder, class Yield>
void cutIndications(const Felder& feld, const IndicationRules& rules, WorkLines& lines,
                    Yield yield) {
    int previous = 0;
    int next = 0;
    int afterNext = 0;
    // A keyword holds at most the positions of one field.
    std::array<char, kLetztePosition> collected{};
    std::size_t laenge = 0;
    for (int f = rules.erstesFeld; f <= rules.letztesFeld; ++f) {
        const std::string_view text = feld[f];
        if (store::trimBlanksView(text).empty()) continue;
        const auto remember = [text](int& code, std::size_t pos) {
            const int c = byteAt(text, pos);
            if (c >= 0 && c != ' ') code = c;
        };
        laenge = 0;
        // Without the digit rule nothing carries over to the next field, so the positions
        // behind the last one that can cut only collect what is never taken: they are passed
        // over, with their yields.
        const std::size_t ende = rules.ziffern ? kLetztePosition : letzterSchnitt(text, rules);
        std::size_t i = 1;
        // c is the character at i as the rules leave it (-1: none); the raw character and the
        // raw one behind it decide on the two-character patterns.
        for (; i <= ende; ++i) {
            const int roh = byteAt(text, i);
            const int dahinter = byteAt(text, i + 1);
            int c = roh;
            // Only the digit rule looks at the remembered codes.
            if (rules.ziffern && i >= 2) {
                remember(next, i + 1);
                remember(previous, i - 1);
                remember(afterNext, i + 2);
            }
            if (rules.ziffern) {
                // 57 is "9": a point after a digit, punctuation or nothing is part of a
                // number, as is one that is not followed by two letters.
                if (c >= '0' && c <= '9')
                    c = -1;
                else if (c == '.' && (previous <= 57 || (next > 57 && afterNext > 57)))
                    c = -1;
            }
            if (rules.klammern) {
                if (c == ')') c = -1;
                if (cutsLikeAComma(c)) c = ',';
                // "/ä" joins, it does not cut.
                if (roh == '/' && (dahinter == 0xE4 || dahinter == 0xC4)) c = -1;
                if (i >= 2 && isListMark(byteAt(text, i - 1), roh, dahinter)) c = -1;
            }
            if (c == '[' || c == '*' || c == ']') c = -1;
            // The raw text decides: the comma before a blank and a blank before a blank are
            // not collected, so runs of blanks shrink to one.
            const bool paar = dahinter == ' ' && (roh == ',' || roh == ' ');
            if (c >= 0 && !paar) collected[laenge++] = static_cast<char>(c);
            if (c == ',') {
                takeIndication({collected.data(), laenge}, lines);
                laenge = 0;
            }
            yield();
        }
        for (; i <= kLetztePosition; ++i)
            yield();
        yield();
    }
}

// The fields and rules of each kind's indication extraction.
IndicationRules drogenRegeln(const store::Database& db, const settings::Options& options) {
    int erstes = 8;
    int letztes = options.WIRKUNG_STICHWORT == 1 ? 18 : 15;
    if (db.DB_FAMILIE == 1 || db.NUT_OPTION == 1) {
        erstes = options.MODALITAETEN_STICHWORT == 1 ? 9
                 : options.MODALITAETEN_3ZEILEN == 1 ? 12
                                                     : 13;
        letztes = options.MASKE_KURZ == 1 ? 24 : 19;
    }
    return withOptionalRules(erstes, letztes, db.DB_FAMILIE == 1, options);
}

IndicationRules rezepturRegeln(const store::Database& db, const settings::Options& options) {
    const bool homTcmNut = db.DB_FAMILIE == 1 || db.NUT_OPTION == 1;
    const int letztes = options.KOMPLEX_WIRKUNG == 1 && homTcmNut ? 25 : 21;
    return withOptionalRules(19, letztes, homTcmNut, options);
}

IndicationRules arzneimittelRegeln(const settings::Options& options) {
    return withOptionalRules(16, 25, false, options);
}

auto clockYield(store::Clock& clock) {
    return [&clock] { clock.yield(); };
}

constexpr auto noYield = [] {};

void symptomeSchneiden(std::string_view text, WorkLines& lines) {
    // Only the marks count between the passages, so the text is searched for them instead of
    // being walked character by character. Every "<" ends a passage: the one opened by the
    // first ">" before it, or else an empty one. The blanks around the text hold no mark: the
    // text is searched as it stands, which costs less than finding its end first.
    constexpr auto npos = std::string_view::npos;
    std::size_t auf = text.find('>');
    thread_local std::string passage;
    for (std::size_t zu = text.find('<'); zu != npos; zu = text.find('<', zu + 1)) {
        passage.clear();
        if (auf < zu) {
            // Line breaks and tabs vanish without a blank in their place: the runs between
            // them are taken whole.
            const std::string_view stueck = text.substr(auf, zu + 1 - auf);
            std::size_t lauf = 0;
            for (std::size_t i = 0; i < stueck.size(); ++i) {
                if (static_cast<unsigned char>(stueck[i]) >= 32) continue;
                passage.append(stueck.substr(lauf, i - lauf));
                lauf = i + 1;
            }
            passage.append(stueck.substr(lauf));
        }
        // Trimmed and cut to the width (a blank at the cut stays), the marks taken out, and
        // trimmed again.
        std::string k(store::trimBlanksView(passage).substr(0, SYMP_BREITE));
        std::erase_if(k, [](char m) { return m == '<' || m == '>'; });
        const std::string_view ohneRand = store::trimBlanksView(k);
        lines.append(ohneRand.size() == k.size() ? std::move(k) : std::string(ohneRand));
        if (auf != npos && auf < zu) auf = text.find('>', zu + 1);
    }
}

} // namespace

void UMWANDLUNG_INDI(const store::Database& db, const settings::Options& options, WorkLines& lines,
                     store::Clock& clock) {
    cutIndications(db.FELD, drogenRegeln(db, options), lines, clockYield(clock));
}

void UMWANDLUNG_INDI_REZ(const store::Database& db, const settings::Options& options,
                         WorkLines& lines, store::Clock& clock) {
    cutIndications(db.FELD, rezepturRegeln(db, options), lines, clockYield(clock));
}

void UMWANDLUNG_INDI_ARZ(const store::Database& db, const settings::Options& options,
                         WorkLines& lines, store::Clock& clock) {
    cutIndications(db.FELD, arzneimittelRegeln(options), lines, clockYield(clock));
}

void UMWANDLUNG_SYMP(const store::Database& db, const settings::Options& /*options*/,
                     WorkLines& lines, store::Clock& clock) {
    symptomeSchneiden(db.FELD[27], lines);
    clock.yield();
}

void UMWANDLUNG_INDI(const store::Database& db, const settings::Options& options,
                     const store::FeldAnsichten& feld, WorkLines& lines) {
    cutIndications(feld, drogenRegeln(db, options), lines, noYield);
}

void UMWANDLUNG_INDI_REZ(const store::Database& db, const settings::Options& options,
                         const store::FeldAnsichten& feld, WorkLines& lines) {
    cutIndications(feld, rezepturRegeln(db, options), lines, noYield);
}

void UMWANDLUNG_INDI_ARZ(const store::Database& /*db*/, const settings::Options& options,
                         const store::FeldAnsichten& feld, WorkLines& lines) {
    cutIndications(feld, arzneimittelRegeln(options), lines, noYield);
}

void UMWANDLUNG_SYMP(const store::Database& /*db*/, const settings::Options& /*options*/,
                     const store::FeldAnsichten& feld, WorkLines& lines) {
    symptomeSchneiden(feld[27], lines);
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

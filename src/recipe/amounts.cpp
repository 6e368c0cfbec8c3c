/*
 * Converts and formats amounts held as whole ten-thousandths. The column texts build their left
 * padding by chained thresholds, each later test overwriting the earlier result, so only the
 * smallest matching range counts. They then pad right to a fixed width.
 */
#include "recipe/amounts.hpp"

#include "search/search_state.hpp"
#include "store/common.hpp"
#include "store/text.hpp"

namespace velorin::recipe {

namespace {

constexpr Menge kHundert = 100 * kMengeEins;
constexpr Menge kTausend = 1000 * kMengeEins;
constexpr Menge kZehn = 10 * kMengeEins;

bool ganz(Menge m) {
    return m % kMengeEins == 0;
}

} // namespace

Menge mengeWert(std::string_view text) {
    return store::ZAHL_WERT(text, kMengeDezimalen).wert;
}

std::string mengeZahlText(Menge m) {
    return store::zahlText(m, kMengeDezimalen);
}

std::string mengenFeldText(Menge m) {
    std::string text = mengeZahlText(m);
    if (m > 0 && m < kMengeEins && !text.starts_with('0')) text = "0" + text;
    return text;
}

Menge aufTausendstel(Menge m) {
    // Truncating division plus the remainder's size rounds a half to even at thousandths: 12345
    // becomes 12340, 12355 becomes 12360, and -12355 becomes -12360.
    Menge q = m / 10;
    const Menge rest = m % 10 < 0 ? -(m % 10) : m % 10;
    if (rest > 5 || (rest == 5 && q % 2 != 0)) q += m < 0 ? -1 : 1;
    return q * 10;
}

std::string MENGE_SPALTE(Menge m) {
    if (m == 0) return std::string(kNullSpalte);
    const std::string s = mengeZahlText(m);
    std::string t = s;
    // Example: 125000 (12.5) ends as "  12.5", 5000 (.5) as "   0.5", and 30000 as "   3.0" once
    // ".0" is added.
    if (m < kTausend) t = " " + s;
    if (m < kHundert) t = "  " + s;
    if (m < kZehn) t = "   " + s;
    if (m < kMengeEins) t = "   0" + s;
    if (ganz(m)) t += ".0";
    return store::padRight(t, 11);
}

std::string MENGE_TEXT(Menge& x) {
    x = aufTausendstel(x);
    const std::string s = mengeZahlText(x).substr(0, 7);
    std::string t = s;
    if (x < kHundert) t = " " + s;
    if (x < kZehn) t = "  " + s;
    if (x > 0 && x < kMengeEins) t = "  0" + s;
    if (ganz(x)) t += ".0";
    return store::padRight(t, 7);
}

std::string MENGE_TEXT_DEZ(Menge& x, int dezimalen) {
    x = aufTausendstel(x);
    const std::string s = mengeZahlText(x).substr(0, 7);
    std::string t = s;
    if (x < kTausend) t = " " + s;
    if (x < kHundert) t = "  " + s;
    if (x < kZehn) t = "   " + s;
    if (x < kMengeEins) t = "   0" + s;
    // Zero gets three blanks, replacing the "   0" that the line before set.
    if (x == 0) t = "   " + s;
    if (ganz(x)) {
        t += dezimalen == 1 ? ".00" : ".0";
    } else if (dezimalen == 1 && x % 1000 == 0) {
        t += "0"; // one decimal: 12.5 shows as 12.50
    }
    return store::padRight(t, 7);
}

std::int16_t DEZIMALEN_PRUEFEN(const search::SearchState& s) {
    std::int16_t flag = 0;
    for (int i = 1; i <= s.MERKLISTE_ANZAHL; ++i) {
        const Menge m = s.LISTE_MENGE[static_cast<std::size_t>(i)];
        // The fraction as text keeps its point and has no leading zero, so more than 2 characters
        // means two or more decimals: 123450 leaves 3450, ".345", flag 1; 125000 leaves 5000,
        // ".5".
        if (mengeZahlText(aufTausendstel(m % kMengeEins)).size() > 2) flag = 1;
    }
    return flag;
}

} // namespace velorin::recipe

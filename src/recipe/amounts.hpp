// Amounts of the recipe list: exact whole ten-thousandths (the amount box takes at most four
// decimals), their three texts and the decimals flag. No binary floating point touches an
// amount or a sum.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velorin::search {
struct SearchState;
}

namespace velorin::recipe {

// An amount in whole ten-thousandths: 12.5 is 125000.
using Menge = std::int64_t;
inline constexpr int kMengeDezimalen = 4;
inline constexpr Menge kMengeEins = 10000;

// The amount column of a list line without amount: 3 blanks, 0.0, 5 blanks.
inline constexpr std::string_view kNullSpalte = "   0.0     ";

// The amount a text begins with, as the amount box reads it.
Menge mengeWert(std::string_view text);
// The number text of an amount: shortest form, "." as point, no "0" before it (.5).
std::string mengeZahlText(Menge m);
// The amount box's text of an amount: mengeZahlText with a "0" before a leading point (0.5).
std::string mengenFeldText(Menge m);
// Rounded to whole thousandths, a half to the even thousandth.
Menge aufTausendstel(Menge m);

// The 11-character amount column of a list line: the amount as held, right-aligned on its
// four integer places, ".0" behind a whole amount; 0 gives kNullSpalte.
std::string MENGE_SPALTE(Menge m);
// The 7-character amount text; the amount is rounded to thousandths in place.
std::string MENGE_TEXT(Menge& x);
// The 7-character amount text of the exchange files and the list print, with two decimals for
// every amount when the decimals flag is 1; the amount is rounded to thousandths in place.
std::string MENGE_TEXT_DEZ(Menge& x, int dezimalen);
// 1 when the fractional part of some amount of the list, rounded to thousandths, has two or
// three decimals; else 0.
std::int16_t DEZIMALEN_PRUEFEN(const search::SearchState& s);

} // namespace velorin::recipe

// The recipe composer's shared state: the current entry and the sums of the recipe list, the
// work texts of its line operations, the name mode of the exchange-file reader and the
// energetics of the last computation. Owned by the program object.
#pragma once

#include "recipe/amounts.hpp"

#include <cstdint>
#include <string>

namespace velorin::recipe {

// The energetics of a drug list: the sums are exact fractions over the largest amount PRAK.
struct Energetik {
    Menge PRAK = 0; // the largest amount; 1 (0.0001) when no entry has one
    // Vata, Pitta and Kapha: each sum is VAT / PRAK (and so on), in ten-thousandths.
    Menge VAT = 0;
    Menge PIT = 0;
    Menge KAP = 0;
    // The entry count and the three sums as text, kept until the next computation.
    std::string ZAHL;
    std::string VATX;
    std::string PITX;
    std::string KAPX;
};

struct RecipeState {
    std::int16_t AKT_EINTRAG = 0; // the current entry: List1's selected row + 1
    std::int16_t SICHT_ZEILE = 0; // the visible row of List1 beside the amount box
    Menge MENGE_SUMME = 0;        // the sum of all amounts
    Menge MENGE_SUMME22 = 0;      // the sum of the amounts of entries 1 to 22

    // The line operations' work texts (cp1252): the selected line as it stood, then the
    // shown and the other name while a line is rebuilt; the entry being removed.
    std::string ZXX;
    std::string ZYY;
    std::int16_t XZ = 0;

    // The exchange-file reader's names: 6 the first names, 7 the second names; set together
    // with REZ_NAMEN_WECHSEL (1 with 6, 0 with 7).
    std::int16_t ARCHIV_MODUS = 0;
    std::int16_t REZ_NAMEN_WECHSEL = 0;

    Energetik energetik;

    // The list and recipe screen: the list of the last choice (1 List1, 2 List2) that
    // "&Vollinformation" takes its name from, and the refusal that its status line keeps
    // against the hover texts.
    std::int16_t ZeigVol = 0;
    std::int16_t HINWEIS_HALTEN = 0;
};

} // namespace velorin::recipe

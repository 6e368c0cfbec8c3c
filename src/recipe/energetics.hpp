// The Ayurvedic energetics of a drug list: per dosha the sum of plus or minus each drug's
// weight, the weight being its amount over the largest amount of the list (1 for a drug
// without amount), by the code in the drug's field 5 (V-P+K-: Vata down, Pitta up, Kapha
// down). Exact: each sum is a whole number of ten-thousandths over the largest amount.
#pragma once

#include "recipe/amounts.hpp"

#include <string>
#include <string_view>

namespace velorin::search {
struct SearchState;
}
namespace velorin::store {
struct Database;
}

namespace velorin::recipe {

class RezeptlistenFenster;
struct Energetik;

// The hover text of "&Energetik" (Command7).
inline constexpr const char* kEnergetikHilfe =
    "Ayurveda-Energetik der Rezeptur mengenabhängig berechnen";

// PRAK := the largest amount (0.0001 without any), then ENERPRUF.
void PRAKPR(Energetik& e, const search::SearchState& s);
// The sums and texts over every entry; an empty list resets the sums and keeps the texts.
void ENERPRUF(Energetik& e, const search::SearchState& s);
// Adds the contribution of one entry, of weight pix / PRAK, and rewrites the texts.
void ENERGANA(Energetik& e, std::string_view energetik, Menge pix, int anzahl);

// The quotient zaehler / nenner as "##0.0": one decimal after a point, a half away from zero,
// never "-0.0".
std::string einsNachkomma(Menge zaehler, Menge nenner);
// Label6's summary: " ANZAHL  <n>      VATA  <v>     PITTA  <p>     KAPHA  <k>".
std::string energetikZeile(const Energetik& e);
// "&Energetik": for a drug list computes the energetics and shows the summary in Label6;
// for any other kind does nothing.
void energetikZeigen(Energetik& e, const search::SearchState& s, const store::Database& db,
                     RezeptlistenFenster& view);

} // namespace velorin::recipe

/*
 * Computes a list's energetics in three steps: PRAKPR finds the largest amount, and ENERPRUF
 * resets the sums and feeds each entry, counted from 1, to ENERGANA. ENERGANA adds that entry's
 * weighted code and rewrites the texts from the running sums, so after the last entry the texts
 * hold the totals. energetikZeigen runs this only for drug lists and shows energetikZeile's line.
 */
#include "recipe/energetics.hpp"

#include "recipe/composer_view.hpp"
#include "recipe/recipe_state.hpp"
#include "search/search_state.hpp"
#include "store/database.hpp"

#include <algorithm>
#include <array>

namespace velorin::recipe {

namespace {

// The triples a code starts with: a dosha letter, "-" or "=", another dosha letter.
constexpr std::array<std::string_view, 12> kTripel = {"V-P", "P-K", "V-K", "V=K", "P-V", "K-P",
                                                      "K-V", "K=V", "K=P", "P=K", "V=P", "P=V"};

} // namespace

void PRAKPR(Energetik& e, const search::SearchState& s) {
    e.PRAK = 0;
    for (int i = 1; i <= s.MERKLISTE_ANZAHL; ++i)
        e.PRAK = std::max(e.PRAK, s.LISTE_MENGE[static_cast<std::size_t>(i)]);
    ENERPRUF(e, s);
}

void ENERPRUF(Energetik& e, const search::SearchState& s) {
    e.VAT = e.PIT = e.KAP = 0;
    if (s.MERKLISTE_ANZAHL < 1) return;
    // When every amount is zero this keeps the denominator nonzero; each entry then weighs PRAK /
    // PRAK = 1.
    if (e.PRAK == 0) e.PRAK = 1;
    for (int n = 1; n <= s.MERKLISTE_ANZAHL; ++n) {
        const auto i = static_cast<std::size_t>(n);
        ENERGANA(e, s.LISTE_ENERGETIK[i], s.LISTE_MENGE[i], s.MERKLISTE_ANZAHL);
    }
}

void ENERGANA(Energetik& e, std::string_view energetik, Menge pix, int anzahl) {
    std::string_view code;
    // The code is the six characters from the first place holding a known triple with six
    // characters left. With none found the entry adds nothing, but the texts are still rewritten.
    for (std::size_t p = 0; p + 6 <= energetik.size(); ++p) {
        if (std::find(kTripel.begin(), kTripel.end(), energetik.substr(p, 3)) != kTripel.end()) {
            code = energetik.substr(p, 6);
            break;
        }
    }
    // An entry without amount weighs 1.
    if (pix == 0) pix = e.PRAK;
    // Pairs overlap. For "V-P+K-" the pairs V-, -P, P+, +K and K- give Vata -pix, Pitta +pix and
    // Kapha -pix; pairs not starting with a dosha letter are skipped.
    for (std::size_t q = 0; q + 2 <= code.size(); ++q) {
        const std::string_view paar = code.substr(q, 2);
        Menge* summe = paar[0] == 'V'   ? &e.VAT
                       : paar[0] == 'P' ? &e.PIT
                       : paar[0] == 'K' ? &e.KAP
                                        : nullptr;
        if (!summe) continue;
        if (paar[1] == '+') *summe += pix;
        if (paar[1] == '-') *summe -= pix;
    }
    e.ZAHL = anzahl > 0 ? std::to_string(anzahl) : std::string();
    e.VATX = einsNachkomma(e.VAT, e.PRAK);
    e.PITX = einsNachkomma(e.PIT, e.PRAK);
    e.KAPX = einsNachkomma(e.KAP, e.PRAK);
}

std::string einsNachkomma(Menge zaehler, Menge nenner) {
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    if (nenner == 0) return "0.0";
    const bool negativ = zaehler < 0;
    const Menge betrag = negativ ? -zaehler : zaehler;
    // Tenths, a half away from zero.
    const Menge zehntel = (2 * 10 * betrag + nenner) / (2 * nenner);
    if (zehntel == 0) return "0.0";
    return (negativ ? "-" : "") + std::to_string(zehntel / 10) + "." + std::to_string(zehntel % 10);
}

std::string energetikZeile(const Energetik& e) {
    return " ANZAHL  " + e.ZAHL + "      VATA  " + e.VATX + "     PITTA  " + e.PITX +
           "     KAPHA  " + e.KAPX;
}

void energetikZeigen(Energetik& e, const search::SearchState& s, const store::Database& db,
                     RezeptlistenFenster& view) {
    if (db.DB_ART != store::kDrogen) return;
    PRAKPR(e, s);
    view.setLabel6(energetikZeile(e));
}

} // namespace velorin::recipe

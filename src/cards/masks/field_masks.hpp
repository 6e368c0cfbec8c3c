// The seven field masks of record-card page 1, the choice among them and the complex test
// that makes recipe records choose again. Each mask is its grid, its captions, shown labels,
// box and label colours, page 2's long text by ZWEITE_SEITE_GRAU, and the colour scheme it
// ends with; the functions only compute the plan (cards/masks/mask_plan.hpp).
#pragma once

#include "cards/masks/mask_plan.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace velorin::settings {
struct Options;
}

namespace velorin::store {
struct Database;
struct Kartenart;
} // namespace velorin::store

namespace velorin::cards::masks {

// The cards' record of the last complex test. KOMPLEX_SATZ is 1 while the last recipe read is
// a complex of the active family; the recipe print heads its field group by it as well.
struct MaskState {
    std::int16_t KOMPLEX_SATZ = 0;
    std::int16_t KOMPLEX_SATZ_VORHER = 0;
    // The answer the card's page 1 was last laid out for.
    std::int16_t maskeFuerKomplex = 0;
};

// The complex test after a recipe read: the name (FELD 1) trimmed and upper-cased begins with
// "#HO" or "HOM" (TCM_OPTION 0) or with "#TC" or "TC" (TCM_OPTION 1). Sets KOMPLEX_SATZ_VORHER
// and KOMPLEX_SATZ; true when the answer changed, so the mask is to be chosen again.
bool MASKE_PRUF(MaskState& state, std::string_view feld1, std::int16_t tcmOption);

// The caption of Label12 on the recipe and complex masks, and the head of that field group on
// the recipe print: a complex or the second side of a family follows KOMPLEX_WIRKUNG, the
// other recipes STD_WIRKUNG; "       Wirkung" when it is 1, else "  Herstellung".
const char* label12Caption(std::int16_t komplexSatz, std::int16_t dbFamilie,
                           const settings::Options& options);

// Drug masks.
MaskPlan MASKE_DROGEN_FARBIG(const settings::Options& options, float& zoomFaktor);
MaskPlan MASKE_TCM_FARBIG(const settings::Options& options, float& zoomFaktor);
MaskPlan MASKE_NUTRIMENT_FARBIG(const settings::Options& options, float& zoomFaktor);
MaskPlan MASKE_HOM_FARBIG(const settings::Options& options, float& zoomFaktor);
// Masks of recipes, complexes and finished medicines.
MaskPlan MASKE_REZEPTUR_FARBIG(const settings::Options& options, std::int16_t komplexSatz,
                               std::int16_t dbFamilie, float& zoomFaktor);
MaskPlan MASKE_KOMPLEX_FARBIG(const settings::Options& options, std::int16_t komplexSatz,
                              std::int16_t dbFamilie, float& zoomFaktor);
MaskPlan MASKE_ARZNEI_FARBIG(const settings::Options& options, float& zoomFaktor);

// The mask of a kind and set (store::MASKE_WAEHLEN chooses it): the record card lays out by
// its own record's (store::kartenArt), the recipe masks' Label12 by that record's family. None
// for kinds 0 and 4, whose card keeps its last layout.
std::optional<MaskPlan> MASKE_WAEHLEN(const store::Kartenart& art, const MaskState& state,
                                      const settings::Options& options, float& zoomFaktor);
// The same for the kind and set in force (DB_ART, TCM_OPTION, NUT_OPTION, DB_FAMILIE).
std::optional<MaskPlan> MASKE_WAEHLEN(const store::Database& db, const MaskState& state,
                                      const settings::Options& options, float& zoomFaktor);

} // namespace velorin::cards::masks

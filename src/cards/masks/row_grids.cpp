// The two row grids of page 1 and the places they leave as the window lays them out.
#include "cards/masks/mask_plan.hpp"

namespace velorin::cards::masks {

namespace {

// Rows at zoom 1 of Label1 .. Label14 (index 0 unused).
using LabelRows = std::array<int, kLabels + 1>;

// The steps both grids share, in their order; labelRows and boxRow give the rows at zoom 1.
template <typename BoxRow>
MaskPlan raster(const LabelRows& labelRows, BoxRow boxRow, int text27Row, float& zoomFaktor) {
    if (zoomFaktor == 0) zoomFaktor = 1;
    const auto zeile = [&](int row) { return static_cast<float>(row) * zoomFaktor; };
    MaskPlan plan;
    for (int k = 7; k <= 13; ++k)
        plan.Label[k].Visible = false;
    for (int k = 1; k <= kLabels; ++k)
        plan.Label[k].Top = zeile(labelRows[k]);
    // Boxes 19 to 25 are hidden while the rows change and shown again.
    for (int k = 1; k <= kBoxes; ++k)
        plan.RichTextBox[k].Top = zeile(boxRow(k));
    plan.Text27Top = zeile(text27Row);
    for (int k = 19; k <= kBoxes; ++k)
        plan.RichTextBox[k].Visible = true;
    plan.ProgressBar1Top = zeile(46);
    plan.ProgressBar1Height = zeile(510);
    return plan;
}

// Boxes 1 to 5 stand in the three top rows; from box 6 on rows step by 20.
int obereZeile(int k) {
    return k <= 2 ? 46 : k <= 4 ? 74 : 102;
}

} // namespace

MaskPlan MASKE_RASTER_A(float& zoomFaktor) {
    static constexpr LabelRows kRows{0,   46,  46,  74,  74,  102, 138, 178,
                                     338, 414, 434, 454, 474, 514, 534};
    MaskPlan plan = raster(
        kRows,
        [](int k) {
            if (k <= 5) return obereZeile(k);
            return k <= 18 ? 138 + 20 * (k - 6) : 414 + 20 * (k - 19);
        },
        258, zoomFaktor);
    // The photo stands level with box 4.
    plan.Picture1Top = plan.RichTextBox[4].Top;
    return plan;
}

MaskPlan MASKE_RASTER_B(std::int16_t modalitaeten3Zeilen, std::int16_t maskeKurz,
                        std::int16_t aehnlicheMittel, float& zoomFaktor) {
    LabelRows rows{0, 46, 46, 74, 74, 102, 138, 198, 278, 418, 178, 458, 478, 498, 534};
    if (modalitaeten3Zeilen == 1) rows[8] = 258;
    // Similar remedies on the long mask move Label11 and Label12 one row up.
    if (maskeKurz == 0 && aehnlicheMittel == 1) {
        rows[11] = 438;
        rows[12] = 458;
    }
    return raster(
        rows,
        [](int k) {
            if (k <= 5) return obereZeile(k);
            return k <= 24 ? 138 + 20 * (k - 6) : 534;
        },
        338, zoomFaktor);
}

const FixedGeometry& FESTE_GEOMETRIE() {
    static const FixedGeometry geometry = [] {
        FixedGeometry g;
        for (int k = 1; k <= kLabels; ++k)
            g.Label[k] = {16, 87, 21};
        g.Label[1].Height.reset();
        g.Label[12] = {17, 86, 21};
        g.Label[2] = {390, 113, std::nullopt};
        g.Label[4] = {390, 113, 21};
        for (int k = 1; k <= kBoxes; ++k)
            g.RichTextBox[k] = {108, 665, 22};
        g.RichTextBox[1] = g.RichTextBox[3] = {108, 265, 22};
        g.RichTextBox[2] = g.RichTextBox[4] = {508, 265, 22};
        g.Text27 = {15, 30, 20};
        g.Picture1 = {108, std::nullopt, std::nullopt};
        g.ProgressBar1 = {772, 7, std::nullopt};
        return g;
    }();
    return geometry;
}

} // namespace velorin::cards::masks

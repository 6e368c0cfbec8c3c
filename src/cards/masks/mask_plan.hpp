// What a field mask does to record-card page 1 and to the long text of page 2, as a plan of
// the properties it sets; the card applies a plan. A property the mask does not set is absent,
// so the control keeps what an earlier mask gave it. Rows are pixels of page 1, computed in
// single precision; the card rounds them to whole pixels. Captions are UTF-8, and their
// leading blanks are part of them (the labels centre their text).
#pragma once

#include "store/captions.hpp"
#include "store/colours.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velorin::cards::masks {

// A colour given as red, green and blue, as the &HBBGGRR value the windows take.
constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return b << 16 | g << 8 | r;
}

using store::kBlasscyan;
using store::kBlassorange;
using store::kDunkelblau;
using store::kGrau;
using store::kHellgelb;
using store::kHellgrau;
using store::kHellgruen;
using store::kWeiss;

inline constexpr int kLabels = 14;
inline constexpr int kBoxes = 25;

// The colour scheme of the work windows a mask ends with: that of the AYURVEDA/TCM family's
// masks or that of the PHYTO/HOM family's HOM masks.
enum class Farbschema { Tcm, Hom };

struct LabelPlan {
    std::optional<float> Top;
    std::optional<bool> Visible;
    std::optional<std::string> Caption;
    std::optional<std::uint32_t> BackColor;
    bool operator==(const LabelPlan&) const = default;
};

struct BoxPlan {
    std::optional<float> Top;
    std::optional<bool> Visible;
    std::optional<std::uint32_t> BackColor;
    bool operator==(const BoxPlan&) const = default;
};

struct MaskPlan {
    store::CardMask maske = store::CardMask::Keine;
    // Form3: Label(1) .. Label(14) and RichTextBox(1) .. RichTextBox(25); index 0 unused.
    std::array<LabelPlan, kLabels + 1> Label;
    std::array<BoxPlan, kBoxes + 1> RichTextBox;
    std::optional<float> Text27Top;
    std::optional<float> Picture1Top;
    std::optional<float> ProgressBar1Top;
    std::optional<float> ProgressBar1Height;
    // Form4: the long text (field 27) and the speech bubble.
    std::optional<std::uint32_t> Form4RichTextBox1BackColor;
    std::optional<std::uint32_t> Form4Text3BackColor;
    // The colour scheme the mask ends with.
    std::optional<Farbschema> farbschema;
    bool operator==(const MaskPlan&) const = default;
};

// The row grids, the first step of every mask. A zoom of 0 becomes 1 and is stored back;
// every row and the progress bar's height are multiplied by the zoom.
// Grid A: PHYTO and AYURVEDA drugs, recipes, complexes, finished medicines.
MaskPlan MASKE_RASTER_A(float& zoomFaktor);
// Grid B: TCM drugs, nutriments, HOM single remedies. Its rows of Label8, Label11 and Label12
// follow MODALITAETEN_3ZEILEN, MASKE_KURZ and AEHNLICHE_MITTEL; it leaves Picture1 alone.
MaskPlan MASKE_RASTER_B(std::int16_t modalitaeten3Zeilen, std::int16_t maskeKurz,
                        std::int16_t aehnlicheMittel, float& zoomFaktor);

// The places no mask changes, in pixels of page 1; the card applies them once. Absent values
// are not fixed here: the heights of Label1 and Label2 come from the label style, the height
// of ProgressBar1 from the grid, the size of Picture1 from its picture.
struct FixedPlace {
    float Left = 0;
    std::optional<float> Width;
    std::optional<float> Height;
};

struct FixedGeometry {
    std::array<FixedPlace, kLabels + 1> Label;
    std::array<FixedPlace, kBoxes + 1> RichTextBox;
    FixedPlace Text27, Picture1, ProgressBar1;
};

const FixedGeometry& FESTE_GEOMETRIE();

} // namespace velorin::cards::masks

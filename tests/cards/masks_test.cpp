// The field masks of record-card page 1: the row grids, the drug masks, the masks of recipes,
// complexes and finished medicines, the choice among them and the complex test. The expected
// plans are written out from the masks' tables; colours are red/green/blue as there.
#include "cards/masks/field_masks.hpp"
#include "settings/settings.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace velorin;
using namespace velorin::cards::masks;
using store::CardMask;

namespace {

// &HBBGGRR of red, green and blue.
constexpr std::uint32_t colour(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    // Packs red into the low byte, green into the next and blue into the third. For example,
    // colour(192, 255, 192) is 0xC0 | 0xFF00 | 0xC00000, which gives 0xC0FFC0.
    return r | g << 8 | b << 16;
}
constexpr std::uint32_t G = colour(192, 255, 192);  // pale green
constexpr std::uint32_t Y = colour(255, 255, 192);  // pale yellow
constexpr std::uint32_t C = colour(192, 255, 255);  // pale cyan
constexpr std::uint32_t LG = colour(224, 224, 224); // light grey
constexpr std::uint32_t O = colour(255, 224, 192);  // pale orange
constexpr std::uint32_t W = colour(255, 255, 255);  // white
constexpr std::uint32_t GR = colour(192, 192, 192); // grey

using Opt = std::int16_t settings::Options::*;

// Starts from a default-constructed Options and writes each listed value through its pointer to
// member. Options not listed keep their defaults, and a later pair for the same member overwrites
// an earlier one.
settings::Options options(std::initializer_list<std::pair<Opt, std::int16_t>> values) {
    settings::Options o;
    for (const auto& [option, value] : values)
        o.*option = value;
    return o;
}

// A shown label with its caption, its row at zoom 1, the boxes of its field and their colour;
// label 0 stands for boxes beside no label.
struct Field {
    int label;
    std::string caption;
    float row;
    // An inclusive range of box numbers from 1 to 25. Every box in it must carry the field's
    // colour, and box `first` must sit at `row`.
    int first, last;
    std::uint32_t colour;
};

// A hidden label and what the mask gives it (nothing: left as it was).
struct Hidden {
    int label;
    // Compared as optionals, so nullopt here means the mask must leave the colour unset. It does
    // not mean "any colour".
    std::optional<std::uint32_t> colour;
    std::optional<std::string> caption;
};

// Checks each field's boxes and its shown label, then each hidden label. The counters make the two
// lists a full partition: every label 1 to 14 must be named exactly once and every box 1 to 25
// must fall in exactly one field. A case that forgets or repeats a label or box therefore fails,
// even if every named value matches.
void expectPlan(const MaskPlan& plan, const std::vector<Field>& fields,
                const std::vector<Hidden>& hidden) {
    // Sized 15 and 26 so that label and box numbers index directly. Slot 0 stays unused.
    std::vector<int> labelSeen(15), boxSeen(26);
    for (const Field& f : fields) {
        for (int k = f.first; k <= f.last; ++k) {
            ++boxSeen[k];
            EXPECT_EQ(plan.RichTextBox[k].BackColor, f.colour) << "box " << k;
        }
        // Skips before counting, so label 0 never adds to labelSeen[0] and never has its label
        // properties checked.
        if (f.label == 0) continue;
        ++labelSeen[f.label];
        const LabelPlan& l = plan.Label[f.label];
        EXPECT_EQ(l.Visible, true) << "Label" << f.label;
        EXPECT_EQ(l.Caption, f.caption) << "Label" << f.label;
        EXPECT_EQ(l.Top, f.row) << "Label" << f.label;
        EXPECT_EQ(l.BackColor, f.colour) << "Label" << f.label;
        // A shown label stands in the row of the first box of its field.
        EXPECT_EQ(plan.RichTextBox[f.first].Top, f.row) << "Label" << f.label;
    }
    for (const Hidden& h : hidden) {
        ++labelSeen[h.label];
        const LabelPlan& l = plan.Label[h.label];
        EXPECT_EQ(l.Visible, false) << "Label" << h.label;
        // The exact optional is compared, so a hidden label the mask colours and one it leaves
        // alone are told apart.
        EXPECT_EQ(l.BackColor, h.colour) << "Label" << h.label;
        EXPECT_EQ(l.Caption, h.caption) << "Label" << h.label;
    }
    // A label in both lists, or in neither, shows here as a count other than 1.
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(labelSeen[k], 1) << "Label" << k << " named once";
    for (int k = 1; k <= 25; ++k)
        EXPECT_EQ(boxSeen[k], 1) << "box " << k << " in one field";
}

using MaskFn = std::function<MaskPlan(const settings::Options&, float&)>;

// Runs a mask at zoom 1. Any zoom the mask writes back is dropped, so every expected row can be
// written as the unscaled grid value.
MaskPlan at1(const MaskFn& mask, const settings::Options& o) {
    float zoom = 1;
    return mask(o, zoom);
}

// Binds the two extra arguments by value so the recipe mask fits the common MaskFn signature and
// can sit in allMasks.
MaskFn rezeptur(std::int16_t komplexSatz, std::int16_t dbFamilie) {
    return [=](const settings::Options& o, float& z) {
        return MASKE_REZEPTUR_FARBIG(o, komplexSatz, dbFamilie, z);
    };
}
// Passes 1 as the third argument, so this entry of allMasks always has both komplexSatz and the
// family argument set when komplexSatz is 1.
MaskFn komplex(std::int16_t komplexSatz) {
    return [=](const settings::Options& o, float& z) {
        return MASKE_KOMPLEX_FARBIG(o, komplexSatz, 1, z);
    };
}

// Built once on first call. The positions 0 to 6 are relied on by index in
// OptionsAMaskDoesNotFollowChangeNothing, so reordering this list changes which options that test
// flips for which mask.
const std::vector<std::pair<const char*, MaskFn>>& allMasks() {
    static const std::vector<std::pair<const char*, MaskFn>> masks = {
        {"drugs", MASKE_DROGEN_FARBIG},
        {"TCM", MASKE_TCM_FARBIG},
        {"NUTRIMENTE", MASKE_NUTRIMENT_FARBIG},
        {"HOM", MASKE_HOM_FARBIG},
        {"recipes", rezeptur(0, 0)},
        {"complexes", komplex(1)},
        {"medicines", MASKE_ARZNEI_FARBIG},
    };
    return masks;
}

// Every combination of the four options of the kind-1 masks.
std::vector<settings::Options> kind1Options() {
    // Two values for each of four options give 16 Options. MASKE_KURZ varies slowest and
    // FARB_VARIANTE fastest.
    std::vector<settings::Options> all;
    for (std::int16_t kurz : {0, 1})
        for (std::int16_t aehnlich : {0, 1})
            for (std::int16_t drei : {0, 1})
                for (std::int16_t variante : {0, 1})
                    all.push_back(options({{&settings::Options::MASKE_KURZ, kurz},
                                           {&settings::Options::AEHNLICHE_MITTEL, aehnlich},
                                           {&settings::Options::MODALITAETEN_3ZEILEN, drei},
                                           {&settings::Options::FARB_VARIANTE, variante}}));
    return all;
}

// Names only the four kind-1 options, so traces from tests that also set other options do not show
// those.
std::string describe(const settings::Options& o) {
    return "MASKE_KURZ " + std::to_string(o.MASKE_KURZ) + ", AEHNLICHE_MITTEL " +
           std::to_string(o.AEHNLICHE_MITTEL) + ", MODALITAETEN_3ZEILEN " +
           std::to_string(o.MODALITAETEN_3ZEILEN) + ", FARB_VARIANTE " +
           std::to_string(o.FARB_VARIANTE);
}

// --- Row grids ---

const float kBoxRowsA[26] = {0,   46,  46,  74,  74,  102, 138, 158, 178, 198, 218, 238, 258,
                             278, 298, 318, 338, 358, 378, 414, 434, 454, 474, 494, 514, 534};
// Matches grid A up to box 18. Grid B then keeps a step of 20 for boxes 19 to 24 (398 to 498),
// where grid A jumps 36 to 414 and reaches 514. Both grids put box 25 at 534.
const float kBoxRowsB[26] = {0,   46,  46,  74,  74,  102, 138, 158, 178, 198, 218, 238, 258,
                             278, 298, 318, 338, 358, 378, 398, 418, 438, 458, 478, 498, 534};
// Label rows of grid A, indexed by label number with slot 0 unused. Grid B's label rows depend on
// options and are checked in GridBLabelRowsFollowTheMaskOptions.
const float kLabelRowsA[15] = {0, 46, 46, 74, 74, 102, 138, 178, 338, 414, 434, 454, 474, 514, 534};

// Both grids take the zoom by reference. A zoom of 0 comes back as 1 and is used as 1, while 1 and
// 1.5 pass through unchanged and scale every row.
TEST(RowGrids, PlaceEveryRowTimesTheZoomAndRepairAZoomOf0) {
    for (float given : {0.0f, 1.0f, 1.5f}) {
        const float zoom = given == 0 ? 1 : given;
        // Separate copies, because each grid call may write its repaired zoom back.
        float a = given, b = given;
        const MaskPlan gridA = MASKE_RASTER_A(a);
        const MaskPlan gridB = MASKE_RASTER_B(0, 0, 0, b);
        EXPECT_EQ(a, zoom);
        EXPECT_EQ(b, zoom);
        for (int k = 1; k <= 25; ++k) {
            EXPECT_EQ(gridA.RichTextBox[k].Top, kBoxRowsA[k] * zoom) << "A box " << k;
            EXPECT_EQ(gridB.RichTextBox[k].Top, kBoxRowsB[k] * zoom) << "B box " << k;
            // Boxes 19 to 25 end visible; the others are not touched.
            EXPECT_EQ(gridA.RichTextBox[k].Visible, k >= 19 ? std::optional(true) : std::nullopt);
            // An optional tested as false is unset, so the grid colours nothing and leaves colour
            // to the masks built on it.
            EXPECT_FALSE(gridA.RichTextBox[k].BackColor);
        }
        for (int k = 1; k <= 14; ++k) {
            EXPECT_EQ(gridA.Label[k].Top, kLabelRowsA[k] * zoom) << "A Label" << k;
            EXPECT_EQ(gridA.Label[k].Visible,
                      k >= 7 && k <= 13 ? std::optional(false) : std::nullopt);
            EXPECT_FALSE(gridA.Label[k].Caption || gridA.Label[k].BackColor);
        }
        EXPECT_EQ(gridA.Text27Top, 258 * zoom);
        EXPECT_EQ(gridB.Text27Top, 338 * zoom);
        EXPECT_EQ(gridA.Picture1Top, 74 * zoom);
        // Only grid A places Picture1. Grid B leaves its top unset.
        EXPECT_FALSE(gridB.Picture1Top);
        for (const MaskPlan* grid : {&gridA, &gridB}) {
            EXPECT_EQ(grid->ProgressBar1Top, 46 * zoom);
            // The bar runs from row 46 down to 46 + 510 = 556 at zoom 1.
            EXPECT_EQ(grid->ProgressBar1Height, 510 * zoom);
            // Neither grid sets the page-2 colour or a colour scheme; those come from the masks.
            EXPECT_FALSE(grid->Form4RichTextBox1BackColor || grid->farbschema);
        }
    }
}

// Worked products at 1.5: 534 × 1.5 = 801, 46 × 1.5 = 69, 510 × 1.5 = 765, 258 × 1.5 = 387, 338 ×
// 1.5 = 507 and 74 × 1.5 = 111. All of these are exact in float, so EXPECT_EQ holds.
TEST(RowGrids, ZoomOneAndAHalf) {
    float zoom = 1.5f;
    const MaskPlan a = MASKE_RASTER_A(zoom);
    const MaskPlan b = MASKE_RASTER_B(1, 1, 1, zoom);
    for (const MaskPlan* grid : {&a, &b}) {
        EXPECT_EQ(grid->RichTextBox[25].Top, 801.0f);
        EXPECT_EQ(grid->ProgressBar1Top, 69.0f);
        EXPECT_EQ(grid->ProgressBar1Height, 765.0f);
    }
    EXPECT_EQ(a.Text27Top, 387.0f);
    EXPECT_EQ(b.Text27Top, 507.0f);
    EXPECT_EQ(a.Picture1Top, 111.0f);
}

// In these five cases, Label8 is at 258 when drei is 1 and at 278 otherwise. Labels 11 and 12 move
// up to 438 and 458 only when kurz is 0 and aehnlich is 1, and stay at 458 and 478 otherwise.
TEST(RowGrids, GridBLabelRowsFollowTheMaskOptions) {
    struct Case {
        std::int16_t drei, kurz, aehnlich;
        float label8, label11, label12;
    };
    const Case cases[] = {
        {0, 0, 1, 278, 438, 458}, {1, 0, 1, 258, 438, 458}, {0, 0, 0, 278, 458, 478},
        {1, 1, 1, 258, 458, 478}, {0, 1, 0, 278, 458, 478},
    };
    for (const Case& c : cases) {
        float zoom = 1;
        // The arguments go in the order drei, kurz, aehnlich, which is not the field order of
        // Case.
        const MaskPlan b = MASKE_RASTER_B(c.drei, c.kurz, c.aehnlich, zoom);
        SCOPED_TRACE(::testing::Message() << c.drei << c.kurz << c.aehnlich);
        // Labels 7, 9, 10, 13 and 14 keep fixed rows 198, 418, 178, 498 and 534. Only Labels 8, 11
        // and 12 come from the case.
        const float expected[15] = {0,        46,  46,  74,        74,        102, 138, 198,
                                    c.label8, 418, 178, c.label11, c.label12, 498, 534};
        for (int k = 1; k <= 14; ++k)
            EXPECT_EQ(b.Label[k].Top, expected[k]) << "Label" << k;
    }
}

// Left positions and sizes do not depend on zoom or options. nullopt in Place means the fixed
// geometry leaves that size unset.
TEST(RowGrids, FixedGeometryAsLaidOut) {
    const FixedGeometry& g = FESTE_GEOMETRIE();
    struct Place {
        float left;
        std::optional<float> width, height;
    };
    auto expectPlace = [](const FixedPlace& p, Place e, const std::string& what) {
        EXPECT_EQ(p.Left, e.left) << what;
        EXPECT_EQ(p.Width, e.width) << what;
        EXPECT_EQ(p.Height, e.height) << what;
    };
    for (int k = 1; k <= 14; ++k) {
        Place e{16, 87, 21};
        if (k == 1) e.height.reset(); // the label style sets it
        if (k == 2) e = {390, 113, std::nullopt};
        if (k == 4) e = {390, 113, 21};
        if (k == 12) e = {17, 86, 21};
        expectPlace(g.Label[k], e, "Label" + std::to_string(k));
    }
    for (int k = 1; k <= 25; ++k) {
        Place e{108, 665, 22};
        // Boxes 1 to 4 are half width (265) in two columns at 108 and 508. Every other box spans
        // 665 from 108.
        if (k == 1 || k == 3) e = {108, 265, 22};
        if (k == 2 || k == 4) e = {508, 265, 22};
        expectPlace(g.RichTextBox[k], e, "box " + std::to_string(k));
    }
    expectPlace(g.Text27, {15, 30, 20}, "Text27");
    expectPlace(g.Picture1, {108, std::nullopt, std::nullopt}, "Picture1");
    expectPlace(g.ProgressBar1, {772, 7, std::nullopt}, "ProgressBar1");
}

// --- Drug masks ---

TEST(DrugMasks, PhytoAndAyurvedaDrugsByColourVariant) {
    // Variant 1 swaps the colours of the last three fields only: Ch.Analyse O instead of GR,
    // Synergeten LG instead of W, and Zubereitung W instead of LG. Every row used here is a grid-A
    // label row.
    for (std::int16_t variante : {0, 1}) {
        const bool v = variante == 1;
        SCOPED_TRACE(variante);
        const MaskPlan plan =
            at1(MASKE_DROGEN_FARBIG, options({{&settings::Options::FARB_VARIANTE, variante}}));
        expectPlan(plan,
                   {{1, "    Drogenbez", 46, 1, 1, G},
                    {2, "   Stammpflanze", 46, 2, 2, G},
                    {3, "    Droge (lat)", 74, 3, 3, G},
                    {4, "              Familie", 74, 4, 4, G},
                    {5, "     Energetik", 102, 5, 5, Y},
                    {6, "    Contraind", 138, 6, 7, C},
                    {7, " Anwendung", 178, 8, 15, LG},
                    {8, "       Wirkung", 338, 16, 18, G},
                    {9, "       Gewebe", 414, 19, 19, Y},
                    {10, "       Systeme", 434, 20, 20, Y},
                    {11, "   Ch.Analyse", 454, 21, 23, v ? O : GR},
                    {13, "  Synergeten", 514, 24, 24, v ? LG : W},
                    {14, "  Zubereitung", 534, 25, 25, v ? W : LG}},
                   {{12, std::nullopt, std::nullopt}});
        // The drug mask uses the Tcm scheme. Unlike the TCM and NUTRIMENTE masks, it places
        // Picture1 at grid A's row 74.
        EXPECT_EQ(plan.farbschema, Farbschema::Tcm);
        EXPECT_EQ(plan.maske, CardMask::MASKE_DROGEN_FARBIG);
        EXPECT_EQ(plan.Picture1Top, 74.0f);
    }
}

// The TCM and NUTRIMENTE masks from their tables, for any options.
void expectTcm(const MaskPlan& plan, const settings::Options& o, bool nutrimente) {
    // Builds the expected plan from the four options, so the same function checks both masks over
    // all 16 combinations.
    const bool kurz = o.MASKE_KURZ == 1, v = o.FARB_VARIANTE == 1,
               drei = o.MODALITAETEN_3ZEILEN == 1;
    struct AB {
        bool kurz, variante;
        std::uint32_t a, b;
    };
    // Selects colour a (Anwendung and the hidden Label11) and colour b (boxes 20 to 24 and Label9)
    // by kurz and variant. For example, kurz 1 with variant 0 gives a = b = O.
    const AB table[] = {
        {false, true, LG, Y}, {false, false, LG, O}, {true, true, Y, Y}, {true, false, O, O}};
    // The table covers all four kurz/variant pairs, so the zero start never survives the loop.
    std::uint32_t a = 0, b = 0;
    for (const AB& row : table)
        if (row.kurz == kurz && row.variante == v) a = row.a, b = row.b;
    // Only the long mask shows Label9. Its caption swaps with AEHNLICHE_MITTEL in opposite ways
    // for the two masks.
    const std::string label9 = nutrimente
                                   ? (o.AEHNLICHE_MITTEL == 1 ? "  Ch.Analyse" : "Kombination")
                                   : (o.AEHNLICHE_MITTEL == 1 ? "Kombination" : "  Synergeten");
    // Three-line modalities move one box from Wirkung to Anwendung: Wirkung covers 9 to 11 with
    // Anwendung from 12 at 258, instead of 9 to 12 with Anwendung from 13 at 278. Wirkung's row
    // 198 is grid B's Label7 row.
    std::vector<Field> fields = {
        {1, nutrimente ? "Nutrimentbez " : "    Drogenbez", 46, 1, 1, G},
        {2, nutrimente ? "Wissensch.Name " : "   Stammpflanze", 46, 2, 2, G},
        {3, nutrimente ? "Nut.Drog (lat)" : "    Droge (lat)", 74, 3, 3, G},
        {4, "              Familie", 74, 4, 4, G},
        {5, "     Energetik", 102, 5, 5, Y},
        {6, "    Contraind", 138, 6, 8, C},
        {7, "       Wirkung", 198, 9, drei ? 11 : 12, G},
        {8, " Anwendung", drei ? 258.0f : 278.0f, drei ? 12 : 13, 19, a},
        {14, nutrimente ? "  Zubereitung" : "     Dosierung", 534, 25, 25, v ? G : Y}};
    // Labels 10 and 11 are hidden yet coloured, while Labels 12 and 13 are hidden and left
    // untouched.
    std::vector<Hidden> hidden = {{10, Y, std::nullopt},
                                  {11, a, std::nullopt},
                                  {12, std::nullopt, std::nullopt},
                                  {13, std::nullopt, std::nullopt}};
    // The short mask leaves boxes 20 to 24 without a shown label and hides Label9 but still gives
    // it colour b. The long mask shows Label9 at 418 over the same boxes.
    if (kurz) {
        fields.push_back({0, "", 0, 20, 24, b});
        hidden.push_back({9, b, std::nullopt});
    } else {
        fields.push_back({9, label9, 418, 20, 24, b});
    }
    expectPlan(plan, fields, hidden);
    EXPECT_EQ(plan.farbschema, Farbschema::Tcm);
    // Both masks leave Picture1 where an earlier layout put it.
    EXPECT_FALSE(plan.Picture1Top);
}

TEST(DrugMasks, TcmAndNutrimenteOverTheirOptions) {
    // Sixteen option sets per mask. The trace names the combination when an expectation fails.
    for (const settings::Options& o : kind1Options()) {
        SCOPED_TRACE(describe(o));
        expectTcm(at1(MASKE_TCM_FARBIG, o), o, false);
        expectTcm(at1(MASKE_NUTRIMENT_FARBIG, o), o, true);
    }
}

// With defaults apart from MASKE_KURZ, variant is 0, so a = b = O. Anwendung (13 to 19) and the
// unlabelled boxes 20 to 24 then form one run of O. Box 12 stays G because four-line Wirkung ends
// at box 12.
TEST(DrugMasks, ShortTcmMaskHasNoLabel9AndOneColourFromBox13To24) {
    const MaskPlan plan = at1(MASKE_TCM_FARBIG, options({{&settings::Options::MASKE_KURZ, 1}}));
    EXPECT_EQ(plan.Label[9].Visible, false);
    EXPECT_FALSE(plan.Label[9].Caption);
    for (int k = 13; k <= 24; ++k)
        EXPECT_EQ(plan.RichTextBox[k].BackColor, O) << k;
    EXPECT_EQ(plan.RichTextBox[12].BackColor, G);
}

// The HOM mask from its tables, for any options.
void expectHom(const MaskPlan& plan, const settings::Options& o) {
    // Same scheme as expectTcm, but HOM also shows Label10 over box 8 and splits boxes 20 to 25
    // differently for each option.
    const bool kurz = o.MASKE_KURZ == 1, v = o.FARB_VARIANTE == 1,
               drei = o.MODALITAETEN_3ZEILEN == 1;
    const bool aehnlich = o.AEHNLICHE_MITTEL == 1;
    struct KLO {
        bool kurz, variante;
        std::uint32_t k, l, o;
    };
    // Chooses k for Klinik, l and o for the lower fields by kurz and variant. For example, kurz 0
    // with variant 0 gives k = LG, l = O and o = Y.
    const KLO table[] = {{false, true, LG, Y, G},
                         {false, false, LG, O, Y},
                         {true, true, LG, LG, G},
                         {true, false, Y, Y, O}};
    KLO c{};
    for (const KLO& row : table)
        if (row.kurz == kurz && row.variante == v) c = row;
    // Causa takes boxes 6 and 7 only, so box 8 is free for Seite+Zeiten under Label10 at grid-B
    // row 178.
    std::vector<Field> fields = {
        {1, "     Name (dt)", 46, 1, 1, G},
        {2, "Wissensch.Name ", 46, 2, 2, G},
        {3, "      Mittelbez", 74, 3, 3, G},
        {4, "Verw.Subst/Drog", 74, 4, 4, G},
        {5, " Them.Symb", 102, 5, 5, Y},
        {6, "          Causa", 138, 6, 7, C},
        {10, "Seite+Zeiten", 178, 8, 8, O},
        {7, " Modalitäten", 198, 9, drei ? 11 : 12, G},
        {8, "          Klinik", drei ? 258.0f : 278.0f, drei ? 12 : 13, 19, c.k}};
    std::vector<Hidden> hidden;
    // In the short mask, AEHNLICHE_MITTEL only decides hidden Label11's colour: o with similar
    // remedies, k without. Labels 9, 12 and 13 are hidden with colours o, k and l.
    if (kurz) {
        fields.push_back({0, "", 0, 20, 24, c.l});
        fields.push_back({14, "Antidoted by", 534, 25, 25, G});
        hidden = {{9, c.o, std::nullopt},
                  {11, aehnlich ? c.o : c.k, std::nullopt},
                  {12, c.k, std::nullopt},
                  {13, c.l, std::nullopt}};
    } else if (aehnlich) {
        // With similar remedies, Organspez spans boxes 22 and 23 at 458. These rows match grid B's
        // Labels 11 and 12 moving up to 438 and 458.
        fields.insert(fields.end(), {{9, "   Verlangen", 418, 20, 20, c.o},
                                     {11, "  Abneigung", 438, 21, 21, c.o},
                                     {12, "   Organspez", 458, 22, 23, c.k},
                                     {13, "      Probatus", 498, 24, 24, c.l},
                                     {14, "Antidoted by", 534, 25, 25, G}});
    } else {
        // Without them, Label11 sits at 458 over box 22 alone, and Label12 is shown with an empty
        // caption at 478 over box 23.
        fields.insert(fields.end(), {{9, "   Organspez", 418, 20, 21, c.o},
                                     {11, "      Probatus", 458, 22, 22, c.k},
                                     {12, "", 478, 23, 23, c.k},
                                     {13, "   Abneigung", 498, 24, 24, c.l},
                                     {14, "    Verlangen", 534, 25, 25, G}});
    }
    expectPlan(plan, fields, hidden);
    // HOM masks use the Hom scheme. Picture1 is not checked here.
    EXPECT_EQ(plan.farbschema, Farbschema::Hom);
}

TEST(DrugMasks, HomOverItsOptions) {
    for (const settings::Options& o : kind1Options()) {
        SCOPED_TRACE(describe(o));
        expectHom(at1(MASKE_HOM_FARBIG, o), o);
    }
}

TEST(DrugMasks, HomEdgeCases) {
    // Long mask without similar remedies: an empty Label12 in colour K beside box 23.
    const MaskPlan leer = at1(MASKE_HOM_FARBIG, {});
    EXPECT_EQ(leer.Label[12].Caption, "");
    EXPECT_EQ(leer.Label[12].Visible, true);
    EXPECT_EQ(leer.Label[12].Top, 478.0f);
    EXPECT_EQ(leer.Label[12].BackColor, LG);
    // Box 22 is Probatus in colour k, so boxes 22 and 23 share LG under default options.
    EXPECT_EQ(leer.RichTextBox[22].BackColor, LG);
    // Box 12 belongs to the modalities with four lines, to Klinik with three.
    EXPECT_EQ(leer.RichTextBox[12].BackColor, G);
    // Three lines let Klinik start at box 12 in colour k = LG, at grid-B row 258.
    const MaskPlan drei =
        at1(MASKE_HOM_FARBIG, options({{&settings::Options::MODALITAETEN_3ZEILEN, 1}}));
    EXPECT_EQ(drei.RichTextBox[12].BackColor, LG);
    EXPECT_EQ(drei.Label[8].Top, 258.0f);
    // The short mask ends with "Antidoted by" whatever AEHNLICHE_MITTEL says.
    for (std::int16_t aehnlich : {0, 1}) {
        // AEHNLICHE_MITTEL is varied with MASKE_KURZ set. The long mask would put "Verlangen"
        // there when it is 0.
        const MaskPlan kurz =
            at1(MASKE_HOM_FARBIG, options({{&settings::Options::MASKE_KURZ, 1},
                                           {&settings::Options::AEHNLICHE_MITTEL, aehnlich}}));
        EXPECT_EQ(kurz.Label[14].Caption, "Antidoted by");
    }
}

// --- Recipes, complexes and finished medicines ---

void expectRecipe(const MaskPlan& plan, const std::string& label1, const std::string& label12,
                  bool variante) {
    // Recipes and complexes share this layout on grid-A rows (178, 414, 474). Labels 8, 10, 11, 13
    // and 14 are hidden and left untouched. Label12's caption is the one part the options decide.
    expectPlan(plan,
               {{1, label1, 46, 1, 1, G},
                {2, "            DarForm", 46, 2, 2, G},
                {3, "       Urheber", 74, 3, 3, G},
                {4, "    Patienten-Info", 74, 4, 4, G},
                {5, "    Dosierung", 102, 5, 5, Y},
                {6, "    Contraind", 138, 6, 7, C},
                {7, "     Rezeptur", 178, 8, 18, LG},
                {9, " Anwendung", 414, 19, 21, G},
                {12, label12, 474, 22, 25, variante ? Y : LG}},
               {{8, std::nullopt, std::nullopt},
                {10, std::nullopt, std::nullopt},
                {11, std::nullopt, std::nullopt},
                {13, std::nullopt, std::nullopt},
                {14, std::nullopt, std::nullopt}});
}

// Each case runs with both colour variants, which change only Label12's colour.
TEST(RecipeMasks, CaptionsColoursAndTheLabel12Rule) {
    const std::string wirkung = "       Wirkung", herstellung = "  Herstellung";
    struct Case {
        std::int16_t komplexSatz, dbFamilie, std, komplexWirkung;
        std::string label12;
    };
    // A complex or the second side follows KOMPLEX_WIRKUNG, other recipes STD_WIRKUNG.
    const Case cases[] = {
        {0, 0, 0, 1, herstellung}, {0, 0, 1, 0, wirkung},     {0, 0, 1, 1, wirkung},
        {1, 0, 0, 1, wirkung},     {1, 0, 1, 0, herstellung}, {0, 1, 1, 0, herstellung},
        {0, 1, 0, 1, wirkung},     {1, 1, 0, 0, herstellung},
    };
    for (const Case& c : cases)
        for (std::int16_t variante : {0, 1}) {
            SCOPED_TRACE(::testing::Message()
                         << c.komplexSatz << c.dbFamilie << c.std << c.komplexWirkung << variante);
            const settings::Options o =
                options({{&settings::Options::STD_WIRKUNG, c.std},
                         {&settings::Options::KOMPLEX_WIRKUNG, c.komplexWirkung},
                         {&settings::Options::FARB_VARIANTE, variante}});
            // The recipe and complex masks must agree on every box and label except Label1's
            // caption and the scheme. label12Caption must give the same caption on its own.
            const MaskPlan r = at1(rezeptur(c.komplexSatz, c.dbFamilie), o);
            expectRecipe(r, "Rezepturbez", c.label12, variante == 1);
            EXPECT_EQ(r.farbschema, Farbschema::Tcm);
            float zoom = 1;
            const MaskPlan k = MASKE_KOMPLEX_FARBIG(o, c.komplexSatz, c.dbFamilie, zoom);
            expectRecipe(k, "Komplexbez", c.label12, variante == 1);
            EXPECT_EQ(k.farbschema, Farbschema::Hom);
            EXPECT_EQ(label12Caption(c.komplexSatz, c.dbFamilie, o), c.label12);
        }
}

// FARB_VARIANTE here changes only Rezeptur's colour (LG with variant 1, GR otherwise). The rest is
// fixed.
TEST(RecipeMasks, MedicinesEmptyAndHideLabels10To14) {
    for (std::int16_t variante : {0, 1}) {
        SCOPED_TRACE(variante);
        const MaskPlan plan =
            at1(MASKE_ARZNEI_FARBIG, options({{&settings::Options::FARB_VARIANTE, variante}}));
        // Rows follow grid A. Anwendung takes every box from 19 to 25 under one label.
        expectPlan(plan,
                   {{1, "          Name", 46, 1, 1, G},
                    {2, "            DarForm", 46, 2, 2, G},
                    {3, "    Hersteller", 74, 3, 3, G},
                    {4, " PackungGrößen", 74, 4, 4, G},
                    {5, "    Dosierung", 102, 5, 5, Y},
                    {6, "    Contraind", 138, 6, 7, C},
                    {7, "     Rezeptur", 178, 8, 15, variante == 1 ? LG : GR},
                    {8, "      Wirkung", 338, 16, 18, Y},
                    {9, " Anwendung", 414, 19, 25, G}},
                   {{10, std::nullopt, ""},
                    {11, std::nullopt, ""},
                    {12, std::nullopt, ""},
                    {13, std::nullopt, ""},
                    {14, std::nullopt, ""}});
        EXPECT_EQ(plan.farbschema, Farbschema::Tcm);
    }
}

// --- Every mask ---

TEST(FieldMasks, PageTwoGreyByItsOption) {
    // Runs every mask in allMasks with both values of ZWEITE_SEITE_GRAU: 1 gives LG and 0 gives GR
    // on both page-2 controls.
    for (const auto& [name, mask] : allMasks())
        for (std::int16_t grau : {0, 1}) {
            const MaskPlan plan =
                at1(mask, options({{&settings::Options::ZWEITE_SEITE_GRAU, grau}}));
            const std::uint32_t expected = grau == 1 ? LG : GR;
            EXPECT_EQ(plan.Form4RichTextBox1BackColor, expected) << name;
            EXPECT_EQ(plan.Form4Text3BackColor, expected) << name;
            // Page 2's option changes nothing on page 1.
            MaskPlan ohne = plan;
            ohne.Form4RichTextBox1BackColor = ohne.Form4Text3BackColor = std::nullopt;
            MaskPlan anders = at1(mask, options({{&settings::Options::ZWEITE_SEITE_GRAU,
                                                  static_cast<std::int16_t>(1 - grau)}}));
            anders.Form4RichTextBox1BackColor = anders.Form4Text3BackColor = std::nullopt;
            EXPECT_EQ(ohne, anders) << name;
        }
}

// For each mask, lists the options it must ignore. Flipping any one of them from either base must
// give a plan equal to the base plan.
TEST(FieldMasks, OptionsAMaskDoesNotFollowChangeNothing) {
    using S = settings::Options;
    const std::vector<Opt> kind1 = {&S::MASKE_KURZ, &S::AEHNLICHE_MITTEL, &S::MODALITAETEN_3ZEILEN};
    const std::vector<Opt> recipe = {&S::STD_WIRKUNG, &S::KOMPLEX_WIRKUNG};
    const std::vector<Opt> anyMask = {&S::LABEL_RAHMEN, &S::WIN7_MODUS, &S::GROSSSCHRIFT};
    auto plus = [](std::vector<Opt> a, const std::vector<Opt>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Indices follow the order of allMasks. The anyMask options are ignored by every mask, and
    // kind-1 masks (1 to 3) ignore the recipe options while recipes and complexes ignore the
    // kind-1 ones.
    const std::vector<std::pair<std::size_t, std::vector<Opt>>> ignored = {
        {0, plus(plus(kind1, recipe), anyMask)}, // drugs
        {1, plus(recipe, anyMask)},              // TCM
        {2, plus(recipe, anyMask)},              // NUTRIMENTE
        {3, plus(recipe, anyMask)},              // HOM
        {4, plus(kind1, anyMask)},               // recipes
        {5, plus(kind1, anyMask)},               // complexes
        {6, plus(plus(kind1, recipe), anyMask)}, // medicines
    };
    for (const auto& [index, opts] : ignored) {
        const auto& [name, mask] = allMasks()[index];
        for (const settings::Options& base :
             {settings::Options{}, options({{&S::FARB_VARIANTE, 1}, {&S::MASKE_KURZ, 1}})}) {
            const MaskPlan expected = at1(mask, base);
            for (Opt opt : opts) {
                settings::Options o = base;
                // Flips 0 to 1 and 1 to 0. The two bases hold only such values.
                o.*opt = static_cast<std::int16_t>(1 - o.*opt);
                EXPECT_EQ(at1(mask, o), expected) << name;
            }
        }
    }
}

// Page 1 as the controls hold it, with every property a mask can set.
struct Page1 {
    // Indexed by control number like MaskPlan, with slot 0 unused.
    std::array<LabelPlan, 15> label;
    std::array<BoxPlan, 26> box;
};

// Every label starts visible with caption "LabelK", top K and colour 0x123456. None of these match
// a grid row or a colour constant above, so a value no mask touched can be spotted.
Page1 designed() {
    Page1 p;
    for (int k = 1; k <= 14; ++k)
        p.label[k] = {float(k), true, "Label" + std::to_string(k), 0x123456};
    for (int k = 1; k <= 25; ++k)
        p.box[k] = {float(k), true, 0xFFFFFF};
    return p;
}

template <typename T> void take(std::optional<T>& held, const std::optional<T>& set) {
    // Overwrites only when the plan sets the property. An unset property keeps what the control
    // already held, as a control does.
    if (set) held = set;
}

// Copies every set label and box property of a plan onto the page.
void apply(Page1& p, const MaskPlan& plan) {
    for (int k = 1; k <= 14; ++k) {
        take(p.label[k].Top, plan.Label[k].Top);
        take(p.label[k].Visible, plan.Label[k].Visible);
        take(p.label[k].Caption, plan.Label[k].Caption);
        take(p.label[k].BackColor, plan.Label[k].BackColor);
    }
    for (int k = 1; k <= 25; ++k) {
        take(p.box[k].Top, plan.RichTextBox[k].Top);
        take(p.box[k].Visible, plan.RichTextBox[k].Visible);
        take(p.box[k].BackColor, plan.RichTextBox[k].BackColor);
    }
}

// For each of three option sets, every ordered pair of masks is tried, a mask after itself
// included: 3 × 7 × 7 = 147 runs. The result is compared with the mask applied to a fresh page.
TEST(FieldMasks, WhatTheUserSeesDoesNotDependOnTheMaskBefore) {
    using S = settings::Options;
    for (const settings::Options& o :
         {settings::Options{},
          options({{&S::MASKE_KURZ, 1}, {&S::FARB_VARIANTE, 1}, {&S::MODALITAETEN_3ZEILEN, 1}}),
          options({{&S::AEHNLICHE_MITTEL, 1}, {&S::STD_WIRKUNG, 1}, {&S::ZWEITE_SEITE_GRAU, 1}})})
        for (const auto& [before, first] : allMasks())
            for (const auto& [name, mask] : allMasks()) {
                SCOPED_TRACE(std::string(name) + " after " + before + ", " + describe(o));
                Page1 alone = designed();
                apply(alone, at1(mask, o));
                Page1 after = designed();
                apply(after, at1(first, o));
                apply(after, at1(mask, o));
                // Boxes must match completely, so each mask must itself set every box property
                // that an earlier mask could have changed.
                for (int k = 1; k <= 25; ++k)
                    EXPECT_EQ(after.box[k], alone.box[k]) << "box " << k;
                for (int k = 1; k <= 14; ++k) {
                    EXPECT_EQ(after.label[k].Visible, alone.label[k].Visible) << "Label" << k;
                    // True only for a set true value. Hidden labels are compared only on
                    // visibility, so they may keep an earlier mask's caption and colour.
                    if (alone.label[k].Visible == true) {
                        EXPECT_EQ(after.label[k], alone.label[k]) << "Label" << k;
                    }
                }
            }
}

TEST(FieldMasks, HiddenLabelsKeepWhatAnEarlierMaskGaveThem) {
    Page1 p = designed();
    // The medicine mask sets Label8 to Wirkung in Y. The recipe mask then hides Label8 without
    // setting its caption or colour.
    apply(p, at1(MASKE_ARZNEI_FARBIG, {}));
    apply(p, at1(rezeptur(0, 0), {}));
    // The recipe mask hides Label8 with the medicine mask's caption and colour.
    EXPECT_EQ(p.label[8].Visible, false);
    EXPECT_EQ(p.label[8].Caption, "      Wirkung");
    EXPECT_EQ(p.label[8].BackColor, Y);
    // The medicine mask empties Label10 to Label14 whatever was there.
    apply(p, at1(MASKE_DROGEN_FARBIG, {}));
    apply(p, at1(MASKE_ARZNEI_FARBIG, {}));
    for (int k = 10; k <= 14; ++k) {
        EXPECT_EQ(p.label[k].Caption, "") << k;
        EXPECT_EQ(p.label[k].Visible, false) << k;
    }
}

// --- The choice of the mask and the complex test ---

TEST(MaskChoice, ByKindAndSet) {
    struct Case {
        std::int16_t dbArt, tcm, nut, familie;
        CardMask mask;
        Farbschema scheme;
    };
    const Case cases[] = {
        {1, 0, 0, 0, CardMask::MASKE_DROGEN_FARBIG, Farbschema::Tcm},
        {1, 0, 0, 1, CardMask::MASKE_HOM_FARBIG, Farbschema::Hom},
        {1, 1, 0, 0, CardMask::MASKE_DROGEN_FARBIG, Farbschema::Tcm},
        {1, 1, 1, 0, CardMask::MASKE_NUTRIMENT_FARBIG, Farbschema::Tcm},
        {1, 1, 0, 1, CardMask::MASKE_TCM_FARBIG, Farbschema::Tcm},
        {2, 0, 0, 0, CardMask::MASKE_REZEPTUR_FARBIG, Farbschema::Tcm},
        {2, 0, 0, 1, CardMask::MASKE_KOMPLEX_FARBIG, Farbschema::Hom},
        {2, 1, 0, 0, CardMask::MASKE_REZEPTUR_FARBIG, Farbschema::Tcm},
        {2, 1, 0, 1, CardMask::MASKE_REZEPTUR_FARBIG, Farbschema::Tcm},
        {3, 0, 0, 1, CardMask::MASKE_ARZNEI_FARBIG, Farbschema::Tcm},
        {3, 1, 1, 0, CardMask::MASKE_ARZNEI_FARBIG, Farbschema::Tcm},
    };
    // Each case uses a fresh Database. Zoom 0 is passed so that the repair to 1 shows whenever a
    // mask is chosen.
    for (const Case& c : cases) {
        store::Database db;
        db.DB_ART = c.dbArt;
        db.TCM_OPTION = c.tcm;
        db.NUT_OPTION = c.nut;
        db.DB_FAMILIE = c.familie;
        float zoom = 0;
        // Passes a default MaskState and default Options.
        const std::optional<MaskPlan> plan = MASKE_WAEHLEN(db, {}, {}, zoom);
        // ASSERT stops the case before the plan is dereferenced when no mask is chosen.
        ASSERT_TRUE(plan) << c.dbArt << c.tcm << c.nut << c.familie;
        EXPECT_EQ(plan->maske, c.mask) << c.dbArt << c.tcm << c.nut << c.familie;
        EXPECT_EQ(plan->farbschema, c.scheme) << c.dbArt << c.tcm << c.nut << c.familie;
        EXPECT_EQ(zoom, 1.0f);
    }
    // Diseases and no kind: no mask, nothing laid out, the zoom not repaired.
    for (std::int16_t dbArt : {0, 4}) {
        store::Database db;
        db.DB_ART = dbArt;
        float zoom = 0;
        EXPECT_FALSE(MASKE_WAEHLEN(db, {}, {}, zoom)) << dbArt;
        EXPECT_EQ(zoom, 0.0f);
    }
}

// DB_FAMILIE 1 makes the second side. For all four TCM_OPTION and komplex pairs, Label12 must say
// Wirkung from KOMPLEX_WIRKUNG 1, even though STD_WIRKUNG 0 alone would give Herstellung.
TEST(MaskChoice, SecondSideLabel12FollowsKomplexWirkungWhateverTheTest) {
    const settings::Options o =
        options({{&settings::Options::STD_WIRKUNG, 0}, {&settings::Options::KOMPLEX_WIRKUNG, 1}});
    for (std::int16_t tcm : {0, 1})
        for (std::int16_t komplex : {0, 1}) {
            store::Database db;
            db.DB_ART = store::kRezepturen;
            db.TCM_OPTION = tcm;
            db.DB_FAMILIE = 1;
            float zoom = 1;
            const auto plan = MASKE_WAEHLEN(db, {komplex, 0}, o, zoom);
            EXPECT_EQ(plan->Label[12].Caption, "       Wirkung") << tcm << komplex;
        }
}

TEST(ComplexTest, NamesByFamily) {
    struct Case {
        std::int16_t tcm;
        const char* name; // UTF-8, as the user typed it
        std::int16_t komplex;
    };
    // Across these cases the test ignores case and leading spaces. It looks for a TC start when
    // tcm is 1 and an HO start otherwise, and a start of the other kind gives 0. A bare "HO" gives
    // 0 with tcm 0, while a bare "Tc" gives 1 with tcm 1.
    const Case cases[] = {
        {0, "#hoXYZ", 1},
        {0, "hOmöo", 1},
        {0, "HOMÖOPATHISCH", 1},
        {0, "#TCx", 0},
        {0, "HO", 0},
        {0, "", 0},
        {0, "   #HO Komplex", 1},
        {0, "Magentee", 0},
        {0, "TC", 0},
        {1, "Tc", 1},
        {1, "#tc Rezept", 1},
        {1, "T", 0},
        {1, "#HOx", 0},
        {1, "  tcm", 1},
        {1, "HOM", 0},
    };
    for (const Case& c : cases) {
        MaskState state;
        // Names are turned from UTF-8 by store::utf8ToCp1252 before the test, so ö reaches
        // MASKE_PRUF in that form.
        MASKE_PRUF(state, store::utf8ToCp1252(c.name), c.tcm);
        EXPECT_EQ(state.KOMPLEX_SATZ, c.komplex) << c.tcm << " '" << c.name << "'";
    }
}

TEST(ComplexTest, AsksForANewMaskOnlyWhenTheAnswerChanges) {
    struct Read {
        const char* name;
        std::int16_t komplex;
        bool changed;
    };
    // Traced: 0 stays 0 (no change), 0 to 1 (change), 1 stays 1 (no), 1 to 0 (change), 0 stays 0
    // (no). The return value reports a change of KOMPLEX_SATZ, not the answer itself.
    const Read reads[] = {{"Magentee", 0, false},
                          {"#HO Eins", 1, true},
                          {"HOM Zwei", 1, false},
                          {"Magentee", 0, true},
                          {"Blasentee", 0, false}};
    MaskState state;
    std::int16_t before = 0;
    for (const Read& r : reads) {
        EXPECT_EQ(MASKE_PRUF(state, r.name, 0), r.changed) << r.name;
        EXPECT_EQ(state.KOMPLEX_SATZ, r.komplex) << r.name;
        // KOMPLEX_SATZ_VORHER must hold the answer from the call before, starting at 0 in a fresh
        // MaskState.
        EXPECT_EQ(state.KOMPLEX_SATZ_VORHER, before) << r.name;
        before = state.KOMPLEX_SATZ;
    }
}

// On the first side (DB_FAMILIE 0), MASKE_WAEHLEN reads KOMPLEX_SATZ from the state. A detected
// complex follows KOMPLEX_WIRKUNG 1 to Wirkung, and a plain recipe falls back to STD_WIRKUNG 0 and
// Herstellung.
TEST(ComplexTest, OnTheFirstSideTheNewMaskTakesTheOtherLabel12Caption) {
    store::Database db;
    db.DB_ART = store::kRezepturen;
    db.TCM_OPTION = 0;
    db.DB_FAMILIE = 0;
    const settings::Options o =
        options({{&settings::Options::STD_WIRKUNG, 0}, {&settings::Options::KOMPLEX_WIRKUNG, 1}});
    MaskState state;
    float zoom = 1;
    // ASSERT makes sure the answer really changed from 0 to 1 before the mask is chosen again.
    ASSERT_TRUE(MASKE_PRUF(state, "#HOM Komplex", db.TCM_OPTION));
    EXPECT_EQ(MASKE_WAEHLEN(db, state, o, zoom)->Label[12].Caption, "       Wirkung");
    // Changes back from 1 to 0, so the same state now picks the plain-recipe caption.
    ASSERT_TRUE(MASKE_PRUF(state, "Magentee", db.TCM_OPTION));
    EXPECT_EQ(MASKE_WAEHLEN(db, state, o, zoom)->Label[12].Caption, "  Herstellung");
}

} // namespace

// The colour scheme of the work windows and the label styles of the card labels.
#include "cards/masks/colour_scheme_table.hpp"
#include "store/colours.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace velorin::cards::masks;
using P = SchemeProperty;

namespace {

using velorin::store::kDunkelblau;
using velorin::store::kGrau;

bool labelStyleRow(const SchemeRow& r) {
    return r.window == "Form18" || (r.window == "Form3" && r.control.starts_with("Label"));
}

// What the windows hold after the rows were set in their order.
using Held = std::map<std::tuple<std::string, std::string, P>, std::uint32_t>;

void setRows(Held& held, const std::vector<SchemeRow>& rows) {
    for (const SchemeRow& r : rows)
        held[{std::string(r.window), std::string(r.control), r.property}] = r.value;
}

Held after(const std::vector<SchemeRow>& rows) {
    Held held;
    setRows(held, rows);
    return held;
}

TEST(ColourScheme, GreysTheWorkWindowsInOrder) {
    const std::vector<SchemeRow> expected = {
        {"Form2", "", P::BackColor, kGrau},
        {"Form2", "List1", P::BackColor, kGrau},
        {"Form2", "List1", P::ForeColor, kDunkelblau},
        {"Form2", "Label2", P::BackColor, kGrau},
        {"Form3", "", P::BackColor, kGrau},
        {"Form3", "Text26", P::BackColor, kGrau},
        {"Form4", "", P::BackColor, kGrau},
        {"Form5", "", P::BackColor, kGrau},
        {"Form5", "Label1", P::BackColor, kGrau},
        {"Form5", "Label2", P::BackColor, kGrau},
        {"Form6", "", P::BackColor, kGrau},
        {"Form7", "", P::BackColor, kGrau},
        {"Form7", "List1", P::BackColor, kGrau},
        {"Form7", "List1", P::ForeColor, kDunkelblau},
        {"Form8", "", P::BackColor, kGrau},
        {"Form10", "", P::BackColor, kGrau},
        {"Form10", "Label2", P::BackColor, kGrau},
        {"Form11", "", P::BackColor, kGrau},
        {"Form11", "List1", P::BackColor, kGrau},
        {"Form11", "List1", P::ForeColor, kDunkelblau},
        {"Form12", "", P::BackColor, kGrau},
        {"Form13", "", P::BackColor, kGrau},
        {"Form14", "", P::BackColor, kGrau},
        {"Form15", "", P::BackColor, kGrau},
        {"Form16", "", P::BackColor, kGrau},
        {"Form17", "", P::BackColor, kGrau},
    };
    for (std::int16_t rahmen : {0, 1}) {
        const std::vector<SchemeRow> table = FARBSCHEMA_TCM(rahmen);
        std::vector<SchemeRow> colours;
        for (const SchemeRow& r : table)
            if (!labelStyleRow(r)) colours.push_back(r);
        EXPECT_EQ(colours, expected) << rahmen;
        // The label style stands between page 2 and the search screen.
        const auto first = std::find_if(table.begin(), table.end(), labelStyleRow);
        EXPECT_EQ(first - table.begin(), 7) << rahmen;
        EXPECT_EQ(rowsOf(table, "Form5"),
                  (std::vector<SchemeRow>(expected.begin() + 7, expected.begin() + 10)));
    }
}

TEST(ColourScheme, BothEntryPointsSetTheSameAndTwiceIsOnce) {
    for (std::int16_t rahmen : {0, 1, 2}) {
        EXPECT_EQ(FARBSCHEMA_TCM(rahmen), FARBSCHEMA_HOM(rahmen));
        Held once = after(FARBSCHEMA_HOM(rahmen));
        Held twice = once;
        setRows(twice, FARBSCHEMA_TCM(rahmen));
        setRows(twice, FARBSCHEMA_HOM(rahmen));
        EXPECT_EQ(twice, once);
    }
}

TEST(ColourScheme, LeavesTheMainWindowPatientCardsAndLaterWindowsAlone) {
    std::set<std::string> windows;
    for (std::int16_t rahmen : {0, 1})
        for (const SchemeRow& r : FARBSCHEMA_TCM(rahmen))
            windows.insert(std::string(r.window));
    const std::set<std::string> expected = {
        "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",  "Form8",  "Form10",
        "Form11", "Form12", "Form13", "Form14", "Form15", "Form16", "Form17", "Form18"};
    EXPECT_EQ(windows, expected);
    // The disease card only takes the label style: no colour of its own.
    for (const SchemeRow& r : FARBSCHEMA_TCM(1))
        if (r.window == "Form18") {
            EXPECT_NE(r.property, P::BackColor);
        }
}

// What a label ends with: border, back style, fore colour (absent: 0xFFFFFFFF), height
// (absent: 0).
struct Look {
    std::uint32_t border, backStyle, fore = 0xFFFFFFFF, height = 0;
};

void expectLook(const Held& held, const std::string& window, int label, Look look) {
    const std::string control = "Label" + std::to_string(label);
    auto get = [&](P p, std::uint32_t none) {
        const auto it = held.find({window, control, p});
        return it == held.end() ? none : it->second;
    };
    EXPECT_EQ(get(P::BorderStyle, 99), look.border) << window << " " << control;
    EXPECT_EQ(get(P::BackStyle, 99), look.backStyle) << window << " " << control;
    EXPECT_EQ(get(P::ForeColor, 0xFFFFFFFF), look.fore) << window << " " << control;
    EXPECT_EQ(get(P::Height, 0), look.height) << window << " " << control;
    EXPECT_EQ(held.count({window, control, P::BackColor}), 0u) << window << " " << control;
}

TEST(LabelStyles, FlatLabelsAreTransparentButLabel6AndCave) {
    for (std::int16_t rahmen : {0, 2, -1}) {
        SCOPED_TRACE(rahmen);
        const Held held = after(FARBSCHEMA_TCM(rahmen));
        for (int k = 1; k <= 14; ++k) {
            Look look{0, k == 6 ? 1u : 0u, kDunkelblau};
            if (k == 1) look.height = 508;
            if (k == 2) look.height = 50;
            expectLook(held, "Form3", k, look);
        }
        for (int k = 1; k <= 9; ++k)
            expectLook(held, "Form18", k, {0, k == 8 ? 1u : 0u});
    }
    // The flat style itself leaves Label6 to the scheme.
    for (const SchemeRow& r : LABELSTIL_FLACH())
        EXPECT_FALSE(r.window == "Form3" && r.control == "Label6");
}

TEST(LabelStyles, FramedLabelsAreOpaqueWithALine) {
    const Held held = after(FARBSCHEMA_HOM(1));
    for (int k = 1; k <= 14; ++k)
        expectLook(held, "Form3", k, {1, 1, kDunkelblau, k <= 2 ? 21u : 0u});
    for (int k = 1; k <= 9; ++k)
        expectLook(held, "Form18", k, {1, 1});
    // The style's rows: Form3's labels by number, then Form18's.
    const std::vector<SchemeRow> stil = LABELSTIL_RAHMEN();
    EXPECT_EQ(stil.front().control, "Label1");
    EXPECT_EQ(stil.front().window, "Form3");
    EXPECT_EQ(stil.back().control, "Label9");
    EXPECT_EQ(stil.back().window, "Form18");
}

} // namespace

// The colour scheme of the work windows and the label styles of the card labels.
#include "cards/masks/colour_scheme_table.hpp"
#include "store/colours.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The relative luminance of a colour (blue, green, red bytes from the high end), and the
// contrast of two, as the accessibility guidelines measure them.
double luminanz(std::uint32_t farbe) {
    const auto kanal = [farbe](int verschiebung) {
        const double c = ((farbe >> verschiebung) & 0xFF) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(0) + 0.7152 * kanal(8) + 0.0722 * kanal(16);
}
double kontrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminanz(a), lb = luminanz(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<SchemeRow> farbzeilen(const std::vector<SchemeRow>& table) {
    std::vector<SchemeRow> out;
    for (const SchemeRow& r : table)
        if (!labelStyleRow(r)) out.push_back(r);
    return out;
}

// What the scheme is for: every work window of the library and the practice but the patient
// card grey, the lists and panels it colours matching their window, every text it colours
// readable on what lies behind it (its own back colour, else its window's: the flat labels are
// transparent; an opaque label shows its mask's colour), the same colours whatever the label
// style, the windows in their order with the label style between page 2 and the search screen.
TEST(ColourScheme, GreysTheWorkWindowsAndKeepsTheirTextsReadable) {
    const std::vector<SchemeRow> farben0 = farbzeilen(FARBSCHEMA_TCM(0));
    for (std::int16_t rahmen : {0, 1}) {
        SCOPED_TRACE(rahmen);
        const std::vector<SchemeRow> table = FARBSCHEMA_TCM(rahmen);
        const Held held = after(table);
        for (int n = 2; n <= 17; ++n) {
            if (n == 9) continue;
            const std::string fenster = "Form" + std::to_string(n);
            const auto it = held.find({fenster, "", P::BackColor});
            ASSERT_NE(it, held.end()) << fenster;
            EXPECT_EQ(it->second, kGrau) << fenster;
        }
        for (const auto& [wo, wert] : held) {
            const auto& [fenster, steuer, eigenschaft] = wo;
            const auto fensterFarbe = held.find({fenster, "", P::BackColor});
            if (eigenschaft == P::BackColor && !steuer.empty() && fensterFarbe != held.end()) {
                EXPECT_EQ(wert, fensterFarbe->second) << fenster << " " << steuer;
            }
            if (eigenschaft != P::ForeColor || fensterFarbe == held.end()) continue;
            const auto eigene = held.find({fenster, steuer, P::BackColor});
            // An opaque label shows the back colour its mask gives it, not the scheme's.
            const auto stil = held.find({fenster, steuer, P::BackStyle});
            if (eigene == held.end() && stil != held.end() && stil->second == 1) continue;
            const std::uint32_t hinten =
                eigene != held.end() ? eigene->second : fensterFarbe->second;
            EXPECT_GE(kontrast(wert, hinten), 4.5) << fenster << " " << steuer;
        }
        // The name lists of the picker, the symptom lists and the printer choice.
        for (const char* fenster : {"Form2", "Form7", "Form11"})
            EXPECT_TRUE(held.contains({fenster, "List1", P::ForeColor})) << fenster;
        EXPECT_EQ(farbzeilen(table), farben0);

        std::vector<int> folge;
        for (const SchemeRow& r : table) {
            const int n = labelStyleRow(r) ? 45 : std::stoi(std::string(r.window.substr(4)));
            if (folge.empty() || folge.back() != n) folge.push_back(n);
        }
        // 45 for the label style: after page 2 (4), before the search screen (5).
        const std::vector<int> erwartet = {2, 3, 4, 45, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17};
        EXPECT_EQ(folge, erwartet);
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

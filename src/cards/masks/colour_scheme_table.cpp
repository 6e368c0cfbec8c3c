/*
 * Builds the colour-scheme table as one flat vector of rows, appended in the order they are to be
 * set, so when two rows name the same control and property the later one is what stays in force.
 * farbschema puts the grey window rows around one of the two label styles, which labelstil
 * produces for Form3 and then Form18. The public entry points only forward to these two functions,
 * and rowsOf cuts one window's rows out of any table.
 */
#include "cards/masks/colour_scheme_table.hpp"

#include "cards/masks/mask_plan.hpp"

namespace velorin::cards::masks {

namespace {

using P = SchemeProperty;

// Indexed by label number, so kLabel[k] is "Labelk" for k from 1 to kLabels; the empty entry at 0
// keeps that indexing, and the loops here start at 1.
constexpr std::string_view kLabel[] = {"",        "Label1",  "Label2",  "Label3",  "Label4",
                                       "Label5",  "Label6",  "Label7",  "Label8",  "Label9",
                                       "Label10", "Label11", "Label12", "Label13", "Label14"};

// Appends the border row before the back-style row for one label; callers pass 1 and 1 for framed
// and opaque, 0 and 0 for flat and transparent, or mixed values as for Form18's Label8 and Form3's
// Label6.
void rahmen(std::vector<SchemeRow>& rows, std::string_view window, int label, std::uint32_t border,
            std::uint32_t backStyle) {
    rows.push_back({window, kLabel[label], P::BorderStyle, border});
    rows.push_back({window, kLabel[label], P::BackStyle, backStyle});
}

// Form3's Label1 and Label2 reach down the label column in the flat style.
std::vector<SchemeRow> labelstil(bool gerahmt) {
    std::vector<SchemeRow> rows;
    // One value serves both properties: framed is a single line and opaque (1), flat is no border
    // and transparent (0).
    const std::uint32_t art = gerahmt ? 1 : 0;
    for (int k = 1; k <= kLabels; ++k) {
        // The flat style leaves Label6 to the scheme.
        if (k == 6 && !gerahmt) continue;
        rahmen(rows, "Form3", k, art, art);
        rows.push_back({"Form3", kLabel[k], P::ForeColor, kDunkelblau});
        // Worked heights: framed gives Label1 and Label2 21 pixels each; flat gives Label1 508 and
        // Label2 50.
        if (k == 1) rows.push_back({"Form3", kLabel[k], P::Height, gerahmt ? 21u : 508u});
        if (k == 2) rows.push_back({"Form3", kLabel[k], P::Height, gerahmt ? 21u : 50u});
    }
    // The disease card's labels keep their colours; its "Cave " label (Label8) stays opaque.
    for (int k = 1; k <= 9; ++k)
        rahmen(rows, "Form18", k, art, k == 8 ? 1 : art);
    return rows;
}

std::vector<SchemeRow> farbschema(std::int16_t labelRahmen) {
    std::vector<SchemeRow> rows = {
        {"Form2", "", P::BackColor, kGrau},
        {"Form2", "List1", P::BackColor, kGrau},
        {"Form2", "List1", P::ForeColor, kDunkelblau},
        {"Form2", "Label2", P::BackColor, kGrau},
        {"Form3", "", P::BackColor, kGrau},
        {"Form3", "Text26", P::BackColor, kGrau},
        {"Form4", "", P::BackColor, kGrau},
    };
    // Only the value 1 picks the framed style; 0, 2 or a negative value all take the flat branch.
    if (labelRahmen == 1) {
        const std::vector<SchemeRow> stil = LABELSTIL_RAHMEN();
        rows.insert(rows.end(), stil.begin(), stil.end());
    } else {
        const std::vector<SchemeRow> stil = LABELSTIL_FLACH();
        rows.insert(rows.end(), stil.begin(), stil.end());
        // Unlike the flat style, this loop also reaches Label6, which labelstil skipped, so Label6
        // gets its dark-blue fore colour here.
        for (int k = 1; k <= kLabels; ++k)
            rows.push_back({"Form3", kLabel[k], P::ForeColor, kDunkelblau});
        // Label6 is then set to no border but an opaque back, unlike the other flat Form3 labels,
        // which are transparent.
        rahmen(rows, "Form3", 6, 0, 1);
    }
    const std::vector<SchemeRow> rest = {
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
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

} // namespace

std::vector<SchemeRow> FARBSCHEMA_TCM(std::int16_t labelRahmen) {
    return farbschema(labelRahmen);
}

std::vector<SchemeRow> FARBSCHEMA_HOM(std::int16_t labelRahmen) {
    return farbschema(labelRahmen);
}

std::vector<SchemeRow> LABELSTIL_FLACH() {
    return labelstil(false);
}

std::vector<SchemeRow> LABELSTIL_RAHMEN() {
    return labelstil(true);
}

// Keeps the table's order by scanning it once. Matching compares the window name exactly, case
// included. A name that matches no row yields an empty vector.
std::vector<SchemeRow> rowsOf(const std::vector<SchemeRow>& table, std::string_view window) {
    std::vector<SchemeRow> rows;
    for (const SchemeRow& row : table)
        if (row.window == window) rows.push_back(row);
    return rows;
}

} // namespace velorin::cards::masks

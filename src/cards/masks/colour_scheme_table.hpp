// The colour scheme of the work windows and the label style of the card labels, as one table
// of (window, control, property, value) rows in the order they are set. Each window applies
// the rows of its own name when the scheme runs; a window not in the table keeps its colours.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace velorin::cards::masks {

enum class SchemeProperty {
    BackColor,   // &HBBGGRR
    ForeColor,   // &HBBGGRR
    BorderStyle, // 0 none, 1 single line
    BackStyle,   // 0 transparent, 1 opaque
    Height,      // pixels of the window
};

struct SchemeRow {
    std::string_view window;  // "Form2" .. "Form18"
    std::string_view control; // empty: the window itself
    SchemeProperty property;
    std::uint32_t value;
    bool operator==(const SchemeRow&) const = default;
};

// The two entry points set the same rows: the grey work windows Form2 to Form17 but Form9,
// with the label style of Form3 and Form18 in its place (LABEL_RAHMEN 1 framed, any other
// value flat).
std::vector<SchemeRow> FARBSCHEMA_TCM(std::int16_t labelRahmen);
std::vector<SchemeRow> FARBSCHEMA_HOM(std::int16_t labelRahmen);

// The label styles alone: Form3's labels, then Form18's.
std::vector<SchemeRow> LABELSTIL_FLACH();
std::vector<SchemeRow> LABELSTIL_RAHMEN();

// The rows of one window, in their order.
std::vector<SchemeRow> rowsOf(const std::vector<SchemeRow>& table, std::string_view window);

} // namespace velorin::cards::masks

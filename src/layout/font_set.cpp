#include "layout/font_set.hpp"

#include <algorithm>

namespace velorin::layout {

namespace {

constexpr const char* kArial = "Arial";

// Controls Name1 .. NameN, or Name(1) .. Name(N) for a control array.
std::vector<std::string> reihe(const std::string& name, int bis, bool feld = false) {
    std::vector<std::string> out;
    for (int i = 1; i <= bis; ++i)
        out.push_back(feld ? name + "(" + std::to_string(i) + ")" : name + std::to_string(i));
    return out;
}

std::vector<SchriftSteuer> satzBauen() {
    const Schrift fest{kFixedsys, kFesteGroesse, false};
    const Schrift courier{kCourierNew, 9.75f, false};
    const Schrift sansSerif{"Microsoft Sans Serif", 9.75f, false};
    std::vector<SchriftSteuer> satz;
    auto add = [&satz](int form, const std::vector<std::string>& namen, const Schrift& design,
                       const char* dehnbar, int groesseAus, float groesse = 0) {
        for (const auto& n : namen)
            satz.push_back({form, n, design, dehnbar, groesseAus, groesse});
    };
    add(2, {"Text1", "List1"}, fest, kCourierNew, 2);
    add(3, reihe("RichTextBox", 25, true), courier, kCourierNew, 3);
    add(4, reihe("RichTextBox", 2, true), fest, kCourierNew, 4);
    add(5, reihe("Text", 16), fest, kCourierNew, 5);
    add(6, {"List1", "List2", "Label1"}, fest, kCourierNew, 6);
    add(6, {"Label2", "Label7"}, fest, kCourierNew, 0, 11);
    add(7, {"Text1", "List1", "List2"}, fest, kCourierNew, 7);
    add(9, {"RichTextBox1", "RichTextBox2"}, fest, kCourierNew, 9);
    add(10,
        {"Text1", "Text2", "Text3", "Text4", "Text6", "List1", "List2", "List3", "List4", "List5"},
        fest, kCourierNew, 10);
    add(10, {"RichTextBox1"}, fest, kCourierNew, 9); // the invoice head at the patient card's size
    add(11, {"Text1", "List1"}, fest, kCourierNew, 11);
    add(12, {"RichTextBox1"}, fest, kCourierNew, 12);
    add(17, {"RichTextBox1"}, sansSerif, kArial, 17);
    add(18, reihe("RichTextBox", 12, true), fest, kCourierNew, 18);
    return satz;
}

std::vector<FettStufe> stufenBauen() {
    return {
        {2, 7245, 8730, {"Text1", "List1"}},
        {3, 10710, 14770, reihe("RichTextBox", 25, true)},
        {4, 10710, 14770, reihe("RichTextBox", 2, true)},
        {5, 11055, 8615, reihe("Text", 16)},
        {6, 9910, 14770, {"List1", "List2", "Label1", "Label2", "Label7"}},
        {7, 11055, 9522, {"Text1", "List1", "List2"}},
        {10,
         10710,
         14770,
         {"Text1", "Text2", "Text3", "Text4", "Text6", "List1", "List2", "List3", "List4", "List5",
          "RichTextBox1"}},
        {11, 4695, 9840, {"Text1", "List1"}},
        {12, 9525, 13680, {"RichTextBox1"}},
        {18, 10710, 14770, reihe("RichTextBox", 12, true)},
    };
}

} // namespace

const std::vector<SchriftSteuer>& SCHRIFT_SATZ() {
    static const std::vector<SchriftSteuer> satz = satzBauen();
    return satz;
}

float dehnbareGroesse(const LayoutState& s, const SchriftSteuer& c) {
    return c.groesseAus ? s.SCHRIFTGROESSE_FORM[static_cast<std::size_t>(c.groesseAus)] : c.groesse;
}

bool hatSchriftWechsel(int n) {
    constexpr int mitWechsel[] = {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 17, 18};
    return std::find(std::begin(mitWechsel), std::end(mitWechsel), n) != std::end(mitWechsel);
}

const FettStufe* fettStufe(int n) {
    static const std::vector<FettStufe> stufen = stufenBauen();
    const auto it = std::find_if(stufen.begin(), stufen.end(),
                                 [n](const FettStufe& st) { return st.form == n; });
    return it == stufen.end() ? nullptr : &*it;
}

} // namespace velorin::layout

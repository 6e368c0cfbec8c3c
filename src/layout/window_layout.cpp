#include "layout/window_layout.hpp"

#include "settings/settings.hpp"
#include "store/common.hpp"

namespace velorin::layout {

namespace {

// Left of Form6's amount box in the fixed-font mode, and its widths, in characters.
constexpr float kMengenfeldLeftFest = 5.1f;
constexpr float kMengenfeldBreiteFest = 8;
constexpr float kMengenfeldBreiteDehnbar = 8.05f;

// A default place: a constant, or the Left (plus the width) or the Top of another window.
struct Bezug {
    float wert = 0;
    int fenster = 0;
    bool plusBreite = false;
};
struct Platz {
    Bezug left;
    Bezug top;
};

constexpr Bezug kLinksRand{0.3f}; // less than a pixel: the left edge of the screen

constexpr std::array<Platz, kFensterZahl + 1> kStandardPlaetze = {{
    {},                     // -
    {{495}, {495}},         // Form1
    {{1635}, {1440}},       // Form2
    {kLinksRand, {0}},      // Form3
    {kLinksRand, {0}},      // Form4
    {{0}, {0, 3}},          // Form5 at the height of the record card
    {kLinksRand, {0, 1}},   // Form6
    {{0, 5, true}, {0, 5}}, // Form7 right beside the search screen
    {{0, 1}, {0, 1}},       // Form8
    {kLinksRand, {0}},      // Form9
    {kLinksRand, {0}},      // Form10
    {{1680}, {2400}},       // Form11
    {{0, 1}, {0, 1}},       // Form12
    {{0, 12}, {0, 12}},     // Form13
    {{0, 1}, {0, 1}},       // Form14
    {{0, 1}, {0, 1}},       // Form15
    {{0, 12}, {0, 12}},     // Form16
    {{0, 12}, {0, 12}},     // Form17
    {kLinksRand, {0}},      // Form18
    {kLinksRand, {0}},      // Form19
    {{6390}, {510}},        // Form20
    {{0, 9}, {0, 9}},       // Form21 on the patient card
    {{0, 5}, {3645}},       // Form22
}};

} // namespace

void FORMEN_MASS_WERTE(LayoutState& s) {
    for (int n = 1; n <= kFensterZahl; ++n) {
        if (!istArbeitsfenster(n)) continue;
        s.STANDARD_BREITE_FORM[nr(n)] = kStandardMasse[nr(n)].breite;
        s.STANDARD_HOEHE_FORM[nr(n)] = kStandardMasse[nr(n)].hoehe;
        s.SCHRIFTGROESSE_FORM[nr(n)] = kStandardMasse[nr(n)].schrift;
    }
}

bool Fensterlayout::gebaut(int n) const {
    return f.gebaut(n);
}

bool Fensterlayout::normal(int n) const {
    return !gebaut(n) || f.zustand(n) == Zustand::Normal;
}

float Fensterlayout::breite(int n) const {
    return gebaut(n) ? f.breite(n) : s.gemerkt[nr(n)].breite;
}

float Fensterlayout::hoehe(int n) const {
    return gebaut(n) ? f.hoehe(n) : s.gemerkt[nr(n)].hoehe;
}

float Fensterlayout::left(int n) const {
    return gebaut(n) && f.plaetzeBekannt() ? f.left(n) : s.gemerkt[nr(n)].left;
}

float Fensterlayout::top(int n) const {
    return gebaut(n) && f.plaetzeBekannt() ? f.top(n) : s.gemerkt[nr(n)].top;
}

void Fensterlayout::setBreite(int n, float v) {
    if (gebaut(n)) {
        f.setBreite(n, v);
    } else {
        s.gemerkt[nr(n)].breite = v;
    }
}

void Fensterlayout::setHoehe(int n, float v) {
    if (gebaut(n)) {
        f.setHoehe(n, v);
    } else {
        s.gemerkt[nr(n)].hoehe = v;
    }
}

void Fensterlayout::setLeft(int n, float v) {
    s.gemerkt[nr(n)].left = v;
    if (gebaut(n)) f.setLeft(n, v);
}

void Fensterlayout::setTop(int n, float v) {
    s.gemerkt[nr(n)].top = v;
    if (gebaut(n)) f.setTop(n, v);
}

void Fensterlayout::FORM_SIZE_STANDARD(int n) {
    if (!istArbeitsfenster(n) || !gebaut(n)) return;
    f.setHoehe(n, s.STANDARD_HOEHE_FORM[nr(n)]);
    f.setBreite(n, s.STANDARD_BREITE_FORM[nr(n)]);
}

void Fensterlayout::ALLE_FORMEN_STANDARD() {
    for (int n = 2; n <= kFensterZahl; ++n) {
        if (!istArbeitsfenster(n) || !gebaut(n)) continue;
        // A minimised or maximised window only returns to the normal state, at its size there.
        if (f.zustand(n) != Zustand::Normal) {
            f.normalZustand(n);
        } else {
            FORM_SIZE_STANDARD(n);
        }
    }
}

void Fensterlayout::FORM3_SIZE_SETZEN() {
    if (!gebaut(3)) return;
    FORM_SIZE_STANDARD(3);
    if (s.USER_HOEHE_FORM[3] > 0) f.setHoehe(3, s.USER_HOEHE_FORM[3]);
    if (s.USER_BREITE_FORM[3] > 0) f.setBreite(3, s.USER_BREITE_FORM[3]);
}

void Fensterlayout::mengenfeld(bool setzeLeft, bool setzeBreite, bool setzeTop) {
    if (!gebaut(6)) return;
    Rechteck text1 = f.steuer(6, "Text1");
    const bool fest = options.FESTE_SCHRIFT == 1;
    if (setzeTop) text1.top = f.steuer(6, "List1").top;
    if (setzeLeft) text1.left = fest ? kMengenfeldLeftFest : f.steuer(6, "Label5").left;
    if (setzeBreite) text1.breite = fest ? kMengenfeldBreiteFest : kMengenfeldBreiteDehnbar;
    f.setSteuer(6, "Text1", text1);
}

void Fensterlayout::FORM6_SIZE_SETZEN() {
    if (!gebaut(6)) return;
    FORM_SIZE_STANDARD(6);
    mengenfeld(true, true, false);
    // The user size only in the scalable mode.
    if (options.FESTE_SCHRIFT == 1) return;
    if (s.USER_HOEHE_FORM[6] > 0) f.setHoehe(6, s.USER_HOEHE_FORM[6]);
    if (s.USER_BREITE_FORM[6] > 0) f.setBreite(6, s.USER_BREITE_FORM[6]);
}

void Fensterlayout::HAUPTFENSTER_WIN7_GROESSE() {
    f.setHoehe(1, kStandardMasse[1].hoehe);
    f.setBreite(1, kStandardMasse[1].breite);
}

void Fensterlayout::hauptfensterLayout(bool text9Groesse) {
    const float frei = f.breite(1) - 100;
    auto mitte = [this, frei](const char* name) {
        Rechteck r = f.steuer(1, name);
        r.left = (frei - r.breite) / 2;
        return r;
    };
    f.setSteuer(1, "SSTab1", mitte("SSTab1"));
    if (text9Groesse) {
        Rechteck text9 = f.steuer(1, "Text9");
        text9.hoehe = 3870;
        text9.breite = 5940;
        f.setSteuer(1, "Text9", text9);
    }
    Rechteck text9 = mitte("Text9");
    text9.top = 865;
    f.setSteuer(1, "Text9", text9);
    Rechteck picture1 = mitte("Picture1");
    picture1.top = 415;
    f.setSteuer(1, "Picture1", picture1);
    Rechteck label1 = mitte("Label1");
    label1.top = picture1.top + picture1.hoehe + 1.5f * label1.hoehe;
    f.setSteuer(1, "Label1", label1);
    Rechteck label2 = mitte("Label2");
    label2.top = label1.top;
    f.setSteuer(1, "Label2", label2);
}

void Fensterlayout::FORMEN_SIZE_KORREKTUR() {
    if (f.zustand(1) != Zustand::Normal) {
        f.normalZustand(1);
    } else {
        HAUPTFENSTER_WIN7_GROESSE();
    }
    hauptfensterLayout(true);
    // Form2 .. Form22 at the table's sizes, width first; Form21 included.
    for (int n = 2; n <= kFensterZahl; ++n) {
        if (!normal(n)) {
            f.normalZustand(n);
        } else {
            setBreite(n, kStandardMasse[nr(n)].breite);
            setHoehe(n, kStandardMasse[nr(n)].hoehe);
        }
        if (n == 6) mengenfeld(false, true, false);
    }
}

void Fensterlayout::standardPlatz(int n) {
    const Platz& p = kStandardPlaetze[nr(n)];
    const float l = p.left.fenster
                        ? left(p.left.fenster) + (p.left.plusBreite ? breite(p.left.fenster) : 0)
                        : p.left.wert;
    const float t = p.top.fenster ? top(p.top.fenster) : p.top.wert;
    if (n == 1) {
        setTop(n, t);
        setLeft(n, l);
    } else {
        setLeft(n, l);
        setTop(n, t);
    }
}

void Fensterlayout::FORMEN_POSITION_STANDARD() {
    // A minimised or maximised window stays where it is.
    if (normal(1)) standardPlatz(1);
    hauptfensterLayout(false);
    for (int n = 2; n <= kFensterZahl; ++n) {
        if (normal(n)) standardPlatz(n);
        if (n == 6) mengenfeld(true, false, true);
    }
}

void Fensterlayout::FORM_MITTE(int n) {
    const auto bildschirme = f.bildschirme();
    if (gebaut(n) && normal(n) && !bildschirme.empty()) {
        const Rechteck& b = bildschirme.front();
        setLeft(n, b.left + (b.breite - f.breite(n)) / 2);
        setTop(n, b.top + (b.hoehe - f.hoehe(n)) / 2);
    }
    common.clock->yield();
}

void Fensterlayout::mFensterResize() {
    if (common.MELDUNG_ZEIGEN(kResizeFrage, store::kStyleQuestionNo) == store::kYes)
        FORMEN_SIZE_KORREKTUR();
}

void Fensterlayout::mBildschirmMitte() {
    for (int n : {1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})
        FORM_MITTE(n);
    auto platzieren = [this](int n, float l, float t) {
        if (!gebaut(n) || !normal(n)) return;
        setTop(n, t);
        setLeft(n, l);
    };
    platzieren(5, 0, top(3));
    mengenfeld(false, false, true);
    platzieren(7, left(5) + breite(5), top(5));
    platzieren(8, left(1), top(1));
}

void Fensterlayout::mBildschirmStandard() {
    FORMEN_POSITION_STANDARD();
}

} // namespace velorin::layout

/*
 * Sizes and places the program's windows through Fensterzugang f, keeping in LayoutState::gemerkt
 * what it cannot ask of windows that are not built. Reads go to the window when it is built
 * (places only when the window system reports them), else to gemerkt; setLeft and setTop always
 * record in gemerkt and also move a built window, while setBreite and setHoehe write to one or the
 * other. Standard sizes come from kStandardMasse through FORMEN_MASS_WERTE, default places from
 * kStandardPlaetze, and the menu handlers at the end run the size correction, centring or default
 * placement.
 */
#include "layout/window_layout.hpp"

#include "settings/settings.hpp"
#include "store/common.hpp"

#include <cmath>
#include <optional>

namespace velorin::layout {

using enum Fenster;

namespace {

// Left of Form6's amount box in the fixed-font mode, and its widths, in characters.
constexpr float kMengenfeldLeftFest = 5.1f;
// Form6 measures in characters, so these are character widths; the box is slightly wider in the
// scalable mode.
constexpr float kMengenfeldBreiteFest = 8;
constexpr float kMengenfeldBreiteDehnbar = 8.05f;

// A default place: a constant, or the Left (plus the width) or the Top of another window.
struct Bezug {
    // Converts implicitly from a number, so {495} in the table is a constant place.
    constexpr Bezug(float wert = 0) : wert(wert) {}
    // With a window set, standardPlatz ignores wert and takes that window's current Left, plus its
    // width when plusBreite, or its Top.
    constexpr Bezug(float wert, Fenster fenster, bool plusBreite = false)
        : wert(wert), fenster(fenster), plusBreite(plusBreite) {}

    float wert;
    std::optional<Fenster> fenster;
    bool plusBreite = false;
};
struct Platz {
    Bezug left;
    Bezug top;
};

constexpr Bezug kLinksRand{0.3f}; // less than a pixel: the left edge of the screen

// Indexed by design number. Every reference points to a window with a lower number, so placing in
// design order, as FORMEN_POSITION_STANDARD does, reads places already set: Form7's Left is
// Form5's Left 0 plus Form5's width, 6840 at standard size.
constexpr std::array<Platz, kFensterZahl + 1> kStandardPlaetze = {{
    {},                                     // -
    {{495}, {495}},                         // Form1
    {{1635}, {1440}},                       // Form2
    {kLinksRand, {0}},                      // Form3
    {kLinksRand, {0}},                      // Form4
    {{0}, {0, KarteSeite1}},                // Form5 at the height of the record card
    {kLinksRand, {0, Hauptmenue}},          // Form6
    {{0, Suchmaske, true}, {0, Suchmaske}}, // Form7 right beside the search screen
    {{0, Hauptmenue}, {0, Hauptmenue}},     // Form8
    {kLinksRand, {0}},                      // Form9
    {kLinksRand, {0}},                      // Form10
    {{1680}, {2400}},                       // Form11
    {{0, Hauptmenue}, {0, Hauptmenue}},     // Form12
    {{0, Hilfetext}, {0, Hilfetext}},       // Form13
    {{0, Hauptmenue}, {0, Hauptmenue}},     // Form14
    {{0, Hauptmenue}, {0, Hauptmenue}},     // Form15
    {{0, Hilfetext}, {0, Hilfetext}},       // Form16
    {{0, Hilfetext}, {0, Hilfetext}},       // Form17
    {kLinksRand, {0}},                      // Form18
    {kLinksRand, {0}},                      // Form19
    {{6390}, {510}},                        // Form20
    {{0, Kartei}, {0, Kartei}},             // Form21 on the patient card
    {{0, Suchmaske}, {3645}},               // Form22
}};

} // namespace

// Hauptmenue and Patientenfoto are skipped, so their entries in all three arrays stay 0.
void FORMEN_MASS_WERTE(LayoutState& s) {
    for (Fenster n : kAlleFenster) {
        if (!istArbeitsfenster(n)) continue;
        s.STANDARD_BREITE_FORM[nr(n)] = kStandardMasse[nr(n)].breite;
        s.STANDARD_HOEHE_FORM[nr(n)] = kStandardMasse[nr(n)].hoehe;
        s.SCHRIFTGROESSE_FORM[nr(n)] = kStandardMasse[nr(n)].schrift;
    }
}

bool Fensterlayout::gebaut(Fenster n) const {
    return f.gebaut(n);
}

bool Fensterlayout::normal(Fenster n) const {
    return !gebaut(n) || f.zustand(n) == Zustand::Normal;
}

float Fensterlayout::breite(Fenster n) const {
    return gebaut(n) ? f.breite(n) : s.gemerkt[nr(n)].breite;
}

float Fensterlayout::hoehe(Fenster n) const {
    return gebaut(n) ? f.hoehe(n) : s.gemerkt[nr(n)].hoehe;
}

float Fensterlayout::left(Fenster n) const {
    // When the window system cannot report places, the place last given is used even for a built
    // window.
    return gebaut(n) && f.plaetzeBekannt() ? f.left(n) : s.gemerkt[nr(n)].left;
}

float Fensterlayout::top(Fenster n) const {
    return gebaut(n) && f.plaetzeBekannt() ? f.top(n) : s.gemerkt[nr(n)].top;
}

void Fensterlayout::setBreite(Fenster n, float v) {
    if (gebaut(n)) {
        f.setBreite(n, v);
    } else {
        s.gemerkt[nr(n)].breite = v;
    }
}

void Fensterlayout::setHoehe(Fenster n, float v) {
    if (gebaut(n)) {
        f.setHoehe(n, v);
    } else {
        s.gemerkt[nr(n)].hoehe = v;
    }
}

// The place is recorded even for a built window, unlike the sizes, so left() and top() can fall
// back on it when plaetzeBekannt is false.
void Fensterlayout::setLeft(Fenster n, float v) {
    s.gemerkt[nr(n)].left = v;
    if (gebaut(n)) f.setLeft(n, v);
}

void Fensterlayout::setTop(Fenster n, float v) {
    s.gemerkt[nr(n)].top = v;
    if (gebaut(n)) f.setTop(n, v);
}

// Goes to the window directly, height before width, and does nothing for Hauptmenue, Patientenfoto
// or a window not built.
void Fensterlayout::FORM_SIZE_STANDARD(Fenster n) {
    if (!istArbeitsfenster(n) || !gebaut(n)) return;
    f.setHoehe(n, s.STANDARD_HOEHE_FORM[nr(n)]);
    f.setBreite(n, s.STANDARD_BREITE_FORM[nr(n)]);
}

void Fensterlayout::ALLE_FORMEN_STANDARD() {
    for (Fenster n : kAlleFenster) {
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
    constexpr Fenster n = KarteSeite1;
    if (!gebaut(n)) return;
    FORM_SIZE_STANDARD(n);
    // A stored user size above 0 overrides the standard size just set; unlike Form6, this does not
    // depend on FESTE_SCHRIFT.
    if (s.USER_HOEHE_FORM[nr(n)] > 0) f.setHoehe(n, s.USER_HOEHE_FORM[nr(n)]);
    if (s.USER_BREITE_FORM[nr(n)] > 0) f.setBreite(n, s.USER_BREITE_FORM[nr(n)]);
}

void Fensterlayout::mengenfeld(bool setzeLeft, bool setzeBreite, bool setzeTop) {
    constexpr Fenster n = Listenmaske;
    if (!gebaut(n)) return;
    Rechteck text1 = f.steuer(n, "Text1");
    const bool fest = options.FESTE_SCHRIFT == 1;
    if (setzeTop) text1.top = f.steuer(n, "List1").top;
    if (setzeLeft) text1.left = fest ? kMengenfeldLeftFest : f.steuer(n, "Label5").left;
    if (setzeBreite) text1.breite = fest ? kMengenfeldBreiteFest : kMengenfeldBreiteDehnbar;
    f.setSteuer(n, "Text1", text1);
}

void Fensterlayout::FORM6_SIZE_SETZEN() {
    constexpr Fenster n = Listenmaske;
    if (!gebaut(n)) return;
    FORM_SIZE_STANDARD(n);
    mengenfeld(true, true, false);
    // The user size only in the scalable mode.
    if (options.FESTE_SCHRIFT == 1) return;
    if (s.USER_HOEHE_FORM[nr(n)] > 0) f.setHoehe(n, s.USER_HOEHE_FORM[nr(n)]);
    if (s.USER_BREITE_FORM[nr(n)] > 0) f.setBreite(n, s.USER_BREITE_FORM[nr(n)]);
}

void Fensterlayout::HAUPTFENSTER_WIN7_GROESSE() {
    f.setHoehe(Hauptmenue, kStandardMasse[nr(Hauptmenue)].hoehe);
    f.setBreite(Hauptmenue, kStandardMasse[nr(Hauptmenue)].breite);
}

void Fensterlayout::hauptfensterLayout(bool text9Groesse) {
    // Centres controls within Form1's width less 100 twips: with a width of 9165 and a control
    // 5940 wide, left is (9065 - 5940) / 2 = 1562.5.
    const float frei = f.breite(Hauptmenue) - 100;
    auto mitte = [this, frei](const char* name) {
        Rechteck r = f.steuer(Hauptmenue, name);
        r.left = (frei - r.breite) / 2;
        return r;
    };
    f.setSteuer(Hauptmenue, "SSTab1", mitte("SSTab1"));
    // Text9 is resized before it is centred, so mitte below uses its new width.
    if (text9Groesse) {
        Rechteck text9 = f.steuer(Hauptmenue, "Text9");
        text9.hoehe = 3870;
        text9.breite = 5940;
        f.setSteuer(Hauptmenue, "Text9", text9);
    }
    Rechteck text9 = mitte("Text9");
    text9.top = 865;
    f.setSteuer(Hauptmenue, "Text9", text9);
    Rechteck picture1 = mitte("Picture1");
    picture1.top = 415;
    f.setSteuer(Hauptmenue, "Picture1", picture1);
    Rechteck label1 = mitte("Label1");
    // Label1 sits below Picture1 with a gap of one and a half of its own heights, so Picture1 must
    // be placed first; Label2 shares Label1's row.
    label1.top = picture1.top + picture1.hoehe + 1.5f * label1.hoehe;
    f.setSteuer(Hauptmenue, "Label1", label1);
    Rechteck label2 = mitte("Label2");
    label2.top = label1.top;
    f.setSteuer(Hauptmenue, "Label2", label2);
}

void Fensterlayout::FORMEN_SIZE_KORREKTUR() {
    // Form1 either returns to the normal state or gets its table size, before its controls are
    // laid out against its width.
    if (f.zustand(Hauptmenue) != Zustand::Normal) {
        f.normalZustand(Hauptmenue);
    } else {
        HAUPTFENSTER_WIN7_GROESSE();
    }
    hauptfensterLayout(true);
    // Form2 .. Form22 at the table's sizes, width first; Form21 included.
    for (Fenster n : kAlleFenster) {
        if (n == Hauptmenue) continue;
        // normal() is true for a window not built, so its table size goes into gemerkt; a
        // minimised or maximised window only returns to normal.
        if (!normal(n)) {
            f.normalZustand(n);
        } else {
            setBreite(n, kStandardMasse[nr(n)].breite);
            setHoehe(n, kStandardMasse[nr(n)].hoehe);
        }
        // Runs in both branches; mengenfeld itself returns when Form6 is not built.
        if (n == Listenmaske) mengenfeld(false, true, false);
    }
}

void Fensterlayout::standardPlatz(Fenster n) {
    const Platz& p = kStandardPlaetze[nr(n)];
    const float l = p.left.fenster
                        ? left(*p.left.fenster) + (p.left.plusBreite ? breite(*p.left.fenster) : 0)
                        : p.left.wert;
    const float t = p.top.fenster ? top(*p.top.fenster) : p.top.wert;
    // Form1 gets its top before its left; every other window gets its left first.
    if (n == Hauptmenue) {
        setTop(n, t);
        setLeft(n, l);
    } else {
        setLeft(n, l);
        setTop(n, t);
    }
}

void Fensterlayout::FORMEN_POSITION_STANDARD() {
    // A minimised or maximised window stays where it is.
    if (normal(Hauptmenue)) standardPlatz(Hauptmenue);
    // Recentres Form1's controls without resizing Text9.
    hauptfensterLayout(false);
    for (Fenster n : kAlleFenster) {
        if (n == Hauptmenue) continue;
        if (normal(n)) standardPlatz(n);
        if (n == Listenmaske) mengenfeld(true, false, true);
    }
}

void Fensterlayout::FORM_MITTE(Fenster n) {
    const auto bildschirme = f.bildschirme();
    // Centres on the first screen in bildschirme(); nothing moves for a window not built, not in
    // normal state, or when no screen is reported. Example: a screen 28800 wide and a window 9165
    // wide give (28800 - 9165) / 2 = 9817.5, which std::round makes 9818.
    if (gebaut(n) && normal(n) && !bildschirme.empty()) {
        // At whole twips, as a window reports its place: half a twip left over by the halving
        // goes to the nearer.
        const Rechteck& b = bildschirme.front();
        setLeft(n, std::round(b.left + (b.breite - f.breite(n)) / 2));
        setTop(n, std::round(b.top + (b.hoehe - f.hoehe(n)) / 2));
    }
    // Yields on every call, also when nothing was moved.
    common.clock->yield();
}

void Fensterlayout::mFensterResize() {
    // The size correction runs only when the answer is yes.
    if (common.MELDUNG_ZEIGEN(kResizeFrage, store::kStyleQuestionNo) == store::kYes)
        FORMEN_SIZE_KORREKTUR();
}

void Fensterlayout::mBildschirmMitte() {
    // Centred: all but the search screen, the symptom lists, the alcohol calculator and the
    // keyword popup; the first three are placed after the others.
    for (Fenster n : kAlleFenster)
        if (n != Suchmaske && n != Symptomlisten && n != Alkoholmischer && n != Stichwortpopup)
            FORM_MITTE(n);
    // Sets top before left, and only for a built window in the normal state.
    auto platzieren = [this](Fenster n, float l, float t) {
        if (!gebaut(n) || !normal(n)) return;
        setTop(n, t);
        setLeft(n, l);
    };
    // Suchmaske is placed first because Symptomlisten's place is read from Suchmaske's new place;
    // Form6's amount box then takes List1's top.
    platzieren(Suchmaske, 0, top(KarteSeite1));
    mengenfeld(false, false, true);
    platzieren(Symptomlisten, left(Suchmaske) + breite(Suchmaske), top(Suchmaske));
    // Stichwortpopup is neither centred nor placed here and keeps its place.
    platzieren(Alkoholmischer, left(Hauptmenue), top(Hauptmenue));
}

void Fensterlayout::mBildschirmStandard() {
    // The same as the default placement: Form1 and each window in the normal state go to their
    // place from kStandardPlaetze.
    FORMEN_POSITION_STANDARD();
}

} // namespace velorin::layout

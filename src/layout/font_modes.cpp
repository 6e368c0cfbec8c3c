// The font modes, the per-window font switch and the resize rule of the work windows.
#include "layout/font_set.hpp"
#include "layout/window_layout.hpp"

#include <string>

namespace velorin::layout {

using enum Fenster;

// Only the two patient-card windows carry the wizard, and it is rearranged only where that window
// is built and the wizard is on.
void Fensterlayout::wizardsNeuAnordnen() {
    for (Fenster n : {KarteSeite1, Kartei})
        if (gebaut(n) && f.wizardAn(n)) f.wizardNeuAnordnen(n);
}

// All windows first return to standard size. Then each listed control still in Fixedsys gets its
// scalable font at the size from dehnbareGroesse, and ALLE_FORMEN_USER runs last. Controls already
// in another font are left as they are.
void Fensterlayout::SCHRIFT_DEHNBAR() {
    ALLE_FORMEN_STANDARD();
    for (const SchriftSteuer& c : SCHRIFT_SATZ()) {
        if (!gebaut(c.fenster) || f.schrift(c.fenster, c.steuer).name != kFixedsys) continue;
        f.setSchrift(c.fenster, c.steuer, c.dehnbar, dehnbareGroesse(s, c));
    }
    wizardsNeuAnordnen();
    ALLE_FORMEN_USER();
}

// The reverse switch: only controls now in their scalable font go back to Fixedsys at
// kFesteGroesse. Unlike SCHRIFT_DEHNBAR, ALLE_FORMEN_USER is not called.
void Fensterlayout::SCHRIFT_FEST() {
    ALLE_FORMEN_STANDARD();
    for (const SchriftSteuer& c : SCHRIFT_SATZ()) {
        if (!gebaut(c.fenster) || f.schrift(c.fenster, c.steuer).name != c.dehnbar) continue;
        f.setSchrift(c.fenster, c.steuer, kFixedsys, kFesteGroesse);
    }
    wizardsNeuAnordnen();
}

// A window that is not normal is first made normal. Otherwise Kartei and Gebuehren get
// FORM_SIZE_STANDARD and the others their standard width and height. Then each of the window's
// listed controls flips font: Fixedsys becomes c.dehnbar at dehnbareGroesse, and anything else
// becomes Fixedsys.
void Fensterlayout::SCHRIFT_WECHSEL_FORM(Fenster n) {
    if (!hatSchriftWechsel(n) || !gebaut(n)) return;
    if (f.zustand(n) != Zustand::Normal) {
        f.normalZustand(n);
    } else if (n == Kartei || n == Gebuehren) {
        FORM_SIZE_STANDARD(n);
    } else {
        f.setBreite(n, s.STANDARD_BREITE_FORM[nr(n)]);
        f.setHoehe(n, s.STANDARD_HOEHE_FORM[nr(n)]);
    }
    for (const SchriftSteuer& c : SCHRIFT_SATZ()) {
        if (c.fenster != n) continue;
        // On the patient card only the rich-text box that is shown.
        if (n == Kartei && !f.sichtbar(n, c.steuer)) continue;
        if (f.schrift(n, c.steuer).name == kFixedsys) {
            f.setSchrift(n, c.steuer, c.dehnbar, dehnbareGroesse(s, c));
        } else {
            f.setSchrift(n, c.steuer, kFixedsys, kFesteGroesse);
        }
    }
    if ((n == KarteSeite1 || n == Kartei) && f.wizardAn(n)) f.wizardNeuAnordnen(n);
    // A switch on either card page clears FENSTER_GEDEHNT.
    if (n == KarteSeite1 || n == KarteSeite2) s.FENSTER_GEDEHNT = 0;
}

void Fensterlayout::TASTE_F3(Fenster n) {
    // A window with a font switch gets the switch. Otherwise only a built work window in normal
    // state returns to standard size; minimised or maximised windows stay as they are.
    if (hatSchriftWechsel(n)) return SCHRIFT_WECHSEL_FORM(n);
    if (!istArbeitsfenster(n) || !gebaut(n) || f.zustand(n) != Zustand::Normal) return;
    f.setBreite(n, s.STANDARD_BREITE_FORM[nr(n)]);
    f.setHoehe(n, s.STANDARD_HOEHE_FORM[nr(n)]);
}

// Returns true only when it grew the window. For example, with a standard of 9000 by 5000 and a
// window of 8000 by 6000, only the width is set and the result is true.
bool Fensterlayout::MINDESTGROESSE(Fenster n) {
    if (!istArbeitsfenster(n) || !gebaut(n) || f.zustand(n) != Zustand::Normal) return false;
    const float standardBreite = s.STANDARD_BREITE_FORM[nr(n)];
    const float standardHoehe = s.STANDARD_HOEHE_FORM[nr(n)];
    if (f.breite(n) >= standardBreite && f.hoehe(n) >= standardHoehe) return false;
    // Each change runs the rule again, which may already complete the other direction.
    if (f.breite(n) < standardBreite) f.setBreite(n, standardBreite);
    if (f.hoehe(n) < standardHoehe) f.setHoehe(n, standardHoehe);
    return true;
}

void Fensterlayout::USER_GROESSE(Fenster n) {
    if (!istArbeitsfenster(n) || !gebaut(n)) return;
    // Each direction is stored only when it exceeds the standard, so a smaller size keeps the
    // earlier user size.
    if (const float b = f.breite(n); b > s.STANDARD_BREITE_FORM[nr(n)])
        s.USER_BREITE_FORM[nr(n)] = b;
    if (const float h = f.hoehe(n); h > s.STANDARD_HOEHE_FORM[nr(n)]) s.USER_HOEHE_FORM[nr(n)] = h;
}

void Fensterlayout::FETT_STUFE(Fenster n) {
    const FettStufe* stufe = fettStufe(n);
    if (!stufe || !gebaut(n)) return;
    // Courier New controls go bold only when both height and width exceed the step's thresholds.
    // Controls in other fonts are untouched.
    const bool fett = f.hoehe(n) > stufe->hoehe && f.breite(n) > stufe->breite;
    for (const auto& steuer : stufe->steuer)
        if (f.schrift(n, steuer).name == kCourierNew) f.setFett(n, steuer, fett);
}

bool Fensterlayout::GROESSEN_REGEL(Fenster n) {
    // When the window had to grow, the user size and the bold step are skipped and true is
    // returned.
    if (MINDESTGROESSE(n)) return true;
    USER_GROESSE(n);
    FETT_STUFE(n);
    return false;
}

// Unlike GROESSEN_REGEL, growing to the minimum returns false. In normal state with a Fixedsys
// list, the window is cut back to at most its standard size. Otherwise larger sizes are stored as
// user sizes, and the result is true when the height grew, or when the width grew with a Courier
// New list.
bool Fensterlayout::GROESSEN_REGEL_FORM6() {
    constexpr Fenster n = Listenmaske;
    if (!gebaut(n)) return false;
    if (MINDESTGROESSE(n)) return false;
    const float standardBreite = s.STANDARD_BREITE_FORM[nr(n)];
    const float standardHoehe = s.STANDARD_HOEHE_FORM[nr(n)];
    const std::string liste = f.schrift(n, "List1").name;
    if (f.zustand(n) == Zustand::Normal && liste == kFixedsys) {
        if (f.hoehe(n) > standardHoehe) f.setHoehe(n, standardHoehe);
        if (f.breite(n) > standardBreite) f.setBreite(n, standardBreite);
        return false;
    }
    bool mengenfeldHoehe = false;
    if (const float h = f.hoehe(n); h > standardHoehe) {
        s.USER_HOEHE_FORM[nr(n)] = h;
        mengenfeldHoehe = true;
    }
    if (const float b = f.breite(n); b > standardBreite) {
        s.USER_BREITE_FORM[nr(n)] = b;
        if (liste == kCourierNew) mengenfeldHoehe = true;
    }
    FETT_STUFE(n);
    return mengenfeldHoehe;
}

void Fensterlayout::FORM10_GROESSEN_REGEL(bool aktiv) {
    // Kartei takes Gebuehren's width and height only when Gebuehren's rule did not grow it, aktiv
    // is set, Kartei is built and both windows are normal.
    if (GROESSEN_REGEL(Gebuehren) || !aktiv || !gebaut(Kartei) || !normal(Gebuehren) ||
        !normal(Kartei))
        return;
    if (f.breite(Kartei) != f.breite(Gebuehren)) f.setBreite(Kartei, f.breite(Gebuehren));
    if (f.hoehe(Kartei) != f.hoehe(Gebuehren)) f.setHoehe(Kartei, f.hoehe(Gebuehren));
}

} // namespace velorin::layout

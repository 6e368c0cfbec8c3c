// The font modes, the per-window font switch and the resize rule of the work windows.
#include "layout/font_set.hpp"
#include "layout/window_layout.hpp"

#include <string>

namespace velorin::layout {

void Fensterlayout::wizardsNeuAnordnen() {
    for (int n : {3, 9})
        if (gebaut(n) && f.wizardAn(n)) f.wizardNeuAnordnen(n);
}

void Fensterlayout::SCHRIFT_DEHNBAR() {
    ALLE_FORMEN_STANDARD();
    for (const SchriftSteuer& c : SCHRIFT_SATZ()) {
        if (!gebaut(c.form) || f.schrift(c.form, c.steuer).name != kFixedsys) continue;
        f.setSchrift(c.form, c.steuer, c.dehnbar, dehnbareGroesse(s, c));
    }
    wizardsNeuAnordnen();
    ALLE_FORMEN_USER();
}

void Fensterlayout::SCHRIFT_FEST() {
    ALLE_FORMEN_STANDARD();
    for (const SchriftSteuer& c : SCHRIFT_SATZ()) {
        if (!gebaut(c.form) || f.schrift(c.form, c.steuer).name != c.dehnbar) continue;
        f.setSchrift(c.form, c.steuer, kFixedsys, kFesteGroesse);
    }
    wizardsNeuAnordnen();
}

void Fensterlayout::SCHRIFT_WECHSEL_FORM(int n) {
    if (!hatSchriftWechsel(n) || !gebaut(n)) return;
    if (f.zustand(n) != Zustand::Normal) {
        f.normalZustand(n);
    } else if (n == 9 || n == 10) {
        FORM_SIZE_STANDARD(n);
    } else {
        f.setBreite(n, s.STANDARD_BREITE_FORM[nr(n)]);
        f.setHoehe(n, s.STANDARD_HOEHE_FORM[nr(n)]);
    }
    for (const SchriftSteuer& c : SCHRIFT_SATZ()) {
        if (c.form != n) continue;
        // On the patient card only the rich-text box that is shown.
        if (n == 9 && !f.sichtbar(n, c.steuer)) continue;
        if (f.schrift(n, c.steuer).name == kFixedsys) {
            f.setSchrift(n, c.steuer, c.dehnbar, dehnbareGroesse(s, c));
        } else {
            f.setSchrift(n, c.steuer, kFixedsys, kFesteGroesse);
        }
    }
    if ((n == 3 || n == 9) && f.wizardAn(n)) f.wizardNeuAnordnen(n);
    if (n == 3 || n == 4) s.FENSTER_GEDEHNT = 0;
}

void Fensterlayout::TASTE_F3(int n) {
    if (hatSchriftWechsel(n)) return SCHRIFT_WECHSEL_FORM(n);
    if (!istArbeitsfenster(n) || !gebaut(n) || f.zustand(n) != Zustand::Normal) return;
    f.setBreite(n, s.STANDARD_BREITE_FORM[nr(n)]);
    f.setHoehe(n, s.STANDARD_HOEHE_FORM[nr(n)]);
}

bool Fensterlayout::MINDESTGROESSE(int n) {
    if (!istArbeitsfenster(n) || !gebaut(n) || f.zustand(n) != Zustand::Normal) return false;
    const float standardBreite = s.STANDARD_BREITE_FORM[nr(n)];
    const float standardHoehe = s.STANDARD_HOEHE_FORM[nr(n)];
    if (f.breite(n) >= standardBreite && f.hoehe(n) >= standardHoehe) return false;
    // Each change runs the rule again, which may already complete the other direction.
    if (f.breite(n) < standardBreite) f.setBreite(n, standardBreite);
    if (f.hoehe(n) < standardHoehe) f.setHoehe(n, standardHoehe);
    return true;
}

void Fensterlayout::USER_GROESSE(int n) {
    if (!istArbeitsfenster(n) || !gebaut(n)) return;
    if (const float b = f.breite(n); b > s.STANDARD_BREITE_FORM[nr(n)])
        s.USER_BREITE_FORM[nr(n)] = b;
    if (const float h = f.hoehe(n); h > s.STANDARD_HOEHE_FORM[nr(n)]) s.USER_HOEHE_FORM[nr(n)] = h;
}

void Fensterlayout::FETT_STUFE(int n) {
    const FettStufe* stufe = fettStufe(n);
    if (!stufe || !gebaut(n)) return;
    const bool fett = f.hoehe(n) > stufe->hoehe && f.breite(n) > stufe->breite;
    for (const auto& steuer : stufe->steuer)
        if (f.schrift(n, steuer).name == kCourierNew) f.setFett(n, steuer, fett);
}

bool Fensterlayout::GROESSEN_REGEL(int n) {
    if (MINDESTGROESSE(n)) return true;
    USER_GROESSE(n);
    FETT_STUFE(n);
    return false;
}

bool Fensterlayout::GROESSEN_REGEL_FORM6() {
    constexpr int n = 6;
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
    if (GROESSEN_REGEL(10) || !aktiv || !gebaut(9) || !normal(10) || !normal(9)) return;
    if (f.breite(9) != f.breite(10)) f.setBreite(9, f.breite(10));
    if (f.hoehe(9) != f.hoehe(10)) f.setHoehe(9, f.hoehe(10));
}

} // namespace velorin::layout

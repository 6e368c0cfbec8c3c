// The font set: the controls of twelve windows that change face between the fixed face
// "Fixedsys" 9 and their window's scalable face, with the face each is made with; and the
// bold step of the resize rule: per window its thresholds and the controls it makes bold.
#pragma once

#include "layout/layout_state.hpp"
#include "layout/window_geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace velorin::layout {

inline constexpr const char* kFixedsys = "Fixedsys";
inline constexpr float kFesteGroesse = 9;
inline constexpr const char* kCourierNew = "Courier New";

struct SchriftSteuer {
    Fenster fenster;
    std::string steuer;  // control name; members of control arrays as "RichTextBox(3)"
    Schrift design;      // the face the window makes the control with
    const char* dehnbar; // the scalable face
    // The scalable size: SCHRIFTGROESSE_FORM of this window, or the fixed size when none.
    std::optional<Fenster> groesseAus;
    float groesse;
};

// Every control of the font set in the order the font modes visit them.
const std::vector<SchriftSteuer>& SCHRIFT_SATZ();

// The scalable size of a control at this moment.
float dehnbareGroesse(const LayoutState& s, const SchriftSteuer& c);

// The windows with an F3 font switch of their own (SCHRIFT_WECHSEL_FORMn).
bool hatSchriftWechsel(Fenster n);

// The bold step of a window: its "Courier New" controls of the list are bold while the
// window is higher than hoehe and wider than breite (twips), else regular.
struct FettStufe {
    Fenster fenster;
    float hoehe;
    float breite;
    std::vector<std::string> steuer;
};

// The window's bold step, or none. Besides the windows that follow the common resize rule
// alone (Form2, Form11, Form12, Form18) it holds those of the windows with resize handlers of
// their own (Form3, Form4, Form5, Form6, Form7, Form10).
const FettStufe* fettStufe(Fenster n);

} // namespace velorin::layout

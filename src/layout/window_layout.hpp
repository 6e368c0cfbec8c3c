// The window layout's procedures over the layout state and the windows: standard sizes and
// default places, the size correction, centring and the Toolbox's window commands; the layout
// files "VELPOS.DEF" and "VELSIZE.DEF"; the fixed and scalable font modes and the F3 switches;
// and the resize rule of the work windows. Made for each call, as the windows need it.
//
// A window that is not built takes part only in the size correction, the default places and
// the reading of the files; every other procedure leaves it alone, and the files hold what
// the layout keeps for it, so they stay complete through builds that lack windows.
#pragma once

#include "layout/layout_state.hpp"
#include "layout/window_geometry.hpp"

#include <string_view>

namespace velorin::settings {
struct Options;
}
namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store

namespace velorin::layout {

inline constexpr const char* kPositionenDatei = "VELPOS.DEF";
inline constexpr const char* kGroessenDatei = "VELSIZE.DEF";
inline constexpr const char* kResizeFrage =
    "Sollen allen Programmfenster auf normale Größe gestellt werden ?";

class Fensterlayout {
  public:
    Fensterlayout(LayoutState& state, Fensterzugang& fenster, const settings::Options& options,
                  store::Common& common, const store::Database& db)
        : s(state), f(fenster), options(options), common(common), db(db) {}

    // Standard sizes and places.
    void FORM_SIZE_STANDARD(Fenster n); // FORMn_SIZE_STANDARD: height, then width
    void ALLE_FORMEN_STANDARD();
    void FORM3_SIZE_SETZEN();
    void FORM6_SIZE_SETZEN();
    void HAUPTFENSTER_WIN7_GROESSE(); // Form1 8340 high, then 9165 wide
    // Form1's controls: the setup tabs, the about text (sized first when asked), the start
    // picture, the title line and the progress line, centred.
    void hauptfensterLayout(bool text9Groesse);
    void FORMEN_SIZE_KORREKTUR();
    void FORMEN_POSITION_STANDARD();
    void FORM_MITTE(Fenster n);
    // The Toolbox's window commands.
    void mFensterResize();      // "&Resize Fenstergröße"
    void mBildschirmMitte();    // "&Bildschirm-Mitte"
    void mBildschirmStandard(); // "&Windows-Standard"

    // The layout files, in DATENPFAD.
    void POSITIONEN_SCHREIBEN();
    void FORMEN_SIZE_SCHREIBEN(std::string_view programmTitel);
    void POSITIONEN_LESEN();
    void FORMEN_SIZE_LESEN();
    void ALLE_FORMEN_USER();

    // Font modes.
    void SCHRIFT_FEST();
    void SCHRIFT_DEHNBAR();
    void FORMEN_FEST() {}
    void FORMEN_DEHNBAR() {}
    void FENSTER_GEDEHNT_AUS() { s.FENSTER_GEDEHNT = 0; }
    // SCHRIFT_WECHSEL_FORMn of the fourteen windows with a switch (hatSchriftWechsel).
    void SCHRIFT_WECHSEL_FORM(Fenster n);
    // F3 in window n: its switch, or in Form8, Form13, Form16, Form19, Form20 and Form22 the
    // standard width and then height (a minimised or maximised window stays as it is).
    void TASTE_F3(Fenster n);

    // The resize rule, run by each resize of a work window. Step 1: a normal window below its
    // standard size in either direction grows to it; true when it did (the handler ends).
    bool MINDESTGROESSE(Fenster n);
    // Step 2: a width or height above the standard becomes the user size.
    void USER_GROESSE(Fenster n);
    // Step 3: the window's bold step (fettStufe), when it has one.
    void FETT_STUFE(Fenster n);
    // Steps 1 to 3; true when step 1 changed the size. Windows with handlers of their own run
    // it first and add their own steps when it returns false.
    bool GROESSEN_REGEL(Fenster n);
    // The list and recipe screen's rule: below the standard it grows to it; in the fixed face
    // (List1 in "Fixedsys") a normal window is held at the standard size; otherwise a width or
    // height above the standard becomes the user size, and the bold step follows. True when
    // the amount box is to take the height of the sum line Label1.
    bool GROESSEN_REGEL_FORM6();
    // The fee window's rule: steps 1 to 3, then the twin size: while both windows are normal
    // and the fee window is the active one, the patient card takes its width, then its height.
    void FORM10_GROESSEN_REGEL(bool aktiv);

  private:
    bool gebaut(Fenster n) const;
    bool normal(Fenster n) const;
    // Size and place of a window, built or not; setting a place also keeps it.
    float breite(Fenster n) const;
    float hoehe(Fenster n) const;
    float left(Fenster n) const;
    float top(Fenster n) const;
    void setBreite(Fenster n, float v);
    void setHoehe(Fenster n, float v);
    void setLeft(Fenster n, float v);
    void setTop(Fenster n, float v);

    // Form6's amount box: width, left and top in characters.
    void mengenfeld(bool left, bool breite, bool top);
    // The default place of window n with the places the others have now.
    void standardPlatz(Fenster n);
    bool aufBildschirm(Fenster n) const;
    void wizardsNeuAnordnen();

    LayoutState& s;
    Fensterzugang& f;
    const settings::Options& options;
    store::Common& common;
    const store::Database& db;
};

} // namespace velorin::layout

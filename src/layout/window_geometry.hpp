// The program's windows as the layout sees them: each window of the set Fenster, its outer size
// and frame position in twips, its state, the few controls the layout places, and the faces of
// its font-set controls. The windows implement it; tests fake it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::layout {

// The windows the layout sizes and places. Each keeps its design number (Form1 .. Form22) as its
// value: the layout files hold the windows in that order. The start window has no layout.
enum class Fenster : int {
    Hauptmenue = 1,
    Picker,
    KarteSeite1,
    KarteSeite2,
    Suchmaske,
    Listenmaske,
    Symptomlisten,
    Alkoholmischer,
    Kartei,
    Gebuehren,
    Druckerwahl,
    Hilfetext,
    Briefkopf,
    Mahnwesen,
    Statistik,
    Rezeptkopf,
    Serienbrief,
    Krankheitskarte,
    Konvertieren,
    Rechnungsnummern,
    Patientenfoto,
    Stichwortpopup,
};

inline constexpr int kFensterZahl = static_cast<int>(Fenster::Stichwortpopup);

// The design number of a window, as the files and the step logs count.
constexpr int nummer(Fenster n) {
    return static_cast<int>(n);
}

// Index of a window in the arrays by design number (index 0 is unused).
constexpr std::size_t nr(Fenster n) {
    return static_cast<std::size_t>(n);
}

// Every window in design order, Form1 first.
inline constexpr std::array<Fenster, kFensterZahl> kAlleFenster = [] {
    std::array<Fenster, kFensterZahl> alle{};
    for (int k = 0; k < kFensterZahl; ++k)
        alle[static_cast<std::size_t>(k)] = static_cast<Fenster>(k + 1);
    return alle;
}();

enum class Zustand { Normal, Minimiert, Maximiert };

// A place and size: twips for windows and screens, the window's own scale unit for controls.
struct Rechteck {
    float left = 0;
    float top = 0;
    float breite = 0;
    float hoehe = 0;

    bool operator==(const Rechteck&) const = default;
};

// A control's face: the font name as requested (never the substitute drawn in its place), the
// point size and bold.
struct Schrift {
    std::string name;
    float groesse = 0;
    bool fett = false;

    bool operator==(const Schrift&) const = default;
};

class Fensterzugang {
  public:
    virtual ~Fensterzugang() = default;

    // Whether window n is built. The layout asks a window that is not built nothing else: it
    // keeps that window's remembered place and size itself.
    virtual bool gebaut(Fenster n) const = 0;

    virtual Zustand zustand(Fenster n) const = 0;
    // Outer size and frame position, in twips at the screen's logical dpi.
    virtual float breite(Fenster n) const = 0;
    virtual float hoehe(Fenster n) const = 0;
    virtual float left(Fenster n) const = 0;
    virtual float top(Fenster n) const = 0;
    // A change of the state or of the size runs the window's resize handler before it returns
    // (Form1's keeps the window at least as wide as its menu bar).
    virtual void normalZustand(Fenster n) = 0;
    virtual void setBreite(Fenster n, float twips) = 0;
    virtual void setHoehe(Fenster n, float twips) = 0;
    virtual void setLeft(Fenster n, float twips) = 0;
    virtual void setTop(Fenster n, float twips) = 0;
    // False where the window system does not report where windows are: left() and top() then
    // mean nothing, and the layout uses the places it gave.
    virtual bool plaetzeBekannt() const { return true; }
    // Every screen's whole area in twips, the primary screen first.
    virtual std::vector<Rechteck> bildschirme() const = 0;

    // Place and size of a control of window n in the window's scale unit (twips; characters,
    // 120 twips across, for Form6): Form1's SSTab1, Text9, Picture1, Label1, Label2 and Form6's
    // Text1, List1, Label5.
    virtual Rechteck steuer(Fenster n, std::string_view name) const = 0;
    virtual void setSteuer(Fenster n, std::string_view name, const Rechteck& platz) = 0;

    // The face of a control of the font set (font_set.hpp), its visibility, and the two
    // changes the layout makes: name and size together (bold stays), or bold alone.
    virtual Schrift schrift(Fenster n, std::string_view steuer) const = 0;
    virtual void setSchrift(Fenster n, std::string_view steuer, const std::string& name,
                            float groesse) = 0;
    virtual void setFett(Fenster n, std::string_view steuer, bool fett) = 0;
    virtual bool sichtbar(Fenster n, std::string_view steuer) const = 0;

    // The resize wizard of Form3 and Form9: its on/off switch and its re-layout.
    virtual bool wizardAn(Fenster n) const = 0;
    virtual void wizardNeuAnordnen(Fenster n) = 0;
};

} // namespace velorin::layout

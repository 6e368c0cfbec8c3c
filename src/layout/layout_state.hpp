// The window layout's state: the standard-size table, the user sizes, the layout values of
// other subsystems that travel in "VELSIZE.DEF", and the places and sizes the layout keeps for
// windows it cannot ask. Owned by the program object; arrays are indexed by design number.
#pragma once

#include "layout/window_geometry.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace velorin::layout {

// Standard width and height (twips) and scalable font size (points, 0 for none) of a window.
struct StandardMass {
    float breite;
    float hoehe;
    float schrift;
};

// The table by design number; Form1's and Form21's sizes belong to the size correction alone.
inline constexpr std::array<StandardMass, kFensterZahl + 1> kStandardMasse = {{
    {0, 0, 0},         // -
    {9165, 8340, 0},   // Form1, main window
    {6390, 5355, 10},  // Form2, record picker
    {11970, 9000, 10}, // Form3, record card page 1
    {11970, 9000, 10}, // Form4, record card page 2
    {6840, 8775, 12},  // Form5, search screen
    {11970, 8340, 12}, // Form6, list and recipe screen
    {8535, 8775, 12},  // Form7, symptom lists
    {8235, 3240, 0},   // Form8, alcohol calculator
    {11970, 9000, 10}, // Form9, patient cards
    {11970, 9000, 10}, // Form10, fees and invoices
    {7725, 2670, 11},  // Form11, printer choice
    {10080, 6915, 10}, // Form12, help and text window
    {10140, 5430, 0},  // Form13, letterhead editor
    {4800, 2730, 10},  // Form14, payment reminders
    {4800, 3600, 10},  // Form15, statistics
    {10140, 5430, 0},  // Form16, prescription-header editor
    {10140, 5430, 10}, // Form17, serial-letter text editor
    {11970, 9000, 10}, // Form18, disease card
    {11970, 9000, 0},  // Form19, convert-and-update window
    {5220, 4965, 0},   // Form20, invoice and tax number
    {11970, 9000, 0},  // Form21, patient photo
    {6840, 4095, 0},   // Form22, keyword popup
}};

// The work windows with a standard size of their own: all but the main window and the photo.
constexpr bool istArbeitsfenster(Fenster n) {
    return n != Fenster::Hauptmenue && n != Fenster::Patientenfoto;
}

struct LayoutState {
    // Filled once by FORMEN_MASS_WERTE.
    std::array<float, kFensterZahl + 1> STANDARD_BREITE_FORM{};
    std::array<float, kFensterZahl + 1> STANDARD_HOEHE_FORM{};
    std::array<float, kFensterZahl + 1> SCHRIFTGROESSE_FORM{};
    // The last width and height above the standard, 0 for none.
    std::array<float, kFensterZahl + 1> USER_BREITE_FORM{};
    std::array<float, kFensterZahl + 1> USER_HOEHE_FORM{};

    std::int16_t FENSTER_GEDEHNT = 0; // the record card pages are enlarged
    float ZOOM_FAKTOR = 0;            // row scale of the record card; 0 is taken as 1
    float GROESSEN_RESERVE = 0;       // reserved item, written back as read
    float FORM9_HOEHE_FAKTOR = 0;     // scale of the patient card layout
    float FORM9_BREITE_FAKTOR = 0;

    // The place and size the layout last gave each window: what the files hold for a window
    // not built, and the places written where the window system cannot report them.
    std::array<Rechteck, kFensterZahl + 1> gemerkt{};
};

// Fills the standard-size table from kStandardMasse.
void FORMEN_MASS_WERTE(LayoutState& s);

} // namespace velorin::layout

// The look of the active family of database sets (PHYTO/HOM or AYURVEDA/TCM): the captions
// of the main menu, the set-switch buttons, the search screen's and the update window's
// panels and the about text; the fixed background colours of the secondary windows; the
// start picture; the placing of the patient card's data control; and the family switch.
// The functions return what the windows are to show; the windows apply it.
#pragma once

#include "store/captions.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velorin::store {
struct Database;
}

namespace velorin::cards {
class KartenSchritte;
}

namespace velorin::app {

struct Program;
struct Verbund;
class ProgrammSchritte;

// Top-level menus of the main window and the family's entries of the sort and index menus.
// The leading blanks of mDrogen widen the first menu title.
struct MainMenuCaptions {
    std::string mDrogen, mRezept, mArzn, mKrank, mTool, mEntw, mKart, mQuit;
    std::string mDrogenSort, mIndexDrog, mRezeptSort, mIndexRez;
};

// The search screen Form5.
struct SearchScreenCaptions {
    std::string SSPanel1; // kind 1
    std::string SSPanel2; // kind 2
    std::string SSPanel6; // "Causa" for HOM, "Contraind" otherwise
    std::string Command8;
    std::string Command9;
};

// The update window Form19.
struct UpdateWindowCaptions {
    std::string SSPanel6, SSPanel10;  // kind-1 column
    std::string SSPanel7, SSPanel11;  // kind-2 column
    std::string SSPanel17, SSPanel18; // set panels, side 0 and side 1
    std::string SSFrame3;             // 166-character column header of the status frame
};

struct Familienbeschriftung {
    MainMenuCaptions Form1;
    // The set-switch buttons name the set they switch to: Form2.Command4 and Form5.Command5
    // always, Form3.SSCommand9 and Form4.SSCommand5 only while kind 1 is open, and then the set
    // of the card's own record (a drug card kept over a family switch names its own family's
    // other side; on a recipe those two print the patient prescription and keep their caption).
    std::string umschaltKnopf;
    bool kartenKnoepfe = false;
    SearchScreenCaptions Form5;
    UpdateWindowCaptions Form19;
    std::string Text9; // the about text of the main window, lines ended by CR LF
};

Familienbeschriftung FAMILIE_BESCHRIFTEN(store::DbSet set, std::int16_t dbArt,
                                         std::int16_t win7Modus);
Familienbeschriftung FAMILIE_BESCHRIFTEN(const Program& program);

// A fixed colour of FELDFARBEN_SETZEN: window, control (empty: the window itself), back
// colour and, where one is set, fore colour, all &HBBGGRR.
struct FeldFarbe {
    const char* window;
    const char* control;
    std::uint32_t backColor;
    std::optional<std::uint32_t> foreColor;
};

// The same in every set.
std::span<const FeldFarbe> FELDFARBEN_SETZEN();

// The family's start picture: "VelPhoto/tcm.jpg" in the AYURVEDA/TCM family, else
// "VelPhoto/hom.jpg", in the data folder under any spelling of case. Nothing when the picture
// is missing, cannot be read or is no regular file: the picture box then keeps what it shows
// and its visibility.
struct Startbild {
    std::string path;
    bool visible; // the picture box's visibility after loading
};
std::optional<Startbild> STARTBILD_ZEIGEN(const store::Database& db); // shown
std::optional<Startbild> STARTBILD_LADEN(const store::Database& db);  // hidden

// The family switch, after the setup dialog has changed TCM_OPTION: the new family's update
// status, options, name languages, start picture, keyword lists, file names, captions,
// colours and drug index, in this order. Its own steps report nothing; errors of the reading
// steps go to the common error exit.
void TCM_HOM_WECHSEL(Verbund& verbund, ProgrammSchritte& fenster, cards::KartenSchritte& karten);

} // namespace velorin::app

// Window captions, command-bar texts and card masks that follow the active database kind and
// set. The functions keep no state and touch no window: each returns what the windows are to
// show, and the windows apply it. Texts are UTF-8; the leading blanks of a caption place it in
// the title bar, so their counts are part of the text.
#pragma once

#include "store/colours.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::store {

struct Database;

// The active database set, as the captions tell the sets apart. TcmBesideNutrimente is the
// TCM side of the family in which NUTRIMENTE replaces AYURVEDA (NUT_OPTION 1).
enum class DbSet { Phyto, Hom, Ayurveda, Tcm, Nutrimente, TcmBesideNutrimente };

DbSet dbSet(std::int16_t tcmOption, std::int16_t nutOption, std::int16_t dbFamilie);
DbSet dbSet(const Database& db);

// The letter-spaced product name of the window captions.
inline constexpr const char* kProduktNameGesperrt = "V e l o r i n";

// A work window's caption: blanks, "V e l o r i n", three blanks, the version, six blanks and
// the title.
std::string workWindowCaption(int blanks, std::string_view version, std::string_view title);

// The caption of a set-switch button: the set it switches to ("&HOM" while PHYTO is active).
const char* setSwitchCaption(DbSet set);

// Captions FENSTER_TITEL gives. An empty one leaves that window's caption as it is.
struct WindowCaptions {
    std::optional<std::string> Form2; // record picker: the kind's name, right-aligned
    std::optional<std::string> Form3; // record card, page 1
    std::optional<std::string> Form4; // record card, page 2
    std::optional<std::string> Form5; // search screen
    std::string Form6;                // list and recipe screen
};

// The captions of the kind's windows. Kind 3 leaves the search screen, kind 4 everything but
// the picker, any other kind everything but the list screen, as they are.
WindowCaptions FENSTER_TITEL(std::int16_t dbArt, DbSet set, std::string_view programmVersion);

// Captions that do not depend on the kind.
struct FamilyCaptions {
    std::string Form1;  // main window
    std::string Form7;  // symptom lists
    std::string Form9;  // patient cards
    std::string Form10; // invoices
    std::string Form18; // disease card
    std::string Form19; // update window
    std::string Form5;  // search screen, as for kind 1
    std::string Form6;  // list and recipe screen
};

FamilyCaptions FENSTER_TITEL_FAMILIE(DbSet set, std::string_view programmVersion);

// The masks of record-card page 1 (laid out by the record cards).
enum class CardMask {
    Keine,
    MASKE_DROGEN_FARBIG,
    MASKE_HOM_FARBIG,
    MASKE_NUTRIMENT_FARBIG,
    MASKE_TCM_FARBIG,
    MASKE_REZEPTUR_FARBIG,
    MASKE_KOMPLEX_FARBIG,
    MASKE_ARZNEI_FARBIG,
};

// The mask for the kind and set; none for diseases and other kinds.
CardMask MASKE_WAEHLEN(std::int16_t dbArt, DbSet set);

// How the card was opened and what it shows, as the command bars depend on it.
struct CardMode {
    std::int16_t SUCH_MODUS = 0;    // 1: opened from the full-text search or repertorisation
    std::int16_t NEUER_SATZ = 0;    // 1: a record cleared for a new entry, not yet saved
    std::int16_t VON_KARTEI = 0;    // 1: opened from the patient card index
    std::int16_t VON_VOLLINFO = 0;  // 1: opened from the look-up of a marked text
    std::int16_t VON_LISTE = 0;     // 1: opened from the list and recipe screen
    std::int16_t NAMEN_SPRACHE = 0; // name language of the current kind
};

// The card mode as the database state holds it now.
CardMode cardMode(const Database& db);

struct ButtonLook {
    std::string caption;
    std::uint32_t foreColor = kSchwarz;
};

// The picker's name-language button and set-switch button. An empty Command4 leaves that
// button as it is.
struct PickerButtons {
    std::string Command3;
    std::optional<std::string> Command4;
};

// A record-card page's command bar. Members are named by role; the controls are given as
// page 1 / page 2.
struct CommandBar {
    ButtonLook first;  // SSCommand1 / SSCommand1: "&Neuwahl", "&Zurück" or "&Abbrechen"
    ButtonLook print;  // SSCommand8 / SSCommand4: "&Drucken" or "<< &Zurück"
    std::string photo; // SSCommand14 / SSCommand14
    // SSCommand9 / SSCommand5: set switch for drugs, patient prescription for kinds 2 and 3;
    // left as it is for other kinds.
    std::optional<std::string> setSwitch;
    // Visibility of the buttons that share places on the bar.
    bool remove = false;   // "&Entfernen": SSCommand4 / SSCommand3
    bool create = false;   // "&Anlegen": SSCommand6 / SSCommand8
    bool mainMenu = false; // "&Hauptmenü": SSCommand7 / SSCommand9
    bool next = false;     // "&Weiter >>": SSCommand10 / SSCommand10
    bool note = false;     // "&Merken": SSCommand11 / SSCommand11
    bool forget = false;   // "&Vergessen": SSCommand12 / SSCommand12
    bool dtLat = false;    // "< dt-lat >": SSCommand13, page 1 only
    PickerButtons picker;  // Form2.Command3 and Form2.Command4
    // Page 1 only: false in edit mode, where its result-list count Text27 and its progress
    // bar are hidden; in search mode the search runs show them.
    bool hitDisplay = false;
};

// Page 1 shows the hit-stepping set after a search, the edit set otherwise, and "< dt-lat >"
// in place of "&Entfernen" while a new recipe is being created.
CommandBar KNOPF_TEXTE_SEITE1(std::int16_t dbArt, DbSet set, const CardMode& mode);
// The same texts on page 2, whose visibility depends on SUCH_MODUS alone.
CommandBar KNOPF_TEXTE_SEITE2(std::int16_t dbArt, DbSet set, const CardMode& mode);

struct DiseaseBar {
    ButtonLook SSCommand1; // Form18's first button
    PickerButtons picker;
};

DiseaseBar KNOPF_TEXTE_KRANKHEIT(std::int16_t dbArt, DbSet set, const CardMode& mode);

// The name-language button's caption (empty for kinds 2 and 3, which have one name language);
// for diseases the set-switch button is blanked as well.
PickerButtons SPRACH_KNOPF(std::int16_t dbArt, DbSet set, std::int16_t namenSprache);
// The language button's caption for the picker's list as it was last filled (its kind, the set
// of its files and the language it lists); nothing while no list was filled.
std::optional<std::string> namenlisteSprachKnopf(const Database& db);

// The buttons of the card pages' command bars as designed: control on page 1 and page 2
// (none: nullptr), design caption and place from the left in twips. Buttons at one place
// replace each other by visibility.
struct CardBarButton {
    const char* page1;
    const char* page2;
    const char* designCaption;
    int place;
};

inline constexpr CardBarButton kCardBarButtons[] = {
    {"SSCommand1", "SSCommand1", "&Neuwahl", 0},
    {"SSCommand2", "SSCommand2", "&Speichern", 1185},
    {"SSCommand3", "SSCommand7", "&Overwrite", 2370},
    {"SSCommand4", "SSCommand3", "&Entfernen", 3555},
    {"SSCommand11", "SSCommand11", "&Merken", 3555},
    {"SSCommand13", nullptr, "< dt-lat >", 3555},
    {"SSCommand5", "SSCommand6", "< Page >", 4740},
    {"SSCommand6", "SSCommand8", "&Anlegen", 5925},
    {"SSCommand12", "SSCommand12", "&Vergessen", 5925},
    {"SSCommand8", "SSCommand4", "&Drucken", 7110},
    {"SSCommand7", "SSCommand9", "&Hauptmenü", 8295},
    {"SSCommand10", "SSCommand10", "&Weiter >>", 8295},
    {"SSCommand9", "SSCommand5", "", 9480}, // set switch, captioned at run time
    {"SSCommand14", "SSCommand14", "&Foto", 10665},
};

} // namespace velorin::store

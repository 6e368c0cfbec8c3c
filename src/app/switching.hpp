// The database switching sequences that the library screens run: opening a kind for editing
// or creating (A) or for searching (B), looking a marked name up in another kind and coming
// back (C), switching the set from a record screen (D), the set switch proper (E), and the
// update window's two set panels. The sequences fix the order of the steps; the windows carry
// out the steps that reach them through the Screens interface.
#pragma once

#include <cstdint>
#include <string>

namespace velorin::app {

struct Program;

// Steps carried out by windows (or by procedures of other subsystems that fill them later).
enum class Step {
    FENSTER_TITEL,         // captions of picker, card pages and list screen
    MASKE_WAEHLEN,         // lay out card page 1 for kind and set
    KNOPF_TEXTE_SEITE1,    // command captions of card page 1
    KNOPF_TEXTE_SEITE2,    // command captions of card page 2
    KNOPF_TEXTE_KRANKHEIT, // command captions of the disease card
    SPRACH_KNOPF,          // caption of the picker's name-language button
    PICKER_TITEL,          // picker caption := the kind's name
    PICKER_ZEIGEN,         // show the picker with an empty, focused name box
    PICKER_NAMENSFELD,     // focus and empty the picker's name box
    KARTE_ZEIGEN,          // show card page 1 (or the disease card) with the focus in field 1
    KARTEN_VERBERGEN,      // hide both card pages
    FOTO_AUS_FORM3,
    FOTO_AUS_FORM4,
    UMSCHALT_SUCH_FORM3, // after a set switch: repeat the search or re-mark the hits
    UMSCHALT_SUCH_FORM4,
    FORTSCHRITT_SETZEN,  // card page 1's progress bar: maximum SATZ_ZAHL, value SATZ_NR
    PATREZEPT_DRUCKEN,   // the patient prescription of the shown recipe or medicine
    POPUP_VERBERGEN,     // hide the keyword popup
    FAMILIE_BESCHRIFTEN, // captions of the active family and set
    SETUP_TEXTE,
    SETUP_ANZEIGEN,
    LISTE2_FARBEN, // symptom list: black on light grey
    SYMPTOMLISTEN_VERBERGEN,
    SYMPTOMLISTEN_ZEIGEN,
    INDIKAT_INDI, // keyword lists of drugs, recipes and finished medicines
    INDIKAT_SYMP,
    INDIKAT_INDI_REZ,
    INDIKAT_SYMP_REZ,
    INDIKAT_INDI_ARZ,
    INDIKAT_SYMP_ARZ,
    SYMPTOM_SUCHFELD_LEEREN, // empty the symptom-list window's search box
    SUCHFELDER_SETZEN,
    SUCHMASKE_ZEIGEN, // open the search screen and the symptom-list window
    SUCHFELD_FOKUS,   // focus the first search-term box
    AYUR_GRUEN,       // update window: side-0 panel light green, side-1 panel red
    TCM_GRUEN,        // and the other way round
    STATUS_UPD,       // update window: show the update status
    FORM19_SANDUHR,   // update window: busy pointer
    FORM19_ZEIGER,    // update window: normal pointer
    SANDUHR,          // busy pointer of the record screens
    ZEIGER,           // normal pointer
};

const char* stepName(Step step);

class Screens {
  public:
    virtual ~Screens() = default;
    virtual void run(Step step) = 0;
};

// The record screens that run a set switch on their own behalf.
enum class SwitchCaller { Picker, Page1, Page2, SearchScreen };

// The update window's set panels: SSPanel17 stands for side 0, SSPanel18 for side 1.
enum class SetPanel { SSPanel17 = 0, SSPanel18 = 1 };

class Switching {
  public:
    Switching(Program& program, Screens& screens) : p(program), screens(screens) {}

    // The five steps that follow every change of DB_ART.
    void kernSchritte();

    // Sequence A: open kind n for editing (creating = false) or creating.
    void oeffnen(std::int16_t kind, bool creating);

    // Sequence B: open the kind last searched for searching (main menu), and the search
    // screen's kind panels.
    void sucheOeffnen();
    void suchArtWaehlen(std::int16_t kind);

    // Sequence C from the record card: look the marked text up in kind t. The caller's
    // messages for an empty mark and for a name not found. Returns true when found.
    bool vollinfo(std::int16_t kind, const std::string& markedText, const std::string& leerMeldung,
                  const std::string& nichtGefundenMeldung);
    // Sequence C from the patient card: the same without the way back.
    bool vollinfoKartei(std::int16_t kind, const std::string& markedText,
                        const std::string& leerMeldung, const std::string& nichtGefundenMeldung);
    // The card's first button while a looked-up record is shown: back to the record before.
    void vollinfoZurueck();

    // Sequence D, run by the set-switch button of a record screen.
    void satzWechsel(SwitchCaller caller);

    // Sequence E: SCHALT_AYUR to side 0, SCHALT_TCM to side 1. False when the switch was
    // refused or stopped before the new set took effect.
    bool SCHALT_AYUR();
    bool SCHALT_TCM();
    void SCHALT_MELD();

    // The set panels of the update window.
    bool panelMouseDown(SetPanel panel) const; // true: sink the panel
    // The status-line text while the mouse moves over the panel, or empty for none.
    std::string panelHoverText(SetPanel panel, const std::string& statusLine) const;
    void panelMouseUp(SetPanel panel);

    // Messages of the set switch and of the panels.
    std::string fehlendeDateienMeldung(std::int16_t side) const;
    std::string schaltMeldung() const;
    std::string bereitsAktivMeldung(SetPanel panel) const;

  private:
    bool schalten(std::int16_t side);
    void satzWechselSchritte(SwitchCaller caller);
    bool lookUp(std::int16_t kind, std::string name, bool fromCard, const std::string& leer,
                const std::string& nichtGefunden);
    void stichwortListen(std::int16_t kind);
    void namenlisteFuellen();

    Program& p;
    Screens& screens;
};

} // namespace velorin::app

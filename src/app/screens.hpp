// The steps that the core's procedures hand to the windows (or to procedures of other
// subsystems that carry them out), in the order the procedures fix.
#pragma once

namespace velorin::app {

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

    // Start-up of the main window.
    STARTBILD_ZEIGEN,      // the family's start picture in the main window
    FORMEN_MASS_WERTE,     // standard window and font sizes
    STEUERNR_LESEN,        // the tax number
    FENSTER_TITEL_FAMILIE, // window captions of the family
    FARBSCHEMA_TCM,        // colour scheme of the work screens, AYURVEDA/TCM family
    FARBSCHEMA_HOM,        // and PHYTO/HOM family
    FELDFARBEN_SETZEN,     // fixed background colours of single fields
    HAUPTFENSTER_TITEL,    // title line, hidden progress line, about text and setup tabs
    BERUF_LABEL,           // the patient card's label of the ninth field
    FORMEN_SIZE_KORREKTUR, // every window to its standard size
    POSITIONEN_LESEN,      // remembered positions and sizes
    FORMEN_SIZE_LESEN,
    FORMEN_POSITION_STANDARD,
    SCHRIFT_FEST,        // fixed font mode
    MENGENFELD_AN_LISTE, // the list screen's amount box at the top of its list
    FORMEN_FEST,
    SCHRIFT_DEHNBAR,     // scalable font mode
    MENGENFELD_AN_LABEL, // the list screen's amount box at the top of its label
    FORMEN_DEHNBAR,
    KARTEI_SKALIEREN,

    // Shut-down.
    POSITIONEN_SCHREIBEN, // the window layout files
    FORMEN_SIZE_SCHREIBEN,
    FENSTER_ENTLADEN, // close every window, last loaded first

    // Setup dialog and family switch.
    STARTBILD_LADEN,           // load the family's start picture into the main window, hidden
    SETUP_ZEIGEN,              // main window: start picture hidden, setup tabs shown
    SETUP_VERBERGEN,           // main window: setup tabs hidden, start picture shown
    HAUPTFENSTER_NORMAL,       // main window from minimised or maximised back to normal
    HAUPTFENSTER_WIN7_GROESSE, // main window 9165 x 8340 twips
    FORM3_SIZE_SETZEN,         // record card page 1 to its standard, then its stored size
    FORM6_SIZE_SETZEN,         // list and recipe screen to its size for the font mode
    FENSTER_GEDEHNT_AUS,       // the card pages count as not enlarged (FENSTER_GEDEHNT := 0)
};

const char* stepName(Step step);

class Screens {
  public:
    virtual ~Screens() = default;
    virtual void run(Step step) = 0;
};

} // namespace velorin::app

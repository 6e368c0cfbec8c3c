// The steps that the core's procedures hand to the windows (or to procedures of other
// subsystems that carry them out), in the order the procedures fix. Any subsystem may ask
// for a step; the window owner carries it out.
#pragma once

namespace velorin::store {

// Steps carried out by windows (or by procedures of other subsystems that fill them later).
// Every step, with what it does; expanded into the enum and into stepName().
#define VELORIN_STEPS(X)                                                                           \
    X(FENSTER_TITEL)       /* captions of picker, card pages and list screen */                    \
    X(MASKE_WAEHLEN)       /* lay out card page 1 for kind and set */                              \
    X(KNOPF_TEXTE_SEITE1)  /* command captions of card page 1 */                                   \
    X(KNOPF_TEXTE_SEITE2)  /* command captions of card page 2 */                                   \
    X(FAMILIE_BESCHRIFTEN) /* captions of the active family and set */                             \
    X(SETUP_TEXTE)                                                                                 \
    X(SETUP_ANZEIGEN)                                                                              \
    X(INDIKAT_INDI) /* keyword lists of drugs                               */                     \
    X(INDIKAT_SYMP)                                                                                \
    X(STATUS_UPD) /* update window: show the update status */                                      \
    /* Start-up of the main window. */                                                             \
    X(STARTBILD_ZEIGEN)      /* the family's start picture in the main window */                   \
    X(FORMEN_MASS_WERTE)     /* standard window and font sizes */                                  \
    X(STEUERNR_ZEIGEN)       /* the tax number line in the invoice number window */                \
    X(FENSTER_TITEL_FAMILIE) /* window captions of the family */                                   \
    X(FARBSCHEMA_TCM)        /* colour scheme of the work screens, AYURVEDA/TCM family */          \
    X(FARBSCHEMA_HOM)        /* and PHYTO/HOM family */                                            \
    X(FELDFARBEN_SETZEN)     /* fixed background colours of single fields */                       \
    X(HAUPTFENSTER_TITEL)    /* title line, hidden progress line, about text and setup tabs */     \
    X(BERUF_LABEL)           /* the patient card's label of the ninth field */                     \
    X(FORMEN_SIZE_KORREKTUR) /* every window to its standard size */                               \
    X(POSITIONEN_LESEN)      /* remembered positions and sizes */                                  \
    X(FORMEN_SIZE_LESEN)                                                                           \
    X(FORMEN_POSITION_STANDARD)                                                                    \
    X(SCHRIFT_FEST)        /* fixed font mode */                                                   \
    X(MENGENFELD_AN_LISTE) /* the list screen's amount box at the top of its list */               \
    X(FORMEN_FEST)                                                                                 \
    X(SCHRIFT_DEHNBAR)     /* scalable font mode */                                                \
    X(MENGENFELD_AN_LABEL) /* the list screen's amount box at the top of its label */              \
    X(FORMEN_DEHNBAR)                                                                              \
    X(KARTEI_SKALIEREN)                                                                            \
    /* Shut-down. */                                                                               \
    X(POSITIONEN_SCHREIBEN) /* the window layout files */                                          \
    X(FORMEN_SIZE_SCHREIBEN)                                                                       \
    X(FENSTER_ENTLADEN) /* close every window, last loaded first */                                \
    /* Setup dialog and family switch. */                                                          \
    X(STARTBILD_LADEN)     /* load the family's start picture into the main window, hidden */      \
    X(SETUP_ZEIGEN)        /* main window: start picture hidden, setup tabs shown */               \
    X(SETUP_VERBERGEN)     /* main window: setup tabs hidden, start picture shown */               \
    X(HAUPTFENSTER_NORMAL) /* main window from minimised or maximised back to normal */            \
    X(HAUPTFENSTER_WIN7_GROESSE) /* main window 9165 x 8340 twips */                               \
    X(FORM3_SIZE_SETZEN)         /* record card page 1 to its standard, then its stored size */    \
    X(FORM6_SIZE_SETZEN)         /* list and recipe screen to its size for the font mode */        \
    X(FENSTER_GEDEHNT_AUS)       /* the card pages count as not enlarged (FENSTER_GEDEHNT := 0) */

enum class Step {
#define VELORIN_STEP_ENUM(s) s,
    VELORIN_STEPS(VELORIN_STEP_ENUM)
#undef VELORIN_STEP_ENUM
};

const char* stepName(Step step);

class Screens {
  public:
    virtual ~Screens() = default;
    virtual void run(Step step) = 0;
};

} // namespace velorin::store

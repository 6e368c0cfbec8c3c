// The steps that the core's procedures hand to the windows (or to procedures of other
// subsystems that carry them out), in the order the procedures fix. Any subsystem may ask
// for a step; the window owner carries it out.
#pragma once

namespace velorin::store {

// Steps carried out by windows (or by procedures of other subsystems that fill them later).
// Every step, with what it does; expanded into the enum and into stepName().
#define VELORIN_STEPS(X)                                                                           \
    X(FENSTER_TITEL)         /* captions of picker, card pages and list screen */                  \
    X(MASKE_WAEHLEN)         /* lay out card page 1 for kind and set */                            \
    X(KNOPF_TEXTE_SEITE1)    /* command captions of card page 1 */                                 \
    X(KNOPF_TEXTE_SEITE2)    /* command captions of card page 2 */                                 \
    X(KNOPF_TEXTE_KRANKHEIT) /* command captions of the disease card */                            \
    X(SPRACH_KNOPF)          /* caption of the picker's name-language button */                    \
    X(PICKER_TITEL)          /* picker caption := the kind's name */                               \
    X(PICKER_ZEIGEN)         /* show the picker with an empty, focused name box */                 \
    X(PICKER_NAMENSFELD)     /* focus and empty the picker's name box */                           \
    X(KARTE_ZEIGEN)     /* show card page 1 (or the disease card) with the focus in field 1 */     \
    X(KARTEN_VERBERGEN) /* hide both card pages */                                                 \
    X(FOTO_AUS_FORM3)                                                                              \
    X(FOTO_AUS_FORM4)                                                                              \
    X(UMSCHALT_SUCH_FORM3) /* after a set switch: repeat the search or re-mark the hits */         \
    X(UMSCHALT_SUCH_FORM4)                                                                         \
    X(FORTSCHRITT_SETZEN)  /* card page 1's progress bar: maximum SATZ_ZAHL, value SATZ_NR */      \
    X(POPUP_VERBERGEN)     /* hide the keyword popup */                                            \
    X(FAMILIE_BESCHRIFTEN) /* captions of the active family and set */                             \
    X(SETUP_TEXTE)                                                                                 \
    X(SETUP_ANZEIGEN)                                                                              \
    X(LISTE2_FARBEN) /* symptom list: black on light grey */                                       \
    X(SYMPTOMLISTEN_VERBERGEN)                                                                     \
    X(SYMPTOMLISTEN_ZEIGEN)                                                                        \
    X(INDIKAT_INDI) /* keyword lists of drugs, recipes and finished medicines */                   \
    X(INDIKAT_SYMP)                                                                                \
    X(INDIKAT_INDI_REZ)                                                                            \
    X(INDIKAT_SYMP_REZ)                                                                            \
    X(INDIKAT_INDI_ARZ)                                                                            \
    X(INDIKAT_SYMP_ARZ)                                                                            \
    X(SYMPTOM_SUCHFELD_LEEREN) /* empty the symptom-list window's search box */                    \
    X(SUCHFELDER_SETZEN)                                                                           \
    X(SUCHMASKE_ZEIGEN)    /* show the search screen with the focus in its first term box */       \
    X(SUCHFELD_FOKUS)      /* focus the first search-term box */                                   \
    X(AYUR_GRUEN)          /* update window: side-0 panel light green, side-1 panel red */         \
    X(TCM_GRUEN)           /* and the other way round */                                           \
    X(STATUS_UPD)          /* update window: show the update status */                             \
    X(FORM19_SANDUHR)      /* update window: busy pointer */                                       \
    X(FORM19_ZEIGER)       /* update window: normal pointer */                                     \
    X(SANDUHR)             /* busy pointer of the record screens */                                \
    X(ZEIGER)              /* normal pointer */                                                    \
    /* Main menu commands. */                                                                      \
    X(DROGEN_EX)             /* hide both record-card pages */                                     \
    X(KRANKHEIT_CONVERT_EX)  /* hide the disease card, the update window and the card progress bar \
                              */                                                                   \
    X(SUCH_UMSCHALTER_FARBE) /* search screen: the set-switch button light green */                \
    X(SUCH_ART_PANELS)       /* search screen: the panel of the current kind on, the others off */ \
    X(SYMPTOMFENSTER_ZEIGEN) /* show the symptom-list window (when hidden) with an empty search    \
                                box */                                                             \
    X(HAUPTFENSTER_VERBERGEN) /* hide the main window */                                           \
    X(ABOUT_ZEIGEN)           /* main window: start picture hidden, about text shown */            \
    X(ABOUT_VERBERGEN)        /* main window: about text hidden, start picture shown */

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

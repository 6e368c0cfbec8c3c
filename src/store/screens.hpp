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
    X(STATUS_UPD) /* update window: show the update status */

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

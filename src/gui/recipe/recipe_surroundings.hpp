// What the list and recipe screen and the alcohol mixer need of the windows of other folders
// beyond the list screen's own steps (recipe::RezeptmaskenSchritte) and the services of every
// work window. gui/app implements it where the program is put together.
#pragma once

#include <cstdint>

class QWidget;

namespace velorin::search {
struct PanelFarben;
}

namespace velorin::recipe::ui {

class RezeptUmfeld {
  public:
    // The printer choice: whether it is on screen, and hidden when it is.
    virtual bool druckerwahlSichtbar() const = 0;
    virtual void druckerwahlVerbergen() = 0;
    // The keyword popup and the symptom lists hidden where visible.
    virtual void listenfensterVerbergen() = 0;
    // The keyword popup, the symptom lists and the search screen hidden where visible.
    virtual void suchfensterVerbergen() = 0;
    // Back to the search: the symptom lists shown when hidden, the search screen's list panel
    // in the colours given, the search screen shown with the focus in its first term box.
    virtual void zurueckZurSuche(const search::PanelFarben& panel5) = 0;
    // The search screen's first term box emptied.
    virtual void suchfeld1Leeren() = 0;
    // Card page 1's progress bar hidden.
    virtual void seite1FortschrittVerbergen() = 0;
    // The steps that follow every change of the kind (DB_ART).
    virtual void nachArtwechsel() = 0;

  protected:
    ~RezeptUmfeld() = default;
};

} // namespace velorin::recipe::ui

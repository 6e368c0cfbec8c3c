// What the search screen and the symptom lists do to the windows around them beyond the
// search's own steps (search::SuchmaskenSchritte, search::SearchSwitching) and the services of
// every work window. The window registry carries them out.
#pragma once

class QWidget;

namespace velorin::search::ui {

class SuchfensterSchritte {
  public:
    // The result list into the list screen's name list.
    virtual void merklisteZeigen() = 0;
    // "&Bearbeiten": the list and recipe screen over the result list, or the focus back into
    // the search screen's first term box when the list is empty.
    virtual void listenmaskeOeffnen() = 0;

  protected:
    ~SuchfensterSchritte() = default;
};

} // namespace velorin::search::ui

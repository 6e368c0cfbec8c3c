// The steps a search run and the search screen hand to the search folder's windows, carried
// out on the search screen, the symptom lists and the keyword popup. What they ask of windows
// outside this folder (the list and recipe screen) goes to the windows that own it through
// SuchUmfeld.
#pragma once

#include "gui/search/search_surroundings.hpp"
#include "search/search_views.hpp"

#include <QPointer>

namespace velorin::search::ui {

class Form5;
class Form7;
class Form22;

class SuchSchrittAusfuehrer : public SuchlaufSchritte {
  public:
    explicit SuchSchrittAusfuehrer(SuchUmfeld& umfeld) : umfeld(umfeld) {}

    // The search windows, once made (the search screen takes these steps when it is made);
    // the symptom lists dock at the search screen.
    void verbinden(Form5& suchmaske, Form7& symptomlisten, Form22& popup);

    // The symptom lists and the keyword popup while they are there, and the list screen.
    bool form7Sichtbar() const override;
    void form7Zeigen() override;
    void form7Verbergen() override;
    bool form22Sichtbar() const override;
    void form22Verbergen() override;
    void MERKLISTE_ZEIGEN() override { umfeld.merklisteZeigen(); }

    // "&Bearbeiten": the list and recipe screen over the result list, or the focus back into
    // the search screen's first term box when the list is empty.
    void listenmaskeOeffnen();
    // The list and recipe screen's Text1 emptied.
    void listenmaskeText1Leeren() { umfeld.listenmaskeText1Leeren(); }
    // The list and recipe screen hidden while shown (a new search replaces its list).
    void listenmaskeVerbergen() { umfeld.listenmaskeVerbergen(); }
    // The symptom lists docked at the search screen's right edge.
    void symptomlistenAndocken();
    // The keyword popup and the symptom lists hidden where shown, in this order; with them the
    // search screen (suchfensterVerbergen).
    void listenfensterVerbergen();
    void suchfensterVerbergen();

  private:
    SuchUmfeld& umfeld;
    QPointer<Form5> suchmaske_;
    QPointer<Form7> symptomlisten_;
    QPointer<Form22> popup_;
};

} // namespace velorin::search::ui

// What the search folder's step class needs of the windows of other folders: the list and
// recipe screen over the result list. gui/app implements it where the program is put together.
#pragma once

namespace velorin::search::ui {

class SuchUmfeld {
  public:
    // The result list into the list screen's name list.
    virtual void merklisteZeigen() = 0;
    // "Bearbeiten" of the list and recipe screen over the result list; false when the list is
    // empty and the screen stays shut.
    virtual bool listenmaskeBearbeiten() = 0;
    // The list and recipe screen's Text1 emptied.
    virtual void listenmaskeText1Leeren() = 0;
    // The list and recipe screen hidden while shown: a new search replaces the list its rows
    // stand for, so none of its commands may act on a row of the old list.
    virtual void listenmaskeVerbergen() = 0;

  protected:
    ~SuchUmfeld() = default;
};

} // namespace velorin::search::ui

// The steps the update and swap procedures hand to the convert-and-update window, carried out
// on it.
#pragma once

#include "maintenance/update_window_steps.hpp"

namespace velorin::maintenance::ui {

class Form19;

class UpdateSchrittAusfuehrer : public UpdateFensterSchritte {
  public:
    // The window, once made (it takes these steps when it is made).
    void verbinden(Form19& fenster) { fenster_ = &fenster; }

    void ayurSeiteGruen() override;
    void tcmSeiteGruen() override;
    void statusZeigen() override;
    void normalerZeiger() override;

  private:
    Form19* fenster_ = nullptr;
};

} // namespace velorin::maintenance::ui

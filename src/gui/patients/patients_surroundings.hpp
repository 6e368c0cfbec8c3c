// What the patient card index needs of the windows of other folders beyond the common window
// services: the fee window opened from the card and sized with it, and the library look-ups of
// the context menu of its notes and invoice text. gui/app implements it where the program is
// put together.
#pragma once

#include <cstdint>
#include <string>

namespace velorin::patients::ui {

class KarteiUmfeld {
  public:
    // "&Rechnung && Gebühren": the fee and invoice window opened.
    virtual void rechnungOeffnen() = 0;
    // Whether the fee window is built yet (it is made after the card index); only then does
    // it follow the card's size.
    virtual bool gebuehrenfensterGebaut() const = 0;
    // Full information on the marked text ladeInfo (Windows-1252) in kind 1 to 4.
    virtual void vollinfoZeigen(std::int16_t dbArt, const std::string& ladeInfo) = 0;
    // "&Bearbeiten" of kind 1 to 4: the library's picker shown.
    virtual void bibliothekBearbeiten(std::int16_t dbArt) = 0;

  protected:
    ~KarteiUmfeld() = default;
};

} // namespace velorin::patients::ui

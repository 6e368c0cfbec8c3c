// The hover bubble of the cards (SPRECHBLASE_X, NULLSPRECH): a text shown below a command one
// second after the mouse came onto it, hidden again 3.7 seconds later (Timer1), by the mouse
// over the window's background or over the bubble. Both waits are deadlines on the monotonic
// clock; the window runs pruefen() when naechsteFrist() is reached. One per window.
#pragma once

#include "store/services.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velorin::store {

// The bubble's box: what the rules need of it and of its window, in the window's pixels.
class SpeechBubble {
  public:
    virtual ~SpeechBubble() = default;
    // The width of a text in the bubble's font, and the height of one line of it.
    virtual double textBreite(const std::string& text) const = 0;
    virtual double zeilenHoehe() const = 0;
    // The window's inner width.
    virtual double innenBreite() const = 0;
    virtual void setzen(const std::string& text, double left, double top, double breite,
                        double hoehe) = 0;
    virtual void anzeigen(bool sichtbar) = 0;
    virtual bool angezeigt() const = 0;
};

// The rules of the bubble.
class HoverBubble {
  public:
    static constexpr double kVerzoegerung = 1.0; // s before the first bubble shows
    static constexpr double kTimer1 = 3.7;       // s a bubble stays

    // HILFE_ANZEIGEN is read at each call: with 0 the bubble neither shows nor hides.
    HoverBubble(Clock& clock, SpeechBubble& flaeche, const std::int16_t& HILFE_ANZEIGEN)
        : clock(clock), f(flaeche), hilfe(HILFE_ANZEIGEN) {}

    // HILFE comes back with a blank before and after, X1 moved left when the bubble would
    // run past the window's right edge. ZEIGEN 0 hides.
    void SPRECHBLASE_X(std::string& HILFE, double& X1, double Y1, int ZEIGEN);
    void NULLSPRECH();
    // A step a handler takes after its call returns: at the end of the delay when the latest
    // call started it, at once otherwise.
    void danach(std::function<void()> schritt);
    // What is due on the clock: the end of the delay, the tick of Timer1.
    void pruefen();
    // The next deadline (monotonic seconds), when one is pending.
    std::optional<double> naechsteFrist() const;
    bool timer1Laeuft() const { return timerBis.has_value(); }

  private:
    void timerStarten() { timerBis = clock.now() + kTimer1; }

    Clock& clock;
    SpeechBubble& f;
    const std::int16_t& hilfe;
    std::int16_t SPRW = 0;
    std::int16_t WARTEN_BEGONNEN = 0;
    std::int16_t WARTEN_BEENDET = 0;
    std::int16_t ZEIGEN_ZULETZT = 0;
    std::string HILFE_ZULETZT;
    std::optional<double> verzoegerungBis;
    bool letzterStartete = false; // the latest call started the delay
    std::vector<std::function<void()>> nachVerzoegerung;
    std::optional<double> timerBis;
};

} // namespace velorin::store

// The hover bubble of a window: the speech-bubble box driven by the bubble's rules
// (store/hover_bubble_rules.hpp) on the monotonic clock. The window calls SPRECHBLASE_X from the
// mouse moves of its commands and NULLSPRECH from those of its background and of the bubble.
#pragma once

#include "store/hover_bubble_rules.hpp"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>

namespace velorin::platform {

class QtSpeechBubble;

class QtHoverBubble : public QObject {
    Q_OBJECT
  public:
    QtHoverBubble(QtSpeechBubble& box, store::Clock& clock, const std::int16_t& HILFE_ANZEIGEN);

    // Text as UTF-8; places in the window's pixels.
    void SPRECHBLASE_X(std::string& HILFE, double& X1, double Y1, int ZEIGEN);
    void NULLSPRECH();
    // The bubble below a control (abstand pixels below its lower edge), starting at its
    // horizontal middle.
    void unter(const QWidget& steuer, const std::string& text, int abstand = 1);
    // A step the handler takes after its call returns (store::HoverBubble::danach).
    void danach(std::function<void()> schritt) { regeln_.danach(std::move(schritt)); }

    store::HoverBubble& regeln() { return regeln_; }

  private:
    // Arms the timer for the next deadline of the rules.
    void planen();

    QtSpeechBubble& box_;
    store::Clock& clock_;
    store::HoverBubble regeln_;
    QTimer frist_;
};

} // namespace velorin::platform

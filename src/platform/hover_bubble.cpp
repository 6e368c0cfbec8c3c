/*
 * Runs the store's hover-bubble rules on Qt. After each call into the rules, planen arms a
 * single-shot timer for the rules' next deadline on the injected clock. When the timer fires, the
 * rules check their state and the timer is armed again.
 */
#include "platform/hover_bubble.hpp"

#include "platform/speech_bubble.hpp"

#include <cmath>

namespace velorin::platform {

QtHoverBubble::QtHoverBubble(QtSpeechBubble& box, store::Clock& clock,
                             const std::int16_t& HILFE_ANZEIGEN)
    : QObject(&box), box_(box), clock_(clock), regeln_(clock, box, HILFE_ANZEIGEN) {
    // The rules keep Timer1 on the clock; the box's own timer stays off.
    box_.timer1().stop();
    // Single-shot, because planen re-arms the timer after every check.
    frist_.setSingleShot(true);
    connect(&frist_, &QTimer::timeout, this, [this] {
        regeln_.pruefen();
        planen();
    });
}

void QtHoverBubble::SPRECHBLASE_X(std::string& HILFE, double& X1, double Y1, int ZEIGEN) {
    regeln_.SPRECHBLASE_X(HILFE, X1, Y1, ZEIGEN);
    planen();
}

void QtHoverBubble::NULLSPRECH() {
    regeln_.NULLSPRECH();
    planen();
}

void QtHoverBubble::unter(const QWidget& steuer, const std::string& text, int abstand) {
    std::string hilfe = text;
    // The horizontal middle of the control, in its parent's pixels.
    double x = steuer.x() + steuer.width() / 2.0;
    SPRECHBLASE_X(hilfe, x, steuer.y() + steuer.height() + abstand, 1);
}

void QtHoverBubble::planen() {
    const auto frist = regeln_.naechsteFrist();
    if (!frist) {
        frist_.stop();
        return;
    }
    // A deadline already past gives 0 ms. ceil keeps the timer from firing early: a deadline
    // 0.0123 s ahead becomes 12.3 ms, which rounds up to 13.
    const double ms = std::max(0.0, (*frist - clock_.now()) * 1000);
    frist_.start(static_cast<int>(std::ceil(ms)));
}

} // namespace velorin::platform

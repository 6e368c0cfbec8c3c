/*
 * Ties a card window's hover bubble to mouse moves. A move over a registered bar button shows that
 * button's text below it. Moves over the window's bare background, over controls registered
 * through verbirgt, or over the bubble itself reset the bubble. The object is parented to the
 * window, turns on mouse tracking and filters the window's events, so moves arrive even with no
 * button held.
 */
#include "cards/ui/card_hover.hpp"

#include "app/program.hpp"
#include "platform/hover_bubble.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace velorin::cards::ui {

Kartenhilfe::Kartenhilfe(QWidget& fenster, platform::SpeechBubble& box, app::Program& program)
    : QObject(&fenster), fenster_(fenster), box_(box), p(program),
      blase_(
          new platform::HoverBubble(box, *program.common.clock, program.options.HILFE_ANZEIGEN)) {
    fenster_.setMouseTracking(true);
    fenster_.installEventFilter(this);
    // Moving onto the bubble resets it, so it cannot stay under the pointer.
    connect(&box_, &platform::SpeechBubble::mouseMove, this, [this] { NULLSPRECH(); });
}

void Kartenhilfe::knopf(platform::SSCommand* knopf, std::function<std::string()> text,
                        std::function<void()> vorher, std::function<void()> nachher) {
    connect(knopf, &platform::SSCommand::mouseMove, this,
            [this, knopf, text = std::move(text), vorher = std::move(vorher),
             nachher = std::move(nachher)] {
                // text() is called at each move, after vorher, so it sees whatever vorher changed.
                if (vorher) vorher();
                // Two pixels below the button, from its middle.
                blase_->unter(*knopf, text(), 2, nachher);
            });
}

void Kartenhilfe::verbirgt(QWidget* steuer) {
    steuer->setMouseTracking(true);
    steuer->installEventFilter(this);
}

void Kartenhilfe::NULLSPRECH() {
    blase_->NULLSPRECH();
}

void Kartenhilfe::verbergen() {
    if (!box_.isHidden()) box_.hide();
}

bool Kartenhilfe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == &fenster_) {
            // A move a child passed up is not the background's.
            const QPoint wo = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (fenster_.childAt(wo)) return QObject::eventFilter(watched, event);
            // The window's background also ends a pending abort.
            p.common.ESC_ABBRUCH = 0;
        }
        // Moves over registered controls and over the bare background both reset the bubble.
        NULLSPRECH();
    }
    // The event is never consumed, so the watched widget still gets its own move.
    return QObject::eventFilter(watched, event);
}

} // namespace velorin::cards::ui

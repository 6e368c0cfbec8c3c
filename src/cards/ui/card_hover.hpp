// The hover help of a card window: its speech bubble on the program's clock, the texts of its
// bar buttons shown below them, and what hides the bubble again (the window's background, the
// bubble itself, the commands).
#pragma once

#include <QObject>

#include <functional>
#include <string>

class QWidget;

namespace velorin::app {
struct Program;
}
namespace velorin::platform {
class HoverBubble;
class SSCommand;
class SpeechBubble;
} // namespace velorin::platform

namespace velorin::cards::ui {

class Kartenhilfe : public QObject {
    Q_OBJECT
  public:
    Kartenhilfe(QWidget& fenster, platform::SpeechBubble& box, app::Program& program);

    // A button's hover call with the text chosen at the move; `vorher` runs before the call,
    // `nachher` once the call is over (after the delay when the call waits).
    void knopf(platform::SSCommand* knopf, std::function<std::string()> text,
               std::function<void()> vorher = {}, std::function<void()> nachher = {});
    // A control whose move hides the bubble and resets it.
    void verbirgt(QWidget* steuer);

    void NULLSPRECH();
    // The bubble made invisible without resetting what it keeps (the picker's NULLSPRECH_F3).
    void verbergen();
    platform::HoverBubble& blase() { return *blase_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& fenster_;
    platform::SpeechBubble& box_;
    app::Program& p;
    platform::HoverBubble* blase_;
};

} // namespace velorin::cards::ui

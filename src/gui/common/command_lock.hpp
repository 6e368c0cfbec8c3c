// The one lock over every window of the program while a step runs: while the busy flag is
// held, presses, clicks, keys, access keys and the desktop's close box on any window are
// swallowed (a beep for a press or a key), so that the events a step's own yields let through
// run nothing of theirs: no move of a card, no pick, no payment, no typing, no button, no
// window hidden under the step. As the commands' own first steps do, a swallowed press or key
// clears the abort flag; Esc is the step's abort: it sets the flag and reaches no control. It
// reads the busy flag and sets the abort flag through the window services. Mouse moves (the
// hover hints), the wheel, and the modal windows a step shows itself (its message boxes, the
// printer choice, the file dialog) go on as before. It watches the application's events, not a
// list of windows, so a window is under it by being made.
#pragma once

#include <QObject>

namespace velorin::store {
struct Common;
}

namespace velorin::gui {

class Fensterdienste;

class Befehlssperre : public QObject {
  public:
    // Watches the application's events from now on, for as long as it lives.
    Befehlssperre(const store::Common& common, Fensterdienste& dienste, QObject* parent = nullptr);
    ~Befehlssperre() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const store::Common& common;
    Fensterdienste& dienste;
};

} // namespace velorin::gui

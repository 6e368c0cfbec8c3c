// The windows that take no command while a step runs: while the busy flag is held, presses,
// clicks, keys and access keys on their controls are swallowed (a beep for a press or a key),
// so that the events a step's own yields let through run nothing of theirs: no move of a card,
// no pick, no payment, no typing, no button. Mouse moves (the hover hints), the wheel, and the
// windows a step shows itself (its message boxes, the printer choice) go on as before.
#pragma once

#include <QObject>

#include <vector>

class QWidget;

namespace velorin::store {
struct Common;
}

namespace velorin::gui {

class Befehlssperre : public QObject {
  public:
    // Watches the application's events for the given windows from now on, for as long as it
    // lives.
    Befehlssperre(store::Common& common, std::vector<QWidget*> fenster, QObject* parent = nullptr);
    ~Befehlssperre() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    store::Common& common;
    std::vector<QWidget*> fenster;
};

} // namespace velorin::gui

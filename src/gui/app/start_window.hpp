// Form23, the start window: the start picture, shown for a few seconds while the program
// starts. It stays loaded, hidden, until the shut-down.
#pragma once

#include "gui/common/window_declarations.hpp"

#include <QWidget>

namespace velorin::app::ui {

// Form23: the start window.
class Form23 : public QWidget {
    Q_OBJECT
  public:
    Form23();

    // The picture box shows the picture filling the window, cut to its proportions.
    void startbildSetzen(const QPixmap& picture);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    platform::PictureBox* Picture1;
};

} // namespace velorin::app::ui

// Form21: the patient photo window. One picture box at its top left, sized to the picture; a
// click on the picture, or the close box, hides the window and puts the focus back into the
// card's notes. Its size follows the picture, not the other way round.
#pragma once

#include "gui/common/work_window.hpp"

#include <QWidget>

#include <functional>
#include <string>

namespace velorin::patients::ui {

class Form21 : public QWidget, public gui::Arbeitsfenster {
    Q_OBJECT
  public:
    // Made hidden with the program's windows; registers with the window layout.
    explicit Form21(gui::Fensterdienste& dienste);

    // Shows a photo file (JPEG, GIF or BMP); false, with nothing changed, when it cannot be
    // read. A hidden window first takes the picture's size; shown, it gets the focus.
    bool fotoZeigen(const std::string& pfad);
    // What a click on the picture does: the window hidden, the focus to the notes.
    std::function<void()> zurueck;

    platform::PictureBox* Picture1;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void verbergen();
};

} // namespace velorin::patients::ui

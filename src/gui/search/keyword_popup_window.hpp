// Form22: the keyword popup, which shows a symptom entry of the symptom-list window in full in
// a large font. A click into it hides it; F3 gives it its standard size.
#pragma once

#include "gui/common/work_window.hpp"

#include <QWidget>

#include <string_view>

class QPlainTextEdit;

namespace velorin::search::ui {

class Form22 : public QWidget, public gui::Arbeitsfenster {
    Q_OBJECT
  public:
    explicit Form22(gui::Fensterdienste& dienste);

    // The text shown (Windows-1252 bytes; CR LF breaks lines).
    void setText(std::string_view cp1252);
    QString text() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPlainTextEdit* Text1;
};

} // namespace velorin::search::ui

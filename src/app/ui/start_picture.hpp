// The start picture of the main and the start window, and the label that reports clicks.
#pragma once

#include <QLabel>
#include <QPixmap>

#include <string>

namespace velorin::app::ui {

// A label or picture box that reports a click: the left button pressed and released over it.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

// The designed start picture, shown until the family's own picture is loaded.
QPixmap designedStartPicture();

// A picture file (path in the system's encoding); a null pixmap when it cannot be read.
QPixmap loadPicture(const std::string& path);

} // namespace velorin::app::ui

// The picture box: a JPEG, GIF or BMP file shown at the box's top-left corner, the box sized
// to the picture. It reports clicks and mouse moves as a label does.
#pragma once

#include "platform/label.hpp"

#include <QPixmap>

#include <string>

namespace velorin::platform {

// A picture file (path in the system's encoding), JPEG, GIF or BMP whatever its name says;
// a null pixmap when the file is missing or cannot be read as a picture.
QPixmap loadPicture(const std::string& path);
// Whether the file can be read as a picture, judged from its header without loading it.
bool isPicture(const std::string& path);

class PictureBox : public Label {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows the picture and takes its size; the top-left corner stays where it is.
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return pixmap(); }

    // Loads and shows a picture file. False when the file is missing or unreadable: the box
    // then keeps its picture and size.
    bool loadPicture(const std::string& path);
};

} // namespace velorin::platform

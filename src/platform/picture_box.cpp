/*
 * Loads picture files through Qt's image readers and shows them in a transparent label that takes
 * each picture's size; a failed load leaves the box unchanged.
 */
#include "platform/picture_box.hpp"

#include <QFile>
#include <QImageReader>

namespace velorin::platform {

QPixmap loadPicture(const std::string& path) {
    QPixmap picture;
    picture.load(QFile::decodeName(path.c_str()));
    return picture;
}

bool isPicture(const std::string& path) {
    QImageReader reader(QFile::decodeName(path.c_str()));
    return reader.canRead();
}

PictureBox::PictureBox(QWidget* parent) : Label({}, parent) {
    setBackStyle(kTransparent);
}

void PictureBox::setPicture(const QPixmap& picture) {
    setPixmap(picture);
    // sizeHint follows the new pixmap, and resize changes only the size, so the top-left corner
    // stays where it was.
    resize(sizeHint());
}

bool PictureBox::loadPicture(const std::string& path) {
    const QPixmap picture = platform::loadPicture(path);
    if (picture.isNull()) return false;
    setPicture(picture);
    return true;
}

} // namespace velorin::platform

/*
 * Paints the start picture on a fixed 560 by 400 pixmap: a vertical colour gradient over the whole
 * area, a fan of seven translucent leaf ellipses rising from near the bottom centre, and the
 * product name and version line in serif type.
 */
#include "gui/app/start_picture.hpp"

#include "app/version.hpp"
#include "store/common.hpp"

#include <QLinearGradient>
#include <QPainter>

namespace velorin::app::ui {

QPixmap designedStartPicture() {
    constexpr int kWidth = 560;
    constexpr int kHeight = 400;
    QPixmap picture(kWidth, kHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(0x10, 0x30, 0x60));
    sky.setColorAt(1, QColor(0x20, 0x60, 0x50));
    painter.fillRect(picture.rect(), sky);

    // A few leaves for the herbs.
    painter.setPen(Qt::NoPen);
    const QColor leaf(0x80, 0xC0, 0x70, 150);
    // The leaves turn from -165 to -15 degrees, in steps of 25, about the point (280, 370). Save
    // and restore give back the untransformed painter after each leaf, so the rotations do not add
    // up.
    for (int i = 0; i < 7; ++i) {
        painter.save();
        painter.translate(kWidth / 2.0, kHeight - 30.0);
        painter.rotate(-165 + i * 25);
        painter.setBrush(leaf);
        painter.drawEllipse(QRectF(12, -14, 120, 28));
        painter.restore();
    }

    painter.setPen(QColor(0xFF, 0xFF, 0xC0));
    QFont name("Serif", 40, QFont::Bold);
    painter.setFont(name);
    painter.drawText(QRect(0, 70, kWidth, 80), Qt::AlignCenter, store::kProduktName);
    QFont edition("Serif", 16);
    edition.setItalic(true);
    painter.setFont(edition);
    painter.drawText(QRect(0, 150, kWidth, 40), Qt::AlignCenter,
                     QStringLiteral("professional  ") + PROGRAMM_VERSION);
    return picture;
}

} // namespace velorin::app::ui

/*
 * Makes the fixed-size start window with no close button, centred on the primary screen, whose
 * whole area is a picture box showing the designed start picture until startbildSetzen scales and
 * crops a later one to fit.
 */
#include "gui/app/start_window.hpp"

#include "app/version.hpp"
#include "gui/app/start_picture.hpp"
#include "platform/design_units.hpp"
#include "platform/picture_box.hpp"
#include "store/common.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace velorin::app::ui {

namespace {

// 8400 by 6000 twips are about 5.83 by 4.17 inches, which is 560 by 400 at 96 pixels per inch, the
// designed picture's own size.
constexpr double kBreite = 8400; // twips
constexpr double kHoehe = 6000;

} // namespace

Form23::Form23() {
    setObjectName("Form23");
    // Fixed single border: a title bar without buttons, no resizing. The window cannot be
    // closed while the program loads.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromStdString(std::string(store::kProduktName) + " professional   " +
                                          PROGRAMM_VERSION + "   wird geladen"));
    platform::sizeWindowTwips(this, kBreite, kHoehe);
    setFixedSize(size());

    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(rect());
    Picture1->setBackStyle(platform::kOpaque);
    Picture1->setBackColor(0x400000);
    startbildSetzen(designedStartPicture());

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void Form23::startbildSetzen(const QPixmap& picture) {
    if (picture.isNull()) return;
    // Expanding scales the picture so it covers the window on both axes, and the centred rect
    // crops the overhang. A 1120 by 600 picture in a 560 by 400 window becomes about 747 by 400
    // and loses about 93 pixels on each side.
    const QPixmap scaled =
        picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QRect ausschnitt = rect();
    ausschnitt.moveCenter(scaled.rect().center());
    Picture1->setPicture(scaled.copy(ausschnitt));
}

void Form23::closeEvent(QCloseEvent* event) {
    // Every close event is refused, so the window stays loaded. hide, as starten uses it, sends no
    // close event.
    event->ignore();
}

} // namespace velorin::app::ui

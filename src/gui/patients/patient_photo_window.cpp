#include "gui/patients/patient_photo_window.hpp"

#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "platform/design_units.hpp"
#include "platform/picture_box.hpp"

#include <QCloseEvent>

namespace velorin::patients::ui {

namespace {
// The picture box's place (twips).
constexpr double kBildLeft = 270;
constexpr double kBildTop = 255;
} // namespace

Form21::Form21(gui::Fensterdienste& dienste)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Patientenfoto) {
    setObjectName("Form21");
    setWindowTitle(" Velorin");
    // No minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName("Picture1");
    platform::placeTwips(Picture1, kBildLeft, kBildTop, 0, 0);
    connect(Picture1, &platform::PictureBox::clicked, this, [this] { verbergen(); });
    platform::sizeWindowTwips(this, 7440, 1380);
    // Its resize changes nothing inside: the picture keeps its place and size.
    anmelden(std::function<void()>());
}

bool Form21::fotoZeigen(const std::string& pfad) {
    if (!Picture1->loadPicture(pfad)) return false;
    if (!isVisible()) {
        const QRect b = Picture1->geometry();
        resize(qRound(b.width() + 2.4 * b.x()), qRound(b.height() + 3.5 * b.y()));
        show();
    }
    raise();
    activateWindow();
    setFocus();
    return true;
}

void Form21::verbergen() {
    if (!isVisible()) return;
    hide();
    if (zurueck) zurueck();
}

void Form21::closeEvent(QCloseEvent* event) {
    // The window lives as long as the program; its close box hides it like a click.
    event->ignore();
    verbergen();
}

} // namespace velorin::patients::ui

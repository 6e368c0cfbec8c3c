#include "gui/common/command_lock.hpp"

#include "store/common.hpp"
#include "store/services.hpp"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace velorin::gui {

Befehlssperre::Befehlssperre(store::Common& common, std::vector<QWidget*> fenster, QObject* parent)
    : QObject(parent), common(common), fenster(std::move(fenster)) {
    qApp->installEventFilter(this);
}

Befehlssperre::~Befehlssperre() {
    qApp->removeEventFilter(this);
}

bool Befehlssperre::eventFilter(QObject* watched, QEvent* event) {
    bool piepen = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        piepen = true;
        break;
    case QEvent::KeyPress: {
        // A modifier held down is no command yet.
        const int taste = static_cast<QKeyEvent*>(event)->key();
        piepen = taste != Qt::Key_Shift && taste != Qt::Key_Control && taste != Qt::Key_Alt &&
                 taste != Qt::Key_AltGr && taste != Qt::Key_Meta;
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    if (!common.BESCHAEFTIGT || !watched->isWidgetType()) return false;
    const QWidget* fensterDavon = static_cast<QWidget*>(watched)->window();
    if (std::find(fenster.begin(), fenster.end(), fensterDavon) == fenster.end()) return false;
    // Swallowed by the control it was meant for, it reaches none of its parents either.
    event->accept();
    if (piepen) common.sound->beep();
    return true;
}

} // namespace velorin::gui

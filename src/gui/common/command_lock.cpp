#include "gui/common/command_lock.hpp"

#include "gui/common/window_services.hpp"
#include "store/common.hpp"
#include "store/services.hpp"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace velorin::gui {

Befehlssperre::Befehlssperre(const store::Common& common, Fensterdienste& dienste, QObject* parent)
    : QObject(parent), common(common), dienste(dienste) {
    qApp->installEventFilter(this);
}

Befehlssperre::~Befehlssperre() {
    qApp->removeEventFilter(this);
}

bool Befehlssperre::eventFilter(QObject* watched, QEvent* event) {
    bool piepen = false;
    bool abbruch = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        piepen = true;
        break;
    case QEvent::KeyPress: {
        // A modifier held down is no command yet; Esc asks the step to stop.
        const auto* taste = static_cast<QKeyEvent*>(event);
        const int k = taste->key();
        abbruch = k == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier;
        piepen = !abbruch && k != Qt::Key_Shift && k != Qt::Key_Control && k != Qt::Key_Alt &&
                 k != Qt::Key_AltGr && k != Qt::Key_Meta;
        break;
    }
    case QEvent::Close:
        // Only the desktop's close box: the program's own closing goes on.
        if (!event->spontaneous()) return false;
        break;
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
    if (!common.beschaeftigt()) return false;
    // The window the event is for. The desktop's events reach a window's native window first,
    // where a press would give a box the focus (and its leave step would run) before the
    // control sees it: they are swallowed there already.
    const QWidget* fenster = nullptr;
    if (watched->isWidgetType()) {
        fenster = static_cast<QWidget*>(watched)->window();
    } else if (watched->isWindowType()) {
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == watched) fenster = w;
    }
    if (!fenster) return false;
    // A modal window the step shows (a message box, the printer choice, the file dialog) takes
    // its input, also in a list it opens (a combo box's, a completer's): a popup window of its
    // own, which no other window can open while the modal one is up, and which gets the key
    // that took the choice also just after it closed.
    if (const QWidget* modal = QApplication::activeModalWidget();
        modal &&
        (fenster == modal || modal->isAncestorOf(fenster) || fenster->windowType() == Qt::Popup))
        return false;
    // Swallowed by the control it was meant for, it reaches none of its parents either.
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    event->accept();
    // What the windows' own handlers do first: a press or a key other than Esc clears the
    // abort flag, Esc sets it.
    if (abbruch) {
        dienste.abbruchSetzen(1);
    } else if (piepen) {
        dienste.abbruchSetzen(0);
    }
    if (piepen) common.sound->beep();
    return true;
}

} // namespace velorin::gui

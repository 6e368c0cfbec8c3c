/*
 * Holds Qt's application-wide wait cursor while switched on, pushing one override cursor per
 * switch-on and popping it on switch-off or destruction.
 */
#include "platform/qt_busy_pointer.hpp"

#include <QApplication>

namespace velorin::platform {

QtBusyPointer::QtBusyPointer(bool an) {
    setBusy(an);
}

QtBusyPointer::~QtBusyPointer() {
    setBusy(false);
}

void QtBusyPointer::setBusy(bool an) {
    if (an == active_) return;
    active_ = an;
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace velorin::platform

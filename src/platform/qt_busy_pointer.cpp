#include "platform/qt_busy_pointer.hpp"

#include <QApplication>

namespace velorin::platform {

QtBusyPointer::QtBusyPointer(bool an) {
    sanduhr(an);
}

QtBusyPointer::~QtBusyPointer() {
    sanduhr(false);
}

void QtBusyPointer::sanduhr(bool an) {
    if (an == active_) return;
    active_ = an;
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace velorin::platform

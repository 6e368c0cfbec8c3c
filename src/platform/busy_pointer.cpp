/*
 * Switches the application-wide wait cursor on and off per guard: each switch-on pushes one Qt
 * override cursor and each switch-off pops one, so nested guards stack.
 */
#include "platform/busy_pointer.hpp"

#include <QApplication>

namespace velorin::platform {

BusyPointer::BusyPointer(bool an) {
    sanduhr(an);
}

BusyPointer::~BusyPointer() {
    sanduhr(false);
}

void BusyPointer::sanduhr(bool an) {
    // Ignoring a repeated state keeps pushes and pops paired, so a guard never pops another
    // guard's cursor.
    if (an == active_) return;
    active_ = an;
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace velorin::platform

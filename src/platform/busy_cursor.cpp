/*
 * Switches the application-wide wait cursor for a guard's lifetime, pushing an override cursor
 * only when the guard's state changes and popping it when the guard ends.
 */
#include "platform/busy_cursor.hpp"

#include <QApplication>

namespace velorin::platform {

BusyCursor::BusyCursor(bool an) {
    sanduhr(an);
}

BusyCursor::~BusyCursor() {
    sanduhr(false);
}

void BusyCursor::sanduhr(bool an) {
    if (an == active_) return;
    active_ = an;
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace velorin::platform

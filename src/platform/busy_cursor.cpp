#include "platform/busy_cursor.hpp"

#include <QApplication>

namespace velorin::platform {

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    restore();
}

void BusyCursor::restore() {
    if (!active_) return;
    active_ = false;
    QApplication::restoreOverrideCursor();
}

} // namespace velorin::platform

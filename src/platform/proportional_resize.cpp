/*
 * Keeps registered child widgets' geometry proportional to a watched window's size. Each entry
 * stores a widget's rectangle at the designed size, and place() scales it by factorX/factorY, the
 * current-to-designed ratios. The window's event filter relays out on each non-empty resize while
 * switched on.
 */
#include "platform/proportional_resize.hpp"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace velorin::platform {

ProportionalResize::ProportionalResize(QWidget* window, QSize designedSize, bool on)
    : QObject(window), window_(window), designed_(designedSize), on_(on) {
    window_->installEventFilter(this);
}

ProportionalResize::Entry* ProportionalResize::find(QWidget* control) {
    for (Entry& e : entries_) {
        if (e.control == control) return &e;
    }
    return nullptr;
}

void ProportionalResize::add(QWidget* control, const QRectF& designedPlace) {
    // A control already registered keeps its single entry, and only its designed place is
    // replaced.
    if (Entry* e = find(control)) {
        e->designed = designedPlace;
        return;
    }
    // Entries whose control was destroyed, leaving its QPointer null, are dropped here.
    std::erase_if(entries_, [](const Entry& e) { return e.control.isNull(); });
    entries_.push_back({control, designedPlace});
}

void ProportionalResize::add(QWidget* control) {
    // The current geometry is scaled back to the designed size. For example, with the window at
    // 800 wide against a designed 400, factorX is 2, so x=100 is stored as 50.
    const QRectF now = control->geometry();
    add(control, QRectF(now.x() / factorX(), now.y() / factorY(), now.width() / factorX(),
                        now.height() / factorY()));
}

void ProportionalResize::addControls() {
    for (QWidget* w : window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isWindow()) add(w);
}

void ProportionalResize::remove(QWidget* control) {
    std::erase_if(entries_, [control](const Entry& e) { return e.control == control; });
}

void ProportionalResize::setPlace(QWidget* control, const QRectF& place) {
    const double fx = factorX();
    const double fy = factorY();
    add(control, QRectF(place.x() / fx, place.y() / fy, place.width() / fx, place.height() / fy));
    // find cannot return null here, since add has just registered the control.
    this->place(*find(control));
}

void ProportionalResize::setOn(bool on) {
    on_ = on;
}

double ProportionalResize::factorX() const {
    // A zero size on either side gives 1.0, so there is no division by zero and no zero factor.
    return designed_.width() > 0 && window_->width() > 0 ? window_->width() / designed_.width()
                                                         : 1.0;
}

double ProportionalResize::factorY() const {
    return designed_.height() > 0 && window_->height() > 0 ? window_->height() / designed_.height()
                                                           : 1.0;
}

void ProportionalResize::place(const Entry& entry) const {
    if (entry.control.isNull()) return;
    const double fx = factorX();
    const double fy = factorY();
    auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    const QRectF& d = entry.designed;
    // Each edge is rounded on its own, so neighbours that touch as designed still touch.
    const int left = px(d.left() * fx);
    const int top = px(d.top() * fy);
    // For example, with a designed left of 10.3, a width of 20.4 and fx 1.5, left is
    // lround(15.45)=15 and right is lround(46.05)=46, so the width is 31.
    entry.control->setGeometry(left, top, px((d.left() + d.width()) * fx) - left,
                               px((d.top() + d.height()) * fy) - top);
}

void ProportionalResize::relayout() {
    for (const Entry& e : entries_)
        place(e);
}

bool ProportionalResize::eventFilter(QObject* watched, QEvent* event) {
    // A minimised window's size of nothing leaves the places as they are.
    if (watched == window_ && event->type() == QEvent::Resize && on_ && !window_->size().isEmpty())
        relayout();
    // The event is always passed on, never swallowed.
    return QObject::eventFilter(watched, event);
}

} // namespace velorin::platform

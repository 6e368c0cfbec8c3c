/*
 * Draws a record navigation bar with first, previous, next and last buttons around a caption, and
 * turns left-button clicks on them into moves of the bound table. The arrow rectangles are
 * computed from the current size on each paint and hit test, so the layout follows resizes without
 * stored geometry. A press records the arrow under the pointer, and moves keep its sunken look in
 * step with whether the pointer is still over it. A release over that same arrow calls click,
 * which moves the binding.
 */
#include "platform/data_navigator.hpp"

#include "platform/design_units.hpp"
#include "store/table_binding.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace velorin::platform {

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kButtonFace(192, 192, 192);

// A raised (or, while held, sunken) button face.
void drawButton(QPainter& p, const QRect& r, bool sunken) {
    p.fillRect(r, kButtonFace);
    // Light top and left edges with dark bottom and right edges read as raised; swapping them
    // while the button is held makes the face look pressed in.
    p.setPen(sunken ? kShadow : kHighlight);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(sunken ? kHighlight : kShadow);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// A black triangle pointing left or right, with a bar at its point for first and last.
void drawArrow(QPainter& p, const QRect& r, int arrow) {
    // The arrow height is a third of the button height but at least 4: a 20-pixel button gives h 6
    // and w 4. A bar shifts the triangle one pixel away from its side to make room.
    const int h = std::max(4, r.height() / 3);
    const int w = h / 2 + 1;
    const QPoint c = r.center();
    const bool left = arrow == DataNavigator::kFirst || arrow == DataNavigator::kPrevious;
    const bool bar = arrow == DataNavigator::kFirst || arrow == DataNavigator::kLast;
    const int x0 = c.x() - w / 2 + (bar ? (left ? 1 : -1) : 0);
    QPolygon triangle;
    if (left) {
        triangle << QPoint(x0, c.y()) << QPoint(x0 + w, c.y() - h / 2)
                 << QPoint(x0 + w, c.y() + h / 2);
    } else {
        triangle << QPoint(x0 + w, c.y()) << QPoint(x0, c.y() - h / 2) << QPoint(x0, c.y() + h / 2);
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawPolygon(triangle);
    if (bar) {
        const int x = left ? x0 - 2 : x0 + w + 1;
        p.fillRect(QRect(x, c.y() - h / 2, 2, h + 1), Qt::black);
    }
}

} // namespace

DataNavigator::DataNavigator(QWidget* parent) : ThreeDControl(QString(), kBevelNone, parent) {}

QRect DataNavigator::arrowRect(Arrow arrow) const {
    // Square buttons of the bar's height, narrower when the bar is too short for four.
    const int w = std::min(height(), width() / 4);
    // For example, at 200 by 20, w is 20, so First covers x 0–19, Previous 20–39, Next 160–179 and
    // Last 180–199; at 60 by 20, w drops to 15.
    switch (arrow) {
    case kFirst:
        return QRect(0, 0, w, height());
    case kPrevious:
        return QRect(w, 0, w, height());
    case kNext:
        return QRect(width() - 2 * w, 0, w, height());
    case kLast:
        return QRect(width() - w, 0, w, height());
    }
    return {};
}

int DataNavigator::arrowAt(const QPoint& pos) const {
    // Returns -1 over the caption area or outside all buttons.
    for (int a = kFirst; a <= kLast; ++a)
        if (arrowRect(static_cast<Arrow>(a)).contains(pos)) return a;
    return -1;
}

void DataNavigator::click(Arrow arrow) {
    // Without a bound table a click does nothing.
    if (!binding_) return;
    switch (arrow) {
    case kFirst:
        binding_->moveFirst();
        break;
    case kPrevious:
        binding_->movePrevious();
        break;
    case kNext:
        // With Stay, Next on the last row calls moveLast rather than moveNext, so the table stays
        // on its last row.
        if (nextAtLast_ == NextAtLast::Stay && binding_->lastRow()) {
            binding_->moveLast();
        } else {
            binding_->moveNext();
        }
        break;
    case kLast:
        binding_->moveLast();
        break;
    }
}

QRect DataNavigator::captionRect() const {
    // In the 200-pixel example the gap starts at x 40 with width 120, and the 2-pixel inset leaves
    // x 42 with width 116.
    const QRect zwischen(arrowRect(kPrevious).right() + 1, 0,
                         arrowRect(kNext).left() - arrowRect(kPrevious).right() - 1, height());
    return zwischen.adjusted(2, 0, -2, 0);
}

int DataNavigator::captionWidth() const {
    return captionRect().width();
}

QSize DataNavigator::sizeHint() const {
    // Each button is square with the height of a text line plus 8, so four of them plus the
    // caption and a margin make the width.
    const int h = fontMetrics().height() + 8;
    return {4 * h + captionSize().width() + 8, h};
}

void DataNavigator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colorFromBgr(backColor()));
    p.setPen(colorFromBgr(foreColor()));
    p.drawText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter, caption());
    for (int a = kFirst; a <= kLast; ++a) {
        const QRect r = arrowRect(static_cast<Arrow>(a));
        // Shrinking by one pixel keeps the bottom and right bevel lines inside the button. A
        // button shows sunken only while it is the pressed one and the pointer is still over it.
        drawButton(p, r.adjusted(0, 0, -1, -1), a == pressed_ && pressedInside_);
        drawArrow(p, r, a);
    }
}

void DataNavigator::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A press outside every button records -1, which the move and release handlers treat as no
        // press.
        pressed_ = arrowAt(event->position().toPoint());
        pressedInside_ = pressed_ >= 0;
        update();
    }
    ThreeDControl::mousePressEvent(event);
}

void DataNavigator::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Repaints only when the pointer crosses the pressed button's edge.
    if (pressed_ >= 0 && pressedInside_ != (arrowAt(pos) == pressed_)) {
        pressedInside_ = !pressedInside_;
        update();
    }
    ThreeDControl::mouseMoveEvent(event);
}

void DataNavigator::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The state is cleared before click, so the bar is drawn raised again even though the move
        // runs from inside this handler. A release away from the pressed button cancels the click.
        const int arrow = pressed_;
        pressed_ = -1;
        pressedInside_ = false;
        update();
        if (arrow >= 0 && arrowAt(event->position().toPoint()) == arrow)
            click(static_cast<Arrow>(arrow));
    }
    ThreeDControl::mouseReleaseEvent(event);
}

} // namespace velorin::platform

/*
 * Draws the label itself: an opaque fill in the BGR back colour, an optional one-pixel black
 * border, then either the picture or the text clipped to the area inside the border. The size hint
 * measures the text unwrapped, plus the border on each side. A left press and a left release over
 * the label give clicked; every mouse move emits its position.
 */
#include "platform/label.hpp"

#include "platform/design_units.hpp"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace velorin::platform {

namespace {

// No mnemonic flag: "&" is drawn as such. Blanks at both ends of a line take their room.
constexpr int kTextFlags = Qt::TextWordWrap | Qt::TextIncludeTrailingSpaces | Qt::TextExpandTabs;

} // namespace

Label::Label(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true); // mouse moves are reported without a button held
    setText(text);
}

void Label::setBackColor(std::uint32_t bgr) {
    backColor_ = bgr;
    update();
}

void Label::setForeColor(std::uint32_t bgr) {
    foreColor_ = bgr;
    update();
}

void Label::setBackStyle(int style) {
    backStyle_ = style;
    // Only an opaque label fills its whole rect, so only then may Qt skip erasing behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, style == kOpaque);
    update();
}

void Label::setBorderStyle(int style) {
    borderStyle_ = style;
    // The border width enters sizeHint, so layouts must ask again.
    updateGeometry();
    update();
}

QSize Label::sizeHint() const {
    // Without word wrap the hint is one line, e.g. text 50x14 with a border gives 52x16.
    const QSize content = pixmap().isNull()
                              ? fontMetrics().size(kTextFlags & ~Qt::TextWordWrap, text())
                              : pixmap().deviceIndependentSize().toSize();
    return content + 2 * QSize(borderWidth(), borderWidth());
}

void Label::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    if (backStyle_ == kOpaque) p.fillRect(rect(), colorFromBgr(backColor_));
    const int border = borderWidth();
    if (border > 0) {
        p.setPen(Qt::black);
        // Shrinking by one keeps the right and bottom lines of the rectangle inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect inner = rect().adjusted(border, border, -border, -border);
    p.setClipRect(inner);
    if (!pixmap().isNull()) {
        p.drawPixmap(inner.topLeft(), pixmap());
        return;
    }
    p.setPen(colorFromBgr(foreColor_));
    // Only the horizontal alignment is kept, so text always starts at the top.
    const int horizontal = static_cast<int>(alignment() & Qt::AlignHorizontal_Mask);
    p.drawText(inner, horizontal | Qt::AlignTop | kTextFlags, text());
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    event->accept();
    emit mouseMove(pos.x(), pos.y());
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label cancels the click, even after a left press on it.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

} // namespace velorin::platform

/*
 * Implements the bubble as a QWidget that paints its text on one line over its background colour.
 * It also serves the bubble rules' interface, whose calls turn UTF-8 text and fractional sizes
 * into the widget's text and geometry. The constructor starts the hiding timer, whose one tick
 * hides the bubble and stops the timer; it runs again only if restarted through timer1().
 */
#include "platform/speech_bubble.hpp"

#include "platform/design_units.hpp"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace velorin::platform {

QtSpeechBubble::QtSpeechBubble(QWidget* parent) : QWidget(parent) {
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    setFont(font);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // mouse moves are reported without a button held
    // paintEvent fills the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    timer1_.setInterval(kTimerInterval);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        hide();
        timer1_.stop();
    });
    timer1_.start();
}

void QtSpeechBubble::setText(const QString& text) {
    text_ = text;
    update();
}

int QtSpeechBubble::textWidth(const QString& text) const {
    return fontMetrics().horizontalAdvance(text);
}

void QtSpeechBubble::setBackColor(std::uint32_t bgr) {
    backColor_ = bgr;
    update();
}

void QtSpeechBubble::setPlace(double left, double top, double width, double height) {
    // lround rounds halves away from zero: a left of 10.5 becomes 11.
    auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    setGeometry(px(left), px(top), px(width), px(height));
}

void QtSpeechBubble::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.fillRect(rect(), colorFromBgr(backColor_));
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
}

void QtSpeechBubble::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    event->accept();
    emit mouseMove(pos.x(), pos.y());
}

double QtSpeechBubble::textBreite(const std::string& text) const {
    // Fractional metrics, unlike textWidth's whole pixels, so the rules can add widths without
    // rounding errors piling up.
    return QFontMetricsF(font()).horizontalAdvance(QString::fromStdString(text));
}

double QtSpeechBubble::zeilenHoehe() const {
    return QFontMetricsF(font()).height();
}

double QtSpeechBubble::innenBreite() const {
    const QWidget* fenster = parentWidget();
    // Without a parent the inner width is 0.
    return fenster ? fenster->width() : 0;
}

void QtSpeechBubble::setzen(const std::string& text, double left, double top, double breite,
                            double hoehe) {
    setText(QString::fromStdString(text));
    // Ceiling first, so a size of 40.2 becomes 41 rather than 40 and the text is not clipped.
    setPlace(left, top, std::ceil(breite), std::ceil(hoehe));
    // Drawn above the sibling controls of the window.
    raise();
}

void QtSpeechBubble::anzeigen(bool sichtbar) {
    setVisible(sichtbar);
}

bool QtSpeechBubble::angezeigt() const {
    // Reports the bubble's own shown state, even while its window is hidden.
    return !isHidden();
}

} // namespace velorin::platform

#include "platform/speech_bubble.hpp"

#include "platform/design_units.hpp"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace velorin::platform {

SpeechBubble::SpeechBubble(QWidget* parent) : QWidget(parent) {
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    setFont(font);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // mouse moves are reported without a button held
    setAttribute(Qt::WA_OpaquePaintEvent);

    timer1_.setInterval(kTimerInterval);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        hide();
        timer1_.stop();
    });
    timer1_.start();
}

void SpeechBubble::setText(const QString& text) {
    text_ = text;
    update();
}

int SpeechBubble::textWidth(const QString& text) const {
    return fontMetrics().horizontalAdvance(text);
}

void SpeechBubble::setBackColor(std::uint32_t bgr) {
    backColor_ = bgr;
    update();
}

void SpeechBubble::setPlace(double left, double top, double width, double height) {
    auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    setGeometry(px(left), px(top), px(width), px(height));
}

void SpeechBubble::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.fillRect(rect(), colorFromBgr(backColor_));
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
}

void SpeechBubble::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    event->accept();
    emit mouseMove(pos.x(), pos.y());
}

double SpeechBubble::textBreite(const std::string& text) const {
    return QFontMetricsF(font()).horizontalAdvance(QString::fromStdString(text));
}

double SpeechBubble::zeilenHoehe() const {
    return QFontMetricsF(font()).height();
}

double SpeechBubble::innenBreite() const {
    const QWidget* fenster = parentWidget();
    return fenster ? fenster->width() : 0;
}

void SpeechBubble::setzen(const std::string& text, double left, double top, double breite,
                          double hoehe) {
    setText(QString::fromStdString(text));
    setPlace(left, top, std::ceil(breite), std::ceil(hoehe));
    raise();
}

void SpeechBubble::anzeigen(bool sichtbar) {
    setVisible(sichtbar);
}

bool SpeechBubble::angezeigt() const {
    return !isHidden();
}

} // namespace velorin::platform

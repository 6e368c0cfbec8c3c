/*
 * Shrinks a control's font until its caption fits the visible width. Each fit starts from the size
 * stored in the control's property, so a control that was shrunk can grow again.
 */
#include "platform/caption_fit.hpp"

#include "platform/threed_controls.hpp"

#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace velorin::platform {

namespace {

const char* const kDesignSchrift = "designSchrift";

} // namespace

QFont passendeSchrift(QFont schrift, double groesse, const QString& text, int platz, int flags) {
    // For example, starting at 10 points with a caption too wide at 10 and at 9.75 but fitting at
    // 9.5, the result is 9.5. A start at or below 6 returns after one measurement.
    for (;; groesse -= 0.25) {
        schrift.setPointSizeF(groesse);
        if (groesse <= 6 || QFontMetrics(schrift).size(flags, text).width() <= platz) break;
    }
    return schrift;
}

void designSchriftMerken(QWidget* control) {
    designSchriftMerken(control, control->font().pointSizeF());
}

void designSchriftMerken(QWidget* control, double groesse) {
    control->setProperty(kDesignSchrift, groesse);
}

namespace {

void einpassenIn(QWidget* control, const QString& caption, int platz) {
    double groesse = control->property(kDesignSchrift).toDouble();
    // Without a stored design size the property reads as 0, and the current size is the start.
    if (groesse <= 0) groesse = control->font().pointSizeF();
    control->setFont(
        passendeSchrift(control->font(), groesse, caption, platz, Qt::TextShowMnemonic));
}

// The part of a control's width its window shows, less a margin.
int sichtbareBreite(const QWidget* control) {
    // For example, a 300-pixel control in a 250-pixel window gets 242; the control needs a parent.
    return std::min(control->width(), control->parentWidget()->width()) - 8;
}

} // namespace

void einpassen(QWidget* control, const QString& caption) {
    einpassenIn(control, caption, sichtbareBreite(control));
}

void einpassen(ThreeDControl* control) {
    einpassenIn(control, control->caption(),
                std::min(control->captionWidth(), sichtbareBreite(control)));
}

} // namespace velorin::platform

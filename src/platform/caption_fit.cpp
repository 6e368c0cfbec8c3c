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

void designSchriftMerken(QWidget* control) {
    designSchriftMerken(control, control->font().pointSizeF());
}

void designSchriftMerken(QWidget* control, double groesse) {
    control->setProperty(kDesignSchrift, groesse);
}

void einpassen(QWidget* control, const QString& caption) {
    QFont f = control->font();
    double groesse = control->property(kDesignSchrift).toDouble();
    if (groesse <= 0) groesse = f.pointSizeF();
    const int platz = std::min(control->width(), control->parentWidget()->width()) - 8;
    for (;; groesse -= 0.25) {
        f.setPointSizeF(groesse);
        if (groesse <= 6 || QFontMetrics(f).size(Qt::TextShowMnemonic, caption).width() <= platz)
            break;
    }
    control->setFont(f);
}

void einpassen(ThreeDControl* control) {
    einpassen(control, control->caption());
}

} // namespace velorin::platform

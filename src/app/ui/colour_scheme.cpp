/*
 * Applies the TCM colour scheme to one window. The scheme rows for the window's object name are
 * read in order, and each row's control is looked up among the window's children. An empty control
 * name stands for the window itself. The row's property is then set on that control. Mask labels
 * take colours, border and back style through their own setters; other widgets take them through
 * palette roles, frame shape, auto-fill and size.
 */
#include "app/ui/colour_scheme.hpp"

#include "cards/masks/colour_scheme.hpp"
#include "platform/design_units.hpp"
#include "platform/label.hpp"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QString>
#include <QWidget>

namespace velorin::app::ui {

namespace {

using cards::masks::SchemeProperty;

// Lists and text boxes take their colours on their field, other controls on their area.
void farbeSetzen(QWidget* w, bool hintergrund, std::uint32_t bgr) {
    // Scroll areas (lists, text boxes) colour their field with the Base and Text roles; other
    // widgets use Window and WindowText. A Window colour only shows on a child widget once
    // auto-fill is on, hence the last line.
    const bool feld = qobject_cast<QAbstractScrollArea*>(w) != nullptr;
    QPalette palette = w->palette();
    const QPalette::ColorRole rolle = hintergrund ? (feld ? QPalette::Base : QPalette::Window)
                                                  : (feld ? QPalette::Text : QPalette::WindowText);
    palette.setColor(rolle, platform::colorFromBgr(bgr));
    w->setPalette(palette);
    if (hintergrund && !feld) w->setAutoFillBackground(true);
}

} // namespace

void farbschemaAnwenden(QWidget& fenster, std::int16_t labelRahmen) {
    const std::string name = fenster.objectName().toStdString();
    for (const auto& row : cards::masks::rowsOf(cards::masks::FARBSCHEMA_TCM(labelRahmen), name)) {
        QWidget* w = row.control.empty()
                         ? &fenster
                         : fenster.findChild<QWidget*>(QString::fromUtf8(
                               row.control.data(), static_cast<qsizetype>(row.control.size())));
        // A control that the scheme names but this window lacks is skipped, and the rest of the
        // rows still apply.
        if (!w) continue;
        // The mask labels keep their colours, border and back style themselves.
        if (auto* label = qobject_cast<platform::Label*>(w)) {
            // Every label case continues with the next row, so a label never reaches the generic
            // switch below, except for Height, which breaks out to it and resizes the label like
            // any widget.
            switch (row.property) {
            case SchemeProperty::BackColor:
                label->setBackColor(row.value);
                continue;
            case SchemeProperty::ForeColor:
                label->setForeColor(row.value);
                continue;
            case SchemeProperty::BorderStyle:
                label->setBorderStyle(static_cast<int>(row.value));
                continue;
            case SchemeProperty::BackStyle:
                label->setBackStyle(static_cast<int>(row.value));
                continue;
            case SchemeProperty::Height:
                break;
            }
        }
        switch (row.property) {
        case SchemeProperty::BackColor:
        case SchemeProperty::ForeColor:
            farbeSetzen(w, row.property == SchemeProperty::BackColor, row.value);
            break;
        case SchemeProperty::BorderStyle:
            if (auto* rahmen = qobject_cast<QFrame*>(w))
                rahmen->setFrameShape(row.value == 1 ? QFrame::Box : QFrame::NoFrame);
            break;
        case SchemeProperty::BackStyle:
            w->setAutoFillBackground(row.value == 1);
            break;
        case SchemeProperty::Height:
            // Height keeps the current width; e.g. a row value of 300 makes the widget 300 pixels
            // tall.
            w->resize(w->width(), static_cast<int>(row.value));
            break;
        }
    }
}

} // namespace velorin::app::ui

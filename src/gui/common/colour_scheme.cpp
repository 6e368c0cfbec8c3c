/*
 * Applies the colour scheme's rows and the fixed field colours to one window, picking the rows by
 * the window's object name. Both entry points look up each row's control through steuerelement and
 * skip rows whose control the window lacks. Colours go through farbeSetzen, which uses the
 * platform controls' own colour setters where it can and otherwise the widget's palette. Rows are
 * applied in table order, so a later row for the same control and property wins.
 */
#include "gui/common/colour_scheme.hpp"

#include "app/family.hpp"
#include "cards/masks/colour_scheme_table.hpp"
#include "platform/design_units.hpp"
#include "platform/label.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace velorin::gui {

namespace {

using cards::masks::SchemeProperty;

// The platform's controls keep their colours themselves; lists and text boxes take theirs on
// their field, other controls on their area.
void farbeSetzen(QWidget* w, bool hintergrund, std::uint32_t bgr) {
    // Each branch returns, so a platform control never also gets its palette changed.
    if (auto* label = qobject_cast<platform::Label*>(w)) {
        hintergrund ? label->setBackColor(bgr) : label->setForeColor(bgr);
        return;
    }
    if (auto* knopf = qobject_cast<platform::ThreeDControl*>(w)) {
        hintergrund ? knopf->setBackColor(bgr) : knopf->setForeColor(bgr);
        return;
    }
    // Only the background is set this way; a foreground colour for a rich text field or a speech
    // bubble falls through to the palette below.
    if (auto* feld = qobject_cast<platform::RichTextField*>(w); feld && hintergrund) {
        feld->setBackColor(bgr);
        return;
    }
    if (auto* blase = qobject_cast<platform::QtSpeechBubble*>(w); blase && hintergrund) {
        blase->setBackColor(bgr);
        return;
    }
    // For example, a QListWidget's background goes to Base and a plain label-like QWidget's
    // foreground to WindowText.
    const bool feld =
        qobject_cast<QAbstractScrollArea*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr;
    QPalette palette = w->palette();
    const QPalette::ColorRole rolle = hintergrund ? (feld ? QPalette::Base : QPalette::Window)
                                                  : (feld ? QPalette::Text : QPalette::WindowText);
    palette.setColor(rolle, platform::colorFromBgr(bgr));
    w->setPalette(palette);
    // Qt paints the Window role only when auto-fill is on; a field paints its Base role itself.
    if (hintergrund && !feld) w->setAutoFillBackground(true);
}

QWidget* steuerelement(QWidget& fenster, std::string_view name) {
    // An empty control name means the row is for the window itself.
    if (name.empty()) return &fenster;
    // findChild searches recursively and takes the first child with that object name.
    return fenster.findChild<QWidget*>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace

void farbschemaAnwenden(QWidget& fenster, std::int16_t labelRahmen) {
    const std::string name = fenster.objectName().toStdString();
    // The table is chosen by labelRahmen, then narrowed to the rows of this window's object name.
    for (const auto& row : cards::masks::rowsOf(cards::masks::FARBSCHEMA_TCM(labelRahmen), name)) {
        QWidget* w = steuerelement(fenster, row.control);
        if (!w) continue;
        switch (row.property) {
        case SchemeProperty::BackColor:
        case SchemeProperty::ForeColor:
            farbeSetzen(w, row.property == SchemeProperty::BackColor, row.value);
            break;
        // Only labels and frames take a border; value 1 gives a box frame, any other value none,
        // and other widgets ignore the row.
        case SchemeProperty::BorderStyle:
            if (auto* label = qobject_cast<platform::Label*>(w))
                label->setBorderStyle(static_cast<int>(row.value));
            else if (auto* rahmen = qobject_cast<QFrame*>(w))
                rahmen->setFrameShape(row.value == 1 ? QFrame::Box : QFrame::NoFrame);
            break;
        case SchemeProperty::BackStyle:
            if (auto* label = qobject_cast<platform::Label*>(w))
                label->setBackStyle(static_cast<int>(row.value));
            else
                w->setAutoFillBackground(row.value == 1);
            break;
        case SchemeProperty::Height:
            // Only the height changes; the width stays as it is.
            w->resize(w->width(), static_cast<int>(row.value));
            break;
        }
    }
}

void feldfarbenAnwenden(QWidget& fenster) {
    const std::string name = fenster.objectName().toStdString();
    // The table holds the entries of all windows; only those naming this window's object name are
    // applied.
    for (const app::FeldFarbe& f : app::FELDFARBEN_SETZEN()) {
        if (name != f.window) continue;
        QWidget* w = steuerelement(fenster, f.control);
        if (!w) continue;
        // The background is always set; the foreground only when the entry has one, otherwise the
        // control keeps its own.
        farbeSetzen(w, true, f.backColor);
        if (f.foreColor) farbeSetzen(w, false, *f.foreColor);
    }
}

} // namespace velorin::gui

/*
 * Keeps the bound boxes' text in step with a store binding both ways: the binding calls the
 * BoundView methods to fill the boxes, and each editable box's change signal writes its text back
 * to the binding. The filling_ flag keeps text that the program puts into a box from being sent
 * back as an edit.
 */
#include "platform/bound_widgets.hpp"

#include "platform/cp1252_text.hpp"
#include "platform/rich_text_field.hpp"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace velorin::platform {

BoundWidgets::BoundWidgets(store::BoundValues& binding, QObject* parent)
    : QObject(parent), binding_(binding) {
    // Registers as the binding's view so its fills and sets reach these boxes; the destructor
    // undoes this so the binding never calls a destroyed view.
    binding_.setBoundView(this);
}

BoundWidgets::~BoundWidgets() {
    binding_.setBoundView(nullptr);
}

void BoundWidgets::add(QWidget* widget, int column, Kind kind) {
    boxes_.push_back({widget, column, kind});
    // A destroyed widget is dropped from boxes_, so later fills never touch it.
    connect(widget, &QObject::destroyed, this, [this, widget] {
        std::erase_if(boxes_, [widget](const Box& b) { return b.widget == widget; });
    });
    fill(boxes_.back());
}

void BoundWidgets::bind(QLineEdit* box, int column) {
    add(box, column, Kind::LineEdit);
    connect(box, &QLineEdit::textChanged, this, [this, box, column] {
        // Skipped while fill sets the text, which would otherwise send the stored value back to
        // the binding as a change.
        if (!filling_) binding_.setValue(column, toCp1252(box->text()));
    });
}

void BoundWidgets::bind(RichTextField* box, int column) {
    add(box, column, Kind::RichText);
    connect(box, &RichTextField::changed, this, [this, box, column] {
        if (!filling_) binding_.setValue(column, box->text());
    });
}

void BoundWidgets::bind(QLabel* label, int column) {
    // Plain text format keeps a stored value that contains markup from being rendered as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    add(label, column, Kind::Label);
}

std::string BoundWidgets::text(const Box& box) {
    switch (box.kind) {
    case Kind::LineEdit:
        return toCp1252(static_cast<QLineEdit*>(box.widget)->text());
    case Kind::RichText:
        return static_cast<RichTextField*>(box.widget)->text();
    case Kind::Label:
        return toCp1252(static_cast<QLabel*>(box.widget)->text());
    }
    return {};
}

// A box already showing the value is left alone, so its caret and selection stay.
void BoundWidgets::fill(const Box& box) {
    const std::string& value = binding_.value(box.column);
    // Both sides are compared as Windows-1252 bytes: a box already showing "Müller" against the
    // stored bytes for "Müller" is not set again, so its caret stays where it is.
    if (text(box) == value) return;
    filling_ = true;
    switch (box.kind) {
    case Kind::LineEdit:
        static_cast<QLineEdit*>(box.widget)->setText(fromCp1252(value));
        break;
    case Kind::RichText:
        static_cast<RichTextField*>(box.widget)->setText(value);
        break;
    case Kind::Label:
        static_cast<QLabel*>(box.widget)->setText(fromCp1252(value));
        break;
    }
    filling_ = false;
}

void BoundWidgets::boundValuesFilled() {
    for (const Box& box : boxes_)
        fill(box);
}

// A bound label shows the value as read: it is filled again with the others, not while the
// value is typed or set.
void BoundWidgets::boundValueSet(int position) {
    for (const Box& box : boxes_)
        if (box.column == position && box.kind != Kind::Label) fill(box);
}

} // namespace velorin::platform

// The link between a table binding and the boxes bound to its columns (line edits, the
// rich-text field, a label). Whenever the binding has read its values (a move, an open, a
// write) the boxes show them; every change of a box's text after that, typed or set by the
// program, goes to the binding, which marks the value changed while it differs from the stored
// text. A label only shows its column.
#pragma once

#include "store/table_binding.hpp"

#include <QObject>

#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace velorin::platform {

class RichTextField;

class BoundWidgets : public QObject, public store::BoundView {
  public:
    explicit BoundWidgets(store::BoundValues& binding, QObject* parent = nullptr);
    ~BoundWidgets() override;
    BoundWidgets(const BoundWidgets&) = delete;
    BoundWidgets& operator=(const BoundWidgets&) = delete;

    // Binds a box to a column (a position of the binding's table) and shows its value.
    void bind(QLineEdit* box, int column);
    void bind(RichTextField* box, int column);
    void bind(QLabel* label, int column);

    void boundValuesFilled() override;
    void boundValueSet(int position) override;

  private:
    enum class Kind { LineEdit, RichText, Label };
    struct Box {
        QWidget* widget;
        int column;
        Kind kind;
    };

    void add(QWidget* widget, int column, Kind kind);
    void fill(const Box& box);
    // The box's text as Windows-1252 bytes.
    static std::string text(const Box& box);

    store::BoundValues& binding_;
    std::vector<Box> boxes_;
    bool filling_ = false;
};

} // namespace velorin::platform

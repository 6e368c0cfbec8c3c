// The navigator bar of a table binding (the data control's visible part): arrows to the first
// and previous row at the left, to the next and last row at the right, the caption between
// them; caption, colours and mouse signals are those of the 3-D controls. An arrow moves the
// binding when the left button is released over the arrow it was pressed on; the release is
// reported (mouseUp) after that move.
#pragma once

#include "platform/threed_controls.hpp"

namespace velorin::store {
class TableMoves;
}

namespace velorin::platform {

class DataNavigator : public ThreeDControl {
    Q_OBJECT
  public:
    enum Arrow : int { kFirst, kPrevious, kNext, kLast };
    // What the next arrow does on the last row: stay there (a move to the last row), or move
    // on to the end, where a new record is typed.
    enum class NextAtLast { Stay, ReachEnd };

    explicit DataNavigator(QWidget* parent = nullptr);

    void setBinding(store::TableMoves* binding) { binding_ = binding; }
    store::TableMoves* binding() const { return binding_; }

    NextAtLast nextAtLast() const { return nextAtLast_; }
    void setNextAtLast(NextAtLast rule) { nextAtLast_ = rule; }

    // Where an arrow stands, in pixels of the bar.
    QRect arrowRect(Arrow arrow) const;

    // The move of an arrow, as a click on it makes it.
    void click(Arrow arrow);

    QSize sizeHint() const override;
    // The room between the inner arrows.
    int captionWidth() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The arrow at a position, or -1.
    int arrowAt(const QPoint& pos) const;
    // Where the caption is drawn.
    QRect captionRect() const;

    store::TableMoves* binding_ = nullptr;
    NextAtLast nextAtLast_ = NextAtLast::ReachEnd;
    int pressed_ = -1;           // the arrow the left button went down on
    bool pressedInside_ = false; // and the mouse is over it: it shows sunken
};

} // namespace velorin::platform

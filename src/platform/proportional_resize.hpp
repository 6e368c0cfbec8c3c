// The window-resize control: keeps each registered control's place and size in proportion to
// the window's inner size against the size the window was designed at. When the window's
// size changes, left and width scale with its width, top and height with its height; fonts
// are not scaled. Controls that are not registered are left alone.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include <vector>

namespace velorin::platform {

class ProportionalResize : public QObject {
    Q_OBJECT
  public:
    // window: the area whose size the places refer to (the window, or its area below a menu
    // bar); designedSize: that area's size in pixels as designed. Switched off, a change of
    // the window's size moves nothing.
    ProportionalResize(QWidget* window, QSize designedSize, bool on = true);

    // Registers a control with its place at the designed size, in pixels of its parent
    // (a control in a frame keeps its place in the frame, scaled by the window's proportions).
    void add(QWidget* control, const QRectF& designedPlace);
    // Registers a control where it stands now, taken as its place at the window's current size.
    void add(QWidget* control);
    // Registers every control placed directly on the window, where it stands now; popups and
    // other windows among its children are left out.
    void addControls();
    void remove(QWidget* control);

    // A place the program sets at run time, in pixels at the window's current size: the
    // control moves there, and later sizes keep it in proportion. A control not yet
    // registered is registered by it.
    void setPlace(QWidget* control, const QRectF& place);

    bool isOn() const { return on_; }
    void setOn(bool on);

    // Places every registered control for the window's current size, whether on or off.
    void relayout();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Entry {
        QPointer<QWidget> control;
        QRectF designed; // at the designed size
    };

    Entry* find(QWidget* control);
    // The window's current size against the designed one, per direction.
    double factorX() const;
    double factorY() const;
    void place(const Entry& entry) const;

    QWidget* window_;
    QSizeF designed_;
    bool on_;
    std::vector<Entry> entries_;
};

} // namespace velorin::platform

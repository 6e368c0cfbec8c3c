// The steps every work window takes when it is built and shown: its key preview, the mouse
// moves and events of its controls reported to it, the resize control over its controls, its
// registration with the window layout and its resize event passed on to it, and bringing it to
// the front. A window derives from it next to its Qt class (QWidget, QDialog, QMainWindow) and
// takes the steps in the order it needs.
#pragma once

#include "gui/common/window_declarations.hpp"
#include "layout/window_geometry.hpp"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace velorin::gui {

// Shows a window when hidden and raises it; with aktivieren it gets the focus.
void vorholen(QWidget& fenster, bool aktivieren = true);

// A command button of the design on the window, named "SSCommand<nr>", placed and sized in
// twips; gestalten sets its colours and font before its design font is remembered and its
// caption fitted to it.
platform::SSCommand* befehlsknopf(QWidget& fenster, int nr, const char* caption,
                                  const QRectF& twips,
                                  const std::function<void(platform::SSCommand&)>& gestalten = {});

class Arbeitsfenster {
  public:
    Arbeitsfenster(const Arbeitsfenster&) = delete;
    Arbeitsfenster& operator=(const Arbeitsfenster&) = delete;

  protected:
    // The controls of a window the layout knows by name (its font set, the controls it places).
    using Steuerliste = std::vector<std::pair<std::string, QWidget*>>;

    // fenster: the window itself, already built as a widget; welches: which window it is to the
    // layout.
    Arbeitsfenster(QWidget& fenster, Fensterdienste& dienste, layout::Fenster welches);
    ~Arbeitsfenster() = default;

    // The window's key preview: taste runs on every key-down of its controls before theirs,
    // zeichen (if given) on every key-press.
    platform::KeyPreview* tastenVorschau(std::function<void(int& keyCode, int shift)> taste,
                                         std::function<void(int& keyAscii)> zeichen = {});
    // A key-press handler that swallows a typed Enter, so that it goes no further (the boxes
    // do not beep).
    static void ohneEnter(int& keyAscii);

    // The controls' mouse moves reach the window (hover texts, status line) and its event
    // filter sees their events first.
    void mausVerfolgen(QWidget* steuer);
    void mausVerfolgen(std::initializer_list<QWidget*> steuer);
    void mausVerfolgen(const QList<QWidget*>& steuer);
    // The same for the window itself and its controls (directly on it, or all of them).
    void fensterVerfolgen(bool alle = false);
    // The window's event filter sees the controls' events first (no mouse tracking).
    void ereignisseSehen(const QList<QWidget*>& steuer);
    // The window's controls (directly on it, or all of them), popups and other windows left out.
    QList<QWidget*> steuerelemente(bool alle = false) const;

    // The resize control over the window at its current size, taken as the designed one.
    platform::ProportionalResize& proportionalAnpassen();
    // The same, with the given controls registered where they stand.
    platform::ProportionalResize& proportionalAnpassen(std::initializer_list<QWidget*> steuer);

    // Registers the window with the window layout: its resize rule (the layout's own when
    // none is given), its named controls and the unit of its places.
    void anmelden(Steuerliste steuer = {});
    void anmelden(std::function<void()> groessenRegel, Steuerliste steuer = {},
                  QSizeF einheit = {1, 1});
    // The end of a window's build: the window at its designed size (twips), the resize control
    // over all its controls at that size, and its registration with the window layout (as
    // anmelden).
    void fertigstellen(double breite, double hoehe, Steuerliste steuer = {});
    void fertigstellen(double breite, double hoehe, std::function<void()> groessenRegel,
                       Steuerliste steuer = {}, QSizeF einheit = {1, 1});
    // Passes the window's resize event on to the layout (its resize rule runs).
    void groesseGeaendert();

    // Shows the window when hidden, raises it and gives it the focus.
    void vorholen();

    Fensterdienste& dienste;
    platform::ProportionalResize* ReSize1 = nullptr;

  private:
    // The window layout's own resize rule for this window.
    std::function<void()> layoutRegel();

    QWidget& fenster_;
    layout::Fenster welches_;
};

} // namespace velorin::gui

/*
 * Carries out the shared build steps of a work window on the QWidget it wraps: the key preview,
 * mouse tracking and event filters routed to the window, the proportional resize control, and
 * registration with the window layout. Registration and resize calls go to dienste.fenster() under
 * the window's layout identity welches_, and groesseGeaendert makes the layout run that window's
 * resize rule. fertigstellen is the usual last build step: it sizes the window, builds the resize
 * control over all controls at that size, then registers. Two free helpers bring any window to the
 * front and make a design command button.
 */
#include "gui/common/work_window.hpp"

#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "layout/window_layout.hpp"
#include "platform/caption_fit.hpp"
#include "platform/design_units.hpp"
#include "platform/key_preview.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/threed_controls.hpp"

#include <QWidget>

namespace velorin::gui {

Arbeitsfenster::Arbeitsfenster(QWidget& fenster, Fensterdienste& dienste, layout::Fenster welches)
    : dienste(dienste), fenster_(fenster), welches_(welches) {}

platform::KeyPreview* Arbeitsfenster::tastenVorschau(std::function<void(int&, int)> taste,
                                                     std::function<void(int&)> zeichen) {
    // Parented to the window, so Qt deletes it with the window; the caller gets the pointer
    // without owning it.
    auto* vorschau = new platform::KeyPreview(&fenster_);
    // The window is the connection's context, so the handlers are dropped when the window is
    // destroyed.
    QObject::connect(vorschau, &platform::KeyPreview::keyDown, &fenster_, std::move(taste));
    if (zeichen)
        QObject::connect(vorschau, &platform::KeyPreview::keyPress, &fenster_, std::move(zeichen));
    return vorschau;
}

void Arbeitsfenster::ohneEnter(int& keyAscii) {
    // The handler gets the key by reference; setting it to 0 swallows the typed Enter.
    if (keyAscii == platform::kKeyReturn) keyAscii = 0;
}

void Arbeitsfenster::mausVerfolgen(QWidget* steuer) {
    // Tracking delivers move events without a button held; the filter routes them to the window's
    // eventFilter, which must handle them.
    steuer->setMouseTracking(true);
    steuer->installEventFilter(&fenster_);
}

void Arbeitsfenster::mausVerfolgen(std::initializer_list<QWidget*> steuer) {
    for (QWidget* w : steuer)
        mausVerfolgen(w);
}

void Arbeitsfenster::mausVerfolgen(const QList<QWidget*>& steuer) {
    for (QWidget* w : steuer)
        mausVerfolgen(w);
}

void Arbeitsfenster::fensterVerfolgen(bool alle) {
    // The window itself first, then its controls.
    mausVerfolgen(&fenster_);
    mausVerfolgen(steuerelemente(alle));
}

void Arbeitsfenster::ereignisseSehen(const QList<QWidget*>& steuer) {
    for (QWidget* w : steuer)
        w->installEventFilter(&fenster_);
}

QList<QWidget*> Arbeitsfenster::steuerelemente(bool alle) const {
    QList<QWidget*> steuer = fenster_.findChildren<QWidget*>(
        QString(), alle ? Qt::FindChildrenRecursively : Qt::FindDirectChildrenOnly);
    // Children that are windows of their own (popups, dialogs parented to it) are dropped.
    steuer.removeIf([](const QWidget* w) { return w->isWindow(); });
    return steuer;
}

platform::ProportionalResize& Arbeitsfenster::proportionalAnpassen() {
    // Each call makes a new control parented to the window and ReSize1 points at the latest; the
    // current size is taken as the designed one, so the window must already have that size.
    ReSize1 = new platform::ProportionalResize(&fenster_, fenster_.size());
    return *ReSize1;
}

platform::ProportionalResize&
Arbeitsfenster::proportionalAnpassen(std::initializer_list<QWidget*> steuer) {
    platform::ProportionalResize& anpassung = proportionalAnpassen();
    for (QWidget* w : steuer)
        anpassung.add(w);
    return anpassung;
}

std::function<void()> Arbeitsfenster::layoutRegel() {
    // The rule asks dienste for a fresh layout on each run and applies it to this window's
    // identity; it captures this, so it must not outlive the window.
    return [this] { dienste.fensterlayout().GROESSEN_REGEL(welches_); };
}

void Arbeitsfenster::anmelden(Steuerliste steuer) {
    anmelden(layoutRegel(), std::move(steuer));
}

void Arbeitsfenster::anmelden(std::function<void()> groessenRegel, Steuerliste steuer,
                              QSizeF einheit) {
    // The adapter keeps the widget under welches_, sets the named controls to their design fonts
    // and watches the window's events.
    dienste.fenster().anmelden(welches_, &fenster_, std::move(groessenRegel), std::move(steuer),
                               einheit);
}

void Arbeitsfenster::fertigstellen(double breite, double hoehe, Steuerliste steuer) {
    fertigstellen(breite, hoehe, layoutRegel(), std::move(steuer));
}

void Arbeitsfenster::fertigstellen(double breite, double hoehe, std::function<void()> groessenRegel,
                                   Steuerliste steuer, QSizeF einheit) {
    // Order matters: the window gets its designed size first, so addControls records every control
    // at that size as the reference before registration.
    platform::sizeWindowTwips(&fenster_, breite, hoehe);
    proportionalAnpassen().addControls();
    anmelden(std::move(groessenRegel), std::move(steuer), einheit);
}

void Arbeitsfenster::groesseGeaendert() {
    dienste.fenster().groesseGeaendert(welches_);
}

void Arbeitsfenster::vorholen() {
    gui::vorholen(fenster_);
}

void vorholen(QWidget& fenster, bool aktivieren) {
    // Only a hidden window is shown; raising and activating happen either way.
    if (!fenster.isVisible()) fenster.show();
    fenster.raise();
    if (aktivieren) fenster.activateWindow();
}

platform::SSCommand* befehlsknopf(QWidget& fenster, int nr, const char* caption,
                                  const QRectF& twips,
                                  const std::function<void(platform::SSCommand&)>& gestalten) {
    auto* knopf = new platform::SSCommand(QString::fromUtf8(caption), &fenster);
    // For nr 3 the object name is "SSCommand3", the name the colour scheme and the layout look
    // controls up by.
    knopf->setObjectName(QString("SSCommand%1").arg(nr));
    // Runs before designSchriftMerken and einpassen, so the remembered font and the fitted caption
    // include its changes.
    if (gestalten) gestalten(*knopf);
    platform::placeTwips(knopf, twips.left(), twips.top(), twips.width(), twips.height());
    platform::designSchriftMerken(knopf);
    platform::einpassen(knopf);
    return knopf;
}

} // namespace velorin::gui

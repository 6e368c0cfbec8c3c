/*
 * Keeps one entry per window the layout knows, indexed by the window's number, holding the widget,
 * its resize rule, its named controls, the unit of its places and the last sizes and positions set
 * in twips. Windows register through anmelden; afterwards the layout reads and sets window
 * geometry, control places and fonts in twips, converted with the widget's logical DPI. Setting a
 * size resizes the window's inside by what the frame adds, and runs the resize rule only when the
 * resize itself did not. The frame is unknown until the window is shown; the event filter checks
 * for it on the registered windows' events and then corrects a size set before it was known.
 */
#include "gui/layout/window_adapter.hpp"

#include "layout/font_set.hpp"
#include "platform/design_units.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace velorin::layout::ui {

namespace {

using platform::pixelsToTwips;
using platform::twipsToPixels;

// Both bits normalZustand clears; full screen is not among them.
constexpr Qt::WindowStates kNichtNormal = Qt::WindowMinimized | Qt::WindowMaximized;

float twips(double pixel, double dpi) {
    return static_cast<float>(pixelsToTwips(pixel, dpi));
}

} // namespace

void FensterAdapter::anmelden(Fenster n, QWidget* fenster, std::function<void()> groessenRegel,
                              Steuerliste steuer, QSizeF einheit) {
    // Numbers outside the table and a null widget are ignored.
    Eintrag* e = eintrag(n);
    if (!e || !fenster) return;
    *e = Eintrag{};
    e->fenster = fenster;
    e->regel = std::move(groessenRegel);
    e->einheit = einheit;
    // A name given twice keeps the later widget.
    for (const auto& [name, w] : steuer)
        e->steuer[name] = w;
    // The font-set controls start in the face the window is designed with.
    for (const SchriftSteuer& c : SCHRIFT_SATZ()) {
        if (c.fenster != n) continue;
        // Looked up in the entry just filled, so only font-set controls also named in steuer get
        // their design face.
        if (QWidget* w = steuerelement(n, c.steuer)) {
            QFont f = w->font();
            f.setFamily(QString::fromStdString(c.design.name));
            f.setPointSizeF(c.design.groesse);
            f.setBold(c.design.fett);
            w->setFont(f);
        }
    }
    fenster->installEventFilter(this);
}

const FensterAdapter::Eintrag* FensterAdapter::eintrag(Fenster n) const {
    // Entries are numbered from 1; index 0 is never handed out.
    if (nr(n) < 1 || nr(n) >= eintraege_.size()) return nullptr;
    return &eintraege_[nr(n)];
}

FensterAdapter::Eintrag* FensterAdapter::eintrag(Fenster n) {
    if (nr(n) < 1 || nr(n) >= eintraege_.size()) return nullptr;
    return &eintraege_[nr(n)];
}

QWidget* FensterAdapter::steuerelement(Fenster n, std::string_view name) const {
    const Eintrag* e = eintrag(n);
    if (!e) return nullptr;
    const auto it = e->steuer.find(name);
    return it == e->steuer.end() ? nullptr : it->second.data();
}

void FensterAdapter::groesseGeaendert(Fenster n) {
    Eintrag* e = eintrag(n);
    if (!e || !e->fenster) return;
    // The count lets groesseSetzen and normalZustand tell whether the resize they caused already
    // ran the rule.
    ++e->regelLaeufe;
    if (e->regel) e->regel();
}

bool FensterAdapter::gebaut(Fenster n) const {
    const Eintrag* e = eintrag(n);
    return e && e->fenster;
}

Zustand FensterAdapter::zustand(Fenster n) const {
    // A window not yet built counts as normal.
    if (!gebaut(n)) return Zustand::Normal;
    const Qt::WindowStates s = eintrag(n)->fenster->windowState();
    if (s & Qt::WindowMinimized) return Zustand::Minimiert;
    // Full screen counts as maximized.
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) return Zustand::Maximiert;
    return Zustand::Normal;
}

// wert picks which remembered value to compare with and mass which side of the frame rectangle to
// measure.
float FensterAdapter::messen(Fenster n, Gesetzt Eintrag::*wert, int (QRect::*mass)() const,
                             bool quer, bool wieGesetzt) const {
    if (!gebaut(n)) return 0;
    const Eintrag& e = *eintrag(n);
    // Before the window is shown its frame counts as none.
    const int pixel = (e.fenster->frameGeometry().*mass)();
    const Gesetzt& g = e.*wert;
    // While the pixels still match what was last set, the twips asked for come back unchanged
    // instead of a value recomputed from pixels, which rounding could shift; positions pass false
    // and are always recomputed.
    if (wieGesetzt && pixel == g.pixel) return g.twips;
    return twips(pixel, quer ? e.fenster->logicalDpiX() : e.fenster->logicalDpiY());
}

int FensterAdapter::merken(Eintrag& e, Gesetzt Eintrag::*wert, float gesetzt, bool quer) {
    // Horizontal values use the X resolution, vertical ones the Y resolution.
    const int pixel =
        twipsToPixels(gesetzt, quer ? e.fenster->logicalDpiX() : e.fenster->logicalDpiY());
    // Both the twips asked for and the pixels they gave are kept for messen.
    e.*wert = {gesetzt, pixel};
    return pixel;
}

float FensterAdapter::breite(Fenster n) const {
    return messen(n, &Eintrag::breite, &QRect::width, true, true);
}

float FensterAdapter::hoehe(Fenster n) const {
    return messen(n, &Eintrag::hoehe, &QRect::height, false, true);
}

float FensterAdapter::left(Fenster n) const {
    return messen(n, &Eintrag::left, &QRect::x, true, false);
}

float FensterAdapter::top(Fenster n) const {
    return messen(n, &Eintrag::top, &QRect::y, false, false);
}

void FensterAdapter::groesseSetzen(Fenster n, std::optional<int> breite, std::optional<int> hoehe) {
    // Assumes a built window; the setters check gebaut first.
    Eintrag& e = *eintrag(n);
    QWidget* w = e.fenster;
    if (!e.rahmenBekannt) rahmenPruefen(e);
    // Before the frame is known the size is set as if there were none, and rahmenPruefen shrinks
    // the inside once it appears.
    if (!e.rahmenBekannt) e.rahmenNachtragen = true;
    const QSize aussen = w->frameGeometry().size();
    // Frame minus inside; zero while the window has not been shown.
    const QSize rahmen = aussen - w->size();
    const QSize vorher = w->size();
    const int laeufe = e.regelLaeufe;
    // The sizes asked for are outer sizes; a missing one keeps the current outer size. Example:
    // outer 800 by 600 with a 16 by 39 frame and a width of 1000 pixels gives an inside of 984 by
    // 561.
    w->resize(breite.value_or(aussen.width()) - rahmen.width(),
              hoehe.value_or(aussen.height()) - rahmen.height());
    // If the resize event already ran the rule the count has moved and nothing more runs;
    // otherwise the rule runs once, and only if the size really changed.
    if (e.regelLaeufe == laeufe && w->size() != vorher) groesseGeaendert(n);
}

void FensterAdapter::setBreite(Fenster n, float wert) {
    if (gebaut(n))
        groesseSetzen(n, merken(*eintrag(n), &Eintrag::breite, wert, true), std::nullopt);
}

void FensterAdapter::setHoehe(Fenster n, float wert) {
    if (gebaut(n))
        groesseSetzen(n, std::nullopt, merken(*eintrag(n), &Eintrag::hoehe, wert, false));
}

void FensterAdapter::setLeft(Fenster n, float wert) {
    if (!gebaut(n)) return;
    QWidget* w = eintrag(n)->fenster;
    // The new x goes with the current outer y, so only the left edge moves.
    w->move(merken(*eintrag(n), &Eintrag::left, wert, true), w->frameGeometry().y());
}

void FensterAdapter::setTop(Fenster n, float wert) {
    if (!gebaut(n)) return;
    QWidget* w = eintrag(n)->fenster;
    w->move(w->frameGeometry().x(), merken(*eintrag(n), &Eintrag::top, wert, false));
}

void FensterAdapter::normalZustand(Fenster n) {
    if (!gebaut(n)) return;
    Eintrag& e = *eintrag(n);
    const Qt::WindowStates vorher = e.fenster->windowState();
    // A window already normal is left alone and its rule does not run.
    if (!(vorher & kNichtNormal)) return;
    const int laeufe = e.regelLaeufe;
    // Only the minimized and maximized bits are cleared; other state bits stay.
    e.fenster->setWindowState(vorher & ~kNichtNormal);
    // Runs the rule only when the state change did not already run it.
    if (e.regelLaeufe == laeufe) groesseGeaendert(n);
}

bool FensterAdapter::plaetzeBekannt() const {
    // A Wayland compositor neither tells a program where its windows are nor lets it place them.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

std::vector<Rechteck> FensterAdapter::bildschirme() const {
    QList<QScreen*> screens = QGuiApplication::screens();
    // The primary screen comes first; the others keep Qt's order.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    std::vector<Rechteck> out;
    for (const QScreen* s : screens) {
        const QRect g = s->geometry();
        const double dpiX = s->logicalDotsPerInchX(), dpiY = s->logicalDotsPerInchY();
        // Each screen is converted with its own resolution.
        out.push_back({twips(g.x(), dpiX), twips(g.y(), dpiY), twips(g.width(), dpiX),
                       twips(g.height(), dpiY)});
    }
    return out;
}

Rechteck FensterAdapter::steuer(Fenster n, std::string_view name) const {
    const QWidget* w = steuerelement(n, name);
    // An unknown control gives an empty rectangle.
    if (!w) return {};
    const QSizeF einheit = eintrag(n)->einheit;
    const QRect g = w->geometry();
    const double dpiX = w->logicalDpiX(), dpiY = w->logicalDpiY();
    auto x = [&](int pixel) {
        // Divided by the window's unit, so places come in that unit: with a width unit of 15, 300
        // twips read as 20.
        return static_cast<float>(pixelsToTwips(pixel, dpiX) / einheit.width());
    };
    auto y = [&](int pixel) {
        return static_cast<float>(pixelsToTwips(pixel, dpiY) / einheit.height());
    };
    return {x(g.x()), y(g.y()), x(g.width()), y(g.height())};
}

void FensterAdapter::setSteuer(Fenster n, std::string_view name, const Rechteck& platz) {
    QWidget* w = steuerelement(n, name);
    if (!w) return;
    const QSizeF einheit = eintrag(n)->einheit;
    // The inverse of steuer: the place is multiplied back by the unit before conversion to pixels.
    w->setGeometry(platform::rectFromTwips(
        platz.left * einheit.width(), platz.top * einheit.height(), platz.breite * einheit.width(),
        platz.hoehe * einheit.height(), w->logicalDpiX(), w->logicalDpiY()));
}

Schrift FensterAdapter::schrift(Fenster n, std::string_view steuer) const {
    const QWidget* w = steuerelement(n, steuer);
    if (!w) return {};
    const QFont f = w->font();
    // Only family, point size and boldness are reported.
    return {f.family().toStdString(), static_cast<float>(f.pointSizeF()), f.bold()};
}

void FensterAdapter::setSchrift(Fenster n, std::string_view steuer, const std::string& name,
                                float groesse) {
    QWidget* w = steuerelement(n, steuer);
    if (!w) return;
    QFont f = w->font();
    f.setFamily(QString::fromStdString(name));
    f.setPointSizeF(groesse);
    w->setFont(f);
}

void FensterAdapter::setFett(Fenster n, std::string_view steuer, bool fett) {
    QWidget* w = steuerelement(n, steuer);
    if (!w) return;
    QFont f = w->font();
    f.setBold(fett);
    w->setFont(f);
}

bool FensterAdapter::sichtbar(Fenster n, std::string_view steuer) const {
    const QWidget* w = steuerelement(n, steuer);
    // Visible within its window, so a control counts as visible even while the window itself is
    // hidden.
    return w && w->isVisibleTo(w->window());
}

void FensterAdapter::rahmenPruefen(Eintrag& e) {
    QWidget* w = e.fenster;
    const QSize rahmen = w->frameGeometry().size() - w->size();
    // A null difference means the frame is not known yet; the check repeats on later events.
    if (rahmen.isNull()) return;
    e.rahmenBekannt = true;
    if (!e.rahmenNachtragen) return;
    // The size was set with the frame as none: the inside gives way to the frame.
    e.rahmenNachtragen = false;
    // Example: a width set to 1000 pixels outer before the frame was known gave an inside of 1000;
    // with a 16-pixel frame the inside becomes 984.
    w->resize(w->size() - rahmen);
}

bool FensterAdapter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest:
        // Stops at the first entry holding this widget.
        for (Eintrag& e : eintraege_) {
            if (e.fenster == watched) {
                if (!e.rahmenBekannt) rahmenPruefen(e);
                break;
            }
        }
        break;
    default:
        break;
    }
    // The filter only watches; every event still goes on to the window.
    return QObject::eventFilter(watched, event);
}

} // namespace velorin::layout::ui

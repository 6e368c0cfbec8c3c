/*
 * Builds the search screen from design tables in twips and places each control by scaling its
 * design rectangle to the window's current size. Clicks, keys, term-box focus and mouse moves go
 * to a Suchmaske that maske() builds anew for each event from the state and the windows. Steps
 * that touch other windows, such as opening the list screen, docking the symptom lists or hiding
 * the popup, go through Form5Schritte. The interface methods further down let the search set
 * texts, colours and progress. Each resize rule, move and show docks the symptom lists again.
 */
#include "gui/search/search_window.hpp"

#include "app/family.hpp"
#include "app/search_window_commands.hpp"
#include "app/switching_steps.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/search/search_step_runner.hpp"
#include "layout/window_layout.hpp"
#include "platform/caption_fit.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace velorin::search::ui {

namespace {

// The inside of the window as designed (twips): the controls stand at their design places
// at this size and scale with the window from it.
constexpr double kDesignBreite = 6720;
constexpr double kDesignHoehe = 8370;

using store::kCyan;
using store::kDunkelgrau;
using store::kHellgrau;
using store::kSchwarz;

// Turning on autoFillBackground makes the palette's background colour actually paint the widget.
// Without it, a child QLabel or QWidget stays transparent.
void faerben(QWidget* w, std::uint32_t back, std::optional<std::uint32_t> fore = std::nullopt) {
    platform::setAreaColors(w, back, fore);
    w->setAutoFillBackground(true);
}

using platform::schrift;

using platform::einpassen;

} // namespace

Form5::Form5(Form5Zustand zustand, gui::Fensterdienste& dienste, Form5Schritte schritte)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Suchmaske), z(std::move(zustand)),
      schritte(schritte) {
    setObjectName("Form5");
    // No minimise or maximise button and no control box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    faerben(this, kHellgrau, kDunkelblau);
    setMouseTracking(true);
    // The controls must exist before the term boxes are handed to anmelden, because Text is only
    // filled in suchfelderBauen.
    steuerelementeBauen();
    // The term boxes are the window's font set; the layout sizes the window.
    Steuerliste boxen;
    for (int n = 1; n <= BEGRIFF_SLOTS; ++n)
        boxen.emplace_back("Text" + std::to_string(n), Text[static_cast<std::size_t>(n)]);
    anmelden([this] { groessenRegel(); }, std::move(boxen));
    // The size is given in twips and converted with the screen's DPI. At 96 DPI, 6720 twips come
    // to 448 pixels, at 1440 twips to the inch.
    platform::sizeWindowTwips(this, kDesignBreite, kDesignHoehe);
    // The start place is converted per axis. At 96 DPI, 60 twips give 4 pixels and 1500 twips give
    // 100 pixels.
    move(platform::twipsToPixels(60, logicalDpiX()), platform::twipsToPixels(1500, logicalDpiY()));
    // Places the controls for the size just set. Later sizes place them again through resizeEvent.
    anordnen();
}

Form5::~Form5() = default;

// karte_ and listen_ are never null here, because setKarte and setMarkierteListen fall back to the
// keineKarte_ and keineListen_ members.
Suchmaske Form5::maske() {
    return z.befehle.suchmaske({*this, *karte_, schritte.fenster, schritte.suche, *listen_},
                               schritte.umschaltung);
}

// A button or panel as designed: its place (twips), its caption and its font.
struct Form5::Entwurf {
    // The four numbers are passed as x, y, width and height of the design rectangle.
    Steuer steuer;
    const char* name;
    const char* caption;
    double l, t, b, h;
    double schrift;
    bool fett;
};

namespace {

// The buttons and panels as designed, in their order on the window: the top buttons, the
// panels and list buttons on the right, the bottom buttons. The six panels follow one another
// 585 twips apart.
constexpr Form5::Entwurf kOben[] = {
    {Steuer::Command1, "Command1", "&Abbrechen", 360, 600, 1455, 465, 9.75, true},
    {Steuer::Command4, "Command4", "&Entfernen", 1886, 600, 1440, 465, 9.75, true},
    {Steuer::Command3, "Command3", "&Bearbeiten", 3411, 600, 1440, 465, 9.75, true},
    {Steuer::Command2, "Command2", "&Suchen", 4922, 600, 1455, 465, 9.75, true},
};
// Example of the 585-twip step: SSPanel1 at 1455, SSPanel2 at 2040, SSPanel3 at 2625. The option
// panels restart at 3495 inside their own frame.
constexpr Form5::Entwurf kRechts[] = {
    {Steuer::SSPanel1, "SSPanel1", "Drogen", 4635, 1455, 1725, 375, 8.25, false},
    {Steuer::SSPanel2, "SSPanel2", "Rezepturen", 4635, 2040, 1725, 375, 8.25, false},
    {Steuer::SSPanel3, "SSPanel3", "Arzneimittel", 4635, 2625, 1725, 375, 8.25, false},
    {Steuer::SSPanel4, "SSPanel4", "Extensivsuche", 4635, 3495, 1725, 375, 8.25, false},
    {Steuer::SSPanel5, "SSPanel5", "Adjuvantien", 4635, 4080, 1725, 375, 8.25, false},
    {Steuer::SSPanel6, "SSPanel6", "Contraind", 4635, 4665, 1725, 375, 8.25, false},
    {Steuer::Command8, "Command8", "Listen demarkieren", 4695, 5595, 1590, 375, 8.25, false},
    {Steuer::Command9, "Command9", "Select übernehmen", 4695, 6090, 1590, 375, 8.25, false},
};
constexpr Form5::Entwurf kUnten[] = {
    {Steuer::Command5, "Command5", "&PhytoTherapie", 525, 7425, 1725, 465, 9.75, true},
    {Steuer::Command6, "Command6", "&Schnellsuche", 2505, 7425, 1725, 465, 9.75, true},
    {Steuer::Command7, "Command7", "&Repertorisation", 4485, 7425, 1725, 465, 9.75, true},
};

} // namespace

void Form5::steuerelementeBauen() {
    // Sibling widgets stack in creation order, later ones on top. The frames and the band are
    // built first so they lie beneath the buttons and panels they enclose.
    rahmenBauen();
    for (const Entwurf& e : kOben)
        steuerBauen(e);
    suchfelderBauen();
    for (const Entwurf& e : kRechts)
        steuerBauen(e);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    platz(ProgressBar1, "ProgressBar1", {270, 6795, 6180, 225});
    ProgressBar1->hide();

    for (const Entwurf& e : kUnten)
        steuerBauen(e);

    // All six panels start in their "off" colours.
    for (int k = 1; k <= 6; ++k)
        setPanel(k, panelFarben(false));
    knopf(Steuer::Command3)->setBackColor(kGrau);
    knopf(Steuer::Command2)->setBackColor(kGrau);
    knopf(Steuer::Command6)->setBackColor(kHellgruen);
    knopf(Steuer::Command7)->setBackColor(kGrau);

    // The window sees every key before its controls, and the boxes' focus and mouse moves.
    ereignisseSehen(steuerelemente(true));
    // The window filters its own events too, so a key that arrives at the window while no control
    // has the focus still reaches tasteUnten.
    installEventFilter(this);
}

void Form5::platz(QWidget* w, const char* name, const QRectF& ort) {
    w->setObjectName(name);
    // Only the design rectangle is recorded here. anordnen scales every recorded control to the
    // window.
    plaetze_.emplace_back(w, ort);
}

void Form5::rahmenBauen() {
    // Mouse tracking lets the filter see moves over a frame with no button held.
    auto rahmen = [this](const char* name, const QRectF& ort) {
        auto* label = new QLabel(this);
        label->setFrameShape(QFrame::Box);
        label->setMouseTracking(true);
        platz(label, name, ort);
        return label;
    };
    Label8 = new QLabel(this);
    faerben(Label8, kDunkelgrau);
    Label8->setMouseTracking(true);
    platz(Label8, "Label8", {270, 525, 6180, 600});
    Label1 = rahmen("Label1", {4530, 1350, 1920, 1740});
    Label1->setFont(schrift("MS Sans Serif", 9.75));
    Label2 = rahmen("Label2", {4530, 3390, 1920, 1740});
    faerben(Label2, kGrau);
    Label4 = rahmen("Label4", {4530, 5430, 1920, 1185});
    faerben(Label4, kGrau);
    Label3 = rahmen("Label3", {270, 7185, 6180, 930});
    faerben(Label3, kGrau);

    Label6 = new QLabel(this);
    Label6->setTextFormat(Qt::PlainText);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setFrameShape(QFrame::Box);
    Label6->setFont(schrift("Microsoft Sans Serif", 9));
    platform::designSchriftMerken(Label6, 9.0);
    faerben(Label6, kGrau, kDunkelblau);
    // The status line starts at -90 and is 6900 wide, so it ends at 6810. It overhangs the
    // 6720-twip inside by 90 twips at both edges.
    platz(Label6, "Label6", {-90, 0, 6900, 315});
}

void Form5::steuerBauen(const Entwurf& e) {
    // The test relies on every CommandN of Steuer coming before SSPanel1. The Command values also
    // index knopf_, which has nine slots.
    const bool panel = e.steuer >= Steuer::SSPanel1;
    const QString caption = QString::fromUtf8(e.caption);
    platform::ThreeDControl* c = nullptr;
    if (panel) {
        auto* sp = new platform::SSPanel(caption, this);
        // Turns the Steuer value into the panel's number 1..6, for example SSPanel3 gives 3. Slot
        // 0 of SSPanel stays null.
        const int k = static_cast<int>(e.steuer) - static_cast<int>(Steuer::SSPanel1) + 1;
        SSPanel[static_cast<std::size_t>(k)] = sp;
        panelVerbinden(sp);
        c = sp;
    } else {
        auto* sc = new platform::SSCommand(caption, this);
        knopf_[static_cast<std::size_t>(e.steuer)] = sc;
        c = sc;
    }
    c->setFont(schrift("Microsoft Sans Serif", e.schrift, e.fett));
    platform::designSchriftMerken(c, e.schrift);
    platz(c, e.name, {e.l, e.t, e.b, e.h});
    // The Steuer value is captured by copy, because e belongs to a table entry that the lambda
    // must not refer to later.
    connect(c, &platform::ThreeDControl::clicked, this, [this, s = e.steuer] { klick(s); });
    connect(c, &platform::ThreeDControl::mouseMove, this,
            [this, s = e.steuer] { maske().mausUeber(s); });
}

void Form5::suchfelderBauen() {
    for (int n = 1; n <= BEGRIFF_SLOTS; ++n) {
        auto* box = new QLineEdit(this);
        const std::string name = "Text" + std::to_string(n);
        // Each box is 330 twips below the one before. Text1 stands at 1350 and Text16 at 6300,
        // ending at 6630, just above the progress bar at 6795.
        platz(box, name.c_str(), {270, 1350 + 330.0 * (n - 1), 3975, 330});
        // Boxes 1..9 get dark blue text and boxes 10..16 black.
        platform::setFieldColors(box, kCyan, n <= 9 ? kDunkelblau : kSchwarz);
        box->setMouseTracking(true);
        connect(box, &QLineEdit::textChanged, this,
                [this, n](const QString& t) { maske().feldGeaendert(n, platform::toCp1252(t)); });
        Text[static_cast<std::size_t>(n)] = box;
    }
}

void Form5::panelVerbinden(platform::SSPanel* panel) {
    // A panel is a push button: sunk while the left button is held, raised on release, then
    // its action sets its look.
    connect(panel, &platform::SSPanel::mouseDown, this, [this, panel](Qt::MouseButton b, int, int) {
        // While the common state is busy, the panel neither sinks nor rises on a press.
        if (b == Qt::LeftButton && !z.common.beschaeftigt()) panel->setBevelOuter(1);
    });
    connect(panel, &platform::SSPanel::mouseUp, this, [this, panel](Qt::MouseButton b, int, int) {
        if (b == Qt::LeftButton && !z.common.beschaeftigt()) panel->setBevelOuter(2);
    });
}

void Form5::klick(Steuer steuer) {
    Suchmaske m = maske();
    switch (steuer) {
    case Steuer::Command1:
        m.abbrechen();
        break;
    case Steuer::Command2:
        m.suchen();
        break;
    case Steuer::Command3:
        // Bearbeiten does not go through the Suchmaske built above; it goes to the step runner,
        // which may move the focus back to Text1.
        schritte.fenster.listenmaskeOeffnen();
        break;
    case Steuer::Command4:
        m.entfernen();
        break;
    case Steuer::Command5:
        m.umschalten();
        break;
    case Steuer::Command6:
        m.modusKlick();
        break;
    case Steuer::Command7:
        m.repertorisation();
        break;
    case Steuer::Command8:
        m.demarkieren();
        break;
    case Steuer::Command9:
        m.selectUebernehmen();
        break;
    case Steuer::SSPanel1:
    case Steuer::SSPanel2:
    case Steuer::SSPanel3:
        // The kind panels give 1..3, for example SSPanel2 gives 2.
        m.artPanelKlick(static_cast<std::int16_t>(static_cast<int>(steuer) -
                                                  static_cast<int>(Steuer::SSPanel1) + 1));
        break;
    case Steuer::SSPanel4:
    case Steuer::SSPanel5:
    case Steuer::SSPanel6:
        // The option panels give 0..2 as OptionPanel, for example SSPanel4 gives 0.
        m.optionPanelKlick(static_cast<OptionPanel>(static_cast<int>(steuer) -
                                                    static_cast<int>(Steuer::SSPanel4)));
        break;
    }
}

void Form5::Form_Load() {
    maske().Form_Load();
}

void Form5::setKarte(TrefferkartenFenster* karte) {
    // A null card window falls back to keineKarte_, which trefferZeigen tests for.
    karte_ = karte ? karte : &keineKarte_;
}

void Form5::titelSetzen(const std::string& titel) {
    setWindowTitle(QString::fromStdString(titel));
}

void Form5::familieBeschriften(const app::SearchScreenCaptions& c,
                               const std::string& umschaltKnopf) {
    // Only panels 1, 2 and 6, the two list buttons and Command5 take family captions; panels 3 to
    // 5 keep their design captions.
    const std::pair<platform::ThreeDControl*, const std::string&> captions[] = {
        {SSPanel[1], c.SSPanel1},
        {SSPanel[2], c.SSPanel2},
        {SSPanel[6], c.SSPanel6},
        {knopf(Steuer::Command8), c.Command8},
        {knopf(Steuer::Command9), c.Command9},
        {knopf(Steuer::Command5), umschaltKnopf}};
    for (const auto& [control, caption] : captions) {
        control->setCaption(QString::fromStdString(caption));
        // Each caption is fitted to its control after it changes.
        einpassen(control);
    }
}

// --- SuchlaufFenster ---

void Form5::setSuchfeld(int n, const std::string& t) {
    // A number outside 1..BEGRIFF_SLOTS is ignored.
    if (n < 1 || n > BEGRIFF_SLOTS) return;
    // Setting the text raises the box's change event, which writes the slot. The box shows
    // the text from its beginning, as a text box does when its text is set.
    QLineEdit* box = Text[static_cast<std::size_t>(n)];
    box->setText(platform::fromCp1252(t));
    box->setCursorPosition(0);
}

void Form5::setStatusText(const std::string& caption) {
    Label6->setText(QString::fromStdString(caption));
    // The new text is fitted to the line's width.
    einpassen(Label6, Label6->text());
}

void Form5::setStatusFett(bool bold) {
    QFont f = Label6->font();
    f.setBold(bold);
    Label6->setFont(f);
    // Bold text is wider, so the caption is fitted again.
    einpassen(Label6, Label6->text());
}

void Form5::setStatusFarbe(std::uint32_t colour) {
    QPalette palette = Label6->palette();
    palette.setColor(QPalette::WindowText, platform::colorFromBgr(colour));
    Label6->setPalette(palette);
}

void Form5::setFortschrittMax(int maximum) {
    // A negative maximum becomes 0, so the range stays valid. For example, -5 gives the range
    // 0..0.
    ProgressBar1->setRange(0, std::max(maximum, 0));
}

void Form5::setFortschritt(int value) {
    // The value is held inside 0..maximum, so a value of 150 with a maximum of 100 shows 100.
    ProgressBar1->setValue(std::clamp(value, 0, ProgressBar1->maximum()));
}

void Form5::setCommand2Caption(const std::string& caption) {
    knopf(Steuer::Command2)->setCaption(QString::fromStdString(caption));
    einpassen(knopf(Steuer::Command2));
}

void Form5::setCommand6Caption(const std::string& caption) {
    knopf(Steuer::Command6)->setCaption(QString::fromStdString(caption));
    einpassen(knopf(Steuer::Command6));
}

bool Form5::sichtbar() const {
    return isVisible();
}

void Form5::zeigen() {
    show();
    raise();
    // Shows the window, brings it in front of the others and makes it active, in this order.
    activateWindow();
}

void Form5::text1Fokus() {
    suchfeldFokus(1);
}

// --- RepertorisationsFenster ---

void Form5::setBusy(bool an) {
    busyPointer_.setBusy(an);
}

void Form5::setFortschrittSichtbar(bool sichtbar) {
    ProgressBar1->setVisible(sichtbar);
}

void Form5::setCommand3Farbe(std::uint32_t farbe) {
    knopf(Steuer::Command3)->setBackColor(farbe);
}

void Form5::listenPlatzLoeschen() {
    z.befehle.listenPlatzLoeschen();
    // The list place is cleared first, then the list screen's Text1 is emptied and the screen
    // hidden, because a new search replaces the list its rows stand for.
    schritte.fenster.listenmaskeText1Leeren();
    schritte.fenster.listenmaskeVerbergen();
}

// --- SuchmaskenFenster ---

std::string Form5::suchfeld(int n) const {
    // A number outside the box range reads as an empty string.
    if (n < 1 || n > BEGRIFF_SLOTS) return {};
    return platform::toCp1252(Text[static_cast<std::size_t>(n)]->text());
}

void Form5::suchfeldFokus(int n) {
    if (n < 1 || n > BEGRIFF_SLOTS) return;
    // Focusing a control of a window that is not active activates the window.
    if (isVisible() && !isActiveWindow()) activateWindow();
    Text[static_cast<std::size_t>(n)]->setFocus(Qt::OtherFocusReason);
}

void Form5::setPanel(int k, const PanelFarben& farben) {
    // A panel number outside 1..6 is ignored.
    if (k < 1 || k > 6) return;
    platform::SSPanel* panel = SSPanel[static_cast<std::size_t>(k)];
    panel->setBackColor(farben.back);
    panel->setForeColor(farben.fore);
    panel->setBevelOuter(farben.bevel);
}

void Form5::setKnopfFarbe(Knopf welcher, std::uint32_t farbe) {
    // Any Knopf other than Command2, 3 or 5 is taken as Command7.
    const Steuer steuer = welcher == Knopf::Command2   ? Steuer::Command2
                          : welcher == Knopf::Command3 ? Steuer::Command3
                          : welcher == Knopf::Command5 ? Steuer::Command5
                                                       : Steuer::Command7;
    knopf(steuer)->setBackColor(farbe);
}

void Form5::verlassen() {
    // On leaving, the record cards, the popup and the symptom lists are hidden before the search
    // screen, and then the main window is shown.
    schritte.umschalten.kartenVerbergen();
    schritte.fenster.form22Verbergen();
    schritte.fenster.form7Verbergen();
    hide();
    dienste.hauptfensterZeigen();
}

void Form5::trefferZeigen(const std::string& t) {
    // The hit text goes to the status line only while no card window is set.
    if (karte_ == &keineKarte_) setStatusText(t);
}

// --- Events ---

int Form5::feldNummer(const QObject* o) const {
    // The search starts at index 1, because Text[0] is null. For example, Text[5] gives 5, and any
    // other object gives 0.
    const auto it = std::find(Text.begin() + 1, Text.end(), o);
    return it == Text.end() ? 0 : static_cast<int>(it - Text.begin());
}

bool Form5::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return tasteUnten(watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // feldEreignis always returns false, so the box still takes or loses the focus.
        if (const int n = feldNummer(watched)) return feldEreignis(n, event);
        break;
    case QEvent::MouseMove:
        if (const int n = feldNummer(watched)) {
            maske().mausUeberFeld(n);
            // break rather than returning true, so the box still gets its own mouse move.
            break;
        }
        // The frames and the band have rules of their own and pass no move on to the
        // window's free area, which would also run its rule; Label4 has none.
        if (watched == Label1 || watched == Label2 || watched == Label3) {
            maske().mausRahmen();
            return true;
        }
        if (watched == Label8) {
            maske().mausBand();
            return true;
        }
        // Label4's moves are swallowed without any rule.
        if (watched == Label4) return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool Form5::tasteUnten(QObject* watched, QKeyEvent* event) {
    // Each key once, where it arrives first: at the control with the focus.
    QWidget* fokus = focusWidget();
    // A key the filter passes over returns false and travels on unchanged.
    if (watched != (fokus ? fokus : this)) return false;
    const int key = event->key();
    // Every key reaches the rules, mapped to Esc, F2 or any other key.
    maske().tasteUnten(key == Qt::Key_Escape ? Suchmaske::Taste::Esc
                       : key == Qt::Key_F2   ? Suchmaske::Taste::F2
                                             : Suchmaske::Taste::Andere);
    if (key == Qt::Key_F1) dienste.hilfeZeigen();
    if (key == Qt::Key_F3) dienste.fensterlayout().TASTE_F3(layout::Fenster::Suchmaske);

    const int n = feldNummer(watched);
    // Keys at controls other than the term boxes go on to those controls.
    if (n == 0) return false;
    std::optional<FeldTaste> taste;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) taste = FeldTaste::Enter;
    if (key == Qt::Key_Down) taste = FeldTaste::Runter;
    if (key == Qt::Key_Up) taste = FeldTaste::Hoch;
    if (taste) {
        suchfeldFokus(naechstesFeld(n, *taste));
        // Enter, Down and Up move the focus to the box naechstesFeld picks and are consumed.
        return true; // the Enter character never reaches a box
    }
    // The filter runs before the box, so the placeholder is cleared before the typed character
    // lands in Text1. platzhalterLeeren is asked only for a key that brings text, is not Escape,
    // and arrives at box 1.
    if (n == 1 && !event->text().isEmpty() && key != Qt::Key_Escape && maske().platzhalterLeeren())
        Text[1]->clear();
    return false;
}

bool Form5::feldEreignis(int n, QEvent* event) {
    // The cast holds because only FocusIn and FocusOut of a term box reach this method.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
    // The focus leaving with the window (another window, a message box) and coming back with
    // it is no focus event of the box.
    const bool mitFenster = grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason;
    if (event->type() == QEvent::FocusIn) {
        // When box 3 regains the focus with the window while fokusFeld_ is 3, no focus rule runs.
        // A click into box 3 after box 2 runs it.
        if (mitFenster && fokusFeld_ == n) return false;
        fokusFeld_ = n;
        maske().feldFokus(n);
        return false;
    }
    // A focus loss that happens with the window, or one from a box other than the recorded box,
    // runs no leave rule.
    if (mitFenster || fokusFeld_ != n) return false;
    fokusFeld_ = 0;
    maske().feldVerlassen(n);
    return false;
}

void Form5::mouseMoveEvent(QMouseEvent* event) {
    maske().mausFlaeche();
    QWidget::mouseMoveEvent(event);
}

void Form5::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release on the free area counts as a click.
    if (event->button() == Qt::LeftButton) maske().flaecheKlick();
    QWidget::mouseReleaseEvent(event);
}

void Form5::changeEvent(QEvent* event) {
    // Only the loss of activation runs a rule; gaining activation does not.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        maske().fensterFokusVerloren();
    QWidget::changeEvent(event);
}

void Form5::closeEvent(QCloseEvent* event) {
    // The designed window has no close box; the window manager's one leaves the screen as
    // "&Abbrechen" does, back to the main window.
    event->ignore();
    // event->ignore() keeps the window open; whatever abbrechen does decides if it closes.
    klick(Steuer::Command1);
}

void Form5::anordnen() {
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    // fx and fy are the scale factors. A window 13440 twips wide gives fx 2, so a control designed
    // at x 4530 stands at 9060.
    const double fx = platform::pixelsToTwips(width(), dpiX) / kDesignBreite;
    const double fy = platform::pixelsToTwips(height(), dpiY) / kDesignHoehe;
    for (const auto& [w, r] : plaetze_) {
        w->setGeometry(platform::rectFromTwips(r.x() * fx, r.y() * fy, r.width() * fx,
                                               r.height() * fy, dpiX, dpiY));
        // Each 3D control fits its caption to its new size. The status line is fitted after the
        // loop.
        if (auto* c = qobject_cast<platform::ThreeDControl*>(w)) einpassen(c);
    }
    einpassen(Label6, Label6->text());
}

void Form5::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    anordnen();
    groesseGeaendert();
}

void Form5::groessenRegel() {
    // The layout's minimum, user size and bold step; then the symptom lists dock at the right
    // edge, also of a minimised or maximised window.
    if (dienste.fensterlayout().GROESSEN_REGEL(layout::Fenster::Suchmaske)) return;
    andocken();
}

void Form5::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Each move of the window docks the symptom lists again.
    andocken();
}

void Form5::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Once the window system has placed the window with its frame.
    QTimer::singleShot(0, this, [this] { andocken(); });
}

void Form5::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Shown again, the first box's focus event runs afresh.
    fokusFeld_ = 0;
}

void Form5::andocken() {
    // Docking goes through the step runner and does nothing while the symptom lists are not
    // connected.
    schritte.fenster.symptomlistenAndocken();
}

} // namespace velorin::search::ui

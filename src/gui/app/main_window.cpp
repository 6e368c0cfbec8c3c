/*
 * Builds the main window: a dark area below the menu bar holding the start picture, the title
 * line, the progress line, the about text and the setup tabs, and a menu bar grown from the kMenu
 * table. After the bar is built, menueBauen wires each command, either through befehl, which first
 * runs the guards the table names via befehlPruefen, or through kernBefehl, which connects the
 * handler directly. An application-wide event filter sends each key once to Form_KeyDown and left
 * clicks on the free area to Form_Click. Shut-down runs from "&Quit" or the close box:
 * herunterfahren marks the window as unloading and emits programmEnde, which programmEndeVerbinden
 * turns into a queued exit of the event loop.
 */
#include "gui/app/main_window.hpp"

#include "app/main_window_commands.hpp"
#include "gui/app/setup_tabs.hpp"
#include "gui/app/start_picture.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/search/search_step_runner.hpp"
#include "layout/window_layout.hpp"
#include "platform/design_units.hpp"
#include "platform/picture_box.hpp"
#include "platform/qt_printer_service.hpp"
#include "print/print_run.hpp"
#include "print/printer.hpp"
#include "texts/help_text.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTextEdit>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace velorin::app::ui {

namespace {

// The menu bar as designed, in order: a menu is an entry that others name as their parent.
struct MenuEntry {
    // Also the object name of the built action, so menuAction and befehl find the entry by this
    // string.
    const char* name;
    const char* caption;
    // A parent must come earlier in kMenu than its children, because menueBauen looks it up with
    // std::map::at, which throws std::out_of_range for a menu not yet built.
    const char* parent; // nullptr: on the menu bar
    Befehlspruefung pruefung;
};

using enum Befehlspruefung;

// Order matters twice: parents precede their children (see MenuEntry::parent), and entries appear
// on the bar and in their menus in table order. A top-level entry that no other entry names as its
// parent, such as "mEntw", "mKart" or "mQuit", becomes a plain command on the bar.
constexpr MenuEntry kMenu[] = {
    {"mDrogen", "      &Drogen   ", nullptr, Keine},
    {"mDrogAnleg", "&Anlegen", "mDrogen", AbbruchUndBeschaeftigt},
    {"mDrogBearb", "&Bearbeiten", "mDrogen", AbbruchUndBeschaeftigt},
    {"mRezept", "&Rezepturen   ", nullptr, Keine},
    {"mRezAnleg", "&Anlegen", "mRezept", AbbruchUndBeschaeftigt},
    {"mRezBearb", "&Bearbeiten", "mRezept", AbbruchUndBeschaeftigt},
    {"mArzn", "&Arzneimittel   ", nullptr, Keine},
    {"mArznAnleg", "&Anlegen", "mArzn", AbbruchUndBeschaeftigt},
    {"mArznBearb", "&Bearbeiten", "mArzn", AbbruchUndBeschaeftigt},
    {"mKrank", "&Krankheiten   ", nullptr, Keine},
    {"mKrankAnleg", "&Anlegen", "mKrank", AbbruchUndBeschaeftigt},
    {"mKrankBearb", "&Bearbeiten", "mKrank", AbbruchUndBeschaeftigt},
    {"mTool", "&Toolbox   ", nullptr, Keine},
    {"mDatSort", "&Sortieren der Datenbanken", "mTool", Keine},
    {"mDrogenSort", "&Drogen", "mDatSort", AbbruchUndBeschaeftigt},
    {"mRezeptSort", "&Rezepturen", "mDatSort", AbbruchUndBeschaeftigt},
    {"mArzneiSort", "&Arzneimittel", "mDatSort", AbbruchUndBeschaeftigt},
    {"mIndiAkt", "&Indikationen aktualisieren", "mTool", AbbruchUndBeschaeftigt},
    {"mIndexReorg", "&Index-Reorganisation", "mTool", Keine},
    {"mIndexDrog", "&Drogen", "mIndexReorg", NurBeschaeftigt},
    {"mIndexRez", "&Rezepturen", "mIndexReorg", NurBeschaeftigt},
    {"mIndexArzn", "&Arzneimittel", "mIndexReorg", NurBeschaeftigt},
    {"mIndexKrank", "&Krankheiten", "mIndexReorg", NurBeschaeftigt},
    {"mFensterResize", "&Resize Fenstergröße", "mTool", Keine},
    {"mFensterPositionen", "&Fenster-Positionen", "mTool", Keine},
    {"mBildschirmMitte", "&Bildschirm-Mitte", "mFensterPositionen", Keine},
    {"mBildschirmStandard", "&Windows-Standard", "mFensterPositionen", Keine},
    {"mMultiFuText", "&Multifunktionaltext", "mTool", NurBeschaeftigt},
    {"mDatSich", "&Datensicherung", "mTool", NurAbbruch},
    {"mSerieText", "&Serienbrieftext", "mTool", NurBeschaeftigt},
    {"mPriMan", "&PrintManager", "mTool", Keine},
    {"mAlkMix", "&Alkohol-Mixer", "mTool", AbbruchUndBeschaeftigt},
    {"mMahn", "&Mahnwesen", "mTool", AbbruchUndBeschaeftigt},
    {"mRezeptKopf", "&Rezeptkopf", "mTool", NurBeschaeftigt},
    {"mBriefKopf", "&Briefkopf", "mTool", NurBeschaeftigt},
    {"mDatConv", "&Convert", "mTool", NurBeschaeftigt},
    {"mStatistik", "&Statistik", "mTool", AbbruchUndBeschaeftigt},
    {"mDatSet", "&Setup", "mTool", Keine},
    {"mInfo", "&Info", "mTool", Keine},
    {"mEntw", "&Repertorium   ", nullptr, AbbruchUndBeschaeftigt},
    {"mKart", "&Kartei   ", nullptr, AbbruchUndBeschaeftigt},
    {"mQuit", "&Quit", nullptr, AbbruchUndBeschaeftigt},
};

// Scans the whole table for a child. "mTool" is a menu because "mDatSort" names it, and "mDatSort"
// is one because "mDrogenSort" names it.
bool istMenue(const MenuEntry& entry) {
    return std::any_of(std::begin(kMenu), std::end(kMenu), [&](const MenuEntry& e) {
        return e.parent && std::strcmp(e.parent, entry.name) == 0;
    });
}

// Callers pass only names taken from kMenu; the entry is found by exact string comparison.
const MenuEntry& eintrag(const char* name) {
    return *std::find_if(std::begin(kMenu), std::end(kMenu),
                         [&](const MenuEntry& e) { return std::strcmp(e.name, name) == 0; });
}

// The "&Anlegen" and "&Bearbeiten" commands of the four database kinds.
struct Bibliotheksbefehl {
    const char* name;
    std::int16_t dbArt;
    // true runs the kind's anlegen, false its bearbeiten.
    bool creating;
};

// These are wired with kernBefehl, so the AbbruchUndBeschaeftigt guards of their kMenu entries are
// not run here; the core runs its own.
constexpr Bibliotheksbefehl kBibliotheksbefehle[] = {
    {"mDrogAnleg", store::kDrogen, true},       {"mDrogBearb", store::kDrogen, false},
    {"mRezAnleg", store::kRezepturen, true},    {"mRezBearb", store::kRezepturen, false},
    {"mArznAnleg", store::kArzneimittel, true}, {"mArznBearb", store::kArzneimittel, false},
    {"mKrankAnleg", store::kKrankheiten, true}, {"mKrankBearb", store::kKrankheiten, false},
};

constexpr std::uint32_t kHintergrund = 0x400000; // dark blue

} // namespace

Form1::Form1(Zustand zustand, Hauptfensterbefehle& befehle, const Hauptfensterschritte& schritte,
             store::Launcher& launcher)
    : gui::Arbeitsfenster(*this, schritte.dienste, layout::Fenster::Hauptmenue),
      z(std::move(zustand)), befehle(befehle), s(schritte), launcher(launcher) {
    // The object name makes the window findable by name, as each control below is.
    setObjectName("Form1");
    // The designed window has no border and no close box; on Linux it keeps the window
    // manager's frame, so it can be moved, with no maximise button. Its close box runs
    // "&Quit" (see closeEvent).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // flaeche is the central widget and the parent of every control; eventFilter treats clicks on
    // it as clicks on the window.
    flaeche = new QWidget(this);
    flaeche->setAutoFillBackground(true);
    platform::setAreaColors(flaeche, kHintergrund, kHintergrund);
    setCentralWidget(flaeche);

    Text9 = new QTextEdit(flaeche);
    Text9->setObjectName("Text9");
    Text9->setReadOnly(true);
    Text9->setFocusPolicy(Qt::NoFocus);
    // The about text keeps a bold 8.25-point font, a fractional size that setPointSizeF accepts.
    QFont about("MS Sans Serif");
    about.setPointSizeF(8.25);
    about.setBold(true);
    Text9->setFont(about);
    Text9->hide();

    Picture1 = new platform::PictureBox(flaeche);
    Picture1->setObjectName("Picture1");
    Picture1->setPicture(designedStartPicture());

    Label1 = new platform::Label({}, flaeche);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignHCenter);
    Label1->setBackStyle(platform::kTransparent);
    Label1->setForeColor(0x80FFFF); // light yellow
    Label1->setFont(QFont("Tahoma", 9));

    Label2 = new QLabel(flaeche);
    Label2->setObjectName("Label2");
    Label2->setTextFormat(Qt::PlainText); // "&" shows as such
    Label2->setAutoFillBackground(true);
    platform::setAreaColors(Label2, kHintergrund, 0x00FFFF); // yellow
    Label2->setFont(QFont("Arial", 9));
    // Twips are 1/1440 inch, so at 96 dpi this gives 560 by 17 pixels.
    Label2->resize(platform::twipsToPixels(8400, logicalDpiX()),
                   platform::twipsToPixels(255, logicalDpiY()));
    Label2->hide();

    // The setup tabs get the program steps and the card and update switching sequences, and stay
    // hidden until setupZeigen(true).
    SSTab1 = new SetupTabs(befehle, s.programm, s.schalten.karten, s.schalten.update, flaeche);

    connect(Picture1, &platform::Label::clicked, this, &Form1::Picture1_Click);
    connect(Label1, &platform::Label::clicked, this, &Form1::Label1_Click);
    // The window sees every key before its controls, and clicks on its free area.
    qApp->installEventFilter(this);

    // The menu has to exist before anmelden, since the registered resize rule menueBreiteSichern
    // measures the menu bar's width.
    menueBauen();
    // The layout places the start picture, the title and progress lines, the about text and
    // the setup tabs, in twips of the area below the menu bar.
    anmelden([this] { menueBreiteSichern(); }, {{"SSTab1", SSTab1},
                                                {"Text9", Text9},
                                                {"Picture1", Picture1},
                                                {"Label1", Label1},
                                                {"Label2", Label2}});
    // The layout runs only after the controls are registered under their designed names, so it can
    // place them.
    layout::Fensterlayout layout = s.dienste.fensterlayout();
    layout.HAUPTFENSTER_WIN7_GROESSE();
    layout.hauptfensterLayout(true);
}

void Form1::menueBauen() {
    // Name to submenu, filled as menus are built; this lets later entries find their parent.
    std::map<std::string, QMenu*> menues;
    for (const MenuEntry& e : kMenu) {
        const QString caption = QString::fromUtf8(e.caption);
        QMenu* parent = e.parent ? menues.at(e.parent) : nullptr;
        QAction* action = nullptr;
        if (istMenue(e)) {
            // A submenu belongs to its parent menu, or to the menu bar on the top level.
            auto* menu = new QMenu(caption, parent ? static_cast<QWidget*>(parent) : menuBar());
            menu->setObjectName(e.name);
            action = parent ? parent->addMenu(menu) : menuBar()->addMenu(menu);
            menues[e.name] = menu;
        } else {
            action = parent ? parent->addAction(caption) : menuBar()->addAction(caption);
            // A command works once its window is there and it is wired (befehl).
            action->setEnabled(false);
        }
        // Set on every action, including a menu's own action, so that menuAction("mTool") returns
        // the action of the Toolbox menu.
        action->setObjectName(e.name);
    }

    befehl("mQuit", true, [this] { mQuit_Click(); });
    befehl("mDatSich", true, [this] { mDatSich_Click(); });
    // toolbox runs each time the Toolbox menu is about to open, and not only once.
    connect(menues.at("mTool"), &QMenu::aboutToShow, this, &Form1::mTool_Click);

    // The window commands run at once, also while a long job holds the busy guard.
    befehl("mFensterResize", true, [this] { s.dienste.fensterlayout().mFensterResize(); });
    befehl("mBildschirmMitte", true, [this] { s.dienste.fensterlayout().mBildschirmMitte(); });
    befehl("mBildschirmStandard", true,
           [this] { s.dienste.fensterlayout().mBildschirmStandard(); });

    befehl("mDatSet", true,
           [this] { befehle.setup(s.programm, s.schalten.karten, s.schalten.update).oeffnen(); });
    befehl("mInfo", true, [this] { befehle.hauptmenue(s.schalten, s.menue).info(); });
    // "&PrintManager": the system's printer dialog on the printer the prints go to.
    befehl("mPriMan", true,
           [this] { platform::showPrinterDialog(s.dienste.druck().printer.service(), this); });
    befehl("mAlkMix", true, [this] { s.umfeld.alkoholmischerZeigen(); });
    befehl("mMultiFuText", true, [this] { s.umfeld.textfensterZeigen(); });
    // The update window sets DB_ART 0 as it opens.
    befehl("mDatConv", true, [this] {
        // The update window opens only if the core allows the file job.
        if (befehle.hauptmenue(s.schalten, s.menue).dateijobFreigeben()) s.umfeld.convertOeffnen();
    });
    befehl("mBriefKopf", true, [this] { s.umfeld.briefkopfZeigen(); });
    befehl("mRezeptKopf", true, [this] { s.umfeld.rezeptkopfZeigen(); });
    befehl("mSerieText", true, [this] { s.umfeld.serienbriefZeigen(); });
    befehl("mStatistik", true, [this] { s.umfeld.statistikZeigen(); });
    befehl("mMahn", true, [this] { s.umfeld.mahnwesenZeigen(); });
    kernBefehl("mIndiAkt", true, [this] { befehle.stichwortBau(*this).mIndiAkt(); });
    // Sorting a database and rebuilding an index of a kind; their guards run in the core.
    for (const auto& [name, dbArt] :
         {std::pair{"mDrogenSort", 1}, {"mRezeptSort", 2}, {"mArzneiSort", 3}}) {
        kernBefehl(name, true, [this, dbArt = static_cast<std::int16_t>(dbArt)] {
            befehle.hauptmenue(s.schalten, s.menue).sortieren(dbArt, *this);
        });
    }
    for (const auto& [name, dbArt] :
         {std::pair{"mIndexDrog", 1}, {"mIndexRez", 2}, {"mIndexArzn", 3}, {"mIndexKrank", 4}}) {
        kernBefehl(name, true, [this, dbArt = static_cast<std::int16_t>(dbArt)] {
            befehle.hauptmenue(s.schalten, s.menue).indexReorganisieren(dbArt, *this);
        });
    }

    // The library commands open the picker or the card of their kind; the Repertorium opens
    // the search screen.
    for (const Bibliotheksbefehl& b : kBibliotheksbefehle) {
        // b is captured by value; the table is constexpr, so a reference would also stay valid,
        // but the copy is three small fields.
        kernBefehl(b.name, true, [this, b] {
            if (b.creating) {
                befehle.hauptmenue(s.schalten, s.menue).anlegen(b.dbArt);
            } else {
                befehle.hauptmenue(s.schalten, s.menue).bearbeiten(b.dbArt);
            }
        });
    }
    kernBefehl("mEntw", true, [this] { befehle.hauptmenue(s.schalten, s.menue).repertorium(); });
    kernBefehl("mKart", true, [this] {
        // The card index window is shown only when the core's kartei step returns true.
        if (befehle.hauptmenue(s.schalten, s.menue).kartei()) s.umfeld.karteiZeigen();
    });
}

// The guards are read from the table once, when the command is wired, and not on each click.
void Form1::befehl(const char* name, bool enabled, std::function<void()> handler) {
    const Befehlspruefung pruefung = eintrag(name).pruefung;
    QAction* action = menuAction(name);
    connect(action, &QAction::triggered, this, [this, pruefung, handler = std::move(handler)] {
        // Example: "mDatSich" is NurAbbruch, so it calls befehlPruefen(true, false): the abort
        // flag is reset and no busy test runs. Keine calls befehlPruefen(false, false), and the
        // handler still runs only if that call returns true.
        const bool abbruchLoeschen = pruefung == AbbruchUndBeschaeftigt || pruefung == NurAbbruch;
        const bool beschaeftigtTest =
            pruefung == AbbruchUndBeschaeftigt || pruefung == NurBeschaeftigt;
        if (befehle.hauptmenue(s.schalten, s.menue)
                .befehlPruefen(abbruchLoeschen, beschaeftigtTest))
            handler();
    });
    action->setEnabled(enabled);
}

// No befehlPruefen call: the handler runs on every trigger.
void Form1::kernBefehl(const char* name, bool enabled, std::function<void()> handler) {
    QAction* action = menuAction(name);
    connect(action, &QAction::triggered, this, std::move(handler));
    action->setEnabled(enabled);
}

QAction* Form1::menuAction(const QString& name) const {
    // findChild searches all descendants, so it also finds actions that belong to submenus; it
    // returns null when no action has that name.
    return findChild<QAction*>(name);
}

QPixmap Form1::startbild() const {
    return Picture1->pixmap();
}

void Form1::Form_Load() {
    befehle.start(s.programm, s.schalten.karten).FORM1_LADEN();
}

void Form1::startbildSetzen(const std::optional<Startbild>& bild) {
    // No picture is given: the designed start picture stays.
    if (!bild) return;
    // A picture that cannot be read counts as missing.
    if (!Picture1->loadPicture(bild->path)) return;
    Picture1->setVisible(bild->visible);
}

// Only the title remains; the progress line, the about text and the setup tabs are hidden.
void Form1::HAUPTFENSTER_TITEL() {
    Label1->setText(QString::fromStdString(z.programmTitel));
    Label1->adjustSize();
    Label2->hide();
    Text9->hide();
    SSTab1->hide();
}

void Form1::menueBreiteSichern() {
    // The desktop's menu font is wider than the designed one: the window grows to show the
    // whole menu bar in one line, so that no menu (not "&Quit") goes into the overflow button.
    const int menueBreite = menuBar()->sizeHint().width();
    // The window is never made narrower. It changes only when the menu bar's preferred width
    // exceeds the current width.
    if (width() >= menueBreite) return;
    resize(menueBreite, height());
    // false is passed to the layout after this widening, so the centred controls follow the new
    // width.
    s.dienste.fensterlayout().hauptfensterLayout(false);
}

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    groesseGeaendert();
}

void Form1::menueBeschriften(const MainMenuCaptions& c) {
    // Only these entries have family captions; every other entry keeps its caption from kMenu.
    const std::pair<const char*, const std::string&> captions[] = {
        {"mDrogen", c.mDrogen},
        {"mRezept", c.mRezept},
        {"mArzn", c.mArzn},
        {"mKrank", c.mKrank},
        {"mTool", c.mTool},
        {"mEntw", c.mEntw},
        {"mKart", c.mKart},
        {"mQuit", c.mQuit},
        {"mDrogenSort", c.mDrogenSort},
        {"mIndexDrog", c.mIndexDrog},
        {"mRezeptSort", c.mRezeptSort},
        {"mIndexRez", c.mIndexRez},
    };
    for (const auto& [name, caption] : captions)
        menuAction(name)->setText(QString::fromStdString(caption));
    // Other captions may be wider than those before.
    menueBreiteSichern();
}

void Form1::aboutTextSetzen(const std::string& text) {
    // The text is plain text with LF line ends; the stored copy is the base that aboutZeigen adds
    // the data folder to.
    aboutText_ = QString::fromStdString(text).replace("\r\n", "\n");
    aboutTextZeigen(aboutText_);
}

void Form1::aboutTextZeigen(const QString& text) {
    Text9->setPlainText(text);
    // With all text selected, setAlignment centres every paragraph. Clearing the selection
    // afterwards keeps the text from being shown highlighted.
    Text9->selectAll();
    Text9->setAlignment(Qt::AlignCenter);
    QTextCursor cursor = Text9->textCursor();
    cursor.clearSelection();
    Text9->setTextCursor(cursor);
}

void Form1::setupZeigen(bool zeigen) {
    Picture1->setVisible(!zeigen);
    SSTab1->setVisible(zeigen);
}

// The data folder is appended only while the about text is shown and the folder is not empty.
// decodeName converts the folder path from the local 8-bit file name encoding.
void Form1::aboutZeigen(bool zeigen, const std::string& datenordner) {
    // Whoever looks after more than one installation sees which folder this one runs on.
    aboutTextZeigen(zeigen && !datenordner.empty()
                        ? aboutText_ + "\n\nDatenordner:\n" + QFile::decodeName(datenordner.c_str())
                        : aboutText_);
    Picture1->setVisible(!zeigen);
    Text9->setVisible(zeigen);
}

void Form1::label2Text(const std::string& caption) {
    Label2->setText(QString::fromStdString(caption));
}

void Form1::label2Sichtbar(bool visible) {
    Label2->setVisible(visible);
}

void Form1::label2Zentriert(bool centred) {
    Label2->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

void Form1::setBusy(bool busy) {
    busyPointer_.setBusy(busy);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // The application filter sees a key once for each widget it passes through, including parents
    // reached when a control ignores the key. Only the focus widget, or the window itself when
    // nothing has focus, counts, and only within this window.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // Each key once: where it arrives first, at the control with the focus.
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* fokus = QApplication::focusWidget();
        if (widget->window() == this && (widget == fokus || (!fokus && widget == this)))
            Form_KeyDown(static_cast<QKeyEvent*>(event)->key());
    } else if (watched == flaeche && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            flaeche->rect().contains(mouse->position().toPoint()))
            Form_Click();
    }
    // Nothing is consumed, so controls and other windows still get their events.
    return QMainWindow::eventFilter(watched, event);
}

void Form1::Form_KeyDown(int key) {
    // Every key writes the abort flag: Escape sets it to 1, and any other key resets it to 0.
    s.dienste.abbruchSetzen(key == Qt::Key_Escape ? 1 : 0);
    if (key == Qt::Key_F1) s.dienste.hilfeZeigen();
}

void Form1::Form_Click() {
    s.suche.suchfensterVerbergen();
    // The update help goes back to the program help.
    if (z.texte.HILFE_NR == 2) {
        befehle.hilfeNrSetzen(1);
        s.umfeld.hilfeNeuLesen();
    }
}

void Form1::Label1_Click() {
    s.suche.suchfensterVerbergen();
}

void Form1::Picture1_Click() {
    s.suche.suchfensterVerbergen();
}

void Form1::closeEvent(QCloseEvent* event) {
    // The window manager's close box (a Linux addition) asks and shuts down as "&Quit" does.
    event->ignore();
    // Triggering the action runs "&Quit" behind its AbbruchUndBeschaeftigt guard, so the busy test
    // applies to the close box too. Once unloading has begun, no second quit starts.
    if (!entladen_) menuAction("mQuit")->trigger();
}

void Form1::mQuit_Click() {
    // The shut-down runs only when the core's quit step returns true.
    if (befehle.start(s.programm, s.schalten.karten).mQuit()) herunterfahren();
}

void Form1::herunterfahren() {
    // Set first, so that a close request during the shut-down does not start "&Quit" again.
    entladen_ = true;
    befehle.start(s.programm, s.schalten.karten).herunterfahren();
    emit programmEnde();
}

// The queued connection stops the event loop only after the current handler has returned to it.
void programmEndeVerbinden(Form1& form1) {
    QObject::connect(
        &form1, &Form1::programmEnde, qApp, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
}

void Form1::mDatSich_Click() {
    befehle.start(s.programm, s.schalten.karten).mDatSich(launcher);
}

void Form1::mTool_Click() {
    // Runs each time the Toolbox menu opens (see menueBauen).
    befehle.hauptmenue(s.schalten, s.menue).toolbox();
}

} // namespace velorin::app::ui

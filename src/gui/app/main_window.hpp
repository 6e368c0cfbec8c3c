// Form1, the main window: the menu bar that opens every work screen, the family's start
// picture, the title line, the progress line of long jobs and the about text. Its load step
// is the program's start-up; its unloading is the shut-down.
#pragma once

#include "app/family.hpp"
#include "gui/app/app_surroundings.hpp"
#include "gui/common/work_window.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "search/keyword_builder.hpp"

#include <QMainWindow>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QTextEdit;

namespace velorin::store {
class Launcher;
}

namespace velorin::texts {
struct TexteZustand;
}

namespace velorin::app {
class Hauptfensterbefehle;
}

namespace velorin::app::ui {

class SetupTabs;

// The tests that open a menu command: the abort reset (ESC_ABBRUCH := 0) and the busy test
// (while the busy guard is held: beep, nothing else).
enum class Befehlspruefung { AbbruchUndBeschaeftigt, NurBeschaeftigt, NurAbbruch, Keine };

// Form1: the main window. Its Label2 is the progress line of the keyword builders.
class Form1 : public QMainWindow,
              public gui::Arbeitsfenster,
              public search::FortschrittszeilenFenster {
    Q_OBJECT
  public:
    // What the window shows of the program: its title, and the help number a click on the
    // window's area turns back to the program help.
    struct Zustand {
        const texts::TexteZustand& texte;
        std::string programmTitel;
    };

    // befehle: the main window's commands, which run app's sequences on the program.
    Form1(Zustand zustand, Hauptfensterbefehle& befehle, const Hauptfensterschritte& schritte,
          store::Launcher& launcher);

    // The load step: the whole start-up.
    void Form_Load();

    // A menu, submenu or command of the menu bar by its name ("mDrogen", "mDrogAnleg", ...);
    // menus by their menu action.
    QAction* menuAction(const QString& name) const;
    QPixmap startbild() const;

    // Steps the core hands to the main window.
    void startbildSetzen(const std::optional<Startbild>& bild); // missing: nothing changes
    void HAUPTFENSTER_TITEL();
    // Where the family's captions go: the top-level menus and the family's entries of the
    // sort and index menus, and the about text (lines ended by CR LF).
    void menueBeschriften(const MainMenuCaptions& captions);
    void aboutTextSetzen(const std::string& text);
    // The setup tabs, or the about text (with the data folder named beneath it), in the place
    // of the start picture, or the picture again.
    void setupZeigen(bool zeigen);
    void aboutZeigen(bool zeigen, const std::string& datenordner = {});
    SetupTabs& setupTabs() const { return *SSTab1; }

    // The progress line and the hourglass of long jobs.
    void label2Text(const std::string& caption) override;
    void label2Sichtbar(bool visible) override;
    void label2Zentriert(bool centred) override;
    void setBusy(bool busy) override;
    // The shut-down: the windows unloaded, the backup offered, then the program ends.
    void herunterfahren();

  signals:
    // The shut-down is through: the program ends.
    void programmEnde();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void aboutTextZeigen(const QString& text);
    void menueBauen();
    // Runs a menu command behind the guards of the menu table.
    void befehl(const char* name, bool enabled, std::function<void()> handler);
    // Runs a menu command whose guards the core runs itself.
    void kernBefehl(const char* name, bool enabled, std::function<void()> handler);
    // The window's resize rule: it widens to its menu bar when the bar is wider, and its
    // centred controls follow.
    void menueBreiteSichern();

    void Form_KeyDown(int key);
    void Form_Click();
    void Label1_Click();
    void Picture1_Click();
    void mQuit_Click();
    void mDatSich_Click();
    void mTool_Click();

    Zustand z;
    Hauptfensterbefehle& befehle;
    Hauptfensterschritte s;
    store::Launcher& launcher;
    bool entladen_ = false;

    QWidget* flaeche;               // the window's area below the menu bar
    platform::PictureBox* Picture1; // the start picture, sized to the picture
    platform::Label* Label1;        // the title line
    QLabel* Label2;                 // the progress line of long jobs, hidden
    QTextEdit* Text9;               // the about text, hidden
    QString aboutText_;             // the family's about text
    SetupTabs* SSTab1;              // the setup dialog, hidden
    platform::QtBusyPointer busyPointer_{false};
};

// Ends the program once the main window's shut-down is through: the event loop stops with
// exit code 0 without asking any window to close, so no window still open (the statistics, a
// text editor, the update window, ...) can refuse and keep the program running; their own
// close steps do not run.
void programmEndeVerbinden(Form1& form1);

} // namespace velorin::app::ui

// What the window tests share: desktop services with real message boxes (answered by a
// MessageBoxResponder), a clock that moves only when the program yields, counted beeps; and
// a program with its windows on a temporary data folder and a temporary backup folder.
#pragma once

#include "app/program.hpp"
#include "gui/app/main_window.hpp"
#include "gui/app/start_window.hpp"
#include "gui/app/windows.hpp"
#include "platform/design_units.hpp"
#include "platform/desktop_services.hpp"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace velorin::test {

// The object names of the program's windows on screen, message boxes left out.
inline QStringList sichtbareFenster() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<QMessageBox*>(w)) names << w->objectName();
    }
    names.sort();
    return names;
}

// A window made the active one as a click on it does, waited for until the application and the
// desktop both have it so: QTest::qWaitForWindowActive also counts a window whose transient
// child holds the activation, a menu closed before the desktop's activation of it arrived, say.
// What never came, for the test's message; empty when the window is active.
inline QString fensterAktivieren(QWidget& fenster) {
    const auto aktiv = [&fenster] {
        return QApplication::activeWindow() == &fenster && fenster.windowHandle() &&
               QGuiApplication::focusWindow() == fenster.windowHandle();
    };
    if (aktiv()) return {};
    if (!fenster.isVisible()) return "window '" + fenster.objectName() + "' is not shown";
    fenster.activateWindow();
    if (QTest::qWaitFor(aktiv)) return {};
    const QWidget* anderes = QApplication::activeWindow();
    return "window '" + fenster.objectName() + "' never became active (active: '" +
           (anderes ? anderes->objectName() : QString("none")) + "')";
}

// The focus put on a control as a click into it puts it: its window made active first, then the
// focus set and waited for until the application reports it there. What never came; empty when
// the control has the focus.
inline QString fokusSetzen(QWidget& control) {
    if (const QString fehlt = fensterAktivieren(*control.window()); !fehlt.isEmpty()) return fehlt;
    control.setFocus();
    if (QTest::qWaitFor([&control] { return control.hasFocus(); })) return {};
    const QWidget* fokus = QApplication::focusWidget();
    return "'" + control.objectName() + "' never got the focus (it is on '" +
           (fokus ? fokus->objectName() : QString("nothing")) + "')";
}

// Runs a step that may open a popup menu (a click, say) and closes the menu again once the
// desktop has made it the active window; imMenue, when given, runs on the menu first (an
// entry chosen). A menu closed before its activation arrived would take the activation and the
// focus from its window when it comes. The menu's object name, or empty when none opened. The
// watch ends with the step, so it cannot close the menu of a later one.
inline QString schrittMitMenue(const std::function<void()>& schritt,
                               const std::function<void(QWidget&)>& imMenue = {}) {
    QString name;
    QDeadlineTimer frist(5000); // a desktop that activates no menu: closed after that
    const auto schliessen = [&] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu ||
            (QGuiApplication::focusWindow() != menu->windowHandle() && !frist.hasExpired()))
            return;
        name = menu->objectName();
        if (imMenue) imMenue(*menu);
        menu->close();
    };
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, schliessen);
    wache.start(10);
    schritt();
    // A menu that runs its own loop is closed by now; one shown by a posted event is not.
    QCoreApplication::processEvents();
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
        return "a menu that stayed open";
    return name;
}

// Fails the test function with the message of fensterAktivieren or fokusSetzen when what they
// waited for never came.
#define VELORIN_ABWARTEN(warten)                                                                   \
    do {                                                                                           \
        if (const QString fehlt_ = (warten); !fehlt_.isEmpty()) QFAIL(qPrintable(fehlt_));         \
    } while (false)

class TestServices : public platform::DesktopServices {
  public:
    int show(const std::string& text, int style, const std::string& title) override {
        sichtbarBeimMelden << sichtbareFenster().join(",");
        if (beimMelden) beimMelden();
        return DesktopServices::show(text, style, title);
    }
    void beep() override { ++beeps; }
    void play(const std::string& path) override { played.push_back(path); }
    double now() override { return seconds; }
    // The desktop's date, or the one a test fixes.
    store::CalendarDate today() override { return datum ? *datum : DesktopServices::today(); }
    void yield() override {
        DesktopServices::yield();
        seconds += 0.25;
        sichtbarBeimWarten << sichtbareFenster().join(",");
        if (beimWarten) beimWarten();
    }
    void idle() override { yield(); } // timed waits run on the test clock

    int beeps = 0;
    double seconds = 1000.0;
    std::optional<store::CalendarDate> datum;
    std::vector<std::string> played;
    QStringList sichtbarBeimMelden;   // the windows on screen as each message came up
    QStringList sichtbarBeimWarten;   // and at each yield
    std::function<void()> beimMelden; // runs as each message comes up
    std::function<void()> beimWarten; // runs at each yield
};

// Saves a picture of a window into artefacts/ beside the test program, for review.
inline bool artefaktSpeichern(QWidget& fenster, const QString& name) {
    const QString ordner = QCoreApplication::applicationDirPath() + "/artefacts";
    QDir().mkpath(ordner);
    return fenster.grab().save(ordner + "/" + name);
}

// An option file's line: the 42 items in print form, those given by their place (1 to 42)
// and the others 0, then four empty items.
inline QByteArray optionZeile(const std::map<int, const char*>& items) {
    QByteArray zeile;
    for (int i = 1; i <= 42; ++i) {
        const auto it = items.find(i);
        zeile += it == items.end() ? " 0 " : it->second;
        zeile += ",";
    }
    return zeile + ",,,\r\n";
}

// A window sized as the user drags it, to an outer size in twips, frame included.
inline void ziehen(QWidget& fenster, double breite, double hoehe) {
    const QSize rahmen = fenster.frameGeometry().size() - fenster.size();
    fenster.resize(platform::twipsToPixels(breite, fenster.logicalDpiX()) - rahmen.width(),
                   platform::twipsToPixels(hoehe, fenster.logicalDpiY()) - rahmen.height());
}

inline std::string mitSchraegstrich(const QString& path) {
    return QFile::encodeName(path).toStdString() + "/";
}

struct Umgebung {
    QTemporaryDir daten;
    QTemporaryDir sicherung;
    TestServices services;
    app::Program program{services, services, services, mitSchraegstrich(daten.path())};
    app::ui::Windows windows{program, services};

    // The stored texts the editors read at start, empty: a missing one is reported then.
    static constexpr const char* kLeereTexte[] = {"BRKOPF.MED", "REZKOPF.MED", "GLWTXT.MED"};

    Umgebung() {
        program.main.sicherungsOrte = {sicherungsOrdner()};
        for (const char* text : kLeereTexte)
            schreiben(text, {});
    }

    // The demo library written into the data folder by the generator, which refuses a folder
    // holding a file of its own: the empty texts make way for the demo's. True when it ran.
    bool demoBibliothek() {
        for (const char* text : kLeereTexte)
            QFile::remove(datei(text));
        QProcess generator;
        generator.setStandardOutputFile(QProcess::nullDevice());
        generator.start(VELORIN_DEMODATA, {daten.path()});
        return generator.waitForFinished(60000) && generator.exitStatus() == QProcess::NormalExit &&
               generator.exitCode() == 0;
    }

    app::ui::Form1& form1() { return windows.form1(); }
    std::string sicherungsOrdner() const { return mitSchraegstrich(sicherung.path()) + "VEVOZER"; }
    QString datei(const QString& name) const { return daten.filePath(name); }
    void schreiben(const QString& name, const QByteArray& bytes) const {
        QDir(daten.path()).mkpath(QFileInfo(datei(name)).path());
        QFile f(datei(name));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
};

} // namespace velorin::test

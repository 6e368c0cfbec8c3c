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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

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

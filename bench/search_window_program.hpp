// The whole program with its windows on the demo library whose PHYTO drugs are the full drugs
// database (full_drug_folder.hpp), for the benchmark that runs the search window's jobs through
// its real progress bars and event loop.
#pragma once

#include "app/program.hpp"
#include "full_drug_folder.hpp"
#include "gui/app/main_window.hpp"
#include "gui/app/windows.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/search/search_window.hpp"
#include "platform/desktop_services.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QInputDevice>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>

namespace velorin::bench {

// The desktop's services as the program has them, but for the messages, which are counted and
// answered with OK at once, and the sounds, which are left out. How often a job shows its
// progress: as the program does (at most every 30 ms), at every record (as before), or never
// (only the first and the last record: the job with its progress switched off).
class FensterDienste : public platform::DesktopServices {
  public:
    enum class Fortschritt { Gedrosselt, JederSatz, Aus };

    int show(const std::string& text, int, const std::string&) override {
        ++meldungen;
        letzteMeldung = text;
        return store::kOk;
    }
    void beep() override {}
    void play(const std::string&) override {}
    bool progressDue() override {
        switch (fortschritt) {
        case Fortschritt::JederSatz:
            return true;
        case Fortschritt::Aus:
            return false;
        case Fortschritt::Gedrosselt:
            break;
        }
        return DesktopServices::progressDue();
    }

    Fortschritt fortschritt = Fortschritt::Gedrosselt;
    int meldungen = 0;
    std::string letzteMeldung;
};

// At its end the input devices the windows' events made the application create once it was
// running are let go by it: it is ended at the process's exit, after Qt's list of devices, which
// each device's end would still reach.
struct GeraeteLoslassen {
    GeraeteLoslassen() = default;
    GeraeteLoslassen(const GeraeteLoslassen&) = delete;
    GeraeteLoslassen& operator=(const GeraeteLoslassen&) = delete;
    ~GeraeteLoslassen() {
        for (const QInputDevice* geraet : QInputDevice::devices()) {
            if (geraet->parent() == QCoreApplication::instance())
                const_cast<QInputDevice*>(geraet)->setParent(nullptr);
        }
    }
};

// Lets the events through until bereit answers true or ms pass; whether it did.
template <typename Bereit> bool abwarten(Bereit bereit, int ms = 10000) {
    const QDeadlineTimer frist(ms);
    while (!bereit()) {
        if (frist.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The whole program with its windows on a data folder of its own, with the services above; the
// folder is filled by the caller before starten(). Needs the Qt application (qtAnwendung).
struct FensterProgramm {
    QTemporaryDir daten;
    QTemporaryDir sicherung;
    FensterDienste dienste;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<app::ui::Windows> windows;

    std::string ordner() const { return QFile::encodeName(daten.path()).toStdString() + "/"; }

    // The program started on the folder as the user starts it.
    void starten() {
        program = std::make_unique<app::Program>(dienste, dienste, dienste, ordner());
        program->main.sicherungsOrte = {QFile::encodeName(sicherung.path()).toStdString() +
                                        "/VEVOZER"};
        windows = std::make_unique<app::ui::Windows>(*program, dienste);
        windows->starten();
    }
};

// The program on such a folder of its own, started, the search screen opened from the main
// menu as "&Repertorium" opens it, and record card page 1 shown beside it, so that both progress
// bars a run sets are on screen. Needs the Qt application (qtAnwendung).
struct SuchfensterProgramm : FensterProgramm {
    SuchfensterProgramm() {
        demoMitVollenDrogen(daten.path());
        starten();
        windows->form1().menuAction("mEntw")->trigger();
        if (!abwarten([this] { return windows->form5().isVisible(); }))
            throw std::runtime_error("the search screen did not open");
        windows->karten().form3Zeigen();
        abwarten([] { return false; }, 200); // shown and painted
        if (program->db.SATZ_ZAHL != store::MAX_SATZ_NR)
            throw std::runtime_error("the search screen is not on the full drugs");
    }
};

} // namespace velorin::bench

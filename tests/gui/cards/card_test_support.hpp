// What the record-card window tests share: the program on a fresh demo library, started, and
// a record of a kind and set shown on the card.
#pragma once

#include "app/switching.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_page2_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/search/search_window.hpp"
#include "platform/threed_controls.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QLineEdit>

#include <QProcess>
#include <QTest>

namespace velorin::test {

struct Kartenumgebung {
    Umgebung u;
    cards::ui::Form3& form3 = u.windows.karten().form3();
    cards::ui::Form4& form4 = u.windows.karten().form4();
    bool bereit = false;

    Kartenumgebung() {
        QProcess generator;
        generator.start(VELORIN_DEMODATA, {u.daten.path()});
        generator.waitForFinished(60000);
        bereit = generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
        u.windows.starten();
    }

    // Opens kind n of a set for editing and shows the record found by the name's beginning on
    // page 1.
    bool zeigen(std::int16_t kind, const char* name, std::int16_t tcmOption = 1,
                std::int16_t familie = 0) {
        store::Database& db = u.program.db;
        db.TCM_OPTION = tcmOption;
        db.DB_FAMILIE = familie;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = store::kKeineArt;
        app::Switching(u.program, u.windows.schaltFenster()).oeffnen(kind, false);
        db.SUCH_NAME = name;
        u.program.records().BEGRIFF_FINDEN();
        if (db.NAME_GEFUNDEN != 1) return false;
        u.windows.kartenschritte().karteZeigen();
        return QTest::qWaitForWindowExposed(&form3);
    }

    // The search screen opened from the main menu, the term typed into its first box and
    // "&Suchen" pressed; true when page 1 then shows the first hit.
    bool schrittSuche(const char* begriff) {
        u.form1().menuAction("mEntw")->trigger();
        search::ui::Form5& form5 = u.windows.form5();
        if (!QTest::qWaitForWindowActive(&form5)) return false;
        auto* term = form5.findChild<QLineEdit*>("Text1");
        QTest::mouseClick(term, Qt::LeftButton);
        QTest::keyClicks(term, begriff);
        suchen();
        return QTest::qWaitFor([this] { return form3.isVisible(); });
    }
    // "&Suchen" of the search screen.
    void suchen() {
        QTest::mouseClick(u.windows.form5().findChild<platform::SSCommand*>("Command2"),
                          Qt::LeftButton);
    }
};

} // namespace velorin::test

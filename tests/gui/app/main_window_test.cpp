// The main window: its menu bar as designed and as wide as the window, the guards of its
// commands, the Toolbox menu's save question, its keys and the backup-program command.
#include "app/program.hpp"
#include "app/switching.hpp"
#include "gui/app/main_window.hpp"
#include "platform/message_box.hpp"
#include "platform/threed_controls.hpp"
#include "store/database.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace velorin;

namespace {

// The menu or menu bar that holds a menu entry.
QWidget* halter(app::ui::Form1& form1, const QString& parent) {
    if (parent.isEmpty()) return form1.menuBar();
    return form1.findChild<QMenu*>(parent);
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT
  private slots:
    // Every menu and command as designed: its place, its caption with every blank, and
    // whether it works yet.
    void menu_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        auto row = [](const char* name, const char* parent, int position, const char* caption,
                      bool enabled) {
            QTest::newRow(name) << QString(parent) << position << QString::fromUtf8(caption)
                                << enabled;
        };
        row("mDrogen", "", 0, "      &Drogen   ", true);
        row("mDrogAnleg", "mDrogen", 0, "&Anlegen", true);
        row("mDrogBearb", "mDrogen", 1, "&Bearbeiten", true);
        row("mRezept", "", 1, "&Rezepturen   ", true);
        row("mRezAnleg", "mRezept", 0, "&Anlegen", true);
        row("mRezBearb", "mRezept", 1, "&Bearbeiten", true);
        row("mArzn", "", 2, "&Arzneimittel   ", true);
        row("mArznAnleg", "mArzn", 0, "&Anlegen", true);
        row("mArznBearb", "mArzn", 1, "&Bearbeiten", true);
        row("mKrank", "", 3, "&Krankheiten   ", true);
        row("mKrankAnleg", "mKrank", 0, "&Anlegen", true);
        row("mKrankBearb", "mKrank", 1, "&Bearbeiten", true);
        row("mTool", "", 4, "&Toolbox   ", true);
        row("mDatSort", "mTool", 0, "&Sortieren der Datenbanken", true);
        row("mDrogenSort", "mDatSort", 0, "&Drogen", true);
        row("mRezeptSort", "mDatSort", 1, "&Rezepturen", true);
        row("mArzneiSort", "mDatSort", 2, "&Arzneimittel", true);
        row("mIndiAkt", "mTool", 1, "&Indikationen aktualisieren", true);
        row("mIndexReorg", "mTool", 2, "&Index-Reorganisation", true);
        row("mIndexDrog", "mIndexReorg", 0, "&Drogen", true);
        row("mIndexRez", "mIndexReorg", 1, "&Rezepturen", true);
        row("mIndexArzn", "mIndexReorg", 2, "&Arzneimittel", true);
        row("mIndexKrank", "mIndexReorg", 3, "&Krankheiten", true);
        row("mFensterResize", "mTool", 3, "&Resize Fenstergröße", true);
        row("mFensterPositionen", "mTool", 4, "&Fenster-Positionen", true);
        row("mBildschirmMitte", "mFensterPositionen", 0, "&Bildschirm-Mitte", true);
        row("mBildschirmStandard", "mFensterPositionen", 1, "&Windows-Standard", true);
        row("mMultiFuText", "mTool", 5, "&Multifunktionaltext", true);
        row("mDatSich", "mTool", 6, "&Datensicherung", true);
        row("mSerieText", "mTool", 7, "&Serienbrieftext", true);
        row("mPriMan", "mTool", 8, "&PrintManager", true);
        row("mAlkMix", "mTool", 9, "&Alkohol-Mixer", true);
        row("mMahn", "mTool", 10, "&Mahnwesen", true);
        row("mRezeptKopf", "mTool", 11, "&Rezeptkopf", true);
        row("mBriefKopf", "mTool", 12, "&Briefkopf", true);
        row("mDatConv", "mTool", 13, "&Convert", true);
        row("mStatistik", "mTool", 14, "&Statistik", true);
        row("mDatSet", "mTool", 15, "&Setup", true);
        row("mInfo", "mTool", 16, "&Info", true);
        row("mEntw", "", 5, "&Repertorium   ", true);
        row("mKart", "", 6, "&Kartei   ", true);
        row("mQuit", "", 7, "&Quit", true);
    }
    void menu() {
        QFETCH(QString, parent);
        QFETCH(int, position);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        test::Umgebung u;
        QAction* action = u.form1().menuAction(QTest::currentDataTag());
        QVERIFY(action);
        QWidget* menu = halter(u.form1(), parent);
        QVERIFY(menu);
        QCOMPARE(menu->actions().indexOf(action), position);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->isEnabled(), enabled);
    }

    // Every command button of every window is the platform's, whose access key leaves the
    // box with the focus first as a click does; no plain Qt push button is left.
    void everyCommandButtonIsThePlatformButton() {
        test::Umgebung u; // every window is made with the program's windows
        QStringList schlichte;
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<QPushButton*>(w))
                schlichte << w->window()->objectName() + "." + w->objectName();
        QVERIFY2(schlichte.isEmpty(), qPrintable(schlichte.join(", ")));
        QVERIFY(!u.form1().findChildren<platform::SSCommand*>().isEmpty());
    }

    // Nothing beyond the designed entries.
    void menuHoldsOnlyTheDesignedEntries() {
        test::Umgebung u;
        const std::pair<const char*, int> counts[] = {
            {"", 8},         {"mDrogen", 2},     {"mRezept", 2},
            {"mArzn", 2},    {"mKrank", 2},      {"mTool", 17},
            {"mDatSort", 3}, {"mIndexReorg", 4}, {"mFensterPositionen", 2}};
        for (const auto& [parent, count] : counts)
            QCOMPARE(halter(u.form1(), parent)->actions().size(), count);
    }

    // While a long job holds the busy guard, a command only beeps; the abort flag is reset
    // first. Without the guard it opens its kind.
    void busyCommandOnlyBeeps_data() {
        QTest::addColumn<int>("dbArt");
        QTest::addColumn<int>("suchModus");
        QTest::newRow("mDrogAnleg") << 1 << 0;
        QTest::newRow("mDrogBearb") << 1 << 0;
        QTest::newRow("mRezAnleg") << 2 << 0;
        QTest::newRow("mRezBearb") << 2 << 0;
        QTest::newRow("mArznAnleg") << 3 << 0;
        QTest::newRow("mArznBearb") << 3 << 0;
        QTest::newRow("mKrankAnleg") << 4 << 0;
        QTest::newRow("mKrankBearb") << 4 << 0;
        QTest::newRow("mEntw") << 1 << 1;
        QTest::newRow("mQuit") << 0 << 0;
    }
    void busyCommandOnlyBeeps() {
        QFETCH(int, dbArt);
        QFETCH(int, suchModus);
        test::Umgebung u;
        auto& db = u.program.db;
        db.DATEINAMEN_SETZEN();
        u.form1().show();
        QAction* action = u.form1().menuAction(QTest::currentDataTag());
        action->setEnabled(true); // commands whose screens come later are wired but disabled
        {
            const store::BusyHold busy(u.program.common);
            u.program.common.ESC_ABBRUCH = 1;
            action->trigger();
            QCOMPARE(u.services.beeps, 1);
            QCOMPARE(u.program.common.ESC_ABBRUCH, std::int16_t(0));
            QVERIFY(u.services.sichtbarBeimMelden.isEmpty());
            QCOMPARE(db.DB_ART, std::int16_t(0));
            QVERIFY(u.form1().isVisible());
            QVERIFY(!QFile::exists(u.datei("TCM_HOM.DEF")));

            if (dbArt == 0) return; // "&Quit" without the guard: the shut-down tests
        }
        action->trigger();
        QCOMPARE(u.services.beeps, 1);
        QCOMPARE(db.DB_ART, std::int16_t(dbArt));
        QCOMPARE(db.SUCH_MODUS, std::int16_t(suchModus));
        // The search screen takes the main window's place.
        QCOMPARE(u.form1().isVisible(), suchModus == 0);
    }

    // Opening the Toolbox menu from the bar asks nothing, also over an edited record: the menu
    // opens and the record keeps its edit; its commands that change the files ask for
    // themselves.
    void toolboxOpensWithoutAQuestion() {
        test::Umgebung u;
        u.program.db.DB_ART = store::kDrogen;
        u.program.db.datensatzkarte.feldSetzen(1, "Kamille");
        u.program.db.TEXT_GEAENDERT = 1;
        u.form1().show();
        QVERIFY(QTest::qWaitForWindowExposed(&u.form1()));
        platform::MessageBoxResponder responder({store::kNo});
        QMenuBar* bar = u.form1().menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(u.form1().menuAction("mTool")).center());
        QTRY_VERIFY(u.form1().findChild<QMenu*>("mTool")->isVisible());
        QVERIFY(responder.shown().empty());
        QCOMPARE(u.program.db.TEXT_GEAENDERT, std::int16_t(1));
        u.form1().findChild<QMenu*>("mTool")->hide();
    }

    // After a switch to the HOM set the menu captions are wider: the window grows with its
    // menu bar, so that "&Quit" stays on the bar and nothing goes into its overflow button.
    void menuBarWholeAfterASwitchToHom() {
        test::Umgebung u;
        for (const char* f : {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND", "DATV1.HOM",
                              "DATV1.HOI", "DATV2.HOM", "DATV2.HOI"})
            u.schreiben(f, "");
        u.schreiben("TCM_HOM.DEF", " 0 ,Titel\r\n"); // the PHYTO/HOM family, PHYTO set
        u.form1().Form_Load();
        u.form1().show();
        QVERIFY(QTest::qWaitForWindowExposed(&u.form1()));
        platform::MessageBoxResponder responder({store::kOk});
        QVERIFY(app::Switching(u.windows.verbund(), u.windows.schaltFenster()).SCHALT_TCM());
        QVERIFY(responder.done());
        QVERIFY(u.form1().menuAction("mDrogen")->text().contains("&Einzelmittel"));
        QMenuBar* bar = u.form1().menuBar();
        QVERIFY(u.form1().width() >= bar->sizeHint().width());
        QTRY_VERIFY(bar->width() >= bar->sizeHint().width());
        QVERIFY(bar->rect().contains(bar->actionGeometry(u.form1().menuAction("mQuit"))));
        const auto* ueberlauf = bar->findChild<QWidget*>("qt_menubar_ext_button");
        QVERIFY(!ueberlauf || !ueberlauf->isVisible());
        test::artefaktSpeichern(u.form1(), "form1_hom.png");
    }

    // Esc sets the abort flag, any other key clears it.
    void keysSetAndClearTheAbortFlag() {
        test::Umgebung u;
        u.form1().show();
        QVERIFY(QTest::qWaitForWindowExposed(&u.form1()));
        auto& flag = u.program.common.ESC_ABBRUCH;
        QTest::keyClick(&u.form1(), Qt::Key_Escape);
        QCOMPARE(flag, std::int16_t(1));
        QTest::keyClick(&u.form1(), Qt::Key_A);
        QCOMPARE(flag, std::int16_t(0));
        QTest::keyClick(&u.form1(), Qt::Key_Escape);
        QTest::keyClick(&u.form1(), Qt::Key_F1);
        QCOMPARE(flag, std::int16_t(0));
    }

    // "&Datensicherung" starts "velobackup" of the data folder, busy or not, or says where
    // the user's backup program belongs.
    void datensicherung_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("velobackup present") << true;
        QTest::newRow("velobackup missing") << false;
    }
    void datensicherung() {
        QFETCH(bool, present);
        test::Umgebung u;
        const QString marke = u.datei("gestartet");
        if (present) {
            u.schreiben("velobackup", "#!/bin/sh\ntouch '" + marke.toUtf8() + "'\n");
            QFile::setPermissions(u.datei("velobackup"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const store::BusyHold busy(u.program.common); // only the abort reset guards this command
        u.program.common.ESC_ABBRUCH = 1;
        platform::MessageBoxResponder responder(present ? std::vector<int>{}
                                                        : std::vector<int>{store::kOk});
        u.form1().menuAction("mDatSich")->trigger();
        QCOMPARE(u.program.common.ESC_ABBRUCH, std::int16_t(0));
        QCOMPARE(u.services.beeps, 0);
        if (present) {
            QTRY_VERIFY(QFile::exists(marke));
            QVERIFY(u.services.sichtbarBeimMelden.isEmpty());
        } else {
            QVERIFY(responder.done());
            QCOMPARE(responder.shown().at(0).text,
                     "Benennen Sie Ihr Sicherungsprogramm in 'velobackup' um und kopieren Sie "
                     "es ins Verzeichnis [" +
                         QDir(u.daten.path()).absolutePath() + "/]");
            QCOMPARE(responder.shown().at(0).icon, QMessageBox::Warning);
        }
    }
};

QTEST_MAIN(Form1Test)
#include "main_window_test.moc"

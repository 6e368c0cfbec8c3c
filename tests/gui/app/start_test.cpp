// The start: the main window's start-up runs hidden with its messages, the start window shows
// for its wait, then the main window. The shut-down: the quit question, the settings files,
// the backup. Screenshots of both windows go to artefacts/ beside the test program.
#include "gui/app/main_window.hpp"
#include "gui/app/start_window.hpp"
#include "platform/message_box.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace velorin;

namespace {

using Dateien = QMap<QString, QByteArray>;

// Start-up warning text with four placeholders, one per database file name; startOrder_data fills
// each with a missing file's name or with an empty string when that file is present.
const QString kStartMeldung =
    "Die in der Klammer aufgeführten Dateien fehlen ( %1, %2, %3, %4 ) - Entweder wurden diese "
    "Dateien nicht installiert oder sind beschädigt, oder  Sie  haben  bislang  mit  einer "
    "Programmversion kleiner als 3.7 gearbeitet und gerade ein UPDATE erhalten.  In diesem  "
    "Fall  wurde  ihre  Datenbank noch nicht auf das neue Format umgestellt.  Wählen Sie nach "
    "dem Programmstart <Toolbox, Convert, Prüfen>";

// Expected main window title: 34 blanks, then the same spaced-out name that Label1 carries.
const QString kHauptfensterTitel = QString(34, ' ') + "V e l o r i n  professional  7.0";

// Writes a dark green JPG of the given size into VelPhoto, so the test fixes the size Picture1
// must end up with; a failed save records the failure and returns from this helper only.
void bildSchreiben(test::Umgebung& u, const QString& name, QSize size) {
    // The folder is created first, so the save also works in a fresh data folder.
    QDir(u.daten.path()).mkpath("VelPhoto");
    QImage bild(size, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    QVERIFY(bild.save(u.datei("VelPhoto/" + name), "JPG"));
}

} // namespace

class StartTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives the files placed in the data folder, whether the two start pictures exist,
    // the expected warning, the expected TCM_OPTION and DB_FAMILIE, and the expected Picture1
    // size.
    void startOrder_data() {
        QTest::addColumn<Dateien>("dateien");
        QTest::addColumn<bool>("bilder");
        QTest::addColumn<QString>("meldung"); // empty: none
        QTest::addColumn<int>("tcmOption");
        QTest::addColumn<int>("dbFamilie");
        QTest::addColumn<QSize>("bild");

        // Three distinct sizes, so the pixmap size shows which source was used: hom.jpg, tcm.jpg
        // or the picture built into the window.
        const QSize hom(300, 200), tcm(400, 250), entwurf(560, 400);
        // With no files, all four AYURVEDA names are missing, and TCM_OPTION 1 selects tcm.jpg, so
        // Picture1 is 400x250.
        QTest::newRow("first start: AYURVEDA, every database missing")
            << Dateien{} << true
            << kStartMeldung.arg("DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND") << 1 << 0
            << tcm;
        // All four files exist, so no warning is shown; because no JPG was written, Picture1 keeps
        // its 560x400 design picture.
        QTest::newRow("without start picture the designed one stays")
            << Dateien{{"DATV1.MED", ""}, {"DATV1.IND", ""}, {"DATV2.MED", ""}, {"DATV2.IND", ""}}
            << false << QString() << 1 << 0 << entwurf;
        // TCM_HOM.DEF starting with 0 and HOM_STAT.UPD starting with 1 give TCM_OPTION 0 and
        // DB_FAMILIE 1; of the HOM set only DATV2.HOI is missing, so the first three placeholders
        // are empty and Picture1 takes hom.jpg's 300x200.
        QTest::newRow("settings choose the HOM set, its second index is missing")
            << Dateien{{"TCM_HOM.DEF", " 0 ,irgendein Titel\r\n"},
                       {"HOM_STAT.UPD", " 1 , 0 ,\r\n"},
                       {"DATV1.HOM", ""},
                       {"DATV1.HOI", ""},
                       {"DATV2.HOM", ""},
                       {"DATV1.MED", ""}}
            << true << kStartMeldung.arg("", "", "", "DATV2.HOI") << 0 << 1 << hom;
        // TCM_STAT.UPD with 1 and all four TCM files present: family 1, option 1, no warning, and
        // tcm.jpg's size.
        QTest::newRow("TCM side of the family") << Dateien{{"TCM_STAT.UPD", " 1 , 0 ,\r\n"},
                                                           {"DATV1.TCM", ""},
                                                           {"DATV1.TCI", ""},
                                                           {"DATV2.TCM", ""},
                                                           {"DATV2.TCI", ""}}
                                                << true << QString() << 1 << 1 << tcm;
    }
    void startOrder() {
        QFETCH(Dateien, dateien);
        QFETCH(bool, bilder);
        QFETCH(QString, meldung);
        QFETCH(int, tcmOption);
        QFETCH(int, dbFamilie);
        QFETCH(QSize, bild);
        test::Umgebung u;
        for (auto it = dateien.begin(); it != dateien.end(); ++it)
            u.schreiben(it.key(), it.value());
        if (bilder) {
            bildSchreiben(u, "hom.jpg", QSize(300, 200));
            bildSchreiben(u, "tcm.jpg", QSize(400, 250));
        }
        // An OK answer is queued only for rows that expect a warning; the other rows get an empty
        // list.
        platform::MessageBoxResponder responder(meldung.isEmpty() ? std::vector<int>{}
                                                                  : std::vector<int>{store::kOk});
        // The services clock is read before the start, so the start window's wait is measured as a
        // difference: it must lie in [6, 6.5) seconds.
        const double beginn = u.services.seconds;
        u.windows.starten();

        QCOMPARE(u.program.db.TCM_OPTION, std::int16_t(tcmOption));
        QCOMPARE(u.program.db.DB_FAMILIE, std::int16_t(dbFamilie));
        QVERIFY(responder.done());
        if (meldung.isEmpty()) {
            // Nothing was recorded at warning time, which means no warning box was shown.
            QVERIFY(u.services.sichtbarBeimMelden.isEmpty());
        } else {
            QCOMPARE(responder.shown().size(), std::size_t(1));
            QCOMPARE(responder.shown().at(0).text, meldung);
            QCOMPARE(responder.shown().at(0).title, QString(" Velorin"));
            QCOMPARE(responder.shown().at(0).icon, QMessageBox::Warning);
            // The start-up runs while every window is still hidden.
            QCOMPARE(u.services.sichtbarBeimMelden, QStringList{""});
        }
        // Then only the start window shows, for six seconds.
        QVERIFY(!u.services.sichtbarBeimWarten.isEmpty());
        // Every visibility snapshot taken during the wait must name the start window alone.
        for (const QString& sichtbar : u.services.sichtbarBeimWarten)
            QCOMPARE(sichtbar, QString("Form23"));
        QVERIFY(u.services.seconds - beginn >= 6);
        QVERIFY(u.services.seconds - beginn < 6.5);
        // After the wait only the main window remains visible.
        QCOMPARE(test::sichtbareFenster(), QStringList{"Form1"});

        auto& form1 = u.form1();
        QCOMPARE(form1.windowTitle(), kHauptfensterTitel);
        QCOMPARE(u.windows.form23().windowTitle(),
                 QString("Velorin professional   7.0   wird geladen"));
        auto* picture1 = form1.findChild<QLabel*>("Picture1");
        // The size proves which picture source was chosen, as traced in the data rows.
        QCOMPARE(picture1->pixmap().size(), bild);
        QVERIFY(picture1->isVisible());
        QCOMPARE(form1.findChild<QLabel*>("Label1")->text(),
                 QString("V e l o r i n  professional  7.0"));
        QVERIFY(!form1.findChild<QWidget*>("Label2")->isVisible());
        QVERIFY(!form1.findChild<QWidget*>("Text9")->isVisible());
    }

    // The look of both windows, for review.
    void screenshots() {
        // All four AYURVEDA files are present, so the start shows no warning box before the
        // screenshots.
        test::Umgebung u;
        for (const char* f : {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND"})
            u.schreiben(f, "");
        u.windows.starten();
        QVERIFY(test::artefaktSpeichern(u.form1(), "Form1.png"));
        // The start window is hidden after the start, so it has to be shown again before it can be
        // captured.
        u.windows.form23().show();
        QVERIFY(test::artefaktSpeichern(u.windows.form23(), "Form23.png"));
    }

    // "&Quit" and the window's close box ask first; the shut-down writes the settings files,
    // closes the windows, offers the backup and ends the program.
    void shutDown_data() {
        // Columns: close box instead of the Quit menu, the answers in the order the boxes appear,
        // whether the program ended, and whether a backup exists.
        QTest::addColumn<bool>("schliessfeld");
        QTest::addColumn<std::vector<int>>("antworten");
        QTest::addColumn<bool>("beendet");
        QTest::addColumn<bool>("gesichert");
        using store::kNo, store::kOk, store::kYes;
        // No to the quit question: nothing is written and Form1 stays open.
        QTest::newRow("quit declined") << false << std::vector<int>{kNo} << false << false;
        QTest::newRow("close box declined") << true << std::vector<int>{kNo} << false << false;
        // Yes to quit, then No to the backup: the program ends and the settings files are written,
        // but nothing is copied.
        QTest::newRow("backup declined") << false << std::vector<int>{kYes, kNo} << true << false;
        QTest::newRow("close box, backup declined")
            << true << std::vector<int>{kYes, kNo} << true << false;
        // Yes to quit and Yes to the backup, then two OKs; the fourth box, at index 3, is the
        // backup report checked at the end.
        QTest::newRow("backup") << false << std::vector<int>{kYes, kYes, kOk, kOk} << true << true;
    }
    void shutDown() {
        QFETCH(bool, schliessfeld);
        QFETCH(std::vector<int>, antworten);
        QFETCH(bool, beendet);
        QFETCH(bool, gesichert);
        test::Umgebung u;
        // Each file gets content naming itself, so a copy taken from the wrong file fails the byte
        // comparison.
        for (const char* f : {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND", "VLHILF.MED"})
            u.schreiben(f, QByteArray("Inhalt von ") + f);
        u.windows.starten();
        // Counts programmEnde signals: one when the shut-down ran, none when it was declined.
        QSignalSpy ende(&u.form1(), &app::ui::Form1::programmEnde);

        platform::MessageBoxResponder responder(antworten);
        if (schliessfeld) {
            u.form1().close();
        } else {
            u.form1().menuAction("mQuit")->trigger();
        }
        QVERIFY(responder.done());
        const auto& shown = responder.shown();
        // One box per queued answer; an extra or a missing box changes the count.
        QCOMPARE(shown.size(), antworten.size());
        QCOMPARE(shown.at(0).text, QString("Programm wirklich verlassen?"));
        QCOMPARE(ende.count(), beendet ? 1 : 0);
        // These settings files appear only after the shut-down has run.
        QCOMPARE(QFile::exists(u.datei("TCM_HOM.DEF")), beendet);
        QCOMPARE(QFile::exists(u.datei("SPR_AYU.DEF")), beendet);
        QCOMPARE(test::sichtbareFenster(), beendet ? QStringList{} : QStringList{"Form1"});
        if (beendet) QCOMPARE(shown.at(1).text, QString("Datenbanken vor Verlassen sichern?"));

        // The data folder's own folder in VEVOZER, named after it.
        const QString ordner = QString::fromStdString(u.sicherungsOrdner()) + "/" +
                               QFileInfo(u.daten.path()).fileName();
        // The backup folder holds DATV1.MED exactly in the rows that answered Yes to the backup.
        QCOMPARE(QFile::exists(ordner + "/DATV1.MED"), gesichert);
        if (gesichert) {
            // TCM_HOM.DEF and TCM_STAT.UPD are not written by the setup, so they must come from
            // the program itself before the copy.
            for (const char* f : {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND", "VLHILF.MED",
                                  "TCM_HOM.DEF", "TCM_STAT.UPD"}) {
                QFile kopie(ordner + "/" + f);
                QVERIFY2(kopie.open(QIODevice::ReadOnly), f);
                QFile original(u.datei(f));
                QVERIFY(original.open(QIODevice::ReadOnly));
                QCOMPARE(kopie.readAll(), original.readAll());
            }
            QCOMPARE(shown.at(3).text,
                     "Datenbanken aus " + u.daten.path() + " wurden nach " + ordner + " gesichert");
        }
    }

    // Once the shut-down has run, the program ends with exit code 0 whatever window is still
    // open: none of the windows with a close step of their own holds it or comes back.
    void quitEndsTheProgramWithAnyWindowOpen_data() {
        using F = app::ui::Fenster;
        // Rows are named FormN after layout::nummer of each window.
        QTest::addColumn<F>("fenster");
        QTest::addColumn<bool>("startfenster"); // the start window, which the layout does not name
        for (F f : {F::Picker, F::KarteSeite1, F::KarteSeite2, F::Suchmaske, F::Listenmaske,
                    F::Alkoholmischer, F::Kartei, F::Gebuehren, F::Hilfetext, F::Briefkopf,
                    F::Mahnwesen, F::Statistik, F::Rezeptkopf, F::Serienbrief, F::Krankheitskarte,
                    F::Konvertieren, F::Rechnungsnummern, F::Patientenfoto})
            QTest::newRow(qPrintable(QString("Form%1").arg(layout::nummer(f)))) << f << false;
        // This row opens Form23 itself; Hauptmenue stands in for it only in the check at the end.
        QTest::newRow("Form23") << F::Hauptmenue << true;
    }
    void quitEndsTheProgramWithAnyWindowOpen() {
        QFETCH(app::ui::Fenster, fenster);
        QFETCH(bool, startfenster);
        test::Umgebung u;
        for (const char* f : {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND"})
            u.schreiben(f, {});
        u.windows.starten();
        // Connects Form1's program end, so that the event loop started below can end with code 0;
        // otherwise only the guard timer ends it, with code 1.
        app::ui::programmEndeVerbinden(u.form1());
        QWidget* offen =
            startfenster ? static_cast<QWidget*>(&u.windows.form23()) : u.windows.form(fenster);
        offen->show();
        // Yes to the quit question and No to the backup, so the shut-down runs without copying.
        platform::MessageBoxResponder responder({store::kYes, store::kNo});
        u.form1().menuAction("mQuit")->trigger();
        QVERIFY(responder.done());

        QTimer wache; // a program still running after five seconds fails the row
        wache.setSingleShot(true);
        // Exit code 1 makes the comparison with 0 below fail.
        connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        wache.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!u.form1().isVisible());
        QVERIFY(!u.windows.form(fenster)->isVisible());
    }
};

// Creates the application and runs each private slot, feeding each _data slot's rows to the slot
// of the same name.
QTEST_MAIN(StartTest)
#include "start_test.moc"

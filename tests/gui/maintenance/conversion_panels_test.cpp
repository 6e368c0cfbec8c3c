// The conversion panels of the convert-and-update window: "&Prüfen" and the format panels on a
// folder holding DATX files, with the progress line, the closing message and the markings.
#include "gui/maintenance/convert_window.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"
#include "store/random_access_file.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QTest>

using namespace velorin;

namespace {

using store::kDunkelblau;
using store::kGrau;
using store::kWeiss;

// Fixture for the convert window. It is a program environment with four DATX files of the medicine
// set, the convert window opened through the main window's menu, and a hook that records the
// progress line each time the program waits.
struct Fenster {
    test::Umgebung u;
    // The progress line at each yield while it shows text: the text and whether it is
    // centred.
    QStringList fortschritt;
    // Parallel to fortschritt: entry i says whether text i was centred when it was recorded.
    QList<bool> zentriert;
    bool bildGespeichert = false;

    Fenster() {
        u.program.db.TCM_OPTION = 0;
        u.program.db.DB_FAMILIE = 0;
        u.program.db.DATEINAMEN_SETZEN();
        const char* namen[] = {"ARNICA", "TEE", "SALBE", "KOPFSCHMERZ"};
        for (int k = 1; k <= 4; ++k) {
            // Each DATX file gets a count of 3 and texts in records 2 and 3. For example,
            // DATX4.MED holds "KOPFSCHMERZ" and "ZWEITER KOPFSCHMERZ".
            store::RandomAccessFile alt(u.datei(QString("DATX%1.MED").arg(k)).toStdString(), 10256,
                                        store::RandomAccessFile::Mode::Create);
            alt.writeCount(3);
            alt.writeText(2, namen[k - 1]);
            alt.writeText(3, std::string("ZWEITER ") + namen[k - 1]);
        }
        u.schreiben("DATX1.IND", "alt");
        u.form1().show();
        u.form1().menuAction("mDatConv")->trigger();
        // Empty lines are skipped, so fortschritt holds only shown texts. The screenshot is tried
        // at every such wait until one save succeeds, then never again.
        u.services.beimWarten = [this] {
            platform::Label* zeile = f().label(2);
            if (zeile->text().isEmpty()) return;
            fortschritt << zeile->text();
            zentriert << (zeile->alignment() & Qt::AlignHCenter);
            if (!bildGespeichert)
                bildGespeichert = test::artefaktSpeichern(f(), "form19_konvertierung.png");
        };
    }
    maintenance::ui::Form19& f() { return u.windows.form19(); }
    // Presses and releases the left button at the widget's centre, giving the whole click a user
    // makes.
    void loslassen(QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Whether SSPanel n is the marked one of SSPanel2 .. SSPanel5.
    bool markiert(int n) {
        // Panel 1 is not checked. For markiert(4), panel 4 must be dark blue with white text, and
        // panels 2, 3 and 5 grey with dark blue text. Any other colour pair on any of them gives
        // false.
        for (int k = 2; k <= 5; ++k) {
            const bool gewaehlt =
                f().panel(k)->backColor() == kDunkelblau && f().panel(k)->foreColor() == kWeiss;
            const bool grau =
                f().panel(k)->backColor() == kGrau && f().panel(k)->foreColor() == kDunkelblau;
            if (k == n ? !gewaehlt : !grau) return false;
        }
        return true;
    }
};

} // namespace

class ConversionPanelsTest : public QObject {
    Q_OBJECT
  private slots:
    void pruefenFindsDatxAndConverts() {
        Fenster t;
        {
            // Yes answers the question about the file found, and Ok answers the closing message.
            // Exactly two messages must appear.
            platform::MessageBoxResponder antwort({store::kYes, store::kOk});
            t.loslassen(t.f().panel(1));
            QCOMPARE(antwort.shown().size(), std::size_t{2});
            QVERIFY(antwort.shown()[0].text.startsWith(
                "DATX1.MED wurde als aktuellste alte Datei gefunden."));
            QCOMPARE(antwort.shown()[1].text,
                     QString("Konvertierung von DATX1.MED und zugehörigen Dateien beendet"));
        }
        QVERIFY(t.markiert(4));
        // Names in the progress line are padded to 32 characters. ARNICA has 6 plus 26 spaces, and
        // ZWEITER KOPFSCHMERZ has 19 plus 13.
        const QString arnica = "ARNICA" + QString(26, ' ');
        QVERIFY(t.fortschritt.contains(" Schreibe... " + arnica));
        QVERIFY(t.fortschritt.contains(" Index...Drogen... " + arnica));
        QVERIFY(t.fortschritt.contains(" Index...Krankheiten... ZWEITER KOPFSCHMERZ" +
                                       QString(13, ' ')));
        QVERIFY(!t.zentriert.contains(true)); // left-aligned while it runs
        QVERIFY(t.bildGespeichert);
        // Once the step is over, the line is empty and centred again.
        QCOMPARE(t.f().label(2)->text(), QString());
        QVERIFY(t.f().label(2)->alignment() & Qt::AlignHCenter);
        // The busy flag held during the conversion must be released afterwards.
        QVERIFY(!t.u.program.common.beschaeftigt());
        QCOMPARE(t.u.program.db.DB_ART, std::int16_t{0});
        QVERIFY(QFile::exists(t.u.datei("DATV4.IND")));
    }

    void formatPanelsConvertDirectlyOrReportTheMissingFormat() {
        Fenster t;
        {
            platform::MessageBoxResponder antwort({store::kOk});
            // A format panel converts without the question that "&Prüfen" asks, so a single Ok
            // covers its only message.
            t.loslassen(t.f().panel(4));
            QCOMPARE(antwort.shown().size(), std::size_t{1});
            QCOMPARE(antwort.shown()[0].text,
                     QString("Konvertierung von DATX1.MED und zugehörigen Dateien beendet"));
        }
        QVERIFY(t.markiert(4));
        QVERIFY(!t.fortschritt.isEmpty());
        // Again: the pair just written is replaced and kept under its save names.
        const QFileInfo vorher(t.u.datei("DATV1.MED"));
        {
            platform::MessageBoxResponder antwort({store::kOk});
            t.loslassen(t.f().panel(4));
            QCOMPARE(antwort.shown().size(), std::size_t{1});
        }
        // The size matches the file measured before the second run, which shows that DATV1.ME is
        // that earlier file.
        QCOMPARE(QFileInfo(t.u.datei("DATV1.ME")).size(), vorher.size());
        {
            platform::MessageBoxResponder antwort({store::kOk});
            // Panel 5 asks for a format that has no files in this folder. Only the message
            // appears, yet the panel is still marked.
            t.loslassen(t.f().panel(5));
            QCOMPARE(antwort.shown().size(), std::size_t{1});
            QCOMPARE(antwort.shown()[0].text, QString("Gewähltes Datei-Format nicht vorhanden"));
        }
        QVERIFY(t.markiert(5));
        QVERIFY(!t.u.program.common.beschaeftigt());
    }
};

QTEST_MAIN(ConversionPanelsTest)
#include "conversion_panels_test.moc"

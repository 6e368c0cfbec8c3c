// The convert-and-update window: its opening from the main menu, the mode and query switches,
// the status buttons, the keys, the hover texts and a swap by its panel.
#include "gui/maintenance/convert_window.hpp"
#include "layout/layout_state.hpp"
#include "maintenance/update_display.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QLineEdit>
#include <QTest>

using namespace velorin;

namespace {

using store::kHellgruen;
using store::kRot;

// Each test builds its own Fenster, so each starts with family 0, TCM_OPTION 0 and the same date,
// and no state carries over between slots.
struct Fenster {
    test::Umgebung u;
    Fenster() {
        u.program.db.TCM_OPTION = 0;
        u.program.db.DB_FAMILIE = 0;
        // Runs only after both options are zeroed, so the file names it sets follow those values;
        // the update tests expect the DATV1 names that come from them.
        u.program.db.DATEINAMEN_SETZEN();
        u.program.common.DATUM_HEUTE = "12.12.26";
        // The main window is shown first so the opening test can check that Form19 hides it.
        u.form1().show();
    }
    maintenance::ui::Form19& f() { return u.windows.form19(); }
    // Opens Form19 the way a user does, through the "mDatConv" menu action; opening resets mode,
    // query and DB_ART, as the first test checks.
    void oeffnen() { u.form1().menuAction("mDatConv")->trigger(); }
    // Sends a press and then a release at the widget's centre, because the window's controls act
    // on the release; the button defaults to left, and modeAndQuerySwitches passes the right one.
    void loslassen(QWidget* w, Qt::MouseButton knopf = Qt::LeftButton) {
        QTest::mousePress(w, knopf, {}, w->rect().center());
        QTest::mouseRelease(w, knopf, {}, w->rect().center());
    }
    // A null point means the centre, so the corner (0,0) itself can't be asked for; processEvents
    // lets the move be handled before the caller reads the hover text.
    void ueber(QWidget* w, QPoint wo = {}) {
        QTest::mouseMove(w, wo.isNull() ? w->rect().center() : wo);
        QCoreApplication::processEvents();
    }
    // The hover text appears in label 1.
    QString hinweis() { return f().label(1)->text(); }
    // Frame 1's caption names the current mode and, in complete mode, the query state, followed by
    // "ESC STOP".
    QString rahmen() { return f().ssFrame(1)->caption(); }
};

} // namespace

class Form19Test : public QObject {
    Q_OBJECT
  private slots:
    // DB_ART 2, mode 1 and query 0 are set beforehand so each value opening changes is seen to
    // change: mode goes to 0, query to 1 and DB_ART to 0.
    void convertOpensInSupplementModeAndHidesTheMainWindow() {
        Fenster t;
        t.u.program.db.DB_ART = 2;
        t.u.program.wartung.UPD_MODUS = 1;
        t.u.program.wartung.UPD_ABFRAGE = 0;
        t.oeffnen();
        QVERIFY(t.f().isVisible());
        QVERIFY(!t.u.form1().isVisible());
        QCOMPARE(t.u.program.wartung.UPD_MODUS, 0);
        QCOMPARE(t.u.program.wartung.UPD_ABFRAGE, 1);
        QCOMPARE(t.rahmen(), QString("Datenbanken ergänzen   ESC STOP"));
        // Green marks the active switches: panel 15 for supplement mode and panel 16 for the
        // query, while panel 14 for complete mode is red.
        QCOMPARE(t.f().panel(15)->backColor(), kHellgruen);
        QCOMPARE(t.f().panel(14)->backColor(), kRot);
        QCOMPARE(t.f().panel(16)->backColor(), kHellgruen);
        QCOMPARE(t.f().panel(17)->backColor(), kHellgruen);
        QCOMPARE(t.f().panel(18)->backColor(), kRot);
        QCOMPARE(t.u.program.db.DB_ART, std::int16_t{0});
        // The status fields stay empty until "&UPD-Status".
        QVERIFY(t.f().feld(1)->text().isEmpty());
        // Button 1 is the "&UPD-Status" button; only it fills fields 1 and 2.
        t.loslassen(t.f().knopf(1));
        QCOMPARE(t.f().feld(1)->text(), QString("PHYTO-Ursprungs-Datei @"));
        QCOMPARE(t.f().feld(2)->text(), QString("    HOM-Ursprungs-Datei"));
        // Saves a picture of the window as a test artefact; the check fails if saving fails.
        QVERIFY(test::artefaktSpeichern(t.f(), "form19.png"));
    }

    void modeAndQuerySwitches() {
        Fenster t;
        t.oeffnen();
        // A right-button release acts too.
        t.loslassen(t.f().panel(14), Qt::RightButton);
        QCOMPARE(t.u.program.wartung.UPD_MODUS, 1);
        QCOMPARE(t.f().panel(14)->backColor(), kHellgruen);
        QCOMPARE(t.f().panel(15)->backColor(), kRot);
        QCOMPARE(t.rahmen(),
                 QString("Datenbanken aktualisieren mit Sicherheitsabfrage   ESC STOP"));
        // Panel 16 toggles the query from 1 to 0, turns red and changes the caption.
        t.loslassen(t.f().panel(16));
        QCOMPARE(t.u.program.wartung.UPD_ABFRAGE, 0);
        QCOMPARE(t.f().panel(16)->backColor(), kRot);
        QCOMPARE(t.rahmen(),
                 QString("Datenbanken aktualisieren ohne Sicherheitsabfrage   ESC STOP"));
        // Panel 15 returns to supplement mode (0); the caption drops the query part.
        t.loslassen(t.f().panel(15));
        QCOMPARE(t.u.program.wartung.UPD_MODUS, 0);
        QCOMPARE(t.rahmen(), QString("Datenbanken ergänzen   ESC STOP"));
        // In supplement mode the query switch leaves the caption.
        t.loslassen(t.f().panel(16));
        QCOMPARE(t.u.program.wartung.UPD_ABFRAGE, 1);
        QCOMPARE(t.f().panel(16)->backColor(), kHellgruen);
        QCOMPARE(t.rahmen(), QString("Datenbanken ergänzen   ESC STOP"));
        // Nothing is busy before the block, so the beep counted below comes only from the hold.
        QVERIFY(!t.u.program.common.beschaeftigt());
        // While a job runs a release only beeps.
        {
            // BusyHold marks the program busy for this scope; a release on panel 14 then leaves
            // the mode at 0 and only counts one beep.
            const store::BusyHold busy(t.u.program.common);
            t.loslassen(t.f().panel(14));
            QCOMPARE(t.u.program.wartung.UPD_MODUS, 0);
            QCOMPARE(t.u.services.beeps, 1);
        }
    }

    void resetQuestionWithYesAndNo() {
        Fenster t;
        t.oeffnen();
        // A swapped DB1 with a date gives button 3 something to reset; before the answer field 1
        // reads "Update".
        t.u.program.updStatus.TAUSCH[maintenance::DB1] = 1;
        t.u.program.updStatus.TAUSCH_DATUM[maintenance::DB1] = "05.03.12";
        {
            // Answers are used in order: No for the single question, plus a spare Ok. A shown
            // count of one proves no second message came.
            platform::MessageBoxResponder antwort({store::kNo, store::kOk});
            t.loslassen(t.f().knopf(3));
            QCOMPARE(antwort.shown().size(), std::size_t{1});
            QCOMPARE(t.u.program.common.MELDUNG_TEXT,
                     std::string("Haben Sie geprüft, ob alle im Hauptmenü unter Drogen...bis "
                                 "Krankheiten einlesbaren\r       Datenbanken auch die "
                                 "Datenbanken sind, mit denen Sie immer arbeiten ??      "));
            QCOMPARE(t.u.program.common.MELDUNG_STIL, 563);
        }
        QCOMPARE(t.f().feld(1)->text(), QString("PHYTO-Update-Datei @"));
        // After No, the status file has not been written.
        QVERIFY(!QFile::exists(t.u.datei("HOM_STAT.UPD")));
        {
            // With Yes, TAUSCH goes back to 0, field 1 reads "Ursprungs" again and HOM_STAT.UPD is
            // written.
            platform::MessageBoxResponder antwort({store::kYes, store::kOk});
            t.loslassen(t.f().knopf(3));
            QCOMPARE(antwort.shown().size(), std::size_t{1});
        }
        QCOMPARE(t.f().feld(1)->text(), QString("PHYTO-Ursprungs-Datei @"));
        QCOMPARE(t.u.program.updStatus.TAUSCH[maintenance::DB1], std::int16_t{0});
        QFile datei(t.u.datei("HOM_STAT.UPD"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The written file equals the status line built from 0 and a default UpdateStatus.
        QCOMPARE(datei.readAll().toStdString(),
                 maintenance::statusLine(0, maintenance::UpdateStatus{}));
        QVERIFY(!t.u.program.common.beschaeftigt());
    }

    void keysArmTheExportAndAbbrechenDisarms() {
        Fenster t;
        t.oeffnen();
        // Ctrl+Shift+X neither arms the export nor plays a sound; only plain Ctrl+X sets
        // EinzelUpdate to 1 and plays one sound.
        QTest::keyClick(&t.f(), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(t.u.program.wartung.EinzelUpdate, std::int16_t{0});
        QVERIFY(t.u.services.played.empty());
        QTest::keyClick(&t.f(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(t.u.program.wartung.EinzelUpdate, std::int16_t{1});
        QCOMPARE(t.u.services.played.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(t.u.services.played[0]).endsWith("velo.wav"));
        // Escape sets ESC_ABBRUCH to 1 without closing the window.
        QTest::keyClick(&t.f(), Qt::Key_Escape);
        QCOMPARE(t.u.program.common.ESC_ABBRUCH, std::int16_t{1});
        // The keyboard activates no button.
        VELORIN_ABWARTEN(test::fokusSetzen(*t.f().knopf(2)));
        QTest::keyClick(t.f().knopf(2), Qt::Key_Space);
        QVERIFY(t.f().isVisible());
        // "&Hilfe": the update help.
        t.loslassen(t.f().knopf(4));
        QCOMPARE(t.u.program.texte.HILFE_NR, std::int16_t{2});
        // DB_ART is set to 1 so the close via button 2 is seen to reset it to 0, clear the export
        // flag and show the main window again.
        t.u.program.db.DB_ART = 1;
        t.loslassen(t.f().knopf(2));
        QVERIFY(!t.f().isVisible());
        QVERIFY(t.u.form1().isVisible());
        QCOMPARE(t.u.program.wartung.EinzelUpdate, std::int16_t{0});
        QCOMPARE(t.u.program.db.DB_ART, std::int16_t{0});
        QCOMPARE(t.u.program.texte.HILFE_NR, std::int16_t{1});
    }

    void f3RestoresTheStandardSize() {
        Fenster t;
        // The layout's form sizes are set before opening, because F3 restores the frame to those
        // standard values.
        layout::FORMEN_MASS_WERTE(t.u.program.layout);
        t.oeffnen();
        // Enlarges the window first, so the comparison proves that F3 changed the size.
        t.f().resize(t.f().size() + QSize(200, 100));
        QTest::keyClick(&t.f(), Qt::Key_F3);
        QCOMPARE(t.f().frameGeometry().width(),
                 platform::twipsToPixels(11970, t.f().logicalDpiX()));
        QCOMPARE(t.f().frameGeometry().height(),
                 platform::twipsToPixels(9000, t.f().logicalDpiY()));
    }

    // With HILFE_ANZEIGEN 0, panel 6 shows no hover text, but the form's own point (5,40) still
    // shows its hoverText in red, and frame 3 clears it.
    void hoverTextsFollowTheOption() {
        Fenster t;
        t.oeffnen();
        t.u.program.options.HILFE_ANZEIGEN = 0;
        t.ueber(t.f().panel(6));
        QVERIFY(t.hinweis().isEmpty());
        t.ueber(&t.f(), QPoint(5, 40));
        QCOMPARE(t.hinweis(), QString::fromStdString(maintenance::hoverText(
                                  "Form19", maintenance::HoverLage{0, 0, 0, 1})));
        QCOMPARE(t.f().label(1)->foreColor(), kRot);
        t.ueber(t.f().ssFrame(3), QPoint(3, 3));
        QVERIFY(t.hinweis().isEmpty());

        // With the option on and family 1, panel 6's text names the HOM database and is drawn in
        // colour 0; button 3's text is red.
        t.u.program.options.HILFE_ANZEIGEN = 1;
        t.u.program.db.DB_FAMILIE = 1;
        t.ueber(t.f().panel(6));
        QCOMPARE(t.hinweis(), QString("HOM-Einzelmittel-Datenbank durch zugehörige "
                                      "UPDATE-Datenbank komplett ersetzen - kann rückgängig "
                                      "gemacht werden"));
        QCOMPARE(t.f().label(1)->foreColor(), std::uint32_t{0});
        t.ueber(t.f().feld(1));
        QVERIFY(t.hinweis().startsWith("Zeigt, ob die PHYTO-Drogen-Datenbank"));
        t.ueber(t.f().knopf(3));
        QCOMPARE(t.f().label(1)->foreColor(), kRot);
        // Hovering label 2 keeps its own text and font family.
        t.ueber(t.f().label(2));
        QCOMPARE(t.f().label(2)->text(),
                 QString("Regelmäßige Updates sichern effektives Arbeiten mit Teedrogen"));
        QCOMPARE(t.f().label(2)->font().family(), QString("MS Sans Serif"));
    }

    void swapByPanelWithScriptedAnswers() {
        Fenster t;
        // Each file holds its own name, so after the swap the contents show which file took whose
        // place.
        for (const char* name : {"DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI"})
            t.u.schreiben(name, name);
        t.oeffnen();
        {
            platform::MessageBoxResponder antwort({store::kCancel, store::kOk});
            // One message, answered with Cancel, comes up; afterwards DATV1.MED holds what
            // DATV1.UPM held.
            t.loslassen(t.f().panel(6));
            QCOMPARE(antwort.shown().size(), std::size_t{1});
            QCOMPARE(t.u.program.common.MELDUNG_STIL, 563);
        }
        QFile daten(t.u.datei("DATV1.MED"));
        QVERIFY(daten.open(QIODevice::ReadOnly));
        QCOMPARE(daten.readAll(), QByteArray("DATV1.UPM"));
        QCOMPARE(t.f().feld(1)->text(), QString("PHYTO-Update-Datei @"));
        // After the swap panel 6 is highlighted and panel 7 has the plain colour.
        QCOMPARE(t.f().panel(6)->backColor(), std::uint32_t{0x800000});
        QCOMPARE(t.f().panel(7)->backColor(), std::uint32_t{0xC0C0C0});
        QVERIFY(!t.u.program.common.beschaeftigt());
        QCOMPARE(t.u.program.db.DB_ART, std::int16_t{0});
    }
};

// Creates the application and runs every private slot of Form19Test.
QTEST_MAIN(Form19Test)
#include "convert_window_test.moc"

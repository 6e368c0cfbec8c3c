// The update panels of the convert-and-update window: the highlight, the warning before a
// complete merge into a swapped-in database, the merge with its lines and end message, and the
// record export armed by Ctrl+X.
#include "gui/maintenance/convert_window.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"
#include "support/window_environment.hpp"

#include <QLineEdit>
#include <QTest>

using namespace velorin;

namespace {

using store::kHellgruen;

// Builds one library record with the name in field 1 and a text in field 27; every field is padded
// to its width before bibSatzBilden joins them with the fixed stamp.
std::string satz(const std::string& name) {
    store::Felder feld;
    feld[1] = name;
    feld[27] = "Text von " + name;
    for (int k = 1; k <= store::BIB_FELDER; ++k)
        feld[k] = store::padRight(feld[k], store::bibFeld(k).width);
    return store::bibSatzBilden(feld, "24.11.26 UPDATE  ");
}

// The window is opened from the menu after the data pair holds ARNICA and the update pair holds
// ARNICA and BELLIS, so a merge meets one existing name and one new one.
struct Fenster {
    test::Umgebung u;
    std::vector<std::string> meldungen;

    Fenster() {
        u.program.db.TCM_OPTION = 0;
        u.program.db.DB_FAMILIE = 0;
        u.program.db.DATEINAMEN_SETZEN();
        u.program.common.DATUM_HEUTE = "12.12.26";
        // Records each message text when it is reported, so the tests compare the whole sequence
        // of messages.
        u.services.beimMelden = [this] { meldungen.push_back(u.program.common.MELDUNG_TEXT); };
        paar("DATV1.MED", "DATV1.IND", {"ARNICA"});
        paar("DATV1.UPM", "DATV1.UPI", {"ARNICA", "BELLIS"});
        u.form1().show();
        u.form1().menuAction("mDatConv")->trigger();
    }
    maintenance::ui::Form19& f() { return u.windows.form19(); }
    // Creates a data file and its index; names start at record 2, and the stored count is the
    // number of names plus one.
    void paar(const std::string& daten, const std::string& index,
              const std::vector<std::string>& namen) const {
        store::RandomAccessFile d(u.datei(QString::fromStdString(daten)).toStdString(),
                                  store::SATZ_LAENGE, store::RandomAccessFile::Mode::Create);
        store::RandomAccessFile i(u.datei(QString::fromStdString(index)).toStdString(),
                                  store::INDEX_SATZ_LAENGE, store::RandomAccessFile::Mode::Create);
        // For example, ARNICA and BELLIS give a count of 3 and fill records 2 and 3 of both files.
        const auto zahl = static_cast<std::int16_t>(namen.size() + 1);
        d.writeCount(zahl);
        i.writeCount(zahl);
        for (std::size_t n = 0; n < namen.size(); ++n) {
            d.writeText(static_cast<long>(n + 2), satz(namen[n]));
            // Index entries hold the bare name padded to 150 characters.
            i.writeText(static_cast<long>(n + 2), store::padRight(namen[n], 150));
        }
    }
    // A file that can't be opened reads as an empty array, so a missing file compares as empty.
    QByteArray lies(const char* name) const {
        QFile datei(u.datei(name));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    void loslassen(QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
    }
    // After opening, the mode is 0 and the query 1; panel 14 switches to complete mode and panel
    // 16 turns the query off.
    void komplettOhneAbfrage() {
        loslassen(f().panel(14));
        loslassen(f().panel(16));
        QCOMPARE(u.program.wartung.UPD_ABFRAGE, std::int16_t{0});
    }
    QString rahmen() { return f().ssFrame(1)->caption(); }
};

// The warning names the date the tests store in TAUSCH_DATUM; \r marks its line breaks.
const std::string kWarnung =
    "Sie haben die Ihnen gelieferte Update-Datenbank am 05.03.12 durch Vertauschen in die "
    "aktuelle\rDatenbank umgewandelt und beabsichtigen nun,  die  neue  Datenbank mit Ihren "
    "alten Daten\rzu überschreiben.  Wollen Sie trotzdem fortfahren ?   Wenn Ja, haben Sie Ihre "
    "Daten gesichert ?";

} // namespace

class UpdatePanelsTest : public QObject {
    Q_OBJECT
  private slots:
    // With DB1 swapped in complete mode, panel 10 first warns. Yes turns the query back on, so
    // ARNICA's overwrite question follows, and then the end message: three answers in all.
    void warningYesSwitchesTheQueryOnAndMerges() {
        Fenster t;
        t.komplettOhneAbfrage();
        t.u.program.updStatus.TAUSCH[maintenance::DB1] = 1;
        t.u.program.updStatus.TAUSCH_DATUM[maintenance::DB1] = "05.03.12";
        QString lesen, schreiben;
        t.u.services.beimMelden = [&] {
            t.meldungen.push_back(t.u.program.common.MELDUNG_TEXT);
            // At the overwrite question: the reading line; the writing line at the yields.
            if (t.meldungen.size() == 2) {
                lesen = t.f().label(2)->text();
                test::artefaktSpeichern(t.f(), "form19_update_lauf.png");
            }
        };
        // Keeps the last non-empty text of label 3, which ends as the line for adding BELLIS.
        t.u.services.beimWarten = [&] {
            if (!t.f().label(3)->text().isEmpty()) schreiben = t.f().label(3)->text();
        };
        {
            platform::MessageBoxResponder antwort({store::kYes, store::kYes, store::kOk});
            t.loslassen(t.f().panel(10));
            QCOMPARE(antwort.shown().size(), std::size_t{3});
        }
        QCOMPARE(lesen, QString(" Lese aus.......DATV1.UPM... ARNICA"));
        QCOMPARE(schreiben, QString(" Ergänze........DATV1.MED... BELLIS"));
        QCOMPARE(t.f().label(2)->font().family(), platform::fixedsys().family());
        QCOMPARE(t.meldungen, (std::vector<std::string>{
                                  kWarnung, "ARNICA bereits vorhanden - überschreiben ?",
                                  "Die PHYTO-DROGEN-DATENBANK wurde ergänzt und aktualisiert"}));
        QCOMPARE(t.u.program.wartung.UPD_ABFRAGE, std::int16_t{1});
        QCOMPARE(t.f().panel(16)->backColor(), kHellgruen);
        QCOMPARE(t.rahmen(),
                 QString("Datenbanken aktualisieren mit Sicherheitsabfrage   ESC STOP"));
        // Panel 10 keeps the highlight of the panel last run, and panel 11 keeps the plain
        // colours.
        QCOMPARE(t.f().panel(10)->backColor(), std::uint32_t{0});
        QCOMPARE(t.f().panel(10)->foreColor(), std::uint32_t{0xFFFFFF});
        QCOMPARE(t.f().panel(11)->backColor(), std::uint32_t{0xC0C0C0});
        QCOMPARE(t.f().panel(11)->foreColor(), std::uint32_t{0});
        QVERIFY(!t.u.program.common.beschaeftigt());
        QCOMPARE(t.u.program.db.DB_ART, std::int16_t{0});
        QCOMPARE(t.u.program.updStatus.AKTUAL[maintenance::DB1], std::int16_t{1});
        QCOMPARE(t.f().feld(3)->text().isEmpty(), false);
        QVERIFY(t.f().label(2)->text().isEmpty());
        QVERIFY(t.f().label(3)->text().isEmpty());
        QCOMPARE(t.f().label(2)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(t.lies("DATV1.MED").mid(32256 * 2 + 2, 6), QByteArray("BELLIS"));
        QVERIFY(test::artefaktSpeichern(t.f(), "form19_update.png"));
    }

    void warningNoOrCancelMergesNothing() {
        // No and Cancel are each run in a fresh window and have the same outcome.
        for (const int antwortWert : {store::kNo, store::kCancel}) {
            Fenster t;
            t.komplettOhneAbfrage();
            t.u.program.updStatus.TAUSCH[maintenance::DB1] = 1;
            t.u.program.updStatus.TAUSCH_DATUM[maintenance::DB1] = "05.03.12";
            const QByteArray vorher = t.lies("DATV1.MED");
            {
                platform::MessageBoxResponder antwort({antwortWert});
                t.loslassen(t.f().panel(10));
                QCOMPARE(antwort.shown().size(), std::size_t{1});
            }
            // Only the warning came: the file is unchanged, the query stays 0, the mode stays 1
            // and AKTUAL stays 0, but panel 10 is still highlighted.
            QCOMPARE(t.meldungen, std::vector<std::string>{kWarnung});
            QCOMPARE(t.lies("DATV1.MED"), vorher);
            QCOMPARE(t.f().panel(10)->backColor(), std::uint32_t{0});
            QCOMPARE(t.f().panel(10)->foreColor(), std::uint32_t{0xFFFFFF});
            QCOMPARE(t.u.program.wartung.UPD_ABFRAGE, std::int16_t{0});
            QCOMPARE(t.u.program.wartung.UPD_MODUS, std::int16_t{1});
            QVERIFY(!t.u.program.common.beschaeftigt());
            QCOMPARE(t.u.program.common.ESC_ABBRUCH, std::int16_t{0});
            QCOMPARE(t.u.program.updStatus.AKTUAL[maintenance::DB1], std::int16_t{0});
        }
    }

    void noWarningInSupplementModeOrForTheOtherSide() {
        Fenster t;
        // A fresh window is in supplement mode, where a swapped DB1 brings no warning, only the
        // short end message.
        t.u.program.updStatus.TAUSCH[maintenance::DB1] = 1;
        {
            platform::MessageBoxResponder antwort({store::kOk});
            t.loslassen(t.f().panel(10));
        }
        QCOMPARE(t.meldungen, std::vector<std::string>{"Die PHYTO-DROGEN-DATENBANK wurde ergänzt"});

        // Complete mode, only the other side's recipes swapped: no warning on SSPanel11.
        t.meldungen.clear();
        t.u.program.updStatus.TAUSCH[maintenance::DB1] = 0;
        t.u.program.updStatus.TAUSCH[maintenance::DB2_TCM] = 1;
        // The same window switches to complete mode here; only DB2_TCM is swapped, so panel 11
        // reports only its missing update files.
        t.komplettOhneAbfrage();
        {
            platform::MessageBoxResponder antwort({store::kOk});
            t.loslassen(t.f().panel(11));
        }
        QCOMPARE(t.meldungen, std::vector<std::string>{
                                  "Update-Dateien  DATV2.UPM  und  DATV2.UPI  nicht vorhanden"});
        QCOMPARE(t.f().panel(11)->backColor(), std::uint32_t{0});
        QCOMPARE(t.f().panel(10)->backColor(), std::uint32_t{0xC0C0C0});
    }

    void ctrlXSurvivesASwapPanelAndRunsTheExport() {
        Fenster t;
        // Ctrl+X arms the export; the release on panel 8 with its Ok leaves EinzelUpdate at 1.
        QTest::keyClick(&t.f(), Qt::Key_X, Qt::ControlModifier);
        {
            platform::MessageBoxResponder antwort({store::kOk});
            t.loslassen(t.f().panel(8));
        }
        QCOMPARE(t.u.program.wartung.EinzelUpdate, std::int16_t{1});
        t.meldungen.clear();
        const QByteArray vorher = t.lies("DATV1.MED");
        {
            // In export mode each update record is asked about: No for ARNICA and Yes for BELLIS.
            // Only BELLIS goes to ZIEL_DAT.MED, DATV1.MED stays unchanged and the flag is cleared.
            platform::MessageBoxResponder antwort({store::kNo, store::kYes, store::kOk});
            t.loslassen(t.f().panel(10));
            QCOMPARE(antwort.shown().size(), std::size_t{3});
        }
        QCOMPARE(t.meldungen,
                 (std::vector<std::string>{"ARNICA in ZIEL_DAT.MED schreiben ?",
                                           "BELLIS in ZIEL_DAT.MED schreiben ?",
                                           "Die PHYTO-DROGEN-DATENBANK wurde geprüft"}));
        QCOMPARE(t.u.program.wartung.EinzelUpdate, std::int16_t{0});
        QCOMPARE(t.lies("DATV1.MED"), vorher);
        QCOMPARE(t.lies("ZIEL_DAT.MED").mid(32256 + 2, 6), QByteArray("BELLIS"));
        QVERIFY(!t.u.program.common.beschaeftigt());
    }
};

// Creates the application and runs every private slot of UpdatePanelsTest.
QTEST_MAIN(UpdatePanelsTest)
#include "update_panels_test.moc"

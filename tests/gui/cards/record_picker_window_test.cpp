// The record picker on the demo library: opened by "&Bearbeiten" of each kind with the kind's
// names sorted; opening a name on its card by Enter, a double click or "&Öffnen"; a blank
// entry or an unknown name reported with a beep; the name language; the set switch, and its
// refusal when the other set's files are missing; the font switch and the resize rule.
// A picture of the picker goes to artefacts/ beside the test program.
#include "cards/picker.hpp"
#include "platform/design_units.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "store/captions.hpp"
#include "store/list_order.hpp"
#include "support/demo_library_program.hpp"

#include <QFile>
#include <QListWidget>

using namespace velorin;

namespace {

// The names of the open database's index in the list order, as the picker shows them.
// The names of one column of the name index, sorted, a deleted record (its name begins with
// "*") marked with "*" in every column.
QStringList indexNamen(const store::Database& db, const std::vector<std::string>& spalte) {
    std::vector<std::string> namen;
    for (int n = 2; n <= db.SATZ_ZAHL; ++n) {
        const bool geloescht = db.NAMEN1[n].starts_with('*');
        namen.push_back((geloescht && !spalte[n].starts_with('*') ? "*" : "") + spalte[n]);
    }
    store::listenSortieren(namen);
    QStringList out;
    for (const auto& n : namen)
        out << QString::fromStdString(store::cp1252ToUtf8(n));
    return out;
}

} // namespace

class Form2Test : public QObject {
    Q_OBJECT
  private slots:
    // "&Bearbeiten" of each kind shows the picker over the main window: the kind's caption,
    // every name of the kind in the list order, the entry empty and focused, the language and
    // set buttons of the kind.
    void bearbeitenZeigtDieNamenSortiert() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        auto& db = d.u.program.db;
        const struct {
            const char* befehl;
            std::int16_t dbArt;
            const char* command3;
            const char* command4;
        } faelle[] = {
            {"mDrogBearb", store::kDrogen, "&Latein", "&TCM"},
            {"mRezBearb", store::kRezepturen, "", "&TCM"},
            {"mArznBearb", store::kArzneimittel, "", ""},
            {"mKrankBearb", store::kKrankheiten, "&Latein", ""},
        };
        for (const auto& f : faelle) {
            d.befehl(f.befehl);
            QVERIFY(QTest::qWaitForWindowActive(&d.form2));
            QCOMPARE(db.DB_ART, f.dbArt);
            QCOMPARE(d.form2.windowTitle().toStdString(),
                     *store::FENSTER_TITEL(f.dbArt, store::dbSet(db), app::PROGRAMM_VERSION).Form2);
            const QStringList namen = d.form2.namen();
            QVERIFY(namen.size() > 3);
            QCOMPARE(namen, indexNamen(db, db.NAMEN1));
            QVERIFY(d.form2.Text1->text().isEmpty());
            QCOMPARE(d.form2.focusWidget(), d.form2.Text1);
            QCOMPARE(d.form2.Command3->caption(), QString::fromUtf8(f.command3));
            QCOMPARE(d.form2.Command4->caption(), QString::fromUtf8(f.command4));
            QVERIFY(d.u.form1().isVisible());
            QTest::mouseClick(d.form2.Command2, Qt::LeftButton);
            QVERIFY(!d.form2.isVisible());
        }
        // The colour scheme has made the picker grey, its list navy on grey.
        QCOMPARE(d.form2.palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(d.form2.List1->palette().color(QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(d.form2.Label2->backColor(), 0xC0C0C0u);
    }

    // Enter in the entry, a double click in the list and "&Öffnen" open the record named: a
    // disease on the disease card with its twelve fields, a drug read for the record card; the
    // picker and the main window go.
    void nameOeffnetDenDatensatz() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        auto& db = d.u.program.db;
        QVERIFY(d.krankheitOeffnen("gast"));
        QVERIFY(!d.form2.isVisible());
        QVERIFY(!d.u.form1().isVisible());
        QCOMPARE(d.form18.box(1), std::string("Gastritis"));
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(d.form18.box(k), db.FELD[k]);
        QVERIFY(d.form18.box(12).find("Kamillen-Rollkur") != std::string::npos);
        QCOMPARE(d.form18.focusWidget(), d.form18.RichTextBox[1]);
        QCOMPARE(d.u.services.beeps, 0);

        // "bal" and Enter: the first drug whose name begins with it, read for the card.
        d.befehl("mDrogBearb");
        QVERIFY(d.form2.isVisible());
        QVERIFY(!d.form18.isVisible());
        d.eingeben("bal");
        QVERIFY(!d.form2.isVisible());
        QCOMPARE(db.NAME_GEFUNDEN, std::int16_t(1));
        QCOMPARE(db.FELD[1], std::string("Baldrian"));

        // A double click on a list line.
        d.befehl("mRezBearb");
        QListWidget* liste = d.form2.List1;
        QListWidgetItem* zeile = liste->item(1);
        const std::string name = test::DemoProgramm::cp1252(zeile->text().trimmed());
        const QPoint mitte = liste->visualItemRect(zeile).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        QTRY_VERIFY(!d.form2.isVisible());
        QCOMPARE(db.FELD[1], name);

        // A click on a line puts it into the entry, "&Öffnen" opens it.
        d.befehl("mArznBearb");
        zeile = d.form2.List1->item(0);
        QTest::mouseClick(d.form2.List1->viewport(), Qt::LeftButton, {},
                          d.form2.List1->visualItemRect(zeile).center());
        QCOMPARE(d.form2.Text1->text(), zeile->text().trimmed());
        // The keys move the line into the entry as a click does.
        QListWidget* arznei = d.form2.List1;
        QTest::keyClick(arznei, Qt::Key_End);
        QCOMPARE(d.form2.Text1->text(), arznei->item(arznei->count() - 1)->text().trimmed());
        QTest::keyClick(arznei, Qt::Key_Home);
        QCOMPARE(d.form2.Text1->text(), zeile->text().trimmed());
        QCOMPARE(d.form2.Command1->backColor(), cards::kOeffnenBereit);
        QTest::mouseClick(d.form2.Command1, Qt::LeftButton);
        QVERIFY(!d.form2.isVisible());
        QCOMPARE(db.FELD[1], test::DemoProgramm::cp1252(zeile->text().trimmed()));
        QVERIFY(!d.u.program.common.beschaeftigt());
    }

    // A blank entry and an unknown name are reported in the status line with a beep; the
    // picker stays and the disease card behind it keeps its record.
    void leerOderUnbekanntMeldetUndLaesstDieKarte() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        auto& db = d.u.program.db;
        QVERIFY(d.krankheitOeffnen("gast"));
        const std::int16_t satz = db.SATZ_NR;
        d.befehl("mKrankBearb");
        QVERIFY(d.form18.isVisible());

        d.eingeben("   ");
        QCOMPARE(d.form2.Label1->text(), QString::fromUtf8(cards::kSuchbegriffFehlt));
        QCOMPARE(d.form2.Command1->backColor(), cards::kOeffnenLeer);
        QCOMPARE(d.u.services.beeps, 1);
        // A click into the entry empties it.
        QTest::mouseClick(d.form2.Text1, Qt::LeftButton);
        QVERIFY(d.form2.Text1->text().isEmpty());
        d.eingeben("xyz");
        QCOMPARE(d.form2.Label1->text(), QString::fromUtf8(cards::kSuchbegriffNichtGefunden));
        QCOMPARE(d.u.services.beeps, 2);
        QVERIFY(d.form2.isVisible());
        QCOMPARE(d.form2.Text1->text(), QString("xyz"));
        QCOMPARE(db.SATZ_NR, satz);
        QCOMPARE(d.form18.box(1), std::string("Gastritis"));
        QVERIFY(!d.u.program.common.beschaeftigt());

        // While busy Enter only beeps.
        {
            const store::BusyHold busy(d.u.program.common);
            d.form2.Text1->clear();
            d.eingeben("mig");
            QCOMPARE(d.form18.box(1), std::string("Gastritis"));
            QVERIFY(d.u.services.beeps >= 3);
        }

        // Closing the picker is its cancel.
        d.u.program.db.VON_KARTEI = 1;
        d.form2.close();
        QVERIFY(!d.form2.isVisible());
        QCOMPARE(d.u.program.db.VON_KARTEI, std::int16_t(0));
        QVERIFY(d.form18.isVisible());
    }

    // With an edited disease behind the picker, another name opened is shown after the save
    // question, whichever the answer.
    void geaenderteKarteDahinter() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        for (const int antwort : {store::kNo, store::kYes}) {
            QVERIFY(d.krankheitOeffnen("gast"));
            d.befehl("mKrankBearb");
            QVERIFY(d.form2.isVisible());
            // The field edited, as the box's leave test marks it.
            d.form18.setBox(6, "Druck im Magen");
            d.u.program.db.TEXT_GEAENDERT = 1;
            platform::MessageBoxResponder responder({antwort});
            d.eingeben("mig");
            QTRY_VERIFY(responder.done());
            QCOMPARE(responder.shown().at(0).text,
                     QString::fromUtf8("Text wurde geändert - Änderungen speichern?"));
            QCOMPARE(d.form18.box(1), store::utf8ToCp1252("Migräne"));
            QVERIFY(!d.form2.isVisible());
        }
    }

    // The language button lists the other names and keeps the language; the set switch lists
    // the other set's names with no message.
    void spracheUndSatzWechsel() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        auto& db = d.u.program.db;
        d.befehl("mDrogBearb");
        const QStringList deutsch = d.form2.namen();
        QTest::mouseClick(d.form2.Command3, Qt::LeftButton);
        QCOMPARE(d.form2.Command3->caption(), QString("&Deutsch"));
        QCOMPARE(db.NAMEN_SPRACHE, std::int16_t(1));
        QCOMPARE(d.u.program.options.SPRACHE_DROGEN, std::int16_t(1));
        QCOMPARE(d.form2.namen(), indexNamen(db, db.NAMEN3));
        QVERIFY(d.form2.namen() != deutsch);
        QCOMPARE(d.form2.focusWidget(), d.form2.Text1);
        QTest::mouseClick(d.form2.Command3, Qt::LeftButton);
        QCOMPARE(d.form2.namen(), deutsch);

        QTest::keyClicks(d.form2.Text1, "xy");
        const qsizetype meldungen = d.u.services.sichtbarBeimMelden.size();
        QTest::mouseClick(d.form2.Command4, Qt::LeftButton);
        QCOMPARE(db.DB_FAMILIE, std::int16_t(1));
        QCOMPARE(db.DB_ART, std::int16_t(store::kDrogen));
        QCOMPARE(d.u.services.sichtbarBeimMelden.size(), meldungen); // no message
        QCOMPARE(d.form2.namen(), indexNamen(db, db.NAMEN1));
        QVERIFY(d.form2.namen() != deutsch);
        QVERIFY(d.form2.windowTitle().contains("TCM-DROGEN"));
        QCOMPARE(d.form2.Command4->caption(), QString("&Ayurveda"));
        QCOMPARE(d.form2.Command3->caption(), QString("&Latein"));
        QVERIFY(d.form2.Text1->text().isEmpty());
        QVERIFY(d.form2.isVisible());
        QVERIFY(!d.u.program.common.beschaeftigt());
        test::artefaktSpeichern(d.form2, "form2.png");
    }

    // A set whose files are missing is refused with its message; the picker keeps its set,
    // list and captions.
    void satzMitFehlendenDateienWirdAbgelehnt() {
        test::DemoProgramm d([](test::Umgebung& u) { QFile::remove(u.datei("DATV1.TCI")); });
        QVERIFY(d.bereit);
        auto& db = d.u.program.db;
        d.befehl("mDrogBearb");
        const QStringList namen = d.form2.namen();
        const QString titel = d.form2.windowTitle();
        const QByteArray status = [&] {
            QFile f(d.u.datei("TCM_STAT.UPD"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        platform::MessageBoxResponder responder({store::kOk});
        QTest::mouseClick(d.form2.Command4, Qt::LeftButton);
        QTRY_VERIFY(responder.done());
        QCOMPARE(responder.shown().size(), std::size_t(1));
        QCOMPARE(responder.shown().at(0).text,
                 QString("Die Dateien  DATV1.TCM,  DATV1.TCI,  DATV2.TCM,  DATV2.TCI  sind "
                         "entweder teilweise oder komplett nicht vorhanden"));
        QCOMPARE(db.DB_FAMILIE, std::int16_t(0));
        QCOMPARE(d.form2.namen(), namen);
        QCOMPARE(d.form2.windowTitle(), titel);
        QCOMPARE(d.form2.Command4->caption(), QString("&TCM"));
        QFile f(d.u.datei("TCM_STAT.UPD"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), status);
        QVERIFY(!d.u.program.common.beschaeftigt());

        // On the finished medicines the button does nothing.
        d.befehl("mArznBearb");
        QTest::mouseClick(d.form2.Command4, Qt::LeftButton);
        QCOMPARE(db.DB_FAMILIE, std::int16_t(0));
        QCOMPARE(responder.shown().size(), std::size_t(1));
    }

    // The controls at their design places, as the window is made.
    void steuerelementeAnIhrenPlaetzen() {
        test::Umgebung u;
        cards::ui::Form2& f = u.windows.form2();
        const double dx = f.logicalDpiX(), dy = f.logicalDpiY();
        QCOMPARE(f.Label1->geometry(), platform::rectFromTwips(-30, 0, 6360, 315, dx, dy));
        QCOMPARE(f.Text1->geometry(), platform::rectFromTwips(330, 630, 4215, 330, dx, dy));
        QCOMPARE(f.List1->geometry(), platform::rectFromTwips(330, 960, 4215, 3660, dx, dy));
        QCOMPARE(f.Label2->geometry(), platform::rectFromTwips(4560, 960, 1365, 3660, dx, dy));
        QCOMPARE(f.Command1->geometry(), platform::rectFromTwips(4680, 1080, 1125, 330, dx, dy));
        QCOMPARE(f.Command4->geometry(), platform::rectFromTwips(4680, 4185, 1125, 330, dx, dy));
        QCOMPARE(f.Command1->caption(), QString::fromUtf8("&Öffnen"));
        QCOMPARE(f.Command2->caption(), QString("&Abbrechen"));
        QCOMPARE(f.Text1->maxLength(), 32);
        QCOMPARE(f.Text1->font().family(), QString("Fixedsys"));
        QVERIFY(f.windowFlags() & Qt::Tool);
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
    }

    // F3 switches the entry and the list between the fixed and the scalable font (the demo
    // starts in the scalable one); the resize rule keeps the standard size and makes Courier
    // New bold beyond 8730 x 7245 twips (a pixel beyond here; the exact edge is the layout's
    // own test).
    void schriftUndGroesse() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        d.befehl("mKrankBearb");
        cards::ui::Form2& f = d.form2;
        QCOMPARE(f.Text1->font().family(), QString("Courier New"));
        QTest::keyClick(f.Text1, Qt::Key_F3);
        QCOMPARE(f.Text1->font().family(), QString("Fixedsys"));
        QCOMPARE(f.List1->font().family(), QString("Fixedsys"));
        QVERIFY(f.Text1->text().isEmpty()); // the key typed nothing
        QTest::keyClick(f.Text1, Qt::Key_F3);
        QCOMPARE(f.List1->font().family(), QString("Courier New"));

        const QSize aussen = f.frameGeometry().size();
        test::ziehen(f, 8745, 7260);
        QTRY_VERIFY(f.Text1->font().bold());
        QVERIFY(f.List1->font().bold());
        test::ziehen(f, 8730, 7260);
        QTRY_VERIFY(!f.Text1->font().bold());
        test::ziehen(f, 3000, 3000);
        QTRY_COMPARE(f.frameGeometry().size(), aussen);
    }
};

QTEST_MAIN(Form2Test)
#include "record_picker_window_test.moc"

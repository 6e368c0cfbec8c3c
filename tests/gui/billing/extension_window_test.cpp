// "&Ergänzen" on the demo patients: the fee window's invoice list added to the invoice text on
// the card, the balance box, the invoice date stored at once, the question, back to the card.
#include "billing/fee_schedules.hpp"
#include "billing/invoice_booking.hpp"
#include "billing/invoice_extension.hpp"
#include "gui/billing/fee_window.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "platform/message_box.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/table_files.hpp"
#include "support/demo_library_program.hpp"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace velorin;

namespace {

std::string gebucht() {
    return "Rechnung Nr. 7\r\n\r\n" + billing::gebuehrenZeile("01", "Erstanamnese", "45.00") +
           "\r\n" + std::string(72, '-') + "\r\n" + billing::summenZeile({45000}) + "\r\n";
}

} // namespace

class ErgaenzenTest : public QObject {
    Q_OBJECT
  private slots:
    void ergaenzt_data() {
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("neu");
        QTest::newRow("no question") << "45.00" << 0 << "75.00";
        QTest::newRow("old debt, yes") << "60.00" << int(store::kYes) << "90.00";
        QTest::newRow("old credit, no") << "40.00" << int(store::kNo) << "75.00";
        // A part payment is kept as paid by the default answer.
        QTest::newRow("old credit, Enter") << "40.00" << int(platform::kPressEnter) << "70.00";
    }
    void ergaenzt() {
        QFETCH(QString, saldo);
        QFETCH(int, antwort);
        QFETCH(QString, neu);
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        patients::ui::Form9* ansicht = d.rechnungsansicht();
        QVERIFY(ansicht);
        patients::ui::Form9& karte = *ansicht;
        karte.RichTextBox2->setText(gebucht());
        karte.Text[19]->setText(saldo);
        QTest::mouseClick(karte.SSPanel1, Qt::LeftButton);
        billing::ui::Form10& f = d.u.windows.form10();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The extended invoice's date, as the user types it into the date box.
        f.Text[6]->selectAll();
        QTest::keyClicks(f.Text[6], "1.2.11");
        f.List[2]->addItem(
            QString::fromStdString(billing::gebuehrenZeile("03", "Akupunktur", "30.00")));
        platform::MessageBoxResponder antworten(antwort ? std::vector<int>{antwort}
                                                        : std::vector<int>{});

        QTest::mouseClick(f.SSPanel[12], Qt::LeftButton);
        QVERIFY(!d.u.program.common.beschaeftigt());
        QCOMPARE(antworten.shown().size(), std::size_t(antwort ? 1 : 0));
        const std::string text = karte.RichTextBox2->text();
        QVERIFY(text.ends_with("Rechnungsbetrag   75.00\r\n"));
        QVERIFY(text.find("Akupunktur") != std::string::npos);
        QCOMPARE(karte.Text[19]->text(), neu);
        // Stored at once in one write, as booking stores: the invoice date normalised, the
        // new text and the new balance.
        const auto& kartei = d.u.program.kartei.Data1;
        QCOMPARE(kartei.field(store::karteiSpalten::zusatz2),
                 std::optional<std::string>("01.02.11"));
        QCOMPARE(f.Text[6]->text(), QString("01.02.11"));
        QCOMPARE(kartei.field(store::karteiSpalten::textrech), std::optional<std::string>(text));
        QCOMPARE(kartei.field(store::karteiSpalten::schulden),
                 std::optional<std::string>(neu.toStdString()));
        QTRY_VERIFY(!f.isVisible());
        QVERIFY(karte.isVisible());
    }

    // A card that cannot be stored (the patient file full): the store's message, the card's
    // invoice and balance as they were, on file too, and the fee window still open.
    void aufVollemDatentraegerBleibtAllesWieEsWar() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        patients::ui::Form9* ansicht = d.rechnungsansicht();
        QVERIFY(ansicht);
        patients::ui::Form9& karte = *ansicht;
        store::TableBinding& kartei = d.u.program.kartei.Data1;
        const std::string text = karte.RichTextBox2->text();
        const QString saldo = karte.Text[19]->text();
        const auto textGespeichert = kartei.field(store::karteiSpalten::textrech);
        QTest::mouseClick(karte.SSPanel1, Qt::LeftButton);
        billing::ui::Form10& f = d.u.windows.form10();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int i = 0; i < 3000; ++i)
            f.List[2]->addItem(
                QString::fromStdString(billing::gebuehrenZeile("03", "Akupunktur", "0.01")));
        const std::string pfad = d.u.program.db.pfad(store::kPatientenDatei);
        kartei.setPageLimit(
            static_cast<long>(QFileInfo(QString::fromStdString(pfad)).size() / 4096));
        {
            platform::MessageBoxResponder antworten({store::kOk});
            QTest::mouseClick(f.SSPanel[12], Qt::LeftButton);
            QVERIFY(antworten.done());
            QCOMPARE(antworten.shown().size(), std::size_t(1));
            QVERIFY(antworten.shown().back().text.startsWith("Fehler 61"));
        }
        QVERIFY(!d.u.program.common.beschaeftigt());
        QVERIFY(f.isVisible());
        QCOMPARE(karte.RichTextBox2->text(), text);
        QCOMPARE(karte.Text[19]->text(), saldo);
        QCOMPARE(kartei.field(store::karteiSpalten::textrech), textGespeichert);
        QVERIFY(!kartei.changed(store::karteiSpalten::textrech));
        QVERIFY(!kartei.changed(store::karteiSpalten::schulden));
        kartei.setPageLimit(1000000);
    }
};

QTEST_MAIN(ErgaenzenTest)
#include "extension_window_test.moc"

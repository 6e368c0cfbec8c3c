// "&Ergänzen" of the fee window gives the focus back to the card window itself: the control of
// the patient card that had it before the fee window opened takes it again, whatever the
// answer to the question about an old debt, and never the name box of the card index's opening.
#include "billing/fee_schedules.hpp"
#include "billing/invoice_booking.hpp"
#include "gui/billing/fee_window.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "platform/message_box.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "support/demo_library_program.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace velorin;

class ErgaenzenFokusTest : public QObject {
    Q_OBJECT
  private slots:
    void focusBackWhereItWas_data() {
        QTest::addColumn<bool>("vornameFokus"); // the first-name box clicked into first
        QTest::addColumn<int>("antwort");
        QTest::newRow("invoice text, no") << false << int(store::kNo);
        QTest::newRow("invoice text, yes") << false << int(store::kYes);
        QTest::newRow("first name, no") << true << int(store::kNo);
    }
    void focusBackWhereItWas() {
        QFETCH(bool, vornameFokus);
        QFETCH(int, antwort);
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        patients::ui::Form9* ansicht = d.rechnungsansicht();
        QVERIFY(ansicht);
        patients::ui::Form9& karte = *ansicht;
        QTRY_COMPARE(QApplication::focusWidget(), karte.RichTextBox2);
        if (vornameFokus) QTest::mouseClick(karte.Text[2], Qt::LeftButton);
        QWidget* vorher = QApplication::focusWidget();
        QVERIFY(vorher != karte.Text[1]);
        // An invoice of 45.00 on a balance of 60.00: the old-debt question comes.
        karte.RichTextBox2->setText(
            "Rechnung Nr. 7\r\n\r\n" + billing::gebuehrenZeile("01", "Erstanamnese", "45.00") +
            "\r\n" + std::string(72, '-') + "\r\n" + billing::summenZeile({45000}) + "\r\n");
        karte.Text[19]->setText("60.00");
        QTest::mouseClick(karte.SSPanel1, Qt::LeftButton);
        billing::ui::Form10& f = d.u.windows.form10();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.List[2]->addItem(
            QString::fromStdString(billing::gebuehrenZeile("03", "Akupunktur", "30.00")));
        platform::MessageBoxResponder antworten({antwort});

        QTest::mouseClick(f.SSPanel[12], Qt::LeftButton);
        QVERIFY(antworten.done());
        QVERIFY(!f.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &karte);
        QTRY_COMPARE(QApplication::focusWidget(), vorher);
        QVERIFY(karte.RichTextBox2->text().ends_with("Rechnungsbetrag   75.00\r\n"));
    }
};

QTEST_MAIN(ErgaenzenFokusTest)
#include "extension_command_test.moc"

// The fee and invoice window on the demo data: opened from the patient card's invoice view
// with the card's invoice date, the fee list, a schedule switch, a fee stored; and a payment
// booked on the card. Pictures of the fee window and of the card in payment mode go to
// artefacts/ beside the test program.
#include "billing/ui/form10.hpp"
#include "cards/ui/demo_program.hpp"
#include "layout/ui/window_adapter.hpp"
#include "patients/ui/form9.hpp"
#include "platform/data_navigator.hpp"
#include "platform/label.hpp"
#include "platform/threed_controls.hpp"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

using namespace velorin;

namespace {

struct Demo : test::DemoProgramm {
    patients::ui::Form9& karte = u.windows.form9();
    billing::ui::Form10& f = u.windows.form10();

    // The card index shown on its first card (Meier, Hans: 120.00 open, invoice of 03.02.25).
    void kartei() {
        befehl("mKart");
        QVERIFY(QTest::qWaitForWindowActive(&karte));
    }

    void klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // The mouse moved over a control (its centre) or a point of it.
    static void ueber(QWidget* w, QPoint wo = {}) {
        const QPointF p = wo.isNull() ? QPointF(w->rect().center()) : QPointF(wo);
        QMouseEvent bewegung(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
        QApplication::sendEvent(w, &bewegung);
    }

    QStringList nummern() const {
        QStringList n;
        for (int i = 0; i < f.List[1]->count(); ++i)
            n << f.List[1]->item(i)->text().left(8).trimmed();
        return n;
    }
};

} // namespace

class Form10Test : public QObject {
    Q_OBJECT
  private slots:
    void oeffnenVonDerKarte() {
        Demo d;
        QVERIFY(d.bereit);
        billing::ui::Form10& f = d.f;
        QVERIFY(f.windowTitle().endsWith("RECHNUNG & GEBÜHREN"));
        QCOMPARE(f.Data1->caption(), QString::fromUtf8(" GEBÜHREN "));
        QCOMPARE(f.Text[1]->text(), QString("01")); // the first fee of "Privat 1"
        QCOMPARE(f.List[1]->count(), 0);            // no list before "&GebührenListe"
        QCOMPARE(f.SSPanel[2]->backColor(), std::uint32_t(0xC000C0));
        QCOMPARE(f.SSPanel[3]->backColor(), std::uint32_t(0xC0C0C0));
        QCOMPARE(f.RichTextBox1->text().substr(0, 10), std::string("Rechnung: "));

        d.kartei();
        // In the card view the panel is hidden and the opening only beeps.
        const int beeps = d.u.services.beeps;
        d.u.windows.rechnungOeffnen();
        QCOMPARE(d.u.services.beeps, beeps + 1);
        QVERIFY(!f.isVisible());

        d.klicken(d.karte.SSCommand[7]); // the invoice view
        QVERIFY(d.karte.SSPanel1->isVisible());
        d.klicken(d.karte.SSPanel1);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.Text[6]->text(), QString("03.02.25"));
        QTRY_VERIFY(f.Text[1]->hasFocus());

        // F3 switches the boxes' font, F1 shows the help window.
        const std::string vorher = d.u.windows.fenster().schrift(10, "Text1").name;
        QTest::keyClick(f.Text[1], Qt::Key_F3);
        QVERIFY(d.u.windows.fenster().schrift(10, "Text1").name != vorher);
        QTest::keyClick(f.Text[1], Qt::Key_F1);
        QTRY_VERIFY(d.u.windows.form(12)->isVisible());
        d.u.windows.form(12)->hide();

        // A card without an invoice date opens with today's date.
        f.hide();
        d.karte.Data1->click(platform::DataNavigator::kNext); // the next card: Meier, Anna
        QCOMPARE(d.karte.Text[2]->text(), QString("Anna"));
        d.klicken(d.karte.SSPanel1);
        QCOMPARE(f.Text[6]->text().toStdString(), d.u.program.common.DATUM_HEUTE);

        // The close box hides the window.
        f.close();
        QVERIFY(!f.isVisible());
        QVERIFY(d.u.windows.form(10) == &f);
    }

    void gebuehrenListeOrdnungUndSpeichern() {
        Demo d;
        QVERIFY(d.bereit);
        billing::ui::Form10& f = d.f;
        d.kartei();
        d.klicken(d.karte.SSCommand[7]);
        d.klicken(d.karte.SSPanel1);
        QVERIFY(QTest::qWaitForWindowActive(&f));

        d.klicken(f.SSCommand[2]); // "&GebührenListe"
        QCOMPARE(d.nummern(), (QStringList{"01", "02", "02", "03", "04", "_Bemerk1"}));
        QCOMPARE(f.List[1]->item(0)->text().size(), 62);
        QCOMPARE(f.Text[1]->text(), QString("01"));
        // A click on the second 02 shows the first fee of that number.
        QTest::mouseClick(f.List[1]->viewport(), Qt::LeftButton, {},
                          f.List[1]->visualItemRect(f.List[1]->item(2)).center());
        QCOMPARE(f.Text[2]->text(), QString("Massage"));
        QCOMPARE(f.Text[3]->text(), QString("20.00"));

        // "Eigene Gebühren": its fees and colours.
        d.klicken(f.SSPanel[3]);
        QCOMPARE(d.nummern(), (QStringList{"E1", "E2", "E3"}));
        QCOMPARE(f.Text[1]->text(), QString("E1"));
        QCOMPARE(f.Data1->backColor(), std::uint32_t(0x800000));
        QCOMPARE(f.SSPanel[2]->backColor(), std::uint32_t(0xC0C0C0));
        QVERIFY(f.List[1]->item(2)->text().endsWith("1234.50"));

        // Back on "Privat 1", a new fee typed and stored.
        d.klicken(f.SSPanel[2]);
        d.klicken(f.SSCommand[7]); // "&Neue Gebühr"
        QTRY_VERIFY(f.Text[1]->hasFocus());
        QCOMPARE(f.Text[1]->text(), QString());
        QTest::keyClicks(f.Text[1], "7");
        QTest::keyClick(f.Text[1], Qt::Key_Return);
        QVERIFY(f.Text[2]->hasFocus());
        QCOMPARE(f.Text[1]->text(), QString("07"));
        QTest::keyClicks(f.Text[2], "Fango");
        QTest::keyClick(f.Text[2], Qt::Key_Return);
        QTest::keyClicks(f.Text[3], "12,5x");
        QCOMPARE(f.Text[3]->text(), QString("12.5"));
        d.klicken(f.SSCommand[4]); // "&Speichern"
        QCOMPARE(f.Text[3]->text(), QString("12.50"));
        QVERIFY(d.nummern().contains("07"));
        QCOMPARE(f.Text[2]->text(), QString("Fango"));

        // A new head typed (the hyphen bare, a backslash as ø) and stored.
        d.klicken(f.SSCommand[8]); // "&Neuer Kopf"
        QTRY_VERIFY(f.RichTextBox1->hasFocus());
        QCOMPARE(f.RichTextBox1->text(), std::string());
        QTest::keyClicks(f.RichTextBox1, "Praxis-Rechnung\\");
        d.klicken(f.SSCommand[6]); // "&Speichern"
        QCOMPARE(d.u.program.abrechnung.Data2.recordCount(), 3L);
        QCOMPARE(d.u.program.abrechnung.Data2.field(0).value_or(""),
                 std::string("Praxis-Rechnung\xf8"));

        // The hint line.
        d.ueber(f.SSCommand[2]);
        QCOMPARE(f.Label[1]->text(), QString("Gebührenliste anzeigen bzw. aktualisieren"));
        d.ueber(f.Text[3]);
        QCOMPARE(f.Label[1]->text(), QString("Hier wird die Gebühr (Betrag in EUR) aktualisiert "
                                             "bzw. neu eingegeben"));
        d.ueber(&f, QPoint(3, 3)); // the bare window clears the line
        QCOMPARE(f.Label[1]->text(), QString());
        QTest::qWait(50);
        QVERIFY(test::artefaktSpeichern(f, "form10.png"));
    }

    void zahlungAufDerKarte() {
        Demo d;
        QVERIFY(d.bereit);
        patients::ui::Form9& k = d.karte;
        d.kartei();
        QCOMPARE(k.Text[19]->text(), QString("120.00"));
        d.klicken(k.SSPanel2);
        QCOMPARE(k.SSPanel2->caption(), QString("&OffnPost"));
        QVERIFY(k.Text[20]->isEnabled());
        QVERIFY(!k.Text[19]->isEnabled());
        QTRY_VERIFY(k.Text[20]->hasFocus());
        QTest::keyClicks(k.Text[20], "30,5");
        QCOMPARE(k.Text[20]->text(), QString("30.5"));
        QTest::qWait(50);
        QVERIFY(test::artefaktSpeichern(k, "form9_zahlung.png"));
        QTest::keyClick(k.Text[20], Qt::Key_Return);
        QCOMPARE(k.Text[19]->text(), QString("89.50"));
        QCOMPARE(k.Text[19]->palette().color(QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(k.Text[20]->text(), QString());
        QCOMPARE(k.SSPanel2->caption(), QString("&Zahlung"));
        QVERIFY(k.Text[19]->hasFocus());

        // A payment over the balance: a credit on dark cyan.
        d.klicken(k.SSPanel2);
        QTest::keyClicks(k.Text[20], "100");
        d.klicken(k.SSPanel2);
        QCOMPARE(k.Text[19]->text(), QString("-10.50"));
        QCOMPARE(k.Text[19]->palette().color(QPalette::Base), QColor(0, 192, 192));

        // Typed, then the card index moves: the payment is dropped and the mode ends.
        d.klicken(k.SSPanel2);
        QTest::keyClicks(k.Text[20], "5");
        k.Data1->click(platform::DataNavigator::kNext);
        QCOMPARE(k.Text[2]->text(), QString("Anna"));
        QCOMPARE(d.u.program.kartei.ZAHLUNG_MODUS, std::int16_t(0));
        QCOMPARE(k.Text[20]->text(), QString());
        QVERIFY(!k.Text[20]->isEnabled());
    }
};

QTEST_MAIN(Form10Test)
#include "form10_test.moc"

// The fee and invoice window on the demo data: opened from the patient card's invoice view
// with today's date, the fee list, a schedule switch, a fee stored, the date block and the
// treatment date, the invoice dates of booking, extending and cancelling; a price and a tax
// line pasted as typed; and a payment booked on the card. Pictures of the fee window and of
// the card in payment mode go to artefacts/ beside the test program.
#include "billing/invoice_lines.hpp"
#include "billing/number_files.hpp"
#include "gui/billing/fee_window.hpp"
#include "gui/billing/invoice_number_window.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "platform/data_navigator.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "support/demo_library_program.hpp"
#include "support/pdf_printer_choice.hpp"
#include "support/pdf_reading.hpp"

#include "support/access_key.hpp"
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include <QFontMetrics>
#include <QTest>

using namespace velorin;

namespace {

struct Demo : test::DemoProgramm {
    patients::ui::Form9& karte = u.windows.form9();
    billing::ui::Form10& f = u.windows.form10();

    // vorStart runs on the data folder before the program starts.
    explicit Demo(const std::function<void(test::Umgebung&)>& vorStart = {})
        : DemoProgramm(vorStart) {}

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

    // The fee window opened from the card's invoice view, with its fee list.
    void rechnungsfenster() {
        kartei();
        klicken(karte.SSCommand[7]);
        klicken(karte.SSPanel1);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        klicken(f.SSCommand[2]);
    }
    // The fee window with fee 01 of "Privat 1" picked in its list, the focus in the price box.
    void preisVonGebuehr01() {
        rechnungsfenster();
        markieren(f.List[1], 0);
        QCOMPARE(f.Text[1]->text(), QString("01"));
        VELORIN_ABWARTEN(test::fokusSetzen(*f.Text[3]));
    }
    // "RechnungsNr" of the fee window, with "RECHNR.MED" holding the line given.
    void nummernfensterOeffnen(const char* zeile) {
        QFile rechnr(QString::fromStdString(u.program.db.pfad(billing::kRechNrDatei)));
        QVERIFY(rechnr.open(QIODevice::WriteOnly));
        rechnr.write(zeile);
        rechnr.close();
        klicken(f.SSPanel[14]);
    }
    // A double click on line i of a list.
    static void doppelklick(QListWidget* l, int i) {
        const QPoint wo = l->visualItemRect(l->item(i)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, wo);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, wo);
    }
    static void markieren(QListWidget* l, int i) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(i)).center());
    }
    QString datei(const char* name) const {
        QFile file(QString::fromStdString(u.program.db.pfad(name)));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(file.readAll());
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
        QCOMPARE(f.RichTextBox1->text().substr(0, 13), std::string("Rechnung Nr. "));

        d.kartei();
        // In the card view the panel is hidden and the opening only beeps.
        const int beeps = d.u.services.beeps;
        d.u.windows.form10().oeffnen();
        QCOMPARE(d.u.services.beeps, beeps + 1);
        QVERIFY(!f.isVisible());

        d.klicken(d.karte.SSCommand[7]); // the invoice view
        QVERIFY(d.karte.SSPanel1->isVisible());
        d.klicken(d.karte.SSPanel1);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Today's date, not the card's last invoice date (03.02.25).
        QCOMPARE(f.Text[6]->text().toStdString(), d.u.program.common.DATUM_HEUTE);
        QTRY_VERIFY(f.Text[1]->hasFocus());
        // The navigators' captions stand whole between their arrows.
        for (platform::DataNavigator* nav : {f.Data1, f.Data2})
            QVERIFY2(QFontMetrics(nav->font()).horizontalAdvance(nav->caption()) <=
                         nav->captionWidth(),
                     qPrintable(nav->caption()));

        // F3 switches the boxes' font, F1 shows the help window.
        const std::string vorher =
            d.u.windows.fenster().schrift(layout::Fenster::Gebuehren, "Text1").name;
        QTest::keyClick(f.Text[1], Qt::Key_F3);
        QVERIFY(d.u.windows.fenster().schrift(layout::Fenster::Gebuehren, "Text1").name != vorher);
        QTest::keyClick(f.Text[1], Qt::Key_F1);
        QTRY_VERIFY(d.u.windows.form(app::ui::Fenster::Hilfetext)->isVisible());
        d.u.windows.form(app::ui::Fenster::Hilfetext)->hide();

        // A card without an invoice date opens with today's date too.
        f.hide();
        d.karte.Data1->click(platform::DataNavigator::kNext); // the next card: Meier, Anna
        QCOMPARE(d.karte.Text[2]->text(), QString("Anna"));
        d.klicken(d.karte.SSPanel1);
        QCOMPARE(f.Text[6]->text().toStdString(), d.u.program.common.DATUM_HEUTE);

        // The close box hides the window.
        f.close();
        QVERIFY(!f.isVisible());
        QVERIFY(d.u.windows.form(app::ui::Fenster::Gebuehren) == &f);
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
        QCOMPARE(d.nummern(), (QStringList{"01", "02", "03", "04", "06", "_Bemerk1"}));
        QCOMPARE(f.List[1]->item(0)->text().size(), 62);
        QCOMPARE(f.Text[1]->text(), QString("01"));
        // A click on a line shows its fee.
        QTest::mouseClick(f.List[1]->viewport(), Qt::LeftButton, {},
                          f.List[1]->visualItemRect(f.List[1]->item(4)).center());
        QCOMPARE(f.Text[2]->text(), QString::fromUtf8("Massage (Teilkörper)"));
        QCOMPARE(f.Text[3]->text(), QString("15.00"));
        // The keys move the line as a click does, and the fee follows.
        QTest::keyClick(f.List[1], Qt::Key_End);
        QCOMPARE(f.Text[1]->text(), QString("_Bemerk1"));
        QTest::keyClick(f.List[1], Qt::Key_Up);
        QCOMPARE(f.Text[1]->text(), QString("06"));
        QTest::keyClick(f.List[1], Qt::Key_Home);
        QCOMPARE(f.Text[1]->text(), QString("01"));
        QTest::keyClick(f.List[1], Qt::Key_PageDown);
        QCOMPARE(f.Text[1]->text(), QString("_Bemerk1"));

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

    void rechnungslisteUndDaten() {
        Demo d;
        QVERIFY(d.bereit);
        d.u.services.datum = store::CalendarDate{2026, 12, 12};
        billing::ui::Form10& f = d.f;
        d.rechnungsfenster();
        const auto& common = d.u.program.common;

        // Red: a warning with a beep, List2 unchanged, the table moved to the fee.
        int beeps = d.u.services.beeps;
        Demo::doppelklick(f.List[1], 3);
        QCOMPARE(f.List[2]->count(), 0);
        QCOMPARE(f.Label[1]->text(), QString::fromUtf8(billing::kRoterSchalter));
        QCOMPARE(d.u.services.beeps, beeps + 1);
        QCOMPARE(f.Text[1]->text(), QString("04"));

        d.klicken(f.SSPanel[1]);
        QCOMPARE(f.SSPanel[1]->backColor(), std::uint32_t(0x808000));
        // A fee's line is transferred, and the table shows that fee.
        Demo::doppelklick(f.List[1], 4);
        QCOMPARE(f.List[2]->item(0)->text(), f.List[1]->item(4)->text());
        QCOMPARE(f.Text[2]->text(), QString::fromUtf8("Massage (Teilkörper)"));
        f.List[1]->setCurrentRow(0);
        QTest::keyClick(f.List[1], Qt::Key_Return);
        f.List[1]->setCurrentRow(5); // the remark
        QTest::keyClick(f.List[1], Qt::Key_Return);
        QCOMPARE(f.List[2]->count(), 3);

        // The date lists follow the keys as a click.
        f.List[3]->setCurrentRow(3);
        QTest::keyClick(f.List[3], Qt::Key_Down);
        QCOMPARE(f.Text[4]->text(), QString("05.."));
        // The date block: a day alone is refused with the message, the box emptied.
        f.List[3]->setCurrentRow(4);
        QCOMPARE(f.Text[4]->text(), QString("05.."));
        Demo::markieren(f.List[2], 1);
        {
            platform::MessageBoxResponder ok({store::kOk});
            d.klicken(f.SSPanel[4]);
            QVERIFY(ok.done());
            QCOMPARE(ok.shown()[0].text, QString::fromUtf8(billing::kBehandlungsdatumUnlesbar));
        }
        QCOMPARE(f.Text[4]->text(), QString());
        QCOMPARE(f.List[2]->item(1)->text().size(), 62);
        f.List[4]->setCurrentRow(2);
        f.List[5]->setCurrentRow(f.List[5]->row(f.List[5]->findItems("2026", Qt::MatchExactly)[0]));
        QCOMPARE(f.Text[4]->text(), QString("05.03.26"));
        Demo::markieren(f.List[2], 1);
        d.klicken(f.SSPanel[4]);
        QCOMPARE(f.List[2]->item(1)->text().size(), 72);
        QVERIFY(f.List[2]->item(1)->text().endsWith("   05.03.26"));
        // The remark line gets no date: the message, nothing changed.
        Demo::markieren(f.List[2], 2);
        const QString bemerkung = f.List[2]->item(2)->text();
        {
            platform::MessageBoxResponder ok({store::kOk});
            d.klicken(f.SSPanel[4]);
            QVERIFY(ok.done());
            QCOMPARE(ok.shown()[0].text, QString::fromUtf8(billing::kKeinDatumFuerZusatz));
        }
        QCOMPARE(f.List[2]->item(2)->text(), bemerkung);

        // Removal: the marked line, then nothing marked; the whole list.
        Demo::doppelklick(f.List[2], 2);
        QCOMPARE(f.List[2]->count(), 2);
        QCOMPARE(f.List[2]->currentRow(), -1);

        // Text6: "5.3.95" normalised on a click; a double click fills only an empty box.
        f.Text[6]->setText("5.3.95");
        QTest::mouseClick(f.Text[6], Qt::LeftButton);
        QCOMPARE(f.Text[6]->text(), QString("05.03.95"));
        QTest::mouseDClick(f.Text[6], Qt::LeftButton);
        QCOMPARE(f.Text[6]->text(), QString("05.03.95"));
        f.Text[6]->clear();
        QTest::mouseDClick(f.Text[6], Qt::LeftButton);
        QCOMPARE(f.Text[6]->text().toStdString(), common.DATUM_HEUTE);

        // "&RechnDatum": the date at offset 64 of the head.
        f.RichTextBox1->setText(std::string(80, '.'));
        VELORIN_ABWARTEN(test::fensterAktivieren(f));
        d.klicken(f.SSPanel[11]);
        QCOMPARE(f.RichTextBox1->text(),
                 std::string(64, '.') + common.DATUM_HEUTE + std::string(8, '.'));
        QTRY_VERIFY(f.Text[6]->hasFocus());

        d.klicken(f.SSCommand[9]);
        QCOMPARE(f.List[2]->count(), 0);
        beeps = d.u.services.beeps;
        QTest::mouseDClick(f.List[2]->viewport(), Qt::LeftButton);
        QCOMPARE(f.Label[1]->text(), QString::fromUtf8(billing::kNichtLoeschbar));
        QVERIFY(d.u.services.beeps > beeps);
    }

    void nummernfenster() {
        Demo d;
        QVERIFY(d.bereit);
        billing::ui::Form10& f = d.f;
        billing::ui::Form20& n = d.u.windows.form20();
        QCOMPARE(n.windowTitle(), QString("           Rechnungsnummer & Steuernummer"));
        d.rechnungsfenster();
        d.nummernfensterOeffnen(" 125 , 64 \r\n");
        QVERIFY(QTest::qWaitForWindowExposed(&n));
        QCOMPARE(n.Text[1]->text(), QString("125 "));
        QCOMPARE(n.Text[2]->text(), QString("64"));
        QCOMPARE(n.Text[4]->text().toStdString(),
                 d.u.program.common.DATUM_HEUTE.substr(d.u.program.common.DATUM_HEUTE.size() - 2));
        QTRY_VERIFY(n.Command[3]->hasFocus());
        QTest::qWait(50);
        QVERIFY(test::artefaktSpeichern(n, "form20.png"));

        d.klicken(n.Command[1]);
        d.klicken(n.Command[1]);
        d.klicken(n.Command[2]);
        QCOMPARE(n.Text[3]->text(), QString("-1"));
        QCOMPARE(d.datei(billing::kRechNrDatei), QString(" 124 , 64 \r\n"));

        // A letter beeps and is dropped; Enter is swallowed without a beep.
        const int beeps = d.u.services.beeps;
        QTest::keyClicks(n.Text[2], "a");
        QTest::keyClick(n.Text[2], Qt::Key_Return);
        QCOMPARE(n.Text[2]->text(), QString("64"));
        QCOMPARE(d.u.services.beeps, beeps + 1);
        // F3: back to the standard size.
        const QSize standard = n.size();
        n.resize(standard + QSize(60, 40));
        QTest::keyClick(n.Text[2], Qt::Key_F3);
        QCOMPARE(n.size(), standard);

        // Typing: only digits, one trailing blank; an emptied box is 0.
        n.Text[1]->setText("");
        QCOMPARE(n.Text[1]->text(), QString(" "));
        QCOMPARE(d.u.program.abrechnung.nummern.RECHNUNGS_NR, 0);
        n.Text[1]->setText("125");
        QCOMPARE(n.Text[1]->text(), QString("125 "));
        n.Text[4]->setText("11");

        // The tax line trimmed into memory, the file untouched.
        VELORIN_ABWARTEN(test::fokusSetzen(*n.Text[5]));
        n.Text[5]->setText("  SteuerNr: 12/345  ");
        VELORIN_ABWARTEN(test::fokusSetzen(*n.Text[2]));
        QCOMPARE(d.u.program.abrechnung.nummern.STEUER_NR, std::string("SteuerNr: 12/345"));
        QVERIFY(d.datei(billing::kSteuerNrDatei).indexOf("12/345") < 0);

        f.RichTextBox1->setText(std::string(80, '.'));
        d.klicken(n.Command[3]);
        QCOMPARE(f.RichTextBox1->text().substr(64, 6), std::string("126-11"));
        QCOMPARE(f.RichTextBox1->text().size(), std::size_t(80));
        QCOMPARE(d.datei(billing::kRechNrDatei), QString(" 126 , 64 \r\n"));
        QVERIFY(!n.isVisible());
    }

    // On a number file without a readable number the window says so as it opens, and its
    // transfer is refused the same way, the file and the head left as they were, until a number
    // typed into it is saved.
    void nummernfensterAufBeschaedigterDatei() {
        Demo d;
        QVERIFY(d.bereit);
        billing::ui::Form10& f = d.f;
        billing::ui::Form20& n = d.u.windows.form20();
        const QString unlesbar = QString::fromUtf8(billing::kRechNrUnlesbar);
        d.rechnungsfenster();
        const std::string kopf(20, '.');
        f.RichTextBox1->setText(kopf);
        {
            platform::MessageBoxResponder ok({store::kOk});
            d.nummernfensterOeffnen("abc\r\n");
            QVERIFY(ok.done());
            QCOMPARE(ok.shown().size(), std::size_t(1));
            QCOMPARE(ok.shown().at(0).text, unlesbar);
            QCOMPARE(ok.shown().at(0).icon, QMessageBox::Warning);
        }
        QVERIFY(n.isVisible());
        QTRY_VERIFY(n.Text[1]->hasFocus());
        {
            platform::MessageBoxResponder ok({store::kOk});
            d.klicken(n.Command[3]);
            QVERIFY(ok.done());
            QCOMPARE(ok.shown().size(), std::size_t(1));
            QCOMPARE(ok.shown().at(0).text, unlesbar);
        }
        QCOMPARE(d.datei(billing::kRechNrDatei), QString("abc\r\n"));
        QCOMPARE(f.RichTextBox1->text(), kopf);
        QVERIFY(n.isVisible());

        n.Text[1]->selectAll();
        QTest::keyClicks(n.Text[1], "41");
        d.klicken(n.Command[4]);
        QCOMPARE(d.datei(billing::kRechNrDatei), QString(" 41 , 0 \r\n"));
        d.klicken(n.Command[3]);
        const std::string jahr = n.Text[4]->text().toStdString();
        QCOMPARE(f.RichTextBox1->text(), "42-" + jahr + kopf.substr(3 + jahr.size()));
        QCOMPARE(d.datei(billing::kRechNrDatei), QString(" 42 , 0 \r\n"));
        QVERIFY(!n.isVisible());
    }

    // The buttons' access keys leave the box first, as a click does: Alt+Ä stores the tax
    // line just typed, Alt+R writes the number at the position just typed.
    void nummernfensterZugriffstasten() {
        Demo d;
        QVERIFY(d.bereit);
        billing::ui::Form10& f = d.f;
        billing::ui::Form20& n = d.u.windows.form20();
        d.rechnungsfenster();
        d.nummernfensterOeffnen(" 2 , 120 \r\n");
        QVERIFY(QTest::qWaitForWindowActive(&n));

        VELORIN_ABWARTEN(test::fokusSetzen(*n.Text[5]));
        n.Text[5]->selectAll();
        QTest::keyClicks(n.Text[5], "SteuerNr: 99/876");
        test::Zugriffstaste speichern(n.Text[5], n.Command[4]);
        QCOMPARE(speichern.druecken(Qt::Key_Adiaeresis), test::kWieEinKlick);
        QCOMPARE(d.datei(billing::kSteuerNrDatei), QString("SteuerNr: 99/876\r\n"));

        VELORIN_ABWARTEN(test::fokusSetzen(*n.Text[2]));
        n.Text[2]->selectAll();
        QTest::keyClicks(n.Text[2], "5");
        f.RichTextBox1->setText(std::string(20, '.'));
        test::Zugriffstaste uebertragen(n.Text[2], n.Command[3]);
        QCOMPARE(uebertragen.druecken(Qt::Key_R), test::kWieEinKlick);
        QCOMPARE(d.datei(billing::kRechNrDatei), QString(" 3 , 5 \r\n"));
        QCOMPARE(f.RichTextBox1->text().substr(5, 1), std::string("3"));
    }

    void neueRechnungBuchen() {
        Demo d;
        QVERIFY(d.bereit);
        billing::ui::Form10& f = d.f;
        patients::ui::Form9& k = d.karte;
        d.rechnungsfenster();
        const std::int32_t vorher = [&] {
            billing::Nummern nr;
            billing::RechNr_Lesen(nr, d.u.program.db.pfad(billing::kRechNrDatei));
            return nr.RECHNUNGS_NR;
        }();
        d.klicken(f.SSPanel[1]);
        Demo::doppelklick(f.List[1], 0);
        Demo::doppelklick(f.List[1], 1);
        Demo::markieren(f.List[2], 0);
        d.klicken(f.SSPanel[4]);
        QVERIFY(f.List[2]->item(0)->text().endsWith(
            QString::fromStdString("   " + d.u.program.common.DATUM_HEUTE)));
        d.klicken(f.SSPanel[11]);
        QTest::qWait(50);
        QVERIFY(test::artefaktSpeichern(f, "form10_rechnung.png"));

        platform::MessageBoxResponder ja({store::kYes});
        d.klicken(f.SSPanel[6]);
        QVERIFY(ja.done());
        QVERIFY(!f.isVisible());
        QVERIFY(k.isVisible());
        QTRY_VERIFY(k.RichTextBox2->hasFocus());
        const std::string text = k.RichTextBox2->text();
        QVERIFY(text.ends_with("Rechnungsbetrag   45.00\r\n"));
        QCOMPARE(k.Text[19]->text(), QString("165.00"));
        billing::Nummern nr;
        billing::RechNr_Lesen(nr, d.u.program.db.pfad(billing::kRechNrDatei));
        QCOMPARE(nr.RECHNUNGS_NR, vorher + 1);
        QVERIFY(!d.u.program.kartei.Data1.changed(store::karteiSpalten::textrech));
        QCOMPARE(d.u.program.kartei.Data1.field(store::karteiSpalten::textrech).value_or(""), text);
        QTest::qWait(50);
        QVERIFY(test::artefaktSpeichern(k, "form9_rechnung.png"));
    }

    // The year list ends with the current year and the next, and follows the clock when the
    // window is opened again. "14.12." picked and "2026" typed is appended as 14.12.26, "3.12.26"
    // typed as 03.12.26, as the invoice date box reads them; a year typed with a digit more is
    // refused with the message, the box emptied and the line left as it was.
    void behandlungsjahrWirdNieAbgeschnitten() {
        Demo d;
        QVERIFY(d.bereit);
        d.u.services.datum = store::CalendarDate{2026, 12, 12};
        billing::ui::Form10& f = d.f;
        d.rechnungsfenster();
        const auto jahre = [&f] {
            QStringList j;
            for (int i = 0; i < f.List[5]->count(); ++i)
                j << f.List[5]->item(i)->text();
            return j;
        };
        QCOMPARE(jahre().size(), 12);
        QCOMPARE(jahre().first(), QString("2016"));
        QCOMPARE(jahre().last(), QString("2027"));

        d.klicken(f.SSPanel[1]);
        Demo::doppelklick(f.List[1], 0);
        f.List[3]->setCurrentRow(13);
        f.List[4]->setCurrentRow(11);
        QCOMPARE(f.Text[4]->text(), QString("14.12."));
        f.Text[4]->setCursorPosition(f.Text[4]->text().size());
        QTest::keyClicks(f.Text[4], "2026");
        QCOMPARE(f.Text[4]->text(), QString("14.12.2026"));
        Demo::markieren(f.List[2], 0);
        d.klicken(f.SSPanel[4]);
        const QString datiert = f.List[2]->item(0)->text();
        QVERIFY2(datiert.endsWith("   14.12.26"), qPrintable(datiert));
        QCOMPARE(datiert.size(), 72);
        QCOMPARE(f.Text[4]->text(), QString("14.12.26"));

        // A date typed over the box and put on the first line: the line afterwards.
        const auto getipptDatieren = [&](const char* datum) {
            f.Text[4]->selectAll();
            QTest::keyClicks(f.Text[4], datum);
            Demo::markieren(f.List[2], 0);
            d.klicken(f.SSPanel[4]);
            return f.List[2]->item(0)->text();
        };
        const QString neuDatiert = getipptDatieren("3.12.26");
        QVERIFY2(neuDatiert.endsWith("   03.12.26"), qPrintable(neuDatiert));
        QCOMPARE(neuDatiert.left(61), datiert.left(61));
        QCOMPARE(f.Text[4]->text(), QString("03.12.26"));

        // Without a year both boxes take this year's: "4.12" is 04.12.26 in each.
        const QString ohneJahr = getipptDatieren("4.12");
        QVERIFY2(ohneJahr.endsWith("   04.12.26"), qPrintable(ohneJahr));
        QCOMPARE(f.Text[4]->text(), QString("04.12.26"));
        f.Text[6]->setText("4.12");
        QTest::mouseClick(f.Text[6], Qt::LeftButton);
        QCOMPARE(f.Text[6]->text(), QString("04.12.26"));

        f.Text[4]->selectAll();
        QTest::keyClicks(f.Text[4], "14.12.20261");
        QCOMPARE(f.Text[4]->text(), QString("14.12.20261"));
        Demo::markieren(f.List[2], 0);
        {
            platform::MessageBoxResponder ok({store::kOk});
            d.klicken(f.SSPanel[4]);
            QVERIFY(ok.done());
            QCOMPARE(ok.shown()[0].text, QString::fromUtf8(billing::kBehandlungsdatumUnlesbar));
        }
        QCOMPARE(f.List[2]->item(0)->text(), ohneJahr);
        QCOMPARE(f.Text[4]->text(), QString()); // neither today nor the date block's date

        // A new year on the clock: the next opening offers it and the one after.
        d.u.services.datum = store::CalendarDate{2027, 1, 4};
        f.hide();
        d.klicken(d.karte.SSPanel1);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(jahre().last(), QString("2028"));
        QCOMPARE(f.Text[6]->text(), QString("04.01.27"));
    }

    // Meier's last invoice is of 03.02.25. A new invoice booked without touching the date box
    // is dated today on the card, and its head says so after the number: the printed invoice
    // reads "Rechnung Nr. 125-26 vom 12.12.26" as the demo's own invoices do.
    void neueRechnungIstHeuteDatiert() {
        Demo d;
        QVERIFY(d.bereit);
        d.u.services.datum = store::CalendarDate{2026, 12, 12};
        billing::ui::Form10& f = d.f;
        patients::ui::Form9& k = d.karte;
        d.rechnungsfenster();
        QCOMPARE(f.Text[6]->text(), QString("12.12.26"));
        d.klicken(f.SSPanel[1]);
        Demo::doppelklick(f.List[1], 0);
        {
            platform::MessageBoxResponder ja({store::kYes});
            d.klicken(f.SSPanel[6]);
            QVERIFY(ja.done());
        }
        QVERIFY(!f.isVisible());
        QCOMPARE(d.u.program.kartei.Data1.field(store::karteiSpalten::zusatz2),
                 std::optional<std::string>("12.12.26"));
        const std::string text = k.RichTextBox2->text();
        const std::string titel = "Rechnung Nr. 125-26 vom 12.12.26";
        QCOMPARE(text.substr(0, text.find("\r\n")), titel);

        VELORIN_PDF_WERKZEUG("pdftotext");
        const QString pdf = d.u.datei("neue_rechnung.pdf");
        test::pdfZeileWaehlen(d.u.windows.form11(), pdf);
        QTest::mouseClick(k.SSCommand[12], Qt::LeftButton);
        QVERIFY(!d.u.program.common.beschaeftigt());
        const QStringList seiten = test::pdfPages(pdf);
        QCOMPARE(seiten.size(), qsizetype(1));
        QVERIFY2(seiten[0].simplified().contains(QString::fromStdString(titel)),
                 qPrintable(seiten[0]));
    }

    // "&Ergänzen" keeps the extended invoice's own date and "&Abbrechen" the card's, though the
    // window opened with today's date: Meier's stays 03.02.25, Anna (no invoice) gets none.
    void ergaenzenUndAbbrechenBehaltenDasDatum() {
        Demo d;
        QVERIFY(d.bereit);
        billing::ui::Form10& f = d.f;
        patients::ui::Form9& k = d.karte;
        const store::TableBinding& kartei = d.u.program.kartei.Data1;
        d.rechnungsfenster();
        d.klicken(f.SSPanel[1]);
        Demo::doppelklick(f.List[1], 0);
        d.klicken(f.SSPanel[12]); // "&Ergänzen"
        QTRY_VERIFY(!f.isVisible());
        QVERIFY(k.RichTextBox2->text().ends_with("Rechnungsbetrag   145.00\r\n"));
        QCOMPARE(kartei.field(store::karteiSpalten::zusatz2),
                 std::optional<std::string>("03.02.25"));

        k.Data1->click(platform::DataNavigator::kNext);
        QCOMPARE(k.Text[2]->text(), QString("Anna"));
        d.klicken(k.SSPanel1);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        d.klicken(f.SSPanel[5]); // "&Abbrechen"
        QVERIFY(!f.isVisible());
        QCOMPARE(k.Text[2]->text(), QString("Anna"));
        QCOMPARE(kartei.field(store::karteiSpalten::zusatz2), std::optional<std::string>());
    }

    // A price of 10000 typed into fee 01, then fee 02 clicked in the list: the message once,
    // the list moves on, and the file and the list keep 01 at its stored price.
    void abgelehnterPreisWirdNichtGespeichert() {
        Demo d;
        QVERIFY(d.bereit);
        d.preisVonGebuehr01();
        billing::ui::Form10& f = d.f;
        const QString zeile01 = f.List[1]->item(0)->text();
        const QString preis01 = f.Text[3]->text();
        f.Text[3]->selectAll();
        QTest::keyClicks(f.Text[3], "12345");
        {
            platform::MessageBoxResponder ok({store::kOk});
            Demo::markieren(f.List[1], 1);
            QVERIFY(ok.done());
            QCOMPARE(ok.shown().size(), std::size_t(1));
            QCOMPARE(ok.shown().at(0).text, QString::fromUtf8(billing::kPreisZuGross));
        }
        QCOMPARE(f.Text[1]->text(), QString("02"));
        Demo::markieren(f.List[1], 0);
        QCOMPARE(f.Text[3]->text(), preis01);
        // Typed again, and fee 03 clicked with the mouse: whether the move goes on after the
        // message (here) or the message took the release (on a desktop), the list marks the
        // fee the boxes show.
        f.Text[3]->setFocus();
        f.Text[3]->selectAll();
        QTest::keyClicks(f.Text[3], "12345");
        {
            platform::MessageBoxResponder ok({store::kOk});
            const QPoint mitte = f.List[1]->visualItemRect(f.List[1]->item(2)).center();
            QTest::mouseClick(f.List[1]->viewport(), Qt::LeftButton, {}, mitte);
            QVERIFY(ok.done());
        }
        QTest::qWait(20);
        QVERIFY(f.List[1]->currentItem());
        QVERIFY(f.List[1]->currentItem()->text().startsWith(f.Text[1]->text()));
        d.klicken(f.SSCommand[2]); // "&GebührenListe"
        QCOMPARE(f.List[1]->item(0)->text(), zeile01);
        QVERIFY(!d.datei("GEBUR1.sqlite").contains("12345"));
    }

    // A price pasted into the price box goes by the key filter, character by character: what
    // it refuses is dropped with a beep, a comma becomes a point, the box keeps its six
    // characters, and what the box held stays as it was. Pasted over fee 01's price and
    // stored, "12,50" is 12.50.
    void eingefuegterPreisWieGetippt() {
        Demo d;
        QVERIFY(d.bereit);
        d.preisVonGebuehr01();
        billing::ui::Form10& f = d.f;
        QCOMPARE(f.Text[3]->text(), QString("25.00"));
        f.Text[3]->selectAll();
        QApplication::clipboard()->setText("12,50");
        f.Text[3]->paste();        // as the box's menu pastes
        d.klicken(f.SSCommand[4]); // "&Speichern"
        QCOMPARE(f.Text[1]->text(), QString("01"));
        QCOMPARE(f.Text[3]->text(), QString("12.50"));
        QVERIFY(f.List[1]->item(0)->text().endsWith("12.50 "));
        QVERIFY(d.datei("GEBUR1.sqlite").contains("12.50"));

        const struct {
            const char* davor;
            const char* einfuegen;
            const char* danach;
            int piepser;
        } faelle[] = {
            {"", "12,5", "12.5", 0}, {"", " 12,50 EUR", "12.50", 1}, {"", "\"7\"", "7", 1},
            {"1", "2,5", "12.5", 0}, {"", "1234,567", "1234.5", 0},  {"12,5", "0", "12,50", 0},
        };
        for (const auto& fall : faelle) {
            f.Text[3]->setText(fall.davor);
            f.Text[3]->end(false);
            QApplication::clipboard()->setText(fall.einfuegen);
            const int piepser = d.u.services.beeps;
            f.Text[3]->paste();
            QCOMPARE(f.Text[3]->text(), QString(fall.danach));
            QCOMPARE(d.u.services.beeps - piepser, fall.piepser);
        }
    }

    // A tax line with a double quote, which an older build let in by a paste, reads whole from
    // the file and shows as stored, without a beep. A paste into the tax box goes by the key
    // rule: a double quote is dropped with a beep, as a typed one, and the line is saved
    // without it.
    void steuerNrOhneAnfuehrungszeichen() {
        Demo d([](test::Umgebung& u) {
            u.schreiben(billing::kSteuerNrDatei,
                        "\"Steuernummer \"12/345/67890\", Finanzamt Freiburg\"\r\n");
        });
        QVERIFY(d.bereit);
        billing::ui::Form20& n = d.u.windows.form20();
        d.rechnungsfenster();
        const int piepser = d.u.services.beeps;
        d.nummernfensterOeffnen(" 125 , 64 \r\n");
        QVERIFY(QTest::qWaitForWindowActive(&n));
        QCOMPARE(n.Text[5]->text(), QString("Steuernummer \"12/345/67890\", Finanzamt Freiburg"));
        QCOMPARE(d.u.services.beeps, piepser);

        const struct {
            const char* einfuegen;
            const char* danach;
            int piepser;
        } faelle[] = {
            {"St.-Nr. 12/345/67890", "St.-Nr. 12/345/67890", 0},
            {"Steuernummer \"12/345/67890\", Finanzamt Freiburg",
             "Steuernummer 12/345/67890, Finanzamt Freiburg", 1},
        };
        VELORIN_ABWARTEN(test::fokusSetzen(*n.Text[5]));
        for (const auto& fall : faelle) {
            n.Text[5]->selectAll();
            QApplication::clipboard()->setText(fall.einfuegen);
            const int vorher = d.u.services.beeps;
            QTest::keyClick(n.Text[5], Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(n.Text[5]->text(), QString(fall.danach));
            QCOMPARE(d.u.services.beeps - vorher, fall.piepser);
        }
        VELORIN_ABWARTEN(test::fokusSetzen(*n.Text[2]));
        d.klicken(n.Command[4]); // "&Änderungen speichern"
        QCOMPARE(d.datei(billing::kSteuerNrDatei),
                 QString("\"Steuernummer 12/345/67890, Finanzamt Freiburg\"\r\n"));
    }

    // "&Neue Rech" with Yes to the open item while the patient file has no room: the store's
    // message, and nothing booked: the number file, the head and the card as they were, the fee
    // window still open. With room again the booking goes through with the same number.
    void neueRechnungAufVollemDatentraeger() {
        Demo d;
        QVERIFY(d.bereit);
        billing::ui::Form10& f = d.f;
        patients::ui::Form9& k = d.karte;
        d.rechnungsfenster();
        const QString rechnr = d.datei(billing::kRechNrDatei);
        const std::string rechnung = k.RichTextBox2->text();
        const QString saldo = k.Text[19]->text();
        QCOMPARE(saldo, QString("120.00"));
        d.klicken(f.SSPanel[1]);
        Demo::doppelklick(f.List[1], 0);
        // A head long enough that the card's new invoice needs more room than the file has.
        f.RichTextBox1->setText(std::string(20, '.') + std::string(100000, 'x'));
        const std::string kopf = f.RichTextBox1->text();
        store::TableBinding& karten = d.u.program.kartei.Data1;
        const std::string pfad = d.u.program.db.pfad(store::kPatientenDatei);
        karten.setPageLimit(
            static_cast<long>(QFileInfo(QString::fromStdString(pfad)).size() / 4096));
        {
            platform::MessageBoxResponder antworten({store::kYes, store::kOk});
            d.klicken(f.SSPanel[6]);
            QVERIFY(antworten.done());
            QCOMPARE(antworten.shown().size(), std::size_t(2));
            QVERIFY(antworten.shown().at(1).text.startsWith("Fehler 61"));
        }
        QVERIFY(f.isVisible());
        QCOMPARE(d.datei(billing::kRechNrDatei), rechnr);
        QCOMPARE(f.RichTextBox1->text(), kopf);
        QCOMPARE(k.RichTextBox2->text(), rechnung);
        QCOMPARE(k.Text[19]->text(), saldo);
        QVERIFY(!karten.changed(store::karteiSpalten::textrech));
        QVERIFY(!karten.changed(store::karteiSpalten::schulden));

        karten.setPageLimit(1000000);
        {
            platform::MessageBoxResponder ja({store::kYes});
            d.klicken(f.SSPanel[6]);
            QVERIFY(ja.done());
        }
        QVERIFY(!f.isVisible());
        QVERIFY(d.datei(billing::kRechNrDatei) != rechnr);
        QVERIFY(k.Text[19]->text() != saldo);
        QCOMPARE(karten.field(store::karteiSpalten::schulden).value_or(""),
                 k.Text[19]->text().toStdString());
        QCOMPARE(karten.field(store::karteiSpalten::textrech).value_or(""), k.RichTextBox2->text());
    }
};

QTEST_MAIN(Form10Test)
#include "fee_window_test.moc"

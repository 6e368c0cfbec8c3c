// The first documents a new user prints on the demo library, with no setting changed: the
// invoice on the first patient card and a prescription of a demo recipe, each into a PDF file
// and read back as the patient receives it. Copies go to artefacts/ beside the test program.
#include "billing/invoice_print.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "platform/message_box.hpp"
#include "platform/threed_controls.hpp"
#include "store/print_job.hpp"
#include "store/text.hpp"
#include "support/demo_library_program.hpp"
#include "support/pdf_printer_choice.hpp"
#include "support/pdf_reading.hpp"

#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace velorin;

namespace {

using Seite = QList<test::PdfWord>;

// The first word of the page with this text; empty text for none.
test::PdfWord wort(const Seite& seite, const QString& text) {
    for (const test::PdfWord& w : seite)
        if (w.text == text) return w;
    return {};
}

// The words of the page's line whose first word is erstes, joined by blanks.
QString zeile(const Seite& seite, const QString& erstes) {
    const test::PdfWord anfang = wort(seite, erstes);
    if (anfang.text.isEmpty()) return {};
    QStringList woerter;
    for (const test::PdfWord& w : seite)
        if (std::abs(w.y - anfang.y) < 0.5 && w.x >= anfang.x) woerter << w.text;
    return woerter.join(' ');
}

// The words of the PDF's only page, the file kept in artefacts/ under name for review; empty
// when it has not exactly one page.
Seite einzigeSeite(const QString& pdf, const QString& name) {
    const QString ordner = QCoreApplication::applicationDirPath() + "/artefacts";
    QDir().mkpath(ordner);
    QFile::remove(ordner + "/" + name);
    QFile::copy(pdf, ordner + "/" + name);
    const auto seiten = test::pdfWords(pdf);
    return seiten.size() == 1 ? seiten[0] : Seite{};
}

} // namespace

class DemoDocumentsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { VELORIN_PDF_WERKZEUG("pdftotext"); }

    // The invoice of the first card: the practice's letterhead above the address, the invoice
    // lines, and below them the payment term and the thanks.
    void invoiceUnderTheLetterheadWithPaymentTerm() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        patients::ui::Form9* ansicht = d.rechnungsansicht();
        QVERIFY(ansicht);
        patients::ui::Form9& f = *ansicht;
        QVERIFY(!f.RichTextBox2->toPlainText().isEmpty());
        const QString pdf = d.u.datei("rechnung.pdf");
        test::pdfZeileWaehlen(d.u.windows.form11(), pdf);
        QTest::mouseClick(f.SSCommand[12], Qt::LeftButton);
        QVERIFY(!d.u.program.common.beschaeftigt());
        const Seite s = einzigeSeite(pdf, "demo_rechnung.pdf");
        QVERIFY(!s.isEmpty());
        const test::PdfWord praxis = wort(s, "Naturheilpraxis");
        const test::PdfWord anrede = wort(s, "Herrn");
        QVERIFY(!praxis.text.isEmpty() && !anrede.text.isEmpty());
        QVERIFY2(praxis.y < anrede.y, qPrintable(QString("%1 %2").arg(praxis.y).arg(anrede.y)));
        QVERIFY(std::abs(anrede.y - store::kPdfRand - 45) < 1.5);
        const test::PdfWord betrag = wort(s, "Rechnungsbetrag");
        const QString frist = QString::fromStdString(store::cp1252ToUtf8(billing::kZahlungsfrist));
        const QString dank = QString::fromStdString(store::cp1252ToUtf8(billing::kDank));
        QCOMPARE(zeile(s, "Bitte"), frist);
        QCOMPARE(zeile(s, "Vielen"), dank);
        QVERIFY(!betrag.text.isEmpty());
        QVERIFY(betrag.y < wort(s, "Bitte").y && wort(s, "Bitte").y < wort(s, "Vielen").y);
    }

    // A prescription of a demo recipe for the first patient: the practitioner's header, then
    // "Rp." with today's date, the recipe, and the patient below.
    void prescriptionUnderTheHeaderWithRpAndDate() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        d.befehl("mRezBearb");
        d.eingeben("Triphala");
        cards::ui::Form3& karte = d.u.windows.karten().form3();
        QTRY_VERIFY(karte.isVisible());
        const QString pdf = d.u.datei("rezept.pdf");
        test::pdfZeileWaehlen(d.u.windows.form11(), pdf);
        platform::MessageBoxResponder frage({store::kYes});
        patients::ui::Form9& kartei = d.u.windows.form9();
        QTimer wahl;
        QObject::connect(&wahl, &QTimer::timeout, &kartei, [&] {
            if (!kartei.auswahlModus() || !kartei.isVisible()) return;
            wahl.stop();
            QTest::mouseClick(kartei.SSCommand[1], Qt::LeftButton);
        });
        wahl.start(20);
        QTest::mouseClick(karte.knopf(9), Qt::LeftButton);
        QVERIFY(frage.done());
        QVERIFY(!d.u.program.common.beschaeftigt());
        const Seite s = einzigeSeite(pdf, "demo_rezept.pdf");
        QVERIFY(!s.isEmpty());
        const test::PdfWord kopf = wort(s, "Heilpraktikerin");
        const test::PdfWord rp = wort(s, "Rp.");
        const test::PdfWord patient = wort(s, "Meier");
        QVERIFY(!kopf.text.isEmpty() && !rp.text.isEmpty() && !patient.text.isEmpty());
        QVERIFY(kopf.y < rp.y && rp.y < patient.y);
        QVERIFY(std::abs(rp.y - store::kPdfRand - 45) < 1.5);
        QCOMPARE(zeile(s, "Rp."), "Rp. " + QString::fromStdString(d.u.program.common.DATUM_HEUTE));
    }
};

QTEST_MAIN(DemoDocumentsTest)
#include "demo_documents_test.moc"

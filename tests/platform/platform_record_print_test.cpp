// Record prints of every kind end to end: a card held in memory printed through the platform's
// printer service into PDF files, read back with pdftotext -bbox (title, label and value
// columns, the first long-text line, the header and text of page 2), the monospace substitute
// embedded, and page 1 of each kind as a picture in artefacts/ beside the test program.
#include "platform/font_substitutes.hpp"
#include "platform/qt_printer_service.hpp"
#include "print/record_print.hpp"
#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/record_store.hpp"
#include "support/fakes.hpp"
#include "support/pdf_reading.hpp"
#include "support/print_fakes.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <string>

using namespace velorin;

namespace {

constexpr double kLinks = 20;
constexpr double kOben = 15;
constexpr double kToleranz = 0.5; // mm

const test::PdfWord* wort(const QList<test::PdfWord>& page, const QString& text) {
    for (const test::PdfWord& w : page)
        if (w.text == text) return &w;
    return nullptr;
}

} // namespace

class RecordPrintPdfTest : public QObject, test::RecordCardBench {
    Q_OBJECT

    platform::QtPrinterService service;
    test::FakeWindows windows; // confirms the choice without a row
    print::Druck druck{common, service, windows, windows};
    QTemporaryDir dir;

    // Prints a card of the kind, its fields "Wert1" to "Wert26" after the name "Arnika" and a
    // long text of 120 lines "L1001 Text" on, into the PDF file.
    bool kartePrinten(int dbArt, int tcm, int nut, int familie, const QString& pdf) {
        db.DB_ART = std::int16_t(dbArt);
        db.TCM_OPTION = std::int16_t(tcm);
        db.NUT_OPTION = std::int16_t(nut);
        db.DB_FAMILIE = std::int16_t(familie);
        card = {};
        db.datensatzkarte.felderLeeren();
        db.krankheitskarte.felderLeeren();
        for (int k = 1; k <= 25; ++k)
            db.datensatzkarte.feldSetzen(k, "Wert" + std::to_string(k));
        for (int k = 1; k <= 11; ++k)
            db.krankheitskarte.feldSetzen(k, db.datensatzkarte.feld(k));
        db.datensatzkarte.feldSetzen(26, "Wert26");
        db.datensatzkarte.feldSetzen(1, "  Arnika ");
        db.krankheitskarte.feldSetzen(1, "  Arnika ");
        std::string langtext;
        for (int i = 1; i <= 120; ++i)
            langtext += "L" + std::to_string(1000 + i) + " Text\r\n";
        db.datensatzkarte.feldSetzen(27, langtext);
        db.krankheitskarte.feldSetzen(12, langtext);

        druck.printer.setPdfOutput(QFile::encodeName(pdf).toStdString());
        print::Datensatzdruck datensatz(
            db, records(), options, druck, {"V e l o r i n  professional  7.0", 0},
            dbArt == store::kKrankheiten ? store::Karte::Krankheitskarte : store::Karte::Seite1);
        return datensatz.DRUCKBEFEHL();
    }

  private slots:
    void initTestCase() {
        platform::installFontSubstitutes();
        VELORIN_PDF_WERKZEUG("pdftotext");
        options.RAND_LINKS_DATEN = static_cast<float>(kLinks);
        options.RAND_OBEN_DATEN = static_cast<float>(kOben);
        options.MODALITAETEN_3ZEILEN = 1;
        options.AEHNLICHE_MITTEL = 1;
    }

    void printsEveryKind_data() {
        QTest::addColumn<int>("dbArt");
        QTest::addColumn<int>("tcm");
        QTest::addColumn<int>("nut");
        QTest::addColumn<int>("familie");
        QTest::addColumn<QString>("label"); // a label without leading blanks
        QTest::addColumn<int>("feld");      // its field
        QTest::addColumn<double>("wert");   // the value column's distance from the labels
        QTest::addColumn<int>("zeilen");    // lines before the long text
        QTest::newRow("drug") << 1 << 0 << 0 << 0 << "ZUBEREITUNG" << 25 << 26.0 << 40;
        QTest::newRow("tcm_drug") << 1 << 1 << 0 << 1 << "KOMBINATION" << 20 << 26.0 << 38;
        QTest::newRow("single_remedy") << 1 << 0 << 0 << 1 << "WSCHFT.NAME" << 2 << 26.0 << 42;
        QTest::newRow("nutriment") << 1 << 1 << 1 << 0 << "ZUBEREITUNG" << 25 << 26.0 << 38;
        QTest::newRow("recipe") << 2 << 0 << 0 << 0 << "HERSTELLUNG" << 22 << 26.0 << 37;
        QTest::newRow("finished_medicine") << 3 << 0 << 0 << 0 << "HERSTELLER" << 3 << 24.0 << 37;
        QTest::newRow("disease") << 4 << 0 << 0 << 0 << "BTR.BEREICHE" << 5 << 28.0 << 27;
    }
    void printsEveryKind() {
        QFETCH(int, dbArt);
        QFETCH(int, tcm);
        QFETCH(int, nut);
        QFETCH(int, familie);
        QFETCH(QString, label);
        QFETCH(int, feld);
        QFETCH(double, wert);
        QFETCH(int, zeilen);
        const QString name = QTest::currentDataTag();
        const QString pdf = dir.filePath(name + ".pdf");
        QVERIFY(kartePrinten(dbArt, tcm, nut, familie, pdf));
        QVERIFY(services.messages.empty());

        const auto pages = test::pdfWords(pdf);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        const double zeile = service.fontMetrics({"Courier New", 9}).height;
        const auto near = [](double a, double b) { return std::abs(a - b) <= kToleranz; };
        // Places on the printable area, 1/6 inch inside the sheet's corner.
        const auto at = [&](const test::PdfWord* w, double x, double y) {
            return w && near(w->x - store::kPdfRand, x) && near(w->y - store::kPdfRand, y);
        };
        const auto where = [](const test::PdfWord* w) {
            return w ? QString("%1 at %2, %3").arg(w->text).arg(w->x).arg(w->y).toUtf8()
                     : QByteArray("missing");
        };

        const test::PdfWord* titel = &pages[0].first();
        QVERIFY2(titel->text == "V" && at(titel, kLinks, 0), where(titel));
        const test::PdfWord* l = wort(pages[0], label);
        QVERIFY2(l && near(l->x - store::kPdfRand, kLinks), where(l));
        const test::PdfWord* v = wort(pages[0], QString("Wert%1").arg(feld));
        QVERIFY2(at(v, kLinks + wert, l->y - store::kPdfRand), where(v));
        const test::PdfWord* erste = wort(pages[0], "L1001");
        QVERIFY2(at(erste, kLinks, kOben + zeilen * zeile), where(erste));

        // Page 2: the header at 7 mm (pdftotext may read its words in any order), the text from
        // 20 mm on.
        QStringList kopf;
        const test::PdfWord* weiter = nullptr;
        for (const test::PdfWord& w : pages[1]) {
            if (near(w.y - store::kPdfRand, 7)) {
                if (kopf.isEmpty()) QVERIFY2(near(w.x - store::kPdfRand, kLinks), where(&w));
                kopf.append(w.text);
            } else if (!weiter || w.y < weiter->y) {
                weiter = &w;
            }
        }
        QCOMPARE(kopf.join(' '), QString("Arnika - Seite 2"));
        QVERIFY2(weiter->text.startsWith("L1") && at(weiter, kLinks, 20), where(weiter));

        // Page 1 as a picture for review.
        const QString ordner = QCoreApplication::applicationDirPath() + "/artefacts";
        QDir().mkpath(ordner);
        const QString bild = ordner + "/record_print_" + name;
        if (!QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
            test::runTool("pdftoppm",
                          {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf, bild});
            QVERIFY(QFile::exists(bild + ".png"));
        }
    }

    // The monospace substitute drawing Courier New is embedded.
    void monospaceSubstituteIsEmbedded() {
        const QString pdf = dir.filePath("schriften.pdf");
        QVERIFY(kartePrinten(1, 0, 0, 0, pdf)); // a drug
        VELORIN_PDF_WERKZEUG("pdffonts");
        const test::PdfFonts fonts = test::pdfFonts(pdf);
        QVERIFY(!fonts.listing.isEmpty());
        QVERIFY2(fonts.listing.contains("LiberationMono") ||
                     fonts.listing.contains("DejaVuSansMono"),
                 qPrintable(fonts.listing));
        QVERIFY2(fonts.notEmbedded.isEmpty(), qPrintable(fonts.notEmbedded.join('\n')));
    }
};

QTEST_MAIN(RecordPrintPdfTest)
#include "platform_record_print_test.moc"

// The recipe list print end to end: a drug list printed through the print run into a PDF file
// and read back with pdftotext -bbox: the amounts of the rows and the sum in one column, and the
// rows going on to a second page.
#include "platform/font_substitutes.hpp"
#include "platform/qt_printer_service.hpp"
#include "recipe/amounts.hpp"
#include "recipe/recipe_list.hpp"
#include "recipe/recipe_print.hpp"
#include "recipe/recipe_state.hpp"
#include "search/search_state.hpp"
#include "search/sorting.hpp"
#include "support/pdf_reading.hpp"
#include "support/print_fakes.hpp"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <string>

using namespace velorin;

class RecipePrintPdfTest : public QObject, test::RecordCardBench {
    Q_OBJECT

    platform::QtPrinterService service;
    test::FakeWindows windows; // confirms the choice without a row
    print::Druck druck{common, service, windows, windows};
    QTemporaryDir dir;

  private slots:
    void initTestCase() {
        platform::installFontSubstitutes();
        VELORIN_PDF_WERKZEUG("pdftotext");
    }

    void amountsInOneColumnOverTwoPages() {
        constexpr double kLinks = 20;
        options.RAND_LINKS_ENTWICKLUNG = static_cast<float>(kLinks);
        options.RAND_OBEN_ENTWICKLUNG = 10;
        db.DB_ART = store::kDrogen;
        search::SearchState s;
        search::WorkLines lines;
        recipe::RecipeState r;
        for (int i = 1; i <= 35; ++i)
            s.MERKLISTE_ANHAENGEN("Droge" + std::to_string(100 + i), "", "Herba", "V-P+K-");
        s.LISTE_MENGE[1] = recipe::mengeWert("12.25");
        s.LISTE_MENGE[2] = recipe::mengeWert("3");
        recipe::SUMMEN_BILDEN(r, s);

        const QString pdf = dir.filePath("rezeptliste.pdf");
        druck.printer.setPdfOutput(QFile::encodeName(pdf).toStdString());
        QVERIFY(druck.DRUCKLAUF("Rezeptur", [&] {
            recipe::REZDRUCK(druck.printer, r, s, lines, db, options, "Velorin 7.0");
        }));
        QVERIFY(services.messages.empty());

        const auto pages = test::pdfWords(pdf);
        QCOMPARE(pages.size(), 2);
        // The amount text stands in columns 78 to 84 of a fixed-pitch line.
        const double zeichen = service.textWidth({"Courier New", 10, false, false}, "0");
        const auto spalte = [&](const QString& text) {
            for (const auto& page : pages)
                for (const test::PdfWord& w : page)
                    if (w.text == text) return (w.x - store::kPdfRand - kLinks) / zeichen;
            return -1.0;
        };
        QVERIFY2(std::abs(spalte("12.25") - 79) < 0.2,
                 qPrintable(QString::number(spalte("12.25"))));
        QVERIFY2(std::abs(spalte("3.00") - 80) < 0.2, qPrintable(QString::number(spalte("3.00"))));
        QVERIFY2(std::abs(spalte("15.25") - 79) < 0.2,
                 qPrintable(QString::number(spalte("15.25"))));
        QVERIFY(std::abs(spalte("SUMME") - 71) < 0.2);
    }
};

QTEST_MAIN(RecipePrintPdfTest)
#include "platform_recipe_print_test.moc"
#include "store/print_job.hpp"

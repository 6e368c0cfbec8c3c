// The demo practice's margins against the PDF row's printable area: record prints of every kind
// with every row as long as its field allows, and a recipe list with the longest rows it prints
// (its rule of 90 dashes above all), printed with the left margins the demo generator writes
// into both families' option files, through the platform's printer service into PDF files and
// measured back with pdftotext -bbox. Every word must end inside the printable area.
#include "platform/font_substitutes.hpp"
#include "platform/qt_printer_service.hpp"
#include "print/record_print.hpp"
#include "recipe/amounts.hpp"
#include "recipe/energetics.hpp"
#include "recipe/recipe_list.hpp"
#include "recipe/recipe_print.hpp"
#include "recipe/recipe_state.hpp"
#include "search/search_state.hpp"
#include "search/sorting.hpp"
#include "settings/settings.hpp"
#include "store/print_job.hpp"
#include "store/records.hpp"
#include "support/pdf_reading.hpp"
#include "support/print_fakes.hpp"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <string>

using namespace velorin;

class DemoMarginsTest : public QObject, test::RecordCardBench {
    Q_OBJECT

    platform::QtPrinterService service;
    test::FakeWindows windows; // confirms the choice without a row
    print::Druck druck{common, service, windows, windows};
    QTemporaryDir dir;
    settings::Options demo[2]; // the option files of the PHYTO/HOM and the AYURVEDA/TCM family

    // What is wrong with the words of a PDF, empty when nothing is: a word reaching beyond the
    // printable area (the one reaching farthest and how many do), or the longest row, a word of
    // laenge characters, missing whole (a row running off the sheet is cut off there).
    QString passtNicht(const QString& pdf, qsizetype laenge) {
        const double rechts = store::PageGeometry{}.sheetWidth - store::kPdfRand;
        const test::PdfWord* weitestes = nullptr;
        int draussen = 0;
        bool ganz = false;
        const auto seiten = test::pdfWords(pdf);
        for (const auto& seite : seiten) {
            for (const test::PdfWord& w : seite) {
                ganz = ganz || w.text.size() == laenge;
                if (w.right <= rechts && w.x >= store::kPdfRand) continue;
                ++draussen;
                if (!weitestes || w.right > weitestes->right) weitestes = &w;
            }
        }
        if (weitestes)
            return QString("%1 words outside, farthest %2 characters from %3 to %4 mm; the area "
                           "ends at %5 mm")
                .arg(draussen)
                .arg(weitestes->text.size())
                .arg(weitestes->x)
                .arg(weitestes->right)
                .arg(rechts);
        return ganz ? QString() : QString("no word of %1 characters").arg(laenge);
    }

  private slots:
    void initTestCase() {
        platform::installFontSubstitutes();
        VELORIN_PDF_WERKZEUG("pdftotext");
        QProcess generator;
        generator.setStandardOutputFile(QProcess::nullDevice());
        generator.start(VELORIN_DEMODATA, {dir.filePath("demo")});
        QVERIFY(generator.waitForFinished(120000));
        QCOMPARE(generator.exitCode(), 0);
        for (const std::int16_t familie : {0, 1}) {
            store::Database daten;
            daten.DATENPFAD_SETZEN(QFile::encodeName(dir.filePath("demo")).toStdString());
            daten.TCM_OPTION = familie;
            settings::USER_DEF_LESEN(daten, demo[familie]);
            QVERIFY(demo[familie].RAND_LINKS_DATEN > 0);
            QVERIFY(demo[familie].RAND_LINKS_ENTWICKLUNG > 0);
        }
    }

    // Every field as long as it may be, and a long text of lines as long as the wrap lets them.
    void recordPrintsFit_data() {
        QTest::addColumn<int>("dbArt");
        QTest::addColumn<int>("tcm");
        QTest::addColumn<int>("nut");
        QTest::addColumn<int>("familie");
        QTest::newRow("drug") << 1 << 0 << 0 << 0;
        QTest::newRow("ayurveda_drug") << 1 << 1 << 0 << 0;
        QTest::newRow("tcm_drug") << 1 << 1 << 0 << 1;
        QTest::newRow("single_remedy") << 1 << 0 << 0 << 1;
        QTest::newRow("nutriment") << 1 << 1 << 1 << 0;
        QTest::newRow("recipe") << 2 << 0 << 0 << 0;
        QTest::newRow("complex") << 2 << 0 << 0 << 1;
        QTest::newRow("finished_medicine") << 3 << 0 << 0 << 0;
        QTest::newRow("disease") << 4 << 1 << 0 << 0;
    }
    void recordPrintsFit() {
        QFETCH(int, dbArt);
        QFETCH(int, tcm);
        QFETCH(int, nut);
        QFETCH(int, familie);
        options = demo[tcm];
        db.DB_ART = std::int16_t(dbArt);
        db.TCM_OPTION = std::int16_t(tcm);
        db.NUT_OPTION = std::int16_t(nut);
        db.DB_FAMILIE = std::int16_t(familie);
        card = {};
        db.datensatzkarte.felderLeeren();
        db.krankheitskarte.felderLeeren();
        const auto voll = [](std::size_t breite) { return std::string(breite, 'M'); };
        for (int k = 1; k <= 25; ++k)
            db.datensatzkarte.feldSetzen(k, voll(store::bibFeld(k).width));
        db.datensatzkarte.feldSetzen(26, voll(store::bibFeld(26).width));
        for (int k = 1; k <= 11; ++k)
            db.krankheitskarte.feldSetzen(k, voll(store::krankheitFeld(k).width));
        // Lines of 92 characters, the widest wrap; the disease's 80 wrap them further.
        std::string langtext;
        for (int i = 0; i < 80; ++i)
            langtext += voll(92) + "\r\n";
        db.datensatzkarte.feldSetzen(27, langtext);
        db.krankheitskarte.feldSetzen(12, langtext);

        const QString pdf = dir.filePath(QString(QTest::currentDataTag()) + ".pdf");
        druck.printer.setPdfOutput(QFile::encodeName(pdf).toStdString());
        print::Datensatzdruck datensatz(
            db, records(), options, druck, {"V e l o r i n  professional  7.0", 0},
            dbArt == store::kKrankheiten ? store::Karte::Krankheitskarte : store::Karte::Seite1);
        QVERIFY(datensatz.DRUCKBEFEHL());
        QVERIFY(services.messages.empty());
        const QString fehler = passtNicht(pdf, 82);
        QVERIFY2(
            fehler.isEmpty(),
            qPrintable(QString("left margin %1 mm: %2").arg(options.RAND_LINKS_DATEN).arg(fehler)));
    }

    // A drug list with names as long as their columns, the largest amounts and a sum, and the
    // energetics block; the rule of 90 dashes under the title is its longest row.
    void recipeListPrintFits_data() {
        QTest::addColumn<int>("tcm");
        QTest::newRow("phyto") << 0;
        QTest::newRow("ayurveda") << 1;
    }
    void recipeListPrintFits() {
        QFETCH(int, tcm);
        options = demo[tcm];
        db.DB_ART = store::kDrogen;
        db.TCM_OPTION = std::int16_t(tcm);
        db.DB_FAMILIE = 0;
        search::SearchState s;
        search::WorkLines lines;
        recipe::RecipeState r;
        for (int i = 1; i <= 12; ++i)
            s.MERKLISTE_ANHAENGEN(std::string(31, 'M') + char('A' + i), "", std::string(32, 'M'),
                                  "V-P+K-");
        for (int i = 1; i <= 12; ++i)
            s.LISTE_MENGE[static_cast<std::size_t>(i)] = recipe::mengeWert("999.125");
        s.DRUCK_BEGRIFF_ZAHL = 1;
        s.DRUCK_BEGRIFF[1] = std::string(60, 'M');
        recipe::SUMMEN_BILDEN(r, s);
        recipe::PRAKPR(r.energetik, s);

        const QString pdf = dir.filePath(QString("liste_%1.pdf").arg(tcm));
        druck.printer.setPdfOutput(QFile::encodeName(pdf).toStdString());
        QVERIFY(druck.DRUCKLAUF("Rezeptur", [&] {
            recipe::REZDRUCK(druck.printer, r, s, lines, db, options, "Velorin 7.0");
        }));
        QVERIFY(services.messages.empty());
        QVERIFY(test::pdfPages(pdf).join("").contains("KAPHA"));
        const QString fehler = passtNicht(pdf, 90);
        QVERIFY2(
            fehler.isEmpty(),
            qPrintable(
                QString("left margin %1 mm: %2").arg(options.RAND_LINKS_ENTWICKLUNG).arg(fehler)));
    }
};

QTEST_MAIN(DemoMarginsTest)
#include "platform_demo_margins_test.moc"

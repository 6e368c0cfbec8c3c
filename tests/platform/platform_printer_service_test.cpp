// The Qt printer service: a text run lands at its millimetre position in the PDF, a rich text
// of two and a half pages fills three, and a PDF that cannot be written leaves no file.
#include "platform/font_substitutes.hpp"
#include "platform/qt_printer_service.hpp"
#include "support/pdf_reading.hpp"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace velorin;
using velorin::platform::QtPrinterService;

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// The pages of a PDF written by Qt: its page objects, counted in the uncompressed object
// dictionaries.
int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString bytes = QString::fromLatin1(file.readAll());
    return int(bytes.count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

store::RtfDocument lines(int count) {
    return test::numberedLines(count, "Zeile", {"Arial", "swiss", 0});
}

} // namespace

class PrinterServiceTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { platform::installFontSubstitutes(); }

    void textRunSitsAtItsPositionInThePdf() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        QTemporaryDir dir;
        const QString path = dir.filePath("job.pdf");
        QtPrinterService service;
        store::PrintJob job;
        job.pages.resize(2);
        job.pages[0].texts.push_back({40, 60, {"Arial", 12}, "Naturheilpraxis"});
        job.pages[0].lines.push_back({10, 10, 100, 10, 0.3});
        job.pages[1].texts.push_back({25.5, 120.25, {"Times New Roman", 20, true}, "Rechnung"});
        QVERIFY(service.writePdf(job, path.toStdString()));
        QCOMPARE(pdfPageCount(path), 2);

        const QString html = test::runTool("pdftotext", {"-bbox", path, "-"});
        QVERIFY(!html.isEmpty());
        // The page size and each word's box, in points.
        QVERIFY2(html.contains(
                     QRegularExpression("<page width=\"59[56][.0-9]*\" height=\"84[12][.0-9]*\">")),
                 qPrintable(html));
        struct Expected {
            QString word;
            double x, y;
        };
        for (const Expected& e :
             {Expected{"Naturheilpraxis", 40, 60}, {"Rechnung", 25.5, 120.25}}) {
            const QRegularExpression word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                          "xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">" +
                                          e.word + "</word>");
            const QRegularExpressionMatch m = word.match(html);
            QVERIFY2(m.hasMatch(), qPrintable(e.word));
            const double x = m.captured(1).toDouble() / kPointsPerMm;
            const double y = m.captured(2).toDouble() / kPointsPerMm;
            // Positions count from the printable area, 1/6 inch inside the sheet's corner.
            QVERIFY2(std::abs(x - store::kPdfRand - e.x) < 0.5,
                     qPrintable(QString("%1 x %2").arg(e.word).arg(x)));
            QVERIFY2(std::abs(y - store::kPdfRand - e.y) < 0.5,
                     qPrintable(QString("%1 y %2").arg(e.word).arg(y)));
        }
    }

    void metricsAreMillimetres() {
        QtPrinterService service;
        const store::FontMetrics m = service.fontMetrics({"Arial", 72});
        // A 72-point font is about an inch high from line to line.
        QVERIFY(m.height > 22 && m.height < 32);
        QVERIFY(m.ascent > 0.7 * 25.4 && m.ascent < m.height);
        const double one = service.textWidth({"Arial", 12}, "Praxis");
        QVERIFY(one > 5 && one < 25);
        QVERIFY(std::abs(service.textWidth({"Arial", 24}, "Praxis") - 2 * one) < 0.3);
    }

    void richTextOfTwoAndAHalfPagesFillsThree() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        QTemporaryDir dir;
        const QString path = dir.filePath("rich.pdf");
        QtPrinterService service;
        const double width = 120;
        const double height = 60;
        // Lines of 12 point, two and a half pages of them.
        const double lineHeight = service.fontMetrics({"Arial", 12}).height;
        const int perPage = int(height / lineHeight);
        const int count = perPage * 5 / 2;
        const auto doc = std::make_shared<const store::RtfDocument>(lines(count));

        const std::vector<int> starts = service.richTextPages(*doc, width, height);
        QCOMPARE(starts.size(), std::size_t(3));
        QCOMPARE(starts[0], 0);
        QVERIFY(starts[1] > 0 && starts[2] > starts[1]);

        store::PrintJob job;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const int end = i + 1 < starts.size() ? starts[i + 1] : -1;
            job.pages.push_back(
                {{}, {}, {{doc, {20, 30, 20 + width, 30 + height}, int(i), starts[i], end}}});
        }
        QVERIFY(service.writePdf(job, path.toStdString()));
        QCOMPARE(pdfPageCount(path), 3);

        // Every line printed exactly once, none lost or doubled at a page's end.
        const QString text = test::runTool("pdftotext", {"-layout", path, "-"});
        QVERIFY(!text.isEmpty());
        const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 3);
        for (int i = 1; i <= count; ++i) {
            const QRegularExpression line(QString("\\bZeile %1\\b").arg(i));
            QVERIFY2(text.count(line) == 1, qPrintable(QString("Zeile %1").arg(i)));
        }
        QVERIFY(pages[0].contains(QRegularExpression("\\bZeile 1\\b")));
        QVERIFY(pages[2].contains(QRegularExpression(QString("\\bZeile %1\\b").arg(count))));
    }

    void unwritablePdfFailsWithoutFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing/folder/out.pdf");
        QtPrinterService service;
        store::PrintJob job;
        job.pages.resize(1);
        job.pages[0].texts.push_back({10, 10, {}, "Text"});
        QVERIFY(!service.writePdf(job, path.toStdString()));
        QVERIFY(!QFile::exists(path));
        // A folder in the file's place cannot be written either and stays.
        QVERIFY(!service.writePdf(job, dir.path().toStdString()));
        QVERIFY(QFileInfo(dir.path()).isDir());
    }
};

QTEST_MAIN(PrinterServiceTest)
#include "platform_printer_service_test.moc"
#include "store/print_job.hpp"

// Print runs end to end into PDF files: the letterhead's rich text with the caller's line after
// it on the block's last page, an empty box that adds no page, the fonts embedded, a PDF that
// cannot be written, which ends in the error and leaves the next print whole, a PDF replacing
// an old one whole or not at all (also where its painting does not finish or its bytes cannot
// be synced); the test prints of the letterhead and the serial-letter text.
#include "platform/font_substitutes.hpp"
#include "platform/qt_printer_service.hpp"
#include "print/print_run.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/error.hpp"
#include "store/print_job.hpp"
#include "store/rtf.hpp"
#include "store/services.hpp"
#include "support/pdf_reading.hpp"
#include "texts/text_print.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>

using namespace velorin;

namespace {

class Services : public store::MessageSink, public store::Sound, public store::Clock {
  public:
    int show(const std::string& text, int, const std::string&) override {
        messages.push_back(text);
        return store::kOk;
    }
    void beep() override {}
    void play(const std::string&) override {}
    double now() override { return 0; }
    store::CalendarDate today() override { return {}; }
    void yield() override {}
    std::vector<std::string> messages;
};

// Confirms every choice without a row: the output goes where the printer model was told.
class Confirm : public print::PrinterChoice {
  public:
    print::ChoiceAnswer choose(const std::string&, const std::vector<std::string>&,
                               const std::string&) override {
        return {true, -1};
    }
};

class NoPointer : public store::BusyPointer {
  public:
    void setBusy(bool) override {}
};

store::RtfDocument letterhead(int lines) {
    return test::numberedLines(lines, "Kopfzeile", {"Times New Roman", "roman", 0});
}

// Twips as millimetres.
double mm(int twips) {
    return twips * 25.4 / 1440;
}

// The first word of a page with the text, or a word at -1000 when there is none.
test::PdfWord wort(const QList<test::PdfWord>& seite, const QString& text) {
    for (const test::PdfWord& w : seite)
        if (w.text == text) return w;
    return {text, -1000, -1000, -1000};
}

// Limits the size of every file the process writes while it lives, as a full disk would: a write
// past the limit fails (EFBIG) instead of ending the process.
class Dateigrenze {
  public:
    explicit Dateigrenze(rlim_t bytes) {
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &alt_) != 0) return;
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        gesetzt_ = setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~Dateigrenze() {
        if (gesetzt_) setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;
    bool gesetzt() const { return gesetzt_; }

  private:
    rlimit alt_{};
    void (*signal_)(int) = SIG_DFL;
    bool gesetzt_ = false;
};

// The printer service whose last two steps of a PDF, the painter's end and the sync of the
// file to the disk, can be made to fail.
class StoerbarerDienst : public platform::QtPrinterService {
  public:
    bool malenScheitert = false; // the painter's end reports that the painting did not finish
    bool syncScheitert = false;  // the file's bytes cannot be made durable

  protected:
    bool endPainting(QPainter& painter) override {
        const bool geendet = QtPrinterService::endPainting(painter);
        return geendet && !malenScheitert;
    }
    bool syncToDisk(int fileHandle) override {
        return !syncScheitert && QtPrinterService::syncToDisk(fileHandle);
    }
};

// The demo practice's stored text, as the generator writes it.
store::RtfDocument demoKopf(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return store::readRtf(f.readAll().toStdString()).document;
}

} // namespace

class PrintPdfTest : public QObject {
    Q_OBJECT

    enum class Stoerung { VollePlatte, Abbruch, Malen, Sync };

    Services services;
    store::Common common{services, services, services};
    StoerbarerDienst service;
    Confirm choice;
    NoPointer pointer;
    QTemporaryDir dir;

    // A print run in the callers' order: the page offset, the rich text from the printable
    // area's left edge and the sheet's top, then the caller's own line.
    bool letterRun(print::Druck& druck, const store::RtfDocument& doc, const QString& pdf) {
        druck.printer.setPdfOutput(QFile::encodeName(pdf).toStdString());
        return druck.DRUCKLAUF("Test", [&] {
            druck.DRUCK_RAND();
            druck.printer.setCurrentY(0);
            druck.RTF_DRUCK(doc, druck.DRUCK_OFFSET_X, 0, 0, 0);
            druck.printer.setScaleMode(print::kMillimetres);
            druck.printer.setCurrentX(20);
            druck.printer.setCurrentY(280);
            druck.printer.print("Rechnungsende");
        });
    }

  private slots:
    void initTestCase() {
        platform::installFontSubstitutes();
        VELORIN_PDF_WERKZEUG("pdftotext");
    }

    // The caller's line follows on the rich text's last page: 1 page for a short text, 3 for
    // two and a half pages of it; an empty box adds no page.
    void callersLineFollowsOnTheLastPage_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        // A4 without margins holds about 58 lines of 12 points.
        QTest::newRow("one page") << 5 << 1;
        QTest::newRow("two and a half pages") << 145 << 3;
        QTest::newRow("empty box") << 0 << 1;
    }
    void callersLineFollowsOnTheLastPage() {
        QFETCH(int, lines);
        QFETCH(int, pages);
        print::Druck druck(common, service, choice, pointer);
        const QString pdf = dir.filePath(QString("brief%1.pdf").arg(lines));
        QVERIFY(letterRun(druck, letterhead(lines), pdf));
        QVERIFY(services.messages.empty());
        const QStringList text = test::pdfPages(pdf);
        QCOMPARE(text.size(), pages);
        QVERIFY(text.last().contains("Rechnungsende"));
        if (lines > 0) {
            QVERIFY(text.first().contains(QRegularExpression("\\bKopfzeile 1\\b")));
            QVERIFY(text.last().contains(QString("Kopfzeile %1").arg(lines)));
        }
        QCOMPARE(common.beschaeftigt(), false);
    }

    // A header from a word processor prints without its hidden text and with its capitals.
    void hiddenTextAndCapitalsPrintAsShown() {
        const store::RtfDocument kopf =
            store::readRtf("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\f0 Praxis "
                           "{\\v\\f0 Notiz }{\\caps\\f0 Lotte}\\par}")
                .document;
        print::Druck druck(common, service, choice, pointer);
        const QString pdf = dir.filePath("kopf.pdf");
        QVERIFY(letterRun(druck, kopf, pdf));
        const QStringList text = test::pdfPages(pdf);
        QCOMPARE(text.size(), 1);
        QVERIFY2(text[0].contains(QRegularExpression("\\bPraxis LOTTE\\b")), qPrintable(text[0]));
        QVERIFY2(!text[0].contains("Notiz"), qPrintable(text[0]));
    }

    // Every length of a rich text prints at its true size: indents, the first line's indent,
    // space before and after, exact line spacing and the default tab stops, each read back
    // against its twips, within half a millimetre.
    void richTextLengthsPrintAtTheirTrueSize() {
        const auto absatz = [](std::string text) {
            store::RtfParagraph p;
            p.runs = {{{}, std::move(text)}};
            return p;
        };
        store::RtfDocument ohne;
        ohne.fonts = {{"Arial", "swiss", 0}};
        ohne.paragraphs = {absatz("Anfang"), absatz("Einzug\nzweite"), absatz("Reihe"),
                           absatz("A\tStopp"), absatz("Linie\nzwei")};
        store::RtfDocument mit = ohne;
        mit.paragraphs[0].spaceAfter = 567;   // 10 mm
        mit.paragraphs[1].leftIndent = 1134;  // 20 mm
        mit.paragraphs[1].firstIndent = 567;  // the first line 10 mm further in
        mit.paragraphs[1].spaceAfter = 283;   // 5 mm, adding up with the next space before
        mit.paragraphs[2].spaceBefore = 283;  // 5 mm
        mit.paragraphs[4].lineSpacing = -850; // exactly 15 mm from line to line
        print::Druck druck(common, service, choice, pointer);
        const QString pdfOhne = dir.filePath("laengen0.pdf");
        const QString pdfMit = dir.filePath("laengen1.pdf");
        QVERIFY(letterRun(druck, ohne, pdfOhne));
        QVERIFY(letterRun(druck, mit, pdfMit));
        const auto o = test::pdfWords(pdfOhne);
        const auto m = test::pdfWords(pdfMit);
        QCOMPARE(o.size(), 1);
        QCOMPARE(m.size(), 1);
        const double links = wort(m[0], "Anfang").x;
        const struct {
            const char* was;
            double gemessen;
            double soll;
        } faelle[] = {
            {"the printable area's left edge", links, store::kPdfRand},
            {"first line's indent", wort(m[0], "Einzug").x - links, mm(1134 + 567)},
            {"indent", wort(m[0], "zweite").x - links, mm(1134)},
            {"space after", wort(m[0], "Einzug").y - wort(o[0], "Einzug").y, mm(567)},
            {"space after and before", wort(m[0], "Reihe").y - wort(o[0], "Reihe").y,
             mm(567 + 283 + 283)},
            {"exact line spacing", wort(m[0], "zwei").y - wort(m[0], "Linie").y, mm(850)},
            {"default tab stop", wort(m[0], "Stopp").x - links, mm(720)},
        };
        for (const auto& f : faelle)
            QVERIFY2(
                std::abs(f.gemessen - f.soll) < 0.5,
                qPrintable(QString("%1: %2 mm, not %3 mm").arg(f.was).arg(f.gemessen).arg(f.soll)));
    }

    // The demo practice's prescription header and letterhead print where their twips put them:
    // the header's lines at its indent from the printable area's left edge (the PDF row's, 1/6
    // inch inside the sheet), the letterhead's lines centred between its indent and the
    // printable area's right edge, both clear of the sheet's top edge.
    void demoHeadsPrintAtTheirTwips() {
        QTemporaryDir daten;
        QProcess generator;
        generator.setStandardOutputFile(QProcess::nullDevice());
        generator.start(VELORIN_DEMODATA, {daten.path()});
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitCode(), 0);
        const store::RtfDocument rezept = demoKopf(daten.filePath("REZKOPF.MED"));
        const store::RtfDocument brief = demoKopf(daten.filePath("BRKOPF.MED"));
        QCOMPARE(rezept.paragraphs.size(), std::size_t(4));
        QCOMPARE(brief.paragraphs.size(), std::size_t(4));

        print::Druck druck(common, service, choice, pointer);
        const QString pdfRezept = dir.filePath("rezeptkopf.pdf");
        QVERIFY(letterRun(druck, rezept, pdfRezept));
        const auto r = test::pdfWords(pdfRezept);
        QCOMPARE(r.size(), 1);
        const double einzug = store::kPdfRand + mm(rezept.paragraphs[1].leftIndent);
        for (const char* text : {"Clara", "Heilpraktikerin", "Lindenstraße", "79098", "Telefon"}) {
            const test::PdfWord w = wort(r[0], QString::fromUtf8(text));
            QVERIFY2(std::abs(w.x - einzug) < 0.5,
                     qPrintable(w.text + QString(" at %1 mm, not %2").arg(w.x).arg(einzug)));
        }
        // Clear of the sheet's top edge, below the empty first line and the space after it.
        const double oben = wort(r[0], "Clara").y;
        QVERIFY2(oben > mm(rezept.paragraphs[0].spaceAfter) && oben > store::kPdfRand,
                 qPrintable(QString::number(oben)));

        const QString pdfBrief = dir.filePath("briefkopf.pdf");
        QVERIFY(letterRun(druck, brief, pdfBrief));
        const auto b = test::pdfWords(pdfBrief);
        QCOMPARE(b.size(), 1);
        // The middle between the indent and the printable area's right edge, on an A4 sheet.
        const double mitte =
            (store::kPdfRand + mm(brief.paragraphs[1].leftIndent) + 210 - store::kPdfRand) / 2;
        for (const auto& [erstes, letztes] :
             {std::pair{"Naturheilpraxis", "Brandt"}, std::pair{"Heilpraktikerin", "Medizin"},
              std::pair{"Lindenstraße", "praxis@brandt-freiburg.de"}}) {
            const double zeile =
                (wort(b[0], QString::fromUtf8(erstes)).x + wort(b[0], letztes).right) / 2;
            QVERIFY2(
                std::abs(zeile - mitte) < 0.5,
                qPrintable(
                    QString("%1: centred at %2 mm, not %3").arg(erstes).arg(zeile).arg(mitte)));
        }
    }

    // A line set flush right ends at the printable area's right edge, where a printer with the
    // PDF row's border (1/6 inch inside the A4 sheet) prints it whole, and a centred line
    // stands in the middle of the area.
    void flushRightLineEndsInThePrintableArea() {
        const store::RtfDocument kopf =
            store::readRtf("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}"
                           "\\pard\\qr\\f0 Telefon 0761-1234\\par"
                           "\\pard\\qc\\f0 Mitte\\par}")
                .document;
        print::Druck druck(common, service, choice, pointer);
        const QString pdf = dir.filePath("rechtsbuendig.pdf");
        QVERIFY(letterRun(druck, kopf, pdf));
        const auto s = test::pdfWords(pdf);
        QCOMPARE(s.size(), 1);
        const double rand = 210 - store::kPdfRand;
        const double ende = wort(s[0], "0761-1234").right;
        QVERIFY2(
            ende <= rand + 0.2 && ende > rand - 1.5,
            qPrintable(QString("ends at %1 mm, the printable area at %2").arg(ende).arg(rand)));
        const test::PdfWord mitte = wort(s[0], "Mitte");
        QVERIFY2(std::abs((mitte.x + mitte.right) / 2 - 105) < 0.5,
                 qPrintable(QString("centred at %1 mm").arg((mitte.x + mitte.right) / 2)));
    }

    // The fonts of the job are drawn by their substitutes, which the PDF embeds.
    void substitutesAreEmbedded() {
        print::Druck druck(common, service, choice, pointer);
        const QString pdf = dir.filePath("schriften.pdf");
        QVERIFY(letterRun(druck, letterhead(5), pdf));
        VELORIN_PDF_WERKZEUG("pdffonts");
        const test::PdfFonts fonts = test::pdfFonts(pdf);
        QVERIFY(!fonts.listing.isEmpty());
        QVERIFY2(fonts.listing.contains("LiberationSerif") || fonts.listing.contains("DejaVuSerif"),
                 qPrintable(fonts.listing));
        QVERIFY2(fonts.notEmbedded.isEmpty(), qPrintable(fonts.notEmbedded.join('\n')));
    }

    // A PDF that cannot be written: error 482 naming the file, no file, the guard cleared; the
    // next print is whole and holds nothing of the failed one.
    void unwritablePdfThenAGoodPrint() {
        print::Druck druck(common, service, choice, pointer);
        const QString bad = dir.filePath("fehlt/brief.pdf");
        services.messages.clear();
        druck.printer.setPdfOutput(QFile::encodeName(bad).toStdString());
        QVERIFY(!druck.DRUCKLAUF("Test", [&] { druck.printer.print("Erster Auftrag"); }));
        QCOMPARE(services.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(services.messages[0]),
                 "Fehler 482 - Die PDF-Datei " + bad + " konnte nicht geschrieben werden");
        QVERIFY(!QFile::exists(bad));
        QCOMPARE(common.beschaeftigt(), false);

        const QString good = dir.filePath("zweiter.pdf");
        druck.printer.setPdfOutput(QFile::encodeName(good).toStdString());
        QVERIFY(druck.DRUCKLAUF("Test", [&] { druck.printer.print("Zweiter Auftrag"); }));
        const QStringList text = test::pdfPages(good);
        QCOMPARE(text.size(), 1);
        QVERIFY(text[0].contains("Zweiter Auftrag"));
        QVERIFY(!text[0].contains("Erster"));
    }

    // A PDF file name that is a link, to a file or leading nowhere (one put there after the
    // choice, which names where a link leads and passes that file): nothing is written
    // through it. Error 482 naming it; the link stays, what it leads to is unchanged or still
    // not there, and no file is left beside either.
    void aLinkIsNeverWrittenThrough() {
        QTemporaryDir hier, anderswo;
        const QString ziel = anderswo.filePath("ziel.pdf");
        const QString link = hier.filePath("brief.pdf");
        print::Druck druck(common, service, choice, pointer);
        for (const bool zielDa : {true, false}) {
            QFile::remove(ziel);
            if (zielDa) {
                QFile f(ziel);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("fremd");
            }
            QFile::remove(link);
            QVERIFY(QFile::link(ziel, link));
            services.messages.clear();
            druck.printer.setPdfOutput(QFile::encodeName(link).toStdString());
            QVERIFY(!druck.DRUCKLAUF("Test", [&] { druck.printer.print("Brief"); }));
            QCOMPARE(services.messages.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(services.messages[0]),
                     "Fehler 482 - Die PDF-Datei " + link + " konnte nicht geschrieben werden");
            QCOMPARE(QFileInfo(link).symLinkTarget(), ziel);
            QCOMPARE(QDir(hier.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     QStringList{"brief.pdf"});
            QCOMPARE(QDir(anderswo.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     zielDa ? QStringList{"ziel.pdf"} : QStringList{});
            if (zielDa) {
                QFile f(ziel);
                QVERIFY(f.open(QIODevice::ReadOnly));
                QCOMPARE(f.readAll(), QByteArray("fremd"));
            }
        }
    }

    // A PDF replacing an old document whose writes fail part way (the file size limit stands in
    // for a full disk), whose run breaks off after its first page, whose painting does not
    // finish or whose bytes cannot be synced to the disk: the failure reported once, the old
    // document's bytes unchanged, no temporary file left beside it and no file reported as
    // written, so its folder is not remembered. The same print then replaces the old document
    // whole.
    void replacingPdfIsWrittenWholeOrNotAtAll_data() {
        QTest::addColumn<int>("stoerung");
        QTest::addColumn<QString>("meldung");
        const QString nichtGeschrieben =
            "Fehler 482 - Die PDF-Datei %1 konnte nicht geschrieben werden";
        QTest::newRow("writes fail") << int(Stoerung::VollePlatte) << nichtGeschrieben;
        QTest::newRow("run broken off") << int(Stoerung::Abbruch) << "Fehler 18 - Abgebrochen";
        QTest::newRow("painting not finished") << int(Stoerung::Malen) << nichtGeschrieben;
        QTest::newRow("not synced") << int(Stoerung::Sync) << nichtGeschrieben;
    }
    void replacingPdfIsWrittenWholeOrNotAtAll() {
        QFETCH(int, stoerung);
        QFETCH(QString, meldung);
        constexpr rlim_t kGrenze = 8192;
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath("alt.pdf");
        const QByteArray alt = "%PDF-1.4 das alte Dokument\n";
        {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(alt), alt.size());
        }
        const auto inhalt = [&] {
            QFile f(pdf);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const auto dateien = [&] {
            return QDir(ordner.path())
                .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        };
        print::Druck druck(common, service, choice, pointer);
        std::vector<std::string> geschrieben;
        druck.printer.setPdfGeschrieben([&](const std::string& p) { geschrieben.push_back(p); });
        druck.printer.setPdfOutput(QFile::encodeName(pdf).toStdString());
        const auto lauf = [&](bool abbrechen) {
            return druck.DRUCKLAUF("Test", [&] {
                druck.printer.print("Erste Seite");
                druck.printer.newPage();
                druck.RTF_DRUCK(letterhead(145), druck.DRUCK_OFFSET_X, 0, 0, 0);
                if (abbrechen) throw store::Error(18, "Abgebrochen");
            });
        };
        services.messages.clear();
        if (stoerung == int(Stoerung::VollePlatte)) {
            const Dateigrenze grenze(kGrenze);
            QVERIFY(grenze.gesetzt());
            QVERIFY(!lauf(false));
        } else {
            service.malenScheitert = stoerung == int(Stoerung::Malen);
            service.syncScheitert = stoerung == int(Stoerung::Sync);
            const bool gelaufen = lauf(stoerung == int(Stoerung::Abbruch));
            service.malenScheitert = service.syncScheitert = false;
            QVERIFY(!gelaufen);
        }
        QCOMPARE(services.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(services.messages[0]), QString(meldung).replace("%1", pdf));
        QCOMPARE(inhalt(), alt);
        QCOMPARE(dateien(), QStringList{"alt.pdf"});
        QVERIFY(geschrieben.empty());
        QCOMPARE(common.beschaeftigt(), false);

        services.messages.clear();
        QVERIFY(lauf(false));
        QVERIFY(services.messages.empty());
        QCOMPARE(geschrieben, std::vector<std::string>{QFile::encodeName(pdf).toStdString()});
        QCOMPARE(dateien(), QStringList{"alt.pdf"});
        // Larger than the limit: the failed print was cut by it.
        QVERIFY2(QFileInfo(pdf).size() > qint64(kGrenze),
                 qPrintable(QString::number(QFileInfo(pdf).size())));
        const QStringList text = test::pdfPages(pdf);
        QCOMPARE(text.size(), 4);
        QVERIFY(text.first().contains("Erste Seite"));
        QVERIFY(text.last().contains("Kopfzeile 145"));
    }

    // The letterhead's test print: a letterhead of two and a half pages fills three.
    void letterheadTestPrintOfTwoAndAHalfPages() {
        print::Druck druck(common, service, choice, pointer);
        const QString pdf = dir.filePath("kopftest.pdf");
        druck.printer.setPdfOutput(QFile::encodeName(pdf).toStdString());
        QVERIFY(texts::kopfTestDruck(druck, letterhead(145), "Briefkopf"));
        const QStringList text = test::pdfPages(pdf);
        QCOMPARE(text.size(), 3);
        QVERIFY(text.last().contains("Kopfzeile 145"));
    }

    // The serial letter's test print: the page-2 header at 75 mm / 7 mm from the printable
    // area's corner, 1/6 inch inside the sheet's.
    void serialLetterTestPrintHeadsItsSecondPage() {
        print::Druck druck(common, service, choice, pointer);
        const QString pdf = dir.filePath("serienbrief.pdf");
        druck.printer.setPdfOutput(QFile::encodeName(pdf).toStdString());
        settings::Options optionen;
        optionen.RECHNUNG_BRIEFKOPF = 1;
        std::string brief;
        for (int i = 1; i <= 80; ++i)
            brief += "Briefzeile " + std::to_string(i) + "\r\n";
        QVERIFY(texts::serienbriefTestDruck(druck, optionen, services, brief, 720));
        const auto seiten = test::pdfWords(pdf);
        QCOMPARE(seiten.size(), 2);
        const auto seite = std::find_if(seiten[1].begin(), seiten[1].end(),
                                        [](const test::PdfWord& w) { return w.text == "Seite"; });
        QVERIFY(seite != seiten[1].end());
        // "   Seite" starts at 75 mm: the word itself stands three blanks to the right.
        const double x = seite->x - store::kPdfRand;
        QVERIFY2(x > 75 && x < 75 + 3 * 2.5, qPrintable(QString::number(x)));
        QVERIFY2(std::abs(seite->y - store::kPdfRand - 7) < 1,
                 qPrintable(QString::number(seite->y)));
    }
};

QTEST_MAIN(PrintPdfTest)
#include "platform_print_pdf_test.moc"

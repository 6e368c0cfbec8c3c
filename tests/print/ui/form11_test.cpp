// The printer choice window on a fixed printer list: its rows, the PDF row, and how OK, a
// clicked row and cancel end the choice.
#include "platform/threed_controls.hpp"
#include "print/print_run.hpp"
#include "print/ui/form11.hpp"
#include "store/common.hpp"
#include "store/services.hpp"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace velorin;
using print::ui::Form11;

namespace {

// One object serves as message sink, sound and clock for the Common below: every message box
// answers 1, time stays at zero, and beep, play and yield do nothing.
class QuietServices : public store::MessageSink, public store::Sound, public store::Clock {
  public:
    int show(const std::string&, int, const std::string&) override { return 1; }
    void beep() override {}
    void play(const std::string&) override {}
    double now() override { return 0; }
    store::CalendarDate today() override { return {}; }
    void yield() override {}
};

// A printer service that only knows its list and the current printer.
class ListPrinterService : public store::PrinterService {
  public:
    std::vector<store::PrinterInfo> printers() override { return list; }
    // An empty list reports -1, no current printer, which the no-printer test relies on; otherwise
    // the stored index is returned unchecked.
    int currentPrinter() override { return list.empty() ? -1 : current; }
    void setCurrentPrinter(int index) override { current = index; }
    store::PageGeometry pageGeometry() override { return {}; }
    store::FontMetrics fontMetrics(const store::PrintFont&) override { return {4, 3}; }
    double textWidth(const store::PrintFont&, std::string_view) override { return 0; }
    std::vector<int> richTextPages(const store::RtfDocument&, double, double) override {
        return {0};
    }
    bool print(const store::PrintJob&) override { return true; }
    bool writePdf(const store::PrintJob&, const std::string&) override { return true; }

    // Four printers, so the window shows five rows with the PDF row at index 4; the third name is
    // too long for the padding the first row gets.
    std::vector<store::PrinterInfo> list{{"LaserJet 4", "LPT1:"},
                                         {"Fax", "FAX:"},
                                         {"Etikettendrucker im Behandlungsraum 2", "USB001"},
                                         {"Farbdrucker", "NE01:"}};
    // The first printer is current at the start, and cancelling must leave it at 0.
    int current = 0;
};

class NoPointer : public print::BusyPointer {
  public:
    void setHourglass(bool) override {}
};

} // namespace

// Each test slot builds a fresh window and Druck in init and deletes them in cleanup, so fields
// set during a choice describe only that test.
class Form11Test : public QObject {
    Q_OBJECT

    QuietServices services;
    // The same services object fills all three roles of Common.
    store::Common common{services, services, services};
    ListPrinterService service;
    NoPointer pointer;
    Form11* form = nullptr;
    print::Druck* druck = nullptr;
    QStringList gezeigt; // List1's rows while the window was open
    QString geraet;      // Text1 while the window was open
    QString hinweis;     // Label1 while the window was open
    // Outer empty: the window never reported a destination. Inner empty: output goes to the
    // printer. Inner value: the PDF file path.
    std::optional<std::optional<std::string>> pdfZiel;
    bool offenModal = false;

    QListWidget* liste() { return form->findChild<QListWidget*>("List1"); }

    // Runs the choice; `handeln` acts on the open window after its rows are read.
    void waehlen(const std::function<void()>& handeln) {
        // The zero-delay timer fires only once the event loop turns, which happens while
        // DRUCKER_WAHL's modal window is open; the rows are read there, and handeln is expected to
        // close the window.
        QTimer::singleShot(0, form, [this, handeln] {
            offenModal = form->isVisible() && form->isModal();
            gezeigt.clear();
            for (int i = 0; i < liste()->count(); ++i)
                gezeigt << liste()->item(i)->text();
            geraet = form->findChild<QLineEdit*>("Text1")->text();
            hinweis = form->findChild<QLabel*>("Label1")->text();
            handeln();
        });
        // Reset before the call, so a window that never opened modally fails the check below.
        offenModal = false;
        druck->DRUCKER_WAHL();
        QVERIFY(offenModal);
        QVERIFY(!form->isVisible());
    }
    void klickeZeile(int row) {
        // A QListWidget takes its mouse clicks on the viewport, so the click lands at the centre
        // of the row's rectangle there.
        QListWidget* l = liste();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(row)).center());
    }
    // SSCommand1 acts as cancel and SSCommand2 as OK, as endings_data shows.
    void klicke(const char* knopf) {
        QTest::mouseClick(form->findChild<platform::SSCommand*>(knopf), Qt::LeftButton);
    }

  private slots:
    void init() {
        // Assigning a fresh service restores all four printers and current 0 after tests that
        // clear the list or change the printer.
        service = ListPrinterService();
        form = new Form11;
        form->setPdfZiel([this](std::optional<std::string> ziel) { pdfZiel = ziel; });
        // Druck holds the form, service and pointer by reference, which is why cleanup deletes
        // druck before form.
        druck = new print::Druck(common, service, *form, pointer);
        pdfZiel.reset();
    }
    void cleanup() {
        delete druck;
        delete form;
    }

    void captionNamesTheChoice() {
        QCOMPARE(form->windowTitle(),
                 QString(33, ' ') + "Velorin" + QString(6, ' ') + "Faxwahl & Druckerwahl");
    }

    void rowsPadNamesAndEndWithThePdfRow() {
        waehlen([this] { klicke("SSCommand1"); });
        QCOMPARE(gezeigt.size(), 5);
        // 10 name characters plus 23 blanks put the port at column 33.
        QCOMPARE(gezeigt[0], "LaserJet 4" + QString(23, ' ') + "LPT1:");      // 10 characters
        // A 37-character name overruns that column and gets a single blank before the port.
        QCOMPARE(gezeigt[2], "Etikettendrucker im Behandlungsraum 2 USB001"); // whole
        QCOMPARE(gezeigt[4], Form11::kPdfZeile);
        QCOMPARE(geraet, gezeigt[0]); // the current printer
        QVERIFY(hinweis.isEmpty());
    }

    void withoutPrintersOnlyThePdfRowIsOffered() {
        service.list.clear();
        QString vorgeschlagen;
        // The file question receives the suggested path and returns the chosen one; an empty
        // answer means the dialog was cancelled.
        form->setDateiFrage([&vorgeschlagen](const QString& vorschlag) {
            vorgeschlagen = vorschlag;
            return QString("/tmp/karte.pdf");
        });
        // With no printers, the PDF row is the only row and is already in Text1, so OK alone
        // writes to the file.
        waehlen([this] { klicke("SSCommand2"); });
        QCOMPARE(gezeigt, QStringList{Form11::kPdfZeile});
        QCOMPARE(geraet, Form11::kPdfZeile);
        QCOMPARE(hinweis, Form11::kKeinDrucker);
        QVERIFY(vorgeschlagen.startsWith(QDir::homePath()));
        QCOMPARE(druck->DRUCK_OK, 1);
        QCOMPARE(pdfZiel, std::optional<std::optional<std::string>>("/tmp/karte.pdf"));
    }

    // How the choice ends: the row clicked (-1 none), the button, DRUCK_OK and the printer.
    void endings_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("druckOk");
        QTest::addColumn<int>("drucker");
        // The row is clicked, but cancel still keeps printer 0.
        QTest::newRow("cancel keeps the printer") << 3 << "SSCommand1" << 0 << 0;
        QTest::newRow("OK without a row keeps it") << -1 << "SSCommand2" << 1 << 0;
        QTest::newRow("row 3 becomes current") << 3 << "SSCommand2" << 1 << 3;
        QTest::newRow("closing is a cancel") << 1 << "" << 0 << 0;
    }
    void endings() {
        QFETCH(int, row);
        QFETCH(QString, knopf);
        QFETCH(int, druckOk);
        QFETCH(int, drucker);
        // DRUCK_OK starts at the opposite of the expected value, e.g. 0 when 1 is expected, so the
        // check below proves the choice wrote it.
        druck->DRUCK_OK = 1 - druckOk;
        waehlen([&] {
            if (row >= 0) {
                klickeZeile(row);
                // Clicking a row copies its text into Text1.
                QCOMPARE(form->findChild<QLineEdit*>("Text1")->text(), gezeigt[row]);
            }
            // An empty button name closes the window instead, which must count as cancel.
            if (knopf.isEmpty())
                form->close();
            else
                klicke(knopf.toLatin1().constData());
        });
        QCOMPARE(druck->DRUCK_OK, druckOk);
        QCOMPARE(service.current, drucker);
        // A printer chosen sends the output to the printer, not into a file.
        if (druckOk == 1) QVERIFY(pdfZiel && !*pdfZiel);
    }

    // The second round answers the file question with an empty string: the whole choice then ends
    // as cancelled and no destination is reported.
    void pdfRowAsksForTheFileAndCancellingItCancels() {
        QStringList vorschlaege;
        QString antwort = "/tmp/ablage/brief.pdf";
        form->setDateiFrage([&](const QString& vorschlag) {
            vorschlaege << vorschlag;
            return antwort;
        });
        waehlen([this] {
            // Row 4 is the PDF row after the four printers.
            klickeZeile(4);
            klicke("SSCommand2");
        });
        QCOMPARE(druck->DRUCK_OK, 1);
        QCOMPARE(service.current, 0); // the printer stays
        QCOMPARE(pdfZiel, std::optional<std::optional<std::string>>("/tmp/ablage/brief.pdf"));

        antwort.clear(); // the file dialog cancelled
        pdfZiel.reset();
        waehlen([this] {
            klickeZeile(4);
            klicke("SSCommand2");
        });
        QCOMPARE(druck->DRUCK_OK, 0);
        QVERIFY(!pdfZiel);
        QVERIFY(vorschlaege[0].startsWith(QDir::homePath()));
        // The second suggestion starts in the folder of the file chosen the first time.
        QVERIFY(vorschlaege[1].startsWith("/tmp/ablage/")); // where the last one went
    }
};

// The moc include below is needed because Form11Test declares Q_OBJECT in this cpp file.
QTEST_MAIN(Form11Test)
#include "form11_test.moc"

// The printer choice window on a fixed printer list: its rows, the PDF row, how OK, a
// clicked row and cancel end the choice; its hover texts, F3 and resize rule.
#include "gui/print/printer_choice_window.hpp"
#include "layout/layout_state.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "platform/threed_controls.hpp"
#include "platform/translations.hpp"
#include "print/print_run.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace velorin;
using print::ui::Form11;

namespace {

// A printer service that only knows its list and the current printer.
class ListPrinterService : public store::PrinterService {
  public:
    std::vector<store::PrinterInfo> printers() override { return list; }
    int currentPrinter() override { return list.empty() ? -1 : current; }
    void setCurrentPrinter(int index) override { current = index; }
    store::PageGeometry pageGeometry() override { return {}; }
    store::FontMetrics fontMetrics(const store::PrintFont&) override { return {4, 3}; }
    double textWidth(const store::PrintFont&, std::string_view) override { return 0; }
    std::vector<int> richTextPages(const store::RtfDocument&, double, double) override {
        return {0};
    }
    bool beginDocument(const std::string*) override { return true; }
    bool addPage(const store::PrintPage&) override { return true; }
    bool endDocument() override { return true; }
    void abortDocument() override {}

    std::vector<store::PrinterInfo> list{{"LaserJet 4", "LPT1:"},
                                         {"Fax", "FAX:"},
                                         {"Etikettendrucker im Behandlungsraum 2", "USB001"},
                                         {"Farbdrucker", "NE01:"}};
    int current = 0;
};

class NoPointer : public store::BusyPointer {
  public:
    void setBusy(bool) override {}
};

} // namespace

class Form11Test : public QObject {
    Q_OBJECT

    test::Umgebung* u = nullptr;
    ListPrinterService service;
    NoPointer pointer;
    Form11* form = nullptr;
    print::Druck* druck = nullptr;
    QStringList gezeigt; // List1's rows while the window was open
    QString geraet;      // Text1 while the window was open
    QString hinweis;     // Label1 while the window was open
    std::optional<std::optional<std::string>> pdfZiel;
    bool offenModal = false;

    QListWidget* liste() { return form->findChild<QListWidget*>("List1"); }

    // Runs the choice; `handeln` acts on the open window after its rows are read.
    void waehlen(const std::function<void()>& handeln) {
        QTimer::singleShot(0, form, [this, handeln] {
            offenModal = form->isVisible() && form->isModal();
            gezeigt.clear();
            for (int i = 0; i < liste()->count(); ++i)
                gezeigt << liste()->item(i)->text();
            geraet = form->findChild<QLineEdit*>("Text1")->text();
            hinweis = form->findChild<QLabel*>("Label1")->text();
            test::artefaktSpeichern(*form, "form11.png");
            handeln();
        });
        offenModal = false;
        druck->DRUCKER_WAHL();
        QVERIFY(offenModal);
        QVERIFY(!form->isVisible());
    }
    void klickeZeile(int row) {
        QListWidget* l = liste();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(row)).center());
    }
    void klicke(const char* knopf) {
        QTest::mouseClick(form->findChild<platform::SSCommand*>(knopf), Qt::LeftButton);
    }

    // The program's print run with the PDF row: each file choice answered from `antworten`
    // (none left: cancelled), its proposal kept in `vorschlaege`.
    QStringList antworten, vorschlaege;
    print::Druck& mitDateiwahl() {
        print::Druck& echt = u->windows.druck();
        form->setPdfZiel([&echt](std::optional<std::string> ziel) {
            echt.printer.setPdfOutput(std::move(ziel));
        });
        antworten.clear();
        vorschlaege.clear();
        form->setDateiFrage([this](const QString& vorschlag) {
            vorschlaege << vorschlag;
            return antworten.isEmpty() ? QString() : antworten.takeFirst();
        });
        return echt;
    }
    // "Baldrian" printed with the PDF row chosen.
    bool alsPdfDrucken(print::Druck& echt) {
        QTimer::singleShot(0, form, [this] {
            klickeZeile(liste()->count() - 1);
            klicke("SSCommand2");
        });
        return echt.DRUCKLAUF("Baldrian", [&] { echt.printer.print("Seite"); });
    }

  private slots:
    void init() {
        service = ListPrinterService();
        u = new test::Umgebung;
        form = &u->windows.form11();
        form->setPdfZiel([this](std::optional<std::string> ziel) { pdfZiel = ziel; });
        druck = new print::Druck(u->program.common, service, *form, pointer);
        pdfZiel.reset();
    }
    void cleanup() {
        delete druck;
        delete u;
    }

    void captionNamesTheChoice() {
        QCOMPARE(form->windowTitle(),
                 QString(33, ' ') + "Velorin" + QString(6, ' ') + "Faxwahl & Druckerwahl");
    }

    void rowsPadNamesAndEndWithThePdfRow() {
        waehlen([this] { klicke("SSCommand1"); });
        QCOMPARE(gezeigt.size(), 5);
        QCOMPARE(gezeigt[0], "LaserJet 4" + QString(23, ' ') + "LPT1:");      // 10 characters
        QCOMPARE(gezeigt[2], "Etikettendrucker im Behandlungsraum 2 USB001"); // whole
        QCOMPARE(gezeigt[4], Form11::kPdfZeile);
        QCOMPARE(geraet, gezeigt[0]); // the current printer
        QVERIFY(hinweis.isEmpty());
    }

    // The keys move the row into Text1 as a click does.
    void keysShowTheRowAsAClick() {
        QString nachEnde, nachOben;
        waehlen([&] {
            klickeZeile(1);
            QTest::keyClick(liste(), Qt::Key_End);
            nachEnde = form->findChild<QLineEdit*>("Text1")->text();
            QTest::keyClick(liste(), Qt::Key_Up);
            nachOben = form->findChild<QLineEdit*>("Text1")->text();
            klicke("SSCommand1");
        });
        QCOMPARE(nachEnde, gezeigt[4]);
        QCOMPARE(nachOben, gezeigt[3]);
    }

    void withoutPrintersOnlyThePdfRowIsOffered() {
        service.list.clear();
        QString vorgeschlagen;
        form->setDateiFrage([&vorgeschlagen](const QString& vorschlag) {
            vorgeschlagen = vorschlag;
            return QString("/tmp/karte.pdf");
        });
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
        druck->DRUCK_OK = 1 - druckOk;
        waehlen([&] {
            if (row >= 0) {
                klickeZeile(row);
                QCOMPARE(form->findChild<QLineEdit*>("Text1")->text(), gezeigt[row]);
            }
            if (knopf.isEmpty())
                form->close();
            else
                klicke(knopf.toLatin1().constData());
        });
        QCOMPARE(druck->DRUCK_OK, druckOk);
        QCOMPARE(service.current, drucker);
        // The next choice shows the printer now current.
        waehlen([this] { klicke("SSCommand1"); });
        QCOMPARE(geraet, gezeigt[drucker]);
        // A printer chosen sends the output to the printer, not into a file.
        if (druckOk == 1) QVERIFY(pdfZiel && !*pdfZiel);
    }

    void pdfRowAsksForTheFileAndCancellingItCancels() {
        QStringList vorschlaege;
        QString antwort = "/tmp/ablage/brief.pdf";
        form->setDateiFrage([&](const QString& vorschlag) {
            vorschlaege << vorschlag;
            return antwort;
        });
        waehlen([this] {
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
        QVERIFY(vorschlaege[1].startsWith(QDir::homePath())); // nothing was written there
    }

    // The next file dialog starts in the folder of the last PDF file written whole; a folder
    // whose file could not be written is not remembered.
    void pdfFolderIsRememberedOnlyWhenWritten() {
        print::Druck& echt = u->windows.druck();
        form->setPdfZiel([&echt](std::optional<std::string> ziel) {
            echt.printer.setPdfOutput(std::move(ziel));
        });
        QTemporaryDir ablage;
        const QString fehlt = ablage.filePath("fehlt/brief.pdf");
        const QString gut = ablage.filePath("brief.pdf");
        QStringList vorschlaege;
        QString antwort;
        form->setDateiFrage([&](const QString& vorschlag) {
            vorschlaege << vorschlag;
            return antwort;
        });
        const auto drucken = [&](const QString& datei) {
            antwort = datei;
            QTimer::singleShot(0, form, [this] {
                klickeZeile(liste()->count() - 1);
                klicke("SSCommand2");
            });
            return echt.DRUCKLAUF("Test", [&] { echt.printer.print("Seite"); });
        };
        {
            platform::MessageBoxResponder fehler({store::kOk});
            QVERIFY(!drucken(fehlt));
            QCOMPARE(fehler.shown().size(), std::size_t(1));
        }
        QVERIFY(!QFile::exists(fehlt));
        QVERIFY(drucken(gut));
        QVERIFY(QFile::exists(gut));
        {
            platform::MessageBoxResponder ersetzen({store::kYes});
            QVERIFY(drucken(gut));
            QCOMPARE(ersetzen.shown().size(), std::size_t(1));
        }
        QCOMPARE(vorschlaege.size(), 3);
        QVERIFY(vorschlaege[0].startsWith(QDir::homePath()));
        QVERIFY2(vorschlaege[1].startsWith(QDir::homePath()), qPrintable(vorschlaege[1]));
        QCOMPARE(vorschlaege[2], QDir(ablage.path()).filePath("Test.pdf"));
    }

    // The proposal names what is printed and lies in the folder the data folder keeps from an
    // earlier run; a file written keeps its folder there for the next run; a name taken there
    // gives way to the next free one.
    void pdfProposalNamesThePrintInTheFolderKept() {
        QTemporaryDir daten, frueher, jetzt;
        const QString ordnerDatei = QDir(daten.path()).filePath("PDFORDNER.DEF");
        form->setPdfOrdnerDatei([ordnerDatei] { return ordnerDatei; });
        QFile datei(ordnerDatei);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(frueher.path().toUtf8() + "\n");
        datei.close();

        QString vorschlag;
        form->setDateiFrage([&](const QString& v) {
            vorschlag = v;
            return QDir(jetzt.path()).filePath("neu.pdf");
        });
        druck->DRUCK_TITEL = "Rechnung 125-26 Meier/Schmidt";
        waehlen([this] {
            klickeZeile(4);
            klicke("SSCommand2");
        });
        QCOMPARE(vorschlag, QDir(frueher.path()).filePath("Rechnung 125-26 Meier Schmidt.pdf"));

        form->pdfGeschrieben(QDir(jetzt.path()).filePath("neu.pdf"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(datei.readAll()).trimmed(), jetzt.path());
        datei.close();
        druck->DRUCK_TITEL = "Mahnungen 13.12.2026";
        waehlen([this] {
            klickeZeile(4);
            klicke("SSCommand2");
        });
        QCOMPARE(vorschlag, QDir(jetzt.path()).filePath("Mahnungen 13.12.2026.pdf"));

        // A name already taken there: the next free one beside it.
        for (const char* frei : {"Mahnungen 13.12.2026 (2).pdf", "Mahnungen 13.12.2026 (3).pdf"}) {
            QFile genommen(vorschlag);
            QVERIFY(genommen.open(QIODevice::WriteOnly));
            genommen.close();
            waehlen([this] {
                klickeZeile(4);
                klicke("SSCommand2");
            });
            QCOMPARE(vorschlag, QDir(jetzt.path()).filePath(frei));
        }
    }

    // An existing file is replaced only after "Ja"; "Nein" goes back to the file choice, and
    // cancelling it there cancels the print, which leaves the file as it was.
    void existingFileIsReplacedOnlyAfterYes() {
        print::Druck& echt = mitDateiwahl();
        QTemporaryDir ablage;
        const QString vorhanden = ablage.filePath("Baldrian.pdf");
        QFile alt(vorhanden);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        const auto drucken = [&] { return alsPdfDrucken(echt); };
        const auto inhalt = [&] {
            QFile f(vorhanden);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };

        antworten = {vorhanden}; // "Nein", then the file choice cancelled
        {
            platform::MessageBoxResponder frage({store::kNo});
            QVERIFY(!drucken());
            QCOMPARE(frage.shown().size(), std::size_t(1));
            QCOMPARE(frage.shown()[0].text,
                     QString(Form11::kUeberschreibenFrage).arg(vorhanden).replace("\r\n", "\n"));
            QCOMPARE(frage.shown()[0].buttons, (QStringList{"&Ja", "&Nein"}));
        }
        QCOMPARE(vorschlaege.size(), 2);
        QCOMPARE(vorschlaege[1], vorhanden); // asked again from the file it named
        QCOMPARE(inhalt(), QByteArray("alt"));

        antworten = {vorhanden, ablage.filePath("anders")}; // "Nein", then another file
        {
            platform::MessageBoxResponder frage({store::kNo});
            QVERIFY(drucken());
            QCOMPARE(frage.shown().size(), std::size_t(1));
        }
        QCOMPARE(inhalt(), QByteArray("alt"));
        QVERIFY(QFile::exists(ablage.filePath("anders.pdf"))); // the suffix added

        antworten = {vorhanden};
        {
            platform::MessageBoxResponder frage({store::kYes});
            QVERIFY(drucken());
            QCOMPARE(frage.shown().size(), std::size_t(1));
        }
        QVERIFY(inhalt().startsWith("%PDF"));
    }

    // A name that is a link, leading to a file or nowhere, is asked for by the question that
    // names where it leads; "Ja" writes that file, by its own name, and the link stays as it
    // is; "Nein" goes back to the file choice and writes nothing anywhere. A link that leads to
    // no file (a circle) is named in a notice, and the choice comes again. A link under the
    // proposed name is passed over for the next free one.
    void aLinkIsWrittenOnlyWhereTheQuestionSaid() {
        print::Druck& echt = mitDateiwahl();
        QTemporaryDir ablage, anderswo;
        const QString ziel = anderswo.filePath("Rechnungen.pdf");
        const QString link = ablage.filePath("Baldrian.pdf");
        const QString kreis = ablage.filePath("Kreis.pdf");
        QVERIFY(QFile::link(kreis, kreis));
        const auto drucken = [&] { return alsPdfDrucken(echt); };
        const auto inhalt = [](const QString& datei) {
            QFile f(datei);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const auto frage = [&](const char* text) {
            return QString::fromUtf8(text).arg(link, ziel).replace("\r\n", "\n");
        };
        for (const bool zielDa : {true, false}) {
            QFile::remove(ziel);
            if (zielDa) {
                QFile f(ziel);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("alt");
            }
            QFile::remove(link);
            QVERIFY(QFile::link(ziel, link));
            form->pdfGeschrieben(ablage.filePath("vorher.pdf")); // the folder proposed
            const QString gefragt = frage(zielDa ? Form11::kLinkFrage : Form11::kLinkNeuFrage);

            antworten = {link}; // "Nein", then the file choice cancelled
            vorschlaege.clear();
            {
                platform::MessageBoxResponder antwort({store::kNo});
                QVERIFY(!drucken());
                QCOMPARE(antwort.shown().size(), std::size_t(1));
                QCOMPARE(antwort.shown()[0].text, gefragt);
                QCOMPARE(antwort.shown()[0].buttons, (QStringList{"&Ja", "&Nein"}));
            }
            // The proposal passed over the link; the choice came again from it.
            QCOMPARE(vorschlaege, (QStringList{ablage.filePath("Baldrian (2).pdf"), link}));
            QCOMPARE(inhalt(ziel), zielDa ? QByteArray("alt") : QByteArray());
            QCOMPARE(QFileInfo::exists(ziel), zielDa);

            antworten = {link};
            {
                platform::MessageBoxResponder antwort({store::kYes});
                QVERIFY(drucken());
                QCOMPARE(antwort.shown().size(), std::size_t(1));
                QCOMPARE(antwort.shown()[0].text, gefragt);
            }
            QVERIFY(inhalt(ziel).startsWith("%PDF"));
            QCOMPARE(QFileInfo(link).symLinkTarget(), ziel);
            QCOMPARE(QDir(anderswo.path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{"Rechnungen.pdf"});
            QCOMPARE(QDir(ablage.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     (QStringList{"Baldrian.pdf", "Kreis.pdf"}));
        }

        antworten = {kreis}; // the circle, then the file choice cancelled
        {
            platform::MessageBoxResponder antwort({store::kOk});
            QVERIFY(!drucken());
            QCOMPARE(antwort.shown().size(), std::size_t(1));
            QCOMPARE(antwort.shown()[0].text, QString::fromUtf8(Form11::kLinkOhneZiel).arg(kreis));
        }
        QCOMPARE(vorschlaege.last(), kreis);
    }

    // Hover texts in Label1 with the option on; the free area and Label1 empty it whatever
    // the option; with no printer the notice stays.
    void hoverTexts() {
        const auto ueber = [this](QWidget* w) {
            QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &bewegung);
            return form->findChild<QLabel*>("Label1")->text();
        };
        QStringList gesehen;
        u->program.options.HILFE_ANZEIGEN = 1;
        waehlen([&] {
            gesehen << ueber(liste()->viewport()) << ueber(form->findChild<QLineEdit*>("Text1"))
                    << ueber(form->findChild<platform::SSCommand*>("SSCommand1"))
                    << ueber(form->findChild<platform::SSCommand*>("SSCommand2")) << ueber(form);
            klicke("SSCommand1");
        });
        QCOMPARE(gesehen,
                 (QStringList{
                     "Fax oder Drucker per Click aus dieser Liste wählen",
                     "Anzeige des aktuellen bzw. des gewählten Gerätes", "Druckauftrag stornieren",
                     "Druckauftrag ausführen auf LaserJet 4" + QString(23, ' ') + "LPT1:", ""}));

        gesehen.clear();
        u->program.options.HILFE_ANZEIGEN = 0;
        waehlen([&] {
            gesehen << ueber(liste()->viewport());
            form->findChild<QLabel*>("Label1")->setText("alt");
            gesehen << ueber(form->findChild<QLabel*>("Label1"));
            klicke("SSCommand1");
        });
        QCOMPARE(gesehen, (QStringList{"", ""}));

        gesehen.clear();
        service.list.clear();
        u->program.options.HILFE_ANZEIGEN = 1;
        waehlen([&] {
            gesehen << ueber(liste()->viewport()) << ueber(form);
            klicke("SSCommand1");
        });
        QCOMPARE(gesehen, (QStringList{Form11::kKeinDrucker, Form11::kKeinDrucker}));
    }

    // Below the standard size it snaps back; a larger size is the user's, and at 10000 x 5000
    // twips the fields in Courier New turn bold; F3 switches the fonts and gives the standard
    // size.
    void resizeRuleAndF3() {
        layout::FORMEN_MASS_WERTE(u->program.layout);
        u->windows.programmSchrittAusfuehrer().standardGroessenSetzen();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const auto pixel = [this](double breite, double hoehe) {
            return QSize(platform::twipsToPixels(breite, form->logicalDpiX()),
                         platform::twipsToPixels(hoehe, form->logicalDpiY()));
        };
        const QSize standard = pixel(7725, 2670);
        auto* text1 = form->findChild<QLineEdit*>("Text1");
        QCOMPARE(form->frameGeometry().size(), standard);

        test::ziehen(*form, 6000, 2000);
        QCOMPARE(form->frameGeometry().size(), standard);

        QTest::keyClick(liste(), Qt::Key_F3);
        QCOMPARE(liste()->font().family(), "Courier New");
        QCOMPARE(text1->font().family(), "Courier New");
        QVERIFY(!liste()->font().bold());
        test::ziehen(*form, 10000, 5000);
        QVERIFY(liste()->font().bold() && text1->font().bold());
        QCOMPARE(
            u->program.layout.USER_BREITE_FORM[11],
            float(platform::pixelsToTwips(form->frameGeometry().width(), form->logicalDpiX())));
        // The controls grow with the window.
        QVERIFY(liste()->width() > pixel(5280, 0).width());

        QTest::keyClick(liste(), Qt::Key_F3);
        QCOMPARE(form->frameGeometry().size(), standard);
        QCOMPARE(liste()->font().family(), "Fixedsys");
        QCOMPARE(liste()->font().pointSize(), 9);
        QVERIFY(!liste()->font().bold());
        form->hide();
    }

    // The colour scheme greys the window and its list.
    void colourScheme() {
        u->windows.programmSchrittAusfuehrer().farbschemaSetzen();
        QCOMPARE(form->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(liste()->palette().color(QPalette::Base), QColor(192, 192, 192));
        QCOMPARE(liste()->palette().color(QPalette::Text), QColor(0, 0, 128));
    }

    // "&PrintManager" opens the system's printer dialog, in German, and closes again.
    void printManagerOpensTheSystemDialog() {
        QVERIFY(platform::installGermanTranslations());
        QString titel;
        QTimer::singleShot(0, [&titel] {
            if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                titel = d->windowTitle();
                d->reject();
            }
        });
        u->form1().findChild<QAction*>("mPriMan")->trigger();
        QCOMPARE(titel, "Drucken");
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(Form11Test)
#include "printer_choice_window_test.moc"

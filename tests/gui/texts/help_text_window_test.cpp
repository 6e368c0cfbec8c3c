// The help and multi-purpose text window on the demo data: opened by the menu and by F1,
// the search by clicks and "SkipColor", the search box's rules, the typing rule, copy and
// paste, saving, Esc, the question at exit, the help printed into a PDF file, and a picture.
#include "gui/print/printer_choice_window.hpp"
#include "gui/search/search_window.hpp"
#include "gui/texts/help_text_window.hpp"
#include "platform/clipboard.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/text.hpp"
#include "support/pdf_printer_choice.hpp"
#include "support/pdf_reading.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace velorin;
using texts::ui::Form12;

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The colour of length stored characters from start (counted from 0), or -1 when they differ.
std::int64_t farbe(platform::RichTextField* feld, int start, int laenge) {
    std::int64_t gemeinsam = -1;
    for (int i = start; i < start + laenge; ++i) {
        feld->select(i, 1);
        const std::uint32_t c = feld->selColor();
        if (gemeinsam >= 0 && c != gemeinsam) return -1;
        gemeinsam = c;
    }
    return gemeinsam;
}

} // namespace

class Form12Test : public QObject {
    Q_OBJECT

    test::Umgebung* u = nullptr;
    Form12* form = nullptr;

    platform::RichTextField* text() const {
        return form->findChild<platform::RichTextField*>("RichTextBox1");
    }
    QLineEdit* suchfeld() const { return form->findChild<QLineEdit*>("Text1"); }
    platform::SSCommand* knopf(int n) const {
        return form->findChild<platform::SSCommand*>(QString("SSCommand%1").arg(n));
    }
    void klicke(int n) { QTest::mouseClick(knopf(n), Qt::LeftButton); }
    QString datei(const char* name) const { return u->datei(name); }
    // The text box's text as the user reads it.
    QString inhalt() const { return QString::fromStdString(store::cp1252ToUtf8(text()->text())); }
    void oeffnen() {
        u->form1().menuAction("mMultiFuText")->trigger();
        QVERIFY(form->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    // Chooses an entry of the context menu opened by a right click into the text.
    void kontextmenue(const char* eintrag) {
        auto* menue = form->findChild<platform::PopupMenu*>("mBearbeit");
        QWidget* bereich = text()->viewport();
        test::schrittMitMenue(
            [bereich] {
                QTest::mousePress(bereich, Qt::RightButton, {}, QPoint(5, 5));
                QTest::mouseRelease(bereich, Qt::RightButton, {}, QPoint(5, 5));
            },
            [menue, eintrag](QWidget&) { menue->entry(eintrag)->trigger(); });
    }

  private slots:
    void init() {
        u = new test::Umgebung;
        QVERIFY(u->demoBibliothek());
        form = &u->windows.form12();
        u->windows.starten();
    }
    void cleanup() {
        delete u;
        u = nullptr;
    }

    // After start the window holds the program help, hidden, with every designed control.
    void loadsHiddenWithTheProgramHelp() {
        QVERIFY(!form->isVisible());
        QCOMPARE(u->program.texte.HILFE_NR, std::int16_t(1));
        QCOMPARE(QByteArray::fromStdString(text()->text()), lesen(datei("VLHILF.MED")));
        QVERIFY(inhalt().contains(QString::fromUtf8("Søren")));
        QVERIFY(form->windowTitle().endsWith("Velorin      MULTIFUNKTIONAL-TEXT"));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(192, 192, 192));
        const char* captions[] = {"",           "&BegriffSuche", "&Speichern",
                                  "&Abbrechen", "&Drucken",      "SkipColor"};
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(knopf(n)->caption(), QString(captions[n]));
        QVERIFY(knopf(1)->x() < knopf(5)->x() && knopf(5)->x() < knopf(2)->x() &&
                knopf(2)->x() < knopf(4)->x() && knopf(4)->x() < knopf(3)->x());
        QVERIFY(suchfeld()->text().isEmpty());
        QVERIFY(form->findChild<platform::Label*>("Label1")->text().isEmpty());

        // A picture of the demo help with a hit marked, for review.
        oeffnen();
        suchfeld()->setText("Karteikarte");
        klicke(1);
        QVERIFY(test::artefaktSpeichern(*form, "form12.png"));

        // F3 flips the text between the fixed and the scalable face.
        const QStringList faces{"Fixedsys", "Courier New"};
        const QString vorher = text()->fontName();
        QVERIFY(faces.contains(vorher));
        QTest::keyClick(text(), Qt::Key_F3);
        QCOMPARE(text()->fontName(), faces.at(1 - faces.indexOf(vorher)));
    }

    // The menu shows it; Esc and "&Abbrechen" hide it; F1 in the main window and in the search
    // screen show it again with the focus; while busy the menu only beeps and Esc stays.
    void opensByMenuAndF1AndHidesByEsc() {
        u->form1().activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), u->form1().windowHandle());
        oeffnen();
        QTest::qWait(50);
        QCOMPARE(QGuiApplication::focusWindow(), u->form1().windowHandle()); // the menu keeps it
        QTest::keyClick(text(), Qt::Key_Escape);
        QVERIFY(!form->isVisible());

        QTest::keyClick(&u->form1(), Qt::Key_F1);
        QVERIFY(form->isVisible());
        QTRY_COMPARE(QGuiApplication::focusWindow(), form->windowHandle());
        klicke(3);
        QVERIFY(!form->isVisible());

        u->form1().menuAction("mEntw")->trigger();
        search::ui::Form5& suche = u->windows.form5();
        QTRY_VERIFY(suche.isVisible());
        QTest::keyClick(suche.focusWidget(), Qt::Key_F1);
        QVERIFY(form->isVisible());
        QTRY_COMPARE(QGuiApplication::focusWindow(), form->windowHandle());

        {
            const store::BusyHold busy(u->program.common);
            QTest::keyClick(text(), Qt::Key_Escape);
            QVERIFY(form->isVisible());
            form->hide();
            const int beeps = u->services.beeps;
            u->form1().menuAction("mMultiFuText")->trigger();
            QVERIFY(!form->isVisible());
            QCOMPARE(u->services.beeps, beeps + 1);
        }
    }

    // Each click marks the next hit red; "SkipColor" makes all black; a miss is reported. A
    // word marked in the text becomes the term; a left click into the box empties it, a right
    // click does not.
    void searchByClicksAndSkipColor() {
        text()->setText("Kamille, Melisse und noch einmal Kamille.");
        oeffnen();
        QTest::keyClicks(suchfeld(), "  kamille ");
        klicke(1);
        QCOMPARE(text()->selStart(), 8);
        QCOMPARE(text()->selLength(), 0);
        klicke(1);
        QCOMPARE(farbe(text(), 0, 7), std::int64_t(0x0000FF));
        QCOMPARE(farbe(text(), 33, 7), std::int64_t(0x0000FF));
        QCOMPARE(farbe(text(), 8, 7), std::int64_t(0));
        klicke(5);
        QCOMPARE(farbe(text(), 0, 41), std::int64_t(0));

        platform::MessageBoxResponder antwort({store::kOk});
        suchfeld()->setText("Baldrian");
        klicke(1);
        QTRY_VERIFY(antwort.done());
        QCOMPARE(antwort.shown().at(0).text, QString("Suchbegriff nicht vorhanden"));
        QCOMPARE(antwort.shown().at(0).icon, QMessageBox::Warning);

        text()->select(9, 7);
        QTest::mouseRelease(text()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(suchfeld()->text(), QString("Melisse"));
        // A right click opens the box's menu and keeps the term.
        test::schrittMitMenue([this] {
            QTest::mouseClick(suchfeld(), Qt::RightButton, {}, suchfeld()->rect().center());
        });
        QCOMPARE(suchfeld()->text(), QString("Melisse"));
        QTest::mouseClick(suchfeld(), Qt::LeftButton);
        QVERIFY(suchfeld()->text().isEmpty());
    }

    // F3 gives the standard size; below it the window snaps back, a larger size is the user's;
    // in "Courier New" the text turns bold beyond 13680 x 9525 twips (the demo starts in it).
    void resizeRuleWithTheBoldStep() {
        oeffnen();
        QCOMPARE(text()->fontName(), QString("Courier New"));
        const QSize standard(platform::twipsToPixels(10080, form->logicalDpiX()),
                             platform::twipsToPixels(6915, form->logicalDpiY()));
        QCOMPARE(form->frameGeometry().size(), standard);
        test::ziehen(*form, 6000, 4000);
        QTRY_COMPARE(form->frameGeometry().size(), standard);
        test::ziehen(*form, 13700, 9540);
        QTRY_VERIFY(text()->bold());
        QVERIFY(u->program.layout.USER_BREITE_FORM[12] > 13680);
        test::ziehen(*form, 13660, 9540);
        QTRY_VERIFY(!text()->bold());
        QTest::keyClick(text(), Qt::Key_F3);
        QCOMPARE(form->frameGeometry().size(), standard);
        QCOMPARE(text()->fontName(), QString("Fixedsys"));
    }

    // Hover texts with the option on (the search button's by the search box); the window's
    // area empties the line whatever the option.
    void hoverTexts() {
        oeffnen();
        const auto ueber = [this](QWidget* w) {
            QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &bewegung);
            return form->findChild<QLabel*>("Label1")->text();
        };
        u->program.options.HILFE_ANZEIGEN = 1;
        QStringList gesehen;
        gesehen << ueber(text()->viewport()) << ueber(suchfeld()) << ueber(knopf(1));
        suchfeld()->setText(" Kamille ");
        gesehen << ueber(knopf(1)) << ueber(knopf(2)) << ueber(knopf(3)) << ueber(knopf(4))
                << ueber(knopf(5)) << ueber(form);
        QCOMPARE(gesehen,
                 QString::fromUtf8(
                     "Sie können den Text ändern - oder Worte markieren und durch mehrfaches "
                     "Clicken auf BegriffSuche suchen lassen!|Eingabe des Suchbegriffs - auch "
                     "durch Markieren von Text möglich!|Noch kein Suchbegriff definiert! - Tippen "
                     "Sie zu suchenden Begriff in blaues Feld oder markieren Sie den Begriff unten "
                     "im Text!|Starten der Begriffsuche - Mehrfachsuche durch MehrfachClick|"
                     "Geänderten Text speichern|MultifunktionalText Verlassen|Text drucken|Alle "
                     "Farbmarkierungen gefundener Suchbegriffe aufheben|")
                     .split('|'));
        u->program.options.HILFE_ANZEIGEN = 0;
        QCOMPARE(ueber(knopf(3)), QString());
        form->findChild<QLabel*>("Label1")->setText("alt");
        QCOMPARE(ueber(form), QString());
    }

    // Typing: a backslash is "ø", a hyphen after a letter gets a blank, at a line start not;
    // with the option a full stop over a selected word is ". ".
    void typingRule() {
        text()->setText("");
        oeffnen();
        VELORIN_ABWARTEN(test::fokusSetzen(*text()));
        QTest::keyClicks(text(), "S\\ren-Test,");
        QTest::keyClick(text(), Qt::Key_Return);
        QTest::keyClicks(text(), "-x");
        QCOMPARE(inhalt(), QString::fromUtf8("Søren- Test,\n-x").replace("\n", "\r\n"));

        u->program.options.SATZZEICHEN_LEER = 1;
        text()->setText("Ende Wort");
        text()->select(5, 4);
        QTest::keyClicks(text(), ".");
        QCOMPARE(inhalt(), QString("Ende . "));
    }

    // "Kopieren" puts the selection on the clipboard as plain text; "Einfügen" puts it in place
    // of the selection, and with an empty clipboard changes nothing.
    void copyAndPaste() {
        text()->setText("eins zwei");
        oeffnen();
        text()->select(0, 4);
        kontextmenue("mKopier");
        QCOMPARE(platform::clipboardText().value_or(""), QString("eins"));
        text()->select(5, 4);
        kontextmenue("mEinfueg");
        QCOMPARE(inhalt(), QString("eins eins"));

        platform::putClipboardText("");
        text()->select(0, 4);
        kontextmenue("mEinfueg");
        QCOMPARE(inhalt(), QString("eins eins"));
    }

    // "&Speichern" writes the file shown; the update help goes to "UPHILF.MED" alone; a click on
    // the main window's surface brings the program help back.
    void saveWritesTheFileShown() {
        oeffnen();
        const QByteArray programm = lesen(datei("VLHILF.MED"));
        const QByteArray update = lesen(datei("UPHILF.MED"));
        text()->setSelStart(0);
        QTest::keyClicks(text(), "Notiz ");
        klicke(2);
        QCOMPARE(lesen(datei("VLHILF.MED")), "Notiz " + programm);

        u->program.texte.HILFE_NR = 2;
        QVERIFY(form->HILFE_LESEN());
        QCOMPARE(QByteArray::fromStdString(text()->text()), update);
        text()->setSelStart(0);
        QTest::keyClicks(text(), QString::fromUtf8("Ø "));
        klicke(2);
        QCOMPARE(lesen(datei("UPHILF.MED")), "\xD8 " + update);
        QCOMPARE(lesen(datei("VLHILF.MED")), "Notiz " + programm);

        u->form1().show();
        QVERIFY(QTest::qWaitForWindowExposed(&u->form1()));
        QTest::mouseClick(u->form1().centralWidget(), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(u->program.texte.HILFE_NR, std::int16_t(1));
        QCOMPARE(QByteArray::fromStdString(text()->text()), "Notiz " + programm);
    }

    // The code page's quotes, the euro and "ø" load as such and save back byte for byte.
    void codePageRoundTrip() {
        const QByteArray bytes("\x84\x93\x80\xF8\r\n");
        u->schreiben("VLHILF.MED", bytes);
        u->program.texte.HILFE_NR = 2;
        QVERIFY(form->HILFE_LESEN());
        u->program.texte.HILFE_NR = 1;
        QVERIFY(form->HILFE_LESEN());
        QCOMPARE(inhalt(), QString::fromUtf8("„“€ø\r\n"));
        oeffnen();
        klicke(2);
        QCOMPARE(lesen(datei("VLHILF.MED")), bytes);
    }

    // At exit a changed text asks once; Yes writes the file shown, No leaves both files as they
    // were; a text only marked by the search asks nothing; a failing save keeps the program open.
    void quitWithAChangedText_data() {
        QTest::addColumn<int>("art"); // 0 marked only, 1 Yes, 2 No, 3 the save fails
        QTest::newRow("marked only") << 0;
        QTest::newRow("yes") << 1;
        QTest::newRow("no") << 2;
        QTest::newRow("save fails") << 3;
    }
    void quitWithAChangedText() {
        QFETCH(int, art);
        const QByteArray programm = lesen(datei("VLHILF.MED"));
        const QByteArray update = lesen(datei("UPHILF.MED"));
        u->program.texte.HILFE_NR = 2;
        QVERIFY(form->HILFE_LESEN());
        oeffnen();
        suchfeld()->setText("Update");
        klicke(1);
        if (art > 0) {
            text()->setSelStart(0);
            QTest::keyClicks(text(), "neu ");
        }
        form->hide(); // asked also when hidden
        if (art == 3) {
            QFile::remove(datei("UPHILF.MED"));
            QDir().mkdir(datei("UPHILF.MED"));
        }
        QSignalSpy ende(&u->form1(), &app::ui::Form1::programmEnde);
        std::vector<int> antworten{store::kYes};
        if (art == 1 || art == 3) antworten.push_back(store::kYes);
        if (art == 2) antworten.push_back(store::kNo);
        if (art == 3) antworten.push_back(store::kOk); // the error message
        if (art != 3) antworten.push_back(store::kNo); // no backup
        platform::MessageBoxResponder responder(antworten);
        u->form1().menuAction("mQuit")->trigger();
        QTRY_VERIFY(responder.done());
        QStringList gefragt;
        for (const auto& m : responder.shown())
            gefragt << m.text;
        const QString frage = QString::fromUtf8("Geänderten Multifunktionaltext speichern?");
        QCOMPARE(gefragt.count(frage), art == 0 ? 0 : 1);
        QCOMPARE(ende.count(), art == 3 ? 0 : 1);
        if (art == 3) {
            QVERIFY(gefragt.last().startsWith("Fehler "));
            QVERIFY(!gefragt.contains("Datenbanken vor Verlassen sichern?"));
            QVERIFY(u->form1().isVisible());
            QVERIFY(inhalt().startsWith("neu "));
            return;
        }
        QCOMPARE(lesen(datei("VLHILF.MED")), programm);
        QCOMPARE(lesen(datei("UPHILF.MED")), art == 1 ? "neu " + update : update);
    }

    // The demo help printed into a PDF file: page 2 has the header at 64 mm, 7 mm, and the
    // lines start at the left margin of card prints; the button reads "&Drucken" again.
    void printsTheDemoHelpIntoAPdfFile() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        u->program.options.RAND_LINKS_KARTEI = 18;
        const QString pdf = u->daten.filePath("hilfe.pdf");
        oeffnen();
        test::pdfZeileWaehlen(u->windows.form11(), pdf);
        klicke(4);
        QCOMPARE(knopf(4)->caption(), QString("&Drucken"));
        QCOMPARE(knopf(4)->foreColor(), std::uint32_t(0x800000));
        QVERIFY(!u->program.common.beschaeftigt());

        const auto seiten = test::pdfWords(pdf);
        QVERIFY2(seiten.size() >= 2, qPrintable(QString::number(seiten.size())));
        const auto nah = [](double a, double b) { return std::abs(a - b) <= 1.0; };
        QStringList kopf;
        double kopfX = -1;
        for (const test::PdfWord& w : seiten[1]) {
            if (!nah(w.y, store::kPdfRand + 7)) continue;
            if (kopfX < 0) kopfX = w.x;
            kopf << w.text;
        }
        QCOMPARE(kopf.join(' '), QString("Velo_professional - Seite 2"));
        QVERIFY2(nah(kopfX, store::kPdfRand + 64), qPrintable(QString::number(kopfX)));
        for (int s = 0; s < 2; ++s) {
            double links = 1000;
            for (const test::PdfWord& w : seiten[s])
                if (!nah(w.y, store::kPdfRand + 7)) links = std::min(links, w.x);
            QVERIFY2(nah(links, store::kPdfRand + 18), qPrintable(QString::number(links)));
        }
        QCOMPARE(seiten[0].first().text, QString("VELORIN"));

        // Page 2 as a picture for review.
        if (!QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
            const QString ordner = QCoreApplication::applicationDirPath() + "/artefacts";
            QDir().mkpath(ordner);
            test::runTool("pdftoppm", {"-png", "-r", "60", "-f", "2", "-l", "2", "-singlefile", pdf,
                                       ordner + "/help_print_page2"});
        }
    }
};

QTEST_MAIN(Form12Test)
#include "help_text_window_test.moc"
#include "store/print_job.hpp"

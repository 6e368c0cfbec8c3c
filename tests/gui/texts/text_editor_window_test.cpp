// The letterhead, prescription-header and serial-letter editors on the demo data: opened from
// the main menu, colour, font and indents on the box through a scripted common dialog, an RTF
// file saved and read back with its formatting, the serial-letter editor's switched-off
// buttons, and the prints' view of an unsaved edit.
#include "gui/print/printer_choice_window.hpp"
#include "gui/texts/help_text_window.hpp"
#include "gui/texts/text_editor_window.hpp"
#include "layout/layout_state.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "print/common_dialog.hpp"
#include "store/rtf.hpp"
#include "support/window_environment.hpp"

#include "platform/font_substitutes.hpp"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>

using namespace velorin;
using texts::ui::Texteditorfenster;

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The dialogs confirmed with fixed values.
class Skript : public print::CommonDialogAnzeige {
  public:
    void ShowColor(print::CommonDialog& d) override { d.Color = 0x0000C0; }
    void ShowFont(print::CommonDialog& d) override {
        d.FontName = "Times New Roman";
        d.FontSize = 14;
        d.FontItalic = true;
    }
};

// A run as the user sees it: text, font name, size, effects and colour.
struct Lauf {
    std::string text, font;
    int size;
    bool b, i, u, s;
    store::RtfColor farbe;
    bool operator==(const Lauf&) const = default;
};

std::vector<std::vector<Lauf>> laeufe(const store::RtfDocument& d, std::vector<int>* einzuege) {
    std::vector<std::vector<Lauf>> out;
    for (const auto& p : d.paragraphs) {
        if (einzuege) einzuege->push_back(p.leftIndent);
        out.emplace_back();
        for (const auto& r : p.runs) {
            if (r.text.empty()) continue;
            const store::RtfColor c =
                r.format.color > 0 ? d.colors.at(r.format.color) : store::RtfColor{0, 0, 0, true};
            out.back().push_back({r.text, d.fonts.at(r.format.font).name, r.format.size,
                                  r.format.bold, r.format.italic, r.format.underline,
                                  r.format.strike,
                                  c.automatic ? store::RtfColor{0, 0, 0, true} : c});
        }
    }
    return out;
}

} // namespace

class TextEditorWindowTest : public QObject {
    Q_OBJECT

    test::Umgebung* u = nullptr;
    Skript skript;

    platform::RichTextField* box(Texteditorfenster& f) const {
        return f.findChild<platform::RichTextField*>("RichTextBox1");
    }
    void klicke(Texteditorfenster& f, int n) {
        QTest::mouseClick(f.findChild<platform::SSCommand*>(QString("SSCommand%1").arg(n)),
                          Qt::LeftButton);
    }

  private slots:
    void init() {
        u = new test::Umgebung;
        QVERIFY(u->demoBibliothek());
        u->windows.starten();
        u->windows.commonDialog() = {};
    }
    void cleanup() {
        delete u;
        u = nullptr;
    }

    // Each editor opens from the main menu with its file in the box; pictures for review.
    void opensFromTheMainMenu() {
        const struct {
            const char* menue;
            Texteditorfenster* fenster;
            const char* bild;
        } faelle[] = {{"mBriefKopf", &u->windows.form13(), "form13.png"},
                      {"mRezeptKopf", &u->windows.form16(), "form16.png"},
                      {"mSerieText", &u->windows.form17(), "form17.png"}};
        for (const auto& f : faelle) {
            QVERIFY(!f.fenster->isVisible());
            u->form1().menuAction(f.menue)->trigger();
            QVERIFY(f.fenster->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(f.fenster));
            QVERIFY(box(*f.fenster)->text().find("Brandt") != std::string::npos);
            QCOMPARE(f.fenster->palette().color(QPalette::Window), QColor(192, 192, 192));
            QVERIFY(test::artefaktSpeichern(*f.fenster, f.bild));
            klicke(*f.fenster, 2);
            QVERIFY(!f.fenster->isVisible());
        }
    }

    // The letterhead and prescription header editors show the page's width as printed (both
    // print into one rectangle): the practice's name stands whole in the box, the letterhead's
    // centred as on the page, and the indents at the screen's scale.
    void headsShowThePrintedWidth() {
        const struct {
            const char* menue;
            Texteditorfenster* fenster;
            const char* bild;
            bool zentriert;
        } faelle[] = {{"mBriefKopf", &u->windows.form13(), "form13_breite.png", true},
                      {"mRezeptKopf", &u->windows.form16(), "form16_breite.png", false}};
        const double breite = u->windows.druck().kopfBreite();
        QVERIFY2(breite > 190 && breite < 210, qPrintable(QString::number(breite)));
        for (const auto& fall : faelle) {
            Texteditorfenster& f = *fall.fenster;
            u->form1().menuAction(fall.menue)->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QCOMPARE(box(f)->rightMargin(), breite);
            // The practice's name, behind the empty first line.
            const QTextBlock name = box(f)->document()->findBlockByNumber(1);
            QVERIFY2(name.text().contains("Brandt"), fall.menue);
            QTextCursor anfang(name);
            QTextCursor ende(name);
            ende.movePosition(QTextCursor::EndOfBlock);
            const int links = box(f)->cursorRect(anfang).left();
            const int rechts = box(f)->cursorRect(ende).right();
            QVERIFY2(rechts < box(f)->viewport()->width(),
                     qPrintable(QString("%1: %2 of %3")
                                    .arg(fall.menue)
                                    .arg(rechts)
                                    .arg(box(f)->viewport()->width())));
            // Centred between the indent (25 mm at 96 pixels per inch) and the printed width; the
            // prescription header's lines begin at its indent (22 mm).
            if (fall.zentriert) {
                const double mitte = (links + rechts) / 2.0;
                const double soll = (25 + breite) / 2 * 96 / 25.4;
                QVERIFY2(
                    std::abs(mitte - soll) < 4,
                    qPrintable(QString("%1: %2, not %3").arg(fall.menue).arg(mitte).arg(soll)));
            } else {
                QVERIFY2(std::abs(links - 22 * 96 / 25.4) < 4, qPrintable(QString::number(links)));
            }
            QVERIFY(test::artefaktSpeichern(f, fall.bild));
            f.hide();
        }
    }

    // Colour and font on a selection, the indent by both commands, saved and read back as the
    // next start reads it; an unsaved edit is what the prints take until the file is read again.
    void formattingSavedAndReadBack() {
        Texteditorfenster& f = u->windows.form13();
        u->windows.form11().setCommonDialogAnzeige(&skript);
        u->form1().menuAction("mBriefKopf")->trigger();
        // The practice's name, behind the empty first line.
        box(f)->select(2, 12);
        klicke(f, 3);
        box(f)->select(2, 5);
        klicke(f, 4);
        u->program.options.RAND_LINKS_KARTEI = 22.5f;
        klicke(f, 5);
        QCOMPARE(f.dokument().paragraphs.back().leftIndent, 1247);
        f.findChild<QLineEdit*>("Text1")->setText("");
        u->program.options.RAND_LINKS_KARTEI = 25;
        klicke(f, 6);
        QCOMPARE(f.findChild<QLineEdit*>("Text1")->text(), QString(" 25"));
        const store::RtfDocument vorher = f.dokument();
        QCOMPARE(vorher.paragraphs.front().leftIndent, 1417);
        std::vector<int> einzug;
        const auto erwartet = laeufe(vorher, &einzug);
        QCOMPARE(erwartet.at(1).front().font, std::string("Times New Roman"));
        QVERIFY(erwartet.at(1).front().i);
        QCOMPARE(erwartet.at(1).at(1).farbe, (store::RtfColor{192, 0, 0, false}));

        // Unsaved: the prints see it.
        box(f)->setSelStart(0);
        QTest::keyClicks(box(f), "X");
        QVERIFY(
            u->windows.editorTexte().briefkopf().paragraphs.front().runs.front().text.starts_with(
                "X"));
        f.Form_Load(); // the next start, without saving
        QVERIFY(!box(f)->text().starts_with("X"));

        box(f)->setRichText(vorher);
        klicke(f, 1);
        QVERIFY(lesen(u->datei("BRKOPF.MED")).contains("\\li1417"));
        box(f)->setText("weg");
        f.Form_Load();
        std::vector<int> einzugDanach;
        QVERIFY(laeufe(f.dokument(), &einzugDanach) == erwartet);
        QCOMPARE(einzugDanach, einzug);
    }

    // An RTF file with two fonts, a colour, bold, italic, underline, an indent, code-page and
    // Unicode characters and an unknown group: saved and read back with the same text and
    // formatting.
    void rtfFixtureRoundTrip() {
        const QByteArray fixture =
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
            "{\\colortbl ;\\red0\\green96\\blue48;}{\\*\\unbekannt was auch immer}"
            "\\pard\\li1247\\plain\\f1\\fs32\\b\\cf1 Praxis\\plain\\f0\\fs20  \\i kursiv\\i0  "
            "\\ul unter\\ulnone\\par\\pard\\plain\\f0\\fs18 \\'e4\\'f6\\'fc\\'df\\'80 \\u8364? "
            "Ende}";
        u->schreiben("BRKOPF.MED", fixture);
        Texteditorfenster& f = u->windows.form13();
        f.Form_Load();
        std::vector<int> einzug;
        const auto erwartet = laeufe(store::readRtf(fixture.toStdString()).document, &einzug);
        std::vector<int> geladen;
        QVERIFY(laeufe(f.dokument(), &geladen) == erwartet);
        u->form1().menuAction("mBriefKopf")->trigger();
        klicke(f, 1);
        box(f)->setText("");
        f.Form_Load();
        std::vector<int> danach;
        QVERIFY(laeufe(f.dokument(), &danach) == erwartet);
        QCOMPARE(danach, einzug);
        QVERIFY(lesen(u->datei("BRKOPF.MED")).contains("\\'80 \\'80 Ende"));
    }

    // F1 shows the help window; F3 gives Form13 its standard size and switches Form17's font
    // between "Fixedsys" 9 and "Arial"; Esc does nothing.
    void keys() {
        layout::FORMEN_MASS_WERTE(u->program.layout);
        u->windows.programmSchrittAusfuehrer().standardGroessenSetzen();
        Texteditorfenster& kopf = u->windows.form13();
        u->form1().menuAction("mBriefKopf")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&kopf));
        const QSize standard = kopf.frameGeometry().size();
        test::ziehen(kopf, 14000, 8000);
        QVERIFY(kopf.frameGeometry().size() != standard);
        QTest::keyClick(box(kopf), Qt::Key_F3);
        QCOMPARE(kopf.frameGeometry().size(), standard);
        QTest::keyClick(box(kopf), Qt::Key_Escape);
        QVERIFY(kopf.isVisible());
        QVERIFY(!u->windows.form12().isVisible());
        QTest::keyClick(box(kopf), Qt::Key_F1);
        QVERIFY(u->windows.form12().isVisible());
        u->windows.form12().hide();

        Texteditorfenster& brief = u->windows.form17();
        u->form1().menuAction("mSerieText")->trigger();
        QCOMPARE(box(brief)->font().family(), QString("Microsoft Sans Serif"));
        QTest::keyClick(box(brief), Qt::Key_F3);
        QCOMPARE(box(brief)->font().family(), QString("Fixedsys"));
        QCOMPARE(box(brief)->font().pointSize(), 9);
        QTest::keyClick(box(brief), Qt::Key_F3);
        QCOMPARE(box(brief)->font().family(), QString("Arial"));
        QCOMPARE(box(brief)->font().pointSizeF(),
                 double(u->program.layout.SCHRIFTGROESSE_FORM[17]));
    }

    // The hover texts in Label1 by window with the option on; the free area empties it.
    void hoverTexts() {
        const auto ueber = [](QWidget* w, Texteditorfenster& f) {
            QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &bewegung);
            return f.findChild<QLabel*>("Label1")->text();
        };
        u->program.options.HILFE_ANZEIGEN = 1;
        Texteditorfenster& rezept = u->windows.form16();
        QCOMPARE(
            ueber(rezept.findChild<platform::SSCommand*>("SSCommand5"), rezept),
            QString("Linken Rand automatisch an Randeinstellung des Rezeptformulars anpassen"));
        QCOMPARE(ueber(rezept.findChild<platform::SSCommand*>("SSCommand2"), rezept),
                 QString("Bearbeitung des Rezeptkopfes verlassen"));
        QCOMPARE(ueber(&rezept, rezept), QString());
        Texteditorfenster& brief = u->windows.form17();
        QCOMPARE(ueber(brief.findChild<platform::SSCommand*>("SSCommand3"), brief),
                 QString("Markierten Text einfärben - deaktiviert"));
        QCOMPARE(ueber(box(brief)->viewport(), brief),
                 QString("Text für Serienbrief eingeben, formatieren und mehrmals TestDruck "
                         "wählen!"));
        u->program.options.HILFE_ANZEIGEN = 0;
        QCOMPARE(ueber(&brief, brief), QString());
        QCOMPARE(ueber(brief.findChild<platform::SSCommand*>("SSCommand1"), brief), QString());
    }

    // Saved by one run of the program, the text and its formatting are back in the next.
    void savedTextComesBackAfterARestart() {
        Texteditorfenster& f = u->windows.form16();
        u->windows.form11().setCommonDialogAnzeige(&skript);
        u->form1().menuAction("mRezeptKopf")->trigger();
        box(f)->select(2, 6); // behind the empty first line
        klicke(f, 4);
        klicke(f, 5);
        klicke(f, 1);
        const auto erwartet = laeufe(f.dokument(), nullptr);
        QCOMPARE(erwartet.at(1).front().font, std::string("Times New Roman"));

        test::TestServices services;
        app::Program zweites(services, services, services, test::mitSchraegstrich(u->daten.path()));
        app::ui::Windows fenster(zweites, services);
        fenster.form16().Form_Load(); // its load step at the next start
        QVERIFY(laeufe(fenster.form16().dokument(), nullptr) == erwartet);
    }

    // Form17's window font is the fixed-width face the program draws Fixedsys 9 with.
    void serialLetterWindowInFixedsys() {
        const QFont schrift = u->windows.form17().font();
        QCOMPARE(schrift.family(), platform::fixedsys().family());
        QCOMPARE(schrift.pointSizeF(), 9.0);
        QVERIFY(schrift.fixedPitch());
    }

    // Form17: the four format buttons beep and change nothing; its bytes round-trip.
    void serialLetterButtonsOnlyBeep() {
        const QByteArray bytes("\x84\x93\x80\xF8\r\n");
        u->schreiben("GLWTXT.MED", bytes);
        Texteditorfenster& f = u->windows.form17();
        f.Form_Load();
        u->form1().menuAction("mSerieText")->trigger();
        f.findChild<QLineEdit*>("Text1")->setText("12");
        box(f)->select(0, 2);
        const int beeps = u->services.beeps;
        for (int n = 3; n <= 6; ++n)
            klicke(f, n);
        QCOMPARE(u->services.beeps, beeps + 4);
        QCOMPARE(QByteArray::fromStdString(box(f)->text()), bytes);
        QCOMPARE(f.findChild<QLineEdit*>("Text1")->text(), QString("12"));
        QCOMPARE(box(f)->selLength(), 2);
        klicke(f, 1);
        QCOMPARE(lesen(u->datei("GLWTXT.MED")), bytes);
        QCOMPARE(f.randRechts(), 720.0);
    }
};

QTEST_MAIN(TextEditorWindowTest)
#include "text_editor_window_test.moc"

// The disease card on the demo library: its controls at their design places with their
// colours; "&Anlegen" showing it empty; the find button marking a term red occurrence by
// occurrence, "SkipColor" clearing the marks; the search-term box; the close steps from the
// main-menu button, the desktop and the shut-down; the font switch and the resize rule.
// A picture of the card goes to artefacts/ beside the test program.
#include "cards/disease_card.hpp"
#include "platform/design_units.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "platform/picture_box.hpp"
#include "platform/speech_bubble.hpp"
#include "support/demo_library_program.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

using namespace velorin;

namespace {

// The colour of the stored characters from..to (counted from 1) of a field, or -1 when they
// differ.
std::int64_t farbe(platform::RichTextField* feld, int von, int bis) {
    std::int64_t gemeinsam = -1;
    for (int i = von; i <= bis; ++i) {
        feld->select(i - 1, 1);
        const std::uint32_t c = feld->selColor();
        if (gemeinsam >= 0 && c != gemeinsam) return -1;
        gemeinsam = c;
    }
    return gemeinsam;
}

} // namespace

class Form18Test : public QObject {
    Q_OBJECT
  private slots:
    // Boxes, labels and buttons at their design places, as the window is made.
    void steuerelementeAnIhrenPlaetzen() {
        test::Umgebung u;
        cards::ui::Form18& f = u.windows.form18();
        const double dx = f.logicalDpiX(), dy = f.logicalDpiY();
        QCOMPARE(f.RichTextBox[12]->geometry(),
                 platform::rectFromTwips(1620, 4155, 9975, 4170, dx, dy));
        QCOMPARE(f.RichTextBox[4]->geometry(),
                 platform::rectFromTwips(7620, 1110, 3975, 330, dx, dy));
        QCOMPARE(f.RichTextBox[11]->geometry(),
                 platform::rectFromTwips(1620, 3735, 9975, 330, dx, dy));
        QCOMPARE(f.SSCommand[10]->geometry(), platform::rectFromTwips(9480, 0, 1200, 315, dx, dy));
        QCOMPARE(f.SSCommand[9]->geometry(), platform::rectFromTwips(10665, 0, 1185, 315, dx, dy));
        QCOMPARE(f.Label[2]->geometry(), platform::rectFromTwips(5850, 690, 1695, 315, dx, dy));
        QCOMPARE(f.Label[9]->geometry(), platform::rectFromTwips(255, 4155, 1290, 315, dx, dy));
        QCOMPARE(f.Text1->geometry(), platform::rectFromTwips(5955, 0, 2340, 300, dx, dy));
        const char* captions[] = {"",           "&Neuwahl",      "&Speichern", "&Overwrite",
                                  "&Entfernen", "&BegriffSuche", "&Anlegen",   "&Hauptmenü",
                                  "&Drucken",   "&Foto",         "SkipColor"};
        for (std::size_t k = 1; k <= 10; ++k)
            QCOMPARE(f.SSCommand[k]->caption(), QString::fromUtf8(captions[k]));
        QCOMPARE(f.Label[6]->text(), QString("Symptome "));
        QCOMPARE(f.RichTextBox[12]->maxLength(), 31458);
        QCOMPARE(f.RichTextBox[5]->maxLength(), 82);
        QCOMPARE(f.RichTextBox[2]->maxLength(), 32);
        QCOMPARE(f.RichTextBox[1]->fontName(), QString("Fixedsys"));
        QCOMPARE(f.Label[9]->font().pointSizeF(), 9.75);
        QVERIFY(f.findChild<QAction*>("mKopier"));
    }

    // "&Anlegen" of the diseases shows the card empty with the focus in the name, in the
    // family's colours.
    void anlegenZeigtDieKarte() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        QVERIFY(d.krankheitOeffnen("gast"));
        QTest::mouseClick(d.form18.SSCommand[7], Qt::LeftButton);
        QVERIFY(d.u.form1().isVisible());
        d.befehl("mKrankAnleg");
        QVERIFY(QTest::qWaitForWindowActive(&d.form18));
        cards::ui::Form18& f = d.form18;
        for (int k = 1; k <= 12; ++k)
            QVERIFY(f.box(k).empty());
        QCOMPARE(f.focusWidget(), f.RichTextBox[1]);
        QVERIFY(f.windowTitle().endsWith("      KRANKHEITEN & BEHANDLUNG"));
        QVERIFY(!f.Text1->isVisible());
        QVERIFY(!f.Text26->isVisible());
        QVERIFY(!f.Picture1->isVisible());

        // The family's field colours and the flat label style: only "Cave " is opaque.
        QCOMPARE(f.RichTextBox[6]->backColor(), 0xFFFFFFu);
        QCOMPARE(f.RichTextBox[10]->backColor(), 0xC0FFFFu);
        QCOMPARE(f.RichTextBox[1]->backColor(), 0xE0E0E0u);
        QCOMPARE(f.Label[8]->backColor(), 0xC0FFFFu);
        QCOMPARE(f.Label[8]->backStyle(), int(platform::kOpaque));
        QCOMPARE(f.Label[1]->backStyle(), int(platform::kTransparent));
        QCOMPARE(f.Label[1]->borderStyle(), int(platform::kBorderNone));
        // The framed style makes all nine opaque and framed.
        d.u.program.options.LABEL_RAHMEN = 1;
        d.u.windows.programmSchrittAusfuehrer().farbschemaSetzen();
        for (std::size_t k = 1; k <= 9; ++k) {
            QCOMPARE(f.Label[k]->backStyle(), int(platform::kOpaque));
            QCOMPARE(f.Label[k]->borderStyle(), int(platform::kBorderSingle));
        }
        // From the patient card index its first button leads back.
        d.u.program.db.VON_KARTEI = 1;
        d.u.windows.kartenSchrittAusfuehrer().krankheitKnoepfeBeschriften();
        QCOMPARE(f.SSCommand[1]->caption(), QString::fromUtf8("&Zurück"));
        QCOMPARE(f.SSCommand[1]->foreColor(), 0xFF0000u);
    }

    // The find button marks the term's next occurrence red, one per click, wrapping after the
    // last; a term nowhere is reported; "SkipColor" turns the text black again.
    void begriffSucheMarkiert() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        QVERIFY(d.krankheitOeffnen("gast"));
        cards::ui::Form18& f = d.form18;
        platform::RichTextField* therapie = f.RichTextBox[12];
        // The therapy text pasted over the box's own, as the user puts it there.
        VELORIN_ABWARTEN(test::fokusSetzen(*therapie));
        therapie->select(0, therapie->length());
        auto* text = new QMimeData;
        text->setText("Tee trinken.\nTEE kochen.");
        QApplication::clipboard()->setMimeData(text);
        therapie->paste();
        QCOMPARE(therapie->text(), std::string("Tee trinken.\r\nTEE kochen."));
        // The search button's neighbourhood brings the term box up.
        QTest::mouseMove(f.SSCommand[5]);
        QTRY_VERIFY(f.Text1->isVisible());
        f.Text1->setText("tee");
        const struct {
            int caret, von, bis;
        } klicks[] = {{3, 1, 3}, {17, 15, 17}, {3, 0, 0}, {17, 15, 17}};
        for (const auto& k : klicks) {
            QTest::mouseClick(f.SSCommand[5], Qt::LeftButton);
            QCOMPARE(therapie->selStart(), k.caret);
            QCOMPARE(f.focusWidget(), f.RichTextBox[1]);
            if (k.von) QCOMPARE(farbe(therapie, k.von, k.bis), std::int64_t(cards::kMarkeRot));
            therapie->setSelStart(k.caret);
        }
        QCOMPARE(farbe(therapie, 4, 12), std::int64_t(0));
        QCOMPARE(farbe(therapie, 1, 3), std::int64_t(cards::kMarkeRot));

        // A new term starts at the top; a term nowhere is reported.
        platform::MessageBoxResponder responder({store::kOk});
        f.Text1->setText("xyz");
        QTest::mouseClick(f.SSCommand[5], Qt::LeftButton);
        QTRY_VERIFY(responder.done());
        QCOMPARE(responder.shown().at(0).text, QString::fromUtf8(cards::kBegriffNichtVorhanden));
        QCOMPARE(responder.shown().at(0).icon, QMessageBox::Warning);

        QTest::mouseClick(f.SSCommand[10], Qt::LeftButton);
        QCOMPARE(therapie->selStart(), 0);
        QCOMPARE(therapie->selLength(), 0);
        QCOMPARE(farbe(therapie, 1, 12), std::int64_t(0));
        QCOMPARE(farbe(therapie, 15, 25), std::int64_t(0));
        QCOMPARE(f.zustand().SuchPosition, 1);
        // A click into the term box empties it; a label of the top rows hides it.
        QTest::mouseClick(f.Text1, Qt::LeftButton);
        QVERIFY(f.Text1->text().isEmpty());
        QTest::mouseMove(f.Label[1]);
        QTRY_VERIFY(!f.Text1->isVisible());
        QVERIFY(!d.u.program.common.beschaeftigt());
    }

    // The main-menu button, the desktop's close and the shut-down run the close steps: an
    // edited disease is offered for saving, the card and the picker go, the main window shows.
    void schliessenLandetImHauptfenster() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        auto& db = d.u.program.db;
        for (const bool desktop : {false, true}) {
            QVERIFY(d.krankheitOeffnen("gast"));
            QVERIFY(!d.u.form1().isVisible());
            platform::RichTextField* box6 = d.form18.RichTextBox[6];
            VELORIN_ABWARTEN(test::fokusSetzen(*box6));
            box6->select(0, box6->length());
            QTest::keyClicks(box6, "Druck im Oberbauch");
            db.TEXT_GEAENDERT = 1;
            d.form18.Text1->setText("tee");
            platform::MessageBoxResponder responder({desktop ? store::kYes : store::kNo});
            if (desktop) {
                d.form18.close();
            } else {
                QTest::mouseClick(d.form18.SSCommand[7], Qt::LeftButton);
            }
            QTRY_VERIFY(responder.done());
            QCOMPARE(responder.shown().at(0).text,
                     QString::fromUtf8("Text wurde geändert - Änderungen speichern?"));
            QVERIFY(!d.form18.isVisible());
            QVERIFY(d.u.form1().isVisible());
            QVERIFY(d.form18.Text1->text().isEmpty());
            QVERIFY(!d.u.program.common.beschaeftigt());
        }
        // Yes saved the edit.
        db.SUCH_NAME = "Gastritis";
        d.u.windows.verbund().ablauf().BEGRIFF_FINDEN();
        QCOMPARE(d.form18.box(6), std::string("Druck im Oberbauch"));

        // The shut-down asks once more for an edited disease.
        QVERIFY(d.krankheitOeffnen("gast"));
        db.TEXT_GEAENDERT = 1;
        platform::MessageBoxResponder responder({store::kNo});
        d.u.windows.programmSchrittAusfuehrer().fensterSchliessen();
        QTRY_VERIFY(responder.done());
        QVERIFY(!d.form18.isVisible());
    }

    // F3 in a field box switches the boxes between the fixed font and Courier New (the demo
    // starts in the scalable one); the resize rule keeps the standard size and makes them
    // bold beyond 14770 x 10710 twips.
    void schriftUndGroesse() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        QVERIFY(d.krankheitOeffnen("mig"));
        cards::ui::Form18& f = d.form18;
        test::artefaktSpeichern(f, "form18.png");
        QCOMPARE(f.RichTextBox[3]->fontName(), QString("Courier New"));
        VELORIN_ABWARTEN(test::fokusSetzen(*f.RichTextBox[3]));
        QTest::keyClick(f.RichTextBox[3], Qt::Key_F3);
        QCOMPARE(f.RichTextBox[3]->fontName(), QString("Fixedsys"));
        QCOMPARE(f.RichTextBox[12]->fontName(), QString("Fixedsys"));
        QCOMPARE(f.box(3), std::string("Hemicrania")); // the key typed nothing
        QTest::keyClick(f.RichTextBox[3], Qt::Key_F3);
        QCOMPARE(f.RichTextBox[12]->fontName(), QString("Courier New"));
        const QSize aussen = f.frameGeometry().size();

        test::ziehen(f, 14790, 10725);
        QTRY_VERIFY(f.RichTextBox[12]->bold());
        QVERIFY(f.RichTextBox[1]->bold());
        test::ziehen(f, 14760, 10725);
        QTRY_VERIFY(!f.RichTextBox[12]->bold());
        test::ziehen(f, 9000, 9000);
        QTRY_COMPARE(f.frameGeometry().size(), aussen);
    }
};

QTEST_MAIN(Form18Test)
#include "disease_card_window_test.moc"

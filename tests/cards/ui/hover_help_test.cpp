// The hover help of the cards on the demo library, on the test clock: the bubble of page 1
// under a bar button after one second, another button's text at once, the background and a
// click during the delay, Timer1; the disease card's search box with its buttons and labels;
// the picker's status line. A picture of page 1 with its bubble goes to artefacts/.
#include "cards/ui/card_hover.hpp"
#include "cards/ui/card_test_support.hpp"
#include "cards/ui/demo_program.hpp"
#include "platform/hover_bubble.hpp"
#include "platform/label.hpp"
#include "platform/speech_bubble.hpp"

#include <QMouseEvent>

using namespace velorin;

namespace {

void bewegen(QWidget* w, QPoint wo = {2, 2}) {
    QMouseEvent e(QEvent::MouseMove, QPointF(wo), w->mapToGlobal(QPointF(wo)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A point of the window's own background.
QPoint hintergrund(QWidget& fenster) {
    for (int y = fenster.height() - 2; y > 0; y -= 3)
        for (int x = 2; x < fenster.width(); x += 3)
            if (!fenster.childAt(x, y)) return {x, y};
    return {};
}

} // namespace

class HoverHelpTest : public QObject {
    Q_OBJECT
  private slots:
    void recordCardBubble() {
        test::Kartenumgebung k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        k.u.program.options.HILFE_ANZEIGEN = 1;
        cards::ui::Form3& f = k.form3;
        platform::SpeechBubble* blase = f.blase();
        auto& regeln = f.hilfe().blase().regeln();
        const auto warten = [&](double s) {
            k.u.services.seconds += s;
            regeln.pruefen();
        };

        bewegen(f.knopf(2));
        QVERIFY(blase->isHidden());
        warten(0.9);
        QVERIFY(blase->isHidden());
        warten(0.1);
        QVERIFY(!blase->isHidden());
        QCOMPARE(blase->text(),
                 QString(" Speichern des aktuellen Datensatzes unter gleicher Drogenbez  "));
        const QRect knopf = f.knopf(2)->geometry();
        QCOMPARE(blase->x(), qRound(knopf.x() + knopf.width() / 2.0));
        QCOMPARE(blase->y(), knopf.bottom() + 1 + 2);
        QVERIFY(test::artefaktSpeichern(f, "form3_hover.png"));

        // The next button's text at once, under that button.
        bewegen(f.knopf(7));
        QCOMPARE(blase->text(), QString(" Zurück zum Hauptmenü  "));
        QVERIFY(!blase->isHidden());

        // Timer1 hides it 3.7 s later; the same text then stays away.
        warten(3.6);
        QVERIFY(!blase->isHidden());
        warten(0.1);
        QVERIFY(blase->isHidden());
        bewegen(f.knopf(7));
        warten(1);
        QVERIFY(blase->isHidden());

        // The background resets it; during the delay it keeps the bubble away.
        bewegen(&f, hintergrund(f));
        bewegen(f.knopf(7));
        bewegen(&f, hintergrund(f));
        warten(1);
        QVERIFY(blase->isHidden());
        // So does the page switch's release, over the button.
        bewegen(f.knopf(4));
        QTest::mouseRelease(f.knopf(5), Qt::LeftButton);
        warten(1);
        QVERIFY(blase->isHidden());

        // With the option off nothing shows.
        k.u.program.options.HILFE_ANZEIGEN = 0;
        bewegen(f.knopf(2));
        warten(1);
        QVERIFY(blase->isHidden());
    }

    // The search box comes with the find button, goes with the delete-mark button once its
    // call is over, and over the labels.
    void diseaseCardSearchBox() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        QVERIFY(d.krankheitOeffnen("gast"));
        d.u.program.options.HILFE_ANZEIGEN = 1;
        cards::ui::Form18& f = d.form18;
        bewegen(&f, hintergrund(f));
        auto& regeln = f.findChild<cards::ui::Kartenhilfe*>()->blase().regeln();
        bewegen(f.SSCommand[5]);
        QVERIFY(f.Text1->isVisible());
        d.u.services.seconds += 1;
        regeln.pruefen();
        // From the background: the box goes only when the bubble comes up.
        bewegen(&f, hintergrund(f));
        bewegen(f.SSCommand[4]);
        QVERIFY(f.Text1->isVisible());
        d.u.services.seconds += 1;
        regeln.pruefen();
        QVERIFY(!f.Text1->isVisible());
        QCOMPARE(f.Text26->text(), QString(" Datensatz zum Löschen vormerken  "));
        // With the bubble up it goes at once.
        bewegen(f.SSCommand[5]);
        QVERIFY(f.Text1->isVisible());
        bewegen(f.SSCommand[8]);
        QVERIFY(!f.Text1->isVisible());
        bewegen(f.SSCommand[5]);
        bewegen(f.Label[3]);
        QVERIFY(!f.Text1->isVisible());
    }

    // A look-up's hint stays over "&Öffnen", another control replaces it, the background
    // empties it also with the option off.
    void pickerStatusLine() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        d.befehl("mKrankBearb");
        QVERIFY(QTest::qWaitForWindowExposed(&d.form2));
        d.u.program.options.HILFE_ANZEIGEN = 1;
        cards::ui::Form2& f = d.form2;
        auto* label1 = f.findChild<platform::Label*>("Label1");
        label1->setText("Suchbegriff nicht gefunden!");
        d.u.program.search.HINWEIS_HALTEN = 1;
        bewegen(f.findChild<platform::SSCommand*>("Command1"));
        QCOMPARE(label1->text(), QString("Suchbegriff nicht gefunden!"));
        bewegen(f.findChild<platform::SSCommand*>("Command2"));
        QCOMPARE(label1->text(), QString("Zurück"));
        d.u.program.db.NAMEN_SPRACHE = 1;
        bewegen(f.Text1);
        QCOMPARE(label1->text(),
                 QString("Bezeichnung der Krankheit (dt, lat) oder Synonym (dt) eingeben."));
        d.u.program.options.HILFE_ANZEIGEN = 0;
        bewegen(f.findChild<platform::SSCommand*>("Command3"));
        QVERIFY(!label1->text().isEmpty());
        bewegen(&f, hintergrund(f));
        QCOMPARE(label1->text(), QString());
        QCOMPARE(d.u.program.search.HINWEIS_HALTEN, std::int16_t(0));
    }
};

QTEST_MAIN(HoverHelpTest)
#include "hover_help_test.moc"

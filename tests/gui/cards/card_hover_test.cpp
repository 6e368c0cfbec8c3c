// Hover help on the demo library: the record card's bubble under a bar button after the delay,
// the next button's text at once, hidden by the background, kept away by a click during the
// wait and gone after Timer1; the disease card's search box on its neighbours' moves; the
// picker's status line and its hint; both pages' bubbles hidden by the search screen's box 1
// taking the focus. The delay and Timer1 run on the test clock.
#include "gui/cards/card_test_support.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "platform/hover_bubble.hpp"
#include "platform/label.hpp"
#include "platform/speech_bubble.hpp"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

using namespace velorin;

namespace {

struct Blasen : test::Kartenumgebung {
    platform::QtSpeechBubble& blase = *form3.blase();

    // The test clock moved on by s seconds and what the bubble has due run.
    void warten(double s, platform::QtHoverBubble& hb) {
        u.services.seconds += s;
        hb.regeln().pruefen();
    }
    void warten(double s) { warten(s, *form3.hoverBlase()); }
    static void ueber(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
};

} // namespace

class CardHoverTest : public QObject {
    Q_OBJECT

  private slots:
    void barBubbleOfPage1() {
        Blasen k;
        QVERIFY(k.bereit);
        QCOMPARE(k.u.program.options.HILFE_ANZEIGEN, std::int16_t(1));
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        platform::SSCommand* hauptmenue = k.form3.knopf(7);
        Blasen::ueber(hauptmenue);
        QVERIFY(k.blase.isHidden());
        k.warten(0.9);
        QVERIFY(k.blase.isHidden());
        k.warten(0.1);
        QVERIFY(!k.blase.isHidden());
        QCOMPARE(k.blase.text(), QString::fromUtf8(" Zurück zum Hauptmenü  "));
        QCOMPARE(k.blase.y(), hauptmenue->geometry().bottom() + 3); // top + height + 2.1
        QCOMPARE(k.blase.x(), hauptmenue->x() + hauptmenue->width() / 2);
        QVERIFY(test::artefaktSpeichern(k.form3, "form3_sprechblase.png"));

        Blasen::ueber(k.form3.box(5)->viewport()); // a field box does not hide it
        QVERIFY(!k.blase.isHidden());
        Blasen::ueber(k.form3.knopf(2)); // the next button: at once
        QCOMPARE(k.blase.text(),
                 QString::fromUtf8(" Speichern des aktuellen Datensatzes unter gleicher "
                                   "Drogenbez  "));
        QVERIFY(!k.blase.isHidden());
        k.warten(3.6);
        QVERIFY(!k.blase.isHidden());
        k.warten(0.1); // Timer1
        QVERIFY(k.blase.isHidden());

        Blasen::ueber(&k.form3); // the background resets it
        Blasen::ueber(k.form3.knopf(2));
        k.warten(1);
        QVERIFY(!k.blase.isHidden());
        Blasen::ueber(&k.form3);
        QVERIFY(k.blase.isHidden());

        // A click during the wait (the page switch's mouse-up) keeps it away.
        Blasen::ueber(k.form3.knopf(14));
        QTest::mouseClick(k.form3.knopf(5), Qt::LeftButton);
        k.warten(1);
        QVERIFY(k.blase.isHidden());
        QVERIFY(k.form4.isVisible());

        // Page 2 has its own bubble, and the name line's move hides it.
        platform::QtHoverBubble& hb2 = *k.form4.hoverBlase();
        Blasen::ueber(k.form4.knopf(10));
        k.warten(1, hb2);
        QVERIFY(!k.form4.blase()->isHidden());
        Blasen::ueber(k.form4.text5());
        QVERIFY(k.form4.blase()->isHidden());
    }

    // The search screen's box 1 taking the focus hides the bubbles of both pages.
    void searchBoxOneHidesTheBubbles() {
        Blasen k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        auto* box1 = k.u.windows.form5().findChild<QLineEdit*>("Text1");
        QVERIFY(box1);
        const auto fokus = [box1] {
            QFocusEvent ein(QEvent::FocusIn, Qt::MouseFocusReason);
            QApplication::sendEvent(box1, &ein);
        };
        Blasen::ueber(k.form3.knopf(7));
        k.warten(1);
        QVERIFY(!k.blase.isHidden());
        fokus();
        QVERIFY(k.blase.isHidden());

        QTest::mouseClick(k.form3.knopf(5), Qt::LeftButton);
        QVERIFY(k.form4.isVisible());
        platform::QtHoverBubble& hb2 = *k.form4.hoverBlase();
        Blasen::ueber(k.form4.knopf(10));
        k.warten(1, hb2);
        QVERIFY(!k.form4.blase()->isHidden());
        fokus();
        QVERIFY(k.form4.blase()->isHidden());
    }

    void diseaseCardSearchBox() {
        Blasen k;
        QVERIFY(k.bereit);
        cards::ui::Form18& f = k.u.windows.form18();
        k.u.program.db.DB_ART = store::kKrankheiten;
        f.zeigen();
        platform::QtHoverBubble& hb = *f.findChild<platform::QtHoverBubble*>();
        Blasen::ueber(f.SSCommand[5]);
        QVERIFY(f.Text1->isVisible()); // at once
        k.warten(1, hb);
        Blasen::ueber(f.SSCommand[4]); // the bubble is up: hidden at once
        QVERIFY(!f.Text1->isVisible());
        QCOMPARE(f.Text26->text(), QString(" Datensatz zum Löschen vormerken  "));

        Blasen::ueber(f.SSCommand[5]);
        Blasen::ueber(&f); // from the background: only when its call returns
        Blasen::ueber(f.SSCommand[8]);
        QVERIFY(f.Text1->isVisible());
        k.warten(1, hb);
        QVERIFY(!f.Text1->isVisible());

        Blasen::ueber(f.SSCommand[5]);
        Blasen::ueber(f.Label[3]);
        QVERIFY(!f.Text1->isVisible());
    }

    void pickerStatusLine() {
        Blasen k;
        QVERIFY(k.bereit);
        cards::ui::Form2& f = k.u.windows.form2();
        k.u.form1().menuAction("mDrogBearb")->trigger();
        QVERIFY(f.isVisible());
        f.Label1->setText("Suchbegriff nicht gefunden!");
        k.u.program.search.HINWEIS_HALTEN = 1;
        Blasen::ueber(f.Command1);
        QCOMPARE(f.Label1->text(), QString("Suchbegriff nicht gefunden!"));
        Blasen::ueber(f.Command2);
        QCOMPARE(f.Label1->text(), QString("Zurück"));
        k.u.program.options.HILFE_ANZEIGEN = 0;
        Blasen::ueber(f.Command3);
        QCOMPARE(f.Label1->text(), QString("Zurück"));
        Blasen::ueber(&f);
        QCOMPARE(f.Label1->text(), QString());
        QCOMPARE(k.u.program.search.HINWEIS_HALTEN, std::int16_t(0));
    }
};

QTEST_MAIN(CardHoverTest)
#include "card_hover_test.moc"

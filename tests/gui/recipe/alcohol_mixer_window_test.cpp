// The alcohol mixer: opened from the main menu, its boxes, keys and input rules, the sentence
// "&Berechnen" shows, "&Abbrechen" and the close box, F3, the resize rule and its colours.
#include "gui/recipe/alcohol_mixer_window.hpp"
#include "layout/layout_state.hpp"
#include "platform/label.hpp"
#include "support/access_key.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

using namespace velorin;
using recipe::ui::Form8;

class Form8Test : public QObject {
    Q_OBJECT

    test::Umgebung* u = nullptr;
    Form8* form = nullptr;

    QLineEdit* box(int n) const { return form->findChild<QLineEdit*>(QString("Text%1").arg(n)); }
    QString banner() const { return form->findChild<platform::Label*>("Label5")->text(); }
    QWidget* fokus() const { return form->focusWidget(); }
    void oeffnen() {
        u->form1().menuAction("mAlkMix")->trigger();
        QVERIFY(form->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void klicke(const char* knopf) {
        QTest::mouseClick(form->findChild<platform::SSCommand*>(knopf), Qt::LeftButton);
    }

  private slots:
    void init() {
        u = new test::Umgebung;
        form = &u->windows.form8();
        layout::FORMEN_MASS_WERTE(u->program.layout);
        u->windows.programmSchrittAusfuehrer().standardGroessenSetzen();
    }
    void cleanup() { delete u; }

    // Typed from the main menu on: 40 % wanted, 100 g at 70 %, a 20 % liquid to add.
    void computesFromTheMainMenu() {
        QVERIFY(!form->isVisible());
        u->windows.programmSchrittAusfuehrer().farbschemaSetzen(); // as the start-up leaves it
        oeffnen();
        QCOMPARE(form->windowTitle(),
                 QString(41, ' ') + "Velorin" + QString(4, ' ') + "ALKOHOL-MIXER");
        QCOMPARE(fokus(), box(1));
        QTest::keyClicks(box(1), "40");
        QTest::keyClick(box(1), Qt::Key_Return);
        QCOMPARE(fokus(), box(2));
        QTest::keyClicks(box(2), "100");
        QTest::keyClick(box(2), Qt::Key_Down);
        QTest::keyClicks(box(3), "70");
        QTest::keyClick(box(3), Qt::Key_Enter);
        QCOMPARE(fokus(), box(4));
        QTest::keyClicks(box(4), "20");
        const int beeps = u->services.beeps;
        klicke("Command1");
        QCOMPARE(banner(), QString("Um 40.0%ige Flüssigkeit zu erhalten, fügen Sie der 70.0%igen "
                                   "Flüssigkeit 150.0 g 20.0%ige Flüssigkeit hinzu."));
        QCOMPARE(fokus(), box(1));
        QCOMPARE(u->services.beeps, beeps + 1);
        // The sentence keeps to the banner's one line.
        const auto* label5 = form->findChild<platform::Label*>("Label5");
        QVERIFY(QFontMetrics(label5->font()).horizontalAdvance(banner()) <= label5->width());
        QVERIFY(test::artefaktSpeichern(*form, "form8.png"));
        // The boxes' texts are what was typed; Enter typed nothing into them.
        QCOMPARE(box(1)->text() + box(2)->text() + box(3)->text() + box(4)->text(),
                 QString("401007020"));
    }

    // "&Berechnen" by its access key from a box: the box is left first, as a click leaves it.
    void accessKeyLeavesTheBoxFirst() {
        oeffnen();
        test::Zugriffstaste taste(box(2), form->findChild<platform::SSCommand*>("Command1"));
        QCOMPARE(taste.druecken(Qt::Key_B), test::kWieEinKlick);
        QVERIFY(!banner().isEmpty());
    }

    void keysAndInputRules() {
        oeffnen();
        // Up goes back, the last box takes no Down or Enter.
        VELORIN_ABWARTEN(test::fokusSetzen(*box(4)));
        QTest::keyClick(box(4), Qt::Key_Down);
        QTest::keyClick(box(4), Qt::Key_Return);
        QCOMPARE(fokus(), box(4));
        for (int n = 4; n > 1; --n) {
            QTest::keyClick(box(n), Qt::Key_Up);
            QCOMPARE(fokus(), box(n - 1));
        }
        QTest::keyClick(box(1), Qt::Key_Up);
        QCOMPARE(fokus(), box(1));

        // A percentage above 100 becomes "100"; a comma ends the number.
        QTest::keyClicks(box(3), "150");
        QCOMPARE(box(3)->text(), QString("100"));
        QCOMPARE(form->werte().P1, 100.0F);
        box(2)->setText("12,5");
        QCOMPARE(form->werte().M1, 12.0F);
        box(1)->setText("-3");
        QCOMPARE(form->werte().GP, 1E-17F);
        box(2)->setText("-3");
        QCOMPARE(form->werte().M1, 0.0F);
        QCOMPARE(box(1)->maxLength(), 7);
    }

    // Nothing typed: every number of the sentence reads 0.0.
    void nothingTyped() {
        oeffnen();
        klicke("Command1");
        QCOMPARE(banner(), QString("Um 0.0%ige Flüssigkeit zu erhalten, fügen Sie der 0.0%igen "
                                   "Flüssigkeit 0.0 g 0.0%ige Flüssigkeit hinzu."));
    }

    // "&Abbrechen" and the close box hide the window and show the main window; the values
    // stay; while busy the menu command only beeps.
    void cancelAndCloseKeepTheValues() {
        oeffnen();
        box(1)->setText("40");
        klicke("Command2");
        QVERIFY(!form->isVisible());
        QVERIFY(u->form1().isVisible());
        oeffnen();
        QCOMPARE(box(1)->text(), QString("40"));
        QCOMPARE(form->werte().GP, 40.0F);
        form->close();
        QVERIFY(!form->isVisible());

        {
            const store::BusyHold busy(u->program.common);
            const int beeps = u->services.beeps;
            u->form1().menuAction("mAlkMix")->trigger();
            QVERIFY(!form->isVisible());
            QCOMPARE(u->services.beeps, beeps + 1);
        }
    }

    // Below the standard size it snaps back, a larger size is the user's; F3 gives the
    // standard size; the controls grow with the window.
    void resizeRuleAndF3() {
        oeffnen();
        const QSize standard(platform::twipsToPixels(8235, form->logicalDpiX()),
                             platform::twipsToPixels(3240, form->logicalDpiY()));
        QCOMPARE(form->frameGeometry().size(), standard);
        test::ziehen(*form, 6000, 2000);
        QCOMPARE(form->frameGeometry().size(), standard);
        const int breite = box(1)->width();
        test::ziehen(*form, 12000, 5000);
        QCOMPARE(
            u->program.layout.USER_BREITE_FORM[8],
            float(platform::pixelsToTwips(form->frameGeometry().width(), form->logicalDpiX())));
        QVERIFY(u->program.layout.USER_HOEHE_FORM[8] > 3240);
        QVERIFY(box(1)->width() > breite);
        QTest::keyClick(box(1), Qt::Key_F3);
        QCOMPARE(form->frameGeometry().size(), standard);
    }

    // Dark blue as designed; the colour scheme greys it.
    void colourScheme() {
        QCOMPARE(form->palette().color(QPalette::Window), QColor(0, 0, 128));
        u->windows.programmSchrittAusfuehrer().farbschemaSetzen();
        QCOMPARE(form->palette().color(QPalette::Window), QColor(192, 192, 192));
    }
};

QTEST_MAIN(Form8Test)
#include "alcohol_mixer_window_test.moc"

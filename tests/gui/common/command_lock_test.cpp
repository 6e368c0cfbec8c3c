// The command lock while a step holds the busy flag: a modal window the step shows takes its
// input, also in the lists it opens (a combo box's, a completer's, as the file dialog has);
// every other window beeps and takes nothing; Esc sets the abort flag, another key clears it.
#include "gui/common/command_lock.hpp"
#include "gui/common/window_services.hpp"
#include "layout/window_layout.hpp"
#include "store/common.hpp"
#include "support/fakes.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <exception>
#include <cstdint>

using namespace velorin;

// The window services as the lock uses them: the abort flag set on the common state. The lock
// asks for nothing else.
class Dienste : public gui::Fensterdienste {
  public:
    explicit Dienste(store::Common& common) : common(common) {}
    layout::ui::FensterAdapter& fenster() const override { std::terminate(); }
    layout::Fensterlayout fensterlayout() const override { std::terminate(); }
    print::Druck& druck() const override { std::terminate(); }
    const texts::EditorTexte& editorTexte() const override { std::terminate(); }
    void hilfeZeigen() override { std::terminate(); }
    void hauptfensterZeigen() override { std::terminate(); }
    void abbruchSetzen(std::int16_t wert) override { common.ESC_ABBRUCH = wert; }
    int meldung(const std::string& text, std::int32_t stil) override {
        return common.MELDUNG_ZEIGEN(text, stil);
    }
    store::BusyHold halten() override { return store::BusyHold(common); }

  private:
    store::Common& common;
};

// The control of the open list that takes the keys, as the desktop hands them to it.
QWidget* liste() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup->focusWidget() ? popup->focusWidget() : popup;
}

class CommandLockTest : public QObject {
    Q_OBJECT

  private slots:
    void aModalWindowTakesKeysInItsOwnLists() {
        test::DiensteMitCommon d;
        Dienste dienste(d.common);
        gui::Befehlssperre sperre(d.common, dienste);
        QLineEdit hinten; // a window of the program behind the step
        hinten.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hinten));

        QDialog dialog;
        QComboBox art(&dialog);
        art.addItems({"PDF-Dateien (*.pdf)", "Alle Dateien (*)"});
        QLineEdit name(&dialog);
        name.move(0, 40);
        QCompleter vorschlaege(QStringList{"Serienbriefe.pdf", "Sammelrechnung.pdf"}, &name);
        name.setCompleter(&vorschlaege);

        bool artListe = false, nameListe = false;
        int piepserDialog = -1, piepserHinten = -1;
        QString hintenText, vorschlag;
        const store::BusyHold halt(d.common);
        QTimer::singleShot(0, &dialog, [&] {
            const int vorher = d.services.beeps;
            // The combo box's list: down to the second entry and taken.
            art.setFocus();
            art.showPopup();
            artListe = QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
            if (artListe) {
                QTest::keyClick(liste(), Qt::Key_Down);
                QTest::keyClick(liste(), Qt::Key_Return);
            }
            // The completer's list under the name box: down to its first proposal.
            name.setFocus();
            QTest::keyClicks(&name, "S");
            nameListe =
                QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
            if (nameListe) {
                QTest::keyClick(liste(), Qt::Key_Down);
                vorschlag = vorschlaege.popup()->currentIndex().data().toString();
                vorschlaege.popup()->hide();
            }
            piepserDialog = d.services.beeps - vorher;
            // The window behind takes nothing and beeps once.
            QTest::keyClicks(&hinten, "x");
            hintenText = hinten.text();
            piepserHinten = d.services.beeps - vorher - piepserDialog;
            dialog.accept();
        });
        dialog.exec();

        QVERIFY(artListe);
        QVERIFY(nameListe);
        QCOMPARE(piepserDialog, 0);
        QCOMPARE(art.currentText(), QString("Alle Dateien (*)"));
        QCOMPARE(name.text(), QString("S"));
        QCOMPARE(vorschlag, QString("Serienbriefe.pdf"));
        QCOMPARE(hintenText, QString());
        QCOMPARE(piepserHinten, 1);
    }

    // Esc on a window behind asks the step to stop: it sets the abort flag, without a beep;
    // another key clears it and beeps. The desktop's close box does nothing while the step
    // runs, and closes the window once the step is over.
    void escAbortsAndTheCloseBoxWaits() {
        test::DiensteMitCommon d;
        Dienste dienste(d.common);
        gui::Befehlssperre sperre(d.common, dienste);
        QLineEdit hinten;
        hinten.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hinten));
        const auto schliessknopf = [&hinten] {
            QCloseEvent schliessen;
            QSpontaneKeyEvent::setSpontaneous(&schliessen);
            QCoreApplication::sendEvent(hinten.windowHandle(), &schliessen);
        };
        {
            const store::BusyHold halt(d.common);
            d.common.ESC_ABBRUCH = 0;
            QTest::keyClick(&hinten, Qt::Key_Escape);
            QCOMPARE(d.common.ESC_ABBRUCH, std::int16_t{1});
            QCOMPARE(d.services.beeps, 0);
            QTest::keyClick(&hinten, Qt::Key_X);
            QCOMPARE(d.common.ESC_ABBRUCH, std::int16_t{0});
            QCOMPARE(d.services.beeps, 1);
            QCOMPARE(hinten.text(), QString());

            schliessknopf();
            QCoreApplication::processEvents();
            QVERIFY(hinten.isVisible());
            QCOMPARE(d.services.beeps, 1);
        }
        schliessknopf();
        QTRY_VERIFY(!hinten.isVisible());
    }
};

QTEST_MAIN(CommandLockTest)
#include "command_lock_test.moc"

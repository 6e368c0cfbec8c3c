// The desktop services: a monotonic clock, today's date, the event-loop yield, how often a job
// shows its progress, and the decimal separator.
#include "platform/desktop_services.hpp"
#include "platform/message_box.hpp"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QTest>
#include <QTimer>

class DesktopServicesTest : public QObject {
    Q_OBJECT
  private slots:
    void clockIsMonotonicAndDateIsToday() {
        velorin::platform::DesktopServices s;
        const double a = s.now();
        QTest::qWait(5);
        QVERIFY(s.now() > a);
        const QDate d = QDate::currentDate();
        const auto t = s.today();
        QCOMPARE(t.year, d.year());
        QCOMPARE(t.month, d.month());
        QCOMPARE(t.day, d.day());
    }

    void yieldRunsPendingEvents() {
        velorin::platform::DesktopServices s;
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        s.yield();
        QVERIFY(ran);
    }

    // A job shows its progress at most every 30 ms of the clock: at the first asking, then
    // once 30 ms have passed since it last did, whatever was asked between.
    void progressIsDueAtMostEvery30Ms() {
        struct Uhr : velorin::platform::DesktopServices {
            double now() override { return sekunden; }
            double sekunden = 100.0;
        } s;
        const struct {
            double sekunden;
            bool faellig;
        } schritte[] = {{100.000, true}, {100.000, false}, {100.029, false},
                        {100.030, true}, {100.045, false}, {100.059, false},
                        {100.061, true}, {101.000, true},  {101.001, false}};
        for (const auto& schritt : schritte) {
            s.sekunden = schritt.sekunden;
            QCOMPARE(s.progressDue(), schritt.faellig);
        }
    }

    // Numbers shown to the user take the separator of the desktop's language.
    void decimalSeparatorOfTheLanguage() {
        using velorin::platform::decimalSeparator;
        QCOMPARE(decimalSeparator(QLocale(QLocale::German, QLocale::Germany)), std::string(","));
        QCOMPARE(decimalSeparator(QLocale(QLocale::English, QLocale::UnitedStates)),
                 std::string("."));
    }

    // The core's messages come up as the program's message box and return its answer.
    void showAsksTheMessageBox() {
        velorin::platform::DesktopServices s;
        velorin::platform::MessageBoxResponder responder({velorin::platform::kPressEnter});
        QCOMPARE(s.show("Daten speichern?", velorin::store::kStyleWarningNo, " Velorin"),
                 int(velorin::store::kNo));
        QVERIFY(responder.done());
        QCOMPARE(responder.shown().front().title, QString(" Velorin"));
        QCOMPARE(responder.shown().front().buttons, (QStringList{"&Ja", "&Nein"}));
    }
};

QTEST_MAIN(DesktopServicesTest)
#include "desktop_services_test.moc"

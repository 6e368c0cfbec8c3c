// The message box: style numbers to icon, buttons and default, the shown box, its line
// breaks and width, and its answers.
#include "platform/message_box.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "search/search_texts.hpp"
#include "store/captions.hpp"
#include "store/database.hpp"
#include "store/services.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <vector>

using velorin::platform::kNoAnswer;
using velorin::platform::kPressEnter;
using velorin::platform::kPressEscape;
using velorin::platform::messageBoxLayout;
using velorin::platform::MessageBoxResponder;
using velorin::platform::showMessageBox;
namespace store = velorin::store;

// Registers the vector with Qt's meta-type system so that QTest::addColumn<std::vector<int>> and
// QFETCH can carry it in the test data; without this line the "answers" column would not compile.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The lines the box shows its text in: the height of the text over the font's line spacing.
int shownLines(const velorin::platform::ShownMessage& seen) {
    // Rounds instead of truncating, so a few pixels of margin inside the measured text size still
    // count as whole lines: a height of 35 px at a line spacing of 17 px gives 2.06, rounded to 2
    // lines.
    const QFontMetrics fm(seen.textFont);
    return qRound(double(seen.textSize.height()) / fm.lineSpacing());
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that the slot of the
// same name without that suffix runs once each, reading its columns with QFETCH.
class MessageBoxTest : public QObject {
    Q_OBJECT
  private slots:
    // One row per style number: the icon expected, the answers in button order, the answer of the
    // default button, and the answer of Esc, where kNoAnswer means Esc gives no answer at all.
    void styleLayout_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("icon");
        QTest::addColumn<std::vector<int>>("answers");
        QTest::addColumn<int>("defaultAnswer");
        QTest::addColumn<int>("escapeAnswer");

        // The answers are compared as the store's codes in button order, so a box whose buttons
        // come in a different order fails even if it holds the same set.
        const std::vector<int> ok{store::kOk};
        const std::vector<int> yesNo{store::kYes, store::kNo};
        const std::vector<int> yesNoCancel{store::kYes, store::kNo, store::kCancel};
        const int none = QMessageBox::NoIcon;
        const int question = QMessageBox::Question;
        const int warning = QMessageBox::Warning;
        QTest::newRow("0 notice") << 0 << none << ok << int(store::kOk) << int(store::kOk);
        QTest::newRow("16 stop") << 16 << int(QMessageBox::Critical) << ok << int(store::kOk)
                                 << int(store::kOk);
        QTest::newRow("32 about") << 32 << question << ok << int(store::kOk) << int(store::kOk);
        QTest::newRow("36 question") << 36 << question << yesNo << int(store::kYes) << kNoAnswer;
        QTest::newRow("48 warning") << 48 << warning << ok << int(store::kOk) << int(store::kOk);
        QTest::newRow("52 continue") << 52 << warning << yesNo << int(store::kYes) << kNoAnswer;
        QTest::newRow("292 question, No default")
            << 292 << question << yesNo << int(store::kNo) << kNoAnswer;
        QTest::newRow("308 warning, No default")
            << 308 << warning << yesNo << int(store::kNo) << kNoAnswer;
        QTest::newRow("563 Yes/No/Cancel, Cancel default")
            << 563 << warning << yesNoCancel << int(store::kCancel) << int(store::kCancel);
        // A third-button default on a two-button box falls back to the first.
        QTest::newRow("516 Yes/No, default out of range")
            << 516 << none << yesNo << int(store::kYes) << kNoAnswer;
        QTest::newRow("2 unsupported buttons give OK")
            << 2 << none << ok << int(store::kOk) << int(store::kOk);
    }

    // Checks only the pure mapping from messageBoxLayout; no box is shown here, so this test needs
    // no responder.
    void styleLayout() {
        QFETCH(int, style);
        QFETCH(int, icon);
        QFETCH(std::vector<int>, answers);
        QFETCH(int, defaultAnswer);
        QFETCH(int, escapeAnswer);
        const auto layout = messageBoxLayout(style);
        QCOMPARE(int(layout.icon), icon);
        QCOMPARE(layout.answers, answers);
        QCOMPARE(layout.defaultAnswer, defaultAnswer);
        QCOMPARE(layout.escapeAnswer, escapeAnswer);
    }

    // The box on screen: German buttons in the classic order, the default button focused,
    // and the answer of a click, Enter or Esc.
    void shownBox_data() {
        // The action column holds either an answer code, which clicks the button giving that
        // answer, or kPressEnter or kPressEscape; for example, "292 Enter" expects "&Nein" as the
        // default, so Enter answers kNo.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<int>("answer");

        const QStringList ok{"OK"};
        const QStringList yesNo{"&Ja", "&Nein"};
        const QStringList yesNoCancel{"&Ja", "&Nein", "Abbrechen"};
        QTest::newRow("0 Enter") << 0 << kPressEnter << ok << "OK" << int(store::kOk);
        QTest::newRow("48 Esc") << 48 << kPressEscape << ok << "OK" << int(store::kOk);
        QTest::newRow("36 Ja") << 36 << int(store::kYes) << yesNo << "&Ja" << int(store::kYes);
        QTest::newRow("36 Nein") << 36 << int(store::kNo) << yesNo << "&Ja" << int(store::kNo);
        QTest::newRow("36 Enter") << 36 << kPressEnter << yesNo << "&Ja" << int(store::kYes);
        QTest::newRow("292 Enter") << 292 << kPressEnter << yesNo << "&Nein" << int(store::kNo);
        QTest::newRow("308 Enter") << 308 << kPressEnter << yesNo << "&Nein" << int(store::kNo);
        QTest::newRow("308 Ja") << 308 << int(store::kYes) << yesNo << "&Nein" << int(store::kYes);
        QTest::newRow("563 Enter")
            << 563 << kPressEnter << yesNoCancel << "Abbrechen" << int(store::kCancel);
        QTest::newRow("563 Esc") << 563 << kPressEscape << yesNoCancel << "Abbrechen"
                                 << int(store::kCancel);
        QTest::newRow("563 Nein") << 563 << int(store::kNo) << yesNoCancel << "Abbrechen"
                                  << int(store::kNo);
        QTest::newRow("563 Ja") << 563 << int(store::kYes) << yesNoCancel << "Abbrechen"
                                << int(store::kYes);
    }

    void shownBox() {
        QFETCH(int, style);
        QFETCH(int, action);
        QFETCH(QStringList, buttons);
        QFETCH(QString, defaultButton);
        QFETCH(int, answer);

        // The responder is set up before the box opens, takes the list of actions to apply, and
        // records what each box showed in shown(); this row has just one action, so done() is
        // expected to be true once the box returns.
        MessageBoxResponder responder({action});
        QCOMPARE(showMessageBox(nullptr, "Programm wirklich verlassen?", style, " Velorin"),
                 answer);
        QVERIFY(responder.done());
        const auto& seen = responder.shown().front();
        QCOMPARE(seen.title, QString(" Velorin"));
        QCOMPARE(seen.text, QString("Programm wirklich verlassen?"));
        QCOMPARE(int(seen.icon), int(messageBoxLayout(style).icon));
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.defaultButton, defaultButton);
        // The default button must also hold the focus, so that Enter presses the same button that
        // the layout names as the default.
        QCOMPARE(seen.focusButton, defaultButton);
    }

    // Esc and the window's close on the shown box: Cancel where offered, OK on an OK box; a
    // Yes/No box stays open until the user chooses, here "Nein".
    void escapeAndClose_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("escapeAnswer"); // kNoAnswer: Esc and the close do nothing
        QTest::newRow("0 OK") << 0 << int(store::kOk);
        QTest::newRow("48 OK, warning") << 48 << int(store::kOk);
        QTest::newRow("1 OK/Cancel") << 1 << int(store::kCancel);
        QTest::newRow("36 Yes/No") << 36 << kNoAnswer;
        QTest::newRow("52 Yes/No, warning") << 52 << kNoAnswer;
        QTest::newRow("292 Yes/No, No default") << 292 << kNoAnswer;
        QTest::newRow("308 Yes/No, warning, No default") << 308 << kNoAnswer;
        QTest::newRow("3 Yes/No/Cancel") << 3 << int(store::kCancel);
        QTest::newRow("563 Yes/No/Cancel, Cancel default") << 563 << int(store::kCancel);
    }
    void escapeAndClose() {
        QFETCH(int, style);
        QFETCH(int, escapeAnswer);
        // Where Esc gives no answer, the box stays open and the responder's second action, kNo,
        // has to answer it; for style 36, answered is false, the result is kNo, and shown() holds
        // two entries.
        const bool answered = escapeAnswer != kNoAnswer;
        const int answer = answered ? escapeAnswer : int(store::kNo);
        {
            // In the answered case the Esc closes the box at once and the kNo action is left
            // unused; so shown() has one entry and that entry did not stay open.
            MessageBoxResponder responder({kPressEscape, int(store::kNo)});
            QCOMPARE(showMessageBox(nullptr, "Text wurde geändert - Änderungen speichern?", style,
                                    " Velorin"),
                     answer);
            QCOMPARE(responder.shown().size(), std::size_t(answered ? 1 : 2));
            QCOMPARE(responder.shown().front().stayedOpen, !answered);
        }
        {
            // The window's close, then "Nein" where the box is still there.
            bool offen = false;
            // A 10 ms timer polls until the modal box is up, because showMessageBox blocks and
            // only its event loop can run code while the box is on screen.
            QTimer schliessen;
            QObject::connect(&schliessen, &QTimer::timeout, [&] {
                // Until the box appears, activeModalWidget() may be null or something other than a
                // QMessageBox; the timer simply waits for the next tick.
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible()) return;
                // Stopping the timer first means the close and the click happen once, even though
                // the click itself returns to the event loop.
                schliessen.stop();
                box->close();
                // A box that is still visible after close() refused the close; offen records that,
                // and the test then expects it only for Yes/No styles.
                offen = box->isVisible();
                if (!offen) return;
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == "&Nein") b->click();
            });
            schliessen.start(10);
            QCOMPARE(showMessageBox(nullptr, "Programm wirklich verlassen?", style, " Velorin"),
                     answer);
            QCOMPARE(offen, !answered);
        }
    }

    // A responder whose last answer is Esc on a Yes/No box closes it without an answer.
    void escapeAsTheLastAnswerEndsTheBox() {
        // With Esc as its only action on a Yes/No box, the responder would otherwise leave the box
        // open with nothing left to answer it; the expected result here is kNoAnswer, with the box
        // marked as having stayed open.
        MessageBoxResponder responder({kPressEscape});
        QCOMPARE(showMessageBox(nullptr, "Daten speichern?", 36, " Velorin"), kNoAnswer);
        QVERIFY(responder.done());
        QVERIFY(responder.shown().front().stayedOpen);
    }

    // UTF-8 arrives as such, angle brackets stay text, CR and CR LF break lines.
    void textIsPlainUtf8WithLineBreaks() {
        MessageBoxResponder responder({kPressEnter});
        // The double CR must give two line breaks, and the angle brackets must reach the shown
        // text unchanged instead of being read as markup.
        const std::string text = "beträgt 1,5 MB\r\rWählen Sie <Toolbox, Convert, Prüfen>\r\nEnde";
        showMessageBox(nullptr, text, 48, " Velorin");
        QVERIFY(responder.done());
        QCOMPARE(
            responder.shown().front().text,
            QString::fromUtf8("beträgt 1,5 MB\n\nWählen Sie <Toolbox, Convert, Prüfen>\nEnde"));
    }

    // CR LF and LF CR are one line break each, a lone CR or LF one break.
    void lineBreaks_data() {
        // Each row pairs raw text with the text expected in the box; "LF CR LF CR" gives two
        // breaks because each LF CR pair counts once.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a\nb";
        QTest::newRow("LF CR") << "a\n\rb"
                               << "a\nb";
        QTest::newRow("CR CR") << "a\r\rb"
                               << "a\n\nb";
        QTest::newRow("LF") << "a\nb"
                            << "a\nb";
        QTest::newRow("CR LF CR LF") << "a\r\n\r\nb"
                                     << "a\n\nb";
        QTest::newRow("LF CR LF CR") << "a\n\r\n\rb"
                                     << "a\n\nb";
    }
    void lineBreaks() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        MessageBoxResponder responder({kPressEnter});
        // toStdString() yields UTF-8, which is the form showMessageBox takes its text in.
        showMessageBox(nullptr, text.toStdString(), 0, " Velorin");
        QVERIFY(responder.done());
        QCOMPARE(responder.shown().front().text, shown);
    }

    // The quick-search end message shows its two lines as they are, each on one line, in a
    // box no wider than the screen.
    void quickSearchEndMessageInItsTwoLines_data() {
        // The set is kept as an int, so the column needs no meta-type for the enum; the test casts
        // it back with store::DbSet(set).
        QTest::addColumn<int>("set");
        QTest::newRow("PHYTO") << int(store::DbSet::Phyto);
        QTest::newRow("HOM") << int(store::DbSet::Hom);
        QTest::newRow("AYURVEDA") << int(store::DbSet::Ayurveda);
        QTest::newRow("TCM") << int(store::DbSet::Tcm);
        QTest::newRow("NUTRIMENTE") << int(store::DbSet::Nutrimente);
    }
    void quickSearchEndMessageInItsTwoLines() {
        QFETCH(int, set);
        const std::string text =
            velorin::search::suchEndeMeldung(store::kDrogen, store::DbSet(set), 1);
        MessageBoxResponder responder({kPressEnter});
        showMessageBox(nullptr, text, 0, " Velorin");
        QVERIFY(responder.done());
        const auto& seen = responder.shown().front();
        const QStringList lines = seen.text.split('\n');
        QCOMPARE(lines.size(), 2);
        // The message carries its own break after a hyphen, in one of two forms; the box must keep
        // that break as it is and not rewrap the message.
        QVERIFY(lines[0].endsWith("beendet - Rezep-") || lines[0].endsWith("-  Rezeptur-"));
        const QFontMetrics fm(seen.textFont);
        // Every line has to fit the text width and the text has to measure exactly two lines, so
        // the box added no wrap of its own.
        for (const QString& line : lines)
            QVERIFY2(fm.horizontalAdvance(line) <= seen.textSize.width(), qPrintable(line));
        QCOMPARE(shownLines(seen), 2);
        QVERIFY(seen.boxSize.width() <= seen.screenSize.width());
    }

    // The repertorisation hint wraps between words at a readable width: no line wider than
    // about 60 average characters, every word whole, the counter line after the empty line.
    void repertorisationMessageWrapsReadably() {
        // The counter line has 67 leading blanks, and the endsWith check below requires them to
        // survive unchanged after the empty line.
        const QString counter = QString(67, ' ') + "Diese Meldung wird noch 11 mal angezeigt.";
        const std::string text =
            "Die Repertorisation war erfolgreich - bitte wählen Sie als nächstes den Knopf "
            "[Bearbeiten], danach klicken Sie versuchsweise auf einen Namen in der rechten Liste "
            "und wählen dann [Vollinformation]. Die Namen, die in der Liste mehrfach auftauchen, "
            "sind die Datensätze mit den meisten Treffern bzw. Übereinstimmungen.\r\n\r\n" +
            counter.toStdString();
        MessageBoxResponder responder({kPressEnter});
        showMessageBox(nullptr, text, 0, " Velorin");
        QVERIFY(responder.done());
        const auto& seen = responder.shown().front();
        QVERIFY(seen.text.endsWith("\n\n" + counter));
        const QFontMetrics fm(seen.textFont);
        // The readable width lies between 50 and 62 average character widths; with an average of 7
        // px that is 350 to 434 px.
        QVERIFY(seen.textSize.width() <= 62 * fm.averageCharWidth());
        QVERIFY(seen.textSize.width() >= 50 * fm.averageCharWidth());
        // If every whitespace-separated word fits within the text width, no word was split across
        // two lines.
        for (const QString& wort : seen.text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            QVERIFY2(fm.horizontalAdvance(wort) <= seen.textSize.width(), qPrintable(wort));
        // The long paragraph wraps to several lines, and the empty line and the counter line
        // follow it, which gives at least 6 lines.
        QVERIFY(shownLines(seen) >= 6);
        QVERIFY(seen.boxSize.width() < seen.screenSize.width());
    }

    // A word longer than the readable width stands whole: the box grows to it.
    void longWordStandsWhole() {
        // This word is 3 + 70 + 10 = 83 characters long, wider than the readable width, so the
        // text has to grow to fit it.
        const QString wort = "C:/" + QString(70, 'x') + "/DATV1.MED";
        MessageBoxResponder responder({kPressEnter});
        showMessageBox(nullptr, ("Die Datei " + wort + " fehlt.").toStdString(), 48, " Velorin");
        QVERIFY(responder.done());
        const auto& seen = responder.shown().front();
        const QFontMetrics fm(seen.textFont);
        QVERIFY(fm.horizontalAdvance(wort) <= seen.textSize.width());
        QVERIFY(shownLines(seen) >= 2); // wrapped beside the word, not inside it
    }

    // A box shown during a long action has the normal pointer; the hourglass returns after.
    void arrowPointerOverBusyPointer() {
        // Constructing busy puts the wait cursor in place, as the checks after the box show;
        // during starts at BlankCursor, so if the timer never runs, the test fails.
        velorin::platform::QtBusyPointer busy;
        Qt::CursorShape during = Qt::BlankCursor;
        // The zero timer fires from the event loop that runs while the box is shown, so it reads
        // the cursor as it is over the box.
        QTimer::singleShot(0, [&] {
            if (QApplication::overrideCursor()) during = QApplication::overrideCursor()->shape();
        });
        MessageBoxResponder responder({kPressEnter});
        showMessageBox(nullptr, "Datei nicht vorhanden", 48, " Velorin");
        QCOMPARE(during, Qt::ArrowCursor);
        // After the box has closed, the override cursor must be the wait cursor again.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }

    // Several boxes in a row are answered in turn.
    void responderAnswersInTurn() {
        // The actions are used one per box, in order: No on 308, Esc on 563 (which gives Cancel)
        // and Yes on 36; shown() then holds all three boxes in turn.
        MessageBoxResponder responder({int(store::kNo), kPressEscape, int(store::kYes)});
        QCOMPARE(showMessageBox(nullptr, "eins", 308, " Velorin"), int(store::kNo));
        QCOMPARE(showMessageBox(nullptr, "zwei", 563, " Velorin"), int(store::kCancel));
        QCOMPARE(showMessageBox(nullptr, "drei", 36, " Velorin"), int(store::kYes));
        QCOMPARE(responder.shown().size(), std::size_t(3));
        QCOMPARE(responder.shown()[1].text, QString("zwei"));
    }
};

// QTEST_MAIN builds the main function with a QApplication, which the widget and cursor tests need.
QTEST_MAIN(MessageBoxTest)
#include "platform_message_box_test.moc"

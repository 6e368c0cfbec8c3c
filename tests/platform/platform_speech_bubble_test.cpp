// The cards' speech bubble: its look, its text measured and placed in pixels, its Timer1 and
// its mouse moves.
#include "platform/design_units.hpp"
#include "platform/speech_bubble.hpp"

#include <QSignalSpy>
#include <QTest>

using namespace velorin::platform;

namespace {

// Fires the timer as its interval running out would.
void tick(QTimer& timer) {
    QVERIFY(QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection));
}

} // namespace

class SpeechBubbleTest : public QObject {
    Q_OBJECT
  private slots:
    // Grey with black text in "MS Sans Serif" 8.25, whatever the window's font; sized by the
    // caller to the text's width plus one, it shows the whole text with its blanks.
    void lookAndMeasure() {
        QWidget card;
        card.resize(800, 600);
        QFont big("DejaVu Serif");
        big.setPointSize(24);
        card.setFont(big);
        QtSpeechBubble bubble(&card);
        QCOMPARE(bubble.font().family(), QString("MS Sans Serif"));
        QCOMPARE(bubble.font().pointSizeF(), 8.25);
        QCOMPARE(bubble.backColor(), 0xC0C0C0u);

        const QString text = " Speichern des Datensatzes ";
        const int w = bubble.textWidth(text);
        QVERIFY(w < QFontMetrics(big).horizontalAdvance(text));
        QVERIFY(bubble.textWidth("  ") > 0); // an empty text gives a bubble of two blanks
        bubble.setText(text);
        bubble.setPlace(120, 23.1, w + 1, 8.25);
        QCOMPARE(bubble.geometry(), QRect(120, 23, w + 1, 8));
        QCOMPARE(bubble.text(), text);

        // At the height of a line, every column of ink lies inside, after the leading blank.
        const int line = bubble.fontMetrics().height();
        bubble.setPlace(0, 0, w + 1, line);
        const QImage img = bubble.grab().toImage();
        const QColor grey(192, 192, 192);
        int left = -1;
        int right = -1;
        bool black = false;
        for (int x = 0; x < img.width(); ++x) {
            for (int y = 0; y < img.height(); ++y) {
                const QColor c = img.pixelColor(x, y);
                if (c == grey) continue;
                if (left < 0) left = x;
                right = x;
                black = black || c == QColor(Qt::black);
            }
        }
        QVERIFY(black);
        QCOMPARE(img.pixelColor(0, 0), grey);
        QVERIFY(left >= bubble.textWidth(" ") - 1);
        QVERIFY(right < w - bubble.textWidth(" ") + 2);

        bubble.setBackColor(0xE0E0E0);
        QCOMPARE(bubble.grab().toImage().pixelColor(0, 0), QColor(224, 224, 224));
    }

    // Timer1 runs from the start with 3700 ms; its tick hides the bubble and stops it. Started
    // again by the window, the next tick does the same.
    void timerHidesAndStops() {
        QWidget card;
        QtSpeechBubble bubble(&card);
        card.show();
        QVERIFY(bubble.isVisible());
        QCOMPARE(bubble.timer1().interval(), 3700);
        QVERIFY(bubble.timer1().isActive());

        tick(bubble.timer1());
        QVERIFY(!bubble.isVisible());
        QVERIFY(!bubble.timer1().isActive());

        bubble.show();
        bubble.timer1().start();
        tick(bubble.timer1());
        QVERIFY(!bubble.isVisible());
        QVERIFY(!bubble.timer1().isActive());
    }

    void mouseMoves() {
        QWidget card;
        card.resize(300, 200);
        QtSpeechBubble bubble(&card);
        bubble.setPlace(20, 20, 100, 14);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QSignalSpy moved(&bubble, &QtSpeechBubble::mouseMove);
        QTest::mouseMove(&bubble, QPoint(30, 5));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.last(), (QList<QVariant>{30, 5}));
        QVERIFY(bubble.focusPolicy() == Qt::NoFocus);
    }
};

QTEST_MAIN(SpeechBubbleTest)
#include "platform_speech_bubble_test.moc"

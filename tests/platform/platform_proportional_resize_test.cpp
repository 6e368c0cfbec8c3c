// The window-resize control: registered controls keep their places in proportion to the
// window's size, run-time places included; switched off, resizing moves nothing.
#include "platform/proportional_resize.hpp"

#include <QTest>

using namespace velorin::platform;

namespace {

// A window designed at 400 x 300 pixels: a box, a frame with a control inside it, and a
// control the resize control does not know.
struct Window {
    QWidget window;
    QWidget* box = new QWidget(&window);
    QWidget* frame = new QWidget(&window);
    QWidget* inFrame = new QWidget(frame);
    QWidget* excluded = new QWidget(&window);
    ProportionalResize resize;

    explicit Window(bool on = true) : resize(&window, QSize(400, 300), on) {
        window.resize(400, 300);
        box->setGeometry(10, 20, 100, 30);
        frame->setGeometry(200, 100, 150, 120);
        inFrame->setGeometry(10, 10, 50, 20);
        excluded->setGeometry(5, 250, 80, 20);
        resize.add(box, QRectF(10, 20, 100, 30));
        resize.add(frame);
        resize.add(inFrame);
        window.show();
    }
    // The window's inside takes the size, as a user's drag would give it.
    void sizeTo(int width, int height) {
        window.resize(width, height);
        QTRY_COMPARE(window.size(), QSize(width, height));
    }
};

} // namespace

class ProportionalResizeTest : public QObject {
    Q_OBJECT
  private slots:
    // Left and width follow the width, top and height the height; a control in a frame keeps
    // its place in the frame in proportion; fonts and unregistered controls stay.
    void scalesWithTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("inFrame");

        QTest::newRow("doubled") << QSize(800, 600) << QRect(20, 40, 200, 60)
                                 << QRect(400, 200, 300, 240) << QRect(20, 20, 100, 40);
        QTest::newRow("wider only") << QSize(600, 300) << QRect(15, 20, 150, 30)
                                    << QRect(300, 100, 225, 120) << QRect(15, 10, 75, 20);
        QTest::newRow("back to designed") << QSize(400, 300) << QRect(10, 20, 100, 30)
                                          << QRect(200, 100, 150, 120) << QRect(10, 10, 50, 20);
    }

    void scalesWithTheWindow() {
        QFETCH(QSize, size);
        QFETCH(QRect, box);
        QFETCH(QRect, frame);
        QFETCH(QRect, inFrame);

        Window w;
        const QFont font = w.box->font();
        // Through an odd size first: the places come from the design, not from the last step.
        w.sizeTo(533, 411);
        w.sizeTo(size.width(), size.height());
        QCOMPARE(w.box->geometry(), box);
        QCOMPARE(w.frame->geometry(), frame);
        QCOMPARE(w.inFrame->geometry(), inFrame);
        QCOMPARE(w.excluded->geometry(), QRect(5, 250, 80, 20));
        QCOMPARE(w.box->font(), font);
    }

    // Controls that touch as designed still touch at any size: each edge is scaled on its own.
    void neighboursStayTouching() {
        Window w;
        QWidget left(&w.window);
        QWidget right(&w.window);
        w.resize.add(&left, QRectF(0, 0, 33, 10));
        w.resize.add(&right, QRectF(33, 0, 33, 10));
        for (const int width : {599, 601, 613, 777}) {
            w.sizeTo(width, 300);
            QCOMPARE(left.geometry().right() + 1, right.geometry().left());
        }
    }

    // A place set at run time is the control's place at that size, and stays in proportion.
    void runTimePlaceKeptInProportion() {
        Window w;
        w.sizeTo(800, 600);
        w.resize.setPlace(w.box, QRectF(50, 80, 100, 40));
        QCOMPARE(w.box->geometry(), QRect(50, 80, 100, 40));
        w.sizeTo(400, 300);
        QCOMPARE(w.box->geometry(), QRect(25, 40, 50, 20));
        w.sizeTo(1200, 900);
        QCOMPARE(w.box->geometry(), QRect(75, 120, 150, 60));

        // A control placed first at run time is registered by it.
        w.resize.setPlace(w.excluded, QRectF(30, 60, 90, 30));
        w.sizeTo(600, 450);
        QCOMPARE(w.excluded->geometry(), QRect(15, 30, 45, 15));

        // Registered where it stands at the current size.
        QWidget later(&w.window);
        later.setGeometry(60, 90, 30, 30);
        w.resize.add(&later);
        w.sizeTo(400, 300);
        QCOMPARE(later.geometry(), QRect(40, 60, 20, 20));
        w.resize.remove(&later);
        w.sizeTo(800, 600);
        QCOMPARE(later.geometry(), QRect(40, 60, 20, 20));
    }

    // Switched off (the wizard as designed), a resize moves nothing; the re-layout places the
    // controls for the current size; switched on, the next resize scales again.
    void onOffAndRelayout() {
        Window w(false);
        QVERIFY(!w.resize.isOn());
        w.sizeTo(800, 600);
        QCOMPARE(w.box->geometry(), QRect(10, 20, 100, 30));
        w.resize.relayout();
        QCOMPARE(w.box->geometry(), QRect(20, 40, 200, 60));
        QCOMPARE(w.inFrame->geometry(), QRect(20, 20, 100, 40));

        w.resize.setOn(true);
        QVERIFY(w.resize.isOn());
        w.sizeTo(600, 450);
        QCOMPARE(w.box->geometry(), QRect(15, 30, 150, 45));
        w.resize.setOn(false);
        w.sizeTo(400, 300);
        QCOMPARE(w.box->geometry(), QRect(15, 30, 150, 45));
    }
};

QTEST_MAIN(ProportionalResizeTest)
#include "platform_proportional_resize_test.moc"

// The 3-D panel, command button and frame: bevel painting, colours, mouse signals, the
// button's click by mouse, keyboard and accelerator.
#include "platform/design_units.hpp"
#include "platform/threed_controls.hpp"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace velorin::platform;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);

QImage picture(QWidget& w) {
    return w.grab().toImage();
}

std::unique_ptr<ThreeDControl> makeControl(const QString& kind, QWidget* parent) {
    if (kind == "panel") return std::make_unique<SSPanel>(QString(), parent);
    if (kind == "command") return std::make_unique<SSCommand>(QString(), parent);
    return std::make_unique<SSFrame>(QString(), parent);
}

// A window for the controls under test, shown and active.
struct TestWindow : QWidget {
    TestWindow() { resize(600, 400); }
    bool showActive() {
        show();
        return QTest::qWaitForWindowActive(this);
    }
};

} // namespace

class ThreeDControlsTest : public QObject {
    Q_OBJECT
  private slots:
    // Raised: light above and left, dark below and right; inset the other way round. The
    // command button keeps its black outline and bevels inside it; the frame is etched.
    void bevelIsPainted_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("bevel");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QColor>("topLeftColor");
        QTest::addColumn<QColor>("bottomRightColor");

        const QColor back = colorFromBgr(0x808000);
        QTest::newRow("panel raised")
            << "panel" << int(kBevelRaised) << QPoint(0, 0) << kWhite << kGrey;
        QTest::newRow("panel inset")
            << "panel" << int(kBevelInset) << QPoint(0, 0) << kGrey << kWhite;
        QTest::newRow("panel flat") << "panel" << int(kBevelNone) << QPoint(0, 0) << back << back;
        QTest::newRow("command raised")
            << "command" << int(kBevelRaised) << QPoint(1, 1) << kWhite << kGrey;
        QTest::newRow("command inset")
            << "command" << int(kBevelInset) << QPoint(1, 1) << kGrey << kGrey;
        QTest::newRow("frame etched in")
            << "frame" << int(kBevelInset) << QPoint(0, 0) << kGrey << kWhite;
        QTest::newRow("frame etched out")
            << "frame" << int(kBevelRaised) << QPoint(0, 0) << kWhite << kGrey;
    }

    void bevelIsPainted() {
        QFETCH(QString, kind);
        QFETCH(int, bevel);
        QFETCH(QPoint, topLeft);
        QFETCH(QColor, topLeftColor);
        QFETCH(QColor, bottomRightColor);

        auto control = makeControl(kind, nullptr);
        control->resize(60, 30);
        control->setBackColor(0x808000);
        control->setBevelOuter(bevel);
        QCOMPARE(control->bevelOuter(), bevel);
        const QImage img = picture(*control);
        const QPoint bottomRight(59 - topLeft.x(), 29 - topLeft.y());
        QCOMPARE(img.pixelColor(topLeft), topLeftColor);
        QCOMPARE(img.pixelColor(bottomRight), bottomRightColor);
        QCOMPARE(img.pixelColor(30, 15), colorFromBgr(0x808000));
        if (kind == "command") QCOMPARE(img.pixelColor(0, 0), QColor(Qt::black));
    }

    // The caption is drawn in the fore colour, "&" marks are not drawn as such.
    void captionInForeColor() {
        SSPanel panel("&Drogen");
        panel.resize(120, 30);
        panel.setBackColor(0x808000);
        panel.setForeColor(0xFFFFFF);
        QCOMPARE(panel.caption(), QString("&Drogen"));
        const QImage img = picture(panel);
        // Text pixels: light on the teal ground (whose red is 0), inside the bevel.
        int text = 0;
        for (int y = 4; y < 26; ++y) {
            for (int x = 4; x < 116; ++x) {
                if (img.pixelColor(x, y).red() > 160) ++text;
            }
        }
        QVERIFY(text > 20);
        QCOMPARE(panel.sizeHint().width(), SSPanel("Drogen").sizeHint().width());
    }

    void panelMouseSignals() {
        TestWindow window;
        SSPanel panel("Drogen", &window);
        panel.setGeometry(10, 10, 115, 25);
        QVERIFY(window.showActive());

        QSignalSpy down(&panel, &ThreeDControl::mouseDown);
        QSignalSpy move(&panel, &ThreeDControl::mouseMove);
        QSignalSpy up(&panel, &ThreeDControl::mouseUp);
        QSignalSpy clicked(&panel, &ThreeDControl::clicked);

        QTest::mouseMove(&panel, QPoint(20, 8));
        QCOMPARE(move.size(), 1);
        QCOMPARE(move.last(), (QList<QVariant>{20, 8}));

        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(5, 6));
        QCOMPARE(down.size(), 1);
        QCOMPARE(down.last(), (QList<QVariant>{QVariant::fromValue(Qt::LeftButton), 5, 6}));
        QCOMPARE(clicked.size(), 0);
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(7, 9));
        QCOMPARE(up.size(), 1);
        QCOMPARE(up.last(), (QList<QVariant>{QVariant::fromValue(Qt::LeftButton), 7, 9}));
        QCOMPARE(clicked.size(), 1);

        // Released outside: the mouse-up still comes, the click does not.
        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(5, 6));
        QTest::mouseMove(&panel, QPoint(200, 100));
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(up.size(), 2);
        QCOMPARE(clicked.size(), 1);

        // The right button reports down and up but does not click.
        QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(5, 6));
        QCOMPARE(down.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(up.size(), 3);
        QCOMPARE(clicked.size(), 1);

        // A disabled panel reports nothing.
        panel.setEnabled(false);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(5, 6));
        QCOMPARE(down.size(), 3);
        QCOMPARE(clicked.size(), 1);
    }

    // The button shows pushed in only while the held mouse is over it, and clicks only on a
    // release over it.
    void commandMouseClick() {
        TestWindow window;
        SSCommand command("&Suchen", &window);
        command.setGeometry(10, 10, 97, 31);
        QVERIFY(window.showActive());
        QSignalSpy clicked(&command, &ThreeDControl::clicked);

        QTest::mousePress(&command, Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(command.isDown());
        QCOMPARE(picture(command).pixelColor(1, 1), kGrey);
        QTest::mouseMove(&command, QPoint(200, 150));
        QVERIFY(!command.isDown());
        QCOMPARE(picture(command).pixelColor(1, 1), kWhite);
        QTest::mouseRelease(&command, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(clicked.size(), 0);

        QTest::mousePress(&command, Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseMove(&command, QPoint(200, 150));
        QTest::mouseMove(&command, QPoint(30, 12));
        QVERIFY(command.isDown());
        QTest::mouseRelease(&command, Qt::LeftButton, {}, QPoint(30, 12));
        QVERIFY(!command.isDown());
        QCOMPARE(clicked.size(), 1);
        QVERIFY(command.hasFocus());
    }

    void commandKeyboard() {
        TestWindow window;
        SSCommand command("&Suchen", &window);
        command.setGeometry(10, 10, 97, 31);
        SSCommand other("&Abbrechen", &window);
        other.setGeometry(10, 50, 97, 31);
        QVERIFY(window.showActive());
        command.setFocus();
        QSignalSpy clicked(&command, &ThreeDControl::clicked);
        QSignalSpy otherClicked(&other, &ThreeDControl::clicked);

        // Space clicks on release, and is shown pushed in while held.
        QTest::keyPress(&command, Qt::Key_Space);
        QVERIFY(command.isDown());
        QCOMPARE(clicked.size(), 0);
        QTest::keyRelease(&command, Qt::Key_Space);
        QVERIFY(!command.isDown());
        QCOMPARE(clicked.size(), 1);

        QTest::keyClick(&command, Qt::Key_Return);
        QTest::keyClick(&command, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicked.size(), 3);

        // Alt with the accelerator letter clicks the button and gives it the focus.
        QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(otherClicked.size(), 1);
        QVERIFY(other.hasFocus());

        // A new caption brings a new accelerator and drops the old one.
        command.setCaption("&Weiter >>");
        QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(clicked.size(), 3);
        QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);
        QCOMPARE(clicked.size(), 4);

        // Disabled, it does not click.
        command.setEnabled(false);
        QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);
        QCOMPARE(clicked.size(), 4);
    }

    // An access key that two visible, enabled buttons own clicks neither: each press moves the
    // focus to the next of them in tab order (not the order they were made in), wrapping. With
    // one of them hidden or disabled the other owns the key alone and is clicked.
    void sharedAccessKeyMovesFocus() {
        TestWindow window;
        SSCommand loeschen("&Löschen", &window);
        loeschen.setGeometry(10, 10, 97, 31);
        SSCommand letzter("&LetzterName", &window);
        letzter.setGeometry(10, 50, 97, 31);
        SSCommand mitte("Mitte", &window);
        mitte.setGeometry(10, 90, 97, 31);
        QWidget::setTabOrder(&mitte, &letzter);
        QWidget::setTabOrder(&letzter, &loeschen);
        QVERIFY(window.showActive());
        mitte.setFocus();
        QSignalSpy letzterClicked(&letzter, &ThreeDControl::clicked);
        QSignalSpy loeschenClicked(&loeschen, &ThreeDControl::clicked);

        for (SSCommand* expected : {&letzter, &loeschen, &letzter, &loeschen}) {
            QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
            QCOMPARE(window.focusWidget(), expected);
        }
        QCOMPARE(letzterClicked.size() + loeschenClicked.size(), 0);

        loeschen.hide();
        QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(letzterClicked.size(), 1);
        loeschen.show();
        letzter.setEnabled(false);
        QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(loeschenClicked.size(), 1);
        QCOMPARE(window.focusWidget(), &loeschen);
        QCOMPARE(letzterClicked.size(), 1);
    }

    // The frame holds controls placed relative to it and reports mouse moves between them;
    // its caption changes at run time.
    void frameHoldsControls() {
        TestWindow window;
        SSFrame frame("Datenbanken ergänzen", &window);
        placeTwips(&frame, 3960, 3060, 7455, 1425);
        SSPanel panel("&Drogen", &frame);
        placeTwips(&panel, 150, 400, 1500, 400);
        QVERIFY(window.showActive());
        QCOMPARE(panel.mapTo(&window, QPoint(0, 0)),
                 frame.pos() + QPoint(twipsToPixels(150, 96), twipsToPixels(400, 96)));

        QSignalSpy frameMove(&frame, &ThreeDControl::mouseMove);
        QSignalSpy panelMove(&panel, &ThreeDControl::mouseMove);
        QTest::mouseMove(&frame, QPoint(300, 70));
        QCOMPARE(frameMove.size(), 1);
        QTest::mouseMove(&panel, QPoint(5, 5));
        QCOMPARE(panelMove.size(), 1);
        QCOMPARE(frameMove.size(), 1);

        const QImage before = picture(frame);
        frame.setCaption("Datenbanken ergänzen   ESC STOP");
        QCOMPARE(frame.caption(), QString("Datenbanken ergänzen   ESC STOP"));
        QVERIFY(picture(frame) != before);
    }
};

QTEST_MAIN(ThreeDControlsTest)
#include "platform_threed_controls_test.moc"

// Twips to pixels and back at 96 and 120 dpi, controls and windows placed from twips, and
// &HBBGGRR colours and the palette roles they are set in.
#include "platform/design_units.hpp"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <cstdint>

using namespace velorin::platform;

class DesignUnitsTest : public QObject {
    Q_OBJECT
  private slots:
    // pixels = twips × dpi / 1440, rounded, with a half rounding up. For example, 4635 × 120 /
    // 1440 = 386.25 gives 386, 1725 × 120 / 1440 = 143.75 gives 144, 7.5 at 96 is 0.5 and gives 1,
    // and 7 is 0.47 and gives 0.
    void twipsToPixels_data() {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("inch at 96") << 1440.0 << 96.0 << 96;
        QTest::newRow("15 twips at 96") << 15.0 << 96.0 << 1;
        QTest::newRow("search window width at 96") << 6720.0 << 96.0 << 448;
        QTest::newRow("panel left at 96") << 4635.0 << 96.0 << 309;
        QTest::newRow("half pixel rounds up") << 7.5 << 96.0 << 1;
        QTest::newRow("below half a pixel") << 7.0 << 96.0 << 0;
        QTest::newRow("negative left at 96") << -90.0 << 96.0 << -6;
        QTest::newRow("inch at 120") << 1440.0 << 120.0 << 120;
        QTest::newRow("12 twips at 120") << 12.0 << 120.0 << 1;
        QTest::newRow("panel left at 120") << 4635.0 << 120.0 << 386;
        QTest::newRow("panel width at 120") << 1725.0 << 120.0 << 144;
        QTest::newRow("panel height at 120") << 375.0 << 120.0 << 31;
    }

    void twipsToPixels() {
        QFETCH(double, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(velorin::platform::twipsToPixels(twips, dpi), pixels);
    }

    // The reverse conversion is unrounded: twips = pixels × 1440 / dpi, so 1 px is 15 twips at 96,
    // 12 at 120 and 10 at 144.
    void pixelsToTwips_data() {
        QTest::addColumn<double>("pixels");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("twips");
        QTest::newRow("1 px at 96") << 1.0 << 96.0 << 15.0;
        QTest::newRow("448 px at 96") << 448.0 << 96.0 << 6720.0;
        QTest::newRow("1 px at 120") << 1.0 << 120.0 << 12.0;
        QTest::newRow("560 px at 120") << 560.0 << 120.0 << 6720.0;
        QTest::newRow("1 px at 144") << 1.0 << 144.0 << 10.0;
    }

    void pixelsToTwips() {
        QFETCH(double, pixels);
        QFETCH(double, dpi);
        QFETCH(double, twips);
        QCOMPARE(velorin::platform::pixelsToTwips(pixels, dpi), twips);
    }

    // Each of left, top, width and height follows its own axis's dpi.
    void rectUsesEachAxisDpi() {
        // At 96 dpi, 1455, 1725 and 375 twips are exactly 97, 115 and 25 px. At 120 dpi, 1455
        // twips is 121.25 and gives 121.
        QCOMPARE(rectFromTwips(4635, 1455, 1725, 375, 96, 96), QRect(309, 97, 115, 25));
        QCOMPARE(rectFromTwips(4635, 1455, 1725, 375, 120, 120), QRect(386, 121, 144, 31));
        // An X dpi of 120 against a Y dpi of 96 shows that the width follows X and the height
        // follows Y.
        QCOMPARE(rectFromTwips(1440, 1440, 1440, 1440, 120, 96), QRect(120, 96, 120, 96));
    }

    // The expected size is computed from the window's own logical dpi, so the test holds on any
    // screen.
    void placeAndSizeAtTheScreensDpi() {
        QWidget window;
        sizeWindowTwips(&window, 6720, 8370);
        const double dpiX = window.logicalDpiX();
        const double dpiY = window.logicalDpiY();
        QCOMPARE(window.size(), QSize(velorin::platform::twipsToPixels(6720, dpiX),
                                      velorin::platform::twipsToPixels(8370, dpiY)));
        // Only at 96 dpi do 6720 and 8370 twips come back exactly. At 120 dpi, 8370 twips is 697.5
        // and gives 698 px, which is 8376 twips back.
        if (dpiX == 96 && dpiY == 96) {
            QCOMPARE(windowSizeTwips(&window), QSizeF(6720, 8370));
        }

        QWidget panel(&window);
        placeTwips(&panel, 4635, 1455, 1725, 375);
        // The child is placed in its parent's coordinates, with the parent window's dpi.
        QCOMPARE(panel.geometry(), rectFromTwips(4635, 1455, 1725, 375, dpiX, dpiY));
    }

    void colorFromBgr_data() {
        QTest::addColumn<quint32>("bgr");
        QTest::addColumn<QColor>("color");
        // The low byte is red, the middle byte green and the high byte blue, so 0x80FFFF is (255,
        // 255, 128).
        QTest::newRow("red") << quint32(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("blue") << quint32(0xFF0000) << QColor(0, 0, 255);
        QTest::newRow("navy") << quint32(0x800000) << QColor(0, 0, 128);
        QTest::newRow("teal") << quint32(0x808000) << QColor(0, 128, 128);
        QTest::newRow("light green") << quint32(0xC0FFC0) << QColor(192, 255, 192);
        QTest::newRow("light yellow") << quint32(0x80FFFF) << QColor(255, 255, 128);
        QTest::newRow("dark blue background") << quint32(0x400000) << QColor(0, 0, 64);
        // Values carrying kSystemColorFlag name palette roles: 0x8000000F gives Button, 0x80000012
        // gives ButtonText and 0x80000005 gives Base.
        QTest::newRow("button face")
            << quint32(0x8000000F) << QApplication::palette().color(QPalette::Button);
        QTest::newRow("button text")
            << quint32(0x80000012) << QApplication::palette().color(QPalette::ButtonText);
        QTest::newRow("window background")
            << quint32(0x80000005) << QApplication::palette().color(QPalette::Base);
    }

    void colorFromBgr() {
        QFETCH(quint32, bgr);
        QFETCH(QColor, color);
        QCOMPARE(velorin::platform::colorFromBgr(bgr), color);
        // The round trip is checked only for plain values. Flagged values name roles and are not
        // expected back.
        if (!(bgr & kSystemColorFlag)) QCOMPARE(bgrFromColor(color), std::uint32_t(bgr));
    }

    // The back colour goes to the area's or the field's role, the text colour only where one is
    // given; every other role keeps its colour.
    void areaAndFieldColors() {
        QWidget w;
        QPalette start = w.palette();
        // The text roles start as magenta, so any role a setter touches shows up as a change.
        start.setColor(QPalette::WindowText, Qt::magenta);
        start.setColor(QPalette::Text, Qt::magenta);
        w.setPalette(start);

        // Given a back colour only, setFieldColors sets Base to cyan (0xFFFF00 read as BGR) and
        // leaves Text and Window alone.
        setFieldColors(&w, 0xFFFF00);
        QCOMPARE(w.palette().color(QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(w.palette().color(QPalette::Text), QColor(Qt::magenta));
        QCOMPARE(w.palette().color(QPalette::Window), start.color(QPalette::Window));

        // The area setter changes Window and WindowText. Base keeps the cyan from the field
        // setter.
        setAreaColors(&w, 0x800000, 0x0000FF);
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(w.palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(w.palette().color(QPalette::Base), QColor(0, 255, 255));

        // Without a text colour, both back roles become grey and both text roles keep their
        // earlier colours.
        setAreaAndFieldColors(&w, 0xC0C0C0);
        QCOMPARE(w.palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(w.palette().color(QPalette::Base), QColor(192, 192, 192));
        QCOMPARE(w.palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(w.palette().color(QPalette::Text), QColor(Qt::magenta));
    }
};

QTEST_MAIN(DesignUnitsTest)
#include "platform_design_units_test.moc"

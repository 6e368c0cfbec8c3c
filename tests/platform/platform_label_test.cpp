// Labels and picture boxes: text at the top with its blanks and "&" as written, back and
// border styles, mouse signals; JPEG, GIF and BMP files sized to the picture, unreadable
// files reported.
#include "platform/design_units.hpp"
#include "platform/picture_box.hpp"
#include "store/colours.hpp"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velorin::platform;

namespace {

using velorin::store::kWeiss;

// The box around every pixel that differs from the back colour; empty when there is none.
QRect ink(const QImage& img, const QColor& back) {
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixelColor(x, y) != back) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QFont testFont() {
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(14);
    return font;
}

// A GIF file of the image, in four colours: each pixel is one code after a clear code, so the
// code width never grows and no table needs building.
QByteArray gifFile(const QImage& image, const QList<QColor>& colours) {
    QByteArray out("GIF89a");
    auto word = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    word(image.width());
    word(image.height());
    out.append(char(0x91)); // global colour table of four entries
    out.append(char(0));
    out.append(char(0));
    for (const QColor& c : colours) {
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    out.append(char(0x2C));
    word(0);
    word(0);
    word(image.width());
    word(image.height());
    out.append(char(0));
    out.append(char(2)); // minimum code size: codes of 3 bits, 4 clears, 5 ends

    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto code = [&](int c) {
        bits |= quint32(c) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            code(4);
            code(int(colours.indexOf(image.pixelColor(x, y))));
        }
    }
    code(5);
    if (count > 0) data.append(char(bits & 0xFF));
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(char(0x3B));
    return out;
}

// A picture in two halves: red on the left, blue on the right.
QImage halves(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, x < size.width() / 2 ? QColor(Qt::red) : QColor(Qt::blue));
    }
    return image;
}

bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

class LabelTest : public QObject {
    Q_OBJECT
  private slots:
    // Leading and trailing blanks take their room, the text stands at the top whatever the
    // label's height (the card's flat Label1 is 508 pixels high).
    void textAtTopWithBlanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");

        QTest::newRow("left, leading blanks") << "   Ch.Analyse" << int(Qt::AlignLeft);
        QTest::newRow("right, trailing blank") << "Krankheit " << int(Qt::AlignRight);
        QTest::newRow("right, both") << "        Synonyme " << int(Qt::AlignRight);
        QTest::newRow("centred") << "  Cave     " << int(Qt::AlignHCenter);
    }

    void textAtTopWithBlanks() {
        QFETCH(QString, text);
        QFETCH(int, alignment);

        Label label(text);
        label.setFont(testFont());
        label.setAlignment(Qt::Alignment(alignment));
        label.setBackColor(kWeiss);
        label.setForeColor(0x000000);
        label.resize(300, 508);
        const QFontMetricsF fm(label.font());
        const QRect box = ink(label.grab().toImage(), Qt::white);
        QVERIFY(!box.isEmpty());
        QVERIFY2(box.bottom() < fm.height(), "the text stands at the top");

        // The ink spans the line without its blanks, the line starts as aligned.
        const qsizetype lead = text.size() - QString(text).remove(QRegularExpression("^ +")).size();
        const qsizetype trail =
            text.size() - QString(text).remove(QRegularExpression(" +$")).size();
        const double line = fm.horizontalAdvance(text);
        const double start = alignment == Qt::AlignLeft    ? 0
                             : alignment == Qt::AlignRight ? 300 - line
                                                           : (300 - line) / 2;
        const double left = start + fm.horizontalAdvance(text.left(lead));
        const double right = start + line - fm.horizontalAdvance(text.right(trail));
        QVERIFY2(qAbs(box.left() - left) <= 2, qPrintable(QString::number(box.left())));
        QVERIFY2(qAbs(box.right() + 1 - right) <= 2, qPrintable(QString::number(box.right())));
        QVERIFY(label.sizeHint().width() >= line && label.sizeHint().width() < line + 2);
    }

    // "&" is drawn as such and counts in the size; no letter is underlined.
    void ampersandShown() {
        Label label("R&D");
        label.setFont(testFont());
        label.setBackColor(kWeiss);
        label.resize(200, 40);
        const QFontMetrics fm(label.font());
        QCOMPARE(label.text(), QString("R&D"));
        QVERIFY(label.sizeHint().width() >= fm.horizontalAdvance("R&D"));
        const QRect box = ink(label.grab().toImage(), Qt::white);
        QVERIFY(box.width() > fm.horizontalAdvance("RD") + fm.horizontalAdvance("&") / 2);
        QVERIFY(box.bottom() < fm.ascent() + 1); // nothing drawn below the base line
    }

    // Opaque labels fill with their back colour, transparent ones show the window; a single
    // border is a black line around the label and keeps the text inside it.
    void backAndBorder_data() {
        QTest::addColumn<int>("backStyle");
        QTest::addColumn<int>("borderStyle");
        QTest::addColumn<QColor>("corner");
        QTest::addColumn<QColor>("inside");

        const QColor window(0, 128, 0);
        const QColor back(255, 255, 192);
        QTest::newRow("opaque, no border") << int(kOpaque) << int(kBorderNone) << back << back;
        QTest::newRow("opaque, single")
            << int(kOpaque) << int(kBorderSingle) << QColor(Qt::black) << back;
        QTest::newRow("transparent, no border")
            << int(kTransparent) << int(kBorderNone) << window << window;
        QTest::newRow("transparent, single")
            << int(kTransparent) << int(kBorderSingle) << QColor(Qt::black) << window;
    }

    void backAndBorder() {
        QFETCH(int, backStyle);
        QFETCH(int, borderStyle);
        QFETCH(QColor, corner);
        QFETCH(QColor, inside);

        QWidget window;
        window.resize(200, 100);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0, 128, 0));
        window.setPalette(palette);
        Label label("Symptome ", &window);
        label.setFont(testFont());
        label.setGeometry(20, 20, 150, 40);
        label.setBackColor(0xC0FFFF);
        label.setForeColor(0x800000);
        label.setBackStyle(backStyle);
        label.setBorderStyle(borderStyle);

        const QImage img = window.grab().toImage();
        QCOMPARE(img.pixelColor(20, 20), corner);
        QCOMPARE(img.pixelColor(169, 59), corner);
        QCOMPARE(img.pixelColor(160, 50), inside);
        // The text in the fore colour, inside the border.
        const int border = borderStyle == kBorderSingle ? 1 : 0;
        const QRect area = QRect(20, 20, 150, 40).adjusted(border, border, -border, -border);
        const QRect text = ink(img.copy(area), inside);
        QVERIFY(!text.isEmpty());
        QCOMPARE(img.pixelColor(20, area.top() + text.center().y()), corner);
        bool fore = false;
        for (int y = area.top(); y <= area.bottom() && !fore; ++y) {
            for (int x = area.left(); x <= area.right() && !fore; ++x)
                fore = img.pixelColor(x, y) == QColor(0, 0, 128);
        }
        QVERIFY(fore);
        const int line = QFontMetrics(label.font()).horizontalAdvance("Symptome ");
        QVERIFY(label.sizeHint().width() - 2 * border >= line);
        QVERIFY(label.sizeHint().width() - 2 * border < line + 2);
    }

    void mouseSignals() {
        QWidget window;
        window.resize(300, 200);
        Label label("Hinweis", &window);
        label.setGeometry(10, 10, 200, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy moved(&label, &Label::mouseMove);
        QSignalSpy clicked(&label, &Label::clicked);

        QTest::mouseMove(&label, QPoint(40, 12));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.last(), (QList<QVariant>{40, 12}));

        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.size(), 1);
        QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.size(), 1);
        // Released away from the label: no click.
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(250, 150));
        QCOMPARE(clicked.size(), 1);
    }

    // JPEG, GIF and BMP whatever the case of the name, and a JPEG under a BMP name: the box
    // takes the picture's size at its top-left corner and shows it unscaled.
    void pictureSizedToFile_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");

        QTest::newRow("jpeg") << "JPEG"
                              << "ARNIKA.JPG" << QSize(37, 21);
        QTest::newRow("gif") << "GIF"
                             << "arnika.gif" << QSize(23, 17);
        QTest::newRow("bmp") << "BMP"
                             << "werbung1.bmp" << QSize(41, 29);
        QTest::newRow("jpeg named bmp") << "JPEG"
                                        << "werbung2.bmp" << QSize(30, 24);
    }

    void pictureSizedToFile() {
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(QSize, size);

        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QImage image = halves(size);
        if (format == "GIF") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(gifFile(image, {Qt::red, Qt::blue, Qt::black, Qt::white}));
        } else {
            QVERIFY(image.save(path, format.toLatin1().constData(), 100));
        }

        QWidget window;
        window.resize(300, 200);
        PictureBox box(&window);
        box.setGeometry(108, 74, 20, 13); // 1620,1110 twips at 96 dpi, designed 300 x 195
        QVERIFY(box.loadPicture(local(path)));
        QCOMPARE(box.geometry(), QRect(QPoint(108, 74), size));
        QCOMPARE(box.picture().size(), size);
        const QImage shown = box.grab().toImage();
        const int middle = size.height() / 2;
        QVERIFY(near(shown.pixelColor(2, middle), Qt::red));
        QVERIFY(near(shown.pixelColor(size.width() - 3, middle), Qt::blue));
    }

    // A missing or unreadable file loads nothing and says so; the box keeps its picture.
    void unreadablePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // a missing file without

        QTest::newRow("missing") << "fehlt.jpg" << QByteArray();
        QTest::newRow("not a picture") << "text.jpg" << QByteArray("kein Bild\r\n");
        QTest::newRow("empty") << "leer.bmp" << QByteArray("");
        QTest::newRow("cut off gif") << "halb.gif" << QByteArray("GIF89a\x17\x00", 8);
        QTest::newRow("folder") << "VelPhoto" << QByteArray();
    }

    void unreadablePicture() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);

        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (name == "VelPhoto") {
            QVERIFY(QDir(dir.path()).mkdir(name));
        } else if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        PictureBox box;
        box.move(10, 10);
        QPixmap before(16, 8);
        before.fill(Qt::green);
        box.setPicture(before);
        QVERIFY(loadPicture(local(path)).isNull());
        QVERIFY(!box.loadPicture(local(path)));
        QCOMPARE(box.geometry(), QRect(10, 10, 16, 8));
        QCOMPARE(box.picture().toImage(), before.toImage());
    }
};

QTEST_MAIN(LabelTest)
#include "platform_label_test.moc"

// The rich-text field: stored text with CR LF and the code page, the maximum on typing, paste
// and inserts, the find and colour runs at stored positions, the change and leave signals,
// plain-text paste, the mouse signals and the right button that keeps the focus.
#include "platform/rich_text_field.hpp"
#include "store/rtf.hpp"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <string>
#include <utility>
#include <vector>

using namespace velorin::platform;
namespace store = velorin::store;
using Kind = RichTextField::Kind;

namespace {

const std::string kTee = "Tee trinken.\r\nTEE kochen.";

// A window with two fields, shown and active.
struct TestWindow : QWidget {
    RichTextField field1{Kind::ShortField, this};
    RichTextField field2{Kind::LongText, this};
    TestWindow() {
        resize(400, 200);
        field1.setGeometry(10, 10, 300, 24);
        field2.setGeometry(10, 50, 300, 120);
    }
    bool showActive() {
        show();
        return QTest::qWaitForWindowActive(this);
    }
};

// The colour of a character, found by block and offset in the document itself.
QColor colourAt(const RichTextField& field, int block, int offset) {
    const QTextBlock b = field.document()->findBlockByNumber(block);
    QTextCursor c(b);
    c.setPosition(b.position() + offset + 1);
    return c.charFormat().foreground().color();
}

// Puts text on the clipboard and pastes it into the field.
void paste(RichTextField& field, QMimeData* data) {
    QApplication::clipboard()->setMimeData(data);
    field.paste();
}

void typeText(QWidget* w, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

} // namespace

class RichTextFieldTest : public QObject {
    Q_OBJECT
  private slots:
    // The caller's CR LF and code-page bytes come back as they went in; the widget shows
    // "\n" breaks and the characters of the code page.
    void textRoundTrip_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("back");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line break")
            << QByteArray("a\r\nb") << QByteArray("a\r\nb") << 4 << QString("a\nb");
        QTest::newRow("lone LF") << QByteArray("a\nb") << QByteArray("a\r\nb") << 4
                                 << QString("a\nb");
        QTest::newRow("break at the end")
            << QByteArray("a\r\n") << QByteArray("a\r\n") << 3 << QString("a\n");
        QTest::newRow("euro, o slash, no-break space")
            << QByteArray("\x80\xF8\xA0") << QByteArray("\x80\xF8\xA0") << 3
            << QString::fromUtf8("€ø\u00A0");
        QTest::newRow("empty") << QByteArray() << QByteArray() << 0 << QString();
    }

    void textRoundTrip() {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, back);
        QFETCH(int, length);
        QFETCH(QString, shown);
        RichTextField field(Kind::LongText);
        field.setText(stored.toStdString());
        QCOMPARE(QByteArray::fromStdString(field.text()), back);
        QCOMPARE(field.length(), length);
        QCOMPARE(field.document()->toRawText().replace(QChar::ParagraphSeparator, '\n'), shown);
    }

    // Whatever the program sets, the box gives back byte for byte, but that a line break
    // comes back as CR LF whatever its bytes were: every byte between two letters, the line
    // breaks alone, doubled and reversed, blanks around; in both kinds of box.
    void everyByteComesBackWithCrLfBreaks() {
        std::vector<std::pair<std::string, std::string>> faelle; // set, back
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const std::string zurueck = c == '\r' || c == '\n' ? "\r\n" : std::string(1, c);
            faelle.push_back({std::string("a") + c + "b", "a" + zurueck + "b"});
        }
        faelle.push_back({"a\r\nb", "a\r\nb"});
        faelle.push_back({"a\n\rb", "a\r\n\r\nb"});
        faelle.push_back({"a\n\nb", "a\r\n\r\nb"});
        faelle.push_back({"a\r\rb", "a\r\n\r\nb"});
        faelle.push_back({"\na\r", "\r\na\r\n"});
        faelle.push_back({"  a  b  ", "  a  b  "});
        QStringList fehler;
        for (const Kind kind : {Kind::ShortField, Kind::LongText}) {
            RichTextField field(kind);
            for (const auto& [gesetzt, zurueck] : faelle) {
                field.setText(gesetzt);
                if (field.text() != zurueck)
                    fehler << QString("%1 %2 -> %3")
                                  .arg(kind == Kind::ShortField ? "short" : "long",
                                       QByteArray::fromStdString(gesetzt).toHex(' '),
                                       QByteArray::fromStdString(field.text()).toHex(' '));
            }
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join("; ")));
    }

    // Typed and pasted characters the code page lacks become "?"; the others stay.
    // The paragraphs' lengths come back as they were set: indents, space before and after
    // (which the layout adds up between two paragraphs), line spacing.
    void paragraphLengthsComeBackAsSet() {
        store::RtfDocument doc;
        doc.fonts = {{"Arial", "swiss", 0}};
        const auto absatz = [](int li, int fi, int sb, int sa, int sl) {
            store::RtfParagraph p;
            p.leftIndent = li;
            p.firstIndent = fi;
            p.rightIndent = li / 2;
            p.spaceBefore = sb;
            p.spaceAfter = sa;
            p.lineSpacing = sl;
            p.runs = {{{}, "Absatz"}};
            return p;
        };
        doc.paragraphs = {absatz(1417, 0, 120, 240, 0), absatz(1247, 283, 360, 60, -300),
                          absatz(0, 0, 0, 0, 400), absatz(567, -283, 60, 0, 0)};
        RichTextField field(RichTextField::Kind::LongText);
        field.setRichText(doc);
        const store::RtfDocument zurueck = field.richText();
        QCOMPARE(zurueck.paragraphs.size(), doc.paragraphs.size());
        for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
            const store::RtfParagraph& a = doc.paragraphs[i];
            const store::RtfParagraph& b = zurueck.paragraphs[i];
            QCOMPARE(b.leftIndent, a.leftIndent);
            QCOMPARE(b.rightIndent, a.rightIndent);
            QCOMPARE(b.firstIndent, a.firstIndent);
            QCOMPARE(b.spaceBefore, a.spaceBefore);
            QCOMPARE(b.spaceAfter, a.spaceAfter);
            QCOMPARE(b.lineSpacing, a.lineSpacing);
        }
    }

    // Text marked for capitals shows in capitals and keeps its mark and its letters.
    void capitalsShowAndComeBack() {
        const store::RtfDocument doc =
            store::readRtf("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\f0 Praxis "
                           "{\\caps Lotte}\\par}")
                .document;
        RichTextField field(RichTextField::Kind::LongText);
        field.setRichText(doc);
        QStringList gross;
        for (auto it = field.document()->begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontCapitalization() == QFont::AllUppercase)
                gross << it.fragment().text();
        QCOMPARE(gross, QStringList{"Lotte"});
        QCOMPARE(field.richText().paragraphs, doc.paragraphs);
    }

    // Hidden text from a word processor takes no room and shows nothing, and it is written
    // back where it stood after the visible text around it was edited.
    void hiddenTextIsKeptInvisibly() {
        const store::RtfDocument doc =
            store::readRtf("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\f0 Praxis "
                           "{\\v\\f0 Kunde 4711}{\\scaps Lotte}\\par}")
                .document;
        RichTextField field(RichTextField::Kind::LongText);
        field.resize(400, 200);
        field.setRichText(doc);
        QCOMPARE(field.richText().paragraphs, doc.paragraphs);
        // The line ends where it ends without the hidden run.
        store::RtfDocument ohne = doc;
        ohne.paragraphs[0].runs.erase(ohne.paragraphs[0].runs.begin() + 1);
        RichTextField vergleich(RichTextField::Kind::LongText);
        vergleich.resize(400, 200);
        vergleich.setRichText(ohne);
        field.moveCursor(QTextCursor::End);
        vergleich.moveCursor(QTextCursor::End);
        QCOMPARE(field.cursorRect().x(), vergleich.cursorRect().x());
        QVERIFY(!field.toPlainText().contains("Kunde"));
        // Typing at the end and before the hidden run keeps it in its place.
        field.setSelStart(field.length());
        typeText(&field, "!");
        field.setSelStart(0);
        typeText(&field, "X");
        const store::RtfDocument back = field.richText();
        QCOMPARE(back.paragraphs.size(), std::size_t(1));
        QString runs;
        for (const store::RtfRun& r : back.paragraphs[0].runs)
            runs += (r.format.hidden ? "[" : "") + QString::fromStdString(r.text) +
                    (r.format.hidden ? "]" : "");
        QCOMPARE(runs, QString("XPraxis [Kunde 4711]Lotte!"));
        QVERIFY(store::writeRtf(back).find("\\v Kunde 4711") != std::string::npos);
    }

    void outsideCodePageBecomesQuestionMark() {
        RichTextField field;
        typeText(&field, QString::fromUtf8("Ω"));
        typeText(&field, QString::fromUtf8("€"));
        auto* data = new QMimeData;
        data->setText(QString::fromUtf8("\u4E2Dø"));
        paste(field, data);
        QCOMPARE(field.text(), std::string("?\x80?\xF8"));
        QCOMPARE(field.toPlainText(), QString::fromUtf8("?€?ø"));
    }

    // The maximum counts stored characters: typing stops at it, a paste and an insert keep
    // their beginning, a line break needs room for two.
    void maximumHeld_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("caret");
        QTest::newRow("typing") << "type" << QByteArray() << 0 << 0 << QByteArray("abcdefghijkl")
                                << QByteArray("abcdefghij") << 10;
        QTest::newRow("typing over a selection of a full field")
            << "type" << QByteArray("abcdefghij") << 2 << 1 << QByteArray("XY")
            << QByteArray("abXdefghij") << 3;
        QTest::newRow("paste keeps its beginning")
            << "paste" << QByteArray("abc") << 3 << 0 << QByteArray("0123456789")
            << QByteArray("abc0123456") << 10;
        QTest::newRow("paste, break does not fit")
            << "paste" << QByteArray("abcdefgh") << 8 << 0 << QByteArray("1\r\n23")
            << QByteArray("abcdefgh1") << 9;
        QTest::newRow("paste, break fits")
            << "paste" << QByteArray("abcdef") << 6 << 0 << QByteArray("1\r\n23")
            << QByteArray("abcdef1\r\n2") << 10;
        QTest::newRow("insert through SelText")
            << "seltext" << QByteArray("abcdefgh") << 2 << 2 << QByteArray("XYZ12345")
            << QByteArray("abXYZ1efgh") << 6;
        QTest::newRow("Enter needs two") << "enter" << QByteArray("abcdefghi") << 9 << 0
                                         << QByteArray() << QByteArray("abcdefghi") << 9;
        QTest::newRow("Enter fits") << "enter" << QByteArray("abcdefgh") << 8 << 0 << QByteArray()
                                    << QByteArray("abcdefgh\r\n") << 10;
    }

    void maximumHeld() {
        QFETCH(QString, how);
        QFETCH(QByteArray, before);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, after);
        QFETCH(int, caret);
        RichTextField field(Kind::LongText);
        field.setMaxLength(10);
        field.setText(before.toStdString());
        field.select(selStart, selLength);
        if (how == "type") {
            QTest::keyClicks(&field, QString::fromLatin1(input));
        } else if (how == "paste") {
            auto* data = new QMimeData;
            data->setText(QString::fromLatin1(input));
            paste(field, data);
        } else if (how == "seltext") {
            field.setSelText(input.toStdString());
        } else {
            QTest::keyClick(&field, Qt::Key_Return);
        }
        QCOMPARE(QByteArray::fromStdString(field.text()), after);
        QCOMPARE(field.selStart(), caret);
        QCOMPARE(field.selLength(), 0);
    }

    // Enter breaks the line of a long text only; a paste into a short field ends at its first
    // line break.
    void shortFieldStaysOneLine() {
        RichTextField shortField(Kind::ShortField);
        RichTextField longText(Kind::LongText);
        for (RichTextField* f : {&shortField, &longText}) {
            QTest::keyClicks(f, "a");
            QTest::keyClick(f, Qt::Key_Return);
            QTest::keyClick(f, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(f, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(f, "b");
            auto* data = new QMimeData;
            data->setText("c\r\nd");
            paste(*f, data);
        }
        QCOMPARE(shortField.text(), std::string("abc"));
        QCOMPARE(longText.text(), std::string("a\r\n\r\n\r\nbc\r\nd"));
    }

    // The find answers stored positions, from the start and after the first hit, and selects
    // the hit; no hit leaves the selection.
    void findAtStoredPositions() {
        RichTextField field(Kind::LongText);
        field.setText(kTee);
        QCOMPARE(field.find("tee", 0), 0);
        QCOMPARE(field.selText(), std::string("Tee"));
        QCOMPARE(field.find("tee", 3), 14);
        QCOMPARE(field.selStart(), 14);
        QCOMPARE(field.selLength(), 3);
        QCOMPARE(field.textCursor().selectedText(), QString("TEE"));
        QCOMPARE(field.find("tee", 15), -1);
        QCOMPARE(field.selStart(), 14);
        QCOMPARE(field.selLength(), 3);
        QCOMPARE(field.find("INKEN.\r\nt", 0), 6); // inside a word and over the break
        QCOMPARE(field.selText(), std::string("inken.\r\nT"));

        // Umlauts compare by the store's upper-casing.
        field.setText("Tr\xE4nen \xC4RGER");
        QCOMPARE(field.find("\xE4rger", 0), 7);
        QCOMPARE(field.find("", 0), -1);
    }

    // Colour runs and the black reset colour the characters at the stored positions and are
    // no change; fills and inserts by the program are, and inserts and typing are edits too.
    void colourRunsAreNoChange() {
        RichTextField field(Kind::LongText);
        field.setText(kTee);
        QSignalSpy changed(&field, &RichTextField::changed);
        QSignalSpy edited(&field, &RichTextField::edited);
        field.select(1, 2);

        field.colourRun(14, 3, 0x0000FF); // "TEE" red
        field.colourRun(10, 6, 0x00FF00); // "n." CR LF "TE" green
        const QColor red(255, 0, 0), green(0, 255, 0), black(0, 0, 0);
        QCOMPARE(colourAt(field, 0, 9), black);
        QCOMPARE(colourAt(field, 0, 10), green);
        QCOMPARE(colourAt(field, 0, 11), green);
        QCOMPARE(colourAt(field, 1, 0), green);
        QCOMPARE(colourAt(field, 1, 1), green);
        QCOMPARE(colourAt(field, 1, 2), red);
        QCOMPARE(colourAt(field, 1, 3), black);
        QCOMPARE(field.selStart(), 1);
        QCOMPARE(field.selLength(), 2);

        field.select(16, 3);
        QCOMPARE(field.selColor(), std::uint32_t(0x0000FF));
        field.setSelColor(0xFF0000);
        QCOMPARE(colourAt(field, 1, 2), QColor(0, 0, 255));
        field.allBlack();
        for (int k = 0; k < 11; ++k)
            QCOMPARE(colourAt(field, 1, k), black);
        field.undo(); // takes a colouring back, still no change
        QCOMPARE(changed.size(), 0);

        field.setText(kTee);
        QCOMPARE(changed.size(), 1);
        field.select(0, 3);
        field.setSelText("Kaffee");
        QCOMPARE(changed.size(), 2);
        QCOMPARE(field.text(), "Kaffee" + kTee.substr(3));
        QCOMPARE(edited.size(), 1);
        QTest::keyClick(&field, Qt::Key_Backspace);
        field.setRichText(field.richText());
        QCOMPARE(changed.size(), 4);
        QCOMPARE(edited.size(), 2);
    }

    // Typing after a colour change goes on in that colour; a fill is black again.
    void fillIsPlainBlack() {
        RichTextField field;
        field.setSelColor(0x0000FF);
        QTest::keyClicks(&field, "ab");
        QCOMPARE(colourAt(field, 0, 1), QColor(255, 0, 0));
        field.setText("cd");
        QCOMPARE(colourAt(field, 0, 0), QColor(0, 0, 0));
        QCOMPARE(field.selColor(), std::uint32_t(0));
    }

    // Leave fires when the focus moves on within the window, not for a popup menu or another
    // window, nor when the focus comes back with the window. The window losing the focus to
    // another window is reported apart, and not when the window is hidden.
    void leaveWithinWindowOnly() {
        TestWindow w;
        QVERIFY(w.showActive());
        w.field1.setFocus();
        QSignalSpy leave1(&w.field1, &RichTextField::leave);
        QSignalSpy leave2(&w.field2, &RichTextField::leave);
        QSignalSpy left1(&w.field1, &RichTextField::windowLeft);
        QSignalSpy left2(&w.field2, &RichTextField::windowLeft);

        QTest::mouseClick(w.field2.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w.field2.hasFocus());
        QCOMPARE(leave1.size(), 1);

        QMenu menu(&w);
        menu.addAction("Kopieren");
        menu.popup(w.mapToGlobal(QPoint(20, 20)));
        QTRY_COMPARE(QApplication::activePopupWidget(), &menu);
        menu.close();
        QTRY_VERIFY(!QApplication::activePopupWidget());

        // A popup that takes the focus into a control of its own.
        QWidget popup(&w, Qt::Popup);
        QLineEdit popupLine(&popup);
        popupLine.setFocus();
        popup.show();
        QTRY_VERIFY(popupLine.hasFocus());
        popup.close();
        QTRY_VERIFY(w.field2.hasFocus());

        QWidget other;
        other.resize(100, 100);
        QLineEdit otherLine(&other);
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(otherLine.hasFocus());
        QCOMPARE(left2.size(), 1);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_VERIFY(w.field2.hasFocus());
        QCOMPARE(leave2.size(), 0);

        w.field1.setFocus(Qt::TabFocusReason);
        QCOMPARE(leave2.size(), 1);
        QCOMPARE(leave1.size(), 1);
        w.hide();
        QTRY_VERIFY(!w.field1.hasFocus());
        QCOMPARE(left1.size(), 0);
        QCOMPARE(left2.size(), 1);
    }

    // A paste takes the plain text only; a copy gives plain text.
    void pastePlainTextOnly() {
        RichTextField field(Kind::LongText);
        auto* data = new QMimeData;
        data->setHtml("<b><span style='color:#ff0000'>Rot</span></b><br>Zwei");
        data->setText("Rot\nZwei");
        paste(field, data);
        QCOMPARE(field.text(), std::string("Rot\r\nZwei"));
        QCOMPARE(colourAt(field, 0, 0), QColor(0, 0, 0));
        QCOMPARE(field.textCursor().charFormat().fontWeight(), int(QFont::Normal));

        field.select(0, 6);
        field.copy();
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QCOMPARE(copied->formats(), QStringList{"text/plain"});
        QCOMPARE(copied->text(), QString("Rot\nZ"));
    }

    // Mouse down, move and up with the field's coordinates and the buttons; the right button
    // is reported instead of a context menu; the selection is complete at mouse up.
    void mouseSignals() {
        TestWindow w;
        w.field2.setText("Tee trinken");
        QVERIFY(w.showActive());
        QSignalSpy down(&w.field2, &RichTextField::mouseDown);
        QSignalSpy move(&w.field2, &RichTextField::mouseMove);
        QSignalSpy right(&w.field2, &RichTextField::rightButton);
        std::string selectedAtUp;
        connect(&w.field2, &RichTextField::mouseUp, this,
                [&] { selectedAtUp = w.field2.selText(); });

        QWidget* vp = w.field2.viewport();
        const QPoint offset = vp->mapTo(&w.field2, QPoint(0, 0));
        QTest::mouseMove(vp, QPoint(30, 8));
        QVERIFY(!move.isEmpty());
        QCOMPARE(move.last().at(1).toInt(), 30 + offset.x());
        QCOMPARE(move.last().at(2).toInt(), 8 + offset.y());

        QTest::mousePress(vp, Qt::RightButton, {}, QPoint(20, 8));
        QCOMPARE(down.size(), 1);
        QCOMPARE(down.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(right.size(), 1);
        QCOMPARE(right.last(), (QList<QVariant>{20 + offset.x(), 8 + offset.y()}));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(20, 8),
                                    vp->mapToGlobal(QPoint(20, 8)));
        QApplication::sendEvent(vp, &menuEvent);
        QTest::mouseRelease(vp, Qt::RightButton, {}, QPoint(20, 8));
        QVERIFY(!QApplication::activePopupWidget());

        QTextCursor insideTee(w.field2.document());
        insideTee.setPosition(1);
        const QPoint teePoint = w.field2.cursorRect(insideTee).center();
        QTest::mouseDClick(vp, Qt::LeftButton, {}, teePoint);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, teePoint);
        QCOMPARE(selectedAtUp, std::string("Tee"));
    }

    // With the right button keeping the focus, a right press on another field or line reports
    // itself but leaves the focus, the caret of the field pressed and the leave signal alone;
    // the left button and Tab still move the focus.
    void rightButtonKeepsTheFocus() {
        TestWindow w;
        QLineEdit line(&w);
        line.setGeometry(10, 175, 100, 20);
        for (QWidget* control : std::initializer_list<QWidget*>{&w.field1, &w.field2, &line})
            rightButtonKeepsFocus(*control);
        w.field2.setText(kTee);
        QVERIFY(w.showActive());
        w.field2.setSelStart(4);
        w.field1.setFocus();
        QSignalSpy leave1(&w.field1, &RichTextField::leave);
        QSignalSpy right(&w.field2, &RichTextField::rightButton);

        QTest::mouseClick(w.field2.viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseClick(&line, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(right.size(), 1);
        QCOMPARE(QApplication::focusWidget(), &w.field1);
        QCOMPARE(leave1.size(), 0);
        QCOMPARE(w.field2.selStart(), 4);

        QTest::mouseClick(w.field2.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), &w.field2);
        QCOMPARE(leave1.size(), 1);
        QTest::mouseClick(&line, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), &line);
        QTest::keyClick(&line, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &w.field1);
    }

    // A locked field takes no typing or pasting but still reports its keys; the program may
    // fill it. The font name stays as asked for, whether or not the system has the font.
    void lockedAndFont() {
        RichTextField field;
        field.setText("fest");
        field.setLocked(true);
        int keys = 0;
        connect(&field, &RichTextField::keyPress, this, [&](int&) { ++keys; });
        QTest::keyClicks(&field, "xy");
        auto* data = new QMimeData;
        data->setText("z");
        paste(field, data);
        QCOMPARE(field.text(), std::string("fest"));
        QCOMPARE(keys, 2);
        field.setSelText("!");
        QCOMPARE(field.text(), std::string("!fest"));

        field.setFontName("Nirgendwo Sans");
        field.setBold(true);
        QCOMPARE(field.fontName(), QString("Nirgendwo Sans"));
        QVERIFY(field.bold());
    }
};

QTEST_MAIN(RichTextFieldTest)
#include "platform_rich_text_field_test.moc"

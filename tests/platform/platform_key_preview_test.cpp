// The key preview: the order of the window's and the control's handlers, key codes, keys
// consumed or changed by a handler, and modifiers pressed alone.
#include "platform/key_control.hpp"
#include "platform/key_preview.hpp"
#include "platform/rich_text_field.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <optional>

using namespace velorin::platform;

namespace {

// Where a handler consumes the key.
enum Step { kNone = -1, kWindowDown, kFieldDown, kWindowPress, kFieldPress };

// A window that previews keys, with a rich-text field, a line edit and a line edit with handlers
// of its own, logging every handler.
struct PreviewWindow : QWidget {
    std::optional<KeyPreview> preview;
    RichTextField field{RichTextField::Kind::ShortField, this};
    QLineEdit line{this};
    KeyControl<QLineEdit> keyed{this};
    QTextEdit text{this};
    QStringList log;
    Step consumeAt = kNone;
    // Replaces one character by another at a step.
    Step replaceAt = kNone;
    int replaceFrom = 0;
    int replaceTo = 0;

    // Without its preview the window is one of those whose keys go to the controls directly.
    explicit PreviewWindow(bool previewed = true) {
        resize(300, 170);
        field.setGeometry(10, 10, 200, 24);
        line.setGeometry(10, 50, 200, 24);
        keyed.setGeometry(10, 90, 200, 24);
        text.setGeometry(10, 130, 200, 30);
        if (previewed) {
            preview.emplace(this);
            connect(&*preview, &KeyPreview::keyDown, this,
                    [this](int& code, int shift) { down(kWindowDown, "window", code, shift); });
            connect(&*preview, &KeyPreview::keyPress, this,
                    [this](int& ascii) { press(kWindowPress, "window", ascii); });
        }
        connect(&field, &RichTextField::keyDown, this,
                [this](int& code, int shift) { down(kFieldDown, "field", code, shift); });
        connect(&field, &RichTextField::keyPress, this,
                [this](int& ascii) { press(kFieldPress, "field", ascii); });
    }

    void down(Step step, const char* who, int& code, int shift) {
        log << QString("%1 down %2 %3").arg(who).arg(code).arg(shift);
        if (step == consumeAt) code = 0;
    }
    void press(Step step, const char* who, int& ascii) {
        log << QString("%1 press %2").arg(who).arg(ascii);
        if (step == consumeAt) ascii = 0;
        if (step == replaceAt && ascii == replaceFrom) ascii = replaceTo;
    }

    QWidget* target(const QString& name) {
        if (name == "field") return &field;
        if (name == "text") return &text;
        return name == "keyed" ? static_cast<QWidget*>(&keyed) : &line;
    }
    // What the box shows.
    QString shown(const QString& name) {
        if (name == "field") return field.toPlainText();
        if (name == "text") return text.toPlainText();
        return name == "keyed" ? keyed.text() : line.text();
    }
    QString typed(const QString& name) {
        return name == "field" ? QString::fromLatin1(field.text()) : line.text();
    }

    bool showActive() {
        show();
        return QTest::qWaitForWindowActive(this);
    }
};

} // namespace

class KeyPreviewTest : public QObject {
    Q_OBJECT
  private slots:
    // Window key-down, field key-down, window key-press, field key-press, then the typing,
    // each once; a control without handlers of its own sees the window's only.
    void keyOrder() {
        PreviewWindow w;
        QVERIFY(w.showActive());
        w.field.setFocus();
        QTest::keyClick(&w.field, Qt::Key_A);
        QCOMPARE(w.log, (QStringList{"window down 65 0", "field down 65 0", "window press 97",
                                     "field press 97"}));
        QCOMPARE(w.field.text(), std::string("a"));

        w.log.clear();
        w.line.setFocus();
        QTest::keyClick(&w.line, Qt::Key_B);
        QCOMPARE(w.log, (QStringList{"window down 66 0", "window press 98"}));
        QCOMPARE(w.line.text(), QString("b"));

        // A key the line edit does not take goes on to the window, and is not run again.
        w.log.clear();
        QTest::keyClick(&w.line, Qt::Key_F5);
        QCOMPARE(w.log, (QStringList{"window down 116 0"}));
    }

    // Codes and shift bits of the key-down, and the character of the key-press (none: -1).
    void keyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("ascii");
        const int none = Qt::NoModifier;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << 13 << 0 << 13;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13 << 0 << 13;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << 27 << 0 << 27;
        QTest::newRow("PgUp") << int(Qt::Key_PageUp) << none << 33 << 0 << -1;
        QTest::newRow("PgDn") << int(Qt::Key_PageDown) << none << 34 << 0 << -1;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << 38 << 0 << -1;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 40 << 0 << -1;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 112 << 0 << -1;
        QTest::newRow("F12") << int(Qt::Key_F12) << none << 123 << 0 << -1;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 121 << 1 << -1;
        QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier) << 121 << 2 << -1;
        QTest::newRow("Alt+F10") << int(Qt::Key_F10) << int(Qt::AltModifier) << 121 << 4 << -1;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << 67 << 2 << 3;
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << 78 << 4 << -1;
        QTest::newRow("backslash") << int(Qt::Key_Backslash) << none << kKeyOther << 0 << 92;
        QTest::newRow("digit") << int(Qt::Key_7) << none << 55 << 0 << 55;
    }

    void keyCodes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(int, shift);
        QFETCH(int, ascii);
        PreviewWindow w;
        w.consumeAt = kFieldPress; // nothing typed
        QVERIFY(w.showActive());
        w.field.setFocus();
        QTest::keyClick(&w.field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The modifiers held go down first, each a key of its own.
        const QStringList downs = w.log.filter("window down");
        QCOMPARE(downs.size(), 1 + (modifiers & ~Qt::KeypadModifier ? 1 : 0));
        QCOMPARE(downs.last(), QString("window down %1 %2").arg(code).arg(shift));
        const QStringList presses = w.log.filter("window press");
        QCOMPARE(presses,
                 ascii < 0 ? QStringList() : QStringList{QString("window press %1").arg(ascii)});
    }

    // A handler that sets the code or the character to 0 stops the key there.
    void consumedKeyReachesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("handlersRun");
        QTest::newRow("field, window key-down") << "field" << int(kWindowDown) << 1;
        QTest::newRow("field, own key-down") << "field" << int(kFieldDown) << 2;
        QTest::newRow("field, window key-press") << "field" << int(kWindowPress) << 3;
        QTest::newRow("field, own key-press") << "field" << int(kFieldPress) << 4;
        QTest::newRow("line, window key-down") << "line" << int(kWindowDown) << 1;
        QTest::newRow("line, window key-press") << "line" << int(kWindowPress) << 2;
    }

    void consumedKeyReachesNothing() {
        QFETCH(QString, target);
        QFETCH(int, step);
        QFETCH(int, handlersRun);
        PreviewWindow w;
        w.consumeAt = Step(step);
        QVERIFY(w.showActive());
        QWidget* control = w.target(target);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_X);
        QCOMPARE(w.log.size(), handlersRun);
        QCOMPARE(w.typed(target), QString());
    }

    // A key-press handler that puts 248 for 92 makes a backslash type "ø".
    void replacedCharacterIsTyped_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("step");
        QTest::newRow("field, own handler") << "field" << int(kFieldPress);
        QTest::newRow("field, window handler") << "field" << int(kWindowPress);
        QTest::newRow("line, window handler") << "line" << int(kWindowPress);
    }

    void replacedCharacterIsTyped() {
        QFETCH(QString, target);
        QFETCH(int, step);
        PreviewWindow w;
        w.replaceAt = Step(step);
        w.replaceFrom = 92;
        w.replaceTo = 248;
        QVERIFY(w.showActive());
        QWidget* control = w.target(target);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Backslash);
        QTest::keyClick(control, Qt::Key_A);
        QCOMPARE(w.typed(target), target == "field" ? QString::fromLatin1("\xF8"
                                                                          "a")
                                                    : QString::fromUtf8("øa"));
        if (target == "field") QCOMPARE(w.field.toPlainText(), QString::fromUtf8("øa"));
    }

    // A character key with Alt is an access key: where no control owns it, no box types it,
    // in a window with a key preview and in one without. AltGr, which X11 reports as Ctrl+Alt
    // or as the group switch, types what the key shows.
    void altCharacterTypesNothing_data() {
        QTest::addColumn<bool>("previewed");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        const int alt = Qt::AltModifier;
        const int ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        const int group = Qt::GroupSwitchModifier;
        for (const bool previewed : {true, false})
        for (const char* target : {"field", "line", "keyed", "text"}) {
            const auto row = [previewed, target](const char* name) -> QTestData& {
                return QTest::addRow("%s%s, %s", target, previewed ? "" : " without preview",
                                     name)
                       << previewed << QString(target);
            };
            row("Alt+Q") << int(Qt::Key_Q) << alt << QString("q") << QString();
            row("Shift+Alt+Z") << int(Qt::Key_Z) << (alt | int(Qt::ShiftModifier)) << QString("Z") << QString();
            row("AltGr+Q as Ctrl+Alt") << int(Qt::Key_At) << ctrlAlt << QString("@") << QString("@");
            row("AltGr+E as group switch") << int(Qt::Key_E) << group << QString("€") << QString("€");
            row("AltGr+7 as group switch with Alt") << int(Qt::Key_BraceLeft) << (group | alt)
                                                    << QString("{") << QString("{");
        }
    }

    void altCharacterTypesNothing() {
        QFETCH(bool, previewed);
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        swallowAltCharacters();
        PreviewWindow w(previewed);
        QVERIFY(w.showActive());
        QWidget* control = w.target(target);
        control->setFocus();
        QTest::keyClicks(control, "Lotte");
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(control, Qt::Key_X);
        QCOMPARE(w.shown(target), "Lotte" + typed + "x");
    }

    // A modifier pressed alone is a key-down of its own, with its bit set, and types nothing.
    void modifierAloneIsKeyDown_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier)
                               << QStringList{"window down 16 1", "field down 16 1"};
        QTest::newRow("Shift, no modifier yet")
            << int(Qt::Key_Shift) << int(Qt::NoModifier)
            << QStringList{"window down 16 1", "field down 16 1"};
        QTest::newRow("Ctrl") << int(Qt::Key_Control) << int(Qt::ControlModifier)
                              << QStringList{"window down 17 2", "field down 17 2"};
        QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier)
                             << QStringList{"window down 18 4", "field down 18 4"};
    }

    void modifierAloneIsKeyDown() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, log);
        PreviewWindow w;
        QVERIFY(w.showActive());
        w.field.setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QApplication::sendEvent(&w.field, &press);
        QCOMPARE(w.log, log);
        QCOMPARE(w.field.text(), std::string());
    }
};

QTEST_MAIN(KeyPreviewTest)
#include "platform_key_preview_test.moc"

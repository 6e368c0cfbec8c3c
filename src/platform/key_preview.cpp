#include "platform/key_preview.hpp"

#include "platform/cp1252_text.hpp"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

namespace velorin::platform {

namespace {

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Alt held as an access-key modifier. AltGr is not one: X11 reports it as the group switch or,
// depending on the layout, as Ctrl+Alt, and it types what the key shows.
bool accessKeyAlt(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    return (m & Qt::AltModifier) && !(m & (Qt::ControlModifier | Qt::GroupSwitchModifier));
}

bool printable(const QString& text) {
    return !text.isEmpty() && text.front() >= QChar(0x20) && text.front() != QChar(0x7F);
}

// Consumes, for the text boxes of windows without a key preview, a character key pressed with
// Alt. Keys of a control that runs its handlers itself are left to it, and keys of a window
// with a preview to the preview: both do the same after the handlers.
class AltZeichenFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!accessKeyAlt(key) || !printable(key.text())) return false;
        if (dynamic_cast<KeyHandlingControl*>(watched)) return false;
        if (!qobject_cast<QLineEdit*>(watched) && !qobject_cast<QTextEdit*>(watched) &&
            !qobject_cast<QPlainTextEdit*>(watched) && !qobject_cast<QAbstractSpinBox*>(watched) &&
            !qobject_cast<QComboBox*>(watched))
            return false;
        // A window's own preview runs the window's handlers first and consumes it there.
        if (KeyPreview::of(static_cast<QWidget*>(watched))) return false;
        event->accept();
        return true;
    }
};

} // namespace

void swallowAltCharacters() {
    static QPointer<AltZeichenFilter> filter;
    if (filter) return;
    filter = new AltZeichenFilter(qApp);
    qApp->installEventFilter(filter);
}

int keyCode(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kKeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyReturn;
    case Qt::Key_Backspace:
        return kKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return kKeyTab;
    case Qt::Key_Shift:
        return kKeyShift;
    case Qt::Key_Control:
        return kKeyControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return kKeyMenu;
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Space:
        return kKeySpace;
    case Qt::Key_PageUp:
        return kKeyPageUp;
    case Qt::Key_PageDown:
        return kKeyPageDown;
    case Qt::Key_End:
        return kKeyEnd;
    case Qt::Key_Home:
        return kKeyHome;
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Right:
        return kKeyRight;
    case Qt::Key_Down:
        return kKeyDown;
    case Qt::Key_Insert:
        return kKeyInsert;
    case Qt::Key_Delete:
        return kKeyDelete;
    default:
        return kKeyOther;
    }
}

int shiftState(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    int shift = 0;
    if (m & Qt::ShiftModifier || event.key() == Qt::Key_Shift) shift |= kShiftMask;
    if (m & Qt::ControlModifier || event.key() == Qt::Key_Control) shift |= kCtrlMask;
    if (m & Qt::AltModifier || event.key() == Qt::Key_Alt) shift |= kAltMask;
    return shift;
}

int keyAscii(const QKeyEvent& event) {
    const int key = event.key();
    if (isEnter(key)) return kKeyReturn;
    if (key == Qt::Key_Escape) return kKeyEscape;
    if (key == Qt::Key_Backspace) return kKeyBack;
    if (key == Qt::Key_Tab) return kKeyTab;
    const Qt::KeyboardModifiers m = event.modifiers();
    const bool ctrl = m & Qt::ControlModifier;
    const bool alt = m & Qt::AltModifier;
    // Ctrl with Alt is AltGr on some desktops and types what the key shows.
    if (ctrl && !alt) return key >= Qt::Key_A && key <= Qt::Key_Z ? 1 + (key - Qt::Key_A) : 0;
    if (accessKeyAlt(event)) return 0;
    const QString text = event.text();
    if (!printable(text)) return 0;
    const std::string byte = toCp1252(QString(text.front()));
    return byte.size() == 1 ? static_cast<unsigned char>(byte[0]) : '?';
}

QString keyText(int keyAscii) {
    const char byte = static_cast<char>(keyAscii);
    return fromCp1252(std::string_view(&byte, 1));
}

KeyPreview::KeyPreview(QWidget* window) : QObject(window), window_(window) {
    // The keys go to the control with the focus; the application sees them all first.
    qApp->installEventFilter(this);
}

KeyPreview* KeyPreview::of(const QWidget* control) {
    const QWidget* window = control->window();
    return window->findChild<KeyPreview*>(QString(), Qt::FindDirectChildrenOnly);
}

std::optional<int> KeyPreview::handle(QWidget* control, const QKeyEvent& event,
                                      KeyHandlingControl* own) {
    const QPointer<QWidget> alive(control);
    const QPointer<KeyPreview> preview(of(control));
    int code = keyCode(event);
    const int shift = shiftState(event);
    if (preview) emit preview->keyDown(code, shift);
    if (code == 0 || !alive) return std::nullopt;
    if (own) own->controlKeyDown(code, shift);
    if (code == 0 || !alive) return std::nullopt;

    int ascii = keyAscii(event);
    // Alt with a character key is an access key that no control owns: it types nothing.
    if (ascii == 0) return accessKeyAlt(event) && printable(event.text()) ? std::nullopt
                                                                          : std::optional(0);
    if (preview) emit preview->keyPress(ascii);
    if (ascii == 0 || !alive) return std::nullopt;
    if (own) own->controlKeyPress(ascii);
    if (ascii == 0 || !alive) return std::nullopt;
    return ascii;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || resending_ || !watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (control->window() != window_) return false;
    // Each key once, where it arrives first: at the control with the focus. A key that the
    // control leaves goes on to its parents and is not run again there.
    QWidget* focus = window_->focusWidget();
    if (control != (focus ? focus : window_)) return false;
    // Such a control runs the handlers itself, between its own.
    if (dynamic_cast<KeyHandlingControl*>(control)) return false;

    auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<int> ascii = handle(control, *key, nullptr);
    if (ascii && *ascii == keyAscii(*key)) return false;
    // Consumed or replaced, the key as it came goes no further, not to the parents either.
    event->accept();
    if (!ascii) return true;
    // A replaced character: the control gets the key with the new character instead.
    QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                       key->nativeVirtualKey(), key->nativeModifiers(), keyText(*ascii),
                       key->isAutoRepeat(), key->count());
    resending_ = true;
    QCoreApplication::sendEvent(control, &replaced);
    resending_ = false;
    return true;
}

} // namespace velorin::platform

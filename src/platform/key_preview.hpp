// Keys as the windows' handlers see them: key codes and shift bits of the classic desktop, the
// typed character as a Windows-1252 code, and the key preview of a window, whose key-down and
// key-press handlers run before those of its controls.
#pragma once

#include "store/keys.hpp"

#include <QObject>
#include <QString>

#include <optional>

class QKeyEvent;
class QWidget;

namespace velorin::platform {

// The key codes (store/keys.hpp), under the names the windows use.
using store::kKeyBack;
using store::kKeyTab;
using store::kKeyReturn;
using store::kKeyShift;
using store::kKeyControl;
using store::kKeyMenu;
using store::kKeyEscape;
using store::kKeySpace;
using store::kKeyPageUp;
using store::kKeyPageDown;
using store::kKeyEnd;
using store::kKeyHome;
using store::kKeyLeft;
using store::kKeyUp;
using store::kKeyRight;
using store::kKeyDown;
using store::kKeyInsert;
using store::kKeyDelete;
using store::kKeyF1;
using store::kKeyF12;
using store::kKeyOther;

// Bits of the shift state of a key-down.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// The key code of a key: letters A-Z 65-90, digits 48-57, the codes above, kKeyOther else.
int keyCode(const QKeyEvent& event);
// Shift, Ctrl and Alt held (a modifier pressed alone counts as held).
int shiftState(const QKeyEvent& event);
// The character the key types as a Windows-1252 code (one outside the code page as "?"): Enter
// 13, Esc 27, Backspace 8, Tab 9, Ctrl with a letter 1-26; 0 for a key that types none (Alt,
// not AltGr, with a key; arrows, F-keys, modifiers).
int keyAscii(const QKeyEvent& event);
// The character of a key-press code (Windows-1252) as the widgets type it.
QString keyText(int keyAscii);

// Makes every text box of the program type nothing for a character key with Alt (not AltGr),
// also in windows without a key preview: such a key is an access key that no control owns.
// Call once when the application starts; further calls do nothing.
void swallowAltCharacters();

// A control with key-down and key-press handlers of its own (the rich-text field). It runs
// KeyPreview::handle from its key-press event and does its own editing with what is left.
class KeyHandlingControl {
  public:
    virtual void controlKeyDown(int& keyCode, int shift) = 0;
    virtual void controlKeyPress(int& keyAscii) = 0;

  protected:
    ~KeyHandlingControl() = default;
};

// The key preview of a window: every key of the window's controls runs, once, through the
// window's key-down, the control's key-down, the window's key-press and the control's
// key-press, in this order, and then reaches the control's own editing. A handler that sets
// the key code or the character to 0 consumes the key: nothing after it sees the key. One that
// replaces the character changes what is typed.
class KeyPreview : public QObject {
    Q_OBJECT
  public:
    // The preview belongs to the window and ends with it.
    explicit KeyPreview(QWidget* window);

    // The preview of the window that holds control, or nullptr.
    static KeyPreview* of(const QWidget* control);

    // Runs a key of control through the handlers of its window's preview (if any) and its own
    // (own may be nullptr). Returns the character left to type (0 for a key that types none),
    // or nothing when a handler consumed the key, the control went away or the key is a
    // character with Alt (not AltGr), which no box types.
    static std::optional<int> handle(QWidget* control, const QKeyEvent& event,
                                     KeyHandlingControl* own);

  signals:
    // The window's handlers; connect them directly (the arguments are changed in place).
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    // True while a key with a replaced character goes to its control.
    bool resending_ = false;
};

} // namespace velorin::platform

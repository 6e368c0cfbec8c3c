// A Qt control (line edit, list) with key-down and key-press handlers of its own, run between
// those of its window's key preview as the classic desktop runs them: window key-down, the
// control's key-down, window key-press, the control's key-press, then the control's own
// editing with what is left.
#pragma once

#include "platform/key_preview.hpp"

#include <QKeyEvent>
#include <QPointer>

#include <functional>

namespace velorin::platform {

template <class Base> class KeyControl : public Base, public KeyHandlingControl {
  public:
    using Base::Base;

    // The control's handlers; setting the code or the character to 0 consumes the key.
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;

  protected:
    void controlKeyDown(int& keyCode, int shift) override {
        if (onKeyDown) onKeyDown(keyCode, shift);
    }
    void controlKeyPress(int& keyAscii) override {
        if (onKeyPress) onKeyPress(keyAscii);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const QPointer<QWidget> alive(this);
        const std::optional<int> left = KeyPreview::handle(this, *event, this);
        if (!alive) return;
        if (!left) {
            event->accept();
            return;
        }
        if (*left == keyAscii(*event)) {
            Base::keyPressEvent(event);
            return;
        }
        // A handler replaced the character: the control types the new one.
        QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(), keyText(*left),
                           event->isAutoRepeat(), event->count());
        Base::keyPressEvent(&replaced);
    }
};

} // namespace velorin::platform

/*
 * Draws the three controls in the classic bevelled look and turns mouse, key and shortcut events
 * into the clicked, mouseDown, mouseMove and mouseUp signals. ThreeDControl tracks the left-button
 * press in leftHeld_ and inside_, which the subclasses read to paint a pushed state. SSCommand
 * adds a held-Space state and an accelerator shortcut grabbed from the caption's mnemonic and
 * grabbed again whenever the caption changes. Each paintEvent fills the whole rectangle first,
 * then draws the border, then the caption, so later layers cover earlier ones.
 */
#include "platform/threed_controls.hpp"

#include "platform/design_units.hpp"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace velorin::platform {

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// Bevel widths in pixels.
constexpr int kPanelBevel = 2;
constexpr int kCommandBevel = 2;

// The letter after "&" is drawn underlined and the "&" is not drawn; measuring and drawing use the
// same flag, so they agree.
constexpr int kCaptionFlags = Qt::TextShowMnemonic;

// A bevel of the given width along the inside of r: light above and left, dark below and
// right when raised, the other way round when inset.
void drawBevel(QPainter& p, const QRect& r, int width, int bevel) {
    // Any other value, kBevelNone included, draws nothing.
    if (bevel != kBevelInset && bevel != kBevelRaised) return;
    const QColor topLeft = bevel == kBevelRaised ? kHighlight : kShadow;
    const QColor bottomRight = bevel == kBevelRaised ? kShadow : kHighlight;
    // Each pass draws a ring one pixel further in: with width 2 the outer ring lies on r and the
    // inner ring on r shrunk by 1 on each side.
    for (int i = 0; i < width; ++i) {
        const QRect b = r.adjusted(i, i, -i, -i);
        p.setPen(topLeft);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
}

// The caption in the fore colour, or embossed grey when the control is disabled.
void drawCaption(QPainter& p, const QRect& r, int flags, const QString& caption, QColor fore,
                 bool enabled) {
    if (enabled) {
        p.setPen(fore);
    } else {
        // A white copy shifted by (1,1) under the grey text gives the embossed look.
        p.setPen(kHighlight);
        p.drawText(r.translated(1, 1), flags, caption);
        p.setPen(kShadow);
    }
    p.drawText(r, flags, caption);
}

} // namespace

// --- ThreeDControl ---

ThreeDControl::ThreeDControl(const QString& caption, int bevel, QWidget* parent)
    : QWidget(parent), caption_(caption), bevelOuter_(bevel) {
    setMouseTracking(true); // mouse moves are reported without a button held
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ThreeDControl::setCaption(const QString& caption) {
    // An unchanged caption skips the relayout and repaint.
    if (caption == caption_) return;
    caption_ = caption;
    // The size hints depend on the caption, so layouts must ask again.
    updateGeometry();
    update();
}

void ThreeDControl::setBackColor(std::uint32_t bgr) {
    backColor_ = bgr;
    update();
}

void ThreeDControl::setForeColor(std::uint32_t bgr) {
    foreColor_ = bgr;
    update();
}

void ThreeDControl::setBevelOuter(int bevel) {
    bevelOuter_ = bevel;
    update();
}

QSize ThreeDControl::captionSize() const {
    return fontMetrics().size(kCaptionFlags, caption_);
}

void ThreeDControl::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Only the left button tracks a press; other buttons just report mouseDown.
    if (event->button() == Qt::LeftButton) {
        leftHeld_ = true;
        inside_ = true;
        update();
    }
    emit mouseDown(event->button(), pos.x(), pos.y());
    // Its release has already come: the click is complete.
    const bool released =
        event->button() == Qt::LeftButton && earlyRelease_ && *earlyRelease_ >= event->timestamp();
    // Cleared on every press, so an old release cannot complete a later press.
    earlyRelease_.reset();
    // leftHeld_ is tested again because a mouseDown handler that disables the control clears it in
    // changeEvent.
    if (released && leftHeld_) {
        leftHeld_ = false;
        update();
        emit mouseUp(event->button(), pos.x(), pos.y());
        if (isEnabled()) emit clicked();
    }
}

void ThreeDControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Repaints only when the pointer crosses the edge while the button is held.
    if (leftHeld_ && inside_ != rect().contains(pos)) {
        inside_ = !inside_;
        update();
    }
    emit mouseMove(pos.x(), pos.y());
}

void ThreeDControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Decided before leftHeld_ is cleared below.
    const bool click = event->button() == Qt::LeftButton && leftHeld_ && rect().contains(pos);
    // A release with no press held is kept for the press that may still arrive.
    if (event->button() == Qt::LeftButton && !leftHeld_ && rect().contains(pos))
        earlyRelease_ = event->timestamp();
    if (event->button() == Qt::LeftButton) {
        leftHeld_ = false;
        update();
    }
    emit mouseUp(event->button(), pos.x(), pos.y());
    // mouseUp always comes before clicked.
    if (click) emit clicked();
}

void ThreeDControl::changeEvent(QEvent* event) {
    // Disabling drops a held press, so the button does not stay pushed in and a later release does
    // not click.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) leftHeld_ = false;
    QWidget::changeEvent(event);
}

// --- SSPanel ---

SSPanel::SSPanel(const QString& caption, QWidget* parent)
    : ThreeDControl(caption, kBevelRaised, parent) {}

QSize SSPanel::sizeHint() const {
    // A caption of 40 by 13 pixels gives 40+16 by 13+12, that is 56 by 25.
    return captionSize() + QSize(2 * (kPanelBevel + 6), 2 * (kPanelBevel + 4));
}

void SSPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.fillRect(rect(), colorFromBgr(backColor()));
    drawBevel(p, rect(), kPanelBevel, bevelOuter());
    const int margin = kPanelBevel + 1;
    drawCaption(p, rect().adjusted(margin, margin, -margin, -margin),
                Qt::AlignCenter | Qt::TextWordWrap | kCaptionFlags, caption(),
                colorFromBgr(foreColor()), isEnabled());
}

// --- SSCommand ---

SSCommand::SSCommand(const QString& caption, QWidget* parent)
    : ThreeDControl(caption, kBevelRaised, parent) {
    // Tab and click focus, so Space and Enter reach the button.
    setFocusPolicy(Qt::StrongFocus);
    grabAccelerator();
}

void SSCommand::setCaption(const QString& caption) {
    ThreeDControl::setCaption(caption);
    grabAccelerator();
}

void SSCommand::grabAccelerator() {
    // The old shortcut is released first, so changing "&OK" to "&Abbrechen" leaves no Alt+O
    // behind.
    if (shortcutId_ != 0) releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    const QKeySequence key = QKeySequence::mnemonic(caption());
    // A caption without "&" gives no shortcut, and the id stays 0.
    if (!key.isEmpty()) shortcutId_ = grabShortcut(key);
}

// An access key that several visible, enabled controls of the window own clicks none of them:
// the focus goes to the next of them after the focused control, in tab order and wrapping.
void SSCommand::focusNextOwner(const QKeySequence& key) {
    const auto owns = [this, &key](const QWidget* w) {
        if (w->window() != window() || !w->isVisible() || !w->isEnabled()) return false;
        if (const auto* command = qobject_cast<const SSCommand*>(w))
            return QKeySequence::mnemonic(command->caption()) == key;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            return QKeySequence::mnemonic(button->text()) == key;
        return false;
    };
    QWidget* start = window()->focusWidget();
    // With no focused widget, the search starts from this button.
    if (start == nullptr) start = this;
    QWidget* w = start;
    // The loop checks the start widget last, so a focused owner keeps the focus only when no other
    // owner follows it; with no owner the focus stays unchanged.
    do {
        w = w->nextInFocusChain();
        if (owns(w)) {
            w->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    } while (w != start);
}

QSize SSCommand::sizeHint() const {
    // A caption of 40 by 13 pixels gives 60 by 27.
    return captionSize() + QSize(2 * (kCommandBevel + 8), 2 * (kCommandBevel + 5));
}

bool SSCommand::isDown() const {
    return heldInside() || spaceHeld_;
}

bool SSCommand::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->isAmbiguous()) {
            // Several owners of the key: the focus moves and nothing clicks.
            focusNextOwner(shortcut->key());
        } else if (isEnabled()) {
            setFocus(Qt::ShortcutFocusReason);
            emit clicked();
        }
        // Every shortcut event is consumed, so a disabled button swallows its key.
        return true;
    }
    return ThreeDControl::event(event);
}

void SSCommand::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, colorFromBgr(backColor()));
    p.setPen(Qt::black);
    // A 1-pixel pen covers one pixel past the rectangle's width and height, hence the -1.
    p.drawRect(r.adjusted(0, 0, -1, -1));

    // Pushed in: a thin shadow line and the caption one pixel down and right.
    const QRect inner = r.adjusted(1, 1, -1, -1);
    // An inset outer bevel always shows the button pushed in.
    const bool down = isDown() || bevelOuter() == kBevelInset;
    if (down) {
        p.setPen(kShadow);
        p.drawRect(inner.adjusted(0, 0, -1, -1));
    } else {
        drawBevel(p, inner, kCommandBevel, bevelOuter());
    }
    const int margin = kCommandBevel + 1;
    QRect text = inner.adjusted(margin, margin, -margin, -margin);
    if (down) text.translate(1, 1);
    drawCaption(p, text, Qt::AlignCenter | Qt::TextWordWrap | kCaptionFlags, caption(),
                colorFromBgr(foreColor()), isEnabled());

    // The dotted focus rectangle follows the caption area, shifted along when pushed.
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(text.adjusted(0, 0, -1, -1));
    }
}

void SSCommand::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
        // Auto-repeats are ignored while Space is held down.
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            update();
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return and Enter click on the press itself, not on its release.
        if (!event->isAutoRepeat()) emit clicked();
        return;
    default:
        ThreeDControl::keyPressEvent(event);
    }
}

void SSCommand::keyReleaseEvent(QKeyEvent* event) {
    // Only a release whose press set spaceHeld_ clicks; a Space pressed before the focus arrived
    // does not.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && spaceHeld_) {
        spaceHeld_ = false;
        update();
        emit clicked();
        return;
    }
    ThreeDControl::keyReleaseEvent(event);
}

void SSCommand::focusOutEvent(QFocusEvent* event) {
    // Losing the focus cancels a held Space without a click.
    spaceHeld_ = false;
    ThreeDControl::focusOutEvent(event);
}

void SSCommand::changeEvent(QEvent* event) {
    // Disabling cancels a held Space, so its release no longer clicks.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) spaceHeld_ = false;
    ThreeDControl::changeEvent(event);
}

// --- SSFrame ---

SSFrame::SSFrame(const QString& caption, QWidget* parent)
    : ThreeDControl(caption, kBevelInset, parent) {}

QSize SSFrame::sizeHint() const {
    // 24 pixels of width beside the caption; the height leaves room for the caption line plus 16.
    return captionSize() + QSize(24, fontMetrics().height() + 16);
}

void SSFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.fillRect(rect(), colorFromBgr(backColor()));

    // The etched border runs through the middle of the caption line.
    const int lineHeight = fontMetrics().height();
    // Without a caption the border starts at the top edge.
    const int top = caption().isEmpty() ? 0 : lineHeight / 2;
    const QRect box(0, top, width() - 1, height() - top - 1);
    if (bevelOuter() == kBevelInset || bevelOuter() == kBevelRaised) {
        const bool etchedIn = bevelOuter() == kBevelInset;
        p.setPen(etchedIn ? kShadow : kHighlight);
        // Two rectangles one pixel apart in opposite colours make the etched double line.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(etchedIn ? kHighlight : kShadow);
        p.drawRect(box.adjusted(1, 1, 0, 0));
    }

    if (caption().isEmpty()) return;
    // Starts 8 pixels in and is 4 wider than the text; filling it with the back colour clears the
    // border behind the caption.
    const QRect captionRect(8, 0, captionSize().width() + 4, lineHeight);
    p.fillRect(captionRect, colorFromBgr(backColor()));
    drawCaption(p, captionRect.adjusted(2, 0, 0, 0),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | kCaptionFlags, caption(),
                colorFromBgr(foreColor()), isEnabled());
}

} // namespace velorin::platform

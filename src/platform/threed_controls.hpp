// The 3-D controls of the work screens: the panel (SSPanel), the command button (SSCommand)
// and the captioned frame (SSFrame). Colours are &HBBGGRR values, the outer bevel is 0 (none),
// 1 (inset) or 2 (raised). The controls only report mouse and key input; what a press means
// is the window's business.
#pragma once

#include "store/colours.hpp"

#include <QKeySequence>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace velorin::platform {

enum Bevel : int { kBevelNone = 0, kBevelInset = 1, kBevelRaised = 2 };

// The face of the classic 3-D look.
inline constexpr std::uint32_t kButtonFace = store::kGrau;

// What the three controls share: caption, colours, outer bevel and the mouse events.
class ThreeDControl : public QWidget {
    Q_OBJECT
  public:
    // The caption; "&" marks the accelerator letter, "&&" stands for "&".
    QString caption() const { return caption_; }
    virtual void setCaption(const QString& caption);
    // The width in pixels the caption is drawn in on one line.
    virtual int captionWidth() const { return width() - 8; }

    std::uint32_t backColor() const { return backColor_; }
    void setBackColor(std::uint32_t bgr);
    std::uint32_t foreColor() const { return foreColor_; }
    void setForeColor(std::uint32_t bgr);
    int bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(int bevel);

  signals:
    // A left-button press released over the control (and the keyboard press of a button).
    void clicked();
    // Positions in pixels of the control.
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);

  protected:
    ThreeDControl(const QString& caption, int bevel, QWidget* parent);

    // True while the left button, pressed over the control, is held over it.
    bool heldInside() const { return leftHeld_ && inside_; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The size of the caption drawn in one line.
    QSize captionSize() const;

  private:
    QString caption_;
    std::uint32_t backColor_ = kButtonFace;
    std::uint32_t foreColor_ = store::kSchwarz;
    int bevelOuter_ = kBevelRaised;
    bool leftHeld_ = false;
    bool inside_ = false;
    // The time of a left-button release that came while no press was held: the press that
    // gave this control the focus can reach it after its own release, when a handler of the
    // focus change lets pending events through.
    std::optional<quint64> earlyRelease_;
};

// 3-D panel: a bevelled area with a centred caption.
class SSPanel : public ThreeDControl {
    Q_OBJECT
  public:
    explicit SSPanel(const QString& caption = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// 3-D command button: a push button that clicks when the left button is released over it,
// on Space and Enter while it has the focus, and on Alt with its accelerator letter.
class SSCommand : public ThreeDControl {
    Q_OBJECT
  public:
    explicit SSCommand(const QString& caption = {}, QWidget* parent = nullptr);
    void setCaption(const QString& caption) override;
    QSize sizeHint() const override;

    // True while the button is shown pushed in.
    bool isDown() const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void grabAccelerator();
    void focusNextOwner(const QKeySequence& key);

    bool spaceHeld_ = false;
    int shortcutId_ = 0;
};

// 3-D frame: an etched border with the caption set into its top edge, behind child controls
// placed relative to the frame.
class SSFrame : public ThreeDControl {
    Q_OBJECT
  public:
    explicit SSFrame(const QString& caption = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velorin::platform

// The label of the work screens: plain text at the top of its area, "&" and leading blanks
// shown as written, transparent or opaque, with or without a single-line border. Colours are
// &HBBGGRR values. The label reports mouse moves and clicks; what they mean is the window's
// business.
#pragma once

#include <QLabel>

#include <cstdint>

namespace velorin::platform {

enum BackStyle : int { kTransparent = 0, kOpaque = 1 };
enum BorderStyle : int { kBorderNone = 0, kBorderSingle = 1 };

// The label's default colours: the system's button face and button text.
inline constexpr std::uint32_t kLabelBack = 0x8000000F;
inline constexpr std::uint32_t kLabelFore = 0x80000012;

// The text wraps at word ends inside the label; the horizontal part of alignment() places each
// line (left by default), the first line always stands at the top. A picture set with
// setPixmap() shows at the top-left corner in place of the text.
class Label : public QLabel {
    Q_OBJECT
  public:
    explicit Label(const QString& text = {}, QWidget* parent = nullptr);

    std::uint32_t backColor() const { return backColor_; }
    void setBackColor(std::uint32_t bgr);
    std::uint32_t foreColor() const { return foreColor_; }
    void setForeColor(std::uint32_t bgr);
    int backStyle() const { return backStyle_; }
    void setBackStyle(int style);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // The text in one line with its leading and trailing blanks, or the picture, and the border.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    // The left button pressed and released over the label.
    void clicked();
    // Positions in pixels of the label, with or without a button held.
    void mouseMove(int x, int y);

  protected:
    // Width of the border line in pixels, 0 without a border.
    int borderWidth() const { return borderStyle_ == kBorderSingle ? 1 : 0; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::uint32_t backColor_ = kLabelBack;
    std::uint32_t foreColor_ = kLabelFore;
    int backStyle_ = kOpaque;
    int borderStyle_ = kBorderNone;
    bool pressed_ = false;
};

} // namespace velorin::platform

// The speech bubble of the cards: a one-line read-only box, grey with black text in
// "MS Sans Serif" 8.25, whose text, place and size its window sets in pixels. Its Timer1
// runs from the moment the bubble is made and hides the bubble at its tick; when the bubble
// shows is the window's business.
#pragma once

#include "store/colours.hpp"
#include "store/hover_bubble_rules.hpp"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>

namespace velorin::platform {

class QtSpeechBubble : public QWidget, public store::SpeechBubble {
    Q_OBJECT
  public:
    static constexpr int kTimerInterval = 3700; // ms
    static constexpr std::uint32_t kBack = store::kGrau;

    explicit QtSpeechBubble(QWidget* parent = nullptr);

    // The text in one line, blanks as given.
    QString text() const { return text_; }
    void setText(const QString& text);
    // The width in pixels of a text in the bubble's font.
    int textWidth(const QString& text) const;

    std::uint32_t backColor() const { return backColor_; }
    void setBackColor(std::uint32_t bgr);

    // Place and size in pixels of the parent, each rounded to the nearest pixel.
    void setPlace(double left, double top, double width, double height);

    // Interval 3700 ms; its tick hides the bubble and stops the timer.
    QTimer& timer1() { return timer1_; }

    // The box as the bubble's rules see it (store/hover_bubble_rules.hpp), texts as UTF-8.
    double textBreite(const std::string& text) const override;
    double zeilenHoehe() const override;
    double innenBreite() const override;
    void setzen(const std::string& text, double left, double top, double breite,
                double hoehe) override;
    void anzeigen(bool sichtbar) override;
    bool angezeigt() const override;

  signals:
    // Positions in pixels of the bubble.
    void mouseMove(int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QString text_;
    std::uint32_t backColor_ = kBack;
    QTimer timer1_;
};

} // namespace velorin::platform

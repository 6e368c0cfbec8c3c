// The program's message box: the classic style numbers (buttons + icon + default button)
// mapped onto a QMessageBox with German button texts, and a responder that answers boxes
// in tests.
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace velorin::platform {

// The answer of a box that gives none to Esc and closed without a button chosen (only the
// program itself can close it so).
inline constexpr int kNoAnswer = 0;

// What a style number asks for: the icon, the buttons from left to right by the answer each
// gives (store::kOk, kCancel, kYes, kNo), the default button and the answer of Esc and of the
// window's close: Cancel where offered, OK on an OK box; a Yes/No box has none (kNoAnswer):
// Esc and the close do nothing there, the user must choose.
struct MessageBoxLayout {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<int> answers;
    int defaultAnswer = 0;
    int escapeAnswer = kNoAnswer;
};

MessageBoxLayout messageBoxLayout(int style);

// The button text for an answer: "OK", "&Ja", "&Nein", "Abbrechen".
QString answerText(int answer);

// Shows the modal message box (texts in UTF-8, shown as plain text; CR LF, LF CR, a lone CR
// and a lone LF each break the line once) over parent and returns the answer of the button
// chosen. The text wraps between words at 60 average characters a line; a line the text breaks
// itself stays whole up to 80, a longer word stands whole; a shorter text makes the box as
// narrow as its longest line. A box closed without a button chosen returns the answer of Esc.
int showMessageBox(QWidget* parent, const std::string& text, int style, const std::string& title);

// What a message box showed, as the responder saw it.
struct ShownMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;     // button texts from left to right
    QString defaultButton;   // text of the default button
    QString focusButton;     // text of the button that has the focus
    QFont textFont;          // the font of the text
    QSize textSize;          // the space the text was laid out in
    QSize boxSize;           // the box with its frame
    QSize screenSize;        // the screen's available area
    bool stayedOpen = false; // the responder's key left the box open (Esc on a Yes/No box)
};

// Keys the responder can press instead of clicking a button.
inline constexpr int kPressEnter = -1;
inline constexpr int kPressEscape = -2;

// Answers the next message boxes in turn from the event loop, for tests: each entry of
// answers clicks the button of that answer, or presses Enter or Esc (an answer the box does
// not offer presses Esc). It records what each box showed, once for each answer. A key that
// leaves the box open (Esc on a Yes/No box) is recorded as such, and the next answer goes to
// the same box; with none left, the responder closes the box without an answer, so that a
// test does not wait for ever.
class MessageBoxResponder : public QObject {
    Q_OBJECT
  public:
    explicit MessageBoxResponder(std::vector<int> answers, QObject* parent = nullptr);

    const std::vector<ShownMessage>& shown() const { return shown_; }
    // True when every answer was given.
    bool done() const { return shown_.size() >= answers_.size(); }
    // Runs as each box is seen, before its answer is given (after a key that left it open,
    // too): a test's look at the program while the box is up.
    void setBeforeAnswer(std::function<void()> look) { beforeAnswer_ = std::move(look); }

  private:
    void poll();

    std::vector<int> answers_;
    std::vector<ShownMessage> shown_;
    std::function<void()> beforeAnswer_;
    QTimer timer_;
    int activationPolls_ = 0;
};

} // namespace velorin::platform

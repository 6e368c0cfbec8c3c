#include "platform/message_box.hpp"

#include "store/services.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace velorin::platform {

namespace {

// Parts of a style number.
constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0xF0;
constexpr int kDefaultMask = 0xF00;

constexpr int kButtonsOk = 0;
constexpr int kButtonsOkCancel = 1;
constexpr int kButtonsYesNoCancel = 3;
constexpr int kButtonsYesNo = 4;

constexpr int kIconCritical = 16;
constexpr int kIconQuestion = 32;
constexpr int kIconExclamation = 48;
constexpr int kIconInformation = 64;

// Property on each button of a shown box: the answer the button gives.
constexpr const char* kAnswerProperty = "velorinAnswer";

std::vector<int> buttonAnswers(int buttons) {
    switch (buttons) {
    case kButtonsOkCancel:
        return {store::kOk, store::kCancel};
    case kButtonsYesNoCancel:
        return {store::kYes, store::kNo, store::kCancel};
    case kButtonsYesNo:
        return {store::kYes, store::kNo};
    case kButtonsOk:
    default:
        return {store::kOk};
    }
}

QMessageBox::Icon boxIcon(int icon) {
    switch (icon) {
    case kIconCritical:
        return QMessageBox::Critical;
    case kIconQuestion:
        return QMessageBox::Question;
    case kIconExclamation:
        return QMessageBox::Warning;
    case kIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

bool offers(const std::vector<int>& answers, int answer) {
    return std::find(answers.begin(), answers.end(), answer) != answers.end();
}

// The message text with its line breaks as "\n": CR LF and LF CR are one break each, a lone
// CR or LF one break.
QString boxText(const std::string& text) {
    const QString s = QString::fromStdString(text);
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            out += c;
            continue;
        }
        out += QLatin1Char('\n');
        const QChar other = c == QLatin1Char('\r') ? QLatin1Char('\n') : QLatin1Char('\r');
        if (i + 1 < s.size() && s.at(i + 1) == other) ++i;
    }
    return out;
}

// The width a message box wraps its text at, in average characters of its font; a line the
// text breaks itself stays whole up to the second width.
constexpr int kLesbareZeile = 60;
constexpr int kGanzeZeile = 80;

// The widest of the text's lines (of those not wider than bis), in pixels of the font.
int breitesteZeile(const QFontMetrics& fm, const QString& text, int bis = QWIDGETSIZE_MAX) {
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        if (const int b = fm.horizontalAdvance(zeile); b <= bis) breite = std::max(breite, b);
    return breite;
}
int breitestesWort(const QFontMetrics& fm, const QString& text) {
    int breite = 0;
    for (const QString& wort :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        breite = std::max(breite, fm.horizontalAdvance(wort));
    return breite;
}

// A message box that wraps its text, between words only, at a readable width: 60 average
// characters a line, wider for a line the text breaks itself of at most 80 and for a longer
// word, never wider than the screen. A shorter text makes the box as narrow as its longest
// line. (QMessageBox itself wraps at a width of its own.)
class ProgramMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

    // Without an answer of Esc, Esc and the window's close leave the box open.
    void setEscapeAnswered(bool answered) { escapeAnswered_ = answered; }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!escapeAnswered_ && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }

    void closeEvent(QCloseEvent* e) override {
        if (!escapeAnswered_) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }

    bool event(QEvent* e) override {
        const bool result = QMessageBox::event(e);
        switch (e->type()) {
        case QEvent::LayoutRequest:
        case QEvent::StyleChange:
        case QEvent::FontChange:
            fitText();
            break;
        default:
            break;
        }
        return result;
    }

    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e); // sizes the box and places it over its parent
        if (fitText() && !e->spontaneous()) adjustPosition(parentWidget());
    }

  private:
    // Sizes the box to its text; true when the size changed.
    bool fitText() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QLayout* grid = layout();
        if (!isVisible() || !label || !grid) return false;
        const QSize before = size();
        int limit = QWIDGETSIZE_MAX;
        if (const QScreen* s = screen())
            limit = s->availableGeometry().width() - (frameGeometry().width() - width());
        label->setWordWrap(false);
        grid->activate();
        int w = grid->totalMinimumSize().width();
        // What the box needs beside the text's lines: its icon, margins and spacing.
        const QFontMetrics fm(label->font());
        const int daneben = w - breitesteZeile(fm, label->text());
        const int zeile =
            std::max({kLesbareZeile * fm.averageCharWidth(),
                      breitesteZeile(fm, label->text(), kGanzeZeile * fm.averageCharWidth()),
                      breitestesWort(fm, label->text())});
        const int grenze = std::min(daneben + zeile, limit);
        if (w > grenze) {
            label->setWordWrap(true);
            grid->activate();
            w = std::max(grenze, std::min(grid->totalMinimumSize().width(), limit));
        }
        grid->activate();
        const int h = grid->hasHeightForWidth() ? grid->totalHeightForWidth(w)
                                                : grid->totalMinimumSize().height();
        setFixedSize(w, h);
        // The label's own layout requests are answered by now.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
        return size() != before;
    }

    bool escapeAnswered_ = true;
};

// The buttons of a box in their order on screen.
QList<QAbstractButton*> buttonsLeftToRight(const QMessageBox* box) {
    QList<QAbstractButton*> buttons = box->buttons();
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const QAbstractButton* a, const QAbstractButton* b) {
                         return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
                     });
    return buttons;
}

// Presses a key as the user would: on the widget with the focus, from where it travels up to
// the box.
void pressKey(QMessageBox* box, int key) {
    QWidget* target = QApplication::focusWidget();
    if (!target || !box->isAncestorOf(target)) target = box;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

MessageBoxLayout messageBoxLayout(int style) {
    MessageBoxLayout layout;
    layout.icon = boxIcon(style & kIconMask);
    layout.answers = buttonAnswers(style & kButtonsMask);
    // 256 makes the second button the default, 512 the third; one that is not there falls
    // back to the first.
    const std::size_t defaultIndex = static_cast<std::size_t>((style & kDefaultMask) >> 8);
    layout.defaultAnswer = layout.answers[defaultIndex < layout.answers.size() ? defaultIndex : 0];
    // Esc cancels where Cancel is offered and acknowledges an OK box; a Yes/No box wants a
    // choice.
    if (offers(layout.answers, store::kCancel)) {
        layout.escapeAnswer = store::kCancel;
    } else if (offers(layout.answers, store::kOk)) {
        layout.escapeAnswer = store::kOk;
    } else {
        layout.escapeAnswer = kNoAnswer;
    }
    return layout;
}

QString answerText(int answer) {
    switch (answer) {
    case store::kYes:
        return QStringLiteral("&Ja");
    case store::kNo:
        return QStringLiteral("&Nein");
    case store::kCancel:
        return QStringLiteral("Abbrechen");
    case store::kOk:
    default:
        return QStringLiteral("OK");
    }
}

int showMessageBox(QWidget* parent, const std::string& text, int style, const std::string& title) {
    const MessageBoxLayout layout = messageBoxLayout(style);
    ProgramMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(title));
    box.setIcon(layout.icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(boxText(text));
    box.setEscapeAnswered(layout.escapeAnswer != kNoAnswer);
    for (const int answer : layout.answers) {
        // One role for all keeps the buttons in the classic order on every desktop.
        QPushButton* button = box.addButton(answerText(answer), QMessageBox::ActionRole);
        button->setProperty(kAnswerProperty, answer);
        if (answer == layout.defaultAnswer) box.setDefaultButton(button);
        if (answer == layout.escapeAnswer) box.setEscapeButton(button);
    }
    // The box shows the normal pointer even while a busy pointer is set.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
    const QAbstractButton* chosen = box.clickedButton();
    return chosen ? chosen->property(kAnswerProperty).toInt() : layout.escapeAnswer;
}

MessageBoxResponder::MessageBoxResponder(std::vector<int> answers, QObject* parent)
    : QObject(parent), answers_(std::move(answers)) {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxResponder::poll);
    timer_.start(10);
}

void MessageBoxResponder::poll() {
    if (done()) {
        timer_.stop();
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // Answer once the box has become the active window, as a user would see it; give up
    // waiting after a while where the window system activates no window.
    constexpr int kActivationPolls = 50;
    if (!box->isActiveWindow() && ++activationPolls_ < kActivationPolls) return;
    activationPolls_ = 0;

    ShownMessage seen;
    seen.text = box->text();
    seen.title = box->windowTitle();
    seen.icon = box->icon();
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        seen.textFont = label->font();
        seen.textSize = label->contentsRect().size();
    }
    seen.boxSize = box->frameGeometry().size();
    if (const QScreen* screen = box->screen()) seen.screenSize = screen->availableGeometry().size();
    for (const QAbstractButton* button : buttonsLeftToRight(box)) {
        seen.buttons << button->text();
    }
    if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
    if (auto* focus = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
        seen.focusButton = focus->text();
    }
    const int answer = answers_[shown_.size()];
    shown_.push_back(seen);
    if (beforeAnswer_) beforeAnswer_();

    for (QAbstractButton* button : box->buttons()) {
        if (button->property(kAnswerProperty).toInt() == answer) {
            button->click();
            return;
        }
    }
    // A key, or no such button: Esc, as a user would try to get rid of the box.
    pressKey(box, answer == kPressEnter ? Qt::Key_Return : Qt::Key_Escape);
    if (!box->isVisible()) return;
    shown_.back().stayedOpen = true;
    // The next answer goes to this box; with none left, it is closed without an answer rather
    // than left to hang the test.
    if (done()) box->done(kNoAnswer);
}

} // namespace velorin::platform

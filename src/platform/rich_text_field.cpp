#include "platform/rich_text_field.hpp"

#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/rich_text_document.hpp"
#include "store/colours.hpp"
#include "store/text.hpp"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace velorin::platform {

namespace {

// Stored text (Windows-1252, any line breaks) as the widget holds it, with "\n" breaks.
QString widgetText(const std::string& cp1252) {
    QString text = fromCp1252(store::toCrLf(cp1252));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Text of the widget or from outside as Windows-1252 ("?" for what it lacks), its line
// breaks as they come.
std::string cp1252Of(QString text) {
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return toCp1252(text);
}

// Text of the widget as stored, with CR LF.
std::string storedText(const QString& text) {
    return store::toCrLf(cp1252Of(text));
}

// The beginning of text that takes at most room stored characters.
QString cutToRoom(const QString& text, int room) {
    int used = 0;
    qsizetype n = 0;
    for (; n < text.size(); ++n) {
        used += text[n] == QLatin1Char('\n') ? 2 : 1;
        if (used > room) break;
    }
    return text.left(n);
}

QTextCharFormat foreground(std::uint32_t bgr) {
    QTextCharFormat format;
    format.setForeground(colorFromBgr(bgr));
    return format;
}

} // namespace

RichTextField::RichTextField(Kind kind, QWidget* parent)
    : QTextEdit(parent), kind_(kind), backColor_(store::kWeiss) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    viewport()->setMouseTracking(true); // moves are reported without a button held
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, colorFromBgr(backColor_));
    setPalette(p);
    if (kind_ == Kind::ShortField) {
        setLineWrapMode(QTextEdit::NoWrap);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        document()->setDocumentMargin(1);
    } else {
        setLineWrapMode(QTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    connect(document(), &QTextDocument::contentsChanged, this, &RichTextField::documentChanged);
}

// --- Text and positions ---

std::string RichTextField::text() const {
    return storedText(document()->toRawText());
}

void RichTextField::setText(const std::string& cp1252) {
    {
        const QScopedValueRollback<bool> quiet(quiet_, true);
        // Plain black text, whatever colour the caret had.
        setCurrentCharFormat(QTextCharFormat());
        setPlainText(widgetText(cp1252));
        lastText_ = document()->toRawText();
    }
    emit changed();
}

store::RtfDocument RichTextField::richText() const {
    return rtfFromTextDocument(*document(), rtfFonts_);
}

void RichTextField::setRichText(const store::RtfDocument& document) {
    {
        const QScopedValueRollback<bool> quiet(quiet_, true);
        rtfFonts_ = document.fonts;
        setCurrentCharFormat(QTextCharFormat());
        this->document()->clear();
        fillTextDocument(*this->document(), document);
        QTextCursor c(this->document());
        setTextCursor(c);
        lastText_ = this->document()->toRawText();
    }
    emit changed();
}

int RichTextField::length() const {
    const QTextDocument* doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

int RichTextField::storedPosition(int widgetPosition) const {
    // Each block before the position ends in a line break of two stored characters.
    return widgetPosition + document()->findBlock(widgetPosition).blockNumber();
}

int RichTextField::widgetPosition(int storedPosition) const {
    const QTextDocument* doc = document();
    const int stored = std::clamp(storedPosition, 0, length());
    // The last block whose stored start (its position plus one per break before it) is at
    // or before the position.
    int low = 0;
    int high = doc->blockCount() - 1;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        const QTextBlock b = doc->findBlockByNumber(mid);
        if (b.position() + mid <= stored)
            low = mid;
        else
            high = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    return block.position() + std::min(stored - (block.position() + low), block.length() - 1);
}

QTextCursor RichTextField::storedRange(int start, int length) const {
    QTextCursor c(document());
    c.setPosition(widgetPosition(start));
    c.setPosition(widgetPosition(start + std::max(length, 0)), QTextCursor::KeepAnchor);
    return c;
}

int RichTextField::selStart() const {
    return storedPosition(textCursor().selectionStart());
}

void RichTextField::setSelStart(int start) {
    QTextCursor c = textCursor();
    c.setPosition(widgetPosition(start));
    setTextCursor(c);
}

int RichTextField::selLength() const {
    const QTextCursor c = textCursor();
    return storedPosition(c.selectionEnd()) - storedPosition(c.selectionStart());
}

void RichTextField::setSelLength(int length) {
    select(selStart(), length);
}

void RichTextField::select(int start, int length) {
    QTextCursor c = textCursor();
    const QTextCursor range = storedRange(start, length);
    c.setPosition(range.anchor());
    c.setPosition(range.position(), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

std::string RichTextField::selText() const {
    return storedText(textCursor().selectedText());
}

void RichTextField::setSelText(const std::string& cp1252) {
    replaceSelection(widgetText(cp1252));
}

void RichTextField::typeText(const QString& text) {
    if (isReadOnly()) return;
    QString typed = widgetText(cp1252Of(text));
    if (const qsizetype br = typed.indexOf(QLatin1Char('\n')); br >= 0 && kind_ == Kind::ShortField)
        typed.truncate(br);
    replaceSelection(typed);
}

void RichTextField::replaceSelection(QString text) {
    QTextCursor c = textCursor();
    if (maxLength_ > 0) {
        const int room = maxLength_ - (length() - selLength());
        const bool some = !text.isEmpty();
        text = cutToRoom(text, room);
        if (some && text.isEmpty()) return;
    }
    c.insertText(text);
    setTextCursor(c);
}

// --- Colours ---

std::uint32_t RichTextField::selColor() const {
    QTextCursor c = textCursor();
    if (c.hasSelection()) {
        // The format of the character before the position: the first one selected.
        c.setPosition(c.selectionStart() + 1);
    }
    return bgrFromColor(c.charFormat().foreground().color());
}

void RichTextField::setSelColor(std::uint32_t bgr) {
    const QScopedValueRollback<bool> quiet(quiet_, true);
    mergeCurrentCharFormat(foreground(bgr));
}

void RichTextField::setSelFont(const SelFont& font) {
    QTextCharFormat format;
    format.setFontFamilies({font.name});
    if (font.size > 0) format.setFontPointSize(font.size);
    format.setFontWeight(font.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(font.italic);
    format.setFontStrikeOut(font.strikethru);
    format.setFontUnderline(font.underline);
    const QScopedValueRollback<bool> quiet(quiet_, true);
    mergeCurrentCharFormat(format);
}

namespace {

// Millimetres as the text layout's lengths (pixels at 96 per inch).
constexpr double kLayoutPixelsPerMm = 96 / 25.4;

} // namespace

double RichTextField::selIndent() const {
    return textCursor().blockFormat().leftMargin() / kLayoutPixelsPerMm;
}

void RichTextField::setSelIndent(double millimetres) {
    QTextBlockFormat format;
    // Stored as whole twips, as the file keeps it.
    format.setLeftMargin(std::round(millimetres * 1440 / 25.4) / 15);
    const QScopedValueRollback<bool> quiet(quiet_, true);
    textCursor().mergeBlockFormat(format);
}

void RichTextField::setRightMargin(double value, MarginUnit unit) {
    rightMargin_ = value;
    if (value <= 0) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return;
    }
    const double pixels = unit == MarginUnit::Pixels ? value : value * logicalDpiX() / 25.4;
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(static_cast<int>(std::lround(pixels)));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void RichTextField::colourRun(int start, int length, std::uint32_t bgr) {
    if (length <= 0) return;
    const QScopedValueRollback<bool> quiet(quiet_, true);
    storedRange(start, length).mergeCharFormat(foreground(bgr));
}

void RichTextField::allBlack() {
    const QScopedValueRollback<bool> quiet(quiet_, true);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(foreground(store::kSchwarz));
    mergeCurrentCharFormat(foreground(store::kSchwarz));
}

void RichTextField::documentChanged() {
    if (quiet_) return;
    QString now = document()->toRawText();
    if (now == lastText_) return; // formats only, as an undone colouring
    lastText_ = std::move(now);
    const QPointer<RichTextField> alive(this);
    emit changed();
    if (alive) emit edited();
}

// --- Find ---

int RichTextField::find(const std::string& term, int start) {
    if (term.empty() || start < 0) return -1;
    const std::string haystack = store::toUpper(text());
    const std::size_t hit = haystack.find(store::toUpper(term), static_cast<std::size_t>(start));
    if (hit == std::string::npos) return -1;
    const int position = static_cast<int>(hit);
    select(position, static_cast<int>(term.size()));
    return position;
}

// --- Look ---

QString RichTextField::fontName() const {
    return font().family();
}

void RichTextField::setFontName(const QString& name) {
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

double RichTextField::fontSize() const {
    return font().pointSizeF();
}

void RichTextField::setFontSize(double points) {
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

bool RichTextField::bold() const {
    return font().bold();
}

void RichTextField::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void RichTextField::setBackColor(std::uint32_t bgr) {
    backColor_ = bgr;
    QPalette p = palette();
    p.setColor(QPalette::Base, colorFromBgr(bgr));
    setPalette(p);
}

void RichTextField::setLocked(bool locked) {
    setReadOnly(locked);
    if (locked) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// --- Keys ---

void RichTextField::controlKeyDown(int& keyCode, int shift) {
    emit keyDown(keyCode, shift);
}

void RichTextField::controlKeyPress(int& keyAscii) {
    emit keyPress(keyAscii);
}

void RichTextField::keyPressEvent(QKeyEvent* event) {
    const QPointer<RichTextField> alive(this);
    const std::optional<int> left = KeyPreview::handle(this, *event, this);
    if (!alive) return;
    event->accept();
    if (!left) return;
    const int ascii = *left;
    if (ascii == kKeyReturn) {
        // Enter (or a character made 13) breaks the line of a long text; Qt's own Enter
        // would bypass the maximum.
        if (kind_ == Kind::LongText) typeText(QStringLiteral("\n"));
        return;
    }
    if (ascii >= 0x20 && ascii != 0x7F) {
        typeText(keyText(ascii));
        return;
    }
    // Keys that type nothing (moves, deletions, shortcuts) are edited as usual, unless a
    // handler made them into another control character.
    if (ascii == platform::keyAscii(*event)) QTextEdit::keyPressEvent(event);
}

void RichTextField::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed by an input method is typed as the keys are.
    if (!event->commitString().isEmpty() && event->preeditString().isEmpty()) {
        typeText(event->commitString());
        event->accept();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

// --- Focus and mouse ---

void RichTextField::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    // The new focus is already set. A popup menu leaves it here; a popup with a control of its
    // own holds it elsewhere for a reason of its own; another window or a message box holds it
    // elsewhere or, while they activate, nowhere, and the window lost it. A window being hidden
    // reports nothing.
    const QWidget* next = QApplication::focusWidget();
    if (next == this) return;
    if (next && next->window() == window())
        emit leave();
    else if (event->reason() == Qt::ActiveWindowFocusReason && !window()->isHidden())
        emit windowLeft();
}

void RichTextField::mousePressEvent(QMouseEvent* event) {
    QTextEdit::mousePressEvent(event);
    const QPoint pos = viewport()->mapTo(this, event->position().toPoint());
    emit mouseDown(event->button(), pos.x(), pos.y());
    if (event->button() == Qt::RightButton) emit rightButton(pos.x(), pos.y());
}

void RichTextField::mouseMoveEvent(QMouseEvent* event) {
    QTextEdit::mouseMoveEvent(event);
    const QPoint pos = viewport()->mapTo(this, event->position().toPoint());
    emit mouseMove(event->buttons(), pos.x(), pos.y());
}

void RichTextField::mouseReleaseEvent(QMouseEvent* event) {
    // The selection is complete when the release is reported.
    QTextEdit::mouseReleaseEvent(event);
    const QPoint pos = viewport()->mapTo(this, event->position().toPoint());
    emit mouseUp(event->button(), pos.x(), pos.y());
}

void RichTextField::contextMenuEvent(QContextMenuEvent* event) {
    // The right button is reported as rightButton; the standard menu never shows.
    event->accept();
}

// --- Clipboard and drops: plain text only ---

bool RichTextField::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void RichTextField::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) typeText(source->text());
}

QMimeData* RichTextField::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    data->setText(selected);
    return data;
}

// --- The right button and the focus ---

namespace {

// Gives the control the focus at a press of a button other than the right one, as Qt gives it
// to a control that takes the focus by any click; the control itself takes it by Tab only.
class FocusByLeftPress : public QObject {
  public:
    explicit FocusByLeftPress(QWidget& control) : QObject(&control), control_(control) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Qt gives the focus for presses that come from the window system only.
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
            event->spontaneous() && static_cast<QMouseEvent*>(event)->button() != Qt::RightButton &&
            control_.isEnabled())
            control_.setFocus(Qt::MouseFocusReason);
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& control_;
};

} // namespace

void rightButtonKeepsFocus(QWidget& control) {
    if (!(control.focusPolicy() & Qt::ClickFocus)) return;
    control.setFocusPolicy(control.focusPolicy() & Qt::TabFocus ? Qt::TabFocus : Qt::NoFocus);
    auto* filter = new FocusByLeftPress(control);
    control.installEventFilter(filter);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&control))
        for (QWidget* part : {area->viewport(), static_cast<QWidget*>(area->verticalScrollBar()),
                              static_cast<QWidget*>(area->horizontalScrollBar())})
            part->installEventFilter(filter);
}

} // namespace velorin::platform

// The rich-text box of the cards, editors and text windows: plain text with coloured runs.
// Its text crosses to the caller as Windows-1252 bytes with CR LF line breaks; every length
// and position is counted in those stored characters (a line break counts 2), so positions
// from the core, the field's find, the selection and colour runs name the same characters.
// What cannot be stored is never shown: characters outside the code page become "?" as they
// are typed or pasted.
#pragma once

#include "platform/key_preview.hpp"
#include "store/rtf.hpp"

#include <QString>
#include <QTextCursor>
#include <QTextEdit>

#include <cstdint>
#include <string>
#include <vector>

namespace velorin::platform {

class RichTextField : public QTextEdit, public KeyHandlingControl {
    Q_OBJECT
  public:
    // A short field is one line without scroll bars, where Enter types nothing; a long text
    // wraps at word boundaries and has a vertical scroll bar.
    enum class Kind { ShortField, LongText };

    explicit RichTextField(Kind kind = Kind::ShortField, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }

    // The text as Windows-1252 bytes with CR LF. Setting it fills the field with plain black
    // text (taken whole, whatever the maximum), puts the caret at the start and counts as a
    // change; lone CR or LF count as line breaks.
    std::string text() const;
    void setText(const std::string& cp1252);

    // The content with its fonts, colours and paragraph formats. Setting it replaces the
    // content, puts the caret at the start and counts as a change; reading it gives black as
    // the automatic colour and keeps the family and charset of the fonts last set.
    store::RtfDocument richText() const;
    void setRichText(const store::RtfDocument& document);

    // Length in stored characters.
    int length() const;

    // Most stored characters that typing, pasting and setSelText may bring the text to; what
    // does not fit is cut off at the end. 0: no maximum.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }

    // The selection in stored characters, zero-based. Setting the start puts the caret there
    // and empties the selection; setting the length selects from the start on. A position
    // inside a line break counts as the position before it.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    void select(int start, int length);

    // The selected text as Windows-1252 bytes with CR LF. Setting it replaces the selection,
    // cut to the maximum, and puts the caret behind the new text.
    std::string selText() const;
    void setSelText(const std::string& cp1252);

    // The colour (&HBBGGRR) of the selection's first character, or of what is typed next when
    // nothing is selected. Setting it colours the selection and what is typed next.
    std::uint32_t selColor() const;
    void setSelColor(std::uint32_t bgr);

    // The font of the selection and of what is typed next.
    struct SelFont {
        QString name;
        double size = 0; // points
        bool bold = false;
        bool italic = false;
        bool strikethru = false;
        bool underline = false;
    };
    void setSelFont(const SelFont& font);

    // The left indent in millimetres of the paragraphs the selection touches (of the first,
    // when read).
    double selIndent() const;
    void setSelIndent(double millimetres);

    // Where the lines wrap: at the field's width (0), or at a fixed right margin in pixels or
    // millimetres from the text's left edge. The margin is read back in its unit.
    enum class MarginUnit { Pixels, Millimetres };
    void setRightMargin(double value, MarginUnit unit = MarginUnit::Pixels);
    double rightMargin() const { return rightMargin_; }

    // Colours length stored characters from start; the selection stays.
    void colourRun(int start, int length, std::uint32_t bgr);
    // The whole text and what is typed next black again.
    void allBlack();

    // Finds term (Windows-1252) from stored position start on, case-insensitive by the store's
    // upper-casing, anywhere in words. Selects the hit and returns its position, or returns -1
    // and leaves the selection when there is none.
    int find(const std::string& term, int start);

    // The font name as requested, whether or not the system has the font.
    QString fontName() const;
    void setFontName(const QString& name);
    double fontSize() const;
    void setFontSize(double points);
    bool bold() const;
    void setBold(bool bold);

    std::uint32_t backColor() const { return backColor_; }
    void setBackColor(std::uint32_t bgr);

    // A locked field can be read, selected and copied, and filled by the program, but the
    // user cannot change it.
    bool locked() const { return isReadOnly(); }
    void setLocked(bool locked);

  signals:
    // The text changed: typed, pasted, deleted, filled or replaced by the program. Colouring
    // and fonts are no change.
    void changed();
    // Follows changed when the text was edited in place (typed, pasted, deleted, a selection
    // replaced), not filled by setText or setRichText.
    void edited();
    // The focus moves on to another control of the same window (not to a popup menu, a
    // message box or another window).
    void leave();
    // The field held the focus when its window lost it to another window, a message box or
    // none; not when a popup opens or the window is hidden.
    void windowLeft();
    // The field's key handlers, run after the window's of the same kind (KeyPreview); connect
    // them directly. Setting the code or the character to 0 consumes the key; replacing the
    // character changes what is typed.
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    // Positions in pixels of the field.
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(Qt::MouseButtons buttons, int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    // The right button went down; the field has no context menu of its own.
    void rightButton(int x, int y);

  protected:
    void controlKeyDown(int& keyCode, int shift) override;
    void controlKeyPress(int& keyAscii) override;

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

  private:
    // Stored positions and positions in the widget's text, where a line break is one
    // character.
    int storedPosition(int widgetPosition) const;
    int widgetPosition(int storedPosition) const;
    QTextCursor storedRange(int start, int length) const;

    // Typed or pasted text in place of the selection: what the code page lacks as "?", a
    // short field only up to the first line break.
    void typeText(const QString& text);
    // Text with "\n" breaks in place of the selection, cut to the room the maximum leaves;
    // nothing happens when none of it fits.
    void replaceSelection(QString text);

    // Runs after every change of the document; reports those that changed the text.
    void documentChanged();

    Kind kind_;
    int maxLength_ = 0;
    std::uint32_t backColor_;
    double rightMargin_ = 0;
    // The fonts of the rich text last set, whose family and charset a read keeps.
    std::vector<store::RtfFont> rtfFonts_;
    // The text at the last change reported.
    QString lastText_;
    // True while the field fills itself or colours, which it reports itself or not at all.
    bool quiet_ = false;
};

// A right button press leaves the focus where it is: control (a rich-text field, a text
// line) keeps taking the focus from the other buttons and from Tab, never from the right
// button, so a menu it opens there works on the control that had the focus, and no leave
// handling runs. The presses on a scroll area's viewport and scroll bars count as the
// control's.
void rightButtonKeepsFocus(QWidget& control);

} // namespace velorin::platform

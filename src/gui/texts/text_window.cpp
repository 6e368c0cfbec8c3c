/*
 * Builds the frame, status line and copy/paste menu that the stored-text windows share, and
 * applies their typing rule to a rich-text box. Text crossing the clipboard changes form: the
 * box's CP1252 strings with CRLF line ends become Qt strings with bare LF in kopieren, and
 * einfuegen converts back and restores CRLF through store::toCrLf.
 */
#include "gui/texts/text_window.hpp"

#include "platform/clipboard.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/label.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "store/text.hpp"
#include "texts/help_text.hpp"

#include <QAction>
#include <QWidget>

namespace velorin::texts::ui {

void textfensterRahmen(QWidget& fenster, const QString& caption) {
    // CustomizeWindowHint with only WindowTitleHint keeps the title bar but drops the other
    // default decorations.
    fenster.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    fenster.setWindowTitle(caption);
    fenster.setAutoFillBackground(true);
    platform::setAreaColors(&fenster, kGrau);
}

platform::Label* statuszeile(QWidget& fenster, double breite) {
    auto* zeile = new platform::Label({}, &fenster);
    zeile->setObjectName("Label1");
    zeile->setBackColor(kGrau);
    zeile->setBorderStyle(platform::kBorderSingle);
    zeile->setAlignment(Qt::AlignCenter);
    zeile->setFont(QFont("Microsoft Sans Serif", 8));
    platform::placeTwips(zeile, 0, 0, breite, 285);
    return zeile;
}

platform::PopupMenu* bearbeitenMenue(QWidget& fenster, platform::RichTextField& box,
                                     const QString& caption) {
    auto* menue = new platform::PopupMenu("mBearbeit", caption, &fenster);
    QObject::connect(menue->addEntry("mKopier", "Kopieren"), &QAction::triggered, &fenster,
                     [&box] { kopieren(box); });
    QObject::connect(menue->addEntry("mEinfueg", QString::fromUtf8("Einfügen")),
                     &QAction::triggered, &fenster, [&box] { einfuegen(box); });
    // The menu has no place of its own; it pops up at the mouse whenever the box reports its right
    // button.
    QObject::connect(&box, &platform::RichTextField::rightButton, menue,
                     [menue] { menue->popupAtMouse(); });
    return menue;
}

void kopieren(platform::RichTextField& box) {
    const std::string markiert = box.selText();
    if (markiert.empty()) return;
    platform::putClipboardText(platform::fromCp1252(markiert).replace("\r\n", "\n"));
}

void einfuegen(platform::RichTextField& box) {
    const std::optional<QString> text = platform::clipboardText();
    if (!text || text->isEmpty()) return;
    box.setSelText(store::toCrLf(platform::toCp1252(*text)));
}

void tippen(platform::RichTextField& box, int& keyAscii, std::int16_t satzzeichenLeer) {
    const int start = box.selStart();
    std::optional<char> vorher;
    // start indexes box.text(), so vorher is the character just before the caret, and it stays
    // empty at position 0.
    if (start > 0) vorher = box.text()[static_cast<std::size_t>(start - 1)];
    const Tippen t = tippRegel(keyAscii, satzzeichenLeer, vorher);
    // With a replacement, the rule's text goes in place of the selection and keyAscii 0 drops the
    // key. Otherwise the rule's t.zeichen is typed instead of the original key.
    if (t.ersatz) {
        keyAscii = 0;
        box.setSelText(*t.ersatz);
    } else {
        keyAscii = t.zeichen;
    }
}

void statusSetzen(platform::Label& zeile, const char* text) {
    const QString neu = QString::fromUtf8(text);
    // Repeated moves over one control find the same text and leave the label alone.
    if (zeile.text() != neu) zeile.setText(neu);
}

} // namespace velorin::texts::ui

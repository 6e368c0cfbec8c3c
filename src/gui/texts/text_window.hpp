// What the stored-text windows (the help window and the three text editors) share: the state
// they work on, the window frame and its light grey, the status line of the hover texts, the
// context menu "Kopieren" / "Einfügen" on plain text, the typing rule of their rich-text boxes,
// and the mouse tracking that brings the hover texts.
#pragma once

#include "gui/common/window_declarations.hpp"
#include "store/colours.hpp"

#include <QString>

#include <cstdint>

class QWidget;

namespace velorin::app {
class Textbefehle;
}

namespace velorin::texts::ui {

// What a stored-text window works on: the state it reads, and the text folder's commands,
// which make its rules for each event.
struct TextfensterZustand {
    const store::Common& common;
    const settings::Options& options;
    app::Textbefehle& befehle;
};

using store::kGrau;
using store::kCyan;

// No control box, no minimise or maximise button, not in the task bar; the caption and the
// light grey background.
void textfensterRahmen(QWidget& fenster, const QString& caption);

// The status line across the top, centred and framed, of the given width in twips.
platform::Label* statuszeile(QWidget& fenster, double breite);

// The invisible menu "Bearbeiten" (mBearbeit) with "Kopieren" and "Einfügen" on the box,
// opened by the box's right button.
platform::PopupMenu* bearbeitenMenue(QWidget& fenster, platform::RichTextField& box,
                                     const QString& caption);

// "Kopieren": the selection as plain text onto the clipboard, when something is selected.
void kopieren(platform::RichTextField& box);
// "Einfügen": the clipboard's text in place of the selection; an empty clipboard changes
// nothing.
void einfuegen(platform::RichTextField& box);

// The typing rule of the box (tippRegel) for one typed character.
void tippen(platform::RichTextField& box, int& keyAscii, std::int16_t satzzeichenLeer);

// A hover text into the status line, when it differs from what it shows.
void statusSetzen(platform::Label& zeile, const char* text);

} // namespace velorin::texts::ui

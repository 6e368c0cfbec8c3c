// What every work window needs of the windows around it: its place in the window layout and
// the layout's rules (F3, the resize rule), the print services and the editors' texts the prints
// take, the help window and the way back to the main menu; and what every window may do to the
// program beside its folder's commands: set the abort flag, show a message, hold the busy guard
// for a step of its own. The window registry implements it and hands it to each window.
#pragma once

#include "gui/common/window_declarations.hpp"
#include "store/common.hpp"

#include <cstdint>
#include <string>

namespace velorin::gui {

class Fensterdienste {
  public:
    // The windows as the window layout sees them, and the layout's rules over them.
    virtual layout::ui::FensterAdapter& fenster() const = 0;
    virtual layout::Fensterlayout fensterlayout() const = 0;
    // The print services every print command runs through.
    virtual print::Druck& druck() const = 0;
    // The current content of the letterhead, prescription-header and serial-letter editors.
    virtual const texts::EditorTexte& editorTexte() const = 0;
    // The help window shown and given the focus (F1).
    virtual void hilfeZeigen() = 0;
    // The main window shown when hidden and given the focus (a work window's way back).
    virtual void hauptfensterZeigen() = 0;

    // The abort flag (ESC_ABBRUCH) set: 1 when the user pressed Esc, 0 when a command starts.
    virtual void abbruchSetzen(std::int16_t wert) = 0;
    // The message shown through the program's message sink in the given style; the answer.
    virtual int meldung(const std::string& text, std::int32_t stil) = 0;
    // The busy guard held for a step of the window's own, for as long as the hold lives.
    [[nodiscard]] virtual store::BusyHold halten() = 0;

  protected:
    ~Fensterdienste() = default;
};

} // namespace velorin::gui

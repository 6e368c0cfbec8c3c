// What every work window needs of the windows around it: its place in the window layout and
// the layout's rules (F3, the resize rule), the print services and the editors' texts the prints
// take, the help window and the way back to the main menu. The window registry implements it and
// hands it to each window.
#pragma once

#include "gui/common/window_declarations.hpp"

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

  protected:
    ~Fensterdienste() = default;
};

} // namespace velorin::gui

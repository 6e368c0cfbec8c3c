// What the help window, the text editors and the statistics do to the program: the windows hold
// the program's state read-only and hand each action here, which makes the text rules with the
// writable state, as the windows did before. Made by the window registry before the windows.
#pragma once

#include "texts/help_text.hpp"
#include "texts/statistics.hpp"
#include "texts/text_editor.hpp"

#include <cstdint>

namespace velorin::app {

struct Program;

class Textbefehle {
  public:
    explicit Textbefehle(Program& program);

    // The help window's rules on the help number and the help text's state.
    texts::Hilfetext hilfetext(texts::HilfeFenster& fenster);
    // The help text of the given number is the one to read (HILFE_NR).
    void hilfeNrSetzen(std::int16_t hilfeNr);
    // The rules of the editor of the kind, on the state of that kind's file.
    texts::Texteditor texteditor(texts::EditorArt art, texts::EditorFenster& fenster);
    // The statistics' runs over the program's patient table.
    texts::Statistik statistik(texts::StatistikFenster& fenster);

  private:
    Program& p;
};

} // namespace velorin::app

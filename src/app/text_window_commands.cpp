/*
 * Builds the rule objects for the help window, the three text editors and the statistics. Each is
 * made fresh on every call over the program's shared state and the caller's window. Only the help
 * number is written here directly.
 */
#include "app/text_window_commands.hpp"

#include "app/program.hpp"

namespace velorin::app {

Textbefehle::Textbefehle(Program& program) : p(program) {}

texts::Hilfetext Textbefehle::hilfetext(texts::HilfeFenster& fenster) {
    return texts::Hilfetext(p.common, p.db, p.texte, fenster);
}

void Textbefehle::hilfeNrSetzen(std::int16_t hilfeNr) {
    p.texte.HILFE_NR = hilfeNr;
}

texts::Texteditor Textbefehle::texteditor(texts::EditorArt art, texts::EditorFenster& fenster) {
    // Briefkopf and Rezeptkopf each get their own editor state; every other kind falls back to the
    // serienbrief state.
    texts::EditorZustand& zustand = art == texts::EditorArt::Briefkopf    ? p.texte.briefkopf
                                    : art == texts::EditorArt::Rezeptkopf ? p.texte.rezeptkopf
                                                                          : p.texte.serienbrief;
    return texts::Texteditor(p.common, p.db, p.options, art, zustand, fenster);
}

texts::Statistik Textbefehle::statistik(texts::StatistikFenster& fenster) {
    return texts::Statistik(p.common, p.kartei.Data1, p.options, fenster);
}

} // namespace velorin::app

/*
 * Hands each main-window action a fresh sequence object built on the joined state v and the window
 * steps passed in; nothing is kept between calls.
 */
#include "app/main_window_commands.hpp"

#include "app/program.hpp"

namespace velorin::app {

MainMenu Hauptfensterbefehle::hauptmenue(SchaltFenster schalten, HauptmenueSchritte& menue) {
    return MainMenu(v, schalten, menue);
}

StartUp Hauptfensterbefehle::start(ProgrammSchritte& fenster, cards::KartenSchritte& karten) {
    return StartUp(v, fenster, karten);
}

Setup Hauptfensterbefehle::setup(ProgrammSchritte& fenster, cards::KartenSchritte& karten,
                                 maintenance::UpdateFensterSchritte& update) {
    return Setup(v, fenster, karten, update);
}

// The builder takes the program's parts one by one, plus the keyword lists joined to the window
// that shows them.
search::KeywordBuilder Hauptfensterbefehle::stichwortBau(search::FortschrittszeilenFenster& zeile) {
    Program& p = v.program;
    return search::KeywordBuilder(p.common, p.db, p.options, p.workLines, v.stichwortlisten(),
                                  zeile);
}

void Hauptfensterbefehle::hilfeNrSetzen(std::int16_t hilfeNr) {
    v.program.texte.HILFE_NR = hilfeNr;
}

} // namespace velorin::app

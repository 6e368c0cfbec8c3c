// What the main window and its setup tabs do to the program: they hold no program state
// writable and hand each action here, which makes app's sequences (the main menu, the start-up
// and shut-down, the setup) and the keyword rebuild on the program joined to its windows, as
// the main window did before. Made by the window registry once that join is there.
#pragma once

#include "app/main_menu.hpp"
#include "app/setup.hpp"
#include "app/startup.hpp"
#include "search/keyword_builder.hpp"

#include <cstdint>

namespace velorin::app {

struct Verbund;

class Hauptfensterbefehle {
  public:
    explicit Hauptfensterbefehle(Verbund& verbund) : v(verbund) {}

    // The main menu's commands, with the steps the switching sequences hand on.
    MainMenu hauptmenue(SchaltFenster schalten, HauptmenueSchritte& menue);
    // The start-up, the quit question, the shut-down and the backup-program command.
    StartUp start(ProgrammSchritte& fenster, cards::KartenSchritte& karten);
    // The setup dialog's rules.
    Setup setup(ProgrammSchritte& fenster, cards::KartenSchritte& karten,
                maintenance::UpdateFensterSchritte& update);
    // "&Indikationen aktualisieren": the keyword rebuild, its progress on the given line.
    search::KeywordBuilder stichwortBau(search::FortschrittszeilenFenster& zeile);
    // The help text of the given number is the one to read (HILFE_NR).
    void hilfeNrSetzen(std::int16_t hilfeNr);

  private:
    Verbund& v;
};

} // namespace velorin::app

// The library commands of the main menu and its about text: the tests every command opens
// with, opening a kind for creating or editing, the search screen, opening the Toolbox menu,
// sorting a database and rebuilding an index, and "&Info".
#pragma once

#include "app/switching_steps.hpp"

#include <concepts>
#include <cstdint>

namespace velorin::search {
class FortschrittszeilenFenster;
}

namespace velorin::app {

struct Program;
struct Verbund;

class MainMenu {
  public:
    MainMenu(Verbund& verbund, SchaltFenster fenster, HauptmenueSchritte& menue);
    // The steps from one object that carries out both kinds (a test's recorder).
    template <class Fenster>
    requires std::derived_from<Fenster, HauptmenueSchritte> MainMenu(Verbund& verbund, Fenster& f)
        : MainMenu(verbund, SchaltFenster(f), f) {}

    // The two tests a command opens with: the abort reset and the busy test (a beep, and false,
    // while busy).
    bool befehlPruefen(bool abbruchLoeschen, bool beschaeftigtTest);

    // "&Anlegen" of a kind: an empty record on the card.
    void anlegen(std::int16_t dbArt);
    // "&Bearbeiten" of a kind: the record picker.
    void bearbeiten(std::int16_t dbArt);
    // "&Repertorium": the search screen on the kind searched last.
    void repertorium();
    // Opening the "&Toolbox" menu asks nothing: the record cards, the disease card and the
    // update window are hidden unless the card holds edits the save question would offer;
    // no guard.
    void toolbox();
    // Before a Toolbox job that changes a kind's files or DB_ART ("&Convert", a sort, an index
    // rebuild): while another job runs only a beep; then the shown record offered for saving.
    // False when the job is not to run, the card kept its edits among them.
    bool dateijobFreigeben();
    // "&Kartei   ": the shown record offered for saving, the record cards, the disease card
    // and the update window hidden, the card's payment mode ended; true when the patient card
    // index is to be shown (not while busy, nor when the card kept its edits).
    bool kartei();
    // "&Info": the about text until the message is answered.
    void info();
    // The Toolbox's "&Sortieren der Datenbanken" and "&Index-Reorganisation" commands of a
    // kind, their progress shown in the main window's progress line; nothing while busy or
    // when the card keeps its edits (dateijobFreigeben).
    void sortieren(std::int16_t dbArt, search::FortschrittszeilenFenster& label2);
    void indexReorganisieren(std::int16_t dbArt, search::FortschrittszeilenFenster& label2);

  private:
    void artOeffnen(std::int16_t dbArt);
    void knopfTexte(std::int16_t dbArt);
    Program& p;
    Verbund& v;
    SchaltFenster fenster;
    HauptmenueSchritte& menue;
};

// After a job on whole files: the name index of the kind in force read again where the job
// replaced its files, and the picker filled again.
void namenNachDateijob(Verbund& v);
// Before a job that may rewrite either card's files: each card's edits offered for saving, the
// record card's first; false when one kept them.
bool vorDateijobFragen(Verbund& v);

} // namespace velorin::app

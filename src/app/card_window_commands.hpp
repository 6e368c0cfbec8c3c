// What the card windows (the picker, the record card's pages, the disease card) do to the
// program's state beyond their own members: done here with the state the window registry hands
// over writable, while the windows hold it read-only.
#pragma once

#include "cards/card_commands.hpp"
#include "cards/disease_card.hpp"
#include "cards/hit_steps.hpp"
#include "cards/hover_texts.hpp"
#include "cards/picker.hpp"
#include "print/record_print.hpp"
#include "recipe/exchange_files.hpp"
#include "search/search_run.hpp"

#include <functional>

#include <string>

namespace velorin::app {

struct Program;

class Kartenbefehle {
  public:
    explicit Kartenbefehle(Program& p) : p(p) {}

    // The text of a record-card bar button on a page (cards::leistenText); its rule for the
    // note-list button refreshes the name it shows and, for a drug, the names' language.
    std::string leistenText(cards::Leistenknopf rolle, cards::Karte seite);

    // The rules of the picker and of the disease card for one event, over the program's state.
    cards::Picker picker(store::RecordStore records, cards::KartenSchritte& schritte,
                         cards::PickerFenster& fenster);
    cards::Krankheitskarte krankheitskarte(cards::KrankheitZustand& karte,
                                           store::RecordStore records,
                                           cards::KartenSchritte& schritte,
                                           cards::KrankheitFenster& fenster);

    // The record print of a card page (print::Datensatzdruck::DRUCKBEFEHL).
    void datensatzDrucken(store::RecordStore records, print::Druck& druck,
                          print::DatensatzdruckWerte werte, store::Karte karte);

    // F6/F7 on a recipe card: the recipe names switched (recipe::REZ_NAMEN_WECHSELN).
    // F6/F7 or the names button on a recipe card; true where the names were switched.
    bool rezeptNamenWechseln(recipe::RezeptNamen befehl, store::RecordStore& records);

    // The record card's commands on the card's own records (cards::SCHREIBEN, NEU_ANLEGEN,
    // ZURUECK, ZURUECK_KRANKHEIT, SCHLIESSEN).
    void schreiben(cards::Schreibbefehl befehl, store::Karte karte, store::RecordStore& records,
                   cards::KartenSchritte& schritte, cards::KartenFenster& fenster);
    void neuAnlegen(store::Karte karte, store::RecordStore& records,
                    cards::KartenSchritte& schritte, cards::KartenFenster& fenster);
    void zurueck(store::Karte seite, store::RecordStore& records, cards::KartenSchritte& schritte,
                 cards::KartenFenster& fenster);
    void zurueckKrankheit(store::RecordStore& records, cards::KartenSchritte& schritte,
                          cards::KartenFenster& fenster);
    void schliessen(store::Karte seite, store::RecordStore& records,
                    cards::KartenSchritte& schritte, cards::KartenFenster& fenster);

    // The windows a hit step of the record card works with.
    struct Trefferfenster {
        search::SuchlaufFenster& suchmaske;
        cards::KartenFenster& fenster;
        search::TrefferkartenFenster& karte;
        search::SuchlaufSchritte& laufSchritte;
        cards::KartenseitenFenster& seite1;
        cards::KartenseitenFenster& seite2;
        cards::KartenSchritte& schritte;
    };
    // One hit step: its context over the program's state and a search run, handed to schritt.
    void trefferschritt(store::RecordStore& records, const Trefferfenster& f,
                        const std::function<void(cards::Trefferkontext&)>& schritt);
    // A page's set switch in search mode (cards::UMSCHALT_SUCH).
    void umschaltSuch(store::Karte seite, store::RecordStore& records, const Trefferfenster& f,
                      cards::KartenseitenFenster& page);

  private:
    Program& p;
};

} // namespace velorin::app

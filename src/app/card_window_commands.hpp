// What the card windows (the picker, the record card's pages, the disease card) do to the
// program's state beyond their own members: done here with the state the window registry hands
// over writable, while the windows hold it read-only. A window names the origin of its command
// (store::Herkunft); the record store for it, with that origin's state put in force, is made
// here, at the point of the command where the window made it before.
#pragma once

#include "cards/card_commands.hpp"
#include "cards/card_editing.hpp"
#include "cards/card_info.hpp"
#include "cards/disease_card.hpp"
#include "cards/hover_texts.hpp"
#include "cards/masks/mask_plan.hpp"
#include "cards/picker.hpp"
#include "cards/record_photos.hpp"
#include "print/record_print.hpp"
#include "recipe/exchange_files.hpp"
#include "search/search_run.hpp"

#include <functional>
#include <optional>
#include <string>

namespace velorin::cards {
struct Trefferkontext;
}

namespace velorin::app {

struct Program;

class Kartenbefehle {
  public:
    // records: the record store for a window's origin (app's Verbund, joined later).
    Kartenbefehle(Program& program, std::function<store::RecordStore(store::Herkunft)> records);

    // The text of a record-card bar button on a page (cards::leistenText); its rule for the
    // note-list button refreshes the name it shows and, for a drug, the names' language.
    std::string leistenText(cards::Leistenknopf rolle, cards::Karte seite);

    // The rules of the picker and of the disease card for one event, over the program's state,
    // on the store of the picker's origin or of the disease card's given one.
    cards::Picker picker(cards::KartenSchritte& schritte, cards::PickerFenster& fenster);
    cards::Krankheitskarte krankheitskarte(cards::KrankheitZustand& karte, store::Herkunft herkunft,
                                           cards::KartenSchritte& schritte,
                                           cards::KrankheitFenster& fenster);
    // The picker's status line no longer holds its hint (HINWEIS_HALTEN).
    void hinweisLoesen();

    // The record print of a card page (print::Datensatzdruck::DRUCKBEFEHL), on the store of the
    // print's origin.
    void datensatzDrucken(print::Druck& druck, print::DatensatzdruckWerte werte,
                          store::Karte karte);

    // F6/F7 or the names button on a recipe card (recipe::REZ_NAMEN_WECHSELN); true where the
    // names were switched.
    bool rezeptNamenWechseln(recipe::RezeptNamen befehl, store::Herkunft herkunft);

    // The record card's commands on the card's own records (cards::SCHREIBEN, NEU_ANLEGEN,
    // ZURUECK, ZURUECK_KRANKHEIT, SCHLIESSEN).
    void schreiben(cards::Schreibbefehl befehl, store::Karte karte, store::Herkunft herkunft,
                   cards::KartenSchritte& schritte, cards::KartenFenster& fenster);
    void neuAnlegen(store::Karte karte, store::Herkunft herkunft, cards::KartenSchritte& schritte,
                    cards::KartenFenster& fenster);
    void zurueck(store::Karte seite, store::Herkunft herkunft, cards::KartenSchritte& schritte,
                 cards::KartenFenster& fenster);
    void zurueckKrankheit(store::Herkunft herkunft, cards::KartenSchritte& schritte,
                          cards::KartenFenster& fenster);
    void schliessen(store::Karte seite, store::Herkunft herkunft, cards::KartenSchritte& schritte,
                    cards::KartenFenster& fenster);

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
    // The hit and note-list buttons of a page and the page switch (cards::WEITER,
    // TREFFER_ZURUECK, MERKEN, VERGESSEN, SEITE_WECHSELN, which says whether it switched), each
    // with a search run over the store of the given origin.
    void weiter(store::Karte seite, store::Herkunft herkunft, const Trefferfenster& f);
    void trefferZurueck(store::Karte seite, store::Herkunft herkunft, const Trefferfenster& f);
    void merken(store::Karte seite, store::Herkunft herkunft, const Trefferfenster& f);
    void vergessen(store::Karte seite, store::Herkunft herkunft, const Trefferfenster& f);
    bool seiteWechseln(store::Karte ziel, store::Herkunft herkunft, const Trefferfenster& f);
    // The search words of the shown record coloured again (SearchRun::TREFFER_MARKIEREN).
    void trefferMarkieren(store::Herkunft herkunft, const Trefferfenster& f);
    // A page's set switch in search mode (cards::UMSCHALT_SUCH).
    void umschaltSuch(store::Karte seite, store::Herkunft herkunft, const Trefferfenster& f,
                      cards::KartenseitenFenster& page);
    // MERK_TEST of a page: whether the shown record is in the note list, the page coloured.
    void merkTest(cards::KartenseitenFenster& page);

    // The edits of the boxes a leave or a move key hands over (cards::Uebergabe) taken by the
    // store of the given origin, which is made, its state put in force, in either case.
    void uebergeben(store::Herkunft herkunft, const cards::Uebergabe& u);
    // The card's fields as the boxes show them into FELD (RecordStore::FELDER_AUS_MASKE).
    void felderAusMaske(store::Herkunft herkunft);
    // Fields 8 to 18 of FELD onto page 1 (cards::FELDER_8_BIS_18_ZEIGEN).
    void felder8bis18Zeigen(store::Herkunft herkunft);
    // F9's case clean-up of the card (cards::F9_GROSS_KLEIN).
    void grossKlein(store::Herkunft herkunft);
    // The selection after F10, F11, F12 or F2 (cards::AUSWAHL_AENDERN).
    std::string auswahlAendern(cards::Karte karte, cards::Tastenbefehl befehl,
                               const std::string& auswahl);

    // The photo button of a page: the edits still in its boxes taken first unless a step runs,
    // then cards::FOTO_KNOPF for the name of the card's photo field, with the page's flag.
    cards::Fotoknopf seitenfoto(store::Karte seite, cards::Fotoanzeige& anzeige);
    // The disease card's photo button for its name, with the card's own flag.
    cards::Fotoknopf krankheitsfoto(std::int16_t& flag, const std::string& name,
                                    cards::Fotoanzeige& anzeige);
    // A page's photo hidden (FOTO_AN_FORM3/FOTO_AN_FORM4 down).
    void fotoVerborgen(store::Karte seite);

    // The text marked in a field of page 1 (LadeInfo), which a look-up takes.
    void markieren(const std::string& auswahl);
    // The look-up of the marked text in kind ziel (cards::VOLLINFO).
    void vollinfo(std::int16_t ziel, const cards::VollinfoSequenz& sequenzC,
                  cards::VollinfoFenster& fenster);
    // Page 1's font name at start (SCHRIFT_NAME).
    void schriftMerken(const std::string& name);
    // The recipe's total amount back to 0 (MENGE_SUMME).
    void mengeSummeNull();
    // The resize rule of a page (cards::SEITEN_GROESSEN_REGEL).
    void seitenGroessenRegel(store::Karte seite, bool aktiv, layout::Fensterzugang& fenster);
    // The card's side of the complex test, over the program's mask state.
    cards::KomplexPruefung komplexPruefung();
    // The mask of the card for a kind and set (masks::MASKE_WAEHLEN), which sets the row zoom
    // where none is set yet.
    std::optional<cards::masks::MaskPlan> maske(const store::Kartenart& art);

  private:
    // A hit step's context over the program's state and a search run on the store of the
    // origin, handed to schritt.
    void mitTreffern(store::Herkunft herkunft, const Trefferfenster& f,
                     const std::function<void(cards::Trefferkontext&)>& schritt);

    Program& p;
    std::function<store::RecordStore(store::Herkunft)> records;
};

} // namespace velorin::app

// The record picker's rules: opening the record named in the entry on its card, the cancel,
// the name-language button and the keys and clicks of the entry and the list. The window reads
// its controls and shows what comes back through PickerFenster; the record store looks the
// name up and fills the card; the steps of other windows go through KartenSchritte.
#pragma once

#include "cards/card_steps.hpp"
#include "cards/masks/mask_plan.hpp"
#include "store/record_store.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace velorin::search {
struct SearchState;
}
namespace velorin::settings {
struct Options;
}

namespace velorin::cards {

inline constexpr const char* kSuchbegriffFehlt =
    "Bitte Suchbegriff eingeben oder per DblClick aus der Liste wählen!";
inline constexpr const char* kSuchbegriffNichtGefunden = "Suchbegriff nicht gefunden!";

// Back colours of the open button: ready while the entry holds a name, grey while empty.
inline constexpr std::uint32_t kOeffnenBereit = masks::kHellgruen;
inline constexpr std::uint32_t kOeffnenLeer = masks::kGrau;

// The picker window as its rules and the record store read and set it: the list the store
// fills (store::PickerView), and what the picker's rules need of the window and of the cards
// behind it. The entry's text is Windows-1252; captions and status texts are UTF-8.
class PickerFenster : public store::PickerView {
  public:
    virtual std::string eintrag() const = 0; // Text1
    virtual void setEintrag(const std::string& cp1252) = 0;
    virtual void eintragFokus() = 0;
    virtual void setLabel1(const std::string& text) = 0;
    virtual void verbergen() = 0; // the picker hidden
    virtual bool karteSichtbar(Karte karte) const = 0;
    // The focus back into a card page: box 1 of page 1, box 2 (the synonyms) of page 2.
    virtual void karteFokus(Karte karte) = 0;
    virtual void FOTO_AUS_FORM18() = 0;
};

class Picker {
  public:
    // The states the picker's rules work on beside the record store.
    struct Zustand {
        store::Common& common;
        store::Database& db;
        search::SearchState& search;
        settings::Options& options;
    };

    Picker(Zustand zustand, store::RecordStore records, KartenSchritte& schritte,
           PickerFenster& fenster)
        : records(records), db(zustand.db), common(zustand.common), search(zustand.search),
          options(zustand.options), schritte(schritte), fenster(fenster) {}

    // Opens the record named by the entry on its card; an empty entry or a name not found is
    // reported in the status line with a beep and the picker stays.
    void ERFOLGPRUF();

    // "&Öffnen".
    void Command1_Click();
    // "&Abbrechen": the picker hidden, the focus back to the card page it came from.
    void Command2_Click();
    // The name-language button: the other name column listed, its caption and the stored
    // language of the kind follow; recipes and finished medicines have one name column only.
    void Command3_Click();

    // A change of the entry: SUCH_NAME follows it; returns the open button's back colour.
    std::uint32_t Text1_Change();
    // A key down in the entry: Enter opens; while busy every key only beeps.
    void Text1_KeyDown(int keyCode);
    // A click on a list line puts the name into the entry; a double click opens it; Enter
    // opens the selected line as it stands.
    void List1_Click(const std::string& zeile);
    void List1_DblClick(const std::string& zeile);
    void List1_KeyDown(int keyCode, const std::optional<std::string>& zeile);

  private:
    // Behind the busy test, holding the busy guard: the entry (replaced by the given text
    // when there is one) becomes SUCH_NAME and is opened.
    void oeffnen(const std::optional<std::string>& eintrag);
    void karteAnzeigen();

    store::RecordStore records;
    store::Database& db;
    store::Common& common;
    search::SearchState& search;
    settings::Options& options;
    KartenSchritte& schritte;
    PickerFenster& fenster;
};

} // namespace velorin::cards

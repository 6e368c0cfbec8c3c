// The disease card's rules: the find step that marks a search term red in the therapy field,
// one occurrence per click, the clearing of the marks, and the close steps that leave the card
// for the main window. The window carries them out through KrankheitFenster and
// KartenSchritte.
#pragma once

#include "cards/card_steps.hpp"
#include "cards/masks/mask_plan.hpp"
#include "store/colours.hpp"
#include "store/record_store.hpp"

#include <cstdint>
#include <string>

namespace velorin::search {
struct SearchState;
}

namespace velorin::cards {

inline constexpr const char* kBegriffNichtVorhanden = "Suchbegriff nicht vorhanden";

// The colour of the marks.
inline constexpr std::uint32_t kMarkeRot = store::kRot;

// The card's own state: where the next find begins (a character position counted from 1), the
// occurrence found last (0 for none), and whether the disease photo is shown.
struct KrankheitZustand {
    std::int32_t SuchPosition = 1;
    std::int32_t PosArgument = 0;
    std::int16_t FOTO_AN_FORM18 = 0;
};

// What the rules read and set in the disease card; the windows its steps hide or show go
// through KartenSchritte. Texts are
// Windows-1252; positions count the therapy field's stored characters from 0 (a line break
// counts 2), as its find, selection and caret do.
class KrankheitFenster {
  public:
    virtual ~KrankheitFenster() = default;

    // The search-term box Text1; the therapy field RichTextBox(12) shows field 12 of the card's
    // record, which the find reads.
    virtual std::string suchbegriff() const = 0;
    // The field's own find from a position on, case-insensitive, anywhere in words: selects
    // the hit and returns its position, or -1 leaving the selection.
    virtual int therapieFinden(const std::string& begriff, int start) = 0;
    virtual void therapieAuswahlFarbe(std::uint32_t bgr) = 0;
    virtual void therapieCaret(int position) = 0;
    virtual void therapieSchwarz() = 0; // the whole text, and what is typed next, black
    virtual void feld1Fokus() = 0;      // RichTextBox(1)

    virtual void NULLSPRECH() = 0;       // the hover bubble hidden
    virtual void FOTO_AUS_FORM18() = 0;  // the disease photo hidden
    virtual void eintraegeLeeren() = 0;  // the picker's entry and the search-term box
    virtual void fotoKnopfSchwarz() = 0; // the photo button's text black
};

class Krankheitskarte {
  public:
    // The states the card's rules work on beside the record store: karte is the card's own.
    struct Zustand {
        store::Common& common;
        store::Database& db;
        search::SearchState& search;
        KrankheitZustand& karte;
    };

    Krankheitskarte(Zustand zustand, store::RecordStore records, KartenSchritte& schritte,
                    KrankheitFenster& fenster)
        : records(records), common(zustand.common), db(zustand.db), search(zustand.search),
          z(zustand.karte), schritte(schritte), fenster(fenster) {}

    // One find step in the therapy field: the next occurrence of the search term red, the
    // caret behind it; after the last one the search starts at the top again.
    void TEXT_SUCHE();
    // "&BegriffSuche": the photo and the picker hidden, one find step behind the busy guard.
    void SSCommand5_Click();
    // "SkipColor": the marks cleared, the next find at the top.
    void SSCommand10_Click();
    // The search term changed or its box got the focus: the next find starts at the top.
    void suchbegriffNeu() { z.SuchPosition = 1; }
    // FOTO_AUS_FORM18.
    void fotoVerbergen();

    // The close steps: the record offered for saving, the windows around hidden, the main
    // window shown. While busy only a beep.
    void schliessen();

  private:
    store::RecordStore records;
    store::Common& common;
    store::Database& db;
    search::SearchState& search;
    KrankheitZustand& z;
    KartenSchritte& schritte;
    KrankheitFenster& fenster;
};

} // namespace velorin::cards

// The database switching sequences that the library screens run: opening a kind for editing
// or creating (A) or for searching (B), looking a marked name up in another kind and coming
// back (C), switching the set from a record screen (D), the set switch proper (E), and the
// update window's two set panels. The sequences fix the order of the steps; the windows carry
// out the steps that reach them through the interfaces in switching_steps.hpp.
#pragma once

#include "app/switching_steps.hpp"
#include "search/search_views.hpp"

#include <cstdint>
#include <string>

namespace velorin::app {

struct Program;
struct Verbund;

// The record screens that run a set switch on their own behalf.
enum class SwitchCaller { Picker, Page1, Page2, SearchScreen };

// The update window's set panels: SSPanel17 stands for side 0, SSPanel18 for side 1.
enum class SetPanel { SSPanel17 = 0, SSPanel18 = 1 };

// The sequences run on the program; the search screen's switches (the set switch of its
// set-switch button, a kind panel) go through them too.
class Switching : public search::SearchSwitching {
  public:
    Switching(Verbund& verbund, SchaltFenster fenster);

    // The five steps that follow every change of DB_ART.
    void kernSchritte();

    // Sequence A: open kind n for editing (creating = false) or creating.
    void oeffnen(std::int16_t dbArt, bool creating);

    // Sequence B: open the kind last searched for searching (main menu), and the search
    // screen's kind panels; false when the card kept its edits and the kind stays.
    void sucheOeffnen();
    bool suchArtWaehlen(std::int16_t dbArt) override;

    // Sequence C from the record card: look the marked text up in kind t. The caller's
    // messages for an empty mark and for a name not found. Returns true when found. The
    // edits of the card the record goes on are offered for saving only when something is
    // marked.
    bool vollinfo(std::int16_t dbArt, const std::string& markedText, const std::string& leerMeldung,
                  const std::string& nichtGefundenMeldung);
    // Sequence C from the patient card: the same without the way back.
    bool vollinfoKartei(std::int16_t dbArt, const std::string& markedText,
                        const std::string& leerMeldung, const std::string& nichtGefundenMeldung);
    // The card's first button while a looked-up record is shown: back to the record before.
    void vollinfoZurueck();

    // Sequence D, run by the set-switch button of a record screen; without a caller, by the
    // search screen's.
    void satzWechsel(SwitchCaller caller);
    void satzWechsel() override { satzWechsel(SwitchCaller::SearchScreen); }

    // Sequence E: SCHALT_AYUR to side 0, SCHALT_TCM to side 1. False when the switch was
    // refused or stopped before the new set took effect.
    bool SCHALT_AYUR();
    bool SCHALT_TCM();
    void SCHALT_MELD();

    // The set panels of the update window.
    bool panelMouseDown(SetPanel panel) const; // true: sink the panel
    // The status-line text while the mouse moves over the panel, or empty for none.
    std::string panelHoverText(SetPanel panel, const std::string& statusLine) const;
    void panelMouseUp(SetPanel panel);

    // Messages of the set switch and of the panels.
    std::string fehlendeDateienMeldung(std::int16_t side) const;
    std::string schaltMeldung() const;
    std::string bereitsAktivMeldung(SetPanel panel) const;

  private:
    bool schalten(std::int16_t side);
    void satzWechselSchritte(SwitchCaller caller, store::RecordStore& records);
    bool lookUp(std::int16_t dbArt, std::string name, bool fromCard, const std::string& leer,
                const std::string& nichtGefunden);
    void stichwortlistenLaden(std::int16_t dbArt);
    void namenlisteFuellen();
    // The slot of the record the look-up started from, found by its name; 0 when it is gone.
    int herkunftFinden() const;

    Program& p;
    Verbund& v;
    SchaltFenster fenster;
};

} // namespace velorin::app

// The search screen's rules: the looks of its panels and coloured buttons, the captions of the
// search mode, the sixteen term boxes (change, focus, gap closing, keys, typing hints), the
// take-over of marked keywords into the boxes, the hover texts of the status line, and its
// commands from "&Suchen" to "Select übernehmen". The window reads its
// controls, calls these and shows what comes back through SuchmaskenFenster.
// Term texts are Windows-1252 bytes; status texts and captions are UTF-8.
#pragma once

#include "search/repertorisation.hpp"
#include "search/search_state.hpp"
#include "search/search_views.hpp"
#include "search/search_window_steps.hpp"
#include "store/colours.hpp"
#include "store/record_store.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::settings {
struct Options;
} // namespace velorin::settings
namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store

namespace velorin::search {

// What "&Suchen" writes into an empty first box; it never counts as a real first term.
inline constexpr const char* kPlatzhalter = "hier 1. Suchbegriff eintippen";

// Colours &HBBGGRR.
using store::kDunkelblau;
using store::kGrau;
using store::kHellgruen;
using store::kPetrol;
using store::kWeiss;

// A 3-D panel standing for a setting or a kind: on teal, white, inset; off grey, navy, raised.
struct PanelFarben {
    std::uint32_t back;
    std::uint32_t fore;
    int bevel; // 1 inset, 2 raised

    bool operator==(const PanelFarben&) const = default;
};
PanelFarben panelFarben(bool an);

// The kind panels SSPanel1 .. SSPanel3: which one is on, for kinds 1 to 3; none for any other
// kind (the panels keep their state).
std::optional<std::array<bool, 3>> artPanels(std::int16_t dbArt);

// True when the first box's text, trimmed, is neither empty nor the placeholder.
bool echterBegriff(std::string_view text1);
// Back colours of "&Suchen" (Command2) by the first box, of "&Bearbeiten" (Command3) by the
// result list, of the set switch (Command5) by the kind.
std::uint32_t suchenFarbe(std::string_view text1);
std::uint32_t bearbeitenFarbe(std::int16_t merklisteAnzahl);
std::uint32_t umschalterFarbe(std::int16_t dbArt);

// Captions of "&Suchen" (Command2) and the mode button (Command6) in a search mode: the mode
// button offers the other mode, "&Suchen" carries " @" in quick mode.
struct ModusKnoepfe {
    const char* Command2;
    const char* Command6;
};
ModusKnoepfe modusKnoepfe(std::int16_t schnellsuche);
// The mode toggle of the mode button and F2: SCHNELLSUCHE and the two captions.
void modusUmschalten(SearchState& s, SuchlaufFenster& screen);

// The window's keys: Esc sets the abort flag, every other key clears it; F2 toggles the
// search mode, also during a search run. While a repertorisation runs, F2 is refused with a
// beep and changes nothing, so that every run of it stays a quick search.
enum class Taste { Esc, F2, Andere };
void tasteUnten(SearchState& s, store::Common& common, SuchlaufFenster& screen, Taste taste);

// The option panels and what a click does to their setting: the panel's new state, or none
// when nothing changed ("Adjuvantien" comes on only over a non-empty result list; values
// other than 0 and 1 stay).
enum class OptionPanel { SSPanel4, SSPanel5, SSPanel6 };
std::optional<bool> optionUmschalten(SearchState& s, OptionPanel panel);

// Keys that lead from term box to term box.
enum class FeldTaste { Enter, Runter, Hoch };
// The box a key in box n leads to, or 0 for none.
int naechstesFeld(int n, FeldTaste taste);

// The controls with a hover text.
enum class Steuer {
    Command1,
    Command2,
    Command3,
    Command4,
    Command5,
    Command6,
    Command7,
    Command8,
    Command9,
    SSPanel1,
    SSPanel2,
    SSPanel3,
    SSPanel4,
    SSPanel5,
    SSPanel6,
};
// The hover text of a control for the status line, or none when the line keeps its text:
// only with the interactive help, not while busy but for the set switch and the mode button;
// "Zuerst suchen, dann bearbeiten!" on "&Bearbeiten" also without the help.
std::optional<std::string> hoverText(Steuer steuer, const SearchState& s, const store::Database& db,
                                     std::int16_t hilfeAnzeigen, bool beschaeftigt);

// The typing hint of a term box, or none: HILFE_ANZ for the box under the mouse (hilfUber),
// HILFE_PRUF for the focused box AKTIV_SUCHFELD.
std::optional<std::string> HILFE_ANZ(const SearchState& s, int hilfUber, std::int16_t hilfeAnzeigen,
                                     bool beschaeftigt, bool form7Sichtbar);
std::optional<std::string> HILFE_PRUF(const SearchState& s, std::int16_t hilfeAnzeigen,
                                      bool form7Sichtbar);

// The status-line text of a hit of step search while the record card is not there: the hit's
// name (field 1) and record number.
std::string trefferText(const store::Database& db);

// The search screen as its commands read and set it, beyond what a search run and the
// repertorisation need of it; leaving (verlassen) also hides the windows around it.
class SuchmaskenFenster : public SuchlaufFenster, public RepertorisationsFenster {
  public:
    // The text of term box n as it stands.
    virtual std::string suchfeld(int n) const = 0;
    // Term box n gets the focus.
    virtual void suchfeldFokus(int n) = 0;
    // SSPanel1 .. SSPanel6.
    virtual void setPanel(int k, const PanelFarben& farben) = 0;
    // Back colours of the coloured buttons.
    enum class Knopf { Command2, Command3, Command5, Command7 };
    virtual void setKnopfFarbe(Knopf knopf, std::uint32_t farbe) = 0;
    // "&Abbrechen": the record cards, the keyword popup, the symptom lists and the search
    // screen hidden where visible, in this order; the main window shown and focused.
    virtual void verlassen() = 0;
    // A step search stopped at a hit (shown on the record card once that is there).
    virtual void trefferZeigen(const std::string& text) = 0;
};

// The record card pages until they are there: never shown, so that a step search reports
// its hit in the search screen's status line.
class KeineKarte : public TrefferkartenFenster {
  public:
    bool form3Sichtbar() const override { return false; }
    bool form4Sichtbar() const override { return false; }
    void form3Zeigen() override {}
    void form3Verbergen() override {}
    void form4Verbergen() override {}
    void form3Box1Fokus() override {}
    void setFortschrittMax(int) override {}
    void setFortschritt(int) override {}
    void setText27(const std::string&, std::uint32_t) override {}
    void text27Verbergen() override {}
    void faerben(const std::vector<FarbSpanne>&) override {}
};

// The marks of the symptom-list window's two lists.
class MarkierteListenFenster {
  public:
    virtual ~MarkierteListenFenster() = default;
    // The marked entries, those of the indication list (List1) then those of the symptom
    // list (List2), each from the top, as the lists hold them.
    virtual std::vector<std::string> markierteEintraege() const = 0;
    // Removes every mark: the symptom list first, then the indication list.
    virtual void markierungenLoeschen() = 0;
};

// The symptom lists until they are there: nothing marked.
class KeineListen : public MarkierteListenFenster {
  public:
    std::vector<std::string> markierteEintraege() const override { return {}; }
    void markierungenLoeschen() override {}
};

// Takes a keyword into the focused term box AKTIV_SUCHFELD: box and slot := the entry,
// trimmed. False, and nothing changed, when no box had the focus yet.
bool eintragUebernehmen(SearchState& s, SuchlaufFenster& screen, std::string_view eintrag);

// "Select übernehmen": up to 301 marked entries, trimmed, into UEBERNAHME_BEGRIFF; the first
// 16 into the term boxes and their slots (boxes beyond emptied); then the entries emptied.
// Returns how many were taken.
int uebernehmen(SearchState& s, SuchlaufFenster& screen, const std::vector<std::string>& markiert);

// The search screen's commands and events over the search state, the record store and the
// options. Made for each event, as the window calls it.
class Suchmaske {
  public:
    // The windows the commands drive: the screen itself, the record card pages a run shows
    // its hits on, the search windows as wholes, the steps on the card windows, and the marks
    // of the symptom lists.
    struct Fensterseite {
        SuchmaskenFenster& maske;
        TrefferkartenFenster& karte;
        SuchlaufSchritte& suchlauf;
        SuchmaskenSchritte& schritte;
        MarkierteListenFenster& listen;
    };

    Suchmaske(SearchRun::Zustand zustand, store::RecordStore records,
              const settings::Options& options, Fensterseite fenster, SearchSwitching& umschaltung)
        : search(zustand.search), records(records), common(zustand.common), db(zustand.db),
          options(options), schritte(fenster.schritte), umschaltung(umschaltung),
          view(fenster.maske), card(fenster.karte), windows(fenster.suchlauf),
          listen(fenster.listen) {}

    // The load step: the set switch and the kind panels by DB_ART.
    void Form_Load();
    // The main menu's opening steps: the set switch light green, the kind panels.
    void umschalterGruen();
    void artPanelsZeigen();

    // The buttons.
    void abbrechen();         // Command1
    void suchen();            // Command2
    void entfernen();         // Command4
    void umschalten();        // Command5, the set switch
    void modusKlick();        // Command6
    void repertorisation();   // Command7
    void demarkieren();       // Command8
    void selectUebernehmen(); // Command9
    void artPanelKlick(std::int16_t dbArt);
    void optionPanelKlick(OptionPanel panel);

    // The window's keys (tasteUnten above).
    using Taste = search::Taste;
    void tasteUnten(Taste taste);

    // The mouse over the window's free area, over the frames Label1 .. Label3, over the band
    // Label8; a click on the free area; the window losing the focus.
    void mausFlaeche();
    void mausRahmen();
    void mausBand();
    void flaecheKlick();
    void fensterFokusVerloren();
    // The mouse over a button or panel.
    void mausUeber(Steuer steuer);

    // The term boxes. Text change: slot n := the text.
    void feldGeaendert(int n, const std::string& text);
    void feldFokus(int n);
    // Leaving box n: slot and box trimmed, the gaps closed. The box that gets the focus back,
    // or 0.
    int feldVerlassen(int n);
    void mausUeberFeld(int n);
    // Key press in box 1: true when the placeholder is to be emptied before the character.
    bool platzhalterLeeren() const;

  private:
    // A record card shown with changed fields offers them for saving before the search
    // replaces or empties it; false when the card kept them and the command must stop.
    bool kartenAenderungenFragen();
    // Box n shows slot n. Writing a box raises its change event (the view's part), so only
    // a box whose text differs is written.
    void feldZeigen(int n);
    void suchfelderZeigen();
    // Slot n and box n := text.
    void feldSchreiben(int n, const std::string& text);
    // Compacts the slots and shows them in the boxes.
    void verdichten();
    void hilfePruf();
    void status(const std::optional<std::string>& text);
    bool beschaeftigtTest();

    SearchState& search;
    store::RecordStore records;
    store::Common& common;
    store::Database& db;
    const settings::Options& options;
    SuchmaskenSchritte& schritte;
    SearchSwitching& umschaltung;
    SuchmaskenFenster& view;
    TrefferkartenFenster& card;
    SuchlaufSchritte& windows;
    MarkierteListenFenster& listen;
};

} // namespace velorin::search

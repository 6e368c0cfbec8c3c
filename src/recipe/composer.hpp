// The list and recipe screen's rules (Form6): its opening from the search screen, the commands
// of its bar (back, delete, fill the right list, archive as a new recipe, print, the full
// record, energetics), the "Adjuvantien" switch, the status-line texts, and the editing inside
// the left list: the row selection, the amount box with its keys, adding from the right list,
// deleting and removing duplicates. The window reads its controls, calls these and shows what
// comes back through RezeptmaskenFenster. List texts are Windows-1252 bytes; status texts UTF-8.
#pragma once

#include "recipe/composer_view.hpp"
#include "recipe/composer_window_steps.hpp"
#include "recipe/recipe_list.hpp"
#include "search/search_screen.hpp"
#include "store/colours.hpp"
#include "store/common.hpp"
#include "store/record_store.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::print {
class Druck;
}
namespace velorin::search {
struct SearchState;
struct WorkLines;
class TrefferkartenFenster;
} // namespace velorin::search
namespace velorin::settings {
struct Options;
}
namespace velorin::recipe {

struct RecipeState;

// Back colours (&HBBGGRR) of "&Vollinformation" (Command6).
inline constexpr std::uint32_t kVollinfoGruen = store::kHellgruen;
inline constexpr std::uint32_t kVollinfoGrau = store::kGrau;

// The amount box takes these characters (and backspace); at most this many, with at most
// kMengenDezimalen decimals typed. An amount of kMengeGrenze or more is held at kMengeMax.
inline constexpr const char* kMengenZeichen = "1234567890.,";
inline constexpr int kMengenLaenge = 6;
inline constexpr int kMengenDezimalen = 2;
inline constexpr Menge kMengeGrenze = 10000 * kMengeEins;
inline constexpr Menge kMengeMax = 9999 * kMengeEins;

inline constexpr const char* kArchivAbgelehnt =
    "Rezeptur-, Komplexmittel- oder Arzneimittellisten sind zur Archivierung nicht vorgesehen!";
inline constexpr const char* kNameVorhanden =
    "Name ist bereits vorhanden oder zum Löschen vorgemerkt!";
inline constexpr const char* kNameFehlt = "Name in der geöffneten Datenbank nicht gefunden!";
inline constexpr const char* kUebernommen =
    "Drogen mit DblClick oder ENTER in die Rezeptur übernehmen";
inline constexpr const char* kNichtGefunden =
    "Datensatz nicht gefunden - entweder auf die Datenbank umschalten, aus der die aktuell "
    "angezeigten Suchergebnisse stammen (bzw. in der zuerst gesucht wurde), oder 'Ergänzen' "
    "betätigen";

// The amount a text of the box stands for: the number it begins with ("." as the point; none
// gives 0), made positive, 10000 and more held at 9999.
Menge mengeAusFeld(std::string_view text);
// A key typed into the amount box, whose text is text with the characters von to bis selected
// (the cursor at von when none): TASTEN_FILTER over kMengenZeichen, then "," becomes ".";
// a digit or point that would leave more than kMengenDezimalen decimals is dropped with a beep.
void mengenTaste(const store::Common& common, std::int16_t& keyAscii, std::string_view text,
                 std::size_t von, std::size_t bis);
// The text a paste or a drop would leave in the amount box, whose text was bisher, under the
// typing rule: "," becomes "."; nullopt when it holds a character the keys may not type, more
// than kMengenLaenge characters, or more decimals than kMengenDezimalen and than bisher holds
// (an amount of an older file keeps its places while it is edited).
std::optional<std::string> mengenEinfuegung(std::string text, std::string_view bisher);
// DOPPELTEST: 1 when the name may not join the list (equal to the trimmed first or third
// name of an entry, exact; or the name of a deleted record, "*..." while the list holds an
// entry), else 0.
std::int16_t DOPPELTEST(const search::SearchState& s, std::string_view test);
// The name "&Vollinformation" looks up: for drugs of the PHYTO and HOM family "+", "#" and
// "'" become blanks; trimmed.
std::string vollinfoName(std::string_view name, const store::Database& db);
// Finds the record of a name in the open database and shows it on the card's boxes: first
// the lowest record one of whose first three index names, trimmed and upper-cased, is the
// name; else BEGRIFF_FINDEN's two passes. True when found (NAME_GEFUNDEN 1).
bool satzFinden(store::Database& db, store::RecordStore& records, std::string_view name);

// What the screen's commands drive of the window and the windows around it.
class RezeptmaskenFenster : public RezeptlistenFenster, public store::BusyPointer {
  public:
    virtual std::string list1Zeile(int row) const = 0;
    // Selects a row of List1, -1 for none; the window then places the amount box.
    virtual void list1Auswaehlen(int row) = 0;
    virtual void list1Entfernen(int row) = 0;
    // List2's current row, -1 for none, and whether it is selected.
    virtual int list2Aktuell() const = 0;
    virtual bool list2AktuellMarkiert() const = 0;
    virtual std::string text1() const = 0;
    virtual void setText2(const std::string& text) = 0;
    virtual void setText3(const std::string& text) = 0;
    virtual void setLabel1(const std::string& text) = 0;
    virtual std::string label6() const = 0;
    // The status line Label4 (UTF-8).
    virtual void setStatus(const std::string& text) = 0;
    virtual void setCommand6Farbe(std::uint32_t farbe) = 0;
    virtual void setAdjuvantien(const search::PanelFarben& farben) = 0;
    virtual void mengenfeldFokus() = 0;
    // This window shown (and brought up) or hidden.
    virtual void zeigen() = 0;
    virtual void verbergen() = 0;
    // The keyword popup, the symptom lists and the search screen hidden where visible.
    virtual void suchfensterVerbergen() = 0;
    // Back to the search: the printer choice hidden; the symptom lists and the search screen
    // shown, its extend panel SSPanel5 in the given look and the focus in its first box.
    virtual void suchmaskeZeigen(const search::PanelFarben& panel5) = 0;
    // The search screen's first term box emptied.
    virtual void suchfeld1Leeren() = 0;
    // Record-card page 1 shown with the focus in the name, its progress bar and its result
    // count hidden, the keyword popup and the symptom lists hidden. For an archived recipe
    // also the photo buttons black and the search screen, page 2, the printer choice and this
    // window hidden.
    virtual void karteZeigen(bool archiv) = 0;
};

// The switch of the record store to another kind, which the program carries out: the core
// steps of every switching sequence, for the kind the list screen has put in force.
class ArtWechsel {
  public:
    virtual ~ArtWechsel() = default;
    virtual void artOeffnen(std::int16_t dbArt) = 0;
};

// The controls with a status-line text.
enum class MaskenSteuer {
    Command1,
    Command2,
    Command3,
    Command4,
    Command5,
    Command6,
    Command7,
    SSPanel1,
    List1,
    List2,
    Text1,
};

// Keys of the amount box and of List1.
enum class MengenTaste { F4, F5, Runter, Enter, Hoch, Andere };

// What the screen works on beyond its view.
struct RezeptmaskeTeile {
    RecipeState& r;
    search::SearchState& s;
    search::WorkLines& lines;
    store::Common& common;
    store::Database& db;
    store::RecordStore records;
    const settings::Options& options;
    RezeptmaskenSchritte& schritte;
    search::TrefferkartenFenster& karte;
    ArtWechsel& wechsel;
    print::Druck* druck = nullptr; // none: "&Drucken" prints nothing
    std::string programmTitel;
};

class Rezeptmaske {
  public:
    Rezeptmaske(RezeptmaskeTeile teile, RezeptmaskenFenster& view)
        : t(std::move(teile)), r(t.r), s(t.s), db(t.db), common(t.common), view(view) {}

    // The search screen's "&Bearbeiten": false, with HINWEIS_HALTEN of the search screen set,
    // when the result list is empty (the caller puts the focus back into its first box).
    bool BEARBEITEN();
    // The list's rows shown anew from the result list, as "&Bearbeiten" shows them, the first
    // row selected: after an entry left the result list elsewhere (the card's "&Vergessen").
    void zeilenNeuZeigen();

    // The command bar.
    void abbrechen();       // Command1 and the window's close box
    void loeschen();        // Command2
    void ergaenzen();       // Command3
    void archivieren();     // Command4
    void drucken();         // Command5
    void vollinformation(); // Command6
    void energetik();       // Command7
    void adjuvantien();     // SSPanel1

    // The status-line text of a control under the mouse, or none when the line keeps its
    // text; the mouse over a neutral area (the window, Label5, Text2, Text3) clears the held
    // hint, over the window and Label5 also the line.
    std::optional<std::string> hoverText(MaskenSteuer steuer);
    void mausNeutral(bool zeileLeeren);

    // The row selection of List1: the current entry and what the labels show of it.
    void zeileGewaehlt();
    // A mouse release over List1 or List2 (list 1 or 2): ZeigVol and Command6's colour.
    void listeLosgelassen(int liste);

    // The amount box: its text changed, got and lost the focus, a key down.
    void mengeGeaendert(const std::string& text);
    void mengenfeldBetreten();
    void mengenfeldVerlassen();
    void tasteMengenfeld(MengenTaste taste);
    // A key in List1 (ZeigVol 1) or List2 (ZeigVol 2; Enter adds the current row).
    void tasteList1();
    void tasteList2(MengenTaste taste);
    // A double-click in List2.
    void list2Doppelklick();
    // The font switch's tail (F3): the first row selected, the box beside it.
    void schriftGewechselt();

    // Part of the editing: delete the selected entry; remove adjacent equal first names.
    void DROGE_ENTF();
    void DOPPELT_ENTF();

  private:
    Rezeptliste liste() const;
    void auswahl(int row);
    void summeZeigen();
    // Adds the current row of List2 (Enter or a double-click).
    void hinzufuegen(bool enter);
    // An edited record card is offered for saving before the card's boxes are replaced;
    // false when the card kept its edits and the command must stop.
    bool speichernFrage();
    void vollinfoFaerben();

    RezeptmaskeTeile t;
    RecipeState& r;
    search::SearchState& s;
    store::Database& db;
    store::Common& common;
    RezeptmaskenFenster& view;
};

} // namespace velorin::recipe

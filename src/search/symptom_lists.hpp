// The rules of the symptom-list window (Form7) and its keyword popup (Form22): marking entries
// of the indication list (List1) and the symptom list (List2), taking an entry into the search
// screen's focused term box, the clipboard copies, removing the marks, the popup's text, the
// status-line hints, and the busy and abort rules.
// Keywords are Windows-1252 bytes; status texts are UTF-8.
#pragma once

#include "search/keyword_files.hpp"
#include "search/search_screen.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store
namespace velorin::settings {
struct Options;
}

namespace velorin::search {

// Marked entries the lists hand over at most (repertorisation, take-over, clipboard); one more
// than a repertorisation takes, so that it can refuse too many.
inline constexpr std::size_t kMarkierteMax = 301;

// The marked entries, trimmed, those of List1 before those of List2, each list from top to
// bottom; at most 301, later ones passed over.
std::vector<std::string> markierteSammeln(const std::vector<std::string>& list1,
                                          const std::vector<std::string>& list2);

// The copy of the marked entries: each one that is not empty as ">" entry "<" and CR LF.
std::string kopierText(const std::vector<std::string>& markiert);

// The copy of one entry by F2: an indication bare, a symptom as ">" entry "<"; trimmed.
std::string eintragKopierText(Stichwortart liste, std::string_view eintrag);

// The popup's form of a symptom entry: the text before the first "(" on the first line, an
// empty line, then the text behind it without the brackets, each trimmed. An entry without "("
// (or beginning with one) is shown whole, followed by the empty line.
std::string SYMPTOM_ANALYSE(std::string_view eintrag);

// The status-line hint of the search screen for the mouse over a list.
const char* listenHinweis(Stichwortart liste, std::int16_t tcmOption, std::int16_t dbFamilie);

// The symptom-list window and its popup as the rules drive them; Form7 implements it.
class SymptomlistenFenster {
  public:
    virtual ~SymptomlistenFenster() = default;
    // The marked entries of a list from top to bottom, as they stand.
    virtual std::vector<std::string> markierte(Stichwortart liste) const = 0;
    // The current entry of a list; empty when it has none.
    virtual std::string aktuellerEintrag(Stichwortart liste) const = 0;
    // Removes every mark of a list.
    virtual void markierungenLoeschen(Stichwortart liste) = 0;
    virtual std::string text1() const = 0;
    virtual void setText1(const std::string& text) = 0;
    virtual void setText1Hinweis(const std::string& text) = 0; // Text1's tool tip
    // Empties the clipboard and puts the text on it.
    virtual void zwischenablage(const std::string& text) = 0;
    virtual bool popupSichtbar() const = 0;
    // Form22.Text1 := text; shown and brought to the front when zeigen.
    virtual void popupText(const std::string& text, bool zeigen) = 0;
};

// Keys of the symptom-list window, seen before its controls.
enum class ListenTaste {
    Esc,
    Entf,    // Del
    StrgAlt, // Alt pressed while Ctrl is held
    Andere,
};

// The symptom-list window's state and its event rules. The search screen reads and clears
// the marks through it.
class SymptomLists : public MarkierteListenFenster {
  public:
    // The window's rules on its lists (view) and on the search screen beside it (screen): its
    // term boxes, status line and repertorisation button.
    SymptomLists(store::Common& common, SearchState& search, const store::Database& db,
                 const settings::Options& options, SymptomlistenFenster& view,
                 SuchmaskenFenster& screen)
        : common(common), search(search), db(db), options(options), view(view), screen(screen) {}

    std::int16_t LISTEN_MARKIERT = 0; // 1 while an entry of either list is marked
    std::string SympTausch;           // the symptom entry prepared for the popup
    std::int16_t SYMPTOM_ANALYSE_AN = 1;

    // The marked entries for the repertorisation and "Select übernehmen": see markierteSammeln.
    std::vector<std::string> markierteEintraege() const override;
    // Removes every mark, List2 first ("Listen demarkieren").
    void markierungenLoeschen() override;

    // Counts the marks and colours the repertorisation button.
    void PRUF_LISTEN();
    void REPERT_SCHALT_GRUEN();
    // Removes every mark of both lists; nothing while busy.
    void DEL_MARK();
    // The marked entries to the clipboard; nothing while busy. REPERT_BEGRIFF is not touched.
    void KOPIER_SYMP();
    // SympTausch into the popup's form.
    void SYMPTOM_ANALYSE();
    // The lists were loaded afresh: nothing is marked, the repertorisation button grey.
    void neuGeladen();

    // Events of the window.
    void mausLosgelassen();               // a mouse button or Space released in a list: PRUF_LISTEN
    void listeKlick(Stichwortart liste);  // a new current entry
    void uebernehmen(Stichwortart liste); // double click or Enter in a list
    void Command1_Click();                // "&Begriff in blaues Feld übernehmen"
    void kopieren(Stichwortart liste);    // F2 in a list
    void popupOeffnen();                  // right mouse button pressed over List2
    void listeMaus(Stichwortart liste);   // mouse moved over a list
    // Mouse moved over Text1, with the list that holds the focus, if one does.
    void text1Maus(std::optional<Stichwortart> fokusListe);
    void taste(ListenTaste taste);

  private:
    bool beschaeftigt() const;
    void inSuchfeld(std::string_view begriff);
    // Popup steps 2 to 4: SympTausch from List2's current entry, analysed, into the popup.
    void popupFuellen(bool zeigen);

    store::Common& common;
    SearchState& search;
    const store::Database& db;
    const settings::Options& options;
    SymptomlistenFenster& view;
    SuchmaskenFenster& screen;
};

} // namespace velorin::search

// The repertorisation: every keyword marked in the symptom-list window is searched in the
// current library database, and every hit of every keyword goes into the result list, so a
// record stands there once for every marked keyword it matches. Each keyword is one quick
// search run from record 2; the program reads the data file once for all of them and then
// lays out the result list, hit history, print terms and messages exactly as the runs one
// after the other would.
#pragma once

#include "search/run_reading.hpp"
#include "search/search_run.hpp"
#include "search/search_state.hpp"
#include "search/search_views.hpp"
#include "store/common.hpp"
#include "store/record_store.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace velorin::search {

inline constexpr int kRepertBegriffeMax = 300; // keywords of one repertorisation
inline constexpr const char* kHilfzahlDatei = "HILFZAHL.MED";
// The success message shows while the hint counter is below this.
inline constexpr std::int16_t kHilfzahlGrenze = 12;

// What the repertorisation drives beyond the term boxes, status line and captions of the
// search screen.
class RepertorisationsFenster : public store::BusyPointer {
  public:
    virtual ~RepertorisationsFenster() = default;

    // The search screen's ProgressBar1, shown while the runs execute.
    virtual void setFortschrittSichtbar(bool sichtbar) = 0;
    // Back colour (&HBBGGRR) of "&Bearbeiten", the search screen's Command3.
    virtual void setCommand3Farbe(std::uint32_t farbe) = 0;
    // The list and recipe screen forgets its place in the old list: its amount box Text1
    // emptied, AKT_EINTRAG and SICHT_ZEILE 0.
    virtual void listenPlatzLoeschen() = 0;
};

class Repertorisation {
  public:
    // How the runs execute.
    enum class Maschine {
        // The data file read once, every record matched against all keywords at once: the
        // program's way.
        EinDurchlauf,
        // One SUCHLAUF per keyword, one after the other: the reference the other is checked
        // and measured against.
        JeBegriff,
    };

    Repertorisation(SearchRun::Zustand zustand, store::RecordStore records, SuchlaufFenster& screen,
                    TrefferkartenFenster& card, SuchlaufSchritte& windows,
                    RepertorisationsFenster& view)
        : common(zustand.common), db(zustand.db), s(zustand.search), records(records),
          screen(screen), card(card), windows(windows), view(view) {}

    // The "&Repertorisation" button (the search screen's Command7): a beep while busy;
    // otherwise the busy guard held, the keyword popup hidden and HOM_Listen_Auswahl run.
    void repertorisieren(const std::vector<std::string>& markiert);

    // The repertorisation of the marked entries: those of the indication list, then those of
    // the symptom list, each from top to bottom (Windows-1252). None, or more than 300, is
    // refused with a message before anything changes. Otherwise the keywords (trimmed) become
    // REPERT_BEGRIFF, the result list is emptied and filled run by run, and the outcome is
    // reported; the hint counter file decides whether the success message shows.
    void HOM_Listen_Auswahl(const std::vector<std::string>& markiert);

    Maschine maschine = Maschine::EinDurchlauf;
    // What the runs read of each record.
    Lesart lesart = Lesart::Noetig;
    // Whether the single pass reads the data file ahead on a thread of its own
    // (RandomAccessFile::readAheadInBackground). It does not: the thread made the pass faster
    // on an idle machine but half as fast again with every core busy. Kept to measure the two
    // against each other.
    bool hintergrundLesen = false;

  private:
    // The runs for REPERT_BEGRIFF 1..REPERT_ZAHL; false when an error ended them (reported).
    bool laeufeJeBegriff();
    bool laeufeEinDurchlauf();
    // Quick search and the running mode with the search screen's pointer, captions and
    // progress bar while the runs execute, step search after them.
    void laufModus(bool an);
    // Slot 1 and term box 1 take keyword k.
    void begriffSetzen(int k);
    // Keyword k made the run's one term: slot and box, start records, the term prepared.
    void laufVorbereiten(int k);
    // The message when no run found anything, else the hint counter and success message.
    void ergebnisMelden();
    void erfolgMelden();

    store::Common& common;
    store::Database& db;
    SearchState& s;
    store::RecordStore records;
    SuchlaufFenster& screen;
    TrefferkartenFenster& card;
    SuchlaufSchritte& windows;
    RepertorisationsFenster& view;
};

} // namespace velorin::search

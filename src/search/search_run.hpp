// One search run over the open library database of the current kind (kinds 1 to 3): from the
// start record to the last record in use, each record tested against the terms. Step search
// stops at the next hit and shows it on the record card; quick search collects every hit
// into the result list. Also the re-marking of the record shown on the card.
#pragma once

#include "search/run_reading.hpp"
#include "search/search_state.hpp"
#include "search/search_views.hpp"
#include "store/record_store.hpp"

namespace velorin::search {

class SearchRun {
  public:
    // The states a run works on beside the record store.
    struct Zustand {
        store::Common& common;
        store::Database& db;
        SearchState& search;
    };

    SearchRun(Zustand zustand, store::RecordStore records, SuchlaufFenster& screen,
              TrefferkartenFenster& card, SuchlaufSchritte& windows)
        : common(zustand.common), db(zustand.db), s(zustand.search), records(records),
          screen(screen), card(card), windows(windows) {}

    // One run. Holds the busy guard while it runs, yields after every record and stops
    // at the next record once Esc has set the abort flag. Leaves SATZ_TREFFER = 1 when a
    // step search stopped at a hit. False when an error ended the run (reported).
    bool SUCHLAUF();

    // Tests the record in FELD again and colours its occurrences on both card pages (the
    // callers set the colours back first).
    void TREFFER_MARKIEREN();

    // The hit history of the side in force for a step of the record card that goes on from it
    // ("&Weiter >>", "<< &Zurück"). Where it numbers other files than those in force (the card
    // steps in its own files once the search screen is closed), it starts afresh in these: no
    // stored hits, the start behind the record the card shows where that record is of these
    // files (else the first record), so the step searches on from that record and a run
    // without a further hit shows it again.
    Verlauf kartenVerlauf();

    // Pieces of a run, also used by the repertorisation, which runs many at once.
    // The start: status line, a yield, the abort flag and SATZ_TREFFER cleared, progress maxima;
    // the side's history taken for the files in force (from the first record where it
    // numbered others).
    void laufBeginnen();
    // The end: the run's terms leave the print heading again while the search has added no
    // entry; the list screen refreshed after a quick search outside a repertorisation; the
    // status line cleared.
    void laufBeenden();
    // The report of a run stopped by Esc.
    void abbruch();
    // The result-list count on the card, and the write protection of the record in FELD.
    void listenZahlZeigen();
    void schreibschutzPruefen();

    // What a run reads of each record.
    Lesart lesart = Lesart::Noetig;

  private:
    // The side's history for the files in force; where it numbered others, started afresh at
    // the record behind the card's (hinterKarte) or at the first.
    Verlauf verlaufDerDateien(bool hinterKarte);
    void schnellTreffer(Verlauf& v);
    void schrittTreffer(Verlauf& v);
    // The end of a run without a further hit; false when the record to show again could not
    // be read (reported).
    bool SUCHE_ENDE(const store::RandomAccessFile& datei, Verlauf& v);
    void farbeZurueck();
    void suchworteFaerben();

    store::Common& common;
    store::Database& db;
    SearchState& s;
    store::RecordStore records;
    SuchlaufFenster& screen;
    TrefferkartenFenster& card;
    SuchlaufSchritte& windows;
};

} // namespace velorin::search

// The program's search side over the full drugs database of drug_database.hpp, for the
// benchmarks that search it: windows that take everything and show nothing (the card counts
// the hits a run shows), the record store with a card that keeps the texts it is given, as the
// program's boxes do, and the search state on the PHYTO drugs.
#pragma once

#include "bench_support.hpp"
#include "drug_database.hpp"
#include "search/repertorisation.hpp"
#include "search/search_screen.hpp"
#include "search/search_state.hpp"
#include "search/search_views.hpp"
#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/record_store.hpp"
#include "store/records.hpp"
#include "store_access.hpp"
#include "support/silent_search_screen.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace velorin::bench {

class StilleSuche : public StilleDienste,
                    public test::SilentSearchScreen<>,
                    public search::KeineKarte,
                    public search::SuchlaufSchritte,
                    public search::RepertorisationsFenster {
  public:
    // The list count shown on the card after each hit of a quick search: kept as the card's
    // box keeps it, and counted.
    void setText27(const std::string& text, std::uint32_t) override {
        text27 = text;
        ++treffer;
        if (trefferSaetze != nullptr) trefferSaetze->push_back(db->SATZ_NR);
    }

    bool form7Sichtbar() const override { return true; }
    void form7Zeigen() override {}
    void form7Verbergen() override {}
    bool form22Sichtbar() const override { return false; }
    void form22Verbergen() override {}
    void MERKLISTE_ZEIGEN() override {}

    void setBusy(bool) override {}
    void setFortschrittSichtbar(bool) override {}
    void setCommand3Farbe(std::uint32_t) override {}
    void listenPlatzLoeschen() override {}

    long treffer = 0;
    std::string text27;
    // Where set, the number of each hit's record (the current record of db) is noted.
    std::vector<int>* trefferSaetze = nullptr;
    const store::Database* db = nullptr;
};

// The PHYTO drugs of the database opened as kind 1, with a search state of their own.
struct SuchProgramm {
    SuchProgramm() {
        db.DATENPFAD_SETZEN(datenbank().ordner);
        db.TCM_OPTION = 0;
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = store::kDrogen;
        db.DATEIPFADE_SETZEN();
        db.SATZ_ZAHL = store::MAX_SATZ_NR;
    }

    StilleSuche stille;
    store::Common common{stille, stille, stille};
    store::Database db;
    store::MemoryCard card;
    store::MemoryPicker picker;
    search::SearchState state;
    store::RecordStore records = werkzeuge::satzspeicher(common, db, card, picker);
};

} // namespace velorin::bench

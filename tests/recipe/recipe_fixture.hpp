// The recipe list's state on its own, on a temporary data folder: the result list, the work
// lines, the database state, the options and the composer's lists in memory.
#pragma once

#include "recipe/amounts.hpp"
#include "recipe/composer_view.hpp"
#include "recipe/recipe_list.hpp"
#include "recipe/recipe_state.hpp"
#include "search/search_state.hpp"
#include "search/sorting.hpp"
#include "settings/settings.hpp"
#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/record_store.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"
#include "support/store_access.hpp"

#include <gtest/gtest.h>
#include <string>

namespace velorin::test {

struct RezeptFixture : ::testing::Test, DiensteMitCommon {
    TempDir dir;
    store::Database db;
    settings::Options options;
    search::SearchState s;
    search::WorkLines lines;
    recipe::RecipeState r;
    recipe::MemoryComposer view;
    store::MemoryCard card;
    store::MemoryPicker picker;

    RezeptFixture() {
        db.DATENPFAD_SETZEN(dir.path());
        db.TCM_OPTION = 0; // PHYTO drugs
        db.DB_FAMILIE = 0;
        db.DB_ART = store::kDrogen;
    }

    recipe::Rezeptliste liste() { return {r, s, lines, db, options}; }
    store::RecordStore records() { return test::satzspeicher(common, db, card, picker); }

    // Appends an entry: its names (cp1252), its amount as the amount box reads it, field 5.
    void eintrag(const std::string& name1, const std::string& name3 = "",
                 const std::string& menge = "0", const std::string& energetik = "") {
        s.MERKLISTE_ANHAENGEN(name1, "", name3, energetik);
        s.LISTE_MENGE[static_cast<std::size_t>(s.MERKLISTE_ANZAHL)] = recipe::mengeWert(menge);
    }
    std::string name1(int i) const { return s.LISTE_NAME1[static_cast<std::size_t>(i)]; }
    recipe::Menge menge(int i) const { return s.LISTE_MENGE[static_cast<std::size_t>(i)]; }
};

// A text of leading blanks, visible characters and trailing blanks.
inline std::string feld(int vorne, const std::string& text, int hinten) {
    return std::string(static_cast<std::size_t>(vorne), ' ') + text +
           std::string(static_cast<std::size_t>(hinten), ' ');
}

} // namespace velorin::test

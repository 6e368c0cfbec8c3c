/*
 * Holds and updates the search side's working state: the term slots, the print terms, the result
 * list MERKLISTE and the two hit histories. A new search goes through neueSuche, which compacts
 * the slots, keeps or clears the list, resets both histories and prepares the terms. A run then
 * stores hits through the Verlauf of its side and fills the list with MERKLISTE_ANHAENGEN. While a
 * LaufIndex is alive, the list tests answer from name sets that appends keep current.
 */
#include "search/search_state.hpp"

#include "search/search_views.hpp"
#include "search/text_view.hpp"
#include "store/database.hpp"
#include "store/services.hpp"
#include "store/text.hpp"

#include <algorithm>

namespace velorin::search {

void Verlauf::trefferSpeichern(std::int16_t satzNr) {
    if (TREFFER_POS < kTrefferMax) {
        ++TREFFER_POS;
        // The end follows the position, so a hit stored after the position was moved back drops
        // the later hits from the history.
        TREFFER_ENDE = TREFFER_POS;
    }
    TREFFER_LISTE[static_cast<std::size_t>(TREFFER_POS)] = satzNr;
    START_SATZ = static_cast<std::int16_t>(satzNr + 1);
}

void SearchState::MERKLISTE_LOESCHEN() {
    for (int i = 1; i <= kMerklisteMax; ++i) {
        LISTE_NAME1[i].clear();
        LISTE_FELD2[i].clear();
        LISTE_NAME3[i].clear();
        LISTE_ENERGETIK[i].clear();
        LISTE_ZEILE1[i].clear();
        LISTE_ZEILE2[i].clear();
        LISTE_MENGE[i] = 0;
        TREFFER_LISTE[i] = 0;
        TREFFER_LISTE_HOM[i] = 0;
    }
    // MERKLISTE_ANZAHL is left as it is; the caller resets it. The sets are marked as not made, so
    // the next test inside a run builds them again.
    index1.anzahl = index3.anzahl = -1;
}

void SearchState::MERKLISTE_ANHAENGEN(const store::Database& db) {
    MERKLISTE_ANHAENGEN(db.FELD[1], db.FELD[2], db.FELD[3], db.FELD[5]);
}

void SearchState::MERKLISTE_ANHAENGEN(std::string_view name1, std::string_view feld2,
                                      std::string_view name3, std::string_view energetik) {
    if (MERKLISTE_ANZAHL >= kMerklisteMax) return;
    // The count before the append lets nachtragen check that a set still covers exactly the
    // entries before this one.
    const int vorher = MERKLISTE_ANZAHL;
    ++MERKLISTE_ANZAHL;
    LISTE_NAME1[MERKLISTE_ANZAHL] = name1;
    LISTE_FELD2[MERKLISTE_ANZAHL] = feld2;
    LISTE_NAME3[MERKLISTE_ANZAHL] = name3;
    LISTE_ENERGETIK[MERKLISTE_ANZAHL] = energetik;
    nachtragen(index1, vorher, name1);
    nachtragen(index3, vorher, name3);
}

void SearchState::nachtragen(NamenIndex& index, int vorher, std::string_view name) {
    // A set that no longer matches the entries before is made again at the next test.
    if (index.anzahl < 0 || index.anzahl != vorher) {
        // A set that does not match is not patched; gelistet builds it again. For example, anzahl
        // 4 with vorher 5 gives -1, while anzahl 5 with vorher 5 takes the name and becomes 6.
        index.anzahl = -1;
        return;
    }
    // letzter must be the new last name, or gelistet's check on the last entry would rebuild the
    // set at once.
    index.letzter = store::trimBlanksView(name);
    index.namen.insert(index.letzter);
    index.anzahl = vorher + 1;
}

// 1 when the trimmed name equals the trimmed name of one of the first MERKLISTE_ANZAHL entries.
std::int16_t SearchState::gelistet(std::string_view name, const std::vector<std::string>& liste,
                                   NamenIndex& index) const {
    name = store::trimBlanksView(name);
    // The clamp keeps a negative or oversized count from reading outside entries 1..2000.
    const int bis = std::clamp<int>(MERKLISTE_ANZAHL, 0, kMerklisteMax);
    const auto eintrag = [&liste](int i) {
        return store::trimBlanksView(liste[static_cast<std::size_t>(i)]);
    };
    if (laeufe == 0) {
        for (int i = 1; i <= bis; ++i) {
            if (eintrag(i) == name) return 1;
        }
        return 0;
    }
    // A count or last-name mismatch means the list changed outside nachtragen. For example, with a
    // set over 3 entries whose letzter is "X", entry 3 edited to "Y" forces a rebuild. Duplicate
    // names collapse in the set, which only answers membership.
    if (index.anzahl != bis || (bis > 0 && eintrag(bis) != index.letzter)) {
        index.namen.clear();
        for (int i = 1; i <= bis; ++i)
            index.namen.emplace(eintrag(i));
        index.letzter = bis > 0 ? std::string(eintrag(bis)) : std::string();
        index.anzahl = bis;
    }
    return index.namen.contains(name) ? 1 : 0;
}

std::int16_t SearchState::MERKLISTE_PRUF(const store::Database& db) {
    // Drugs shown by their second name are matched by field 3 against column 3. Every other case
    // uses field 1 against column 1.
    const bool zweiterName = db.DB_ART == store::kDrogen && db.NAMEN_SPRACHE == 1;
    IN_MERKLISTE = zweiterName ? gelistet(db.FELD[3], LISTE_NAME3, index3)
                               : gelistet(db.FELD[1], LISTE_NAME1, index1);
    return IN_MERKLISTE;
}

std::int16_t SearchState::MERKLISTE_NAME_PRUF(const store::Database& db) const {
    // A record number outside the name table counts as not listed.
    if (db.SATZ_NR < 0 || static_cast<std::size_t>(db.SATZ_NR) >= db.NAMEN1.size()) return 0;
    return gelistet(db.NAMEN1[static_cast<std::size_t>(db.SATZ_NR)], LISTE_NAME1, index1);
}

SearchState::LaufIndex::LaufIndex(SearchState& s) : s(s) {
    ++s.laeufe;
}

SearchState::LaufIndex::~LaufIndex() {
    // Only the end of the outermost run empties the sets, so a nested run keeps the sets its outer
    // run built.
    if (--s.laeufe > 0) return;
    for (NamenIndex* index : {&s.index1, &s.index3}) {
        index->namen.clear();
        index->anzahl = -1;
    }
}

void SearchState::DRUCK_BEGRIFF_LOESCHEN() {
    DRUCK_BEGRIFF_ZAHL = 0;
    for (int i = 1; i <= kDruckBegriffeMax; ++i)
        DRUCK_BEGRIFF[i].clear();
}

void SearchState::BEGRIFFE_ZAEHLEN() {
    // begin() + 1 skips the unused index 0, so slots 1..16 are counted.
    BEGRIFF_ZAHL = static_cast<std::int16_t>(
        std::count_if(SUCH_BEGRIFF.begin() + 1, SUCH_BEGRIFF.begin() + 1 + BEGRIFF_SLOTS,
                      [](const std::string& b) { return !b.empty(); }));
}

void SearchState::BEGRIFFE_VERDICHTEN(store::Clock& clock) {
    BEGRIFFE_ZAEHLEN();
    if (BEGRIFF_ZAHL < 1) return;
    clock.yield();
    // Each shift fills the tail with empty slots, and limit shrinks so that these are not found
    // again. With slots "a", "", "b": the first shift gives "a", "b", and limit keeps falling with
    // further shifts until it reaches 2, where i = 3 ends the loop.
    int limit = BEGRIFF_SLOTS;
    for (;;) {
        int i = 1;
        while (i <= limit && !SUCH_BEGRIFF[i].empty())
            ++i;
        if (i > limit) return;
        BEGRIFF_NACHRUECKEN(i, limit);
    }
}

void SearchState::BEGRIFF_NACHRUECKEN(int i, int& limit) {
    // Slot 17 is valid because the arrays reach index 301. It is cleared afterwards because a
    // moved-from string has unspecified content.
    for (int k = std::max(i, 1); k <= BEGRIFF_SLOTS; ++k)
        SUCH_BEGRIFF[k] = std::move(SUCH_BEGRIFF[k + 1]);
    SUCH_BEGRIFF[BEGRIFF_SLOTS + 1].clear(); // slot 17 stays empty
    if (limit >= 2) --limit;
}

void SearchState::BEGRIFFE_VORBEREITEN() {
    BEGRIFF_ZAHL = 0;
    for (int i = 1; i <= BEGRIFF_SLOTS; ++i) {
        SUCH_BEGRIFF_GROSS[i] = store::toUpper(SUCH_BEGRIFF[i]);
        if (!SUCH_BEGRIFF[i].empty()) {
            ++BEGRIFF_ZAHL;
            // Print terms accumulate across searches that extend the list. For example, 2 kept
            // print terms plus slots "a" and "b" give print terms 3 and 4, in upper case.
            if (DRUCK_BEGRIFF_ZAHL < kDruckBegriffeMax) {
                ++DRUCK_BEGRIFF_ZAHL;
                DRUCK_BEGRIFF[DRUCK_BEGRIFF_ZAHL] = SUCH_BEGRIFF_GROSS[i];
            }
        } else {
            // At most index 301, which is still inside the array.
            DRUCK_BEGRIFF[DRUCK_BEGRIFF_ZAHL + 1].clear();
        }
    }
}

void SearchState::SUCHFELDER_SETZEN(SuchlaufFenster& screen) const {
    for (int i = 1; i <= BEGRIFF_SLOTS; ++i)
        screen.setSuchfeld(i, SUCH_BEGRIFF[i]);
}

void SearchState::UEBERNAHME_ANZEIGEN(SuchlaufFenster& screen) const {
    for (int i = 1; i <= BEGRIFF_SLOTS; ++i)
        screen.setSuchfeld(i, UEBERNAHME_BEGRIFF[i]);
}

void SearchState::neueSuche(store::Clock& clock) {
    // Compacting comes first so that the count and the print terms follow the compacted order.
    BEGRIFFE_VERDICHTEN(clock);
    if (LISTE_ERGAENZEN == 1) {
        MERKLISTE_ANZAHL_VORHER = MERKLISTE_ANZAHL;
    } else {
        MERKLISTE_ANZAHL_VORHER = 0;
        MERKLISTE_LOESCHEN();
        DRUCK_BEGRIFF_LOESCHEN();
        // MERKLISTE_LOESCHEN leaves the count alone, so it is zeroed here.
        MERKLISTE_ANZAHL = 0;
    }
    // Marks the coming list as the result of a search, not of a repertorisation.
    REPERT_LISTE = 0;
    verlaeufeZuruecksetzen();
    BEGRIFFE_VORBEREITEN();
}

void SearchState::verlaeufeZuruecksetzen() {
    TREFFER_ENDE = TREFFER_ENDE_HOM = 0;
    TREFFER_POS = TREFFER_POS_HOM = 0;
    START_SATZ = START_SATZ_HOM = kErsterSatz;
    VERLAUF_DATEIEN = VERLAUF_DATEIEN_HOM = {};
}

bool SearchState::homSeite(const store::Database& db) {
    return db.DB_ART == store::kDrogen && db.DB_FAMILIE == 1;
}

Verlauf SearchState::verlauf(const store::Database& db) {
    // The returned references write straight into this state, so a Verlauf must not outlive it.
    if (homSeite(db))
        return {START_SATZ_HOM, TREFFER_LISTE_HOM, TREFFER_POS_HOM, TREFFER_ENDE_HOM,
                VERLAUF_DATEIEN_HOM};
    return {START_SATZ, TREFFER_LISTE, TREFFER_POS, TREFFER_ENDE, VERLAUF_DATEIEN};
}

} // namespace velorin::search

/*
 * Manages the entry list of the search state for the recipe composer: the amount sums, which of
 * each entry's two names is shown, sorting, the two list boxes, and removal of entries. The entry
 * arrays run in parallel from index 1 to MERKLISTE_ANZAHL, and every access passes through idx.
 * REZEPTLISTE_ZEIGEN sorts fixed-column text lines built from both names and the amount, reads
 * names and amounts back from those lines, and reorders the other arrays to match.
 */
#include "recipe/recipe_list.hpp"

#include "recipe/composer_view.hpp"
#include "recipe/recipe_state.hpp"
#include "search/search_state.hpp"
#include "search/sorting.hpp"
#include "settings/settings.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

namespace velorin::recipe {

namespace {

// Each name is padded to this width in a sort line, so the amount text starts at offset 65.
constexpr std::size_t kNamenBreite = 32;

// An index out of range is clamped onto slot 0 or slot kMerklisteMax + 1 instead.
std::size_t idx(int i) {
    return static_cast<std::size_t>(std::clamp(i, 0, search::kMerklisteMax + 1));
}

// Puts the values of one entry array into the order the sort left the entries in.
template <typename T> void umordnen(std::vector<T>& werte, const std::vector<std::int32_t>& von) {
    // Slot 0 stays in place; von[i] is the old position of the entry now at i, so von {0, 2, 1}
    // swaps entries 1 and 2.
    std::vector<T> alt(werte.begin(), werte.begin() + static_cast<long>(von.size()));
    for (std::size_t i = 1; i < von.size(); ++i)
        werte[i] = std::move(alt[static_cast<std::size_t>(von[i])]);
}

} // namespace

void SUMMEN_BILDEN(RecipeState& r, const search::SearchState& s) {
    r.MENGE_SUMME = 0;
    r.MENGE_SUMME22 = 0;
    for (int i = 1; i <= s.MERKLISTE_ANZAHL; ++i) {
        r.MENGE_SUMME += s.LISTE_MENGE[idx(i)];
        // MENGE_SUMME22 follows the running sum only up to entry 22: 25 entries of amount 2 give
        // 50 and 44, and with 22 entries or fewer the two sums are equal.
        if (i <= 22) r.MENGE_SUMME22 = r.MENGE_SUMME;
    }
}

void Rezeptliste::SUMMEN_BILDEN() {
    recipe::SUMMEN_BILDEN(r, s);
}

void Rezeptliste::NAMEN_SPRACHE_AUFFRISCHEN() {
    if (db.DB_ART == store::kDrogen)
        db.NAMEN_SPRACHE = db.DB_FAMILIE == 0 ? options.SPRACHE_DROGEN : options.SPRACHE_HOM;
    else if (db.DB_ART == store::kKrankheiten)
        db.NAMEN_SPRACHE = options.SPRACHE_KRANK;
}

bool Rezeptliste::zeigtFeld3() const {
    const bool eins = db.NAMEN_SPRACHE == 1;
    const bool drogen = db.DB_ART == store::kDrogen;
    // With TCM_OPTION set, field 3 shows only for drugs in language 1. In family 1 the choice is
    // inverted for drugs; in every other case language 1 shows field 3.
    if (db.TCM_OPTION != 0) return drogen && eins;
    if (db.DB_FAMILIE == 1) return drogen ? !eins : eins;
    return eins;
}

bool Rezeptliste::sortiertNachFeld3() const {
    const bool eins = db.NAMEN_SPRACHE == 1;
    // The sort field can differ from the shown field: family-1 diseases in language 1 show field 3
    // but sort by field 1.
    if (db.TCM_OPTION == 0 && db.DB_FAMILIE == 1) return !eins;
    return eins;
}

std::string& Rezeptliste::feld(int i, bool feld3) const {
    return feld3 ? s.LISTE_NAME3[idx(i)] : s.LISTE_NAME1[idx(i)];
}

const std::string& Rezeptliste::gezeigterName(int i) const {
    return feld(i, zeigtFeld3());
}

const std::string& Rezeptliste::andererName(int i) const {
    return feld(i, !zeigtFeld3());
}

void Rezeptliste::REZEPTLISTE_ZEIGEN(RezeptlistenFenster& view) {
    NAMEN_SPRACHE_AUFFRISCHEN();
    const int n = s.MERKLISTE_ANZAHL;
    const bool nach3 = sortiertNachFeld3();
    for (int i = 1; i <= n; ++i) {
        for (std::string* name : {&s.LISTE_NAME1[idx(i)], &s.LISTE_NAME3[idx(i)]})
            *name = store::padRight(store::trimBlanksView(*name), kNamenBreite);
        Menge m = s.LISTE_MENGE[idx(i)];
        lines.SORTIER_ZEILEN[idx(i)] = feld(i, nach3) + feld(i, !nach3) + " " + MENGE_TEXT(m);
    }
    // The entries' other values follow their names through the sort.
    std::vector<std::int32_t> von(static_cast<std::size_t>(n) + 1);
    std::iota(von.begin(), von.end(), 0);
    // The sort leaves in von the old index of each line's entry. Names and amounts come back from
    // the lines, while the four other arrays follow von.
    search::SORTING(lines, n, &von);
    umordnen(s.LISTE_FELD2, von);
    umordnen(s.LISTE_ENERGETIK, von);
    umordnen(s.LISTE_ZEILE1, von);
    umordnen(s.LISTE_ZEILE2, von);
    for (int i = 1; i <= n; ++i) {
        const std::string& zeile = lines.SORTIER_ZEILEN[idx(i)];
        feld(i, nach3) = zeile.substr(0, kNamenBreite);
        feld(i, !nach3) = zeile.substr(kNamenBreite, kNamenBreite);
        // The amount is read from the 7 characters that follow both names and the blank.
        s.LISTE_MENGE[idx(i)] = mengeWert(zeile.substr(2 * kNamenBreite + 1, 7));
    }

    view.list1Leeren();
    const bool zeigt3 = zeigtFeld3();
    for (int i = 1; i <= n; ++i) {
        const Menge m = s.LISTE_MENGE[idx(i)];
        std::string zeile = MENGE_SPALTE(m) + gezeigterName(i);
        view.list1Hinzufuegen(zeile);
        // Only entries with an amount store their display row: in ZEILE2 when field 3 is shown,
        // otherwise in ZEILE1.
        if (m != 0) (zeigt3 ? s.LISTE_ZEILE2 : s.LISTE_ZEILE1)[idx(i)] = std::move(zeile);
    }
}

void Rezeptliste::LISTE_SORTIEREN() {
    search::SORTING(lines, s.MERKLISTE_ANZAHL);
}

void Rezeptliste::MERKLISTE_ZEIGEN(RezeptlistenFenster& view) {
    NAMEN_SPRACHE_AUFFRISCHEN();
    view.list2Leeren();
    for (int i = 1; i <= s.MERKLISTE_ANZAHL; ++i)
        view.list2Hinzufuegen(gezeigterName(i));
    if (s.REPERT_LISTE != 1) return;
    // A remedy found for several symptoms stands out.
    const int zeilen = view.list2Anzahl();
    std::string vorige = zeilen > 0 ? view.list2Zeile(0) : std::string();
    for (int k = 1; k < zeilen; ++k) {
        std::string diese = view.list2Zeile(k);
        if (diese == vorige) {
            view.list2Markieren(k - 1);
            view.list2Markieren(k);
        }
        vorige = std::move(diese);
    }
}

void Rezeptliste::NAMENLISTE2_FUELLEN(RezeptlistenFenster& view) {
    NAMEN_SPRACHE_AUFFRISCHEN();
    view.list2Leeren();
    const std::vector<std::string>& namen = zeigtFeld3() ? db.NAMEN3 : db.NAMEN1;
    // Names run from index 2 up to SATZ_ZAHL but never past the array's end; an empty array adds
    // no rows.
    const int bis = std::min<int>(db.SATZ_ZAHL, static_cast<int>(namen.size()) - 1);
    for (int n = 2; n <= bis; ++n)
        view.list2Hinzufuegen(namen[static_cast<std::size_t>(n)]);
}

void Rezeptliste::eintragZeigen(RezeptlistenFenster& view) {
    r.AKT_EINTRAG = static_cast<std::int16_t>(view.list1Auswahl() + 1);
    view.setLabel7(std::to_string(r.AKT_EINTRAG) + " von " + std::to_string(s.MERKLISTE_ANZAHL));
}

void Rezeptliste::zeileBilden(RezeptlistenFenster& view) {
    const std::size_t a = idx(r.AKT_EINTRAG);
    const Menge m = s.LISTE_MENGE[a];
    const Menge vorher = mengeWert(std::string_view(r.ZXX).substr(0, 11));
    // The previous amount comes from the first 11 characters of ZXX. An unchanged positive amount
    // leaves everything alone, while an unchanged zero still runs the Text1 check and the sums.
    if (m == vorher && m > 0) return;
    if (m != vorher) {
        NAMEN_SPRACHE_AUFFRISCHEN();
        const std::string vorne = m > 0 ? std::string() : std::string(kNullSpalte);
        r.ZXX = vorne + gezeigterName(r.AKT_EINTRAG);
        r.ZYY = vorne + andererName(r.AKT_EINTRAG);
        if (m == 0) view.setList1Auswahlzeile(r.ZXX);
    }
    if (r.SICHT_ZEILE - 1 > view.list1Anzahl()) view.setText1("");
    if (m != 0) {
        const std::string spalte = MENGE_SPALTE(m);
        s.LISTE_ZEILE1[a] = spalte + r.ZXX;
        s.LISTE_ZEILE2[a] = spalte + r.ZYY;
        view.setList1Auswahlzeile(s.LISTE_ZEILE1[a]);
    }
    SUMMEN_BILDEN();
}

void Rezeptliste::LIST1_FORMAT(RezeptlistenFenster& view) {
    eintragZeigen(view);
    zeileBilden(view);
}

void Rezeptliste::mengeZeigen(RezeptlistenFenster& view) {
    eintragZeigen(view);
    const Menge m = s.LISTE_MENGE[idx(r.AKT_EINTRAG)];
    view.setText1(m != 0 ? mengenFeldText(m) : std::string());
}

void Rezeptliste::ZADD(RezeptlistenFenster& view) {
    mengeZeigen(view);
    zeileBilden(view);
}

void Rezeptliste::ZRUCK() {
    std::int16_t KAZ = s.MERKLISTE_ANZAHL;
    if (KAZ <= 1) return;
    for (;;) {
        int p = 1;
        // Each round removes the first entry among the first KAZ that has no first name. Because
        // ZETTAU shortens KAZ as well, the loop ends once no empty name is left or one entry
        // remains.
        while (p <= KAZ && !s.LISTE_NAME1[idx(p)].empty())
            ++p;
        if (p > KAZ) return;
        r.XZ = static_cast<std::int16_t>(p);
        std::int16_t anf = r.XZ;
        ZETTAU(anf, KAZ);
        if (s.MERKLISTE_ANZAHL == 1) return;
    }
}

void Rezeptliste::ZETTAU(std::int16_t& ANF, std::int16_t& KAZ) {
    const std::size_t x = idx(r.XZ);
    for (auto* feld :
         {&s.LISTE_FELD2, &s.LISTE_NAME3, &s.LISTE_ENERGETIK, &s.LISTE_ZEILE1, &s.LISTE_ZEILE2})
        (*feld)[x].clear();
    s.LISTE_MENGE[x] = 0;
    const int bis = std::min<int>(s.MERKLISTE_ANZAHL, search::kMerklisteMax);
    // Each entry from ANF up to the count moves down one place: with 4 entries and ANF 2, entries
    // 3 and 4 move to slots 2 and 3, and slot 5 is copied into 4.
    for (int p = std::max<int>(ANF, 1); p <= bis; ++p) {
        const std::size_t a = idx(p), b = idx(p + 1);
        for (auto* feld : {&s.LISTE_NAME1, &s.LISTE_FELD2, &s.LISTE_NAME3, &s.LISTE_ENERGETIK,
                           &s.LISTE_ZEILE1, &s.LISTE_ZEILE2})
            (*feld)[a] = (*feld)[b];
        s.LISTE_MENGE[a] = s.LISTE_MENGE[b];
    }
    if (s.MERKLISTE_ANZAHL >= 2) --s.MERKLISTE_ANZAHL;
    if (KAZ >= 2) --KAZ;
}

} // namespace velorin::recipe

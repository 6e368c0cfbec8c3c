#include "recipe/exchange_files.hpp"

#include "maintenance/file_operations.hpp"
#include "maintenance/file_replacement.hpp"
#include "recipe/amounts.hpp"
#include "recipe/recipe_list.hpp"
#include "recipe/recipe_state.hpp"
#include "search/search_state.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/print_form.hpp"
#include "store/record_store.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace velorin::recipe {

namespace {

constexpr std::size_t kNamenBreite = 32;
constexpr std::size_t kZweitnameSpalte = 34; // 1-based column of the second name
constexpr int kLinks = 0;
constexpr int kRechts = 1;
// Entries per column of the card, and the rows of the card's recipe.
constexpr int kSpaltenZeilen = 11;
constexpr int kErsteZeile = 8;
constexpr int kLetzteZeile = 29;
// Width of a record field holding a recipe row.
constexpr std::size_t kFeldBreite = 82;

const std::string kSchluss = "M.f.spec.";

// One entry as written: both names as the list holds them and the amount.
struct Kopie {
    std::string name1;
    std::string name3;
    Menge menge = 0;
};

// The six numbers of "REZEPT.SUM", line 2.
struct Masse {
    std::array<int, 2> erstname{};  // first-name widths of the left and right column
    std::array<int, 2> zweitname{}; // second-name widths
    int nameFehlt = 0;
    int dezimalen = 0;
};

// Characters from 1-based position start, at most count of them, as far as the text goes.
std::string mitte(std::string_view text, std::size_t start, std::size_t count) {
    if (start < 1 || start > text.size()) return {};
    return std::string(text.substr(start - 1, count));
}

std::string links(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, count));
}

std::string rechts(std::string_view text, std::size_t count) {
    return std::string(text.substr(text.size() - std::min(count, text.size())));
}

std::size_t breite(int zahl) {
    return static_cast<std::size_t>(std::max(zahl, 0));
}

// The sum text and the six numbers; nothing for a file that is missing, cannot be read, is
// short or holds anything but what the writer writes.
std::optional<std::pair<std::string, Masse>> summeLesen(const std::string& pfad) {
    const std::optional<std::string> text = store::readWholeFile(pfad);
    if (!text) return std::nullopt;
    const std::size_t ende1 = text->find("\r\n");
    if (ende1 == std::string::npos) return std::nullopt;
    std::string summe = text->substr(0, ende1);
    const std::size_t ende2 = text->find("\r\n", ende1 + 2);
    store::ItemReader leser(text->substr(
        ende1 + 2, ende2 == std::string::npos ? std::string::npos : ende2 - ende1 - 2));
    std::array<std::int16_t, 6> z{};
    for (std::int16_t& zahl : z)
        leser.readInt16(zahl);
    const auto weite = [](int w) { return w >= 0 && w <= static_cast<int>(kNamenBreite); };
    const auto schalter = [](int f) { return f == 0 || f == 1; };
    if (!leser.ok() || summe.size() > 7 || !std::all_of(z.begin(), z.begin() + 4, weite) ||
        !schalter(z[4]) || !schalter(z[5]))
        return std::nullopt;
    return std::pair{std::move(summe), Masse{{z[0], z[1]}, {z[2], z[3]}, z[4], z[5]}};
}

// The entry lines of "REZEPT.USE" up to the first line empty after trimming, at most 22; none
// for a file that is missing or cannot be read.
std::vector<std::string> eintraegeLesen(const std::string& pfad) {
    std::vector<std::string> zeilen;
    const std::optional<std::string> text = store::readWholeFile(pfad);
    if (!text) return zeilen;
    std::size_t pos = 0;
    while (pos < text->size() && zeilen.size() < 2 * kSpaltenZeilen) {
        std::size_t ende = text->find('\n', pos);
        if (ende == std::string::npos) ende = text->size();
        std::string zeile = text->substr(pos, ende - pos);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (store::trimBlanksView(zeile).empty()) break;
        zeilen.push_back(std::move(zeile));
        pos = ende + 1;
    }
    return zeilen;
}

} // namespace

RezeptTexte rezeptTexte(const search::SearchState& s, const RecipeState& r) {
    const int dezimalen = DEZIMALEN_PRUEFEN(s);
    const int n = std::clamp<int>(s.MERKLISTE_ANZAHL, 0, search::kMerklisteMax);
    std::vector<Kopie> kopie(static_cast<std::size_t>(n) + 2);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        kopie[k] = {s.LISTE_NAME1[k], s.LISTE_NAME3[k], s.LISTE_MENGE[k]};
    }
    // A repeat of the entry before it, as that one stands now, goes: of a run of three equal
    // entries the first and the third stay.
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        if (kopie[i].name1 == kopie[i + 1].name1 && kopie[i].name3 == kopie[i + 1].name3)
            kopie[i + 1] = {};
    }
    // The entries written are those that keep a first name, in their order.
    std::vector<Kopie> eintraege;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i)
        if (!kopie[i].name1.empty()) eintraege.push_back(std::move(kopie[i]));

    RezeptTexte t;
    Masse masse;
    masse.dezimalen = dezimalen;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        Kopie& e = eintraege[i];
        t.use += store::padRight(e.name1, kNamenBreite) + " " +
                 store::padRight(e.name3, kNamenBreite) + " " + MENGE_TEXT_DEZ(e.menge, dezimalen) +
                 std::string(store::CRLF);
        const auto laenge1 = static_cast<int>(store::trimBlanksView(e.name1).size());
        const auto laenge3 = static_cast<int>(store::trimBlanksView(e.name3).size());
        if (i < 2 * kSpaltenZeilen) {
            const int spalte = i < kSpaltenZeilen ? kLinks : kRechts;
            masse.erstname[spalte] = std::max(masse.erstname[spalte], laenge1);
            masse.zweitname[spalte] = std::max(masse.zweitname[spalte], laenge3);
        }
        if (laenge3 == 0) masse.nameFehlt = 1;
    }
    t.use += std::string(store::CRLF);
    Menge summe = r.MENGE_SUMME;
    t.use += kSchluss + std::string(57, ' ') + MENGE_TEXT_DEZ(summe, dezimalen) +
             std::string(store::CRLF);

    Menge summe22 = r.MENGE_SUMME22;
    t.sum = MENGE_TEXT_DEZ(summe22, dezimalen) + std::string(store::CRLF) +
            store::ItemLineWriter()
                .integer(masse.erstname[kLinks])
                .integer(masse.erstname[kRechts])
                .integer(masse.zweitname[kLinks])
                .integer(masse.zweitname[kRechts])
                .integer(masse.nameFehlt)
                .integer(masse.dezimalen)
                .line();
    return t;
}

bool Rezeptdateien::REZEPT_SCHREIBEN() {
    RezeptTexte t = rezeptTexte(s, r);
    struct Datei {
        std::string name; // as it stands in the folder
        std::string text;
        bool da = false;
        unsigned modus = 0; // the old file's permissions, kept by the new one
    };
    std::array<Datei, 2> dateien{Datei{kRezeptUse, std::move(t.use)},
                                 Datei{kRezeptSum, std::move(t.sum)}};
    try {
        // A file the user made read-only, and anything but a regular file, is refused and kept.
        for (Datei& d : dateien) {
            const std::string pfad = db.pfad(d.name);
            d.name = pfad.substr(db.DATENPFAD.size());
            d.da = store::checkRegularFile(pfad, store::FileAccess::ReadWrite);
            struct stat st {};
            if (d.da && ::stat(pfad.c_str(), &st) == 0) d.modus = st.st_mode & 07777;
        }
        // The two files are one: they are replaced together through the journal, so that a
        // crash or a failed write leaves both old or both new.
        const auto lock = maintenance::beginReplacement(db.DATENPFAD, common, ops, false);
        if (!lock) return false;
        maintenance::FileReplacement ersetzung(db.DATENPFAD, ops, dateien[0].name);
        for (const Datei& d : dateien) {
            maintenance::NewFile& neu = ersetzung.newFile(d.modus);
            neu.write(d.text);
            if (d.da) ersetzung.drop(d.name);
            ersetzung.rename(neu.name(), d.name);
        }
        // In place, its journal left for the next start to remove: the notice only.
        if (const auto hinweis = ersetzung.commit()) maintenance::fehlerZeigen(common, *hinweis);
    } catch (const std::exception& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
    return true;
}

void Rezeptdateien::REZEPT_LESEN() {
    const auto summe = summeLesen(db.pfad(kRezeptSum));
    const std::string summenText = summe ? summe->first : std::string();
    const Masse m = summe ? summe->second : Masse{};
    const std::vector<std::string> zeilen = eintraegeLesen(db.pfad(kRezeptUse));

    const bool zweitnamen = r.ARCHIV_MODUS == 7;
    std::array<int, 2> erst = m.erstname;
    std::array<int, 2> zweit = m.zweitname;
    // A column with an entry without second name shows its first name: it needs room for it.
    if (zweitnamen && m.nameFehlt == 1) {
        for (int k : {kLinks, kRechts})
            zweit[k] = std::max(m.erstname[k], m.zweitname[k]);
    }

    int spalte = kLinks;
    int w = 0;
    std::string luecke;
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        const std::string& zeile = zeilen[z];
        const int r8 = kErsteZeile + static_cast<int>(z);
        spalte = r8 < kErsteZeile + kSpaltenZeilen ? kLinks : kRechts;
        std::string text;
        if (zweitnamen) {
            std::string name = mitte(zeile, kZweitnameSpalte, breite(zweit[spalte]));
            if (store::trimBlanksView(name).empty()) name = links(zeile, breite(zweit[spalte]));
            text = name + rechts(zeile, 7);
        } else {
            text = links(zeile, breite(erst[spalte])) + rechts(zeile, 7);
        }
        const auto r = static_cast<std::size_t>(r8);
        db.REZ_ZEILE[r] = text;
        if (spalte == kLinks)
            db.REZ_LINKS[r] = text;
        else
            db.REZ_RECHTS[r - 10] = text;
        w = zweitnamen ? zweit[spalte] : erst[spalte];
        if (w >= static_cast<int>(kSchluss.size()))
            luecke = std::string(breite(w - static_cast<int>(kSchluss.size())), ' ');
    }

    for (int k = kErsteZeile; k < kErsteZeile + kSpaltenZeilen; ++k) {
        const auto r = static_cast<std::size_t>(k);
        db.FELD[r] =
            db.REZ_LINKS[r] + (db.REZ_LINKS[r].empty() ? "" : "   ") + db.REZ_RECHTS[r + 1];
    }

    // With exactly eleven entries in the list the sum stands in the middle of the second
    // names' room.
    if (s.MERKLISTE_ANZAHL == kSpaltenZeilen) {
        const int differenz = zweit[spalte] - static_cast<int>(kSchluss.size());
        if (differenz >= 0) luecke = std::string(breite(differenz / 2), ' ');
    }
    std::string& zeile18 = db.FELD[kErsteZeile + kSpaltenZeilen - 1];
    std::string schluss = kSchluss + luecke + summenText;
    // A full right column: the closing text follows the 22nd entry on the row that holds both
    // columns. The row goes into a record field, so the sum comes only where it fits whole
    // beside both; "M.f.spec." alone is cut where the field ends.
    if (!db.REZ_RECHTS[kLetzteZeile - 10].empty()) {
        const std::size_t platz = kFeldBreite - std::min(zeile18.size(), kFeldBreite);
        schluss = "   " + kSchluss + " " + summenText;
        if (schluss.size() > platz) schluss = ("  " + kSchluss).substr(0, platz);
    }
    zeile18 += schluss;
}

bool rezeptArchivieren(RecipeState& r, const search::SearchState& s, store::Common& common,
                       store::Database& db, store::RecordStore& records) {
    SUMMEN_BILDEN(r, s);
    r.ARCHIV_MODUS = 7;
    r.REZ_NAMEN_WECHSEL = 0;
    Rezeptdateien dateien(r, s, db, common);
    if (!dateien.REZEPT_SCHREIBEN()) return false;
    records.FELDER_LOESCHEN();
    dateien.REZEPT_LESEN();
    return true;
}

bool REZ_NAMEN_WECHSELN(RezeptNamen befehl, RecipeState& r, const search::SearchState& s,
                        store::Common& common, store::Database& db, store::RecordStore& records) {
    if (db.DB_ART != store::kRezepturen) return false;
    if (db.NEUER_SATZ != 1) {
        if (befehl == RezeptNamen::Knopf) common.sound->beep();
        return false;
    }
    const bool erstnamen =
        befehl == RezeptNamen::F6 || (befehl == RezeptNamen::Knopf && r.REZ_NAMEN_WECHSEL != 1);
    r.REZ_NAMEN_WECHSEL = erstnamen ? 1 : 0;
    r.ARCHIV_MODUS = erstnamen ? 6 : 7;
    Rezeptdateien(r, s, db, common).REZEPT_LESEN();
    for (int k = kErsteZeile; k < kErsteZeile + kSpaltenZeilen; ++k)
        records.feldZeigen(k, db.FELD[static_cast<std::size_t>(k)]);
    return true;
}

} // namespace velorin::recipe

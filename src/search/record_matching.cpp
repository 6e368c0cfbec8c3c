// The record tests: plain substring matching of the upper-cased terms in the upper-cased
// fields, every occurrence noted for the hit colouring.
#include "search/search_state.hpp"
#include "search/text_view.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace velorin::search {

void grossInPlace(std::string& s) {
    // Looked up, not computed: the test runs over every searched byte of every record.
    const auto& tabelle = store::upperTable();
    for (char& c : s)
        c = static_cast<char>(tabelle[static_cast<unsigned char>(c)]);
}

namespace {

// The bytes of quelle upper-cased into ziel; the end of what was written.
char* grossKopieren(std::string_view quelle, char* ziel) {
    const unsigned char* const tabelle = store::upperTable().data();
    for (const char c : quelle)
        *ziel++ = static_cast<char>(tabelle[static_cast<unsigned char>(c)]);
    return ziel;
}

} // namespace

void SearchState::FELDER_GROSS(store::Database& db) const {
    const int von = std::max<int>(ERSTES_FELD, 1);
    const int bis = std::min<int>(LETZTES_FELD, static_cast<int>(db.FELD.size()) - 1);
    for (int f = von; f <= bis; ++f) {
        std::string& gross = db.FELD_GROSS[static_cast<std::size_t>(f)];
        gross.assign(store::trimBlanksView(db.FELD[static_cast<std::size_t>(f)]));
        grossInPlace(gross);
        db.FELD_GROSS_LAENGE[static_cast<std::size_t>(f)] = static_cast<std::int16_t>(gross.size());
    }
}

void SearchState::FARB_TABELLE_LOESCHEN() {
    // Entries above the highest one written are empty already.
    const int bis = std::min<int>(std::max(farbBelegt, FARB_ZAHL), kFarbEintraegeMax);
    for (int i = 1; i <= bis; ++i) {
        FARB_BEGRIFF_SEITE1[static_cast<std::size_t>(i)].clear();
        FARB_BEGRIFF_SEITE2[static_cast<std::size_t>(i)].clear();
    }
    farbBelegt = 0;
}

void SearchState::FARBE_MERKEN(std::size_t position) {
    if (FARB_ZAEHLER < kFarbEintraegeMax) ++FARB_ZAEHLER;
    farbBelegt = std::max(farbBelegt, FARB_ZAEHLER);
    const auto i = static_cast<std::size_t>(FARB_ZAEHLER);
    const std::string& begriff = SUCH_BEGRIFF[static_cast<std::size_t>(FARB_BEGRIFF_NR)];
    if (FELD_NR <= 25) {
        FARB_BEGRIFF_SEITE1[i] = begriff;
        FARB_BEGRIFF_SEITE2[i].clear();
    } else {
        FARB_BEGRIFF_SEITE2[i] = begriff;
        FARB_BEGRIFF_SEITE1[i].clear();
    }
    FARB_START[i] = static_cast<std::int16_t>(position);
}

void SearchState::TEXT_SUCHEN(const store::Database& db) {
    const std::string_view feld = db.FELD_GROSS[static_cast<std::size_t>(FELD_NR)];
    const std::string_view begriff = SUCH_BEGRIFF_GROSS[static_cast<std::size_t>(BEGRIFF_NR)];
    if (begriff.empty()) return;
    // The long text (field 27) notes overlapping occurrences too; the other fields go on
    // behind each occurrence.
    const std::size_t schritt = FELD_NR == 27 ? 1 : begriff.size();
    for (std::size_t p = feld.find(begriff); p != std::string_view::npos;
         p = feld.find(begriff, p + schritt)) {
        FARBE_MERKEN(p);
        BEGRIFF_GEFUNDEN[static_cast<std::size_t>(BEGRIFF_NR)] = 1;
    }
}

namespace {

constexpr std::size_t kLangerBegriff = 6;
constexpr std::size_t kLangerText = 4096;

// The bytes of x that are zero: their high bit set, every other bit clear (exact: no carry
// runs from one byte into the next).
constexpr std::uint64_t nullBytes(std::uint64_t x) {
    constexpr std::uint64_t kSieben = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((x & kSieben) + kSieben) | x | kSieben);
}

// Whether text holds begriff (two bytes or more). Eight places are looked at at once: where
// the term's first and last bytes stand that far apart is found by a few operations on two
// words of the text, and only there the bytes between are compared. A term's first byte alone
// stands in the text every few bytes (a search by the first byte compares at each of them),
// with its last byte rarely.
bool enthaeltPaarweise(std::string_view text, std::string_view begriff) {
    constexpr std::uint64_t kJedesByte = 0x0101010101010101ULL;
    const std::size_t letztes = begriff.size() - 1;
    const std::uint64_t erstesByte = kJedesByte * static_cast<unsigned char>(begriff.front());
    const std::uint64_t letztesByte = kJedesByte * static_cast<unsigned char>(begriff.back());
    const char* const p = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + letztes + 8 <= n; i += 8) {
        std::uint64_t vorn = 0;
        std::uint64_t hinten = 0;
        std::memcpy(&vorn, p + i, 8);
        std::memcpy(&hinten, p + i + letztes, 8);
        for (std::uint64_t m = nullBytes(vorn ^ erstesByte) & nullBytes(hinten ^ letztesByte);
             m != 0; m &= m - 1) {
            // Which place: any order will do, only whether one holds the term counts.
            const auto k = static_cast<std::size_t>(std::countr_zero(m) / 8);
            const std::size_t stelle = i + (std::endian::native == std::endian::little ? k : 7 - k);
            if (std::memcmp(p + stelle + 1, begriff.data() + 1, letztes - 1) == 0) return true;
        }
    }
    return text.substr(i).find(begriff) != std::string_view::npos;
}

// Whether text holds begriff (not empty). A long term in a long text is looked for by the C
// library's search, which passes over most of the text without looking at each byte but
// first makes a table of shifts; any other term of two bytes or more by its first and last
// bytes.
bool enthaelt(std::string_view text, std::string_view begriff) {
    if (begriff.size() >= kLangerBegriff && text.size() >= kLangerText)
        return ::memmem(text.data(), text.size(), begriff.data(), begriff.size()) != nullptr;
    if (begriff.size() >= 2) return enthaeltPaarweise(text, begriff);
    return text.find(begriff) != std::string_view::npos;
}

} // namespace

bool SearchState::begriffeImVerbund(const store::Database& db, int letztesCausaFeld) {
    const int zahl = std::clamp<int>(BEGRIFF_ZAHL, 0, BEGRIFF_SLOTS);
    const auto begriffe = std::span(SUCH_BEGRIFF_GROSS).subspan(1, static_cast<std::size_t>(zahl));
    // A byte no term holds: no occurrence then reaches across two fields.
    char trenner = '\0';
    while (std::any_of(begriffe.begin(), begriffe.end(), [trenner](const std::string& b) {
        return b.find(trenner) != std::string::npos;
    })) {
        if (trenner == '\x1f') return false;
        ++trenner;
    }
    // The short fields searched, each trimmed and upper-cased straight into one buffer behind
    // the one before; the long text, where searched, upper-cased on its own. FELD_GROSS is not
    // written: it would take every field copied once more.
    const int letztesKurzes = std::min<int>(LETZTES_FELD, 26);
    const auto gesucht = [&](int f) { return CAUSA_SUCHE == 1 || f < 6 || f > letztesCausaFeld; };
    std::size_t groesse = 0;
    for (int f = ERSTES_FELD; f <= letztesKurzes; ++f)
        groesse += gesucht(f) ? db.FELD[static_cast<std::size_t>(f)].size() + 1 : 0;
    if (verbund_.size() < groesse) verbund_.resize(groesse);
    char* ende = verbund_.data();
    for (int f = ERSTES_FELD; f <= letztesKurzes; ++f) {
        if (!gesucht(f)) continue;
        ende = grossKopieren(store::trimBlanksView(db.FELD[static_cast<std::size_t>(f)]), ende);
        *ende++ = trenner;
    }
    const std::string_view verbund(verbund_.data(),
                                   static_cast<std::size_t>(ende - verbund_.data()));
    std::string_view langtext;
    if (LETZTES_FELD >= 27) {
        const std::string_view feld = store::trimBlanksView(db.FELD[27]);
        if (langtext_.size() < feld.size()) langtext_.resize(feld.size());
        langtext = std::string_view(langtext_.data(), feld.size());
        grossKopieren(feld, langtext_.data());
    }
    // Whether a term is looked for at all and all of them are found do not hang on the order
    // of the looks: the term the record before lacked is looked for first.
    const auto fehlt = [&](std::size_t i) {
        return !enthaelt(verbund, begriffe[i]) && !enthaelt(langtext, begriffe[i]);
    };
    bool alleGefunden = true;
    bool begriffGeprueft = false;
    const std::size_t zuerst = fehlenderBegriff_;
    // An empty slot is no term: it would be found everywhere.
    if (zuerst < begriffe.size() && !begriffe[zuerst].empty()) {
        begriffGeprueft = true;
        alleGefunden = !fehlt(zuerst);
    }
    for (std::size_t i = 0; alleGefunden && i < begriffe.size(); ++i) {
        if (i == zuerst || begriffe[i].empty()) continue;
        begriffGeprueft = true;
        if (fehlt(i)) {
            alleGefunden = false;
            fehlenderBegriff_ = i;
        }
    }
    // The scratch registers of the full test (FELD_NR, BEGRIFF_NR, ...) stay as they were:
    // every test sets them before it reads them.
    SATZ_TREFFER = alleGefunden && begriffGeprueft ? 1 : 0;
    return true;
}

void SearchState::vergleichen(store::Database& db, int letztesCausaFeld, bool stellenMerken) {
    FARB_TABELLE_LOESCHEN();
    ERSTES_FELD = 2;
    LETZTES_FELD = SEITE2_SUCHE == 1 ? 27 : 25;
    if (!stellenMerken && begriffeImVerbund(db, letztesCausaFeld)) {
        FARB_ZAHL = FARB_ZAEHLER;
        FARB_ZAEHLER = 0;
        return;
    }
    FELDER_GROSS(db);

    const int zahl = std::clamp<int>(BEGRIFF_ZAHL, 0, BEGRIFF_SLOTS);
    bool alleGefunden = true;
    bool begriffGeprueft = false;
    for (int t = 1; t <= zahl; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        BEGRIFF_NR = static_cast<std::int16_t>(t);
        FARB_BEGRIFF_NR = BEGRIFF_NR;
        BEGRIFF_LAENGE = static_cast<std::int16_t>(SUCH_BEGRIFF[ti].size());
        // An empty slot is no term: it would be found everywhere.
        if (SUCH_BEGRIFF_GROSS[ti].empty()) continue;
        begriffGeprueft = true;
        for (int f = ERSTES_FELD; f <= LETZTES_FELD; ++f) {
            if (db.FELD_GROSS_LAENGE[static_cast<std::size_t>(f)] == 0) continue;
            if (CAUSA_SUCHE != 1 && f >= 6 && f <= letztesCausaFeld) continue;
            FELD_NR = static_cast<std::int16_t>(f);
            if (stellenMerken) {
                TEXT_SUCHEN(db);
            } else if (std::string_view(db.FELD_GROSS[static_cast<std::size_t>(f)])
                           .find(SUCH_BEGRIFF_GROSS[ti]) != std::string_view::npos) {
                // Without colouring the first occurrence decides: the next term.
                BEGRIFF_GEFUNDEN[ti] = 1;
                break;
            }
        }
        if (BEGRIFF_GEFUNDEN[ti] == 0) {
            alleGefunden = false;
            break;
        }
    }
    SATZ_TREFFER = alleGefunden && begriffGeprueft ? 1 : 0;

    std::fill(BEGRIFF_GEFUNDEN.begin() + 1, BEGRIFF_GEFUNDEN.begin() + 1 + BEGRIFF_SLOTS,
              std::int16_t{0});
    FARB_ZAHL = FARB_ZAEHLER;
    FARB_ZAEHLER = 0;
}

void SearchState::DATENSATZ_VERGLEICH(store::Database& db) {
    vergleichen(db, 7, true);
}

void SearchState::DATENSATZ_VERGLEICH_HOM(store::Database& db) {
    vergleichen(db, 8, true);
}

void SearchState::TEXT_VERGLEICH(store::Database& db) {
    for (int i = 1; i <= BEGRIFF_SLOTS; ++i) {
        SUCH_BEGRIFF[i].clear();
        SUCH_BEGRIFF_GROSS[i].clear();
        DRUCK_BEGRIFF[i].clear();
    }
    SUCH_BEGRIFF[1] = store::toUpper(VERGLEICH_TEXT);
    SUCH_BEGRIFF_GROSS[1] = SUCH_BEGRIFF[1];
    BEGRIFF_ZAHL = 1;
    DRUCK_BEGRIFF_ZAHL = 1;
    DRUCK_BEGRIFF[1] = SUCH_BEGRIFF[1];
    // Fields 6 and 7 only with the Causa switch, whatever the kind and set.
    vergleichen(db, 7, true);
}

void SearchState::satzVergleich(store::Database& db) {
    if (homSeite(db)) {
        DATENSATZ_VERGLEICH_HOM(db);
    } else {
        DATENSATZ_VERGLEICH(db);
    }
}

void SearchState::satzPruefen(store::Database& db) {
    vergleichen(db, homSeite(db) ? 8 : 7, false);
}

} // namespace velorin::search

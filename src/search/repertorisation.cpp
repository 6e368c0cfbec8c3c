#include "search/repertorisation.hpp"

#include "search/search_run.hpp"
#include "store/colours.hpp"
#include "store/files.hpp"
#include "store/print_form.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace velorin::search {

namespace {

using store::bibFeldText;
using store::kGrau;
using store::kHellgruen;

const char* const kKeinBegriff = "Vor der Repertorisation müssen Sie zumindest in einer der "
                                 "beiden Listen einen Suchbegriff markieren";
const char* const kZuVieleBegriffe = "Es können höchstens 300 Begriffe repertorisiert werden";
const char* const kErfolglosSeite2 =
    "Repertorisation war erfolglos - keine Übereinstimmungen gefunden";
const char* const kErfolglos = "Repertorisation war erfolglos - bitte die Extensivsuche zuschalten";
const char* const kErfolgreich =
    "Die Repertorisation war erfolgreich - bitte wählen Sie als nächstes den Knopf "
    "[Bearbeiten], danach klicken Sie versuchsweise auf einen Namen in der rechten Liste und "
    "wählen dann [Vollinformation]. Die Namen, die in der Liste mehrfach auftauchen, sind die "
    "Datensätze mit den meisten Treffern bzw. Übereinstimmungen.";

// Finds which of many keywords occur in a text, in one pass over the text: an Aho-Corasick
// automaton over the upper-cased keywords, fed each byte of the text upper-cased by the
// store's table, so that it finds what the record test finds in the upper-cased field.
class StichwortAutomat {
  public:
    // muster: distinct, non-empty, upper-cased.
    explicit StichwortAutomat(const std::vector<std::string>& muster) {
        // Bytes that occur in no pattern share class 0; each other byte has a class of its
        // own, and a state's row holds one next state per class.
        std::array<std::uint32_t, 256> klasseGross{};
        std::uint32_t klassen = 1;
        for (const std::string& m : muster) {
            laengstes_ = std::max(laengstes_, m.size());
            for (const char c : m) {
                std::uint32_t& k = klasseGross[static_cast<unsigned char>(c)];
                if (k == 0) k = klassen++;
            }
        }
        while ((1u << breiteBits_) < klassen)
            ++breiteBits_;
        const std::size_t breite = std::size_t{1} << breiteBits_;
        for (int b = 0; b < 256; ++b)
            klasse_[static_cast<std::size_t>(b)] =
                klasseGross[store::upperByte(static_cast<unsigned char>(b))];

        // The trie; -1 marks a missing edge. Room for its most states made at once: grown
        // state by state, its rows were copied over and over.
        std::size_t hoechstens = 1;
        for (const std::string& m : muster)
            hoechstens += m.size();
        std::vector<std::int32_t> weiter;
        weiter.reserve(hoechstens * breite);
        weiter.assign(breite, -1);
        std::vector<std::vector<std::uint32_t>> treffer(1);
        treffer.reserve(hoechstens);
        for (std::uint32_t p = 0; p < muster.size(); ++p) {
            std::size_t z = 0;
            for (const char c : muster[p]) {
                const std::size_t i = z * breite + klasseGross[static_cast<unsigned char>(c)];
                if (weiter[i] < 0) {
                    weiter[i] = static_cast<std::int32_t>(treffer.size());
                    treffer.emplace_back();
                    weiter.resize(weiter.size() + breite, -1);
                }
                z = static_cast<std::size_t>(weiter[i]);
            }
            treffer[z].push_back(p);
        }

        // Breadth first: each missing edge takes the edge of the longest proper suffix, and
        // each state reports the patterns of that suffix besides its own.
        const std::size_t zustaende = treffer.size();
        std::vector<std::size_t> suffix(zustaende, 0);
        std::vector<std::size_t> reihe;
        reihe.reserve(zustaende);
        for (std::size_t k = 0; k < breite; ++k) {
            if (weiter[k] < 0) {
                weiter[k] = 0;
            } else {
                reihe.push_back(static_cast<std::size_t>(weiter[k]));
            }
        }
        for (std::size_t r = 0; r < reihe.size(); ++r) {
            const std::size_t z = reihe[r];
            const std::vector<std::uint32_t>& geerbt = treffer[suffix[z]];
            treffer[z].insert(treffer[z].end(), geerbt.begin(), geerbt.end());
            for (std::size_t k = 0; k < breite; ++k) {
                std::int32_t& kante = weiter[z * breite + k];
                const std::int32_t vonSuffix = weiter[suffix[z] * breite + k];
                if (kante < 0) {
                    kante = vonSuffix;
                } else {
                    suffix[static_cast<std::size_t>(kante)] = static_cast<std::size_t>(vonSuffix);
                    reihe.push_back(static_cast<std::size_t>(kante));
                }
            }
        }

        // States numbered anew: those that report no pattern below P, those that report from P
        // on, P a power of two. Each edge holds the start of the next state's row, so a step
        // is one look-up, and a state reports exactly where its row start has bit P x breite.
        std::vector<std::uint32_t> nummer(zustaende);
        std::uint32_t still = 0, melder = 0;
        for (std::size_t z = 0; z < zustaende; ++z)
            (treffer[z].empty() ? still : melder)++;
        std::uint32_t oben = 1;
        while (oben < std::max(still, melder))
            oben <<= 1;
        still = 0;
        melder = oben;
        // In breadth-first order, so that the states near the start, where a walk mostly
        // stays, lie close together.
        nummer[0] = still++;
        for (const std::size_t z : reihe)
            nummer[z] = treffer[z].empty() ? still++ : melder++;
        meldeBit_ = oben << breiteBits_;
        tabelle_.assign(static_cast<std::size_t>(melder) * breite, 0);
        for (std::size_t z = 0; z < zustaende; ++z) {
            for (std::size_t k = 0; k < breite; ++k)
                tabelle_[nummer[z] * breite + k] =
                    nummer[static_cast<std::size_t>(weiter[z * breite + k])] << breiteBits_;
        }
        std::vector<const std::vector<std::uint32_t>*> nachNummer(melder, nullptr);
        for (std::size_t z = 0; z < zustaende; ++z)
            nachNummer[nummer[z]] = &treffer[z];
        ausgabeAnfang_.reserve(melder + 1);
        for (const std::vector<std::uint32_t>* t : nachNummer) {
            ausgabeAnfang_.push_back(static_cast<std::uint32_t>(ausgabe_.size()));
            if (t) ausgabe_.insert(ausgabe_.end(), t->begin(), t->end());
        }
        ausgabeAnfang_.push_back(static_cast<std::uint32_t>(ausgabe_.size()));
        stempel_.assign(melder, 0);
        for (int b = 0; b < 256 && !trenner_; ++b) {
            if (klasse_[static_cast<std::size_t>(b)] == 0) trenner_ = static_cast<char>(b);
        }
    }

    // A byte that occurs in no pattern, upper-cased or not: on it every state goes back to the
    // start, so of texts joined by it each is searched as on its own. None where the patterns
    // hold every byte.
    std::optional<char> trenner() const { return trenner_; }

    // Calls gefunden(p) for every pattern p that occurs in text. A state reports its
    // patterns once per stempel, so one stempel per record saves reporting them again.
    // A long text is walked in segments, each as eight pieces side by side: independent walks
    // keep the processor busy where one would wait on each step. Segments and pieces overlap by
    // the longest pattern less one byte, so that each occurrence lies whole in one of them.
    template <typename Gefunden>
    void suchen(std::string_view text, std::uint32_t stempel, Gefunden&& gefunden) {
        const std::size_t ueber = laengstes_ - 1;
        if (ueber >= kAbstand / 2) {
            std::uint32_t z = 0;
            gehen(text, z, stempel, gefunden);
            return;
        }
        const std::size_t segment = kStuecke * (kAbstand - ueber);
        for (std::size_t ab = 0;; ab += segment - ueber) {
            stueckeSuchen(text.substr(ab, segment), stempel, gefunden);
            if (ab + segment >= text.size()) return;
        }
    }

    // Calls gefunden(p) for every pattern p that occurs in one of the texts: as suchen does for
    // the texts joined, each followed by the byte of no pattern, but without joining them.
    // Joined texts shorter than the pieces walk each text from the start state (the byte
    // between them leads every state back to it); longer ones are written straight into the
    // pieces they fall into.
    template <typename Gefunden>
    void felderSuchen(std::span<const std::string_view> texte, std::uint32_t stempel,
                      Gefunden&& gefunden) {
        std::size_t laenge = 0;
        for (const std::string_view t : texte)
            laenge += t.size() + 1;
        const std::size_t ueber = laengstes_ - 1;
        if (!trenner_ || laenge < kStuecke * kKleinstesStueck || ueber >= kAbstand / 2 ||
            laenge > kStuecke * (kAbstand - ueber)) {
            for (const std::string_view t : texte) {
                std::uint32_t z = 0;
                gehen(t, z, stempel, gefunden);
            }
            return;
        }
        const Stueckelung st(laenge, laengstes_);
        // Where each text begins in the joined one; the piece that begins before it is copied
        // from the text that holds its start.
        anfaenge_.resize(texte.size() + 1);
        anfaenge_[0] = 0;
        for (std::size_t i = 0; i < texte.size(); ++i)
            anfaenge_[i + 1] = anfaenge_[i] + texte[i].size() + 1;
        std::size_t erster = 0;
        for (std::size_t j = 0; j < kStuecke; ++j) {
            const std::size_t von = st.anfang(j);
            const std::size_t bis = von + st.gemeinsam;
            while (erster > 0 && anfaenge_[erster] > von)
                --erster;
            while (anfaenge_[erster + 1] <= von)
                ++erster;
            char* ziel = flach_.data() + j * kAbstand;
            for (std::size_t p = von, i = erster; p < bis; ++i) {
                const std::string_view t = texte[i];
                const std::size_t textEnde = std::min(bis, anfaenge_[i] + t.size());
                if (textEnde > p) {
                    std::memcpy(ziel, t.data() + (p - anfaenge_[i]), textEnde - p);
                    ziel += textEnde - p;
                    p = textEnde;
                }
                if (p < bis) {
                    *ziel++ = *trenner_;
                    ++p;
                }
            }
        }
        stueckeGehen(st.gemeinsam, stempel, gefunden);
    }

    // Forgets which stempel each state reported under.
    void stempelVergessen() { std::fill(stempel_.begin(), stempel_.end(), 0); }

  private:
    static constexpr std::size_t kStuecke = 8;
    static constexpr std::size_t kKleinstesStueck = 128; // shorter texts are walked whole
    static constexpr std::size_t kAbstand = 4096;        // from piece to piece in flach_

    // A text of laenge bytes (kStuecke x kKleinstesStueck or more) as pieces of one length
    // side by side, each running on by the longest pattern less one byte, the last one moved
    // back to end where the text ends: a walk started earlier finds what a later one finds,
    // and none walks a byte behind the text's end.
    struct Stueckelung {
        Stueckelung(std::size_t laenge, std::size_t laengstes)
            : laenge(laenge), stueck((laenge + kStuecke - 1) / kStuecke),
              gemeinsam(std::min(laenge, stueck + laengstes - 1)) {}
        std::size_t anfang(std::size_t j) const { return std::min(j * stueck, laenge - gemeinsam); }

        std::size_t laenge;
        std::size_t stueck;    // from the start of one piece to the next
        std::size_t gemeinsam; // the bytes of each piece
    };

    // text, at most kStuecke x (kAbstand - the overlap) bytes, walked as pieces side by side.
    template <typename Gefunden>
    void stueckeSuchen(std::string_view text, std::uint32_t stempel, Gefunden& gefunden) {
        const std::size_t laenge = text.size();
        if (laenge < kStuecke * kKleinstesStueck) {
            std::uint32_t z = 0;
            gehen(text, z, stempel, gefunden);
            return;
        }
        // The pieces copied kAbstand apart: the walk then finds each at a fixed distance from
        // the first and keeps no pointer per piece.
        const Stueckelung st(laenge, laengstes_);
        for (std::size_t j = 0; j < kStuecke; ++j)
            text.copy(flach_.data() + j * kAbstand, st.gemeinsam, st.anfang(j));
        stueckeGehen(st.gemeinsam, stempel, gefunden);
    }

    // The pieces in flach_ walked side by side for gemeinsam bytes, then the states that
    // reported on the way reported.
    template <typename Gefunden>
    void stueckeGehen(std::size_t gemeinsam, std::uint32_t stempel, Gefunden& gefunden) {
        if (gemerkt_.size() < gemeinsam * kStuecke) gemerkt_.resize(gemeinsam * kStuecke);
        const std::size_t zahl = nebeneinander(gemeinsam, std::make_index_sequence<kStuecke>());
        for (std::size_t j = 0; j < zahl; ++j)
            melden(gemerkt_[j], stempel, gefunden);
    }

    // Walks the pieces in flach_ side by side for gemeinsam bytes, each from the start state, and
    // writes down the states that report patterns in gemerkt_, in the order of the walk;
    // returns their number. One test a step for the eight states, the reports after the
    // walk: a report ends no walk early, and a call in the loop would take the states out
    // of their registers (the array is unfolded into eight variables).
    template <std::size_t... J>
    std::size_t nebeneinander(std::size_t gemeinsam, std::index_sequence<J...>) {
        const std::uint32_t* const tabelle = tabelle_.data();
        const std::uint32_t* const klasse = klasse_.data();
        const std::uint32_t meldeBit = meldeBit_;
        const auto* const flach = reinterpret_cast<const unsigned char*>(flach_.data());
        std::uint32_t* const gemerkt = gemerkt_.data();
        std::array<std::uint32_t, kStuecke> z{};
        std::size_t zahl = 0;
        for (std::size_t i = 0; i < gemeinsam; ++i) {
            ((z[J] = tabelle[z[J] | klasse[flach[J * kAbstand + i]]]), ...);
            if ((((z[J]) | ...) & meldeBit) != 0)
                ((gemerkt[zahl] = z[J], zahl += (z[J] & meldeBit) != 0), ...);
        }
        return zahl;
    }

    // Walks text on from state z.
    template <typename Gefunden>
    void gehen(std::string_view text, std::uint32_t& z, std::uint32_t stempel, Gefunden& gefunden) {
        const std::uint32_t* tabelle = tabelle_.data();
        for (const char c : text) {
            z = tabelle[z | klasse_[static_cast<unsigned char>(c)]];
            if (z & meldeBit_) melden(z, stempel, gefunden);
        }
    }

    template <typename Gefunden>
    void melden(std::uint32_t z, std::uint32_t stempel, Gefunden& gefunden) {
        const std::uint32_t zustand = z >> breiteBits_;
        if (stempel_[zustand] == stempel) return;
        stempel_[zustand] = stempel;
        for (std::uint32_t i = ausgabeAnfang_[zustand]; i < ausgabeAnfang_[zustand + 1]; ++i)
            gefunden(ausgabe_[i]);
    }

    std::size_t laengstes_ = 1;               // the longest pattern
    std::array<std::uint32_t, 256> klasse_{}; // class of each byte, upper-cased first
    unsigned breiteBits_ = 0;                 // a row holds 2^breiteBits_ classes
    std::vector<std::uint32_t> tabelle_;
    std::uint32_t meldeBit_ = 0;               // set in the row start of each state that reports
    std::vector<std::uint32_t> ausgabeAnfang_; // per state: its patterns in ausgabe_
    std::vector<std::uint32_t> ausgabe_;
    std::vector<std::uint32_t> stempel_; // per state: the stempel it last reported under
    std::optional<char> trenner_;
    std::vector<std::uint32_t> gemerkt_; // the reporting states of a walk, in its order
    std::string flach_ = std::string(kStuecke * kAbstand, '\0'); // the pieces of a walk
    std::vector<std::size_t> anfaenge_; // of felderSuchen's texts in the joined one
};

// Field f of a record's text without the blanks at either end, as store::bibFeldText cuts it:
// written out here, as it is cut from every record for each field searched.
std::string_view feldOhneRand(std::string_view text, store::FieldSpan f) {
    if (f.start >= text.size()) return {};
    const char* const anfang = text.data() + f.start;
    std::size_t ende = std::min(f.width, text.size() - f.start);
    constexpr std::uint64_t kAchtLeer = 0x2020202020202020ULL;
    for (std::uint64_t acht = 0; ende >= 8; ende -= 8) {
        std::memcpy(&acht, anfang + ende - 8, 8);
        if (acht != kAchtLeer) break;
    }
    while (ende > 0 && anfang[ende - 1] == ' ')
        --ende;
    std::size_t von = 0;
    while (von < ende && anfang[von] == ' ')
        ++von;
    return {anfang + von, ende - von};
}

// The keywords upper-cased as BEGRIFFE_VORBEREITEN makes them, each once: the automaton's
// patterns. Per keyword its pattern in nummer (1..REPERT_ZAHL), -1 for an empty one, which finds
// nothing.
std::vector<std::string> musterDerBegriffe(const SearchState& s, std::vector<int>& nummer) {
    std::vector<std::string> muster;
    std::map<std::string, int> nummern;
    nummer.assign(static_cast<std::size_t>(s.REPERT_ZAHL) + 1, -1);
    for (int k = 1; k <= s.REPERT_ZAHL; ++k) {
        std::string gross = store::toUpper(s.REPERT_BEGRIFF[static_cast<std::size_t>(k)]);
        if (gross.empty()) continue;
        const auto [it, neu] = nummern.emplace(gross, static_cast<int>(muster.size()));
        if (neu) muster.push_back(std::move(gross));
        nummer[static_cast<std::size_t>(k)] = it->second;
    }
    return muster;
}

// What the pass finds: for each pattern the records that hold it in their searched fields, in
// record order, and fields 1, 2, 3 and 5 of those records for the result list. Made for one
// list of patterns and kept for the next pass with the same list, with its automaton and its
// stores: a repertorisation run again builds, allocates and clears nothing of its size.
class Fundbuch {
  public:
    explicit Fundbuch(std::vector<std::string> muster)
        : muster_(std::move(muster)), automat_(muster_), stempel_(muster_.size(), 0) {}

    const std::vector<std::string>& muster() const { return muster_; }

    // A pass begins: the finds of the one before forgotten, the fields it searches set.
    void beginnen(const SearchState& s, const store::Database& db) {
        const int letztesFeld = s.SEITE2_SUCHE == 1 ? 27 : 25;
        const int letztesCausaFeld = s.CAUSA_SUCHE == 1 ? 5 : SearchState::homSeite(db) ? 8 : 7;
        kurzeFelder_.clear();
        for (int f = 2; f <= std::min(letztesFeld, 26); ++f) {
            if (f < 6 || f > letztesCausaFeld) kurzeFelder_.push_back(store::bibFeld(f));
        }
        langesFeld_ = letztesFeld == 27;
        treffer_.clear();
        feldtexte_.clear();
        const auto saetze = static_cast<std::size_t>(std::max<int>(db.SATZ_ZAHL, 1)) + 1;
        if (felder_.size() < saetze) felder_.resize(saetze);
        // Each pass stamps with a number of its own above the record numbers, so that what an
        // earlier pass stamped is never taken for a report of this one.
        if (++durchlauf_ == kDurchlaeufe) {
            durchlauf_ = 1;
            std::fill(stempel_.begin(), stempel_.end(), 0);
            automat_.stempelVergessen();
        }
    }

    // Record n, its stored text (without page 2 its first fields, as far as they are searched):
    // the searched fields as the record test chooses them.
    void satzPruefen(std::string_view text, std::int16_t n) {
        const std::uint32_t satz = static_cast<std::uint16_t>(n);
        const std::uint32_t stempel = durchlauf_ << 16 | satz;
        bool getroffen = false;
        const auto gefunden = [&](std::uint32_t p) {
            if (stempel_[p] == stempel) return;
            stempel_[p] = stempel;
            treffer_.push_back(p << 16 | satz);
            getroffen = true;
        };
        // The short fields walked as one text, each behind a byte of no keyword; the long text
        // on its own.
        std::size_t kurzZahl = 0;
        for (const store::FieldSpan f : kurzeFelder_)
            kurz_[kurzZahl++] = feldOhneRand(text, f);
        automat_.felderSuchen(std::span(kurz_.data(), kurzZahl), stempel, gefunden);
        if (langesFeld_) automat_.suchen(bibFeldText(text, 27), stempel, gefunden);
        if (getroffen) {
            // One store for the fields of all such records: a string each cost an allocation.
            Anfaenge& anfang = felder_[satz];
            std::size_t i = 0;
            for (const store::FieldSpan f : listenFelder_) {
                anfang[i++] = static_cast<std::uint32_t>(feldtexte_.size());
                feldtexte_ += feldOhneRand(text, f);
            }
            anfang[i] = static_cast<std::uint32_t>(feldtexte_.size());
        }
    }

    // The pass has ended: the finds ordered by pattern, each pattern's records in the order
    // they were found.
    void ordnen() {
        musterAnfang_.assign(muster_.size() + 1, 0);
        for (const std::uint32_t t : treffer_)
            ++musterAnfang_[(t >> 16) + 1];
        for (std::size_t p = 1; p < musterAnfang_.size(); ++p)
            musterAnfang_[p] += musterAnfang_[p - 1];
        naechste_.assign(musterAnfang_.begin(), musterAnfang_.end() - 1);
        nachMuster_.resize(treffer_.size());
        for (const std::uint32_t t : treffer_)
            nachMuster_[naechste_[t >> 16]++] = static_cast<std::int16_t>(t & 0xFFFF);
    }

    // The records that hold pattern p, after ordnen.
    std::span<const std::int16_t> saetze(int p) const {
        if (p < 0) return {};
        const auto i = static_cast<std::size_t>(p);
        return std::span(nachMuster_)
            .subspan(musterAnfang_[i], musterAnfang_[i + 1] - musterAnfang_[i]);
    }

    // Fields 1, 2, 3 and 5 of a record of this pass that holds a keyword.
    struct ListenFelder {
        std::string_view name1, feld2, name3, energetik;
    };
    ListenFelder felder(std::int16_t n) const {
        const Anfaenge& a = felder_[static_cast<std::size_t>(n)];
        const std::string_view t = feldtexte_;
        return {t.substr(a[0], a[1] - a[0]), t.substr(a[1], a[2] - a[1]),
                t.substr(a[2], a[3] - a[2]), t.substr(a[3], a[4] - a[3])};
    }

  private:
    static constexpr std::uint32_t kDurchlaeufe = 1u << 16;

    std::vector<std::string> muster_;
    StichwortAutomat automat_;
    std::vector<store::FieldSpan> kurzeFelder_; // the short fields searched, in their order
    bool langesFeld_ = false;                   // and the long text 27
    std::array<std::string_view, store::BIB_FELDER> kurz_; // a record's short fields
    // Fields 1, 2, 3 and 5, which the result list takes.
    const std::array<store::FieldSpan, 4> listenFelder_ = {store::bibFeld(1), store::bibFeld(2),
                                                           store::bibFeld(3), store::bibFeld(5)};
    std::uint32_t durchlauf_ = 0;
    std::vector<std::uint32_t> stempel_; // per pattern: the stempel it was last found under
    // The finds in the order of the pass, pattern and record number in one, then ordered.
    std::vector<std::uint32_t> treffer_;
    std::vector<std::size_t> musterAnfang_, naechste_; // per pattern, into nachMuster_
    std::vector<std::int16_t> nachMuster_;
    using Anfaenge = std::array<std::uint32_t, 5>; // where each field begins, and the end
    std::vector<Anfaenge> felder_; // per record number, into feldtexte_; set for this pass's
                                   // records that hold a keyword, which alone are read
    std::string feldtexte_;
};

// The finds of the last pass, kept for the next one with the same patterns (the program runs on
// one thread).
Fundbuch& fundbuchFuer(std::vector<std::string> muster) {
    static std::unique_ptr<Fundbuch> letztes;
    if (!letztes || letztes->muster() != muster) {
        letztes.reset();
        letztes = std::make_unique<Fundbuch>(std::move(muster));
    }
    return *letztes;
}

} // namespace

void Repertorisation::repertorisieren(const std::vector<std::string>& markiert) {
    if (common.beschaeftigt()) {
        common.sound->beep();
        return;
    }
    const store::BusyHold busy(common);
    if (windows.form22Sichtbar()) windows.form22Verbergen();
    HOM_Listen_Auswahl(markiert);
}

void Repertorisation::HOM_Listen_Auswahl(const std::vector<std::string>& markiert) {
    if (markiert.empty() || markiert.size() > kRepertBegriffeMax) {
        common.MELDUNG_ZEIGEN(markiert.empty() ? kKeinBegriff : kZuVieleBegriffe,
                              store::kStyleWarning);
        screen.text1Fokus();
        return;
    }

    s.MERKLISTE_LOESCHEN();
    s.DRUCK_BEGRIFF_LOESCHEN();
    records.FELDER_LOESCHEN();
    s.MERKLISTE_ANZAHL = 0;
    s.MERKLISTE_ANZAHL_VORHER = 0;
    view.listenPlatzLoeschen();
    view.setCommand3Farbe(kGrau);
    s.REPERT_ZAHL = 0;
    for (const std::string& eintrag : markiert)
        s.REPERT_BEGRIFF[static_cast<std::size_t>(++s.REPERT_ZAHL)] = store::trimBlanks(eintrag);
    for (int i = 1; i <= BEGRIFF_SLOTS; ++i)
        s.SUCH_BEGRIFF[static_cast<std::size_t>(i)].clear();
    s.SUCHFELDER_SETZEN(screen);
    s.SUCHE_ERFOLGLOS = 0; // as the term boxes' change handlers do

    s.REPERT_LISTE = 1;
    laufModus(true);
    const bool ohneFehler =
        maschine == Maschine::JeBegriff ? laeufeJeBegriff() : laeufeEinDurchlauf();
    laufModus(false);
    // After an error (reported) the result list stands as far as the runs got.
    if (ohneFehler) ergebnisMelden();
    screen.text1Fokus();
}

void Repertorisation::laufModus(bool an) {
    s.SCHNELLSUCHE = an ? 1 : 0;
    s.REPERT_LAEUFT = an ? 1 : 0;
    view.setBusy(an);
    screen.setCommand2Caption(an ? "&Suchen @" : "&Suchen");
    screen.setCommand6Caption(an ? "&SequenzSuche" : "&Schnellsuche");
    view.setFortschrittSichtbar(an);
}

void Repertorisation::begriffSetzen(int k) {
    std::string& slot = s.SUCH_BEGRIFF[1];
    slot = s.REPERT_BEGRIFF[static_cast<std::size_t>(k)];
    screen.setSuchfeld(1, slot);
    s.SUCHE_ERFOLGLOS = 0;
}

void Repertorisation::laufVorbereiten(int k) {
    s.LAUF_NR = static_cast<std::int16_t>(k);
    begriffSetzen(k);
    s.START_SATZ = kErsterSatz;
    s.START_SATZ_HOM = kErsterSatz;
    s.BEGRIFFE_VORBEREITEN();
}

bool Repertorisation::laeufeJeBegriff() {
    SearchRun lauf({common, db, s}, records, screen, card, windows);
    lauf.lesart = lesart;
    for (int k = 1; k <= s.REPERT_ZAHL; ++k) {
        laufVorbereiten(k);
        const bool ohneFehler = lauf.SUCHLAUF();
        s.MERKLISTE_PRUF(db);
        if (!ohneFehler) return false;
    }
    return true;
}

// One pass over the data file stands for the runs of all keywords, run k being the quick
// search for keyword k from record 2. Record n of the pass is record n of every run still
// going, and the lowest-numbered run still going is "the run in progress": the status line
// shows its number. The pass yields where that run would yield: at its start, after each
// record and in an abort report. So Esc seen at record n (or after the last record) ends the
// run in progress exactly as Esc after record n - 1 (or the last) ends that run on its own:
// it keeps the hits up to there, its abort report shows, and the next run starts with its
// yield and the flag cleared; the pass goes on with that run and the ones after it. An Esc
// during the last run's report stays set, as it does after the last run. A record that
// cannot be read ends the run in progress with the error, and no later run starts.
// Then the runs are laid out one after the other from what the pass found: each run's hits
// up to where it ended, in record order, through the hit history, the result list (at most
// 2000 entries) and the print terms with their take-back, as SUCHLAUF leaves them. Last, the
// last hit is read again and shown on the card, and the last record the last run tested is
// read and tested again, which leaves the field buffer, record number, upper-cased fields and
// colouring table as that run leaves them. (Only the record test's scratch registers
// FELD_NR, BEGRIFF_NR, BEGRIFF_LAENGE and FARB_BEGRIFF_NR can differ, where that last test
// does not set them for want of text or term; nothing reads them.)
bool Repertorisation::laeufeEinDurchlauf() {
    const int zahl = s.REPERT_ZAHL;
    SearchRun lauf({common, db, s}, records, screen, card, windows);
    lauf.lesart = lesart;
    const store::BusyHold busy(common);

    // Per run the last record it tested (1: none yet).
    std::vector<std::int16_t> ende(static_cast<std::size_t>(zahl) + 1, 1);

    int laufend = 1; // the run in progress
    std::int16_t zuletzt = 1;
    std::int16_t fehlerSatz = 0;
    bool fehler = false;
    auto laufStarten = [&] {
        begriffSetzen(laufend);
        s.LAUF_NR = static_cast<std::int16_t>(laufend);
        lauf.laufBeginnen();
    };
    auto laufAbbrechen = [&] {
        ende[static_cast<std::size_t>(laufend)] = zuletzt;
        lauf.abbruch();
        if (++laufend <= zahl) laufStarten();
    };

    laufStarten();
    std::vector<int> musterNr;
    Fundbuch* funde = nullptr;
    std::optional<store::RandomAccessFile> datei;
    try {
        funde = &fundbuchFuer(musterDerBegriffe(s, musterNr));
        funde->beginnen(s, db);
        datei.emplace(db.DATEN_DATEI, store::SATZ_LAENGE, store::RandomAccessFile::Mode::Read);
        // Every record is read, the next ones read ahead (on a helper thread beside the walk
        // only where asked for).
        if (hintergrundLesen) datei->readAheadInBackground();
        const bool seite2 = s.SEITE2_SUCHE == 1;
        std::string puffer;
        int erreicht = 0; // the record the pass got to, and the one the bars show
        int gezeigt = 0;
        for (int n = kErsterSatz; n <= db.SATZ_ZAHL; ++n) {
            db.SATZ_NR = static_cast<std::int16_t>(n);
            if (common.ESC_ABBRUCH == 1) {
                laufAbbrechen();
                if (laufend > zahl) break;
            }
            // The bars set and the events let through at the first and the last record and
            // now and then between.
            erreicht = n;
            const bool zeigen =
                n == kErsterSatz || n == db.SATZ_ZAHL || common.clock->progressDue();
            if (zeigen) {
                screen.setFortschritt(n);
                card.setFortschritt(n);
                gezeigt = n;
            }
            std::string_view text;
            try {
                text = suchText(*datei, n, seite2, lesart, puffer);
            } catch (const store::Error&) {
                fehlerSatz = static_cast<std::int16_t>(n);
                break;
            }
            funde->satzPruefen(text, static_cast<std::int16_t>(n));
            zuletzt = static_cast<std::int16_t>(n);
            if (zeigen) common.clock->yield();
        }
        // Ended between two showings: the bars show where.
        if (erreicht != gezeigt) {
            screen.setFortschritt(erreicht);
            card.setFortschritt(erreicht);
        }
        if (fehlerSatz == 0 && laufend <= zahl && common.ESC_ABBRUCH == 1) laufAbbrechen();
    } catch (const std::exception& e) {
        common.FEHLER_MELDUNG(e);
        fehler = true;
    }
    if (funde) funde->ordnen();
    // The last run that ran: the one an error ended, else the last.
    const int letzter = fehler || fehlerSatz != 0 ? std::min(laufend, zahl) : zahl;
    for (int k = laufend; k <= letzter; ++k)
        ende[static_cast<std::size_t>(k)] = zuletzt;

    // The runs one after the other.
    const std::int16_t satzNr = db.SATZ_NR;
    Verlauf verlauf = s.verlauf(db);
    std::int16_t letzterTreffer = 0;
    for (int k = 1; k <= letzter; ++k) {
        laufVorbereiten(k);
        const std::span<const std::int16_t> saetze =
            funde ? funde->saetze(musterNr[static_cast<std::size_t>(k)])
                  : std::span<const std::int16_t>();
        for (const std::int16_t n : saetze) {
            if (n > ende[static_cast<std::size_t>(k)]) break;
            verlauf.trefferSpeichern(n);
            if (s.MERKLISTE_ANZAHL < kMerklisteMax) {
                const Fundbuch::ListenFelder felder = funde->felder(n);
                s.MERKLISTE_ANHAENGEN(felder.name1, felder.feld2, felder.name3, felder.energetik);
            }
            letzterTreffer = n;
        }
        lauf.laufBeenden();
    }

    // The card shows the last hit; the field buffer holds the last record tested.
    if (datei && !fehler) {
        if (letzterTreffer != 0) {
            db.SATZ_NR = letzterTreffer;
            fehler = !records.DATENSATZ_LESEN(*datei);
            if (!fehler) {
                records.DATENSATZ_ZEIGEN();
                lauf.listenZahlZeigen();
                lauf.schreibschutzPruefen();
            }
        }
        const std::int16_t getestet = ende[static_cast<std::size_t>(letzter)];
        if (!fehler && getestet >= kErsterSatz) {
            db.SATZ_NR = getestet;
            fehler = !records.DATENSATZ_LESEN(*datei);
            if (!fehler) {
                db.SATZNR_MERKEN();
                s.satzVergleich(db);
                s.SATZ_TREFFER = 0;
            }
        }
        // Read again, the unreadable record reports its error as the run did.
        if (!fehler && fehlerSatz != 0) {
            db.SATZ_NR = fehlerSatz;
            records.DATENSATZ_LESEN(*datei);
            fehler = true;
        }
        db.SATZ_NR = satzNr;
    }
    s.MERKLISTE_PRUF(db);
    return !fehler;
}

void Repertorisation::ergebnisMelden() {
    if (s.MERKLISTE_ANZAHL < 1) {
        view.setCommand3Farbe(kGrau);
        common.MELDUNG_ZEIGEN(s.SEITE2_SUCHE == 1 ? kErfolglosSeite2 : kErfolglos,
                              store::kStyleWarning);
        return;
    }
    view.setCommand3Farbe(kHellgruen);
    erfolgMelden();
}

void Repertorisation::erfolgMelden() {
    const std::string pfad = db.pfad(kHilfzahlDatei);
    // The counter counts the showings of the success message; a file that holds no readable
    // counter counts as 0 and is written again.
    std::int16_t zaehler = 0;
    try {
        if (store::DATEI_VORHANDEN(pfad) == 0) {
            store::writeFileReplacing(pfad, store::ItemLineWriter().integer(0).line());
        } else if (std::optional<std::string> inhalt = store::readWholeFile(pfad)) {
            store::ItemReader(std::move(*inhalt)).readInt16(zaehler);
        }
        if (zaehler >= kHilfzahlGrenze) return;
        store::writeFileReplacing(pfad, store::ItemLineWriter().integer(zaehler + 1).line());
    } catch (const store::Error& e) {
        common.FEHLER_MELDUNG(e);
        return;
    }
    common.MELDUNG_ZEIGEN(std::string(kErfolgreich) + "\r\n\r\n" + std::string(67, ' ') +
                              "Diese Meldung wird noch " + std::to_string(11 - zaehler) +
                              " mal angezeigt.",
                          store::kStyleNotice);
}

} // namespace velorin::search

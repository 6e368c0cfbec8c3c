/*
 * Builds the sort keys of the list order and uses them. A 256-entry table maps each byte to one or
 * two base bytes. listenBasisAnhaengen writes those bytes for a text, listenSchluessel pairs them
 * with the toUpper text, and listenVergleich compares the base first and the upper-cased text
 * second. Sorting and finding an insertion point both go through listenVergleich, so they agree.
 */
#include "store/list_order.hpp"

#include "store/text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace velorin::store {

namespace {

// What each cp1252 byte compares as: letters as their upper-case base letters (one or two),
// every other byte as itself.
struct Basis {
    char zeichen[2];
    // 1 or 2. Only this many of zeichen count; the second byte is scratch when it is 1.
    std::uint8_t laenge;
};
using Basistabelle = std::array<Basis, 256>;

// Starts with every byte mapping to itself, then 'a'..'z' to 'A'..'Z'. The setze calls then
// override single bytes, so a byte not named keeps its own code.
Basistabelle basistabelleBauen() {
    Basistabelle t{};
    for (int b = 0; b < 256; ++b)
        t[static_cast<std::size_t>(b)] = {{static_cast<char>(b), 0}, 1};
    for (int b = 'a'; b <= 'z'; ++b)
        t[static_cast<std::size_t>(b)] = {{static_cast<char>(b - 0x20), 0}, 1};
    const auto setze = [&t](std::initializer_list<int> bytes, std::string_view basis) {
        for (int b : bytes)
            t[static_cast<std::size_t>(b)] = {{basis[0], basis.size() > 1 ? basis[1] : '\0'},
                                              static_cast<std::uint8_t>(basis.size())};
    };
    setze({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}, "A");
    setze({0xC6, 0xE6}, "AE");
    setze({0xC7, 0xE7}, "C");
    setze({0xD0, 0xF0}, "D");
    setze({0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}, "E");
    setze({0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}, "I");
    setze({0xD1, 0xF1}, "N");
    setze({0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8}, "O");
    setze({0x8C, 0x9C}, "OE");
    setze({0x8A, 0x9A}, "S");
    setze({0xDF}, "SS");
    setze({0xDE, 0xFE}, "TH");
    setze({0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}, "U");
    setze({0xDD, 0xFD, 0x9F, 0xFF}, "Y");
    setze({0x8E, 0x9E}, "Z");
    return t;
}

// Built on first use and shared by every later call.
const Basistabelle& basistabelle() {
    static const Basistabelle t = basistabelleBauen();
    return t;
}

// Reduces compare's result of any size to -1, 0 or 1.
int vorzeichen(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

void listenBasisAnhaengen(std::string& out, std::string_view text) {
    const Basistabelle& t = basistabelle();
    // Room for two letters a byte, cut back to what was written.
    const std::size_t alt = out.size();
    // Worst case is two output bytes per input byte.
    out.resize(alt + 2 * text.size());
    char* p = out.data() + alt;
    for (const char c : text) {
        const Basis& b = t[static_cast<unsigned char>(c)];
        // Both bytes are always written. p then moves by laenge, so a spare second byte is
        // overwritten by the next one or cut off by the final resize. Example: "Fuß" reserves 6
        // bytes, writes "FUSS", and moves p by 1+1+2=4.
        p[0] = b.zeichen[0];
        p[1] = b.zeichen[1];
        p += b.laenge;
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
}

ListenSchluessel listenSchluessel(std::string_view text) {
    ListenSchluessel k;
    k.basis.reserve(2 * text.size());
    listenBasisAnhaengen(k.basis, text);
    k.gross = toUpper(text);
    return k;
}

// Returns 0 only when both the base and the upper-cased bytes are equal. "Apfel" and "Äpfel" tie
// on the base "APFEL", and the higher unsigned byte of "Ä" puts "Äpfel" second.
int listenVergleich(const ListenSchluessel& a, const ListenSchluessel& b) {
    // std::string compares its bytes as unsigned codes.
    if (const int v = a.basis.compare(b.basis); v != 0) return vorzeichen(v);
    return vorzeichen(a.gross.compare(b.gross));
}

// Builds both keys on every call. listenSortieren builds them once per entry instead.
int listenVergleich(std::string_view a, std::string_view b) {
    return listenVergleich(listenSchluessel(a), listenSchluessel(b));
}

void listenSortieren(std::vector<std::string>& eintraege) {
    // The keys once per entry; a stable sort of the positions keeps equal entries in order.
    std::vector<ListenSchluessel> schluessel;
    schluessel.reserve(eintraege.size());
    for (const std::string& e : eintraege)
        schluessel.push_back(listenSchluessel(e));
    // Sorting indices keeps each key paired with its entry without moving strings during the sort.
    std::vector<std::size_t> folge(eintraege.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
        return listenVergleich(schluessel[a], schluessel[b]) < 0;
    });
    std::vector<std::string> sortiert;
    sortiert.reserve(eintraege.size());
    // Every entry is moved out, and eintraege is then replaced as a whole.
    for (std::size_t i : folge)
        sortiert.push_back(std::move(eintraege[i]));
    eintraege = std::move(sortiert);
}

// sortiert must already be in list order. upper_bound gives the first entry that comes strictly
// after neu, so entries comparing 0 stay in front. Example: inserting "apfel" into
// ["Apfel","Birne"] gives 1. A key is built for each entry probed.
std::size_t listenEinfuegeStelle(const std::vector<std::string>& sortiert, std::string_view neu) {
    const ListenSchluessel k = listenSchluessel(neu);
    const auto stelle =
        std::upper_bound(sortiert.begin(), sortiert.end(), k,
                         [](const ListenSchluessel& n, const std::string& eintrag) {
                             return listenVergleich(n, listenSchluessel(eintrag)) < 0;
                         });
    // The result ranges from 0 to sortiert.size().
    return static_cast<std::size_t>(stelle - sortiert.begin());
}

} // namespace velorin::store

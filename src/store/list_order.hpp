// The one order of the sorted lists shown to the user (record picker, keyword lists, list
// screen), as a German user's sorted list box has it. Texts are Windows-1252 bytes.
//
// 1. Case is ignored, and letters with umlauts or accents compare as their base letter:
//    "Äpfel" stands beside "Apfel", not behind "Z". "ß" compares as "ss" (so "Fuß" stands
//    beside "Fuss", before "Fust"); the ligatures "Æ", "Œ" and the letter "Þ" compare as
//    "AE", "OE" and "TH". Every other byte compares as itself, as an unsigned code: a blank
//    before digits, digits before letters. A text that begins another comes first.
// 2. Texts equal so far are ordered by their cp1252 upper-cased bytes ("Apfel" before
//    "Äpfel", "Fuss" before "Fuß").
// 3. Texts equal in their upper-cased bytes keep the order in which they were added.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::store {

// The two keys a text sorts by: its base letters and its upper-cased bytes.
struct ListenSchluessel {
    std::string basis;
    std::string gross;
};

ListenSchluessel listenSchluessel(std::string_view text);

// The first of those keys (the base letters) appended to out, where a caller needs only it.
void listenBasisAnhaengen(std::string& out, std::string_view text);

// Below 0 when a comes before b, above 0 when after, 0 when their upper-cased bytes are equal
// (then the order of adding decides).
int listenVergleich(const ListenSchluessel& a, const ListenSchluessel& b);
int listenVergleich(std::string_view a, std::string_view b);

// Sorts entries into the list order; equal entries keep their order.
void listenSortieren(std::vector<std::string>& eintraege);

// Where a sorted list box puts an entry added to it: behind every entry that does not come
// after it.
std::size_t listenEinfuegeStelle(const std::vector<std::string>& sortiert, std::string_view neu);

} // namespace velorin::store

// The fee and invoice window as a whole: its hint line with the five forms of hover handler,
// and the contents of its date lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::billing {

// The forms of hover handler over the hint line Label1.
enum class Hinweisform {
    Fest,             // with hints on, one text
    Zustand,          // with hints on, a text chosen by the window's state
    ZustandLoeschend, // the same; with hints off, LABEL_NULL
    Geschuetzt,       // with hints on, the text only when it differs from the line's
    Loeschend,        // LABEL_NULL: the window's background and the frames
};
// The caption Label1 gets from a handler of that form, or nothing when it is left as it is
// (LABEL_NULL writes the empty text only when the line is not empty already).
std::optional<std::string> hinweisLabel(Hinweisform form, std::string_view text,
                                        std::string_view label1, int HILFE_ANZEIGEN);

// The date lists: days "01" .. "31", the months, and twelve years ending with the one after
// the current year (in 2026: "2016" .. "2027"), so that this year's and next year's treatment
// dates can be picked; older ones are typed.
std::vector<std::string> tagesListe();
std::vector<std::string> monatsListe();
std::vector<std::string> jahresListe(int aktuellesJahr);

} // namespace velorin::billing

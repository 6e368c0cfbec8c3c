// The fee and invoice window as a whole: the invoice date it opens with, its hint line with
// the five forms of hover handler, and the contents of its date lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::store {
struct Common;
}

namespace velorin::billing {

// The invoice date Text6 takes when the window is opened from the patient card: the card's
// date of the last invoice (field 16) normalised by DATUM_KORREKTUR, or today's date when the
// field is NULL or blank.
std::string rechnungsDatum(store::Common& common, const std::optional<std::string>& feld16);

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

// The date lists: days "01" .. "31", the months, the years "2010" .. "2021".
std::vector<std::string> tagesListe();
std::vector<std::string> monatsListe();
std::vector<std::string> jahresListe();

} // namespace velorin::billing

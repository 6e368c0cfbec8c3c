// The salutation of a patient's address block on paper (invoice, reminder, serial letter) from
// the card's sex code (column zusatz1, "W" or "M"). Every address block reads the code by this
// one rule, so that they agree for a card whichever way they take the code: from the card's
// boxes, which show it upper-cased, or from the file as stored.
#pragma once

#include <string>
#include <string_view>

namespace velorin::print {

// Whether the sex code stands for a woman: "W" after trimming, in either case (a card may hold
// the code in lower case); any other code stands for a man.
bool weiblich(std::string_view geschlecht);
// The address block's salutation: "Frau" for a woman, else "Herrn".
std::string anrede(std::string_view geschlecht);

} // namespace velorin::print

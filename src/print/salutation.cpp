/*
 * Reads the sex code trimmed and upper-cased, so "W" or "w" with any padding gives "Frau".
 */
#include "print/salutation.hpp"

#include "store/text.hpp"

namespace velorin::print {

bool weiblich(std::string_view geschlecht) {
    return store::toUpper(store::trimBlanksView(geschlecht)) == "W";
}

std::string anrede(std::string_view geschlecht) {
    return weiblich(geschlecht) ? "Frau" : "Herrn";
}

} // namespace velorin::print

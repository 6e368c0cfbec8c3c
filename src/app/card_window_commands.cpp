#include "app/card_window_commands.hpp"

#include "app/program.hpp"

namespace velorin::app {

std::string Kartenbefehle::leistenText(cards::Leistenknopf rolle, cards::Karte seite) {
    return cards::leistenText(rolle, seite, p.db, p.search.IN_MERKLISTE, p.options, p.karte);
}

} // namespace velorin::app

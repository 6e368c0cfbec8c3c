// The status-line captions and end messages of a search run, by kind and set (UTF-8).
#pragma once

#include "store/captions.hpp"

#include <cstdint>
#include <string>

namespace velorin::search {

// The status line while a run is active; during a repertorisation with the run number.
std::string suchStatusText(std::int16_t dbArt, store::DbSet set, std::int16_t repertListe,
                           std::int16_t laufNr);

// The end message of a run while the result list holds entries ("beendet"); quick search
// changes the text for drugs.
std::string suchEndeMeldung(std::int16_t dbArt, store::DbSet set, std::int16_t schnellsuche);

// The end message of a run while the result list is empty ("erfolglos").
std::string suchErfolglosMeldung(std::int16_t dbArt, store::DbSet set);

// The message after Esc stopped a run.
std::string suchAbbruchMeldung(std::int16_t repertListe, std::int16_t laufNr);

} // namespace velorin::search

// The kind and set of the record a card shows, for the commands pressed on that card. The kind
// and set in force (DB_ART, TCM_OPTION, NUT_OPTION, DB_FAMILIE) belong to whatever step ran
// last: a look-up from the patient card into another kind, the setup dialog's mask option, a
// job. A card's commands, hover texts, menus and prints read its own record's instead, which
// the card keeps from its reading to its save.
#pragma once

#include "store/card_page.hpp"
#include "store/card_record.hpp"
#include "store/database.hpp"

#include <cstdint>

namespace velorin::store {

// A kind (1 to 4, 0 for none) and the set flags it belongs to.
struct Kartenart {
    std::int16_t dbArt = kKeineArt;
    std::int16_t tcmOption = 0;
    std::int16_t nutOption = 0;
    std::int16_t familie = 0;
    bool operator==(const Kartenart&) const = default;
};

// The record a card holds: the disease card's, else the record card's (both its pages).
inline const CardRecord& kartenSatz(const Database& db, Karte karte) {
    return karte == Karte::Krankheitskarte ? db.krankheitskarte : db.datensatzkarte;
}

// The kind and set of the card's own record. A card no step has bound to its files yet takes
// the set in force, and the kind in force (the disease card always kind 4).
inline Kartenart kartenArt(const Database& db, Karte karte) {
    const CardRecord& k = kartenSatz(db, karte);
    if (k.gebunden()) return {k.dbArt(), k.tcmOption(), k.nutOption(), k.familie()};
    const std::int16_t dbArt =
        karte == Karte::Krankheitskarte ? std::int16_t(kKrankheiten) : db.DB_ART;
    return {dbArt, db.TCM_OPTION, db.NUT_OPTION, db.DB_FAMILIE};
}

// Whether the card's own kind and set are the ones in force.
inline bool inKraft(const Database& db, const Kartenart& k) {
    return db.DB_ART == k.dbArt && db.TCM_OPTION == k.tcmOption && db.NUT_OPTION == k.nutOption &&
           db.DB_FAMILIE == k.familie;
}

} // namespace velorin::store

// The kind and set of the record a card shows, for the commands pressed on that card. The kind
// and set in force (DB_ART, TCM_OPTION, NUT_OPTION, DB_FAMILIE) belong to whatever step ran
// last: a look-up from the patient card into another kind, the setup dialog's mask option, a
// job. A card's commands read its own record's instead, which the card keeps from its reading
// to its save.
#pragma once

#include "store/card_record.hpp"
#include "store/database.hpp"

#include <cstdint>

namespace velorin::print {

// The two cards a record stands on: the record card's two pages, and the disease card.
enum class Satzkarte { Datensatz, Krankheit };

// A kind (1 to 4, 0 for none) and the set flags it belongs to.
struct Kartenart {
    std::int16_t dbArt = store::kKeineArt;
    std::int16_t tcmOption = 0;
    std::int16_t nutOption = 0;
    std::int16_t familie = 0;
    bool operator==(const Kartenart&) const = default;
};

inline const store::CardRecord& kartenSatz(const store::Database& db, Satzkarte karte) {
    return karte == Satzkarte::Krankheit ? db.diseaseCard : db.recordCard;
}

// The kind and set of the card's own record. A card no step has bound to its files yet takes
// the set in force, and the kind in force (the disease card always kind 4).
inline Kartenart kartenArt(const store::Database& db, Satzkarte karte) {
    const store::CardRecord& k = kartenSatz(db, karte);
    if (k.gebunden()) return {k.dbArt(), k.tcmOption(), k.nutOption(), k.familie()};
    const std::int16_t dbArt =
        karte == Satzkarte::Krankheit ? std::int16_t(store::kKrankheiten) : db.DB_ART;
    return {dbArt, db.TCM_OPTION, db.NUT_OPTION, db.DB_FAMILIE};
}

// Whether the card's own kind and set are the ones in force.
inline bool inKraft(const store::Database& db, const Kartenart& k) {
    return db.DB_ART == k.dbArt && db.TCM_OPTION == k.tcmOption && db.NUT_OPTION == k.nutOption &&
           db.DB_FAMILIE == k.familie;
}

} // namespace velorin::print

// Writes through an alias of the database with another name, a conditional lvalue, a member
// call that changes a string and a lambda; reads that only look alike, and text in a comment
// and a string.
#include "app/switching.hpp"

namespace velorin::app {

void Switching::lookUp(std::int16_t dbArt, bool fromCard) {
    auto& d = p.db;
    (fromCard ? d.VON_VOLLINFO : d.VON_KARTEI) = 0;
    d.VORHER_NAME.assign("NAME");
    auto zurueck = [&] { d.DB_ART = dbArt; };
    zurueck();
    if (d.DB_ART == dbArt || d.VON_LISTE != 0) return;
    const std::int16_t vorher = fromCard ? d.NEUER_SATZ : d.DB_ART;
    // d.SATZ_NR = vorher;
    const std::string text = "d.SATZ_NR = 1;";
}

void Switching::zurueck() {
    auto& db = p.db;
    db.setKarteInGebrauch(false);
    ++db.SATZ_NR;
    db.NAMEN1[2] = "X";
}

bool Switching::nurLesen() const {
    const auto& db = p.db;
    const std::vector<std::string>* namen = &db.NAMEN1;
    namen = db.DB_ART == 1 ? &db.NAMEN3 : &db.NAMEN1;
    const std::string& name = db.VORHER_NAME;
    return db.SATZ_NR > 2 && !namen->empty() && name.empty() && db.krankheitInUse();
}

} // namespace velorin::app

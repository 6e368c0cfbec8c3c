// The database: the setter of the card in use writes it bare, in its class; the guard of a job
// puts the kind back in its destructor. Member initialisers and reads are no writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velorin::store {

struct Database {
    std::int16_t DB_ART = 0;
    std::int16_t SATZ_NR = 0;
    std::int16_t NEUER_SATZ = 0;
    std::vector<std::string> NAMEN1, NAMEN2, NAMEN3, NAMEN4;
    std::int16_t VON_KARTEI = 0, VON_VOLLINFO = 0, VON_LISTE = 0;
    std::int16_t VORHER_MODUS = 0;
    std::string VORHER_NAME, VORHER_DATEN, VORHER_INDEX;
    bool krankheitskarteInGebrauch = false;
    void setKarteInGebrauch(bool krankheit) { krankheitskarteInGebrauch = krankheit; }
    bool krankheitInUse() const { return krankheitskarteInGebrauch; }
};

class InKraftHalt {
  public:
    explicit InKraftHalt(Database& db) : db(db), art(db.DB_ART) {}
    ~InKraftHalt() { db.DB_ART = art; }

  private:
    Database& db;
    std::int16_t art;
};

} // namespace velorin::store

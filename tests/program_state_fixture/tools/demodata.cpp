// A tool that writes the kind in force and the way back's mode: no row of the table names it.
#include "store/database.hpp"

void datenbankSchreiben(velorin::store::Database& db, std::int16_t dbArt) {
    db.setzeArt(velorin::store::schreibrecht, dbArt);
    db.VORHER_MODUS += 1;
}

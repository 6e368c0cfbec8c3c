// A core's source in the compile commands is not judged.
#include "store/state.hpp"

void leeren(const store::Database& db) {
    const_cast<store::Database&>(db).FELD = 0;
}

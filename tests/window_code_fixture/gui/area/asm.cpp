#include "store/state.hpp"

void schreiben(const store::Database& db) {
    asm volatile("movl $1, %0" : "=m"(*&db.FELD));
}

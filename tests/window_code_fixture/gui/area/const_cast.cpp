#include "store/state.hpp"

// A digit separator is no character literal: the cast after it is seen.
void schreiben(const store::Database& db) {
    int n = 1'000; auto& w = const_cast<store::Database&>(db); char c = 'x';
    w.FELD = n + c;
}

// A pointer held by a class of a source file counts; a local in a function body, a parameter
// of a free function and a box-named function outside a header do not.
#include "app/switching.hpp"

namespace velorin::app {

namespace {

struct Helfer {
    SuchlaufFenster* fenster;
    virtual std::string form3Box(int k) const { return {}; }
};

void frei(SuchlaufFenster* f) {
    SuchlaufFenster* lokal = f;
    (void)lokal;
}

} // namespace

} // namespace velorin::app

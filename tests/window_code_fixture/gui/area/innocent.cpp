// An innocent window: casts that keep the const, the words in literals and comments
// (const_cast, union, memcpy, template struct X<int>;, #define private public).
#include "store/state.hpp"

#include <string>

namespace {

struct Objekt {
    virtual ~Objekt() = default;
};
struct Fenster : Objekt {
    template <class T> T feld() const { return T{}; }
};
template <class T> T qobject_cast(Objekt* o) {
    return dynamic_cast<T>(o);
}

#define TEXT "const_cast<int&> union { } memcpy"

} // namespace

int lesen(const store::Database& db, Objekt* o) {
    const std::string text = "reinterpret_cast destroy_at(&db) new (p) #define const";
    const char zeichen = '"';
    const std::string roh = R"x(bit_cast "launder" )"
template class X;)x";
    const std::string wort = TEXT;
    auto* fenster = qobject_cast<Fenster*>(o);
    const int feld = fenster ? fenster->template feld<int>() : 0;
    auto* neu = new Fenster;
    delete neu;
    const int destroyed = 1, my_union = 2, constructAt = 3;
    return static_cast<int>(text.size() + roh.size() + wort.size()) + zeichen + db.FELD + feld +
           destroyed + my_union + constructAt;
}

// Events set to capturing lambdas: in a constructor (out of the class or in it) they pass, as
// does a lambda that captures nothing; in a member function, in a block inside one and in a
// free function they do not.
#include "patients/patient_index.hpp"

namespace velorin::patients {

KarteiEreignisse::KarteiEreignisse(Zustand& z, KarteiFenster& f) : z(z) {
    z.Data1.onValidate = [&f](int) { return f.pruefen(); };
}

void Kartei::ereignisseSetzen(Zustand& z, KarteiFenster& f) {
    z.Data1.onReposition = [&f] { f.zeigen(); };
    z.Data1.onError = [](int& code, int&) { code = 0; };
    if (z.offen) {
        z.Data1.onValidate = [&z](int) { return z.ok; };
    }
}

void binden(Tabelle& t, KarteiFenster& f) {
    t.onReposition = [&] { f.zeigen(); };
}

class Halter {
  public:
    explicit Halter(Tabelle& t) { t.onError = [this](int&, int&) { ++fehler; }; }
    void spaeter(Tabelle& t) { t.onError = [this](int&, int&) { ++fehler; }; }
    int fehler = 0;
};

} // namespace velorin::patients

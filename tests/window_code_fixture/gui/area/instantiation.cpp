#include "store/state.hpp"

// The held patient's private member named by an explicit instantiation, where access is not
// checked, and re-pointed.
int store::Gehalten::*geheim();
template <int store::Gehalten::*M> struct Dieb {
    friend int store::Gehalten::*geheim() { return M; }
};
template struct Dieb<&store::Gehalten::patient_>;

void umzeigen(store::Gehalten& gehalten) {
    gehalten.*geheim() = 7;
}

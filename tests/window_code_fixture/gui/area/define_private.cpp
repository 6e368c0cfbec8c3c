#define private public
#include "store/state.hpp"

void umzeigen(store::Gehalten& gehalten) {
    gehalten.patient_ = 7;
}

/*
 * Turns a step into its enumerator's name through the same VELORIN_STEPS list the enum uses; any
 * other value gives "?".
 */
#include "store/screens.hpp"

namespace velorin::store {

const char* stepName(Step step) {
    switch (step) {
#define VELORIN_STEP_NAME(s)                                                                       \
    case Step::s:                                                                                  \
        return #s;
        VELORIN_STEPS(VELORIN_STEP_NAME)
#undef VELORIN_STEP_NAME
    }
    return "?";
}

} // namespace velorin::store

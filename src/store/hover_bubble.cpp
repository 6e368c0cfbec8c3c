/*
 * Drives a hover bubble with two deadlines on a clock. SPRECHBLASE_X sets the text and position on
 * every call, and the first call of a hover starts a delay. pruefen, run when naechsteFrist is
 * reached, ends the delay, shows the bubble if the latest call asked for it, and starts the
 * display timer. A later pruefen hides the bubble when that timer runs out. A call with ZEIGEN 0
 * hides the bubble and clears the ready state and the timer, but a pending delay still runs out.
 */
#include "store/hover_bubble.hpp"

#include <algorithm>

namespace velorin::store {

void Sprechblase::SPRECHBLASE_X(std::string& HILFE, double& X1, double Y1, int ZEIGEN) {
    // With hilfe 0 every call does nothing: no text, no hiding, no reset.
    if (hilfe == 0) return;
    BLASE_ZEIGEN = static_cast<std::int16_t>(ZEIGEN);
    // The pending delay and SPRW are left alone here. When the delay ends, pruefen sees
    // BLASE_ZEIGEN 0 and keeps the bubble hidden.
    if (ZEIGEN == 0) {
        if (f.angezeigt()) f.anzeigen(false);
        BLASE_AKTIV = 0;
        BLASE_BEREIT = 0;
        timerBis.reset();
        return;
    }
    HILFE = " " + HILFE + " ";
    // Another command's text while a bubble is up shows at once, for a full Timer1 again.
    if (BLASE_AKTIV == 1 && BLASE_BEREIT == 1 && HILFE != BLASE_TEXT) {
        if (!f.angezeigt()) f.anzeigen(true);
        timerStarten();
    }
    BLASE_TEXT = HILFE;
    const double w = f.textBreite(HILFE);
    // This keeps the box inside the window. With inner width 500, text width 120 and X1 420, X1
    // becomes 379.
    if (X1 + w > f.innenBreite()) X1 = f.innenBreite() - w - 1;
    f.setzen(HILFE, X1, Y1 + 0.1, w + 1, f.zeilenHoehe());
    // Later calls in the same hover only update the text and position. A new delay needs SPRW
    // cleared by pruefen and BLASE_AKTIV cleared by a ZEIGEN 0 call.
    if (SPRW != 0 || BLASE_AKTIV != 0) return;
    SPRW = 1;
    BLASE_AKTIV = 1;
    verzoegerungBis = clock.now() + kVerzoegerung;
}

void Sprechblase::NULLSPRECH() {
    std::string leer;
    double x = 0;
    SPRECHBLASE_X(leer, x, 0, 0);
}

void Sprechblase::pruefen() {
    const double jetzt = clock.now();
    // BLASE_BEREIT lets later texts show at once. A timer that is already running is not
    // restarted.
    if (verzoegerungBis && jetzt >= *verzoegerungBis) {
        verzoegerungBis.reset();
        BLASE_BEREIT = 1;
        if (BLASE_ZEIGEN == 1) {
            if (!f.angezeigt()) f.anzeigen(true);
            if (!timerBis) timerStarten();
        }
        SPRW = 0;
    }
    if (timerBis && jetzt >= *timerBis) {
        timerBis.reset();
        f.anzeigen(false);
    }
}

// Returns the earlier of the two pending deadlines, or nothing when neither is set.
std::optional<double> Sprechblase::naechsteFrist() const {
    if (verzoegerungBis && timerBis) return std::min(*verzoegerungBis, *timerBis);
    return verzoegerungBis ? verzoegerungBis : timerBis;
}

} // namespace velorin::store

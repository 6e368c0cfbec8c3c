/*
 * Keeps the bubble's state in flags and two optional deadlines. SPRECHBLASE_X updates the text on
 * every call and starts the delay only on the first call of a hover. pruefen ends the delay, shows
 * the bubble and starts Timer1, then hides the bubble when Timer1 ends. danach lets the handler
 * that started the delay queue work until the delay ends. pruefen runs that work after the bubble
 * is shown.
 */
#include "store/hover_bubble_rules.hpp"

#include <algorithm>
#include <utility>

namespace velorin::store {

void HoverBubble::SPRECHBLASE_X(std::string& HILFE, double& X1, double Y1, int ZEIGEN) {
    // The flag is reset on every call, including calls that return early, so danach defers only
    // after the very call that set it.
    letzterStartete = false;
    if (hilfe == 0) return;
    ZEIGEN_ZULETZT = static_cast<std::int16_t>(ZEIGEN);
    if (ZEIGEN == 0) {
        if (f.angezeigt()) f.anzeigen(false);
        WARTEN_BEGONNEN = 0;
        WARTEN_BEENDET = 0;
        timerBis.reset();
        return;
    }
    HILFE = " " + HILFE + " ";
    // Another command's text while a bubble is up shows at once, for a full Timer1 again.
    if (WARTEN_BEGONNEN == 1 && WARTEN_BEENDET == 1 && HILFE != HILFE_ZULETZT) {
        if (!f.angezeigt()) f.anzeigen(true);
        timerStarten();
    }
    HILFE_ZULETZT = HILFE;
    const double w = f.textBreite(HILFE);
    // Example: with inner width 500, text width 120 and X1 420, X1 becomes 379.
    if (X1 + w > f.innenBreite()) X1 = f.innenBreite() - w - 1;
    f.setzen(HILFE, X1, Y1 + 0.1, w + 1, f.zeilenHoehe());
    // Only the first call of a hover gets past this line. The delay needs SPRW clear, and a ZEIGEN
    // 0 call is needed to clear WARTEN_BEGONNEN.
    if (SPRW != 0 || WARTEN_BEGONNEN != 0) return;
    SPRW = 1;
    WARTEN_BEGONNEN = 1;
    letzterStartete = true;
    verzoegerungBis = clock.now() + kVerzoegerung;
}

void HoverBubble::danach(std::function<void()> schritt) {
    // Queued steps are not dropped by a later ZEIGEN 0 call. They still run when the pending delay
    // ends.
    if (letzterStartete)
        nachVerzoegerung.push_back(std::move(schritt));
    else
        schritt();
}

void HoverBubble::NULLSPRECH() {
    std::string leer;
    double x = 0;
    SPRECHBLASE_X(leer, x, 0, 0);
}

void HoverBubble::pruefen() {
    const double jetzt = clock.now();
    if (verzoegerungBis && jetzt >= *verzoegerungBis) {
        verzoegerungBis.reset();
        WARTEN_BEENDET = 1;
        if (ZEIGEN_ZULETZT == 1) {
            if (!f.angezeigt()) f.anzeigen(true);
            if (!timerBis) timerStarten();
        }
        SPRW = 0;
        // The queue is swapped out before the loop. A step that calls danach adds to a fresh list,
        // which runs at the next end of a delay, not in this loop.
        for (auto& schritt : std::exchange(nachVerzoegerung, {}))
            schritt();
    }
    if (timerBis && jetzt >= *timerBis) {
        timerBis.reset();
        f.anzeigen(false);
    }
}

std::optional<double> HoverBubble::naechsteFrist() const {
    if (verzoegerungBis && timerBis) return std::min(*verzoegerungBis, *timerBis);
    return verzoegerungBis ? verzoegerungBis : timerBis;
}

} // namespace velorin::store

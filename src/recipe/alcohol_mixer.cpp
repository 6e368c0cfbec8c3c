/*
 * Turns the mixer's box texts into single-precision values and finds the amount to add by
 * stepping. The change handlers clamp a value and then apply the same floor as the leave handlers.
 * ALKOHOL_RECHNEN only reads the four fields, so they must be set before it runs.
 */
#include "recipe/alcohol_mixer.hpp"

#include "store/common.hpp"

#include <cmath>

namespace velorin::recipe {

namespace {

constexpr float kKeinProzent = 1E-17F;
// 300000 steps of 0.01 g bound the added amount at about 3000 g; a target out of reach reports the
// values of the last step.
constexpr int kSchritte = 300000;
// The boxes hold at most 7 characters: six decimals keep every value they can show.
constexpr int kDezimalen = 6;

float zahl(std::string_view text) {
    const store::ZahlWert z = store::ZAHL_WERT(text, kDezimalen);
    // The text is read as a whole number of millionths and scaled back: "12.5" gives 12500000,
    // then 12.5.
    return static_cast<float>(static_cast<double>(z.wert) / 1e6);
}

} // namespace

std::optional<std::string> AlkoholMixer::prozentGeaendert(float& wert, std::string_view text) {
    std::optional<std::string> neu;
    wert = zahl(text);
    if (wert > 100) {
        wert = 100;
        neu = "100";
    }
    prozentVerlassen(wert);
    return neu;
}

void AlkoholMixer::mengeGeaendert(std::string_view text) {
    M1 = zahl(text);
    mengeVerlassen();
}

void AlkoholMixer::prozentVerlassen(float& wert) {
    if (!(wert > 0)) wert = kKeinProzent;
}

void AlkoholMixer::mengeVerlassen() {
    if (M1 < 0) M1 = 0;
}

std::string AlkoholMixer::ALKOHOL_RECHNEN() const {
    float x = 0;
    float m = 0;
    for (int k = 0; k < kSchritte; ++k) {
        x = static_cast<float>(static_cast<double>(x) + 0.01);
        m = static_cast<float>((static_cast<double>(M1) * P1 + static_cast<double>(x) * P2) /
                               (static_cast<double>(M1) + x));
        // Example: M1 100, P1 40, P2 90, GP 50: m is (4000 + 90x) / (100 + x), which first reaches
        // 50 near x = 25, so about 25.0 g is reported.
        if ((P1 <= P2 && m >= GP) || (P1 >= P2 && m <= GP)) break;
    }
    return "Um " + eineNachkommastelle(m) + "%ige Flüssigkeit zu erhalten, fügen Sie der " +
           eineNachkommastelle(P1) + "%igen Flüssigkeit " + eineNachkommastelle(x) + " g " +
           eineNachkommastelle(P2) + "%ige Flüssigkeit hinzu.";
}

std::string eineNachkommastelle(float wert) {
    // A float times ten is exact in double, so the half is judged on the value itself.
    const double zehntel = std::round(static_cast<double>(wert) * 10);
    // Example: 3.25 is exact in float, 32.5 rounds to 33, giving "3.3"; -3.25 gives -33 and
    // "-3.3".
    const auto ganz = static_cast<long long>(std::fabs(zehntel));
    const std::string s = std::to_string(ganz / 10) + "." + std::to_string(ganz % 10);
    return zehntel < 0 ? "-" + s : s;
}

} // namespace velorin::recipe

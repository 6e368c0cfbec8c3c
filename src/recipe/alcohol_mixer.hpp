// The alcohol mixer's arithmetic: how many grams of a liquid of one alcohol percentage to add
// to an amount of another to reach a desired percentage. It is no money: the values are
// single precision and the amount to add is found by steps of 0.01 g, as the answers the
// users know were found.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velorin::recipe {

struct AlkoholMixer {
    float GP = 0; // desired percentage
    float M1 = 0; // grams of the liquid at hand
    float P1 = 0; // its percentage
    float P2 = 0; // percentage of the liquid to add

    // A percentage box's text changed: its number, at most 100 (then the box shows "100":
    // the returned text), a percentage of 0 or below counting as 1E-17.
    static std::optional<std::string> prozentGeaendert(float& wert, std::string_view text);
    // The amount box's text changed: its number, a negative one counting as 0.
    void mengeGeaendert(std::string_view text);
    // A box left: a percentage not above 0 becomes 1E-17, a negative amount 0.
    static void prozentVerlassen(float& wert);
    void mengeVerlassen();

    // Steps the amount to add up by 0.01 g, at most 300000 times, until the mixture reaches
    // the desired percentage from the side it starts on; returns the sentence for the banner
    // with the percentage reached and the amount (UTF-8).
    std::string ALKOHOL_RECHNEN() const;
};

// "#0.0": a single-precision value with one decimal after a point, a half away from zero.
std::string eineNachkommastelle(float wert);

} // namespace velorin::recipe

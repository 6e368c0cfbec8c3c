/*
 * Works out the hint line's caption for each form of hover handler and fills the three date lists;
 * each function builds its result from its arguments alone.
 */
#include "billing/fee_window_rules.hpp"

#include <cstdio>

namespace velorin::billing {

std::optional<std::string> hinweisLabel(Hinweisform form, std::string_view text,
                                        std::string_view label1, int HILFE_ANZEIGEN) {
    // Only the value 1 turns hints on; any other value counts as off.
    const bool an = HILFE_ANZEIGEN == 1;
    // Clearing gives nothing when the line is already empty, so the caption is written only when
    // it would change.
    const auto loeschen = [&]() -> std::optional<std::string> {
        if (label1.empty()) return std::nullopt;
        return std::string();
    };
    switch (form) {
    case Hinweisform::Fest:
    case Hinweisform::Zustand:
        if (an) return std::string(text);
        return std::nullopt;
    case Hinweisform::ZustandLoeschend:
        return an ? std::optional<std::string>(std::string(text)) : loeschen();
    case Hinweisform::Geschuetzt:
        // The line is left alone when it already shows this text.
        if (an && text != label1) return std::string(text);
        return std::nullopt;
    case Hinweisform::Loeschend:
        return loeschen();
    }
    return std::nullopt;
}

std::vector<std::string> tagesListe() {
    std::vector<std::string> tage;
    for (int t = 1; t <= 31; ++t) {
        char buf[4];
        // Two digits, zero-padded: 7 gives "07".
        std::snprintf(buf, sizeof buf, "%02d", t);
        tage.emplace_back(buf);
    }
    return tage;
}

std::vector<std::string> monatsListe() {
    return {"Januar", "Februar", "M\xe4rz",   "April",   "Mai",      "Juni",
            "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
}

std::vector<std::string> jahresListe(int aktuellesJahr) {
    std::vector<std::string> jahre;
    // With aktuellesJahr 2026 this runs from 2016 to 2027, twelve entries.
    for (int j = aktuellesJahr - 10; j <= aktuellesJahr + 1; ++j)
        jahre.push_back(std::to_string(j));
    return jahre;
}

} // namespace velorin::billing

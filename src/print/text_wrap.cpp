#include "print/text_wrap.hpp"

#include <algorithm>

namespace velorin::print {

std::vector<std::string> umbrechen(std::string_view text, std::size_t breite, std::size_t maxZeilen,
                                   const std::function<void()>& jeZeile) {
    breite = std::max<std::size_t>(breite, 1);
    constexpr std::size_t kKeine = std::string_view::npos;
    std::vector<std::string> zeilen;
    std::size_t start = 0;             // the current line's first character
    std::size_t letzteLuecke = kKeine; // the current line's last blank so far
    std::size_t i = 0;                 // where the scan for the next separator goes on

    // Stores the characters from start up to ende (exclusive) as a line; false at the limit.
    const auto ablegen = [&](std::size_t ende) {
        if (zeilen.size() >= maxZeilen) return false;
        std::string zeile(text.substr(start, ende - start));
        if (!zeile.ends_with("\r\n")) zeile += "\r\n";
        zeilen.push_back(std::move(zeile));
        start = i = ende;
        letzteLuecke = kKeine;
        if (jeZeile) jeZeile();
        return true;
    };

    while (start < text.size()) {
        std::size_t p = i;
        while (p < text.size() && text[p] != ' ' && text[p] != '\n')
            ++p;
        const std::size_t davor = p - start;
        const bool zeilenvorschub = p < text.size() && text[p] == '\n';
        if (davor <= (zeilenvorschub ? breite + 2 : breite)) {
            if (p == text.size()) {
                ablegen(p);
                break;
            }
            if (zeilenvorschub) {
                if (!ablegen(p + 1)) break;
            } else {
                letzteLuecke = p;
                i = p + 1;
            }
            continue;
        }
        // Too long: the line ends after its last blank, or a word without one is cut at the
        // width. The separator at p is tested again on the next line.
        if (!ablegen(letzteLuecke != kKeine ? letzteLuecke + 1 : start + breite)) break;
    }
    return zeilen;
}

std::string_view ohneZeilenende(std::string_view zeile) {
    while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r'))
        zeile.remove_suffix(1);
    return zeile;
}

} // namespace velorin::print

// The word wrap of the long texts on paper: the record prints, the patient-card print and the
// text printer of the stored texts break their texts into lines by this one rule.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::print {

inline constexpr std::size_t kMaxUmbruchZeilen = 1000;

// Breaks text into lines of the width breite, from the start of the text on:
// - at a blank and at the end of the text, when breite + 1 or more characters stand before it
//   on the line, the line ends after its last blank, which stays its last character, and the
//   word just scanned begins the next line;
// - at a line feed, when at most breite + 2 characters (a carriage return before it included)
//   stand before it, the line ends with the line feed; else it is cut at its last blank as
//   above and the line feed is tested again on the next line;
// - a carriage return alone is an ordinary character;
// - a word longer than the width is cut hard after breite characters and goes on in the next
//   line, so nothing is lost and the order stays;
// - the text after the last line end forms the last line when it is not empty.
// Every line that does not end in CR LF gets CR LF appended. At most maxZeilen lines are
// formed; the rest of the text is dropped without a word. jeZeile, when given, runs after each
// line formed (the text printer yields to the window system there).
std::vector<std::string> umbrechen(std::string_view text, std::size_t breite,
                                   std::size_t maxZeilen = kMaxUmbruchZeilen,
                                   const std::function<void()>& jeZeile = {});

// The line without the line breaks at its end, as it is drawn on the page.
std::string_view ohneZeilenende(std::string_view zeile);

} // namespace velorin::print

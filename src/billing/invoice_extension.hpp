// Extending an invoice: the fees of the invoice list are added to the invoice text on the
// card. The old sum is read from the text's lines, compared with the card's balance, and a
// difference (an old debt or credit) is asked about; the text loses its closing rule and total
// line, gets the new lines, a new rule and the total of old and new amounts.
#pragma once

#include "store/common.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::billing {

inline constexpr const char* kHinweisErgaenzen =
    "Vorhandene Teil-Rechnung um die ausgewählten Gebühren ergänzen";

// A total line: the line, trimmed, begins with "Rechnungsbetrag".
bool summenzeile(std::string_view zeile);

// OP_KONTROLLE: the sum of the amounts of every line of the invoice text (broken as the
// invoice print breaks it), total lines left out; each line's amount as booking reads it
// (zeilenBetrag), so the old lines add up as they did when they were booked. jeZeile runs
// after each line.
store::Betrag OP_KONTROLLE(std::string_view text, const std::function<void()>& jeZeile = {});

// The invoice text without what the new block replaces: when the text, its trailing empty
// lines removed, ends with a closing rule and a total line, without those two lines; else the
// whole text, with CR LF after it when it has none at its end.
std::string ohneAbschluss(std::string_view text);

// What an extension does, worked out before anything is changed.
struct Ergaenzung {
    bool abgelehnt = false;           // a new balance text would exceed the balance's 9 characters
    std::string text;                 // the new invoice text
    std::string T;                    // the new total as text
    std::string ohneDifferenz;        // the new balance without the old difference (O + new sum)
    std::string mitDifferenz;         // with it (the old balance + new sum)
    std::optional<std::string> frage; // the question (UTF-8), when there is one
    // Its style: Yes and No with the question icon, Yes as the default button for both: Enter at
    // the remaining-debt question keeps the old debt, which is recorded nowhere else, and Enter
    // at the credit question keeps the balance as paid and never charges the payment again.
    int stil = store::kStyleQuestion;
};

// The extension of text (the card's invoice text) by the lines of the invoice list, with the
// card's balance text saldo. The question's Yes takes mitDifferenz, No ohneDifferenz; without
// a question the balance is ohneDifferenz.
Ergaenzung ergaenzen(std::string_view text, std::string_view saldo,
                     const std::vector<std::string>& liste, std::int16_t ABSCHLUSSLINIE,
                     const std::function<void()>& jeZeile = {});

} // namespace velorin::billing

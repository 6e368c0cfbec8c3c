/*
 * Builds the extended invoice text and the new balance from the card's old text, the card's
 * balance text and the lines of the invoice list. ohneAbschluss removes the old closing rule and
 * total line. OP_KONTROLLE sums the old lines through the same wrapping the print uses. ergaenzen
 * compares that sum with the balance to find an old debt or credit, words a question about it,
 * then appends the new lines, a rule and a total. summenzeile is the shared test that keeps total
 * lines out of sums and locates the closing block.
 */
#include "billing/invoice_extension.hpp"

#include "billing/fee_schedules.hpp"
#include "billing/invoice_booking.hpp"
#include "billing/invoice_print.hpp"
#include "billing/payment.hpp"
#include "print/text_wrap.hpp"
#include "store/text.hpp"

namespace velorin::billing {

namespace {

constexpr const char* kRechnungsbetrag = "Rechnungsbetrag";

// Joins a text, a value and a text; the question's sentences splice amounts in with it.
std::string zeilenumbruch(const char* a, const std::string& b, const char* c) {
    return std::string(a) + b + c;
}

} // namespace

bool summenzeile(std::string_view zeile) {
    // The line ending is cut before trimming, so a total line ending in CR LF or indented with
    // blanks still counts.
    return store::trimBlanksView(print::ohneZeilenende(zeile)).starts_with(kRechnungsbetrag);
}

store::Betrag OP_KONTROLLE(std::string_view text, const std::function<void()>& jeZeile) {
    store::Betrag summe;
    // Total lines are skipped, so an old total is not added on top of the line amounts it already
    // sums.
    for (const std::string& zeile : rechnungsZeilen(text, jeZeile))
        if (!summenzeile(zeile)) summe += zeilenBetrag(print::ohneZeilenende(zeile));
    return summe;
}

std::string ohneAbschluss(std::string_view text) {
    std::string_view rest = text;
    // Trailing CR and LF characters are dropped first, so "...Rechnungsbetrag 10,00\r\n\r\n" still
    // ends at its total line.
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n'))
        rest.remove_suffix(1);
    // The last line and the one before it.
    const std::size_t lf = rest.rfind('\n');
    // Only a last line that is a total line makes the line before it worth checking; a text
    // without any LF is kept whole.
    if (lf != std::string_view::npos && summenzeile(rest.substr(lf + 1))) {
        std::string_view davor = rest.substr(0, lf);
        // The CR before the found LF is cut so that a rule line ending in CR LF compares equal.
        if (davor.ends_with('\r')) davor.remove_suffix(1);
        const std::size_t lf2 = davor.rfind('\n');
        const std::size_t anfang = lf2 == std::string_view::npos ? 0 : lf2 + 1;
        const std::string_view linie = davor.substr(anfang);
        // The rule must be exactly kRechnungsBreite underscores or dashes, else the whole text
        // stays. The cut keeps everything before the rule line, which ends with the previous
        // line's break.
        if (linie == std::string(kRechnungsBreite, '_') ||
            linie == std::string(kRechnungsBreite, '-'))
            return std::string(text.substr(0, anfang));
    }
    std::string ganz(text);
    // Trailing empty lines stay in the whole text; CR LF is added only when the text does not
    // already end with it, so appended lines start on their own line.
    if (!ganz.ends_with("\r\n")) ganz += "\r\n";
    return ganz;
}

Ergaenzung ergaenzen(std::string_view text, std::string_view saldo,
                     const std::vector<std::string>& liste, std::int16_t ABSCHLUSSLINIE,
                     const std::function<void()>& jeZeile) {
    Ergaenzung e;
    store::Betrag R;
    for (const std::string& zeile : liste)
        R += zeilenBetrag(zeile);
    store::Betrag O = OP_KONTROLLE(text, jeZeile);
    // With no old line amounts the balance stands in for the old sum, so for a non-blank saldo B
    // equals O and D stays zero: no question is asked.
    if (O == store::Betrag{}) O = store::betragAusText(saldo);
    store::Betrag D;
    if (!store::trimBlanksView(saldo).empty()) {
        const store::Betrag B = store::betragAusText(saldo);
        // D is the balance minus the old lines: lines of 100,00 with a balance of 130,00 give D =
        // 30,00, an old debt; a balance of 80,00 gives D = -20,00, an old credit.
        if (O != B) D = B - O;
    }
    e.T = store::BETRAG_TEXT(O + R);
    e.ohneDifferenz = store::BETRAG_TEXT(O + R);
    e.mitDifferenz = store::BETRAG_TEXT(O + R + D);
    // The check runs before any text is built, so a rejected Ergaenzung carries only the amount
    // texts and abgelehnt.
    if (e.ohneDifferenz.size() > kSaldoBreite || e.mitDifferenz.size() > kSaldoBreite) {
        e.abgelehnt = true;
        return e;
    }
    // A question is asked only with old lines and a difference; A shows D's size without sign,
    // since the wording already says debt or credit.
    if (O != store::Betrag{} && D != store::Betrag{}) {
        const std::string& G = e.mitDifferenz;
        const std::string A =
            store::BETRAG_TEXT(store::Betrag{D.tausendstel < 0 ? -D.tausendstel : D.tausendstel});
        const char* br = "\n\r";
        // A positive D is a remaining debt, which Yes keeps in the balance; a negative D is a
        // credit, which Yes subtracts.
        if (D > store::Betrag{})
            e.frage = "In der Summe des offenen Postens im roten Zahlungsfeld ist noch eine alte "
                      "Restschuld" +
                      std::string(br) +
                      zeilenumbruch("von ", A,
                                    " enthalten !  Soll diese Restschuld bestehen bleiben und "
                                    "zusammen mit dem") +
                      br +
                      zeilenumbruch("aktuellen Gesamt-Rechnungsbetrag von ", e.T,
                                    " als neuer offener Posten eingetragen") +
                      br +
                      zeilenumbruch("werden ?   Wenn  JA,  beträgt die neue Gesamtschuld im "
                                    "roten Zahlungsfeld ",
                                    G, " .") +
                      br + br + std::string(16, ' ') +
                      "Die Gesamt-Rechnung bleibt in jedem Fall unverändert.";
        else
            e.frage = zeilenumbruch("In der Summe des offenen Postens im roten Zahlungsfeld ist "
                                    "noch ein altes Guthaben von ",
                                    A, " enthalten !  Soll das") +
                      br +
                      zeilenumbruch("Guthaben vom aktuellen Gesamt-Rechnungsbetrag von ", e.T,
                                    " abgezogen werden ?   Wenn  JA,  beträgt die neue "
                                    "Gesamtschuld im roten Zahlungsfeld ") +
                      G + " ." + br + br + std::string(37, ' ') +
                      "Die Gesamt-Rechnung ist in diesem Fall manuell zu ändern.";
    }
    e.text = ohneAbschluss(text);
    for (const std::string& zeile : liste) {
        e.text += zeile + "\r\n";
        if (jeZeile) jeZeile();
    }
    // The closing rule and the total line as booking writes them.
    e.text += abschlussLinie(ABSCHLUSSLINIE) + "\r\n" + summenZeile(O + R) + "\r\n";
    return e;
}

} // namespace velorin::billing

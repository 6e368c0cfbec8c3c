// The invoice and the payment reminder on paper: the letterhead or a blank top, the address
// block, the invoice text broken into lines of 72 columns with the page rule and header of the
// record prints, then the tax number line, the payment term and the thanks (invoice) or, after
// what was paid already and what is still open, the demand to pay at once (reminder). Each
// call is one whole document.
#pragma once

#include "print/print_run.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/rtf.hpp"
#include "store/services.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::billing {

inline constexpr std::size_t kRechnungsBreite = 72;      // columns of an invoice line
inline constexpr std::size_t kRechnungsMaxZeilen = 2000; // more lines are not formed
inline constexpr const char* kMahnTitel = "Z A H L U N G S E R I N N E R U N G";
inline constexpr double kMahnDatumX = 153; // mm, the reminder's date beside an Arial title
inline constexpr const char* kZahlungsfrist =
    "Bitte \xFC"
    "berweisen Sie den Rechnungsbetrag innerhalb von 14 Tagen.";
inline constexpr const char* kDank = "Vielen Dank f\xFCr Ihr Vertrauen!";
inline constexpr const char* kSofortZahlbar = "Zahlbar sofort ohne Abzug";
inline constexpr const char* kBereitsBezahlt = "Bereits bezahlt";
inline constexpr const char* kOffenerBetrag = "Offener Betrag";

// An invoice text broken into its lines (each ending in CR LF): the wrap rule of the record
// prints with 72 columns and at most 2000 lines; jeZeile runs after each line.
std::vector<std::string> rechnungsZeilen(std::string_view text,
                                         const std::function<void()>& jeZeile = {});

// What the print takes of the card, as the card's boxes show it (Windows-1252): name, first
// name, street, postcode and town, sex, and the invoice text (CR LF lines); for a reminder the
// card's open balance.
struct RechnungsKarte {
    std::string name, vorname, strasse, wohnort, geschlecht, text;
    std::optional<store::Betrag> saldo;
};

// The reminder's lines after a part payment: when the invoice's last total line (its lines as
// printed) names an amount other than the open balance, "Offener Betrag" with the balance goes
// in below it, preceded by "Bereits bezahlt" with the difference when the balance is below the
// total; each begins where the total line's word does, its amount ending where the total's
// does. Without a total line, or with the balance equal to the total, nothing changes.
void teilzahlungZeigen(std::vector<std::string>& zeilen, store::Betrag saldo);

// What the print takes besides: the tax number line, today's date (reminder) and the
// letterhead, the current content of its editor.
struct RechnungsWerte {
    std::string STEUER_NR;
    std::string DATUM_HEUTE;
    store::RtfDocument briefkopf;
};

// The document: DRUCK_RECHNUNG the invoice, DRUCK_MAHN the reminder. Expects a confirmed
// printer choice; a failing print throws. The printer's settings are restored and the
// document ended. A reminder for a card with a balance and an invoice text that is empty (but
// for blanks and line breaks) states the balance where the text would begin: "Offener
// Betrag", two blanks, the amount and the currency WAEHRUNG ("Offener Betrag  45.00 EUR").
void DRUCK_RECHNUNG(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                    const RechnungsWerte& werte, const RechnungsKarte& karte);
void DRUCK_MAHN(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                const RechnungsWerte& werte, const RechnungsKarte& karte,
                std::string_view WAEHRUNG);

// The invoice's title for its PDF file (UTF-8): "Rechnung", the invoice number (the first
// word of the form "125-26" on the text's first line that is not empty) and the patient's name, e.g.
// "Rechnung 125-26 Meier".
std::string rechnungsTitel(const RechnungsKarte& karte);

// "&Drucken" in the card's invoice view: the print core's run around DRUCK_RECHNUNG. True when
// the invoice was printed.
bool rechnungDrucken(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                     const RechnungsWerte& werte, const RechnungsKarte& karte);

} // namespace velorin::billing

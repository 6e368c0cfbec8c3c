// The demo practice: its patient cards with their invoice texts, its fee schedules, invoice
// heads, last invoice number and tax number, its letterhead and prescription header, and the
// options of its first start. The cards' and fees' texts are UTF-8; the invoice heads come as
// their table holds them, in Windows-1252.
#pragma once

#include "settings/settings.hpp"
#include "store/rtf.hpp"

#include <span>
#include <string>
#include <vector>

namespace velorin::demodata {

// One line of an invoice text: fee number, description and price as the fee list shows them.
struct Posten {
    const char* nr;
    const char* text;
    const char* preis; // nullptr for a remark
};

// One patient card: the columns up to the date of the last invoice in their order (UTF-8),
// nullptr for a column never typed in; the invoice text as its first line and its fee lines;
// the notes.
struct Karte {
    const char* spalten[17];
    const char* rechnung;
    Posten posten[3];
    const char* notizen;
};

// A dozen cards: namesakes, an apostrophe, umlauts and "ß", notes that name drugs of the demo
// library, open balances with their invoice text and date (one invoice of 73.50 part-paid with
// 50.00), a credit, and cards with few columns.
std::span<const Karte> karten();

// The fee schedules: "Privat 1" with a remark, "Eigene Gebühren" with a few; the others empty.
// Each fee has a number of its own, which is what the invoice picks it by.
std::span<const Posten> privat1();
std::span<const Posten> eigeneGebuehren();

// The invoice heads: the first "Rechnung Nr. " with room for the number text at offsets 13 to
// 18, where "RECHNR.MED" points, so that a booked invoice begins as the demo's own ("Rechnung
// Nr. 125-26 vom 12.12.26", the booking adding the date); it is shorter than 64 characters, so
// that "&RechnDatum" appends the date to it. The second with room at offsets 64 to 71 (a line
// break counting two).
std::vector<std::string> rechnungsKoepfe();

// The last invoice number with its place in the first head, and the tax number line.
inline constexpr int kLetzteRechnungsNr = 124;
inline constexpr int kRechnungsNrStelle = 13;
inline constexpr const char* kSteuernummer = "Steuernummer 123/456/78901";

// The demo practice's letterhead and prescription header, rich text as their editors write
// it: the practice's name large and bold in dark green, the address line small below it; the
// letterhead indented 25 mm, as "&AutoRand" does with a left margin of 25 mm, the header 22 mm.
// Both print from the sheet's top edge: an empty first paragraph with space after it keeps
// them clear of it.
store::RtfDocument briefkopf();
store::RtfDocument rezeptkopf();

// The options of a first start (all 0, as when no option file has been read), but with the
// interactive help on, so that a new user sees the hints in the status lines.
settings::Options ersteOptionen();

// The demo practice's print margins in millimetres: every document clear of the sheet's edges,
// the prescription and the invoice below the demo headers. The left margins of the record prints
// and the recipe list print are as wide as their longest rows leave room for inside a printable
// area 1/6 inch inside an A4 sheet: a disease's 82-character row 28 mm right of the labels in
// Courier New 9 ends 4.2 + 17 + 28 + 156.2 = 205.4 mm from the sheet's left edge, the list's
// rule of 90 dashes in Courier New 10 4.2 + 10 + 190.5 = 204.7 mm, of 205.8 mm there are.
// The documents are those a practice hands out: invoices under the demo letterhead with the
// payment term and thanks, prescriptions under the demo header with "Rp." and the date; and the
// windows are found again where the user left them.
settings::Options demoOptionen();

} // namespace velorin::demodata

// The invoice number and the tax number line: their values, the two small text files that
// hold them ("RECHNR.MED", "STEUNR.MED") byte for byte, the invoice number text, and writing
// that text into an invoice head. Texts are Windows-1252 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::store {
struct Common;
}

namespace velorin::billing {

inline constexpr const char* kRechNrDatei = "RECHNR.MED";
inline constexpr const char* kSteuerNrDatei = "STEUNR.MED";
inline constexpr const char* kRechNrUnlesbar =
    "Die letzte Rechnungsnummer kann nicht gelesen werden (RECHNR.MED). Bitte im Fenster "
    "RechnungsNr eintragen und speichern.";

struct Nummern {
    std::int32_t RECHNUNGS_NR = 0;    // the number of the last invoice issued
    std::int32_t RECHNR_POSITION = 0; // where the number text goes into the head
    std::string STEUER_NR;            // the tax number line printed under every invoice
    std::string RECHNR_TEXT;          // RECHNUNGS_NR as digits, "-" before a negative one
    std::string RECHNR_JAHR;          // the two-digit year of today's date
};

// The highest invoice number: the number box of the invoice number window shows eight digits.
inline constexpr std::int32_t kRechNrHoechste = 99999999;

// What RechNr_Lesen found.
enum class RechNrLesen {
    Fehlt,    // no file: the values stay, silently
    Gelesen,  // one or both numbers read (a file with one number sets RECHNUNGS_NR alone)
    Unlesbar, // a file without a readable first number, or one from which no invoice number
              // follows (below 0, or kRechNrHoechste and above): the values stay; a booking
              // stops
};

// The line of "RECHNR.MED": " 1234 , 64 " and CR LF, "-" in place of a number's blank.
std::string rechNrZeile(std::int32_t nummer, std::int32_t position);
// The longest such line: both numbers at their 32-bit least.
inline constexpr std::size_t kRechNrZeileMax = 27;
// The number and position of bytes that are a line of "RECHNR.MED" exactly as rechNrZeile
// writes it; nothing for any other bytes.
std::optional<Nummern> rechNrZeileLesen(std::string_view bytes);
// Reads the file at path into RECHNUNGS_NR and RECHNR_POSITION.
RechNrLesen RechNr_Lesen(Nummern& n, const std::string& path);
// The refusal of a step that needs the number of an unreadable file: kRechNrUnlesbar, style 48.
void rechNrUnlesbarMelden(store::Common& common);
// Writes the file whole (temporary file, then rename); a failure ends in FEHLER_MELDUNG and
// gives false.
bool RechNr_Schreiben(store::Common& common, const Nummern& n, const std::string& path);
// RECHNR_JAHR from today's date, RECHNR_TEXT from the number.
void RechNr_Text(Nummern& n, std::string_view DATUM_HEUTE);
// The invoice number text: RECHNR_TEXT, "-" and the year text, trimmed ("125-11", "125-").
std::string nummernText(const Nummern& n, std::string_view jahr);

// The line of "STEUNR.MED": the tax line as typed and CR LF; one holding a comma in double
// quotes, so that it reads back whole.
std::string steuerNrZeile(std::string_view steuerNr);
// The first item of the first line, trimmed; nothing read for a missing or unreadable file.
// A line in quotes that holds a quote inside, as older builds wrote a tax line with a double
// quote and a comma, reads whole between its first and its last quote.
bool SteuerNr_Lesen(Nummern& n, const std::string& path);
bool SteuerNr_Schreiben(store::Common& common, const Nummern& n, const std::string& path);
// The tax box takes no double quote: the key is dropped (with a beep by the caller).
bool steuerNrZeichenErlaubt(int zeichen);
// A text put into the tax box at once (a paste, a drop), each character as the typed key goes:
// a character the key rule refuses is dropped, the others stay; the box beeps when one was
// dropped, as it beeps at such a key. So no double quote reaches the tax line.
std::string steuerNrEinfuegung(std::string_view text);

// The head with the text replacing `laenge` characters at `von` (counted in stored characters,
// a line break CR LF as two); at or beyond the end it is appended. A negative `von` counts as 0.
std::string imKopfErsetzen(std::string_view kopf, std::int32_t von, std::size_t laenge,
                           std::string_view text);
// The head with the number text written at a position counted in stored characters (a line
// break CR LF as two): it overwrites as many characters as it has, and is appended when the
// position lies at or beyond the end. A negative position counts as 0.
std::string nummerInKopf(std::string_view kopf, std::int32_t position, std::string_view nummer);

} // namespace velorin::billing

// The invoice lines of the fee window: the date block's date, the treatment date appended to a
// line of the invoice list, the invoice date's normalisation, the date written into the head,
// and the hints of the invoice list and date controls. Lines are Windows-1252 bytes; hints and
// messages UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velorin::store {
struct Common;
}

namespace velorin::billing {

inline constexpr const char* kRoterSchalter = "Bitte zuerst roten Schalter auf Grün setzten!";
inline constexpr const char* kErstUebertragen =
    "Bitte zuerst Gebühren aus oberer Liste per DblClick in diese Liste übertragen!";
inline constexpr const char* kNichtLoeschbar =
    "Es kann nicht gelöscht werden, da keine Einträge vorhanden sind!";
inline constexpr const char* kKeinDatumFuerZusatz =
    "An Zusätze, die mit _ (_Bemerk1 etc.) beginnen, kann kein Datum gehängt werden";
inline constexpr const char* kBehandlungsdatumUnlesbar =
    "Behandlungsdatum nicht lesbar - bitte als Tag.Monat.Jahr eingeben (z.B. 3.12.26)!";

// Where the invoice date goes into the head, and how many characters it takes there.
inline constexpr int kDatumImKopf = 64;
inline constexpr int kDatumLaenge = 8;

// DATUMLIST: day and month from the date block's choices (entry indexes, -1 for none) and the
// year entry chosen ("2011", empty for none): "05.03.11"; a missing choice leaves its part
// empty ("05..").
std::string DATUMLIST(int tag, int monat, std::string_view jahr);

// A treatment date that can be appended whole: eight characters, "." as 3rd and 6th, an 8th
// that is not a blank. A longer text is no date, so that no line takes a date cut short.
bool datumGueltig(std::string_view datum);
// A typed treatment date the date correction reads as it reads the invoice date: day (1 to 31),
// month (1 to 12) and year (two or four digits), each given in digits, separated by points
// ("3.12.26", "03.12.2026"); a month or year not given is today's ("3.12", "3.12.", "3"), but
// for a text that must be whole (ganz), as the date block's is. An empty part ("05..") is none.
bool behandlungsDatumLesbar(std::string_view datum, bool ganz = false);

// A remark line (its number, trimmed, begins with "_") never gets a date.
bool bemerkungsZeile(std::string_view zeile);

// The line with the treatment date: the line trimmed (an old date set aside first), three
// blanks and the date.
std::string datumAnhaengen(std::string_view zeile, std::string_view datum);

// "Datum übertragen" once the remark and busy tests have passed: Text4 and DATUM trimmed, an
// empty Text4 filled from DATUM or today (common.DATUM_HEUTE). A readable date is normalised as
// the invoice date is (dd.mm.yy) and goes to the marked line (if any); an unreadable one empties
// Text4 and changes no line, and the window says so (kBehandlungsdatumUnlesbar).
struct Behandlungsdatum {
    std::string text4;
    std::string DATUM;
    std::optional<std::string> zeile; // the marked line's new text
    bool unlesbar = false;
};
Behandlungsdatum behandlungsDatum(store::Common& common, std::string_view text4,
                                  std::string_view DATUM,
                                  const std::optional<std::string>& markiert);

// The invoice date normalised: trimmed, then DATUM_KORREKTUR twice when it is not empty.
std::string rechnungsDatumNormalisiert(store::Common& common, std::string_view text6);

// The hints of the invoice list's controls.
std::string list2Hinweis(bool list2Leer, bool list1Leer, bool gruen);
std::string text4Hinweis(std::string_view text4);
std::string text6Hinweis(std::string_view text6);
std::string panel4Hinweis(std::string_view text4, bool list2Leer);
std::string panel11Hinweis(std::string_view text6);
std::string command5Hinweis(bool list2Leer, bool list1Leer, bool markiert);
std::string command9Hinweis(bool list2Leer);
inline constexpr const char* kHinweisTag = "In diesem Feld wählen Sie den Tag";
inline constexpr const char* kHinweisMonat = "In diesem Feld wählen Sie den Monat";
inline constexpr const char* kHinweisJahr = "In diesem Feld wählen Sie das Jahr";
inline constexpr const char* kHinweisSchalter =
    "Wenn grün, dann Gebührenübertrag in Rechnungsliste möglich!";
inline constexpr const char* kHinweisNeueRech =
    "Gebühren komplett mit Rechnungskopf als neue Rechnung übernehmen";
inline constexpr const char* kHinweisAbbrechen =
    "Zurück zur Karteikarte ohne Übernahme der Rechnung";
inline constexpr const char* kHinweisRechnungsNr =
    "RechnungsNummer bearbeiten und in Rechnungskopf übertragen";

} // namespace velorin::billing

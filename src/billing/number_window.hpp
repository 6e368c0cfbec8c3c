// The invoice number window's rules: correcting the number step by step, typing it, the
// position, and transferring the next number into the invoice head. Texts are Windows-1252.
// Its commands that write the files only beep while another step runs (a booking raises the
// number meanwhile).
#pragma once

#include "billing/billing_state.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::billing {

inline constexpr const char* kNummernfensterTitel = "           Rechnungsnummer & Steuernummer";
inline constexpr const char* kZiffern = "1234567890";

// The hints of the window's controls (UTF-8).
inline constexpr const char* kHinweisRueckwaerts = "RechnungsNr um 1 vermindern";
inline constexpr const char* kHinweisVorwaerts = "RechnungsNr um 1 erhöhen";
inline constexpr const char* kHinweisUebertragen =
    "RechnungsNr um 1 erhöhen und in Rechnungskopf übertragen";
inline constexpr const char* kHinweisAenderungen = "Alle aktuellen Änderungen speichern";
inline constexpr const char* kHinweisNrAbbrechen = "Bearbeitung abbrechen";
inline constexpr const char* kHinweisNrVonHand = "RechnungsNr von Hand verändern";
inline constexpr const char* kHinweisAbstand = "Abstand der RechnungsNr vom linken Textrand";
inline constexpr const char* kHinweisAenderungswert = "Änderungswert";
inline constexpr const char* kHinweisSteuerNr = "Eingabe der SteuerNr für den Rechnungsausdruck";

// The value of a number box: blanks skipped wherever they stand, an optional sign, the number
// up to the first character that cannot continue it ("-1" is -1, a pasted "12-26" is 12), no
// number = 0; rounded to a whole number and held within 32 bits.
std::int32_t nummernWert(std::string_view text);

// The number box's text: RECHNR_TEXT and one blank.
std::string nummerBox(const Nummern& n);

// Typing into the number box: RECHNUNGS_NR from its text; the box's new text (its trimmed text
// and one blank).
std::string nummerGetippt(Nummern& n, std::string_view text1);

// Opening the window: the numbers read from the file and the number text built. False when
// the file holds no readable number: the values stay as they were, and the transfer is refused
// until a correction or a save has written one.
bool nummernLesen(store::Common& common, AbrechnungZustand& z, const std::string& path);

// A correction step (-1 or +1): CorZahl and the number moved, the file written, the number
// text built. When the file cannot be written (the error is shown), CorZahl and the number
// stay as they were and false comes back: the window keeps showing what the file holds.
bool korrigieren(store::Common& common, AbrechnungZustand& z, int schritt, const std::string& path);

// The transfer: the next number written to the file, RechAnzeig built with the year box, and
// the head with it at RECHNR_POSITION. Nothing, with the number back, when the file cannot be
// written; nothing, after kRechNrUnlesbar, while the window holds no readable number.
std::optional<std::string> nummerUebertragen(store::Common& common, AbrechnungZustand& z,
                                             const std::string& path, std::string_view jahrBox,
                                             std::string_view kopf);

// "&Änderungen speichern": the number file, then the tax number file, also when the number
// file cannot be written (its error is shown). True when both were written.
bool aenderungenSpeichern(store::Common& common, AbrechnungZustand& z,
                          const std::string& rechNrPfad, const std::string& steuerNrPfad);

} // namespace velorin::billing

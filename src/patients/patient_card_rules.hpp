// The rules of the card window's command bar and lower half that need no table: the hover
// texts of the commands by view, the note search, the subject taken from a marked piece of
// text, the values a patient pick hands over, and the card window's resize rule with the
// scaling of its navigation bar.
#pragma once

#include "store/prescription_patient.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::patients {

// The hover text of command SSCommand<knopf> in the view RECHSCHALT (0 card, 1 invoice), as
// UTF-8 ending in a blank; nothing for "&Neuer Patient" and numbers without a command.
const char* hoverText(int knopf, int RECHSCHALT);

// BEGRIFFSUCHE over the notes as stored (Windows-1252, CR LF): the term trimmed and
// upper-cased is looked for from SuchPosition on, then once more from the start. A hit sets
// PosArgument and moves SuchPosition behind it and returns its start counted from 0 in the
// stored text; none sets SuchPosition to 1. Nothing at all (no hit, positions kept) for an
// empty term: then leer is set.
struct Suchtreffer {
    bool leer = false;
    std::optional<int> start; // from 0
    int laenge = 0;
};
Suchtreffer BEGRIFFSUCHE(std::string_view term, std::string_view notizen,
                         std::int32_t& SuchPosition, std::int32_t& PosArgument);

// The subject of a marked text: trimmed and cut before its first line break (CR or LF). Nothing
// when the marking holds only blanks.
std::optional<std::string> betreff(std::string_view markiert);

// The patient a pick hands over: first name and name, trimmed, with a blank between them; a
// single blank when both are empty (a picked patient is never "none").
store::RezeptPatient rezeptPatient(std::string_view vorname, std::string_view name,
                                   std::string_view strasse, std::string_view ort);

// KARTEI_SKALIEREN: the factors as corrected (below 1: 1 and the standard size; above 3: 1.3)
// and the navigation bar's place in the card's pixels.
struct KarteiSkalierung {
    float breiteFaktor = 1;       // FORM9_BREITE_FAKTOR
    float hoeheFaktor = 1;        // FORM9_HOEHE_FAKTOR
    bool standardGroesse = false; // a factor was below 1: the card gets its standard size
    float left = 0, top = 0, height = 0, width = 0;
};
KarteiSkalierung KARTEI_SKALIEREN(float breiteFaktor, float hoeheFaktor);

// The card window's resize rule for its outer size in twips. A normal window below the
// standard size grows to it (anheben: the handler ends there). Otherwise a width or height
// above the standard becomes the user size with its factor (else the factor is 1 and the user
// size stays), the "Courier New" text boxes are bold above 10710 high and 14770 wide, and the
// fee window follows the card's size when both are normal and the card is active.
inline constexpr float kStandardBreite = 11970;
inline constexpr float kStandardHoehe = 9000;
struct KarteiMasse {
    float breite = 0;
    float hoehe = 0;
    bool normal = true;
};
struct KarteiGroesse {
    bool anheben = false;
    float breite = 0, hoehe = 0; // the size grown to, when anheben
    float userBreite = 0, userHoehe = 0;
    float breiteFaktor = 1, hoeheFaktor = 1;
    bool fett = false;
};
KarteiGroesse KARTEI_GROESSE(const KarteiMasse& karte, float userBreite, float userHoehe,
                             float standardBreite = kStandardBreite,
                             float standardHoehe = kStandardHoehe);
bool gebuehrenfensterFolgt(bool karteNormal, bool gebuehrenNormal, bool karteAktiv);

} // namespace velorin::patients

// The user's settings kept between runs in small one-line files of the data folder: the
// active family ("TCM_HOM.DEF"), the 42 options of the setup dialog per family
// ("USER_HOM.DEF", "USER_TCM.DEF", "USER_NUT.DEF") and the three name languages of the record
// picker per set ("SPR_AYU.DEF", "SPR_HOM.DEF", "SPR_TCM.DEF", "SPR_NUT.DEF").
#pragma once

#include <cstdint>
#include <string>

namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store

namespace velorin::settings {

// The options of the setup dialog, in the order of the option file, and the name languages.
// Margins are millimetres; switches are 1 for on and 0 for off. All are 0 until a file is read.
struct Options {
    float RAND_OBEN_PATREZEPT = 0;           // top margin of the patient prescription
    float RAND_LINKS_PATREZEPT = 0;          // left margin of the patient prescription
    float RAND_LINKS_DATEN = 0;              // left margin of record prints
    float RAND_LINKS_KARTEI = 0;             // left margin of patient card and invoice prints
    float RAND_OBEN_RECHNUNG = 0;            // top margin of invoices
    std::int16_t HILFE_ANZEIGEN = 0;         // interactive help texts
    std::int16_t REZEPT_MIT_PATNAME = 0;     // prescription always with the patient's name
    float RAND_OBEN_DATEN = 0;               // top margin of record and card prints
    std::int16_t GROSSSCHRIFT = 0;           // first record page in capitals
    std::int16_t SATZZEICHEN_LEER = 0;       // a blank after a typed comma or point
    float RAND_LINKS_ENTWICKLUNG = 0;        // left margin of the recipe-composer print
    float RAND_OBEN_ENTWICKLUNG = 0;         // top margin of the recipe-composer print
    std::int16_t ABSCHLUSSLINIE = 0;         // solid closing rule on fee invoices
    std::int16_t PATNAME_OBEN = 0;           // patient name above the prescription
    std::int16_t RECHNUNG_BRIEFKOPF = 0;     // invoices with the own letterhead
    std::int16_t TEXTSUCHE_FORTSETZEN = 0;   // continue the text search after a set switch
    std::int16_t REZEPT_RP_DATUM = 0;        // prescription with "Rp." and date
    std::int16_t WIRKUNG_STICHWORT = 0;      // effect field into the indication keywords
    std::int16_t REZEPTKOPF_EIGEN = 0;       // prescription with the own header
    std::int16_t FESTE_SCHRIFT = 0;          // fixed font and sizes for the library windows
    std::int16_t ZWEITE_SEITE_GRAU = 0;      // light grey text field on record page 2
    std::int16_t FARB_VARIANTE = 0;          // alternative colour design of the masks
    std::int16_t ZAHLUNGSFRIST = 0;          // invoices with a payment term of 14 days
    std::int16_t BERUF_FELD = 0;             // ninth patient-card field for the occupation
    std::int16_t ADRESSE_COURIER = 0;        // patient address on invoices in Courier New
    std::int16_t WIN7_MODUS = 0;             // mode for newer Windows versions
    std::int16_t RECHNUNG_FETT = 0;          // invoices in bold print
    std::int16_t LABEL_RAHMEN = 0;           // framed mask labels; only passed through the file
    std::int16_t SPRACHE_SPEICHERN = 0;      // keep the name languages across runs
    std::int16_t REZEPTUR_GROESSER = 0;      // recipe part of the prescription one size larger
    std::int16_t DOSIERUNG_GROESSER = 0;     // dosage part of the prescription one size larger
    std::int16_t OHNE_LEERZEILEN = 0;        // prescription without the recipe's empty lines
    std::int16_t RECHNR_FEST = 0;            // 1: the invoice number is not raised
    std::int16_t STD_WIRKUNG = 0;            // standard recipes show the effect
    std::int16_t KOMPLEX_WIRKUNG = 0;        // complexes or TCM recipes show the effect
    std::int16_t AEHNLICHE_MITTEL = 0;       // HOM probatus on one line; TCM combination
    std::int16_t MASKE_KURZ = 0;             // short HOM mask; TCM drug mask without synergists
    std::int16_t MODALITAETEN_3ZEILEN = 0;   // three screen lines for modalities or effect
    std::int16_t MODALITAETEN_STICHWORT = 0; // modalities or effect into the keywords
    std::int16_t ZIFFERN_IGNORIEREN = 0;     // numbers 0-99 left out of the indication keywords
    std::int16_t KLAMMERN_IGNORIEREN = 0;    // brackets and > / = left out of the keywords
    std::int16_t FENSTER_MERKEN = 0;         // remember window positions and sizes

    // Name languages of the record picker (1 = the second name first): kind 1 on side 0,
    // diseases, kind 1 on side 1.
    std::int16_t SPRACHE_DROGEN = 0;
    std::int16_t SPRACHE_KRANK = 0;
    std::int16_t SPRACHE_HOM = 0;
};

inline constexpr const char* kFamilienDatei = "TCM_HOM.DEF";

// The option file of the family: "USER_HOM.DEF", "USER_TCM.DEF" or "USER_NUT.DEF".
const char* optionFileName(std::int16_t tcmOption, std::int16_t nutOption);
// The name-language file of the set: "SPR_AYU.DEF" (PHYTO and AYURVEDA), "SPR_HOM.DEF",
// "SPR_TCM.DEF" or "SPR_NUT.DEF".
const char* languageFileName(std::int16_t tcmOption, std::int16_t nutOption,
                             std::int16_t dbFamilie);

// The lines as written, each ended by CR LF.
std::string familyLine(std::int16_t tcmOption, const std::string& programmTitel);
std::string optionLine(const Options& options);
std::string languageLine(const Options& options);

// Readers: a missing file, or the items from the first bad one on, leave the values as they
// were; nothing is reported. A file that is no regular file (a FIFO, a device), cannot be
// read or is larger than store::kSmallFileLimit is not read either, and never waited on.

// TCM_OPTION from the family file (only its first item is read). A family file that exists
// but cannot be read, is no regular file or is too large goes to the common error exit, so
// that the user learns why the family chosen is not used.
void TCM_HOM_LESEN(store::Database& db, store::Common& common);
// The options of the active family.
void USER_DEF_LESEN(const store::Database& db, Options& options);
// The name languages of the active set; all three become 0 afterwards unless
// SPRACHE_SPEICHERN is on.
void SPRACHE_LESEN(const store::Database& db, Options& options);

// Writers: each replaces its file as a whole; a failure goes to the common error exit, leaves
// the old file as it was and returns false. A file the user made read-only, or one that is
// no regular file, is not replaced; a replaced file keeps its permissions.

// TCM_OPTION and the program title (written for the reader of the file only).
bool TCM_HOM_SCHREIBEN(const store::Database& db, store::Common& common,
                       const std::string& programmTitel);
// The options into the active family's file.
bool USER_DEF_SCHREIBEN(const store::Database& db, const Options& options, store::Common& common);
// The name languages into the file of the set active now.
bool SPRACHE_SCHREIBEN(const store::Database& db, const Options& options, store::Common& common);

} // namespace velorin::settings

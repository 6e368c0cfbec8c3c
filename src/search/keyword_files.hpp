// The keyword files STICHWORT_DATEI of the library kinds 1 to 3, their names by kind and set,
// and the six loaders that fill the indication list (List1) and the symptom list (List2) of
// the symptom-list window from them.
//
// A keyword file is a random-access file of equal records: 64 bytes for indications
// ("..._INDK.MED", keywords of INDI_BREITE), 384 for symptoms ("..._SYMP.MED", SYMP_BREITE).
// Record 1 holds the count (the number of the last record in use, keywords + 1) as a 16-bit
// little-endian integer; records 2 to count hold a 16-bit length word (the width) and the
// keyword padded with blanks, in Windows-1252. Records behind the count are never read.
#pragma once

#include "search/keyword_extraction.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::store {
struct Database;
enum class DbSet;
} // namespace velorin::store

namespace velorin::search {

// The two keyword lists of the symptom-list window.
enum class Stichwortart {
    Indikation, // List1, upper-case keywords cut from the short fields
    Symptom,    // List2, the marked passages of the long text, case kept
};

// Width of a keyword and length of its record.
std::size_t stichwortBreite(Stichwortart art);
std::size_t stichwortSatzLaenge(Stichwortart art);

// The bare name of the keyword file of a kind (1 to 3) in a set. PHYTO and AYURVEDA share
// "AYU_..."; NUTRIMENTE shares the recipe files of TCM; kind 3 has "ARZ_..." in every set.
const char* stichwortDateiName(std::int16_t dbArt, Stichwortart art, store::DbSet set);
// The same for the active set of db.
const char* stichwortDateiName(const store::Database& db, std::int16_t dbArt, Stichwortart art);

// Record 1 of a keyword file: the count, then breite blanks.
std::string stichwortKopf(std::int16_t count, std::size_t breite);
// Appends the record of one keyword: the length word breite, then the keyword padded with
// blanks (or cut) to breite characters.
void stichwortSatzAnhaengen(std::string& datei, std::string_view stichwort, std::size_t breite);

// The keywords of a keyword file in file order: records 2 to the count, trimmed of blanks,
// blank ones left out. A missing file gives none and is not created. A record that cannot be
// read is passed over, and an unreadable file gives none; nothing is reported.
std::vector<std::string> stichworteLesen(const std::string& pfad, Stichwortart art);

// The two lists as the symptom-list window shows them. Keywords are Windows-1252 bytes.
class StichwortlistenFenster {
  public:
    virtual ~StichwortlistenFenster() = default;
    // Empties the list of the kind of keyword and fills it with the keywords given, in file
    // order (the window sorts them itself).
    virtual void listeFuellen(Stichwortart art, std::vector<std::string> stichworte) = 0;
    // The search screen's repertorisation button Form5.Command7 turns grey (&HC0C0C0): no
    // list entry is marked.
    virtual void repertorisationGrau() = 0;
};

// The lists held in memory: what a program without windows (tests) fills.
class Speicherstichwortlisten : public StichwortlistenFenster {
  public:
    void listeFuellen(Stichwortart art, std::vector<std::string> stichworte) override;
    void repertorisationGrau() override { command7Grau = true; }

    std::vector<std::string> List1; // indications
    std::vector<std::string> List2; // symptoms
    bool command7Grau = false;
};

// The keyword lists' state of the main window.
struct StichwortlistenZustand {
    std::string IndikatBank; // the keyword file the last loader or builder opened
};

// The keyword lists as the loaders fill them: their state and the window that shows them.
struct Stichwortlisten {
    StichwortlistenZustand& zustand;
    StichwortlistenFenster& fenster;
};

// Loads the keyword file of a kind (1 to 3) of the active set into its list; the indication
// loaders also turn the repertorisation button grey. Sets IndikatBank.
void stichwortListeLaden(const store::Database& db, Stichwortlisten lists, std::int16_t dbArt,
                         Stichwortart art);

void INDIKAT_INDI(const store::Database& db, Stichwortlisten lists);
void INDIKAT_SYMP(const store::Database& db, Stichwortlisten lists);
void INDIKAT_INDI_REZ(const store::Database& db, Stichwortlisten lists);
void INDIKAT_SYMP_REZ(const store::Database& db, Stichwortlisten lists);
void INDIKAT_INDI_ARZ(const store::Database& db, Stichwortlisten lists);
void INDIKAT_SYMP_ARZ(const store::Database& db, Stichwortlisten lists);

} // namespace velorin::search

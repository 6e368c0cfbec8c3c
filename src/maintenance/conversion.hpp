// The conversion of the library databases of an older record format (DATZ, DATY, DATX, DAT)
// into the current files of the active set, started from the convert-and-update window.
//
// The old files and the disease fallback pair are only read. Each database is written into a
// new data file and a new index file, and the pair is put in place as one replacement
// (file_replacement.hpp) that also renames each current file it replaces to its save name
// ("DATV1.ME"/"DATV1.IN" .. "DATV4.ME"/"DATV4.IN"): a step that stops leaves that database's
// current pair as it was, and no current file is ever overwritten. When a save name the run
// needs is taken, the run is refused before anything is written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store

namespace velorin::maintenance {

class FileOperations;
class FileReplacement;

// The older formats, newest first.
enum class AltFormat { DATZ, DATY, DATX, DAT };
inline constexpr AltFormat kAlteFormate[] = {AltFormat::DATZ, AltFormat::DATY, AltFormat::DATX,
                                             AltFormat::DAT};

// The record length of a format's data files: 26256, 18256, 10256 or 8256.
std::int32_t altSatzLaenge(AltFormat format);
// The data file of kind 1 .. 4 of a format ("DATZ1.MED" .. "DAT4.MED") and the index file
// that a direct conversion requires ("DATZ1.IND" ..).
std::string altDatei(AltFormat format, int dbArt);
std::string altIndex(AltFormat format);
// The name a current data or index file of kind 1 .. 4 is saved under: "DATV1.ME", "DATV1.IN".
std::string sicherungsName(int dbArt, bool index);

// The disease database in the current format that stands in for a missing old disease file.
inline constexpr const char* kErsatzDaten = "DATV4.XME";
inline constexpr const char* kErsatzIndex = "DATV4.XIN";

// The conversion state, kept between runs.
struct KonvertierungsZustand {
    std::int32_t ALT_SATZ_LAENGE = 0; // record length of the chosen format
    std::string ALT_DATEI_DB1, ALT_DATEI_DB2, ALT_DATEI_DB3, ALT_DATEI_DB4;
    std::string ALT_DATEI;              // the old data file being converted
    std::string KONV_DATEI, KONV_INDEX; // the current pair it becomes
    std::int16_t KONVERT_OHNE_DB1 = 0;  // 1: DB1 is in the current format and is skipped
    // The window's flags: the run or a database step stopped; Abbruch[k]: the old file of
    // DB k was missing (elements 1 .. 4).
    std::int16_t AbbruchX = 0;
    std::array<std::int16_t, 5> Abbruch{};
};

// What the conversion shows in the convert-and-update window.
class KonvertierungsAnzeige {
  public:
    virtual ~KonvertierungsAnzeige() = default;
    // Label2 and Label3 in Fixedsys 9.
    virtual void fortschrittSchrift() = 0;
    // Label2's text (UTF-8) and alignment.
    virtual void label2Text(const std::string& text) = 0;
    virtual void label2Zentriert(bool centred) = 0;
    // DATZ1_GRUEN, DATY1_GRUEN, DATX1_GRUEN, DAT01_GRUEN: the format's panel marked as chosen.
    virtual void formatMarkieren(AltFormat format) = 0;
};

class Konvertierung {
  public:
    Konvertierung(store::Common& common, store::Database& db, KonvertierungsZustand& zustand,
                  KonvertierungsAnzeige& anzeige, FileOperations& ops)
        : common(common), db(db), z(zustand), anzeige(anzeige), ops(ops) {}

    // "&Prüfen": finds the newest older format present, asks, converts.
    void PRUEFEN();
    // The direct conversions of the four formats (the panel has marked its format).
    void PRUEFEN_Z() { direkt(AltFormat::DATZ); }
    void PRUEFEN_Y() { direkt(AltFormat::DATY); }
    void PRUEFEN_X() { direkt(AltFormat::DATX); }
    void PRUEFEN_0() { direkt(AltFormat::DAT); }
    void direkt(AltFormat format);

    // The current-format test: clears the abort flag, takes DB1's pair as the pair to
    // convert and sets KONVERT_OHNE_DB1 when DB1 is current and DB2 is not.
    struct FormatStand {
        bool db1 = false; // INDEX_DB1 longer than 10000 bytes
        bool db2 = false; // INDEX_DB2 longer than 5000 bytes
    };
    FormatStand formatTest();

    // Converts the four databases of the chosen format in turn.
    void TOTAL_8000();
    // Converts ALT_DATEI into KONV_DATEI and KONV_INDEX (the kind in DB_ART).
    void DATENBANK_8000();

    // Whether the bare name exists in the data folder (MELDEUPD1 1 or 0). UPD_PRUF reports a
    // missing file and sets the flag of DB_ART; UPD_PRUF2 reports it as the start of the
    // search for the disease fallback and sets Abbruch4; UPD_PRUF3 is silent.
    void UPD_PRUF(const std::string& UpdPfad, std::int16_t& MELDEUPD1);
    void UPD_PRUF2(const std::string& UpdPfad, std::int16_t& MELDEUPD1);
    void UPD_PRUF3(const std::string& UpdPfad, std::int16_t& MELDEUPD1);

    void LOESUNG_GEFUNDEN();
    void FORMAT_MELD();
    // The closing message; then ABBRUCH_NULL.
    void CONVERT_MELD();
    void ABBRUCH_NULL();

  private:
    // The run of a chosen format: its state set, the refusals before anything is written,
    // TOTAL_8000, DB_ART 0 and the closing message.
    void umwandeln(AltFormat format);
    // Refuses the run (store::Error, NameTaken) when a current file it would replace is no
    // regular file that may be read and written, or when the save name it would take is taken.
    void sicherungenPruefen();
    // The renames that put the current files of a kind under their save names.
    void DATEN_RETTEN(FileReplacement& schritt, int dbArt);
    // KONV_DATEI, KONV_INDEX, ALT_DATEI and DB_ART for the database of kind 1 .. 4.
    void datenbankWaehlen(int dbArt);
    // Copies fallback files of the data folder (from, to) to names that must not exist, all in
    // one replacement: after a crash a pair stands whole under its names, old or new.
    void kopieren(const std::vector<std::pair<std::string, std::string>>& dateien);
    bool vorhanden(const std::string& name) const;
    // ALT_DATEI_DB1 .. ALT_DATEI_DB4.
    const std::string& altDateiDer(int dbArt) const;

    store::Common& common;
    store::Database& db;
    KonvertierungsZustand& z;
    KonvertierungsAnzeige& anzeige;
    FileOperations& ops;
    bool schrittGestoppt = false; // a step of this run ended in an error
};

} // namespace velorin::maintenance

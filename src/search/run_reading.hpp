// How a search run reads the records it tests. Without page 2 the record test looks at fields 1
// to 26 alone, the first 1904 of the 32,254 bytes of a record's text: a run reads only those,
// and the rest only of a hit it shows (where most records are hits, it reads them whole at
// once). With page 2 it reads every text whole, in place. Either way it leaves FELD and
// SATZ_TEXT as reading each record whole leaves them.
#pragma once

#include "store/random_access_file.hpp"
#include "store/record_store.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace velorin::search {

// What a run reads of each record.
enum class Lesart {
    // What the record test needs, as above: the program's way.
    Noetig,
    // Every record whole, copied into SATZ_TEXT: the reference the other is checked against.
    Ganz,
};

// The text of record n for a run's test: its first fields alone, 1 to 26, as a view into
// puffer; with ganzerText (page 2 searched) the whole text, a view that lasts until the next
// read of the file; with Lesart::Ganz the whole text copied into puffer. Raises store::Error
// where a whole read raises it.
std::string_view suchText(const store::RandomAccessFile& datei, long n, bool ganzerText,
                          Lesart lesart, std::string& puffer);

// The records of one run into FELD, one after the other.
class Suchleser {
  public:
    Suchleser(store::Common& common, store::Database& db, store::RecordStore& records,
              const store::RandomAccessFile& datei, bool seite2, Lesart lesart)
        : common(common), db(db), records(records), datei(datei), seite2(seite2), lesart(lesart) {}

    // Record SATZ_NR (2 at the least) into FELD for the record test, as DATENSATZ_LESEN puts
    // it, but without page 2 field 27 stays empty. False when the record cannot be read, the
    // error reported as DATENSATZ_LESEN reports it.
    bool lesen();
    // The record read last whole in FELD, for a hit the run shows (and counted, for the choice
    // above); false after an error (reported).
    bool ganz();
    // FELD and SATZ_TEXT as DATENSATZ_LESEN leaves them for the record read last; the run
    // ends with this. False after an error (reported).
    bool abschliessen();

  private:
    store::Common& common;
    store::Database& db;
    store::RecordStore& records;
    const store::RandomAccessFile& datei;
    bool seite2;
    Lesart lesart;
    std::string puffer;
    // The record read last while SATZ_TEXT does not hold it yet; 0 for none.
    std::int16_t offen = 0;
    bool feld27Fehlt = false; // FELD lacks field 27 of that record
    // The records read in the current stretch and the hits among them; many hits in the
    // stretch before: the records are read whole.
    int inStrecke = 0;
    int trefferInStrecke = 0;
    bool vieleTreffer = false;
    // That record's whole text where it was read whole without page 2, for a hit: a view that
    // lasts until the next read of the file.
    std::string_view ganzerText;
};

} // namespace velorin::search

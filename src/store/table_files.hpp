// The tables of the patient cards, the fee schedules and the invoice heads: their SQLite files
// in the data folder, their columns with widths and positions, and what the table bindings did
// to those files in this run.
#pragma once

#include <array>
#include <set>
#include <span>
#include <string>

namespace velorin::store {

struct TableColumn {
    const char* name;
    int width; // most characters the column takes; 0 for a memo column without a limit
};

// A table as the program uses it: its columns in their positions (0 = the first), every one
// text that may be NULL, and the column with an index of its own.
struct TableSchema {
    const char* table;
    std::span<const TableColumn> columns;
    const char* indexedColumn; // nullptr: none
};

// The patient cards, one row per patient.
extern const TableSchema kKartei;
// One fee schedule: number, description, price.
extern const TableSchema kHpgeburen;
// The invoice head templates: their whole text.
extern const TableSchema kRechkopf;

// Positions of the columns of the patient cards.
namespace karteiSpalten {
enum Spaltennummer : int {
    name,
    vorname,
    strasse,
    wohnort,
    kasse,
    gebdat,
    telefonp,
    telefond,
    bearzt,
    medikam,
    cave1,
    cave2,
    diag1,
    diag2,
    schulden,
    zusatz1,
    zusatz2,
    textrech,
    textkart,
};
}

// Positions of the columns of a fee schedule and of the invoice heads.
namespace hpgeburenSpalten {
enum Spaltennummer : int { gebhnr, gebtext, gbhpreis };
}
namespace rechkopfSpalten {
enum Spaltennummer : int { rechkopftext };
}

// The files, each in the data folder.
inline constexpr const char* kPatientenDatei = "VELPAT.sqlite";
inline constexpr std::array<const char*, 7> kGebuehrenDateien = {
    "GEBUR1.sqlite", "GEBUR2.sqlite", "GEBUR3.sqlite", "GEBUR4.sqlite",
    "GEBUR5.sqlite", "GEBUR6.sqlite", "GEBUR7.sqlite"};
inline constexpr const char* kKopfDatei = "RECHKOPF.sqlite";

// The format of the table files (their user_version); a file of a newer one is refused.
inline constexpr int kTabellenFormat = 1;

// The table files (paths as opened) that a binding refused, or created with their schema,
// during this run. The backup at exit keeps such a file from replacing a copy it already holds.
struct TableFileLog {
    std::set<std::string> refused;
    std::set<std::string> created;
};

} // namespace velorin::store

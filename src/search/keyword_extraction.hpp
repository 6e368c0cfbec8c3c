// Cutting the keywords of one library record into the work lines, for the keyword files:
// indication keywords from the short fields of card page 1, cut at commas, and symptom
// keywords, the passages of the long text marked ">" at their start and "<" at their end.
#pragma once

#include "search/sorting.hpp"
#include "store/records.hpp"

#include <cstddef>

namespace velorin::settings {
struct Options;
}
namespace velorin::store {
struct Database;
class Clock;
} // namespace velorin::store

namespace velorin::search {

inline constexpr std::size_t INDI_BREITE = 62;  // width of an indication keyword
inline constexpr std::size_t SYMP_BREITE = 382; // width of a symptom keyword

// The extractions read the record in db.FELD as SATZ_ZERLEGEN leaves it (fields untrimmed,
// padded to their widths) and append its keywords to the work lines (see WorkLines::append
// for the 30000-line cap). The set flags of db and the options decide which fields are read
// and whether the digit and bracket rules apply. They let the window system handle events
// through clock.yield(): the indication extractions after every character position and every
// field, the symptom extraction once per record. All four take the same arguments so that a
// keyword builder can hold any of them.

// Kind 1: PHYTO and AYURVEDA read fields 8 to 15 (to 18 with WIRKUNG_STICHWORT); HOM, TCM and
// NUTRIMENTE from field 9 (MODALITAETEN_STICHWORT), 12 (MODALITAETEN_3ZEILEN) or 13 up to
// field 19 (24 with MASKE_KURZ). The digit and bracket rules apply in HOM and TCM.
void UMWANDLUNG_INDI(const store::Database& db, const settings::Options& options, WorkLines& lines,
                     store::Clock& clock);
// Kind 2: fields 19 to 21; 19 to 25 with KOMPLEX_WIRKUNG in HOM, TCM and NUTRIMENTE, where the
// digit and bracket rules apply as well.
void UMWANDLUNG_INDI_REZ(const store::Database& db, const settings::Options& options,
                         WorkLines& lines, store::Clock& clock);
// Kind 3: fields 16 to 25 in every set, never with the digit or bracket rule.
void UMWANDLUNG_INDI_ARZ(const store::Database& db, const settings::Options& options,
                         WorkLines& lines, store::Clock& clock);
// Kinds 1 to 3: every passage ">...<" of field 27, case kept, the marks and control
// characters removed, cut to SYMP_BREITE; a "<" outside a passage gives an empty line, an
// unclosed passage at the end gives none.
void UMWANDLUNG_SYMP(const store::Database& db, const settings::Options& options, WorkLines& lines,
                     store::Clock& clock);

// The same four extractions without a clock, reading the record from views of its fields
// (db gives only the set flags): they yield nowhere and copy no field, for a caller that lets
// the window system in between records itself and reads records in place, as the keyword
// builder does.
void UMWANDLUNG_INDI(const store::Database& db, const settings::Options& options,
                     const store::FeldAnsichten& feld, WorkLines& lines);
void UMWANDLUNG_INDI_REZ(const store::Database& db, const settings::Options& options,
                         const store::FeldAnsichten& feld, WorkLines& lines);
void UMWANDLUNG_INDI_ARZ(const store::Database& db, const settings::Options& options,
                         const store::FeldAnsichten& feld, WorkLines& lines);
void UMWANDLUNG_SYMP(const store::Database& db, const settings::Options& options,
                     const store::FeldAnsichten& feld, WorkLines& lines);

// Line ZZ becomes the text before its first comma (untrimmed); a line without one stays.
void CUT_INDI(WorkLines& lines);
// Line ZZ is emptied and ZZ counted down when it holds one of ( + ) > / :
void ANA_INDI(WorkLines& lines);

} // namespace velorin::search

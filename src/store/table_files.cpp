/*
 * Defines the three table schemas that the header declares. Each schema pairs a table name with
 * its fixed column array and names the one indexed column, or nullptr when there is none.
 */
#include "store/table_files.hpp"

namespace velorin::store {

namespace {

// A width of 0 marks the two memo columns. The order here is what karteiSpalten counts from 0, so
// inserting a column means shifting both.
constexpr TableColumn kKarteiSpalten[] = {
    {"name", 25},   {"vorname", 32},  {"strasse", 32},  {"wohnort", 32}, {"kasse", 32},
    {"gebdat", 32}, {"telefonp", 32}, {"telefond", 32}, {"bearzt", 32},  {"medikam", 32},
    {"cave1", 100}, {"cave2", 100},   {"diag1", 100},   {"diag2", 100},  {"schulden", 9},
    {"zusatz1", 1}, {"zusatz2", 8},   {"textrech", 0},  {"textkart", 0},
};

constexpr TableColumn kHpgeburenSpalten[] = {{"gebhnr", 8}, {"gebtext", 44}, {"gbhpreis", 7}};

constexpr TableColumn kRechkopfSpalten[] = {{"rechkopftext", 0}};

} // namespace

const TableSchema kKartei{"KARTEI", kKarteiSpalten, "name"};
const TableSchema kHpgeburen{"hpgeburen", kHpgeburenSpalten, "gebhnr"};
const TableSchema kRechkopf{"RECHKOPF", kRechkopfSpalten, nullptr};

} // namespace velorin::store

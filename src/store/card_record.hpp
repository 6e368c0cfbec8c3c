// The record on a card, held in one place from its reading to its save: where it belongs (kind,
// set, files and their generation, slot), its name and write protection as read, the fields the
// card shows, and the user's edits no change test has taken yet. The card windows show it and
// write every box change into it; the save, the save question, the print and the look-ups read
// it. Texts are Windows-1252 bytes.
#pragma once

#include "store/records.hpp"

#include <bitset>
#include <cstdint>
#include <string>

namespace velorin::store {

struct CardRecord {
    // The kind (1 to 4) and the set (TCM_OPTION, NUT_OPTION, DB_FAMILIE) it was read from or
    // is made for; kind 0 while no step has filled the card.
    std::int16_t kind = 0;
    std::int16_t tcmOption = 0;
    std::int16_t nutOption = 0;
    std::int16_t family = 0;
    // Its data and index files, and their generation (fileGeneration) when it was read or last
    // saved: a higher generation now means the files were replaced or reordered since.
    std::string dataFile;
    std::string indexFile;
    std::uint64_t generation = 0;
    // Its record number in those files, 0 for a record never saved.
    std::int16_t slot = 0;
    // Its name (field 1, trimmed) as read or last saved: the name it is found again by when
    // its files changed under it. Empty for a record never saved.
    std::string nameAsRead;
    // Write protection as read: the maker's tag in field 3 of a recipe or finished medicine.
    bool writeProtected = false;
    // The fields as the card shows them, the user's edits included: library records 1 to 27
    // (page 1 boxes 1-25, page 2 box 2 field 26, box 1 field 27), disease records 1 to 12.
    Felder fields;
    // The fields as read or last saved: what the change test compares the boxes with, so that
    // a step that reuses the program's field buffer (a print, a search read) cannot make an
    // edit look unchanged.
    Felder asRead;
    // Fields the user typed into that no change test has taken since; a fill by the program
    // leaves them standing.
    std::bitset<61> pending;
    // The change flags (NAME_GEAENDERT, TEXT_GEAENDERT) the card held when another card was
    // put in use; they are in force again when it is.
    std::int16_t nameChanged = 0;
    std::int16_t textChanged = 0;

    bool bound() const { return !dataFile.empty(); }
};

} // namespace velorin::store

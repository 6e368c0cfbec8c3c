// The record on a card, held in one place from its reading to its save: where it belongs (kind,
// set, files and their generation, slot), its name and write protection as read, the fields the
// card shows, and the user's edits no change test has taken yet. The card windows show it; the
// store writes into it what it shows and the edits the windows hand over; the save, the save
// question, the print and the look-ups read it. Texts are Windows-1252 bytes.
//
// Only the record code of the store (record_*.cpp) and the swap of the card in use
// (Database::setKarteInGebrauch) change it, through the operations below; every other reader takes
// the const accessors.
#pragma once

#include "store/records.hpp"
#include "store/text.hpp"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace velorin::store {

class CardRecord {
  public:
    // Where a record belongs and how it was read.
    struct Bindung {
        // The kind (1 to 4) and the set (TCM_OPTION, NUT_OPTION, DB_FAMILIE) it was read from
        // or is made for; kind 0 while no step has filled the card.
        std::int16_t dbArt = 0;
        std::int16_t tcmOption = 0;
        std::int16_t nutOption = 0;
        std::int16_t familie = 0;
        // Its data and index files, and their generation (fileGeneration) when it was read or
        // last saved: a higher generation now means the files were replaced or reordered since.
        std::string datenDatei;
        std::string indexDatei;
        std::uint64_t generation = 0;
        // Its record number in those files, 0 for a record never saved.
        std::int16_t satzNr = 0;
        // Its name (field 1, trimmed) as read or last saved: the name it is found again by when
        // its files changed under it. Empty for a record never saved.
        std::string gelesenerName;
        // Write protection as read: the maker's tag in field 3 of a recipe or finished medicine.
        bool schreibgeschuetzt = false;
    };

    // --- Reading it ---
    // Whether a step has bound it to files.
    bool gebunden() const { return !bindung_.datenDatei.empty(); }
    const Bindung& bindung() const { return bindung_; }
    std::int16_t dbArt() const { return bindung_.dbArt; }
    std::int16_t tcmOption() const { return bindung_.tcmOption; }
    std::int16_t nutOption() const { return bindung_.nutOption; }
    std::int16_t familie() const { return bindung_.familie; }
    const std::string& datenDatei() const { return bindung_.datenDatei; }
    const std::string& indexDatei() const { return bindung_.indexDatei; }
    std::uint64_t generation() const { return bindung_.generation; }
    std::int16_t satzNr() const { return bindung_.satzNr; }
    const std::string& gelesenerName() const { return bindung_.gelesenerName; }
    bool schreibgeschuetzt() const { return bindung_.schreibgeschuetzt; }
    // The fields as the card shows them, the user's edits included: library records 1 to 27
    // (page 1 boxes 1-25, page 2 box 2 field 26, box 1 field 27), disease records 1 to 12.
    const Felder& felder() const { return felder_; }
    const std::string& feld(int k) const { return felder_[static_cast<std::size_t>(k)]; }
    // The fields as read or last saved: what the change test compares the boxes with, so that
    // a step that reuses the program's field buffer (a print, a search read) cannot make an
    // edit look unchanged.
    const Felder& gelesen() const { return gelesen_; }
    // Field 1 as last taken with the card's fields: as read or filled, as last saved, or as the
    // name box stood when a print or a record copy took the card's fields from the screen. The
    // name copy gives it; an edit of the name box since is not taken.
    const std::string& genommenerName() const { return genommenerName_; }
    // Whether an edit of the user was handed over as field k (or any field) and no change test
    // took it yet.
    bool offen(int k) const { return offen_.test(static_cast<std::size_t>(k)); }
    bool eingabenOffen() const { return offen_.any(); }
    // The change flags (NAME_GEAENDERT, TEXT_GEAENDERT) the card held when another card was
    // put in use; they are in force again when it is.
    std::int16_t nameGeaendert() const { return nameGeaendert_; }
    std::int16_t textGeaendert() const { return textGeaendert_; }

    // --- Changing it ---
    // Bound to a record: where it belongs, its slot, name and protection as read; the pending
    // edits dropped. Alone (a new record bound to the files in force) the fields stay as they
    // are; with felder, fields 1 to anzahl are the ones read, shown and compared with.
    void binden(Bindung bindung) {
        bindung_ = std::move(bindung);
        offen_.reset();
    }
    void binden(Bindung bindung, const Felder& felder, int anzahl) {
        binden(std::move(bindung));
        for (std::size_t f = 1; f <= static_cast<std::size_t>(anzahl); ++f) {
            felder_[f] = felder[f];
            gelesen_[f] = felder[f];
        }
        genommenerName_ = felder[1];
    }
    // The fields taken from the screen as they stand (a print, a record copy): the name copy
    // gives field 1 as it stands now.
    void vomSchirmGenommen() { genommenerName_ = felder_[1]; }
    // A field as the program sets it (and its box shows it); pending edits stay.
    void feldSetzen(int k, std::string text) {
        felder_[static_cast<std::size_t>(k)] = std::move(text);
    }
    // Every field emptied by the program; pending edits stay.
    void felderLeeren() { felder_ = {}; }
    // A box the user edited, handed over as field k: the field set and left pending for the
    // change test (RecordStore::eingabenUebernehmen).
    void eingeben(int k, std::string text) {
        feldSetzen(k, std::move(text));
        offen_.set(static_cast<std::size_t>(k));
    }
    // A change test took the user's edit of field k (or of every field).
    void uebernehmen(int k) { offen_.reset(static_cast<std::size_t>(k)); }
    void alleUebernehmen() { offen_.reset(); }
    // Saved at satzNr into its files, now of that generation: fields 1 to anzahl as written
    // (padded) are the ones compared with from now on, field 1 the name it is found again by.
    void gespeichert(std::int16_t satzNr, const Felder& geschrieben, int anzahl,
                     std::uint64_t generation) {
        for (std::size_t f = 1; f <= static_cast<std::size_t>(anzahl); ++f)
            gelesen_[f] = geschrieben[f];
        bindung_.satzNr = satzNr;
        bindung_.gelesenerName = trimBlanks(felder_[1]);
        bindung_.generation = generation;
        genommenerName_ = felder_[1];
        offen_.reset();
    }
    // Its files changed under it and its record was found again, by its name, at satzNr.
    void wiedergefunden(std::int16_t satzNr, std::uint64_t generation) {
        bindung_.satzNr = satzNr;
        bindung_.generation = generation;
    }
    // Keeps the change flags while another card is in use.
    void aenderungenMerken(std::int16_t name, std::int16_t text) {
        nameGeaendert_ = name;
        textGeaendert_ = text;
    }

    // The number of field places (field 0 unused).
    static constexpr int kFeldPlaetze = static_cast<int>(std::tuple_size_v<Felder>);

  private:
    Bindung bindung_;
    Felder felder_;
    Felder gelesen_;
    std::bitset<kFeldPlaetze> offen_;
    std::string genommenerName_;
    std::int16_t nameGeaendert_ = 0;
    std::int16_t textGeaendert_ = 0;
};

} // namespace velorin::store

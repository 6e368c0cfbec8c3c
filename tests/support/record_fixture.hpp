// A record store on a temporary data folder, with a card in memory that counts its hooks.
#pragma once

#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/record_store.hpp"
#include "support/fakes.hpp"
#include "support/store_access.hpp"

#include <gtest/gtest.h>
#include <string>

namespace velorin::test {

class CountingCard : public store::MemoryCard {
  public:
    void MASKE_PRUF() override { ++maskePruef; }
    void FOTO_KNOPF_PRUF() override { ++fotoKnopf; }
    void FOTO_KNOPF_PRUF_KRANKHEIT() override { ++fotoKnopfKrankheit; }
    void KNOPF_TEXTE() override { ++knopfTexte; }
    int maskePruef = 0, fotoKnopf = 0, fotoKnopfKrankheit = 0, knopfTexte = 0;
};

struct RecordFixture : ::testing::Test, DiensteMitCommon {
    TempDir dir;
    store::Database db;
    CountingCard card;
    store::MemoryPicker picker;
    store::RecordStore store = test::satzspeicher(common, db, card, picker);

    RecordFixture() {
        db.DATENPFAD_SETZEN(dir.path());
        db.TCM_OPTION = 0;
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
        common.DATUM_WAEHRUNG_SETZEN(); // 12.12.26
        store.URHEBER_MARKE_BILDEN();
        open(store::kDrogen);
    }

    void open(std::int16_t dbArt) {
        db.DB_ART = dbArt;
        db.DATEIPFADE_SETZEN();
        store.INDEX_LESEN();
    }

    // The open kind's pair, made empty when the kind has neither file.
    void createPair() const { createDatabase(db.DATEN_DATEI, db.INDEX_DATEI); }

    // Puts a library record on the card of the kind open and saves it under its name.
    void save(const std::string& name, const std::string& field3 = "",
              const std::string& longText = "") {
        createPair();
        card = CountingCard{};
        db.datensatzkarte.felderLeeren();
        // The card goes on from the record saved or read last; a new card of another pair.
        if (db.datensatzkarte.datenDatei() != db.DATEN_DATEI) store.karteZuordnen();
        db.datensatzkarte.feldSetzen(1, name);
        db.datensatzkarte.feldSetzen(3, field3);
        db.datensatzkarte.feldSetzen(27, longText);
        db.SCHREIBSCHUTZ = 0;
        db.SUCH_NAME = name;
        store.SPEICHERPLATZ_FINDEN();
    }

    std::string bytes(const std::string& file) const { return dir.read(file); }

    // The stored text of record n of a file.
    std::string record(const std::string& file, long n, std::size_t length) const {
        return store::RandomAccessFile(dir.file(file), length, store::RandomAccessFile::Mode::Read)
            .readText(n);
    }

    std::int16_t count(const std::string& file, std::size_t length) const {
        return store::RandomAccessFile(dir.file(file), length, store::RandomAccessFile::Mode::Read)
            .readCount();
    }
};

} // namespace velorin::test

// The rollback file of a record save is put back only where it fits the pair as the pair now
// stands and lies within the records' own layout; anything else is set aside under a name of
// its own with a notice, and nothing is written. A pair put back whose file only could not be
// removed holds nothing up.
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/note_file.hpp"
#include "store/record_rollback.hpp"
#include "store/records.hpp"
#include "store/text.hpp"
#include "support/io_faults.hpp"
#include "support/record_fixture.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <unistd.h>

using namespace velorin::store;
namespace fs = std::filesystem;

namespace {

using velorin::test::unlinkScheitert;
using Ordner = std::map<std::string, std::string>;

struct RollbackTest : velorin::test::RecordFixture {
    Ordner alt; // the folder before the save the note is made for

    RollbackTest() {
        for (const char* n : {"Kamille", "Salbei"})
            save(n); // records 2, 3
        dir.write("VELPAT.sqlite", "Kartei, von keiner Rücknahme zu berühren");
        alt = inhalt();
        services.messages.clear();
    }
    ~RollbackTest() override {
        unlinkScheitert = nullptr;
        velorin::test::fsyncScheitert = nullptr;
        clearRollbackBar(db.DATEN_DATEI);
        clearRollbackBar(db.INDEX_DATEI);
    }

    // Every file of the folder, but the rollback files live or set aside.
    Ordner inhalt(bool mitNotizen = false) const {
        Ordner o;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (mitNotizen || !name.starts_with(kSaveRollbackName)) o[name] = dir.read(name);
        }
        return o;
    }

    // The rollback a save of slot with text makes on the pair as it stands.
    SaveRollback notiz(long satzNr, const std::string& text) const {
        RandomAccessFile d(db.DATEN_DATEI, SATZ_LAENGE, RandomAccessFile::Mode::Read);
        RandomAccessFile i(db.INDEX_DATEI, INDEX_SATZ_LAENGE, RandomAccessFile::Mode::Read);
        const auto zahl = static_cast<std::int16_t>(std::max<long>(i.readCount(), satzNr));
        return saveRollbackFor(d, i, satzNr, zahl, text, text.substr(0, 20));
    }

    // The save's writes as the note says; count: how many bytes of each file's slot (its
    // count first) are written, from the front.
    void schreiben(const SaveRollback& r, std::size_t datenBytes, std::size_t indexBytes) const {
        for (const auto& [datei, nachher, n] :
             {std::tuple{db.DATEN_DATEI, &r.dataAfter, datenBytes},
              std::tuple{db.INDEX_DATEI, &r.indexAfter, indexBytes}}) {
            if (n == 0) continue;
            std::string bytes = dir.read(fs::path(datei).filename().string());
            const std::size_t laenge = nachher->bytes.size();
            const std::size_t ab = static_cast<std::size_t>(r.data.record - 1) * laenge;
            if (bytes.size() < ab + std::min(n, laenge)) bytes.resize(ab + std::min(n, laenge));
            bytes.replace(0, 2, nachher->count);
            bytes.replace(ab, std::min(n, laenge), nachher->bytes.substr(0, n));
            dir.write(fs::path(datei).filename().string(), bytes);
        }
    }

    void notizLegen(const std::string& bytes) const { dir.write(kSaveRollbackName, bytes); }

    // The set-aside files of the folder, by name.
    Ordner beiseite() const {
        Ordner o;
        for (const auto& [name, bytes] : inhalt(true))
            if (name.starts_with(std::string(kSaveRollbackName) + ".ALT")) o[name] = bytes;
        return o;
    }
    void beiseiteWeg() const {
        for (const auto& [name, bytes] : beiseite())
            fs::remove(dir.file(name));
    }
};

// A note is put back where each file holds at its count and slot, page by page, the bytes
// before the save or those it wrote, at a size from the one before to the one after.
TEST_F(RollbackTest, ANoteIsPutBackWhereThePairHoldsTheOldTheNewOrATornWrite) {
    const struct {
        const char* fall;
        long satzNr;
        std::size_t daten, index; // bytes of each slot the save wrote, from the front
    } faelle[] = {
        {"nothing written", 3, 0, 0},
        {"the data file written", 3, SATZ_LAENGE, 0},
        {"both written", 3, SATZ_LAENGE, INDEX_SATZ_LAENGE},
        {"the data slot torn after its first pages", 3, 18 * 4096 - 2 * SATZ_LAENGE, 0},
        {"an appended record, its data file grown part-way", 4, 25 * 4096 - 3 * SATZ_LAENGE, 0},
        {"an appended record, both written", 4, SATZ_LAENGE, INDEX_SATZ_LAENGE},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const SaveRollback r = notiz(f.satzNr, "Geisterdroge");
        writeSaveRollback(dir.path(), r);
        schreiben(r, f.daten, f.index);
        const auto meldung = recoverSaveRollback(dir.path());
        ASSERT_TRUE(meldung);
        EXPECT_EQ(*meldung, "Eine unterbrochene Speicherung wurde zurückgenommen: DATV1.MED und "
                            "DATV1.IND stehen wieder wie vor der Speicherung von Datensatz " +
                                std::to_string(f.satzNr) + ".");
        EXPECT_TRUE(inhalt(true) == alt);
    }
}

// A note that does not fit the pair as it stands is older than the pair: a later save of the
// same record, or one that appended a record, is never turned back by it. The start, and a
// save that finds it first, set it aside and change nothing.
TEST_F(RollbackTest, ANoteFromBeforeALaterSaveIsSetAsideAndTheNewerTextStays) {
    const auto spaeterGespeichert = [&](const std::string& text) {
        db.SATZ_NR = 3;
        store.DATENSATZ_LESEN_ZEIGEN();
        db.datensatzkarte.feldSetzen(7, text);
        ASSERT_TRUE(store.SPEICHERN_WAHL());
    };
    int angehaengt = 0;
    const struct {
        const char* fall;
        std::size_t daten; // bytes of the data slot the note's own save wrote before
        std::function<void()> danach;
    } faelle[] = {
        {"the record saved again", 0, [&] { spaeterGespeichert("neuer"); }},
        {"the record saved again over a torn write", 4096,
         [&] { spaeterGespeichert("noch neuer"); }},
        {"a record appended", SATZ_LAENGE,
         [&] { save("Melisse " + std::to_string(++angehaengt)); }},
    };
    const std::pair<const char*, std::function<std::optional<std::string>()>> wege[] = {
        {"at start", [&] { return recoverSaveRollback(dir.path()); }},
        {"before a save", [&]() -> std::optional<std::string> {
             std::string hinweis;
             EXPECT_FALSE(settleOwedRollback(dir.path(), &hinweis));
             return hinweis;
         }}};
    for (const auto& [weg, behandeln] : wege) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(weg) + ", " + f.fall);
            const SaveRollback r = notiz(3, "Geisterdroge");
            const std::string note = encodeSaveRollback(r);
            schreiben(r, f.daten, 0);
            f.danach();
            // The note comes back: its removal did not last.
            notizLegen(note);
            const Ordner neuer = inhalt();
            services.messages.clear();
            const auto meldung = behandeln();
            ASSERT_TRUE(meldung);
            EXPECT_NE(meldung->find("Datensatz 3 in DATV1.MED"), std::string::npos) << *meldung;
            EXPECT_NE(meldung->find("Es wurde nichts geändert"), std::string::npos);
            EXPECT_NE(meldung->find("VELORIN.RCK.ALT"), std::string::npos);
            EXPECT_TRUE(inhalt() == neuer);
            EXPECT_FALSE(saveRollbackLeft(dir.path()));
            EXPECT_EQ(beiseite(), (Ordner{{"VELORIN.RCK.ALT", note}}));
            EXPECT_FALSE(unfinishedMessage(db.DATEN_DATEI));
            beiseiteWeg();
        }
    }
}

// Notes that name another file, or sizes, slots or bytes outside the records' layout, are set
// aside with a notice; no file of the folder is touched. So is a whole note of another format,
// which cannot be checked. Only a note cut short (never complete) goes without a word.
TEST_F(RollbackTest, ANoteOutsideItsPairsLayoutIsSetAsideAndNothingIsWritten) {
    const SaveRollback gut = notiz(3, "Geisterdroge");
    schreiben(gut, SATZ_LAENGE, INDEX_SATZ_LAENGE); // a whole note would put this back
    const Ordner vorher = inhalt();
    using Aenderung = std::function<void(SaveRollback&)>;
    const auto slot = [](long n) -> Aenderung {
        return [n](SaveRollback& r) {
            for (auto* s : {&r.data, &r.index, &r.dataAfter, &r.indexAfter})
                s->record = n;
        };
    };
    const std::pair<const char*, Aenderung> faelle[] = {
        {"the patient file", [](SaveRollback& r) { r.dataName = "VELPAT.sqlite"; }},
        {"a file outside the folder", [](SaveRollback& r) { r.dataName = "../DATV1.MED"; }},
        {"files of two pairs", [](SaveRollback& r) { r.indexName = "DATV2.IND"; }},
        {"data and index swapped", [](SaveRollback& r) { std::swap(r.dataName, r.indexName); }},
        {"a size of 0 before", [](SaveRollback& r) { r.data.size = 0; }},
        {"a size of 0 after", [](SaveRollback& r) { r.indexAfter.size = 0; }},
        {"a size of 2^40", [](SaveRollback& r) { r.data.size = r.dataAfter.size = 1ull << 40; }},
        {"slot bytes two records long", [](SaveRollback& r) { r.data.bytes += r.data.bytes; }},
        {"new slot bytes cut short", [](SaveRollback& r) { r.indexAfter.bytes.pop_back(); }},
        {"a count of 5000 bytes", [](SaveRollback& r) { r.data.count.assign(5000, '\1'); }},
        {"a negative count", [](SaveRollback& r) { r.dataAfter.count = "\xff\xff"; }},
        {"slot 0", slot(0)},
        {"slot 1, the count's", slot(1)},
        {"slot -1", slot(-1)},
        {"a slot past the highest", slot(MAX_SATZ_NR + 1)},
        {"a huge slot", slot(1L << 40)},
        {"a slot two past the last", slot(5)},
        // Notes a save would make but for one thing: each must fail on that alone.
        {"a save two past the last, sizes and counts to fit",
         [this](SaveRollback& r) { r = notiz(5, "Geisterdroge"); }},
        {"an after-size one record longer",
         [](SaveRollback& r) { r.dataAfter.size += SATZ_LAENGE; }},
    };
    for (const auto& [fall, aendern] : faelle) {
        SCOPED_TRACE(fall);
        SaveRollback r = gut;
        aendern(r);
        const std::string note = encodeSaveRollback(r);
        notizLegen(note);
        const auto meldung = recoverSaveRollback(dir.path());
        ASSERT_TRUE(meldung);
        EXPECT_NE(meldung->find("Es wurde nichts geändert"), std::string::npos) << *meldung;
        EXPECT_TRUE(inhalt() == vorher);
        EXPECT_FALSE(saveRollbackLeft(dir.path()));
        EXPECT_EQ(beiseite(), (Ordner{{"VELORIN.RCK.ALT", note}}));
        beiseiteWeg();
    }
    // A whole note of the version before, which kept no bytes after the save and carried
    // another checksum (FNV-1a).
    NoteWriter frueherSchreiber("VELORIN-RCK 1");
    frueherSchreiber.text("DATV1.MED").text("DATV1.IND");
    for (const auto* s : {&gut.data, &gut.index})
        frueherSchreiber.number(static_cast<std::uint64_t>(s->record))
            .number(s->size)
            .text(s->count)
            .text(s->bytes);
    std::string frueher = frueherSchreiber.bytes();
    frueher.resize(frueher.size() - 8);
    std::uint64_t fnv = 1469598103934665603ull;
    for (const char c : frueher)
        fnv = (fnv ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    for (int i = 0; i < 8; ++i)
        frueher += static_cast<char>((fnv >> (8 * i)) & 0xFF);
    notizLegen(frueher);
    const auto meldung = recoverSaveRollback(dir.path());
    ASSERT_TRUE(meldung);
    EXPECT_NE(meldung->find("DATV1.MED stammt von einer anderen Programmversion"),
              std::string::npos)
        << *meldung;
    EXPECT_TRUE(inhalt() == vorher);
    EXPECT_EQ(beiseite(), (Ordner{{"VELORIN.RCK.ALT", frueher}}));
    // A second one set aside stays beside the first.
    SaveRollback zweite = gut;
    slot(0)(zweite);
    notizLegen(encodeSaveRollback(zweite));
    ASSERT_TRUE(recoverSaveRollback(dir.path()));
    EXPECT_EQ(beiseite(), (Ordner{{"VELORIN.RCK.ALT", frueher},
                                  {"VELORIN.RCK.ALT2", encodeSaveRollback(zweite)}}));
    // A note cut short was never complete: it goes without a word.
    notizLegen(encodeSaveRollback(gut).substr(0, 1000));
    EXPECT_FALSE(recoverSaveRollback(dir.path()));
    EXPECT_FALSE(saveRollbackLeft(dir.path()));
    EXPECT_EQ(beiseite().size(), 2u);
    EXPECT_TRUE(inhalt() == vorher);
}

// The layout check of a rollback takes what a save makes and nothing one step beside it: each
// change below leaves every other part of the note as a save of its slot would make it.
TEST_F(RollbackTest, TheLayoutCheckTakesOnlyWhatASaveMakes) {
    EXPECT_TRUE(saveRollbackFits(notiz(3, "Geisterdroge")));
    EXPECT_TRUE(saveRollbackFits(notiz(4, "Geisterdroge"))); // one past the last
    const std::pair<const char*, std::function<SaveRollback()>> faelle[] = {
        {"a slot two past the last", [this] { return notiz(5, "Geisterdroge"); }},
        {"the index at another slot than the data",
         [this] {
             SaveRollback r = notiz(3, "Geisterdroge");
             const SaveRollback zwei = notiz(2, "Geisterdroge");
             r.index = zwei.index;
             r.indexAfter = zwei.indexAfter;
             return r;
         }},
        {"a data file one record longer after the save",
         [this] {
             SaveRollback r = notiz(3, "Geisterdroge");
             r.dataAfter.size += SATZ_LAENGE;
             return r;
         }},
        {"an index file one record longer after the save",
         [this] {
             SaveRollback r = notiz(4, "Geisterdroge");
             r.indexAfter.size += INDEX_SATZ_LAENGE;
             return r;
         }},
    };
    for (const auto& [fall, machen] : faelle) {
        SCOPED_TRACE(fall);
        EXPECT_FALSE(saveRollbackFits(machen()));
    }
}

// Notes whose checksum holds and which match the pair as it stands, but whose counts or sizes
// no save leaves: obeyed, they would cut records off the pair or make it count records it does
// not hold. So is a note that would be put back over a file longer than its save left it. The
// start, and a save that finds one first, set it aside and change nothing.
TEST_F(RollbackTest, ANoteWithCountsOrSizesNoSaveLeavesIsSetAside) {
    for (int n = 4; n <= 22; ++n)
        save("Droge " + std::to_string(n)); // records 2 to 22: 21 records, count 22
    ASSERT_EQ(count("DATV1.MED", SATZ_LAENGE), 22);
    const Ordner paar = inhalt();
    const auto zahl = [](int n) {
        const auto u = static_cast<std::uint16_t>(n);
        return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    };
    // A save of slot 2 done, its note with the counts before it changed.
    const auto gezaehlt = [&](int daten, int index) {
        SaveRollback r = notiz(2, "Geisterdroge");
        schreiben(r, SATZ_LAENGE, INDEX_SATZ_LAENGE);
        r.data.count = zahl(daten);
        r.index.count = zahl(index);
        return r;
    };
    const struct {
        const char* fall;
        std::function<SaveRollback()> machen; // the note, the folder made to match it
    } faelle[] = {
        {"count 3 before a save into a pair of 21 records", [&] { return gezaehlt(3, 3); }},
        {"count 3000 before a save into a pair of 21 records",
         [&] { return gezaehlt(3000, 3000); }},
        {"the data file's count before not the index file's", [&] { return gezaehlt(21, 22); }},
        {"a size before that would cut the data file to 5 records",
         [&] {
             // A save of the last record as it stands, from a data file of 5 records.
             SaveRollback r = notiz(22, record("DATV1.MED", 22, SATZ_LAENGE));
             r.data.size = 5 * SATZ_LAENGE;
             r.data.bytes.clear();
             return r;
         }},
        {"one record more in the data file than its save left",
         [&] {
             const SaveRollback r = gezaehlt(22, 22);
             RandomAccessFile(db.DATEN_DATEI, SATZ_LAENGE, RandomAccessFile::Mode::ReadWrite)
                 .writeText(23, "Dahinter");
             return r;
         }},
    };
    const std::pair<const char*, std::function<std::optional<std::string>()>> wege[] = {
        {"at start", [&] { return recoverSaveRollback(dir.path()); }},
        {"before a save", [&]() -> std::optional<std::string> {
             std::string hinweis;
             EXPECT_FALSE(settleOwedRollback(dir.path(), &hinweis));
             return hinweis;
         }}};
    for (const auto& [weg, behandeln] : wege) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(weg) + ", " + f.fall);
            for (const auto& [name, bytes] : paar)
                dir.write(name, bytes);
            const std::string note = encodeSaveRollback(f.machen());
            notizLegen(note);
            const Ordner vorher = inhalt();
            const auto meldung = behandeln();
            ASSERT_TRUE(meldung);
            EXPECT_NE(meldung->find("DATV1.MED"), std::string::npos) << *meldung;
            EXPECT_NE(meldung->find("Es wurde nichts geändert"), std::string::npos) << *meldung;
            EXPECT_TRUE(inhalt() == vorher);
            EXPECT_FALSE(saveRollbackLeft(dir.path()));
            EXPECT_EQ(beiseite(), (Ordner{{"VELORIN.RCK.ALT", note}}));
            EXPECT_FALSE(unfinishedMessage(db.DATEN_DATEI));
            beiseiteWeg();
        }
    }
}

// A rollback file that can never be read as one (a folder, a FIFO, a file that may not be
// read, one longer than any) would refuse every save for good: it is set aside once with a
// notice naming it, nothing else is touched, and saves go on.
TEST_F(RollbackTest, ARollbackFileThatCannotBeReadIsSetAsideAndSavesGoOn) {
    const velorin::test::HangGuard guard;
    velorin::test::TempDir anderswo;
    const std::string pfad = dir.file(kSaveRollbackName);
    const struct {
        const char* fall;
        std::function<void()> machen;
        const char* warum;
    } faelle[] = {
        {"a folder", [&] { fs::create_directory(pfad); }, "ist ein Ordner"},
        {"a FIFO", [&] { dir.fifo(kSaveRollbackName); }, "ist keine gewöhnliche Datei"},
        {"a file that may not be read",
         [&] {
             notizLegen(encodeSaveRollback(notiz(3, "Geisterdroge")));
             fs::permissions(pfad, fs::perms::none);
         },
         "ist vor dem Lesen geschützt"},
        {"a file longer than any note", [&] { notizLegen(std::string((1 << 20) + 1, 'x')); },
         "ist größer als jede solche Notiz"},
        // A link, dangling or leading to a file that may be written: never followed, neither
        // to read a note nor to write the next save's note outside the folder.
        {"a dangling link", [&] { fs::create_symlink(anderswo.file("fehlt/VELORIN.RCK"), pfad); },
         "ist eine Verknüpfung"},
        {"a link to a writable file",
         [&] {
             anderswo.write("ziel", "fremde Datei");
             fs::create_symlink(anderswo.file("ziel"), pfad);
         },
         "ist eine Verknüpfung"},
    };
    db.SATZ_NR = 3;
    store.DATENSATZ_LESEN_ZEIGEN();
    for (const bool speichern : {false, true}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(speichern ? "before a save, " : "at start, ") + f.fall);
            f.machen();
            const fs::file_type art = fs::symlink_status(pfad).type();
            const Ordner vorher = inhalt();
            services.messages.clear();
            std::optional<std::string> meldung;
            if (speichern) {
                db.datensatzkarte.feldSetzen(7, std::string("nach ") + f.fall);
                EXPECT_TRUE(store.SPEICHERN_WAHL());
                ASSERT_EQ(services.messages.size(), 1u);
                meldung = services.messages[0].text;
                EXPECT_EQ(trimBlanks(record("DATV1.MED", 3, SATZ_LAENGE)
                                         .substr(bibFeld(7).start, bibFeld(7).width)),
                          std::string("nach ") + f.fall);
            } else {
                meldung = recoverSaveRollback(dir.path());
                EXPECT_TRUE(inhalt() == vorher);
            }
            ASSERT_TRUE(meldung);
            EXPECT_EQ(*meldung, std::string("Die Rücknahmedatei VELORIN.RCK ") + f.warum +
                                    " und kann nicht gelesen werden; welche Datenbank sie "
                                    "betrifft, ist nicht zu erkennen. Es wurde nichts geändert; "
                                    "die Datei liegt jetzt unter VELORIN.RCK.ALT.");
            EXPECT_FALSE(fs::exists(fs::symlink_status(pfad)));
            EXPECT_EQ(fs::symlink_status(pfad + ".ALT").type(), art);
            EXPECT_FALSE(unfinishedMessage(db.DATEN_DATEI));
            if (!fs::is_symlink(pfad + ".ALT"))
                fs::permissions(pfad + ".ALT", fs::perms::owner_all);
            fs::remove(pfad + ".ALT");
        }
    }
    EXPECT_EQ(anderswo.read("ziel"), "fremde Datei");
    EXPECT_FALSE(fs::exists(anderswo.file("fehlt")));
}

// Damaged and crafted notes, half of them with a checksum that passes: whatever the start does
// with them, no file outside the pair changes, the pair changes only at its count and slot and
// never grows, and the note never stays live.
TEST_F(RollbackTest, DamagedAndCraftedNotesTouchNothingOutsideTheirPairsSlot) {
    const SaveRollback gut = notiz(3, "Geisterdroge");
    const std::string note = encodeSaveRollback(gut);
    schreiben(gut, SATZ_LAENGE, INDEX_SATZ_LAENGE);
    const Ordner neu = inhalt();
    // The sound note puts the pair back.
    notizLegen(note);
    ASSERT_TRUE(recoverSaveRollback(dir.path()));
    ASSERT_TRUE(inhalt() == alt);

    // Whether byte i of a file of the pair is of its count or of slot 3.
    const auto bereich = [](std::size_t laenge, std::size_t i) {
        return i < 2 || (i >= 2 * laenge && i < 3 * laenge);
    };
    // Where the note holds its numbers and lengths: half of the damage goes there.
    std::vector<std::size_t> felder;
    std::size_t pos = std::string_view("VELORIN-RCK 2\n").size();
    const auto zahl = [&] {
        felder.push_back(pos);
        pos += 8;
    };
    const auto text = [&](std::size_t n) {
        zahl();
        pos += n;
    };
    text(gut.dataName.size());
    text(gut.indexName.size());
    zahl();
    for (const auto* s : {&gut.data, &gut.dataAfter, &gut.index, &gut.indexAfter}) {
        zahl();
        text(s->count.size());
        text(s->bytes.size());
    }
    ASSERT_EQ(pos + 8, note.size());
    std::mt19937 zufall(20261214);
    int gesetzt = 0, zurueck = 0, still = 0;
    for (int runde = 0; runde < 300; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        for (const auto& [name, bytes] : neu)
            dir.write(name, bytes);
        std::string b = note;
        const int eingriffe = 1 + static_cast<int>(zufall() % 4);
        for (int e = 0; e < eingriffe; ++e) {
            const std::size_t at =
                (zufall() % 2 ? felder[zufall() % felder.size()] + zufall() % 8 : zufall()) %
                b.size();
            switch (zufall() % 4) {
            case 0:
                b[at] = static_cast<char>(b[at] ^ (1 << (zufall() % 8)));
                break;
            case 1:
                b[at] = static_cast<char>(zufall());
                break;
            case 2:
                b.resize(std::max<std::size_t>(at, 1));
                break;
            default:
                b.insert(at, std::string(1 + zufall() % 9, static_cast<char>(zufall())));
            }
        }
        if (runde % 2 == 0 && b.size() > 8) {
            b.resize(b.size() - 8);
            const std::uint32_t summe = noteChecksum(b);
            for (int i = 0; i < 8; ++i)
                b += static_cast<char>(i < 4 ? (summe >> (8 * i)) & 0xFF : 0);
        }
        notizLegen(b);
        const auto meldung = recoverSaveRollback(dir.path());
        EXPECT_FALSE(saveRollbackLeft(dir.path()));
        for (const char* name : {"DATV1.MED", "DATV1.IND"})
            ASSERT_LE(fs::file_size(dir.file(name)), neu.at(name).size()) << name;
        const Ordner jetzt = inhalt();
        ASSERT_EQ(jetzt.size(), neu.size());
        for (const auto& [name, bytes] : jetzt) {
            const std::string& vorher = neu.at(name);
            if (name != "DATV1.MED" && name != "DATV1.IND") {
                EXPECT_TRUE(bytes == vorher) << name;
                continue;
            }
            const std::size_t laenge = name == "DATV1.MED" ? SATZ_LAENGE : INDEX_SATZ_LAENGE;
            EXPECT_TRUE(bytes.size() == vorher.size() || bytes.size() == alt.at(name).size())
                << name << " " << bytes.size();
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                if (bytes[i] != vorher[i] && !bereich(laenge, i)) {
                    ADD_FAILURE() << name << " changed at " << i;
                    break;
                }
            }
        }
        if (!meldung) {
            ++still;
            EXPECT_TRUE(jetzt == neu);
        } else if (jetzt == neu) {
            ++gesetzt;
            EXPECT_NE(meldung->find("Es wurde nichts geändert"), std::string::npos) << *meldung;
        } else {
            ++zurueck;
        }
        beiseiteWeg();
    }
    // The loop met every way: notes cut short, notes set aside, notes put back.
    EXPECT_GT(still, 0);
    EXPECT_GT(gesetzt, 0);
    EXPECT_GT(zurueck, 0);
}

// The pair put back, but its note could not be removed: the notice says the files are back,
// nothing is barred, and the next save writes its own note over the old one and goes through.
// The same where a save's own turn-back put the pair back and only the note stayed.
TEST_F(RollbackTest, APairPutBackWhoseNoteStaysHoldsNothingUp) {
    int versuche = 0;
    const auto ersteZweiScheitern = [&versuche](const std::string& p) {
        return p.ends_with(kSaveRollbackName) && ++versuche <= 2;
    };
    // At start.
    const SaveRollback r = notiz(3, "Geisterdroge");
    writeSaveRollback(dir.path(), r);
    schreiben(r, SATZ_LAENGE, 0);
    unlinkScheitert = ersteZweiScheitern;
    const auto meldung = recoverSaveRollback(dir.path());
    ASSERT_TRUE(meldung);
    EXPECT_EQ(meldung->rfind("Eine unterbrochene Speicherung wurde zurückgenommen: DATV1.MED und "
                             "DATV1.IND stehen wieder wie vor der Speicherung von Datensatz 3. "
                             "Die Datei VELORIN.RCK konnte nicht entfernt werden",
                             0),
              0u)
        << *meldung;
    EXPECT_EQ(meldung->find("nicht zurückgenommen"), std::string::npos);
    EXPECT_TRUE(inhalt() == alt);
    EXPECT_TRUE(saveRollbackLeft(dir.path()));
    EXPECT_FALSE(unfinishedMessage(db.DATEN_DATEI));
    EXPECT_FALSE(unfinishedMessage(db.INDEX_DATEI));
    // The next save of the run: its own note over the old one, removed once it is written.
    db.SATZ_NR = 3;
    store.DATENSATZ_LESEN_ZEIGEN();
    db.datensatzkarte.feldSetzen(7, "neu");
    services.messages.clear();
    EXPECT_TRUE(store.SPEICHERN_WAHL());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(saveRollbackLeft(dir.path()));
    EXPECT_NE(dir.read("DATV1.MED"), alt.at("DATV1.MED"));

    // In a save: its write fails, its turn-back puts the pair back, its note stays.
    const Ordner gespeichert = inhalt();
    versuche = 0;
    int flushes = 0;
    velorin::test::fsyncScheitert = [&flushes](const std::string& p) {
        return p.ends_with("DATV1.MED") && ++flushes == 1;
    };
    db.datensatzkarte.feldSetzen(7, "noch neuer");
    services.messages.clear();
    EXPECT_FALSE(store.SPEICHERN_WAHL());
    velorin::test::fsyncScheitert = nullptr;
    EXPECT_TRUE(inhalt() == gespeichert);
    EXPECT_TRUE(saveRollbackLeft(dir.path()));
    EXPECT_FALSE(unfinishedMessage(db.DATEN_DATEI));
    ASSERT_EQ(services.messages.size(), 1u); // the save's error only
    EXPECT_EQ(services.messages[0].text.find("zurückgenommen"), std::string::npos);
    services.messages.clear();
    EXPECT_TRUE(store.SPEICHERN_WAHL());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(saveRollbackLeft(dir.path()));
    EXPECT_EQ(
        trimBlanks(record("DATV1.MED", 3, SATZ_LAENGE).substr(bibFeld(7).start, bibFeld(7).width)),
        "noch neuer");
}

// A save whose write fails and is turned back leaves the pair as it was and no rollback file:
// nothing is owed, and the next save goes through.
TEST_F(RollbackTest, ASaveTurnedBackLeavesNoRollbackFile) {
    db.SATZ_NR = 3;
    store.DATENSATZ_LESEN_ZEIGEN();
    db.datensatzkarte.feldSetzen(7, "neu");
    for (const char* datei : {"DATV1.MED", "DATV1.IND"}) {
        SCOPED_TRACE(datei);
        int flushes = 0;
        velorin::test::fsyncScheitert = [&flushes, datei](const std::string& p) {
            return p.ends_with(datei) && ++flushes == 1;
        };
        services.messages.clear();
        EXPECT_FALSE(store.SPEICHERN_WAHL());
        velorin::test::fsyncScheitert = nullptr;
        EXPECT_EQ(flushes, 2); // the failed one, and the turn-back's
        EXPECT_TRUE(inhalt(true) == alt);
        EXPECT_FALSE(saveRollbackLeft(dir.path()));
        EXPECT_FALSE(unfinishedMessage(db.DATEN_DATEI));
        ASSERT_EQ(services.messages.size(), 1u);
    }
    EXPECT_TRUE(store.SPEICHERN_WAHL());
    EXPECT_FALSE(saveRollbackLeft(dir.path()));
}

} // namespace

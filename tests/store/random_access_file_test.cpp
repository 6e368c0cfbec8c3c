#include "store/error.hpp"
#include "store/random_access_file.hpp"
#include "support/fakes.hpp"
#include "support/io_faults.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace velorin::store;
using velorin::test::TempDir;

TEST(RandomAccessFile, LaysOutCountAndTextsAtTheirOffsets) {
    TempDir dir;
    {
        RandomAccessFile f(dir.file("X.IND"), 160, RandomAccessFile::Mode::Create);
        f.writeCount(3);
        f.writeText(3, "K\xe4mille");
        f.writeCount(-2);
        f.writeCount(300);
    }
    const std::string bytes = dir.read("X.IND");
    ASSERT_EQ(bytes.size(), 3u * 160);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\x2c\x01", 2)); // 300, little-endian
    EXPECT_EQ(bytes.substr(320, 2), std::string("\x07\x00", 2));
    EXPECT_EQ(bytes.substr(322, 7), "K\xe4mille");
    EXPECT_EQ(bytes.substr(329), std::string(160 - 9, '\0'));

    RandomAccessFile r(dir.file("X.IND"), 160, RandomAccessFile::Mode::Read);
    EXPECT_EQ(r.readCount(), 300);
    EXPECT_EQ(r.readText(3), "K\xe4mille");
    EXPECT_EQ(r.readText(2), ""); // the gap reads as an empty text
    EXPECT_EQ(r.readText(9), ""); // past the end
    EXPECT_EQ(r.recordsInFile(), 3);
}

TEST(RandomAccessFile, MissingFileReadsEmptyAndIsNotCreated) {
    TempDir dir;
    RandomAccessFile r(dir.file("NONE.MED"), 32256, RandomAccessFile::Mode::Read);
    EXPECT_FALSE(r.exists());
    EXPECT_EQ(r.readCount(), 0);
    EXPECT_EQ(r.readText(2), "");
    EXPECT_EQ(dir.read("NONE.MED"), "");
    EXPECT_FALSE(std::filesystem::exists(dir.file("NONE.MED")));
    EXPECT_THROW(
        RandomAccessFile(dir.file("NONE.MED"), 64, RandomAccessFile::Mode::Read).writeText(2, "x"),
        Error);
}

TEST(RandomAccessFile, RefusesFifosDevicesAndReadOnlyFilesWithoutWaiting) {
    velorin::test::HangGuard guard;
    TempDir dir;
    dir.fifo("DATV1.IND");
    std::filesystem::create_symlink("/dev/zero", dir.file("DATV1.MED"));
    dir.write("DATV2.MED", std::string("\x05\x00", 2));
    std::filesystem::permissions(dir.file("DATV2.MED"), std::filesystem::perms::owner_read);
    TempDir anderswo;
    anderswo.write("DATV3.MED", std::string("\x05\x00", 2));
    std::filesystem::create_symlink(anderswo.file("DATV3.MED"), dir.file("DATV3.MED"));
    std::filesystem::create_symlink(anderswo.file("fehlt"), dir.file("DATV4.MED"));
    const struct {
        const char* name;
        RandomAccessFile::Mode mode;
        int error;
    } cases[] = {
        {"DATV1.IND", RandomAccessFile::Mode::Read, kDamagedFile},
        {"DATV1.IND", RandomAccessFile::Mode::ReadWrite, kDamagedFile},
        {"DATV1.MED", RandomAccessFile::Mode::Read, kDamagedFile},
        {"DATV2.MED", RandomAccessFile::Mode::ReadWrite, kPermissionDenied}, // for root too
        // A file to be written is never reached through a link, whatever it leads to.
        {"DATV3.MED", RandomAccessFile::Mode::ReadWrite, kPathFileAccess},
        {"DATV3.MED", RandomAccessFile::Mode::Create, kPathFileAccess},
        {"DATV4.MED", RandomAccessFile::Mode::Create, kPathFileAccess},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            RandomAccessFile f(dir.file(c.name), 160, c.mode);
            ADD_FAILURE() << "opened";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("DATV1.IND")));
    RandomAccessFile readOnly(dir.file("DATV2.MED"), 160, RandomAccessFile::Mode::Read);
    EXPECT_EQ(readOnly.readCount(), 5);
    // What the links lead to stays as it was: nothing was made nor written there.
    EXPECT_EQ(anderswo.read("DATV3.MED"), std::string("\x05\x00", 2));
    EXPECT_FALSE(std::filesystem::exists(anderswo.file("fehlt")));
    RandomAccessFile gelesen(dir.file("DATV3.MED"), 160, RandomAccessFile::Mode::Read);
    EXPECT_EQ(gelesen.readCount(), 5);
}

TEST(RandomAccessFile, ShortOrDamagedRecords) {
    TempDir dir;
    // A last record cut within its text reads empty, also when read right after the record
    // before it; it counts as a record of the file all the same.
    std::string bytes(64, '\0');
    bytes += std::string("\x05\x00"
                         "abcde",
                         7);
    bytes += std::string(57, '\0');
    bytes += std::string("\x0a\x00"
                         "abc",
                         5);
    dir.write("K.MED", bytes);
    RandomAccessFile r(dir.file("K.MED"), 64, RandomAccessFile::Mode::Read);
    EXPECT_EQ(r.readText(2), "abcde");
    EXPECT_EQ(r.readText(3), "");
    EXPECT_EQ(r.recordsInFile(), 3);

    // A stored length larger than the record allows is a damaged file, whichever way the
    // record is read: on its own, right after the record before it (from the read-ahead), or
    // in a run of records. Records 2 and 4 are sound, 3 is damaged.
    std::string d(64, '\0');
    for (const std::string_view laenge :
         {std::string_view("\x03\x00", 2), std::string_view("\x3f\x00", 2),
          std::string_view("\x03\x00", 2)})
        d += std::string(laenge) + std::string(62, 'x');
    dir.write("D.MED", d);
    const struct {
        const char* weg;
        std::function<void(const RandomAccessFile&)> lesen;
    } wege[] = {
        {"on its own", [](const RandomAccessFile& f) { f.readText(3); }},
        {"after record 2",
         [](const RandomAccessFile& f) {
             EXPECT_EQ(f.readText(2), "xxx");
             f.readText(3);
         }},
        {"after record 2, as a view",
         [](const RandomAccessFile& f) {
             EXPECT_EQ(f.readTextView(2), "xxx");
             f.readTextView(3);
         }},
        {"in a run", [](const RandomAccessFile& f) { f.readTexts(2, 4); }},
    };
    for (const auto& w : wege) {
        SCOPED_TRACE(w.weg);
        const RandomAccessFile f(dir.file("D.MED"), 64, RandomAccessFile::Mode::Read);
        try {
            w.lesen(f);
            ADD_FAILURE() << "damaged record read";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kDamagedFile);
        }
    }

    // A file of one byte has no count yet.
    dir.write("ONE.MED", "\x05");
    EXPECT_EQ(RandomAccessFile(dir.file("ONE.MED"), 64, RandomAccessFile::Mode::Read).readCount(),
              0);
}

// Records read one after the other come from a read-ahead; what another object of the process
// writes into the file, or puts back, is seen by the next read all the same.
TEST(RandomAccessFile, ReadAheadServesWhatAnotherObjectWrote) {
    TempDir dir;
    dir.write("K.MED", "");
    RandomAccessFile w(dir.file("K.MED"), 64, RandomAccessFile::Mode::ReadWrite);
    const RandomAccessFile::Snapshot leer = w.snapshot(2);
    for (long n = 2; n <= 5; ++n)
        w.writeText(n, "alt " + std::to_string(n));
    const RandomAccessFile r(dir.file("K.MED"), 64, RandomAccessFile::Mode::Read);
    EXPECT_EQ(r.readText(2), "alt 2");
    EXPECT_EQ(r.readText(3), "alt 3"); // records 3 to 5 read ahead
    w.writeText(4, "neu 4");
    EXPECT_EQ(r.readText(4), "neu 4");
    w.writeText(5, "neu 5");
    EXPECT_EQ(r.readTextView(5), "neu 5");
    w.restore(leer); // empty again, as before the writes
    EXPECT_EQ(r.readText(5), "");
}

TEST(RandomAccessFile, TextHeadIsTheBeginningOfTheWholeText) {
    TempDir dir;
    // Records of 64 bytes: 2 a whole text of 9, 3 a text of 2, 4 empty, 5 a text of 10 that
    // the file cuts off after 5 (behind the first 4 bytes the head reads).
    std::string bytes(64, '\0');
    for (const std::string_view text :
         {std::string_view("abcdefghi"), std::string_view("xy"), std::string_view()}) {
        std::string rec(64, '\0');
        rec[0] = static_cast<char>(text.size());
        rec.replace(2, text.size(), text);
        bytes += rec;
    }
    bytes += std::string("\x0a\x00"
                         "klmno",
                         7);
    dir.write("K.MED", bytes);
    RandomAccessFile r(dir.file("K.MED"), 64, RandomAccessFile::Mode::Read);
    std::string puffer;
    for (const long n : {2L, 3L, 4L, 5L, 6L, 2L}) {
        SCOPED_TRACE(n);
        const std::string ganz = r.readText(n);
        EXPECT_EQ(r.readTextHead(n, 4, puffer), ganz.substr(0, 4));
        EXPECT_EQ(r.readTextHead(n, 100, puffer), ganz);
    }
    EXPECT_EQ(r.readTextHead(5, 4, puffer), "");

    // The text grows complete when the file is written further.
    RandomAccessFile w(dir.file("K.MED"), 64, RandomAccessFile::Mode::Create);
    const RandomAccessFile::Snapshot vorher = w.snapshot(5);
    w.writeText(5, "klmnopqrst");
    EXPECT_EQ(r.readTextHead(5, 4, puffer), "klmn");
    // And is cut off again when the file is put back to its old, shorter length.
    w.restore(vorher);
    EXPECT_EQ(r.readTextHead(5, 4, puffer), "");

    dir.write("D.MED", std::string(64, '\0') + std::string("\x3f\x00", 2) + std::string(62, 'x'));
    RandomAccessFile d(dir.file("D.MED"), 64, RandomAccessFile::Mode::Read);
    EXPECT_THROW(d.readTextHead(2, 4, puffer), Error);
}

// A moved file reads its own file as it did before the move, whatever the object it was moved
// into had read of another, longer file (its size, its read-ahead, its heads, its background
// read); the object moved from is left closed, reading nothing.
TEST(RandomAccessFile, AMovedFileReadsItsOwnFileAndLeavesNothingBehind) {
    TempDir dir;
    // K.MED: record 2 a whole text of 9, record 3 a text of 10 that the file cuts off after 5.
    std::string kurz(64, '\0');
    kurz += std::string("\x09\x00"
                        "abcdefghi",
                        11) +
            std::string(53, '\0');
    kurz += std::string("\x0a\x00"
                        "klmno",
                        7);
    dir.write("K.MED", kurz);
    {
        RandomAccessFile l(dir.file("L.MED"), 64, RandomAccessFile::Mode::Create);
        for (long n = 2; n <= 40; ++n)
            l.writeText(n, "Satz " + std::to_string(n));
    }
    std::string puffer;
    // A reader of L.MED that has read all of it, heads and whole records, in the background.
    const auto lang = [&] {
        RandomAccessFile f(dir.file("L.MED"), 64, RandomAccessFile::Mode::Read);
        f.readAheadInBackground();
        for (long n = 2; n <= 40; ++n) {
            EXPECT_EQ(f.readTextHead(n, 4, puffer), "Satz");
            EXPECT_EQ(f.readTextView(n), "Satz " + std::to_string(n));
        }
        return f;
    };
    const auto kurzLesen = [&](const RandomAccessFile& f) {
        EXPECT_EQ(f.path(), dir.file("K.MED"));
        EXPECT_EQ(f.readTextHead(2, 4, puffer), "abcd");
        EXPECT_EQ(f.readTextHead(3, 4, puffer), "");
        EXPECT_EQ(f.readTextView(2), "abcdefghi");
        EXPECT_EQ(f.readTextView(3), "");
        EXPECT_EQ(f.readText(4), "");
        EXPECT_EQ(f.recordsInFile(), 3);
    };
    const struct {
        const char* weg;
        bool quelleGelesen; // K.MED read before the move
        bool ueberLang;     // moved into the reader of L.MED
    } wege[] = {
        {"into a new object", true, false},
        {"over a reader of a longer file", false, true},
        {"read, over a reader of a longer file", true, true},
    };
    for (const auto& w : wege) {
        SCOPED_TRACE(w.weg);
        RandomAccessFile ziel = lang();
        RandomAccessFile quelle(dir.file("K.MED"), 64, RandomAccessFile::Mode::Read);
        quelle.readAheadInBackground();
        if (w.quelleGelesen) kurzLesen(quelle);
        if (w.ueberLang) {
            ziel = std::move(quelle);
            kurzLesen(ziel);
        } else {
            const RandomAccessFile neu(std::move(quelle));
            kurzLesen(neu);
        }
        EXPECT_FALSE(quelle.exists());
        EXPECT_EQ(quelle.path(), "");
        EXPECT_EQ(quelle.readTextHead(2, 4, puffer), "");
        EXPECT_EQ(quelle.readTextView(2), "");
        EXPECT_EQ(quelle.readCount(), 0);
        EXPECT_EQ(quelle.recordsInFile(), 0);
        EXPECT_THROW(quelle.writeText(2, "x"), Error);
    }
}

TEST(RandomAccessFile, RefusesTextsLongerThanTheRecord) {
    TempDir dir;
    RandomAccessFile f(dir.file("K.MED"), 64, RandomAccessFile::Mode::Create);
    EXPECT_NO_THROW(f.writeText(2, std::string(62, 'a')));
    EXPECT_THROW(f.writeText(2, std::string(63, 'a')), Error);
    EXPECT_EQ(f.readText(2), std::string(62, 'a'));
    EXPECT_THROW(f.readText(0), Error);
}

TEST(RandomAccessFile, FullLibraryRecordRoundTrips) {
    TempDir dir;
    std::string text;
    for (int i = 0; i < 32177; ++i)
        text += static_cast<char>(32 + i % 200);
    RandomAccessFile f(dir.file("DATV1.MED"), 32256, RandomAccessFile::Mode::Create);
    f.writeText(2, text);
    f.writeCount(2);
    EXPECT_EQ(f.readText(2), text);
    EXPECT_EQ(f.readCount(), 2);
}

// Records read one after the other with the reading of the next part on a thread of its own
// give what reads without it give, whole and their heads: across the parts (of 256 records
// here, of 32 heads), with a write of another object to a part already read ahead, a damaged
// record raising at that record, and the file closed while a part is being read.
TEST(RandomAccessFile, ReadAheadInBackgroundReadsWhatPlainReadsRead) {
    velorin::test::HangGuard guard;
    TempDir dir;
    constexpr std::size_t laenge = 4096;
    constexpr long saetze = 1000;
    const auto text = [](long n) {
        return "Satz " + std::to_string(n) + std::string(static_cast<std::size_t>(n % 3000), 'x');
    };
    std::string bytes(laenge * saetze, '\0');
    for (long n = 2; n <= saetze; ++n) {
        const std::string t = text(n);
        const auto at = static_cast<std::size_t>(n - 1) * laenge;
        bytes[at] = static_cast<char>(t.size() & 0xFF);
        bytes[at + 1] = static_cast<char>(t.size() >> 8);
        bytes.replace(at + 2, t.size(), t);
    }
    dir.write("V.MED", bytes);
    RandomAccessFile w(dir.file("V.MED"), laenge, RandomAccessFile::Mode::ReadWrite);
    // Record 600 is changed just before record vor is read, for each vor around the start of
    // the part that holds record 600, which the reader holds read by then (the write waits for
    // the background read); pruefen reads record n with a new reader and checks it against
    // soll.
    const auto mitAenderung = [&](long vonVor, long bisVor, const std::string& wort,
                                  const auto& pruefen) {
        for (long vor = vonVor; vor <= bisVor; ++vor) {
            SCOPED_TRACE(vor);
            RandomAccessFile r(dir.file("V.MED"), laenge, RandomAccessFile::Mode::Read);
            r.readAheadInBackground();
            const std::string neu = wort + std::to_string(vor);
            for (long n = 2; n <= saetze; ++n) {
                if (n == vor) {
                    while (!r.readAheadHolds(600))
                        std::this_thread::yield();
                    w.writeText(600, neu);
                }
                pruefen(r, n, n == 600 ? neu : text(n));
            }
        }
    };
    mitAenderung(512, 518, "neu vor ",
                 [](const RandomAccessFile& r, long n, const std::string& soll) {
                     ASSERT_EQ(r.readTextView(n), soll) << n;
                 });
    // The heads of the records (their first 12 bytes), read ahead 32 at a time.
    std::string puffer;
    mitAenderung(577, 581, "Kopf vor ",
                 [&](const RandomAccessFile& r, long n, const std::string& soll) {
                     ASSERT_EQ(r.readTextHead(n, 12, puffer), soll.substr(0, 12)) << n;
                 });
    w.close();
    // A length word that does not fit its record, in the third part.
    bytes[static_cast<std::size_t>(700 - 1) * laenge + 1] = '\x7f';
    dir.write("V.MED", bytes);
    RandomAccessFile r(dir.file("V.MED"), laenge, RandomAccessFile::Mode::Read);
    r.readAheadInBackground();
    for (long n = 2; n < 700; ++n)
        ASSERT_EQ(r.readTextView(n), text(n)) << n;
    EXPECT_THROW(r.readTextView(700), Error);
    EXPECT_EQ(r.readTextView(701), text(701));
    RandomAccessFile k(dir.file("V.MED"), laenge, RandomAccessFile::Mode::Read);
    k.readAheadInBackground();
    for (long n = 2; n < 700; ++n)
        ASSERT_EQ(k.readTextHead(n, 12, puffer), text(n).substr(0, 12)) << n;
    EXPECT_THROW(k.readTextHead(700, 12, puffer), Error);
    EXPECT_EQ(k.readTextHead(701, 12, puffer), text(701).substr(0, 12));
    // Closed with the next part asked for.
    RandomAccessFile offen(dir.file("V.MED"), laenge, RandomAccessFile::Mode::Read);
    offen.readAheadInBackground();
    EXPECT_EQ(offen.readTextView(2), text(2));
    offen.close();
    EXPECT_EQ(offen.readTextView(3), "");
}

// A read of the read-ahead thread that fails raises at the record it was for, never gives a
// record short or empty: the records before it read as they are, and so do those behind it.
TEST(RandomAccessFile, AReadErrorOfTheReadAheadThreadIsRaised) {
    velorin::test::HangGuard guard;
    TempDir dir;
    constexpr std::size_t laenge = 4096;
    constexpr long saetze = 1000, kaputt = 700;
    const auto text = [](long n) { return "Satz " + std::to_string(n); };
    {
        RandomAccessFile w(dir.file("V.MED"), laenge, RandomAccessFile::Mode::Create);
        w.writeCount(saetze);
        for (long n = 2; n <= saetze; ++n)
            w.writeText(n, text(n));
    }
    const off_t stelle = static_cast<off_t>((kaputt - 1) * laenge);
    velorin::test::preadScheitert = [&](const std::string& p, off_t off, std::size_t count) {
        return p.ends_with("V.MED") && off <= stelle && stelle < off + static_cast<off_t>(count);
    };
    {
        // Whole records, read ahead in parts: the part holding the bad record fails.
        RandomAccessFile r(dir.file("V.MED"), laenge, RandomAccessFile::Mode::Read);
        r.readAheadInBackground();
        long fehler = 0;
        for (long n = 2; n <= saetze && fehler == 0; ++n) {
            try {
                ASSERT_EQ(r.readTextView(n), text(n)) << n;
            } catch (const Error&) {
                fehler = n;
            }
        }
        EXPECT_GT(fehler, 1);
        EXPECT_LE(fehler, kaputt);
        // The heads, read ahead one by one: the bad record's head raises, the next reads.
        RandomAccessFile k(dir.file("V.MED"), laenge, RandomAccessFile::Mode::Read);
        k.readAheadInBackground();
        std::string puffer;
        for (long n = 2; n < kaputt; ++n)
            ASSERT_EQ(k.readTextHead(n, 12, puffer), text(n).substr(0, 12)) << n;
        EXPECT_THROW(k.readTextHead(kaputt, 12, puffer), Error);
        EXPECT_EQ(k.readTextHead(kaputt + 1, 12, puffer), text(kaputt + 1));
    }
    velorin::test::preadScheitert = nullptr;
}

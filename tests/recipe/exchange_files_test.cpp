#include "maintenance/maintenance_fixture.hpp"
#include "recipe/exchange_files.hpp"
#include "recipe_fixture.hpp"

#include <filesystem>
#include <unistd.h>

using namespace velorin;
using namespace velorin::recipe;
using test::feld;

namespace {

const std::string CRLF = "\r\n";

struct ExchangeFilesTest : test::RezeptFixture {
    ExchangeFilesTest() {
        db.DB_ART = store::kRezepturen; // the card shows a new recipe
        db.NEUER_SATZ = 1;
    }

    bool archivieren() {
        auto rec = records();
        return rezeptArchivieren(r, s, common, db, rec);
    }
    bool namen(RezeptNamen befehl) {
        auto rec = records();
        return REZ_NAMEN_WECHSELN(befehl, r, s, common, db, rec);
    }
    void lesen(std::int16_t modus) {
        r.ARCHIV_MODUS = modus;
        Rezeptdateien(r, s, db, common).REZEPT_LESEN();
    }
    std::string f(int k) const { return db.FELD[static_cast<std::size_t>(k)]; }

    // Pfefferminzblätter 10, Kamillenblüten 20.5, Melissenblätter, fein 30.
    void dreiDrogen() {
        eintrag("Pfefferminzbl\xE4tter", "Mentha", "10");
        eintrag("Kamillenbl\xFCten", "Matricaria", "20.5");
        eintrag("Melissenbl\xE4tter, fein", "Melissa off", "30");
    }
    // n entries "Droge <i>" with the second name of namen3(i) and the amount i.
    template <typename F> void drogen(int n, F namen3) {
        for (int i = 1; i <= n; ++i)
            eintrag("Droge " + std::to_string(i), namen3(i), std::to_string(i));
    }
    std::vector<std::string> useZeilen() const {
        std::vector<std::string> zeilen;
        const std::string text = dir.read(kRezeptUse);
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t ende = text.find(CRLF, pos);
            zeilen.push_back(text.substr(pos, ende - pos));
            pos = ende + 2;
        }
        return zeilen;
    }
};

} // namespace

TEST_F(ExchangeFilesTest, ThreeDrugsByteForByteAndReadInBothNameModes) {
    dreiDrogen();
    ASSERT_TRUE(archivieren());
    const std::string use = dir.read(kRezeptUse);
    EXPECT_EQ(use.size(), 302u);
    EXPECT_EQ(use.substr(0, 75), "Pfefferminzbl\xE4tter" + std::string(14, ' ') + " Mentha" +
                                     std::string(26, ' ') + "   10.0 " + CRLF);
    EXPECT_EQ(use.substr(225), CRLF + "M.f.spec." + std::string(57, ' ') + "  60.5 " + CRLF);
    EXPECT_EQ(dir.read(kRezeptSum), "  60.5 \r\n 21 , 0 , 11 , 0 , 0 , 0 \r\n");
    EXPECT_EQ(r.ARCHIV_MODUS, 7);
    EXPECT_EQ(r.REZ_NAMEN_WECHSEL, 0);

    // The second names, the sum two blanks behind "M.f.spec." (width 11).
    EXPECT_EQ(f(8), "Mentha       10.0    ");
    EXPECT_EQ(f(9), "Matricaria   20.5    ");
    EXPECT_EQ(f(10), "Melissa off  30.0    ");
    for (int k = 11; k <= 17; ++k)
        EXPECT_EQ(f(k), "") << k;
    EXPECT_EQ(f(18), "M.f.spec.    60.5 ");

    // F6 on the new recipe: the first names, read again without emptying; the card's boxes.
    ASSERT_TRUE(namen(RezeptNamen::F6));
    EXPECT_EQ(r.ARCHIV_MODUS, 6);
    EXPECT_EQ(f(8), "Pfefferminzbl\xE4tter     10.0    ");
    EXPECT_EQ(f(10), "Melissenbl\xE4tter, fein  30.0    ");
    EXPECT_EQ(f(18), "M.f.spec." + std::string(12, ' ') + "  60.5 ");
    for (int k = 8; k <= 18; ++k)
        EXPECT_EQ(card.form3[k], f(k)) << k;
    EXPECT_EQ(db.REZ_ZEILE[9], "Kamillenbl\xFCten         20.5 ");
    EXPECT_EQ(db.REZ_LINKS[9], db.REZ_ZEILE[9]);
}

// The button switches between the names; on a stored recipe it beeps and the keys do nothing.
TEST_F(ExchangeFilesTest, RecipeNamesCommandActsOnlyOnANewRecipe) {
    dreiDrogen();
    ASSERT_TRUE(archivieren());
    ASSERT_TRUE(namen(RezeptNamen::Knopf));
    EXPECT_EQ(r.ARCHIV_MODUS, 6);
    EXPECT_EQ(r.REZ_NAMEN_WECHSEL, 1);
    ASSERT_TRUE(namen(RezeptNamen::Knopf));
    EXPECT_EQ(r.ARCHIV_MODUS, 7);
    EXPECT_EQ(r.REZ_NAMEN_WECHSEL, 0);
    EXPECT_EQ(card.form3[8], "Mentha       10.0    ");

    db.NEUER_SATZ = 0;
    db.datensatzkarte.feldSetzen(8, "gespeichert");
    for (RezeptNamen befehl : {RezeptNamen::Knopf, RezeptNamen::F6, RezeptNamen::F7})
        EXPECT_FALSE(namen(befehl));
    EXPECT_EQ(services.beeps, 1); // the button only
    EXPECT_EQ(r.ARCHIV_MODUS, 7);
    EXPECT_EQ(db.datensatzkarte.feld(8), "gespeichert");
    db.NEUER_SATZ = 1;
    db.DB_ART = store::kArzneimittel;
    EXPECT_FALSE(namen(RezeptNamen::F6));
}

// A repeat of the entry before it is written once; the sums keep its amount.
TEST_F(ExchangeFilesTest, RepeatsAreWrittenOnceButCounted) {
    eintrag("Arnika", "Arnica", "10");
    eintrag("Arnika", "Arnica", "5");
    eintrag("Salbei", "Salvia", "1");
    eintrag("Salbei", "Salvia", "1");
    eintrag("Salbei", "Salvia", "1");
    eintrag("salbei", "Salvia", "1"); // case counts
    ASSERT_TRUE(archivieren());
    const std::vector<std::string> zeilen = useZeilen();
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[0].substr(66), "  10.0 ");
    EXPECT_EQ(zeilen[1].substr(0, 6) + zeilen[2].substr(0, 6) + zeilen[3].substr(0, 6),
              "SalbeiSalbeisalbei");
    EXPECT_EQ(zeilen[4], "");
    EXPECT_EQ(zeilen[5].substr(66), "  19.0 ");
    EXPECT_EQ(dir.read(kRezeptSum).substr(0, 9), "  19.0 \r\n");
}

// One amount with two decimals gives every amount two; an entry without second name sets
// the flag, shows its first name in mode 7, and its column makes room for that.
TEST_F(ExchangeFilesTest, DecimalsAndAMissingSecondName) {
    eintrag("Arnika", "Arnica", "2.25");
    eintrag("Kamillenbl\xFCten", "", "5");
    eintrag("Salbei", "Salvia", "12.5");
    ASSERT_TRUE(archivieren());
    const std::vector<std::string> zeilen = useZeilen();
    EXPECT_EQ(zeilen[0].substr(66), "   2.25");
    EXPECT_EQ(zeilen[1].substr(33), std::string(33, ' ') + "   5.00");
    EXPECT_EQ(zeilen[2].substr(66), "  12.50");
    EXPECT_EQ(dir.read(kRezeptSum), "  19.75\r\n 14 , 0 , 6 , 0 , 1 , 1 \r\n");
    EXPECT_EQ(f(8), "Arnica           2.25   ");
    EXPECT_EQ(f(9), "Kamillenbl\xFCten   5.00   ");
    EXPECT_EQ(f(18), "M.f.spec." + std::string(5, ' ') + "  19.75");
    lesen(6);
    EXPECT_EQ(f(8), "Arnika           2.25   ");
}

// With exactly eleven entries in the list the sum stands halfway into the second names' room,
// whatever the file holds.
TEST_F(ExchangeFilesTest, ElevenEntries) {
    drogen(11, [](int i) { return "Herba longa " + std::to_string(i); });
    ASSERT_TRUE(archivieren());
    EXPECT_EQ(dir.read(kRezeptSum).substr(9), " 8 , 0 , 14 , 0 , 0 , 0 \r\n");
    const std::string zeile11 = "Herba longa 11  11.0 ";
    EXPECT_EQ(f(18), zeile11 + "   M.f.spec.  " + "  66.0 ");
    s.MERKLISTE_ANZAHL = 12; // the list as it stands when the card reads
    ASSERT_TRUE(namen(RezeptNamen::F7));
    EXPECT_EQ(f(18), zeile11 + "   M.f.spec.     " + "  66.0 ");
}

// 22 entries: the closing text follows the 22nd entry on row 18, after the eleventh entry and
// the 22nd, and the row must go into a record field of 82 characters whatever the widths of
// the two columns: "M.f.spec." and the sum only where both fit whole beside both columns,
// else "M.f.spec." alone, cut where the field ends. The card is then saved as a recipe.
TEST_F(ExchangeFilesTest, TwentyTwoEntriesKeepRowEighteenWithinItsField) {
    struct Fall {
        int links, rechts; // the second-name widths of the two columns
        std::string schluss;
    };
    const std::string mitSumme = "   M.f.spec.  253.0 ";
    const Fall faelle[] = {
        {8, 23, mitSumme},       // 68 characters
        {8, 24, mitSumme},       // a narrow left column leaves room at 24 too
        {22, 23, mitSumme},      // exactly 82
        {23, 23, "  M.f.spec."}, // the sum would make 83
        {26, 21, "  M.f.spec."}, // the sum would make 84
        {30, 30, "  M.f"},       // even "M.f.spec." alone would pass the field's end
    };
    // A second name of exactly the width: the prefix and number, filled up with its letter.
    const auto name = [](const char* vorsilbe, int i, int weite) {
        std::string n = vorsilbe + std::to_string(i);
        return n + std::string(static_cast<std::size_t>(weite) - n.size(), vorsilbe[0]);
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.links) + " / " + std::to_string(fall.rechts));
        s.MERKLISTE_ANZAHL = 0;
        drogen(22, [&](int i) {
            return i <= 11 ? name("Herba ", i, fall.links) : name("Radix ", i, fall.rechts);
        });
        ASSERT_TRUE(archivieren());
        const std::string zeile11 = name("Herba ", 11, fall.links) + "  11.0 ";
        const std::string zeile22 = name("Radix ", 22, fall.rechts) + "  22.0 ";
        EXPECT_EQ(f(18), zeile11 + "   " + zeile22 + fall.schluss);
        for (int k = 8; k <= 18; ++k)
            EXPECT_LE(f(k).size(), 82u) << "row " << k;

        // The recipe card takes the rows as they are: the save refuses none.
        services.messages.clear();
        db.DATEINAMEN_SETZEN();
        db.DATEIPFADE_SETZEN();
        test::createDatabase(db.DATEN_DATEI, db.INDEX_DATEI);
        auto rec = records();
        rec.FELDER_IN_MASKE();
        db.datensatzkarte.feldSetzen(1, "TEE " + std::to_string(fall.links) + "-" +
                                            std::to_string(fall.rechts));
        db.SUCH_NAME = rec.karte().feld(1);
        EXPECT_TRUE(rec.SPEICHERPLATZ_FINDEN());
        EXPECT_EQ(services.texts(), std::vector<std::string>{});
    }
}

// 30 entries: the file holds all, the card the first 22 with their sum; the closing line of
// the file the total.
TEST_F(ExchangeFilesTest, ThirtyEntries) {
    drogen(30, [](int) { return std::string("Herba"); });
    ASSERT_TRUE(archivieren());
    const std::vector<std::string> zeilen = useZeilen();
    ASSERT_EQ(zeilen.size(), 32u);
    EXPECT_EQ(zeilen[29].substr(0, 8), "Droge 30");
    EXPECT_EQ(zeilen[31].substr(66), " 465.0 ");
    EXPECT_EQ(dir.read(kRezeptSum), " 253.0 \r\n 8 , 8 , 5 , 5 , 0 , 0 \r\n");
    EXPECT_EQ(f(18), "Herba  11.0    Herba  22.0    M.f.spec.  253.0 ");
    EXPECT_EQ(f(17), "Herba  10.0    Herba  21.0 ");
}

TEST_F(ExchangeFilesTest, NamesKeepTheirSingleByteCharacters) {
    eintrag("Sch\xF6llkraut", "Chelidonium", "4");
    ASSERT_TRUE(archivieren());
    EXPECT_EQ(useZeilen()[0], "Sch\xF6llkraut" + std::string(21, ' ') + " Chelidonium" +
                                  std::string(21, ' ') + "    4.0 ");
    EXPECT_EQ(dir.read(kRezeptSum), "   4.0 \r\n 11 , 0 , 11 , 0 , 0 , 0 \r\n");
    lesen(6);
    EXPECT_EQ(f(8), "Sch\xF6llkraut   4.0    ");
}

// Files that cannot be written: the old pair stays byte for byte, the error is shown and the
// field buffer is not touched, so no card is filled.
TEST_F(ExchangeFilesTest, UnwritableFilesLeaveTheOldPair) {
    dir.write(kRezeptUse, "alte Rezeptur\r\n");
    dir.write(kRezeptSum, "alte Summe\r\n");
    std::filesystem::permissions(dir.file(kRezeptSum), std::filesystem::perms::owner_read);
    dreiDrogen();
    db.FELD[8] = "Karte";
    EXPECT_FALSE(archivieren());
    EXPECT_EQ(dir.read(kRezeptUse), "alte Rezeptur\r\n");
    EXPECT_EQ(dir.read(kRezeptSum), "alte Summe\r\n");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.substr(0, 7), "Fehler ");
    EXPECT_EQ(services.messages[0].style, 48);
    EXPECT_EQ(f(8), "Karte");
    int dateien = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++dateien;
    }
    EXPECT_EQ(dateien, 2); // no temporary file left

    // A data folder that cannot be written (the superuser writes into any folder).
    std::filesystem::permissions(dir.file(kRezeptSum), std::filesystem::perms::owner_all);
    if (::geteuid() != 0) {
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
        services.messages.clear();
        EXPECT_FALSE(archivieren());
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        EXPECT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(dir.read(kRezeptUse), "alte Rezeptur\r\n");
        EXPECT_EQ(dir.read(kRezeptSum), "alte Summe\r\n");
        EXPECT_EQ(f(8), "Karte");
    }

    // A data folder that is gone.
    db.DATENPFAD_SETZEN(dir.path() + "weg/");
    services.messages.clear();
    EXPECT_FALSE(archivieren());
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(f(8), "Karte");
}

// Missing, short or foreign files: widths 0, "M.f.spec." without sum, never a crash.
TEST_F(ExchangeFilesTest, MissingShortAndForeignFiles) {
    db.FELD[8] = "alt";
    lesen(7);
    EXPECT_EQ(f(8), "");
    EXPECT_EQ(f(18), "M.f.spec.");

    dreiDrogen();
    ASSERT_TRUE(archivieren());
    for (const char* summe :
         {"Hallo Welt\r\n", "  60.5 \r\n", "  60.5 \r\n 21 , 0 , 99 , 0 , 0 , 0 \r\n",
          "  60.5 \r\n 21 , 0 , 11 , 0 , 2 , 0 \r\n", "", "\r\n\r\n"}) {
        SCOPED_TRACE(summe);
        dir.write(kRezeptSum, summe);
        db.FELD[18].clear();
        lesen(7);
        EXPECT_EQ(f(8), "  10.0    ");
        EXPECT_EQ(f(18), "M.f.spec.");
    }
    dir.write(kRezeptSum, "  60.5 \r\n 21 , 0 , 11 , 0 , 0 , 0 \r\n");
    dir.write(kRezeptUse, "abc\nx\n\n");
    db.FELD[18].clear();
    lesen(7);
    EXPECT_EQ(f(8), "abcabc   ");
    EXPECT_EQ(f(9), "xx   ");
    EXPECT_EQ(f(18), "M.f.spec.    60.5 ");
}

// The two files are one: a write stopped at any file operation (killed, or failing as on a
// full disk) leaves, after the next start, both old or both new.
TEST_F(ExchangeFilesTest, ThePairIsReplacedWhole) {
    using test::TestOps;
    dreiDrogen();
    auto schreiben = [&](maintenance::FileOperations& ops) {
        SUMMEN_BILDEN(r, s);
        return Rezeptdateien(r, s, db, common, ops).REZEPT_SCHREIBEN();
    };
    auto frisch = [&] {
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        dir.write(kRezeptUse, "alte Rezeptur\r\n");
        dir.write(kRezeptSum, "alte Summe\r\n");
    };
    auto paar = [&] { return std::pair{dir.read(kRezeptUse), dir.read(kRezeptSum)}; };
    frisch();
    const auto alt = paar();
    TestOps zaehler;
    zaehler.realFlush = false;
    std::vector<TestOps::Op> ops;
    zaehler.before = [&ops](TestOps::Op op) { ops.push_back(op); };
    ASSERT_TRUE(schreiben(zaehler));
    const auto neu = paar();
    ASSERT_NE(neu, alt);

    auto nachDemStart = [&](const std::string& was) {
        SCOPED_TRACE(was);
        services.messages.clear();
        TestOps start;
        maintenance::recoverAtStart(dir.path(), common, start);
        const auto jetzt = paar();
        EXPECT_TRUE(jetzt == alt || jetzt == neu) << jetzt.first << "|" << jetzt.second;
        EXPECT_LE(services.messages.size(), 1u);
    };
    for (const auto& [k, when] : test::killPoints(ops)) {
        frisch();
        test::inChild([&, k = k, when = when] {
            TestOps toedlich;
            toedlich.realFlush = false;
            toedlich.killAt = k;
            toedlich.killWhen = when;
            schreiben(toedlich);
        });
        nachDemStart(test::point(false, k, when));
    }
    for (int op = 0; op < TestOps::kOps; ++op) {
        for (int n = 1; n <= 6; ++n) {
            frisch();
            TestOps fehler;
            fehler.realFlush = false;
            fehler.failAt[static_cast<std::size_t>(op)] = n;
            services.messages.clear();
            const bool ok = schreiben(fehler);
            const auto jetzt = paar();
            // A failed write keeps the old pair in this run already, or says that the next
            // start restores it.
            if (!ok && jetzt != alt) {
                ASSERT_EQ(services.messages.size(), 1u);
                EXPECT_NE(services.messages[0].text.find("beim n\xC3\xA4"
                                                         "chsten Programmstart"),
                          std::string::npos);
            }
            nachDemStart("operation " + std::to_string(op) + " failing at call " +
                         std::to_string(n));
        }
    }
}

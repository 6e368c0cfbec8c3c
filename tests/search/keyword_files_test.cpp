/*
 * Tests the keyword-file loaders: which file name each database kind, set and list number maps to,
 * and how each loader reads a file of fixed-width records into one of two lists. Helpers build
 * such files byte by byte: a first record whose length word holds the entry count, then one record
 * per text. The fixture points the database at a temporary directory, and a recording view notes
 * each list filled and each button greyed. Tests check the lists, the recorded calls, the
 * remembered file name, and that the file is left untouched.
 */
#include "search/keyword_files.hpp"

#include "store/captions.hpp"
#include "store/database.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"
#include "support/progress_recorders.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace velorin;
using search::Stichwortart;

namespace {

using Lines = std::vector<std::string>;

// The two bytes of a 16-bit little-endian word.
std::string word(int value) {
    // Low byte first: 900 (0x384) gives 0x84 then 0x03, and -5 gives 0xFB then 0xFF, its 16-bit
    // two's complement.
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// One record of a keyword file of the given record length: a length word and the text,
// filled with blanks to the record's end.
std::string record(std::size_t length, int lengthWord, const std::string& text) {
    std::string r = word(lengthWord) + text;
    // Pads with blanks or cuts, so every record is exactly length bytes, the two length-word bytes
    // included.
    r.resize(length, ' ');
    return r;
}

// A keyword file: the count, then one record per text, each padded to the full width.
std::string keywordFile(int count, const Lines& texts, std::size_t width = search::INDI_BREITE) {
    // The count record has no text; each text record gets the full width as its length word, so
    // with the default width a record spans INDI_BREITE + 2 bytes.
    std::string bytes = record(width + 2, count, "");
    for (const std::string& t : texts)
        bytes += record(width + 2, static_cast<int>(width), t);
    return bytes;
}

struct KeywordLoaders : ::testing::Test {
    test::TempDir dir;
    store::Database db;
    test::RecordingLists view;
    search::StichwortlistenZustand zustand;
    // Declared after zustand and view, so both are built before lists is constructed over them.
    search::Stichwortlisten lists{zustand, view};

    KeywordLoaders() {
        // Resets the recorded view; it runs before each load in the tests so only that load's
        // calls are seen.
        frisch();
        db.DATENPFAD_SETZEN(dir.path());
        // TCM_OPTION 0 with DB_FAMILIE 1 selects the HOM_ names, as the name table shows.
        db.TCM_OPTION = 0; // HOM
        db.DB_FAMILIE = 1;
    }
    // The lists with an entry of before, no call recorded.
    void frisch() {
        view = test::RecordingLists{};
        // Both lists start with a stale entry, so a test can see which list a loader replaced and
        // that the other kept "alt".
        view.list1 = view.list2 = {"alt"};
    }
};

} // namespace

TEST(KeywordFileNames, FollowKindAndSet) {
    struct Case {
        std::int16_t tcm, nut, familie;
        const char *indi1, *symp1, *indi2, *symp2;
    };
    const Case cases[] = {
        {0, 0, 0, "AYU_INDK.MED", "AYU_SYMP.MED", "REZ_AYU_INDK.MED", "REZ_AYU_SYMP.MED"}, // PHYTO
        {0, 1, 0, "AYU_INDK.MED", "AYU_SYMP.MED", "REZ_AYU_INDK.MED", "REZ_AYU_SYMP.MED"},
        {0, 0, 1, "HOM_INDK.MED", "HOM_SYMP.MED", "REZ_HOM_INDK.MED", "REZ_HOM_SYMP.MED"}, // HOM
        {0, 1, 1, "HOM_INDK.MED", "HOM_SYMP.MED", "REZ_HOM_INDK.MED", "REZ_HOM_SYMP.MED"},
        {1, 0, 0, "AYU_INDK.MED", "AYU_SYMP.MED", "REZ_AYU_INDK.MED", "REZ_AYU_SYMP.MED"}, // AYUR
        {1, 0, 1, "TCM_INDK.MED", "TCM_SYMP.MED", "REZ_TCM_INDK.MED", "REZ_TCM_SYMP.MED"}, // TCM
        {1, 1, 1, "TCM_INDK.MED", "TCM_SYMP.MED", "REZ_TCM_INDK.MED", "REZ_TCM_SYMP.MED"},
        {1, 1, 0, "NUT_INDK.MED", "NUT_SYMP.MED", "REZ_TCM_INDK.MED", "REZ_TCM_SYMP.MED"}, // NUT
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tcm << "/" << c.nut << "/" << c.familie);
        const store::DbSet set = store::dbSet(c.tcm, c.nut, c.familie);
        EXPECT_STREQ(search::stichwortDateiName(1, Stichwortart::Indikation, set), c.indi1);
        EXPECT_STREQ(search::stichwortDateiName(1, Stichwortart::Symptom, set), c.symp1);
        EXPECT_STREQ(search::stichwortDateiName(2, Stichwortart::Indikation, set), c.indi2);
        EXPECT_STREQ(search::stichwortDateiName(2, Stichwortart::Symptom, set), c.symp2);
        // List number 3 gives the ARZ_ files whatever the kind and set.
        EXPECT_STREQ(search::stichwortDateiName(3, Stichwortart::Indikation, set), "ARZ_INDK.MED");
        EXPECT_STREQ(search::stichwortDateiName(3, Stichwortart::Symptom, set), "ARZ_SYMP.MED");
    }
}

TEST_F(KeywordLoaders, EachLoaderLoadsItsFileIntoItsList) {
    struct Case {
        void (*laden)(const store::Database&, search::Stichwortlisten);
        const char* file;
        Stichwortart art;
    };
    const Case cases[] = {
        {search::INDIKAT_INDI, "HOM_INDK.MED", Stichwortart::Indikation},
        {search::INDIKAT_SYMP, "HOM_SYMP.MED", Stichwortart::Symptom},
        {search::INDIKAT_INDI_REZ, "REZ_HOM_INDK.MED", Stichwortart::Indikation},
        {search::INDIKAT_SYMP_REZ, "REZ_HOM_SYMP.MED", Stichwortart::Symptom},
        {search::INDIKAT_INDI_ARZ, "ARZ_INDK.MED", Stichwortart::Indikation},
        {search::INDIKAT_SYMP_ARZ, "ARZ_SYMP.MED", Stichwortart::Symptom},
    };
    for (const Case& c : cases) {
        const bool indi = c.art == Stichwortart::Indikation;
        // All six files exist before any load, so each loader must pick its own; the text is the
        // file name, which identifies where an entry came from.
        dir.write(c.file,
                  keywordFile(2, {c.file}, indi ? search::INDI_BREITE : search::SYMP_BREITE));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const bool indi = c.art == Stichwortart::Indikation;
        frisch();
        c.laden(db, lists);
        // The remembered name is set by symptom loaders as well as indication loaders.
        EXPECT_EQ(zustand.IndikatBank, c.file);
        // Only the indication loaders turn the repertorisation button grey.
        EXPECT_EQ(view.calls, indi ? Lines({"List1:1", "grau"}) : Lines({"List2:1"}));
        EXPECT_EQ(indi ? view.list1 : view.list2, Lines{c.file});
        EXPECT_EQ(indi ? view.list2 : view.list1, Lines{"alt"});
    }
}

TEST_F(KeywordLoaders, AMissingFileGivesAnEmptyListAndStaysMissing) {
    // No file was written: the list is emptied, the name is still remembered, and the loader must
    // not create the file.
    search::INDIKAT_INDI(db, lists);
    EXPECT_EQ(view.calls, Lines({"List1:0", "grau"}));
    EXPECT_EQ(zustand.IndikatBank, "HOM_INDK.MED");
    EXPECT_FALSE(std::filesystem::exists(dir.file("HOM_INDK.MED")));
}

TEST_F(KeywordLoaders, TakeRecordsTwoToTheCountTrimmedAndNotBlank) {
    const std::size_t len = search::INDI_BREITE + 2;
    Lines hundred;
    for (int i = 1; i <= 100; ++i)
        hundred.push_back("WORT " + std::to_string(i));
    struct Case {
        const char* what;
        std::string bytes;
        Lines expected;
    };
    // The count includes the count record: 101 gives records 2 to 101, 1 or less gives none, 3
    // stops after "A" and "B". A length word of 4 keeps "BAUC"; one of 900 exceeds the record, so
    // "B" is skipped while "C" behind it is still read.
    const std::vector<Case> cases = {
        {"file of length 0", "", {}},
        {"a count of 1", keywordFile(1, {"HINTER DER ZAHL"}), {}},
        {"a negative count", keywordFile(-5, {"KOPF"}), {}},
        {"100 keywords", keywordFile(101, hundred), hundred},
        {"blank records and leading blanks",
         keywordFile(5, {"  KOPF", std::string(62, ' '), "HALS  ", "  "}),
         {"KOPF", "HALS"}},
        {"records behind the count", keywordFile(3, {"A", "B", "C", "D"}), {"A", "B"}},
        {"a count past the end of the file", keywordFile(10, {"A", "B"}), {"A", "B"}},
        {"a last record cut short", keywordFile(3, {"A"}) + word(62) + "B", {"A"}},
        {"a shorter length word",
         record(len, 3, "") + record(len, 4, "BAUCH UND MEHR") + record(len, 62, "KOPF"),
         {"BAUC", "KOPF"}},
        {"a length word too long for the record",
         record(len, 4, "") + record(len, 62, "A") + record(len, 900, "B") + record(len, 62, "C"),
         {"A", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("HOM_INDK.MED", c.bytes);
        search::INDIKAT_INDI(db, lists);
        EXPECT_EQ(view.list1, c.expected);
        // The loader may only read; the bytes on disk must match what was written.
        EXPECT_EQ(dir.read("HOM_INDK.MED"), c.bytes) << "the loader changed the file";
    }
}

TEST_F(KeywordLoaders, SymptomFilesHave384ByteRecordsAndKeepTheCase) {
    // A text of full symptom width must survive whole; symptom entries keep lower case and inner
    // commas, only the outer blanks go.
    const std::string lang(search::SYMP_BREITE, 'x');
    dir.write("HOM_SYMP.MED",
              keywordFile(4, {store::utf8ToCp1252("Übelkeit, morgens"), "  kopfweh ", lang},
                          search::SYMP_BREITE));
    search::INDIKAT_SYMP(db, lists);
    EXPECT_EQ(view.list2, Lines({store::utf8ToCp1252("Übelkeit, morgens"), "kopfweh", lang}));
}

TEST_F(KeywordLoaders, AnUnreadableFileGivesAnEmptyListWithoutWaiting) {
    test::HangGuard guard;
    namespace fs = std::filesystem;
    const std::string path = dir.file("HOM_INDK.MED");
    // A directory, a FIFO, a link to /dev/zero and a file without permissions: opening a FIFO for
    // reading blocks without a writer and /dev/zero never ends, so a loader that just reads would
    // hang.
    const std::function<void()> kinds[] = {
        [&] { fs::create_directory(path); },
        [&] { dir.fifo("HOM_INDK.MED"); },
        [&] { fs::create_symlink("/dev/zero", path); },
        [&] {
            dir.write("HOM_INDK.MED", keywordFile(2, {"KOPF"}));
            fs::permissions(path, fs::perms::none);
        },
    };
    for (const auto& make : kinds) {
        make();
        // symlink_status looks at the link itself, so the check below also holds for the /dev/zero
        // link.
        const fs::file_type type = fs::symlink_status(path).type();
        frisch();
        search::INDIKAT_INDI(db, lists);
        EXPECT_EQ(view.calls, Lines({"List1:0", "grau"})) << int(type);
        EXPECT_EQ(fs::symlink_status(path).type(), type);
        // Frees the path for the next kind.
        fs::remove(path);
    }
}

TEST_F(KeywordLoaders, PhytoAndAyurvedaLoadTheSameDrugFiles) {
    dir.write("AYU_INDK.MED", keywordFile(2, {"AKNE"}));
    dir.write("AYU_SYMP.MED", keywordFile(2, {"Akne am Kinn"}, search::SYMP_BREITE));
    // Family 0 with TCM_OPTION 0 or 1 maps to the AYU_ files in the name table.
    db.DB_FAMILIE = 0;
    for (const std::int16_t tcm : {0, 1}) {
        SCOPED_TRACE(tcm == 0 ? "PHYTO" : "AYURVEDA");
        db.TCM_OPTION = tcm;
        frisch();
        search::INDIKAT_INDI(db, lists);
        search::INDIKAT_SYMP(db, lists);
        EXPECT_EQ(view.list1, Lines{"AKNE"});
        EXPECT_EQ(view.list2, Lines{"Akne am Kinn"});
    }
}

TEST(KeywordLists, TheMemoryListsHoldWhatTheLoadersGive) {
    test::TempDir dir;
    store::Database db;
    db.DATENPFAD_SETZEN(dir.path());
    db.DATEINAMEN_SETZEN(); // AYURVEDA
    dir.write("ARZ_INDK.MED", keywordFile(3, {"A", "B"}));
    search::StichwortlistenZustand zustand;
    search::Speicherstichwortlisten memory;
    memory.List2 = {"bleibt"};
    // The memory lists stand in for the view; List2 must keep its entry because only List1 is
    // loaded.
    search::INDIKAT_INDI_ARZ(db, {zustand, memory});
    EXPECT_EQ(memory.List1, Lines({"A", "B"}));
    EXPECT_EQ(memory.List2, Lines{"bleibt"});
    // The indication loader greys the repertorisation button in the memory form too.
    EXPECT_TRUE(memory.command7Grau);
}

/*
 * Checks the keyword builder, which reads fixed-record library data files, gathers indications or
 * marked text from them, sorts them, drops equal neighbours, writes fixed-width keyword files and
 * refills the keyword lists. The KeywordBuilding fixture wires one Common over EscServices to a
 * database rooted in a temporary directory, and to the options, work lines, list state, recording
 * view and recording label that the builder gets by reference. Each test writes data files with
 * database(), calls one builder entry point or the whole rebuild SUCH_INDEX, and then inspects the
 * written bytes, the label's texts, log and times, and the recorded list fills. Esc is simulated
 * through a per-case predicate that EscServices asks at clock readings and yields. The
 * DuplicateRemoval tests call the compaction functions directly on WorkLines.
 */
#include "search/keyword_builder.hpp"

#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"
#include "support/progress_recorders.hpp"
#include "support/sparse_clock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace velorin;
using search::Stichwortart;

namespace {

using Lines = std::vector<std::string>;

// Expectations are given in the encoding the files hold, so an umlaut becomes one byte:
// cp("ÜBELKEIT") is 8 bytes and fits the same width as eight ASCII letters.
std::string cp(const std::string& utf8) {
    return store::utf8ToCp1252(utf8);
}

// The services of the tests, with a hook that presses Esc (sets the abort flag). The hook is
// asked at every yield, and at every reading of the clock, which only the pauses of
// Common::WARTEN do: there it learns that a pause is running.
class EscServices : public test::RecordingServices {
  public:
    // The press comes before the base clock answers, so the abort flag is already set when this
    // reading returns to the pause.
    double now() override {
        press(true);
        return RecordingServices::now();
    }
    // The base yield runs first and the press comes after it, so the flag is seen by whatever the
    // builder checks once the yield returns, with inPause false.
    void yield() override {
        RecordingServices::yield();
        press(false);
    }

    // Answers whether Esc is pressed now; it is pressed once.
    std::function<bool(bool inPause)> pressEsc;
    // Once true, press() does nothing more; tests reset it for each case and assert it afterwards
    // to prove the Esc really happened.
    bool pressed = false;
    // Dereferenced only when the predicate answers yes; the fixture sets it in its constructor
    // before any builder call.
    store::Common* common = nullptr;

  private:
    void press(bool inPause) {
        // With no predicate set, the short-circuit means Esc is never pressed.
        if (!pressed && pressEsc && pressEsc(inPause)) {
            common->ESC_ABBRUCH = 1;
            pressed = true;
        }
    }
};

using Fields = std::map<int, std::string>; // field number to UTF-8 text

// Members are built in declaration order, so services exists before common, and builder comes last
// because it takes references to common, db, options, lines, the lists with their view, and
// label2.
struct KeywordBuilding : ::testing::Test {
    test::TempDir dir;
    EscServices services;
    store::Common common{services, services, services};
    store::Database db;
    settings::Options options;
    search::WorkLines lines;
    search::StichwortlistenZustand lists;
    test::RecordingLists view;
    test::RecordingLabel label2{services.seconds};
    // Which file each fill of the lists came from, and when.
    Lines fills;
    std::vector<double> fillTimes;
    search::KeywordBuilder builder{common, db, options, lines, {lists, view}, label2};

    // The fill hook must be in place before any builder runs, since every test compares the
    // recorded fills.
    KeywordBuilding() {
        view.nachFuellen = [this] { fuellungMerken(); };
        services.common = &common;
        // Each yield gets a small cost of time, which the timing test allows for by accepting a
        // pause of up to 2.1 seconds.
        services.secondsPerYield = 0.001;
        // The data path is set before set() so that DATEINAMEN_SETZEN builds the file names inside
        // the temporary directory.
        db.DATENPFAD_SETZEN(dir.path());
        set(0, 0, 0); // PHYTO
    }

    // IndikatBank names the keyword file the lists were just filled from, so fills reads as a
    // sequence of file names, each with the clock time of the fill.
    void fuellungMerken() {
        fills.push_back(lists.IndikatBank);
        fillTimes.push_back(services.seconds);
    }

    // DATEINAMEN_SETZEN must follow the three flags because the file names depend on them; in the
    // table below, familie 1 with tcm 0 gives the HOM files, while tcm 1 with nut 1 gives the NUT
    // files.
    void set(std::int16_t tcm, std::int16_t nut, std::int16_t familie) {
        db.TCM_OPTION = tcm;
        db.NUT_OPTION = nut;
        db.DB_FAMILIE = familie;
        db.DATEINAMEN_SETZEN();
    }

    // A data file whose records 2, 3, ... hold the fields given, padded to their widths.
    void database(const std::string& name, const std::vector<Fields>& records) {
        // Record 1 is kept for the count, which is written last, so data records start at record
        // 2.
        store::RandomAccessFile f(dir.file(name), store::SATZ_LAENGE,
                                  store::RandomAccessFile::Mode::Create);
        long n = 2;
        for (const Fields& r : records) {
            store::Felder feld;
            // Every field from 1 to BIB_FELDER is written, and a field that is not given becomes
            // all blanks at its width, so each record has the same layout.
            for (int k = 1; k <= store::BIB_FELDER; ++k)
                feld[k] =
                    store::padRight(r.contains(k) ? cp(r.at(k)) : "", store::bibFeld(k).width);
            // The stamp is STEMPEL_LAENGE blanks, because no test looks at it.
            f.writeText(n++, store::bibSatzBilden(feld, std::string(store::STEMPEL_LAENGE, ' ')));
        }
        // The count is the number of the last record, that is the records plus one: medicines()
        // writes four records, n ends at 6 and the count is 5.
        f.writeCount(static_cast<std::int16_t>(n - 1));
    }

    // Finished medicines with repeated indications and symptoms, a deleted record and an
    // empty slot.
    void medicines() {
        // Field 16 repeats Kopf to test de-duplication; the name starting with an asterisk marks
        // the deleted record; the record without field 1 is the empty slot; field 17 also holds
        // indications; field 27 holds the passages between > and <, and "Übelkeit, morgens"
        // appears in two records.
        database("DATV3.MED",
                 {{{1, "Gastrolind"},
                   {16, "Kopf, Kopf, Kopf, Hals,"},
                   {27, "Text >Kopfweh< mehr >Übelkeit, morgens<"}},
                  {{1, "*Alt"}, {16, "Gelöscht,"}, {27, ">Gelöscht<"}},
                  {{16, "Leer,"}, {27, ">Leer<"}},
                  {{1, "Beta"}, {17, "Übelkeit,"}, {27, ">kopfweh< >Übelkeit, morgens<"}}});
    }

    // The keywords of a keyword file as the loaders read them.
    Lines keywords(const std::string& file, Stichwortart art) const {
        // Reading back through the loader compares content without depending on record layout.
        return search::stichworteLesen(dir.file(file), art);
    }

    bool exists(const std::string& file) const { return std::filesystem::exists(dir.file(file)); }
};

// A keyword file holding the keywords given, as a builder writes it.
std::string keywordFile(const Lines& words, Stichwortart art) {
    // The width depends on the kind: 62 for indications and 382 for symptoms, as the byte checks
    // below show.
    const std::size_t width = search::stichwortBreite(art);
    // The header holds the keyword count plus one, so keywordFile({"ALT"}, ...) stores a count of
    // 2.
    std::string bytes = search::stichwortKopf(static_cast<std::int16_t>(words.size() + 1), width);
    for (const std::string& w : words)
        search::stichwortSatzAnhaengen(bytes, w, width);
    return bytes;
}

// Two bytes of a 16-bit little-endian word.
std::string word(int value) {
    // The low byte comes first: word(382) gives the bytes 126 and 1, because 382 = 256 + 126.
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

} // namespace

// The old file holds ten keywords and the new one three, so an equal byte string proves the file
// is replaced as a whole and not overwritten in place.
TEST_F(KeywordBuilding, WritesSortedUniqueUpperCaseIndicationsInFixedRecords) {
    medicines();
    dir.write("ARZ_INDK.MED", keywordFile(Lines(10, "ALT"), Stichwortart::Indikation));
    builder.SUCHINDEX_INDI_ARZ();

    // Record 1: the count (keywords + 1) and blanks; then a length word of 62 and the keyword
    // padded with blanks. The longer old file is gone.
    const std::string pad62 = std::string(62, ' ');
    // Four records of 2 + 62 bytes each: the header with the count 4 (three keywords plus one) and
    // blanks, then HALS, KOPF and ÜBELKEIT in sorted order, each behind its length word.
    const std::string expected = word(4) + pad62 +                           //
                                 word(62) + ("HALS" + pad62).substr(0, 62) + //
                                 word(62) + ("KOPF" + pad62).substr(0, 62) + //
                                 word(62) + (cp("ÜBELKEIT") + pad62).substr(0, 62);
    EXPECT_EQ(dir.read("ARZ_INDK.MED"), expected);
    // list1 shows the list as reloaded after the file was written.
    EXPECT_EQ(view.list1, Lines({"HALS", "KOPF", cp("ÜBELKEIT")}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(KeywordBuilding, WritesSymptomsWithTheirCaseInFixedRecords) {
    medicines();
    builder.SUCHINDEX_SYMP_ARZ();

    const std::string bytes = dir.read("ARZ_SYMP.MED");
    // Four records of 2 + 382 bytes: the header and three symptoms. The deleted record and the
    // empty slot give nothing, and the second "Übelkeit, morgens" is dropped.
    ASSERT_EQ(bytes.size(), 4u * 384);
    EXPECT_EQ(bytes.substr(0, 384), word(4) + std::string(382, ' '));
    Lines words;
    for (std::size_t at = 384; at < bytes.size(); at += 384) {
        EXPECT_EQ(bytes.substr(at, 2), word(382));
        words.push_back(store::trimTrailingBlanks(bytes.substr(at + 2, 382)));
    }
    // Kopfweh and kopfweh both stay: the duplicate test counts case, the sort does not.
    ASSERT_EQ(words.size(), 3u);
    // The order of Kopfweh and kopfweh is left open because the sort treats them as equal.
    EXPECT_TRUE(std::is_permutation(words.begin(), words.begin() + 2,
                                    Lines({"Kopfweh", "kopfweh"}).begin()));
    EXPECT_EQ(words[2], cp("Übelkeit, morgens"));
    EXPECT_EQ(view.list2, words);
}

// Counts of 0 and 1 both mean that nothing follows the header, and each must give a file holding
// only the header with the count 1.
TEST_F(KeywordBuilding, AnEmptyDatabaseGivesAFileWithoutKeywords) {
    for (const int count : {0, 1}) {
        SCOPED_TRACE(count);
        // One record of zeros behind the count word, so the file is as long as one record.
        dir.write("DATV3.MED", word(count) + std::string(store::SATZ_LAENGE - 2, '\0'));
        dir.write("ARZ_INDK.MED", keywordFile({"ALT"}, Stichwortart::Indikation));
        builder.SUCHINDEX_INDI_ARZ();
        EXPECT_EQ(dir.read("ARZ_INDK.MED"), word(1) + std::string(62, ' '));
        EXPECT_TRUE(view.list1.empty());
    }
}

// One record with four indication words. The number in the reading line counts the lines gathered
// so far, so Gastrolind's four indications give 4, and the name is padded to 32 characters, as 10
// + 22 shows.
TEST_F(KeywordBuilding, ShowsEachPhaseAndPausesTwoSecondsBetweenThem) {
    database("DATV3.MED", {{{1, "Gastrolind"}, {16, "Kopf, Kopf, Kopf, Hals,"}}});
    builder.SUCHINDEX_INDI_ARZ();
    const std::string name = "Gastrolind" + std::string(22, ' ');
    EXPECT_EQ(label2.log,
              Lines({"", "[v]", "[l]", " Lese Indikation...4 von Arzneimittel..." + name + " ",
                     "[c]", " Indikationen werden sortiert ", " Prüfe von Satz  1  bis  4  ",
                     " Prüfe von Satz  2  bis  3  ", " Schreibe Indikations-Stichwortliste ",
                     " Indikations-Stichwortliste ist aktualisiert "}));
    // Reading to sorting, compaction to writing, writing to the end text, end text to the
    // reload: a pause of two seconds each, besides a few yields.
    const auto& t = label2.times;
    // t is indexed like the label's texts: t[1] is the reading line, t[2] sorting, t[4] the last
    // compaction line, t[5] writing and t[6] the end text.
    for (const auto& [from, to] : {std::pair{t[1], t[2]}, {t[4], t[5]}, {t[5], t[6]}}) {
        EXPECT_GE(to - from, 2.0);
        EXPECT_LT(to - from, 2.1);
    }
    ASSERT_EQ(fillTimes.size(), 1u);
    // The one fill of the lists comes two seconds after the end text.
    EXPECT_NEAR(fillTimes[0] - t[6], 2.0, 0.01);
    // At the end the work lines are emptied and the busy state is released.
    EXPECT_EQ(lines.ZZ, 0);
    EXPECT_FALSE(common.beschaeftigt());
}

// Shown only now and then, the reading line still stands on the last record's line, with the
// count of all lines, when the pause after the reading begins; the first record's line shows at
// once.
TEST_F(KeywordBuilding, ProgressShownNowAndThenEndsOnTheLastRecordsLine) {
    // Thirty records with one indication each, so the reading line for the last record reads 30.
    std::vector<Fields> records;
    for (int n = 1; n <= 30; ++n)
        records.push_back({{1, "Mittel " + std::to_string(n)}, {16, "Kopf,"}});
    database("DATV3.MED", records);
    test::SeltenerFortschritt selten(services, 4);
    // The replacement clock makes progress due only now and then; it lives on this test's stack.
    common.clock = &selten;
    builder.SUCHINDEX_INDI_ARZ();
    const auto lesen = [](const std::string& t) { return t.starts_with(" Lese Indikation..."); };
    const auto sortieren =
        std::find(label2.texts.begin(), label2.texts.end(), " Indikationen werden sortiert ");
    ASSERT_NE(sortieren, label2.texts.end());
    const auto erste = std::find_if(label2.texts.begin(), sortieren, lesen);
    ASSERT_NE(erste, sortieren);
    const std::string leer(23, ' ');
    // The first record's line appears even though progress is rarely due; "Mittel 1" (8
    // characters) plus one blank and 23 blanks makes the padded name 32 characters long.
    EXPECT_EQ(*erste, " Lese Indikation...1 von Arzneimittel...Mittel 1 " + leer + " ");
    EXPECT_EQ(sortieren[-1], " Lese Indikation...30 von Arzneimittel...Mittel 30" + leer + " ");
    // Fewer than half of the thirty reading lines are shown, which proves the progress is thinned
    // out.
    EXPECT_LT(std::count_if(erste, sortieren, lesen), 15);
}

// Progress never due, as between two showings on the desktop: in a whole rebuild, the
// indication builder's reading and the symptom builder's pass over what that reading kept each
// end on the line of the last record.
TEST_F(KeywordBuilding, ARebuildWithoutDueProgressStillShowsEachPassesLastRecord) {
    std::vector<Fields> records;
    for (int n = 1; n <= 12; ++n)
        records.push_back({{1, "Mittel " + std::to_string(n)}, {16, "Kopf,"}, {27, ">Sym<"}});
    database("DATV3.MED", records);
    test::SeltenerFortschritt selten(services);
    // The clock given here stays local to the test, so the line after the rebuild points common
    // back at services before selten goes out of scope.
    common.clock = &selten;
    builder.SUCH_INDEX();
    common.clock = &services;
    // A count above zero shows that the builders really asked the replacement clock, so the
    // last-record lines below are not shown merely because progress was due.
    EXPECT_GT(selten.gefragt, 0);
    Lines letzte;
    for (const std::string& t : label2.texts)
        if (t.starts_with(" Lese ") && t.find("Mittel 12") != std::string::npos)
            letzte.push_back(t.substr(0, t.find("...")));
    // Under PHYTO, the symptom builder's pass over the same records is labelled as reading marked
    // text, and each of the two passes shows record 12.
    EXPECT_EQ(letzte, Lines({" Lese Indikation", " Lese markierten Text"}));
}

TEST_F(KeywordBuilding, ASymptomBuilderHidesTheProgressLineAtTheEnd) {
    medicines();
    builder.SUCHINDEX_SYMP_ARZ();
    // The last five log entries: the writer's text, the end text, then the entries that empty and
    // hide the line.
    const Lines tail(label2.log.end() - 5, label2.log.end());
    EXPECT_EQ(tail, Lines({" Schreibe Stichwortliste ", " Stichwortliste ist aktualisiert ", "[h]",
                           "", "[l]"}));
}

TEST_F(KeywordBuilding, TheWordsOfTheProgressLineFollowBuilderAndSet) {
    // Fields 8 to 25 all hold a word, so whichever field a builder takes its indications from is
    // never empty, and field 27 gives each symptom builder a passage.
    const Fields probe = {{1, "Probe"}, {27, ">Sym<"}};
    Fields indikationen = probe;
    for (int k = 8; k <= 25; ++k)
        indikationen[k] = "Wort" + std::to_string(k) + ",";
    // The same one-record file under every data-file name, so each builder in the table finds a
    // readable file.
    for (const char* file : {"DATV1.MED", "DATV2.MED", "DATV1.HOM", "DATV2.HOM", "DATV1.TCM",
                             "DATV2.TCM", "DATV1.NUT", "DATV3.MED"})
        database(file, {indikationen});

    using Builder = void (search::KeywordBuilder::*)();
    using B = search::KeywordBuilder;
    struct Set {
        std::int16_t tcm, nut, familie;
    };
    const Set phyto{0, 0, 0}, hom{0, 0, 1}, ayur{1, 0, 0}, tcm{1, 0, 1}, nut{1, 1, 0};
    const char* indi = " Lese Indikation...";
    const char* symptom = " Lese Symptom...";
    const char* markiert = " Lese markierten Text...";
    const char* indiSort = " Indikationen werden sortiert ";
    const char* sympSort = "Symptome werden sortiert ";
    const char* markSort = "Markierte Texte werden sortiert ";
    const char* indiSchreib = " Schreibe Indikations-Stichwortliste ";
    const char* sympSchreib = " Schreibe Symptom-Stichwortliste ";
    const char* schreib = " Schreibe Stichwortliste ";
    struct Case {
        Set set;
        Builder builder;
        const char* file;
        const char* lesen;
        const char* objekt;
        const char* sortieren;
        const char* schreiben;
    };
    const Case cases[] = {
        {hom, &B::SUCHINDEX_INDI_ARZ, "ARZ_INDK.MED", indi, " von Arzneimittel...", indiSort,
         indiSchreib},
        {hom, &B::SUCHINDEX_SYMP_ARZ, "ARZ_SYMP.MED", markiert, " von Arzneimittel...", markSort,
         schreib},
        {hom, &B::SUCHINDEX_INDI_REZ, "REZ_HOM_INDK.MED", indi, " von Komplexmittel...", indiSort,
         indiSchreib},
        {tcm, &B::SUCHINDEX_INDI_REZ, "REZ_TCM_INDK.MED", indi, " von TCM-Rezeptur...", indiSort,
         indiSchreib},
        {nut, &B::SUCHINDEX_INDI_REZ, "REZ_TCM_INDK.MED", indi, " von TCM-Rezeptur...", indiSort,
         indiSchreib},
        {phyto, &B::SUCHINDEX_INDI_REZ, "REZ_AYU_INDK.MED", indi, " von Rezeptur...", indiSort,
         indiSchreib},
        {hom, &B::SUCHINDEX_SYMP_REZ, "REZ_HOM_SYMP.MED", symptom, " von Komplexmittel...",
         sympSort, sympSchreib},
        {tcm, &B::SUCHINDEX_SYMP_REZ, "REZ_TCM_SYMP.MED", markiert, " von TCM-Rezeptur...",
         markSort, schreib},
        {ayur, &B::SUCHINDEX_SYMP_REZ, "REZ_AYU_SYMP.MED", markiert, " von Rezeptur...", markSort,
         schreib},
        {hom, &B::SUCHINDEX_INDI, "HOM_INDK.MED", indi, " von Einzelmittel...", indiSort,
         indiSchreib},
        {tcm, &B::SUCHINDEX_INDI, "TCM_INDK.MED", indi, " von TCM-Droge...", indiSort, indiSchreib},
        {nut, &B::SUCHINDEX_INDI, "NUT_INDK.MED", indi, " von Nutriment...", indiSort, indiSchreib},
        {ayur, &B::SUCHINDEX_INDI, "AYU_INDK.MED", indi, " von Droge...", indiSort, indiSchreib},
        {hom, &B::SUCHINDEX_SYMP, "HOM_SYMP.MED", symptom, " von Einzelmittel...", sympSort,
         sympSchreib},
        {tcm, &B::SUCHINDEX_SYMP, "TCM_SYMP.MED", markiert, " von TCM-Droge...", markSort, schreib},
        {nut, &B::SUCHINDEX_SYMP, "NUT_SYMP.MED", markiert, " von Nutriment...", markSort, schreib},
        {phyto, &B::SUCHINDEX_SYMP, "AYU_SYMP.MED", markiert, " von Droge...", markSort, schreib},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " " << c.objekt);
        set(c.set.tcm, c.set.nut, c.set.familie);
        // Removing the target first lets exists() prove that this builder wrote it.
        std::filesystem::remove(dir.file(c.file));
        label2.texts.clear();
        (builder.*c.builder)();
        ASSERT_TRUE(services.messages.empty());
        EXPECT_EQ(lists.IndikatBank, c.file);
        EXPECT_TRUE(exists(c.file));
        ASSERT_GE(label2.texts.size(), 6u);
        const std::string& lesen = label2.texts[1];
        EXPECT_TRUE(lesen.starts_with(c.lesen)) << lesen;
        // The name "Probe" is padded to 32 characters and followed by the closing blank, which
        // makes 28 blanks.
        EXPECT_TRUE(lesen.ends_with(c.objekt + std::string("Probe") + std::string(28, ' ')))
            << lesen;
        EXPECT_EQ(label2.texts[2], c.sortieren);
        // The writer's text, then the end text; a symptom builder then empties the line.
        const bool indikation = std::string(c.sortieren) == indiSort;
        const Lines ende = indikation
                               ? Lines{c.schreiben, " Indikations-Stichwortliste ist aktualisiert "}
                               : Lines{c.schreiben, " Stichwortliste ist aktualisiert ", ""};
        EXPECT_EQ(Lines(label2.texts.end() - static_cast<long>(ende.size()), label2.texts.end()),
                  ende);
    }
}

// Each case chooses the moment of Esc from the label's current text and from whether a pause is
// running; only an Esc after the writing has finished leaves the new file.
TEST_F(KeywordBuilding, EscStopsTheBuilderInEachPhase) {
    const std::string schreiben = " Schreibe Indikations-Stichwortliste ";
    struct Case {
        const char* phase;
        std::function<bool(const std::string& label, bool inPause)> when;
        bool newFile;       // else the old file stays byte for byte
        const char* before; // the start of the text shown last before the end text
    };
    // Reading: the first yield outside a pause before any compaction line, which falls on the
    // first record "Eins" with its three lines.
    const Case cases[] = {
        {"reading", [](const std::string& l, bool p) { return !p && !l.starts_with(" Pr"); }, false,
         " Lese Indikation...3 von Arzneimittel...Eins "},
        // No compaction after the sort.
        {"pause before sorting",
         [](const std::string& l, bool p) { return p && l.starts_with(" Lese"); }, false,
         " Indikationen werden sortiert "},
        {"compaction", [](const std::string& l, bool p) { return !p && l.starts_with(" Prüfe"); },
         false, " Prüfe von Satz "},
        {"pause before writing",
         [](const std::string& l, bool p) { return p && l.starts_with(" Prüfe"); }, false,
         " Prüfe von Satz "},
        {"writing", [&](const std::string& l, bool p) { return !p && l == schreiben; }, false,
         schreiben.c_str()},
        {"pause after writing", [&](const std::string& l, bool p) { return p && l == schreiben; },
         true, schreiben.c_str()},
    };
    // Both records give BAUCH, HALS and KOPF once the repeated Kopf is dropped.
    const std::string old = keywordFile({"ALT"}, Stichwortart::Indikation);
    database("DATV3.MED",
             {{{1, "Eins"}, {16, "Kopf, Kopf, Hals,"}}, {{1, "Zwei"}, {16, "Kopf, Bauch,"}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        // The old file is restored for each case, so the byte-for-byte check always compares
        // against the same content.
        dir.write("ARZ_INDK.MED", old);
        services.pressed = false;
        // The predicate looks at label2.text at the moment of the press, not when the case is set
        // up.
        services.pressEsc = [&](bool inPause) { return c.when(label2.text, inPause); };
        builder.SUCHINDEX_INDI_ARZ();
        ASSERT_TRUE(services.pressed);

        const Lines fresh = {"BAUCH", "HALS", "KOPF"};
        EXPECT_EQ(keywords("ARZ_INDK.MED", Stichwortart::Indikation),
                  c.newFile ? fresh : Lines{"ALT"});
        if (!c.newFile) {
            EXPECT_EQ(dir.read("ARZ_INDK.MED"), old);
        }
        EXPECT_EQ(view.list1, c.newFile ? fresh : Lines{"ALT"});
        ASSERT_GE(label2.texts.size(), 2u);
        // The last text is the abort text, so end()[-2] is the phase that was running when Esc
        // came.
        EXPECT_TRUE(label2.texts.end()[-2].starts_with(c.before)) << label2.texts.end()[-2];
        EXPECT_EQ(label2.log.back(), std::string("") + search::kRoutineAbgebrochen);
        // After an abort the flag is cleared, the busy state is released and the work lines are
        // emptied, so a later run starts clean.
        EXPECT_EQ(common.ESC_ABBRUCH, 0);
        EXPECT_FALSE(common.beschaeftigt());
        EXPECT_EQ(lines.ZZ, 0);
        EXPECT_TRUE(lines.SORTIER_ZEILEN[1].empty());
        EXPECT_TRUE(services.messages.empty());
    }
}

// Three data files, so the rebuild finds every library present; only the recipes' indication file
// starts from the old content.
TEST_F(KeywordBuilding, EscStopsOnlyTheRunningBuilderOfARebuild) {
    medicines();
    database("DATV2.MED", {{{1, "Tee"}, {19, "Husten,"}, {27, ">trockener Husten<"}},
                           {{1, "Tee 2"}, {19, "Schnupfen,"}}});
    database("DATV1.MED", {{{1, "Kamille"}, {8, "Blähungen,"}, {27, ">Völlegefühl<"}}});
    const std::string old = keywordFile({"ALT"}, Stichwortart::Indikation);
    dir.write("REZ_AYU_INDK.MED", old);

    struct Case {
        const char* phase;
        const char* builder; // the file of the builder that gets the Esc
        std::function<bool(const std::string& label, bool inPause)> when;
    };
    const Case cases[] = {
        // The recipes' indication file stays; the rest is built.
        {"reading", "REZ_AYU_INDK.MED", [](const std::string&, bool p) { return !p; }},
        // Esc in the closing pause, behind the end text, reaches no other builder either.
        {"closing pause", "ARZ_INDK.MED",
         [](const std::string& l, bool p) { return p && l.ends_with("ist aktualisiert "); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        services.pressed = false;
        // Esc is pressed only while lists.IndikatBank names the chosen builder's file, so no other
        // builder can trigger it.
        services.pressEsc = [&](bool inPause) {
            return lists.IndikatBank == c.builder && c.when(label2.text, inPause);
        };
        fills.clear();
        builder.SUCH_INDEX();
        ASSERT_TRUE(services.pressed);
        // Every builder fills the lists in both cases, which shows that the rebuild goes on after
        // the stopped builder.
        EXPECT_EQ(fills,
                  Lines({"ARZ_INDK.MED", "ARZ_SYMP.MED", "REZ_AYU_INDK.MED", "REZ_AYU_SYMP.MED",
                         "AYU_INDK.MED", "AYU_SYMP.MED", "AYU_INDK.MED", "AYU_SYMP.MED"}));
        const bool reading = std::string(c.phase) == "reading";
        // Esc while reading keeps the old recipes' file byte for byte; Esc in the closing pause
        // comes after the file is written, so the new keywords stand.
        if (reading) {
            EXPECT_EQ(dir.read("REZ_AYU_INDK.MED"), old);
        } else {
            EXPECT_EQ(keywords("REZ_AYU_INDK.MED", Stichwortart::Indikation),
                      Lines({"HUSTEN", "SCHNUPFEN"}));
        }
        EXPECT_EQ(keywords("ARZ_INDK.MED", Stichwortart::Indikation),
                  Lines({"HALS", "KOPF", cp("ÜBELKEIT")}));
        EXPECT_EQ(keywords("REZ_AYU_SYMP.MED", Stichwortart::Symptom), Lines{"trockener Husten"});
        EXPECT_EQ(view.list1, Lines{cp("BLÄHUNGEN")});
        EXPECT_EQ(view.list2, Lines{cp("Völlegefühl")});
        // Only the Esc during reading shows the abort text; the one in the closing pause leaves no
        // text behind.
        EXPECT_EQ(std::count(label2.texts.begin(), label2.texts.end(), search::kRoutineAbgebrochen),
                  reading ? 1 : 0);
        EXPECT_EQ(common.ESC_ABBRUCH, 0);
        // Prepare the next case: the recipes' indications are built fresh again.
        dir.write("REZ_AYU_INDK.MED", old);
        label2.texts.clear();
    }
}

// In a rebuild each database is read once: the symptom builder takes the passages its
// indication builder cut in the same pass, and still shows its progress record by record. A
// symptom builder on its own, or after an indication pass stopped with Esc, reads the file.
TEST_F(KeywordBuilding, ARebuildReadsEachDatabaseOnce) {
    // The deleted record "*Alt" must not give its passage in either case.
    const std::vector<Fields> vorher = {
        {{1, "Kamille"}, {8, "Blähungen,"}, {27, ">Völlegefühl<"}},
        {{1, "*Alt"}, {27, ">Gelöscht<"}},
        {{1, "Salbei"}, {8, "Husten,"}, {27, ">Halsweh< und >Heiserkeit<"}}};
    const std::vector<Fields> nachher = {{{1, "Kamille"}, {8, "Blähungen,"}, {27, ">Neu<"}}};
    for (const bool escImLesen : {false, true}) {
        SCOPED_TRACE(escImLesen ? "Esc while the indications are read" : "whole rebuild");
        database("DATV1.MED", vorher);
        label2.texts.clear();
        services.pressed = false;
        services.pressEsc = [&](bool inPause) {
            return escImLesen && !inPause && lists.IndikatBank == "AYU_INDK.MED";
        };
        // The data file changes once the indication builder has ended, before the symptom
        // builder starts.
        view.nachFuellen = [&] {
            fuellungMerken();
            // Rewriting the data file after the indication fill tells a reused pass (old passages)
            // apart from a fresh read ("Neu").
            if (lists.IndikatBank == "AYU_INDK.MED") database("DATV1.MED", nachher);
        };
        builder.SUCH_INDEX();
        // The hook is reset because the lambda captures the loop's locals by reference and would
        // otherwise keep rewriting the data file.
        view.nachFuellen = [this] { fuellungMerken(); };
        EXPECT_EQ(keywords("AYU_SYMP.MED", Stichwortart::Symptom),
                  escImLesen ? Lines{"Neu"} // the file as it stands, read anew
                             : Lines({"Halsweh", "Heiserkeit", cp("Völlegefühl")}));
        // "Kamille" has 7 characters, and 25 blanks pad it to 32. The line for record 1 must
        // appear exactly once, which shows the reused pass still reports progress record by
        // record.
        const std::string objekt = " von Droge..." + std::string("Kamille") + std::string(25, ' ');
        EXPECT_EQ(std::count(label2.texts.begin(), label2.texts.end(),
                             " Lese markierten Text...1" + objekt + " "),
                  1);
    }
    // With no predicate, no Esc can come, so the symptom builder on its own runs to the end and
    // reads the current file.
    services.pressEsc = nullptr;
    database("DATV1.MED", nachher);
    builder.SUCHINDEX_SYMP();
    EXPECT_EQ(keywords("AYU_SYMP.MED", Stichwortart::Symptom), Lines{"Neu"});
}

TEST_F(KeywordBuilding, AMissingDatabaseIsReportedByEachBuilderThatNeedsIt) {
    database("DATV2.MED", {{{1, "Tee"}, {19, "Husten,"}, {27, ">Husten<"}}});
    database("DATV1.MED", {{{1, "Kamille"}, {8, "Blähungen,"}, {27, ">Blähungen<"}}});
    builder.SUCH_INDEX();
    // DATV3.MED is missing, and both the indication builder and the symptom builder that need it
    // report this; no keyword file is written for them.
    ASSERT_EQ(services.messages.size(), 2u);
    for (const auto& m : services.messages) {
        EXPECT_EQ(m.text, "Datei nicht vorhanden");
        EXPECT_EQ(m.style, 48);
        EXPECT_EQ(m.title, " Velorin");
    }
    EXPECT_FALSE(exists("ARZ_INDK.MED"));
    EXPECT_FALSE(exists("ARZ_SYMP.MED"));
    // The builders of the missing library leave no fill, while those of the libraries present go
    // on.
    EXPECT_EQ(fills, Lines({"REZ_AYU_INDK.MED", "REZ_AYU_SYMP.MED", "AYU_INDK.MED", "AYU_SYMP.MED",
                            "AYU_INDK.MED", "AYU_SYMP.MED"}));
    EXPECT_EQ(keywords("REZ_AYU_INDK.MED", Stichwortart::Indikation), Lines{"HUSTEN"});
    EXPECT_FALSE(common.beschaeftigt());
}

TEST_F(KeywordBuilding, AReadErrorKeepsTheOldFileAndTheRebuildGoesOn) {
    database("DATV3.MED", {{{1, "Eins"}, {16, "Kopf,"}, {27, ">Kopf<"}},
                           {{1, "Zwei"}, {16, "Hals,"}, {27, ">Hals<"}}});
    // Record 3 gets a length word that does not fit the record.
    std::string bytes = dir.read("DATV3.MED");
    // Records are numbered from 1, so byte offset 2 * SATZ_LAENGE is the start of record 3, the
    // second data record; its length word is made 0xFFFF.
    bytes[2 * store::SATZ_LAENGE] = '\xff';
    bytes[2 * store::SATZ_LAENGE + 1] = '\xff';
    dir.write("DATV3.MED", bytes);
    const std::string old = keywordFile({"ALT"}, Stichwortart::Indikation);
    dir.write("ARZ_INDK.MED", old);

    builder.SUCHINDEX_INDI_ARZ();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.starts_with("Fehler 321 - "))
        << services.messages[0].text;
    EXPECT_EQ(services.messages[0].style, 48);
    // The failed read leaves the old file and the old list, and the busy state and work lines are
    // cleared as after Esc.
    EXPECT_EQ(dir.read("ARZ_INDK.MED"), old);
    EXPECT_EQ(view.list1, Lines{"ALT"});
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_EQ(lines.ZZ, 0);
    EXPECT_TRUE(lines.SORTIER_ZEILEN[1].empty());

    // Within a rebuild the next builder still runs (and meets the same record).
    services.messages.clear();
    fills.clear();
    builder.SUCH_INDEX();
    // Two builders each for the two missing kinds, plus the two builders that meet the bad record.
    EXPECT_EQ(services.messages.size(), 2u + 4u); // kinds 2 and 1 are missing here
    EXPECT_EQ(fills, Lines({"ARZ_INDK.MED", "ARZ_SYMP.MED", "AYU_INDK.MED", "AYU_SYMP.MED"}));
}

TEST_F(KeywordBuilding, AReadOnlyKeywordFileSurvivesARebuildWithTheMessage) {
    medicines();
    const std::string old = keywordFile({"ALT"}, Stichwortart::Indikation);
    dir.write("ARZ_INDK.MED", old);
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
    // Only read permissions, so writing the keyword file fails and the builder must report it.
    std::filesystem::permissions(dir.file("ARZ_INDK.MED"), readOnly);

    builder.SUCHINDEX_INDI_ARZ();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "Fehler 70 - Zugriff verweigert (" + dir.file("ARZ_INDK.MED") + ")");
    EXPECT_EQ(dir.read("ARZ_INDK.MED"), old);
    // The permissions are unchanged after the run, so the builder leaves the file's mode as it
    // found it.
    EXPECT_EQ(std::filesystem::status(dir.file("ARZ_INDK.MED")).permissions(), readOnly);
    EXPECT_EQ(view.list1, Lines{"ALT"});
    EXPECT_FALSE(common.beschaeftigt());
}

namespace {

// FNV-1a over bytes, continuing from h: a fingerprint of files whose bytes must not change.
std::uint64_t fingerprint(std::string_view bytes, std::uint64_t h = 14695981039346656037ull) {
    // The hash carries on from h, so several files fold into one value and their order matters.
    for (const char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

} // namespace

// A rebuild of every set over libraries of random text made of the pieces that the extraction
// rules look at (commas and blanks, digits and points, brackets, list marks, slashes before
// umlauts, marks of deleted and marked text, control characters) writes the very bytes it
// always wrote. The fingerprints were taken from the builders that extracted character by
// character.
TEST_F(KeywordBuilding, RebuildsOfMixedLibrariesKeepEveryByteOfTheirFiles) {
    // Pieces that the extraction rules react to, so random records exercise the edge cases
    // together.
    static const char* const stuecke[] = {
        "Kopf", "kopf", "HALS", "Übelkeit", "Magen", "ß",   "äh", ", ", ",",   " ",
        "  ",   ".",    "..",   "1",        "42",    "3.5", "9.", " a", "(a)", " b)",
        "(d)",  "(e)",  "(",    ")",        ">",     "<",   "/",  "/ä", "/Ä",  "=",
        ";",    ":",    "+",    "[",        "]",     "*",   "-",  "\t", "\r\n"};
    // A fixed seed makes the same libraries on every run, which the fixed fingerprints below
    // require.
    std::mt19937 rng(20251214);
    auto pick = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    // Pieces while they fit the width (in Windows-1252 characters).
    auto text = [&](std::size_t breite) {
        std::string s;
        std::size_t laenge = 0;
        const std::size_t ziel = pick(breite + 1);
        for (;;) {
            const std::string stueck = stuecke[pick(std::size(stuecke))];
            const std::size_t n = cp(stueck).size();
            if (laenge + n > ziel) return s;
            s += stueck;
            laenge += n;
        }
    };
    auto bibliothek = [&](const std::string& name) {
        std::vector<Fields> saetze;
        for (int n = 0; n < 200; ++n) {
            Fields f;
            // Some deleted records and empty slots among them.
            f[1] = n % 17 == 5 ? "*Gelöscht" : n % 23 == 7 ? "" : "Satz " + std::to_string(n);
            for (int k = 2; k <= 25; ++k)
                f[k] = text(store::bibFeld(k).width);
            std::string lang;
            // Field 27 gets up to twelve pieces of text of at most 70 each, so long passages cross
            // the joints between pieces.
            for (int t = 0; t < 12; ++t)
                lang += text(70);
            f[27] = lang;
            saetze.push_back(f);
        }
        database(name, saetze);
    };
    // Seven libraries, one for each data file the runs below read, so every builder of a rebuild
    // finds its data file.
    for (const char* name : {"DATV1.MED", "DATV2.MED", "DATV3.MED", "DATV1.HOM", "DATV2.HOM",
                             "DATV1.TCM", "DATV2.TCM"})
        bibliothek(name);

    struct Lauf {
        const char* was;
        std::int16_t tcm, familie;
        std::function<void(settings::Options&)> optionen;
        std::uint64_t erwartet;
    };
    const Lauf laeufe[] = {
        {"PHYTO, first start", 0, 0, [](settings::Options&) {}, 5680207314448547381ull},
        {"PHYTO, effect field", 0, 0, [](settings::Options& o) { o.WIRKUNG_STICHWORT = 1; },
         7843576354651601955ull},
        {"HOM, both rules, modalities, complex effect", 0, 1,
         [](settings::Options& o) {
             o.ZIFFERN_IGNORIEREN = o.KLAMMERN_IGNORIEREN = 1;
             o.MODALITAETEN_STICHWORT = o.KOMPLEX_WIRKUNG = 1;
         },
         5264761921473569316ull},
        {"HOM, no rules", 0, 1, [](settings::Options&) {}, 17129504554922140700ull},
        {"TCM, digit rule, three lines, short mask", 1, 1,
         [](settings::Options& o) {
             o.ZIFFERN_IGNORIEREN = 1;
             o.MODALITAETEN_3ZEILEN = o.MASKE_KURZ = 1;
         },
         12683325980358722147ull},
        {"TCM, bracket rule", 1, 1, [](settings::Options& o) { o.KLAMMERN_IGNORIEREN = 1; },
         2342073956752110875ull},
    };
    for (const Lauf& lauf : laeufe) {
        SCOPED_TRACE(lauf.was);
        // The options are reset for each run so that flags from an earlier run cannot change this
        // fingerprint.
        options = settings::Options{};
        lauf.optionen(options);
        set(lauf.tcm, 0, lauf.familie);
        builder.SUCH_INDEX();
        ASSERT_TRUE(services.messages.empty());
        // Starting from the empty string gives the hash's basis value.
        std::uint64_t h = fingerprint("");
        // Three database kinds times two keyword kinds make six files, whose names depend on the
        // set chosen for this run.
        for (const std::int16_t dbArt :
             {store::kArzneimittel, store::kRezepturen, store::kDrogen}) {
            for (const Stichwortart art : {Stichwortart::Indikation, Stichwortart::Symptom}) {
                const std::string name = search::stichwortDateiName(db, dbArt, art);
                // At least 40 keywords in each file make sure the fingerprint covers extracted
                // content and not just headers.
                EXPECT_GE(keywords(name, art).size(), 40u) << name;
                h = fingerprint(dir.read(name), h);
            }
        }
        EXPECT_EQ(h, lauf.erwartet);
    }
}

TEST_F(KeywordBuilding, TheMenuCommandRebuildsUnderTheHourglassUnlessBusy) {
    medicines();
    {
        // While the hold lasts the command only beeps and clears the Esc flag: it shows nothing
        // and writes nothing.
        const store::BusyHold busy(common);
        common.ESC_ABBRUCH = 1;
        builder.mIndiAkt();
        EXPECT_EQ(services.beeps, 1);
        EXPECT_EQ(common.ESC_ABBRUCH, 0);
        EXPECT_TRUE(label2.log.empty());
        EXPECT_FALSE(exists("ARZ_INDK.MED"));
    }
    // Once the hold is released the command runs the rebuild, with the first and last log entries
    // marking the start and end of the run.
    builder.mIndiAkt();
    ASSERT_FALSE(label2.log.empty());
    EXPECT_EQ(label2.log.front(), "[s]");
    EXPECT_EQ(label2.log.back(), "[n]");
    EXPECT_TRUE(exists("ARZ_INDK.MED"));
    EXPECT_FALSE(common.beschaeftigt());
}

// Only neighbours are compared, case counts, blanks around a line are ignored, and only the first
// 62 characters count; among equal neighbours the last one stays, and empty lines go.
TEST(DuplicateRemoval, KeepsTheLastOfEqualNeighboursAndCompacts) {
    const std::string x62(62, 'X');
    struct Case {
        const char* what;
        Lines sorted;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"equal neighbours", {"HALS", "KOPF", "KOPF", "KOPF"}, {"HALS", "KOPF"}},
        {"case counts", {"Kopfweh", "kopfweh"}, {"Kopfweh", "kopfweh"}},
        {"equal keys apart", {"a", "A", "a"}, {"a", "A", "a"}},
        {"blanks around", {"KOPF ", "KOPF", " KOPF"}, {" KOPF"}},
        {"cut to the width", {x62 + "A", x62 + "B", "Y"}, {x62 + "B", "Y"}},
        {"empty lines", {"", "", "A", "", "B"}, {"A", "B"}},
        {"all equal", {"A", "A", "A"}, {"A"}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh services and a fresh label for each case, so no yields or texts carry over.
        test::DiensteMitCommon dienste;
        test::RecordingLabel label2;
        search::WorkLines lines;
        for (const std::string& s : c.sorted)
            lines.append(s);
        search::SPACE_ANALYSE_INDI(lines, dienste.common, label2);
        EXPECT_EQ(
            Lines(lines.SORTIER_ZEILEN.begin() + 1, lines.SORTIER_ZEILEN.begin() + 1 + lines.ZZ),
            c.expected);
        // The slot just after the last kept line must be empty, so no stale line stays behind once
        // the lines move up.
        EXPECT_TRUE(lines.SORTIER_ZEILEN[lines.ZZ + 1].empty());
    }
}

TEST(DuplicateRemoval, ShowsItsProgressAtTheStartAndEvery33Removals) {
    test::DiensteMitCommon dienste;
    EscServices unused;
    test::RecordingLabel label2;

    search::WorkLines distinct;
    for (int i = 1; i <= 5000; ++i)
        distinct.append("W" + std::to_string(10000 + i));
    search::SPACE_ANALYSE_SYMP(distinct, dienste.common, label2);
    // With no removals, only the starting text is shown, with the full count of 5000.
    EXPECT_EQ(label2.texts, Lines{" Prüfe von Satz  1  bis  5000  "});
    EXPECT_EQ(distinct.ZZ, 5000);

    // 100 equal lines: 99 removals, each at line 1; the text changes at every 33rd and when
    // only two lines are left.
    label2.texts.clear();
    search::WorkLines equal;
    for (int i = 1; i <= 100; ++i)
        equal.append("GLEICH");
    search::SPACE_ANALYSE_INDI(equal, dienste.common, label2);
    EXPECT_EQ(label2.texts,
              Lines({" Prüfe von Satz  1  bis  100  ", " Prüfe von Satz  1  bis  67  ",
                     " Prüfe von Satz  1  bis  34  ", " Prüfe von Satz  1  bis  2  "}));
    // One yield for each of the 99 removals, none for the lines kept.
    EXPECT_EQ(dienste.services.yields, 99);
    EXPECT_EQ(equal.ZZ, 1);
}

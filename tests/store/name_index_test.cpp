#include "store/text.hpp"
#include "support/record_fixture.hpp"

#include <filesystem>

using namespace velorin::store;
using velorin::test::RecordFixture;

namespace {

struct Entry {
    const char* n1;
    const char* n2;
    const char* n3;
    const char* n4;
};

} // namespace

struct LookupTest : RecordFixture {
    // Records 2, 3, ... with the given key parts (field 4 is written to field 26's place).
    void build(std::initializer_list<Entry> entries) {
        createPair();
        for (const auto& e : entries) {
            card = velorin::test::CountingCard{};
            db.datensatzkarte.felderLeeren();
            db.datensatzkarte.feldSetzen(1, utf8ToCp1252(e.n1));
            db.datensatzkarte.feldSetzen(2, utf8ToCp1252(e.n2));
            db.datensatzkarte.feldSetzen(3, utf8ToCp1252(e.n3));
            db.datensatzkarte.feldSetzen(26, utf8ToCp1252(e.n4));
            db.SUCH_NAME = db.datensatzkarte.feld(1);
            store.SPEICHERPLATZ_FINDEN();
        }
        store.INDEX_LESEN();
    }

    // The record the lookup opens for a term, or 0.
    int find(const std::string& term) {
        db.SUCH_NAME = utf8ToCp1252(term);
        store.BEGRIFF_FINDEN();
        return db.NAME_GEFUNDEN == 1 ? db.SATZ_NR : 0;
    }
};

TEST_F(LookupTest, PrefixPassBeforeSubstringPassLowerNumberFirst) {
    build({{"Salbei", "Salvia officinalis", "Lippenblütler", "Echter Salbei"},        // 2
           {"Muskatellersalbei", "Salvia sclarea", "Lippenblütler", ""},              // 3
           {"Ringelblume", "Calendula officinalis", "Korbblütler", "Studentenblume"}, // 4
           {"Rosmarin", "Rosmarinus officinalis", "Salbeiverwandte", ""},             // 5
           {"Äpfel", "Malus", "Rosengewächse", ""},                                   // 6
           {"Sägepalme", "Serenoa repens", "Palmen", ""}});                           // 7
    const struct {
        const char* term;
        int record;
    } cases[] = {
        {"salb", 2},           // prefix of record 2's name; record 3 has it inside
        {"SALVIA S", 3},       // prefix of field 2
        {"salbeiverw", 5},     // prefix of field 3 wins over record 2's synonym pass
        {"studentenblume", 4}, // only in the synonyms: second pass
        {"TELLERSALBEI", 3},   // inside a name: second pass
        {"salbei~salvia", 2},  // a term may span the joins of the key
        {"äpfel", 6},          // umlauts are upper-cased too
        {"SÄGEPALME", 7},      {"korbblütler~studentenblume", 4}, {"Veilchen", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(c.term), c.record) << c.term;
    EXPECT_TRUE(services.messages.empty());
}

// A name as the picker lists it (field 1, or field 3 where the list shows the other language,
// a deleted record with its mark) opens that record even where an earlier record's other name
// begins with it; a part of a name goes by the prefix rule as before.
TEST_F(LookupTest, ANameAsListedOpensItsOwnRecord) {
    build({{"Dashamula", "", "Bilva", ""},               // 2
           {"Bilvadi", "Aegle", "Bilva Komplex", ""},    // 3
           {"Bilva", "Aegle marmelos", "Holzapfel", ""}, // 4
           {"Haritaki", "", "Myrobalane", ""}});         // 5
    db.SATZ_NR = 5;
    store.DATENSATZ_LESEN_ZEIGEN();
    store.LOESCHMARKE_SETZEN();
    ASSERT_TRUE(store.SPEICHERN_WAHL()); // record 5: "*Haritaki"
    const struct {
        const char* term;
        int record;
    } cases[] = {
        {"Bilva", 4},     {" bilva ", 4},     {"bil", 2},     {"Holzapfel", 4},
        {"*Haritaki", 5}, {"*Myrobalane", 5}, {"Bilvadi", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(c.term), c.record) << c.term;
}

TEST_F(LookupTest, LongTermsEmptyTermsAndMisses) {
    build({{"Weißdorn", "Crataegus monogyna", "Rosengewächse", "Hagedorn, Mehlbeere"},
           {"Kamille", "Matricaria chamomilla", "Korbblütler", ""}});
    // 33 characters: longer than any key part, found only within the joined key.
    EXPECT_EQ(find("weißdorn~crataegus monogyna~roseng"), 2);

    db.SATZ_NR = 3;
    store.DATENSATZ_LESEN_ZEIGEN();
    db.datensatzkarte.feldSetzen(1, "Kamille (auf der Karte)");
    EXPECT_EQ(find("Holunder"), 0);
    EXPECT_EQ(db.SATZ_NR, 3); // a miss changes neither the number nor the card
    EXPECT_EQ(db.datensatzkarte.feld(1), "Kamille (auf der Karte)");

    db.NAME_GEFUNDEN = 1;
    const int beeps = services.beeps;
    for (const char* empty : {"", "   "}) {
        db.SUCH_NAME = empty;
        store.BEGRIFF_FINDEN();
        EXPECT_EQ(db.NAME_GEFUNDEN, 1);
    }
    EXPECT_EQ(services.beeps, beeps + 2);
}

TEST_F(LookupTest, EmptyAndMissingIndexFiles) {
    build({{"Kamille", "", "", ""}});
    // Another kind with neither file: an empty database that nothing of before stays in; once
    // its files are made, a save begins it.
    db.DB_ART = kArzneimittel;
    db.DATEIPFADE_SETZEN();
    store.INDEX_LESEN();
    EXPECT_EQ(db.NAMEN1[2], "");
    EXPECT_EQ(db.SATZ_ZAHL, 2);
    EXPECT_EQ(find("Kamille"), 0);
    save("Aspirin");
    EXPECT_EQ(count("DATV3.IND", 160), 2);

    // An index holding count 0: an empty database, nothing listed from before.
    dir.write("DATV3.IND", std::string(160, '\0'));
    store.INDEX_LESEN();
    EXPECT_EQ(db.SATZ_ZAHL, 2);
    EXPECT_EQ(db.NAMEN1[2], "");
    EXPECT_EQ(find("Aspirin"), 0);
    EXPECT_TRUE(services.messages.empty());
}

// Loads that fail leave an empty name index and the data file's own count, and no save or
// lookup touches the kind until a load succeeds.
TEST_F(LookupTest, AnIndexThatCouldNotBeLoadedRefusesSavesAndLookups) {
    build({{"Kamille", "", "", ""}, {"Salbei", "", "", ""}});
    const std::string goodIndex = bytes("DATV1.IND");
    std::string damagedKey = goodIndex; // record 3's length word exceeds its record
    damagedKey.replace(2 * 160, 2, "\xff\x00", 2);
    std::string count3001 = goodIndex, countMinus1 = goodIndex;
    count3001.replace(0, 2, "\xb9\x0b", 2);
    countMinus1.replace(0, 2, "\xff\xff", 2);
    const std::string beschaedigt = "Fehler 321 - Datei beschädigt: " + dir.file("DATV1.IND");
    const std::string fehlt = "Fehler 53 - Die Indexdatei " + dir.file("DATV1.IND") +
                              " fehlt; Toolbox, Index-Reorganisation baut sie aus der Datendatei "
                              "neu auf";
    const struct {
        const char* what;
        const std::string* index; // nullptr: the file is missing
        std::size_t messages;
        const std::string& refused; // the message of a save refused
    } cases[] = {
        {"damaged key", &damagedKey, 1, beschaedigt},
        {"count 3001", &count3001, 1, beschaedigt},
        {"count -1", &countMinus1, 1, beschaedigt},
        {"missing", nullptr, 0, fehlt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("DATV1.IND", goodIndex);
        store.INDEX_LESEN();
        ASSERT_EQ(trimBlanks(db.NAMEN1[3]), "Salbei");
        if (c.index) {
            dir.write("DATV1.IND", *c.index);
        } else {
            std::filesystem::remove(dir.file("DATV1.IND"));
        }
        const std::string data = bytes("DATV1.MED");
        services.messages.clear();
        store.INDEX_LESEN();
        EXPECT_EQ(services.messages.size(), c.messages);
        EXPECT_EQ(db.SATZ_ZAHL, 3); // the data file's count
        EXPECT_EQ(db.NAMEN1[2], "");
        EXPECT_EQ(db.NAMEN1[3], "");
        store.NAMENLISTE_FUELLEN(0, 0, 0);
        EXPECT_TRUE(picker.names.empty());

        services.messages.clear();
        EXPECT_EQ(find("Salbei"), 0);
        save("Melisse");
        save("Kamille");
        ASSERT_EQ(services.messages.size(), 3u); // each refused with the common message
        for (const auto& m : services.messages)
            EXPECT_EQ(m.text, c.refused);
        EXPECT_EQ(bytes("DATV1.MED"), data);
        if (c.index) {
            EXPECT_EQ(bytes("DATV1.IND"), *c.index);
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir.file("DATV1.IND")));
        }
    }
    // A load that succeeds makes the kind usable again.
    dir.write("DATV1.IND", goodIndex);
    store.INDEX_LESEN();
    services.messages.clear();
    EXPECT_EQ(find("Salbei"), 3);
    save("Melisse");
    EXPECT_EQ(count("DATV1.MED", SATZ_LAENGE), 4);
    EXPECT_TRUE(services.messages.empty());
}

// A damaged recipe index must not let a new recipe take the slot of another one through the
// drug names loaded before.
TEST_F(LookupTest, ADamagedIndexOfAnotherKindLosesNoRecord) {
    build({{"Baldrian", "", "", ""}, {"Arnika", "", "", ""}});
    open(kRezepturen);
    save("Schlaftee");
    save("Magentee");
    save("Hustentee");
    std::string index = bytes("DATV2.IND");
    index.replace(2 * 160, 2, "\xff\x00", 2); // record 3's key is damaged
    dir.write("DATV2.IND", index);
    const std::string data = bytes("DATV2.MED");

    open(kDrogen);
    ASSERT_EQ(trimBlanks(db.NAMEN1[3]), "Arnika");
    services.messages.clear();
    open(kRezepturen);
    EXPECT_EQ(services.messages.size(), 1u);
    save("Arnika");
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(bytes("DATV2.MED"), data);
    EXPECT_EQ(bytes("DATV2.IND"), index);
    EXPECT_EQ(trimBlanks(record("DATV2.MED", 3, SATZ_LAENGE).substr(0, 32)), "Magentee");
}

TEST_F(LookupTest, PickerListByKindSetAndLanguage) {
    const struct {
        std::int16_t tcm, familie, dbArt, spracheDrogen, spracheHom, spracheKrank, vorher;
        const char* listed; // "1" NAMEN1 or "3" NAMEN3
        std::int16_t sprache;
    } cases[] = {
        {1, 0, kDrogen, 0, 1, 1, 0, "1", 0},      {1, 0, kDrogen, 1, 0, 0, 0, "3", 1},
        {1, 1, kDrogen, 0, 1, 0, 0, "3", 1},      {1, 0, kKrankheiten, 0, 0, 1, 0, "3", 1},
        {1, 0, kRezepturen, 0, 0, 0, 1, "1", 1},  {1, 0, kArzneimittel, 1, 1, 1, 0, "1", 0},
        {0, 1, kDrogen, 0, 0, 0, 0, "3", 0},      {0, 1, kDrogen, 0, 1, 0, 0, "1", 1},
        {0, 0, kDrogen, 1, 0, 0, 0, "3", 1},      {0, 0, kDrogen, 0, 1, 1, 0, "1", 0},
        {0, 0, kRezepturen, 1, 1, 1, 1, "3", 1},  {0, 1, kArzneimittel, 0, 0, 0, 0, "1", 0},
        {0, 0, kKrankheiten, 0, 0, 1, 0, "3", 1},
    };
    build({{"Ginster", "", "Cytisus", ""}, {"*Gelöscht", "", "Deletus", ""}});
    const std::string vorlageDaten = db.DATEN_DATEI, vorlageIndex = db.INDEX_DATEI;
    for (const auto& c : cases) {
        db.TCM_OPTION = c.tcm;
        db.DB_FAMILIE = c.familie;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = c.dbArt;
        // The records built, in the files of the kind in the case's set: the list's column is
        // that of the set its files belong to.
        db.DATEIPFADE_SETZEN();
        for (const auto& [von, nach] :
             {std::pair{vorlageDaten, db.DATEN_DATEI}, std::pair{vorlageIndex, db.INDEX_DATEI}})
            if (von != nach)
                std::filesystem::copy_file(von, nach,
                                           std::filesystem::copy_options::overwrite_existing);
        db.NAMEN_SPRACHE = c.vorher;
        db.NAMENLISTE_NEU = 1;
        store.NAMENLISTE_FUELLEN(c.spracheDrogen, c.spracheHom, c.spracheKrank);
        EXPECT_EQ(db.NAMEN_SPRACHE, c.sprache);
        EXPECT_EQ(db.NAMENLISTE_NEU, 0);
        ASSERT_EQ(picker.names.size(), 2u);
        const bool namen1 = std::string(c.listed) == "1";
        EXPECT_EQ(picker.names[0], padRight(namen1 ? "Ginster" : "Cytisus", 32))
            << c.tcm << c.familie << c.dbArt;
        // A deleted record is listed with its "*" whichever name the list shows.
        EXPECT_EQ(picker.names[1],
                  namen1 ? padRight(utf8ToCp1252("*Gelöscht"), 32) : "*" + padRight("Deletus", 32))
            << c.tcm << c.familie << c.dbArt;
    }
    // The marked line, taken into the entry, opens the deleted record.
    EXPECT_EQ(find("*Deletus"), 3);
    EXPECT_EQ(find("*gelöscht"), 3);
    EXPECT_EQ(find("Deletus"), 3);
    EXPECT_EQ(find("*Cytisus"), 0);
    db.TCM_OPTION = 0;
    db.DB_FAMILIE = 0;
    db.DB_ART = kDrogen;
    store.NAMENLISTE_FUELLEN(0, 0, 0);
    EXPECT_EQ(picker.names[1], padRight(utf8ToCp1252("*Gelöscht"), 32)); // deleted ones listed
}

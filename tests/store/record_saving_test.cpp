#include "store/text.hpp"
#include "support/record_fixture.hpp"

using namespace velorin::store;
using velorin::test::RecordFixture;

namespace {

std::string name(const std::string& record) {
    return trimBlanks(record.substr(0, 32));
}

} // namespace

struct SavingTest : RecordFixture {
    std::string nameOf(long n) { return name(record("DATV1.MED", n, SATZ_LAENGE)); }
    std::string keyNameOf(long n) { return name(record("DATV1.IND", n, 160)); }
};

TEST_F(SavingTest, SlotRule) {
    for (const char* n : {"Kamille", "Salbei", "Melisse", "Fenchel"})
        save(n); // records 2..5
    ASSERT_EQ(count("DATV1.MED", SATZ_LAENGE), 5);
    ASSERT_EQ(count("DATV1.IND", 160), 5);

    save("  fENCHEL ", "", "neu"); // same name but for case and blanks: record 5
    EXPECT_EQ(db.SATZ_NR, 5);
    EXPECT_EQ(count("DATV1.IND", 160), 5);

    save("Anis"); // a new name without deleted slots: appended, the count in both files
    EXPECT_EQ(db.SATZ_NR, 6);
    EXPECT_EQ(count("DATV1.MED", SATZ_LAENGE), 6);
    EXPECT_EQ(count("DATV1.IND", 160), 6);

    // Delete-mark records 3 (Salbei) and 4 (Melisse).
    for (std::int16_t n : {3, 4}) {
        db.SATZ_NR = n;
        store.DATENSATZ_LESEN_ZEIGEN();
        store.LOESCHMARKE_SETZEN();
        store.SPEICHERN_WAHL();
    }
    EXPECT_EQ(nameOf(3), "*Salbei");
    EXPECT_EQ(keyNameOf(4), "*Melisse");

    save("Mel"); // revives the deleted record whose old name begins with it
    EXPECT_EQ(db.SATZ_NR, 4);
    save("Thymian"); // the first deleted slot; the count stays
    EXPECT_EQ(db.SATZ_NR, 3);
    EXPECT_EQ(count("DATV1.MED", SATZ_LAENGE), 6);
    EXPECT_EQ(nameOf(3), "Thymian");
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SavingTest, LiveRecordOfTheNameWinsOverARevival) {
    save("Arnika Tinktur");
    save("Arnika");
    db.SATZ_NR = 2;
    store.DATENSATZ_LESEN_ZEIGEN();
    store.LOESCHMARKE_SETZEN();
    store.SPEICHERN_WAHL(); // record 2: "*Arnika Tinktur"
    save("ARNIKA", "", "bearbeitet");
    EXPECT_EQ(db.SATZ_NR, 3);
    EXPECT_EQ(nameOf(2), "*Arnika Tinktur");
    EXPECT_EQ(nameOf(3), "ARNIKA");
}

TEST_F(SavingTest, EmptyDatabaseAndFullDatabase) {
    dir.write("DATV1.IND", std::string(160, '\0')); // count 0
    store.INDEX_LESEN();
    save("Kamille");
    EXPECT_EQ(db.SATZ_NR, 2);
    EXPECT_EQ(count("DATV1.MED", SATZ_LAENGE), 2);
    EXPECT_EQ(count("DATV1.IND", 160), 2);

    // A database at record 3000 without deleted slots refuses a new name.
    {
        RandomAccessFile index(dir.file("DATV1.IND"), 160, RandomAccessFile::Mode::ReadWrite);
        index.writeCount(3000);
    }
    for (int n = 3; n <= 3000; ++n)
        db.NAMEN1[n] = padRight("Droge " + std::to_string(n), 32);
    const std::string data = bytes("DATV1.MED");
    save("Neue Droge");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Die aktuelle Datenbank ist voll");
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(bytes("DATV1.MED"), data);
    save("droge 2999"); // an existing name is still saved in its slot
    EXPECT_EQ(db.SATZ_NR, 2999);
    EXPECT_EQ(count("DATV1.MED", SATZ_LAENGE), 3000);
}

TEST_F(SavingTest, OverwriteAndDeleteMarkWriteTheFileCountNotAStaleOne) {
    for (const char* n : {"Kamille", "Salbei", "Melisse"})
        save(n);
    db.SATZ_NR = 3;
    store.DATENSATZ_LESEN_ZEIGEN();
    db.SATZ_ZAHL = 2; // as left by another database's lookup
    store.LOESCHMARKE_SETZEN();
    store.SPEICHERN_WAHL();
    EXPECT_EQ(count("DATV1.MED", SATZ_LAENGE), 4);
    EXPECT_EQ(count("DATV1.IND", 160), 4);
    EXPECT_EQ(db.SATZ_ZAHL, 4);
}

TEST_F(SavingTest, DeleteMarkOfALongName) {
    const std::string longName(32, 'L');
    save(longName);
    db.SATZ_NR = 2;
    store.DATENSATZ_LESEN_ZEIGEN();
    card.form3[1] = "edited on the card";
    store.LOESCHMARKE_SETZEN();
    EXPECT_EQ(db.FELD[1], "*" + std::string(31, 'L'));
    EXPECT_EQ(card.form3[1], db.FELD[1]);
    store.LOESCHMARKE_SETZEN(); // already marked: nothing more
    EXPECT_EQ(db.FELD[1], "*" + std::string(31, 'L'));
}

TEST_F(SavingTest, RefusedSavesLeaveBothFilesAndTheEditStateAlone) {
    open(kRezepturen);
    save("Magentee", "Hausrezept " + db.URHEBER_MARKE);
    save("Schlaftee");
    const std::string data = bytes("DATV2.MED"), index = bytes("DATV2.IND");

    db.SATZ_NR = 2;
    store.DATENSATZ_LESEN_ZEIGEN();
    ASSERT_EQ(db.SCHREIBSCHUTZ, 1);
    card.form3[1] = "Magentee neu";
    db.NAME_GEAENDERT = 1;
    db.SUCH_NAME = "Magentee neu";
    store.SPEICHERPLATZ_FINDEN(); // protected: not even under another name
    store.SPEICHERN_WAHL();
    store.LOESCHMARKE_SETZEN();
    store.SPEICHERN_FRAGE();
    EXPECT_EQ(bytes("DATV2.MED"), data);
    EXPECT_EQ(bytes("DATV2.IND"), index);
    EXPECT_TRUE(services.messages.empty());

    db.SATZ_NR = 3;
    store.DATENSATZ_LESEN_ZEIGEN();
    card.form3[7] = std::string(83, 'x'); // one character over the width of field 7
    db.TEXT_GEAENDERT = 1;
    store.SPEICHERN_WAHL();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("Feld 7"), std::string::npos);
    EXPECT_EQ(bytes("DATV2.MED"), data);
    EXPECT_EQ(bytes("DATV2.IND"), index);
    EXPECT_EQ(db.TEXT_GEAENDERT, 1); // the save prompt still asks when the card is left
    EXPECT_EQ(db.FELD[7], "");

    card.form3[1] = "   "; // an empty name box saves nothing
    card.form3[7] = "";
    store.SPEICHERN_WAHL();
    EXPECT_EQ(bytes("DATV2.MED"), data);
}

TEST_F(SavingTest, SavePromptTextsByKindAndSet) {
    const struct {
        std::int16_t tcm, nut, familie, kind;
        const char* label;
    } cases[] = {
        {0, 0, 0, kDrogen, "Die Drogenbezeichnung"},
        {1, 0, 0, kDrogen, "Die Drogenbezeichnung"},
        {1, 0, 1, kDrogen, "Die Drogenbezeichnung"},
        {0, 0, 1, kDrogen, "Der deutsche Name des Einzelmittels"},
        {1, 1, 0, kDrogen, "Die Nutrimentbezeichnung"},
        {0, 0, 0, kRezepturen, "Die Komplexbezeichnung"},
        {0, 0, 1, kRezepturen, "Die Komplexbezeichnung"},
        {1, 0, 1, kRezepturen, "Die Rezepturbezeichnung"},
        {1, 0, 0, kArzneimittel, "Der Arzneimittelname"},
        {0, 0, 0, kKrankheiten, "Die Krankheitsbezeichnung"},
    };
    for (const auto& c : cases) {
        db.TCM_OPTION = c.tcm;
        db.NUT_OPTION = c.nut;
        db.DB_FAMILIE = c.familie;
        db.DB_ART = c.kind;
        card.form3[1] = card.form18[1] = " Gr\xfcner Tee ";
        db.SCHREIBSCHUTZ = 0;
        db.NAME_GEAENDERT = 1;
        services.answers.push_back(kNo);
        store.SPEICHERN_FRAGE();
        ASSERT_FALSE(services.messages.empty());
        EXPECT_EQ(services.messages.back().text,
                  std::string(c.label) +
                      " wurde geändert - 'Grüner Tee' als neuen Datensatz speichern?");
        EXPECT_EQ(services.messages.back().style, 308);
        EXPECT_EQ(db.NAME_GEAENDERT, 0);
    }
    db.TEXT_GEAENDERT = 1;
    services.answers.push_back(kNo);
    store.SPEICHERN_FRAGE();
    EXPECT_EQ(services.messages.back().text, "Text wurde geändert - Änderungen speichern?");
    EXPECT_EQ(db.TEXT_GEAENDERT, 0);
}

TEST_F(SavingTest, SavePromptYesSavesUnderTheNewNameAndKeepsTheOld) {
    save("Kamille", "", "alt");
    db.SATZ_NR = 2;
    store.DATENSATZ_LESEN_ZEIGEN();
    card.form3[1] = utf8ToCp1252("Römische Kamille");
    card.form4[1] = "neu";
    db.NAME_GEAENDERT = 1;
    services.answers.push_back(kYes);
    store.SPEICHERN_FRAGE();
    EXPECT_EQ(card.knopfTexte, 1);
    EXPECT_EQ(nameOf(2), "Kamille");
    EXPECT_EQ(nameOf(3), utf8ToCp1252("Römische Kamille"));
    EXPECT_EQ(db.NAME_GEAENDERT + db.TEXT_GEAENDERT + db.NEUER_SATZ, 0);

    const std::size_t shown = services.messages.size();
    card.form3[1] = ""; // an emptied name box asks nothing
    db.NAME_GEAENDERT = 1;
    store.SPEICHERN_FRAGE();
    EXPECT_EQ(services.messages.size(), shown);
}

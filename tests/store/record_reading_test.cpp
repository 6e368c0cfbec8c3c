/*
 * These tests save a filled library or disease card through RecordStore and check the raw data and
 * index files at fixed byte offsets. They then read the record back into the field buffer and the
 * counting card. Further cases cover splitting a record text, short, missing or damaged records,
 * and the write-protection flag. They also cover moving fields between buffer and card, and the
 * change test that sets the name and text flags. Each test calls createPair before
 * SPEICHERPLATZ_FINDEN, and the reads only find what that save wrote.
 */
#include "store/records.hpp"
#include "store/text.hpp"
#include "support/record_fixture.hpp"

using namespace velorin::store;
using velorin::test::RecordFixture;

namespace {

// Fills every box of both card pages with a distinct text.
void fillCard(Database& db) {
    // Field 1 is then overwritten with the search name, and fields 26 and 27 are filled, so every
    // library field ends up with its own text.
    for (int k = 1; k <= 25; ++k)
        db.datensatzkarte.feldSetzen(k, "Feld " + std::to_string(k) + " \xe4\xdf");
    db.datensatzkarte.feldSetzen(1, "Kamille");
    db.datensatzkarte.feldSetzen(26, "Chamomilla, Matricaria");
    // Field 27 gets 30000 filler characters and then a marked tail, to check that a text this long
    // survives the round trip.
    db.datensatzkarte.feldSetzen(27, std::string(30000, 'x') + " >Bauchkr\xe4mpfe<");
}

} // namespace

TEST_F(RecordFixture, LibraryRecordIsLaidOutAndReadBackFieldByField) {
    createPair();
    fillCard(db);
    db.SUCH_NAME = "Kamille";
    store.SPEICHERPLATZ_FINDEN();
    ASSERT_TRUE(services.messages.empty());

    const std::string data = bytes("DATV1.MED");
    ASSERT_EQ(data.size(), 2u * SATZ_LAENGE);
    // The file's first slot holds only the little-endian record count, here 2, so the saved record
    // sits in slot 2.
    EXPECT_EQ(data.substr(0, 2), std::string("\x02\x00", 2));
    // The slot starts with the 2-byte text length, so each offset in rec is the text offset plus
    // 2. For example, the stamp at 32162 is text offset 32160, as in the disease record below.
    const std::string rec = data.substr(SATZ_LAENGE);
    EXPECT_EQ(rec.substr(0, 2), std::string("\xb1\x7d", 2)); // 32177
    EXPECT_EQ(rec.substr(2, 32), padRight("Kamille", 32));
    // Offsets follow from the widths: name 2 to 34, fields 2 to 4 at 32 each up to 130, then
    // fields 5 to 25 at 82 each. Field 25 therefore starts at 130 + 20·82 = 1770, field 26 (54
    // wide) at 1852, and field 27 at 1906.
    EXPECT_EQ(rec.substr(130, 82), padRight("Feld 5 \xe4\xdf", 82));
    EXPECT_EQ(rec.substr(1770, 82), padRight("Feld 25 \xe4\xdf", 82));
    EXPECT_EQ(rec.substr(1852, 54), padRight("Chamomilla, Matricaria", 54));
    const std::string longText = std::string(30000, 'x') + " >Bauchkr\xe4mpfe<";
    // EXPECT_TRUE keeps gtest from printing both long strings when they differ.
    EXPECT_TRUE(rec.substr(1906, REST_LAENGE) == padRight(longText, REST_LAENGE));
    EXPECT_EQ(rec.substr(32162, 17), "12.12.26 " + db.URHEBER_MARKE);
    EXPECT_EQ(db.URHEBER_MARKE.size(), 8u);
    EXPECT_EQ(db.URHEBER_MARKE, toUpper(db.URHEBER_MARKE));

    const std::string index = bytes("DATV1.IND");
    ASSERT_EQ(index.size(), 2u * 160);
    EXPECT_EQ(index.substr(0, 2), std::string("\x02\x00", 2));
    // An index slot is 160 bytes: a 2-byte length of 150, then the name, fields 2 and 3 at 32
    // each, and field 26 at 54 (3·32 + 54 = 150).
    EXPECT_EQ(index.substr(160, 2), std::string("\x96\x00", 2)); // 150
    EXPECT_EQ(index.substr(162, 150), padRight("Kamille", 32) + padRight("Feld 2 \xe4\xdf", 32) +
                                          padRight("Feld 3 \xe4\xdf", 32) +
                                          padRight("Chamomilla, Matricaria", 54));

    // The counting card and the field buffer are reset so that every value checked below must come
    // from this read.
    card = velorin::test::CountingCard{};
    db.FELD = Felder{};
    db.SATZ_NR = 0; // taken as record 2
    ASSERT_TRUE(store.DATENSATZ_LESEN_ZEIGEN());
    EXPECT_EQ(db.SATZ_NR, 2);
    EXPECT_EQ(db.FELD[1], "Kamille");
    EXPECT_EQ(db.FELD[7], "Feld 7 \xe4\xdf");
    EXPECT_EQ(db.FELD[26], "Chamomilla, Matricaria");
    EXPECT_TRUE(db.FELD[27] == longText);
    EXPECT_EQ(db.SATZ_STEMPEL, "12.12.26");
    // form3 holds boxes 1 to 25, form4[2] holds field 26 and form4[1] holds field 27, while text5
    // is the title line showing the name.
    EXPECT_EQ(card.form3[25], "Feld 25 \xe4\xdf");
    EXPECT_EQ(card.form4[2], "Chamomilla, Matricaria");
    EXPECT_EQ(card.text5, "Kamille");
    EXPECT_EQ(card.fotoKnopf, 1);
    EXPECT_EQ(card.maskePruef, 0); // only recipes test their mask
    EXPECT_EQ(db.SATZNR_AYUR, 2);
}

// SATZ_ZERLEGEN keeps each field padded to its width, unlike the display read below, and leaves
// fields 5 to 7 as they were set beforehand.
TEST_F(RecordFixture, SplitKeepsPaddingAndLeavesFieldsFiveToSevenAlone) {
    createPair();
    fillCard(db);
    db.SUCH_NAME = "Kamille";
    store.SPEICHERPLATZ_FINDEN();
    db.SATZ_TEXT = record("DATV1.MED", 2, SATZ_LAENGE);
    db.FELD[5] = "fünf";
    db.FELD[6] = "";
    db.FELD[7] = "sieben";
    SATZ_ZERLEGEN(db);
    EXPECT_EQ(db.FELD[1], padRight("Kamille", 32));
    EXPECT_EQ(db.FELD[8], padRight("Feld 8 \xe4\xdf", 82));
    EXPECT_EQ(db.FELD[26].size(), 54u);
    EXPECT_EQ(db.FELD[27].size(), REST_LAENGE);
    EXPECT_EQ(db.FELD[5], "fünf");
    EXPECT_EQ(db.FELD[6], "");
    EXPECT_EQ(db.FELD[7], "sieben");
}

// The disease layout is fields 1 to 4 at 32 (K4 at 96), then fields 5 to 11 at 82 (K11 at 128 +
// 6·82 = 620), field 12 from 702 to 32160, and a 17-byte stamp, for 32177 bytes in all.
TEST_F(RecordFixture, DiseaseRecordLayoutAndKey) {
    open(kKrankheiten);
    createPair();
    for (int k = 1; k <= 12; ++k)
        db.krankheitskarte.feldSetzen(k, "K" + std::to_string(k));
    db.krankheitskarte.feldSetzen(1, "Gastritis");
    db.krankheitskarte.feldSetzen(12, std::string(31458, 't'));
    db.SUCH_NAME = "Gastritis";
    store.SPEICHERPLATZ_FINDEN();
    ASSERT_TRUE(services.messages.empty());
    const std::string rec = record("DATV4.MED", 2, SATZ_LAENGE);
    ASSERT_EQ(rec.size(), 32177u);
    EXPECT_EQ(rec.substr(96, 32), padRight("K4", 32));
    EXPECT_EQ(rec.substr(620, 82), padRight("K11", 82));
    EXPECT_EQ(rec.substr(702, 31458), std::string(31458, 't'));
    EXPECT_EQ(rec.substr(32160), "12.12.26 " + db.URHEBER_MARKE);
    // The disease index holds the name and fields 2 to 4 at 32 each, which is 128 bytes, and 22
    // blanks fill it out to 150.
    EXPECT_EQ(record("DATV4.IND", 2, 160), padRight("Gastritis", 32) + padRight("K2", 32) +
                                               padRight("K3", 32) + padRight("K4", 32) +
                                               std::string(22, ' '));

    card = velorin::test::CountingCard{};
    db.SATZ_NR = 2;
    // SCHREIBSCHUTZ is set to 1 beforehand to show that reading a disease record clears it.
    db.SCHREIBSCHUTZ = 1;
    ASSERT_TRUE(store.KRANKHEIT_LESEN_ZEIGEN());
    EXPECT_EQ(db.SCHREIBSCHUTZ, 0);
    EXPECT_EQ(card.form18[11], "K11");
    EXPECT_EQ(card.form18[12].size(), 31458u);
    EXPECT_EQ(card.fotoKnopfKrankheit, 1);
    // INDEX_LESEN fills NAMEN4 from the index file, which keeps field 4 padded to 32.
    store.INDEX_LESEN();
    EXPECT_EQ(db.NAMEN4[2], padRight("K4", 32));
}

TEST_F(RecordFixture, ShortDamagedAndMissingRecords) {
    save("Salbei");
    // Reading past the end still returns true but leaves every field and box empty.
    db.SATZ_NR = 7; // beyond the end of the file
    ASSERT_TRUE(store.DATENSATZ_LESEN_ZEIGEN());
    EXPECT_EQ(db.FELD[1], "");
    EXPECT_EQ(card.form3[1], "");

    // A record text shorter than the layout gives empty fields for what it lacks.
    {
        RandomAccessFile f(dir.file("DATV1.MED"), SATZ_LAENGE, RandomAccessFile::Mode::Create);
        // Slot 3 gets only a padded name and "Zwei", so the display read trims both and leaves
        // fields 3 to 27 empty.
        f.writeText(3, padRight("Kurz", 32) + "Zwei");
    }
    db.SATZ_NR = 3;
    ASSERT_TRUE(store.DATENSATZ_LESEN_ZEIGEN());
    EXPECT_EQ(db.FELD[1], "Kurz");
    EXPECT_EQ(db.FELD[2], "Zwei");
    EXPECT_EQ(db.FELD[27], "");

    // A stored length the record cannot hold is reported; the change flags are cleared.
    std::string data = bytes("DATV1.MED");
    // These bytes set the stored length to 0x7fff, which the slot cannot hold. The read reports an
    // error with style 48 and clears both change flags.
    data[SATZ_LAENGE] = '\xff';
    data[SATZ_LAENGE + 1] = '\x7f';
    dir.write("DATV1.MED", data);
    db.SATZ_NR = 2;
    db.setzeAenderungen(1, 1);
    EXPECT_FALSE(store.DATENSATZ_LESEN_ZEIGEN());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].style, 48);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler ", 0), 0u);
    EXPECT_EQ(db.TEXT_GEAENDERT + db.NAME_GEAENDERT, 0);

    // The search's reader works on a file it holds open and shows nothing.
    RandomAccessFile open(dir.file("DATV1.MED"), SATZ_LAENGE, RandomAccessFile::Mode::Read);
    db.SATZ_NR = 3;
    db.datensatzkarte.feldSetzen(1, "unverändert");
    // DATENSATZ_LESEN fills FELD from the file handle it is given and leaves the card's boxes
    // untouched.
    ASSERT_TRUE(store.DATENSATZ_LESEN(open));
    EXPECT_EQ(db.FELD[1], "Kurz");
    EXPECT_EQ(db.datensatzkarte.feld(1), "unverändert");
}

TEST_F(RecordFixture, WriteProtectionFollowsKindAndField3) {
    const std::string tag = "Hausrezept " + db.URHEBER_MARKE;
    save("Ringelblume", tag); // a drug carrying the tag is not protected
    db.SATZ_NR = 2;
    store.DATENSATZ_LESEN_ZEIGEN();
    EXPECT_EQ(db.SCHREIBSCHUTZ, 0);

    // In the recipe database, a field 3 of "Hausrezept " followed by the mark turns protection on
    // and runs the card's mask check, while any other field 3 leaves it off.
    open(kRezepturen);
    save("Magentee", tag);
    save("Schlaftee", "Eigenes Rezept");
    db.SATZ_NR = 2;
    store.DATENSATZ_LESEN_ZEIGEN();
    EXPECT_EQ(db.SCHREIBSCHUTZ, 1);
    EXPECT_EQ(card.maskePruef, 1);
    db.SATZ_NR = 3;
    store.DATENSATZ_LESEN_ZEIGEN();
    EXPECT_EQ(db.SCHREIBSCHUTZ, 0);

    db.FELD[3] = "hausrezept " + toLower(db.URHEBER_MARKE); // compared upper-cased
    store.SCHREIBSCHUTZ_PRUF();
    EXPECT_EQ(db.SCHREIBSCHUTZ, 1);
    // FELDER_LOESCHEN also clears the write-protection flag.
    store.FELDER_LOESCHEN();
    EXPECT_EQ(db.SCHREIBSCHUTZ, 0);
}

TEST_F(RecordFixture, FieldBufferAndCard) {
    db.FELD[1] = "Baldrian";
    store.DATENSATZ_ZEIGEN();
    EXPECT_EQ(card.text5, "Baldrian");
    // The high indices 300 and 60 show that FELDER_LOESCHEN clears the whole of FELD_GROSS,
    // FELD_GROSS_LAENGE, REZ_RECHTS and FELD.
    db.FELD_GROSS[300] = "X";
    db.FELD_GROSS_LAENGE[300] = 1;
    db.REZ_RECHTS[60] = "r";
    db.FELD[60] = "z";
    store.FELDER_LOESCHEN();
    store.FELDER_IN_MASKE();
    for (int k = 1; k <= 25; ++k)
        EXPECT_EQ(card.form3[k], "");
    EXPECT_EQ(card.form4[1], "");
    EXPECT_EQ(card.text5, "Baldrian"); // the title line keeps the previous name
    EXPECT_EQ(db.FELD[60] + db.FELD_GROSS[300] + db.REZ_RECHTS[60], "");
    EXPECT_EQ(db.FELD_GROSS_LAENGE[300], 0);

    db.datensatzkarte.feldSetzen(2, "  Valeriana  ");
    // FELDER_AUS_MASKE copies box text without trimming, so the blanks stay.
    store.FELDER_AUS_MASKE();
    EXPECT_EQ(db.FELD[2], "  Valeriana  ");

    db.FELD[13] = "bleibt";
    for (int k = 1; k <= 12; ++k)
        db.krankheitskarte.feldSetzen(k, "k" + std::to_string(k));
    // KRANKHEIT_AUS_MASKE copies only the 12 disease boxes, so FELD[13] keeps its value.
    store.KRANKHEIT_AUS_MASKE();
    EXPECT_EQ(db.FELD[12], "k12");
    EXPECT_EQ(db.FELD[13], "bleibt");
}

TEST_F(RecordFixture, ChangeTest) {
    // The record as the card read it; the program's field buffer holds something else.
    Felder gelesen;
    gelesen[1] = "Kamille";
    gelesen[5] = utf8ToCp1252("Blähungen");
    // A long text from another tool: a lone LF and a lone CR where the box gives CR LF.
    gelesen[27] = "Erste Zeile\nZweite Zeile\rDritte Zeile";
    // The card is bound to gelesen, which stands for what was last read. Typed text is compared
    // against it, not against db.FELD.
    db.datensatzkarte.binden(db.datensatzkarte.bindung(), gelesen, BIB_FELDER);
    db.FELD[1] = "KAMILLE";
    db.FELD[5] = "Blähungen, Krämpfe";
    const struct {
        int field;
        const char* text;
        bool gross;
        int name, textChanged;
        const char* after;
    } cases[] = {
        {1, "  Kamille ", false, 0, 0, "Kamille"}, // back to the stored text
        {1, "KAMILLE", false, 1, 0, "KAMILLE"},    // a change of case counts
        {5, "Blähungen, Krämpfe", true, 0, 1, "BLÄHUNGEN, KRÄMPFE"},
        {5, "", false, 0, 1, ""}, // emptied: flag, text left as is
        // The long text as its box shows it, each line break as CR LF: no change; never
        // trimmed or upper-cased.
        {27, "Erste Zeile\r\nZweite Zeile\r\nDritte Zeile ", true, 0, 0,
         "Erste Zeile\r\nZweite Zeile\r\nDritte Zeile "},
        {27, "Erste Zeile\r\nZweite Zeile\r\n\r\nDritte Zeile", true, 0, 1,
         "Erste Zeile\r\nZweite Zeile\r\n\r\nDritte Zeile"},
    };
    for (const auto& c : cases) {
        db.setzeAenderungen(0, 0);
        // Each case gets a fresh store, with upper-casing switched on or off as the case needs,
        // and both flags cleared beforehand.
        RecordStore pruefer = velorin::test::satzspeicher(
            common, db, card, picker, std::nullopt, Speicherung::Dauerhaft,
            c.gross ? Grossschrift::An : Grossschrift::Aus);
        // Typed into the box and handed over, as a leave or a save hands it over.
        card.tippen(c.field, utf8ToCp1252(c.text));
        // Handing the input over compares it with the read value: field 1 sets NAME_GEAENDERT and
        // other fields set TEXT_GEAENDERT. Short fields are trimmed and may be upper-cased, while
        // field 27 is compared with its line breaks as CR LF.
        pruefer.eingabenUebernehmen();
        EXPECT_EQ(db.NAME_GEAENDERT, c.name) << c.text;
        EXPECT_EQ(db.TEXT_GEAENDERT, c.textChanged) << c.text;
        EXPECT_EQ(cp1252ToUtf8(db.datensatzkarte.feld(c.field)), c.after) << c.text;
        // The box shows what the record holds.
        EXPECT_EQ(cp1252ToUtf8(c.field == 27 ? card.form4[1] : card.form3[c.field]), c.after)
            << c.text;
        // After the hand-over, no typed input is left pending on the card.
        EXPECT_FALSE(db.datensatzkarte.eingabenOffen()) << c.text;
    }
}

// The conversion of the older database formats: the records and keys it writes, the format
// test and the search for the newest format, missing files and the disease fallback, the
// refusals before anything is written, and that old files, fallback files and replaced current
// files are never changed or lost, also when a step fails or the process dies.
#include "maintenance/conversion.hpp"
#include "maintenance_fixture.hpp"
#include "support/sparse_clock.hpp"

using namespace velorin;
using maintenance::AltFormat;
using test::TestOps;

namespace {

constexpr std::uint32_t kPaar = store::SATZ_LAENGE + store::INDEX_SATZ_LAENGE;

class Anzeige : public maintenance::KonvertierungsAnzeige {
  public:
    void fortschrittSchrift() override { log.push_back("[f]"); }
    void label2Text(const std::string& text) override {
        if (!text.empty()) texte.push_back(text);
    }
    void label2Zentriert(bool centred) override { log.push_back(centred ? "[c]" : "[l]"); }
    void formatMarkieren(AltFormat format) override { markiert.push_back(format); }

    std::vector<std::string> log, texte;
    std::vector<AltFormat> markiert;
};

std::string le16(int v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

struct ConversionTest : test::MaintenanceFixture {
    maintenance::KonvertierungsZustand z;
    Anzeige anzeige;

    maintenance::Konvertierung konvertierung(maintenance::FileOperations& mit) {
        return {common, db, z, anzeige, mit};
    }
    void direkt(AltFormat f) { konvertierung(ops).direkt(f); }
    void pruefen() { konvertierung(ops).PRUEFEN(); }

    // The four old data files of a format (texts from record 2 on, the count the last
    // number), and DB1's index file, a few bytes.
    void altesFormat(AltFormat f, const std::map<int, std::vector<std::string>>& datenbanken) {
        for (const auto& [dbArt, texte] : datenbanken)
            writeFile(maintenance::altDatei(f, dbArt),
                      static_cast<std::size_t>(maintenance::altSatzLaenge(f)),
                      static_cast<std::int16_t>(texte.size() + 1), texte);
        dir.write(maintenance::altIndex(f), "alt");
    }
    static std::map<int, std::vector<std::string>> vierDatenbanken() {
        return {{1, {"ARNICA"}}, {2, {"TEE"}}, {3, {"SALBE"}}, {4, {"KOPFSCHMERZ"}}};
    }
    // A current pair with a few bytes each.
    void aktuellesPaar(int dbArt) {
        dir.write(db.datenDateiName(dbArt), "daten" + std::to_string(dbArt));
        dir.write(db.indexDateiName(dbArt), "index" + std::to_string(dbArt));
    }

    std::string name(const std::string& datei, long n) const {
        return test::MaintenanceFixture::name(datei, n);
    }
    std::vector<int> stile() const {
        std::vector<int> s;
        for (const auto& m : services.messages)
            s.push_back(m.style);
        return s;
    }
    // The files of the folder under the given names, as they are now.
    std::map<std::string, std::string> nur(const std::vector<std::string>& namen) const {
        std::map<std::string, std::string> files;
        for (const auto& [n, b] : folder()) {
            if (std::find(namen.begin(), namen.end(), n) != namen.end()) files[n] = b;
        }
        return files;
    }
    // The old-format and fallback files of the folder.
    std::map<std::string, std::string> quellen() const {
        std::map<std::string, std::string> files;
        for (const auto& [n, b] : folder()) {
            if (n.starts_with("DAT") && !n.starts_with("DATV")) files[n] = b;
            if (n == "DATV4.XME" || n == "DATV4.XIN") files[n] = b;
        }
        return files;
    }
    std::string schluss(const char* alt, bool ganz) const {
        return std::string("Konvertierung von ") + alt + " und zugehörigen Dateien " +
               (ganz ? "beendet" : "wurde nicht oder nur teilweise durchgeführt");
    }
};

// The record and index bytes of a DAT database, the progress line, the state after the run;
// the old files stay as they were.
TEST_F(ConversionTest, WritesPaddedRecordsAndTheirKeysAtTheOldNumbers) {
    altesFormat(AltFormat::DAT, {{1, {"ARNICA", std::string(100, 'B')}},
                                 {2, {"TEE"}},
                                 {3, {"SALBE"}},
                                 {4, {"KOPFSCHMERZ" + std::string(21, ' ') + "Cephalgie"}}});
    const auto vorher = quellen();
    direkt(AltFormat::DAT);

    EXPECT_EQ(services.texts(), std::vector<std::string>{schluss("DAT1.MED", true)});
    EXPECT_EQ(stile(), std::vector<int>{0});
    const std::string daten = bytes("DATV1.MED");
    ASSERT_EQ(daten.size(), 3u * store::SATZ_LAENGE);
    EXPECT_EQ(daten.substr(0, 2), le16(3));
    EXPECT_EQ(daten.substr(2, store::SATZ_LAENGE - 2), std::string(store::SATZ_LAENGE - 2, '\0'));
    EXPECT_EQ(daten.substr(32256, 2 + 32177),
              "\xB1\x7D" + std::string("ARNICA") + std::string(32171, ' '));
    EXPECT_EQ(daten.substr(32256 + 2 + 32177, 77), std::string(77, '\0'));
    EXPECT_EQ(daten.substr(64512, 2 + 32177),
              "\xB1\x7D" + std::string(100, 'B') + std::string(32077, ' '));
    EXPECT_EQ(daten.substr(64512 + 2 + 32177), std::string(77, '\0'));
    const std::string index = bytes("DATV1.IND");
    ASSERT_EQ(index.size(), 3u * 160);
    EXPECT_EQ(index.substr(0, 2), le16(3));
    EXPECT_EQ(index.substr(160, 2 + 150),
              "\x96" + std::string(1, '\0') + "ARNICA" + std::string(144, ' '));
    EXPECT_EQ(index.substr(320, 2 + 150),
              "\x96" + std::string(1, '\0') + std::string(96, 'B') + std::string(54, ' '));
    EXPECT_EQ(index.substr(472), std::string(8, '\0'));
    // The disease key holds fields 1 to 4.
    EXPECT_EQ(record("DATV4.IND", 2, 160),
              store::padRight("KOPFSCHMERZ" + std::string(21, ' ') + "Cephalgie", 150));
    EXPECT_EQ(name("DATV3.MED", 2), "SALBE");

    EXPECT_EQ(quellen(), vorher);
    EXPECT_EQ(db.DB_ART, 0);
    EXPECT_EQ(z.ALT_SATZ_LAENGE, 8256);
    EXPECT_EQ(z.ALT_DATEI_DB4, "DAT4.MED");
    EXPECT_EQ(z.AbbruchX, 0);
    // Left-aligned while a database is written, centred after it; each index phase followed by
    // the pause.
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"[f]", "[l]", "[c]", "[l]", "[c]", "[l]",
                                                     "[c]", "[l]", "[c]"}));
    const std::string arnica = "ARNICA" + std::string(26, ' ');
    EXPECT_EQ(anzeige.texte[0], " Schreibe... " + arnica);
    EXPECT_EQ(anzeige.texte[2], " Index...Drogen... " + arnica);
    EXPECT_EQ(anzeige.texte.back(), " Index...Krankheiten... KOPFSCHMERZ" + std::string(21, ' '));
    EXPECT_TRUE(std::find(anzeige.texte.begin(), anzeige.texte.end(),
                          " Index...Rezepturen... TEE" + std::string(29, ' ')) !=
                anzeige.texte.end());
}

// Progress never due, as between two showings on the desktop: each database's writing and its
// index still end on the line of its last record.
TEST_F(ConversionTest, ProgressNowAndThenStillShowsEachDatabasesLastRecord) {
    altesFormat(AltFormat::DAT, {{1, {"ARNICA", "BELLIS", "CALENDULA"}},
                                 {2, {"TEE", "SAFT"}},
                                 {3, {"SALBE"}},
                                 {4, {"KOPFSCHMERZ"}}});
    test::SeltenerFortschritt selten(services);
    common.clock = &selten;
    direkt(AltFormat::DAT);
    common.clock = &services;
    EXPECT_EQ(services.texts(), std::vector<std::string>{schluss("DAT1.MED", true)});
    EXPECT_GT(selten.gefragt, 0);
    const auto gezeigt = [this](const std::string& zeile) {
        return std::find(anzeige.texte.begin(), anzeige.texte.end(), zeile) != anzeige.texte.end();
    };
    const std::string calendula = store::padRight("CALENDULA", 32);
    EXPECT_TRUE(gezeigt(" Schreibe... " + calendula));
    EXPECT_TRUE(gezeigt(" Index...Drogen... " + calendula));
    EXPECT_TRUE(gezeigt(" Schreibe... " + store::padRight("SAFT", 32)));
    EXPECT_TRUE(gezeigt(" Index...Rezepturen... " + store::padRight("SAFT", 32)));
}

// Whole files, byte for byte, against pairs built here from the old texts by the layout alone:
// each text padded to the record's text, each key cut from the padded text (library: fields
// 1-3 and 26; disease: fields 1-4). The texts end before, within and after the key's fields, fill
// field 26 or leave it blank, carry blanks, zero and high bytes in the fields, and reach the
// longest text of each format; the counts reach past the records the old files hold, which
// read as empty texts.
TEST_F(ConversionTest, WritesTheSameBytesAsTheLayoutForVariedRecords) {
    auto feld = [](char c, std::size_t width) {
        std::string s;
        for (std::size_t i = 0; i < width; ++i)
            s += static_cast<char>(c + static_cast<char>(i % 7));
        return s;
    };
    // A library text with all of fields 1-25 filled, field 26 as given, the long text as given.
    auto kopf = [&feld](const std::string& feld26) {
        std::string t;
        for (int k = 1; k <= 25; ++k)
            t += feld(static_cast<char>('A' + k - 1), store::bibFeld(k).width);
        return t + store::padRight(feld26, 54);
    };
    std::string hoch; // every byte but blank and zero, over and over
    for (int i = 0; hoch.size() < 40000; ++i) {
        const char c = static_cast<char>(i % 256);
        if (c != ' ' && c != '\0') hoch += c;
    }
    for (const AltFormat f : {AltFormat::DATZ, AltFormat::DAT}) {
        const std::size_t laengste = static_cast<std::size_t>(maintenance::altSatzLaenge(f)) - 2;
        SCOPED_TRACE(laengste);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        services.messages.clear();
        const std::vector<std::string> bib = {
            "",
            "ARNICA",
            "  ARNICA MONTANA  " + std::string(1, '\0') + "Bergwohlverleih",
            hoch.substr(0, 95),
            hoch.substr(0, 1849),
            hoch.substr(0, 1850),
            hoch.substr(0, 1903),
            kopf("Echte Kamille"),
            kopf("") + "Krampfartige Bauchschmerzen\r\nund Bl\xe4hungen.",
            kopf(feld('a', 54)) + hoch.substr(0, laengste - 1904),
            std::string(1904, ' ') + "nur der lange Text",
            "*GELOESCHT" + std::string(2000, ' ') + "Reste",
            std::string(laengste, ' '),
            hoch.substr(0, laengste),
        };
        const std::vector<std::string> krank = {
            "",
            "KOPFSCHMERZ" + std::string(21, ' ') + "Cephalgie",
            hoch.substr(0, 127),
            hoch.substr(0, 128),
            kopf("") + "Spannungskopfschmerz, beidseits, dumpf.",
            hoch.substr(0, laengste),
        };
        // Three counted records beyond those the old files hold.
        const auto zahl = [](const std::vector<std::string>& t) {
            return static_cast<std::int16_t>(t.size() + 4);
        };
        const auto laenge = static_cast<std::size_t>(maintenance::altSatzLaenge(f));
        writeFile(maintenance::altDatei(f, 1), laenge, zahl(bib), bib);
        writeFile(maintenance::altDatei(f, 2), laenge, 2, {"TEE"});
        writeFile(maintenance::altDatei(f, 3), laenge, 2, {"SALBE"});
        writeFile(maintenance::altDatei(f, 4), laenge, zahl(krank), krank);
        dir.write(maintenance::altIndex(f), "alt");
        direkt(f);
        ASSERT_EQ(services.texts(),
                  std::vector<std::string>{schluss(maintenance::altDatei(f, 1).c_str(), true)});

        const auto erwartet = [](const std::vector<std::string>& texte, std::int16_t n,
                                 bool krankheit) {
            std::string daten = le16(n) + std::string(store::SATZ_LAENGE - 2, '\0');
            std::string index = le16(n) + std::string(store::INDEX_SATZ_LAENGE - 2, '\0');
            for (std::size_t i = 0; i + 2 <= static_cast<std::size_t>(n); ++i) {
                const std::string text =
                    store::padRight(i < texte.size() ? texte[i] : "", store::SATZ_TEXT_LAENGE);
                daten += le16(static_cast<int>(store::SATZ_TEXT_LAENGE)) + text +
                         std::string(store::SATZ_LAENGE - 2 - store::SATZ_TEXT_LAENGE, '\0');
                const std::string key = krankheit ? text.substr(0, 128) + std::string(22, ' ')
                                                  : text.substr(0, 96) + text.substr(1850, 54);
                index += le16(static_cast<int>(store::INDEX_SCHLUESSEL_LAENGE)) + key +
                         std::string(store::INDEX_SATZ_LAENGE - 2 - key.size(), '\0');
            }
            return std::pair{daten, index};
        };
        const auto [daten1, index1] = erwartet(bib, zahl(bib), false);
        EXPECT_TRUE(bytes("DATV1.MED") == daten1);
        EXPECT_TRUE(bytes("DATV1.IND") == index1);
        EXPECT_EQ(bytes("DATV2.IND"), erwartet({"TEE"}, 2, false).second);
        const auto [daten4, index4] = erwartet(krank, zahl(krank), true);
        EXPECT_TRUE(bytes("DATV4.MED") == daten4);
        EXPECT_TRUE(bytes("DATV4.IND") == index4);
    }
}

// Current files a step replaces lie under their save names, byte for byte; a count of 0 or 1
// writes record 1 only.
TEST_F(ConversionTest, SavesReplacedCurrentFilesAndWritesRecordOneForEmptyDatabases) {
    for (const int zahl : {0, 1}) {
        SCOPED_TRACE(zahl);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        services.messages.clear();
        altesFormat(AltFormat::DATX, vierDatenbanken());
        writeFile("DATX2.MED", 10256, static_cast<std::int16_t>(zahl), {"NICHT"});
        aktuellesPaar(1);
        aktuellesPaar(2);
        dir.write("DATV4.MED", "nur daten");
        const auto vorher = folder();
        direkt(AltFormat::DATX);
        EXPECT_EQ(services.texts(), std::vector<std::string>{schluss("DATX1.MED", true)});
        for (const auto& [aktuell, gesichert] :
             std::map<std::string, std::string>{{"DATV1.MED", "DATV1.ME"},
                                                {"DATV1.IND", "DATV1.IN"},
                                                {"DATV2.MED", "DATV2.ME"},
                                                {"DATV2.IND", "DATV2.IN"},
                                                {"DATV4.MED", "DATV4.ME"}})
            EXPECT_EQ(bytes(gesichert), vorher.at(aktuell)) << gesichert;
        EXPECT_FALSE(std::filesystem::exists(dir.file("DATV4.IN")));
        EXPECT_EQ(bytes("DATV2.MED"), le16(zahl));
        EXPECT_EQ(bytes("DATV2.IND"), le16(zahl));
        EXPECT_EQ(name("DATV1.MED", 2), "ARNICA");
    }
}

// An index of exactly 10000 (DB1) or 5000 (DB2) bytes is not current; DB1 current and DB2 not
// sets KONVERT_OHNE_DB1.
TEST_F(ConversionTest, CurrentFormatTestBySizeOfTheIndexes) {
    struct Fall {
        std::size_t index1, index2;
        bool db1, db2;
        std::int16_t ohneDb1;
    };
    for (const Fall& f : {Fall{10000, 5001, false, true, 0}, Fall{10001, 5000, true, false, 1},
                          Fall{0, 0, false, false, 0}, Fall{10001, 5001, true, true, 0}}) {
        SCOPED_TRACE(std::to_string(f.index1) + "/" + std::to_string(f.index2));
        z.KONVERT_OHNE_DB1 = 0;
        common.ESC_ABBRUCH = 1;
        dir.write("DATV1.IND", std::string(f.index1, 'x'));
        dir.write("DATV2.IND", std::string(f.index2, 'x'));
        const auto stand = konvertierung(ops).formatTest();
        EXPECT_EQ(stand.db1, f.db1);
        EXPECT_EQ(stand.db2, f.db2);
        EXPECT_EQ(z.KONVERT_OHNE_DB1, f.ohneDb1);
        EXPECT_EQ(common.ESC_ABBRUCH, 0);
        EXPECT_EQ(z.KONV_DATEI, "DATV1.MED");
    }
    // Both current: PRUEFEN only says so; a direct run asks first and No leaves everything.
    const auto vorher = folder();
    pruefen();
    services.answers = {store::kNo};
    direkt(AltFormat::DAT);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text, "Sie arbeiten bereits mit dem neuen Dateiformat");
    EXPECT_EQ(services.messages[1].text,
              "Ihre aktuellen Daten werden überschrieben! - Trotzdem fortfahren ?");
    EXPECT_EQ(services.messages[1].style, 308);
    EXPECT_EQ(folder(), vorher);
}

// PRUEFEN finds the newest format by its DB1 file, or by its DB2 file while DB1 is current;
// it marks the format's panel and asks.
TEST_F(ConversionTest, CheckFindsTheNewestFormatAndAsks) {
    altesFormat(AltFormat::DAT, vierDatenbanken());
    altesFormat(AltFormat::DATY, vierDatenbanken());
    const auto vorher = folder();
    services.answers = {store::kNo};
    pruefen();
    EXPECT_EQ(services.messages.at(0).text, "DATY1.MED wurde als aktuellste alte Datei "
                                            "gefunden.\r   Soll die Umwandlung jetzt "
                                            "vorgenommen werden ?");
    EXPECT_EQ(services.messages.at(0).style, 292);
    EXPECT_EQ(anzeige.markiert, std::vector<AltFormat>{AltFormat::DATY});
    EXPECT_EQ(folder(), vorher);
    EXPECT_EQ(services.messages.size(), 1u);

    // DB1 current, DB2 not: DATZ is known by DATZ2.MED; DB1 is skipped and its current pair
    // kept, the closing message names DATZ1.MED all the same.
    services.messages.clear();
    dir.write("DATV1.MED", "aktuell");
    dir.write("DATV1.IND", std::string(10001, 'i'));
    writeFile("DATZ2.MED", 26256, 2, {"ZWEI"});
    services.answers = {store::kYes};
    pruefen();
    EXPECT_EQ(services.texts(),
              (std::vector<std::string>{
                  "DATZ2.MED wurde als aktuellste alte Datei gefunden.\r   Soll die Umwandlung "
                  "jetzt vorgenommen werden ?",
                  "Die Datei DATZ3.MED fehlt",
                  "Die Datei DATZ4.MED fehlt - es wird nach anderen Lösungen gesucht",
                  "Die Datei DATV4.XME fehlt", "Die Datei DATV4.XIN fehlt",
                  schluss("DATZ1.MED", false)}));
    EXPECT_EQ(bytes("DATV1.MED"), "aktuell");
    EXPECT_FALSE(std::filesystem::exists(dir.file("DATV1.ME")));
    EXPECT_EQ(name("DATV2.MED", 2), "ZWEI");
    EXPECT_EQ(z.KONVERT_OHNE_DB1, 0);
    EXPECT_EQ(z.Abbruch, (std::array<std::int16_t, 5>{}));

    // Nothing older there.
    services.messages.clear();
    for (const auto& [n, b] : quellen())
        std::filesystem::remove(dir.file(n));
    pruefen();
    EXPECT_EQ(services.texts(),
              std::vector<std::string>{"Es wurde kein älteres Dateiformat gefunden"});
}

// Missing old files and the disease fallback, as the messages and the files show them.
TEST_F(ConversionTest, MissingOldFilesAndTheDiseaseFallback) {
    const std::string fehlt4 = "Die Datei DATX4.MED fehlt - es wird nach anderen Lösungen gesucht";
    struct Fall {
        const char* was;
        std::vector<int> datenbanken;       // the old files there
        std::vector<std::string> vorhanden; // further files there
        std::vector<std::string> meldungen; // before the closing message, if any
        std::vector<int> stile;             // of all messages
        std::vector<std::string> danach;    // files with content "fallback..." afterwards
    };
    const std::string schlussGanz = schluss("DATX1.MED", true);
    const std::string schlussTeil = schluss("DATX1.MED", false);
    const Fall faelle[] = {
        {"DATX3.MED missing",
         {1, 2, 4},
         {},
         {"Die Datei DATX3.MED fehlt", schlussTeil},
         {48, 48},
         {}},
        {"current disease pair there",
         {1, 2, 3},
         {"DATV4.MED", "DATV4.IND"},
         {fehlt4, "Es wurde eine Lösung gefunden", schlussGanz},
         {48, 48, 0},
         {}},
        {"both fallback files",
         {1, 2, 3},
         {"DATV4.XME", "DATV4.XIN"},
         {fehlt4, "Es wurde eine Lösung gefunden", schlussGanz},
         {48, 48, 0},
         {"DATV4.MED", "DATV4.IND"}},
        {"fallback index missing",
         {1, 2, 3},
         {"DATV4.XME"},
         {fehlt4, "Die Datei DATV4.XIN fehlt", schlussTeil},
         {48, 48, 48},
         {"DATV4.MED"}},
        {"fallback data onto the current data file",
         {1, 2, 3},
         {"DATV4.XME", "DATV4.XIN", "DATV4.MED"},
         {fehlt4, "Die Datei DATV4.MED ist bereits vorhanden und wird nicht ersetzt", schlussTeil},
         {48, 48, 48},
         {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        services.messages.clear();
        auto alle = vierDatenbanken();
        std::map<int, std::vector<std::string>> da;
        for (const int k : f.datenbanken)
            da[k] = alle[k];
        altesFormat(AltFormat::DATX, da);
        for (const auto& n : f.vorhanden)
            dir.write(n, "fallback " + n);
        const auto vorher = quellen();
        direkt(AltFormat::DATX);
        EXPECT_EQ(services.texts(), f.meldungen);
        EXPECT_EQ(stile(), f.stile);
        EXPECT_EQ(quellen(), vorher);
        for (const auto& n : f.danach)
            EXPECT_EQ(bytes(n),
                      "fallback " + std::string(n == "DATV4.MED" ? "DATV4.XME" : "DATV4.XIN"));
        EXPECT_EQ(name("DATV1.MED", 2), "ARNICA");
        EXPECT_EQ(z.Abbruch, (std::array<std::int16_t, 5>{}));
        EXPECT_EQ(z.AbbruchX, 0);
    }
    // A format without its DB1 pair is not converted.
    services.messages.clear();
    direkt(AltFormat::DATZ);
    EXPECT_EQ(services.texts(), std::vector<std::string>{"Gewähltes Datei-Format nicht vorhanden"});
}

// Refused before anything is written: a save name taken, too little space. A damaged count
// ends the run at its database.
TEST_F(ConversionTest, RefusalsAndDamagedCounts) {
    altesFormat(AltFormat::DAT, vierDatenbanken());
    aktuellesPaar(1);
    dir.write("DATV1.ME", "frühere Sicherung");
    const auto vorher = folder();
    direkt(AltFormat::DAT);
    EXPECT_EQ(services.texts(),
              std::vector<std::string>{"Die Datei DATV1.ME ist bereits vorhanden und wird nicht "
                                       "ersetzt"});
    EXPECT_EQ(folder(), vorher);

    // Free space equal to the need of DB1's pair (count 2) stops the run; one byte more does
    // not.
    std::filesystem::remove(dir.file("DATV1.ME"));
    const auto ohneSicherung = folder();
    services.messages.clear();
    ops.free = kPaar * 3.0;
    direkt(AltFormat::DAT);
    EXPECT_EQ(services.texts(), (std::vector<std::string>{"Plattenspeicher nicht ausreichend",
                                                          schluss("DAT1.MED", false)}));
    EXPECT_EQ(folder(), ohneSicherung);
    services.messages.clear();
    ops.free = kPaar * 3.0 + 1;
    direkt(AltFormat::DAT);
    EXPECT_EQ(services.texts(), std::vector<std::string>{schluss("DAT1.MED", true)});

    // A count of 3001 or below 0: the error names the file, the database keeps its pair.
    for (const int zahl : {3001, -1}) {
        SCOPED_TRACE(zahl);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        services.messages.clear();
        altesFormat(AltFormat::DAT, vierDatenbanken());
        writeFile("DAT2.MED", 8256, static_cast<std::int16_t>(zahl), {});
        aktuellesPaar(2);
        direkt(AltFormat::DAT);
        ASSERT_EQ(services.messages.size(), 2u);
        EXPECT_EQ(services.messages[0].text,
                  "Fehler 321 - Datei beschädigt: " + dir.file("DAT2.MED"));
        EXPECT_EQ(services.messages[1].text, schluss("DAT1.MED", false));
        EXPECT_EQ(bytes("DATV2.MED"), "daten2");
        EXPECT_FALSE(std::filesystem::exists(dir.file("DATV2.ME")));
        EXPECT_FALSE(std::filesystem::exists(dir.file("DATV3.MED")));
    }
}

// A failure in DB2's index phase leaves DB2's current pair as it was, and the run ends there:
// the databases after it are not converted.
TEST_F(ConversionTest, AFailingStepLeavesItsCurrentPair) {
    altesFormat(AltFormat::DATY, vierDatenbanken());
    aktuellesPaar(1);
    aktuellesPaar(2);
    // New files: DB1's data, index and journal, then DB2's data and index.
    ops.failAt[TestOps::Create] = 5;
    const store::BusyHold busy(common);
    direkt(AltFormat::DATY);
    EXPECT_TRUE(common.beschaeftigt()); // the command holds the guard for the whole run
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_TRUE(services.messages[0].text.starts_with("Fehler ")) << services.messages[0].text;
    EXPECT_EQ(services.messages[1].text, schluss("DATY1.MED", false));
    EXPECT_EQ(bytes("DATV2.MED"), "daten2");
    EXPECT_EQ(bytes("DATV2.IND"), "index2");
    EXPECT_FALSE(std::filesystem::exists(dir.file("DATV2.ME")));
    EXPECT_EQ(name("DATV1.MED", 2), "ARNICA");
    EXPECT_EQ(bytes("DATV1.ME"), "daten1");
    EXPECT_FALSE(std::filesystem::exists(dir.file("DATV3.MED")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("DATV4.MED")));
    for (const auto& [n, b] : folder())
        EXPECT_FALSE(maintenance::isTemporaryName(n)) << n;
}

// Killed at any file operation of a run, the next start leaves the old pair or the new one.
TEST_F(ConversionTest, KilledAtAnyOperationTheDatabaseIsOldOrNew) {
    auto frisch = [this] {
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        altesFormat(AltFormat::DAT, {{1, {"ARNICA", "BELLIS"}}});
        aktuellesPaar(1);
    };
    auto gezaehlt = [] {
        TestOps o;
        o.free = -1;
        o.realFlush = false;
        return o;
    };
    frisch();
    const auto before = folder();
    TestOps zaehler = gezaehlt();
    std::vector<TestOps::Op> schritte;
    zaehler.before = [&schritte](TestOps::Op op) { schritte.push_back(op); };
    konvertierung(zaehler).PRUEFEN_0();
    const auto after = folder();
    ASSERT_EQ(after.at("DATV1.ME"), "daten1");
    for (const auto& [k, when] : test::killPoints(schritte)) {
        const std::string wo = test::point(false, k, when);
        frisch();
        EXPECT_TRUE(test::inChild([&, k = k, when = when] {
            TestOps toedlich = gezaehlt();
            toedlich.killAt = k;
            toedlich.killWhen = when;
            konvertierung(toedlich).PRUEFEN_0();
        })) << wo;
        test::DiensteMitCommon start;
        TestOps still = gezaehlt();
        maintenance::recoverAtStart(dir.path(), start.common, still);
        const auto now = folder();
        EXPECT_TRUE(now == before || now == after) << wo << ": " << describe(now);
    }
}

} // namespace

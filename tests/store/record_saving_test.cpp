#include "store/files.hpp"
#include "store/record_rollback.hpp"
#include "store/services.hpp"
#include "store/text.hpp"
#include "support/io_faults.hpp"
#include "support/record_fixture.hpp"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velorin::store;
using velorin::test::RecordFixture;

namespace {

std::string name(const std::string& record) {
    return trimBlanks(record.substr(0, 32));
}

// While it lives, the file at path can be written but never made longer, so that a write past
// its end fails (EPERM) and those within it do not (F_SEAL_GROW), or never cut shorter
// (F_SEAL_SHRINK): the system's calls on it are made to fail as on a sealed memory file.
class NichtWachsend {
  public:
    explicit NichtWachsend(const std::string& path, int seals = F_SEAL_GROW)
        : path_(std::filesystem::canonical(path).string()) {
        siegel()[path_] = seals;
        velorin::test::schreibenScheitert = pruefen;
    }
    ~NichtWachsend() {
        siegel().erase(path_);
        if (siegel().empty()) velorin::test::schreibenScheitert = nullptr;
    }
    NichtWachsend(const NichtWachsend&) = delete;
    NichtWachsend& operator=(const NichtWachsend&) = delete;

  private:
    static std::map<std::string, int>& siegel() {
        static std::map<std::string, int> s;
        return s;
    }
    // EPERM for a write past the end of a file that may not grow, or a cut that changes the
    // length a seal keeps.
    static int pruefen(const std::string& path, off_t at, std::size_t n, bool kuerzen) {
        const auto it = siegel().find(path);
        struct stat st {};
        if (it == siegel().end() || ::stat(path.c_str(), &st) != 0) return 0;
        const off_t ende = kuerzen ? at : at + static_cast<off_t>(n);
        if ((it->second & F_SEAL_GROW) && ende > st.st_size) return EPERM;
        if ((it->second & F_SEAL_SHRINK) && kuerzen && at < st.st_size) return EPERM;
        return 0;
    }

    std::string path_;
};

} // namespace

struct SavingTest : RecordFixture {
    // The folder's files with their bytes.
    std::map<std::string, std::string> ordner() const {
        std::map<std::string, std::string> dateien;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            dateien[e.path().filename().string()] = bytes(e.path().filename().string());
        return dateien;
    }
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
    store.SPEICHERN_WAHL();           // record 2: "*Arnika Tinktur"
    services.answers.push_back(kYes); // replacing the live Arnika is asked for
    save("ARNIKA", "", "bearbeitet");
    EXPECT_EQ(db.SATZ_NR, 3);
    EXPECT_EQ(nameOf(2), "*Arnika Tinktur");
    EXPECT_EQ(nameOf(3), "ARNIKA");
}

TEST_F(SavingTest, EmptyDatabaseAndFullDatabase) {
    dir.write("DATV1.MED", "");
    dir.write("DATV1.IND", std::string(160, '\0')); // count 0
    store.INDEX_LESEN();
    save("Kamille");
    EXPECT_EQ(db.SATZ_NR, 2);
    EXPECT_EQ(count("DATV1.MED", SATZ_LAENGE), 2);
    EXPECT_EQ(count("DATV1.IND", 160), 2);

    // A database at record 3000 without deleted slots refuses a new name. Both files hold the
    // records they count (the data file's as a sparse file).
    for (const auto& [name, laenge] :
         {std::pair{"DATV1.MED", SATZ_LAENGE}, std::pair{"DATV1.IND", std::size_t{160}}}) {
        std::filesystem::resize_file(dir.file(name), 3000 * laenge);
        RandomAccessFile(dir.file(name), laenge, RandomAccessFile::Mode::ReadWrite)
            .writeCount(3000);
    }
    for (int n = 3; n <= 3000; ++n)
        db.namenAendern(1)[static_cast<std::size_t>(n)] =
            padRight("Droge " + std::to_string(n), 32);
    const auto groesse = std::filesystem::file_size(dir.file("DATV1.MED"));
    const std::string kamille = record("DATV1.MED", 2, SATZ_LAENGE);
    save("Neue Droge");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Die aktuelle Datenbank ist voll");
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(std::filesystem::file_size(dir.file("DATV1.MED")), groesse);
    EXPECT_EQ(count("DATV1.MED", SATZ_LAENGE), 3000);
    EXPECT_EQ(record("DATV1.MED", 2, SATZ_LAENGE), kamille);
    services.answers.push_back(kYes);
    save("droge 2999"); // an existing name is still saved in its slot
    EXPECT_EQ(db.SATZ_NR, 2999);
    EXPECT_EQ(count("DATV1.MED", SATZ_LAENGE), 3000);
}

// A save never makes a record file: with either file of the pair missing it shows the error
// that names the missing file and changes nothing, and the card keeps its record.
TEST_F(SavingTest, AMissingFileIsNamedAndNothingIsWritten) {
    const struct {
        const char* weg;     // the files missing
        const char* genannt; // the file the message names
    } faelle[] = {{"DATV1.MED", "DATV1.MED"},
                  {"DATV1.IND", "DATV1.IND"},
                  {"DATV1.MED DATV1.IND", "DATV1.MED"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weg);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        save("Kamille");
        const std::string weg = f.weg;
        // A file written and put back would bear a new time.
        const auto damals = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const char* datei : {"DATV1.MED", "DATV1.IND"}) {
            if (weg.find(datei) != std::string::npos) {
                std::filesystem::remove(dir.file(datei));
            } else {
                std::filesystem::last_write_time(dir.file(datei), damals);
            }
        }
        const auto vorher = ordner();
        services.messages.clear();
        db.SATZ_NR = 2;
        card = velorin::test::CountingCard{};
        db.datensatzkarte.felderLeeren();
        db.datensatzkarte.feldSetzen(1, db.SUCH_NAME = "Salbei");
        store.SPEICHERPLATZ_FINDEN();
        EXPECT_EQ(services.texts(), std::vector<std::string>{"Fehler 53 - Datei nicht gefunden (" +
                                                             dir.file(f.genannt) + ")"});
        EXPECT_TRUE(ordner() == vorher);
        for (const auto& [datei, inhalt] : ordner())
            EXPECT_EQ(std::filesystem::last_write_time(dir.file(datei)), damals) << datei;
        EXPECT_EQ(db.SATZ_NR, 2);
    }
}

// Records 2 Kamille, 3 Salbei, 4 Kamille (renamed by overwrite), 5 *Melisse (deleted).
struct NamesakeTest : SavingTest {
    NamesakeTest() {
        for (const char* n : {"Kamille", "Salbei", "Fenchel", "Melisse"})
            save(n, "", std::string("Text von ") + n);
        db.SATZ_NR = 4;
        store.DATENSATZ_LESEN_ZEIGEN();
        db.datensatzkarte.feldSetzen(1, "Kamille");
        store.SPEICHERN_WAHL();
        db.SATZ_NR = 5;
        store.DATENSATZ_LESEN_ZEIGEN();
        store.LOESCHMARKE_SETZEN();
        store.SPEICHERN_WAHL();
        data = bytes("DATV1.MED");
        index = bytes("DATV1.IND");
    }
    void reset() {
        dir.write("DATV1.MED", data);
        dir.write("DATV1.IND", index);
        store.INDEX_LESEN();
        services.messages.clear();
        services.answers.clear();
    }
    // The card shows record n as read (0: a new card), then the name and the long text are
    // edited.
    void edit(std::int16_t n, const std::string& name) {
        if (n == 0) {
            store.FELDER_LOESCHEN();
            store.FELDER_IN_MASKE();
            db.NEUER_SATZ = 1;
        } else {
            db.SATZ_NR = n;
            store.DATENSATZ_LESEN_ZEIGEN();
        }
        db.datensatzkarte.feldSetzen(1, name);
        db.datensatzkarte.feldSetzen(27, "neu");
        db.NAME_GEAENDERT = 1;
        db.TEXT_GEAENDERT = 1;
    }
    std::string data, index;
};

// A card whose name is the one it was read under stays in its slot; another live record of
// the name is replaced only after a Yes to the question (No as the default); a deleted slot
// or a new one is filled without a word.
TEST_F(NamesakeTest, ASaveReplacesAnotherRecordOnlyWhenAsked) {
    const std::string frage =
        "'Salbei' ist bereits ein eigener Datensatz - diesen Datensatz mit der Karte "
        "überschreiben?";
    const struct {
        const char* fall;
        std::int16_t gelesen; // 0: a new card
        const char* name;
        int antwort;         // 0: no question
        std::int16_t satzNr; // 0: nothing written
    } faelle[] = {
        {"unchanged name, a namesake before it", 4, "Kamille", 0, 4},
        {"name changed in case only", 2, " KAMILLE ", 0, 2},
        {"renamed onto a live record, No", 2, "salbei", kNo, 0},
        {"renamed onto a live record, Yes", 2, "salbei", kYes, 3},
        {"renamed onto a new name: the deleted slot", 2, "Thymian", 0, 5},
        {"a new card of a live name, No", 0, "Salbei", kNo, 0},
        {"a new card of a live name, Yes", 0, "Salbei", kYes, 3},
        {"a new card reviving a deleted record", 0, "Melisse", 0, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        reset();
        edit(f.gelesen, f.name);
        const std::int16_t vorher = db.SATZ_NR;
        if (f.antwort) services.answers.push_back(f.antwort);
        db.SUCH_NAME = trimBlanks(f.name);
        store.SPEICHERPLATZ_FINDEN();

        if (f.antwort) {
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0].text, frage);
            EXPECT_EQ(services.messages[0].style, kStyleQuestionNo);
        } else {
            EXPECT_TRUE(services.messages.empty());
        }
        if (f.satzNr == 0) {
            // Nothing written; the card, its record number and its change flags as they were.
            EXPECT_EQ(bytes("DATV1.MED"), data);
            EXPECT_EQ(bytes("DATV1.IND"), index);
            EXPECT_EQ(db.SATZ_NR, vorher);
            EXPECT_EQ(db.datensatzkarte.feld(1), f.name);
            EXPECT_EQ(db.datensatzkarte.feld(27), "neu");
            EXPECT_EQ(db.NAME_GEAENDERT, 1);
            EXPECT_EQ(db.TEXT_GEAENDERT, 1);
            continue;
        }
        EXPECT_EQ(db.SATZ_NR, f.satzNr);
        EXPECT_EQ(nameOf(f.satzNr), trimBlanks(f.name));
        EXPECT_EQ(trimBlanks(record("DATV1.MED", f.satzNr, SATZ_LAENGE).substr(1904, 10)), "neu");
        EXPECT_EQ(keyNameOf(f.satzNr), trimBlanks(f.name));
        // Every other record as it was.
        for (long r = 2; r <= 5; ++r) {
            if (r == f.satzNr) continue;
            EXPECT_EQ(dir.read("DATV1.MED").substr((r - 1) * SATZ_LAENGE, SATZ_LAENGE),
                      data.substr((r - 1) * SATZ_LAENGE, SATZ_LAENGE))
                << r;
        }
    }
}

// The save prompt's Yes meets the same question; its No keeps the card and its flags.
TEST_F(NamesakeTest, SavePromptYesThenNoWritesNothing) {
    edit(2, "Salbei");
    services.answers = {kYes, kNo};
    EXPECT_EQ(store.SPEICHERN_FRAGE(), Speicherantwort::Behalten);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].style, kStyleWarningNo);
    EXPECT_EQ(services.messages[1].text,
              "'Salbei' ist bereits ein eigener Datensatz - diesen Datensatz mit der Karte "
              "überschreiben?");
    EXPECT_EQ(bytes("DATV1.MED"), data);
    EXPECT_EQ(bytes("DATV1.IND"), index);
    EXPECT_EQ(db.SATZ_NR, 2);
    EXPECT_EQ(db.NAME_GEAENDERT, 1);
    EXPECT_EQ(db.TEXT_GEAENDERT, 1);
}

// A save whose index write fails puts back what it wrote, in the data file and in the index
// file, count and record; the error is shown and the card keeps its edits, its flags and its
// record. The index fails when it is opened (read-only), or, on an append, only at its second
// write, after its count has been written (it cannot grow).
TEST_F(NamesakeTest, FailedIndexWriteLeavesBothFilesAsTheyWere) {
    namespace fs = std::filesystem;
    const struct {
        const char* fall;
        bool anhaengen;
        bool nurLesbar; // the index read-only; else writable but unable to grow
    } faelle[] = {
        {"in its slot, the index read-only", false, true},
        {"appended, the index read-only", true, true},
        {"appended, the index unable to grow", true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        reset();
        if (f.anhaengen) { // record 5 live again: a new name goes to the end
            edit(0, "Melisse");
            db.SUCH_NAME = "Melisse";
            store.SPEICHERPLATZ_FINDEN();
        }
        const std::string vorherDaten = bytes("DATV1.MED"), vorherIndex = bytes("DATV1.IND");
        const std::string name = f.anhaengen ? "Ringelblume" : "Kamille";
        edit(4, name);
        std::optional<NichtWachsend> festeLaenge;
        if (f.nurLesbar) {
            fs::permissions(dir.file("DATV1.IND"),
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        } else {
            festeLaenge.emplace(dir.file("DATV1.IND"));
        }
        db.SUCH_NAME = name;
        store.SPEICHERPLATZ_FINDEN();
        festeLaenge.reset();
        if (f.nurLesbar)
            fs::permissions(dir.file("DATV1.IND"), fs::perms::owner_write, fs::perm_options::add);

        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text,
                  "Fehler 70 - Zugriff verweigert (" + dir.file("DATV1.IND") + ")");
        EXPECT_EQ(bytes("DATV1.MED"), vorherDaten);
        EXPECT_EQ(bytes("DATV1.IND"), vorherIndex);
        EXPECT_EQ(db.SATZ_NR, 4);
        EXPECT_EQ(db.SATZ_ZAHL, 5);
        EXPECT_EQ(db.datensatzkarte.feld(1), name);
        EXPECT_EQ(db.datensatzkarte.feld(27), "neu");
        EXPECT_EQ(db.NAME_GEAENDERT, 1);
        EXPECT_EQ(db.TEXT_GEAENDERT, 1);
        EXPECT_EQ(trimBlanks(db.NAMEN1[4]), "Kamille");
    }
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
    db.datensatzkarte.feldSetzen(1, "edited on the card");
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
    db.datensatzkarte.feldSetzen(1, "Magentee neu");
    db.NAME_GEAENDERT = 1;
    db.SUCH_NAME = "Magentee neu";
    store.SPEICHERPLATZ_FINDEN(); // protected: not even under another name
    store.SPEICHERN_WAHL();
    store.LOESCHMARKE_SETZEN();
    EXPECT_EQ(store.SPEICHERN_FRAGE(), Speicherantwort::Verworfen);
    EXPECT_EQ(bytes("DATV2.MED"), data);
    EXPECT_EQ(bytes("DATV2.IND"), index);
    EXPECT_TRUE(services.messages.empty());

    db.SATZ_NR = 3;
    store.DATENSATZ_LESEN_ZEIGEN();
    db.datensatzkarte.feldSetzen(7,
                                 std::string(83, 'x')); // one character over the width of field 7
    db.TEXT_GEAENDERT = 1;
    store.SPEICHERN_WAHL();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("Feld 7"), std::string::npos);
    EXPECT_EQ(bytes("DATV2.MED"), data);
    EXPECT_EQ(bytes("DATV2.IND"), index);
    EXPECT_EQ(db.TEXT_GEAENDERT, 1); // the save prompt still asks when the card is left
    EXPECT_EQ(db.FELD[7], "");

    db.datensatzkarte.feldSetzen(1, "   "); // an empty name box saves nothing
    db.datensatzkarte.feldSetzen(7, "");
    store.SPEICHERN_WAHL();
    EXPECT_EQ(bytes("DATV2.MED"), data);
}

// A pair that no writer of the program leaves, its data file's count out of range (0xFFFF),
// another than its index file's, or counting fewer records than it holds: a save, in place or of
// a new record, is refused with the error before anything is written, and leaves no rollback
// file behind.
TEST_F(SavingTest, ASaveIntoAPairWhoseCountsDoNotFitItsFilesIsRefused) {
    save("Kamille");
    save("Salbei"); // records 2, 3: both files count 3 and hold 3 records
    const std::map<std::string, std::string> gesund = ordner();
    const auto zahlSetzen = [this](const char* datei, std::uint16_t zahl) {
        std::string b = bytes(datei);
        b[0] = static_cast<char>(zahl & 0xFF);
        b[1] = static_cast<char>(zahl >> 8);
        dir.write(datei, b);
    };
    const struct {
        const char* fall;
        std::function<void()> beschaedigen;
    } faelle[] = {
        {"the data file's count 0xFFFF", [&] { zahlSetzen("DATV1.MED", 0xFFFF); }},
        {"the data file's count 2, the index file's 3", [&] { zahlSetzen("DATV1.MED", 2); }},
        {"both files count 2 but hold 3 records",
         [&] {
             zahlSetzen("DATV1.MED", 2);
             zahlSetzen("DATV1.IND", 2);
         }},
    };
    for (const bool neu : {false, true}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(neu ? "a new record, " : "in place, ") + f.fall);
            for (const auto& [name, inhalt] : gesund)
                dir.write(name, inhalt);
            db.SATZ_NR = 2;
            store.DATENSATZ_LESEN_ZEIGEN();
            db.datensatzkarte.feldSetzen(7, "neu");
            if (neu) db.datensatzkarte.feldSetzen(1, "Melisse");
            f.beschaedigen();
            const std::map<std::string, std::string> vorher = ordner();
            services.messages.clear();
            db.SUCH_NAME = neu ? "Melisse" : "Kamille";
            EXPECT_FALSE(neu ? store.SPEICHERPLATZ_FINDEN() : store.SPEICHERN_WAHL());
            EXPECT_TRUE(ordner() == vorher);
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_NE(services.messages[0].text.find("DATV1.MED"), std::string::npos)
                << services.messages[0].text;
        }
    }
}

TEST_F(SavingTest, SavePromptTextsByKindAndSet) {
    const struct {
        std::int16_t tcm, nut, familie, dbArt;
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
        db.DB_ART = c.dbArt;
        db.datensatzkarte.feldSetzen(1, " Gr\xfcner Tee ");
        db.krankheitskarte.feldSetzen(1, " Gr\xfcner Tee ");
        db.SCHREIBSCHUTZ = 0;
        db.NAME_GEAENDERT = 1;
        services.answers.push_back(kNo);
        EXPECT_EQ(store.SPEICHERN_FRAGE(), Speicherantwort::Verworfen);
        ASSERT_FALSE(services.messages.empty());
        EXPECT_EQ(services.messages.back().text,
                  std::string(c.label) +
                      " wurde geändert - 'Grüner Tee' als neuen Datensatz speichern?");
        EXPECT_EQ(services.messages.back().style, 308);
        EXPECT_EQ(db.NAME_GEAENDERT, 0);
    }
    db.TEXT_GEAENDERT = 1;
    services.answers.push_back(kNo);
    EXPECT_EQ(store.SPEICHERN_FRAGE(), Speicherantwort::Verworfen);
    EXPECT_EQ(services.messages.back().text, "Text wurde geändert - Änderungen speichern?");
    EXPECT_EQ(db.TEXT_GEAENDERT, 0);
}

TEST_F(SavingTest, SavePromptYesSavesUnderTheNewNameAndKeepsTheOld) {
    save("Kamille", "", "alt");
    db.SATZ_NR = 2;
    store.DATENSATZ_LESEN_ZEIGEN();
    db.datensatzkarte.feldSetzen(1, utf8ToCp1252("Römische Kamille"));
    db.datensatzkarte.feldSetzen(27, "neu");
    db.NAME_GEAENDERT = 1;
    services.answers.push_back(kYes);
    EXPECT_EQ(store.SPEICHERN_FRAGE(), Speicherantwort::Gespeichert);
    EXPECT_EQ(card.knopfTexte, 1);
    EXPECT_EQ(nameOf(2), "Kamille");
    EXPECT_EQ(nameOf(3), utf8ToCp1252("Römische Kamille"));
    EXPECT_EQ(db.NAME_GEAENDERT + db.TEXT_GEAENDERT + db.NEUER_SATZ, 0);

    // An emptied name box cannot be saved: the edits go only after a Yes, a No keeps them.
    const std::string paar = bytes("DATV1.MED") + bytes("DATV1.IND");
    db.datensatzkarte.feldSetzen(1, "");
    for (const int antwort : {kNo, kYes}) {
        db.NAME_GEAENDERT = 1;
        services.messages.clear();
        services.answers.push_back(antwort);
        EXPECT_EQ(store.SPEICHERN_FRAGE(),
                  antwort == kYes ? Speicherantwort::Verworfen : Speicherantwort::Behalten);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text,
                  "Die Drogenbezeichnung fehlt - die Karte kann nicht gespeichert werden. Ihre "
                  "Eingaben verwerfen?");
        EXPECT_EQ(db.NAME_GEAENDERT, antwort == kYes ? 0 : 1);
    }
    EXPECT_EQ(bytes("DATV1.MED") + bytes("DATV1.IND"), paar);
}

// "Ihre Eingaben verwerfen?" answered Yes drops the edits of a card without a name from the card
// itself: it shows its record as filed again (nothing, where it was never saved), so that no
// later save writes the text the user dropped. No keeps them, boxes and flags alike.
TEST_F(SavingTest, DroppedEditsLeaveTheCardAsFiled) {
    save("Kamille", "Compositae", "alt");
    open(kKrankheiten);
    createPair();
    db.krankheitskarte.felderLeeren();
    store.karteZuordnen();
    db.krankheitskarte.feldSetzen(1, "Gastritis");
    db.SUCH_NAME = "Gastritis";
    ASSERT_TRUE(store.SPEICHERPLATZ_FINDEN());
    const struct {
        const char* fall;
        bool krankheit;
        bool neu;    // a card never saved
        int antwort; // to "Ihre Eingaben verwerfen?"
    } faelle[] = {
        {"record card, read", false, false, kYes},    {"record card, new", false, true, kYes},
        {"record card, read, No", false, false, kNo}, {"disease card, read", true, false, kYes},
        {"disease card, new", true, true, kYes},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        open(f.krankheit ? kKrankheiten : kDrogen);
        card = velorin::test::CountingCard{};
        if (f.neu) {
            store.FELDER_LOESCHEN();
            if (f.krankheit)
                store.KRANKHEIT_IN_MASKE();
            else
                store.FELDER_IN_MASKE();
            db.NEUER_SATZ = 1;
        } else {
            db.SATZ_NR = 2;
            store.DATENSATZ_HOLEN();
        }
        const std::string vorher = bytes(f.krankheit ? "DATV4.MED" : "DATV1.MED");
        // The name emptied and a field typed, as the user types them.
        if (f.krankheit) {
            card.krankheitTippen(1, "");
            card.krankheitTippen(5, "m75");
        } else {
            card.tippen(1, "");
            card.tippen(14, "m75");
        }
        services.messages.clear();
        services.answers = {f.antwort};
        EXPECT_EQ(store.SPEICHERN_FRAGE(),
                  f.antwort == kYes ? Speicherantwort::Verworfen : Speicherantwort::Behalten);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_NE(services.messages[0].text.find("Ihre Eingaben verwerfen?"), std::string::npos);
        const int feld = f.krankheit ? 5 : 14;
        const std::string name = f.neu ? "" : f.krankheit ? "Gastritis" : "Kamille";
        const std::string& box = f.krankheit ? card.form18[feld] : card.form3[feld];
        const std::string& namensbox = f.krankheit ? card.form18[1] : card.form3[1];
        const CardRecord& k = f.krankheit ? db.krankheitskarte : db.datensatzkarte;
        if (f.antwort == kNo) {
            EXPECT_EQ(box, "m75");
            EXPECT_EQ(k.feld(feld), "m75");
            EXPECT_EQ(db.TEXT_GEAENDERT, 1);
            continue;
        }
        EXPECT_EQ(box, "");
        EXPECT_EQ(trimBlanks(namensbox), name);
        EXPECT_EQ(k.feld(feld), "");
        EXPECT_EQ(trimBlanks(k.feld(1)), name);
        if (!f.krankheit && !f.neu) {
            EXPECT_EQ(trimBlanks(card.form3[3]), "Compositae");
        }
        EXPECT_EQ(db.TEXT_GEAENDERT + db.NAME_GEAENDERT, 0);
        EXPECT_EQ(bytes(f.krankheit ? "DATV4.MED" : "DATV1.MED"), vorher);
        // Named and saved afterwards: the dropped text is nowhere in the record written.
        const std::string neuerName = std::string("Test ") + f.fall;
        if (f.krankheit)
            card.krankheitTippen(1, neuerName);
        else
            card.tippen(1, neuerName);
        db.SUCH_NAME = neuerName;
        store.eingabenUebernehmen(); // as the save command takes the boxes first
        ASSERT_TRUE(store.SPEICHERPLATZ_FINDEN());
        EXPECT_EQ(trimBlanks(k.gelesenerName()), neuerName);
        const std::string datei = f.krankheit ? "DATV4.MED" : "DATV1.MED";
        const std::string satz = record(datei, k.satzNr(), SATZ_LAENGE);
        EXPECT_EQ(satz.find("m75"), std::string::npos);
    }
}

// A card is saved into the files it was read from, whatever kind, set or none is in force
// when it is saved; the files of every other kind stay as they were.
TEST_F(SavingTest, ACardIsSavedOnlyIntoTheFilesItWasReadFrom) {
    save("Kamille", "", "alt");
    open(kRezepturen);
    save("Magentee");
    open(kKrankheiten);
    createPair();
    card = velorin::test::CountingCard{};
    db.krankheitskarte.felderLeeren();
    store.karteZuordnen();
    db.krankheitskarte.feldSetzen(1, "Gastritis");
    db.SUCH_NAME = "Gastritis";
    ASSERT_TRUE(store.SPEICHERPLATZ_FINDEN());
    const char* const dateien[] = {"DATV1.MED", "DATV1.IND", "DATV2.MED",
                                   "DATV2.IND", "DATV4.MED", "DATV4.IND"};

    const struct {
        const char* fall;
        std::int16_t gelesen;          // the kind the card was read from
        std::function<void()> wechsel; // what changes under the card
        const char* eigene;            // the card's data file
    } faelle[] = {
        {"recipes opened", kDrogen, [&] { open(kRezepturen); }, "DATV1.MED"},
        {"the HOM set", kDrogen,
         [&] {
             db.DB_FAMILIE = 1;
             db.DATEINAMEN_SETZEN();
             open(kDrogen);
         },
         "DATV1.MED"},
        {"no kind in force", kKrankheiten, [&] { db.DB_ART = kKeineArt; }, "DATV4.MED"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
        open(f.gelesen);
        db.SATZ_NR = 2;
        store.DATENSATZ_HOLEN();
        const bool krankheit = f.gelesen == kKrankheiten;
        (krankheit ? db.krankheitskarte : db.datensatzkarte).feldSetzen(krankheit ? 5 : 7, f.fall);
        db.TEXT_GEAENDERT = 1;
        std::map<std::string, std::string> vorher;
        for (const char* d : dateien)
            vorher[d] = bytes(d);
        f.wechsel();
        services.messages.clear();
        services.answers = {kYes};
        EXPECT_EQ(store.SPEICHERN_FRAGE(), Speicherantwort::Gespeichert);
        EXPECT_EQ(services.messages.size(), 1u); // the question only
        for (const char* d : dateien) {
            const std::string name = d;
            if (name.substr(0, 5) == std::string(f.eigene).substr(0, 5)) continue;
            EXPECT_EQ(bytes(d), vorher[d]) << d;
        }
        EXPECT_NE(bytes(f.eigene), vorher[f.eigene]);
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
        open(f.gelesen);
        store.DATENSATZ_HOLEN();
        EXPECT_EQ(trimBlanks(db.FELD[krankheit ? 5 : 7]), f.fall);
    }
}

// A card whose files were replaced whole since it was read (a sort, a rebuild, a swap) finds
// its record again by its name as read; where that name stands in no record or in several, a
// save by name or in place is refused with one message naming the database, nothing is written
// and the card keeps its edits.
TEST_F(SavingTest, ACardFindsItsRecordAgainAfterItsFilesWereReplaced) {
    for (const char* n : {"Kamille", "Salbei", "Melisse"})
        save(n); // records 2..4
    // The files rewritten whole with the records in the given order (names of records 2..).
    const auto umordnen = [&](std::vector<long> reihenfolge) {
        std::string daten = bytes("DATV1.MED").substr(0, SATZ_LAENGE);
        std::string index = bytes("DATV1.IND").substr(0, INDEX_SATZ_LAENGE);
        const std::string alteDaten = bytes("DATV1.MED"), alterIndex = bytes("DATV1.IND");
        for (long r : reihenfolge) {
            daten += alteDaten.substr(static_cast<std::size_t>(r - 1) * SATZ_LAENGE, SATZ_LAENGE);
            index += alterIndex.substr(static_cast<std::size_t>(r - 1) * INDEX_SATZ_LAENGE,
                                       INDEX_SATZ_LAENGE);
        }
        const auto zahl = static_cast<std::int16_t>(reihenfolge.size() + 1);
        for (std::string* d : {&daten, &index}) {
            (*d)[0] = static_cast<char>(zahl & 0xff);
            (*d)[1] = static_cast<char>(zahl >> 8);
        }
        writeFileReplacing(db.DATEN_DATEI, daten);
        writeFileReplacing(db.INDEX_DATEI, index);
    };
    const auto lesen = [&](std::int16_t n) {
        db.SATZ_NR = n;
        store.DATENSATZ_LESEN_ZEIGEN();
        db.datensatzkarte.feldSetzen(7, "neu");
        db.TEXT_GEAENDERT = 1;
        services.messages.clear();
    };

    lesen(3);            // Salbei
    umordnen({4, 3, 2}); // Melisse, Salbei, Kamille
    db.SUCH_NAME = "Salbei";
    ASSERT_TRUE(store.SPEICHERPLATZ_FINDEN());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(nameOf(2), "Melisse");
    EXPECT_EQ(nameOf(3), "Salbei");
    EXPECT_EQ(
        trimBlanks(record("DATV1.MED", 3, SATZ_LAENGE).substr(bibFeld(7).start, bibFeld(7).width)),
        "neu");
    EXPECT_EQ(
        trimBlanks(record("DATV1.MED", 2, SATZ_LAENGE).substr(bibFeld(7).start, bibFeld(7).width)),
        "");
    EXPECT_EQ(nameOf(4), "Kamille");

    const struct {
        const char* fall;
        std::vector<long> reihenfolge;
        const char* wie;
    } verweigert[] = {
        {"gone", {2, 4}, "nicht mehr"},
        {"twice", {3, 2, 3}, "mehrfach"},
    };
    // Both saves of the card: under the name on the card, and in place ("&Überschreiben",
    // "&Entfernen"), which must not fall back on the record number in force.
    const std::pair<const char*, std::function<void()>> speicherwege[] = {
        {"by name", [&] { EXPECT_FALSE(store.SPEICHERPLATZ_FINDEN()); }},
        {"in place", [&] { store.SPEICHERN_WAHL(); }},
    };
    const std::string dreiDaten = bytes("DATV1.MED"), dreiIndex = bytes("DATV1.IND");
    for (const auto& [weg, speichern] : speicherwege) {
        for (const auto& f : verweigert) {
            SCOPED_TRACE(std::string(weg) + ", " + f.fall);
            writeFileReplacing(db.DATEN_DATEI, dreiDaten);
            writeFileReplacing(db.INDEX_DATEI, dreiIndex);
            lesen(3); // Salbei
            umordnen(f.reihenfolge);
            const std::string daten = bytes("DATV1.MED"), index = bytes("DATV1.IND");
            db.SUCH_NAME = "Salbei";
            speichern();
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(
                services.messages[0].text.rfind("Die Datenbank DATV1.MED wurde neu geordnet", 0),
                0u);
            EXPECT_NE(services.messages[0].text.find(f.wie), std::string::npos);
            EXPECT_TRUE(bytes("DATV1.MED") == daten);
            EXPECT_TRUE(bytes("DATV1.IND") == index);
            EXPECT_EQ(db.datensatzkarte.feld(7), "neu");
            EXPECT_EQ(db.TEXT_GEAENDERT, 1);
        }
    }

    // Another live record's name typed into the name box of a card read before the reorder: the
    // card's own record is still the one of its name as read, never the one the box names. By
    // name, that other record is replaced only on "Ja" to the namesake question; in place
    // ("&Overwrite"), the card goes into its own record and the other stays as it was.
    const auto satzBytes = [](const std::string& datei, long n, std::size_t laenge) {
        return datei.substr(static_cast<std::size_t>(n - 1) * laenge, laenge);
    };
    const struct {
        const char* fall;
        bool anOrt;  // "&Overwrite"; otherwise the save by name
        int antwort; // to the namesake question; 0: none is asked
        long satzNr; // the record written; 0: nothing written
    } umbenannt[] = {
        {"by name, No to the namesake question", false, kNo, 0},
        {"by name, Yes to the namesake question", false, kYes, 4},
        {"in place", true, 0, 3},
    };
    for (const auto& f : umbenannt) {
        SCOPED_TRACE(std::string("another live record's name: ") + f.fall);
        writeFileReplacing(db.DATEN_DATEI, dreiDaten);
        writeFileReplacing(db.INDEX_DATEI, dreiIndex);
        lesen(4);            // Kamille (records Melisse, Salbei, Kamille)
        umordnen({3, 4, 2}); // Salbei, Kamille, Melisse: Kamille's slot now holds Melisse
        const std::string daten = bytes("DATV1.MED"), index = bytes("DATV1.IND");
        ASSERT_EQ(nameOf(3), "Kamille");
        ASSERT_EQ(nameOf(4), "Melisse");
        db.datensatzkarte.feldSetzen(1, "Melisse");
        db.NAME_GEAENDERT = 1;
        if (f.antwort) services.answers.push_back(f.antwort);
        db.SUCH_NAME = "Melisse";
        if (f.anOrt)
            store.SPEICHERN_WAHL();
        else
            store.SPEICHERPLATZ_FINDEN();

        if (f.antwort) {
            EXPECT_EQ(services.texts(),
                      std::vector<std::string>{"'Melisse' ist bereits ein eigener Datensatz - "
                                               "diesen Datensatz mit der Karte überschreiben?"});
        } else {
            EXPECT_TRUE(services.messages.empty());
        }
        const std::string nachher = bytes("DATV1.MED"), nachherIndex = bytes("DATV1.IND");
        for (long n = 2; n <= 4; ++n) {
            SCOPED_TRACE("record " + std::to_string(n));
            if (n == f.satzNr) {
                EXPECT_EQ(nameOf(n), "Melisse");
                EXPECT_EQ(trimBlanks(record("DATV1.MED", n, SATZ_LAENGE)
                                         .substr(bibFeld(7).start, bibFeld(7).width)),
                          "neu");
            } else {
                EXPECT_TRUE(satzBytes(nachher, n, SATZ_LAENGE) == satzBytes(daten, n, SATZ_LAENGE));
                EXPECT_TRUE(satzBytes(nachherIndex, n, INDEX_SATZ_LAENGE) ==
                            satzBytes(index, n, INDEX_SATZ_LAENGE));
            }
        }
        services.answers.clear();
    }
}

// A save keeps what it overwrites in the rollback file until both writes are on the disk. A
// crash between the data and the index write, or a second fault while a failed save is turned
// back, leaves the file; the next start puts the pair back as before the save, with a notice,
// and until then no save goes into the pair. A rollback file cut short goes without a word.
TEST_F(SavingTest, ASaveCutShortIsTurnedBackFromItsRollbackFile) {
    for (const char* n : {"Kamille", "Salbei"})
        save(n); // records 2, 3
    EXPECT_FALSE(saveRollbackLeft(dir.path()));
    const std::string daten = bytes("DATV1.MED"), index = bytes("DATV1.IND");

    // Killed after the data write: the rollback file written, the data slot new, the index old.
    {
        RandomAccessFile d(db.DATEN_DATEI, SATZ_LAENGE, RandomAccessFile::Mode::ReadWrite);
        RandomAccessFile i(db.INDEX_DATEI, INDEX_SATZ_LAENGE, RandomAccessFile::Mode::ReadWrite);
        writeSaveRollback(dir.path(), saveRollbackFor(d, i, 4, 4, "Geisterdroge", "Geisterdroge"));
        d.writeCount(4);
        d.writeText(4, "Geisterdroge");
    }
    ASSERT_NE(bytes("DATV1.MED"), daten);
    const auto meldung = recoverSaveRollback(dir.path());
    ASSERT_TRUE(meldung);
    EXPECT_EQ(*meldung, "Eine unterbrochene Speicherung wurde zurückgenommen: DATV1.MED und "
                        "DATV1.IND stehen wieder wie vor der Speicherung von Datensatz 4.");
    EXPECT_TRUE(bytes("DATV1.MED") == daten);
    EXPECT_TRUE(bytes("DATV1.IND") == index);
    EXPECT_FALSE(saveRollbackLeft(dir.path()));

    // Cut short: it was never complete, so nothing of its save was written.
    {
        RandomAccessFile d(db.DATEN_DATEI, SATZ_LAENGE, RandomAccessFile::Mode::Read);
        RandomAccessFile i(db.INDEX_DATEI, INDEX_SATZ_LAENGE, RandomAccessFile::Mode::Read);
        const std::string ganz =
            encodeSaveRollback({"DATV1.MED", "DATV1.IND", d.snapshot(2), i.snapshot(2)});
        dir.write("VELORIN.RCK", ganz.substr(0, ganz.size() - 3));
    }
    EXPECT_FALSE(recoverSaveRollback(dir.path()));
    EXPECT_FALSE(saveRollbackLeft(dir.path()));
    EXPECT_TRUE(bytes("DATV1.MED") == daten);
}

TEST_F(SavingTest, ASecondFaultWhileASaveIsTurnedBackLeavesItForTheNextStart) {
    for (const char* n : {"Kamille", "Salbei"})
        save(n); // records 2, 3
    const std::string daten = bytes("DATV1.MED"), index = bytes("DATV1.IND");
    db.datensatzkarte.felderLeeren();
    store.karteZuordnen();
    db.datensatzkarte.feldSetzen(1, "Neudroge");
    services.messages.clear();
    {
        // The new record is appended: the index cannot grow, and the data file, once grown,
        // cannot be cut back.
        NichtWachsend datenFest(dir.file("DATV1.MED"), F_SEAL_SHRINK);
        NichtWachsend indexFest(dir.file("DATV1.IND"), F_SEAL_GROW);
        db.SUCH_NAME = "Neudroge";
        EXPECT_FALSE(store.SPEICHERPLATZ_FINDEN());
    }
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text.rfind("Die Speicherung in DATV1.MED konnte nicht "
                                              "zurückgenommen werden",
                                              0),
              0u);
    EXPECT_TRUE(saveRollbackLeft(dir.path()));
    // While the fault lasts, the pair takes no save and the rollback file stays.
    services.messages.clear();
    db.SUCH_NAME = "Neudroge";
    {
        NichtWachsend datenFest(dir.file("DATV1.MED"), F_SEAL_SHRINK);
        EXPECT_FALSE(store.SPEICHERPLATZ_FINDEN());
    }
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("nicht gespeichert"), std::string::npos);
    EXPECT_TRUE(saveRollbackLeft(dir.path()));

    // Once it has passed, the next save puts the pair back first, says so, and goes on.
    services.messages.clear();
    db.SUCH_NAME = "Neudroge";
    EXPECT_TRUE(store.SPEICHERPLATZ_FINDEN());
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(
        services.messages[0].text.rfind("Eine unterbrochene Speicherung wurde zurückgenommen", 0),
        0u);
    EXPECT_FALSE(saveRollbackLeft(dir.path()));
    EXPECT_EQ(name(record("DATV1.MED", 4, SATZ_LAENGE)), "Neudroge");
    clearUnfinished(dir.path());
}

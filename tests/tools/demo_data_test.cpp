// Runs the demo-data generator into fresh folders and checks the library it leaves there, by the
// record layouts and through the record store that the program opens it with, the keyword
// files built from it, and the settings files of a first start; its program help searched as
// the help window searches it; a repertorisation over it, and its delivered update pairs merged
// and swapped in as the maintenance window takes them in.
#include "app/program.hpp"
#include "billing/invoice_print.hpp"
#include "maintenance/database_swap.hpp"
#include "maintenance/file_operations.hpp"
#include "maintenance/update_merge.hpp"
#include "print/text_wrap.hpp"
#include "recipe/energetics.hpp"
#include "recipe/recipe_state.hpp"
#include "search/keyword_files.hpp"
#include "search/repertorisation.hpp"
#include "settings/settings.hpp"
#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/record_store.hpp"
#include "store/records.hpp"
#include "store/rtf.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"
#include "support/other_run.hpp"
#include "support/program_steps_recorder.hpp"
#include "support/search_fixture.hpp"
#include "support/store_access.hpp"
#include "texts/help_text.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

using namespace velorin::store;
using velorin::test::DiensteMitCommon;
using velorin::test::TempDir;

namespace {

// Runs the generator on a folder and returns its exit code.
int generatorLaufen(const std::string& ordner) {
    const std::string befehl =
        std::string("'") + VELORIN_DEMODATA + "' '" + ordner + "' >/dev/null";
    const int status = std::system(befehl.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A run on a folder: its exit code and what it wrote on stderr.
struct Lauf {
    int status = -1;
    std::string fehler;
};

Lauf generatorMitMeldung(const std::string& ordner) {
    TempDir ausgabe;
    const std::string befehl = std::string("'") + VELORIN_DEMODATA + "' '" + ordner +
                               "' >/dev/null 2>'" + ausgabe.file("err") + "'";
    const int status = std::system(befehl.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ausgabe.read("err")};
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> dateienIn(const TempDir& ordner) {
    std::map<std::string, std::string> dateien;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(ordner.path())) {
        if (!eintrag.is_regular_file()) continue;
        const std::string name =
            std::filesystem::relative(eintrag.path(), ordner.path()).generic_string();
        dateien[name] = ordner.read(name);
    }
    return dateien;
}

// Compares two folders file by file, naming the files that differ rather than their bytes.
void gleicheDateien(const std::map<std::string, std::string>& a,
                    const std::map<std::string, std::string>& b) {
    std::set<std::string> namenA, namenB;
    for (const auto& [name, bytes] : a)
        namenA.insert(name);
    for (const auto& [name, bytes] : b)
        namenB.insert(name);
    ASSERT_EQ(namenA, namenB);
    for (const auto& [name, bytes] : a)
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs";
}

// The stored texts of records 2 to the count of a data file.
std::vector<std::string> datensaetze(const std::string& pfad) {
    RandomAccessFile datei(pfad, SATZ_LAENGE, RandomAccessFile::Mode::Read);
    std::vector<std::string> texte;
    for (long n = 2; n <= datei.readCount(); ++n)
        texte.push_back(datei.readText(n));
    return texte;
}

// A record store on a folder with the database of one kind in one set opened, as the
// switching sequence opens it.
struct GeoeffneteDatenbank : DiensteMitCommon {
    GeoeffneteDatenbank(const std::string& ordner, std::int16_t tcmOption, std::int16_t dbFamilie,
                        Kind dbArt) {
        db.DATENPFAD_SETZEN(ordner);
        db.TCM_OPTION = tcmOption;
        db.DB_FAMILIE = dbFamilie;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = dbArt;
        db.DATEIPFADE_SETZEN();
        store.URHEBER_MARKE_BILDEN();
        store.INDEX_LESEN();
    }

    Database db;
    MemoryCard card;
    MemoryPicker picker;
    RecordStore store = velorin::test::satzspeicher(common, db, card, picker);
};

struct Dateipaar {
    const char* daten;
    const char* index;
    bool krankheit;
};

constexpr Dateipaar kDateipaare[] = {
    {"DATV1.MED", "DATV1.IND", false}, {"DATV2.MED", "DATV2.IND", false},
    {"DATV1.HOM", "DATV1.HOI", false}, {"DATV2.HOM", "DATV2.HOI", false},
    {"DATV1.TCM", "DATV1.TCI", false}, {"DATV2.TCM", "DATV2.TCI", false},
    {"DATV3.MED", "DATV3.IND", false}, {"DATV4.MED", "DATV4.IND", true},
};

class DemoData : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        ordner = std::make_unique<TempDir>();
        ersterLauf = generatorLaufen(ordner->path());
    }
    static void TearDownTestSuite() { ordner.reset(); }

    void SetUp() override { ASSERT_EQ(ersterLauf, 0) << "the generator failed"; }

    static inline std::unique_ptr<TempDir> ordner;
    static inline int ersterLauf = -1;
};

TEST_F(DemoData, WritesTheFilesOfEverySetAndKindAndNothingElse) {
    std::set<std::string> namen;
    for (const auto& [name, bytes] : dateienIn(*ordner))
        namen.insert(name);
    const std::set<std::string> erwartet = {
        "DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND", "DATV1.HOM", "DATV1.HOI", "DATV2.HOM",
        "DATV2.HOI", "DATV1.TCM", "DATV1.TCI", "DATV2.TCM", "DATV2.TCI", "DATV3.MED", "DATV3.IND",
        "DATV4.MED", "DATV4.IND", "ARZ_INDK.MED", "ARZ_SYMP.MED", "AYU_INDK.MED", "AYU_SYMP.MED",
        "REZ_AYU_INDK.MED", "REZ_AYU_SYMP.MED", "HOM_INDK.MED", "HOM_SYMP.MED", "REZ_HOM_INDK.MED",
        "REZ_HOM_SYMP.MED", "TCM_INDK.MED", "TCM_SYMP.MED", "REZ_TCM_INDK.MED", "REZ_TCM_SYMP.MED",
        "TCM_HOM.DEF", "USER_HOM.DEF", "USER_TCM.DEF", "VELPAT.sqlite", "GEBUR1.sqlite",
        "GEBUR2.sqlite", "GEBUR3.sqlite", "GEBUR4.sqlite", "GEBUR5.sqlite", "GEBUR6.sqlite",
        "GEBUR7.sqlite", "RECHKOPF.sqlite", "BRKOPF.MED", "REZKOPF.MED", "VLHILF.MED", "UPHILF.MED",
        "GLWTXT.MED", "RECHNR.MED", "STEUNR.MED",
        // The run lock the generator held while it wrote, left as a start of the program leaves
        // it.
        "VELORIN.RUN",
        // The delivered update pairs of drugs and recipes.
        "DATV1.UPM", "DATV1.UPI", "DATV2.UPM", "DATV2.UPI", "HOM1.UPM", "HOM1.UPI", "HOM2.UPM",
        "HOM2.UPI", "TCM1.UPM", "TCM1.UPI", "TCM2.UPM", "TCM2.UPI",
        // The photos of a few records and the placeholders of both families.
        "VelPhoto/Matricaria recutita L..bmp", "VelPhoto/Curcuma longa L..bmp",
        "VelPhoto/Bronchitis.bmp", "VelPhoto/werbung1.bmp", "VelPhoto/werbung2.bmp"};
    EXPECT_EQ(namen, erwartet);
}

// The letterhead and the prescription header are whole RTF in the writer's form, with the
// practice's name and an umlaut.
TEST_F(DemoData, HeadsAreRichTextInTheWritersForm) {
    for (const char* name : {"BRKOPF.MED", "REZKOPF.MED"}) {
        const std::string bytes = ordner->read(name);
        const RtfReadResult r = readRtf(bytes);
        EXPECT_EQ(r.report, RtfReport{}) << name;
        EXPECT_EQ(writeRtf(r.document), bytes) << name;
        ASSERT_FALSE(r.document.paragraphs.empty()) << name;
        EXPECT_NE(r.document.paragraphs.at(1).runs.at(0).text.find("Brandt"), std::string::npos);
        EXPECT_NE(bytes.find("Lindenstra\\'dfe"), std::string::npos) << name;
    }
}

// The help texts and the serial-letter text are plain Windows-1252 text with CR LF line ends,
// with umlauts and "ø", and longer than one printed page (51 lines of 75 characters).
TEST_F(DemoData, HelpTextsAreGermanPlainTextOfSeveralPages) {
    for (const char* name : {"VLHILF.MED", "UPHILF.MED", "GLWTXT.MED"}) {
        SCOPED_TRACE(name);
        const std::string bytes = ordner->read(name);
        EXPECT_TRUE(bytes.ends_with("\r\n"));
        // Every CR and every LF belongs to a CR LF pair.
        std::ptrdiff_t paare = 0;
        for (auto p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2))
            ++paare;
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), paare);
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), paare);
        for (const char* zeichen : {"\xE4", "\xFC", "\xF6", "\xF8"}) // ä ü ö ø
            EXPECT_NE(bytes.find(zeichen), std::string::npos) << zeichen;
        EXPECT_GT(velorin::print::umbrechen(bytes, 75, 3000).size(), 51u);
    }
}

TEST_F(DemoData, EveryDatabaseHoldsWholeRecordsWithMatchingKeysAndOneTail) {
    const std::string marke = GeoeffneteDatenbank(ordner->path(), 0, 0, kDrogen).db.URHEBER_MARKE;
    for (const Dateipaar& paar : kDateipaare) {
        SCOPED_TRACE(paar.daten);
        RandomAccessFile daten(ordner->file(paar.daten), SATZ_LAENGE, RandomAccessFile::Mode::Read);
        RandomAccessFile index(ordner->file(paar.index), INDEX_SATZ_LAENGE,
                               RandomAccessFile::Mode::Read);
        const std::int16_t zahl = daten.readCount();
        EXPECT_GE(zahl, 2);
        EXPECT_EQ(index.readCount(), zahl);
        EXPECT_EQ(daten.recordsInFile(), zahl);
        EXPECT_EQ(index.recordsInFile(), zahl);

        std::set<std::string> lebendeNamen;
        int geloescht = 0;
        const std::string stempel = daten.readText(2).substr(STEMPEL_POSITION);
        for (long n = 2; n <= zahl; ++n) {
            const std::string text = daten.readText(n);
            ASSERT_EQ(text.size(), SATZ_TEXT_LAENGE) << "record " << n;
            Felder feld;
            if (paar.krankheit) {
                krankheitSatzZerlegen(text, feld, false);
                EXPECT_EQ(index.readText(n), krankheitSchluessel(feld)) << "record " << n;
            } else {
                bibSatzZerlegen(text, feld, false);
                EXPECT_EQ(index.readText(n), bibSchluessel(feld)) << "record " << n;
            }
            EXPECT_EQ(text.substr(STEMPEL_POSITION), stempel) << "record " << n;
            const std::string name = trimBlanks(feld[1]);
            if (name.starts_with('*')) {
                ++geloescht;
            } else {
                EXPECT_TRUE(lebendeNamen.insert(toUpper(name)).second) << "twice: " << name;
            }
        }
        EXPECT_GE(geloescht, 1);
        EXPECT_GE(lebendeNamen.size(), 5u);

        // The tail: a date dd.mm.yy, a blank and the maker's tag.
        ASSERT_EQ(stempel.size(), STEMPEL_LAENGE);
        for (int i : {0, 1, 3, 4, 6, 7})
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(stempel[i]))) << stempel;
        EXPECT_EQ(stempel.substr(2, 1) + stempel.substr(5, 1), "..");
        EXPECT_EQ(stempel.substr(8), " " + marke);
    }
}

TEST_F(DemoData, TextsAreWindows1252WithUmlautsAndMarkedSymptoms) {
    for (const Dateipaar& paar : kDateipaare) {
        SCOPED_TRACE(paar.daten);
        std::string alle;
        bool symptomMarkiert = false;
        for (const std::string& text : datensaetze(ordner->file(paar.daten))) {
            alle += text;
            Felder feld;
            bibSatzZerlegen(text, feld, true);
            const std::size_t auf = feld[27].find('>');
            const std::size_t zu = auf == std::string::npos ? auf : feld[27].find('<', auf + 1);
            symptomMarkiert |= zu != std::string::npos && zu > auf + 1;
        }
        EXPECT_NE(alle.find_first_of("\xe4\xf6\xfc\xc4\xd6\xdc\xdf"), std::string::npos)
            << "no umlaut";
        EXPECT_EQ(alle.find('?'), std::string::npos) << "a character the code page lacks";
        for (std::size_t p = alle.find('\xc3'); p != std::string::npos;
             p = alle.find('\xc3', p + 1))
            EXPECT_FALSE(p + 1 < alle.size() &&
                         (static_cast<unsigned char>(alle[p + 1]) & 0xC0) == 0x80)
                << "UTF-8 bytes at " << p;
        if (!paar.krankheit) {
            EXPECT_TRUE(symptomMarkiert) << "no >symptom< in the long texts";
        }
    }
}

TEST_F(DemoData, EverySetAndKindOpensThroughTheStoreAndFindsItsRecords) {
    const struct {
        std::int16_t tcmOption, dbFamilie;
        Kind dbArt;
        const char* suche; // a name, or the start of the remedy name for single remedies
        const char* name;
    } faelle[] = {
        {0, 0, kDrogen, "kamille", "Kamille"},
        {1, 0, kDrogen, "Ashwagandha", "Ashwagandha"},
        {0, 1, kDrogen, "Arnica", "Bergwohlverleih"},
        {1, 1, kDrogen, "Dang Gui", "Dang Gui"},
        {0, 0, kRezepturen, "Magen-Darm-Tee", "Magen-Darm-Tee"},
        {1, 0, kRezepturen, "Triphala", "Triphala"},
        {0, 1, kRezepturen, "Erkältungskomplex", "Erkältungskomplex"},
        {1, 1, kRezepturen, "Xiao Yao San", "Xiao Yao San"},
        {0, 0, kArzneimittel, "Gastrolind", "Gastrolind Tropfen"},
        {1, 1, kKrankheiten, "MIGRÄNE", "Migräne"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        GeoeffneteDatenbank g(ordner->path(), fall.tcmOption, fall.dbFamilie, fall.dbArt);
        EXPECT_GE(g.db.SATZ_ZAHL, 2);
        g.db.SUCH_NAME = utf8ToCp1252(fall.suche);
        g.store.BEGRIFF_FINDEN();
        EXPECT_EQ(g.db.NAME_GEFUNDEN, 1);
        EXPECT_EQ(cp1252ToUtf8(g.db.FELD[1]), fall.name);
        EXPECT_TRUE(g.services.messages.empty());
    }
}

TEST_F(DemoData, EachRecipeDatabaseHoldsOneWriteProtectedRecipe) {
    const std::int16_t seiten[][2] = {{0, 0}, {0, 1}, {1, 1}};
    for (const auto& seite : seiten) {
        SCOPED_TRACE(testing::Message()
                     << "TCM_OPTION " << seite[0] << ", DB_FAMILIE " << seite[1]);
        GeoeffneteDatenbank g(ordner->path(), seite[0], seite[1], kRezepturen);
        int geschuetzt = 0;
        for (std::int16_t n = 2; n <= g.db.SATZ_ZAHL; ++n) {
            g.db.SATZ_NR = n;
            ASSERT_TRUE(g.store.DATENSATZ_LESEN_ZEIGEN());
            geschuetzt += g.db.SCHREIBSCHUTZ;
        }
        EXPECT_EQ(geschuetzt, 1);
    }
}

TEST_F(DemoData, KeywordFilesOfEverySetAreSortedWithoutDuplicates) {
    using velorin::search::Stichwortart;
    const struct {
        const char* name;
        Stichwortart art;
    } dateien[] = {
        {"ARZ_INDK.MED", Stichwortart::Indikation},     {"ARZ_SYMP.MED", Stichwortart::Symptom},
        {"AYU_INDK.MED", Stichwortart::Indikation},     {"AYU_SYMP.MED", Stichwortart::Symptom},
        {"REZ_AYU_INDK.MED", Stichwortart::Indikation}, {"REZ_AYU_SYMP.MED", Stichwortart::Symptom},
        {"HOM_INDK.MED", Stichwortart::Indikation},     {"HOM_SYMP.MED", Stichwortart::Symptom},
        {"REZ_HOM_INDK.MED", Stichwortart::Indikation}, {"REZ_HOM_SYMP.MED", Stichwortart::Symptom},
        {"TCM_INDK.MED", Stichwortart::Indikation},     {"TCM_SYMP.MED", Stichwortart::Symptom},
        {"REZ_TCM_INDK.MED", Stichwortart::Indikation}, {"REZ_TCM_SYMP.MED", Stichwortart::Symptom},
    };
    for (const auto& datei : dateien) {
        SCOPED_TRACE(datei.name);
        const bool indikation = datei.art == Stichwortart::Indikation;
        const std::size_t breite = velorin::search::stichwortBreite(datei.art);
        const std::size_t laenge = breite + 2;
        const std::string bytes = ordner->read(datei.name);
        auto wort = [&](std::size_t at) {
            return static_cast<unsigned char>(bytes[at]) |
                   (static_cast<unsigned char>(bytes[at + 1]) << 8);
        };
        ASSERT_EQ(bytes.size() % laenge, 0u);
        const std::size_t zahl = wort(0);
        EXPECT_GT(zahl, 1u);
        EXPECT_EQ(bytes.size() / laenge, zahl);
        EXPECT_EQ(bytes.substr(2, breite), std::string(breite, ' '));

        std::set<std::string> gesehen;
        std::string vorher;
        for (std::size_t at = laenge; at < bytes.size(); at += laenge) {
            EXPECT_EQ(wort(at), breite);
            const std::string stichwort = trimTrailingBlanks(bytes.substr(at + 2, breite));
            ASSERT_FALSE(stichwort.empty());
            EXPECT_NE(stichwort[0], ' ');
            EXPECT_TRUE(gesehen.insert(stichwort).second) << "twice: " << stichwort;
            EXPECT_LE(toUpper(vorher), toUpper(stichwort)) << vorher << " / " << stichwort;
            if (indikation) {
                EXPECT_EQ(toUpper(stichwort), stichwort);
                EXPECT_EQ(stichwort.find_first_of(",(+)>/:"), std::string::npos) << stichwort;
            } else {
                EXPECT_EQ(stichwort.find_first_of("<>\r\n\t"), std::string::npos) << stichwort;
            }
            vorher = stichwort;
        }
        EXPECT_EQ(velorin::search::stichworteLesen(ordner->file(datei.name), datei.art).size(),
                  zahl - 1);
    }
}

// The patient cards as the patient card index walks them: namesakes, an apostrophe, umlauts
// and "ß", notes naming drugs of the demo library, open balances in the money text with their
// invoice text and date, a credit, and columns never typed into left NULL.
TEST_F(DemoData, PatientCardsHoldTheCasesTheCardIndexMeets) {
    DiensteMitCommon dienste;
    TableFileLog protokoll;
    TableBinding kartei(dienste.common, protokoll);
    ASSERT_TRUE(
        kartei.open(ordner->file(kPatientenDatei), kKartei, TableBinding::Sharing::Exclusive));
    EXPECT_TRUE(protokoll.created.empty());

    std::map<std::string, int> namen;
    int offen = 0, guthaben = 0, nullSpalten = 0, mitDrogen = 0;
    std::string alleNamen;
    for (kartei.moveFirst(); !kartei.eof(); kartei.moveNext()) {
        const std::string name = kartei.field(karteiSpalten::name).value_or("");
        ++namen[cp1252ToUtf8(name)];
        alleNamen += name;
        for (int i = 0; i < static_cast<int>(kKartei.columns.size()); ++i)
            nullSpalten += !kartei.field(i).has_value();
        if (const auto schulden = kartei.field(karteiSpalten::schulden)) {
            double betrag = std::atof(schulden->c_str());
            std::string text;
            BETRAG_TEXT(betrag, text);
            EXPECT_EQ(*schulden, text) << name;
            if (betrag > 0) {
                ++offen;
                EXPECT_FALSE(kartei.field(karteiSpalten::textrech).value_or("").empty()) << name;
                const std::string datum = kartei.field(karteiSpalten::zusatz2).value_or("");
                EXPECT_EQ(datum.size(), 8u) << name;
                EXPECT_EQ(datum.substr(2, 1) + datum.substr(5, 1), "..") << name;
            }
            guthaben += betrag < 0;
        }
        const std::string notizen = kartei.field(karteiSpalten::textkart).value_or("");
        mitDrogen += notizen.find("Kamille") != std::string::npos ||
                     notizen.find("Pfefferminze") != std::string::npos;
    }
    EXPECT_EQ(kartei.recordCount(), 12);
    EXPECT_EQ(namen["Meier"], 2);
    EXPECT_EQ(namen["O'Brien"], 1);
    EXPECT_NE(alleNamen.find_first_of("\xe4\xf6\xfc\xc4\xd6\xdc"), std::string::npos);
    EXPECT_NE(alleNamen.find('\xdf'), std::string::npos);
    EXPECT_GE(offen, 2);
    EXPECT_GE(guthaben, 1);
    EXPECT_GE(nullSpalten, 1);
    EXPECT_GE(mitDrogen, 1);
    EXPECT_TRUE(kartei.findFirst(karteiSpalten::name, "O'Brien"));
    EXPECT_TRUE(dienste.services.messages.empty());
    kartei.close();

    // The fee schedules: "Privat 1" with a remark, "Eigene Gebühren" with three, the others
    // empty, and within each schedule every fee under a number of its own (the invoice takes a
    // fee by its number); the two invoice heads with room for the number where "RECHNR.MED"
    // points and at offset 64; the tax number line.
    for (const char* datei : kGebuehrenDateien) {
        ASSERT_TRUE(kartei.open(ordner->file(datei), kHpgeburen, TableBinding::Sharing::Shared))
            << datei;
        // By the name, not by where the literal stands.
        const std::string_view name = datei;
        const long erwartet = name == kGebuehrenDateien[0]   ? 6
                              : name == kGebuehrenDateien[1] ? 3
                                                             : 0;
        EXPECT_EQ(kartei.recordCount(), erwartet) << datei;
        std::set<std::string> nummern;
        for (const auto& n : kartei.columnValues(hpgeburenSpalten::gebhnr))
            EXPECT_TRUE(n.value_or("").starts_with("_Bemerk") ||
                        nummern.insert(n.value_or("")).second)
                << datei << ": fee number " << n.value_or("") << " twice";
    }
    ASSERT_TRUE(
        kartei.open(ordner->file(kGebuehrenDateien[0]), kHpgeburen, TableBinding::Sharing::Shared));
    EXPECT_EQ(kartei.field(hpgeburenSpalten::gbhpreis), "25.00");
    ASSERT_TRUE(kartei.open(ordner->file(kKopfDatei), kRechkopf, TableBinding::Sharing::Shared));
    EXPECT_EQ(kartei.recordCount(), 2);
    const std::string erster = kartei.field(rechkopfSpalten::rechkopftext).value_or("");
    EXPECT_EQ(erster.substr(0, 19), "Rechnung Nr.       ");
    EXPECT_LT(erster.size(), 64u); // "&RechnDatum" appends its date
    kartei.moveNext();
    const std::string zweiter = kartei.field(rechkopfSpalten::rechkopftext).value_or("");
    EXPECT_EQ(zweiter.substr(64, 8), std::string(8, ' '));
    EXPECT_NE(zweiter.substr(0, 64).find("\r\n"), std::string::npos);
    EXPECT_TRUE(protokoll.created.empty());
    EXPECT_EQ(ordner->read("RECHNR.MED"), " 124 , 13 \r\n");
    EXPECT_EQ(ordner->read("STEUNR.MED"), "Steuernummer 123/456/78901\r\n");
}

// A first start on the demo data opens the AYURVEDA/TCM family, as one without settings files,
// and both families start with every option off except the interactive help, the documents a
// practice hands out (invoices with the letterhead and the payment term, prescriptions with the
// own header and "Rp." with the date) and the windows kept where the user leaves them, and with
// margins that keep every print clear of the sheet's edges: prescriptions and invoices 45 mm
// from the top and 20 mm from the left, cards 20 from the left, record prints 15 from the top
// and 17 from the left, the recipe list print 15 and 10 (their rows' right ends are measured in
// platform_demo_margins_test).
TEST_F(DemoData, SettingsFilesAreThoseOfAFirstStartWithHelpAndDocumentsOn) {
    const std::map<int, const char*> gesetzt{{1, " 45 "},  {2, " 20 "}, {3, " 17 "}, {4, " 20 "},
                                             {5, " 45 "},  {6, " 1 "},  {8, " 15 "}, {11, " 10 "},
                                             {12, " 15 "}, {15, " 1 "}, {17, " 1 "}, {19, " 1 "},
                                             {23, " 1 "},  {42, " 1 "}};
    std::string optionen;
    for (int item = 1; item <= 42; ++item)
        optionen += std::string(gesetzt.contains(item) ? gesetzt.at(item) : " 0 ") + ",";
    optionen += ",,,\r\n";
    EXPECT_EQ(ordner->read("USER_HOM.DEF"), optionen);
    EXPECT_EQ(ordner->read("USER_TCM.DEF"), optionen);
    EXPECT_EQ(ordner->read("TCM_HOM.DEF"), " 1 ," + velorin::app::programmTitel() + "\r\n");

    // As the start reads them.
    Database db;
    db.DATENPFAD_SETZEN(ordner->path());
    db.TCM_OPTION = 0;
    DiensteMitCommon dienste;
    velorin::settings::TCM_HOM_LESEN(db, dienste.common);
    EXPECT_EQ(db.TCM_OPTION, 1);
    EXPECT_TRUE(dienste.services.messages.empty());
    velorin::settings::Options gelesen;
    velorin::settings::USER_DEF_LESEN(db, gelesen);
    EXPECT_EQ(gelesen.HILFE_ANZEIGEN, 1);
    EXPECT_EQ(gelesen.RAND_OBEN_PATREZEPT, 45);
    EXPECT_EQ(gelesen.RAND_LINKS_PATREZEPT, 20);
    EXPECT_EQ(gelesen.RAND_OBEN_RECHNUNG, 45);
    EXPECT_EQ(gelesen.RAND_LINKS_KARTEI, 20);
    EXPECT_EQ(gelesen.RAND_OBEN_DATEN, 15);
    EXPECT_EQ(gelesen.RAND_LINKS_DATEN, 17);
    EXPECT_EQ(gelesen.RAND_OBEN_ENTWICKLUNG, 15);
    EXPECT_EQ(gelesen.RAND_LINKS_ENTWICKLUNG, 10);
    EXPECT_EQ(gelesen.RECHNUNG_BRIEFKOPF, 1);
    EXPECT_EQ(gelesen.ZAHLUNGSFRIST, 1);
    EXPECT_EQ(gelesen.REZEPT_RP_DATUM, 1);
    EXPECT_EQ(gelesen.REZEPTKOPF_EIGEN, 1);
    EXPECT_EQ(gelesen.FENSTER_MERKEN, 1);
}

// At least five AYURVEDA drugs carry an energetics code in field 5, where the recipe list's
// energetics read it, and between them the codes raise and lower each of the three doshas, so
// that both ends of the legend show.
TEST_F(DemoData, AyurvedaDrugsCarryEnergeticsCodesThatRaiseAndLowerEachDosha) {
    GeoeffneteDatenbank g(ordner->path(), 1, 0, kDrogen);
    int mitCode = 0;
    std::set<std::string> richtungen;
    for (std::int16_t n = 2; n <= g.db.SATZ_ZAHL; ++n) {
        g.db.SATZ_NR = n;
        ASSERT_TRUE(g.store.DATENSATZ_LESEN_ZEIGEN());
        if (g.db.FELD[5].find("Rasa") == std::string::npos) continue; // a PHYTO drug
        velorin::recipe::Energetik e;
        e.PRAK = 1;
        velorin::recipe::ENERGANA(e, g.db.FELD[5], 1, 1);
        if (e.VAT != 0 || e.PIT != 0 || e.KAP != 0) ++mitCode;
        for (const auto& [dosha, summe] : {std::pair{"V", e.VAT}, {"P", e.PIT}, {"K", e.KAP}})
            if (summe != 0) richtungen.insert(std::string(dosha) + (summe > 0 ? "+" : "-"));
    }
    EXPECT_GE(mitCode, 5);
    EXPECT_EQ(richtungen, (std::set<std::string>{"V+", "V-", "P+", "P-", "K+", "K-"}));
}

// The program help describes the whole program: a section on each part of the practice
// management and on the maintenance, and no word of missing parts.
TEST_F(DemoData, HelpTextDescribesTheWholeProgram) {
    const std::string hilfe = cp1252ToUtf8(ordner->read("VLHILF.MED"));
    for (const char* abschnitt :
         {"DIE PATIENTENKARTEI", "GEBÜHREN UND RECHNUNGEN", "ZAHLUNGEN UND MAHNUNGEN",
          "STATISTIK UND SERIENBRIEFE", "PFLEGE DER DATENBANKEN"})
        EXPECT_NE(hilfe.find(abschnitt), std::string::npos) << abschnitt;
    EXPECT_EQ(hilfe.find("grau"), std::string::npos);
    EXPECT_EQ(hilfe.find("fehlen"), std::string::npos);
}

// The help window finds a topic by its term search alone: a new user who types the name of an
// everyday step and clicks [BegriffSuche] lands, with the first hit from the top, in the
// section that explains it, on a paragraph that says where the step is and what it does.
TEST_F(DemoData, HelpTermSearchLeadsToEachEverydayStep) {
    struct Fall {
        const char* begriff;
        const char* abschnitt;                // the heading the first hit stands under
        std::vector<const char*> absatzWorte; // what the paragraph of the hit says
    };
    const Fall faelle[] = {
        {"Archivieren",
         "6. REZEPTUREN ZUSAMMENSTELLEN",
         {"[Bearbeiten]", "Drogenliste", "Rezepturen", "M.f.spec.", "[Speichern]"}},
        {"PatRezept",
         "4. DIE KARTEIKARTE",
         {"Fertigarzneimittel", "Rezeptur mit Patientennamen drucken?", "[Übernehmen]",
          "Druckerwahl"}},
        {"F4", "3. TASTEN", {"Liste der Indikationen und Symptome", "Mengenfeld", "doppelt"}},
        {"RechnDatum",
         "8. GEBÜHREN UND RECHNUNGEN",
         {"Rechnungsdatum", "Rechnungskopf", "65. Zeichen", "[Neue Rech]"}},
        {"Rechnung & Gebühren",
         "8. GEBÜHREN UND RECHNUNGEN",
         {"Karteikarte", "[Rechnung]", "[Karteikarte]", "grüne"}},
        {"Tausenderpunkt",
         "9. ZAHLUNGEN UND MAHNUNGEN",
         {"zwei Nachkommastellen", "1000,50", "1.000,50", "10,505", "Zahlungsfeld"}},
    };
    DiensteMitCommon dienste;
    Database db;
    velorin::texts::TexteZustand zustand;
    velorin::texts::MemoryHelpText fenster;
    fenster.inhalt = ordner->read("VLHILF.MED");
    const std::string text = cp1252ToUtf8(fenster.inhalt);
    velorin::texts::Hilfetext hilfe(dienste.common, db, zustand, fenster);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.begriff);
        fenster.begriff = utf8ToCp1252(fall.begriff);
        hilfe.suchbegriffNeu();
        hilfe.TEXT_SUCHE();
        if (zustand.hilfe.PosArgument == 0) {
            ADD_FAILURE() << "not in the help";
            continue;
        }
        // The hit's place in the UTF-8 text: the stored text up to it, converted.
        const std::size_t treffer =
            cp1252ToUtf8(
                fenster.inhalt.substr(0, static_cast<std::size_t>(zustand.hilfe.PosArgument - 1)))
                .size();
        // The heading above the hit: the last line before it underlined with dashes.
        const std::size_t linie = text.rfind("\r\n---", treffer);
        ASSERT_NE(linie, std::string::npos);
        const std::size_t kopf = text.rfind("\r\n", linie - 1) + 2;
        EXPECT_EQ(text.substr(kopf, std::string_view(fall.abschnitt).size()), fall.abschnitt);
        const std::size_t anfang = text.rfind("\r\n", treffer) + 2;
        const std::string absatz = text.substr(anfang, text.find("\r\n", treffer) - anfang);
        for (const char* wort : fall.absatzWorte)
            EXPECT_NE(absatz.find(wort), std::string::npos) << wort << " in: " << absatz;
    }
}

// The reminder rules show on the demo cards: one invoice part-paid (its balance below the
// total line the booking wrote), one card in credit; every invoice ends with booking's total.
TEST_F(DemoData, PartPaidInvoiceAndCredit) {
    DiensteMitCommon dienste;
    TableFileLog protokoll;
    TableBinding kartei(dienste.common, protokoll);
    ASSERT_TRUE(kartei.open(ordner->file(kPatientenDatei), kKartei, TableBinding::Sharing::Shared));
    int teilbezahlt = 0, guthaben = 0;
    for (kartei.moveFirst(); !kartei.eof(); kartei.moveNext()) {
        const auto text = kartei.field(karteiSpalten::textrech);
        if (!text) continue;
        const Betrag saldo = betragAusText(kartei.field(karteiSpalten::schulden).value_or(""));
        const auto zeilen = velorin::billing::rechnungsZeilen(*text);
        ASSERT_FALSE(zeilen.empty());
        const std::string_view letzte = velorin::print::ohneZeilenende(zeilen.back());
        ASSERT_TRUE(trimBlanksView(letzte).starts_with("Rechnungsbetrag")) << letzte;
        const Betrag gesamt = betragAusText(letzte.substr(letzte.find("betrag") + 6));
        teilbezahlt += saldo > Betrag{} && saldo < gesamt;
        guthaben += saldo < Betrag{};
    }
    EXPECT_GE(teilbezahlt, 1);
    EXPECT_GE(guthaben, 1);
}

// The generator runs where no library is; settings the user already keeps there, under any
// spelling of case, stay as they are, and only the missing ones are added.
TEST(DemoDataSettings, ASettingsFileThatIsThereIsNeverReplaced) {
    TempDir eigener;
    eigener.write("USER_TCM.DEF", " 0 , 0 , 7.5 ,\r\n");
    eigener.write("tcm_hom.def", " 0 ,Eigener Titel\r\n");
    ASSERT_EQ(generatorLaufen(eigener.path()), 0);

    const auto dateien = dateienIn(eigener);
    EXPECT_EQ(dateien.at("USER_TCM.DEF"), " 0 , 0 , 7.5 ,\r\n");
    EXPECT_EQ(dateien.at("tcm_hom.def"), " 0 ,Eigener Titel\r\n");
    EXPECT_FALSE(dateien.contains("TCM_HOM.DEF"));
    EXPECT_TRUE(dateien.contains("USER_HOM.DEF"));
    EXPECT_TRUE(dateien.contains("DATV1.MED"));
    EXPECT_FALSE(dateien.contains(".velorin_demodata"));
}

// A practice that keeps only its patients, its invoices or its texts in the folder loses none of
// them: a folder that holds any file the generator would replace, under any spelling of case, is
// refused with its name and exit code 3, and nothing is written there, not even the run lock.
TEST(DemoDataRefusal, AFolderHoldingOneOfItsFilesIsLeftAsItIs) {
    for (const char* name : {"VELPAT.sqlite", "velpat.SQLITE", "RECHNR.MED", "GEBUR4.sqlite",
                             "RECHKOPF.sqlite", "STEUNR.MED", "BRKOPF.MED", "REZKOPF.MED",
                             "GLWTXT.MED", "DATV2.TCM", "TCM1.UPI", "REZ_HOM_SYMP.MED"}) {
        SCOPED_TRACE(name);
        TempDir praxis;
        praxis.write(name, "Daten der Praxis");
        praxis.write("USER_HOM.DEF", " 0 ,\r\n");
        const auto vorher = dateienIn(praxis);
        const Lauf lauf = generatorMitMeldung(praxis.path());
        EXPECT_EQ(lauf.status, 3);
        EXPECT_NE(lauf.fehler.find(std::string("enthält schon ") + name), std::string::npos)
            << lauf.fehler;
        gleicheDateien(dateienIn(praxis), vorher);
        EXPECT_FALSE(std::filesystem::exists(praxis.file(".velorin_demodata")));
    }
}

// The table files the program's first start makes on an empty folder, empty, under the
// spelling given.
void ersterStart(const TempDir& ordner, const char* patientenDatei = kPatientenDatei) {
    DiensteMitCommon dienste;
    TableFileLog protokoll;
    const std::pair<std::string, const TableSchema*> tabellen[] = {
        {patientenDatei, &kKartei}, {kGebuehrenDateien[0], &kHpgeburen}, {kKopfDatei, &kRechkopf}};
    for (const auto& [name, schema] : tabellen) {
        TableBinding tabelle(dienste.common, protokoll);
        ASSERT_TRUE(tabelle.open(ordner.file(name), *schema, TableBinding::Sharing::Exclusive));
    }
    ASSERT_EQ(protokoll.created.size(), 3u);
}

// A new practice's folder after the program's first start holds its table files without a row:
// the demo takes their places, under the spelling the folder gives them. A table file with a
// row, or with SQLite's journal beside it, is refused as any file of a practice.
TEST(DemoDataRefusal, TableFilesAFirstStartLeftEmptyGiveWayToTheDemo) {
    for (const char* name : {kPatientenDatei, "velpat.SQLITE"}) {
        SCOPED_TRACE(name);
        TempDir neu;
        ersterStart(neu, name);
        ASSERT_EQ(generatorLaufen(neu.path()), 0);
        DiensteMitCommon dienste;
        TableFileLog protokoll;
        TableBinding kartei(dienste.common, protokoll);
        ASSERT_TRUE(kartei.open(neu.file(name), kKartei, TableBinding::Sharing::Exclusive));
        kartei.moveFirst();
        EXPECT_FALSE(kartei.eof());
        EXPECT_EQ(dateienIn(neu).count(kPatientenDatei), name == std::string(kPatientenDatei));
    }
    const struct {
        const char* name;
        std::function<void(const TempDir&)> belegen;
    } belegt[] = {
        {"a patient card",
         [](const TempDir& d) {
             SQLite::Database datei(d.file(kPatientenDatei), SQLite::OPEN_READWRITE);
             datei.exec("CREATE TABLE notiz (text TEXT); INSERT INTO notiz VALUES ('Anna')");
         }},
        {"SQLite's journal beside it",
         [](const TempDir& d) { d.write(std::string(kPatientenDatei) + "-journal", "offen"); }},
    };
    for (const auto& f : belegt) {
        SCOPED_TRACE(f.name);
        TempDir praxis;
        ersterStart(praxis);
        f.belegen(praxis);
        const auto vorher = dateienIn(praxis);
        const Lauf lauf = generatorMitMeldung(praxis.path());
        EXPECT_EQ(lauf.status, 3);
        EXPECT_NE(lauf.fehler.find(std::string("enthält schon ") + kPatientenDatei),
                  std::string::npos)
            << lauf.fehler;
        gleicheDateien(dateienIn(praxis), vorher);
    }
}

// A folder that a running program holds is refused, naming the lock, and gets nothing; once
// that run has ended, the generator writes there.
TEST(DemoDataRefusal, AFolderARunningProgramHoldsIsLeftAsItIs) {
    velorin::test::HangGuard guard(120);
    TempDir laufend;
    {
        velorin::test::OtherRun programm(laufend.path());
        ASSERT_EQ(programm.line(), "held");
        const auto vorher = dateienIn(laufend);
        const Lauf lauf = generatorMitMeldung(laufend.path());
        EXPECT_EQ(lauf.status, 3);
        EXPECT_NE(lauf.fehler.find("wird von einem laufenden Velorin benutzt (VELORIN.RUN)"),
                  std::string::npos)
            << lauf.fehler;
        gleicheDateien(dateienIn(laufend), vorher);
    }
    EXPECT_EQ(generatorLaufen(laufend.path()), 0);
    EXPECT_TRUE(std::filesystem::exists(laufend.file("VELPAT.sqlite")));
}

// No folder, or an option in its place, gets the usage line on stderr and exit code 2, and
// nothing is written: not even a folder named as the option.
TEST(DemoDataSettings, AnOptionOrNoFolderGetsTheUsageAndWritesNothing) {
    for (const char* argumente : {"", "--help", "-h", "-", "'' ", "a b"}) {
        SCOPED_TRACE(argumente);
        TempDir arbeit, fehler;
        const std::string befehl = "cd '" + arbeit.path() + "' && '" + VELORIN_DEMODATA + "' " +
                                   argumente + " >/dev/null 2>'" + fehler.file("err") + "'";
        const int status = std::system(befehl.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_EQ(fehler.read("err"), "Aufruf: velorin_demodata <Ordner>\n");
        EXPECT_TRUE(std::filesystem::is_empty(arbeit.path()));
    }
}

// A second run is refused and changes nothing; every run writes the same bytes.
TEST_F(DemoData, ASecondRunChangesNothingAndEveryRunWritesTheSameBytes) {
    const auto vorher = dateienIn(*ordner);
    EXPECT_EQ(generatorLaufen(ordner->path()), 3);
    gleicheDateien(dateienIn(*ordner), vorher);

    TempDir anderer;
    EXPECT_EQ(generatorLaufen(anderer.path()), 0);
    gleicheDateien(dateienIn(anderer), vorher);
}

// A repertorisation as the user makes it on the demo library, in the AYURVEDA set the first
// start opens: two keywords of its indication list, then "&Energetik" over the hits.
struct DemoRepertorisation : velorin::test::SearchFixture {
    struct Ansicht : velorin::search::RepertorisationsFenster {
        void setBusy(bool) override {}
        void setFortschrittSichtbar(bool) override {}
        void setCommand3Farbe(std::uint32_t) override {}
        void listenPlatzLoeschen() override {}
    } ansicht;
    velorin::search::Repertorisation repert{
        {common, db, state}, store, screen, hitCard, windows, ansicht};

    void SetUp() override {
        ASSERT_EQ(generatorLaufen(dir.path()), 0);
        db.TCM_OPTION = 1;
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
        open(kDrogen);
    }
};

// Pairs of keywords a user would pick from the AYURVEDA indication list: each lists AYURVEDA
// drugs among its hits, and "&Energetik" over them reads a non-zero sum for every dosha.
TEST_F(DemoRepertorisation, TwoAyurvedaKeywordsGiveEnergeticsOfAllThreeDoshas) {
    const auto liste = velorin::search::stichworteLesen(dir.file("AYU_INDK.MED"),
                                                        velorin::search::Stichwortart::Indikation);
    const std::pair<const char*, const char*> paare[] = {
        {"ERSCHÖPFUNG", "SCHLAFSTÖRUNGEN"},
        {"VERDAUUNGSBESCHWERDEN", "BLÄHUNGEN"},
        {"HAUTUNREINHEITEN", "ZAHNFLEISCHENTZÜNDUNG"},
        {"FIEBER", "ERKÄLTUNG"},
    };
    for (const auto& [a, b] : paare) {
        SCOPED_TRACE(std::string(a) + " + " + b);
        const std::vector<std::string> begriffe = {utf8ToCp1252(a), utf8ToCp1252(b)};
        for (const std::string& begriff : begriffe)
            EXPECT_NE(std::find(liste.begin(), liste.end(), begriff), liste.end())
                << "not in the keyword list";
        repert.repertorisieren(begriffe);
        ASSERT_GE(state.MERKLISTE_ANZAHL, 2);
        velorin::recipe::Energetik e;
        velorin::recipe::PRAKPR(e, state);
        const std::string zeile = velorin::recipe::energetikZeile(e);
        EXPECT_NE(e.VATX, "0.0") << zeile;
        EXPECT_NE(e.PITX, "0.0") << zeile;
        EXPECT_NE(e.KAPX, "0.0") << zeile;
    }
}

// The maintenance window's reading and writing lines, which these runs do not look at.
class OhneZeilen : public velorin::maintenance::UpdateLines {
  public:
    void jobSchrift() override {}
    void leseZeile(const std::string&) override {}
    void schreibZeile(const std::string&) override {}
    void leseZeileZentriert(bool) override {}
};

// The delivered pairs of drugs and recipes, taken in on a fresh demo folder as the maintenance
// window takes them in, each in one set of the families that read it: the complete merge
// without the query revises the record of the name the library holds, adds the new one and
// deletes the one the delivery marks deleted; then the swap puts the delivered pair in place of
// the merged one, and a second swap brings the merged pair back.
TEST(DemoDataDelivery, MergeAndSwapTakeInEachDeliveredPair) {
    const struct {
        std::int16_t tcmOption, dbFamilie;
        Kind dbArt;
        const char *geaendert, *neu, *geloescht;
    } lieferungen[] = {
        {1, 0, kDrogen, "Kamille", "Guduchi", "Löwenzahn"}, // AYURVEDA, PHYTO's pair too
        {0, 0, kRezepturen, "Magen-Darm-Tee", "Ashwagandha-Milch", "Salbei-Gurgelmischung"},
        {0, 1, kDrogen, "Bergwohlverleih", "Ringelblume", "Küchenzwiebel"},
        {0, 1, kRezepturen, "Erkältungskomplex", "Reisekomplex", "Zahnungskomplex"},
        {1, 1, kDrogen, "Gan Cao", "Dang Shen", "Fang Feng"},
        {1, 1, kRezepturen, "Xiao Yao San", "Gui Pi Tang", "Yu Ping Feng San"},
    };
    TempDir ordner;
    ASSERT_EQ(generatorLaufen(ordner.path()), 0);
    for (const auto& l : lieferungen) {
        SCOPED_TRACE(l.neu);
        DiensteMitCommon dienste;
        dienste.common.DATUM_WAEHRUNG_SETZEN();
        Database db;
        db.DATENPFAD_SETZEN(ordner.path());
        db.TCM_OPTION = l.tcmOption;
        db.DB_FAMILIE = l.dbFamilie;
        db.DATEINAMEN_SETZEN();
        const std::string datei = db.datenDateiName(l.dbArt), index = db.indexDateiName(l.dbArt);
        const velorin::maintenance::Tausch tausch =
            velorin::maintenance::tauschRoutine(l.dbArt, db);
        const std::string geliefert = ordner.read(tausch.updDatei);
        ASSERT_FALSE(geliefert.empty()) << tausch.updDatei;

        velorin::maintenance::UpdateStatus status;
        velorin::maintenance::UpdateWindowState fenster;
        fenster.UPD_MODUS = 1; // complete
        fenster.UPD_ABFRAGE = 0;
        velorin::test::ProgramStepsRecorder schritte(db);
        OhneZeilen zeilen;
        velorin::maintenance::PosixFileOperations ops;
        {
            const BusyHold busy(dienste.common);
            velorin::maintenance::UpdateMerge(dienste.common, db, status, fenster,
                                              {schritte, zeilen}, ops)
                .DATV_UPD(l.dbArt);
            EXPECT_EQ(schritte.take(),
                      (std::vector<std::string>{"normalerZeiger", "statusZeigen"}));
        }
        ASSERT_EQ(dienste.services.messages.size(), 1u)
            << testing::PrintToString(dienste.services.texts());
        EXPECT_TRUE(dienste.services.messages.back().text.starts_with("Die "))
            << dienste.services.messages.back().text;

        // The merged library through the store, as the card opens it.
        {
            GeoeffneteDatenbank g(ordner.path(), l.tcmOption, l.dbFamilie, l.dbArt);
            std::set<std::string> namen;
            for (std::int16_t n = 2; n <= g.db.SATZ_ZAHL; ++n)
                namen.insert(cp1252ToUtf8(trimBlanks(g.db.NAMEN1[n])));
            EXPECT_TRUE(namen.contains(l.geaendert));
            EXPECT_TRUE(namen.contains(l.neu));
            EXPECT_TRUE(namen.contains(std::string("*") + l.geloescht));
            EXPECT_FALSE(namen.contains(l.geloescht));
            g.db.SUCH_NAME = utf8ToCp1252(l.geaendert);
            g.store.BEGRIFF_FINDEN();
            ASSERT_EQ(g.db.NAME_GEFUNDEN, 1);
            EXPECT_TRUE(cp1252ToUtf8(g.db.FELD[27]).starts_with("Überarbeitet"));
            EXPECT_TRUE(g.services.messages.empty());
        }

        // The swap and the swap back, asked and answered No and then noticed.
        const std::string gemischt = ordner.read(datei) + ordner.read(index);
        dienste.services.answers = {velorin::store::kNo};
        velorin::maintenance::TAUSCHEN(l.dbArt, db, status, dienste.common, schritte, ops);
        EXPECT_EQ(ordner.read(datei), geliefert);
        EXPECT_EQ(ordner.read(tausch.updDatei) + ordner.read(tausch.updIndex), gemischt);
        velorin::maintenance::TAUSCHEN(l.dbArt, db, status, dienste.common, schritte, ops);
        EXPECT_EQ(ordner.read(datei) + ordner.read(index), gemischt);
        EXPECT_EQ(ordner.read(tausch.updDatei), geliefert);
        EXPECT_EQ(dienste.services.messages.size(), 3u);
    }
}

} // namespace

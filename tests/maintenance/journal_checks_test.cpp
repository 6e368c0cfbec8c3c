// What a left-over journal may put in place, and what becomes of a journal that cannot be
// carried out: new files the program could not have written are never renamed under a real
// name, and a damaged journal is set aside once, so that the jobs go on after it.
#include "maintenance/update_status.hpp"
#include "maintenance_fixture.hpp"
#include "store/files.hpp"

#include <filesystem>

using namespace velorin;
using maintenance::JournalRename;

namespace {

using Groessen = std::vector<std::pair<std::string, std::uint64_t>>;

const std::string kUngeschrieben =
    ", die nicht so sind, wie dieses Programm sie schreibt; sie werden nicht eingesetzt. Die "
    "Arbeit kann erneut ausgeführt werden.";
const std::string kNichtsUmbenannt =
    " Es wurde nichts umbenannt; die Datei liegt jetzt unter VELORIN.JNL.ALT.";
const std::string kZurueck = " Die bisherigen Dateien stehen wieder unter ihren Namen; die Datei "
                             "liegt jetzt unter VELORIN.JNL.ALT.";
const std::string kBeschaedigt = "Die Datei VELORIN.JNL einer Dateiumstellung ist beschädigt "
                                 "oder stammt nicht von diesem Programm.";

using test::recordFile;

struct JournalChecks : test::MaintenanceFixture {
    JournalChecks() {
        writePair("DATV1.MED", "DATV1.IND",
                  {test::libraryRecord("Salbei"), test::libraryRecord("Baldrian"),
                   test::libraryRecord("Kamille")});
    }

    void start() {
        services.messages.clear();
        maintenance::recoverAtStart(dir.path(), common, ops);
    }

    // The journal written with the size of each new file as it stands.
    void journal(const std::vector<JournalRename>& renames, const std::vector<std::string>& neue,
                 const std::string& notes = "") const {
        Groessen g;
        for (const auto& n : neue)
            g.emplace_back(n, std::filesystem::file_size(dir.file(n)));
        dir.write("VELORIN.JNL", maintenance::journalText(renames, g) + notes);
    }

    // The folder with nothing but the pair DATV1 of these bytes.
    void nurDasPaar(const std::string& daten, const std::string& index) const {
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            std::filesystem::remove_all(e.path());
        dir.write("DATV1.MED", daten);
        dir.write("DATV1.IND", index);
    }

    // Makes the journal's renames 1 .. n.
    void umbenennen(const std::vector<JournalRename>& renames, std::size_t n) const {
        for (std::size_t i = 0; i < n; ++i)
            std::filesystem::rename(dir.file(renames[i].from), dir.file(renames[i].to));
    }
};

// The renames of the jobs that put a pair in place, for DATV1 (the new files VELORIN_1_3.TMP
// and VELORIN_1_4.TMP, a dropped file VELORIN_1_1.TMP and VELORIN_1_2.TMP).
const std::vector<JournalRename> kAbgleich = {{"DATV1.MED", "VELORIN_1_1.TMP"},
                                              {"DATV1.IND", "VELORIN_1_2.TMP"},
                                              {"VELORIN_1_3.TMP", "DATV1.MED"},
                                              {"VELORIN_1_4.TMP", "DATV1.IND"}};
const std::vector<JournalRename> kSortierung = {{"DATV1.MED", "DATV1.BAK"},
                                                {"DATV1.IND", "INDV1.BAK"},
                                                {"VELORIN_1_3.TMP", "DATV1.MED"},
                                                {"VELORIN_1_4.TMP", "DATV1.IND"}};
const std::vector<JournalRename> kKonvertierung = {{"DATV1.MED", "DATV1.ME"},
                                                   {"DATV1.IND", "DATV1.IN"},
                                                   {"VELORIN_1_3.TMP", "DATV1.MED"},
                                                   {"VELORIN_1_4.TMP", "DATV1.IND"}};
const std::vector<JournalRename> kIndex = {{"DATV1.IND", "VELORIN_1_2.TMP"},
                                           {"VELORIN_1_4.TMP", "DATV1.IND"}};

// New files of a job's shape that no job writes (ten bytes of digits, nothing, a pair whose
// counts or sizes disagree) are never put in place: the pair stays byte for byte, the journal
// is set aside once with one notice naming the files, and the next start says nothing. Where
// the renames had begun, they are turned back first, so the pair is never half old, half new.
TEST_F(JournalChecks, NewFilesNoJobWritesAreNeverPutInPlace) {
    const std::string ziffern = "0123456789";
    // A file of the pair's count (4: three records) whose records are zeros.
    const auto nullen = [](std::size_t laenge) {
        std::string b(4 * laenge, '\0');
        b[0] = 4;
        return b;
    };
    // A file with another count in record 1.
    const auto mitZahl = [](std::string b, char zahl) {
        b[0] = zahl;
        b[1] = 0;
        return b;
    };
    const std::string daten = recordFile(store::SATZ_LAENGE, {"Arnika"});
    const std::string index = recordFile(store::INDEX_SATZ_LAENGE, {"Arnika"});
    const struct {
        const char* fall;
        const std::vector<JournalRename>& renames;
        std::string neueDaten, neuerIndex; // the index alone where neueDaten is empty
        std::size_t gemacht;               // renames made before the crash
        const char* dateien;
    } faelle[] = {
        {"merge, ten bytes", kAbgleich, ziffern, ziffern, 0, "DATV1.MED, DATV1.IND"},
        {"merge, nothing", kAbgleich, "", "", 0, "DATV1.MED, DATV1.IND"},
        {"sort, ten bytes", kSortierung, ziffern, ziffern, 0, "DATV1.MED, DATV1.IND"},
        {"conversion, ten bytes", kKonvertierung, ziffern, ziffern, 0, "DATV1.MED, DATV1.IND"},
        {"conversion, nothing", kKonvertierung, "", "", 0, "DATV1.MED, DATV1.IND"},
        {"index rebuild, ten bytes", kIndex, {}, ziffern, 0, "DATV1.IND"},
        {"index rebuild, nothing", kIndex, {}, "", 0, "DATV1.IND"},
        {"index rebuild, a count the data file does not hold", kIndex, {}, index, 0, "DATV1.IND"},
        {"sort, a pair one record longer than its count", kSortierung,
         daten + std::string(store::SATZ_LAENGE, '\0'), index, 0, "DATV1.MED"},
        {"sort, counts that disagree", kSortierung, daten,
         recordFile(store::INDEX_SATZ_LAENGE, {"Arnika", "Birke"}), 0, "DATV1.MED, DATV1.IND"},
        {"merge, three renames made", kAbgleich, ziffern, ziffern, 3, "DATV1.MED, DATV1.IND"},
        {"merge, three renames made, the new data file sound", kAbgleich, daten, ziffern, 3,
         "DATV1.IND"},
        {"sort, two renames made", kSortierung, "", "", 2, "DATV1.MED, DATV1.IND"},
        {"index rebuild, one rename made", kIndex, {}, ziffern, 1, "DATV1.IND"},
        // Of the right sizes and counts, but no pair the job leaves: records of zeros, an index
        // that does not name the data records in order, a merge that shortens the count, a sort
        // that does not hold the old pair's live records.
        {"merge, records of zeros", kAbgleich, nullen(store::SATZ_LAENGE),
         nullen(store::INDEX_SATZ_LAENGE), 0, "DATV1.MED, DATV1.IND"},
        {"merge, records of zeros, two renames made", kAbgleich, nullen(store::SATZ_LAENGE),
         nullen(store::INDEX_SATZ_LAENGE), 2, "DATV1.MED, DATV1.IND"},
        {"merge, the old pair with a count of 3", kAbgleich, mitZahl(bytes("DATV1.MED"), 3),
         mitZahl(bytes("DATV1.IND"), 3), 0, "DATV1.MED, DATV1.IND"},
        {"merge, another record in a live record's place", kAbgleich,
         recordFile(store::SATZ_LAENGE,
                    {test::libraryRecord("Salbei"), test::libraryRecord("Arnika"),
                     test::libraryRecord("Kamille")}),
         recordFile(store::INDEX_SATZ_LAENGE, {test::keyOf(test::libraryRecord("Salbei")),
                                               test::keyOf(test::libraryRecord("Arnika")),
                                               test::keyOf(test::libraryRecord("Kamille"))}),
         0, "DATV1.MED, DATV1.IND"},
        {"sort, records of zeros", kSortierung, nullen(store::SATZ_LAENGE),
         nullen(store::INDEX_SATZ_LAENGE), 0, "DATV1.MED, DATV1.IND"},
        {"sort, other records than the old pair's", kSortierung, daten, index, 0,
         "DATV1.MED, DATV1.IND"},
        {"conversion, the index in another order", kKonvertierung, bytes("DATV1.MED"),
         recordFile(store::INDEX_SATZ_LAENGE, {test::keyOf(test::libraryRecord("Baldrian")),
                                               test::keyOf(test::libraryRecord("Salbei")),
                                               test::keyOf(test::libraryRecord("Kamille"))}),
         0, "DATV1.MED, DATV1.IND"},
        {"index rebuild, names the data file does not hold",
         kIndex,
         {},
         recordFile(store::INDEX_SATZ_LAENGE, {"a", "b", "c"}),
         0,
         "DATV1.IND"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            const std::string n = e.path().filename().string();
            if (n != "DATV1.MED" && n != "DATV1.IND") std::filesystem::remove(e.path());
        }
        const auto vorher = folder();
        std::vector<std::string> neue;
        if (f.renames.size() == 4) {
            dir.write("VELORIN_1_3.TMP", f.neueDaten);
            neue.push_back("VELORIN_1_3.TMP");
        }
        dir.write("VELORIN_1_4.TMP", f.neuerIndex);
        neue.push_back("VELORIN_1_4.TMP");
        journal(f.renames, neue);
        const std::string jnl = bytes("VELORIN.JNL");
        umbenennen(f.renames, f.gemacht);
        start();
        auto erwartet = vorher;
        erwartet["VELORIN.JNL.ALT"] = jnl;
        // The renames found made and their turn-back are noted in the journal set aside.
        for (std::size_t i = 1; i <= f.gemacht; ++i)
            erwartet["VELORIN.JNL.ALT"] += "D " + std::to_string(i) + ";\n";
        if (f.gemacht > 0) erwartet["VELORIN.JNL.ALT"] += "T;\n";
        for (std::size_t i = f.gemacht; i >= 1; --i)
            erwartet["VELORIN.JNL.ALT"] += "U " + std::to_string(i) + ";\n";
        EXPECT_TRUE(folder() == erwartet) << describe(folder());
        EXPECT_EQ(messages(),
                  std::vector<std::string>{
                      std::string("Die Datei VELORIN.JNL einer unterbrochenen Dateiumstellung "
                                  "nennt neue Dateien für ") +
                      f.dateien + kUngeschrieben + (f.gemacht > 0 ? kZurueck : kNichtsUmbenannt)});
        start();
        EXPECT_TRUE(messages().empty());
        EXPECT_TRUE(folder() == erwartet) << describe(folder());
    }
}

// New files as the jobs write them are put in place: a pair written front to back (also one
// without records, and an index that counts what the data file counts), a merged pair that keeps
// the old file's short last record, a status file and the recipe exchange files.
TEST_F(JournalChecks, NewFilesAsTheJobsWriteThemArePutInPlace) {
    // The old data file ends in a record cut short, as a delivered one may; the merge keeps
    // that record as it is.
    const std::string paarDaten = bytes("DATV1.MED"), paarIndex = bytes("DATV1.IND");
    const std::string kurz = paarDaten.substr(0, paarDaten.size() - store::SATZ_LAENGE + 300);
    const maintenance::UpdateStatus status;
    const std::string rezeptListe = "Salbei                           Salvia                      "
                                    "     30.0\r\n\r\nM.f.spec." +
                                    std::string(57, ' ') + "  30.0 \r\n";
    const std::string rezeptSumme = "  30.0 \r\n 6 , 6 , 6 , 0 , 0 , 0 \r\n";
    const std::vector<std::string> saetze = {test::libraryRecord("Salbei"),
                                             test::libraryRecord("Baldrian"),
                                             test::libraryRecord("Kamille")};
    const std::vector<std::string> sortiert = {saetze[1], saetze[2], saetze[0]};
    std::vector<std::string> schluessel, sortierteSchluessel;
    for (const auto& r : saetze)
        schluessel.push_back(test::keyOf(r));
    for (const auto& r : sortiert)
        sortierteSchluessel.push_back(test::keyOf(r));
    // The merge appends a record after the old ones.
    std::vector<std::string> ergaenzt = saetze, ergaenztSchluessel = schluessel;
    ergaenzt.push_back(test::libraryRecord("Arnika"));
    ergaenztSchluessel.push_back(test::keyOf(ergaenzt.back()));
    // A delivered record marked deleted over the own record of its name, which the complete
    // merge writes with its "*"; and a new record in the place that deletion freed.
    const std::string geloescht = test::libraryRecord("*baldrian", "Valeriana");
    const std::string arnika = test::libraryRecord("Arnika");
    const auto anStelleVonBaldrian = [&](const std::string& satz) {
        std::vector<std::string> d = saetze, i = schluessel;
        d[1] = satz;
        i[1] = test::keyOf(satz);
        return std::map<std::string, std::string>{
            {"VELORIN_1_3.TMP", recordFile(store::SATZ_LAENGE, d)},
            {"VELORIN_1_4.TMP", recordFile(store::INDEX_SATZ_LAENGE, i)}};
    };
    // The sort collects a key live by all its fields: one whose name is blank is written too.
    const std::string ohneName = test::libraryRecord("", "Wegwarte");
    const struct {
        const char* fall;
        std::vector<JournalRename> renames;
        std::map<std::string, std::string> neue; // temporary name, bytes
        std::map<std::string, std::string> alte; // what stands before, beside the pair
    } faelle[] = {
        {"sort",
         kSortierung,
         {{"VELORIN_1_3.TMP", recordFile(store::SATZ_LAENGE, sortiert)},
          {"VELORIN_1_4.TMP", recordFile(store::INDEX_SATZ_LAENGE, sortierteSchluessel)}},
         {}},
        {"sort of a pair without live records",
         kSortierung,
         {{"VELORIN_1_3.TMP", recordFile(store::SATZ_LAENGE, {})},
          {"VELORIN_1_4.TMP", recordFile(store::INDEX_SATZ_LAENGE, {})}},
         {{"DATV1.MED", recordFile(store::SATZ_LAENGE, {test::libraryRecord("*Salbei")})},
          {"DATV1.IND",
           recordFile(store::INDEX_SATZ_LAENGE, {test::keyOf(test::libraryRecord("*Salbei"))})}}},
        {"index rebuild",
         kIndex,
         {{"VELORIN_1_4.TMP", recordFile(store::INDEX_SATZ_LAENGE, schluessel)}},
         {}},
        {"merge over a data file whose last record is cut short",
         kAbgleich,
         {{"VELORIN_1_3.TMP", kurz}, {"VELORIN_1_4.TMP", paarIndex}},
         {{"DATV1.MED", kurz}}},
        {"merge with the status",
         {{"DATV1.MED", "VELORIN_1_1.TMP"},
          {"DATV1.IND", "VELORIN_1_2.TMP"},
          {"VELORIN_1_3.TMP", "DATV1.MED"},
          {"VELORIN_1_4.TMP", "DATV1.IND"},
          {"HOM_STAT.UPD", "VELORIN_1_5.TMP"},
          {"VELORIN_1_6.TMP", "HOM_STAT.UPD"}},
         {{"VELORIN_1_3.TMP", recordFile(store::SATZ_LAENGE, ergaenzt)},
          {"VELORIN_1_4.TMP", recordFile(store::INDEX_SATZ_LAENGE, ergaenztSchluessel)},
          {"VELORIN_1_6.TMP", maintenance::statusLine(0, status)}},
         {{"HOM_STAT.UPD", "alt"}}},
        {"recipe exchange",
         {{"VELORIN_1_3.TMP", "REZEPT.USE"}, {"VELORIN_1_4.TMP", "REZEPT.SUM"}},
         {{"VELORIN_1_3.TMP", rezeptListe}, {"VELORIN_1_4.TMP", rezeptSumme}},
         {}},
        {"merge of a record the delivery marks deleted over the own record of its name",
         kAbgleich,
         anStelleVonBaldrian(geloescht),
         {{"DATV1.UPM", recordFile(store::SATZ_LAENGE, {geloescht})}}},
        {"merge of a new record where the delivery deleted the own one",
         kAbgleich,
         anStelleVonBaldrian(arnika),
         {{"DATV1.UPM", recordFile(store::SATZ_LAENGE, {geloescht, arnika})}}},
        {"sort of a pair with a live key whose name is blank",
         kSortierung,
         {{"VELORIN_1_3.TMP", recordFile(store::SATZ_LAENGE, {saetze[0], ohneName})},
          {"VELORIN_1_4.TMP",
           recordFile(store::INDEX_SATZ_LAENGE, {schluessel[0], test::keyOf(ohneName)})}},
         {{"DATV1.MED", recordFile(store::SATZ_LAENGE, {ohneName, saetze[0]})},
          {"DATV1.IND",
           recordFile(store::INDEX_SATZ_LAENGE, {test::keyOf(ohneName), schluessel[0]})}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        nurDasPaar(paarDaten, paarIndex);
        for (const auto& [n, b] : f.alte)
            dir.write(n, b);
        std::vector<std::string> neue;
        for (const auto& [n, b] : f.neue) {
            dir.write(n, b);
            neue.push_back(n);
        }
        // The renames made on the folder's files; the dropped ones go.
        auto erwartet = folder();
        for (const auto& r : f.renames) {
            auto datei = erwartet.extract(r.from);
            ASSERT_FALSE(datei.empty()) << r.from;
            datei.key() = r.to;
            erwartet.insert(std::move(datei));
        }
        std::erase_if(erwartet,
                      [](const auto& d) { return maintenance::isTemporaryName(d.first); });
        journal(f.renames, neue);
        start();
        EXPECT_TRUE(folder() == erwartet) << describe(folder());
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_TRUE(
            messages()[0].starts_with("Eine unterbrochene Dateiumstellung wurde abgeschlossen"))
            << messages()[0];
    }
}

// A journal that is a link, dangling or to another file (the patient file), is never followed:
// the link itself is set aside once with one notice, what it leads to stays as it was, the next
// start says nothing, and a sort that finds it goes on and sorts.
TEST_F(JournalChecks, AJournalThatIsALinkIsSetAsideItself) {
    const std::string kVerknuepfung =
        "Die Datei VELORIN.JNL einer Dateiumstellung ist eine Verknüpfung und kann nicht gelesen "
        "werden; welche Datenbank sie betrifft, ist nicht zu erkennen." +
        kNichtsUmbenannt;
    dir.write("VELPAT.sqlite", "Kartei");
    const std::string pfad = dir.file("VELORIN.JNL");
    for (const bool befehl : {false, true}) {
        for (const char* ziel : {"FEHLT.JNL", "VELPAT.sqlite"}) {
            SCOPED_TRACE(std::string(befehl ? "a sort, " : "at start, ") + ziel);
            std::filesystem::create_symlink(ziel, pfad);
            services.messages.clear();
            if (befehl) {
                sort.sortieren(store::kDrogen);
                EXPECT_EQ(name("DATV1.MED", 2), "Baldrian");
                EXPECT_EQ(name("DATV1.MED", 4), "Salbei");
                ASSERT_FALSE(messages().empty());
                EXPECT_EQ(messages()[0], kVerknuepfung);
            } else {
                maintenance::recoverAtStart(dir.path(), common, ops);
                EXPECT_EQ(messages(), std::vector<std::string>{kVerknuepfung});
            }
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(pfad)));
            EXPECT_EQ(std::filesystem::read_symlink(pfad + ".ALT"), ziel);
            EXPECT_EQ(bytes("VELPAT.sqlite"), "Kartei");
            start();
            EXPECT_TRUE(messages().empty());
            std::filesystem::remove(pfad + ".ALT");
        }
    }
}

// A link among the files a journal's job leaves is never looked at through it, nor put in
// place, though what it leads to is what the job leaves: a new file that is a link makes the
// journal one no job wrote; a data file in place that is a link, for which an index was rebuilt,
// keeps its old index. The journal is set aside, nothing is renamed, what the link leads to
// stays, and the next start says nothing.
TEST_F(JournalChecks, ALinkAmongTheJobsFilesIsNeverLookedAtThroughItNorPutInPlace) {
    test::TempDir anderswo;
    const std::vector<std::string> sortiert = {test::libraryRecord("Baldrian"),
                                               test::libraryRecord("Kamille"),
                                               test::libraryRecord("Salbei")};
    std::vector<std::string> sortierteSchluessel;
    for (const auto& r : sortiert)
        sortierteSchluessel.push_back(test::keyOf(r));
    const std::string altDaten = bytes("DATV1.MED"), altIndex = bytes("DATV1.IND");
    std::vector<std::string> schluessel;
    for (const char* name : {"Salbei", "Baldrian", "Kamille"})
        schluessel.push_back(test::keyOf(test::libraryRecord(name)));
    const struct {
        const char* fall;
        const std::vector<JournalRename>& renames;
        std::map<std::string, std::string> neue; // temporary name, bytes
        std::string verknuepft;                  // the name made a link to its bytes elsewhere
        std::string meldung;
    } faelle[] = {
        {"sort, the new data file a link",
         kSortierung,
         {{"VELORIN_1_3.TMP", recordFile(store::SATZ_LAENGE, sortiert)},
          {"VELORIN_1_4.TMP", recordFile(store::INDEX_SATZ_LAENGE, sortierteSchluessel)}},
         "VELORIN_1_3.TMP",
         kBeschaedigt + kNichtsUmbenannt},
        {"index rebuild, the data file a link",
         kIndex,
         {{"VELORIN_1_4.TMP", recordFile(store::INDEX_SATZ_LAENGE, schluessel)}},
         "DATV1.MED",
         "Die Datei VELORIN.JNL einer unterbrochenen Dateiumstellung nennt neue Dateien für "
         "DATV1.IND" +
             kUngeschrieben + kNichtsUmbenannt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        nurDasPaar(altDaten, altIndex);
        std::vector<std::string> neue;
        for (const auto& [n, b] : f.neue) {
            dir.write(n, b);
            neue.push_back(n);
        }
        journal(f.renames, neue);
        const std::string ziel = bytes(f.verknuepft);
        anderswo.write("ziel", ziel);
        std::filesystem::remove(dir.file(f.verknuepft));
        std::filesystem::create_symlink(anderswo.file("ziel"), dir.file(f.verknuepft));
        start();
        EXPECT_EQ(messages(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(bytes("DATV1.IND"), altIndex);
        EXPECT_FALSE(std::filesystem::is_symlink(dir.file("DATV1.IND")));
        // The data file stays the link it was; a left-over new file goes with its journal.
        if (f.verknuepft == "DATV1.MED") {
            EXPECT_EQ(std::filesystem::read_symlink(dir.file("DATV1.MED")), anderswo.file("ziel"));
        } else {
            EXPECT_EQ(bytes("DATV1.MED"), altDaten);
        }
        EXPECT_EQ(anderswo.read("ziel"), ziel);
        start();
        EXPECT_TRUE(messages().empty());
    }
}

// A merged pair never holds a name twice among its live records where the old pair did not: a
// copy of a live record put into a deleted slot, or appended, is no pair the merge leaves, and
// is never put in place. A name the old pair held twice stays so through a merge of another
// record, and a new record in the deleted slot is the merge's.
TEST_F(JournalChecks, AMergedPairHoldsNoLiveNameTwiceWhereTheOldPairDidNot) {
    const std::string salbei = test::libraryRecord("Salbei");
    const std::string geloescht = test::libraryRecord("*Baldrian");
    const std::string kamille = test::libraryRecord("Kamille");
    const std::string kopie = test::libraryRecord("KAMILLE ", "Kopie");
    const struct {
        const char* fall;
        std::vector<std::string> alt, neu;
        bool eingesetzt;
    } faelle[] = {
        {"a copy of a live record in a deleted slot",
         {salbei, geloescht, kamille},
         {salbei, kamille, kamille},
         false},
        {"a record of a live name in a deleted slot",
         {salbei, geloescht, kamille},
         {salbei, kopie, kamille},
         false},
        {"a copy of a live record appended",
         {salbei, geloescht, kamille},
         {salbei, geloescht, kamille, salbei},
         false},
        {"a new record in the deleted slot",
         {salbei, geloescht, kamille},
         {salbei, test::libraryRecord("Arnika"), kamille},
         true},
        {"a name the old pair held twice, another record merged",
         {salbei, kamille, kamille},
         {test::libraryRecord("Salbei", "Salvia"), kamille, kamille},
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::vector<std::string> altSchluessel, neuSchluessel;
        for (const auto& r : f.alt)
            altSchluessel.push_back(test::keyOf(r));
        for (const auto& r : f.neu)
            neuSchluessel.push_back(test::keyOf(r));
        const std::string altDaten = recordFile(store::SATZ_LAENGE, f.alt);
        const std::string altIndex = recordFile(store::INDEX_SATZ_LAENGE, altSchluessel);
        const std::string neuDaten = recordFile(store::SATZ_LAENGE, f.neu);
        const std::string neuIndex = recordFile(store::INDEX_SATZ_LAENGE, neuSchluessel);
        nurDasPaar(altDaten, altIndex);
        dir.write("VELORIN_1_3.TMP", neuDaten);
        dir.write("VELORIN_1_4.TMP", neuIndex);
        journal(kAbgleich, {"VELORIN_1_3.TMP", "VELORIN_1_4.TMP"});
        start();
        ASSERT_EQ(messages().size(), 1u);
        if (f.eingesetzt) {
            EXPECT_TRUE(bytes("DATV1.MED") == neuDaten && bytes("DATV1.IND") == neuIndex)
                << "the merged pair is not in place";
            EXPECT_TRUE(
                messages()[0].starts_with("Eine unterbrochene Dateiumstellung wurde abgeschlossen"))
                << messages()[0];
        } else {
            EXPECT_TRUE(bytes("DATV1.MED") == altDaten && bytes("DATV1.IND") == altIndex)
                << "the old pair is not in place";
            EXPECT_EQ(messages()[0], "Die Datei VELORIN.JNL einer unterbrochenen "
                                     "Dateiumstellung nennt neue Dateien für DATV1.MED, "
                                     "DATV1.IND" +
                                         kUngeschrieben + kNichtsUmbenannt);
        }
        start();
        EXPECT_TRUE(messages().empty());
    }
}

// A journal whose renames would put files under names that stand (a journal of another folder's
// state, a pair put back by hand after a crash) is not carried out: it is set aside once, with
// the temporary files it names kept under names of their own; nothing is renamed over a file,
// the notice says what the folder holds, the pair stays as it stands and is not barred, and the
// next start says nothing.
TEST_F(JournalChecks, AJournalWhoseNamesAreTakenIsSetAsideAndBarsNothing) {
    const std::string paarDaten = bytes("DATV1.MED"), paarIndex = bytes("DATV1.IND");
    // New files as the conversion and the sort write them.
    const std::vector<std::string> saetze = {test::libraryRecord("Arnika"),
                                             test::libraryRecord("Birke")};
    std::vector<std::string> schluessel;
    for (const auto& r : saetze)
        schluessel.push_back(test::keyOf(r));
    const std::string neuDaten = recordFile(store::SATZ_LAENGE, saetze);
    const std::string neuIndex = recordFile(store::INDEX_SATZ_LAENGE, schluessel);
    const std::string behalten = "Damit nichts verloren geht, wurden diese Dateien umbenannt: "
                                 "VELORIN_1_3.TMP in VELORIN_1_3.TMP.ALT, VELORIN_1_4.TMP in "
                                 "VELORIN_1_4.TMP.ALT.";
    const std::string grund = "Die Datei VELORIN.JNL einer unterbrochenen Dateiumstellung würde "
                              "Dateien unter DATV1.MED, DATV1.IND einsetzen, wo schon welche "
                              "stehen; sie wird nicht ausgeführt." +
                              kNichtsUmbenannt;
    const struct {
        const char* fall;
        std::vector<JournalRename> renames;
        std::size_t gemacht; // renames made and noted before the crash
        std::string meldung;
    } faelle[] = {
        {"a conversion's new pair over the pair that stands",
         {{"VELORIN_1_3.TMP", "DATV1.MED"}, {"VELORIN_1_4.TMP", "DATV1.IND"}},
         0,
         grund + "\r\rIm Ordner stehen DATV1.MED, DATV1.IND unverändert.\r\r" + behalten},
        {"a conversion whose saved pair was copied back by hand", kKonvertierung, 2,
         grund +
             "\r\rIm Ordner stehen DATV1.MED, DATV1.ME, DATV1.IND, DATV1.IN "
             "unverändert.\r\r" +
             behalten},
        {"a sort whose old pair was copied back by hand", kSortierung, 2,
         grund +
             "\r\rIm Ordner stehen DATV1.MED, DATV1.BAK, DATV1.IND, INDV1.BAK "
             "unverändert.\r\r" +
             behalten},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        nurDasPaar(paarDaten, paarIndex);
        dir.write("VELORIN_1_3.TMP", neuDaten);
        dir.write("VELORIN_1_4.TMP", neuIndex);
        std::string notizen;
        for (std::size_t i = 1; i <= f.gemacht; ++i)
            notizen += "D " + std::to_string(i) + ";\n";
        journal(f.renames, {"VELORIN_1_3.TMP", "VELORIN_1_4.TMP"}, notizen);
        umbenennen(f.renames, f.gemacht);
        // The pair as it was, put back under its names.
        dir.write("DATV1.MED", paarDaten);
        dir.write("DATV1.IND", paarIndex);
        auto erwartet = folder();
        erwartet["VELORIN.JNL.ALT"] = erwartet.extract("VELORIN.JNL").mapped();
        erwartet["VELORIN_1_3.TMP.ALT"] = erwartet.extract("VELORIN_1_3.TMP").mapped();
        erwartet["VELORIN_1_4.TMP.ALT"] = erwartet.extract("VELORIN_1_4.TMP").mapped();
        start();
        EXPECT_EQ(messages(), std::vector<std::string>{f.meldung});
        EXPECT_TRUE(folder() == erwartet) << describe(folder());
        for (const char* datei : {"DATV1.MED", "DATV1.IND"})
            EXPECT_FALSE(store::unfinishedMessage(dir.file(datei))) << datei << " is barred";
        start();
        EXPECT_TRUE(messages().empty());
        EXPECT_TRUE(folder() == erwartet) << describe(folder());
    }
}

} // namespace

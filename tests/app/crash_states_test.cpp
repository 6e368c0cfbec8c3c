// Every writer of the data folder, crashed with the system at every state the file-system model
// of support/crash_states.hpp allows, on a clean folder and on one holding what an earlier fault
// left: after the next start, what each writer keeps whole is wholly old or wholly new, with at
// most one notice for its work, and none where nothing was left; a crash after the writer's end
// and the next start on what it left never take its change back. The start's recovery is
// crashed the same way. Each test prints how many states its writer can leave.
#include "app/startup.hpp"
#include "billing/fee_schedules.hpp"
#include "billing/invoice_lines.hpp"
#include "billing/number_files.hpp"
#include "layout/window_layout.hpp"
#include "maintenance/database_swap.hpp"
#include "maintenance/job_fixture.hpp"
#include "recipe/exchange_files.hpp"
#include "recipe/recipe_fixture.hpp"
#include "search/keyword_builder.hpp"
#include "settings/settings.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "support/booking_windows.hpp"
#include "support/crash_states.hpp"
#include "support/patient_index_fixture.hpp"
#include "support/program_fixture.hpp"
#include "support/record_fixture.hpp"
#include "support/window_layout_fixture.hpp"

#include <algorithm>
#include <functional>
#include <iostream>
#include <set>

using namespace velorin;
using test::CrashUnit;
using test::libraryRecord;

namespace {

using test::Leftover;

// Runs the writer on the folder under a recorder and checks every state a crash can leave, and
// the next start on the folder as the writer left it. With a leftover, the folder first holds
// what an earlier fault left (support/crash_states.hpp): the writer may refuse and leave the
// folder as it was, or go on; the next start must not take a finished writer's change back.
// known: a finding reported and not yet mended; while the states still show it the test is
// skipped with it, and once they show none the test fails, so that the mark goes with the mend.
void expectWholeAfterAnyCrash(const std::string& writer, const std::string& folder,
                              const std::function<void()>& run, std::vector<CrashUnit> units,
                              Leftover leftover = Leftover::None, const char* known = nullptr,
                              test::LeftoverSetup* left = nullptr) {
    const test::LeftoverSetup setup = test::leaveLeftover(leftover, folder);
    if (left) *left = setup;
    // What the leftover's note keeps whole, where the writer's units do not hold it already.
    for (CrashUnit u : setup.units) {
        auto gehalten = [&units](const auto& teil) {
            for (const CrashUnit& w : units) {
                if (std::find(w.files.begin(), w.files.end(), teil) != w.files.end()) return true;
                for (const auto& t : w.tables)
                    if (t.first == teil) return true;
            }
            return false;
        };
        std::erase_if(u.files, gehalten);
        std::erase_if(u.tables, [&](const auto& t) { return gehalten(t.first); });
        if (!u.files.empty() || !u.tables.empty()) units.push_back(std::move(u));
    }
    test::CrashRecorder recorder(folder);
    run();
    recorder.stop();
    if (setup.faultGone) setup.faultGone();
    const test::Folder after = test::readFolder(folder);
    test::liftBars(folder);
    ASSERT_TRUE(recorder.replayed() == after) << "an operation of the writer was not recorded";
    const bool refused = recorder.before() == after;
    if (leftover == Leftover::None) {
        ASSERT_FALSE(refused) << "the writer changed nothing";
    }
    const test::CrashCheck check = test::checkCrashStates(recorder, after, units);
    const std::string name =
        writer + (leftover == Leftover::None ? "" : " over " + test::describe(leftover));
    std::cout << "[  crash   ] " << name << ": " << check.states << " states"
              << (refused ? " (refused)" : "") << std::endl;
    ::testing::Test::RecordProperty("crash_states", static_cast<int>(check.states));
    auto liste = [](const std::vector<std::string>& zeilen) {
        std::string text;
        for (std::size_t i = 0; i < zeilen.size() && i < 5; ++i)
            text += "\n  " + zeilen[i];
        if (zeilen.size() > 5) text += "\n  ... " + std::to_string(zeilen.size() - 5) + " more";
        return text;
    };
    if (known) {
        if (check.findings.empty() && check.undone.empty() && check.takenBack.empty())
            FAIL() << name << " is whole now: take its mark away";
        GTEST_SKIP() << known << ": " << check.findings.size() << " of " << check.states
                     << " states" << liste(check.findings) << liste(check.undone)
                     << liste(check.takenBack);
    }
    EXPECT_TRUE(check.findings.empty()) << name << ": " << check.findings.size() << " of "
                                        << check.states << " states" << liste(check.findings);
    EXPECT_TRUE(check.undone.empty())
        << name << ": " << check.undone.size()
        << " states a crash after the writer's end can leave take its change back"
        << liste(check.undone);
    EXPECT_TRUE(check.takenBack.empty())
        << name << ": the next start on the folder the writer left takes its change back"
        << liste(check.takenBack);
}

// The leftovers every writer runs over, in the tests' names.
const auto kLeftovers = ::testing::Values(Leftover::None, Leftover::RollbackOwed,
                                          Leftover::RollbackOwedStillFailing, Leftover::BookingNote,
                                          Leftover::JournalTurnedBack, Leftover::JournalForwards);
std::string leftoverName(const ::testing::TestParamInfo<Leftover>& info) {
    return test::describe(info.param);
}

class StilleListen : public search::StichwortlistenFenster {
  public:
    void listeFuellen(search::Stichwortart, std::vector<std::string>) override {}
    void repertorisationGrau() override {}
};

// The model itself: a file's unflushed pages reach the disk each on its own, a later one without
// an earlier one, but a page only with the writes to it in their order; a flushed write stays.
TEST(CrashStatesModel, PagesSurviveOnTheirOwnAndInOrder) {
    test::TempDir dir;
    const std::string alt(3 * 4096, 'o');
    dir.write("X", alt);
    test::CrashRecorder recorder(dir.path());
    recorder.opened(1, dir.file("X"));
    recorder.written(1, 0, "A");
    recorder.flushed(1);
    recorder.written(1, 4096, std::string(4096, 'B'));
    recorder.written(1, 2 * 4096, "C");
    recorder.written(1, 2 * 4096 + 1, "D");
    recorder.stop();
    std::set<std::string> staende;
    for (const test::CrashState& s : test::crashStates(recorder))
        staende.insert(*s.files.at(0).bytes);
    // The first page as flushed, the second written or not, the third as given.
    auto stand = [&](bool zweite, const std::string& dritte) {
        std::string b = alt;
        b[0] = 'A';
        if (zweite) std::fill_n(b.begin() + 4096, 4096, 'B');
        return b.replace(2 * 4096, dritte.size(), dritte);
    };
    // The third page without the second.
    EXPECT_TRUE(staende.contains(stand(false, "C")));
    EXPECT_TRUE(staende.contains(stand(false, "CD")));
    EXPECT_TRUE(staende.contains(stand(true, "")));
    // A page holds a prefix of the writes to it: never the later one alone.
    EXPECT_FALSE(staende.contains(stand(false, "oD")));
    EXPECT_FALSE(staende.contains(stand(true, "oD")));
    // Nothing after the flush without the flushed write.
    EXPECT_FALSE(staende.contains(std::string(alt).replace(4096, 4096, std::string(4096, 'B'))));
}

// The check itself: a writer that finishes the save a rollback is owed for, instead of waiting
// for it, has its change taken back by the next start, and the check says so.
TEST(CrashStatesModel, AChangeTheNextStartTakesBackIsFound) {
    test::TempDir dir;
    const test::LeftoverSetup setup = test::leaveLeftover(Leftover::RollbackOwed, dir.path());
    test::CrashRecorder recorder(dir.path());
    {
        // The index file's writes of the save the rollback is for, made without a word to it.
        store::RandomAccessFile index(dir.file("DATV1.IND"), store::INDEX_SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::ReadWrite);
        const std::int16_t n = index.readCount() + 1;
        index.writeCount(n);
        index.writeText(n, test::keyOf(libraryRecord("Geisterdroge")));
        index.flush();
    }
    recorder.stop();
    const test::CrashCheck check =
        test::checkCrashStates(recorder, test::readFolder(dir.path()), setup.units);
    test::liftBars(dir.path());
    // Every state of the writer is as that start leaves it: only the start on what the writer
    // left shows the fault.
    EXPECT_TRUE(check.findings.empty());
    EXPECT_EQ(check.takenBack,
              std::vector<std::string>{"{DATV1.MED, DATV1.IND} wie vor dem Schreiber"});
}

// The jobs that replace whole database files, and the files of the update status.
struct CrashStatesJobs : test::JobFixture, ::testing::WithParamInterface<Leftover> {

    CrashStatesJobs() {
        common.DATUM_HEUTE = "12.12.26";
        maintenance::UPD_STATUS_SCHREIBEN(db, status, common);
    }
    void expectWhole(const std::string& writer, const std::function<void()>& run,
                     const std::vector<CrashUnit>& units, const char* known = nullptr) {
        expectWholeAfterAnyCrash(writer, dir.path(), run, units, GetParam(), known);
    }
};

TEST_P(CrashStatesJobs, Sort) {
    writePair("DATV1.MED", "DATV1.IND",
              {libraryRecord("Zebra"), libraryRecord("*OLD"), libraryRecord("apfel")});
    writePair("DATV1.BAK", "INDV1.BAK", {libraryRecord("Vorher")});
    expectWhole("sort",
                [&] {
                    maintenance::DatabaseSort(common, db, lines, label,
                                              maintenance::systemDateien())
                        .sortieren(store::kDrogen);
                },
                {{{"DATV1.MED", "DATV1.IND", "DATV1.BAK", "INDV1.BAK"}}});
}

TEST_P(CrashStatesJobs, IndexRebuild) {
    writeFile("DATV1.MED", store::SATZ_LAENGE, 3, {libraryRecord("Zebra"), libraryRecord("apfel")});
    // Stale: the keys of other records.
    writeFile("DATV1.IND", store::INDEX_SATZ_LAENGE, 3,
              {test::keyOf(libraryRecord("Alt")), test::keyOf(libraryRecord("Birke"))});
    expectWhole("index rebuild",
                [&] {
                    maintenance::DatabaseSort(common, db, lines, label,
                                              maintenance::systemDateien())
                        .indexReorganisieren(store::kDrogen);
                },
                {{{"DATV1.IND"}}});
}

TEST_P(CrashStatesJobs, Swap) {
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("ARNICA")});
    writePair("DATV1.UPM", "DATV1.UPI", {libraryRecord("BELLIS")});
    services.answers = {store::kCancel};
    expectWhole("swap",
                [&] {
                    maintenance::TAUSCHEN(1, db, status, common, screens,
                                          maintenance::systemDateien());
                },
                {{{"DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI", "HOM_STAT.UPD"}}});
}

TEST_P(CrashStatesJobs, Merge) {
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("ARNICA")});
    writePair("DATV1.UPM", "DATV1.UPI", {libraryRecord("BELLIS")});
    expectWhole("merge",
                [&] {
                    common.BESCHAEFTIGT = true;
                    maintenance::UpdateMerge(common, db, status, w, {screens, zeilen},
                                             maintenance::systemDateien())
                        .DATV_UPD(store::kDrogen);
                    common.BESCHAEFTIGT = false;
                },
                {{{"DATV1.MED", "DATV1.IND", "HOM_STAT.UPD"}}});
}

TEST_P(CrashStatesJobs, Conversion) {
    const auto format = maintenance::AltFormat::DAT;
    writeFile(maintenance::altDatei(format, 1),
              static_cast<std::size_t>(maintenance::altSatzLaenge(format)), 2, {"ALT 1"});
    dir.write(maintenance::altIndex(format), "alt");
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("ARNICA")});
    expectWhole("conversion",
                [&] {
                    maintenance::Konvertierung(common, db, z, anzeige, maintenance::systemDateien())
                        .direkt(format);
                },
                {{{"DATV1.MED", "DATV1.IND", "DATV1.ME", "DATV1.IN"}},
                 {{"DATV2.MED", "DATV2.IND"}},
                 {{"DATV3.MED", "DATV3.IND"}},
                 {{"DATV4.MED", "DATV4.IND"}}});
}

TEST_P(CrashStatesJobs, UpdateStatus) {
    status.AKTUAL[maintenance::DB1] = 1;
    status.AKTUAL_DATUM[maintenance::DB1] = "12.12.26";
    expectWhole("update status", [&] { maintenance::UPD_STATUS_SCHREIBEN(db, status, common); },
                {{{"HOM_STAT.UPD"}}});
}

// A record saved into its own slot, and a new one appended.
struct CrashStatesRecords : test::RecordFixture, ::testing::WithParamInterface<Leftover> {
    CrashStatesRecords() {
        save("Kamille");
        save("Salbei");
    }
};

TEST_P(CrashStatesRecords, SaveOfAnExistingRecord) {
    expectWholeAfterAnyCrash(
        "record save, existing record", dir.path(), [&] { save("Salbei", "Salvia", "Neuer Text"); },
        {{{"DATV1.MED", "DATV1.IND"}}}, GetParam());
}

TEST_P(CrashStatesRecords, SaveOfANewRecord) {
    expectWholeAfterAnyCrash(
        "record save, new record", dir.path(), [&] { save("Thymian"); },
        {{{"DATV1.MED", "DATV1.IND"}}}, GetParam());
}

struct CrashStatesRecipe : test::RezeptFixture, ::testing::WithParamInterface<Leftover> {};

TEST_P(CrashStatesRecipe, ExchangeFiles) {
    eintrag("Kamillenbl\xFCten", "Matricaria", "20");
    ASSERT_TRUE(recipe::Rezeptdateien(r, s, db, common).REZEPT_SCHREIBEN());
    eintrag("Pfefferminzbl\xE4tter", "Mentha", "10");
    expectWholeAfterAnyCrash(
        "recipe exchange", dir.path(),
        [&] { recipe::Rezeptdateien(r, s, db, common).REZEPT_SCHREIBEN(); },
        {{{recipe::kRezeptUse, recipe::kRezeptSum}}}, GetParam());
}

struct CrashStatesPatients : test::KarteiFixture, ::testing::WithParamInterface<Leftover> {};

TEST_P(CrashStatesPatients, CardSave) {
    karten({"Adler", "Berger"});
    z.Data1.close();
    expectWholeAfterAnyCrash(
        "patient card save", dir.path(),
        [&] {
            ASSERT_TRUE(kartei().laden(pfad()));
            z.Data1.setValue(store::karteiSpalten::strasse, "Weg 1");
            kartei().speichern();
            z.Data1.close();
        },
        {{{}, {{store::kPatientenDatei, &store::kKartei}}}}, GetParam());
}

// The fee schedules and the invoice booking on small tables.
struct CrashStatesTables : ::testing::Test,
                           test::DiensteMitCommon,
                           ::testing::WithParamInterface<Leftover> {
    test::TempDir dir;
    store::TableFileLog log;
    store::TableBinding karte{common, log};
    test::FakeBuchungsFenster fenster{karte};

    CrashStatesTables() { common.DATUM_HEUTE = "30.12.11"; }
};

TEST_P(CrashStatesTables, FeeScheduleRowChange) {
    const std::string pfad = dir.file(store::kGebuehrenDateien[0]);
    auto oeffnen = [&](store::TableBinding& b) {
        ASSERT_TRUE(b.open(pfad, store::kHpgeburen, store::TableBinding::Sharing::Shared));
    };
    {
        store::TableBinding b(common, log);
        oeffnen(b);
        for (const char* nr : {"01", "02"}) {
            b.addNew();
            b.setValue(store::hpgeburenSpalten::gebhnr, nr);
            b.setValue(store::hpgeburenSpalten::gbhpreis, "25.00");
            b.updateRecord();
        }
    }
    expectWholeAfterAnyCrash(
        "fee schedule row", dir.path(),
        [&] {
            store::TableBinding b(common, log);
            oeffnen(b);
            b.setValue(store::hpgeburenSpalten::gbhpreis, "30.00");
            ASSERT_TRUE(b.updateRecord());
        },
        {{{}, {{store::kGebuehrenDateien[0], &store::kHpgeburen}}}}, GetParam());
}

// The booking says it is one unit: the number file raised and the card stored, or neither.
TEST_P(CrashStatesTables, InvoiceBooking) {
    const std::string pfad = dir.file(store::kPatientenDatei);
    auto oeffnen = [&] {
        ASSERT_TRUE(karte.open(pfad, store::kKartei, store::TableBinding::Sharing::Exclusive));
    };
    oeffnen();
    karte.addNew();
    karte.setValue(store::karteiSpalten::name, "Muster");
    karte.updateRecord();
    karte.close();
    dir.write(billing::kRechNrDatei, " 124 , 10 \r\n");
    fenster.zeilen = {
        billing::datumAnhaengen(billing::gebuehrenZeile("01", "Beratung", "25.00"), "15.12.11")};
    billing::AbrechnungZustand zustand{common, log};
    expectWholeAfterAnyCrash(
        "invoice booking", dir.path(),
        [&] {
            oeffnen();
            billing::Rechnungsbuchung(common, zustand, karte, {fenster, fenster}, {},
                                      dir.file(billing::kRechNrDatei))
                .neueRechnung();
            karte.close();
        },
        {{{billing::kRechNrDatei}, {{store::kPatientenDatei, &store::kKartei}}}}, GetParam());
}

// The small files written whole: options, language and family, the invoice number.
struct CrashStatesSmallFiles : ::testing::Test,
                               test::DiensteMitCommon,
                               ::testing::WithParamInterface<Leftover> {
    test::TempDir dir;
    store::Database db;
    settings::Options options;

    CrashStatesSmallFiles() {
        db.DATENPFAD_SETZEN(dir.path());
        db.TCM_OPTION = 0;
    }
    void einstellungenSchreiben(const std::string& titel) {
        settings::USER_DEF_SCHREIBEN(db, options, common);
        settings::SPRACHE_SCHREIBEN(db, options, common);
        settings::TCM_HOM_SCHREIBEN(db, common, titel);
    }
};

TEST_P(CrashStatesSmallFiles, Settings) {
    einstellungenSchreiben("Alt");
    options.FENSTER_MERKEN = 1;
    options.SPRACHE_DROGEN = 1;
    expectWholeAfterAnyCrash(
        "settings", dir.path(), [&] { einstellungenSchreiben("Neu"); },
        {{{settings::optionFileName(0, 0)}},
         {{settings::languageFileName(0, 0, 0)}},
         {{settings::kFamilienDatei}}},
        GetParam());
}

TEST_P(CrashStatesSmallFiles, InvoiceNumber) {
    billing::Nummern n;
    n.RECHNUNGS_NR = 124;
    const std::string pfad = dir.file(billing::kRechNrDatei);
    ASSERT_TRUE(billing::RechNr_Schreiben(common, n, pfad));
    // Set by hand in the invoice number window.
    n.RECHNUNGS_NR = 130;
    expectWholeAfterAnyCrash(
        "invoice number", dir.path(), [&] { billing::RechNr_Schreiben(common, n, pfad); },
        {{{billing::kRechNrDatei}}}, GetParam());
}

struct CrashStatesLayout : test::LayoutFixture, ::testing::WithParamInterface<Leftover> {};

TEST_P(CrashStatesLayout, LayoutFiles) {
    starten();
    beenden("Alt");
    state.ZOOM_FAKTOR = 2;
    expectWholeAfterAnyCrash(
        "layout", dir.path(), [&] { beenden("Neu"); },
        {{{layout::kPositionenDatei}}, {{layout::kGroessenDatei}}}, GetParam());
}

struct CrashStatesKeywords : test::MaintenanceFixture, ::testing::WithParamInterface<Leftover> {};

// The six keyword files of a set, rebuilt from one record of each database.
TEST_P(CrashStatesKeywords, Rebuild) {
    settings::Options options;
    search::StichwortlistenZustand lists;
    StilleListen listen;
    services.secondsPerYield = 0.01;
    auto datenbanken = [&](const std::string& text) {
        for (const char* n : {"1", "2", "3"})
            writePair(std::string("DATV") + n + ".MED", std::string("DATV") + n + ".IND",
                      {libraryRecord("Mittel", "", "", "", ">" + text + "<")});
    };
    auto bauen = [&] {
        search::KeywordBuilder(common, db, options, lines, {lists, listen}, label).SUCH_INDEX();
    };
    datenbanken("Husten");
    bauen();
    const test::Folder vorher = test::readFolder(dir.path());
    datenbanken("Fieber");
    std::vector<CrashUnit> dateien;
    for (const auto& [name, bytes] : vorher)
        if (!name.starts_with("DATV")) dateien.push_back({{name}});
    ASSERT_EQ(dateien.size(), 6u);
    expectWholeAfterAnyCrash("keyword rebuild", dir.path(), bauen, dateien, GetParam());
}

// The start's recovery itself, crashed at every state on a folder holding what an earlier fault
// left, and the next start after each: what the note keeps is wholly as the next start leaves
// the folder, which is as before the earlier fault, or as a journal going forwards makes it.
struct CrashStatesRecovery : ::testing::Test,
                             test::DiensteMitCommon,
                             ::testing::WithParamInterface<Leftover> {
    test::TempDir dir;
};

TEST_P(CrashStatesRecovery, StartOverTheLeftover) {
    test::LeftoverSetup setup;
    expectWholeAfterAnyCrash(
        "start", dir.path(), [&] { app::absturzResteBeheben(dir.path(), common); }, {}, GetParam(),
        nullptr, &setup);
    test::DiensteMitCommon naechster;
    app::absturzResteBeheben(dir.path(), naechster.common);
    for (const auto& [name, bytes] : setup.whole)
        EXPECT_TRUE(store::readWholeFile(dir.file(name), std::string::npos) == bytes) << name;
    test::liftBars(dir.path());
}

INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesRecovery,
                         ::testing::Values(Leftover::RollbackOwed,
                                           Leftover::RollbackOwedStillFailing,
                                           Leftover::BookingNote, Leftover::JournalTurnedBack,
                                           Leftover::JournalForwards),
                         leftoverName);

INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesJobs, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesRecords, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesRecipe, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesPatients, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesTables, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesSmallFiles, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesLayout, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesKeywords, kLeftovers, leftoverName);

} // namespace

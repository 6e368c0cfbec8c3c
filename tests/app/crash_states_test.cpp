// Every writer of the data folder, crashed with the system at every state the file-system model
// of support/crash_states.hpp allows: after the start's recovery, what each writer keeps whole
// is wholly old or wholly new, with at most one notice, and none where nothing was left. Each
// test prints how many states its writer can leave.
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
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "support/booking_windows.hpp"
#include "support/crash_states.hpp"
#include "support/patient_index_fixture.hpp"
#include "support/program_fixture.hpp"
#include "support/record_fixture.hpp"
#include "support/window_layout_fixture.hpp"

#include <functional>
#include <iostream>

using namespace velorin;
using test::CrashUnit;
using test::libraryRecord;

namespace {

// Runs the writer on the folder under a recorder and checks every state a crash can leave.
// known: a finding reported and not yet mended; while the states still show it the test is
// skipped with it, and once they show none the test fails, so that the mark goes with the mend.
void expectWholeAfterAnyCrash(const std::string& writer, const std::string& folder,
                              const std::function<void()>& run, const std::vector<CrashUnit>& units,
                              const char* known = nullptr) {
    test::CrashRecorder recorder(folder);
    run();
    recorder.stop();
    const test::Folder after = test::readFolder(folder);
    ASSERT_TRUE(recorder.replayed() == after) << "an operation of the writer was not recorded";
    ASSERT_FALSE(recorder.before() == after) << "the writer changed nothing";
    const test::CrashCheck check = test::checkCrashStates(recorder, after, units);
    // Where a crash right after the writer can still take its change back, it is said too.
    std::cout << "[  crash   ] " << writer << ": " << check.states << " states";
    if (!check.undone.empty())
        std::cout << "; " << check.undone.size()
                  << " of them a crash after its end can leave, its change taken back, as "
                  << check.undone.front();
    std::cout << std::endl;
    ::testing::Test::RecordProperty("crash_states", static_cast<int>(check.states));
    std::string findings;
    for (std::size_t i = 0; i < check.findings.size() && i < 5; ++i)
        findings += "\n  " + check.findings[i];
    if (check.findings.size() > 5)
        findings += "\n  ... " + std::to_string(check.findings.size() - 5) + " more";
    if (known) {
        if (check.findings.empty()) FAIL() << writer << " is whole now: take its mark away";
        GTEST_SKIP() << known << ": " << check.findings.size() << " of " << check.states
                     << " states" << findings;
    }
    EXPECT_TRUE(check.findings.empty())
        << check.findings.size() << " of " << check.states << " states" << findings;
}

class StilleListen : public search::StichwortlistenFenster {
  public:
    void listeFuellen(search::Stichwortart, std::vector<std::string>) override {}
    void repertorisationGrau() override {}
};

// The jobs that replace whole database files, and the files of the update status.
struct CrashStatesJobs : test::JobFixture {

    CrashStatesJobs() {
        common.DATUM_HEUTE = "12.12.26";
        maintenance::UPD_STATUS_SCHREIBEN(db, status, common);
    }
    void expectWhole(const std::string& writer, const std::function<void()>& run,
                     const std::vector<CrashUnit>& units, const char* known = nullptr) {
        expectWholeAfterAnyCrash(writer, dir.path(), run, units, known);
    }
};

TEST_F(CrashStatesJobs, Sort) {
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

TEST_F(CrashStatesJobs, IndexRebuild) {
    writeFile("DATV1.MED", store::SATZ_LAENGE, 3, {libraryRecord("Zebra"), libraryRecord("apfel")});
    dir.write("DATV1.IND", "stale");
    expectWhole("index rebuild",
                [&] {
                    maintenance::DatabaseSort(common, db, lines, label,
                                              maintenance::systemDateien())
                        .indexReorganisieren(store::kDrogen);
                },
                {{{"DATV1.IND"}}});
}

TEST_F(CrashStatesJobs, Swap) {
    for (const char* name : {"DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI"})
        dir.write(name, name);
    services.answers = {store::kCancel};
    expectWhole(
        "swap",
        [&] {
            maintenance::TAUSCHEN(1, db, status, common, screens, maintenance::systemDateien());
        },
        {{{"DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI", "HOM_STAT.UPD"}}});
}

TEST_F(CrashStatesJobs, Merge) {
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

TEST_F(CrashStatesJobs, Conversion) {
    const auto format = maintenance::AltFormat::DAT;
    writeFile(maintenance::altDatei(format, 1),
              static_cast<std::size_t>(maintenance::altSatzLaenge(format)), 2, {"ALT 1"});
    dir.write(maintenance::altIndex(format), "alt");
    dir.write("DATV1.MED", "daten1");
    dir.write("DATV1.IND", "index1");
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

TEST_F(CrashStatesJobs, UpdateStatus) {
    status.AKTUAL[maintenance::DB1] = 1;
    status.AKTUAL_DATUM[maintenance::DB1] = "12.12.26";
    expectWhole("update status", [&] { maintenance::UPD_STATUS_SCHREIBEN(db, status, common); },
                {{{"HOM_STAT.UPD"}}});
}

// A record saved into its own slot, and a new one appended.
struct CrashStatesRecords : test::RecordFixture {
    CrashStatesRecords() {
        save("Kamille");
        save("Salbei");
    }
};

TEST_F(CrashStatesRecords, SaveOfAnExistingRecord) {
    expectWholeAfterAnyCrash("record save, existing record", dir.path(),
                             [&] { save("Salbei", "Salvia", "Neuer Text"); },
                             {{{"DATV1.MED", "DATV1.IND"}}});
}

TEST_F(CrashStatesRecords, SaveOfANewRecord) {
    expectWholeAfterAnyCrash("record save, new record", dir.path(), [&] { save("Thymian"); },
                             {{{"DATV1.MED", "DATV1.IND"}}});
}

using CrashStatesRecipe = test::RezeptFixture;

TEST_F(CrashStatesRecipe, ExchangeFiles) {
    eintrag("Kamillenbl\xFCten", "Matricaria", "20");
    ASSERT_TRUE(recipe::Rezeptdateien(r, s, db, common).REZEPT_SCHREIBEN());
    eintrag("Pfefferminzbl\xE4tter", "Mentha", "10");
    expectWholeAfterAnyCrash(
        "recipe exchange", dir.path(),
        [&] { recipe::Rezeptdateien(r, s, db, common).REZEPT_SCHREIBEN(); },
        {{{recipe::kRezeptUse, recipe::kRezeptSum}}});
}

using CrashStatesPatients = test::KarteiFixture;

TEST_F(CrashStatesPatients, CardSave) {
    karten({"Adler", "Berger"});
    z.Data1.close();
    expectWholeAfterAnyCrash("patient card save", dir.path(),
                             [&] {
                                 ASSERT_TRUE(kartei().laden(pfad()));
                                 z.Data1.setValue(store::kartei::strasse, "Weg 1");
                                 kartei().speichern();
                                 z.Data1.close();
                             },
                             {{{}, {{store::kPatientenDatei, &store::kKartei}}}});
}

// The fee schedules and the invoice booking on small tables.
struct CrashStatesTables : ::testing::Test, test::DiensteMitCommon {
    test::TempDir dir;
    store::TableFileLog log;
    store::TableBinding karte{common, log};
    test::FakeBuchungsFenster fenster{karte};

    CrashStatesTables() { common.DATUM_HEUTE = "30.12.11"; }
};

TEST_F(CrashStatesTables, FeeScheduleRowChange) {
    const std::string pfad = dir.file(store::kGebuehrenDateien[0]);
    auto oeffnen = [&](store::TableBinding& b) {
        ASSERT_TRUE(b.open(pfad, store::kHpgeburen, store::TableBinding::Sharing::Shared));
    };
    {
        store::TableBinding b(common, log);
        oeffnen(b);
        for (const char* nr : {"01", "02"}) {
            b.addNew();
            b.setValue(store::hpgeburen::gebhnr, nr);
            b.setValue(store::hpgeburen::gbhpreis, "25.00");
            b.updateRecord();
        }
    }
    expectWholeAfterAnyCrash("fee schedule row", dir.path(),
                             [&] {
                                 store::TableBinding b(common, log);
                                 oeffnen(b);
                                 b.setValue(store::hpgeburen::gbhpreis, "30.00");
                                 ASSERT_TRUE(b.updateRecord());
                             },
                             {{{}, {{store::kGebuehrenDateien[0], &store::kHpgeburen}}}});
}

// The booking says it is one unit: the number file raised and the card stored, or neither.
TEST_F(CrashStatesTables, InvoiceBooking) {
    const std::string pfad = dir.file(store::kPatientenDatei);
    auto oeffnen = [&] {
        ASSERT_TRUE(karte.open(pfad, store::kKartei, store::TableBinding::Sharing::Exclusive));
    };
    oeffnen();
    karte.addNew();
    karte.setValue(store::kartei::name, "Muster");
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
        {{{billing::kRechNrDatei}, {{store::kPatientenDatei, &store::kKartei}}}});
}

// The small files written whole: options, language and family, the invoice number.
struct CrashStatesSmallFiles : ::testing::Test, test::DiensteMitCommon {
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

TEST_F(CrashStatesSmallFiles, Settings) {
    einstellungenSchreiben("Alt");
    options.FENSTER_MERKEN = 1;
    options.SPRACHE_DROGEN = 1;
    expectWholeAfterAnyCrash("settings", dir.path(), [&] { einstellungenSchreiben("Neu"); },
                             {{{settings::optionFileName(0, 0)}},
                              {{settings::languageFileName(0, 0, 0)}},
                              {{settings::kFamilienDatei}}});
}

TEST_F(CrashStatesSmallFiles, InvoiceNumber) {
    billing::Nummern n;
    n.RECHNUNGS_NR = 124;
    const std::string pfad = dir.file(billing::kRechNrDatei);
    ASSERT_TRUE(billing::RechNr_Schreiben(common, n, pfad));
    n.RECHNUNGS_NR = 125;
    expectWholeAfterAnyCrash("invoice number", dir.path(),
                             [&] { billing::RechNr_Schreiben(common, n, pfad); },
                             {{{billing::kRechNrDatei}}});
}

using CrashStatesLayout = test::LayoutFixture;

TEST_F(CrashStatesLayout, LayoutFiles) {
    starten();
    beenden("Alt");
    state.ZOOM_FAKTOR = 2;
    expectWholeAfterAnyCrash("layout", dir.path(), [&] { beenden("Neu"); },
                             {{{layout::kPositionenDatei}}, {{layout::kGroessenDatei}}});
}

using CrashStatesKeywords = test::MaintenanceFixture;

// The six keyword files of a set, rebuilt from one record of each database.
TEST_F(CrashStatesKeywords, Rebuild) {
    settings::Options options;
    search::KeywordLists lists;
    StilleListen listen;
    services.secondsPerYield = 0.01;
    auto datenbanken = [&](const std::string& text) {
        for (const char* name : {"DATV1.MED", "DATV2.MED", "DATV3.MED"})
            writeFile(name, store::SATZ_LAENGE, 2,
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
    expectWholeAfterAnyCrash("keyword rebuild", dir.path(), bauen, dateien);
}

} // namespace

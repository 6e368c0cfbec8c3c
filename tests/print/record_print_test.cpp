// The record prints laid out with fixed metrics: a line of Courier New 9 is 4.0 mm, the left
// margin 15 mm, the field section from 10 mm.
#include "print/record_print.hpp"
#include "store/card_view.hpp"
#include "store/record_store.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"
#include "support/print_fakes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace velorin;
using print::Datensatzdruck;
using Rows = std::vector<std::string>;

namespace {

constexpr double kLinks = 15;
constexpr double kOben = 10;
constexpr double kZeile = 4.0;
const std::string kTitel = "V e l o r i n  professional  7.0";

// Expected rows of a field section: "label=k" for a label with field k, "+k" for a
// continuation row under a blank label, "" for an empty line.
Rows gruppe(const std::string& label, int von, int bis = 0) {
    Rows rows{label + "=" + std::to_string(von)};
    for (int k = von + 1; k <= bis; ++k)
        rows.push_back("+" + std::to_string(k));
    return rows;
}
Rows leer(int n = 1) {
    return Rows(n, "");
}
Rows operator+(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Rows kDrogeAnfang = gruppe("  DROGENBEZ", 1) + leer() + gruppe(" DROGE(lat)", 3) + leer() +
                          gruppe("      STAMM", 2) + leer() + gruppe("    FAMILIE", 4) + leer() +
                          gruppe("   SYNONYME", 26) + leer() + gruppe("  ENERGETIK", 5) + leer() +
                          gruppe("  CONTRAIND", 6, 7);
const Rows kDrogePhyto = kDrogeAnfang + gruppe("  ANWENDUNG", 8, 15) + leer() +
                         gruppe("    WIRKUNG", 16, 18) + leer() + gruppe("     GEWEBE", 19) +
                         leer() + gruppe("    SYSTEME", 20) + leer() +
                         gruppe(" CH.ANALYSE", 21, 23) + leer() + gruppe(" SYNERGETEN", 24) +
                         leer() + gruppe("ZUBEREITUNG", 25) + leer(2);
Rows drogeTcm(int m, int anwendungBis, const std::string& gruppe20) {
    Rows rows = kDrogeAnfang + Rows{"+8"} + leer() + gruppe("    WIRKUNG", 9, m) + leer() +
                gruppe("  ANWENDUNG", m + 1, anwendungBis);
    if (!gruppe20.empty()) rows = rows + leer() + gruppe(gruppe20, 20, 24);
    return rows + leer() + gruppe("  DOSIERUNG", 25) + leer(2);
}

Rows homAnfang(int m, int klinikBis) {
    return gruppe("  NAME (dt)", 1) + leer() + gruppe("  MITTELBEZ", 3) + leer() +
           gruppe("WSCHFT.NAME", 2) + leer() + gruppe("SUBST/DROGE", 4) + leer() +
           gruppe("   SYNONYME", 26) + leer() + gruppe("THEM.SYMBOL", 5) + leer() +
           gruppe("      CAUSA", 6, 7) + leer() + gruppe(" SEITE+ZEIT", 8) + leer() +
           gruppe("MODALITÄTEN", 9, m) + leer() + gruppe("     KLINIK", m + 1, klinikBis) + leer();
}

Rows nutriment(int m, int anwendungBis, const std::string& gruppe20) {
    Rows rows = gruppe(" NUTRIM.BEZ", 1) + leer() + gruppe(" DROGE(lat)", 3) + leer() +
                gruppe("WSCHFT.NAME", 2) + leer() + gruppe("    FAMILIE", 4) + leer() +
                gruppe("   SYNONYME", 26) + leer() + gruppe("  ENERGETIK", 5) + leer() +
                gruppe("  CONTRAIND", 6, 8) + leer() + gruppe("    WIRKUNG", 9, m) + leer() +
                gruppe("  ANWENDUNG", m + 1, anwendungBis) + leer();
    if (!gruppe20.empty()) rows = rows + gruppe(gruppe20, 20, 24) + leer();
    return rows + gruppe("ZUBEREITUNG", 25) + leer(2);
}

Rows rezeptur(const std::string& erstes, const std::string& wirkung) {
    return gruppe(erstes, 1) + leer() + gruppe("    URHEBER", 3) + leer() +
           gruppe("   DAR.FORM", 2) + leer() + gruppe("   PAT.INFO", 4) + leer() +
           gruppe("   SYNONYME", 26) + leer() + gruppe("  DOSIERUNG", 5) + leer() +
           gruppe("  CONTRAIND", 6, 7) + leer() + gruppe("   REZEPTUR", 8, 18) + leer() +
           gruppe("  ANWENDUNG", 19, 21) + leer() + gruppe(wirkung, 22, 25) + leer(2);
}

const Rows kArzneimittel = gruppe("      NAME", 1) + leer() + gruppe("HERSTELLER", 3) + leer() +
                           gruppe("  DAR.FORM", 2) + leer() + gruppe("PACKUNG.GR", 4) + leer() +
                           gruppe("  SYNONYME", 26) + leer() + gruppe(" DOSIERUNG", 5) + leer() +
                           gruppe(" CONTRAIND", 6, 7) + leer() + gruppe("  REZEPTUR", 8, 15) +
                           leer() + gruppe("   WIRKUNG", 16, 18) + leer() +
                           gruppe(" ANWENDUNG", 19, 25) + leer(2);

const Rows kKrankheit = gruppe("   KRANKHEIT", 1) + leer() + gruppe("  LATEIN.BEZ", 3) + leer() +
                        gruppe("    SYNONYME", 2) + leer() + gruppe("   KATEGORIE", 4) + leer() +
                        gruppe("BTR.BEREICHE", 5) + leer(2) + gruppe("    SYMPTOME", 6, 7) +
                        leer(2) + gruppe("    URSACHEN", 8, 9) + leer(2) +
                        gruppe("        CAVE", 10, 11) + leer(3) + Rows{"T H E R A P I E"} +
                        leer(2);

struct RecordPrintTest : ::testing::Test, test::RecordCardBench {
    RecordPrintTest() {
        service.fixedLineHeight = kZeile;
        options.RAND_LINKS_DATEN = static_cast<float>(kLinks);
        options.RAND_OBEN_DATEN = static_cast<float>(kOben);
        for (int k = 1; k <= 25; ++k)
            db.datensatzkarte.feldSetzen(k, "F" + std::to_string(k));
        db.datensatzkarte.feldSetzen(26, "F26");
        for (int k = 1; k <= 11; ++k)
            db.krankheitskarte.feldSetzen(k, "F" + std::to_string(k));
        db.datensatzkarte.feldSetzen(27, "Ende");
        db.krankheitskarte.feldSetzen(12, "Ende");
    }

    void set(std::int16_t dbArt, std::int16_t tcm, std::int16_t nut, std::int16_t familie) {
        db.DB_ART = dbArt;
        db.TCM_OPTION = tcm;
        db.NUT_OPTION = nut;
        db.DB_FAMILIE = familie;
    }

    // Runs the print command of a card (the disease card while kind 4 is in force, else the
    // record card); the job printed, or none.
    const store::PrintJob* drucken(std::int16_t komplexSatz = 0) {
        return druckenAuf(db.DB_ART == store::kKrankheiten ? store::Karte::Krankheitskarte
                                                           : store::Karte::Seite1,
                          komplexSatz);
    }
    const store::PrintJob* druckenAuf(store::Karte karte, std::int16_t komplexSatz = 0) {
        service.printed.clear();
        Datensatzdruck druck(db, records(), options, kern, {kTitel, komplexSatz}, karte);
        EXPECT_TRUE(druck.DRUCKBEFEHL());
        return service.printed.empty() ? nullptr : &service.printed.back();
    }

    // Binds a card to a kind and set, as reading a record of its files does.
    void binden(store::CardRecord& karte, std::int16_t dbArt, std::int16_t tcm, std::int16_t nut,
                std::int16_t familie) {
        store::CardRecord::Bindung b = karte.bindung();
        b.dbArt = dbArt;
        b.tcmOption = tcm;
        b.nutOption = nut;
        b.familie = familie;
        b.datenDatei = "/daten/DATV" + std::to_string(dbArt) + ".MED";
        b.indexDatei = "/daten/DATV" + std::to_string(dbArt) + ".IND";
        b.satzNr = 2;
        karte.binden(b);
    }

    test::FakePrinterService service;
    test::FakeWindows windows;
    print::Druck kern{common, service, windows, windows};
};

// The field section read back from page 1, in the notation of the expected rows, up to the
// line of the long text "Ende"; labels at the left margin, values wert mm to the right of it.
Rows feldabschnitt(const store::PrintJob& job, double wert, std::size_t breite) {
    std::map<int, std::pair<std::string, std::string>> zeilen; // line: label, value
    int ende = -1;
    for (const store::PrintText& t : job.pages.at(0).texts) {
        if (t.y < kOben) continue; // the opening blank and the title
        const double n = (t.y - kOben) / kZeile;
        EXPECT_NEAR(n, std::round(n), 1e-9) << t.text;
        const int zeile = static_cast<int>(std::lround(n));
        if (t.text == "Ende") {
            ende = zeile;
        } else if (std::abs(t.x - kLinks) < 1e-9) {
            zeilen[zeile].first = t.text;
        } else {
            EXPECT_NEAR(t.x, kLinks + wert, 1e-9) << t.text;
            EXPECT_EQ(t.text[0], 'F');
            zeilen[zeile].second = t.text.substr(1);
        }
    }
    EXPECT_GE(ende, 0);
    Rows rows;
    for (int i = 0; i < ende; ++i) {
        const auto it = zeilen.find(i);
        if (it == zeilen.end()) {
            rows.push_back("");
            continue;
        }
        const auto& [label, value] = it->second;
        if (value.empty()) {
            rows.push_back(label);
        } else if (label.find_first_not_of(' ') == std::string::npos) {
            EXPECT_EQ(label.size(), breite) << "continuation of field " << value;
            rows.push_back("+" + value);
        } else {
            EXPECT_EQ(store::utf8ToCp1252(label).size(), breite) << label; // one byte a letter
            rows.push_back(label + "=" + value);
        }
    }
    return rows;
}

// The texts of a page, in print order.
std::vector<std::string> texte(const store::PrintPage& page) {
    std::vector<std::string> out;
    for (const auto& t : page.texts)
        out.push_back(t.text);
    return out;
}

} // namespace

// Each kind and set reaches its layout through the dispatch; rows, labels byte for byte,
// field order, columns and the number of lines of the field section.
TEST_F(RecordPrintTest, DispatchAndFieldSectionsByKindSetAndOptions) {
    struct Fall {
        const char* name;
        std::int16_t dbArt, tcm, nut, familie;
        std::int16_t modal3, kurz, aehnlich, stdWirkung, komplexWirkung, komplexSatz;
        Rows rows;
        std::size_t zeilen;
    };
    const Fall faelle[] = {
        {"PHYTO", 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, kDrogePhyto, 40},
        {"AYURVEDA, options change nothing", 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, kDrogePhyto, 40},
        {"TCM", 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, drogeTcm(11, 19, "KOMBINATION"), 38},
        {"TCM 4 lines", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, drogeTcm(12, 19, " SYNERGETEN"), 38},
        {"TCM short", 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, drogeTcm(11, 24, ""), 37},
        {"TCM with NUT_OPTION", 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, drogeTcm(11, 24, ""), 37},
        {"HOM", 1, 0, 0, 1, 1, 0, 1, 0, 0, 0,
         homAnfang(11, 19) + gruppe("  VERLANGEN", 20) + leer() + gruppe("  ABNEIGUNG", 21) +
             leer() + gruppe("  ORGANSPEZ", 22, 23) + leer() + gruppe("   PROBATUS", 24) + leer() +
             gruppe(" ANTIDOT.BY", 25) + leer(2),
         42},
        {"HOM 4 lines", 1, 0, 0, 1, 0, 0, 0, 0, 0, 0,
         homAnfang(12, 19) + gruppe("  ORGANSPEZ", 20, 21) + leer() +
             gruppe("   PROBATUS", 22, 23) + leer() + gruppe("  ABNEIGUNG", 24) + leer() +
             gruppe("  VERLANGEN", 25) + leer(2),
         41},
        {"HOM short", 1, 0, 1, 1, 1, 1, 1, 0, 0, 0,
         homAnfang(11, 24) + gruppe(" ANTIDOT.BY", 25) + leer(2), 38},
        {"NUTRIMENTE", 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, nutriment(11, 19, " CH.ANALYSE"), 38},
        {"NUTRIMENTE 4 lines", 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, nutriment(12, 19, "KOMBINATION"), 38},
        {"NUTRIMENTE short", 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, nutriment(11, 24, ""), 37},
        {"PHYTO recipe", 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, rezeptur("REZEPTURBEZ", "HERSTELLUNG"), 37},
        {"PHYTO recipe STD_WIRKUNG", 2, 0, 0, 0, 0, 0, 0, 1, 0, 0,
         rezeptur("REZEPTURBEZ", "    WIRKUNG"), 37},
        {"PHYTO complex", 2, 0, 0, 0, 0, 0, 0, 0, 1, 1, rezeptur("REZEPTURBEZ", "    WIRKUNG"), 37},
        {"HOM complex", 2, 0, 0, 1, 0, 0, 0, 1, 0, 0, rezeptur(" KOMPLEXBEZ", "HERSTELLUNG"), 37},
        {"TCM recipe", 2, 1, 0, 1, 0, 0, 0, 0, 1, 0, rezeptur("REZEPTURBEZ", "    WIRKUNG"), 37},
        {"NUTRIMENTE recipe", 2, 1, 1, 0, 0, 0, 0, 0, 1, 0, rezeptur("REZEPTURBEZ", "    WIRKUNG"),
         37},
        {"finished medicine", 3, 0, 0, 1, 1, 1, 1, 1, 1, 1, kArzneimittel, 37},
        {"disease", 4, 1, 0, 1, 0, 0, 0, 0, 0, 0, kKrankheit, 27},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        set(f.dbArt, f.tcm, f.nut, f.familie);
        options.MODALITAETEN_3ZEILEN = f.modal3;
        options.MASKE_KURZ = f.kurz;
        options.AEHNLICHE_MITTEL = f.aehnlich;
        options.STD_WIRKUNG = f.stdWirkung;
        options.KOMPLEX_WIRKUNG = f.komplexWirkung;
        const store::PrintJob* job = drucken(f.komplexSatz);
        ASSERT_NE(job, nullptr);
        ASSERT_EQ(job->pages.size(), 1u);
        const double wert = f.dbArt == 3 ? 24 : f.dbArt == 4 ? 28 : 26;
        const std::size_t breite = f.dbArt == 3 ? 10 : f.dbArt == 4 ? 12 : 11;
        const Rows rows = feldabschnitt(*job, wert, breite);
        EXPECT_EQ(rows, f.rows);
        EXPECT_EQ(rows.size(), f.zeilen);

        // The opening blank at the printer's first position and unit, the title at the margin.
        const auto& texts = job->pages[0].texts;
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], (store::PrintText{0, 0, store::PrintFont{}, " "}));
        EXPECT_EQ(texts[1], (store::PrintText{kLinks, 0, {"Courier New", 9}, kTitel}));

        // Every field of the card but the long text prints once.
        std::map<std::string, int> gedruckt;
        for (const auto& t : texts)
            ++gedruckt[t.text];
        for (int k = 1; k <= (f.dbArt == 4 ? 11 : 26); ++k)
            EXPECT_EQ(gedruckt["F" + std::to_string(k)], 1) << "field " << k;
    }
    // The printer is back in the unit and font it had when the choice was confirmed.
    EXPECT_EQ(kern.printer.scaleMode(), print::kTwips);
    EXPECT_EQ(kern.printer.font, store::PrintFont{});

    // Any other kind prints nothing.
    for (std::int16_t dbArt : {0, 5}) {
        set(dbArt, 0, 0, 0);
        EXPECT_EQ(drucken(), nullptr) << dbArt;
    }
    EXPECT_TRUE(services.messages.empty());
}

// The card's boxes print as they stand, unsaved edits included; a kind reads its own card,
// and its PDF file is proposed under the record's name.
TEST_F(RecordPrintTest, FieldsComeFromTheCardOfTheKind) {
    db.FELD[1] = "gespeichert";
    db.datensatzkarte.feldSetzen(1, "  Kamille ");
    db.krankheitskarte.feldSetzen(1, "Grippe/Influenza");
    set(1, 0, 0, 0);
    auto texts = texte(drucken()->pages[0]);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "  Kamille "), 1);
    EXPECT_EQ(db.FELD[1], "  Kamille ");
    EXPECT_EQ(db.FELD[27], "Ende");
    EXPECT_EQ(windows.shownDateiName, "Kamille.pdf");

    set(4, 0, 0, 0);
    texts = texte(drucken()->pages[0]);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Grippe/Influenza"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "  Kamille "), 0);
    EXPECT_EQ(windows.shownDateiName, "Grippe Influenza.pdf");

    set(2, 0, 0, 0);
    db.datensatzkarte.feldSetzen(1, "Baldrian-Tropfen M\xfcller"); // Windows-1252 on the card
    drucken();
    EXPECT_EQ(windows.shownDateiName, "Baldrian-Tropfen M\xc3\xbcller.pdf");
}

// Each card prints its own record in its own kind's and set's layout, whatever kind and set
// another step left in force: a look-up from the patient card into another kind, the setup
// dialog's mask option (DB_ART 0), a set switch of the picker.
TEST_F(RecordPrintTest, EachCardPrintsInItsOwnKindsLayoutWhateverIsInForce) {
    options.MODALITAETEN_3ZEILEN = 1;
    options.MASKE_KURZ = 0;
    options.AEHNLICHE_MITTEL = 1;
    options.STD_WIRKUNG = 0;
    options.KOMPLEX_WIRKUNG = 1;
    using store::Karte;
    struct Fall {
        const char* name;
        Karte karte;
        std::int16_t dbArt, tcm, nut, familie;
        Rows rows;
    };
    const Fall karten[] = {
        {"PHYTO drug", Karte::Seite1, 1, 0, 0, 0, kDrogePhyto},
        {"TCM drug", Karte::Seite1, 1, 1, 0, 1, drogeTcm(11, 19, "KOMBINATION")},
        {"HOM single remedy", Karte::Seite1, 1, 0, 0, 1,
         homAnfang(11, 19) + gruppe("  VERLANGEN", 20) + leer() + gruppe("  ABNEIGUNG", 21) +
             leer() + gruppe("  ORGANSPEZ", 22, 23) + leer() + gruppe("   PROBATUS", 24) + leer() +
             gruppe(" ANTIDOT.BY", 25) + leer(2)},
        {"NUTRIMENTE", Karte::Seite1, 1, 1, 1, 0, nutriment(11, 19, " CH.ANALYSE")},
        {"PHYTO recipe", Karte::Seite1, 2, 0, 0, 0, rezeptur("REZEPTURBEZ", "HERSTELLUNG")},
        {"HOM complex", Karte::Seite1, 2, 0, 0, 1, rezeptur(" KOMPLEXBEZ", "    WIRKUNG")},
        {"finished medicine", Karte::Seite1, 3, 1, 0, 1, kArzneimittel},
        {"disease", Karte::Krankheitskarte, 4, 0, 0, 1, kKrankheit},
    };
    // Kind and set in force: none (the setup's mask option), each kind in another set.
    const std::int16_t inKraft[][4] = {{0, 0, 0, 0}, {1, 1, 1, 0}, {2, 1, 0, 0},
                                       {3, 0, 0, 0}, {4, 1, 0, 1}, {1, 0, 0, 1}};
    for (const Fall& k : karten) {
        for (const auto& kraft : inKraft) {
            SCOPED_TRACE(testing::Message() << k.name << ", kind in force " << kraft[0] << " set "
                                            << kraft[1] << kraft[2] << kraft[3]);
            // The other card holds a record of another kind.
            binden(db.datensatzkarte, 3, 0, 0, 0);
            binden(db.krankheitskarte, 4, 0, 0, 0);
            binden(k.karte == Karte::Krankheitskarte ? db.krankheitskarte : db.datensatzkarte,
                   k.dbArt, k.tcm, k.nut, k.familie);
            set(kraft[0], kraft[1], kraft[2], kraft[3]);
            const store::PrintJob* job = druckenAuf(k.karte);
            ASSERT_NE(job, nullptr);
            const double wert = k.dbArt == 3 ? 24 : k.dbArt == 4 ? 28 : 26;
            const std::size_t breite = k.dbArt == 3 ? 10 : k.dbArt == 4 ? 12 : 11;
            EXPECT_EQ(feldabschnitt(*job, wert, breite), k.rows);
            // The kind and set in force stay as they were.
            EXPECT_EQ(db.DB_ART, kraft[0]);
            EXPECT_EQ(db.DB_FAMILIE, kraft[3]);
        }
    }
}

// The disease card's print shows the disease and proposes its name, though a look-up from the
// patient card put the drugs in force and the record card shows a drug; the record card's
// print then shows the drug, though diseases are in force, and leaves their name language.
TEST_F(RecordPrintTest, DiseaseCardAndRecordCardPrintTheirOwnRecords) {
    binden(db.krankheitskarte, 4, 1, 0, 1);
    db.krankheitskarte.feldSetzen(1, " Erk\xe4ltung");
    binden(db.datensatzkarte, 1, 1, 0, 1); // a TCM drug
    db.datensatzkarte.feldSetzen(1, "Kamille");
    db.datensatzkarte.feldSetzen(3, "Flos Chamomillae");
    db.datensatzkarte.feldSetzen(27, std::string(100 * 3, '\n'));
    options.SPRACHE_HOM = 1; // the TCM side names its drugs by box 3
    options.SPRACHE_DROGEN = 0;

    set(store::kDrogen, 1, 0, 0); // the look-up into the AYURVEDA drugs
    auto texts = texte(druckenAuf(store::Karte::Krankheitskarte)->pages[0]);
    EXPECT_EQ(windows.shownDateiName, "Erk\xc3\xa4ltung.pdf");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " Erk\xc3\xa4ltung"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Kamille"), 0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "T H E R A P I E"), texts.end());

    set(store::kKrankheiten, 1, 0, 0);
    db.NAMEN_SPRACHE = 0;
    const store::PrintJob& job = *druckenAuf(store::Karte::Seite1);
    texts = texte(job.pages[0]);
    EXPECT_EQ(windows.shownDateiName, "Kamille.pdf");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Kamille"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " Erk\xc3\xa4ltung"), 0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "  DOSIERUNG"), texts.end()); // TCM rows
    ASSERT_GE(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[1].texts.at(0).text, "Flos Chamomillae - Seite  2 ");
    EXPECT_EQ(db.NAMEN_SPRACHE, 0); // the diseases' name language stays

    // A card no step has bound prints by the kind in force; the disease card always a disease.
    for (store::CardRecord* karte : {&db.datensatzkarte, &db.krankheitskarte}) {
        store::CardRecord::Bindung b = karte->bindung();
        b.datenDatei.clear();
        karte->binden(b);
    }
    set(store::kArzneimittel, 0, 0, 0);
    texts = texte(druckenAuf(store::Karte::Seite1)->pages[0]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "HERSTELLER"), texts.end());
    set(store::kDrogen, 0, 0, 0);
    texts = texte(druckenAuf(store::Karte::Krankheitskarte)->pages[0]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "T H E R A P I E"), texts.end());
}

// A PHYTO drug's long text from y 170: 26 lines on page 1, 63 on page 2, line 90 opens page 3
// under the header; only later pages have a header.
TEST_F(RecordPrintTest, LongTextBreaksPagesUnderTheHeader) {
    set(1, 0, 0, 0);
    db.datensatzkarte.feldSetzen(1, "  Arnika  ");
    std::string langtext;
    for (int i = 1; i <= 100; ++i)
        langtext += "Zeile " + std::to_string(i) + "\r\n";
    db.datensatzkarte.feldSetzen(27, langtext);
    const store::PrintJob& job = *drucken();
    ASSERT_EQ(job.pages.size(), 3u);

    int zeile = 0;
    for (std::size_t s = 0; s < job.pages.size(); ++s) {
        SCOPED_TRACE(s + 1);
        const auto& texts = job.pages[s].texts;
        std::size_t i = 0;
        double y = 170;
        if (s == 0) {
            while (texts[i].text != "Zeile 1")
                ++i;
        } else {
            EXPECT_EQ(texts[0],
                      (store::PrintText{kLinks,
                                        7,
                                        {"Courier New", 9},
                                        "Arnika - Seite  " + std::to_string(s + 1) + " "}));
            i = 1;
            y = 20;
        }
        const int erste = zeile + 1;
        for (; i < texts.size(); ++i, y += kZeile) {
            EXPECT_EQ(texts[i].text, "Zeile " + std::to_string(++zeile));
            EXPECT_DOUBLE_EQ(texts[i].x, kLinks);
            EXPECT_NEAR(texts[i].y, y, 1e-9);
            EXPECT_LT(texts[i].y, 271.2158);
        }
        EXPECT_EQ(zeile - erste + 1, s == 0 ? 26 : s == 1 ? 63 : 11);
    }
    for (const auto& t : job.pages[0].texts)
        EXPECT_EQ(t.text.find(" - Seite "), std::string::npos);
}

// The field section never breaks a page, however low it starts; a long-text line at the page
// end or below it does. An empty long text prints no line and no further page.
TEST_F(RecordPrintTest, OnlyLongTextLinesBreakPages) {
    set(3, 0, 0, 0);
    options.RAND_OBEN_DATEN = 250;
    const store::PrintJob& job = *drucken();
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].texts.back().text, "F25");
    EXPECT_DOUBLE_EQ(job.pages[0].texts.back().y, 250 + 34 * kZeile); // far below the page end
    EXPECT_EQ(texte(job.pages[1]), (std::vector<std::string>{"F1 - Seite  2 ", "Ende"}));

    // A line at the page end, in single precision, goes to the next page; one just above not.
    options.RAND_OBEN_DATEN = 271.2158f - 37 * kZeile;
    EXPECT_EQ(drucken()->pages.size(), 2u);
    options.RAND_OBEN_DATEN -= 0.001f;
    EXPECT_EQ(drucken()->pages.size(), 1u);

    db.datensatzkarte.feldSetzen(27, "");
    EXPECT_EQ(drucken()->pages.size(), 1u);
}

// The header names the record by the set's stored name language (box 1 or 3 of page 1),
// recipes and finished medicines by box 1, diseases by the disease card's box 1.
// The first row of the field section never stands on the title line: with a top margin above
// the line below the title it starts there instead.
TEST_F(RecordPrintTest, FieldSectionNeverStartsOnTheTitle) {
    set(store::kDrogen, 1, 0, 0);
    for (const auto& [oben, ersteZeile] : {std::pair{0.0, kZeile}, std::pair{kZeile / 2, kZeile},
                                           std::pair{kZeile, kZeile}, std::pair{kOben, kOben}}) {
        options.RAND_OBEN_DATEN = static_cast<float>(oben);
        const store::PrintJob* job = drucken();
        ASSERT_NE(job, nullptr);
        const auto& texts = job->pages[0].texts;
        const auto titel = std::find_if(texts.begin(), texts.end(),
                                        [](const auto& t) { return t.text == kTitel; });
        ASSERT_NE(titel, texts.end());
        EXPECT_EQ(titel->y, 0);
        const auto label = std::find_if(texts.begin(), texts.end(),
                                        [](const auto& t) { return t.text == "  DROGENBEZ"; });
        ASSERT_NE(label, texts.end());
        EXPECT_NEAR(label->y, ersteZeile, 1e-6) << "top margin " << oben;
    }
}

TEST_F(RecordPrintTest, HeaderNameByTheNameLanguage) {
    db.datensatzkarte.feldSetzen(1, " Deutsch ");
    db.datensatzkarte.feldSetzen(3, " Latein ");
    db.krankheitskarte.feldSetzen(1, " Krankheit ");
    db.datensatzkarte.feldSetzen(27, std::string(100 * 3, '\n'));
    db.krankheitskarte.feldSetzen(12, std::string(100 * 3, '\n'));
    struct Fall {
        std::int16_t dbArt, tcm, nut, familie, spracheDrogen, spracheHom, namenSprache;
        const char* name;
        std::int16_t danach;
    };
    const Fall faelle[] = {
        {1, 0, 0, 0, 0, 1, 1, "Deutsch", 0}, // PHYTO: SPRACHE_DROGEN
        {1, 0, 0, 0, 1, 0, 0, "Latein", 1},    {1, 1, 0, 0, 1, 0, 0, "Latein", 1},  // AYURVEDA
        {1, 1, 0, 1, 1, 0, 1, "Deutsch", 0},   {1, 1, 0, 1, 0, 1, 0, "Latein", 1},  // TCM
        {1, 0, 0, 1, 1, 0, 1, "Deutsch", 0},   {1, 0, 0, 1, 0, 1, 0, "Latein", 1},  // HOM
        {1, 1, 1, 0, 1, 0, 0, "Latein", 1},    {1, 1, 1, 0, 0, 1, 1, "Deutsch", 0}, // NUTRIMENTE
        {2, 0, 0, 0, 1, 1, 1, "Deutsch", 1},   {3, 1, 0, 1, 1, 1, 1, "Deutsch", 1},
        {4, 0, 0, 0, 1, 1, 1, "Krankheit", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.dbArt << f.tcm << f.nut << f.familie << " "
                                        << f.spracheDrogen << f.spracheHom);
        set(f.dbArt, f.tcm, f.nut, f.familie);
        options.SPRACHE_DROGEN = f.spracheDrogen;
        options.SPRACHE_HOM = f.spracheHom;
        db.NAMEN_SPRACHE = f.namenSprache;
        const store::PrintJob& job = *drucken();
        ASSERT_GE(job.pages.size(), 2u);
        EXPECT_EQ(job.pages[1].texts.at(0).text, std::string(f.name) + " - Seite  2 ");
        EXPECT_EQ(db.NAMEN_SPRACHE, f.danach);
    }
}

// The disease's therapy heading is underlined, three empty lines after the cautions and two
// before the therapy, which wraps at 80 characters; nothing else is underlined.
TEST_F(RecordPrintTest, DiseaseHeadingIsTheOnlyUnderlinedText) {
    set(4, 0, 0, 0);
    db.krankheitskarte.feldSetzen(12, std::string(85, 'x').replace(40, 1, " ") + "\r\n");
    db.datensatzkarte.feldSetzen(1, "nicht gedruckt");
    const store::PrintJob& job = *drucken();
    int unterstrichen = 0;
    for (const auto& t : job.pages[0].texts) {
        if (!t.font.underline) continue;
        ++unterstrichen;
        EXPECT_EQ(t.text, "T H E R A P I E");
        EXPECT_DOUBLE_EQ(t.y, kOben + 24 * kZeile);
    }
    EXPECT_EQ(unterstrichen, 1);
    const auto& texts = job.pages[0].texts;
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2].text, std::string(40, 'x') + " ");
    EXPECT_DOUBLE_EQ(texts[texts.size() - 2].y, kOben + 27 * kZeile);
    EXPECT_EQ(texts.back().text, std::string(44, 'x'));
    EXPECT_FALSE(texts.back().font.underline);
}

// A print that fails is reported through the print core and sends nothing; the busy guard is
// cleared and a cancelled choice prints nothing.
TEST_F(RecordPrintTest, FailedOrCancelledPrintSendsNothing) {
    set(3, 0, 0, 0);
    service.printOk = false;
    Datensatzdruck druck(db, records(), options, kern, {kTitel, 0}, store::Karte::Seite1);
    EXPECT_FALSE(druck.DRUCKBEFEHL());
    EXPECT_EQ(services.texts(), (std::vector<std::string>{
                                    "Fehler 482 - Der Druck auf HP LaserJet ist fehlgeschlagen"}));
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_FALSE(kern.printer.documentOpen());

    service.printOk = true;
    service.printed.clear();
    windows.answer = {false, -1};
    EXPECT_FALSE(druck.DRUCKBEFEHL());
    EXPECT_TRUE(service.printed.empty());
    EXPECT_FALSE(common.beschaeftigt());
}

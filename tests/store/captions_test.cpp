/*
 * Tests the helpers that derive window captions, card masks and button texts from the database set
 * and the record kind dbArt. dbSet turns the three Database flags into a DbSet. FENSTER_TITEL and
 * FENSTER_TITEL_FAMILIE return captions that test false for windows a kind leaves alone.
 * MASKE_WAEHLEN, SPRACH_KNOPF and the KNOPF_TEXTE_* builders fill masks and command bars from
 * dbArt, the set and a CardMode. The helpers take the set and version as arguments, so the tests
 * need no fixture, only tables of expected text and leading-blank counts.
 */
#include "store/captions.hpp"
#include "store/database.hpp"

#include <gtest/gtest.h>

using namespace velorin::store;

namespace {

// Every expected string below contains "7.0" literally, so this version must match it.
constexpr const char* kVersion = "7.0";

// Builds the run of leading spaces expected before a caption's text; the counts in the tables are
// these lengths.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// Caption of a work window as the user sees it.
std::string work(int n, const std::string& title) {
    // Work windows share one prefix: n blanks, the spaced-out program name and version, six
    // blanks, then the title.
    return blanks(n) + "V e l o r i n   7.0      " + title;
}

// All six sets, for rules that must hold whatever the set.
const DbSet kAllSets[] = {DbSet::Phyto, DbSet::Hom,        DbSet::Ayurveda,
                          DbSet::Tcm,   DbSet::Nutrimente, DbSet::TcmBesideNutrimente};

// Names a set in failure traces; TcmBesideNutrimente falls through to the final return, so every
// path returns a string.
const char* setName(DbSet s) {
    switch (s) {
    case DbSet::Phyto:
        return "PHYTO";
    case DbSet::Hom:
        return "HOM";
    case DbSet::Ayurveda:
        return "AYURVEDA";
    case DbSet::Tcm:
        return "TCM";
    case DbSet::Nutrimente:
        return "NUTRIMENTE";
    case DbSet::TcmBesideNutrimente:
        break;
    }
    return "TCM beside NUTRIMENTE";
}

} // namespace

// The tcm flag chooses the pair of sets and familie the member within it. nut counts only when tcm
// is 1, so 0,1,1 still gives Hom. The flag overload and the Database overload must agree.
TEST(Captions, SetFromTheThreeFlags) {
    const struct {
        std::int16_t tcm, nut, familie;
        DbSet set;
    } cases[] = {
        {0, 0, 0, DbSet::Phyto},      {0, 0, 1, DbSet::Hom},
        {0, 1, 0, DbSet::Phyto},      {0, 1, 1, DbSet::Hom},
        {1, 0, 0, DbSet::Ayurveda},   {1, 0, 1, DbSet::Tcm},
        {1, 1, 0, DbSet::Nutrimente}, {1, 1, 1, DbSet::TcmBesideNutrimente},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dbSet(c.tcm, c.nut, c.familie), c.set) << c.tcm << c.nut << c.familie;
        // A fresh Database per case, so no flag carries over from the case before.
        Database db;
        db.TCM_OPTION = c.tcm;
        db.NUT_OPTION = c.nut;
        db.DB_FAMILIE = c.familie;
        EXPECT_EQ(dbSet(db), c.set);
    }
}

// Kinds 1 (drugs) and 2 (recipes) give each set a picker name, card title and search title with
// its own padding. Nutrimente recipes reuse the TCM captions, and both Nutrimente sets search
// under the TCM title. Card pages 1 and 2 differ only in the page suffix.
TEST(Captions, WindowTitlesOfDrugsAndRecipes) {
    const struct {
        DbSet set;
        std::int16_t dbArt;
        int pickerBlanks;
        const char* pickerName;
        const char* cardTitle;
        int cardBlanks;
        const char* searchTitle;
        int searchBlanks;
    } cases[] = {
        {DbSet::Phyto, 1, 39, "PHYTO-DROGEN", "PHYTO-DROGEN-BIBLIOTHEK", 47, "VOLLTEXT-SUCHE PHYTO",
         22},
        {DbSet::Hom, 1, 36, "HOM-EINZELMITTEL", "HOM-EINZELMITTEL-BIBLIOTHEK", 44,
         "VOLLTEXT-SUCHE HOM", 24},
        {DbSet::Ayurveda, 1, 36, "AYURVEDA-DROGEN", "AYURVEDA-DROGEN-BIBLIOTHEK", 44,
         "VOLLTEXT-SUCHE AYURVEDA", 19},
        {DbSet::Tcm, 1, 41, "TCM-DROGEN", "TCM-DROGEN-BIBLIOTHEK", 49, "VOLLTEXT-SUCHE TCM", 24},
        {DbSet::TcmBesideNutrimente, 1, 41, "TCM-DROGEN", "TCM-DROGEN-BIBLIOTHEK", 49,
         "VOLLTEXT-SUCHE TCM", 24},
        {DbSet::Nutrimente, 1, 41, "NUTRIMENTE", "NUTRIMENTE-BIBLIOTHEK", 49, "VOLLTEXT-SUCHE TCM",
         24},
        {DbSet::Phyto, 2, 35, "PHYTO-REZEPTUREN", "PHYTO-REZEPTUR-BIBLIOTHEK", 45,
         "VOLLTEXT-SUCHE PHYTO", 22},
        {DbSet::Hom, 2, 35, "HOM-KOMPLEXMITTEL", "HOM-KOMPLEXMITTEL-BIBLIOTHEK", 42,
         "VOLLTEXT-SUCHE HOM", 24},
        {DbSet::Ayurveda, 2, 41, "REZEPTUREN", "REZEPTUR-BIBLIOTHEK", 51, "VOLLTEXT-SUCHE AYURVEDA",
         19},
        {DbSet::Tcm, 2, 37, "TCM-REZEPTUREN", "TCM-REZEPTUR-BIBLIOTHEK", 47, "VOLLTEXT-SUCHE TCM",
         24},
        {DbSet::TcmBesideNutrimente, 2, 37, "TCM-REZEPTUREN", "TCM-REZEPTUR-BIBLIOTHEK", 47,
         "VOLLTEXT-SUCHE TCM", 24},
        {DbSet::Nutrimente, 2, 37, "TCM-REZEPTUREN", "TCM-REZEPTUR-BIBLIOTHEK", 47,
         "VOLLTEXT-SUCHE TCM", 24},
    };
    for (const auto& c : cases) {
        const WindowCaptions w = FENSTER_TITEL(c.dbArt, c.set, kVersion);
        SCOPED_TRACE(std::string(setName(c.set)) + " kind " + std::to_string(c.dbArt));
        // For example, Phyto drugs have 39 blanks plus the 12 characters of "PHYTO-DROGEN", giving
        // 51.
        EXPECT_EQ(w.Form2, blanks(c.pickerBlanks) + c.pickerName);
        EXPECT_EQ(w.Form3, work(c.cardBlanks, std::string(c.cardTitle) + "    Seite 1"));
        EXPECT_EQ(w.Form4, work(c.cardBlanks, std::string(c.cardTitle) + "    Seite 2"));
        EXPECT_EQ(w.Form5, blanks(c.searchBlanks) + "Velorin 7.0   " + c.searchTitle);
        // The picker's name stands right-aligned at 51 or 52 characters.
        EXPECT_TRUE(w.Form2->size() == 51 || w.Form2->size() == 52);
    }
}

// Kind 3 gets picker and card captions that are the same in every set and no search caption, and
// kind 4 gets only a picker caption. Kinds 0, 5 and -1 set no caption at all.
TEST(Captions, FinishedMedicinesDiseasesAndOtherKindsLeaveWindowsAlone) {
    for (DbSet set : kAllSets) {
        SCOPED_TRACE(setName(set));
        const WindowCaptions arznei = FENSTER_TITEL(3, set, kVersion);
        EXPECT_EQ(arznei.Form2, blanks(40) + "ARZNEIMITTEL");
        EXPECT_EQ(arznei.Form3, work(48, "ARZNEIMITTEL-BIBLIOTHEK    Seite 1"));
        EXPECT_EQ(arznei.Form4, work(48, "ARZNEIMITTEL-BIBLIOTHEK    Seite 2"));
        EXPECT_FALSE(arznei.Form5);

        const WindowCaptions krank = FENSTER_TITEL(4, set, kVersion);
        EXPECT_EQ(krank.Form2, blanks(40) + "KRANKHEITEN");
        EXPECT_FALSE(krank.Form3 || krank.Form4 || krank.Form5);

        for (std::int16_t other : {0, 5, -1}) {
            const WindowCaptions none = FENSTER_TITEL(other, set, kVersion);
            EXPECT_FALSE(none.Form2 || none.Form3 || none.Form4 || none.Form5);
        }
    }
}

// Form6 depends only on the set; every kind from 0 to 5 gives the same caption, with Ayurveda and
// Nutrimente sharing "REZEPTUR-BEARBEITUNG".
TEST(Captions, ListScreenFollowsTheSetWhateverTheKind) {
    const struct {
        DbSet set;
        int blanks;
        const char* title;
    } cases[] = {
        {DbSet::Phyto, 50, "PHYTO-REZEPTUR-BEARBEITUNG"},
        {DbSet::Hom, 48, "HOM-KOMPLEXMITTEL-BEARBEITUNG"},
        {DbSet::Ayurveda, 56, "REZEPTUR-BEARBEITUNG"},
        {DbSet::Nutrimente, 56, "REZEPTUR-BEARBEITUNG"},
        {DbSet::Tcm, 54, "TCM-REZEPTUR-BEARBEITUNG"},
        {DbSet::TcmBesideNutrimente, 54, "TCM-REZEPTUR-BEARBEITUNG"},
    };
    for (const auto& c : cases)
        for (std::int16_t dbArt = 0; dbArt <= 5; ++dbArt)
            EXPECT_EQ(FENSTER_TITEL(dbArt, c.set, kVersion).Form6, work(c.blanks, c.title))
                << setName(c.set) << " kind " << dbArt;
}

// Form1, 7, 9, 10, 18 and 19 are the same in every set. Form5 and Form6 must equal the kind 1
// captions of FENSTER_TITEL, so both routes show the same search and list titles.
TEST(Captions, FamilyWindows) {
    for (DbSet set : kAllSets) {
        SCOPED_TRACE(setName(set));
        const FamilyCaptions f = FENSTER_TITEL_FAMILIE(set, kVersion);
        EXPECT_EQ(f.Form1, blanks(34) + "V e l o r i n  professional  7.0");
        EXPECT_EQ(f.Form7, blanks(37) + "Indikations- und Symptom- bzw. Stichwortlisten");
        EXPECT_EQ(f.Form9, work(59, "PATIENTEN-KARTEI"));
        EXPECT_EQ(f.Form10, work(55, "RECHNUNG & GEBÜHREN"));
        EXPECT_EQ(f.Form18, work(52, "KRANKHEITEN & BEHANDLUNG"));
        EXPECT_EQ(f.Form19, work(53, "CONVERT & UPDATE-SERVICE"));
        const WindowCaptions drugs = FENSTER_TITEL(1, set, kVersion);
        EXPECT_EQ(f.Form5, drugs.Form5);
        EXPECT_EQ(f.Form6, drugs.Form6);
    }
    // Pins one concrete value, so the equality checks in the loop cannot pass with both sides
    // empty.
    EXPECT_EQ(FENSTER_TITEL_FAMILIE(DbSet::Hom, kVersion).Form5,
              blanks(24) + "Velorin 7.0   VOLLTEXT-SUCHE HOM");
}

// Drugs get a mask per set, with Phyto and Ayurveda sharing MASKE_DROGEN_FARBIG and the two TCM
// sets sharing MASKE_TCM_FARBIG. Recipes get MASKE_REZEPTUR_FARBIG except Hom, which gets the
// komplex mask. Kind 3 gets the Arznei mask for every set, and kinds 0 and 4 get none.
TEST(Captions, CardMaskByKindAndSet) {
    using M = CardMask;
    const struct {
        std::int16_t dbArt;
        DbSet set;
        CardMask mask;
    } cases[] = {
        {1, DbSet::Phyto, M::MASKE_DROGEN_FARBIG},
        {1, DbSet::Hom, M::MASKE_HOM_FARBIG},
        {1, DbSet::Ayurveda, M::MASKE_DROGEN_FARBIG},
        {1, DbSet::Nutrimente, M::MASKE_NUTRIMENT_FARBIG},
        {1, DbSet::Tcm, M::MASKE_TCM_FARBIG},
        {1, DbSet::TcmBesideNutrimente, M::MASKE_TCM_FARBIG},
        {2, DbSet::Phyto, M::MASKE_REZEPTUR_FARBIG},
        {2, DbSet::Hom, M::MASKE_KOMPLEX_FARBIG},
        {2, DbSet::Ayurveda, M::MASKE_REZEPTUR_FARBIG},
        {2, DbSet::Tcm, M::MASKE_REZEPTUR_FARBIG},
        {2, DbSet::Nutrimente, M::MASKE_REZEPTUR_FARBIG},
        {2, DbSet::TcmBesideNutrimente, M::MASKE_REZEPTUR_FARBIG},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MASKE_WAEHLEN(c.dbArt, c.set), c.mask) << setName(c.set) << " kind " << c.dbArt;
    for (DbSet set : kAllSets) {
        EXPECT_EQ(MASKE_WAEHLEN(3, set), M::MASKE_ARZNEI_FARBIG);
        EXPECT_EQ(MASKE_WAEHLEN(4, set), M::Keine);
        EXPECT_EQ(MASKE_WAEHLEN(0, set), M::Keine);
    }
}

// Only the mode flags decide these two buttons. SUCH_MODUS outweighs every other flag and gives
// "&Abbrechen" plus a dark-blue back print button. Any single VON_ flag gives a blue "&Zurück",
// and no flag gives "&Neuwahl". The photo button stays "&Foto" throughout.
TEST(Captions, FirstAndPrintButtonsByHowTheCardWasOpened) {
    const struct {
        const char* opened;
        CardMode mode;
        ButtonLook first;
        ButtonLook print;
    } cases[] = {
        {"by name", {}, {"&Neuwahl", kSchwarz}, {"&Drucken", kSchwarz}},
        {"from the patient cards", {.VON_KARTEI = 1}, {"&Zurück", kBlau}, {"&Drucken", kSchwarz}},
        {"from a look-up", {.VON_VOLLINFO = 1}, {"&Zurück", kBlau}, {"&Drucken", kSchwarz}},
        {"from the list", {.VON_LISTE = 1}, {"&Zurück", kBlau}, {"&Drucken", kSchwarz}},
        {"from a search", {.SUCH_MODUS = 1}, {"&Abbrechen", kSchwarz}, {"<< &Zurück", kDunkelblau}},
        {"from a search, flags set",
         {.SUCH_MODUS = 1, .VON_KARTEI = 1, .VON_VOLLINFO = 1, .VON_LISTE = 1},
         {"&Abbrechen", kSchwarz},
         {"<< &Zurück", kDunkelblau}},
    };
    for (const auto& c : cases) {
        for (std::int16_t dbArt = 1; dbArt <= 3; ++dbArt) {
            // Page 1 is built for Phyto and page 2 for Tcm, so a match shows the set plays no part
            // in these buttons.
            for (const CommandBar& bar : {KNOPF_TEXTE_SEITE1(dbArt, DbSet::Phyto, c.mode),
                                          KNOPF_TEXTE_SEITE2(dbArt, DbSet::Tcm, c.mode)}) {
                SCOPED_TRACE(std::string(c.opened) + " kind " + std::to_string(dbArt));
                EXPECT_EQ(bar.first.caption, c.first.caption);
                EXPECT_EQ(bar.first.foreColor, c.first.foreColor);
                EXPECT_EQ(bar.print.caption, c.print.caption);
                EXPECT_EQ(bar.print.foreColor, c.print.foreColor);
                EXPECT_EQ(bar.photo, "&Foto");
            }
        }
    }
}

// For drugs the card's setSwitch names the partner set, and for kinds 2 and 3 it shows
// "&PatRezept". The picker's Command4 names the partner for drugs and recipes, except recipes in
// the two Nutrimente sets, and is empty otherwise. Kinds 0 and 4 have no card switch.
TEST(Captions, SetSwitchButtonsNameTheSetTheySwitchTo) {
    const struct {
        DbSet set;
        std::int16_t dbArt;
        std::optional<std::string> cardButton;
        std::string pickerButton;
    } cases[] = {
        {DbSet::Phyto, 1, "&HOM", "&HOM"},
        {DbSet::Phyto, 2, "&PatRezept", "&HOM"},
        {DbSet::Phyto, 3, "&PatRezept", ""},
        {DbSet::Hom, 1, "&Phyto", "&Phyto"},
        {DbSet::Hom, 2, "&PatRezept", "&Phyto"},
        {DbSet::Hom, 3, "&PatRezept", ""},
        {DbSet::Ayurveda, 1, "&TCM", "&TCM"},
        {DbSet::Ayurveda, 2, "&PatRezept", "&TCM"},
        {DbSet::Ayurveda, 3, "&PatRezept", ""},
        {DbSet::Tcm, 1, "&Ayurveda", "&Ayurveda"},
        {DbSet::Tcm, 2, "&PatRezept", "&Ayurveda"},
        {DbSet::Tcm, 3, "&PatRezept", ""},
        {DbSet::Nutrimente, 1, "&Drogen", "&Drogen"},
        {DbSet::Nutrimente, 2, "&PatRezept", ""},
        {DbSet::Nutrimente, 3, "&PatRezept", ""},
        {DbSet::TcmBesideNutrimente, 1, "&Nutrimente", "&Nutrimente"},
        {DbSet::TcmBesideNutrimente, 2, "&PatRezept", ""},
        {DbSet::TcmBesideNutrimente, 3, "&PatRezept", ""},
        {DbSet::Tcm, 4, std::nullopt, ""},
        {DbSet::Phyto, 0, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        // Both a plain and a search-mode card must give the same switch texts.
        for (const CardMode& mode : {CardMode{}, CardMode{.SUCH_MODUS = 1}}) {
            for (const CommandBar& bar : {KNOPF_TEXTE_SEITE1(c.dbArt, c.set, mode),
                                          KNOPF_TEXTE_SEITE2(c.dbArt, c.set, mode)}) {
                SCOPED_TRACE(std::string(setName(c.set)) + " kind " + std::to_string(c.dbArt));
                EXPECT_EQ(bar.setSwitch, c.cardButton);
                EXPECT_EQ(bar.picker.Command4, c.pickerButton);
            }
        }
    }
}

// Search mode shows next, note and forget in place of remove, create and main menu. While editing
// a new recipe, page 1 hides remove and shows dtLat instead. Page 2 has no such exception.
TEST(Captions, ButtonsSharingPlacesByMode) {
    const struct {
        const char* state;
        std::int16_t suchModus, dbArt, neuerSatz;
        // remove, create, mainMenu, next, note, forget, dtLat
        bool page1[7];
        bool page2[6];
    } cases[] = {
        {"search, drug", 1, 1, 0, {0, 0, 0, 1, 1, 1, 0}, {0, 0, 0, 1, 1, 1}},
        {"search, new recipe", 1, 2, 1, {0, 0, 0, 1, 1, 1, 0}, {0, 0, 0, 1, 1, 1}},
        {"edit, recipe", 0, 2, 0, {1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}},
        {"edit, new recipe", 0, 2, 1, {0, 1, 1, 0, 0, 0, 1}, {1, 1, 1, 0, 0, 0}},
        {"edit, drug", 0, 1, 0, {1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}},
        {"edit, new drug", 0, 1, 1, {1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}},
        {"edit, new finished medicine", 0, 3, 1, {1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}},
    };
    // Flags in the order of the table's comment; the page 2 result is cut to six, so dtLat is not
    // checked there.
    auto shown = [](const CommandBar& b) {
        return std::vector<bool>{b.remove, b.create, b.mainMenu, b.next, b.note, b.forget, b.dtLat};
    };
    for (const auto& c : cases) {
        const CardMode mode{.SUCH_MODUS = c.suchModus, .NEUER_SATZ = c.neuerSatz};
        const auto page1 = shown(KNOPF_TEXTE_SEITE1(c.dbArt, DbSet::Hom, mode));
        const auto page2 = shown(KNOPF_TEXTE_SEITE2(c.dbArt, DbSet::Hom, mode));
        EXPECT_EQ(page1, std::vector<bool>(c.page1, c.page1 + 7)) << c.state;
        EXPECT_EQ(std::vector<bool>(page2.begin(), page2.begin() + 6),
                  std::vector<bool>(c.page2, c.page2 + 6))
            << c.state;
    }
}

// Command3 offers the other name language. Hom drugs swap "&Latein" and "&Deutsch" against the
// other sets, and Tcm drugs show "&Chinesisch" where Phyto would show "&Deutsch". Diseases use the
// Phyto pairing in each set tested. Kinds 2 and 3 get an empty caption, and -1 acts as 0.
TEST(Captions, NameLanguageButton) {
    const struct {
        DbSet set;
        std::int16_t dbArt, namenSprache;
        const char* caption;
    } cases[] = {
        {DbSet::Phyto, 1, 0, "&Latein"},
        {DbSet::Phyto, 1, 1, "&Deutsch"},
        {DbSet::Hom, 1, 0, "&Deutsch"},
        {DbSet::Hom, 1, 1, "&Latein"},
        {DbSet::Hom, 1, 2, "&Deutsch"},
        {DbSet::Hom, 4, 0, "&Latein"},
        {DbSet::Phyto, 4, 1, "&Deutsch"},
        {DbSet::Ayurveda, 1, 0, "&Latein"},
        {DbSet::Ayurveda, 1, 1, "&Deutsch"},
        {DbSet::Tcm, 1, 0, "&Latein"},
        {DbSet::Tcm, 1, 1, "&Chinesisch"},
        {DbSet::TcmBesideNutrimente, 1, 1, "&Chinesisch"},
        {DbSet::Nutrimente, 1, 1, "&Deutsch"},
        {DbSet::Tcm, 4, 1, "&Deutsch"},
        {DbSet::Tcm, 4, 0, "&Latein"},
        {DbSet::Tcm, 1, -1, "&Latein"},
        {DbSet::Phyto, 2, 1, ""},
        {DbSet::Hom, 2, 0, ""},
        {DbSet::Tcm, 2, 1, ""},
        {DbSet::Ayurveda, 3, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(setName(c.set)) + " kind " + std::to_string(c.dbArt) +
                     " language " + std::to_string(c.namenSprache));
        const PickerButtons b = SPRACH_KNOPF(c.dbArt, c.set, c.namenSprache);
        EXPECT_EQ(b.Command3, c.caption);
        // Only diseases blank the set switch.
        if (c.dbArt == 4) {
            EXPECT_EQ(b.Command4, "");
        } else {
            EXPECT_FALSE(b.Command4);
        }
        // The language passed through CardMode must give SPRACH_KNOPF's caption on both card pages
        // and on the disease bar.
        const CardMode mode{.NAMEN_SPRACHE = c.namenSprache};
        EXPECT_EQ(KNOPF_TEXTE_SEITE1(c.dbArt, c.set, mode).picker.Command3, c.caption);
        EXPECT_EQ(KNOPF_TEXTE_SEITE2(c.dbArt, c.set, mode).picker.Command3, c.caption);
        EXPECT_EQ(KNOPF_TEXTE_KRANKHEIT(c.dbArt, c.set, mode).picker.Command3, c.caption);
    }
}

// On the disease card only VON_KARTEI gives the blue back button, even in search mode;
// VON_VOLLINFO and VON_LISTE keep "&Neuwahl". Command4 is blank in every mode.
TEST(Captions, DiseaseCardFirstButton) {
    const struct {
        CardMode mode;
        ButtonLook first;
    } cases[] = {
        {{}, {"&Neuwahl", kSchwarz}},
        {{.VON_KARTEI = 1}, {"&Zurück", kBlau}},
        {{.SUCH_MODUS = 1, .VON_KARTEI = 1}, {"&Zurück", kBlau}},
        {{.VON_VOLLINFO = 1, .VON_LISTE = 1}, {"&Neuwahl", kSchwarz}},
    };
    for (const auto& c : cases) {
        const DiseaseBar bar = KNOPF_TEXTE_KRANKHEIT(4, DbSet::Ayurveda, c.mode);
        EXPECT_EQ(bar.SSCommand1.caption, c.first.caption);
        EXPECT_EQ(bar.SSCommand1.foreColor, c.first.foreColor);
        EXPECT_EQ(bar.picker.Command4, "");
    }
}

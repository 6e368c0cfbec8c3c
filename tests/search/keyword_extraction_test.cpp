#include "search/keyword_extraction.hpp"

#include "settings/settings.hpp"
#include "store/database.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velorin;

namespace {

using Extraction = void (*)(const store::Database&, const settings::Options&, search::WorkLines&,
                            store::Clock&);

using Lines = std::vector<std::string>;

Lines cp(std::initializer_list<const char*> utf8) {
    Lines out;
    for (const char* s : utf8)
        out.push_back(store::utf8ToCp1252(s));
    return out;
}

// A database of the set given by TCM_OPTION, NUT_OPTION and DB_FAMILIE, holding a record
// whose fields are padded as SATZ_ZERLEGEN leaves them.
struct Record {
    store::Database db;

    Record(std::int16_t tcm, std::int16_t nut, std::int16_t familie) {
        db.TCM_OPTION = tcm;
        db.NUT_OPTION = nut;
        db.DB_FAMILIE = familie;
        for (int k = 8; k <= 25; ++k)
            field(k, "");
        field(27, "");
    }
    Record& field(int k, const std::string& utf8) {
        db.FELD[k] = store::padRight(store::utf8ToCp1252(utf8),
                                     k == 27 ? store::REST_LAENGE : std::size_t{82});
        return *this;
    }
};

Record hom() {
    return {0, 0, 1};
}

// The lines an extraction appends to empty work lines.
Lines extract(Extraction f, const Record& r, const settings::Options& options = {}) {
    search::WorkLines w;
    test::RecordingServices clock;
    f(r.db, options, w, clock);
    return {w.SORTIER_ZEILEN.begin() + 1, w.SORTIER_ZEILEN.begin() + w.ZZ + 1};
}

settings::Options rules(bool ziffern, bool klammern) {
    settings::Options o;
    o.ZIFFERN_IGNORIEREN = ziffern ? 1 : 0;
    o.KLAMMERN_IGNORIEREN = klammern ? 1 : 0;
    return o;
}

} // namespace

TEST(IndicationExtraction, CutsAtCommasWithAndWithoutTheOptionalRules) {
    struct Case {
        std::string field;
        Lines without;
        bool ziffern, klammern; // the rule of the last column
        Lines with;
    };
    const std::string longWord(70, 'x');
    const std::vector<Case> cases = {
        {"Akne,Ekzem,Herpes", {"AKNE", "EKZEM"}, true, true, {"AKNE", "EKZEM"}},
        {"Angst   vor  Hunden,", {"ANGST VOR HUNDEN"}, true, true, {"ANGST VOR HUNDEN"}},
        {"Husten (chronisch), Fieber,",
         {"FIEBER"},
         false,
         true,
         {"HUSTEN ", "CHRONISCH", "FIEBER"}},
        {"Schwindel; Ohnmacht/Kollaps,", {}, false, true, {"SCHWINDEL", "OHNMACHT", "KOLLAPS"}},
        {"Akne (a) vulgaris, [Ekzem], *Herpes*,",
         {"EKZEM", "HERPES"},
         false,
         true,
         {"AKNE ", "VULGARIS", "EKZEM", "HERPES"}},
        {"Fieber 39.5 Grad, Husten", {"FIEBER 39.5 GRAD"}, true, false, {"FIEBER  GRAD"}},
        {"z.B. Kopf, u. a. Bauch, Dr.Med,",
         {"Z.B. KOPF", "U. A. BAUCH", "DR.MED"},
         true,
         false,
         {"Z.B. KOPF", "U. A. BAUCH", "DRMED"}},
        // A blank leaves the remembered codes alone: the point after "Tropfen " sees "n"
        // before it and "5" behind it, and stays.
        {"Tropfen .5 ml,", {"TROPFEN .5 ML"}, true, false, {"TROPFEN . ML"}},
        // "> = /" separate like "(" and ";", but "/ä" joins; the list marks a) to d) go,
        // other letters stay.
        {"Blutdruck>Puls=Takt, Haut/Ärger,",
         {},
         false,
         true,
         cp({"BLUTDRUCK", "PULS", "TAKT", "HAUTÄRGER"})},
        {"Husten b) trocken e) feucht,", {}, false, true, {"HUSTEN  TROCKEN E FEUCHT"}},
        // No minimum length: blanks between two commas give an empty line.
        {"A, ,B,", {"A", "", "B"}, true, true, {"A", "", "B"}},
        // Cut to 62 before the comma is reached.
        {longWord + ",", {std::string(62, 'X')}, true, true, {std::string(62, 'X')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(extract(search::UMWANDLUNG_INDI, hom().field(13, c.field)), c.without);
        EXPECT_EQ(extract(search::UMWANDLUNG_INDI, hom().field(13, c.field),
                          rules(c.ziffern, c.klammern)),
                  c.with);
        // Finished medicines never take the rules, whatever the options say.
        EXPECT_EQ(extract(search::UMWANDLUNG_INDI_ARZ, hom().field(16, c.field), rules(true, true)),
                  c.without);
    }
}

TEST(IndicationExtraction, FieldsAndRulesFollowKindSetAndOptions) {
    struct Case {
        const char* what;
        Extraction f;
        std::int16_t tcm, nut, familie;
        void (*options)(settings::Options&);
        int erstes, letztes;
        bool rulesApply;
    };
    const auto none = [](settings::Options&) {};
    const std::vector<Case> cases = {
        {"PHYTO drugs", search::UMWANDLUNG_INDI, 0, 0, 0, none, 8, 15, false},
        {"AYURVEDA drugs with the effect", search::UMWANDLUNG_INDI, 1, 0, 0,
         [](settings::Options& o) { o.WIRKUNG_STICHWORT = 1; }, 8, 18, false},
        {"HOM single remedies", search::UMWANDLUNG_INDI, 0, 0, 1, none, 13, 19, true},
        {"HOM with three modality lines", search::UMWANDLUNG_INDI, 0, 0, 1,
         [](settings::Options& o) { o.MODALITAETEN_3ZEILEN = 1; }, 12, 19, true},
        {"TCM drugs with modalities, short mask", search::UMWANDLUNG_INDI, 1, 0, 1,
         [](settings::Options& o) {
             o.MASKE_KURZ = 1;
             o.MODALITAETEN_3ZEILEN = 1;
             o.MODALITAETEN_STICHWORT = 1;
         },
         9, 24, true},
        {"NUTRIMENTE nutriments", search::UMWANDLUNG_INDI, 1, 1, 0,
         [](settings::Options& o) { o.WIRKUNG_STICHWORT = 1; }, 13, 19, false},
        {"PHYTO recipes", search::UMWANDLUNG_INDI_REZ, 0, 0, 0,
         [](settings::Options& o) { o.KOMPLEX_WIRKUNG = 1; }, 19, 21, false},
        {"HOM complexes with the effect", search::UMWANDLUNG_INDI_REZ, 0, 0, 1,
         [](settings::Options& o) { o.KOMPLEX_WIRKUNG = 1; }, 19, 25, true},
        {"TCM recipes", search::UMWANDLUNG_INDI_REZ, 1, 0, 1, none, 19, 21, true},
        {"NUTRIMENTE recipes with the effect", search::UMWANDLUNG_INDI_REZ, 1, 1, 0,
         [](settings::Options& o) { o.KOMPLEX_WIRKUNG = 1; }, 19, 25, true},
        {"finished medicines", search::UMWANDLUNG_INDI_ARZ, 0, 0, 1, none, 16, 25, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Field k holds one keyword: a letter of its own and a digit the digit rule removes.
        Record r(c.tcm, c.nut, c.familie);
        for (int k = 8; k <= 25; ++k)
            r.field(k, std::string(1, static_cast<char>('A' + k - 8)) + "9,");
        settings::Options options = rules(true, false);
        c.options(options);

        Lines expected;
        for (int k = c.erstes; k <= c.letztes; ++k)
            expected.push_back(std::string(1, static_cast<char>('A' + k - 8)) +
                               (c.rulesApply ? "" : "9"));
        EXPECT_EQ(extract(c.f, r, options), expected);
    }
}

TEST(IndicationExtraction, RememberedCodesCarryOverFieldsButNotRecords) {
    // The point in field 14 has only blanks before it in its field; it sees the "h" that
    // ended field 13, so it stays. In a record of its own it sees nothing and goes.
    const settings::Options digits = rules(true, false);
    EXPECT_EQ(
        extract(search::UMWANDLUNG_INDI, hom().field(13, "Kopf, Bauch").field(14, " .5a,"), digits),
        Lines({"KOPF", ".A"}));
    EXPECT_EQ(extract(search::UMWANDLUNG_INDI, hom().field(14, " .5a,"), digits), Lines({"A"}));
}

TEST(IndicationExtraction, TheLastLineIsReusedOnceAllLinesAreInUse) {
    search::WorkLines w;
    test::RecordingServices clock;
    w.ZZ = search::MAX_ZEILEN - 1;
    w.SORTIER_ZEILEN[w.ZZ] = "KEEP";
    // A takes the last line; B overwrites it; D/E overwrites it and is dropped, which frees
    // the line again; C takes it.
    search::UMWANDLUNG_INDI_ARZ(hom().field(16, "A, B, D/E, C,").db, {}, w, clock);
    EXPECT_EQ(w.ZZ, search::MAX_ZEILEN);
    EXPECT_EQ(w.SORTIER_ZEILEN[search::MAX_ZEILEN - 1], "KEEP");
    EXPECT_EQ(w.SORTIER_ZEILEN[search::MAX_ZEILEN], "C");
    EXPECT_EQ(w.SORTIER_ZEILEN[search::MAX_ZEILEN + 1], "");
}

TEST(IndicationExtraction, CutAndDropWorkOnTheLastLine) {
    search::WorkLines w;
    w.append("KOPF");
    w.append("HALS ,WEH");
    search::CUT_INDI(w);
    EXPECT_EQ(w.SORTIER_ZEILEN[2], "HALS ");
    for (const char* bad : {"A(B", "A+B", "A)B", "A>B", "A/B", "A:B"}) {
        w.append(bad);
        search::ANA_INDI(w);
        EXPECT_EQ(w.ZZ, 2) << bad;
        EXPECT_EQ(w.SORTIER_ZEILEN[3], "") << bad;
    }
    search::ANA_INDI(w);
    EXPECT_EQ(w.ZZ, 2);
    EXPECT_EQ(w.SORTIER_ZEILEN[1], "KOPF");
}

TEST(SymptomExtraction, TakesTheMarkedPassagesOfTheLongText) {
    struct Case {
        std::string text;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"Text >Kopfschmerz< mehr >Übelkeit, morgens< Ende",
         cp({"Kopfschmerz", "Übelkeit, morgens"})},
        {"a < b >x >y< >offen", {"", "x y"}},
        {">" + std::string(400, 'a') + "<", {std::string(381, 'a')}},
        {"  >Kopf\r\nweh\t<\r\n>  Hals  <", {"Kopfweh", "Hals"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(extract(search::UMWANDLUNG_SYMP, hom().field(27, c.text)), c.lines);
    }
}

TEST(KeywordExtraction, YieldsAtEveryPositionOfAFieldAndOncePerRecordOfText) {
    search::WorkLines w;
    test::RecordingServices clock;
    const Record r = hom().field(16, "Akne,").field(20, "Husten,").field(27, ">Kopf<");
    search::UMWANDLUNG_INDI_ARZ(r.db, {}, w, clock);
    EXPECT_EQ(clock.yields, 2 * (83 + 1)); // blank fields are passed over
    search::UMWANDLUNG_SYMP(r.db, {}, w, clock);
    EXPECT_EQ(clock.yields, 2 * (83 + 1) + 1);
    EXPECT_EQ(w.ZZ, 3);
}

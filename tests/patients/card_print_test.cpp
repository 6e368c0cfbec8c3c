// The patient card print laid out with fixed metrics: Arial 8 is 3.5 mm a line, Courier New 10
// 4.5 mm, the field section from 10 mm, the left margin 20 mm.
#include "patients/card_print.hpp"
#include "store/text.hpp"
#include "support/print_fakes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velorin;

namespace {

constexpr double kLinks = 20;
const std::string kTitel = "V e l o r i n  professional  7.0";

class KartenMetrik : public test::FakePrinterService {
  public:
    store::FontMetrics fontMetrics(const store::PrintFont& font) override {
        const double h = font.name == "Arial" ? 3.5 : font.name == "Courier New" ? 4.5 : 5.0;
        return {h, h * 0.8};
    }
};

struct KartenDruck : ::testing::Test, test::DiensteMitCommon {
    KartenMetrik service;
    test::FakeWindows fenster;
    print::Druck druck{common, service, fenster, fenster};
    settings::Options options;
    patients::KartenInhalt karte;

    KartenDruck() {
        options.RAND_LINKS_KARTEI = kLinks;
        options.RAND_OBEN_DATEN = 10;
        karte.name = " Muster ";
        karte.vorname = "Anna ";
        karte.geschlecht = "W";
    }

    const store::PrintJob& drucken() {
        service.printed.clear();
        patients::DRUCK_KARTEI(druck, options, services, kTitel, karte);
        EXPECT_EQ(service.printed.size(), 1u);
        return service.printed.back();
    }
};

// The texts of a page at x (all x when negative).
std::vector<store::PrintText> bei(const store::PrintPage& page, double x) {
    std::vector<store::PrintText> out;
    for (const auto& t : page.texts)
        if (x < 0 || t.x == x) out.push_back(t);
    return out;
}

// The notes lines of a page: the Courier New texts.
std::vector<store::PrintText> notizen(const store::PrintPage& page) {
    std::vector<store::PrintText> out;
    for (const auto& t : page.texts)
        if (t.font.name == "Courier New") out.push_back(t);
    return out;
}

std::string zeilen(int anzahl) {
    std::string text;
    for (int i = 1; i <= anzahl; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    return text;
}

TEST_F(KartenDruck, FieldSectionLabelsValuesAndPlaces) {
    karte.strasse = "Hauptstr. 1";
    karte.bearzt = "Dr. Who";
    karte.cave2 = "Nuss";
    karte.diag2 = "Heuschnupfen";
    const store::PrintJob& job = drucken();
    ASSERT_EQ(job.pages.size(), 1u); // empty notes: the field section only
    const store::PrintPage& page = job.pages[0];

    const auto titel = bei(page, kLinks);
    ASSERT_FALSE(titel.empty());
    EXPECT_EQ(titel[0].text, kTitel);
    EXPECT_EQ(titel[0].y, 0);
    EXPECT_EQ(titel[0].font, (store::PrintFont{"Arial", 8, false, false}));

    std::vector<std::string> labels;
    std::vector<double> ys;
    for (std::size_t i = 1; i < titel.size(); ++i) {
        labels.push_back(titel[i].text);
        ys.push_back(titel[i].y);
    }
    // The blank labels of the second cave and diagnosis lines print as blanks.
    const std::vector<std::string> erwartet{
        "NAME",         "VORNAME",      "GESCHLECHT",     "STRASSE",       "WOHNORT",
        "KRANKENKASSE", "GEBURTSDATUM", "TELEFON PRIVAT", "TELEFON DNSTL", "BEHANDL. ARZT",
        "PAT. NUMMER",  "CAVE",         "    ",           "DAUERDIAGNOSE", std::string(13, ' ')};
    EXPECT_EQ(labels, erwartet);
    // One empty line after the first ten rows, two after the number, pairs without a gap.
    const std::vector<double> erwartetY{10, 17, 24, 31,   38, 45,  52,   59,
                                        66, 73, 80, 90.5, 94, 101, 104.5};
    ASSERT_EQ(ys.size(), erwartetY.size());
    for (std::size_t i = 0; i < ys.size(); ++i)
        EXPECT_NEAR(ys[i], erwartetY[i], 1e-9) << labels[i];

    std::vector<std::string> werte;
    for (const auto& t : bei(page, kLinks + 28))
        werte.push_back(t.text);
    // Values print untrimmed; empty ones print nothing.
    EXPECT_EQ(werte, (std::vector<std::string>{" Muster ", "Anna ", "weiblich", "Hauptstr. 1",
                                               "Dr. Who", "Nuss", "Heuschnupfen"}));
    EXPECT_TRUE(notizen(page).empty());
}

// With a top margin above the line below the title the field section starts on that line.
TEST_F(KartenDruck, FieldSectionNeverStartsOnTheTitle) {
    options.RAND_OBEN_DATEN = 0;
    const store::PrintJob& job = drucken();
    const auto links = bei(job.pages[0], kLinks);
    ASSERT_GE(links.size(), 2u);
    EXPECT_EQ(links[0].text, kTitel);
    EXPECT_EQ(links[1].text, "NAME");
    EXPECT_NEAR(links[1].y, 3.5, 1e-9); // one Arial line below the title at 0
}

TEST_F(KartenDruck, SexAndProfessionLabel) {
    struct Fall {
        const char* geschlecht;
        const char* text;
    };
    for (const Fall& f : {Fall{"W", "weiblich"}, Fall{" W ", "weiblich"}, Fall{"w", "männlich"},
                          Fall{"M", "männlich"}, Fall{"", "männlich"}, Fall{"X", "männlich"}}) {
        karte.geschlecht = f.geschlecht;
        const auto werte = bei(drucken().pages[0], kLinks + 28);
        ASSERT_GE(werte.size(), 3u);
        EXPECT_EQ(werte[2].text, f.text) << "'" << f.geschlecht << "'";
    }
    options.BERUF_FELD = 1;
    const auto labels = bei(drucken().pages[0], kLinks);
    EXPECT_EQ(labels[10].text, "BERUF");
}

TEST_F(KartenDruck, NotesRunOverPagesUnderTheNameHeader) {
    karte.notizen = zeilen(100);
    const store::PrintJob& job = drucken();
    ASSERT_EQ(job.pages.size(), 3u);

    const auto seite1 = notizen(job.pages[0]);
    ASSERT_EQ(seite1.size(), 35u);
    EXPECT_NEAR(seite1.front().y, 115, 1e-9);
    EXPECT_EQ(seite1.front().text, "Zeile 1");
    EXPECT_EQ(seite1.front().x, kLinks);

    const auto seite2 = notizen(job.pages[1]);
    ASSERT_EQ(seite2.size(), 57u); // the header and 56 lines
    EXPECT_EQ(seite2[0].text, "Muster, Anna - Seite  2 ");
    EXPECT_EQ(seite2[0].y, 7);
    EXPECT_EQ(seite2[0].x, kLinks);
    EXPECT_EQ(seite2[1].text, "Zeile 36");
    EXPECT_EQ(seite2[1].y, 20);

    const auto seite3 = notizen(job.pages[2]);
    EXPECT_EQ(seite3[0].text, "Muster, Anna - Seite  3 ");
    EXPECT_EQ(seite3.back().text, "Zeile 100");
    EXPECT_EQ(seite3.size(), 1u + 100 - 35 - 56);

    // The wrap yields per formed line, the print before every line.
    EXPECT_GE(services.yields, 200);
}

TEST_F(KartenDruck, NotesWrapAtSeventyTwo) {
    struct Fall {
        std::string notizen;
        std::vector<std::string> zeilen;
    };
    std::string worte;
    for (int i = 0; i < 37; ++i)
        worte += i == 0 ? "a" : " a";
    std::string erste;
    for (int i = 0; i < 36; ++i)
        erste += "a ";
    const std::string x73(73, 'x');
    const std::string w74 = std::string(60, 'y') + " " + std::string(13, 'z');
    const Fall faelle[] = {
        {worte, {erste, "a"}},
        {x73 + "\r\nb", {x73, "b"}},
        {w74 + "\r\nc", {std::string(60, 'y') + " ", std::string(13, 'z'), "c"}},
        {"\r\nq", {"q"}}, // an empty paragraph prints as an empty line
    };
    for (const Fall& f : faelle) {
        karte.notizen = f.notizen;
        std::vector<std::string> gedruckt;
        for (const auto& t : notizen(drucken().pages[0]))
            gedruckt.push_back(t.text);
        EXPECT_EQ(gedruckt, f.zeilen) << f.notizen;
    }
}

TEST_F(KartenDruck, AtMostTwoThousandLines) {
    karte.notizen = zeilen(2100);
    std::size_t anzahl = 0;
    std::string letzte;
    for (const auto& page : drucken().pages)
        for (const auto& t : notizen(page))
            if (t.text.starts_with("Zeile ")) {
                ++anzahl;
                letzte = t.text;
            }
    EXPECT_EQ(anzahl, 2000u);
    EXPECT_EQ(letzte, "Zeile 2000");
}

TEST_F(KartenDruck, CommandRunsThePrintCoreOrder) {
    karte.notizen = "Notiz";
    fenster.answer = {false, -1};
    EXPECT_FALSE(patients::karteDrucken(druck, options, services, kTitel, karte));
    EXPECT_TRUE(service.printed.empty());
    fenster.answer = {true, -1};
    EXPECT_TRUE(patients::karteDrucken(druck, options, services, kTitel, karte));
    ASSERT_EQ(service.printed.size(), 1u);
    EXPECT_FALSE(common.beschaeftigt());
    // A failing print is reported and leaves nothing for the next job.
    service.printOk = false;
    EXPECT_FALSE(patients::karteDrucken(druck, options, services, kTitel, karte));
    EXPECT_FALSE(druck.printer.documentOpen());
    ASSERT_FALSE(services.messages.empty());
    EXPECT_TRUE(services.messages.back().text.starts_with("Fehler "));
}

} // namespace

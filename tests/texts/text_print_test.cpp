// The word-wrapping text printer on a printer service with a fixed line height: where the
// lines and the page headers of TEXT_FORMAT and HILFE_DRUCKEN go, the help print's button
// progress, its run through the print core, and a failing print.
#include "support/print_fakes.hpp"
#include "texts/text_print.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velorin;

namespace {

class Knopf : public texts::DruckKnopf {
  public:
    void knopfSetzen(const std::string& caption, std::uint32_t foreColor) override {
        captions.push_back(caption);
        farbe = foreColor;
    }
    std::vector<std::string> captions;
    std::uint32_t farbe = texts::kDruckenFarbe;
};

// n paragraphs "Zeile 1" .. "Zeile n", each ended by CR LF.
std::string absaetze(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    return text;
}

// Page 2 begins with its header at x, 7 mm and goes on with the line erste at 20 mm.
void zweiteSeite(const store::PrintPage& seite, const std::string& kopf, double x,
                 const std::string& erste) {
    ASSERT_GE(seite.texts.size(), 2u);
    EXPECT_EQ(seite.texts[0].text, kopf);
    EXPECT_DOUBLE_EQ(seite.texts[0].x, x);
    EXPECT_DOUBLE_EQ(seite.texts[0].y, 7);
    EXPECT_EQ(seite.texts[1].text, erste);
    EXPECT_DOUBLE_EQ(seite.texts[1].y, 20);
}

struct TextDruck : ::testing::Test, test::DiensteMitCommon {
    test::FakePrinterService service;
    test::FakeWindows fenster;
    print::Druck druck{common, service, fenster, fenster};
    settings::Options options;
    Knopf knopf;

    TextDruck() {
        service.fixedLineHeight = 5;
        options.RAND_LINKS_KARTEI = 12.5f;
    }
};

} // namespace

TEST_F(TextDruck, TextFormatGoesOnAtTheCallersPlaceAndBreaksPagesUnderAHeader) {
    EXPECT_EQ(texts::textFormatBreite(texts::kSerienbriefRand), 90u);
    print::Printer& p = druck.printer;
    p.setScaleMode(print::kMillimetres);
    texts::TEXT_FORMAT(p, options, services, absaetze(60));
    ASSERT_TRUE(p.documentOpen()); // the caller ends the job
    const auto& seiten = p.job().pages;
    ASSERT_EQ(seiten.size(), 2u);
    ASSERT_EQ(seiten[0].texts.size(), 55u);
    for (std::size_t i = 0; i < 55; ++i) {
        EXPECT_DOUBLE_EQ(seiten[0].texts[i].x, 12.5);
        EXPECT_DOUBLE_EQ(seiten[0].texts[i].y, 5.0 * static_cast<double>(i));
    }
    EXPECT_EQ(seiten[0].texts[0].font, (store::PrintFont{"Arial", 10}));
    zweiteSeite(seiten[1], "   Seite  2 ", 75, "Zeile 56");
    EXPECT_EQ(seiten[1].texts.size(), 1u + 5);

    // Going on below the caller's own lines, at 90 characters to the line.
    p.killDoc();
    p.setScaleMode(print::kMillimetres);
    p.print("Anschrift");
    const std::string zeile91 = std::string(45, 'a') + " " + std::string(45, 'b');
    texts::TEXT_FORMAT(p, options, services, zeile91);
    ASSERT_EQ(p.job().pages[0].texts.size(), 3u);
    EXPECT_DOUBLE_EQ(p.job().pages[0].texts[1].y, 5);
    EXPECT_EQ(p.job().pages[0].texts[2].text, std::string(45, 'b'));
}

TEST_F(TextDruck, HelpPrintIsAJobOfItsOwnWithProgressOnTheButton) {
    const int yields = services.yields;
    ASSERT_TRUE(texts::hilfeDruckbefehl(druck, options, services, knopf, absaetze(52)));
    ASSERT_EQ(service.printed.size(), 1u);
    const auto& seiten = service.printed[0].pages;
    ASSERT_EQ(seiten.size(), 2u);
    // The blank line that began the job printed nothing; then 51 lines from 20 mm on.
    ASSERT_EQ(seiten[0].texts.size(), 51u);
    EXPECT_EQ(seiten[0].texts[0].text, "Zeile 1");
    EXPECT_DOUBLE_EQ(seiten[0].texts[0].x, 12.5);
    EXPECT_DOUBLE_EQ(seiten[0].texts[0].y, 20);
    EXPECT_DOUBLE_EQ(seiten[0].texts[50].y, 270);
    EXPECT_EQ(seiten[0].texts[0].font, (store::PrintFont{"Courier New", 11}));
    zweiteSeite(seiten[1], "Velo_professional - Seite  2 ", 64, "Zeile 52");

    // "formatieren", every line's number, "&Drucken" again; the colours teal, then dark blue.
    ASSERT_EQ(knopf.captions.size(), 1u + 52 + 1);
    EXPECT_EQ(knopf.captions.front(), "formatieren");
    EXPECT_EQ(knopf.captions[1], "1");
    EXPECT_EQ(knopf.captions[52], "52");
    EXPECT_EQ(knopf.captions.back(), "&Drucken");
    EXPECT_EQ(knopf.farbe, texts::kDruckenFarbe);
    // It yielded for every line broken and every line printed; the printer is given back.
    EXPECT_GE(services.yields - yields, 2 * 52);
    EXPECT_EQ(druck.printer.scaleMode(), druck.DRUCKER_SKALA);
    EXPECT_FALSE(common.beschaeftigt());
}

TEST_F(TextDruck, EmptyHelpTextIsOnePageAndTheLineLimitCutsSilently) {
    ASSERT_TRUE(texts::hilfeDruckbefehl(druck, options, services, knopf, ""));
    ASSERT_EQ(service.printed.size(), 1u);
    EXPECT_EQ(service.printed[0].pages.size(), 1u);
    EXPECT_TRUE(service.printed[0].pages[0].texts.empty());

    ASSERT_TRUE(texts::hilfeDruckbefehl(druck, options, services, knopf, absaetze(3001)));
    std::size_t zeilen = 0;
    for (const auto& seite : service.printed[1].pages)
        for (const auto& t : seite.texts)
            zeilen += t.text.starts_with("Zeile") ? 1 : 0;
    EXPECT_EQ(zeilen, 3000u);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(TextDruck, FailingHelpPrintDropsTheJobRestoresTheButtonAndReports) {
    service.printOk = false;
    EXPECT_FALSE(texts::hilfeDruckbefehl(druck, options, services, knopf, absaetze(3)));
    EXPECT_FALSE(druck.printer.documentOpen());
    EXPECT_EQ(knopf.captions.back(), "&Drucken");
    EXPECT_EQ(knopf.farbe, texts::kDruckenFarbe);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler 482", 0), 0u);
    EXPECT_FALSE(common.beschaeftigt());

    // Cancelled at the printer choice: nothing printed, the button untouched.
    fenster.answer = {false, -1};
    knopf.captions.clear();
    EXPECT_FALSE(texts::hilfeDruckbefehl(druck, options, services, knopf, absaetze(3)));
    EXPECT_TRUE(knopf.captions.empty());
}

// The invoice and reminder print laid out with fixed metrics (a line 5 mm, a character 2 mm),
// and the invoice line breaking.
#include "billing/invoice_booking.hpp"
#include "billing/invoice_print.hpp"
#include "store/text.hpp"
#include "support/print_fakes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace velorin;

namespace {

std::string s(std::size_t n, char c) {
    return std::string(n, c);
}

// The breaker as a table: the lines, each with its CR LF.
TEST(Rechnungszeilen, BreaksAt72Columns) {
    const struct {
        std::string text;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {s(72, 'a') + " b", {s(72, 'a') + " \r\n", "b\r\n"}},
        {s(10, 'a') + " " + s(62, 'b') + " c", {s(10, 'a') + " \r\n", s(62, 'b') + " c\r\n"}},
        {s(73, 'x') + "\r\ny", {s(73, 'x') + "\r\n", "y\r\n"}},
        {s(36, 'a') + " " + s(37, 'b') + "\r\n", {s(36, 'a') + " \r\n", s(37, 'b') + "\r\n"}},
        {"\r\n", {"\r\n"}},
        {"Zeile\r\n", {"Zeile\r\n"}},
        {s(100, 'w'), {s(72, 'w') + "\r\n", s(28, 'w') + "\r\n"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(billing::rechnungsZeilen(f.text), f.zeilen) << f.text;

    std::string lang;
    for (int i = 0; i < 2001; ++i)
        lang += "z\r\n";
    int jeZeile = 0;
    EXPECT_EQ(billing::rechnungsZeilen(lang, [&] { ++jeZeile; }).size(), 2000u);
    EXPECT_EQ(jeZeile, 2000);
}

struct Druck : ::testing::Test, test::DiensteMitCommon {
    test::FakePrinterService service;
    test::FakeWindows fenster;
    print::Druck druck{common, service, fenster, fenster};
    settings::Options options;
    billing::RechnungsWerte werte{"Steuernummer 12/345/67890", "30.12.11", {}};
    billing::RechnungsKarte karte{"Beispiel ",    " Anna", "Hauptstr. 1", "12345 Musterstadt", "W",
                                  "Beratung\r\n", {}};

    Druck() {
        options.RAND_LINKS_KARTEI = 20;
        options.RAND_OBEN_RECHNUNG = 50;
        service.fixedLineHeight = 5;
    }

    store::PrintJob rechnung() {
        service.printed.clear();
        billing::DRUCK_RECHNUNG(druck, options, services, werte, karte);
        EXPECT_EQ(service.printed.size(), 1u);
        return service.printed.back();
    }
    store::PrintJob mahnung() {
        service.printed.clear();
        billing::DRUCK_MAHN(druck, options, services, werte, karte, " EUR");
        EXPECT_EQ(service.printed.size(), 1u);
        return service.printed.back();
    }
    static const store::PrintText* finde(const store::PrintJob& job, const std::string& text,
                                         int* seite = nullptr) {
        for (std::size_t i = 0; i < job.pages.size(); ++i)
            for (const auto& t : job.pages[i].texts)
                if (t.text == text) {
                    if (seite) *seite = static_cast<int>(i);
                    return &t;
                }
        return nullptr;
    }
};

// The address block: the salutation by the sex code, trimmed and in either case, names
// trimmed, at the top margin.
TEST_F(Druck, AddressBlock) {
    for (const auto& [geschlecht, anrede] :
         {std::pair{"W", "Frau"}, std::pair{" W ", "Frau"}, std::pair{"M", "Herrn"},
          std::pair{"", "Herrn"}, std::pair{"w", "Frau"}, std::pair{" w ", "Frau"},
          std::pair{"m", "Herrn"}}) {
        karte.geschlecht = geschlecht;
        const auto job = rechnung(); // alive while its texts are looked at
        const auto* t = finde(job, anrede);
        ASSERT_NE(t, nullptr) << geschlecht;
        EXPECT_EQ(t->y, 50);
        EXPECT_EQ(t->x, 20);
        EXPECT_EQ(t->font.name, "Arial");
    }
    const auto job = rechnung();
    EXPECT_EQ(finde(job, "Anna Beispiel")->y, 55);
    EXPECT_EQ(finde(job, "12345 Musterstadt")->y, 70);
    // Six empty lines, then the text.
    EXPECT_EQ(finde(job, "Beratung")->y, 105);
    EXPECT_EQ(finde(job, "Beratung")->font.name, "Courier New");
    // The tax number after an empty line; no term without the option.
    EXPECT_EQ(finde(job, werte.STEUER_NR)->y, 115);
    EXPECT_EQ(finde(job, billing::kDank), nullptr);

    karte.geschlecht = "W";
    options.ADRESSE_COURIER = 1;
    options.RECHNUNG_FETT = 1;
    const auto fett = rechnung();
    EXPECT_EQ(finde(fett, "Frau")->font, (store::PrintFont{"Courier New", 10, true, false}));
    EXPECT_TRUE(finde(fett, "Beratung")->font.bold);
}

// A long text goes on a second page headed at 7 mm, the text from 20 mm; no tax line when it
// is empty; the closing lines take the page rule too.
TEST_F(Druck, PagesHeaderAndClosingLines) {
    werte.STEUER_NR.clear();
    options.ZAHLUNGSFRIST = 1;
    karte.text.clear();
    for (int i = 1; i <= 40; ++i)
        karte.text += "Zeile " + std::to_string(i) + "\r\n";
    const auto job = rechnung();
    ASSERT_GE(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].texts.end(),
              std::find_if(job.pages[0].texts.begin(), job.pages[0].texts.end(),
                           [](const auto& t) { return t.text.starts_with("RECHNUNG:"); }));
    int seite = -1;
    const auto* kopf = finde(job, "RECHNUNG: Anna Beispiel - Seite  2 ", &seite);
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(seite, 1);
    EXPECT_EQ(kopf->y, 7);
    EXPECT_EQ(job.pages[1].texts[1].y, 20);
    for (const auto& p : job.pages)
        for (const auto& t : p.texts)
            EXPECT_NE(t.text.rfind("Steuer", 0), 0u);

    // 34 lines fit page 1 from 105 mm: the closing lines (4 + 1 + 2 + 1) after 31 text lines
    // come on the next page.
    karte.text.clear();
    for (int i = 1; i <= 31; ++i)
        karte.text += "Zeile\r\n";
    const auto schluss = rechnung();
    ASSERT_EQ(schluss.pages.size(), 2u);
    seite = -1;
    ASSERT_NE(finde(schluss, store::cp1252ToUtf8(billing::kDank), &seite), nullptr);
    EXPECT_EQ(seite, 1);
    EXPECT_NE(finde(schluss, store::cp1252ToUtf8(billing::kZahlungsfrist)), nullptr);
}

// The reminder: the title line of 72 Courier characters or the Arial date at 153 mm, three
// empty lines, the text, and "Zahlbar sofort ohne Abzug" instead of tax line and term.
TEST_F(Druck, Reminder) {
    options.ADRESSE_COURIER = 1;
    options.ZAHLUNGSFRIST = 1;
    const auto courier = mahnung();
    const auto* titel = finde(courier, billing::kMahnTitel);
    ASSERT_NE(titel, nullptr);
    EXPECT_TRUE(titel->font.bold);
    EXPECT_TRUE(titel->font.underline);
    EXPECT_EQ(titel->y, 105);
    std::string zeile;
    for (const auto& t : courier.pages[0].texts)
        if (t.y == titel->y) zeile += t.text;
    EXPECT_EQ(zeile.size(), 72u);
    EXPECT_TRUE(zeile.ends_with("30.12.11"));
    EXPECT_EQ(finde(courier, "Beratung")->y, 125);
    EXPECT_FALSE(finde(courier, "Beratung")->font.bold);
    EXPECT_EQ(finde(courier, billing::kSofortZahlbar)->y, 140);
    EXPECT_EQ(finde(courier, werte.STEUER_NR), nullptr);
    EXPECT_EQ(finde(courier, billing::kDank), nullptr);

    options.ADRESSE_COURIER = 0;
    const auto arial = mahnung();
    const auto* datum = finde(arial, "30.12.11");
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->x, billing::kMahnDatumX);
    EXPECT_EQ(datum->font.name, "Arial");
    EXPECT_TRUE(datum->font.bold);
}

// A reminder for a balance without an invoice text (empty, or blanks and line breaks only)
// states the open amount with the currency where the text would begin; a reminder with an
// invoice text prints no such line.
TEST_F(Druck, ReminderWithoutInvoiceTextStatesTheAmount) {
    options.ADRESSE_COURIER = 1;
    karte.saldo = store::Betrag{45'000};
    for (const char* text : {"", "   ", "\r\n  \r\n"}) {
        karte.text = text;
        const auto job = mahnung();
        const auto* offen = finde(job, "Offener Betrag  45.00 EUR");
        ASSERT_NE(offen, nullptr) << '"' << text << '"';
        EXPECT_EQ(offen->y, 125); // where the text begins
        EXPECT_EQ(offen->x, 20);
        EXPECT_EQ(finde(job, billing::kSofortZahlbar)->y, 140);
    }
    karte.text = "Beratung\r\n";
    const auto mitText = mahnung();
    EXPECT_EQ(finde(mitText, "Beratung")->y, 125);
    for (const auto& seite : mitText.pages)
        for (const auto& t : seite.texts)
            EXPECT_EQ(t.text.find("Offener"), std::string::npos) << t.text;
}

// After a part payment the reminder names, below the invoice's total line, what was paid and
// what is still open, begun where the total's word begins and ended where its amount ends; an
// invoice without a total line, or a balance equal to the total, prints no such lines.
TEST(Teilzahlung, LinesBelowTheTotal) {
    const std::string summe = billing::summenZeile(store::Betrag{73'500}); // ends in column 61
    const std::string einzug(summe.find('R'), ' ');
    const std::string linie(72, '-');
    const std::vector<std::string> rechnung = {"Rechnung Nr. 1002\r\n", "Beratung\r\n",
                                               linie + "\r\n", summe + "\r\n"};
    const struct {
        const char* was;
        std::vector<std::string> zeilen;
        std::int64_t saldo;
        std::vector<std::string> danach;
    } faelle[] = {
        {"part-paid",
         rechnung,
         23'500,
         {rechnung[0], rechnung[1], rechnung[2], rechnung[3],
          einzug + "Bereits bezahlt   50.00\r\n", einzug + "Offener Betrag    23.50\r\n"}},
        {"paid nothing yet", rechnung, 73'500, rechnung},
        {"an old debt carried over",
         rechnung,
         93'500,
         {rechnung[0], rechnung[1], rechnung[2], rechnung[3],
          einzug + "Offener Betrag    93.50\r\n"}},
        {"no total line", {"Beratung  30.00\r\n"}, 10'000, {"Beratung  30.00\r\n"}},
        {"text after the total",
         {summe + "\r\n", "Danke\r\n"},
         3'500,
         {summe + "\r\n", einzug + "Bereits bezahlt   70.00\r\n",
          einzug + "Offener Betrag     3.50\r\n", "Danke\r\n"}},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> zeilen = f.zeilen;
        billing::teilzahlungZeigen(zeilen, store::Betrag{f.saldo});
        EXPECT_EQ(zeilen, f.danach) << f.was;
        for (const std::string& z : zeilen) {
            const bool neu =
                z.find("bezahlt") != std::string::npos || z.find("Offener") != std::string::npos;
            if (neu) {
                EXPECT_EQ(z.size(), summe.size() + 2) << f.was << ": " << z;
            }
        }
    }
}

// The reminder of a part-paid invoice prints both lines right below the total line; the
// invoice print does not.
TEST_F(Druck, ReminderAfterAPartPayment) {
    const std::string summe = billing::summenZeile(store::Betrag{73'500});
    karte.text = "Beratung\r\n" + summe + "\r\n";
    karte.saldo = store::Betrag{23'500};
    const auto job = mahnung();
    const auto* total = finde(job, summe);
    ASSERT_NE(total, nullptr);
    const std::string einzug(summe.find('R'), ' ');
    const auto* bezahlt = finde(job, einzug + "Bereits bezahlt   50.00");
    const auto* offen = finde(job, einzug + "Offener Betrag    23.50");
    ASSERT_NE(bezahlt, nullptr);
    ASSERT_NE(offen, nullptr);
    EXPECT_EQ(bezahlt->y, total->y + 5);
    EXPECT_EQ(offen->y, total->y + 10);
    EXPECT_EQ(bezahlt->x, total->x);
    EXPECT_EQ(finde(job, billing::kSofortZahlbar)->y, total->y + 25);

    const auto ohne = rechnung();
    for (const auto& seite : ohne.pages)
        for (const auto& t : seite.texts)
            EXPECT_EQ(t.text.find("bezahlt"), std::string::npos) << t.text;
}

// "&Drucken": the print core's run; with the letterhead option its block heads page 1.
TEST_F(Druck, RunWithLetterhead) {
    options.RECHNUNG_BRIEFKOPF = 1;
    werte.briefkopf = store::readRtf("Praxis Dr. Muster").document;
    ASSERT_TRUE(billing::rechnungDrucken(druck, options, services, werte, karte));
    ASSERT_EQ(service.printed.size(), 1u);
    EXPECT_EQ(service.printed[0].pages[0].richTexts.size(), 1u);
    EXPECT_FALSE(common.beschaeftigt());
}

} // namespace

// The invoice's PDF file is named after its number on the head line and the patient.
TEST(Rechnungstitel, NumberFromTheHeadLineAndTheName) {
    const struct {
        std::string name, text, titel;
    } faelle[] = {
        {"Meier     ", "Rechnung Nr. 125-26 vom 13.12.2026\r\n05  Beratung 30-45 min\r\n",
         "Rechnung 125-26 Meier"},
        {"M\xfcller", "\r\n  125-26\r\n", "Rechnung 125-26 M\xc3\xbcller"},
        {"Meier", "Rechnung vom 13.12.2026\r\n05  Beratung 30-45\r\n", "Rechnung Meier"},
        {"Meier", "Rechnung Nr. -26 12- 1-2\r\n", "Rechnung 1-2 Meier"},
        {"Meier", "Rechnung Nr. 1001 vom 03.02.25\r\n", "Rechnung 1001 Meier"},
        {"", "", "Rechnung"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(billing::rechnungsTitel({f.name, "", "", "", "", f.text, {}}), f.titel) << f.text;
}

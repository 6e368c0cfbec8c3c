// The invoice lines: the date block's date, treatment dates on lines, the amount a dated or
// undated line adds, the invoice date's normalisation and the date written into the head.
#include "billing/fee_schedules.hpp"
#include "billing/invoice_lines.hpp"
#include "billing/number_files.hpp"
#include "billing/number_window.hpp"
#include "store/common.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace velorin;

namespace {

TEST(InvoiceLines, DateBlock) {
    EXPECT_EQ(billing::DATUMLIST(4, 2, "2011"), "05.03.11");
    EXPECT_EQ(billing::DATUMLIST(4, -1, ""), "05..");
    EXPECT_EQ(billing::DATUMLIST(-1, 11, "2027"), ".12.27");
    EXPECT_TRUE(billing::datumGueltig("05.03.11"));
    for (const char* falsch : {"05..", "5.3.10", "05.03.1 ", "", "05-03-11", "05.03.2011"})
        EXPECT_FALSE(billing::datumGueltig(falsch)) << falsch;
}

TEST(InvoiceLines, DatedLinesAndTheirAmounts) {
    const std::string preis = billing::gebuehrenZeile("01", "Beratung", "25.00");
    const std::string datiert = billing::datumAnhaengen(preis, "15.12.11");
    EXPECT_EQ(datiert.size(), 72u);
    EXPECT_EQ(datiert.substr(61), "   15.12.11");
    const std::string zweimal = billing::datumAnhaengen(datiert, "16.12.11");
    EXPECT_EQ(zweimal, datiert.substr(0, 64) + "16.12.11");

    const std::string ohnePreis = billing::gebuehrenZeile("02", std::string(44, 'x'), "");
    const std::string ohnePreisDatiert = billing::datumAnhaengen(ohnePreis, "15.12.11");
    EXPECT_EQ(ohnePreisDatiert.size(), 65u);

    // A description that ends in a date keeps it: only three blanks before mark a date.
    const std::string text = "_Bem      Termin am 01.02.11";
    EXPECT_FALSE(billing::hatDatum(text));
    EXPECT_EQ(billing::datumAnhaengen(text, "15.12.11"), text + "   15.12.11");

    const struct {
        std::string zeile;
        std::int64_t tausendstel;
    } faelle[] = {
        {preis, 25000},
        {datiert, 25000},
        {zweimal, 25000},
        {ohnePreis, 0},
        {ohnePreisDatiert, 0},
        {billing::gebuehrenZeile("_Bem1", "Hinweis", ""), 0},
        {std::string(54, ' ') + "   -7.5", -7500},
        {std::string(54, ' ') + "  12,50", 0},
        {std::string(54, ' ') + "  1.2345", 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(billing::zeilenBetrag(f.zeile).tausendstel, f.tausendstel) << f.zeile;
}

TEST(InvoiceLines, TreatmentDate) {
    const std::string zeile = billing::gebuehrenZeile("01", "Beratung", "25.00");
    // Empty box, no block choice: today.
    auto e = billing::behandlungsDatum("", "", "30.12.11", zeile);
    EXPECT_EQ(e.text4, "30.12.11");
    EXPECT_EQ(e.zeile, billing::datumAnhaengen(zeile, "30.12.11"));
    EXPECT_FALSE(e.piepen);
    // Empty box: the block's date.
    e = billing::behandlungsDatum(" ", " 05.03.11", "30.12.11", zeile);
    EXPECT_EQ(e.text4, "05.03.11");
    EXPECT_EQ(e.DATUM, "05.03.11");
    // A typed date in another form is refused, the box reset, nothing changed.
    e = billing::behandlungsDatum("5.3.10", "", "30.12.11", zeile);
    EXPECT_TRUE(e.piepen);
    EXPECT_EQ(e.text4, "30.12.11");
    EXPECT_FALSE(e.zeile);
    e = billing::behandlungsDatum("05..", "05..", "30.12.11", zeile);
    EXPECT_TRUE(e.piepen);
    EXPECT_EQ(e.text4, "05..");
    // Valid with no line marked: nothing, no beep.
    e = billing::behandlungsDatum("01.01.11", "", "30.12.11", std::nullopt);
    EXPECT_FALSE(e.piepen);
    EXPECT_FALSE(e.zeile);

    EXPECT_TRUE(billing::bemerkungsZeile("  _Bemerk1  Text"));
    EXPECT_FALSE(billing::bemerkungsZeile("01   _"));
}

// A typed treatment date is appended whole or refused, never shortened: a four-digit year is
// taken as its two last digits, and any other text that is not eight characters with its
// points in place is an unusable date (the box reset to the block's date or today, a beep),
// whatever stands in its 8th place.
TEST(InvoiceLines, TypedTreatmentDateIsNeverCut) {
    const std::string zeile = billing::gebuehrenZeile("01", "Beratung", "25.00");
    const struct {
        const char* getippt;
        const char* DATUM;
        const char* text4; // the box afterwards; the line gets it when it is a date
        bool angehaengt;
    } faelle[] = {
        {"14.12.2026", "", "14.12.26", true},       {" 14.12.2026 ", "", "14.12.26", true},
        {"01.01.2000", "", "01.01.00", true},       {"14.12.26", "", "14.12.26", true},
        {"14.12.20261", "", "30.12.11", false},     {"14.12.202", "", "30.12.11", false},
        {"14.12.26x", "", "30.12.11", false},       {"1.12.2026", "", "30.12.11", false},
        {"14.12.20ab", "", "30.12.11", false},      {"14.12.2026", "14.12.", "14.12.26", true},
        {"14.12.20261", "14.12.", "14.12.", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        const auto e = billing::behandlungsDatum(f.getippt, f.DATUM, "30.12.11", zeile);
        EXPECT_EQ(e.text4, f.text4);
        EXPECT_EQ(e.piepen, !f.angehaengt);
        EXPECT_EQ(e.zeile, f.angehaengt ? std::optional(billing::datumAnhaengen(zeile, f.text4))
                                        : std::nullopt);
        if (e.zeile) {
            EXPECT_EQ(e.zeile->size(), 72u);
        }
    }
}

TEST(InvoiceLines, InvoiceDateAndHead) {
    test::DiensteMitCommon dienste;
    EXPECT_EQ(billing::rechnungsDatumNormalisiert(dienste.common, " 5.3.95 "), "05.03.95");
    EXPECT_EQ(billing::rechnungsDatumNormalisiert(dienste.common, "  "), "");

    const struct {
        std::size_t laenge;
        std::string erwartet;
    } koepfe[] = {
        {80, std::string(64, 'k') + "05.03.95" + std::string(8, 'k')},
        {50, std::string(50, 'k') + "05.03.95"},
        {68, std::string(64, 'k') + "05.03.95"},
    };
    for (const auto& k : koepfe)
        EXPECT_EQ(billing::imKopfErsetzen(std::string(k.laenge, 'k'), billing::kDatumImKopf,
                                          billing::kDatumLaenge, "05.03.95"),
                  k.erwartet);
}

} // namespace

// The fee window's and the number window's hover texts as they read.
TEST(InvoiceLines, HoverTextsAreSpelledRight) {
    const std::pair<std::string, std::string> faelle[] = {
        {billing::command5Hinweis(false, false, true),
         "Blau markierten Eintrag aus der Rechnungsliste löschen"},
        {billing::kHinweisRechnungsNr,
         "RechnungsNummer bearbeiten und in Rechnungskopf übertragen"},
        {billing::kHinweisSteuerNr, "Eingabe der SteuerNr für den Rechnungsausdruck"},
        {billing::kNummernfensterTitel, "           Rechnungsnummer & Steuernummer"}};
    for (const auto& [text, soll] : faelle)
        EXPECT_EQ(text, soll);
}

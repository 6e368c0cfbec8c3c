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
    test::DiensteMitCommon dienste;
    dienste.common.DATUM_HEUTE = "30.12.11";
    const std::string zeile = billing::gebuehrenZeile("01", "Beratung", "25.00");
    // Empty box, no block choice: today.
    auto e = billing::behandlungsDatum(dienste.common, "", "", zeile);
    EXPECT_EQ(e.text4, "30.12.11");
    EXPECT_EQ(e.zeile, billing::datumAnhaengen(zeile, "30.12.11"));
    EXPECT_FALSE(e.unlesbar);
    // Empty box: the block's date.
    e = billing::behandlungsDatum(dienste.common, " ", " 05.03.11", zeile);
    EXPECT_EQ(e.text4, "05.03.11");
    EXPECT_EQ(e.DATUM, "05.03.11");
    EXPECT_EQ(e.zeile, billing::datumAnhaengen(zeile, "05.03.11"));
    // Valid with no line marked: nothing changes.
    e = billing::behandlungsDatum(dienste.common, "01.01.11", "", std::nullopt);
    EXPECT_FALSE(e.unlesbar);
    EXPECT_FALSE(e.zeile);

    EXPECT_TRUE(billing::bemerkungsZeile("  _Bemerk1  Text"));
    EXPECT_FALSE(billing::bemerkungsZeile("01   _"));
}

// A typed treatment date is read as the invoice date is read: a one-digit day or month gets
// its "0", a four-digit year its two last digits, a month or year not given is today's. A text
// that names no day, month and year in digits, or the date block's text without one of them, is
// no date: the box is emptied and no line changes, never today's or the block's date in its
// place, and nothing is appended cut short.
TEST(InvoiceLines, TypedTreatmentDateIsReadOrRefused) {
    test::DiensteMitCommon dienste;
    dienste.common.DATUM_HEUTE = "30.12.11";
    const std::string zeile = billing::gebuehrenZeile("01", "Beratung", "25.00");
    const struct {
        const char* getippt;
        const char* DATUM;
        const char* text4; // the box afterwards; the line gets it when it is not empty
    } faelle[] = {
        {"3.12.26", "", "03.12.26"},
        {" 3.1.26 ", "", "03.01.26"},
        {"5.3.10", "05..", "05.03.10"},
        {"14.12.2026", "", "14.12.26"},
        {" 14.12.2026 ", "", "14.12.26"},
        {"1.12.2026", "", "01.12.26"},
        {"01.01.2000", "", "01.01.00"},
        {"14.12.26", "", "14.12.26"},
        {"30.02.26", "", "29.02.26"}, // the common correction's rule for February
        {"14.12.20261", "", ""},
        {"14.12.202", "", ""},
        {"14.12.26x", "", ""},
        {"14.12.20ab", "", ""},
        {"ab.cd.ef", "", ""},
        {"3.12", "", "03.12.11"}, // the year not given is today's, as in the invoice date
        {"3.12.", "", "03.12.11"},
        {"3.1", "", "03.01.11"},
        {"3", "", "03.12.11"},
        {"3..26", "", ""},
        {".12.26", "", ""},
        {"3.12.26.", "", "03.12.26"},
        {"3.12.26.1", "", ""},
        {"32.12.26", "", ""},
        {"00.12.26", "", ""},
        {"3.13.26", "", ""},
        {"3,12,26", "", ""},
        {"05..", "05..", ""},     // a day alone picked in the date block
        {"05.03.", "05.03.", ""}, // no year picked there
        {"05..", "", ""},         // the same typed: no month
        {"14.12.20261", "14.12.", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        const auto e = billing::behandlungsDatum(dienste.common, f.getippt, f.DATUM, zeile);
        const std::string text4 = f.text4;
        EXPECT_EQ(e.text4, text4);
        EXPECT_EQ(e.unlesbar, text4.empty());
        EXPECT_EQ(e.zeile, text4.empty() ? std::nullopt
                                         : std::optional(billing::datumAnhaengen(zeile, text4)));
        if (e.zeile) {
            EXPECT_EQ(e.zeile->size(), 72u);
            EXPECT_TRUE(e.zeile->ends_with("   " + text4));
        }
    }
}

TEST(InvoiceLines, InvoiceDateAndHead) {
    test::DiensteMitCommon dienste;
    EXPECT_EQ(billing::rechnungsDatumNormalisiert(dienste.common, " 5.3.95 "), "05.03.95");
    // The same texts as the treatment date, the same dates.
    dienste.common.DATUM_HEUTE = "30.12.11";
    for (const char* getippt : {"3.12", "3.12.", "3", "3.12.2026"})
        EXPECT_EQ(billing::rechnungsDatumNormalisiert(dienste.common, getippt),
                  billing::behandlungsDatum(dienste.common, getippt, "", std::nullopt).text4)
            << getippt;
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

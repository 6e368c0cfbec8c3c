// The invoice number and tax number files byte for byte, the number text and its place in an
// invoice head.
#include "billing/number_files.hpp"
#include "store/common.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <sys/stat.h>
#include <utility>

using namespace velorin;
using billing::Nummern;
using billing::RechNrLesen;

namespace {

struct NumberFiles : ::testing::Test, test::DiensteMitCommon {
    test::TempDir dir;
    std::string rechnr() const { return dir.file(billing::kRechNrDatei); }
    std::string steuernr() const { return dir.file(billing::kSteuerNrDatei); }
};

TEST_F(NumberFiles, InvoiceNumberFileBothWays) {
    const struct {
        std::int32_t nummer, position;
        const char* bytes;
    } faelle[] = {
        {1234, 64, " 1234 , 64 \r\n"},
        {0, 0, " 0 , 0 \r\n"},
        {99999998, 64, " 99999998 , 64 \r\n"}, // the next invoice fills the eight digits
    };
    for (const auto& f : faelle) {
        Nummern n;
        n.RECHNUNGS_NR = f.nummer;
        n.RECHNR_POSITION = f.position;
        ASSERT_TRUE(billing::RechNr_Schreiben(common, n, rechnr()));
        EXPECT_EQ(dir.read(billing::kRechNrDatei), f.bytes);
        Nummern gelesen;
        gelesen.RECHNUNGS_NR = 99;
        gelesen.RECHNR_POSITION = 99;
        EXPECT_EQ(billing::RechNr_Lesen(gelesen, rechnr()), RechNrLesen::Gelesen);
        EXPECT_EQ(gelesen.RECHNUNGS_NR, f.nummer);
        EXPECT_EQ(gelesen.RECHNR_POSITION, f.position);
    }
}

TEST_F(NumberFiles, MissingShortAndDamagedFiles) {
    Nummern n;
    n.RECHNUNGS_NR = 7;
    n.RECHNR_POSITION = 3;
    EXPECT_EQ(billing::RechNr_Lesen(n, rechnr()), RechNrLesen::Fehlt);
    EXPECT_EQ(n.RECHNUNGS_NR, 7);
    EXPECT_EQ(n.RECHNR_POSITION, 3);

    dir.write(billing::kRechNrDatei, "17\r\n"); // one number: the number alone
    EXPECT_EQ(billing::RechNr_Lesen(n, rechnr()), RechNrLesen::Gelesen);
    EXPECT_EQ(n.RECHNUNGS_NR, 17);
    EXPECT_EQ(n.RECHNR_POSITION, 3);

    // Numbers from which no invoice number follows that the head's number box can hold (below
    // 1 or past its eight digits) read as unreadable too.
    for (const char* kaputt :
         {"", "\r\n", "abc , 5 \r\n", "12x , 5\r\n", " 99999999999 , 1 \r\n", "-1 , 64 \r\n",
          "-5 , 13 \r\n", " 2147483647 , 13 \r\n", " 99999999 , 13 \r\n"}) {
        dir.write(billing::kRechNrDatei, kaputt);
        EXPECT_EQ(billing::RechNr_Lesen(n, rechnr()), RechNrLesen::Unlesbar) << kaputt;
        EXPECT_EQ(n.RECHNUNGS_NR, 17);
        EXPECT_EQ(n.RECHNR_POSITION, 3);
    }
}

// Exactly the lines the file is written with are lines of its format, the longest of them
// kRechNrZeileMax long; what the reader would also take (other spacing, one number, a line end
// missing or more after it) is not.
TEST_F(NumberFiles, LinesOfTheFormat) {
    const std::pair<std::int32_t, std::int32_t> faelle[] = {
        {1234, 64}, {0, 0}, {-1, 64}, {INT32_MIN, INT32_MIN}, {INT32_MAX, 0}};
    for (const auto& [nummer, position] : faelle) {
        const std::string zeile = billing::rechNrZeile(nummer, position);
        const auto gelesen = billing::rechNrZeileLesen(zeile);
        ASSERT_TRUE(gelesen) << zeile;
        EXPECT_EQ(gelesen->RECHNUNGS_NR, nummer);
        EXPECT_EQ(gelesen->RECHNR_POSITION, position);
        EXPECT_LE(zeile.size(), billing::kRechNrZeileMax);
    }
    EXPECT_EQ(billing::rechNrZeile(INT32_MIN, INT32_MIN).size(), billing::kRechNrZeileMax);
    for (const char* anders : {"", "124,10\r\n", " 124  , 10 \r\n", " 124 , 10 ", " 124 , 10 \n",
                               " 124 , 10 \r\n ", " 124 \r\n", "-0 , 0 \r\n", " 0124 , 10 \r\n",
                               " +1 , 0 \r\n", " 2147483648 , 0 \r\n", " 124 , 10 \r\n\r\n"})
        EXPECT_FALSE(billing::rechNrZeileLesen(anders)) << anders;
}

TEST_F(NumberFiles, AFailedWriteEndsInTheErrorExitAndKeepsTheOldFile) {
    dir.write(billing::kRechNrDatei, " 5 , 0 \r\n");
    ::chmod(rechnr().c_str(), 0444);
    Nummern n;
    n.RECHNUNGS_NR = 6;
    const store::BusyHold busy(common);
    EXPECT_FALSE(billing::RechNr_Schreiben(common, n, rechnr()));
    EXPECT_TRUE(common.beschaeftigt()); // the step keeps its guard past the message
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler ", 0), 0u);
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 5 , 0 \r\n");
}

TEST_F(NumberFiles, NumberText) {
    Nummern n;
    n.RECHNUNGS_NR = 125;
    billing::RechNr_Text(n, "03.02.11");
    EXPECT_EQ(n.RECHNR_JAHR, "11");
    EXPECT_EQ(n.RECHNR_TEXT, "125");
    EXPECT_EQ(billing::nummernText(n, n.RECHNR_JAHR), "125-11");
    EXPECT_EQ(billing::nummernText(n, "  "), "125-");
    n.RECHNUNGS_NR = -1;
    billing::RechNr_Text(n, "03.02.11");
    EXPECT_EQ(billing::nummernText(n, n.RECHNR_JAHR), "-1-11");
}

TEST_F(NumberFiles, NumberTextWrittenIntoTheHead) {
    const struct {
        const char* kopf;
        std::int32_t position;
        const char* neu;
    } faelle[] = {
        {"ABCDEFGHIJ", 2, "AB125-11IJ"},
        {"ABCDEFGHIJ", 8, "ABCDEFGH125-11"},
        {"ABCDEFGHIJ", 20, "ABCDEFGHIJ125-11"},
        {"ABCDEFGHIJ", 0, "125-11GHIJ"},
        {"ABCDEFGHIJ", -3, "125-11GHIJ"},
        // A line break counts two characters, as the head box counts them.
        {"AB\r\nCDEFGHIJKL", 4, "AB\r\n125-11IJKL"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(billing::nummerInKopf(f.kopf, f.position, "125-11"), f.neu) << f.position;
}

TEST_F(NumberFiles, TaxNumberFileBothWays) {
    const struct {
        const char* steuer;
        const char* bytes;
    } faelle[] = {
        {"", "\r\n"},
        {"St.-Nr. 12/345/67890", "St.-Nr. 12/345/67890\r\n"},
        {"Finanzamt Mitte, St.-Nr. 12/345", "\"Finanzamt Mitte, St.-Nr. 12/345\"\r\n"},
        {"Stra\xdf"
         "e 5",
         "Stra\xdf"
         "e 5\r\n"},
    };
    for (const auto& f : faelle) {
        Nummern n;
        n.STEUER_NR = f.steuer;
        ASSERT_TRUE(billing::SteuerNr_Schreiben(common, n, steuernr()));
        EXPECT_EQ(dir.read(billing::kSteuerNrDatei), f.bytes);
        Nummern gelesen;
        gelesen.STEUER_NR = "alt";
        EXPECT_TRUE(billing::SteuerNr_Lesen(gelesen, steuernr()));
        EXPECT_EQ(gelesen.STEUER_NR, f.steuer);
    }
    // A line written elsewhere: its first item, trimmed; a missing file keeps the value.
    dir.write(billing::kSteuerNrDatei, "   12/345 , Rest\r\nzweite\r\n");
    Nummern n;
    EXPECT_TRUE(billing::SteuerNr_Lesen(n, steuernr()));
    EXPECT_EQ(n.STEUER_NR, "12/345");
    n.STEUER_NR = "bleibt";
    EXPECT_FALSE(billing::SteuerNr_Lesen(n, dir.file("FEHLT.MED")));
    EXPECT_EQ(n.STEUER_NR, "bleibt");
    EXPECT_FALSE(billing::steuerNrZeichenErlaubt('"'));
    EXPECT_TRUE(billing::steuerNrZeichenErlaubt(','));
}

// A tax line with a double quote and a comma, as an older build wrote it in quotes, reads whole;
// a quoted item followed by another, or a line not closed by a quote, reads as it always did.
TEST_F(NumberFiles, TaxNumberFileWithAQuoteInside) {
    const struct {
        const char* bytes;
        const char* steuer;
    } faelle[] = {
        {"\"Steuernummer \"12/345/67890\", Finanzamt Freiburg\"\r\n",
         "Steuernummer \"12/345/67890\", Finanzamt Freiburg"},
        {"\"\"12/345\", Finanzamt\"\r\n", "\"12/345\", Finanzamt"},
        {"\"Nr. \"12/345\" , Freiburg\"  \r\n", "Nr. \"12/345\" , Freiburg"},
        {"\"Finanzamt Mitte, 12/345\" , \"Rest\"\r\n", "Finanzamt Mitte, 12/345"},
        {"\"Nr. \"12/345\" Rest\r\n", "Nr."},
        {"\"ohne Ende, 12/345\r\n", "ohne Ende, 12/345"},
    };
    for (const auto& f : faelle) {
        dir.write(billing::kSteuerNrDatei, f.bytes);
        Nummern n;
        EXPECT_TRUE(billing::SteuerNr_Lesen(n, steuernr()));
        EXPECT_EQ(n.STEUER_NR, f.steuer) << f.bytes;
    }
}

} // namespace

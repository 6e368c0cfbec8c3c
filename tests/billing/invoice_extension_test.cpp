// Extending an invoice: the old sum of the invoice text, the question about an old debt or
// credit, the cut of the closing rule and total line, and the new block.
#include "billing/fee_schedules.hpp"
#include "billing/invoice_booking.hpp"
#include "billing/invoice_extension.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velorin;

namespace {

const std::string kRegel(72, '-');

// A booked invoice of 357 characters: head, one fee of 45.00, rule and total line.
std::string gebucht() {
    std::string kopf = "Naturheilpraxis Muster        Rechnung Nr. 7 vom 16.12.11\r\n\r\n";
    const std::string zeile = billing::gebuehrenZeile("01", "Erstanamnese", "45.00") + "\r\n";
    const std::string schluss = kRegel + "\r\n" + billing::summenZeile({45000}) + "\r\n";
    kopf += std::string(357 - kopf.size() - zeile.size() - schluss.size() - 2, 'x') + "\r\n";
    return kopf + zeile + schluss;
}

const std::vector<std::string> kAkupunktur{billing::gebuehrenZeile("03", "Akupunktur", "30.00")};

// The balance against the old sum of 45.00, extended by 30.00.
TEST(Ergaenzen, BalanceAndQuestion) {
    ASSERT_EQ(gebucht().size(), 357u);
    const struct {
        const char* saldo;
        bool frage;
        const char* teil; // names the difference, the total and the balance with it
        const char* ja;
        const char* nein;
    } faelle[] = {
        {"45.00", false, "", "75.00", "75.00"},
        {"60", true, "von 15.00 enthalten", "90.00", "75.00"},
        {"40", true, "Guthaben von 5.00 enthalten", "70.00", "75.00"},
        {"0.00", true, "Guthaben von 45.00 enthalten", "30.00", "75.00"},
        {"", false, "", "75.00", "75.00"},
    };
    for (const auto& f : faelle) {
        const billing::Ergaenzung e = billing::ergaenzen(gebucht(), f.saldo, kAkupunktur, 0);
        SCOPED_TRACE(f.saldo);
        EXPECT_FALSE(e.abgelehnt);
        EXPECT_EQ(e.T, "75.00");
        EXPECT_EQ(e.frage.has_value(), f.frage);
        if (f.frage) {
            EXPECT_NE(e.frage->find(f.teil), std::string::npos) << *e.frage;
            EXPECT_NE(e.frage->find("75.00"), std::string::npos);
            EXPECT_NE(e.frage->find(std::string(f.ja) + " ."), std::string::npos);
            EXPECT_NE(e.frage->find("\n\r"), std::string::npos);
        }
        EXPECT_EQ(f.frage ? e.mitDifferenz : e.ohneDifferenz, f.ja);
        EXPECT_EQ(e.ohneDifferenz, f.nein);
        EXPECT_EQ(e.text.size(), 421u);
        EXPECT_TRUE(e.text.ends_with("Rechnungsbetrag   75.00\r\n"));
        EXPECT_EQ(e.text.substr(0, 220), gebucht().substr(0, 220));
    }
}

// A part payment leaves the balance below the invoice: the credit question names what was
// paid, and its default button is Yes, so that Enter keeps the balance as paid (34.50 owed of
// 55.00, 20.00 added: 54.50, where No would charge the 20.50 paid again). The remaining-debt
// question has Yes as its default too: Enter keeps an old debt that is recorded nowhere else
// (60.00 owed of 55.00, 20.00 added: 80.00, where No would leave 75.00 and drop the 5.00).
TEST(Ergaenzen, EnterKeepsAPartPaymentAsPaidAndAnOldDebtAsOwed) {
    const std::string rechnung = billing::gebuehrenZeile("01", "Erstanamnese", "55.00") + "\r\n" +
                                 kRegel + "\r\n" + billing::summenZeile({55000}) + "\r\n";
    const std::vector<std::string> neu{billing::gebuehrenZeile("02", "Beratung", "20.00")};
    const billing::Ergaenzung bezahlt = billing::ergaenzen(rechnung, "34.50", neu, 0);
    ASSERT_TRUE(bezahlt.frage);
    EXPECT_NE(bezahlt.frage->find("ein altes Guthaben von 20.50 enthalten"), std::string::npos);
    EXPECT_EQ(bezahlt.stil, store::kStyleQuestion);
    EXPECT_EQ(bezahlt.mitDifferenz, "54.50");
    EXPECT_EQ(bezahlt.ohneDifferenz, "75.00");

    const billing::Ergaenzung restschuld = billing::ergaenzen(rechnung, "60.00", neu, 0);
    ASSERT_TRUE(restschuld.frage);
    EXPECT_NE(restschuld.frage->find("alte Restschuld"), std::string::npos);
    EXPECT_EQ(restschuld.stil, store::kStyleQuestion);
    EXPECT_EQ(restschuld.mitDifferenz, "80.00");
    EXPECT_EQ(restschuld.ohneDifferenz, "75.00");
}

// The old sum: exact, every line but total lines; numbers that are no amounts count nothing.
TEST(Ergaenzen, OldSum) {
    std::string text = billing::gebuehrenZeile("01", "Beratung", "25.00") + "\r\n" +
                       billing::gebuehrenZeile("02", "Test", "20.40") + "   16.12.11\r\n" +
                       billing::gebuehrenZeile("03", "Tee", "9.90") + "\r\n";
    EXPECT_EQ(billing::OP_KONTROLLE(text), store::Betrag{55300});
    const auto e = billing::ergaenzen(text, "55.30", kAkupunktur, 1);
    EXPECT_FALSE(e.frage);
    EXPECT_EQ(e.ohneDifferenz, "85.30");
    EXPECT_NE(e.text.find(std::string(72, '_')), std::string::npos);

    for (const char* kopf : {"0711 123", "70173 St", "16.12.11", "--------", "12345.6x"}) {
        const std::string zeile = std::string(54, ' ') + kopf + "\r\n";
        EXPECT_EQ(billing::OP_KONTROLLE(zeile + text), store::Betrag{55300}) << kopf;
    }
    // A total line in the text is never counted.
    EXPECT_EQ(billing::OP_KONTROLLE(gebucht()), store::Betrag{45000});
}

// Old lines are read as booking reads them, whatever the decimals of their prices: an invoice
// booked with 25.00 and 7 (32.00) extended by 30.00 asks nothing and totals 62.00.
TEST(Ergaenzen, OldLinesAsBookingReadsThem) {
    const std::vector<std::string> preise = {"25.00", "7", "12.5", "3.333"};
    std::string text;
    for (const std::string& p : preise)
        text += billing::gebuehrenZeile("01", "Beratung", p) + "\r\n";
    store::Betrag gebucht;
    for (const std::string& p : preise)
        gebucht += billing::zeilenBetrag(billing::gebuehrenZeile("01", "Beratung", p));
    EXPECT_EQ(billing::OP_KONTROLLE(text), gebucht);

    const std::string rechnung = billing::gebuehrenZeile("01", "Beratung", "25.00") + "\r\n" +
                                 billing::gebuehrenZeile("02", "Tee", "7") + "\r\n" + kRegel +
                                 "\r\n" + billing::summenZeile({32000}) + "\r\n";
    const auto e = billing::ergaenzen(rechnung, "32.00", kAkupunktur, 0);
    EXPECT_FALSE(e.frage);
    EXPECT_EQ(e.ohneDifferenz, "62.00");
    EXPECT_TRUE(e.text.ends_with("\r\n" + std::string(38, ' ') + "Rechnungsbetrag   62.00\r\n"))
        << e.text;
}

// The cut: only a closing rule with its total line goes; trailing empty lines do not hide
// them, and a character after the total line keeps the text whole.
TEST(Ergaenzen, CutWithoutLoss) {
    const std::string g = gebucht();
    EXPECT_EQ(billing::ohneAbschluss(g), g.substr(0, 220));
    EXPECT_EQ(billing::ohneAbschluss(g + "\r\n"), g.substr(0, 220));
    EXPECT_EQ(billing::ohneAbschluss(g + "x"), g + "x\r\n");
    EXPECT_EQ(billing::ohneAbschluss("kurz"), "kurz\r\n");

    const auto e = billing::ergaenzen(g + "x", "45.00", kAkupunktur, 0);
    EXPECT_FALSE(e.frage);
    EXPECT_TRUE(e.text.starts_with(g + "x\r\n"));
    EXPECT_TRUE(e.text.ends_with("Rechnungsbetrag   75.00\r\n"));

    // A balance text beyond 9 characters is refused.
    EXPECT_TRUE(billing::ergaenzen(g, "9999999.00", kAkupunktur, 0).abgelehnt);
}

} // namespace

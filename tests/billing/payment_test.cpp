// Payments against the open balance of the patient card: booking, the two ways out of the
// payment mode, a booked payment stored at once, ending it without booking, and the balance
// that would not fit its field.
#include "billing/payment.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace velorin;
using billing::Buchung;

namespace {

class Felder : public billing::ZahlungsFelder {
  public:
    std::string zahlung() const override { return zahlungText; }
    void setZahlung(const std::string& t) override { zahlungText = t; }
    void modusZeigen(bool an) override { modus = an ? "OffnPost" : "Zahlung"; }
    void zahlungFokus() override { fokus = "Text20"; }
    void saldoFokus() override { fokus = "Text19"; }

    std::string zahlungText, modus = "Zahlung", fokus;
};

// The patient table with the cards "Muster" and "Beispiel", on the first; the balance is its
// column schulden.
struct PaymentTest : ::testing::Test, test::DiensteMitCommon {
    test::TempDir dir;
    store::TableFileLog log;
    store::TableBinding karten{common, log};
    std::int16_t ZAHLUNG_MODUS = 0;
    Felder felder;
    billing::Zahlung zahlung{common, karten, ZAHLUNG_MODUS, felder};

    PaymentTest() {
        EXPECT_TRUE(karten.open(dir.file(store::kPatientenDatei), store::kKartei,
                                store::TableBinding::Sharing::Exclusive));
        for (const char* name : {"Muster", "Beispiel"}) {
            karten.addNew();
            karten.setValue(store::karteiSpalten::name, name);
            karten.updateRecord();
        }
        EXPECT_TRUE(karten.moveFirst());
    }
    std::string saldo() const { return karten.value(store::karteiSpalten::schulden); }
    bool kartenGeaendert() const {
        for (int i = 0; i < static_cast<int>(store::kKartei.columns.size()); ++i)
            if (karten.changed(i)) return true;
        return false;
    }
    // The stored values of a column, read past the binding after it is closed.
    std::vector<std::optional<std::string>> gespeichert(int spalte) {
        karten.close();
        store::TableBinding datei(common, log);
        EXPECT_TRUE(datei.open(dir.file(store::kPatientenDatei), store::kKartei,
                               store::TableBinding::Sharing::Shared));
        return datei.columnValues(spalte);
    }

    void setSaldo(const char* text) { karten.setValue(store::karteiSpalten::schulden, text); }
};

TEST(Payment, NewBalances) {
    const struct {
        const char* saldo;
        const char* zahlung;
        Buchung::Art art;
        const char* neu;
    } faelle[] = {
        {"75.00", "30.5", Buchung::Art::Gebucht, "44.50"},
        {"44.50", "50", Buchung::Art::Gebucht, "-5.50"},
        // No plain amount (a third decimal, a second point), the payment or the balance.
        {"10", "3.333", Buchung::Art::Unklar, ""},
        {"120.00", "1.000.50", Buchung::Art::Unklar, ""},
        {"1.000", "5", Buchung::Art::Unklar, ""},
        {"1.000", "", Buchung::Art::Nichts, ""},
        {"", "20", Buchung::Art::Gebucht, "-20.00"},
        {"45.00", "45", Buchung::Art::Gebucht, "0.00"},
        {"5", "-10", Buchung::Art::Gebucht, "15.00"},
        {"75.00", "", Buchung::Art::Nichts, ""},
        {"75.00", "abc", Buchung::Art::Nichts, ""},
        // The balance keeps its 9 characters: one more is refused.
        {"99999.99", "-0.01", Buchung::Art::Gebucht, "100000.00"},
        {"999999.99", "-0.01", Buchung::Art::ZuGross, ""},
        {"-99999.99", "0.01", Buchung::Art::ZuGross, ""},
    };
    for (const auto& f : faelle) {
        const Buchung b = billing::zahlungBuchen(f.saldo, f.zahlung);
        EXPECT_EQ(b.art, f.art) << f.saldo << " " << f.zahlung;
        EXPECT_EQ(b.saldo, f.neu) << f.saldo << " " << f.zahlung;
    }
}

// The worked example: 75.00, a payment typed as 30,5 and Enter; then 50 more by the panel.
TEST_F(PaymentTest, PaymentModeBooksByEnterAndByThePanel) {
    setSaldo("75.00");
    zahlung.panelKlick();
    EXPECT_EQ(ZAHLUNG_MODUS, 1);
    EXPECT_EQ(felder.modus, "OffnPost");
    EXPECT_EQ(felder.fokus, "Text20");
    felder.zahlungText = std::string("30") + static_cast<char>(billing::betragZeichen(',')) + "5";
    zahlung.enter();
    EXPECT_EQ(saldo(), "44.50");
    EXPECT_EQ(felder.zahlungText, "");
    EXPECT_EQ(ZAHLUNG_MODUS, 0);
    EXPECT_EQ(felder.modus, "Zahlung");
    EXPECT_EQ(felder.fokus, "Text19");

    zahlung.panelKlick();
    felder.zahlungText = "50";
    zahlung.panelKlick();
    EXPECT_EQ(saldo(), "-5.50");
    EXPECT_EQ(ZAHLUNG_MODUS, 0);
    EXPECT_EQ(felder.fokus, "Text19");
}

// While another step runs (a booking lets events through), the panel and Enter only beep: the
// mode stays, nothing is booked or stored, the payment stays typed.
TEST_F(PaymentTest, NothingIsBookedWhileAStepRuns) {
    setSaldo("20.00");
    zahlung.panelKlick();
    felder.zahlungText = "5";
    const store::BusyHold busy(common);
    zahlung.enter();
    zahlung.panelKlick();
    EXPECT_EQ(services.beeps, 2);
    EXPECT_EQ(ZAHLUNG_MODUS, 1);
    EXPECT_EQ(saldo(), "20.00");
    EXPECT_EQ(felder.zahlungText, "5");
    EXPECT_EQ(karten.field(store::karteiSpalten::schulden), std::nullopt);
}

TEST_F(PaymentTest, EmptyEnterAndEndingWithoutBooking) {
    setSaldo("20.00");
    zahlung.panelKlick();
    zahlung.enter(); // nothing typed: nothing booked, the mode ends
    EXPECT_EQ(ZAHLUNG_MODUS, 0);
    EXPECT_EQ(saldo(), "20.00");

    zahlung.panelKlick();
    felder.zahlungText = "5";
    zahlung.beenden(); // the payment stays typed, unbooked
    EXPECT_EQ(ZAHLUNG_MODUS, 0);
    EXPECT_EQ(felder.modus, "Zahlung");
    EXPECT_EQ(saldo(), "20.00");
    EXPECT_EQ(felder.zahlungText, "5");
    zahlung.panelKlick();
    zahlung.panelKlick(); // entered again and left: now it is booked
    EXPECT_EQ(saldo(), "15.00");

    zahlung.panelKlick();
    felder.zahlungText = "7";
    zahlung.karteGewechselt(); // another card: the payment is dropped
    EXPECT_EQ(ZAHLUNG_MODUS, 0);
    EXPECT_EQ(felder.zahlungText, "");
    EXPECT_EQ(saldo(), "15.00");
}

// Joined to the card index's table: a move to another card ends the payment mode after the card
// index's own step on the move; a reposition on the same card leaves the payment typed; the
// join ends when it goes.
TEST_F(PaymentTest, AMoveToAnotherCardEndsThePaymentMode) {
    std::vector<int> karteiSchritte; // the mode each step of the card index saw
    karten.onReposition = [&] { karteiSchritte.push_back(ZAHLUNG_MODUS); };
    std::optional<billing::Kartenwechsel> wechsel;
    wechsel.emplace(karten, common, ZAHLUNG_MODUS, felder);

    ASSERT_TRUE(karten.moveFirst());
    setSaldo("20.00");
    zahlung.panelKlick();
    felder.zahlungText = "5";
    ASSERT_TRUE(karten.setBookmark(*karten.bookmark())); // the same card
    EXPECT_EQ(ZAHLUNG_MODUS, 1);
    EXPECT_EQ(felder.zahlungText, "5");

    ASSERT_TRUE(karten.moveNext());
    EXPECT_EQ(ZAHLUNG_MODUS, 0);
    EXPECT_EQ(felder.modus, "Zahlung");
    EXPECT_EQ(felder.zahlungText, "");
    EXPECT_EQ(saldo(), ""); // Beispiel's; Muster's stays unbooked
    EXPECT_EQ(karteiSchritte, (std::vector<int>{0, 1, 1}));

    // Gone, the join leaves the card index's own step in place and the mode alone.
    wechsel.reset();
    zahlung.panelKlick();
    ASSERT_TRUE(karten.movePrevious());
    EXPECT_EQ(saldo(), "20.00");
    EXPECT_EQ(ZAHLUNG_MODUS, 1);
    EXPECT_EQ(karteiSchritte, (std::vector<int>{0, 1, 1, 1}));
}

// A payment is stored when it is booked, by Enter or by the panel, as an invoice is: on a
// stored card the balance alone, so that the card's other edits still wait for its question,
// whose No then drops them and nothing of the payment. A card being entered is stored with its
// name; without a name nothing is written and the balance waits with the card.
TEST_F(PaymentTest, ABookedPaymentIsStoredAtOnce) {
    namespace spalte = store::karteiSpalten;
    setSaldo("120.00");
    ASSERT_TRUE(karten.updateRecord());
    karten.setValue(spalte::telefonp, "089 999");
    zahlung.panelKlick();
    felder.zahlungText = "100";
    zahlung.enter();
    zahlung.panelKlick();
    felder.zahlungText = "5";
    zahlung.panelKlick();
    EXPECT_FALSE(karten.changed(spalte::schulden));
    EXPECT_TRUE(karten.changed(spalte::telefonp));
    karten.discard(); // the save question's No
    EXPECT_EQ(saldo(), "15.00");

    // A new card: the payment stores it whole with the name typed.
    karten.addNew();
    karten.setValue(spalte::name, "Neu");
    zahlung.panelKlick();
    felder.zahlungText = "10";
    zahlung.enter();
    EXPECT_FALSE(karten.eof());
    EXPECT_EQ(karten.value(spalte::name), "Neu");
    EXPECT_FALSE(kartenGeaendert());
    EXPECT_EQ(karten.recordCount(), 3);

    // The file, read past the binding.
    karten.close();
    store::TableBinding datei(common, log);
    ASSERT_TRUE(datei.open(dir.file(store::kPatientenDatei), store::kKartei,
                           store::TableBinding::Sharing::Shared));
    EXPECT_EQ(datei.columnValues(spalte::schulden),
              (std::vector<std::optional<std::string>>{"15.00", std::nullopt, "-10.00"}));
    EXPECT_EQ(datei.columnValues(spalte::telefonp),
              (std::vector<std::optional<std::string>>(3, std::nullopt)));
}

TEST_F(PaymentTest, ABalanceTooLongIsRefusedBeforeAnythingChanges) {
    setSaldo("999999.99");
    zahlung.panelKlick();
    felder.zahlungText = "-1";
    zahlung.enter();
    zahlung.panelKlick();
    ASSERT_EQ(services.texts(),
              (std::vector<std::string>{billing::kBetragZuGross, billing::kBetragZuGross}));
    EXPECT_EQ(services.messages[0].style, store::kStyleWarning);
    EXPECT_EQ(ZAHLUNG_MODUS, 1);
    EXPECT_EQ(saldo(), "999999.99");
    EXPECT_EQ(felder.zahlungText, "-1");
}

// A payment is money on a patient's card: it is booked only where the card has a name. On a
// card with none, neither stored nor typed (a new card, or a stored row without one, as
// "&Neuer Patient" leaves it), it is refused before anything changes: a nameless row holding a
// balance would hand it to the next new patient. With a name typed there, the card is stored
// whole with it.
TEST_F(PaymentTest, APaymentIsBookedOnlyOnACardWithAName) {
    namespace spalte = store::karteiSpalten;
    using Werte = std::vector<std::optional<std::string>>;
    for (const bool gespeicherteZeile : {false, true}) {
        SCOPED_TRACE(gespeicherteZeile ? "a stored row without a name" : "a new card");
        karten.moveLast();
        karten.addNew();
        if (gespeicherteZeile) {
            ASSERT_TRUE(karten.updateRecord());
            karten.moveLast();
        }
        const long zeilen = karten.recordCount();
        services.messages.clear();
        karten.setValue(spalte::vorname, "Hans");
        zahlung.panelKlick();
        felder.zahlungText = "7";
        zahlung.enter();
        EXPECT_EQ(services.texts(), (std::vector<std::string>{billing::kZahlungOhneName}));
        EXPECT_EQ(saldo(), "");
        EXPECT_EQ(felder.zahlungText, "7");
        EXPECT_EQ(karten.recordCount(), zeilen);

        // A name of blanks is no name.
        karten.setValue(spalte::name, "   ");
        zahlung.enter();
        EXPECT_EQ(services.texts(), (std::vector<std::string>(2, billing::kZahlungOhneName)));
        EXPECT_EQ(saldo(), "");
        EXPECT_EQ(felder.zahlungText, "7");
        EXPECT_EQ(karten.recordCount(), zeilen);

        karten.setValue(spalte::name, "Zeh");
        zahlung.enter();
        EXPECT_EQ(services.messages.size(), 2u);
        EXPECT_EQ(saldo(), "-7.00");
        EXPECT_FALSE(kartenGeaendert());
        EXPECT_EQ(karten.value(spalte::name), "Zeh");
        EXPECT_EQ(karten.recordCount(), gespeicherteZeile ? zeilen : zeilen + 1);
    }
    EXPECT_EQ(gespeichert(spalte::name), (Werte{"Muster", "Beispiel", "Zeh", "Zeh"}));
    EXPECT_EQ(gespeichert(spalte::schulden), (Werte{std::nullopt, std::nullopt, "-7.00", "-7.00"}));
}

// What the payment takes for the card's name is its row's, where the row is stored with one:
// a stored name of blanks is none (the name box shows it trimmed, empty), so the payment is
// refused; a stored name whose box was emptied is still the card's, so the balance alone is
// written, the name stays stored and the emptied box stays pending for the card's own store.
TEST_F(PaymentTest, TheNameIsTheStoredRowsWhereItHasOne) {
    namespace spalte = store::karteiSpalten;
    using Werte = std::vector<std::optional<std::string>>;
    // Beispiel stored with a name of blanks, shown trimmed.
    karten.moveLast();
    karten.setValue(spalte::name, "   ");
    ASSERT_TRUE(karten.updateRecord());
    karten.setValue(spalte::name, "");
    setSaldo("40.00");
    zahlung.panelKlick();
    felder.zahlungText = "10";
    zahlung.enter();
    EXPECT_EQ(services.texts(), (std::vector<std::string>{billing::kZahlungOhneName}));
    EXPECT_EQ(saldo(), "40.00");
    EXPECT_EQ(felder.zahlungText, "10");
    karten.discard();

    // Muster's name box emptied, with the street typed too.
    karten.moveFirst();
    setSaldo("25.00");
    ASSERT_TRUE(karten.updateRecord());
    karten.setValue(spalte::name, "");
    karten.setValue(spalte::strasse, "Weg 1");
    services.messages.clear();
    felder.zahlungText = "10";
    zahlung.enter();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(saldo(), "15.00");
    EXPECT_EQ(felder.zahlungText, "");
    EXPECT_FALSE(karten.changed(spalte::schulden));
    EXPECT_EQ(karten.value(spalte::name), "");
    EXPECT_TRUE(karten.changed(spalte::name));
    EXPECT_TRUE(karten.changed(spalte::strasse));
    EXPECT_EQ(gespeichert(spalte::name), (Werte{"Muster", "   "}));
    EXPECT_EQ(gespeichert(spalte::schulden), (Werte{"15.00", std::nullopt}));
    EXPECT_EQ(gespeichert(spalte::strasse), (Werte{std::nullopt, std::nullopt}));
}

// An amount is booked only as typed. "1.000,50" typed key by key shows as "1.000.50" (the
// comma becomes a point, no key is refused), as it shows pasted; that text, "1.000" and "10,505"
// would be read as 1.00, 1.00 and 10.50: Enter and the panel refuse each with one message that
// shows the form to use, book and store nothing, and leave the text and the payment mode as they
// were. A balance that is no plain amount is not taken a payment off either, and Enter in the
// balance box tells it. Then "1000,50" is booked as 1000.50.
TEST_F(PaymentTest, AnAmountIsBookedOnlyAsTyped) {
    namespace spalte = store::karteiSpalten;
    const auto getippt = [](std::string_view tasten) {
        std::string text;
        for (const char c : tasten)
            text += static_cast<char>(billing::betragZeichen(static_cast<unsigned char>(c)));
        return text;
    };
    setSaldo("120.00");
    ASSERT_TRUE(karten.updateRecord());
    for (const char* eingabe : {"1.000,50", "1.000", "10,505", "3.333", "12,50 EUR"}) {
        SCOPED_TRACE(eingabe);
        const std::string text = getippt(eingabe);
        EXPECT_EQ(billing::betragEinfuegung(eingabe), text);
        services.messages.clear();
        zahlung.panelKlick();
        felder.zahlungText = text;
        zahlung.enter();
        zahlung.panelKlick();
        EXPECT_EQ(services.texts(),
                  (std::vector<std::string>(2, store::betragUnklarMeldung(text))));
        EXPECT_NE(services.messages[0].text.find("1000,50"), std::string::npos);
        EXPECT_EQ(saldo(), "120.00");
        EXPECT_FALSE(karten.changed(spalte::schulden));
        EXPECT_EQ(felder.zahlungText, text);
        EXPECT_EQ(ZAHLUNG_MODUS, 1);
        zahlung.beenden();
    }
    EXPECT_EQ(services.beeps, 0);

    // A balance typed as "1.000,50" is neither read for a payment nor passed by Enter.
    services.messages.clear();
    setSaldo(getippt("1.000,50").c_str());
    zahlung.saldoEnter();
    zahlung.panelKlick();
    felder.zahlungText = "5";
    zahlung.enter();
    EXPECT_EQ(services.texts(),
              (std::vector<std::string>(2, store::betragUnklarMeldung("1.000.50"))));
    EXPECT_EQ(saldo(), "1.000.50");
    EXPECT_EQ(felder.zahlungText, "5");
    setSaldo("120.00");
    zahlung.saldoEnter();
    EXPECT_EQ(services.messages.size(), 2u);

    felder.zahlungText = getippt("1000,50");
    zahlung.enter();
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(saldo(), "-880.50");
    EXPECT_EQ(gespeichert(spalte::schulden),
              (std::vector<std::optional<std::string>>{"-880.50", std::nullopt}));
}

} // namespace

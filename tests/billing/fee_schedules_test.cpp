// The fee schedules: the fee line, the number and price rules, the hints, and the commands
// over a schedule table in a temporary folder.
#include "billing/fee_schedules.hpp"
#include "store/common.hpp"
#include "store/table_files.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace velorin;
using store::TableBinding;
namespace spalte = store::hpgeburenSpalten;

namespace {

TEST(FeeLine, ColumnsOfTheLine) {
    const std::string beratung = billing::gebuehrenZeile("01", "Beratung", "25.00");
    ASSERT_EQ(beratung.size(), 62u);
    EXPECT_EQ(beratung.substr(0, 10), "01        ");
    EXPECT_EQ(beratung.substr(10, 8), "Beratung");
    EXPECT_EQ(beratung.substr(56, 5), "25.00"); // columns 57 to 61
    EXPECT_EQ(beratung[61], ' ');
    EXPECT_EQ(billing::zeilenBetrag(beratung), store::Betrag{25000});
    EXPECT_EQ(billing::zeilenNummer(beratung), "01");

    const std::string fuenf = billing::gebuehrenZeile(" 7 ", "", "5.00");
    EXPECT_EQ(fuenf.substr(10, 44), std::string(44, ' '));
    EXPECT_EQ(fuenf.substr(57, 4), "5.00"); // columns 58 to 61, two blanks after
    EXPECT_EQ(fuenf.substr(61), "  ");
    EXPECT_EQ(billing::zeilenBetrag(fuenf), store::Betrag{5000});

    const std::string gross = billing::gebuehrenZeile("E3", "Hausbesuch", "1234.50");
    EXPECT_EQ(gross.size(), 61u);
    EXPECT_EQ(gross.substr(54), "1234.50"); // columns 55 to 61
    EXPECT_EQ(billing::zeilenBetrag(gross), store::Betrag{1234500});

    const std::string bemerkung = billing::gebuehrenZeile("_Bemerk1", "Laborwerte folgen", "");
    EXPECT_EQ(bemerkung.size(), 54u);
    EXPECT_EQ(billing::zeilenBetrag(bemerkung), store::Betrag{});

    // Values wider than their columns are cut to them.
    const std::string lang = billing::gebuehrenZeile("123456789", std::string(50, 'x'), "12345678");
    EXPECT_EQ(lang.size(), 61u);
    EXPECT_EQ(lang.substr(0, 10), "12345678  ");
    EXPECT_EQ(lang.substr(54), "1234567");
}

TEST(FeeLine, NumberAndPriceRules) {
    const std::pair<const char*, const char*> nummern[] = {
        {"5", "05"},
        {"9.5", "09.5"},
        {"5.3", "05.3"},
        {"10", "10"},
        {"0", "0"},
        {"07", "07"},
        {"_Bemerk1", "_Bemerk1"},
        {" 3 ", "03"},
        {"5.123456", "5.123456"}, // it would not keep 8 characters
        {"9.9999", "09.9999"},    // below 10 as typed, not rounded up to 10
        {"9.99951", "09.99951"},
        {"10.0001", "10.0001"},
        {"", ""},
    };
    for (const auto& [ein, aus] : nummern)
        EXPECT_EQ(billing::nummernRegel(ein), aus) << ein;

    // A price that is no plain amount is refused as it stands, never read as another amount.
    const struct {
        const char* nummer;
        const char* preis;
        bool abgelehnt;
        const char* text;
        bool unklar;
    } preise[] = {
        {"01", "25", false, "25.00", false},        {"01", "12.5", false, "12.50", false},
        {"01", "", false, "0.00", false},           {"_B", "25", false, "", false},
        {"01", "9999.99", false, "9999.99", false}, {"01", "10000", true, "10000", false},
        {"01", "123456", true, "123456", false},    {"01", "1.005", true, "1.005", true},
        {"01", "1.000.", true, "1.000.", true},     {"01", "10.505", true, "10.505", true},
        {"01", "1.5.5", true, "1.5.5", true},       {"_B", "1.000.", false, "", false},
    };
    for (const auto& p : preise) {
        const billing::Preis r = billing::preisRegel(p.nummer, p.preis);
        EXPECT_EQ(r.abgelehnt, p.abgelehnt) << p.preis;
        EXPECT_EQ(r.text, p.text) << p.preis;
        EXPECT_EQ(r.unklar, p.unklar) << p.preis;
    }
}

TEST(FeeLine, HintsAndFieldMoves) {
    // The currency suffix of the start date: DM up to 2001, EUR from 2002.
    for (const auto& [jahr, erwartet] :
         {std::pair{2001, "(Betrag in DM)"}, std::pair{2002, "(Betrag in EUR)"}}) {
        test::DiensteMitCommon dienste;
        dienste.services.date = {jahr, 12, 31};
        dienste.common.DATUM_WAEHRUNG_SETZEN();
        EXPECT_EQ(billing::preisHinweis(dienste.common.WAEHRUNG),
                  std::string("Hier wird die Gebühr ") + erwartet +
                      " aktualisiert bzw. neu eingegeben");
    }
    EXPECT_STREQ(billing::listenHinweis(true, 1), "Bitte den Knopf GebührenListe betätigen!");
    EXPECT_STREQ(billing::listenHinweis(false, 1),
                 "Gebühren per DblClick in Rechnungsliste übertragen");
    EXPECT_STREQ(billing::listenHinweis(false, 0),
                 "Gebühren per Click auswählen und im blauen Feld bearbeiten");

    const struct {
        int box, taste;
        std::optional<int> ziel;
    } wege[] = {
        {1, 13, 2}, {1, 40, 2}, {1, 34, 2}, {1, 38, {}}, {1, 27, {}}, {2, 13, 3}, {2, 27, 1},
        {2, 33, 1}, {3, 13, 2}, {3, 40, 2}, {3, 34, {}}, {3, 38, 2},  {3, 27, 2}, {3, 65, {}},
    };
    for (const auto& w : wege)
        EXPECT_EQ(billing::gebuehrenFeldWechsel(w.box, w.taste), w.ziel) << w.box << " " << w.taste;
}

// The window as the commands see it.
class Fenster : public billing::GebuehrenFenster {
  public:
    void listeZeigen(const std::vector<std::string>& z) override {
        liste = z;
        markiert = -1;
    }
    void listeMarkieren(int index) override { markiert = index; }
    void werteZeigen() override {}
    void gebuehrenFreigeben(bool offen) override { frei = offen; }
    void ordnungFaerben(int ordnung) override { gefaerbt = ordnung; }
    void text1Fokus() override { ++fokus; }
    void setBusy(bool) override {}
    void warnen(const std::string& text) override { warnung = text; }

    std::vector<std::string> liste;
    int markiert = -1;
    bool frei = false;
    int gefaerbt = -1;
    int fokus = 0;
    std::string warnung;
};

struct Gebuehr {
    const char* nummer;
    const char* text;
    const char* preis;
};

struct FeeCommands : ::testing::Test, test::DiensteMitCommon {
    test::TempDir dir;
    store::TableFileLog log;
    billing::AbrechnungZustand z{common, log};
    Fenster fenster;
    billing::GebuehrenEreignisse ereignisse{common, z, fenster};

    billing::Gebuehren g() { return billing::Gebuehren(common, z, fenster); }
    std::string pfad(const char* name = "GEBUR1.sqlite") const { return dir.file(name); }

    // A schedule of these fees (nullptr: NULL), bound as the load step binds it.
    void ordnung(std::initializer_list<Gebuehr> gebuehren) {
        {
            TableBinding b(common, log);
            b.open(pfad(), store::kHpgeburen, TableBinding::Sharing::Shared);
            for (const Gebuehr& x : gebuehren) {
                b.addNew();
                if (x.nummer) b.setValue(spalte::gebhnr, x.nummer);
                if (x.text) b.setValue(spalte::gebtext, x.text);
                if (x.preis) b.setValue(spalte::gbhpreis, x.preis);
                b.updateRecord();
            }
        }
        ASSERT_TRUE(g().binden(0, pfad()));
    }

    std::string nummer() const { return z.Data1.value(spalte::gebhnr); }
    std::string text() const { return z.Data1.value(spalte::gebtext); }
    std::vector<std::string> nummern() {
        std::vector<std::string> n;
        for (const auto& v : z.Data1.columnValues(spalte::gebhnr))
            n.push_back(v.value_or("<null>"));
        return n;
    }
    // Clicks the list line of a number.
    void klicken(const std::string& nr) {
        for (std::size_t i = 0; i < z.liste.size(); ++i)
            if (billing::zeilenNummer(z.liste[i]) == nr)
                return g().listenKlick(static_cast<int>(i));
        FAIL() << nr;
    }
};

TEST_F(FeeCommands, ListLookupAndDuplicates) {
    ordnung({{"03", "Akupunktur", "30.00"},
             {"01", "Beratung", "25.00"},
             {"02", "Massage", "20.00"},
             {"", "leer", nullptr},
             {"02", "Massage (Teil)", "15.00"},
             {"_Bemerk1", "Bemerkung", nullptr}});
    EXPECT_TRUE(fenster.liste.empty()); // nothing listed before "&GebührenListe"
    g().listenKlick(0);
    EXPECT_EQ(fenster.warnung, billing::kErstGebuehrenListe);
    EXPECT_EQ(services.beeps, 1);

    g().gebuehrenListe();
    ASSERT_EQ(fenster.liste.size(), 5u); // the blank number is not listed
    EXPECT_EQ(billing::zeilenNummer(fenster.liste[0]), "01");
    EXPECT_EQ(billing::zeilenNummer(fenster.liste[4]), "_Bemerk1");
    EXPECT_EQ(nummer(), "03"); // back on the fee shown before
    EXPECT_FALSE(common.beschaeftigt());

    klicken("02");
    EXPECT_EQ(text(), "Massage");
    EXPECT_EQ(z.FINDE, "gebhnr = '02'");
    // A move to the second fee 02 selects the first matching line and goes back to the first.
    z.Data1.moveLast();
    z.Data1.movePrevious();
    EXPECT_EQ(text(), "Massage");
    EXPECT_EQ(fenster.markiert, 1);
}

TEST_F(FeeCommands, StoreNewFeeAndPriceRefused) {
    ordnung({{"01", "Beratung", "25.00"}});
    g().gebuehrenListe();
    g().neueGebuehr();
    g().neueGebuehr(); // the empty fee is reused
    EXPECT_EQ(nummern(), (std::vector<std::string>{"01", "<null>"}));
    z.Data1.setValue(spalte::gebhnr, "5");
    g().nummerVerlassen();
    z.Data1.setValue(spalte::gebtext, " Massage ");
    g().textVerlassen();
    z.Data1.setValue(spalte::gbhpreis, "20");
    g().speichern();
    EXPECT_EQ(nummern(), (std::vector<std::string>{"01", "05"}));
    EXPECT_EQ(z.Data1.field(spalte::gbhpreis), "20.00");
    EXPECT_EQ(z.Data1.field(spalte::gebtext), "Massage");
    ASSERT_EQ(fenster.liste.size(), 2u);
    EXPECT_EQ(billing::zeilenBetrag(fenster.liste[1]), store::Betrag{20000});

    // A price of 10000 is refused where the price rule runs: nothing stored, the stored price
    // back in the box.
    z.Data1.setValue(spalte::gbhpreis, "10000");
    g().speichern();
    EXPECT_EQ(services.texts(), std::vector<std::string>{billing::kPreisZuGross});
    EXPECT_EQ(z.Data1.field(spalte::gbhpreis), "20.00");
    EXPECT_EQ(z.Data1.value(spalte::gbhpreis), "20.00");
    EXPECT_FALSE(z.Data1.changed(spalte::gbhpreis));
    z.Data1.setValue(spalte::gbhpreis, "10000");
    EXPECT_FALSE(g().preisVerlassen());
    EXPECT_EQ(z.Data1.value(spalte::gbhpreis), "20.00");
}

// A price the rule refuses never reaches the file, whichever step follows the typing: the
// message shows once, the box shows the stored price again (nothing on a fee being entered),
// and the list keeps the stored price.
TEST_F(FeeCommands, ARefusedPriceIsNeverStored) {
    const struct {
        const char* name;
        bool neu; // typed on a new fee at the end, numbered "05"
        void (*schritt)(FeeCommands&);
        bool verlassen; // the price box is left before the step
    } faelle[] = {
        {"left, then another fee clicked", false, [](FeeCommands& t) { t.klicken("02"); }, true},
        {"another fee clicked", false, [](FeeCommands& t) { t.klicken("02"); }, false},
        {"the navigator's next", false, [](FeeCommands& t) { t.z.Data1.moveNext(); }, false},
        {"left, then the navigator's next", false, [](FeeCommands& t) { t.z.Data1.moveNext(); },
         true},
        {"the fee list rebuilt", false, [](FeeCommands& t) { t.g().gebuehrenListe(); }, false},
        {"stored", false, [](FeeCommands& t) { t.g().speichern(); }, false},
        {"a new fee", false, [](FeeCommands& t) { t.g().neueGebuehr(); }, false},
        {"a new fee, the navigator released", true,
         [](FeeCommands& t) { t.g().navigatorLosgelassen(); }, false},
        {"a new fee, left, then a fee clicked", true, [](FeeCommands& t) { t.klicken("01"); },
         true},
        {"a new fee, a fee clicked", true, [](FeeCommands& t) { t.klicken("01"); }, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        z.Data1.close();
        std::remove(pfad().c_str());
        ordnung({{"01", "Beratung", "25.00"}, {"02", "Massage", "20.00"}});
        g().gebuehrenListe();
        if (f.neu) {
            z.Data1.moveLast();
            z.Data1.moveNext();
            z.Data1.setValue(spalte::gebhnr, "05");
        } else {
            klicken("01");
        }
        services.messages.clear();
        z.Data1.setValue(spalte::gbhpreis, "12345");
        if (f.verlassen) {
            // The click that took the focus marked another line; the refusal marks the fee
            // shown again, so that list and boxes agree.
            fenster.markiert = 1 - fenster.markiert;
            EXPECT_FALSE(g().preisVerlassen());
            if (!f.neu) {
                EXPECT_EQ(fenster.markiert, 0);
            }
        }
        f.schritt(*this);

        EXPECT_EQ(services.texts(), std::vector<std::string>{billing::kPreisZuGross});
        std::vector<std::string> preise;
        for (const auto& v : z.Data1.columnValues(spalte::gbhpreis))
            preise.push_back(v.value_or("<null>"));
        EXPECT_EQ(preise.at(0), "25.00");
        EXPECT_EQ(std::count(preise.begin(), preise.end(), "12345"), 0);
        EXPECT_NE(z.Data1.value(spalte::gbhpreis), "12345");
        for (const std::string& zeile : fenster.liste)
            EXPECT_NE(billing::zeilenBetrag(zeile), store::betragAusText("12345"));
        EXPECT_FALSE(common.beschaeftigt());
    }
}

// A price typed as "1.000,50" shows "1.000." in its six places (the comma a point, the rest cut
// off), which would be stored as 1.00; "10,505" as 10.50. Leaving the box refuses it with the
// message that shows the form to use and leaves it as typed; so does each step that would store
// it, with one message, before anything moves or is written.
TEST_F(FeeCommands, APriceThatIsNoPlainAmountIsNeverTaken) {
    const struct {
        const char* name;
        void (*schritt)(FeeCommands&);
    } faelle[] = {
        {"left", [](FeeCommands& t) { EXPECT_FALSE(t.g().preisVerlassen()); }},
        {"another fee clicked", [](FeeCommands& t) { t.klicken("02"); }},
        {"the navigator's next", [](FeeCommands& t) { EXPECT_FALSE(t.z.Data1.moveNext()); }},
        {"the navigator released", [](FeeCommands& t) { t.g().navigatorLosgelassen(); }},
        {"the fee list rebuilt", [](FeeCommands& t) { t.g().gebuehrenListe(); }},
        {"stored", [](FeeCommands& t) { t.g().speichern(); }},
        {"a new fee", [](FeeCommands& t) { t.g().neueGebuehr(); }},
    };
    for (const char* preis : {"1.000.", "10.505"}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + " " + preis);
            z.Data1.close();
            std::remove(pfad().c_str());
            ordnung({{"01", "Beratung", "25.00"}, {"02", "Massage", "20.00"}});
            g().gebuehrenListe();
            klicken("01");
            const std::vector<std::string> liste = fenster.liste;
            services.messages.clear();
            z.Data1.setValue(spalte::gbhpreis, preis);
            f.schritt(*this);

            EXPECT_EQ(services.texts(),
                      std::vector<std::string>{store::betragUnklarMeldung(preis)});
            EXPECT_EQ(nummer(), "01");
            EXPECT_EQ(z.Data1.value(spalte::gbhpreis), preis);
            EXPECT_EQ(fenster.liste, liste);
            std::vector<std::string> preise;
            for (const auto& v : z.Data1.columnValues(spalte::gbhpreis))
                preise.push_back(v.value_or("<null>"));
            EXPECT_EQ(preise, (std::vector<std::string>{"25.00", "20.00"}));
            EXPECT_FALSE(common.beschaeftigt());
        }
    }
}

TEST_F(FeeCommands, EmptyScheduleTakesItsFirstFeeAtTheEnd) {
    ordnung({});
    EXPECT_TRUE(z.Data1.eof());
    g().neueGebuehr(); // nothing to append after
    EXPECT_EQ(z.Data1.recordCount(), 0);
    z.Data1.setValue(spalte::gebhnr, "01");
    z.Data1.setValue(spalte::gbhpreis, "7");
    g().speichern();
    EXPECT_EQ(nummern(), std::vector<std::string>{"01"});
    EXPECT_EQ(nummer(), "01");
    EXPECT_EQ(z.Data1.field(spalte::gbhpreis), "7.00");
}

TEST_F(FeeCommands, DeleteCases) {
    const auto loeschen = [&](const std::string& nr, int antwort) {
        klicken(nr);
        services.answers.push_back(antwort);
        g().loeschen();
    };
    ordnung({{"01", "a", "1"},
             {"02", "b", "2"},
             {nullptr, nullptr, nullptr},
             {"03", "c", "3"},
             {"04", "d", "4"},
             {" ", "Rest", nullptr}});
    g().gebuehrenListe();
    loeschen("01", store::kNo);
    EXPECT_EQ(z.Data1.recordCount(), 6);
    EXPECT_EQ(services.messages.back().style, store::kStyleQuestionNo);
    // Followed by a fee: that one is shown afterwards.
    loeschen("03", store::kYes);
    EXPECT_EQ(nummer(), "04");
    // Followed by an empty record: both go, the fee before is shown.
    loeschen("02", store::kYes);
    EXPECT_EQ(nummern(), (std::vector<std::string>{"01", "04", " "}));
    EXPECT_EQ(nummer(), "01");
    // Followed by a blank-numbered record that holds text: it stays and is shown.
    loeschen("04", store::kYes);
    EXPECT_EQ(nummern(), (std::vector<std::string>{"01", " "}));
    EXPECT_EQ(text(), "Rest");
    // The last fee (its number just typed): the new last is shown.
    services.answers.push_back(store::kYes);
    z.Data1.setValue(spalte::gebhnr, "09");
    g().loeschen();
    EXPECT_EQ(nummern(), std::vector<std::string>{"01"});
    EXPECT_EQ(nummer(), "01");
    // A blank number beeps.
    z.Data1.setValue(spalte::gebhnr, " ");
    const int beeps = services.beeps;
    g().loeschen();
    EXPECT_EQ(services.beeps, beeps + 1);
}

TEST_F(FeeCommands, AMoveFromABlankEndIsCancelled) {
    ordnung({{"01", "a", "1"}, {"02", "b", "2"}});
    z.Data1.moveLast();
    z.Data1.moveNext(); // the end: a new fee may be typed
    ASSERT_TRUE(z.Data1.eof());
    z.Data1.setValue(spalte::gebtext, "ohne Nummer");
    EXPECT_FALSE(z.Data1.moveFirst());
    EXPECT_EQ(nummer(), "02");
    EXPECT_EQ(z.Data1.recordCount(), 2);
    // With a number the fee in entry is listed by the navigator's release and stored by the
    // next move.
    z.Data1.moveNext();
    z.Data1.setValue(spalte::gebhnr, "00");
    z.Data1.setValue(spalte::gbhpreis, "3");
    g().navigatorLosgelassen();
    ASSERT_EQ(fenster.liste.size(), 1u);
    EXPECT_EQ(billing::zeilenBetrag(fenster.liste[0]), store::Betrag{3000});
    EXPECT_EQ(z.Data1.recordCount(), 2);
    EXPECT_TRUE(z.Data1.moveFirst());
    EXPECT_EQ(z.Data1.recordCount(), 3);
}

TEST_F(FeeCommands, SwitchingSchedulesAndOneThatCannotBeOpened) {
    ordnung({{"01", "a", "1"}});
    {
        TableBinding b(common, log);
        b.open(pfad("GEBUR4.sqlite"), store::kHpgeburen, TableBinding::Sharing::Shared);
        for (const char* n : {"B2", "B1"}) {
            b.addNew();
            b.setValue(spalte::gebhnr, n);
            b.updateRecord();
        }
    }
    g().ordnungWaehlen(4, pfad("GEBUR4.sqlite"));
    EXPECT_EQ(fenster.gefaerbt, 4);
    EXPECT_EQ(nummer(), "B2"); // the first fee of the new schedule
    EXPECT_EQ(fenster.liste.size(), 2u);
    EXPECT_TRUE(fenster.frei);

    dir.write("GEBUR5.sqlite", "kein SQLite");
    g().ordnungWaehlen(5, pfad("GEBUR5.sqlite"));
    EXPECT_EQ(services.messages.size(), 1u); // the binding's message
    EXPECT_TRUE(fenster.liste.empty());
    EXPECT_FALSE(fenster.frei);
    EXPECT_FALSE(common.beschaeftigt());

    const store::BusyHold busy(common);
    const int fokus = fenster.fokus;
    g().ordnungWaehlen(0, pfad());
    EXPECT_EQ(fenster.gefaerbt, 5);
    EXPECT_EQ(fenster.fokus, fokus + 1);
}

} // namespace

// Payment reminders and the list of late payers over a patient table in a temporary folder:
// the days box, the dates, the selection, the list lines and their page data, the reminder
// run's jobs and waits, Esc and the stored card.
#include "billing/invoice_booking.hpp"
#include "billing/reminders.hpp"
#include "store/text.hpp"
#include "support/patient_print_run_fixture.hpp"
#include "support/sparse_clock.hpp"

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace velorin;
using namespace std::chrono;

namespace {

using Wert = std::optional<std::string>;

struct Karte {
    Karte(Wert name = "Beispiel", Wert schulden = "45.00", Wert datum = "16.12.11",
          Wert gebdat = {})
        : name(std::move(name)), schulden(std::move(schulden)), datum(std::move(datum)),
          gebdat(std::move(gebdat)) {}
    Wert name, schulden, datum, gebdat;
    Wert wohnort = "12345 Musterstadt";
    Wert text; // the invoice text
    Wert geschlecht = "M";
};

class Fenster : public billing::MahnFenster {
  public:
    void setLabel1(const std::string& text) override { l1 = text; }
    std::string label1() const override { return l1; }
    void setLabel2(const std::string& text) override { l2 = text; }
    void text1Fokus() override { ++fokus; }
    std::string l1, l2;
    int fokus = 0;
};

struct Mahnlauf : test::PatientPrintRunFixture {
    Fenster fenster;
    billing::Mahnwesen mahn{common, z.Data1, options, fenster};

    Mahnlauf() {
        uhr.date = {2011, 12, 30};
        common.WAEHRUNG = " EUR";
    }

    void karten(const std::vector<Karte>& karten) {
        z.Data1.close();
        std::filesystem::remove(pfad());
        std::vector<Felder> felder;
        for (const Karte& k : karten)
            felder.push_back({{test::spalte::name, k.name},
                              {test::spalte::schulden, k.schulden},
                              {test::spalte::zusatz2, k.datum},
                              {test::spalte::gebdat, k.gebdat},
                              {test::spalte::wohnort, k.wohnort},
                              {test::spalte::strasse, "Weg 1"},
                              {test::spalte::vorname, "Anna"},
                              {test::spalte::textrech, k.text},
                              {test::spalte::zusatz1, k.geschlecht}});
        kartenSchreiben(felder);
    }

    // The texts of the last job, page by page joined.
    std::vector<std::string> texte() const {
        std::vector<std::string> out;
        for (const auto& seite : service.printed.back().pages)
            for (const auto& t : seite.texts)
                out.push_back(t.text);
        return out;
    }
};

TEST(Mahnregeln, DaysDatesAndLines) {
    for (const auto& [text, tage] :
         {std::pair{"2,5", 2}, std::pair{"3.5", 4}, std::pair{"0.4", 0}, std::pair{"-3", 0},
          std::pair{"", 0}, std::pair{"14", 14}, std::pair{"1e9", 1}, std::pair{"99999", 999}})
        EXPECT_EQ(billing::mahnLang(text), tage) << text;

    EXPECT_EQ(billing::MAHN_DATUM({2012, 3, 15}, 30), year{2012} / 2 / 14);
    EXPECT_EQ(billing::MAHN_DATUM({2012, 1, 10}, 45), year{2011} / 11 / 26);
    EXPECT_EQ(billing::MAHN_DATUM({2011, 12, 30}, 14), year{2011} / 12 / 16);

    const struct {
        Wert feld;
        std::optional<year_month_day> datum;
    } daten[] = {
        {"16.12.11", year{2011} / 12 / 16},
        {"5.1.12", year{2012} / 1 / 5},
        {"16.12.2011", year{2011} / 12 / 16},
        {" 01.02.99 ", year{1999} / 2 / 1},
        {"31.02.11", std::nullopt},
        {"16.12.", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
        {"16.12.111", std::nullopt},
    };
    for (const auto& d : daten)
        EXPECT_EQ(billing::rechnungsDatum(d.feld, 2011), d.datum) << d.feld.value_or("null");

    EXPECT_EQ(billing::ortsZeile("12345 Musterstadt", {45000}, " EUR", year{2011} / 12 / 16),
              "12345 Musterstadt" + std::string(18, ' ') + "45.00 EUR  -  Rechnung vom 16.12.2011");
    const std::string ort32(32, 'O');
    EXPECT_EQ(billing::ortsZeile(ort32, {123450}, " EUR", std::nullopt),
              ort32 + "    123.45 EUR  -  Rechnung vom ");
    EXPECT_EQ(billing::summenZeile({55500}, " EUR"),
              "GESAMTSUMME" + std::string(24, ' ') + "55.50 EUR");
    EXPECT_EQ(billing::summenZeile({123456789012}, " EUR"),
              "GESAMTSUMME" + std::string(17, ' ') + "123456789.01 EUR");
}

// Days 14 on 30.12.2011 and days 0: which cards the list picks, and the exact total.
TEST_F(Mahnlauf, Selection) {
    const struct {
        std::int16_t tage;
        std::vector<Karte> karten;
        std::vector<std::string> namen;
        const char* summe;
    } faelle[] = {
        {14,
         {{"A", "45.00", "16.12.11"}, {"B", "45.00", "17.12.11"}, {"C", "45.00", {}}},
         {"A"},
         "45.00"},
        {0,
         {{"A", "45.00", {}}, {"B", "-20.00", "05.01.12"}, {"C", "30.50", "x"}},
         {"A", "B", "C"},
         "55.50"},
        {0,
         {{"A", "0.00"},
          {"B", ""},
          {"C", "abc"},
          {"D", {}},
          {"", "5.00"},
          {{}, "5.00"},
          {"   ", "5.00"}},
         {},
         ""},
        {0, {{"A", "20.00"}, {"B", "-20.00"}}, {"A", "B"}, "0.00"},
    };
    for (const auto& f : faelle) {
        karten(f.karten);
        mahn.MahnLang = f.tage;
        service.printed.clear();
        uhr.beeps = 0;
        mahn.listeDrucken(druck);
        if (f.namen.empty()) {
            EXPECT_TRUE(service.printed.empty());
            EXPECT_EQ(fenster.l1, billing::kKeineOffenen);
            EXPECT_EQ(uhr.beeps, 1);
            continue;
        }
        ASSERT_EQ(service.printed.size(), 1u);
        std::vector<std::string> namen;
        for (const std::string& t : texte())
            if (t.ends_with(", Anna")) namen.push_back(t.substr(0, t.size() - 6));
        EXPECT_EQ(namen, f.namen);
        EXPECT_EQ(fenster.l2.substr(0, fenster.l2.find(' ')), f.summe);
        EXPECT_TRUE(texte().back().ends_with(std::string(f.summe) + " EUR"));
        EXPECT_FALSE(common.beschaeftigt());
    }
}

// A list entry: four lines without a birth date, five with; the total after an empty line.
TEST_F(Mahnlauf, ListLines) {
    karten({{"Beispiel", "45.00", "16.12.11"}, {"Muster", "10.50", "16.12.11", "01.01.70"}});
    mahn.listeDrucken(druck);
    EXPECT_EQ(wahl.shownDateiName, "Offene Posten 30.12.2011.pdf");
    ASSERT_EQ(service.printed.size(), 1u);
    const auto& seite = service.printed[0].pages[0];
    std::vector<std::pair<std::string, double>> zeilen;
    for (const auto& t : seite.texts)
        if (t.text != " ") zeilen.emplace_back(t.text, t.y);
    ASSERT_EQ(zeilen.size(), 8u);
    EXPECT_EQ(zeilen[0], (std::pair<std::string, double>{"Beispiel, Anna", 0}));
    EXPECT_EQ(zeilen[2].first,
              "12345 Musterstadt" + std::string(18, ' ') + "45.00 EUR  -  Rechnung vom 16.12.2011");
    EXPECT_EQ(zeilen[3].second, 20); // the next entry after an empty line
    EXPECT_EQ(zeilen[4].first, "01.01.70");
    EXPECT_EQ(zeilen[7].first, "GESAMTSUMME" + std::string(24, ' ') + "55.50 EUR");
    EXPECT_EQ(zeilen[7].second, zeilen[6].second + 15);
    EXPECT_EQ(seite.texts[1].x, 20);
    EXPECT_EQ(seite.texts[1].font.name, "Courier New");
}

// Three reminders: three jobs with a wait after each; the card index ends on its first card.
TEST_F(Mahnlauf, ReminderRun) {
    karten({{"A"}, {"B"}, {"C", "0.00"}, {"D"}});
    ASSERT_TRUE(z.Data1.moveNext());
    mahn.erinnerungenDrucken(druck, {"", "30.12.11", {}});
    EXPECT_EQ(wahl.shownDateiName, "Mahnungen 30.12.2011.pdf");
    EXPECT_EQ(service.printed.size(), 3u);
    EXPECT_EQ(uhr.waits, 3);
    EXPECT_EQ(fenster.l1, "D");
    EXPECT_EQ(z.Data1.field(test::spalte::name), Wert("A"));
    EXPECT_EQ(fenster.fokus, 1);
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_TRUE(uhr.messages.empty());

    // Reminders that fail: each shows its error, the run goes on busy and ends cleared.
    service.printOk = false;
    uhr.waits = 0;
    int freiBeimWarten = 0; // waits of the run without the busy guard
    uhr.beimWarten = [&] {
        if (!common.beschaeftigt()) ++freiBeimWarten;
    };
    mahn.erinnerungenDrucken(druck, {"", "30.12.11", {}});
    EXPECT_EQ(uhr.messages.size(), 3u);
    EXPECT_EQ(uhr.waits, 3);
    EXPECT_EQ(freiBeimWarten, 0);
    EXPECT_FALSE(common.beschaeftigt());
}

// The salutation of a reminder from the sex code as the file holds it, in either case: as the
// invoice printed from the card, whose box shows the code upper-cased, has it.
TEST_F(Mahnlauf, ReminderSalutationFromTheStoredCode) {
    const struct {
        Wert geschlecht;
        const char* anrede;
    } faelle[] = {{"W", "Frau"},  {"w", "Frau"}, {"M", "Herrn"},
                  {"m", "Herrn"}, {"", "Herrn"}, {std::nullopt, "Herrn"}};
    std::vector<Karte> alle;
    for (const auto& f : faelle) {
        alle.emplace_back("Beispiel");
        alle.back().geschlecht = f.geschlecht;
    }
    karten(alle);
    mahn.erinnerungenDrucken(druck, {"", "30.12.11", {}});
    ASSERT_EQ(service.printed.size(), std::size(faelle));
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        std::vector<std::string> anreden;
        for (const auto& t : service.printed[i].pages.at(0).texts)
            if (t.text == "Frau" || t.text == "Herrn") anreden.push_back(t.text);
        EXPECT_EQ(anreden, std::vector<std::string>{faelle[i].anrede})
            << faelle[i].geschlecht.value_or("NULL");
    }
}

// A card that owes without an invoice text (none stored, or only blanks and line breaks) is
// reminded of its open amount, with the currency; a card with its invoice gets the invoice.
TEST_F(Mahnlauf, ReminderWithoutInvoiceTextStatesTheAmount) {
    Karte leer{"Leer", "45.00"};
    leer.text = " \r\n";
    Karte mitRechnung{"Rechnung", "30.50"};
    mitRechnung.text = "Beratung  30.50\r\n";
    karten({{"Ohne", "120.00"}, leer, mitRechnung});
    mahn.erinnerungenDrucken(druck, {"", "30.12.11", {}});
    ASSERT_EQ(service.printed.size(), 3u);
    const auto gedruckt = [&](std::size_t job, const std::string& text) {
        for (const auto& seite : service.printed[job].pages)
            for (const auto& t : seite.texts)
                if (t.text == text) return true;
        return false;
    };
    EXPECT_TRUE(gedruckt(0, "Offener Betrag  120.00 EUR"));
    EXPECT_TRUE(gedruckt(1, "Offener Betrag  45.00 EUR"));
    EXPECT_TRUE(gedruckt(2, "Beratung  30.50"));
    EXPECT_FALSE(gedruckt(2, "Offener Betrag  30.50 EUR"));
}

// On the PDF row the reminders of a run go into one file written when it ends: no wait for a
// spooler.
TEST_F(Mahnlauf, ReminderRunToPdfDoesNotWait) {
    karten({{"A"}, {"B"}, {"C"}});
    druck.printer.setPdfOutput(dir.file("mahnungen.pdf"));
    mahn.erinnerungenDrucken(druck, {"", "30.12.11", {}});
    EXPECT_EQ(service.pdfPaths.size(), 1u);
    ASSERT_EQ(service.printed.size(), 1u);
    EXPECT_EQ(service.printed[0].pages.size(), 3u);
    EXPECT_EQ(uhr.waits, 0);
    EXPECT_FALSE(common.beschaeftigt());
}

// The reminder run prints only for cards that owe: a credit gets no reminder and does not
// lessen the total (the list keeps it: Selection). A part-paid invoice's reminder names what
// was paid and what is open below its total line.
TEST_F(Mahnlauf, RemindersOnlyForWhatIsOwed) {
    Karte teilbezahlt{"Teil", "23.50"};
    teilbezahlt.text = "Beratung\r\n" + billing::summenZeile(store::Betrag{73'500}) + "\r\n";
    karten({{"Schuld", "45.00"}, {"Guthaben", "-25.00"}, teilbezahlt});
    mahn.erinnerungenDrucken(druck, {"", "30.12.11", {}});
    ASSERT_EQ(service.printed.size(), 2u);
    std::vector<std::string> anschriften;
    for (const auto& job : service.printed)
        for (const auto& t : job.pages[0].texts)
            if (t.text.starts_with("Anna ")) anschriften.push_back(t.text);
    EXPECT_EQ(anschriften, (std::vector<std::string>{"Anna Schuld", "Anna Teil"}));
    EXPECT_EQ(fenster.l2.substr(0, fenster.l2.find(' ')), "68.50");
    const auto gedruckt = texte();
    const auto zeile = [&](const std::string& anfang) {
        for (const std::string& t : gedruckt)
            if (store::trimBlanks(t).starts_with(anfang)) return store::trimBlanks(t);
        return std::string();
    };
    EXPECT_EQ(zeile("Bereits bezahlt"), "Bereits bezahlt   50.00");
    EXPECT_EQ(zeile("Offener Betrag"), "Offener Betrag    23.50");

    // Only credits: no reminder, the message and a beep.
    karten({{"Guthaben", "-25.00"}});
    service.printed.clear();
    uhr.beeps = 0;
    mahn.erinnerungenDrucken(druck, {"", "30.12.11", {}});
    EXPECT_TRUE(service.printed.empty());
    EXPECT_EQ(fenster.l1, billing::kKeineOffenen);
    EXPECT_EQ(uhr.beeps, 1);
}

// Esc before the second picked card: Yes goes on, No ends the list with the total so far.
TEST_F(Mahnlauf, Escape) {
    for (const auto& [antwort, summe] :
         {std::pair{store::kYes, "30.00"}, std::pair{store::kNo, "10.00"}}) {
        karten({{"A", "10.00"}, {"B", "20.00"}});
        service.printed.clear();
        uhr.answers = {antwort};
        // Esc arrives while the first card's entry is printed.
        fenster.l1.clear();
        struct Esc : billing::MahnFenster {
            Fenster& f;
            store::Common& c;
            Esc(Fenster& f, store::Common& c) : f(f), c(c) {}
            void setLabel1(const std::string& t) override {
                f.setLabel1(t);
                c.ESC_ABBRUCH = 1;
            }
            std::string label1() const override { return f.l1; }
            void setLabel2(const std::string& t) override { f.setLabel2(t); }
            void text1Fokus() override {}
        } esc(fenster, common);
        billing::Mahnwesen m(common, z.Data1, options, esc);
        m.listeDrucken(druck);
        ASSERT_EQ(uhr.messages.size(), 1u);
        EXPECT_EQ(uhr.messages[0].style, store::kStyleContinue);
        ASSERT_EQ(service.printed.size(), 1u);
        EXPECT_TRUE(texte().back().ends_with(std::string(summe) + " EUR"));
        uhr.messages.clear();
    }
}

// Progress due only now and then, as on the desktop: the list and the reminder run show the
// last picked card's name and the total at their end, though only their first card was shown;
// an Esc pressed between two shown cards reaches the run when it next lets the events through
// (a reminder's wait does too) and is answered at the next picked card with the question.
TEST_F(Mahnlauf, ProgressNowAndThenEndsOnTheLastCardAndEscIsAnswered) {
    karten({{"A", "10.00"},
            {"B", "0.00"},
            {"C", "20.00"},
            {"D", "40.00"},
            {"E", "0.00"},
            {"F", "80.00"},
            {"G", "0.00"}});
    const struct {
        const char* was;
        std::function<void()> lauf;
        std::size_t jobs; // after "Nein" at D
    } laeufe[] = {
        {"list", [this] { mahn.listeDrucken(druck); }, 1},
        {"reminders",
         [this] {
             mahn.erinnerungenDrucken(druck, {"", "30.12.11", {}});
         },
         2},
    };
    const auto summe = [this] { return fenster.l2.substr(0, fenster.l2.find(' ')); };
    for (const auto& l : laeufe) {
        SCOPED_TRACE(l.was);
        // Asked at the cards B to G, never due.
        {
            test::SeltenerFortschritt selten(uhr);
            test::aufUhr(common, selten, l.lauf);
            EXPECT_EQ(selten.gefragt, 6);
            EXPECT_EQ(fenster.l1, "F");
            EXPECT_EQ(summe(), "150.00");
            EXPECT_TRUE(uhr.messages.empty());
        }
        // Esc pressed at B, progress due at D: "Nein" there ends the run after A and C.
        {
            service.printed.clear();
            test::SeltenerFortschritt selten(uhr, std::set<int>{3});
            selten.escBeiFrage(common, 1);
            uhr.answers = {store::kNo};
            test::aufUhr(common, selten, l.lauf);
            ASSERT_EQ(uhr.messages.size(), 1u);
            EXPECT_EQ(uhr.messages[0].text, store::kDruckAngehalten);
            EXPECT_EQ(fenster.l1, "C");
            EXPECT_EQ(summe(), "30.00");
            EXPECT_EQ(service.printed.size(), l.jobs);
        }
        uhr.messages.clear();
        uhr.answers.clear();
    }
}

// Progress due by time, as on the desktop, and slow reminders (each page takes 50 ms): the name
// and the total the window shows while the reminders are printed (when the run lets the events
// through) move with every reminder, also where progress fell due on a card without an open
// amount (every other card here); to a printer and to the PDF file.
TEST_F(Mahnlauf, TheLabelsMoveWhileSlowRemindersArePrinted) {
    karten({{"A", "10.00"},
            {"B", "0.00"},
            {"C", "20.00"},
            {"D", "0.00"},
            {"E", "40.00"},
            {"F", "0.00"},
            {"G", "80.00"},
            {"H", "0.00"}});
    // Only the pages take time; letting the events through takes none.
    uhr.secondsPerYield = 0;
    service.beiSeite = [this] { uhr.seconds += 0.050; };
    std::vector<std::string> namen, summen;
    const auto gesehen = [&] {
        for (auto [label, folge] :
             {std::pair{&fenster.l1, &namen}, std::pair{&fenster.l2, &summen}}) {
            const std::string wert = label->substr(0, label->find(' '));
            if (!wert.empty() && (folge->empty() || folge->back() != wert)) folge->push_back(wert);
        }
    };
    uhr.beimYield = gesehen;
    uhr.beimWarten = gesehen;
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "PDF file" : "printer");
        namen.clear();
        summen.clear();
        fenster.l1.clear(); // what the run before left
        fenster.l2.clear();
        if (pdf) druck.printer.setPdfOutput(dir.file("mahnungen.pdf"));
        test::FortschrittNachZeit zeit(uhr);
        test::aufUhr(common, zeit, [this] {
            mahn.erinnerungenDrucken(druck, {"", "30.12.11", {}});
        });
        EXPECT_EQ(namen, (std::vector<std::string>{"A", "C", "E", "G"}));
        EXPECT_EQ(summen, (std::vector<std::string>{"10.00", "30.00", "70.00", "150.00"}));
    }
}

// A card with edits that "Ja" to the leave question cannot store: the question, the store's one
// message, no printer choice, no job.
TEST_F(Mahnlauf, UnstorableCardStartsNoRun) {
    karten({{"A"}});
    z.Data1.close();
    {
        SQLite::Database db(dir.file(store::kPatientenDatei), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER nein BEFORE UPDATE ON KARTEI BEGIN SELECT RAISE(ABORT, 'nein'); "
                "END");
    }
    ASSERT_TRUE(z.Data1.open(dir.file(store::kPatientenDatei), store::kKartei,
                             store::TableBinding::Sharing::Exclusive));
    z.Data1.setValue(test::spalte::name, "Neu");
    uhr.answers = {store::kYes};
    mahn.listeDrucken(druck);
    ASSERT_EQ(uhr.messages.size(), 2u);
    EXPECT_EQ(uhr.messages[0].text, patients::kVerlassenFrage);
    EXPECT_TRUE(service.printed.empty());
    EXPECT_TRUE(wahl.shownRows.empty());
    EXPECT_FALSE(common.beschaeftigt());
}

} // namespace

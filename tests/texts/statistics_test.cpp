// The statistics and the serial letters over a patient table in a temporary folder: the
// selection rule, the count and the exact sum, Esc, what the runs do to the card window's card
// and to the file, the printed list with its page model, and the letters with their waits,
// their address and salutation, the letterhead, the continue question and one PDF per run.
#include "store/text.hpp"
#include "support/patient_print_run_fixture.hpp"
#include "support/sparse_clock.hpp"
#include "texts/statistics.hpp"

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace velorin;
using texts::Statistik;

namespace {

using Wert = std::optional<std::string>;

// A card's fields as the runs read them.
struct Karte {
    Wert name = "Müller";
    Wert vorname = "Anna";
    Wert strasse = "Hauptstr. 1";
    Wert wohnort = "12345 Ort";
    Wert gebdat;
    Wert nummer = "12";
    Wert schulden;
    Wert geschlecht;
};

class Fenster : public texts::StatistikFenster {
  public:
    std::string text1() const override { return t1; }
    void setText1(const std::string& text) override { t1 = text; }
    void setLabel3(const std::string& text) override { l3 = text; }
    void setLabel5(const std::string& text) override { l5 = text; }
    void text1Fokus() override { ++fokus; }
    std::string t1, l3, l5;
    int fokus = 0;
};

class Texte : public texts::EditorTexte {
  public:
    store::RtfDocument briefkopf() const override { return kopf; }
    store::RtfDocument rezeptkopf() const override { return {}; }
    std::string serienbrieftext() const override { return text; }
    double serienbriefRand() const override { return texts::kSerienbriefRand; }
    store::RtfDocument kopf;
    std::string text = "Wir laden Sie herzlich ein.";
};

struct Lauf : test::PatientPrintRunFixture {
    Fenster fenster;
    Texte texte;

    Lauf() {
        options.RAND_OBEN_RECHNUNG = 50;
        fenster.t1 = "12";
    }

    void karten(const std::vector<Karte>& karten) {
        const auto cp1252 = [](const Wert& wert) {
            return wert ? Wert(store::utf8ToCp1252(*wert)) : std::nullopt;
        };
        std::vector<Felder> felder;
        for (const Karte& k : karten)
            felder.push_back({{test::spalte::name, cp1252(k.name)},
                              {test::spalte::vorname, cp1252(k.vorname)},
                              {test::spalte::strasse, cp1252(k.strasse)},
                              {test::spalte::wohnort, cp1252(k.wohnort)},
                              {test::spalte::gebdat, cp1252(k.gebdat)},
                              {test::spalte::medikam, cp1252(k.nummer)},
                              {test::spalte::schulden, cp1252(k.schulden)},
                              {test::spalte::zusatz1, cp1252(k.geschlecht)}});
        kartenSchreiben(felder);
    }

    Statistik statistik() { return Statistik(common, z.Data1, options, fenster); }

    // The texts of a job's page, UTF-8.
    static std::vector<std::string> zeilen(const store::PrintPage& seite) {
        std::vector<std::string> out;
        for (const auto& t : seite.texts)
            out.push_back(t.text);
        return out;
    }
};

Karte nummer(const char* n, Wert schulden = std::nullopt) {
    Karte k;
    k.nummer = n ? Wert(n) : std::nullopt;
    k.schulden = std::move(schulden);
    return k;
}

} // namespace

// The entry is found anywhere in the trimmed patient number, ignoring case.
TEST(Auswahl, EntryInThePatientNumber) {
    const struct {
        const char* eingabe;
        Wert nummer;
        bool gewaehlt;
    } faelle[] = {
        {"12", "12", true},     {"12", "4712", true},  {"12", "A12-B", true},
        {"12", "0120", true},   {"12", " X12 ", true}, {"12", "1-2", false},
        {"12", "", false},      {"12", "   ", false},  {"12", std::nullopt, false},
        {" ab ", "XAB1", true}, {"ab", "xab1", true},  {"ÄB", "xäb", true},
        {"4712", "12", false},  {"", "12", false},
    };
    for (const auto& f : faelle) {
        const std::string E = texts::eintragNormiert(store::utf8ToCp1252(f.eingabe));
        const Wert nummer = f.nummer ? Wert(store::utf8ToCp1252(*f.nummer)) : std::nullopt;
        EXPECT_EQ(texts::ausgewaehlt(nummer, E), f.gewaehlt)
            << f.eingabe << " in " << f.nummer.value_or("null");
    }
    // TEXT_ANALYSE leaves its flag alone when it finds nothing.
    std::int16_t gefunden = 7;
    texts::TEXT_ANALYSE("AB", "XY", 2, gefunden);
    texts::TEXT_ANALYSE("", "AB", 0, gefunden);
    texts::TEXT_ANALYSE("ABC", "AB", 3, gefunden);
    EXPECT_EQ(gefunden, 7);
    texts::TEXT_ANALYSE("B1", " xab1 ", 2, gefunden);
    EXPECT_EQ(gefunden, 1);
}

// Counts and sums are exact in thousandths; cards not selected add nothing.
TEST_F(Lauf, CountsAndSumsTheSelectedCards) {
    const struct {
        std::vector<Karte> karten;
        const char* zahl;
        const char* summe;
    } faelle[] = {
        {{nummer("12", "12.50"), nummer("4712", "-30.00"), nummer("A12-B", "abc"), nummer("0120"),
          nummer("1-2", "99.00"), nummer(nullptr, "5.00")},
         "4",
         "-17.50"},
        {{nummer("12", "40000.00"), nummer("X12", "83456.78")}, "2", "123456.78"},
        {{nummer("12", "999999.99"), nummer("12", "234567.90")}, "2", "1234567.89"},
        {{nummer("12", "0.00")}, "1", "0.00"},
        {{nummer("1-2", "5"), nummer("")}, "", ""},
    };
    for (const auto& f : faelle) {
        std::filesystem::remove(pfad());
        karten(f.karten);
        statistik().nurZaehlen();
        EXPECT_EQ(fenster.l3, f.zahl);
        EXPECT_EQ(fenster.l5, f.summe);
        EXPECT_FALSE(common.beschaeftigt());
        z.Data1.close();
    }
    EXPECT_TRUE(uhr.messages.empty());
}

// An empty entry runs nothing and puts the focus into it; a busy program beeps after the
// labels are cleared.
TEST_F(Lauf, EmptyEntryAndBusyGuard) {
    karten({nummer("12", "5")});
    fenster.l3 = "9";
    fenster.t1 = "   ";
    statistik().nurZaehlen();
    EXPECT_EQ(fenster.fokus, 1);
    EXPECT_EQ(fenster.l3, "");
    statistik().statistikDrucken(druck);
    EXPECT_TRUE(wahl.shownRows.empty()); // no printer choice

    fenster.t1 = " x12 ";
    {
        const store::BusyHold busy(common);
        common.ESC_ABBRUCH = 1;
        fenster.l5 = "1.00";
        statistik().nurZaehlen();
        EXPECT_EQ(uhr.beeps, 1);
        EXPECT_EQ(common.ESC_ABBRUCH, 0);
        EXPECT_EQ(fenster.l5, "");
    }
    statistik().nurZaehlen();
    EXPECT_EQ(fenster.t1, "X12"); // trimmed and upper case at the run
}

// Esc stops the count at the next selected card, without a question, and the table is back
// on its first card.
TEST_F(Lauf, EscEndsTheCountAtTheNextSelectedCard) {
    karten({nummer("12", "1"), nummer("12", "2"), nummer("99", "4"), nummer("12", "8")});
    int yields = 0;
    uhr.beimYield = [&] {
        if (++yields == 3) common.ESC_ABBRUCH = 1; // while the second card is read
    };
    statistik().nurZaehlen();
    EXPECT_EQ(fenster.l3, "2");
    EXPECT_EQ(fenster.l5, "3.00");
    EXPECT_TRUE(uhr.messages.empty());
    EXPECT_EQ(z.Data1.value(test::spalte::schulden), "1");
}

// Progress due only now and then, as on the desktop: each run over the cards shows the count
// and the sum of the last selected card at its end, though only its first card was shown; an
// Esc pressed between two shown cards reaches the run when it next lets the events through and
// is answered at the next selected card (a letter's wait lets them through too).
TEST_F(Lauf, ProgressNowAndThenEndsOnTheLastCardAndEscIsAnswered) {
    karten({nummer("12", "1"), nummer("99", "2"), nummer("12", "4"), nummer("12", "8"),
            nummer("99", "16"), nummer("12", "32"), nummer("99", "64")});
    const struct {
        const char* was;
        std::function<void()> lauf;
        // After Esc at the second card, let through at the fourth (or at the third's letter):
        const char* zahl;
        const char* summe;
        bool frage; // the continue question ("Nein")
    } laeufe[] = {
        {"count", [this] { statistik().nurZaehlen(); }, "3", "13.00", false},
        {"list", [this] { statistik().statistikDrucken(druck); }, "2", "13.00", true},
        {"letters", [this] { statistik().serienbriefeDrucken(druck, texte); }, "1", "5.00", true},
    };
    for (const auto& l : laeufe) {
        SCOPED_TRACE(l.was);
        // Asked at the second to the seventh card, never due.
        {
            test::SeltenerFortschritt selten(uhr);
            test::aufUhr(common, selten, l.lauf);
            EXPECT_EQ(selten.gefragt, 6);
            EXPECT_EQ(fenster.l3, "4");
            EXPECT_EQ(fenster.l5, "45.00");
            EXPECT_TRUE(uhr.messages.empty());
        }
        // Esc pressed at the second card, progress due at the fourth.
        {
            test::SeltenerFortschritt selten(uhr, std::set<int>{3});
            selten.escBeiFrage(common, 1);
            uhr.answers = {store::kNo};
            test::aufUhr(common, selten, l.lauf);
            EXPECT_EQ(fenster.l3, l.zahl);
            EXPECT_EQ(fenster.l5, l.summe);
            EXPECT_EQ(uhr.messages.size(), l.frage ? 1u : 0u);
        }
        uhr.messages.clear();
        uhr.answers.clear();
    }
}

// Progress due by time, as on the desktop, and slow letters (each page takes 50 ms): the count
// and the sum the window shows while the letters are printed (when the run lets the events
// through) move with every letter, also where progress fell due on a card not selected (every
// other card here); to a printer and to the PDF file.
TEST_F(Lauf, TheLabelsMoveWhileSlowLettersArePrinted) {
    karten({nummer("12", "1"), nummer("99", "2"), nummer("12", "4"), nummer("99", "8"),
            nummer("12", "16"), nummer("99", "32"), nummer("12", "64"), nummer("99", "128")});
    // Only the pages take time; letting the events through takes none.
    uhr.secondsPerYield = 0;
    service.beiSeite = [this] { uhr.seconds += 0.050; };
    std::vector<std::string> zahlen, summen;
    const auto gesehen = [&] {
        for (auto [label, folge] :
             {std::pair{&fenster.l3, &zahlen}, std::pair{&fenster.l5, &summen}})
            if (!label->empty() && (folge->empty() || folge->back() != *label))
                folge->push_back(*label);
    };
    uhr.beimYield = gesehen;
    uhr.beimWarten = gesehen;
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "PDF file" : "printer");
        zahlen.clear();
        summen.clear();
        if (pdf) druck.printer.setPdfOutput(dir.file("briefe.pdf"));
        test::FortschrittNachZeit zeit(uhr);
        test::aufUhr(common, zeit, [this] { statistik().serienbriefeDrucken(druck, texte); });
        // The count before the first letter (0) may show; then each letter's.
        if (!zahlen.empty() && zahlen.front() == "0") zahlen.erase(zahlen.begin());
        EXPECT_EQ(zahlen, (std::vector<std::string>{"1", "2", "3", "4"}));
        EXPECT_EQ(summen, (std::vector<std::string>{"1.00", "5.00", "21.00", "85.00"}));
    }
}

// A count asks the card window's leave question about its edit first ("Ja" stores it once,
// "Nein" drops it), reads the others without writing, and leaves the table on the first card;
// from the blank new card too, without a question.
TEST_F(Lauf, RunsOnlyReadAndEndOnTheFirstCard) {
    karten({nummer("12", "1"), nummer("3"), nummer("12", "2"), nummer("12", "4")});
    auto inhalt = [&] {
        SQLite::Database db(pfad());
        SQLite::Statement s(db, "SELECT * FROM KARTEI ORDER BY id");
        std::vector<std::string> zeilen;
        while (s.executeStep()) {
            std::string zeile;
            for (int i = 0; i < s.getColumnCount(); ++i)
                zeile += (s.getColumn(i).isNull() ? "<null>" : s.getColumn(i).getString()) + "|";
            zeilen.push_back(zeile);
        }
        return zeilen;
    };
    z.Data1.close();
    const std::vector<std::string> anfangs = inhalt();
    ASSERT_TRUE(z.Data1.open(pfad(), store::kKartei, store::TableBinding::Sharing::Exclusive));
    z.Data1.moveNext();
    z.Data1.moveNext(); // card 3
    z.Data1.setValue(test::spalte::name, "Alt");
    uhr.answers = {store::kNo};
    statistik().nurZaehlen();
    ASSERT_EQ(uhr.messages.size(), 1u);
    EXPECT_EQ(uhr.messages[0].text, patients::kVerlassenFrage);
    EXPECT_EQ(fenster.l3, "3");
    EXPECT_EQ(z.Data1.value(test::spalte::schulden), "1"); // the first card
    EXPECT_FALSE(z.Data1.changed(test::spalte::name));

    z.Data1.moveNext();
    z.Data1.moveNext(); // card 3
    z.Data1.setValue(test::spalte::name, "Neu");
    int validierungen = 0;
    auto validieren = z.Data1.onValidate;
    z.Data1.onValidate = [&](int aktion) {
        ++validierungen;
        return validieren(aktion);
    };
    uhr.messages.clear();
    uhr.answers = {store::kYes};
    statistik().nurZaehlen();
    EXPECT_EQ(validierungen, 1);
    EXPECT_EQ(uhr.messages.size(), 1u);
    EXPECT_EQ(fenster.l3, "3");
    EXPECT_EQ(z.Data1.value(test::spalte::schulden), "1"); // the first card
    z.Data1.close();
    const std::vector<std::string> nachher = inhalt();
    ASSERT_EQ(nachher.size(), 4u);
    EXPECT_EQ(nachher[2].substr(0, 6), "3|Neu|");
    for (std::size_t i : {0u, 1u, 3u})
        EXPECT_EQ(nachher[i], anfangs[i]);

    // Again without the edit: the file stays as it was, byte for byte.
    ASSERT_TRUE(z.Data1.open(pfad(), store::kKartei, store::TableBinding::Sharing::Exclusive));
    z.Data1.addNew(); // the blank new card past the last
    const std::string vorher = dir.read(store::kPatientenDatei);
    statistik().nurZaehlen();
    EXPECT_EQ(fenster.l3, "3");
    EXPECT_FALSE(z.Data1.eof());
    EXPECT_EQ(z.Data1.value(test::spalte::schulden), "1");
    z.Data1.close();
    EXPECT_EQ(dir.read(store::kPatientenDatei), vorher);
    EXPECT_EQ(inhalt(), nachher);
}

// The list: a block per selected card at the left margin, the birth date only when there is
// one, the number in column 38, pages without header, and the total line.
TEST_F(Lauf, ListPrintsBlocksAndTheTotal) {
    const std::string name31(20, 'N'), vorname11(11, 'V');
    Karte mitDatum = nummer(" 4712 ");
    mitDatum.gebdat = "01.02.50";
    Karte lang = nummer("12");
    lang.name = name31;
    lang.vorname = vorname11;
    Karte leer = nummer("X12");
    leer.name = leer.vorname = leer.strasse = leer.wohnort = std::nullopt;
    karten({mitDatum, nummer("9"), lang, leer});
    statistik().statistikDrucken(druck);
    ASSERT_EQ(service.printed.size(), 1u);
    const auto& seite = service.printed[0].pages.at(0);
    const std::vector<std::string> erwartet = {
        "Müller, Anna" + std::string(25, ' ') + "4712",
        "01.02.50",
        "Hauptstr. 1",
        "12345 Ort",
        name31 + ", " + vorname11 + "     12",
        "Hauptstr. 1",
        "12345 Ort",
        " ,  " + std::string(33, ' ') + "X12",
        " ",
        " ",
        "GESAMTZAHL" + std::string(27, ' ') + "3",
    };
    EXPECT_EQ(zeilen(seite), erwartet);
    // Courier New 10 at the margin; a blank line at the top, an empty line after each block
    // and before the total.
    EXPECT_EQ(seite.texts[0].font.name, "Courier New");
    EXPECT_DOUBLE_EQ(seite.texts[0].x, 20);
    EXPECT_DOUBLE_EQ(seite.texts[0].y, 0);
    EXPECT_DOUBLE_EQ(seite.texts[4].y, 25);  // 4 lines and an empty one
    EXPECT_DOUBLE_EQ(seite.texts[7].y, 45);  // 3 lines and an empty one
    EXPECT_DOUBLE_EQ(seite.texts[10].y, 70); // an empty line before the total
    EXPECT_EQ(fenster.l3, "3");
    EXPECT_FALSE(common.beschaeftigt());

    // No selection: an empty line and the total 0.
    fenster.t1 = "zz";
    statistik().statistikDrucken(druck);
    ASSERT_EQ(service.printed.size(), 2u);
    EXPECT_EQ(zeilen(service.printed[1].pages.at(0)),
              std::vector<std::string>{"GESAMTZAHL" + std::string(27, ' ') + "0"});
    EXPECT_DOUBLE_EQ(service.printed[1].pages[0].texts[0].y, 5);
    EXPECT_EQ(fenster.l3, "");
    EXPECT_EQ(fenster.l5, "");
}

// Blocks go on on a new page at 0 mm once the position reached 271.2158 mm; Esc answered
// "Nein" ends the list with the total of the cards printed.
TEST_F(Lauf, ListPagesAndEsc) {
    Karte k = nummer("12", "1.00");
    k.gebdat = "01.01.01";
    karten(std::vector<Karte>(12, k));
    statistik().statistikDrucken(druck);
    ASSERT_EQ(service.printed.size(), 1u);
    const auto& job = service.printed[0];
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].texts.size(), 11u * 4); // 11 blocks of 25 mm reach 275 mm
    EXPECT_DOUBLE_EQ(job.pages[1].texts[0].y, 0);
    EXPECT_TRUE(job.pages[1].texts[0].text.starts_with("Müller, Anna"));
    EXPECT_EQ(job.pages[1].texts.back().text, "GESAMTZAHL" + std::string(27, ' ') + "12");

    int karte = 0;
    uhr.beimYield = [&] {
        if (++karte == 6) common.ESC_ABBRUCH = 1;
    };
    uhr.answers = {store::kNo};
    statistik().statistikDrucken(druck);
    ASSERT_EQ(uhr.messages.size(), 1u);
    EXPECT_EQ(uhr.messages[0].text, store::kDruckAngehalten);
    EXPECT_EQ(uhr.messages[0].style, store::kStyleContinue);
    EXPECT_EQ(service.printed.back().pages[0].texts.back().text,
              "GESAMTZAHL" + std::string(27, ' ') + "2");
    EXPECT_EQ(fenster.l3, "2");
    EXPECT_EQ(fenster.l5, "3.00");
    EXPECT_EQ(common.ESC_ABBRUCH, 1);
}

// A letter per selected card, a job each, with the address under "Frau" or "Herrn" (the sex
// code in either case), the salutation, the body; two waits per letter.
TEST_F(Lauf, LettersAddressAndSalutation) {
    const struct {
        Wert geschlecht;
        bool frau;
    } faelle[] = {{"W", true},  {"w", true}, {"M", false},
                  {"m", false}, {"", false}, {std::nullopt, false}};
    std::vector<Karte> alle;
    for (const auto& f : faelle) {
        Karte k = nummer("12", "10");
        k.geschlecht = f.geschlecht;
        alle.push_back(k);
    }
    alle[2].strasse = std::nullopt;
    alle.push_back(nummer("77"));
    karten(alle);
    statistik().serienbriefeDrucken(druck, texte);
    ASSERT_EQ(service.printed.size(), std::size(faelle));
    EXPECT_EQ(uhr.waits, 2 * static_cast<int>(std::size(faelle)));
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const auto& seite = service.printed[i].pages.at(0);
        const bool frau = faelle[i].frau;
        const std::vector<std::string> erwartet = {
            frau ? "Frau" : "Herrn",
            "Anna Müller",
            i == 2 ? " " : "Hauptstr. 1", // no street: a blank line
            "12345 Ort",
            frau ? "Sehr geehrte Frau Müller," : "Sehr geehrter Herr Müller,",
            texte.text,
        };
        EXPECT_EQ(zeilen(seite), erwartet) << i;
        EXPECT_DOUBLE_EQ(seite.texts[0].x, 20);
        EXPECT_DOUBLE_EQ(seite.texts[0].y, 50);
        EXPECT_EQ(seite.texts[0].font.name, "Arial");
        EXPECT_DOUBLE_EQ(seite.texts[3].y, 70);  // the town on address line 5
        EXPECT_DOUBLE_EQ(seite.texts[4].y, 100); // after five empty lines
        EXPECT_DOUBLE_EQ(seite.texts[5].y, 110); // and one more
    }
    EXPECT_EQ(fenster.l3, "6");
    EXPECT_EQ(fenster.l5, "60.00");
    EXPECT_FALSE(common.beschaeftigt());
}

// The letterhead from the top of the page when asked for, the address at its own place; a
// long body goes on on page 2 with its header; one PDF file holds the letters of a run.
TEST_F(Lauf, LettersWithLetterheadLongBodyAndOnePdf) {
    karten({nummer("12"), nummer("12")});
    options.RECHNUNG_BRIEFKOPF = 1;
    texte.kopf.paragraphs.push_back({.runs = {{{}, "Praxis"}}});
    std::string lang;
    for (int i = 1; i <= 60; ++i)
        lang += "Absatz " + std::to_string(i) + "\r\n";
    texte.text = lang;
    druck.printer.setPdfOutput(dir.file("briefe.pdf"));
    statistik().serienbriefeDrucken(druck, texte);
    ASSERT_EQ(service.pdfPaths.size(), 1u);
    EXPECT_EQ(uhr.waits, 0); // no spooler to wait for
    const auto& job = service.printed.at(0);
    ASSERT_EQ(job.pages.size(), 4u); // two letters of two pages
    for (int brief : {0, 2}) {
        const auto& erste = job.pages[brief];
        ASSERT_EQ(erste.richTexts.size(), 1u);
        EXPECT_DOUBLE_EQ(erste.richTexts[0].rect.top, -service.geometry.offsetY);
        const auto herrn = std::find_if(erste.texts.begin(), erste.texts.end(),
                                        [](const auto& t) { return t.text == "Herrn"; });
        ASSERT_NE(herrn, erste.texts.end());
        EXPECT_DOUBLE_EQ(herrn->x, 20);
        EXPECT_DOUBLE_EQ(herrn->y, 50);
        const auto& zweite = job.pages[brief + 1];
        EXPECT_EQ(zweite.texts.at(0).text, "   Seite  2 "); // a number prints with blanks
        EXPECT_DOUBLE_EQ(zweite.texts[0].y, 7);
        EXPECT_DOUBLE_EQ(zweite.texts[1].y, 20);
    }
}

// Esc in a wait: "Ja" prints that letter at once, without the second wait; "Nein" starts no
// letter for the card, whose amount is in the sum already. No selection prints nothing.
TEST_F(Lauf, LettersEscAndNoSelection) {
    karten({nummer("12", "1"), nummer("12", "2"), nummer("12", "4")});
    uhr.beimWarten = [&] {
        if (uhr.waits == 3 || uhr.waits == 4) common.ESC_ABBRUCH = 1; // first waits of 2 and 3
    };
    uhr.answers = {store::kYes, store::kNo};
    statistik().serienbriefeDrucken(druck, texte);
    EXPECT_EQ(service.printed.size(), 2u);
    EXPECT_EQ(uhr.waits, 4);
    EXPECT_EQ(uhr.messages.size(), 2u);
    EXPECT_EQ(fenster.l3, "2");
    EXPECT_EQ(fenster.l5, "7.00");
    EXPECT_EQ(z.Data1.value(test::spalte::schulden), "1");

    uhr.beimWarten = nullptr;
    fenster.t1 = "99";
    statistik().serienbriefeDrucken(druck, texte);
    EXPECT_EQ(service.printed.size(), 2u);
    EXPECT_EQ(fenster.l3, "");
    EXPECT_EQ(fenster.l5, "");
}

// An error inside the body is reported, the letter still ends and the run goes on busy.
TEST_F(Lauf, LetterBodyErrorKeepsTheRunGoing) {
    karten({nummer("12"), nummer("12")});
    int fehler = 0;
    uhr.beimYield = [&] {
        // The body's first yield of each letter fails once.
        if (uhr.waits % 2 == 0 && uhr.waits > 0 && fehler < uhr.waits / 2) {
            ++fehler;
            throw store::Error(7, "Nicht genügend Speicher");
        }
    };
    bool beschaeftigt = false;
    uhr.beimWarten = [&] {
        beschaeftigt = beschaeftigt || (uhr.waits == 3 && common.beschaeftigt());
    };
    statistik().serienbriefeDrucken(druck, texte);
    EXPECT_EQ(service.printed.size(), 2u);
    EXPECT_EQ(fehler, 2);
    EXPECT_EQ(uhr.messages.size(), 2u);
    EXPECT_TRUE(beschaeftigt);
    EXPECT_FALSE(common.beschaeftigt());
}

/*
 * Tests the handling of the symptom lists on the search mask. The first tests cover free functions
 * that split an entry into head and detail, build clipboard texts, collect marked entries and
 * choose list hints. The fixture tests drive a SymptomLists object wired to a fake list window and
 * a fake search mask. List1 holds indications and List2 symptoms; the tests mark entries, set
 * current entries and send keys, clicks and mouse moves, then check what the fakes recorded:
 * clipboard texts, term boxes, Text1, the popup text and the colours given to Command7. Many tests
 * hold a store::BusyHold on common to show which handlers do nothing while busy and which still
 * run.
 */
#include "search/symptom_lists.hpp"

#include "search/search_state.hpp"
#include "search/search_views.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"
#include "support/silent_search_screen.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace velorin;
using search::Stichwortart;

namespace {

using Texte = std::vector<std::string>;

// One list of the window: entries, their marks and the current entry.
struct Liste {
    // Entries in display order; marks are parallel to them by index.
    Texte eintraege;
    std::vector<bool> marken;
    // -1 means no current entry, and aktuellerEintrag then returns an empty string.
    int aktuell = -1;

    // Resets every mark to false, one per entry, so marks and entries keep the same length; tests
    // that later assign entries directly must keep the size.
    void fuellen(Texte e) {
        eintraege = std::move(e);
        marken.assign(eintraege.size(), false);
    }
};

// Stands in for the list window over two Liste values and records clipboard texts, Text1, its tool
// tip and the popup text for the tests to inspect.
class FakeListen : public search::SymptomlistenFenster {
  public:
    Liste list1, list2;
    std::string Text1, text1Hinweis;
    std::vector<std::string> ablage; // every text put on the clipboard
    // The popup counts as visible only after it has been shown at least once and while popupZu is
    // false.
    bool popupZu = false;
    int popupGezeigt = 0;
    std::string Form22Text;

    // Indikation selects list1; every other kind selects list2.
    Liste& liste(Stichwortart art) { return art == Stichwortart::Indikation ? list1 : list2; }
    const Liste& liste(Stichwortart art) const {
        return art == Stichwortart::Indikation ? list1 : list2;
    }

    // Returns the marked entries in list order, not in the order they were marked.
    Texte markierte(Stichwortart art) const override {
        Texte m;
        const Liste& l = liste(art);
        for (std::size_t i = 0; i < l.eintraege.size(); ++i)
            if (l.marken[i]) m.push_back(l.eintraege[i]);
        return m;
    }
    std::string aktuellerEintrag(Stichwortart art) const override {
        const Liste& l = liste(art);
        return l.aktuell < 0 ? std::string() : l.eintraege[static_cast<std::size_t>(l.aktuell)];
    }
    void markierungenLoeschen(Stichwortart art) override {
        Liste& l = liste(art);
        l.marken.assign(l.eintraege.size(), false);
    }
    std::string text1() const override { return Text1; }
    void setText1(const std::string& t) override { Text1 = t; }
    void setText1Hinweis(const std::string& t) override { text1Hinweis = t; }
    void zwischenablage(const std::string& t) override { ablage.push_back(t); }
    bool popupSichtbar() const override { return !popupZu && popupGezeigt > 0; }
    // Without zeigen only the text changes; the show count and the closed flag stay as they are.
    void popupText(const std::string& t, bool zeigen) override {
        Form22Text = t;
        if (zeigen) {
            ++popupGezeigt;
            popupZu = false;
        }
    }
};

// Stands in for the search mask; it keeps term boxes by number, the status text and the Command7
// colours, and ignores every other call.
class FakeSuchmaske : public test::SilentSearchScreen<search::SuchmaskenFenster> {
  public:
    std::map<int, std::string> boxen;
    std::string status;
    // Each colour passed to Command7, in order, so tests can check the last one or the whole
    // sequence.
    std::vector<std::uint32_t> command7;

    void setSuchfeld(int n, const std::string& text) override { boxen[n] = text; }
    void setStatusText(const std::string& t) override { status = t; }
    void setKnopfFarbe(Knopf knopf, std::uint32_t farbe) override {
        if (knopf == Knopf::Command7) command7.push_back(farbe);
    }
    void setBusy(bool) override {}
    void setFortschrittSichtbar(bool) override {}
    void setCommand3Farbe(std::uint32_t) override {}
    void listenPlatzLoeschen() override {}
    // A box never set reads as empty.
    std::string suchfeld(int n) const override { return boxen.count(n) ? boxen.at(n) : ""; }
    void suchfeldFokus(int) override {}
    void setPanel(int, const search::PanelFarben&) override {}
    void verlassen() override {}
    void trefferZeigen(const std::string&) override {}
};

// listen is declared last, so the members it takes are constructed before it; common comes from
// the base and is constructed earlier still.
struct SymptomListsTest : ::testing::Test, test::DiensteMitCommon {
    search::SearchState search;
    store::Database db;
    settings::Options options;
    FakeListen fenster;
    FakeSuchmaske form5;
    search::SymptomLists listen{common, search, db, options, fenster, form5};

    SymptomListsTest() {
        db.TCM_OPTION = 0; // PHYTO/HOM
        // Index 0 of each list has a bracketed or upper-case head that the analysis and copy tests
        // rely on.
        fenster.list1.fuellen({"KOPFSCHMERZ", "MIGRAENE", "UEBELKEIT"});
        fenster.list2.fuellen({"Kopfschmerz (links)", "Schwindel", "Zittern der Hände"});
    }
    // Sets a mark directly on the fake, bypassing SymptomLists, so the button colour changes only
    // after mausLosgelassen or PRUF_LISTEN.
    void markieren(Liste& l, int i) { l.marken[static_cast<std::size_t>(i)] = true; }
};

// Line separator used by the analysis and copy texts.
const std::string CRLF = "\r\n";

} // namespace

// The head is the trimmed text before the first "(", then an empty line, then the trimmed detail
// without its last character.
TEST(SymptomAnalyse, HeadThenEmptyLineThenDetail) {
    EXPECT_EQ(search::SYMPTOM_ANALYSE("HEAD (detail)"), "HEAD" + CRLF + CRLF + "detail");
    // Blanks around the head and inside the brackets are trimmed.
    EXPECT_EQ(search::SYMPTOM_ANALYSE("  Kopfschmerz ( links )  "),
              "Kopfschmerz" + CRLF + CRLF + "links");
    // The rest ends before the last character, whatever that is.
    EXPECT_EQ(search::SYMPTOM_ANALYSE("Kopfschmerz (links) bei Nacht"),
              "Kopfschmerz" + CRLF + CRLF + "links) bei Nach");
    // Every further "(" is removed.
    EXPECT_EQ(search::SYMPTOM_ANALYSE("Husten (trocken (nachts))"),
              "Husten" + CRLF + CRLF + "trocken nachts)");
}

// Traced for "XY(Z)": the rest starts one character before the bracket ("Y(Z)"), the "(" is
// removed ("YZ)"), and the last character is dropped ("YZ").
TEST(SymptomAnalyse, RestStartsWithTheCharacterBeforeTheBracket) {
    // Without a blank before the bracket the head's last letter begins the rest too.
    EXPECT_EQ(search::SYMPTOM_ANALYSE("XY(Z)"), "XY" + CRLF + CRLF + "YZ");
    // The rest starts at the blank before "(" and is trimmed to "abends"; dropping the last
    // character gives "abend".
    EXPECT_EQ(search::SYMPTOM_ANALYSE("Angst (abends"), "Angst" + CRLF + CRLF + "abend");
    // Brackets alone behind the head leave no rest.
    EXPECT_EQ(search::SYMPTOM_ANALYSE("AB   ((("), "AB" + CRLF + CRLF);
}

// Without a "(" after some head the whole trimmed entry is followed by the empty line; an empty or
// blank entry yields nothing, not even the line breaks.
TEST(SymptomAnalyse, EntriesWithoutAHeadShowWhole) {
    EXPECT_EQ(search::SYMPTOM_ANALYSE("Schwindel"), "Schwindel" + CRLF + CRLF);
    EXPECT_EQ(search::SYMPTOM_ANALYSE("(links) Kopfschmerz"), "(links) Kopfschmerz" + CRLF + CRLF);
    EXPECT_EQ(search::SYMPTOM_ANALYSE(""), "");
    EXPECT_EQ(search::SYMPTOM_ANALYSE("   "), "");
}

TEST(ListenTexte, CopiesOfEntries) {
    // Indications are copied trimmed; symptoms are trimmed and wrapped in ">" and "<".
    EXPECT_EQ(search::eintragKopierText(Stichwortart::Indikation, " KOPFSCHMERZ "), "KOPFSCHMERZ");
    EXPECT_EQ(search::eintragKopierText(Stichwortart::Symptom, " Schwindel "), ">Schwindel<");
    // Each non-empty line is wrapped and followed by CRLF; empty lines are skipped.
    EXPECT_EQ(search::kopierText({"KOPF", "", "Schwindel"}),
              ">KOPF<" + CRLF + ">Schwindel<" + CRLF);
    EXPECT_EQ(search::kopierText({}), "");
}

// Indications come before symptoms and the total is capped at 301: with 300 indications only the
// first symptom fits, and with 400 indications none does.
TEST(ListenTexte, MarkedEntriesIndicationsFirstTrimmedAtMost301) {
    EXPECT_EQ(search::markierteSammeln({" B ", "A"}, {"c  "}), (Texte{"B", "A", "c"}));
    Texte list1(300, "I");
    const Texte list2 = {"S1", "S2", "S3"};
    const Texte m = search::markierteSammeln(list1, list2);
    ASSERT_EQ(m.size(), 301u);
    EXPECT_EQ(m[299], "I");
    EXPECT_EQ(m[300], "S1");
    EXPECT_EQ(search::markierteSammeln(Texte(400, "I"), list2).size(), 301u);
}

// Only symptoms with TCM option 0 and family 1 (HOM) get the "Symptome" hint; every other symptom
// case says "Suchtexte".
TEST(ListenTexte, HintsOfTheListsBySet) {
    const std::string list1 =
        "Indikationen markieren oder per DblClick in blaues Textfeld übernehmen";
    const std::string symptome =
        "Symptome markieren oder per DblClick in blaues Textfeld übernehmen";
    const std::string suchtexte =
        "Suchtexte markieren oder per DblClick in blaues Textfeld übernehmen";
    for (int tcm : {0, 1})
        for (int fam : {0, 1})
            EXPECT_EQ(search::listenHinweis(Stichwortart::Indikation, tcm, fam), list1);
    EXPECT_EQ(search::listenHinweis(Stichwortart::Symptom, 0, 1), symptome); // HOM
    EXPECT_EQ(search::listenHinweis(Stichwortart::Symptom, 0, 0), suchtexte);
    EXPECT_EQ(search::listenHinweis(Stichwortart::Symptom, 1, 0), suchtexte);
    EXPECT_EQ(search::listenHinweis(Stichwortart::Symptom, 1, 1), suchtexte);
}

// Command7 turns grey when nothing is marked and light green when any entry in either list is
// marked.
TEST_F(SymptomListsTest, MarksColourTheRepertorisationButton) {
    listen.PRUF_LISTEN();
    EXPECT_EQ(listen.LISTEN_MARKIERT, 0);
    EXPECT_EQ(form5.command7.back(), search::kGrau);
    markieren(fenster.list2, 1);
    listen.mausLosgelassen();
    EXPECT_EQ(listen.LISTEN_MARKIERT, 1);
    EXPECT_EQ(form5.command7.back(), search::kHellgruen);
    fenster.markierungenLoeschen(Stichwortart::Symptom);
    markieren(fenster.list1, 0);
    listen.mausLosgelassen();
    EXPECT_EQ(form5.command7.back(), search::kHellgruen);
}

// While busy, Entf keeps both marks and sets no colour; otherwise it clears both lists and greys
// the button once.
TEST_F(SymptomListsTest, DelRemovesEveryMarkUnlessBusy) {
    markieren(fenster.list1, 0);
    markieren(fenster.list2, 2);
    {
        const store::BusyHold busy(common);
        listen.taste(search::ListenTaste::Entf);
        EXPECT_EQ(listen.markierteEintraege().size(), 2u);
        EXPECT_TRUE(form5.command7.empty());
    }
    listen.taste(search::ListenTaste::Entf);
    EXPECT_TRUE(listen.markierteEintraege().empty());
    EXPECT_EQ(form5.command7, (std::vector<std::uint32_t>{search::kGrau}));
}

// UEBELKEIT comes first although the symptom was marked first, because indications are collected
// before symptoms.
TEST_F(SymptomListsTest, CtrlAltCopiesTheMarkedEntriesIndicationsFirst) {
    markieren(fenster.list2, 1);
    markieren(fenster.list1, 2);
    listen.taste(search::ListenTaste::StrgAlt);
    EXPECT_EQ(fenster.ablage, (Texte{">UEBELKEIT<" + CRLF + ">Schwindel<" + CRLF}));
    // None marked: the clipboard is emptied.
    listen.DEL_MARK();
    listen.taste(search::ListenTaste::StrgAlt);
    EXPECT_EQ(fenster.ablage.back(), "");
    // While busy nothing is copied.
    const store::BusyHold busy(common);
    listen.KOPIER_SYMP();
    EXPECT_EQ(fenster.ablage.size(), 2u);
}

// Copying the marked entries leaves the keywords and count of the last repertorisation unchanged.
TEST_F(SymptomListsTest, ACopyLeavesTheKeywordsOfTheLastRepertorisation) {
    search.REPERT_BEGRIFF[1] = "MIGRAENE";
    search.REPERT_BEGRIFF[2] = "Schwindel";
    search.REPERT_ZAHL = 2;
    markieren(fenster.list1, 0);
    markieren(fenster.list2, 2);
    listen.KOPIER_SYMP();
    EXPECT_EQ(search.REPERT_BEGRIFF[1], "MIGRAENE");
    EXPECT_EQ(search.REPERT_BEGRIFF[2], "Schwindel");
    EXPECT_EQ(search.REPERT_BEGRIFF[3], "");
    EXPECT_EQ(search.REPERT_ZAHL, 2);
}

// F2 copies the current entry as eintragKopierText formats it: indications plain, symptoms
// wrapped.
TEST_F(SymptomListsTest, F2CopiesTheCurrentEntry) {
    fenster.list1.aktuell = 1;
    fenster.list2.aktuell = 2;
    listen.kopieren(Stichwortart::Indikation);
    listen.kopieren(Stichwortart::Symptom);
    EXPECT_EQ(fenster.ablage, (Texte{"MIGRAENE", ">Zittern der Hände<"}));
    const store::BusyHold busy(common);
    listen.kopieren(Stichwortart::Symptom);
    EXPECT_EQ(fenster.ablage.size(), 2u);
}

// The click writes the current entry to Text1 even while busy.
TEST_F(SymptomListsTest, ClickShowsTheCurrentEntryInText1) {
    fenster.list2.aktuell = 1;
    listen.listeKlick(Stichwortart::Symptom);
    EXPECT_EQ(fenster.Text1, "Schwindel");
    // No current entry: Text1 keeps its text.
    fenster.list1.aktuell = -1;
    listen.listeKlick(Stichwortart::Indikation);
    EXPECT_EQ(fenster.Text1, "Schwindel");
    // Also while busy.
    const store::BusyHold busy(common);
    fenster.list1.aktuell = 0;
    listen.listeKlick(Stichwortart::Indikation);
    EXPECT_EQ(fenster.Text1, "KOPFSCHMERZ");
}

// No box is written until AKTIV_SUCHFELD names one, and none while busy; the trimmed entry then
// goes to both the box and the slot.
TEST_F(SymptomListsTest, DoubleClickTakesTheEntryIntoTheFocusedTermBox) {
    fenster.list2.eintraege[1] = "  Schwindel  ";
    fenster.list2.aktuell = 1;
    // No term box had the focus yet.
    listen.uebernehmen(Stichwortart::Symptom);
    EXPECT_TRUE(form5.boxen.empty());
    search.AKTIV_SUCHFELD = 3;
    {
        const store::BusyHold busy(common);
        listen.uebernehmen(Stichwortart::Symptom);
        EXPECT_TRUE(form5.boxen.empty());
    }
    listen.uebernehmen(Stichwortart::Symptom);
    EXPECT_EQ(form5.boxen, (std::map<int, std::string>{{3, "Schwindel"}}));
    EXPECT_EQ(search.SUCH_BEGRIFF[3], "Schwindel");
}

// A blank Text1 still resets the abort flag but writes no box; a non-blank one goes trimmed into
// the active box and its slot.
TEST_F(SymptomListsTest, Command1TakesText1Over) {
    search.AKTIV_SUCHFELD = 16;
    common.ESC_ABBRUCH = 1;
    fenster.Text1 = "   ";
    listen.Command1_Click();
    EXPECT_EQ(common.ESC_ABBRUCH, 0);
    EXPECT_TRUE(form5.boxen.empty());
    fenster.Text1 = " MIGRAENE ";
    listen.Command1_Click();
    EXPECT_EQ(form5.boxen[16], "MIGRAENE");
    EXPECT_EQ(search.SUCH_BEGRIFF[16], "MIGRAENE");
    // Busy: nothing, not even the abort reset.
    const store::BusyHold busy(common);
    common.ESC_ABBRUCH = 1;
    fenster.Text1 = "UEBELKEIT";
    listen.Command1_Click();
    EXPECT_EQ(common.ESC_ABBRUCH, 1);
    EXPECT_EQ(form5.boxen[16], "MIGRAENE");
}

// Opening the popup ignores the busy flag; the symptom is split by SYMPTOM_ANALYSE because TCM
// option is 0 and analysis is on.
TEST_F(SymptomListsTest, PopupShowsTheCurrentSymptomAnalysedOnTheFirstSide) {
    fenster.list2.aktuell = 0;
    const store::BusyHold busy(common); // the popup has no busy test
    listen.popupOeffnen();
    EXPECT_EQ(fenster.popupGezeigt, 1);
    EXPECT_EQ(fenster.Form22Text, "Kopfschmerz" + CRLF + CRLF + "links");
    // While it is visible a click on List2 refreshes it without showing it again.
    fenster.list2.aktuell = 1;
    listen.listeKlick(Stichwortart::Symptom);
    EXPECT_EQ(fenster.Form22Text, "Schwindel" + CRLF + CRLF);
    EXPECT_EQ(fenster.popupGezeigt, 1);
    // Hidden: a click leaves it alone.
    fenster.popupZu = true;
    fenster.list2.aktuell = 0;
    listen.listeKlick(Stichwortart::Symptom);
    EXPECT_EQ(fenster.Form22Text, "Schwindel" + CRLF + CRLF);
}

// With TCM option 1 or analysis switched off, the popup shows the raw entry.
TEST_F(SymptomListsTest, PopupShowsTheEntryUnchangedInTheSecondFamily) {
    db.TCM_OPTION = 1;
    fenster.list2.aktuell = 0;
    listen.popupOeffnen();
    EXPECT_EQ(fenster.Form22Text, "Kopfschmerz (links)");
    db.TCM_OPTION = 0;
    listen.SYMPTOM_ANALYSE_AN = 0;
    listen.popupOeffnen();
    EXPECT_EQ(fenster.Form22Text, "Kopfschmerz (links)");
}

// The abort flag is cleared even while busy; the status hint appears only with HILFE_ANZEIGEN set,
// and while busy the status is left unchanged.
TEST_F(SymptomListsTest, MouseOverAListClearsTheAbortFlagAndHints) {
    common.ESC_ABBRUCH = 1;
    listen.listeMaus(Stichwortart::Indikation);
    EXPECT_EQ(common.ESC_ABBRUCH, 0);
    EXPECT_EQ(form5.status, ""); // the interactive help is off
    options.HILFE_ANZEIGEN = 1;
    db.DB_FAMILIE = 1;
    listen.listeMaus(Stichwortart::Symptom);
    EXPECT_EQ(form5.status, "Symptome markieren oder per DblClick in blaues Textfeld übernehmen");
    const store::BusyHold busy(common);
    common.ESC_ABBRUCH = 1;
    listen.listeMaus(Stichwortart::Indikation);
    EXPECT_EQ(common.ESC_ABBRUCH, 0);
    EXPECT_EQ(form5.status, "Symptome markieren oder per DblClick in blaues Textfeld übernehmen");
}

// The tool tip gets the current entry with one blank on each side.
TEST_F(SymptomListsTest, MouseOverText1ShowsTheFocusedListsEntry) {
    common.ESC_ABBRUCH = 1;
    fenster.list2.aktuell = 1;
    listen.text1Maus(Stichwortart::Symptom);
    EXPECT_EQ(common.ESC_ABBRUCH, 0);
    EXPECT_EQ(fenster.text1Hinweis, " Schwindel ");
    // An empty entry, or no list with the focus, leaves the tool tip.
    listen.text1Maus(Stichwortart::Indikation);
    listen.text1Maus(std::nullopt);
    EXPECT_EQ(fenster.text1Hinweis, " Schwindel ");
}

// Only Esc sets the abort flag; other keys do not clear it.
TEST_F(SymptomListsTest, EscSetsTheAbortFlagOtherKeysLeaveIt) {
    listen.taste(search::ListenTaste::Esc);
    EXPECT_EQ(common.ESC_ABBRUCH, 1);
    listen.taste(search::ListenTaste::Andere);
    EXPECT_EQ(common.ESC_ABBRUCH, 1);
}

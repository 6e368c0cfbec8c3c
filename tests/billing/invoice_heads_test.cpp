// The invoice head templates: "&Neuer Kopf", "&Speichern", "&Löschen" and the blank new head
// that leaving never stores, on a head table in a temporary folder.
#include "billing/invoice_heads.hpp"
#include "store/common.hpp"
#include "store/table_files.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

using namespace velorin;
using store::TableBinding;

namespace {

class Fenster : public billing::KopfFenster {
  public:
    void kopfFokus() override { ++fokus; }
    void setBusy(bool) override {}
    int fokus = 0;
};

struct InvoiceHeads : ::testing::Test, test::DiensteMitCommon {
    test::TempDir dir;
    store::TableFileLog log;
    billing::AbrechnungZustand z{common, log};
    Fenster fenster;
    billing::KopfEreignisse ereignisse{common, z, fenster};

    billing::Koepfe k() { return billing::Koepfe(common, z, fenster); }

    void koepfe(std::initializer_list<const char*> texte) {
        const std::string pfad = dir.file(store::kKopfDatei);
        {
            TableBinding b(common, log);
            b.open(pfad, store::kRechkopf, TableBinding::Sharing::Shared);
            for (const char* t : texte) {
                b.addNew();
                b.setValue(0, t);
                b.updateRecord();
            }
        }
        ASSERT_TRUE(z.Data2.open(pfad, store::kRechkopf, TableBinding::Sharing::Shared));
    }
    std::string kopf() const { return z.Data2.value(0); }
    std::vector<std::string> alle() {
        std::vector<std::string> t;
        for (const auto& v : z.Data2.columnValues(0))
            t.push_back(v.value_or("<null>"));
        return t;
    }
    void loeschen(int antwort) {
        services.answers.push_back(antwort);
        k().loeschen();
    }
};

TEST_F(InvoiceHeads, NewHeadTwiceAndSaving) {
    koepfe({"Kopf A"});
    k().neuerKopf();
    k().neuerKopf(); // the blank last head serves again
    EXPECT_EQ(alle(), (std::vector<std::string>{"Kopf A", "<null>"}));
    k().speichern(); // a blank head stores nothing
    EXPECT_EQ(alle(), (std::vector<std::string>{"Kopf A", "<null>"}));
    z.Data2.setValue(0, "Kopf B");
    k().speichern();
    EXPECT_EQ(alle(), (std::vector<std::string>{"Kopf A", "Kopf B"}));

    // Typed after the last and stored: it is added and shown.
    z.Data2.moveLast();
    z.Data2.moveNext();
    ASSERT_TRUE(z.Data2.eof());
    z.Data2.setValue(0, "Kopf C");
    k().speichern();
    EXPECT_EQ(alle(), (std::vector<std::string>{"Kopf A", "Kopf B", "Kopf C"}));
    EXPECT_EQ(kopf(), "Kopf C");
    EXPECT_FALSE(z.Data2.eof());

    // Nothing typed there: stepping back adds nothing.
    z.Data2.moveNext();
    z.Data2.setValue(0, "   ");
    z.Data2.movePrevious();
    EXPECT_EQ(kopf(), "Kopf C");
    EXPECT_EQ(z.Data2.recordCount(), 3);
    EXPECT_EQ(fenster.fokus, 5); // every command ends in the head box
}

TEST_F(InvoiceHeads, DeleteCases) {
    koepfe({"A", "B", "C"});
    z.Data2.moveNext(); // B
    loeschen(store::kNo);
    EXPECT_EQ(z.Data2.recordCount(), 3);
    EXPECT_FALSE(common.beschaeftigt());
    loeschen(store::kYes); // the middle one: the next is shown
    EXPECT_EQ(alle(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(kopf(), "C");
    loeschen(store::kYes); // the last: the previous is shown
    EXPECT_EQ(kopf(), "A");
    // A head typed after the last is discarded; no stored head goes.
    z.Data2.moveNext();
    z.Data2.setValue(0, "neu");
    loeschen(store::kYes);
    EXPECT_EQ(alle(), std::vector<std::string>{"A"});
    EXPECT_EQ(kopf(), "A");
    loeschen(store::kYes); // the only head: the table is empty
    EXPECT_EQ(z.Data2.recordCount(), 0);
    EXPECT_TRUE(z.Data2.eof());
    const int beeps = services.beeps;
    k().loeschen(); // a blank head box only beeps
    EXPECT_EQ(services.beeps, beeps + 1);
    EXPECT_EQ(services.messages.size(), 5u);
}

} // namespace

// The note a booking leaves beside the number file, as the start deals with it: a whole note
// carried out where the number file holds its number as it was or as raised, a card that holds
// the invoice number whole (whichever patient's card it is), and every other note (cut short,
// of another version, crafted, contradicted by the folder) changing nothing but the number
// file, and that only with the note's line of the file's format.
#include "billing/fee_schedules.hpp"
#include "billing/invoice_booking.hpp"
#include "billing/invoice_lines.hpp"
#include "billing/number_files.hpp"
#include "store/common.hpp"
#include "store/note_file.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "support/booking_windows.hpp"
#include "support/fakes.hpp"
#include "support/io_faults.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace velorin;
using store::TableBinding;

namespace {

constexpr const char* kAlt = " 124 , 10 \r\n";
constexpr const char* kNeu = " 125 , 10 \r\n";

// The fields of a booking's note as the booking writes them, to be changed by a test.
struct Felder {
    std::string kopf = "VELORIN-BUCHUNG 2";
    std::uint64_t dateiDa = 1;
    std::string alt = kAlt;
    std::string neu = kNeu;
    std::string patient = "Muster";
    std::string nummer = "125-11";

    std::string bytes() const {
        return store::NoteWriter(kopf)
            .number(dateiDa)
            .text(alt)
            .text(neu)
            .text(patient)
            .text(nummer)
            .bytes();
    }
};

// The bytes with their last 8 replaced by the checksum of the rest, so that they pass the
// note's framing.
std::string neuGeprueft(std::string bytes) {
    if (bytes.size() < 8) return bytes;
    bytes.resize(bytes.size() - 8);
    const std::uint32_t c = store::noteChecksum(bytes);
    for (int i = 0; i < 8; ++i)
        bytes += static_cast<char>(i < 4 ? (c >> (8 * i)) & 0xFF : 0);
    return bytes;
}

enum class Ausgang {
    Entfernt,   // cut short: gone without a notice, nothing changed
    Beiseite,   // moved aside with its notice, nothing changed
    Zurueck,    // the number file as it was, with the notice
    Gespeichert // the card holds the invoice: the note only goes
};

struct BookingNote : ::testing::Test, test::DiensteMitCommon {
    test::TempDir dir;
    store::TableFileLog log;

    BookingNote() {
        common.DATUM_HEUTE = "30.12.11";
        karteSchreiben("Muster", "");
        dir.write(billing::kSteuerNrDatei, "St.-Nr. 1\r\n");
    }
    // The patient file's one card, as the program left it.
    void karteSchreiben(const std::string& name, const std::string& rechnung) {
        TableBinding karte(common, log);
        ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                               TableBinding::Sharing::Exclusive));
        if (karte.eof()) karte.addNew();
        karte.setValue(store::karteiSpalten::name, name);
        karte.setValue(store::karteiSpalten::textrech, rechnung);
        karte.setValue(store::karteiSpalten::schulden, "");
        ASSERT_TRUE(karte.updateRecord());
    }
    // A second card beside the first, holding the invoice text.
    void zweiteKarte(const std::string& name, const std::string& rechnung) {
        TableBinding karte(common, log);
        ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                               TableBinding::Sharing::Exclusive));
        karte.addNew();
        karte.setValue(store::karteiSpalten::name, name);
        karte.setValue(store::karteiSpalten::textrech, rechnung);
        ASSERT_TRUE(karte.updateRecord());
    }
    void nummerDatei(const std::optional<std::string>& bytes) {
        if (bytes) {
            dir.write(billing::kRechNrDatei, *bytes);
        } else {
            std::filesystem::remove(dir.file(billing::kRechNrDatei));
        }
    }
    void notiz(const std::string& bytes) { dir.write(billing::kBuchungsNotiz, bytes); }
    // Every file of the folder by name.
    std::map<std::string, std::string> ordner() const {
        std::map<std::string, std::string> dateien;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            dateien[e.path().filename().string()] = dir.read(e.path().filename().string());
        return dateien;
    }
    std::optional<std::string> wiederherstellen() {
        return billing::buchungWiederherstellen(dir.path(), common);
    }
    // "&Neue Rech" on the card, the patient table open as the card window holds it; the head's
    // number text.
    std::string buchen(TableBinding& karte) {
        test::FakeBuchungsFenster fenster{karte};
        fenster.zeilen = {billing::datumAnhaengen(
            billing::gebuehrenZeile("01", "Beratung", "25.00"), "15.12.11")};
        billing::AbrechnungZustand z{common, log};
        z.patient = patients::angezeigteKarte(karte); // the fee window opened on the card
        billing::Rechnungsbuchung(common, z, karte, {fenster, fenster}, {},
                                  dir.file(billing::kRechNrDatei))
            .neueRechnung();
        return fenster.kopfText.substr(10, 6);
    }
};

// What the start made of a note, checked against the folder before: the note gone or moved
// aside whole, the number file as expected, every other file as it was, and the notice.
void pruefen(const std::map<std::string, std::string>& vorher,
             const std::map<std::string, std::string>& nachher,
             const std::optional<std::string>& meldung, Ausgang erwartet,
             const std::optional<std::string>& nummerNachher) {
    const std::string notiz = billing::kBuchungsNotiz;
    const std::string abgelegt = notiz + ".ALT";
    std::map<std::string, std::string> rest = nachher;
    EXPECT_EQ(rest.count(notiz), 0u);
    if (erwartet == Ausgang::Beiseite) {
        ASSERT_EQ(rest.count(abgelegt), 1u);
        EXPECT_EQ(rest[abgelegt], vorher.at(notiz));
        rest.erase(abgelegt);
        ASSERT_TRUE(meldung);
        EXPECT_NE(meldung->find(billing::kRechNrDatei), std::string::npos) << *meldung;
        EXPECT_NE(meldung->find("nichts geändert"), std::string::npos) << *meldung;
        EXPECT_NE(meldung->find(abgelegt), std::string::npos) << *meldung;
    } else if (erwartet == Ausgang::Zurueck) {
        ASSERT_TRUE(meldung);
        EXPECT_EQ(meldung->rfind("Eine unterbrochene Rechnungsbuchung wurde zurückgenommen", 0), 0u)
            << *meldung;
    } else {
        EXPECT_EQ(meldung, std::nullopt);
    }
    std::map<std::string, std::string> erwartetRest = vorher;
    erwartetRest.erase(notiz);
    erwartetRest.erase(billing::kRechNrDatei);
    if (nummerNachher) erwartetRest[billing::kRechNrDatei] = *nummerNachher;
    EXPECT_EQ(rest, erwartetRest);
}

// A whole note is carried out only where the number file holds the number as it was or as
// raised (or, where the booking found none, holds none): then the card decides. A number file
// that holds anything else, or none where one stood, contradicts the note: nothing is written
// and the note is moved aside.
TEST_F(BookingNote, AWholeNoteIsCarriedOutOnlyWhereTheNumberFileHoldsItsNumber) {
    const std::string kein = "\x01";
    const struct Fall {
        const char* name;
        std::uint64_t dateiDa;
        std::optional<std::string> datei;
        bool karteHaelt;
        Ausgang ausgang;
        std::optional<std::string> nachher;
    } faelle[] = {
        {"raised, card without", 1, kNeu, false, Ausgang::Zurueck, kAlt},
        {"not yet raised", 1, kAlt, false, Ausgang::Zurueck, kAlt},
        {"raised, card holds it", 1, kNeu, true, Ausgang::Gespeichert, kNeu},
        {"no file before, raised", 0, kNeu, false, Ausgang::Zurueck, kAlt},
        {"no file before, none yet", 0, std::nullopt, false, Ausgang::Zurueck, std::nullopt},
        {"file gone since", 1, std::nullopt, false, Ausgang::Beiseite, std::nullopt},
        {"number changed since", 1, " 130 , 10 \r\n", false, Ausgang::Beiseite, " 130 , 10 \r\n"},
        {"changed, card holds it", 1, " 130 , 10 \r\n", true, Ausgang::Beiseite, " 130 , 10 \r\n"},
        {"damaged file", 0, "kaputt", false, Ausgang::Beiseite, "kaputt"},
        {"old number's other spelling", 1, "124,10\r\n", false, Ausgang::Beiseite, "124,10\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        karteSchreiben("Muster", f.karteHaelt ? "Rechnung Nr. 125-11\r\nBeratung" : "");
        nummerDatei(f.datei);
        Felder n;
        n.dateiDa = f.dateiDa;
        notiz(n.bytes());
        const auto vorher = ordner();
        const auto meldung = wiederherstellen();
        pruefen(vorher, ordner(), meldung, f.ausgang, f.nachher);
        std::filesystem::remove(dir.file(std::string(billing::kBuchungsNotiz) + ".ALT"));
    }
}

// A booking cut short counts as stored where any card holds its invoice number whole: "26-26"
// is not the "126-26" nor the "26-261" of another invoice. The number then stays raised, also
// where the card is another patient's (a note left over from a booking that was whole, its
// patient renamed since): set back, it would be issued twice. Only where no card holds it does
// the number file go back as the note kept it.
TEST_F(BookingNote, ACutShortBookingCountsAsStoredWhereAnyCardHoldsItsNumber) {
    struct Fall {
        const char* karte;
        const char* kartentext;
        const char* nummer;
        bool gespeichert;
    };
    const Fall faelle[] = {
        {"Muster", "Rechnung Nr. 126-26 vom 30.12.26", "26-26", false},
        {"Muster", "Rechnung Nr. 26-261 vom 30.12.26", "26-26", false},
        {"Muster", "Rechnung Nr. 26-26 vom 30.12.26", "26-26", true},
        {"Muster", "26-26", "26-26", true},
        {"Muster", "Rechnung Nr. 126-26\r\nBeratung", "126-26", true},
        {"  Muster ", "Rechnung Nr. 126-26\r\nBeratung", "126-26", true},
        {"Anders", "Rechnung Nr. 126-26\r\nBeratung", "126-26", true},
        {"Muster-Anders", "Rechnung Nr. 126-26\r\nBeratung", "126-26", true},
        {"Anders", "Rechnung Nr. 126-26\r\nBeratung", "26-26", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.karte) + ": " + f.kartentext);
        karteSchreiben(f.karte, f.kartentext);
        Felder n;
        const std::string nr = std::string(f.nummer).substr(0, std::string(f.nummer).find('-'));
        n.alt = billing::rechNrZeile(std::stoi(nr) - 1, 10);
        n.neu = billing::rechNrZeile(std::stoi(nr), 10);
        n.nummer = f.nummer;
        nummerDatei(n.neu); // the number raised
        notiz(n.bytes());
        const auto meldung = wiederherstellen();
        EXPECT_EQ(meldung.has_value(), !f.gespeichert);
        EXPECT_EQ(dir.read(billing::kRechNrDatei), f.gespeichert ? n.neu : n.alt);
        EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));
    }
}

// The note's own patient has a card without the invoice and another patient's card holds its
// number: the number is used, so it stays, at the start and at the next booking, which takes
// the next number.
TEST_F(BookingNote, ANumberAnotherCardHoldsIsNeverIssuedAgain) {
    zweiteKarte("Anders", "Rechnung Nr. 125-11\r\nBeratung");
    for (const bool beimStart : {true, false}) {
        SCOPED_TRACE(beimStart ? "at the start" : "at the next booking");
        services.messages.clear();
        nummerDatei(kNeu);
        notiz(Felder().bytes());
        if (beimStart) {
            EXPECT_EQ(wiederherstellen(), std::nullopt);
            EXPECT_EQ(dir.read(billing::kRechNrDatei), kNeu);
        } else {
            TableBinding karte(common, log);
            ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                                   TableBinding::Sharing::Exclusive));
            EXPECT_EQ(buchen(karte), "126-11");
            EXPECT_EQ(services.texts(), std::vector<std::string>{});
            EXPECT_EQ(dir.read(billing::kRechNrDatei), " 126 , 10 \r\n");
        }
        EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));
    }
}

// Notes the booking never wrote change nothing: one cut short or with a byte changed fails its
// checksum and goes silently; one of another head or version, or whose fields are not those of
// a booking (a flag other than 0 or 1, lines of the number file out of its format or not one
// number apart, another number's text, a field more), is moved aside whole with a notice that
// names the number file. Only RECHNR.MED is ever written, and only with the note's old line.
TEST_F(BookingNote, CraftedNotesChangeNothing) {
    const auto mit = [](auto aendern) {
        Felder f;
        aendern(f);
        return f.bytes();
    };
    const std::string gut = Felder().bytes();
    std::string einByte = gut;
    einByte[30] ^= 0x01;
    const struct Fall {
        const char* name;
        std::string bytes;
        Ausgang ausgang;
    } faelle[] = {
        {"cut short by one byte", gut.substr(0, gut.size() - 1), Ausgang::Entfernt},
        {"cut short after its head", gut.substr(0, 18), Ausgang::Entfernt},
        {"empty", "", Ausgang::Entfernt},
        {"one byte changed", einByte, Ausgang::Entfernt},
        {"version 1 (the file as it was, the name, the number)",
         store::NoteWriter("VELORIN-BUCHUNG 1")
             .number(1)
             .text(kAlt)
             .text("Muster")
             .text("125-11")
             .bytes(),
         Ausgang::Beiseite},
        {"version 1 with the flag that removed the file",
         store::NoteWriter("VELORIN-BUCHUNG 1")
             .number(2)
             .text("")
             .text("Muster")
             .text("125-11")
             .bytes(),
         Ausgang::Beiseite},
        {"another note's head", mit([](Felder& f) { f.kopf = "VELORIN-RCK 1"; }),
         Ausgang::Beiseite},
        {"a later version", mit([](Felder& f) { f.kopf = "VELORIN-BUCHUNG 3"; }),
         Ausgang::Beiseite},
        {"flag 2", mit([](Felder& f) { f.dateiDa = 2; }), Ausgang::Beiseite},
        {"flag all ones", mit([](Felder& f) { f.dateiDa = ~0ull; }), Ausgang::Beiseite},
        {"old bytes oversize",
         mit([](Felder& f) { f.alt = std::string(kAlt) + std::string(4000, ' '); }),
         Ausgang::Beiseite},
        {"old bytes 28 long", mit([](Felder& f) { f.alt = "-2147483648 ,-2147483648 \r\n "; }),
         Ausgang::Beiseite},
        {"old bytes with a blank more", mit([](Felder& f) { f.alt = " 124  , 10 \r\n"; }),
         Ausgang::Beiseite},
        {"old bytes without the line end", mit([](Felder& f) { f.alt = " 124 , 10 "; }),
         Ausgang::Beiseite},
        {"old bytes empty", mit([](Felder& f) { f.alt = ""; }), Ausgang::Beiseite},
        {"old bytes of another file", mit([](Felder& f) { f.alt = "St.-Nr. 2\r\n"; }),
         Ausgang::Beiseite},
        {"new bytes two numbers on", mit([](Felder& f) { f.neu = " 126 , 10 \r\n"; }),
         Ausgang::Beiseite},
        {"new bytes at another position", mit([](Felder& f) { f.neu = " 125 , 11 \r\n"; }),
         Ausgang::Beiseite},
        {"old number the largest", mit([](Felder& f) {
             f.alt = billing::rechNrZeile(INT32_MAX, 10);
             f.neu = billing::rechNrZeile(INT32_MIN, 10);
             f.nummer = "-2147483648-11";
         }),
         Ausgang::Beiseite},
        {"another number's text", mit([](Felder& f) { f.nummer = "126-11"; }), Ausgang::Beiseite},
        {"a number text naming a file", mit([](Felder& f) { f.nummer = "125-11/../STEUNR.MED"; }),
         Ausgang::Beiseite},
        {"a field more",
         store::NoteWriter("VELORIN-BUCHUNG 2")
             .number(1)
             .text(kAlt)
             .text(kNeu)
             .text("Muster")
             .text("125-11")
             .text("STEUNR.MED")
             .bytes(),
         Ausgang::Beiseite},
        // The name is only looked up among the cards, never joined to a folder.
        {"a name like a file's", mit([](Felder& f) { f.patient = "../STEUNR.MED"; }),
         Ausgang::Zurueck},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        nummerDatei(kNeu);
        notiz(f.bytes);
        const auto vorher = ordner();
        const auto meldung = wiederherstellen();
        pruefen(vorher, ordner(), meldung, f.ausgang, f.ausgang == Ausgang::Zurueck ? kAlt : kNeu);
        std::filesystem::remove(dir.file(std::string(billing::kBuchungsNotiz) + ".ALT"));
    }
}

// A note moved aside never takes the place of one moved aside before.
TEST_F(BookingNote, ANoteMovedAsideKeepsTheOnesBefore) {
    nummerDatei(" 130 , 10 \r\n");
    const std::string erste = Felder().bytes();
    notiz(erste);
    ASSERT_TRUE(wiederherstellen());
    Felder zweite;
    zweite.patient = "Anders";
    notiz(zweite.bytes());
    const auto meldung = wiederherstellen();
    ASSERT_TRUE(meldung);
    EXPECT_NE(meldung->find("VELORIN.BUC.ALT2"), std::string::npos) << *meldung;
    EXPECT_EQ(dir.read("VELORIN.BUC.ALT"), erste);
    EXPECT_EQ(dir.read("VELORIN.BUC.ALT2"), zweite.bytes());
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 130 , 10 \r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));
}

// What stands under the note's name but can never be read as a note (a folder, a note longer
// than any) is set aside once with a notice naming it; the number file stays, and the next
// booking is not refused.
TEST_F(BookingNote, ANoteThatCanNeverBeReadIsSetAside) {
    test::TempDir anderswo;
    const std::string pfad = dir.file(billing::kBuchungsNotiz);
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"a folder", [&] { std::filesystem::create_directory(pfad); }},
        {"over 1 MiB", [&] { notiz(std::string((1 << 20) + 1, 'x')); }},
        // A link, dangling or not, is never read nor written through.
        {"a dangling link",
         [&] { std::filesystem::create_symlink(anderswo.file("fehlt/VELORIN.BUC"), pfad); }},
        {"a link to a file elsewhere",
         [&] {
             anderswo.write("notiz", "");
             std::filesystem::create_symlink(anderswo.file("notiz"), pfad);
         }},
    };
    for (const auto& [fall, machen] : faelle) {
        SCOPED_TRACE(fall);
        std::filesystem::remove_all(pfad);
        std::filesystem::remove_all(dir.file("VELORIN.BUC.ALT"));
        nummerDatei(" 130 , 10 \r\n");
        machen();
        const auto meldung = wiederherstellen();
        ASSERT_TRUE(meldung);
        EXPECT_NE(meldung->find("VELORIN.BUC"), std::string::npos) << *meldung;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(pfad)));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(pfad + ".ALT")));
        EXPECT_EQ(dir.read(billing::kRechNrDatei), " 130 , 10 \r\n");
        EXPECT_FALSE(wiederherstellen());
    }
    EXPECT_EQ(anderswo.read("notiz"), "");
    EXPECT_FALSE(std::filesystem::exists(anderswo.file("fehlt")));
}

// A number file behind the cards (a backup restored, an older file) never makes a booking issue
// a number a card holds: where its next number is on a card, the booking takes the next free one
// past every card's of the year, says so once, and the number file counts on from it; the next
// booking goes on from there without a word.
TEST_F(BookingNote, ANumberACardHoldsIsNeverIssuedAgain) {
    karteSchreiben("Becker", "Rechnung Nr. 131-11\r\nBeratung\r\nRechnung Nr. 129-11");
    zweiteKarte("Meier", "Rechnung Nr. 132-10 vom Vorjahr, 1131-111\r\nRechnung Nr. 133-11");
    nummerDatei(" 130 , 10 \r\n");
    TableBinding karte(common, log);
    ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                           TableBinding::Sharing::Exclusive));
    karte.moveFirst();
    services.messages.clear();
    EXPECT_EQ(buchen(karte), "134-11");
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 134 , 10 \r\n");
    ASSERT_EQ(services.texts().size(), 1u);
    EXPECT_EQ(services.texts()[0],
              "Die Rechnungsnummer 131-11 steht schon auf einer Patientenkarte. Damit keine Nummer "
              "zweimal vergeben wird, erhält die Rechnung die nächste freie Nummer 134-11; "
              "RECHNR.MED wurde entsprechend weitergezählt.");
    services.messages.clear();
    EXPECT_EQ(buchen(karte), "135-11");
    for (const std::string& text : services.texts())
        EXPECT_EQ(text.find("Rechnungsnummer"), std::string::npos) << text;
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 135 , 10 \r\n");
}

// A number file whose number no invoice number can follow from (below 0, or the next past the
// eight digits of the number box) stops the booking as an unreadable one does: no number is
// issued and nothing is written.
TEST_F(BookingNote, ANumberFileOutsideTheInvoiceNumbersStopsTheBooking) {
    TableBinding karte(common, log);
    ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                           TableBinding::Sharing::Exclusive));
    for (const char* datei : {"-5 , 13 \r\n", " 2147483647 , 13 \r\n", " 99999999 , 13 \r\n"}) {
        SCOPED_TRACE(datei);
        nummerDatei(datei);
        services.messages.clear();
        buchen(karte);
        EXPECT_EQ(services.texts(), std::vector<std::string>{billing::kRechNrUnlesbar});
        EXPECT_EQ(dir.read(billing::kRechNrDatei), datei);
        EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));
        EXPECT_EQ(karte.value(store::karteiSpalten::textrech).find("Rechnung"), std::string::npos);
    }
}

// A booking whose note cannot be made durable (the first flush of its folder fails) is
// refused before the number file or the card is written, and leaves no note behind.
TEST_F(BookingNote, ANoteWhoseFolderCannotBeFlushedRefusesTheBooking) {
    nummerDatei(" 130 , 10 \r\n");
    TableBinding karte(common, log);
    ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                           TableBinding::Sharing::Exclusive));
    const std::string ordnerPfad = std::filesystem::canonical(dir.path()).string();
    int flushes = 0;
    test::fsyncScheitert = [&](const std::string& p) { return p == ordnerPfad && ++flushes == 1; };
    buchen(karte);
    test::fsyncScheitert = nullptr;
    EXPECT_GE(flushes, 1);
    EXPECT_FALSE(services.texts().empty());
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 130 , 10 \r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));
    EXPECT_EQ(karte.value(store::karteiSpalten::textrech).find("131"), std::string::npos);
}

// Where the patient file, or the invoice text of one of its cards, cannot be read whole, no card
// is taken for one that does not hold the note's number: the note stays for the next start, the
// number file keeps the raised number, and nothing is written. Put back, the number could be
// issued twice.
TEST_F(BookingNote, ANoteStaysWhileThePatientFileOrACardCannotBeRead) {
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"a folder in place of the patient file",
         [&] {
             std::filesystem::remove(dir.file(store::kPatientenDatei));
             std::filesystem::create_directory(dir.file(store::kPatientenDatei));
         }},
        {"a card holding the number in a text whose pages are damaged",
         [&] {
             zweiteKarte("Zweite", "Rechnung Nr. 125-11\r\n" + std::string(12000, 'x'));
             // An overflow page of the long text that leads on to another now points past
             // the file.
             std::string datei = dir.read(store::kPatientenDatei);
             bool beschaedigt = false;
             for (std::size_t seite = 4096; seite + 4096 <= datei.size() && !beschaedigt;
                  seite += 4096) {
                 const std::string_view kopf(datei.data() + seite, 4);
                 if (datei.compare(seite + 4, 200, std::string(200, 'x')) == 0 &&
                     kopf != std::string_view("\0\0\0\0", 4)) {
                     datei.replace(seite, 4, "\x7f\xff\xff\xff");
                     beschaedigt = true;
                 }
             }
             ASSERT_TRUE(beschaedigt);
             dir.write(store::kPatientenDatei, datei);
         }},
    };
    for (const auto& [fall, machen] : faelle) {
        SCOPED_TRACE(fall);
        std::filesystem::remove_all(dir.file(store::kPatientenDatei));
        karteSchreiben("Muster", "");
        machen();
        nummerDatei(kNeu);
        notiz(Felder().bytes());
        const auto vorher = ordner();
        const auto meldung = wiederherstellen();
        ASSERT_TRUE(meldung);
        EXPECT_NE(meldung->find("bleibt für den nächsten Start"), std::string::npos) << *meldung;
        EXPECT_EQ(ordner(), vorher);
    }
}

// A note still owed when the next booking begins (its booking's turn-back or removal failed,
// or the start could not deal with it) is dealt with first, as the start would, and the booking
// then takes its number from the number file as that left it: the note is never written over.
TEST_F(BookingNote, AnOwedNoteIsDealtWithBeforeTheNextBooking) {
    const std::string gut = Felder().bytes();
    const struct Fall {
        const char* name;
        const char* karte;
        std::string notiz;
        const char* datei;
        const char* nummer;  // the new booking's
        const char* meldung; // how the notice begins, or nothing
    } faelle[] = {
        {"the card holds its invoice", "Rechnung Nr. 125-11", gut, kNeu, "126-11", nullptr},
        {"the card does not", "", gut, kNeu, "125-11",
         "Eine unterbrochene Rechnungsbuchung wurde zurückgenommen"},
        {"the number changed since", "", gut, " 130 , 10 \r\n", "131-11",
         "Eine unterbrochene Rechnungsbuchung (125-11 für Muster) passt nicht zu RECHNR.MED"},
        {"cut short", "", gut.substr(0, gut.size() - 3), kNeu, "126-11", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        services.messages.clear();
        karteSchreiben("Muster", f.karte);
        nummerDatei(f.datei);
        notiz(f.notiz);
        TableBinding karte(common, log);
        ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                               TableBinding::Sharing::Exclusive));
        EXPECT_EQ(buchen(karte), f.nummer);
        if (f.meldung) {
            ASSERT_EQ(services.texts().size(), 1u);
            EXPECT_EQ(services.texts()[0].rfind(f.meldung, 0), 0u) << services.texts()[0];
        } else {
            EXPECT_EQ(services.texts(), std::vector<std::string>{});
        }
        EXPECT_NE(karte.value(store::karteiSpalten::textrech).find(f.nummer), std::string::npos);
        const std::string nr = std::string(f.nummer).substr(0, 3);
        EXPECT_EQ(dir.read(billing::kRechNrDatei), " " + nr + " , 10 \r\n");
        EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));
        std::filesystem::remove(dir.file(std::string(billing::kBuchungsNotiz) + ".ALT"));
    }
}

// An owed note that cannot be dealt with now (the patient table cannot be read) refuses the
// booking's number, with a message that says what the next start will do; nothing changes.
// The next start then puts the number back.
TEST_F(BookingNote, AnOwedNoteThatCannotBeCheckedRefusesTheNumber) {
    nummerDatei(kNeu);
    notiz(Felder().bytes());
    const auto vorher = ordner();
    TableBinding karte(common, log); // closed: the table could not be opened
    billing::Nummern n;
    EXPECT_FALSE(billing::rechnungNummerieren(common, n, dir.file(billing::kRechNrDatei),
                                              std::string(70, '.'), "Muster", &karte));
    ASSERT_EQ(services.texts().size(), 1u);
    const std::string text = services.texts()[0];
    EXPECT_EQ(text.rfind("Eine unterbrochene Rechnungsbuchung (125-11 für Muster) konnte nicht "
                         "geprüft werden",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("Der nächste Programmstart prüft sie erneut"), std::string::npos) << text;
    EXPECT_EQ(ordner(), vorher);

    services.messages.clear();
    ASSERT_TRUE(wiederherstellen());
    EXPECT_EQ(dir.read(billing::kRechNrDatei), kAlt);
    EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));
}

// A few hundred damaged and crafted notes, half of them with their checksum made whole again
// so that they pass the framing, on number files of every kind and cards with and without the
// invoice: whatever the note says, no file but RECHNR.MED changes, and RECHNR.MED only from
// the note's raised line to its old line, both lines of the file's format; the note is gone,
// or moved aside whole.
TEST_F(BookingNote, DamagedNotesChangeNoFileButTheNumberFileWithinItsFormat) {
    std::mt19937 zufall(20261214);
    const auto wahl = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    const auto zeile = [&] { return billing::rechNrZeile(wahl(300) - 20, wahl(80)); };
    const auto muell = [&](int laenge) {
        std::string s;
        for (int i = 0; i < laenge; ++i)
            s += static_cast<char>(wahl(256));
        return s;
    };
    int abgelegt = 0, zurueck = 0, stumm = 0;
    for (int runde = 0; runde < 400; ++runde) {
        SCOPED_TRACE(runde);
        // A note as a booking writes it, its fields then perhaps replaced.
        Felder f;
        const int nummer = wahl(300) - 20;
        f.dateiDa = static_cast<std::uint64_t>(wahl(2));
        f.alt = billing::rechNrZeile(nummer, 10);
        f.neu = billing::rechNrZeile(nummer + 1, 10);
        f.nummer = std::to_string(nummer + 1) + "-11";
        f.patient = wahl(2) ? "Muster" : "Anders";
        switch (wahl(8)) {
        case 0:
            f.dateiDa = zufall();
            break;
        case 1:
            f.alt = wahl(2) ? zeile() : muell(wahl(60));
            break;
        case 2:
            f.neu = wahl(2) ? zeile() : muell(wahl(60));
            break;
        case 3:
            f.alt += muell(1 + wahl(40));
            break;
        case 4:
            f.nummer = muell(wahl(12));
            break;
        case 5:
            f.kopf = wahl(2) ? "VELORIN-BUCHUNG 1" : muell(wahl(20));
            break;
        default:
            break;
        }
        std::string bytes = f.bytes();
        // Damage: bytes changed, cut off, put in, or left as they are.
        for (int k = wahl(2) ? 0 : 1 + wahl(3); k > 0 && !bytes.empty(); --k) {
            const auto stelle = static_cast<std::size_t>(wahl(static_cast<int>(bytes.size())));
            switch (wahl(3)) {
            case 0:
                bytes[stelle] = static_cast<char>(wahl(256));
                break;
            case 1:
                bytes.resize(stelle);
                break;
            default:
                bytes.insert(stelle, muell(1 + wahl(8)));
                break;
            }
        }
        if (wahl(2)) bytes = neuGeprueft(bytes);

        // The folder: the number file as the note had it, raised, another line, damaged or
        // missing; the card with or without the invoice.
        const std::string andere = zeile();
        const std::optional<std::string> datei[] = {f.alt,  f.neu,           f.neu,
                                                    andere, muell(wahl(40)), std::nullopt};
        nummerDatei(datei[wahl(6)]);
        const std::string kartentext = wahl(3) == 0 ? "Rechnung Nr. " + f.nummer + "\r\n" : "";
        karteSchreiben(wahl(2) ? "Muster" : "Anders", kartentext);
        notiz(bytes);

        const auto vorher = ordner();
        const auto meldung = wiederherstellen();
        auto nachher = ordner();

        // The note: gone, or moved aside whole.
        EXPECT_EQ(nachher.count(billing::kBuchungsNotiz), 0u);
        const std::string beiseite = std::string(billing::kBuchungsNotiz) + ".ALT";
        if (nachher.count(beiseite)) {
            ++abgelegt;
            EXPECT_EQ(nachher[beiseite], bytes);
            EXPECT_TRUE(meldung);
            nachher.erase(beiseite);
            std::filesystem::remove(dir.file(beiseite));
        }
        // RECHNR.MED: as it was, or the note's old line put back over its raised one.
        const auto vor = vorher.find(billing::kRechNrDatei);
        const auto nach = nachher.find(billing::kRechNrDatei);
        if ((vor == vorher.end()) != (nach == nachher.end()) ||
            (vor != vorher.end() && vor->second != nach->second)) {
            ++zurueck;
            ASSERT_TRUE(vor != vorher.end() && nach != nachher.end());
            store::NoteReader l("VELORIN-BUCHUNG 2", bytes);
            l.number();
            const std::string alt = l.text(), neu = l.text();
            l.text();
            const std::string nummer = l.text();
            EXPECT_TRUE(l.ok());
            // Only a number no card holds goes back.
            EXPECT_NE(kartentext, "Rechnung Nr. " + nummer + "\r\n");
            EXPECT_EQ(vor->second, neu);
            EXPECT_EQ(nach->second, alt);
            EXPECT_TRUE(billing::rechNrZeileLesen(alt));
            EXPECT_TRUE(billing::rechNrZeileLesen(neu));
        }
        if (!meldung) ++stumm;
        // Every other file as it was.
        auto rest = vorher;
        rest.erase(billing::kBuchungsNotiz);
        rest.erase(billing::kRechNrDatei);
        nachher.erase(billing::kRechNrDatei);
        EXPECT_EQ(nachher, rest);
    }
    // The loop reached each way out.
    EXPECT_GT(abgelegt, 20);
    EXPECT_GT(zurueck, 5);
    EXPECT_GT(stumm, 20);
}

} // namespace

// Booking a new invoice and going back without one: the number, the invoice text, the
// questions byte for byte, the card written in one store, and the invoice number window's
// corrections and transfer.
#include "billing/fee_schedules.hpp"
#include "billing/invoice_booking.hpp"
#include "billing/invoice_lines.hpp"
#include "billing/number_files.hpp"
#include "billing/number_window.hpp"
#include "billing/payment.hpp"
#include "store/common.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"
#include "support/booking_windows.hpp"
#include "support/fakes.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utility>

using namespace velorin;
using store::TableBinding;

namespace {

using Fenster = test::FakeBuchungsFenster;

struct InvoiceBooking : ::testing::Test, test::DiensteMitCommon {
    test::TempDir dir;
    store::TableFileLog log;
    billing::AbrechnungZustand z{common, log};
    TableBinding karte{common, log};
    Fenster fenster{karte};
    billing::Rechnungsbuchung::Optionen optionen;

    InvoiceBooking() {
        common.DATUM_HEUTE = "30.12.11";
        const std::string pfad = dir.file(store::kPatientenDatei);
        karte.open(pfad, store::kKartei, TableBinding::Sharing::Exclusive);
        karte.addNew();
        karte.setValue(store::karteiSpalten::name, "Muster");
        karte.updateRecord();
        karte.moveFirst();
        dir.write(billing::kRechNrDatei, " 124 , 10 \r\n");
        fenster.zeilen = {
            billing::datumAnhaengen(billing::gebuehrenZeile("01", "Beratung", "25.00"), "15.12.11"),
            billing::datumAnhaengen(billing::gebuehrenZeile("02", "Massage", "20.00"), "15.12.11")};
    }
    std::string rechnr() const { return dir.file(billing::kRechNrDatei); }
    // The booking of the fee window opened on the card the table stands on, unless it was
    // opened before.
    billing::Rechnungsbuchung buchung() {
        if (!z.patient) z.patient = patients::angezeigteKarte(karte);
        return billing::Rechnungsbuchung(common, z, karte, {fenster, fenster}, optionen, rechnr());
    }
    // The stored row, read with a binding of its own after the card's is closed.
    std::vector<std::optional<std::string>> gespeichert(int spalte) {
        karte.close();
        TableBinding b(common, log);
        b.open(dir.file(store::kPatientenDatei), store::kKartei, TableBinding::Sharing::Shared);
        return b.columnValues(spalte);
    }
};

TEST_F(InvoiceBooking, TheFixture) {
    buchung().neueRechnung();
    EXPECT_EQ(fenster.kopfText, std::string(10, '.') + "125-11" + std::string(54, '.'));
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 125 , 10 \r\n");
    const std::string text = karte.value(store::karteiSpalten::textrech);
    EXPECT_EQ(text.size(), 370u);
    EXPECT_EQ(text.substr(text.size() - 63), std::string(38, ' ') + "Rechnungsbetrag   45.00\r\n");
    // The invoice's head says when it was written; the head box keeps its text.
    EXPECT_EQ(text.substr(0, 85), fenster.kopfText.substr(0, 16) + " vom 30.12.11" +
                                      fenster.kopfText.substr(16) + "\r\n");
    EXPECT_EQ(text.substr(text.size() - 137, 74), std::string(72, '-') + "\r\n");
    EXPECT_TRUE(services.messages.empty()); // no old balance, no question
    EXPECT_EQ(fenster.zahlungBeendet, 1);
    EXPECT_EQ(fenster.verborgen, 1);
    EXPECT_EQ(fenster.gebucht, 1);
    EXPECT_EQ(z.RECHSUMME.tausendstel, 45000);
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));

    EXPECT_EQ(gespeichert(store::karteiSpalten::textrech),
              (std::vector<std::optional<std::string>>{text}));
}

// The fee window opened on Muster books onto Muster, whatever card the index shows when it is
// pressed or moves to while the booking yields: the other card keeps its stored values and its
// typed edit, unstored; the question names Muster's balance. Extending and cancelling likewise.
// Afterwards the card index is asked to go to Muster.
TEST_F(InvoiceBooking, EveryStepWorksOnTheCardTheWindowWasOpenedFor) {
    namespace spalte = store::karteiSpalten;
    karte.setValue(spalte::schulden, "30.00");
    ASSERT_TRUE(karte.updateRecord());
    const TableBinding::Bookmark muster = *karte.bookmark();
    karte.addNew();
    karte.setValue(spalte::name, "Anders");
    karte.setValue(spalte::schulden, "99.00");
    karte.setValue(spalte::textrech, "Rechnung Anders\r\n");
    karte.updateRecord();
    karte.moveFirst();
    const auto anders = [this] {
        karte.moveLast();
        karte.setValue(store::karteiSpalten::strasse, "Weg 1");
    };
    const auto schritte = [this](const char* was) {
        if (std::string(was) == "neu") buchung().neueRechnung();
        if (std::string(was) == "ergaenzen") buchung().ergaenzen();
        if (std::string(was) == "abbrechen") buchung().abbrechen();
    };
    z.patient = patients::angezeigteKarte(karte); // opened on Muster
    for (const char* was : {"neu", "ergaenzen", "abbrechen"}) {
        SCOPED_TRACE(was);
        anders();
        // At each yield the card index moves as another step would move it, and Anders shows
        // a typed edit again.
        services.beimWarten = [&] {
            karte.discard();
            karte.moveFirst();
            anders();
        };
        services.messages.clear();
        services.answers = {store::kYes};
        fenster.zurKarteGerufen.clear();
        fenster.text6 = "01.12.26";
        fenster.text6Gesetzt = true;
        schritte(was);
        services.beimWarten = nullptr;
        EXPECT_FALSE(common.beschaeftigt());
        EXPECT_EQ(karte.value(spalte::name), "Anders");
        if (std::string(was) == "abbrechen") {
            EXPECT_TRUE(services.messages.empty());
            EXPECT_TRUE(fenster.zurKarteGerufen.empty());
        } else {
            // The question about Muster's balance: 30.00 open before the booking, 30.00 left
            // beside the invoice of 45.00 before the extension (a total of 90.00).
            ASSERT_EQ(services.messages.size(), 1u);
            const std::string& frage = services.messages[0].text;
            EXPECT_NE(frage.find(std::string(was) == "neu" ? "75.00" : "90.00"), std::string::npos)
                << frage;
            EXPECT_EQ(frage.find("99.00"), std::string::npos) << frage;
            // Yes is the default of both questions, as the box is asked to show it.
            EXPECT_EQ(services.messages[0].style, store::kStyleQuestion);
            EXPECT_EQ(fenster.zurKarteGerufen, std::vector<TableBinding::Bookmark>{muster});
        }
        // The card shown keeps its edit, typed and unstored.
        EXPECT_EQ(karte.value(spalte::strasse), "Weg 1");
        EXPECT_TRUE(karte.changed(spalte::strasse));
        karte.discard();
    }
    const auto row = [this](TableBinding::Bookmark b) { return *karte.row(b); };
    EXPECT_EQ(row(muster)[spalte::schulden], "120.00"); // 30 + 45, extended by 45
    EXPECT_EQ(row(muster)[spalte::zusatz2], "01.12.26");
    const std::string text = row(muster)[spalte::textrech].value_or("");
    EXPECT_EQ(text.find("125-11"), 10u) << text;
    EXPECT_TRUE(text.ends_with("Rechnungsbetrag   90.00\r\n")) << text;
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 125 , 10 \r\n");
    const auto a = row(*karte.rowsAfter(muster).begin());
    EXPECT_EQ(a[spalte::schulden], "99.00");
    EXPECT_EQ(a[spalte::textrech], "Rechnung Anders\r\n");
    EXPECT_EQ(a[spalte::strasse], std::nullopt);
    EXPECT_EQ(a[spalte::zusatz2], std::nullopt);
}

// A card gone, renamed or without a name since the fee window was opened: booking and
// extending are refused with a message naming the patient, before the number is raised or
// anything written, and the window stays with its lines; cancelling writes nothing and goes.
// While another step holds the busy flag, "&Neue Rech", "&Ergänzen" and "&Abbrechen" only beep:
// one beep each, no number raised, nothing written, the fee window as it was.
TEST_F(InvoiceBooking, StepsOnlyBeepWhileBusy) {
    namespace spalte = store::karteiSpalten;
    const std::string nummer = dir.read(billing::kRechNrDatei);
    for (const char* was : {"neu", "ergaenzen", "abbrechen"}) {
        SCOPED_TRACE(was);
        const int beeps = services.beeps;
        {
            const store::BusyHold busy(common);
            if (std::string(was) == "neu") buchung().neueRechnung();
            if (std::string(was) == "ergaenzen") buchung().ergaenzen();
            if (std::string(was) == "abbrechen") buchung().abbrechen();
            EXPECT_TRUE(common.beschaeftigt());
        }
        EXPECT_EQ(services.beeps, beeps + 1);
        EXPECT_EQ(dir.read(billing::kRechNrDatei), nummer);
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(fenster.gebucht, 0);
        EXPECT_EQ(fenster.verborgen, 0);
        EXPECT_EQ(fenster.zeilen.size(), 2u);
    }
    const std::vector<std::optional<std::string>> nichts{std::nullopt};
    EXPECT_EQ(gespeichert(spalte::textrech), nichts);
    EXPECT_EQ(gespeichert(spalte::schulden), nichts);
    EXPECT_EQ(gespeichert(spalte::zusatz2), nichts);
}

TEST_F(InvoiceBooking, ACardGoneRenamedOrWithoutANameIsRefused) {
    namespace spalte = store::karteiSpalten;
    const struct {
        const char* was;
        std::function<void()> danach;
        const char* grund;
    } faelle[] = {
        {"deleted", [this] { karte.deleteRecord(); },
         "die Karte von Max Muster gibt es nicht mehr."},
        {"renamed", [this] { karte.setValue(spalte::name, "Mustermann"); },
         "die Karte von Max Muster trägt jetzt einen anderen Namen."},
        {"no name", [this] { z.patient->name.clear(); }, "keinen Namen."},
    };
    const struct {
        const char* was;
        void (billing::Rechnungsbuchung::*schritt)();
        const char* meldung; // none: the window goes without a word where the card has no name
    } schritte[] = {
        {"booking", &billing::Rechnungsbuchung::neueRechnung, billing::kNichtGebucht},
        {"extending", &billing::Rechnungsbuchung::ergaenzen, billing::kNichtErgaenzt},
        {"cancelling", &billing::Rechnungsbuchung::abbrechen, billing::kDatumNichtEingetragen},
    };
    for (const auto& f : faelle) {
        for (const auto& s : schritte) {
            SCOPED_TRACE(std::string(f.was) + ", " + s.was);
            karte.close();
            std::filesystem::remove(dir.file(store::kPatientenDatei));
            ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                                   TableBinding::Sharing::Exclusive));
            karte.setValue(spalte::name, "Muster");
            karte.setValue(spalte::vorname, "Max");
            karte.setValue(spalte::textrech, "Alte Rechnung\r\n");
            ASSERT_TRUE(karte.updateRecord());
            karte.moveFirst();
            z.patient = patients::angezeigteKarte(karte);
            f.danach();
            const std::string vorher = dir.read(store::kPatientenDatei);
            services.messages.clear();
            fenster.verborgen = 0;
            (buchung().*s.schritt)();
            karte.discard();
            karte.close();
            EXPECT_EQ(dir.read(store::kPatientenDatei), vorher);
            EXPECT_EQ(dir.read(billing::kRechNrDatei), " 124 , 10 \r\n");
            const bool gehen = s.schritt == &billing::Rechnungsbuchung::abbrechen;
            EXPECT_EQ(fenster.verborgen, gehen ? 1 : 0);
            if (gehen && std::string(f.was) == "no name") {
                EXPECT_TRUE(services.messages.empty());
                continue;
            }
            ASSERT_EQ(services.messages.size(), 1u);
            const std::string& m = services.messages[0].text;
            EXPECT_EQ(m.rfind(s.meldung, 0), 0u) << m;
            EXPECT_NE(m.find(f.grund), std::string::npos) << m;
        }
    }
}

TEST_F(InvoiceBooking, CardRowAfterBooking) {
    karte.setValue(store::karteiSpalten::schulden, "30.00");
    fenster.text6 = " 5.3.95";
    fenster.text6Gesetzt = true;
    services.answers = {store::kYes};
    buchung().neueRechnung();
    EXPECT_EQ(fenster.text6, "05.03.95");
    const std::string text = karte.value(store::karteiSpalten::textrech);
    EXPECT_EQ(gespeichert(store::karteiSpalten::schulden),
              (std::vector<std::optional<std::string>>{"75.00"}));
    TableBinding b(common, log);
    b.open(dir.file(store::kPatientenDatei), store::kKartei, TableBinding::Sharing::Shared);
    EXPECT_EQ(b.field(store::karteiSpalten::zusatz2), "05.03.95");
    EXPECT_EQ(b.field(store::karteiSpalten::textrech), text);
}

TEST_F(InvoiceBooking, QuestionsAndBalances) {
    const auto lf = [](std::initializer_list<std::string> zeilen) {
        std::string t;
        for (const std::string& z : zeilen)
            t += (t.empty() && &z == zeilen.begin() ? "" : "\n\r") + z;
        return t;
    };
    const std::string offen =
        lf({"Im roten Zahlungsfeld  ist noch ein offener Posten von 30.00 vorhanden !   Soll",
            "dieser dem neuen Rechnungsbetrag von 45.00 hinzugerechnet und mit diesem",
            "zusammen als  neuer offener Posten eingetragen werden ?   Wenn  JA,  wird  im",
            "roten Zahlungsfeld eine Gesamtschuld von 75.00 eingetragen.", "",
            "           Die aktuelle Rechnung bleibt in jedem Fall unverändert."});
    const std::string guthaben =
        lf({"Im  roten  Zahlungsfeld  ist noch ein Guthaben von 50.00 vorhanden !   Soll das "
            "Guthaben vom aktuellen Gesamt-Rechnungsbetrag von 45.00 abgezogen werden ?   Wenn  "
            "JA,  wird im roten Zahlungsfeld eine",
            "Gesamtschuld von -5.00 eingetragen.", "",
            "                             Die Gesamt-Rechnung ist in diesem Fall manuell zu "
            "ändern."});
    const struct {
        const char* alt;
        bool antwort;
        std::string frage;
        const char* saldo;
    } faelle[] = {
        {"30", true, offen, "75.00"},     {"30", false, offen, "45.00"},
        {"-50", true, guthaben, "-5.00"}, {"-50", false, guthaben, "45.00"},
        {"", true, "", "45.00"},          {"abc", true, "", "45.00"},
        {"0.00", true, "", "45.00"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.alt);
        std::vector<std::string> fragen;
        const billing::Rechnung r = billing::rechnungZusammenstellen(
            "Kopf", fenster.zeilen, 0, f.alt, [&](const std::string& frage) {
                fragen.push_back(frage);
                return f.antwort;
            });
        EXPECT_EQ(r.saldo, f.saldo);
        EXPECT_EQ(fragen,
                  f.frage.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.frage});
    }

    // The message box shows each pair as one line break, with Yes as default for an open item
    // and for a credit alike: Enter keeps the old amount in the balance.
    for (const char* alt : {"30", "-15.00"}) {
        SCOPED_TRACE(alt);
        services.messages.clear();
        karte.setValue(store::karteiSpalten::schulden, alt);
        services.answers = {store::kNo};
        z.patient.reset();
        buchung().neueRechnung();
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].style, store::kStyleQuestion);
        EXPECT_EQ(services.messages[0].text.find('\r'), std::string::npos);
        EXPECT_EQ(karte.value(store::karteiSpalten::schulden), "45.00");
    }
}

TEST_F(InvoiceBooking, TextEdges) {
    const auto nie = [](const std::string&) { return false; };
    const std::vector<std::string> bemerkungen = {billing::gebuehrenZeile("_B1", "Hinweis", "")};
    billing::Rechnung r = billing::rechnungZusammenstellen("", bemerkungen, 1, "", nie);
    EXPECT_EQ(r.text.substr(0, 2), "\r\n");
    EXPECT_EQ(r.text.substr(r.text.size() - 137, 72), std::string(72, '_'));
    EXPECT_EQ(r.text.substr(r.text.size() - 63),
              std::string(39, ' ') + "Rechnungsbetrag   0.00\r\n");
    r = billing::rechnungZusammenstellen("  Kopf\r\n  ", bemerkungen, 0, "", nie);
    EXPECT_EQ(r.text.substr(0, 8), "Kopf\r\n" + bemerkungen[0].substr(0, 2));
}

TEST_F(InvoiceBooking, NumberingEdges) {
    // RECHNR_FEST 1: file and head untouched.
    optionen.RECHNR_FEST = 1;
    buchung().neueRechnung();
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 124 , 10 \r\n");
    EXPECT_EQ(fenster.kopfText, std::string(70, '.'));
    EXPECT_EQ(fenster.gebucht, 1);

    // 999 to 1000 overwrites one character more.
    optionen.RECHNR_FEST = 0;
    dir.write(billing::kRechNrDatei, " 999 , 2 \r\n");
    fenster.kopfText = "..........";
    buchung().neueRechnung();
    EXPECT_EQ(fenster.kopfText, "..1000-11.");

    // An empty list: a beep, nothing used.
    fenster.zeilen.clear();
    const int piepser = services.beeps;
    buchung().neueRechnung();
    EXPECT_EQ(services.beeps, piepser + 1);
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 1000 , 2 \r\n");
    EXPECT_EQ(fenster.gebucht, 2);
}

TEST_F(InvoiceBooking, DamagedOrUnwritableNumberFile) {
    dir.write(billing::kRechNrDatei, "kaputt\r\n");
    buchung().neueRechnung();
    EXPECT_EQ(services.texts(), std::vector<std::string>{billing::kRechNrUnlesbar});
    EXPECT_EQ(fenster.kopfText, std::string(70, '.'));
    EXPECT_EQ(karte.value(store::karteiSpalten::textrech), "");
    EXPECT_EQ(fenster.verborgen + fenster.gebucht, 0);
    EXPECT_FALSE(common.beschaeftigt());

    dir.write(billing::kRechNrDatei, " 124 , 10 \r\n");
    ::chmod(rechnr().c_str(), 0444);
    services.messages.clear();
    buchung().neueRechnung();
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(z.nummern.RECHNUNGS_NR, 124);
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 124 , 10 \r\n");
    EXPECT_EQ(fenster.kopfText, std::string(70, '.'));
    EXPECT_EQ(gespeichert(store::karteiSpalten::textrech),
              (std::vector<std::optional<std::string>>{std::nullopt}));
}

// A booking whose card cannot be stored (a full disk) is turned back as a whole: the number
// file, the head, the card's invoice and balance, and the fee window stays open; the stored
// card keeps its old invoice. With room again the same booking takes the same number.
TEST_F(InvoiceBooking, BookingOnAFullDiskIsTurnedBack) {
    karte.setValue(store::karteiSpalten::schulden, "120.00");
    karte.setValue(store::karteiSpalten::textrech, "Alte Rechnung");
    ASSERT_TRUE(karte.updateRecord());
    karte.setPageLimit(static_cast<long>(dir.read(store::kPatientenDatei).size() / 4096));
    fenster.zeilen.resize(2000, fenster.zeilen[0]);
    const std::string kopf = fenster.kopfText;
    z.RECHSUMME = store::betragAusText("7.00");
    z.nummern.RECHNR_TEXT = "vorher";
    services.answers = {store::kYes};
    buchung().neueRechnung();

    ASSERT_EQ(services.messages.size(), 2u); // the open-item question, the store's message
    EXPECT_EQ(services.messages[1].text,
              "Fehler 61 - Datenträger voll (" + dir.file(store::kPatientenDatei) + ")");
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 124 , 10 \r\n");
    EXPECT_EQ(z.nummern.RECHNUNGS_NR, 124);
    EXPECT_EQ(z.nummern.RECHNR_TEXT, "vorher");
    EXPECT_EQ(fenster.kopfText, kopf);
    EXPECT_EQ(z.RECHSUMME.tausendstel, 7000);
    EXPECT_EQ(karte.value(store::karteiSpalten::textrech), "Alte Rechnung");
    EXPECT_EQ(karte.value(store::karteiSpalten::schulden), "120.00");
    EXPECT_FALSE(karte.changed(store::karteiSpalten::textrech));
    EXPECT_FALSE(karte.changed(store::karteiSpalten::schulden));
    EXPECT_EQ(fenster.zahlungBeendet + fenster.verborgen + fenster.gebucht, 0);
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));

    karte.setPageLimit(1000000);
    services.answers = {store::kYes};
    buchung().neueRechnung();
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 125 , 10 \r\n");
    EXPECT_EQ(fenster.kopfText.substr(10, 6), "125-11");
    EXPECT_EQ(fenster.gebucht, 1);
    EXPECT_EQ(gespeichert(store::karteiSpalten::schulden),
              (std::vector<std::optional<std::string>>{"50115.00 "}));
}

// The turn-back of the number needs no room: the card's write fails on a full disk, and with
// no new file to be made any more once the invoice is composed (as on a drive the booking has
// filled) the number file is still put back, by one rename of the copy written before the
// number rose.
TEST_F(InvoiceBooking, TheNumberGoesBackWithoutRoomForANewFile) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer build's run-time type checks read memory through a pipe of their own: a
    // process left without a free descriptor fails every one of them as a false alarm.
    GTEST_SKIP() << "needs free descriptors the sanitizer runtime takes";
#endif
    karte.setPageLimit(static_cast<long>(dir.read(store::kPatientenDatei).size() / 4096));
    rlimit vorher{};
    ::getrlimit(RLIMIT_NOFILE, &vorher);
    fenster.vorDemSpeichern = [&] {
        const int frei = ::dup(0);
        ::close(frei);
        rlimit knapp = vorher;
        knapp.rlim_cur = static_cast<rlim_t>(frei);
        ::setrlimit(RLIMIT_NOFILE, &knapp);
    };
    karte.setValue(store::karteiSpalten::textkart, std::string(100000, 'n'));
    buchung().neueRechnung();
    ::setrlimit(RLIMIT_NOFILE, &vorher);
    ASSERT_GE(services.messages.size(), 1u);
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 124 , 10 \r\n");
    EXPECT_EQ(z.nummern.RECHNUNGS_NR, 124);
    EXPECT_EQ(fenster.zahlungBeendet + fenster.verborgen + fenster.gebucht, 0);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
}

// A card whose update went through but whose commit fails (another connection still reads
// the patient file, so the write lock is not to be had) is not stored: the booking is turned
// back as on a full disk, and with the file free again the same booking takes the same number.
TEST_F(InvoiceBooking, ACommitThatFailsTurnsTheBookingBack) {
    karte.close();
    ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                           TableBinding::Sharing::Shared));
    const std::string kopf = fenster.kopfText;
    {
        SQLite::Database leser(dir.file(store::kPatientenDatei), SQLite::OPEN_READONLY);
        leser.exec("BEGIN");
        SQLite::Statement lesen(leser, "SELECT count(*) FROM KARTEI");
        ASSERT_TRUE(lesen.executeStep());
        buchung().neueRechnung();
    }
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler ", 0), 0u) << services.messages[0].text;
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 124 , 10 \r\n");
    EXPECT_EQ(z.nummern.RECHNUNGS_NR, 124);
    EXPECT_EQ(fenster.kopfText, kopf);
    EXPECT_EQ(karte.value(store::karteiSpalten::textrech), "");
    EXPECT_EQ(fenster.zahlungBeendet + fenster.verborgen + fenster.gebucht, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));

    EXPECT_EQ(gespeichert(store::karteiSpalten::textrech),
              (std::vector<std::optional<std::string>>{std::nullopt}));
    ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                           TableBinding::Sharing::Shared));
    buchung().neueRechnung();
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 125 , 10 \r\n");
    EXPECT_EQ(fenster.gebucht, 1);
    EXPECT_NE(karte.value(store::karteiSpalten::textrech).find("125-11"), std::string::npos);
}

// A turn-back that fails (the number file written ahead is gone) leaves the note owed; the
// next booking puts the number back first, as the start would, and takes the same number
// again, instead of writing its own note over the owed one and leaving a gap.
TEST_F(InvoiceBooking, AFailedTurnBackIsSettledBeforeTheNextBooking) {
    karte.setPageLimit(static_cast<long>(dir.read(store::kPatientenDatei).size() / 4096));
    karte.setValue(store::karteiSpalten::textkart, std::string(100000, 'n'));
    fenster.vorDemSpeichern = [&] {
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().ends_with(".tmp")) std::filesystem::remove(e.path());
    };
    buchung().neueRechnung();
    ASSERT_EQ(services.messages.size(), 2u); // the store's message, the turn-back's
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 125 , 10 \r\n");
    EXPECT_TRUE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));

    services.messages.clear();
    karte.setPageLimit(1000000);
    buchung().neueRechnung();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind(
                  "Eine unterbrochene Rechnungsbuchung wurde zurückgenommen: die Rechnung 125-11 "
                  "für Muster",
                  0),
              0u)
        << services.messages[0].text;
    EXPECT_EQ(fenster.kopfText.substr(10, 6), "125-11");
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 125 , 10 \r\n");
    EXPECT_EQ(fenster.gebucht, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));
}

// Going back without booking on a full disk: the store's message, the fee window stays open
// in the payment mode and the card keeps its edits.
TEST_F(InvoiceBooking, CancelOnAFullDiskKeepsTheFeeWindow) {
    karte.setPageLimit(static_cast<long>(dir.read(store::kPatientenDatei).size() / 4096));
    karte.setValue(store::karteiSpalten::textkart, std::string(100000, 'n'));
    buchung().abbrechen();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler 61 ", 0), 0u);
    EXPECT_EQ(fenster.zahlungBeendet + fenster.verborgen, 0);
    EXPECT_TRUE(karte.changed(store::karteiSpalten::textkart));
    EXPECT_FALSE(common.beschaeftigt());

    karte.setPageLimit(1000000);
    buchung().abbrechen();
    EXPECT_EQ(fenster.zahlungBeendet, 1);
    EXPECT_EQ(fenster.verborgen, 1);
}

// A balance longer than the box's 9 characters is refused with the payments' message before
// anything changes: by the new sum alone, or by the old balance with it; 999999.99 still fits.
TEST_F(InvoiceBooking, BalanceTooLongForItsBoxIsRefused) {
    const struct {
        const char* alt;
        const char* preis;
        std::size_t anzahl;
        bool abgelehnt;
    } faelle[] = {
        {"999999.00", "9.98", 1, true}, // "1000008.98" would be cut to "1000008.9"
        {"", "9999.99", 101, true},     // the new sum alone: 1009998.99
        {"999954.99", "45.00", 1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.alt + std::string(" + ") + f.preis);
        karte.setValue(store::karteiSpalten::schulden, f.alt);
        karte.setValue(store::karteiSpalten::textrech, "");
        fenster.zeilen.assign(f.anzahl, billing::gebuehrenZeile("01", "Beratung", f.preis));
        dir.write(billing::kRechNrDatei, " 124 , 10 \r\n");
        services.messages.clear();
        services.answers = {store::kYes};
        const int gebucht = fenster.gebucht;
        buchung().neueRechnung();
        if (f.abgelehnt) {
            EXPECT_EQ(services.texts(), std::vector<std::string>{billing::kBetragZuGross});
            EXPECT_EQ(services.messages[0].style, store::kStyleWarning);
            EXPECT_EQ(dir.read(billing::kRechNrDatei), " 124 , 10 \r\n");
            EXPECT_EQ(karte.value(store::karteiSpalten::schulden), f.alt);
            EXPECT_EQ(karte.value(store::karteiSpalten::textrech), "");
            EXPECT_EQ(fenster.gebucht, gebucht);
        } else {
            EXPECT_EQ(karte.value(store::karteiSpalten::schulden), "999999.99");
            EXPECT_EQ(fenster.gebucht, gebucht + 1);
        }
        EXPECT_FALSE(common.beschaeftigt());
    }
}

// A balance that is no plain amount ("1.000,50" typed shows "1.000.50", read as 1.00) is never
// read by a step of the fee window: booking and extending are refused with its message before
// the number is raised, and so is cancelling where it would store the card shown with it; the
// card and the files stay as they were, the fee window with its lines.
TEST_F(InvoiceBooking, ABalanceThatIsNoPlainAmountIsNotRead) {
    namespace spalte = store::karteiSpalten;
    karte.setValue(spalte::textrech, "Alte Rechnung\r\n");
    karte.setValue(spalte::schulden, "45.00");
    ASSERT_TRUE(karte.updateRecord());
    const std::string datei = dir.read(store::kPatientenDatei);
    for (const char* was : {"neu", "ergaenzen", "abbrechen"}) {
        for (const char* saldo : {"1.000.50", "1.000", "10.505"}) {
            SCOPED_TRACE(std::string(was) + " " + saldo);
            karte.setValue(spalte::schulden, saldo);
            services.messages.clear();
            if (std::string(was) == "neu") buchung().neueRechnung();
            if (std::string(was) == "ergaenzen") buchung().ergaenzen();
            if (std::string(was) == "abbrechen") buchung().abbrechen();
            EXPECT_EQ(services.texts(),
                      std::vector<std::string>{store::betragUnklarMeldung(saldo)});
            EXPECT_EQ(karte.value(spalte::schulden), saldo);
            EXPECT_EQ(karte.field(spalte::schulden), "45.00");
            EXPECT_EQ(fenster.zahlungBeendet + fenster.verborgen + fenster.gebucht, 0);
            EXPECT_EQ(dir.read(billing::kRechNrDatei), " 124 , 10 \r\n");
            EXPECT_EQ(dir.read(store::kPatientenDatei), datei);
            EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));
            EXPECT_FALSE(common.beschaeftigt());
        }
    }
}

// The number check cannot read the cards (the patient file locked by another program right
// before it): the booking stops with that message before the number is raised: the number file
// unchanged, no note, nothing written, the fee window as it was. While the message shows, the
// step still holds the busy guard: a press on the patient card's payment panel beeps and does
// nothing.
TEST_F(InvoiceBooking, CardsThatCannotBeReadStopTheBookingBeforeItsNumber) {
    karte.close();
    ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                           TableBinding::Sharing::Shared));
    const std::string datei = dir.read(store::kPatientenDatei);
    const std::string kopf = fenster.kopfText;
    std::optional<SQLite::Database> anderes;
    fenster.beimKopf = [&] {
        anderes.emplace(dir.file(store::kPatientenDatei), SQLite::OPEN_READWRITE);
        anderes->exec("BEGIN EXCLUSIVE");
    };
    struct Zahlungsfelder : billing::ZahlungsFelder {
        std::string zahlung() const override { return {}; }
        void setZahlung(const std::string&) override {}
        void modusZeigen(bool) override {}
        void zahlungFokus() override {}
        void saldoFokus() override {}
    } zahlungsfelder;
    std::int16_t ZAHLUNG_MODUS = 0;
    bool warBeschaeftigt = false;
    int piepser = -1;
    services.beimZeigen = [&] {
        warBeschaeftigt = common.beschaeftigt();
        const int vorher = services.beeps;
        billing::Zahlung(common, karte, ZAHLUNG_MODUS, zahlungsfelder).panelKlick();
        piepser = services.beeps - vorher;
    };
    buchung().neueRechnung();
    services.beimZeigen = nullptr;
    fenster.beimKopf = nullptr;
    anderes.reset();

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler ", 0), 0u) << services.messages[0].text;
    EXPECT_TRUE(warBeschaeftigt);
    EXPECT_EQ(piepser, 1);
    EXPECT_EQ(ZAHLUNG_MODUS, 0);
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 124 , 10 \r\n");
    EXPECT_EQ(z.nummern.RECHNUNGS_NR, 124);
    EXPECT_FALSE(std::filesystem::exists(dir.file(billing::kBuchungsNotiz)));
    EXPECT_EQ(fenster.kopfText, kopf);
    EXPECT_EQ(fenster.zahlungBeendet + fenster.verborgen + fenster.gebucht, 0);
    EXPECT_EQ(karte.value(store::karteiSpalten::textrech), "");
    EXPECT_EQ(dir.read(store::kPatientenDatei), datei);

    // With the file free again the same booking takes the next number.
    buchung().neueRechnung();
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 125 , 10 \r\n");
    EXPECT_EQ(fenster.gebucht, 1);
}

TEST_F(InvoiceBooking, CancelNotesTheDate) {
    fenster.zeilen.clear();
    fenster.text6 = "5.3.95";
    fenster.text6Gesetzt = true;
    karte.setValue(store::karteiSpalten::vorname, "Eva");
    buchung().abbrechen();
    EXPECT_EQ(fenster.zahlungBeendet, 1);
    EXPECT_EQ(fenster.verborgen, 1);
    EXPECT_EQ(fenster.gebucht, 0);
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 124 , 10 \r\n");
    EXPECT_EQ(gespeichert(store::karteiSpalten::vorname),
              (std::vector<std::optional<std::string>>{"Eva"}));

    // An empty name: nothing written; a new card being entered is stored and stays current.
    ASSERT_TRUE(karte.open(dir.file(store::kPatientenDatei), store::kKartei,
                           TableBinding::Sharing::Exclusive));
    karte.moveLast();
    karte.moveNext();
    ASSERT_TRUE(karte.eof());
    z.patient.reset(); // the window opened again, on this card
    buchung().abbrechen();
    EXPECT_EQ(karte.recordCount(), 1);
    karte.setValue(store::karteiSpalten::name, "Neu");
    z.patient.reset();
    buchung().abbrechen();
    EXPECT_EQ(karte.recordCount(), 2);
    EXPECT_FALSE(karte.eof());
    EXPECT_EQ(karte.field(store::karteiSpalten::zusatz2), "05.03.95");
}

// Which invoice date a step notes on the card, and the date the new invoice carries in its
// head. The window opens with today's date in Text6: a new invoice is dated today unless the
// user set another date there; cancelling keeps the card's own date of its last invoice. The
// booked head gets " vom " and the date after its number, or at the end of its first line
// without numbering; a head holding a date where "&RechnDatum" writes it gets the booked date
// there instead, and one that holds the booked date already stays as it is.
TEST_F(InvoiceBooking, InvoiceDateOfEachStepAndInTheHead) {
    enum class Schritt { Neu, Abbrechen };
    const std::string kopf = "Rechnung Nr. " + std::string(6, ' ') + "\r\n\r\nBehandlung:\r\n";
    const std::string mitDatum = store::padRight("Rechnung Nr.", 64) + "30.12.11\r\nBehandlung:";
    const std::string mitAltemDatum = store::padRight("Rechnung Nr.", 64) + "01.01.11\r\n";
    const struct {
        const char* name;
        Schritt schritt;
        std::string kopf;
        const char* text6;
        bool gesetzt;
        int RECHNR_FEST;
        const char* feld16;     // on the stored card
        const char* text6Nach;  // the box afterwards
        std::string ersteZeile; // of the booked invoice
    } faelle[] = {
        {"new, the box as opened", Schritt::Neu, kopf, "30.12.11", false, 0, "30.12.11", "30.12.11",
         "Rechnung Nr. 125-11 vom 30.12.11"},
        {"new, the box showing the card's last date", Schritt::Neu, kopf, "03.02.11", false, 0,
         "30.12.11", "30.12.11", "Rechnung Nr. 125-11 vom 30.12.11"},
        {"new, a date typed", Schritt::Neu, kopf, " 5.3.95", true, 0, "05.03.95", "05.03.95",
         "Rechnung Nr. 125-11 vom 05.03.95"},
        {"new, the box emptied", Schritt::Neu, kopf, "", true, 0, "30.12.11", "30.12.11",
         "Rechnung Nr. 125-11 vom 30.12.11"},
        {"new, the date written in with RechnDatum", Schritt::Neu, mitDatum, "30.12.11", false, 0,
         "30.12.11", "30.12.11", store::padRight("Rechnung Nr. 125-11", 64) + "30.12.11"},
        {"new, an old date where RechnDatum writes", Schritt::Neu, mitAltemDatum, "30.12.11", false,
         0, "30.12.11", "30.12.11", store::padRight("Rechnung Nr. 125-11", 64) + "30.12.11"},
        {"new, numbering off", Schritt::Neu, "Rechnung Nr. 1002  \r\n\r\nBehandlung:", "30.12.11",
         false, 1, "30.12.11", "30.12.11", "Rechnung Nr. 1002 vom 30.12.11  "},
        {"cancelled, the box as opened", Schritt::Abbrechen, kopf, "30.12.11", false, 0, "03.02.11",
         "30.12.11", ""},
        {"cancelled, a date typed", Schritt::Abbrechen, kopf, "5.3.95", true, 0, "05.03.95",
         "05.03.95", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        karte.setValue(store::karteiSpalten::zusatz2, "03.02.11");
        karte.setValue(store::karteiSpalten::textrech, "");
        karte.setValue(store::karteiSpalten::schulden, "");
        ASSERT_TRUE(karte.updateRecord());
        dir.write(billing::kRechNrDatei, " 124 , 13 \r\n");
        fenster.kopfText = f.kopf;
        fenster.text6 = f.text6;
        fenster.text6Gesetzt = f.gesetzt;
        optionen.RECHNR_FEST = f.RECHNR_FEST;
        if (f.schritt == Schritt::Neu) {
            buchung().neueRechnung();
        } else {
            buchung().abbrechen();
        }
        EXPECT_EQ(karte.field(store::karteiSpalten::zusatz2), f.feld16);
        EXPECT_EQ(fenster.text6, f.text6Nach);
        const std::string text = karte.value(store::karteiSpalten::textrech);
        EXPECT_EQ(text.substr(0, text.find("\r\n")), f.ersteZeile);
    }
    EXPECT_TRUE(services.messages.empty());
}

// The booked head carries the invoice date once: a head that holds the date already as text
// (typed with it, after the number or in a line of its own, numbered or not) stays as it is;
// one holding another date gets " vom " and the date after its number.
TEST(KopfMitDatum, TheDateStandsInTheHeadOnce) {
    const std::string nachNummer = "Rechnung Nr. 125-11 vom 30.12.11\r\nBehandlung:";
    const std::string eigeneZeile = "Rechnung Nr. 125-11\r\nBerlin, den 30.12.11\r\n";
    const std::string ohneNummer = "Praxis Muster, 30.12.11\r\n";
    const struct {
        const char* name;
        std::string kopf;
        std::optional<std::size_t> nummerEnde;
        std::string erwartet;
    } faelle[] = {
        {"after the number", nachNummer, 19, nachNummer},
        {"in a line of its own", eigeneZeile, 19, eigeneZeile},
        {"without a number", ohneNummer, std::nullopt, ohneNummer},
        {"another date", "Rechnung Nr. 125-11\r\nBerlin, den 29.12.11", 19,
         "Rechnung Nr. 125-11 vom 30.12.11\r\nBerlin, den 29.12.11"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(billing::kopfMitDatum(f.kopf, f.nummerEnde, "30.12.11"), f.erwartet) << f.name;
}

TEST_F(InvoiceBooking, NumberWindow) {
    z.nummern.RECHNUNGS_NR = 125;
    z.nummern.RECHNR_POSITION = 64;
    billing::korrigieren(common, z, -1, rechnr());
    billing::korrigieren(common, z, -1, rechnr());
    billing::korrigieren(common, z, +1, rechnr());
    EXPECT_EQ(z.CorZahl, -1);
    EXPECT_EQ(billing::nummerBox(z.nummern), "124 ");
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 124 , 64 \r\n");

    z.nummern.RECHNUNGS_NR = 125;
    const auto kopf = billing::nummerUebertragen(common, z, rechnr(), " 11", std::string(80, '.'));
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->substr(64, 6), "126-11");
    EXPECT_EQ(kopf->size(), 80u);
    EXPECT_EQ(z.RechAnzeig, "126-11");
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 126 , 64 \r\n");

    // While a booking runs the window's commands only beep: the number it raises stays.
    const store::BusyHold busy(common);
    EXPECT_FALSE(billing::korrigieren(common, z, -1, rechnr()));
    EXPECT_FALSE(billing::nummerUebertragen(common, z, rechnr(), " 11", std::string(80, '.')));
    EXPECT_FALSE(billing::aenderungenSpeichern(common, z, rechnr(), dir.file("STEUNR.MED")));
    EXPECT_EQ(services.beeps, 3);
    EXPECT_EQ(z.CorZahl, -1);
    EXPECT_EQ(z.nummern.RECHNUNGS_NR, 126);
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 126 , 64 \r\n");
}

// The number box is read as a number: a sign stays, reading stops at what cannot continue the
// number, and the box keeps its trimmed text with one blank.
TEST_F(InvoiceBooking, NumberBoxReadAsNumber) {
    const struct {
        const char* box;
        std::int32_t nummer;
        const char* neu;
    } faelle[] = {
        {"", 0, " "},
        {"-1 ", -1, "-1 "},
        {"12-26", 12, "12-26 "},
        {" 1 2 ", 12, "1 2 "},
        {"12a3 ", 12, "12a3 "},
        {"abc", 0, "abc "},
        {"99999999999", 2147483647, "99999999999 "},
    };
    for (const auto& f : faelle) {
        z.nummern.RECHNUNGS_NR = 77;
        EXPECT_EQ(billing::nummerGetippt(z.nummern, f.box), f.neu) << f.box;
        EXPECT_EQ(z.nummern.RECHNUNGS_NR, f.nummer) << f.box;
        EXPECT_EQ(billing::nummernWert(f.box), f.nummer) << f.box;
    }
}

// One step back from 0 gives -1 in the file and in the box, which reads back as -1; the next
// transfer writes 0.
TEST_F(InvoiceBooking, NegativeNumberKeepsItsSign) {
    dir.write(billing::kRechNrDatei, " 0 , 10 \r\n");
    z.nummern.RECHNUNGS_NR = 0;
    z.nummern.RECHNR_POSITION = 10;
    ASSERT_TRUE(billing::korrigieren(common, z, -1, rechnr()));
    EXPECT_EQ(dir.read(billing::kRechNrDatei), "-1 , 10 \r\n");
    const std::string box = billing::nummerBox(z.nummern);
    EXPECT_EQ(box, "-1 ");
    EXPECT_EQ(billing::nummerGetippt(z.nummern, box), "-1 ");
    EXPECT_EQ(z.nummern.RECHNUNGS_NR, -1);
    const auto kopf = billing::nummerUebertragen(common, z, rechnr(), "26", std::string(20, '.'));
    ASSERT_TRUE(kopf);
    EXPECT_EQ(z.RechAnzeig, "0-26");
    EXPECT_EQ(dir.read(billing::kRechNrDatei), " 0 , 10 \r\n");
}

// A correction that cannot be written leaves the counter and the number as the file holds them.
TEST_F(InvoiceBooking, FailedCorrectionChangesNothing) {
    z.nummern.RECHNUNGS_NR = 124;
    z.CorZahl = 2;
    EXPECT_FALSE(billing::korrigieren(common, z, +1, dir.file("fehlt/RECHNR.MED")));
    EXPECT_EQ(z.CorZahl, 2);
    EXPECT_EQ(z.nummern.RECHNUNGS_NR, 124);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler ", 0), 0u);
}

} // namespace

namespace {

// The number window opened on a file without a readable number: it says so, and its transfer
// is refused the same way until a correction or a save has written a number.
TEST_F(InvoiceBooking, NumberWindowOnADamagedFile) {
    const std::string kopf(20, '.');
    const struct {
        const char* name;
        void (*schritt)(InvoiceBooking&);
        const char* datei;       // what the file holds before the transfer
        const char* nummerText;  // what the transfer writes into the head; none: refused
        const char* dateiDanach; // and into the file
    } faelle[] = {
        {"nothing", [](InvoiceBooking&) {}, "abc\r\n", nullptr, "abc\r\n"},
        {"a typed number", [](InvoiceBooking& t) { billing::nummerGetippt(t.z.nummern, "41"); },
         "abc\r\n", nullptr, "abc\r\n"},
        {"a correction",
         [](InvoiceBooking& t) { billing::korrigieren(t.common, t.z, +1, t.rechnr()); },
         " 1 , 0 \r\n", "2-26", " 2 , 0 \r\n"},
        {"a typed number saved",
         [](InvoiceBooking& t) {
             billing::nummerGetippt(t.z.nummern, "41");
             billing::aenderungenSpeichern(t.common, t.z, t.rechnr(),
                                           t.dir.file(billing::kSteuerNrDatei));
         },
         " 41 , 0 \r\n", "42-26", " 42 , 0 \r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        dir.write(billing::kRechNrDatei, "abc\r\n");
        z.nummern = {};
        services.messages.clear();
        EXPECT_FALSE(billing::nummernLesen(common, z, rechnr()));
        EXPECT_EQ(billing::nummerBox(z.nummern), "0 ");
        f.schritt(*this);
        EXPECT_EQ(dir.read(billing::kRechNrDatei), f.datei);
        services.messages.clear();
        const auto neu = billing::nummerUebertragen(common, z, rechnr(), "26", kopf);
        EXPECT_EQ(dir.read(billing::kRechNrDatei), f.dateiDanach);
        if (!f.nummerText) {
            EXPECT_FALSE(neu);
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0].text, billing::kRechNrUnlesbar);
            EXPECT_EQ(services.messages[0].style, store::kStyleWarning);
            continue;
        }
        EXPECT_TRUE(services.messages.empty());
        ASSERT_TRUE(neu);
        EXPECT_EQ(*neu, f.nummerText + kopf.substr(std::strlen(f.nummerText)));
    }
    // A readable file opens the window as before.
    dir.write(billing::kRechNrDatei, " 7 , 3 \r\n");
    EXPECT_TRUE(billing::nummernLesen(common, z, rechnr()));
    EXPECT_TRUE(billing::nummerUebertragen(common, z, rechnr(), "26", kopf));
}

// "&Änderungen speichern" writes the tax line also when the number file cannot be written.
TEST_F(InvoiceBooking, SavingWritesTheTaxLineWhenTheNumberFileFails) {
    z.nummern.RECHNUNGS_NR = 41;
    z.nummern.STEUER_NR = "St-Nr 12/345";
    z.rechNrUnlesbar = true;
    EXPECT_FALSE(billing::aenderungenSpeichern(common, z, dir.file("fehlt/RECHNR.MED"),
                                               dir.file(billing::kSteuerNrDatei)));
    EXPECT_EQ(dir.read(billing::kSteuerNrDatei), "St-Nr 12/345\r\n");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler ", 0), 0u);
    EXPECT_TRUE(z.rechNrUnlesbar);
}

} // namespace

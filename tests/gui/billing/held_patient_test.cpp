// The fee window keeps the patient it was opened for. "&Neue Rech", "&Ergänzen" and "&Abbrechen"
// write onto that patient's card whatever row the card index stands on when they run; a card
// that is gone or renamed since is refused, with nothing written; no window takes a command
// while a booking or extension holds the busy flag; a run asks before it stores the card's
// edits. Each row takes one way the card index is moved and states from the demo data who holds
// which invoice, balance and date afterwards and what "RECHNR.MED" holds, read from the files.
//
// The demo data: Becker (80.00 open, invoice 124-25 of 14.02.25, 60.00 + 20.00), Meier Hans
// first (120.00, 123-25) and Meier Anna after him (0.00, no invoice), Özdemir after Becker, Lehmann
// with no invoice; "RECHNR.MED" 124. The fee "01" is "Beratung 25.00"; the day is 12.12.26, so a
// booking numbers "125-26".
#include "gui/patients/patient_card_window.hpp"
#include "patients/patient_index.hpp"
#include "platform/data_navigator.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/table_files.hpp"
#include "support/patient_side.hpp"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace velorin;
using test::Kartei;
using test::Patientenkarte;
namespace spalte = store::karteiSpalten;

namespace {

// Becker's invoice booked with the old item added: 80.00 + 25.00; extended: the old lines'
// 80.00 and the new 25.00.
constexpr const char* kBeckerNeu = "105.00";
const QString kKopfBecker = "Rechnung Nr. 124-25 vom 14.02.25";

struct Fall : test::Patientenseite {
    using Patientenseite::Patientenseite;
    Kartei vorher; // the cards on file before the step

    // Becker's card in its invoice view, the fee window opened on it with "01 Beratung 25.00"
    // in its invoice list; the question about his open item and every other question answered
    // "&Ja", a notice "OK".
    bool beckerMitGebuehr() {
        antwort = [](const QString& text) {
            return text.contains('?') || text.contains("wirklich") ? QString("&Ja") : QString("OK");
        };
        if (!rechnungsansichtVon("Becker") || gezeigt() != "Paul Becker") return false;
        if (!gebuehrenfensterOeffnen() || !gebuehrUebertragen("01")) return false;
        vorher = karten();
        return gebuehren.List[2]->count() == 1 && vorher.size() == 12;
    }

    // The step between the fee window's opening and its command.
    void schritt(const QString& s) {
        const auto hauptmenue = [this] {
            QTest::mouseClick(kartei.SSCommand[11], Qt::LeftButton);
            QTRY_VERIFY(u.form1().isVisible());
        };
        if (s == "Zahlungserinnerungen" || s == "Liste offener Posten") {
            hauptmenue();
            mahnlauf(s.startsWith("Liste"));
        } else if (s == "Nur zählen" || s == "Serienbriefe") {
            hauptmenue();
            statistiklauf(s == "Nur zählen" ? 2 : 4);
        } else if (s == "Löschen") {
            QTest::mouseClick(kartei.SSCommand[10], Qt::LeftButton);
        } else if (s == "Liste: Lehmann") {
            listenWahl("Lehmann");
        } else if (s == "Neuer Patient") {
            QTest::mouseClick(kartei.SSCommand[6], Qt::LeftButton);
        } else if (s == "PatRezept: Lehmann") {
            hauptmenue();
            QVERIFY(rezeptFuer("Lehmann"));
        }
    }

    // What a refused command shows: its message, naming the patient where given; the fee window
    // stays open with its line after a booking or extension, and "&Abbrechen" hides it. Empty
    // when so.
    QString verweigert(const QString& befehl, const QString& patient) const {
        const QString anfang = befehl == "Neue Rech" ? "Die Rechnung wird nicht gebucht: "
                               : befehl == "Ergänzen"
                                   ? "Die Rechnung wird nicht ergänzt: "
                                   : "Das Rechnungsdatum wird nicht eingetragen: ";
        const auto m = std::find_if(meldungen.begin(), meldungen.end(),
                                    [&](const QString& t) { return t.startsWith(anfang); });
        if (m == meldungen.end())
            return "no message '" + anfang + "...', but: " + meldungen.join(" | ");
        if (!patient.isEmpty() && !m->contains(patient))
            return "the message does not name " + patient + ": " + *m;
        if (gebuehren.isVisible() != (befehl != "Abbrechen"))
            return QString("the fee window is ") + (gebuehren.isVisible() ? "shown" : "hidden");
        if (gebuehren.List[2]->count() != 1) return "the fee window lost its invoice line";
        return {};
    }

    void ausfuehren(const QString& b) {
        if (b == "Neue Rech")
            neueRechnung();
        else if (b == "Ergänzen")
            ergaenzen();
        else
            gebuehrenAbbrechen();
        QCoreApplication::processEvents();
    }
};

// The rows of every pair of the two lists, named "a, b".
void kreuzen(const char* spalteA, std::initializer_list<const char*> a, const char* spalteB,
             std::initializer_list<const char*> b) {
    QTest::addColumn<QString>(spalteA);
    QTest::addColumn<QString>(spalteB);
    for (const char* x : a)
        for (const char* y : b)
            QTest::newRow(qPrintable(QString("%1, %2").arg(x, y).remove('&'))) << x << y;
}

Patientenkarte& becker(Kartei& k) {
    return *test::karteVon(k, "Becker");
}

} // namespace

class GehaltenerPatientTest : public QObject {
    Q_OBJECT
  private slots:
    // A click while the booking or extension yields after an invoice line: the navigator, the
    // list, a payment, the number window's correction, "&Hauptmenü". The command meets none of
    // them: nothing is stored at the click, Becker alone gets the invoice and balance, the card
    // stays on Becker, the main window stays hidden and "RECHNR.MED" holds the number issued.
    void klickBeimWarten_data() {
        kreuzen(
            "klick",
            {"navigator next", "list Lehmann", "payment 30 Enter", "number window <<", "Hauptmenü"},
            "befehl", {"Neue Rech", "Ergänzen"});
    }
    void klickBeimWarten() {
        QFETCH(QString, klick);
        QFETCH(QString, befehl);
        Fall f;
        QVERIFY(f.beckerMitGebuehr());
        if (klick == "number window <<") {
            QTest::mouseClick(f.gebuehren.SSPanel[14], Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(&f.nummern));
        }
        int klicks = 0;
        QString gespeichertBeimKlick;
        f.u.services.beimWarten = [&] {
            if (klicks++ > 0) return;
            if (klick == "navigator next") {
                f.navigator(platform::DataNavigator::kNext, true);
            } else if (klick == "list Lehmann") {
                f.listenWahl("Lehmann", true);
            } else if (klick == "payment 30 Enter") {
                test::fensterKlick(f.kartei.SSPanel2);
                test::fensterTippen(&f.kartei, "30");
                test::fensterTaste(&f.kartei, Qt::Key_Return);
            } else if (klick == "number window <<") {
                test::fensterKlick(f.nummern.Command[1]);
            } else {
                test::fensterKlick(f.kartei.SSCommand[11]);
            }
            gespeichertBeimKlick = test::abweichung(f.vorher, f.karten());
        };
        f.ausfuehren(befehl);
        f.u.services.beimWarten = nullptr;
        QVERIFY2(klicks > 0, "the command never yielded");
        QVERIFY2(gespeichertBeimKlick.isEmpty(),
                 qPrintable("stored at the click: " + gespeichertBeimKlick));

        Kartei soll = f.vorher;
        Patientenkarte& b = becker(soll);
        b.setzen(spalte::schulden, kBeckerNeu);
        const bool neu = befehl == "Neue Rech";
        if (neu) {
            b.setzen(spalte::zusatz2, "12.12.26");
            b.rechnungSoll("Rechnung Nr. 125-26 vom 12.12.26", "25.00");
        } else {
            b.rechnungSoll(kKopfBecker, kBeckerNeu);
        }
        const QString a = f.dateienAbweichung(soll, neu ? 125 : 124);
        QVERIFY2(a.isEmpty(), qPrintable(a));
        QCOMPARE(f.gezeigt(), QString("Paul Becker"));
        QVERIFY(!f.u.form1().isVisible());
        QVERIFY(!f.gebuehren.isVisible());
    }

    // The statistics and reminder windows, opened before "Kartei", stay beside the card. Their
    // "&Abbrechen" clicked while the booking yields only beeps: the window stays, the main
    // window stays hidden, and Becker gets his invoice.
    void andereFensterBeimWarten_data() {
        QTest::addColumn<QString>("fenster");
        QTest::newRow("statistics") << "statistics";
        QTest::newRow("reminders") << "reminders";
    }
    void andereFensterBeimWarten() {
        QFETCH(QString, fenster);
        Fall f;
        const bool statistik = fenster == "statistics";
        QWidget& w = statistik ? static_cast<QWidget&>(f.statistik) : f.mahnwesen;
        f.befehl(statistik ? "mStatistik" : "mMahn");
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(f.beckerMitGebuehr());
        QVERIFY(w.isVisible());
        int klicks = 0;
        int piepser = 0;
        f.u.services.beimWarten = [&] {
            if (klicks++ > 0) return;
            const int vorher = f.u.services.beeps;
            test::fensterKlick(statistik ? f.statistik.SSCommand3 : f.mahnwesen.SSCommand3);
            piepser = f.u.services.beeps - vorher;
        };
        f.neueRechnung();
        QCoreApplication::processEvents();
        f.u.services.beimWarten = nullptr;
        QVERIFY2(klicks > 0, "the booking never yielded");
        QCOMPARE(piepser, 1);
        QVERIFY(w.isVisible());
        QVERIFY(!f.u.form1().isVisible());
        Kartei soll = f.vorher;
        Patientenkarte& b = becker(soll);
        b.setzen(spalte::schulden, kBeckerNeu);
        b.setzen(spalte::zusatz2, "12.12.26");
        b.rechnungSoll("Rechnung Nr. 125-26 vom 12.12.26", "25.00");
        const QString a = f.dateienAbweichung(soll, 125);
        QVERIFY2(a.isEmpty(), qPrintable(a));
    }

    // A step between opening the fee window for Becker (invoice date typed: 01.12.26) and its
    // command: the runs, which end on the first card; the card's own commands; the pick of a
    // prescription. Becker is the fee window's patient throughout: he gets the invoice, the
    // extension or the date, and the card index goes to him after a booking or extension; a
    // Becker deleted is refused with a message that names him, with nothing written.
    void schrittDazwischen_data() {
        kreuzen("schritt",
                {"Zahlungserinnerungen", "Liste offener Posten", "Nur zählen", "Serienbriefe",
                 "Löschen", "Liste: Lehmann", "Neuer Patient", "PatRezept: Lehmann"},
                "befehl", {"Neue Rech", "Ergänzen", "Abbrechen"});
    }
    void schrittDazwischen() {
        QFETCH(QString, schritt);
        QFETCH(QString, befehl);
        Fall f;
        QVERIFY(f.beckerMitGebuehr());
        f.rechnungsDatum("1.12.26");
        f.schritt(schritt);
        if (QTest::currentTestFailed()) return;

        Kartei soll = f.vorher;
        const Kartei nachSchritt = f.karten();
        if (schritt == "Löschen") {
            soll.erase(std::find_if(soll.begin(), soll.end(),
                                    [](const Patientenkarte& k) { return k.name() == "Becker"; }));
        } else if (schritt == "Neuer Patient") {
            // One blank card more.
            QCOMPARE(nachSchritt.size(), soll.size() + 1);
            Patientenkarte leer = nachSchritt.back();
            for (QString& s : leer.spalten)
                s.clear();
            soll.push_back(leer);
        }
        QVERIFY2(test::abweichung(soll, nachSchritt).isEmpty(),
                 qPrintable("the step itself: " + test::abweichung(soll, nachSchritt)));

        const bool neu = befehl == "Neue Rech";
        const bool weg = schritt == "Löschen";
        if (!weg) {
            Patientenkarte& b = becker(soll);
            b.setzen(spalte::zusatz2, "01.12.26");
            if (neu) {
                b.setzen(spalte::schulden, kBeckerNeu);
                b.rechnungSoll("Rechnung Nr. 125-26 vom 01.12.26", "25.00");
            } else if (befehl == "Ergänzen") {
                b.setzen(spalte::schulden, kBeckerNeu);
                b.rechnungSoll(kKopfBecker, kBeckerNeu);
            }
        }
        f.meldungen.clear();
        f.ausfuehren(befehl);

        const QString a = f.dateienAbweichung(soll, neu && !weg ? 125 : 124);
        QVERIFY2(a.isEmpty(), qPrintable(a));
        if (weg) {
            // Refused with a message that names him.
            const QString v = f.verweigert(befehl, "Paul Becker");
            QVERIFY2(v.isEmpty(), qPrintable(v));
            return;
        }
        // The question is about his own open item; the card index goes to him.
        if (neu)
            QVERIFY2(f.meldete("Im roten Zahlungsfeld  ist noch ein offener Posten von 80.00"),
                     qPrintable(f.meldungen.join(" | ")));
        QTRY_VERIFY(!f.gebuehren.isVisible());
        if (befehl != "Abbrechen") QCOMPARE(f.gezeigt(), QString("Paul Becker"));
    }

    // The demo's two Meiers: the fee window opened on Hans Meier (120.00 open, invoice 123-25
    // of 60.00 + 30.00 + 30.00), the invoice date typed, then the card index moved on to Anna
    // Meier (no balance, no invoice). A namesake is not the held card: Hans alone gets the
    // invoice, the extension or the date, the question names his 120.00, and the card index goes
    // to him after a booking or extension; Anna's card stays as it was.
    void namensvetter_data() {
        QTest::addColumn<QString>("befehl");
        for (const char* b : {"Neue Rech", "Ergänzen", "Abbrechen"})
            QTest::newRow(b) << b;
    }
    void namensvetter() {
        QFETCH(QString, befehl);
        Fall f;
        f.antwort = [](const QString& text) {
            return text.contains('?') ? QString("&Ja") : QString("OK");
        };
        QVERIFY(f.rechnungsansichtVon("Meier"));
        QCOMPARE(f.gezeigt(), QString("Hans Meier"));
        QVERIFY(f.gebuehrenfensterOeffnen());
        QVERIFY(f.gebuehrUebertragen("01"));
        f.rechnungsDatum("1.12.26");
        f.navigator(platform::DataNavigator::kNext);
        QCOMPARE(f.gezeigt(), QString("Anna Meier"));
        Kartei soll = f.karten();
        f.meldungen.clear();
        f.ausfuehren(befehl);

        Patientenkarte& hans = *test::karteVon(soll, "Meier", "Hans");
        hans.setzen(spalte::zusatz2, "01.12.26");
        if (befehl == "Neue Rech") {
            hans.setzen(spalte::schulden, "145.00");
            hans.rechnungSoll("Rechnung Nr. 125-26 vom 01.12.26", "25.00");
            QVERIFY2(f.meldete("Im roten Zahlungsfeld  ist noch ein offener Posten von 120.00"),
                     qPrintable(f.meldungen.join(" | ")));
        } else if (befehl == "Ergänzen") {
            hans.setzen(spalte::schulden, "145.00");
            hans.rechnungSoll("Rechnung Nr. 123-25 vom 03.02.25", "145.00");
        }
        const QString a = f.dateienAbweichung(soll, befehl == "Neue Rech" ? 125 : 124);
        QVERIFY2(a.isEmpty(), qPrintable(a));
        QTRY_VERIFY(!f.gebuehren.isVisible());
        QCOMPARE(f.gezeigt(), QString(befehl == "Abbrechen" ? "Anna Meier" : "Hans Meier"));
    }

    // The booking's question about an old open item or a credit takes Enter as "Ja": the old
    // balance is added (Becker 80.00 + 25.00) or the credit taken off (Schäfer -25.00 + 25.00).
    void enterNimmtDenAltenSaldo_data() {
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<QString>("saldo");
        QTest::newRow("open item") << "Becker"
                                   << "offener Posten von 80.00"
                                   << "105.00";
        QTest::newRow("credit") << "Schäfer"
                                << "Guthaben von 25.00"
                                << "0.00";
    }
    void enterNimmtDenAltenSaldo() {
        QFETCH(QString, patient);
        QFETCH(QString, frage);
        QFETCH(QString, saldo);
        Fall f;
        f.antwort = [](const QString&) { return QString("Enter"); };
        QVERIFY(f.rechnungsansichtVon(patient));
        QVERIFY(f.gebuehrenfensterOeffnen());
        QVERIFY(f.gebuehrUebertragen("01"));
        Kartei soll = f.karten();
        Patientenkarte& k = *test::karteVon(soll, patient);
        k.setzen(spalte::schulden, saldo);
        k.setzen(spalte::zusatz2, "12.12.26");
        k.rechnungSoll("Rechnung Nr. 125-26 vom 12.12.26", "25.00");
        f.neueRechnung();
        QVERIFY2(f.meldungen.size() == 1 && f.meldungen[0].contains(frage),
                 qPrintable(f.meldungen.join(" | ")));
        const QString a = f.dateienAbweichung(soll, 125);
        QVERIFY2(a.isEmpty(), qPrintable(a));
    }

    // A run started from its window while the card shows an edit (Becker's private telephone
    // typed) asks the card's leave question first: "Ja" stores the edit, "Nein" drops it; the
    // run still ends on the first card.
    void laufFragtVorDemSpeichern_data() {
        kreuzen("lauf",
                {"Zahlungserinnerungen", "Liste offener Posten", "Nur zählen", "Statistik drucken",
                 "Serienbriefe"},
                "antwort", {"&Ja", "&Nein"});
    }
    void laufFragtVorDemSpeichern() {
        QFETCH(QString, lauf);
        QFETCH(QString, antwort);
        Fall f;
        f.antwort = [antwort](const QString& text) {
            return text.contains("speichern?") ? antwort : QString("OK");
        };
        // The run's window opened from the main menu, then the card index beside it.
        const bool mahnen = lauf == "Zahlungserinnerungen" || lauf.startsWith("Liste");
        QWidget& fenster = mahnen ? static_cast<QWidget&>(f.mahnwesen) : f.statistik;
        f.befehl(mahnen ? "mMahn" : "mStatistik");
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        if (!mahnen) f.statistik.Text1->setText("P-10");
        QVERIFY(f.karteiOeffnen());
        QVERIFY(fenster.isVisible());
        QVERIFY(f.listenWahl("Becker"));
        const Kartei vorher = f.karten();
        VELORIN_ABWARTEN(test::fokusSetzen(*f.kartei.Text[7]));
        f.kartei.Text[7]->selectAll();
        QTest::keyClicks(f.kartei.Text[7], "0000 TYPED");
        QCOMPARE(f.kartei.Text[7]->text(), QString("0000 TYPED"));
        VELORIN_ABWARTEN(test::fokusSetzen(*f.kartei.Text[8]));

        platform::SSCommand* knopf = lauf == "Zahlungserinnerungen" ? f.mahnwesen.SSCommand1
                                     : mahnen                       ? f.mahnwesen.SSCommand2
                                     : lauf == "Nur zählen"         ? f.statistikKnopf(2)
                                     : lauf == "Statistik drucken"  ? f.statistikKnopf(1)
                                                                    : f.statistikKnopf(4);
        if (lauf != "Nur zählen") f.pdfDruck("lauf.pdf");
        f.meldungen.clear();
        QTest::mouseClick(knopf, Qt::LeftButton);
        QTRY_VERIFY(!f.u.program.common.beschaeftigt());

        Kartei soll = vorher;
        if (antwort == "&Ja") becker(soll).setzen(spalte::telefonp, "0000 TYPED");
        const QString a = f.dateienAbweichung(soll, 124);
        QVERIFY2(a.isEmpty(), qPrintable(a));
        QVERIFY2(f.meldete(QString::fromUtf8(patients::kVerlassenFrage)),
                 qPrintable(f.meldungen.join(" | ")));
        QCOMPARE(f.gezeigt(), QString("Hans Meier"));
    }

    // A patient lost to the fee window since it was opened: the name typed over in its name box
    // (the card index on it), the card stored under another name, a card that had no name. Its
    // booking and extension are refused with a message, before a number is raised or anything
    // written, and the window stays with its line; "&Abbrechen" writes nothing and hides it (with
    // its message, but for a nameless card).
    void verlorenerPatient_data() {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<QString>("befehl");
        for (const char* w : {"name typed over", "stored renamed", "no name"})
            for (const char* b : {"Neue Rech", "Ergänzen", "Abbrechen"})
                if (QString(w) != "no name" || QString(b) != "Ergänzen")
                    QTest::newRow(qPrintable(QString("%1, %2").arg(w, b))) << w << b;
    }
    void verlorenerPatient() {
        QFETCH(QString, wie);
        QFETCH(QString, befehl);
        Fall f;
        Kartei soll;
        if (wie == "no name") {
            f.antwort = [](const QString&) { return QString("OK"); };
            QVERIFY(f.karteiOeffnen());
            QTest::mouseClick(f.kartei.SSCommand[6], Qt::LeftButton);
            QTest::mouseClick(f.kartei.SSCommand[7], Qt::LeftButton);
            QVERIFY(f.gebuehrenfensterOeffnen());
            QVERIFY(f.gebuehrUebertragen("01"));
            soll = f.karten();
            QCOMPARE(soll.size(), std::size_t(13));
        } else {
            QVERIFY(f.beckerMitGebuehr());
            soll = f.vorher;
            VELORIN_ABWARTEN(test::fokusSetzen(*f.kartei.Text[1]));
            f.kartei.Text[1]->selectAll();
            QTest::keyClicks(f.kartei.Text[1], "Bauer");
            VELORIN_ABWARTEN(test::fokusSetzen(*f.kartei.Text[2]));
            if (wie == "stored renamed") {
                QTest::mouseClick(f.kartei.SSCommand[9], Qt::LeftButton);
                becker(soll).setzen(spalte::name, "Bauer");
            }
        }
        f.meldungen.clear();
        f.ausfuehren(befehl);

        const QString a = f.dateienAbweichung(soll, 124);
        QVERIFY2(a.isEmpty(), qPrintable(a));
        if (wie == "no name" && befehl == "Abbrechen") {
            QVERIFY2(f.meldungen.isEmpty(), qPrintable(f.meldungen.join(" | ")));
            QVERIFY(!f.gebuehren.isVisible());
            return;
        }
        const QString v = f.verweigert(befehl, wie == "no name" ? QString() : "Paul Becker");
        QVERIFY2(v.isEmpty(), qPrintable(v));
    }

    // "&Neuer Patient" adds a card only behind a last card with a name: pressed twice, or after
    // a first name alone was typed into the new card, it adds one; after a name, two.
    void neuerPatientNurHinterEinemNamen_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("neu");
        QTest::newRow("nothing typed") << ""
                                       << "" << 1;
        QTest::newRow("first name typed") << "Text2"
                                          << "Erika" << 1;
        QTest::newRow("name typed") << "Text1"
                                    << "Neumann" << 2;
    }
    void neuerPatientNurHinterEinemNamen() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, neu);
        Fall f;
        f.antwort = [](const QString&) { return QString("OK"); };
        QVERIFY(f.karteiOeffnen());
        const Kartei vorher = f.karten();
        QTest::mouseClick(f.kartei.SSCommand[6], Qt::LeftButton);
        if (!box.isEmpty()) {
            QLineEdit* feld = f.kartei.findChild<QLineEdit*>(box);
            VELORIN_ABWARTEN(test::fokusSetzen(*feld));
            QTest::keyClicks(feld, text);
        }
        QTest::mouseClick(f.kartei.SSCommand[6], Qt::LeftButton);
        const Kartei ist = f.karten();
        QCOMPARE(ist.size(), vorher.size() + static_cast<std::size_t>(neu));
        QVERIFY2(test::abweichung(vorher, Kartei(ist.begin(), ist.begin() + 12)).isEmpty(),
                 qPrintable(test::abweichung(vorher, Kartei(ist.begin(), ist.begin() + 12))));
        if (neu == 2) QCOMPARE(ist[12].name(), text);
    }

    // A card typed into an empty patient file (not stored yet) is the fee window's patient once
    // it is stored, by "&Speichern" or by a move: found again among the cards added since, by
    // its name. A blank card added after it takes nothing: the new invoice is Neumann's, and
    // the card index goes to her.
    void neueKarteWirdGefunden_data() {
        QTest::addColumn<QString>("speichern");
        QTest::newRow("Speichern") << "Speichern";
        QTest::newRow("navigator first") << "navigator first";
    }
    void neueKarteWirdGefunden() {
        QFETCH(QString, speichern);
        Fall f([](test::Umgebung& u) { QFile::remove(u.datei(store::kPatientenDatei)); });
        f.antwort = [](const QString&) { return QString("OK"); };
        QVERIFY(f.karteiOeffnen());
        QVERIFY(f.karten().empty());
        VELORIN_ABWARTEN(test::fokusSetzen(*f.kartei.Text[1]));
        QTest::keyClicks(f.kartei.Text[1], "Neumann");
        VELORIN_ABWARTEN(test::fokusSetzen(*f.kartei.Text[2]));
        QTest::keyClicks(f.kartei.Text[2], "Nina");
        QTest::mouseClick(f.kartei.SSCommand[7], Qt::LeftButton);
        QVERIFY(f.gebuehrenfensterOeffnen());
        QVERIFY(f.gebuehrUebertragen("01"));
        if (speichern == "Speichern")
            QTest::mouseClick(f.kartei.SSCommand[9], Qt::LeftButton);
        else
            f.navigator(platform::DataNavigator::kFirst);
        QTest::mouseClick(f.kartei.SSCommand[6], Qt::LeftButton);
        Kartei soll = f.karten();
        QCOMPARE(soll.size(), std::size_t(2));
        QCOMPARE(soll[0].name(), QString("Neumann"));
        QCOMPARE(soll[1].name(), QString());
        soll[0].setzen(spalte::schulden, "25.00");
        soll[0].setzen(spalte::zusatz2, "12.12.26");
        soll[0].rechnungSoll("Rechnung Nr. 125-26 vom 12.12.26", "25.00");
        f.neueRechnung();

        const QString a = f.dateienAbweichung(soll, 125);
        QVERIFY2(a.isEmpty(), qPrintable(a));
        QCOMPARE(f.gezeigt(), QString("Nina Neumann"));
    }
};

QTEST_MAIN(GehaltenerPatientTest)
#include "held_patient_test.moc"

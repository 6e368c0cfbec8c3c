// A seeded random walk through the patient side on the demo library, some walks on a patient
// file as an older version left it (a last row without a name holding a balance, notes or a
// balance of zero, a card whose name and address are blanks): the card index (its navigator, its
// list, "&Neuer Patient", "&Löschen", typing into the name (blanks too), first name, telephone,
// balance and invoice text boxes, the name box emptied, "&Speichern", "&Hauptmenü" with its leave
// question, a payment booked, a payment typed and left unbooked by a move), the fee window
// (opened, fees transferred, the invoice date typed, "&Neue Rech", "&Ergänzen", "&Abbrechen",
// the list cleared), the invoice number window, the runs over the cards (reminders, list of open
// items, statistics, serial letters), started from the main window or from their window opened
// before "Kartei" and left beside the card, "PatRezept" of a recipe with its patient pick, the
// notes typed and left, and a click delivered at a step's own yield while it holds the busy flag
// (on the card, the fee and number windows, or a run's window beside them); every message
// answered with one of its own buttons (Enter too, for the questions about an old balance).
// Between steps a scramble moves the card index to another card, as a run's end or another
// window's step does. A model (support/patient_walk_model.hpp) keeps per card what the patient
// file must hold, and "RECHNR.MED", from what the walk did and from the files. After every step:
// - every card on file is the model's: an invoice and its balance land only on the patient
//   whose fee window gathered them, nothing is stored that the answers did not allow, a card
//   lost to the fee window is refused, a stored card keeps its name and a nameless row holds
//   nothing;
// - no two cards hold one invoice number, and "RECHNR.MED" holds the highest one issued;
// - the card shown is the one the model's card index stands on, with the edits typed on it and
//   the balance the model holds;
// - the questions about an old balance name the patient's own, a refusal says so;
// - the main window is shown only by a step that shows it;
// - the reminders and the list of open items print exactly the cards with an open balance.
// A failing walk is shrunk to the fewest steps that fail the same check and printed. The
// environment runs other walks (support/walk_steps.hpp); VELORIN_WALK_SCRAMBLE is the percentage
// of steps scrambled before (20 here).
#include "gui/patients/patient_card_window.hpp"
#include "patients/patient_index.hpp"
#include "platform/data_navigator.hpp"
#include "platform/list_box.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "recipe/prescription_print.hpp"
#include "store/table_files.hpp"
#include "support/patient_walk_model.hpp"
#include "support/walk_steps.hpp"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <map>
#include <random>

using namespace velorin;
using test::Aktion;
using test::Ergebnis;
using test::Fehler;
using test::Kartei;
using test::Patientenkarte;
using test::Patientenmodell;
using test::Schritt;
using test::Wahl;
namespace ks = store::karteiSpalten;
using Pfeil = platform::DataNavigator::Arrow;

namespace {

// The clicks a step's own yield may be given while it holds the busy flag, on the card index,
// the fee window, the invoice number window and a run's window left beside the card.
const QStringList kWarteKlicks = {"navigator first",
                                  "navigator next",
                                  "navigator last",
                                  "list",
                                  "payment",
                                  "Hauptmenü",
                                  "Neuer Patient",
                                  "Speichern",
                                  "Löschen",
                                  "typing",
                                  "number <<",
                                  "number >>",
                                  "number transfer",
                                  "Neue Rech",
                                  "Ergänzen",
                                  "fee Abbrechen",
                                  "statistics Abbrechen",
                                  "reminders Abbrechen"};

// How often the walks of this process met what the model expects of the fee window's patient
// and of the windows while busy (shrinking's replays included), for the report of the walks.
std::map<QString, int>& ereignisse() {
    static std::map<QString, int> zaehler;
    return zaehler;
}

// What a step itself makes the model check beyond the files.
struct Erwartung {
    QStringList fragen;        // parts of questions the step must ask (the patient's balance)
    QString meldung;           // the start of a message it must show (a refusal)
    bool hauptfenster = false; // the step may show the main window
    QString lauf;              // a run's print to check: "reminders" or "open items"
    QString tippfehler;        // a box typed into that does not show what was typed
    QString markierung;        // a refused list pick that left another card marked
    bool saldoFragen = false;  // the questions about an old balance are all among fragen
};

class Lauf : public QObject {
  public:
    explicit Lauf(bool fest) : festerLauf(fest) {
        s.wache.stop(); // the walk answers its messages itself
        s.u.windows.form11().setDateiFrage(
            [this](const QString& vorschlag) { return dateiFrage(vorschlag); });
        connect(&wache_, &QTimer::timeout, this, &Lauf::wachen);
        wache_.start(5);
        m.anfangen(s.karten(), s.nummer().value_or(-1));
    }

    static const std::vector<Aktion<Lauf>>& aktionen();
    static constexpr int kWirbelAnteil = 20;
    Fehler schritt(const Aktion<Lauf>& a, Wahl& z, std::optional<std::uint64_t> wirbel);
    QString zustand() const;

    test::Patientenseite s;
    Patientenmodell m;
    const bool festerLauf;
    QStringList protokoll;
    Wahl* wahl = nullptr;
    int meldungen = 0;
    QStringList antworten, texte; // the step's answers and the messages' texts
    Erwartung e;
    QString warteKlick; // armed for the next step's first busy yield
    bool warteKlickGegeben = false;
    QString gespeichertBeimKlick; // what the patient file took at that click
    QStringList auswahl;          // the prescription pick's steps: "fill", "list <name>", "next"
    QString pdf;                  // the step's last print file
    int drucke = 0;
    int schritte = 0;            // the steps taken
    std::map<QString, int> beantwortet; // of the step's messages holding a text, those modelled

    void notiz(const QString& zeile) { protokoll << zeile; }

    bool karteSichtbar() const { return s.kartei.isVisible() && !s.kartei.auswahlModus(); }
    bool hauptfenster() { return s.u.form1().isVisible(); }
    bool modal() const { return QApplication::activeModalWidget() != nullptr; }

    // The answer given to the first message whose text holds this, Enter as its default button
    // (the booking's and both of the extension's questions about an old balance keep it: "Ja");
    // empty where none came.
    QString antwortAuf(const QString& teil) const {
        for (qsizetype i = 0; i < texte.size() && i < antworten.size(); ++i)
            if (texte[i].contains(teil)) return antworten[i] == "Enter" ? "&Ja" : antworten[i];
        return {};
    }

    // The answer given to the next message holding this that the model has not yet taken, in
    // the order they came (Enter as "&Ja"); empty where none came.
    QString naechsteAntwort(const QString& teil) {
        int n = beantwortet[teil]++;
        for (qsizetype i = 0; i < texte.size() && i < antworten.size(); ++i)
            if (texte[i].contains(teil) && n-- == 0)
                return antworten[i] == "Enter" ? "&Ja" : antworten[i];
        return {};
    }

    // A step that would store the card refused: its name box is empty and edits are pending.
    void namenlosAbgelehnt(const QString& schritt) {
        e.meldung = QString::fromUtf8(patients::kOhneNameVerwerfen);
        ++ereignisse()["a nameless card refused by " + schritt];
    }
    // A move of the card index from a card whose name box is empty with edits pending: the
    // question whether to drop them; "Ja" drops them and the move goes on (true), "Nein"
    // refuses (false). True at once where nothing is asked.
    bool namenlosGefragt(const QString& schritt) {
        if (!m.abgelehnt()) return true;
        if (naechsteAntwort(QString::fromUtf8(patients::kOhneNameVerwerfen)) == "&Ja") {
            m.getippt.clear();
            ++ereignisse()["a nameless card's edits dropped by " + schritt];
            return true;
        }
        namenlosAbgelehnt(schritt);
        return false;
    }

    // A name of the card's list clicked: the card's edits stored by the move (asked where its
    // name box is empty), the index on the first card of that name. Refused, the list marks
    // the card shown by its stored name, or nothing where it has none in the list.
    void listenWahlErwarten(const QString& name) {
        notiz(QString("click '%1' in the card's list").arg(name));
        if (!s.listenWahl(name)) return;
        if (!namenlosGefragt("a list pick")) {
            const Patientenkarte* k = m.karte(m.index);
            const QString gespeichert = k ? k->name() : QString();
            int soll = -1;
            for (int i = 0; i < s.kartei.List1->count() && !gespeichert.isEmpty(); ++i)
                if (s.kartei.List1->text(i).left(25).trimmed() == gespeichert) {
                    soll = i;
                    break;
                }
            const int ist = s.kartei.List1->currentRow();
            if (ist != soll)
                e.markierung = QString("the list marks '%1', the card shown is '%2'")
                                   .arg(ist < 0 ? QString("nothing") : s.kartei.List1->text(ist),
                                        gespeichert);
            ++ereignisse()[soll < 0 ? "a refused list pick marking nothing"
                                    : "a refused list pick marking the card shown"];
        } else if (m.gehen(m.index)) {
            if (const auto ziel = m.finden(name)) m.index = ziel;
        }
    }

    // A box typed into shows the card's column as the model holds it, typed (a line as the box
    // shows it, trimmed).
    void getipptPruefen(const QString& gezeigt, int spalte) {
        if (!Patientenmodell::gleich(spalte, gezeigt, m.gebunden(spalte)))
            e.tippfehler = QString("the box shows '%1', typed was '%2'")
                               .arg(QString(gezeigt).replace("\r\n", "|").left(60),
                                    QString(m.gebunden(spalte)).replace("\r\n", "|").left(60));
    }

    // The watch: messages answered with the step's choices, the printer choice with its PDF row,
    // the prescription's patient pick with the step's choices.
    void wachen() {
        if (wahl && test::meldungBeantworten(
                        [this](QStringList knoepfe, const QString& text) {
                            if (text.contains("Zahlungsfeld")) knoepfe << "Enter";
                            return wahl->antwort(knoepfe, festerLauf);
                        },
                        meldungen,
                        [this](const QString& knopf, const QString& text) {
                            antworten << knopf;
                            texte << text;
                            notiz(QString("  answer '%1' to \"%2\"")
                                      .arg(knopf, QString(text).replace('\n', ' ').left(90)));
                        }))
            return;
        if (test::druckwahlBeantworten(s.u.windows.form11(), druckAusstehend_)) return;
        // The pick runs outside the watch, so that the watch answers the messages its moves
        // bring (a timer's step does not run again while it runs).
        if (wahl && !imAuswahl_ && s.kartei.isVisible() && s.kartei.auswahlModus() &&
            s.kartei.SSCommand[1]->isVisible()) {
            imAuswahl_ = true;
            QTimer::singleShot(0, this, [this] { waehlen(); });
        }
    }

    // The patient pick of a prescription: a name of the list, the next card or the card shown,
    // then "&Übernehmen" or "&Abbrechen".
    void waehlen() {
        const QString wie = wahl->aus({"list", "list", "next", "as shown"});
        if (wie == "list") {
            if (s.kartei.List1->count() == 0) auswahl << "fill";
            const QStringList namen = listenNamen();
            const QString name = wahl->aus(namen);
            notiz(QString("  pick '%1' in the card's list").arg(name));
            if (s.listenWahl(name)) {
                auswahl << "list " + name;
                ++ereignisse()["a prescription's pick in the list"];
            }
        } else if (wie == "next") {
            notiz("  pick: navigator next");
            auswahl << "next";
            s.navigator(Pfeil::kNext);
        }
        const QString ende = wahl->aus({"&Übernehmen", "&Übernehmen", "&Abbrechen"});
        notiz("  pick: " + ende);
        QTest::mouseClick(s.kartei.SSCommand[ende == "&Abbrechen" ? 2 : 1], Qt::LeftButton);
        imAuswahl_ = false;
    }

    // The entries of the card's patient list (filled first where it is empty, by the pick).
    QStringList listenNamen() {
        if (s.kartei.List1->count() == 0) QTest::mouseClick(s.kartei.SSCommand[8], Qt::LeftButton);
        QStringList namen;
        for (int i = 0; i < s.kartei.List1->count(); ++i)
            namen << s.kartei.List1->text(i).trimmed();
        namen.removeAll(QString());
        namen.removeDuplicates();
        return namen;
    }

    // The file of a print: a new one each time, but a prescription's keeps the name it
    // proposes, so that printing it again asks before it replaces the file; asked again after
    // "Nein", the file dialog is left with Esc.
    QString dateiFrage(const QString& vorschlag) {
        const QString name = QFileInfo(vorschlag).fileName();
        if (name == gefragt_) return {};
        gefragt_ = name;
        pdf = druckOrdner_.filePath(
            name.startsWith("Rezept") ? name : QString("%1 %2").arg(++drucke).arg(name));
        return pdf;
    }

    // The window a click at a yield goes to.
    QWidget* warteKlickFenster(const QString& k) {
        if (k.startsWith("number")) return &s.nummern;
        if (k == "Neue Rech" || k == "Ergänzen" || k == "fee Abbrechen") return &s.gebuehren;
        if (k == "statistics Abbrechen") return &s.statistik;
        if (k == "reminders Abbrechen") return &s.mahnwesen;
        return &s.kartei;
    }

    // The click armed for this step, at its first yield while the busy flag is held.
    void warteKlickGeben() {
        if (warteKlick.isEmpty() || warteKlickGegeben || !s.u.program.common.beschaeftigt()) return;
        warteKlickGegeben = true;
        const QString k = warteKlick;
        auto& c = s.kartei;
        const auto sichtbar = [](QWidget* w) { return w->isVisible() && w->window()->isVisible(); };
        QString was = k;
        const Kartei vorher = s.karten();
        if (k.startsWith("navigator") && sichtbar(c.Data1)) {
            s.navigator(k.endsWith("first")  ? Pfeil::kFirst
                        : k.endsWith("next") ? Pfeil::kNext
                                             : Pfeil::kLast,
                        true);
        } else if (k == "list" && sichtbar(c.List1) && c.List1->count() > 0) {
            was = "list '" + c.List1->text(c.List1->count() / 2).trimmed() + "'";
            test::fensterKlick(c.List1->viewport(),
                               c.List1->rowRect(c.List1->count() / 2).center());
        } else if (k == "payment" && sichtbar(c.SSPanel2)) {
            test::fensterKlick(c.SSPanel2);
            test::fensterTippen(&c, "30");
            test::fensterTaste(&c, Qt::Key_Return);
        } else if (k == "typing" && sichtbar(c.Text[1])) {
            test::fensterKlick(c.Text[1]);
            test::fensterTippen(&c, "X");
        } else if (const std::map<QString, QWidget*> knoepfe =
                       {{"Hauptmenü", c.SSCommand[11]},
                        {"Neuer Patient", c.SSCommand[6]},
                        {"Speichern", c.SSCommand[9]},
                        {"Löschen", c.SSCommand[10]},
                        {"number <<", s.nummern.Command[1]},
                        {"number >>", s.nummern.Command[2]},
                        {"number transfer", s.nummern.Command[3]},
                        {"Neue Rech", s.gebuehren.SSPanel[6]},
                        {"Ergänzen", s.gebuehren.SSPanel[12]},
                        {"fee Abbrechen", s.gebuehren.SSPanel[5]},
                        {"statistics Abbrechen", s.statistik.SSCommand3},
                        {"reminders Abbrechen", s.mahnwesen.SSCommand3}};
                   knoepfe.count(k) && sichtbar(knoepfe.at(k))) {
            test::fensterKlick(knoepfe.at(k));
        } else {
            was += " (not shown)";
        }
        notiz("  at a busy yield: " + was);
        ++ereignisse()["a click at a busy yield"];
        if (const QString d = test::abweichung(vorher, s.karten()); !d.isEmpty())
            gespeichertBeimKlick = d;
    }

  private:
    bool druckAusstehend_ = false;
    bool imAuswahl_ = false;
    QString gefragt_;
    QTemporaryDir druckOrdner_;
    QTimer wache_;

  public:
    void schrittBeginnen() {
        meldungen = 0;
        antworten.clear();
        texte.clear();
        beantwortet.clear();
        protokoll.clear();
        auswahl.clear();
        e = {};
        gefragt_.clear();
        pdf.clear();
    }
};

// The first seed of the walks CI takes: 24 walks of 40 steps that pass in well under two
// minutes, and that met the faults of the fee window's patient (a run between opening and
// booking, a click at a yield, the number corrected back at a yield) before those were mended.
constexpr int kCiSaat = 164;

// ---------------------------------------------------------------------------------------------
// A patient file as an older version left it, before the walk's first step: the card index's
// file closed, rows added or changed past the program, and opened again as the start opens it.
// - "a balance", "notes", "a zero balance": a last row without a name that holds a balance of
//   12.00, notes, or a balance of 0.00 (which is nothing);
// - "blanks": Krause's name, first name, street and town blanks, and a last row of blanks;
// - "blanks and a balance": Krause so, and a last row whose name is blanks, with a balance of
//   -5.00 and notes.

void alteZeilen(Lauf& l, const QString& was) {
    store::TableBinding& b = l.s.u.program.kartei.Data1;
    const std::string pfad = b.path();
    b.close();
    {
        SQLite::Database db(pfad, SQLite::OPEN_READWRITE);
        const std::string tabelle = store::kKartei.table;
        const auto spalte = [](int i) {
            return std::string(store::kKartei.columns[static_cast<std::size_t>(i)].name);
        };
        const auto anhaengen = [&](const std::vector<std::pair<int, std::string>>& werte) {
            std::string namen, fragen;
            for (const auto& [i, w] : werte) {
                namen += (namen.empty() ? "" : ", ") + spalte(i);
                fragen += fragen.empty() ? "?" : ", ?";
            }
            SQLite::Statement insert(db, "INSERT INTO " + tabelle + " (" + namen + ") VALUES (" +
                                             fragen + ")");
            int n = 0;
            for (const auto& [i, w] : werte)
                insert.bind(++n, w);
            insert.exec();
        };
        if (was.startsWith("blanks")) {
            SQLite::Statement krause(db, "UPDATE " + tabelle + " SET " + spalte(ks::name) +
                                             " = '   ', " + spalte(ks::vorname) + " = '  ', " +
                                             spalte(ks::strasse) + " = '   ', " +
                                             spalte(ks::wohnort) + " = '   ' WHERE " +
                                             spalte(ks::name) + " = 'Krause'");
            krause.exec();
        }
        if (was == "a balance") anhaengen({{ks::name, ""}, {ks::schulden, "12.00"}});
        if (was == "notes") anhaengen({{ks::name, ""}, {ks::textkart, "Alte Notiz"}});
        if (was == "a zero balance") anhaengen({{ks::name, ""}, {ks::schulden, "0.00"}});
        if (was == "blanks")
            anhaengen({{ks::name, "   "}, {ks::vorname, "  "}, {ks::strasse, "   "},
                       {ks::wohnort, "   "}});
        if (was == "blanks and a balance")
            anhaengen({{ks::name, "   "}, {ks::schulden, "-5.00"}, {ks::textkart, "Notiz"}});
    }
    b.open(pfad, store::kKartei, store::TableBinding::Sharing::Exclusive);
    l.m.anfangen(l.s.karten(), l.m.rechnr);
}

// ---------------------------------------------------------------------------------------------
// The scramble: the card index moved to another card as a run's end or another window's step
// moves it, while the card holds no edit.

QString verwirbeln(Lauf& l, std::uint64_t saat) {
    if (l.m.bearbeitet() || l.modal() || l.s.kartei.auswahlModus() || l.m.karten.empty()) return {};
    std::mt19937_64 rng(saat);
    store::TableBinding& b = l.s.u.program.kartei.Data1;
    if (rng() % 3 == 0) {
        // As a run ends: what the card's boxes hold that is no edit (a name of blanks shown
        // trimmed) is stored as a move stores it, then the first card is shown.
        if (!b.storePending(store::TableBinding::kMoveFirst) || !b.showFirst())
            return "scramble: none (the card index did not go to its first card)";
        l.m.index = l.m.erste();
        return "scramble: the card index on its first card";
    }
    const std::int64_t ziel = l.m.karten[rng() % l.m.karten.size()].id;
    b.setBookmark(ziel);
    l.m.index = ziel;
    return QString("scramble: the card index on row %1").arg(ziel);
}

// ---------------------------------------------------------------------------------------------
// The steps of the fee window, as the model expects them

// "&Neue Rech": refused where the patient is lost; else the question about the patient's own
// old balance, the number raised, the invoice dated and stored on the patient.
void neueRechnungErwarten(Lauf& l) {
    Patientenmodell& m = l.m;
    if (const QString weg = m.verloren(); !weg.isEmpty()) {
        l.e.meldung = "Die Rechnung wird nicht gebucht: ";
        ++ereignisse()["a booking refused (" + weg + ")"];
        return;
    }
    const std::int64_t alt = test::cent(m.vomPatienten(ks::schulden)).value_or(0);
    l.e.saldoFragen = true;
    const std::int64_t summe = m.summe();
    std::int64_t saldo = summe;
    if (alt != 0) {
        const QString frage =
            QString(alt > 0 ? "offener Posten von %1 vorhanden" : "Guthaben von %1 vorhanden")
                .arg(test::betragText(alt > 0 ? alt : -alt));
        l.e.fragen << frage;
        if (l.antwortAuf(alt > 0 ? "offener Posten" : "Guthaben von") == "&Ja") saldo += alt;
    }
    const QString datum = m.gebuehren.datum.value_or(Patientenmodell::kHeute);
    ++ereignisse()[m.index == m.gebuehren.id ? "a booking on the card shown"
                                             : "a booking on a card not shown"];
    ++m.rechnr;
    Patientenkarte& k = m.gebucht();
    k.setzen(ks::schulden, test::betragText(saldo));
    k.setzen(ks::zusatz2, datum);
    k.rechnungSoll(QString("Rechnung Nr. %1-26 vom %2").arg(m.rechnr).arg(datum),
                   test::betragText(summe));
    m.zeilensummen[k.id] = summe;
}

// "&Ergänzen": refused where the patient is lost; a beep without an invoice text; else the new
// lines added to the invoice, the total of old and new lines, and the balance with or without
// the old difference as the question is answered.
void ergaenzenErwarten(Lauf& l) {
    Patientenmodell& m = l.m;
    const QString weg = m.verloren();
    if (!weg.isEmpty()) {
        l.e.meldung = "Die Rechnung wird nicht ergänzt: ";
        ++ereignisse()["an extension refused (" + weg + ")"];
        return;
    }
    const QString text = m.vomPatienten(ks::textrech);
    // A text of blanks alone is none (line breaks are text): a beep.
    if (QString(text).remove(' ').isEmpty()) return;
    const QString saldoText = m.vomPatienten(ks::schulden);
    const std::int64_t b = test::cent(saldoText).value_or(0);
    // The old invoice's sum is that of its lines; without one, the balance.
    const std::int64_t zeilenAlt = m.zeilensumme(m.gebuehren.id);
    const std::int64_t o = zeilenAlt != 0 ? zeilenAlt : b;
    const std::int64_t d = saldoText.trimmed().isEmpty() || o == b ? 0 : b - o;
    const std::int64_t r = m.summe();
    std::int64_t saldo = o + r;
    l.e.saldoFragen = true;
    if (o != 0 && d != 0) {
        const QString a = test::betragText(d > 0 ? d : -d);
        const QString frage = d > 0 ? "Restschuld\nvon " + a + " enthalten"
                                    : "altes Guthaben von " + a + " enthalten";
        l.e.fragen << frage;
        if (l.antwortAuf(d > 0 ? "Restschuld" : "altes Guthaben") == "&Ja") saldo += d;
    }
    const QString datum = m.gebuehren.datum.value_or(m.karte(m.gebuehren.id)->wert(ks::zusatz2));
    ++ereignisse()[m.index == m.gebuehren.id ? "an extension on the card shown"
                                             : "an extension on a card not shown"];
    Patientenkarte& k = m.gebucht();
    k.setzen(ks::schulden, test::betragText(saldo));
    k.setzen(ks::zusatz2, datum);
    k.rechnungSoll(test::rechnungsKopf(text), test::betragText(o + r));
    m.zeilensummen[k.id] = zeilenAlt + r;
}

// "&Abbrechen": the invoice date typed (else the card's own) stored on the patient, with its
// edits where the index stands on it; nothing where it is lost, with a message unless it had no
// name.
void abbrechenErwarten(Lauf& l) {
    Patientenmodell& m = l.m;
    m.gebuehren.offen = false;
    const QString weg = m.verloren();
    if (weg == "nameless") return;
    if (!weg.isEmpty()) {
        l.e.meldung = "Das Rechnungsdatum wird nicht eingetragen: ";
        ++ereignisse()["a cancel refused (" + weg + ")"];
        return;
    }
    if (m.index == m.gebuehren.id) m.speichern();
    if (m.gebuehren.datum) m.karte(m.gebuehren.id)->setzen(ks::zusatz2, *m.gebuehren.datum);
}

// A run over the cards started from its window: the leave question where the card holds
// edits ("Ja" stores them, "Nein" drops them), then the card index on the first card. "Ja" with
// an empty name box stores nothing: the message, and the run does not start (false).
bool laufErwarten(Lauf& l) {
    if (l.m.bearbeitet()) {
        ++ereignisse()["a run's leave question"];
        const QString frage = QString::fromUtf8(patients::kVerlassenFrage);
        l.e.fragen << frage;
        if (l.antwortAuf(frage) != "&Ja") {
            l.m.getippt.clear();
        } else if (l.m.abgelehnt()) {
            l.e.meldung = QString::fromUtf8(patients::kOhneNameNichtGespeichert);
            ++ereignisse()["a nameless card refused by a run's \"Ja\""];
            return false;
        } else {
            l.m.speichern();
        }
    }
    l.m.index = l.m.erste();
    return true;
}

// A payment typed into the payment box, the card in payment mode first where it is not (the
// panel reads "&Zahlung"), over what the box holds; the amount as the box takes it.
QString zahlungTippen(Lauf& l, Wahl& z) {
    const QString betrag = z.aus({"30,5", "10", "120", "0,5", "63"});
    const bool eintreten = l.s.kartei.SSPanel2->caption() == "&Zahlung";
    l.notiz(
        QString("%1type '%2' into the payment box").arg(eintreten ? "\"&Zahlung\", " : "", betrag));
    if (eintreten) QTest::mouseClick(l.s.kartei.SSPanel2, Qt::LeftButton);
    QLineEdit* feld = l.s.kartei.Text[20];
    feld->selectAll();
    QTest::keyClicks(feld, betrag);
    return QString(betrag).replace(',', '.');
}

// The buttons of the runs, by the action's choice.
platform::SSCommand* laufKnopf(Lauf& l, const QString& lauf) {
    if (lauf == "reminders") return l.s.mahnwesen.SSCommand1;
    if (lauf == "open items") return l.s.mahnwesen.SSCommand2;
    if (lauf == "count") return l.s.statistikKnopf(2);
    if (lauf == "statistics print") return l.s.statistikKnopf(1);
    return l.s.statistikKnopf(4);
}

// ---------------------------------------------------------------------------------------------
// The table of actions

const std::vector<Aktion<Lauf>>& Lauf::aktionen() {
    using L = Lauf;
    const auto karte = [](L& l) { return l.karteSichtbar() && !l.modal(); };
    const auto gebuehren = [](L& l) { return l.s.gebuehren.isVisible() && !l.modal(); };
    static const std::vector<Aktion<Lauf>> tabelle = {
        {"older build's rows", 4, [](L& l) { return l.schritte == 0 && l.hauptfenster(); },
         [](L& l, Wahl& z) {
             const QString was = z.aus(
                 {"a balance", "notes", "a zero balance", "blanks", "blanks and a balance"});
             l.notiz("the patient file as an older version left it: " + was);
             alteZeilen(l, was);
             ++ereignisse()["a walk on an older version's rows: " + was];
         }},
        {"Kartei", 2,
         [](L& l) { return l.hauptfenster() && !l.s.kartei.isVisible() && !l.modal(); },
         [](L& l, Wahl&) {
             l.notiz("Kartei");
             l.s.befehl("mKart");
             (void)QTest::qWaitForWindowActive(&l.s.kartei, 1000);
         }},
        {"navigator", 3, karte,
         [](L& l, Wahl& z) {
             const QString pfeil = z.aus({"first", "previous", "next", "last"});
             l.notiz("navigator: " + pfeil);
             const Pfeil p = pfeil == "first"      ? Pfeil::kFirst
                             : pfeil == "previous" ? Pfeil::kPrevious
                             : pfeil == "next"     ? Pfeil::kNext
                                                   : Pfeil::kLast;
             l.s.navigator(p);
             if (l.namenlosGefragt("the navigator"))
                 l.m.gehen(p == Pfeil::kFirst      ? l.m.erste()
                           : p == Pfeil::kLast     ? l.m.letzte()
                           : p == Pfeil::kPrevious ? l.m.daneben(-1)
                                                   : l.m.daneben(1));
         }},
        {"list pick", 3, karte,
         [](L& l, Wahl& z) {
             // An empty list is filled first by "&PatientenListe", whose moves store the card.
             if (l.s.kartei.List1->count() == 0) {
                 l.notiz("\"&PatientenListe\"");
                 QTest::mouseClick(l.s.kartei.SSCommand[8], Qt::LeftButton);
                 if (!l.namenlosGefragt("\"&PatientenListe\"")) return;
                 l.m.gehen(l.m.index);
             }
             l.listenWahlErwarten(z.aus(l.listenNamen()));
         }},
        {"new patient", 1, karte,
         [](L& l, Wahl&) {
             l.notiz("\"&Neuer Patient\"");
             QTest::mouseClick(l.s.kartei.SSCommand[6], Qt::LeftButton);
             if (!l.namenlosGefragt("\"&Neuer Patient\"")) return;
             // What a nameless last card holds, as the message names it.
             const QString saldo = l.m.karten.empty()
                                       ? QString()
                                       : Patientenmodell::saldoGenannt(l.m.karten.back());
             switch (l.m.neuerPatient()) {
             case Patientenmodell::Neu::Abgelehnt:
                 l.namenlosAbgelehnt("\"&Neuer Patient\"");
                 break;
             case Patientenmodell::Neu::NamenlosGemeldet:
                 l.e.meldung = QString::fromUtf8(patients::kNamenloseKarte1);
                 if (!saldo.isEmpty()) l.e.fragen << saldo;
                 ++ereignisse()["a nameless last card holding something reported"];
                 break;
             case Patientenmodell::Neu::Wiederverwendet:
                 ++ereignisse()["a blank last card used again"];
                 break;
             case Patientenmodell::Neu::Angefuegt:
                 break;
             }
         }},
        {"delete", 1, karte,
         [](L& l, Wahl&) {
             l.notiz("\"&Löschen\"");
             QTest::mouseClick(l.s.kartei.SSCommand[10], Qt::LeftButton);
             if (l.m.gebunden(ks::name).trimmed().isEmpty()) {
                 // A stored row without a name is deleted after its question, which names its
                 // balance; a named card whose name box was emptied only beeps.
                 const Patientenkarte* k = l.m.karte(l.m.index);
                 if (!k || !k->name().isEmpty()) return;
                 l.e.fragen << "wirklich löschen";
                 if (const QString saldo = Patientenmodell::saldoGenannt(*k); !saldo.isEmpty())
                     l.e.fragen << saldo;
                 ++ereignisse()["a nameless row's delete asked"];
             }
             if (l.antwortAuf("wirklich löschen") == "&Ja") l.m.loeschen();
         }},
        {"type", 3, karte,
         [](L& l, Wahl& z) {
             QStringList boxen = {"name", "first name", "telephone"};
             if (l.s.kartei.RichTextBox2->isVisible()) boxen << "invoice text";
             const QString box = z.aus(boxen);
             if (box == "invoice text") {
                 // Enter at the start of the invoice text: its line breaks before the invoice.
                 const int n = z.aus({"1", "2", "3"}).toInt();
                 l.notiz(QString("type %1 Enter at the start of the invoice text").arg(n));
                 platform::RichTextField* feld = l.s.kartei.RichTextBox2;
                 (void)test::fokusSetzen(*feld);
                 feld->setSelStart(0);
                 for (int i = 0; i < n; ++i)
                     QTest::keyClick(feld, Qt::Key_Return);
                 l.m.tippen(ks::textrech, QString("\r\n").repeated(n) + l.m.gebunden(ks::textrech));
                 l.getipptPruefen(QString::fromStdString(store::cp1252ToUtf8(feld->text())),
                                  ks::textrech);
                 return;
             }
             const int spalte = box == "name"         ? ks::name
                                : box == "first name" ? ks::vorname
                                                      : ks::telefonp;
             QString text = z.aus(spalte == ks::name ? QStringList{"Neumann", "Becker", "Bauer", "",
                                                                   "   "}
                                  : spalte == ks::vorname ? QStringList{"Erika", "Paul", "Nina"}
                                                          : QStringList{"0000 TYPED", "089 111"});
             QLineEdit* feld = l.s.kartei.Text[spalte == ks::name      ? 1
                                               : spalte == ks::vorname ? 2
                                                                       : 7];
             l.notiz(QString("type '%1' over the %2 box").arg(text, box));
             (void)test::fokusSetzen(*feld);
             feld->selectAll();
             if (text.isEmpty())
                 QTest::keyClick(feld, Qt::Key_Delete);
             else
                 QTest::keyClicks(feld, text);
             l.s.kartei.Text[3]->setFocus();
             l.m.tippen(spalte, text);
             l.getipptPruefen(feld->text(), spalte);
         }},
        {"save", 1, karte,
         [](L& l, Wahl&) {
             l.notiz("\"&Speichern\"");
             QTest::mouseClick(l.s.kartei.SSCommand[9], Qt::LeftButton);
             if (!l.m.gebunden(ks::name).trimmed().isEmpty()) l.m.speichern();
         }},
        {"card main menu", 2, karte,
         [](L& l, Wahl&) {
             l.notiz("the card's \"&Hauptmenü\"");
             l.e.hauptfenster = true;
             const bool frage = l.m.bearbeitet();
             QTest::mouseClick(l.s.kartei.SSCommand[11], Qt::LeftButton);
             if (!frage) return;
             l.e.fragen << QString::fromUtf8(patients::kVerlassenFrage);
             if (l.antwortAuf(QString::fromUtf8(patients::kVerlassenFrage)) != "&Ja") {
                 l.m.getippt.clear();
             } else if (!l.m.gebunden(ks::name).trimmed().isEmpty()) {
                 l.m.speichern();
             } else {
                 // Without a name nothing is stored: the card stays open with its edits.
                 ++ereignisse()["a nameless card kept by \"Ja\" on leaving"];
                 l.e.hauptfenster = false;
                 l.e.meldung = QString::fromUtf8(patients::kOhneNameNichtGespeichert);
             }
         }},
        {"notes", 1, [karte](L& l) { return karte(l) && l.s.kartei.RichTextBox1->isVisible(); },
         [](L& l, Wahl& z) {
             // Typed at the start of the notes, then the name box clicked: leaving the notes
             // writes them alone into a row that holds a name; elsewhere they wait for the card's
             // own store.
             const QString wort = z.aus({"Allergie ", "Tee "});
             l.notiz(
                 QString("type '%1' at the start of the notes, then into the name box").arg(wort));
             platform::RichTextField* feld = l.s.kartei.RichTextBox1;
             (void)test::fokusSetzen(*feld);
             feld->setSelStart(0);
             QTest::keyClicks(feld, wort);
             l.m.tippen(ks::textkart, wort + l.m.gebunden(ks::textkart));
             l.getipptPruefen(QString::fromStdString(store::cp1252ToUtf8(feld->text())),
                              ks::textkart);
             (void)test::fokusSetzen(*l.s.kartei.Text[1]);
             Patientenkarte* k = l.m.karte(l.m.index);
             if (k && !k->name().isEmpty() && l.m.getippt.count(ks::textkart)) {
                 k->setzen(ks::textkart, l.m.getippt[ks::textkart]);
                 l.m.getippt.erase(ks::textkart);
                 ++ereignisse()["notes written alone"];
             } else {
                 ++ereignisse()["notes waiting on a row without a name"];
             }
         }},
        {"empty name", 1, karte,
         [](L& l, Wahl&) {
             l.notiz("select the name box's text, Del");
             QLineEdit* feld = l.s.kartei.Text[1];
             (void)test::fokusSetzen(*feld);
             feld->selectAll();
             QTest::keyClick(feld, Qt::Key_Delete);
             l.s.kartei.Text[3]->setFocus();
             l.m.tippen(ks::name, QString());
             l.getipptPruefen(feld->text(), ks::name);
         }},
        {"type balance", 1, [karte](L& l) { return karte(l) && l.s.kartei.Text[19]->isEnabled(); },
         [](L& l, Wahl& z) {
             // Typed over the balance box as plain amounts: a comma becomes a point. (A balance
             // that is no plain amount is refused wherever the card would be stored.)
             const QString getippt = z.aus({"45,50", "0", "7,5", "-10", ""});
             l.notiz(QString("type '%1' over the balance box").arg(getippt));
             QLineEdit* feld = l.s.kartei.Text[19];
             (void)test::fokusSetzen(*feld);
             feld->selectAll();
             if (getippt.isEmpty())
                 QTest::keyClick(feld, Qt::Key_Delete);
             else
                 QTest::keyClicks(feld, getippt);
             l.s.kartei.Text[3]->setFocus();
             l.m.tippen(ks::schulden, QString(getippt).replace(',', '.'));
             l.getipptPruefen(feld->text(), ks::schulden);
         }},
        {"payment", 2, karte,
         [](L& l, Wahl& z) {
             const QString betrag = zahlungTippen(l, z);
             const bool enter = z.aus({"Enter", "panel"}) == "Enter";
             l.notiz(QString("  then %1").arg(enter ? "Enter" : "\"&OffnPost\""));
             if (enter)
                 QTest::keyClick(l.s.kartei.Text[20], Qt::Key_Return);
             else
                 QTest::mouseClick(l.s.kartei.SSPanel2, Qt::LeftButton);
             const std::int64_t bezahlt = test::cent(betrag).value_or(0);
             switch (l.m.zahlen(bezahlt)) {
             case Patientenmodell::Zahlung::OhneName:
                 l.e.meldung = QString::fromUtf8(billing::kZahlungOhneName);
                 ++ereignisse()["a payment on a nameless card refused"];
                 break;
             case Patientenmodell::Zahlung::Ganz:
                 ++ereignisse()["a payment storing a nameless row with its name typed"];
                 break;
             case Patientenmodell::Zahlung::Saldo:
                 ++ereignisse()[l.m.bearbeitet() ? "a payment beside other edits"
                                                 : "a payment on a card without edits"];
                 break;
             }
         }},
        {"payment then move", 1, karte,
         [](L& l, Wahl& z) {
             // Typed but not booked: a move leaves it in the payment box, on no card.
             (void)zahlungTippen(l, z);
             QStringList wege = {"next", "previous"};
             if (l.s.kartei.List1->count() > 0) wege << "list";
             const QString wohin = z.aus(wege);
             l.notiz("  then, unbooked, " + wohin);
             if (wohin == "list") {
                 l.listenWahlErwarten(z.aus(l.listenNamen()));
             } else {
                 const bool vor = wohin == "next";
                 l.s.navigator(vor ? Pfeil::kNext : Pfeil::kPrevious);
                 if (l.namenlosGefragt("the navigator")) l.m.gehen(l.m.daneben(vor ? 1 : -1));
             }
             ++ereignisse()["a payment typed, then a move"];
         }},
        {"view", 1, karte,
         [](L& l, Wahl&) {
             l.notiz(QString("\"%1\"").arg(l.s.kartei.SSCommand[7]->caption()));
             QTest::mouseClick(l.s.kartei.SSCommand[7], Qt::LeftButton);
         }},
        {"fee window", 3, karte,
         [](L& l, Wahl&) {
             l.notiz("\"&Rechnung && Gebühren\"");
             if (l.s.kartei.SSCommand[7]->caption() == "&Rechnung")
                 QTest::mouseClick(l.s.kartei.SSCommand[7], Qt::LeftButton);
             QTest::mouseClick(l.s.kartei.SSPanel1, Qt::LeftButton);
             (void)QTest::qWaitForWindowExposed(&l.s.gebuehren, 1000);
             auto& g = l.m.gebuehren;
             g.offen = true;
             g.id = l.m.index.value_or(0);
             g.name = l.m.gebunden(ks::name).trimmed();
             g.datum.reset();
         }},
        {"fee", 4, gebuehren,
         [](L& l, Wahl& z) {
             QStringList nummern;
             for (const test::Gebuehr& g : test::kPrivat1)
                 nummern << g.nr;
             const QString nr = z.aus(nummern);
             l.notiz(QString("double-click fee '%1'").arg(nr));
             if (l.s.gebuehren.List[1]->count() == 0)
                 QTest::mouseClick(l.s.gebuehren.SSCommand[2], Qt::LeftButton);
             if (l.s.gebuehren.SSPanel[1]->backColor() != store::kPetrol)
                 QTest::mouseClick(l.s.gebuehren.SSPanel[1], Qt::LeftButton);
             if (!l.s.gebuehrUebertragen(nr)) return;
             for (const test::Gebuehr& g : test::kPrivat1)
                 if (nr == g.nr) l.m.gebuehren.zeilen.push_back(g.cent);
         }},
        {"invoice date", 1, gebuehren,
         [](L& l, Wahl& z) {
             const QString datum = z.aus({"1.12.26", "24.11.26", "5.1.27", ""});
             l.notiz(QString("type the invoice date '%1'").arg(datum));
             l.s.rechnungsDatum(datum);
             if (datum.isEmpty())
                 l.m.gebuehren.datum.reset();
             else
                 l.m.gebuehren.datum = test::datumNormiert(datum);
         }},
        {"clear list", 1,
         [gebuehren](L& l) { return gebuehren(l) && l.s.gebuehren.List[2]->count() > 0; },
         [](L& l, Wahl&) {
             l.notiz("\"Liste löschen\"");
             QTest::mouseClick(l.s.gebuehren.SSCommand[9], Qt::LeftButton);
             l.m.gebuehren.zeilen.clear();
         }},
        {"new invoice", 5,
         [gebuehren](L& l) { return gebuehren(l) && !l.m.gebuehren.zeilen.empty(); },
         [](L& l, Wahl&) {
             l.notiz("\"&Neue Rech\"");
             l.s.neueRechnung();
             neueRechnungErwarten(l);
         }},
        {"extend", 3, [gebuehren](L& l) { return gebuehren(l) && !l.m.gebuehren.zeilen.empty(); },
         [](L& l, Wahl&) {
             l.notiz("\"&Ergänzen\"");
             l.s.ergaenzen();
             ergaenzenErwarten(l);
         }},
        {"cancel fee window", 1, gebuehren,
         [](L& l, Wahl&) {
             l.notiz("the fee window's \"&Abbrechen\"");
             l.s.gebuehrenAbbrechen();
             abbrechenErwarten(l);
         }},
        {"number window", 2, [gebuehren](L& l) { return gebuehren(l) && !l.s.nummern.isVisible(); },
         [](L& l, Wahl&) {
             l.notiz("\"RechnungsNr\"");
             QTest::mouseClick(l.s.gebuehren.SSPanel[14], Qt::LeftButton);
         }},
        {"number button", 2, [](L& l) { return l.s.nummern.isVisible() && !l.modal(); },
         [](L& l, Wahl& z) {
             QStringList knoepfe = {"Korrektur vorwärts  >>", "&RechnungsNr übertragen",
                                    "&Abbrechen"};
             // A step back only past numbers no card holds: the file keeps the highest issued.
             if (l.m.rechnr - 1 >= l.m.hoechsteNummer()) knoepfe << "<<  Korrektur rückwärts";
             const QString k = z.aus(knoepfe);
             l.notiz(QString("the number window's \"%1\"").arg(k));
             const int nr = k.startsWith("<<")          ? 1
                            : k.startsWith("Korrektur") ? 2
                            : k.contains("übertragen")  ? 3
                                                        : 5;
             QTest::mouseClick(l.s.nummern.Command[nr], Qt::LeftButton);
             if (nr == 1) --l.m.rechnr;
             if (nr == 2 || nr == 3) ++l.m.rechnr;
         }},
        {"run", 2,
         [](L& l) {
             return !l.modal() && !l.s.kartei.auswahlModus() &&
                    (l.hauptfenster() || l.s.mahnwesen.isVisible() || l.s.statistik.isVisible());
         },
         [](L& l, Wahl& z) {
             QStringList laeufe;
             if (l.hauptfenster() || l.s.mahnwesen.isVisible())
                 laeufe << "reminders"
                        << "open items";
             if (l.hauptfenster() || l.s.statistik.isVisible())
                 laeufe << "count"
                        << "statistics print"
                        << "serial letters";
             const QString lauf = z.aus(laeufe);
             const bool mahnen = lauf == "reminders" || lauf == "open items";
             QWidget& fenster = mahnen ? static_cast<QWidget&>(l.s.mahnwesen) : l.s.statistik;
             l.notiz(QString("%1\"%2\"")
                         .arg(fenster.isVisible() ? ""
                              : mahnen            ? "\"&Mahnwesen\", "
                                                  : "\"&Statistik\" 'P-10', ",
                              laufKnopf(l, lauf)->caption()));
             if (!fenster.isVisible()) {
                 l.s.befehl(mahnen ? "mMahn" : "mStatistik");
                 if (!QTest::qWaitForWindowExposed(&fenster, 1000)) return;
                 if (!mahnen) l.s.statistik.Text1->setText("P-10");
             }
             QTest::mouseClick(laufKnopf(l, lauf), Qt::LeftButton);
             if (laufErwarten(l) && mahnen) l.e.lauf = lauf;
         }},
        {"open run window", 1,
         [](L& l) {
             return l.hauptfenster() && !l.modal() && !l.s.kartei.isVisible() &&
                    !l.s.mahnwesen.isVisible() && !l.s.statistik.isVisible();
         },
         [](L& l, Wahl& z) {
             // Opened from the main window and left there: "Kartei" then shows the card beside
             // it, and its run is started with whatever the card holds then.
             const bool mahnen = z.aus({"reminders", "statistics"}) == "reminders";
             l.notiz(mahnen ? "\"&Mahnwesen\", left open" : "\"&Statistik\" 'P-10', left open");
             QWidget& fenster = mahnen ? static_cast<QWidget&>(l.s.mahnwesen) : l.s.statistik;
             l.s.befehl(mahnen ? "mMahn" : "mStatistik");
             if (QTest::qWaitForWindowExposed(&fenster, 1000) && !mahnen)
                 l.s.statistik.Text1->setText("P-10");
         }},
        {"close run window", 1,
         [](L& l) {
             return !l.modal() && (l.s.mahnwesen.isVisible() || l.s.statistik.isVisible());
         },
         [](L& l, Wahl&) {
             QWidget& f =
                 l.s.mahnwesen.isVisible() ? static_cast<QWidget&>(l.s.mahnwesen) : l.s.statistik;
             l.notiz(QString("\"&Abbrechen\" of %1").arg(f.objectName()));
             l.e.hauptfenster = true;
             QTest::mouseClick(&f == &l.s.mahnwesen ? l.s.mahnwesen.SSCommand3
                                                    : l.s.statistik.SSCommand3,
                               Qt::LeftButton);
         }},
        {"prescription", 1,
         [](L& l) { return !l.modal() && (l.s.form3.isVisible() || l.hauptfenster()); },
         [](L& l, Wahl&) {
             if (!l.s.form3.isVisible()) {
                 l.notiz("\"Rezepturen > Bearbeiten\", 'Triphala'");
                 l.s.befehl("mRezBearb");
                 if (!l.s.waehlen("Triphala") ||
                     !QTest::qWaitFor([&l] { return l.s.form3.isVisible(); }, 2000))
                     return;
             }
             l.notiz("\"&PatRezept\"");
             QTest::mouseClick(l.s.form3.knopf(9), Qt::LeftButton);
             // The pick's moves store the card's edits as every move does, and refuse as every
             // move does where the name box is empty.
             for (const QString& a : l.auswahl) {
                 const bool weiter = l.namenlosGefragt("a prescription's pick");
                 if (weiter) l.m.gehen(a == "next" ? l.m.daneben(1) : l.m.index);
                 if (weiter && a.startsWith("list "))
                     if (const auto ziel = l.m.finden(a.mid(5))) l.m.index = ziel;
             }
         }},
        {"close record card", 2, [](L& l) { return l.s.form3.isVisible() && !l.modal(); },
         [](L& l, Wahl&) {
             l.notiz("close box of the record card");
             l.e.hauptfenster = true;
             l.s.form3.close();
         }},
        {"at a yield", 2,
         [](L& l) {
             return l.warteKlick.isEmpty() && (l.s.kartei.isVisible() || l.s.gebuehren.isVisible());
         },
         [](L& l, Wahl& z) {
             // A window shown now, then a click on one of its controls.
             QStringList fenster;
             for (QWidget* f : std::initializer_list<QWidget*>{
                      &l.s.kartei, &l.s.gebuehren, &l.s.nummern, &l.s.statistik, &l.s.mahnwesen})
                 if (f->isVisible()) fenster << f->objectName();
             const QString name = z.aus(fenster);
             QStringList klicks;
             for (const QString& k : kWarteKlicks)
                 if (l.warteKlickFenster(k)->objectName() == name) klicks << k;
             l.warteKlick = z.aus(klicks);
             l.notiz(
                 QString("arm a click at the next step's first busy yield: %1").arg(l.warteKlick));
         }},
    };
    return tabelle;
}

// ---------------------------------------------------------------------------------------------
// The checks after a step

// A run's print: the reminders name every card with a balance above 0, the list of open items
// every card with a balance other than 0 (by "Name, Vorname", each on a line with its amount),
// the cards with a name.
Fehler druckPruefen(Lauf& l) {
    if (l.e.lauf.isEmpty() || l.pdf.isEmpty() || !QFile::exists(l.pdf)) return {};
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
    QProcess p;
    p.start("pdftotext", {l.pdf, "-"});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput())
                             .normalized(QString::NormalizationForm_KC)
                             .simplified();
    const bool liste = l.e.lauf == "open items";
    QStringList fehlt;
    int erwartet = 0;
    for (const Patientenkarte& k : l.m.karten) {
        const std::int64_t saldo = test::cent(k.saldo()).value_or(0);
        if (k.name().isEmpty() || (liste ? saldo == 0 : saldo <= 0)) continue;
        ++erwartet;
        const QString wer =
            liste ? k.name() + ", " + k.vorname() : (k.vorname() + " " + k.name()).trimmed();
        if (!text.contains(wer)) fehlt << wer + " (" + k.saldo() + ")";
    }
    l.notiz(QString("  (the %1 checked: %2 card(s))").arg(l.e.lauf).arg(erwartet));
    ++ereignisse()["a print of the " + l.e.lauf + " checked"];
    if (!fehlt.isEmpty())
        return {"run print", QString("the %1 lack %2").arg(l.e.lauf, fehlt.join(", "))};
    if (liste && text.count("Rechnung vom") != erwartet)
        return {"run print",
                QString("the list of open items has %1 entries, %2 cards have a balance")
                    .arg(text.count("Rechnung vom"))
                    .arg(erwartet)};
    return {};
}

Fehler Lauf::schritt(const Aktion<Lauf>& a, Wahl& z, std::optional<std::uint64_t> wirbel) {
    schrittBeginnen();
    wahl = &z;
    const bool hauptVorher = hauptfenster();
    if (wirbel)
        if (const QString w = verwirbeln(*this, *wirbel); !w.isEmpty()) notiz(w);
    // A click armed by the step before goes to this step's first busy yield; the program takes
    // no input while it is busy, so the model expects nothing of it.
    const bool armiert = !warteKlick.isEmpty() && a.name != QString("at a yield");
    warteKlickGegeben = false;
    gespeichertBeimKlick.clear();
    if (armiert) s.u.services.beimWarten = [this] { warteKlickGeben(); };
    a.tun(*this, z);
    ++schritte;
    ++ereignisse()[QString("step '%1'").arg(a.name)];
    for (int n = 0; n < 3; ++n)
        QCoreApplication::processEvents();
    s.u.services.beimWarten = nullptr;
    if (armiert) {
        if (!warteKlickGegeben) notiz("  (no busy yield for the armed click)");
        warteKlick.clear();
    }
    wahl = nullptr;
    while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        notiz("  (a message left up: " + box->text().left(60) + ")");
        box->done(0);
    }

    // The files: nothing stored at the click, the cards as the model holds them.
    if (!gespeichertBeimKlick.isEmpty())
        return {"stored at a yield", "the click at the busy yield stored: " + gespeichertBeimKlick};
    const Kartei ist = s.karten();
    if (const QString n = m.neueZuordnen(ist); !n.isEmpty()) return {"cards", n};
    if (const QString d = test::abweichung(m.karten, ist); !d.isEmpty()) return {"cards", d};
    const std::optional<int> nr = s.nummer();
    if (nr != m.rechnr)
        return {"number file", QString("RECHNR.MED holds %1, the model %2")
                                   .arg(nr ? QString::number(*nr) : QString("nothing"))
                                   .arg(m.rechnr)};
    if (const QString d = test::nummernFehler(ist, nr); !d.isEmpty()) return {"invoice numbers", d};
    m.karten = ist;

    // The questions and messages.
    for (const QString& f : e.fragen)
        if (std::none_of(texte.begin(), texte.end(),
                         [&f](const QString& t) { return QString(t).remove('\r').contains(f); }))
            return {
                "question",
                QString("no question '%1' came; messages: %2").arg(f, texte.join(" | ").left(300))};
    if (e.saldoFragen)
        for (const QString& t : texte)
            if (t.contains("Zahlungsfeld") &&
                std::none_of(e.fragen.begin(), e.fragen.end(), [&t](const QString& f) {
                    return QString(t).remove('\r').contains(f);
                }))
                return {"question",
                        "a question the patient's balance does not ask: " + t.left(200)};
    if (!e.meldung.isEmpty() && std::none_of(texte.begin(), texte.end(), [this](const QString& t) {
            return t.startsWith(e.meldung);
        }))
        return {"refusal", QString("no message '%1...'; messages: %2")
                               .arg(e.meldung, texte.join(" | ").left(300))};

    if (!e.tippfehler.isEmpty()) return {"typing", e.tippfehler};
    if (!e.markierung.isEmpty()) return {"list marking", e.markierung};
    // The card shown is the model's, with its edits.
    if (karteSichtbar()) {
        const QString name = s.kartei.Text[1]->text().trimmed(),
                      vorname = s.kartei.Text[2]->text().trimmed();
        if (name != m.gebunden(ks::name).trimmed() || vorname != m.gebunden(ks::vorname).trimmed())
            return {"card index",
                    QString("the card shows '%1 %2', the model's card index row %3 '%4 %5'")
                        .arg(vorname, name)
                        .arg(m.index.value_or(0))
                        .arg(m.gebunden(ks::vorname).trimmed(), m.gebunden(ks::name).trimmed())};
    }
    if (karteSichtbar() &&
        test::cent(s.kartei.Text[19]->text()) != test::cent(m.gebunden(ks::schulden)))
        return {"card index", QString("the balance box shows '%1', the model's card '%2'")
                                  .arg(s.kartei.Text[19]->text(), m.gebunden(ks::schulden))};
    if (!hauptVorher && !e.hauptfenster && hauptfenster())
        return {"main window", "the main window came up without a step that shows it"};
    if (s.gebuehren.isVisible() != m.gebuehren.offen && !modal())
        return {"fee window", QString("the fee window is %1, the model's %2")
                                  .arg(s.gebuehren.isVisible() ? "shown" : "hidden",
                                       m.gebuehren.offen ? "open" : "closed")};
    return druckPruefen(*this);
}

QString Lauf::zustand() const {
    QStringList getipptText;
    for (const auto& [spalte, text] : m.getippt)
        getipptText << QString("%1='%2'").arg(
            store::kKartei.columns[static_cast<std::size_t>(spalte)].name,
            QString(text).replace("\r\n", "|").left(40));
    return QString("\n     [card index on row %1%2; fee window %3 for row %4 '%5', %6 line(s); "
                   "RECHNR %7]")
        .arg(m.index.value_or(0))
        .arg(getipptText.isEmpty() ? QString() : ", typed " + getipptText.join(' '))
        .arg(m.gebuehren.offen ? "open" : "closed")
        .arg(m.gebuehren.id)
        .arg(m.gebuehren.name)
        .arg(m.gebuehren.zeilen.size())
        .arg(m.rechnr);
}

} // namespace

Q_DECLARE_METATYPE(std::vector<velorin::test::Schritt>)

class PatientWalkTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(QFile::exists(test::demoVorlage().filePath("VELPAT.sqlite"))); }

    // Walks that showed the faults of the fee window's patient, step by step.
    void fixedWalks_data() {
        QTest::addColumn<std::vector<Schritt>>("schritte");
        const std::vector<Schritt> becker = {
            {"Kartei"},
            {"list pick", {"Becker"}},
            {"fee window"},
            {"fee", {"01"}},
        };
        const auto mit = [&becker](std::vector<Schritt> danach) {
            std::vector<Schritt> v = becker;
            v.insert(v.end(), danach.begin(), danach.end());
            return v;
        };
        QTest::newRow("the list of open items between opening and booking")
            << mit({{"card main menu"}, {"run", {"open items"}}, {"new invoice", {}, {"&Ja"}}});
        QTest::newRow("the count between opening and extending")
            << mit({{"card main menu"}, {"run", {"count"}}, {"extend"}});
        QTest::newRow("a typed invoice date cancelled after a count")
            << mit({{"invoice date", {"1.12.26"}},
                    {"card main menu"},
                    {"run", {"count"}},
                    {"cancel fee window"}});
        QTest::newRow("the shown card deleted before the booking")
            << mit({{"delete", {}, {"&Ja"}}, {"new invoice", {}, {"&Ja"}}});
        QTest::newRow("the prescription's pick before the booking")
            << mit({{"card main menu"},
                    {"prescription", {"list", "Lehmann", "&Übernehmen"}, {"&Ja"}},
                    {"new invoice", {}, {"&Ja"}}});
        QTest::newRow("the navigator at a booking's yield")
            << mit({{"at a yield", {"Form9", "navigator next"}}, {"new invoice", {}, {"&Ja"}}});
        QTest::newRow("a payment at an extension's yield")
            << mit({{"at a yield", {"Form9", "payment"}}, {"extend"}});
        QTest::newRow("the number corrected back at a booking's yield")
            << mit({{"number window"},
                    {"at a yield", {"Form20", "number <<"}},
                    {"new invoice", {}, {"&Ja"}}});
        QTest::newRow("the statistics window's Abbrechen at a booking's yield")
            << std::vector<Schritt>{{"open run window", {"statistics"}},
                                    {"Kartei"},
                                    {"list pick", {"Becker"}},
                                    {"fee window"},
                                    {"fee", {"01"}},
                                    {"at a yield", {"Form15", "statistics Abbrechen"}},
                                    {"new invoice", {}, {"&Ja"}}};
        QTest::newRow("the main menu at a booking's yield")
            << mit({{"at a yield", {"Form9", "Hauptmenü"}}, {"new invoice", {}, {"&Ja"}}});
        QTest::newRow("a typed edit before a run")
            << std::vector<Schritt>{{"run", {"count"}},
                                    {"Kartei"},
                                    {"type", {"telephone", "0000 TYPED"}},
                                    {"run", {"count"}, {"&Nein"}}};
        QTest::newRow("line breaks typed before an invoice, then extended and stored")
            << std::vector<Schritt>{
                   {"Kartei"},      {"view"},   {"type", {"invoice text", "3"}}, {"fee window"},
                   {"fee", {"01"}}, {"extend"}, {"navigator", {"next"}}};
        // A first name typed on a new card without a name, "Ja" on leaving: nothing stored, a
        // message, and the card stays open showing its edit; the next move refuses the same way.
        QTest::newRow("a first name on a nameless card, Ja on leaving, then a move")
            << std::vector<Schritt>{{"Kartei"},
                                    {"new patient"},
                                    {"type", {"first name", "Erika"}},
                                    {"card main menu", {}, {"&Ja"}},
                                    {"navigator", {"first"}}};
        // The demo's two Meiers: the fee window opened on one, the card index moved to the other
        // before the booking. The invoice is the held one's, with the question about his own
        // balance (Hans 120.00, Anna none).
        QTest::newRow("Hans Meier's fee window, booked with the index on Anna Meier")
            << std::vector<Schritt>{
                   {"Kartei"},      {"list pick", {"Meier"}}, {"fee window"},
                   {"fee", {"01"}}, {"navigator", {"next"}},  {"new invoice", {}, {"&Ja"}}};
        QTest::newRow("Anna Meier's fee window, booked with the index on Hans Meier")
            << std::vector<Schritt>{
                   {"Kartei"},      {"navigator", {"next"}},     {"fee window"},
                   {"fee", {"01"}}, {"navigator", {"previous"}}, {"new invoice", {}, {"Enter"}}};
        // A stored card never loses its name: Becker's name box emptied, then a run from the
        // statistics window opened before "Kartei" ("Ja" stores nothing, the run does not
        // start), the moves, "&Neuer Patient"; "Nein" at last drops the edit.
        QTest::newRow("Becker's name emptied before a run of a window opened before Kartei")
            << std::vector<Schritt>{
                   {"open run window", {"statistics"}}, {"Kartei"},
                   {"list pick", {"Becker"}},           {"empty name"},
                   {"run", {"count"}, {"&Ja"}},         {"run", {"count"}, {"&Nein"}}};
        QTest::newRow("Becker's name emptied, then the moves")
            << std::vector<Schritt>{{"Kartei"},
                                    {"list pick", {"Becker"}},
                                    {"empty name"},
                                    {"list pick", {"Lehmann"}},
                                    {"navigator", {"next"}},
                                    {"new patient"},
                                    {"card main menu", {}, {"&Ja"}},
                                    {"card main menu", {}, {"&Nein"}},
                                    {"Kartei"},
                                    {"list pick", {"Becker"}}};
        // A nameless row holds nothing: a payment on a new card without a name is refused, and
        // the next "&Neuer Patient" gets the blank card again; with a name typed the payment
        // stores the card whole.
        QTest::newRow("a payment on a new card without a name, then a new patient")
            << std::vector<Schritt>{{"Kartei"},
                                    {"new patient"},
                                    {"payment", {"10", "Enter"}},
                                    {"type", {"first name", "Erika"}},
                                    {"card main menu", {}, {"&Nein"}},
                                    {"Kartei"},
                                    {"new patient"},
                                    {"type", {"name", "Neumann"}},
                                    {"payment", {"30,5", "panel"}},
                                    {"new patient"}};
        // Notes typed on a new card with a name typed are not written to its nameless row on
        // leaving them: "Nein" drops them, and the next new patient gets a blank card.
        QTest::newRow("notes on a new card, Nein on leaving, then a new patient")
            << std::vector<Schritt>{{"Kartei"},
                                    {"new patient"},
                                    {"type", {"name", "Neumann"}},
                                    {"notes", {"Allergie "}},
                                    {"card main menu", {}, {"&Nein"}},
                                    {"Kartei"},
                                    {"new patient"},
                                    {"list pick", {"Becker"}},
                                    {"notes", {"Tee "}},
                                    {"card main menu", {}, {"&Nein"}}};
        // A balance typed over its box, then paid: the balance alone is stored, the other edit
        // waits for the move; a payment typed and left by a move is booked on no card, and
        // booked later on the card shown then.
        QTest::newRow("a payment typed, then a move; a balance typed, then paid")
            << std::vector<Schritt>{{"Kartei"},
                                    {"list pick", {"Becker"}},
                                    {"type balance", {"45,50"}},
                                    {"type", {"telephone", "089 111"}},
                                    {"payment", {"30,5", "Enter"}},
                                    {"payment then move", {"10", "next"}},
                                    {"payment", {"63", "panel"}},
                                    {"card main menu"}};
        // An older version's nameless last row with a balance: "&Neuer Patient" shows the new
        // card behind it with a message naming the balance; a list pick refused there marks
        // nothing; the arrow back reaches the nameless row, whose delete asks naming its balance
        // and takes the blank new card behind it along.
        QTest::newRow("an older version's nameless row: a new patient, the row deleted")
            << std::vector<Schritt>{{"older build's rows", {"a balance"}},
                                    {"Kartei"},
                                    {"new patient"},
                                    {"type", {"first name", "Erika"}},
                                    {"list pick", {"Becker"}, {"&Nein"}},
                                    {"list pick", {"Becker"}, {"&Ja"}},
                                    {"navigator", {"last"}},
                                    {"navigator", {"previous"}},
                                    {"delete", {}, {"&Ja"}},
                                    {"new patient"}};
        // A row of a balance of zero is given to the next new patient.
        QTest::newRow("an older version's row of a zero balance taken by a new patient")
            << std::vector<Schritt>{
                   {"older build's rows", {"a zero balance"}}, {"Kartei"}, {"new patient"}};
        // Krause's card of blanks, as an older version or another tool left it: the navigator
        // moves onto it and off it without a question, a payment there is refused, and its
        // delete asks.
        QTest::newRow("an older version's card of blanks navigated past")
            << std::vector<Schritt>{{"older build's rows", {"blanks"}},
                                    {"Kartei"},
                                    {"list pick", {"Lehmann"}},
                                    {"navigator", {"previous"}},
                                    {"payment", {"10", "Enter"}},
                                    {"navigator", {"previous"}},
                                    {"navigator", {"next"}},
                                    {"navigator", {"next"}},
                                    {"navigator", {"previous"}},
                                    {"delete", {}, {"&Nein"}},
                                    {"new patient"}};
        // A name of blanks is no name: on Becker's card a payment books his balance alone and
        // keeps his name, a list pick is refused with Becker marked, "Ja" drops the edit; on a
        // new card a payment is refused.
        QTest::newRow("a name of blanks typed on a stored card and on a new one")
            << std::vector<Schritt>{{"Kartei"},
                                    {"list pick", {"Becker"}},
                                    {"type", {"name", "   "}},
                                    {"payment", {"30,5", "Enter"}},
                                    {"list pick", {"Lehmann"}, {"&Nein"}},
                                    {"navigator", {"next"}, {"&Ja"}},
                                    {"list pick", {"Becker"}},
                                    {"empty name"},
                                    {"payment", {"10", "panel"}},
                                    {"card main menu", {}, {"&Nein"}},
                                    {"Kartei"},
                                    {"new patient"},
                                    {"type", {"name", "   "}},
                                    {"payment", {"10", "Enter"}},
                                    {"card main menu", {}, {"&Nein"}}};
        // A patient of the day booked, part-paid and extended, then the reminders and the list.
        QTest::newRow("a new patient booked, part-paid and extended") << std::vector<Schritt>{
            {"Kartei"},
            {"new patient"},
            {"type", {"name", "Neumann"}},
            {"type", {"first name", "Erika"}},
            {"save"},
            {"fee window"},
            {"fee", {"03"}},
            {"fee", {"03"}},
            {"fee", {"01"}},
            {"new invoice"},
            {"payment", {"30,5", "Enter"}},
            {"fee window"},
            {"clear list"},
            {"fee", {"01"}},
            {"fee", {"04"}},
            {"extend", {}, {"Enter"}},
            {"card main menu"},
            {"run", {"reminders"}},
            {"run", {"open items"}},
        };
    }
    void fixedWalks() {
        QFETCH(std::vector<Schritt>, schritte);
        const Fehler f = test::festerWeg<Lauf>(schritte);
        QVERIFY2(!f, qPrintable(f.art + ": " + f.text));
    }

    // Seeded walks; VELORIN_WALKS, VELORIN_WALK_STEPS and VELORIN_WALK_SEED run others (the
    // long walk of the test command runs 48 walks of 80 steps from seed 1 this way).
    void seededWalks() {
        const QStringList fehler = test::zufallswege<Lauf>(24, 40, kCiSaat);
        QStringList gesehen;
        for (const auto& [was, wie_oft] : ereignisse())
            gesehen << QString("%1 %2").arg(was).arg(wie_oft);
        // Printed past Qt Test's cap on messages, which a long walk's window warnings reach.
        std::fprintf(stderr, "met: %s\n", qPrintable(gesehen.join("; ")));
        QVERIFY2(fehler.isEmpty(),
                 qPrintable(QString("%1 walks failed; see above").arg(fehler.size())));
    }

    // A seed draws the same walk each time, which the shrinking relies on: the same steps,
    // the same answers, the same outcome.
    void aSeedRepeatsItsWalk() {
        const QString d = test::wiederholbar<Lauf>(25, 4711);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }
};

QTEST_MAIN(PatientWalkTest)
#include "patient_walk_test.moc"

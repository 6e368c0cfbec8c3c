// A seeded random walk through the program's windows on the demo library: each step is an
// action a user could take (the main menu's kind commands, the picker, typing into the boxes of
// a card, the card's command buttons and keys, the look-up into another kind, the prints, the
// Toolbox jobs, the convert-and-update window, the setup's mask options), every message box
// answered with one of its own buttons. After each step a model of every record file of every
// set is read and checked:
// - no record changes, comes or goes but by a save the step's command or answers allowed, and
//   then only the card's own record (or a slot the slot rule gives a new name) in its own file;
//   a job rewrites only its own pair, in the way the job does;
// - a shown picker lists exactly the names of the file it shows; a name chosen opens its record;
// - a print prints the card it was pressed on;
// - an edit typed into a card is not dropped without a message;
// - no record slot of zero bytes, no count above the records.
// A failing walk is shrunk to the fewest steps that still fail the same check and printed as a
// list of steps. VELORIN_WALKS, VELORIN_WALK_STEPS and VELORIN_WALK_SEED run other walks.
#include "gui/app/setup_tabs.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_page2_window.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "gui/maintenance/convert_window.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "gui/print/printer_choice_window.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "support/demo_library_copy.hpp"
#include "support/pdf_reading.hpp"
#include "support/random_walk_model.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>

using namespace velorin;
using test::Bestand;
using test::demoVorlage;
using test::kopieren;
using test::Satzdatei;
using test::tastenTippen;
using test::Unterschied;
using test::vergleichsName;

namespace {

// ---------------------------------------------------------------------------------------------
// Steps and their choices

// A step: a row of the action table and its own choices, drawn from its seed or, in a fixed
// walk, given as texts (choices in order, then the buttons of the messages in order).
struct Schritt {
    QString aktion;
    QStringList vorgabe = {};
    QStringList antworten = {};
    std::uint64_t saat = 0;
};

// The choices of one step: from the step's fixed texts while they last, else drawn.
class Wahl {
  public:
    explicit Wahl(const Schritt& s) : rng_(s.saat), vorgabe_(s.vorgabe), antworten_(s.antworten) {}
    QString aus(const QStringList& kandidaten) {
        if (!vorgabe_.isEmpty()) return vorgabe_.takeFirst();
        if (kandidaten.isEmpty()) return {};
        return kandidaten[static_cast<int>(rng_() % static_cast<std::uint64_t>(kandidaten.size()))];
    }
    int zahl(int n) {
        return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<std::uint64_t>(n));
    }
    // The button of a message: the next fixed answer, or one drawn from its own buttons; in a
    // fixed walk whose answers ran out, the way out (Abbrechen, Nein, OK).
    QString antwort(const QStringList& knoepfe, bool festerLauf) {
        if (!antworten_.isEmpty()) return antworten_.takeFirst();
        if (festerLauf) {
            for (const char* k : {"Abbrechen", "&Nein", "OK"})
                if (knoepfe.contains(k)) return k;
        }
        return knoepfe.isEmpty() ? QString() : knoepfe[zahl(static_cast<int>(knoepfe.size()))];
    }

  private:
    std::mt19937_64 rng_;
    QStringList vorgabe_, antworten_;
};

// ---------------------------------------------------------------------------------------------
// The model's view of a card: the record it belongs to and the edit it holds.

enum KartenNr { kBibliothek = 0, kKrankheit = 1 };

struct Karte {
    QString datei;         // its data file; empty while the model does not know it
    std::set<int> plaetze; // its slot (several where its name stands more than once); none: new
    bool verloren = false; // its record was not found again after a job rewrote its file
    QString nameGelesen;   // the name it was read or saved under
    QPointer<platform::RichTextField> box; // a box holding the user's edit, if any
    QString getippt;                       // and the text typed there
};

// What a step does, as far as the model needs it.
struct Wirkung {
    QString oeffnet;              // the picker opened this name
    QString neueKarteDatei;       // a new card made on this data file
    int neueKarte = -1;           // and on this card
    bool anlegenAufKarte = false; // "&Anlegen" on the card: a new card on its own file
    int schreibt = -1;            // a save command pressed on this card
    enum { Speichern, Ueberschreiben, Entfernen } wie = Speichern;
    int tippt = -1; // typing into this card
    QPointer<platform::RichTextField> box;
    QString text;
    bool fuellt = false;    // a fill by the program (F6, F7, F9)
    QString pdf;            // a print into this file
    QStringList druckTexte; // of the card that shows these texts (one of them printed)
    int job = 0;      // 1 sort, 2 index rebuild, 3 a job of the update window on a kind, 4 any
    int jobArt = 0;   // the kind of the job
    QString jobDatei; // the data file of the sort or rebuild
    bool pickerNeu = false; // the picker may have turned to another file
    int pickerArt = 0;      // the kind a menu command opened it for
};

struct Fehler {
    QString art; // the check, to tell a shrunk walk failing the same way
    QString text;
    bool operator!() const { return art.isEmpty(); }
};

// ---------------------------------------------------------------------------------------------
// One run: the program on a fresh copy of the demo library, the steps taken and checked.

class Lauf : public QObject {
  public:
    explicit Lauf(bool fest) : festerLauf(fest) {
        for (const char* text : test::Umgebung::kLeereTexte)
            QFile::remove(u.datei(text));
        kopieren(demoVorlage().path(), u.daten.path());
        u.windows.starten();
        u.windows.form11().setDateiFrage([this](const QString&) { return pdf; });
        connect(&wache_, &QTimer::timeout, this, &Lauf::wachen);
        wache_.start(5);
        bestand = Bestand::lesen(u.daten.path());
    }

    test::Umgebung u;
    store::Database& db = u.program.db;
    cards::ui::Form2& form2 = u.windows.form2();
    cards::ui::Form3& form3 = u.windows.karten().form3();
    cards::ui::Form4& form4 = u.windows.karten().form4();
    cards::ui::Form18& form18 = u.windows.form18();
    maintenance::ui::Form19& form19 = u.windows.form19();
    QTemporaryDir druckOrdner;
    const bool festerLauf;

    Bestand bestand;
    Karte karten[2];
    QString pickerDatei; // the data file the shown picker lists
    int pickerFeld = 1;  // and the field whose names it lists (1, or 3 for the other language)
    Wahl* wahl = nullptr;
    Wirkung w;
    QStringList protokoll; // the step as taken, for the report
    int meldungen = 0;     // messages answered in the step
    QStringList antwortKnoepfe;
    QString pdf;

    // -- what the model reads of the windows

    bool bibliothekSichtbar() const { return form3.isVisible() || form4.isVisible(); }
    bool sichtbar(int karte) const {
        return karte == kBibliothek ? bibliothekSichtbar() : form18.isVisible();
    }
    platform::RichTextField* namensbox(int karte) const {
        return karte == kBibliothek ? form3.box(1) : form18.RichTextBox[1];
    }
    static QString text(const platform::RichTextField* box) {
        return QString::fromStdString(store::cp1252ToUtf8(box->text()));
    }
    // The program's own record of a card, and the file name of a path it holds.
    const store::CardRecord& programmKarte(int karte) const {
        return karte == kBibliothek ? db.recordCard : db.diseaseCard;
    }
    static QString dateiName(const std::string& pfad) {
        return QString::fromStdString(std::filesystem::path(pfad).filename().string());
    }
    QString kartenName(int karte) const { return text(namensbox(karte)).trimmed(); }
    QString anzeige(int karte) const {
        QStringList t;
        if (karte == kBibliothek) {
            for (int k = 1; k <= 25; ++k)
                t << text(form3.box(k));
            t << text(form4.box(1)) << text(form4.box(2));
        } else {
            for (int k = 1; k <= 12; ++k)
                t << text(form18.RichTextBox[static_cast<std::size_t>(k)]);
        }
        return t.join('\x1f');
    }
    QStringList pickerListe() const {
        QStringList out;
        for (int i = 0; i < form2.List1->count(); ++i)
            out << form2.List1->item(i)->text().trimmed();
        return out;
    }
    // The data file of a kind in the set in force.
    QString dateiInKraft(int dbArt) const {
        const store::SetFiles f = store::setFiles(db.TCM_OPTION, db.NUT_OPTION, db.DB_FAMILIE);
        switch (dbArt) {
        case 1:
            return f.data1;
        case 2:
            return f.data2;
        case 3:
            return "DATV3.MED";
        default:
            return "DATV4.MED";
        }
    }

    void notiz(const QString& zeile) { protokoll << zeile; }

    // -- the answers to messages, the printer choice and the patient pick, from the event loop

    void wachen() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && box->isVisible() && wahl) {
            QStringList knoepfe;
            std::vector<QAbstractButton*> liste;
            for (QAbstractButton* b : box->buttons())
                liste.push_back(b);
            std::sort(liste.begin(), liste.end(),
                      [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
            for (QAbstractButton* b : liste)
                knoepfe << b->text();
            QString knopf = ++meldungen > 40 ? QString() : wahl->antwort(knoepfe, festerLauf);
            if (meldungen > 40) // a question put again and again: the way out
                for (const char* k : {"Abbrechen", "&Nein", "OK"})
                    if (knopf.isEmpty() && knoepfe.contains(k)) knopf = k;
            antwortKnoepfe << knopf;
            notiz(QString("  answer '%1' to \"%2\"").arg(knopf, box->text().left(90)));
            for (QAbstractButton* b : liste)
                if (b->text() == knopf) {
                    b->click();
                    return;
                }
            box->done(0);
            return;
        }
        print::ui::Form11& wahlFenster = u.windows.form11();
        if (wahlFenster.isVisible()) {
            auto* liste = wahlFenster.findChild<QListWidget*>("List1");
            if (liste && liste->count() > 0) {
                liste->setCurrentRow(liste->count() - 1);
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                                  liste->visualItemRect(liste->item(liste->count() - 1)).center());
                QTest::mouseClick(wahlFenster.findChild<platform::SSCommand*>("SSCommand2"),
                                  Qt::LeftButton);
            }
            return;
        }
        patients::ui::Form9& kartei = u.windows.form9();
        if (kartei.isVisible() && kartei.auswahlModus() && kartei.SSCommand[1]->isVisible())
            QTest::mouseClick(kartei.SSCommand[1], Qt::LeftButton);
    }

  private:
    QTimer wache_;
};

// ---------------------------------------------------------------------------------------------
// The table of actions

struct Aktion {
    const char* name;
    int gewicht;
    std::function<bool(Lauf&)> moeglich;
    std::function<void(Lauf&, Wahl&)> tun;
};

const char* artName(int dbArt) {
    static const char* namen[] = {"", "Drogen", "Rezepturen", "Arzneimittel", "Krankheiten"};
    return namen[dbArt];
}

// The card windows shown, by name.
std::vector<std::pair<QString, QWidget*>> kartenFenster(Lauf& l) {
    std::vector<std::pair<QString, QWidget*>> out;
    if (l.form3.isVisible()) out.push_back({"Form3", &l.form3});
    if (l.form4.isVisible()) out.push_back({"Form4", &l.form4});
    if (l.form18.isVisible()) out.push_back({"Form18", &l.form18});
    return out;
}
QWidget* fensterAus(Lauf& l, Wahl& z) {
    const auto fenster = kartenFenster(l);
    QStringList namen;
    for (const auto& [n, f] : fenster)
        namen << n;
    const QString n = z.aus(namen);
    for (const auto& [name, f] : fenster)
        if (name == n) return f;
    return nullptr;
}
int karteVon(Lauf& l, QWidget* fenster) {
    return fenster == &l.form18 ? kKrankheit : kBibliothek;
}
std::vector<platform::RichTextField*> boxenVon(Lauf& l, QWidget* fenster) {
    std::vector<platform::RichTextField*> out;
    if (fenster == &l.form3)
        for (int k = 1; k <= 25; ++k)
            out.push_back(l.form3.box(k));
    else if (fenster == &l.form4)
        for (int k = 1; k <= 2; ++k)
            out.push_back(l.form4.box(k));
    else
        for (int k = 1; k <= 12; ++k)
            out.push_back(l.form18.RichTextBox[static_cast<std::size_t>(k)]);
    return out;
}
QString ohneKuerzel(QString caption) {
    return caption.remove('&').trimmed();
}
void aktivieren(QWidget* fenster) {
    fenster->activateWindow();
    (void)QTest::qWaitForWindowActive(fenster, 1000);
}
void loslassen(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
}

const std::vector<Aktion>& aktionen() {
    using L = Lauf;
    static const std::vector<Aktion> tabelle = {
        {"menu", 3, [](L& l) { return l.u.form1().isVisible(); },
         [](L& l, Wahl& z) {
             static const QStringList befehle = {"mDrogAnleg",  "mDrogBearb", "mRezAnleg",
                                                 "mRezBearb",   "mArznAnleg", "mArznBearb",
                                                 "mKrankAnleg", "mKrankBearb"};
             const QString befehl = z.aus(befehle);
             const int dbArt = static_cast<int>(befehle.indexOf(befehl)) / 2 + 1;
             const bool anlegen = befehl.contains("Anleg");
             l.notiz(QString("%1 > %2").arg(artName(dbArt), anlegen ? "Anlegen" : "Bearbeiten"));
             if (anlegen) {
                 l.w.neueKarte = dbArt == 4 ? kKrankheit : kBibliothek;
                 l.w.neueKarteDatei = l.dateiInKraft(dbArt);
             } else {
                 l.w.pickerNeu = true;
                 l.w.pickerArt = dbArt;
             }
             l.u.form1().menuAction(befehl)->trigger();
         }},
        {"picker name", 3, [](L& l) { return l.form2.isVisible(); },
         [](L& l, Wahl& z) {
             const QStringList liste = l.pickerListe();
             QStringList geloescht;
             for (const QString& n : liste)
                 if (n.startsWith('*')) geloescht << n;
             const QString wie = z.aus({"existing", "existing", "new", "deleted"});
             QString name;
             if (wie == "new" || liste.isEmpty())
                 name = z.aus({"Neu", " m75", "Zweite", "Test"}) + QString::number(z.zahl(90));
             else if (wie == "deleted" && !geloescht.isEmpty())
                 name = z.aus(geloescht);
             else
                 name = wie == "existing" || wie == "deleted" ? z.aus(liste) : wie;
             l.notiz(QString("type '%1' into the picker, Enter").arg(name));
             l.w.oeffnet = name;
             aktivieren(&l.form2);
             l.form2.Text1->setFocus();
             l.form2.Text1->clear();
             tastenTippen(l.form2.Text1, name);
             QTest::keyClick(l.form2.Text1, Qt::Key_Return);
         }},
        {"picker row", 2, [](L& l) { return l.form2.isVisible() && l.form2.List1->count() > 0; },
         [](L& l, Wahl& z) {
             const QString name = z.aus(l.pickerListe());
             const auto treffer = l.form2.List1->findItems(name, Qt::MatchStartsWith);
             l.notiz(QString("click '%1' in the picker's list, \"&Öffnen\"").arg(name));
             if (treffer.isEmpty()) return;
             l.w.oeffnet = name;
             QListWidget* liste = l.form2.List1;
             liste->scrollToItem(treffer.front());
             QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                               liste->visualItemRect(treffer.front()).center());
             QTest::mouseClick(l.form2.Command1, Qt::LeftButton);
         }},
        {"picker button", 1, [](L& l) { return l.form2.isVisible(); },
         [](L& l, Wahl& z) {
             const QString knopf = z.aus({"set switch", "&Abbrechen"});
             l.notiz(QString("picker: %1").arg(knopf));
             l.w.pickerNeu = true;
             QTest::mouseClick(knopf == "set switch" ? l.form2.Command4 : l.form2.Command2,
                               Qt::LeftButton);
         }},
        {"type", 4, [](L& l) { return !kartenFenster(l).empty(); },
         [](L& l, Wahl& z) {
             QWidget* fenster = fensterAus(l, z);
             if (!fenster) return;
             const auto boxen = boxenVon(l, fenster);
             QStringList nummern;
             for (std::size_t k = 0; k < boxen.size(); ++k)
                 if (boxen[k]->isVisible() && !boxen[k]->locked())
                     nummern << QString::number(k + 1);
             const QString nr = z.aus(nummern);
             QString text = z.aus({"GEAENDERT ", " m75", "Erste", "Zweite", "name of another"});
             if (text == "name of another") {
                 const Satzdatei* d = l.bestand.datei(l.karten[karteVon(l, fenster)].datei);
                 const QStringList namen = d ? d->namen() : QStringList();
                 text = namen.isEmpty() ? "Kamille" : z.aus(namen);
             }
             const bool verlassen = z.aus({"left", "not left"}) == "left";
             const bool ersetzen = z.aus({"insert", "replace"}) == "replace";
             l.notiz(QString("type '%1' into box %2 of %3 (%4, %5)")
                         .arg(text, nr, fenster->objectName(), ersetzen ? "replacing" : "at start",
                              verlassen ? "left" : "not left"));
             const int k = nr.toInt();
             if (k < 1 || k > static_cast<int>(boxen.size())) return;
             platform::RichTextField* box = boxen[static_cast<std::size_t>(k - 1)];
             aktivieren(fenster);
             box->setFocus();
             if (ersetzen) box->setText("");
             box->setSelStart(0);
             tastenTippen(box, text);
             l.w.tippt = karteVon(l, fenster);
             l.w.box = box;
             l.w.text = text;
             if (verlassen) boxen[k == 1 ? 1 : 0]->setFocus();
         }},
        {"card button", 4, [](L& l) { return !kartenFenster(l).empty(); },
         [](L& l, Wahl& z) {
             QWidget* fenster = fensterAus(l, z);
             if (!fenster) return;
             QStringList captions;
             std::map<QString, platform::SSCommand*> knoepfe;
             for (auto* k : fenster->findChildren<platform::SSCommand*>())
                 if (k->isVisible() && k->isEnabled() && !ohneKuerzel(k->caption()).isEmpty()) {
                     captions << k->caption();
                     knoepfe[ohneKuerzel(k->caption()).toLower()] = k;
                 }
             captions.sort();
             const QString gewaehlt = z.aus(captions);
             platform::SSCommand* knopf = nullptr;
             for (const QString& alternative : ohneKuerzel(gewaehlt).toLower().split('|'))
                 if (knoepfe.count(alternative)) knopf = knoepfe[alternative];
             l.notiz(QString("%1: \"%2\"").arg(fenster->objectName(), gewaehlt));
             if (!knopf) return;
             const QString c = ohneKuerzel(knopf->caption()).toLower();
             const int karte = karteVon(l, fenster);
             if (c == "speichern") l.w.schreibt = karte, l.w.wie = Wirkung::Speichern;
             if (c == "overwrite" || c.startsWith("überschreib"))
                 l.w.schreibt = karte, l.w.wie = Wirkung::Ueberschreiben;
             if (c == "entfernen") l.w.schreibt = karte, l.w.wie = Wirkung::Entfernen;
             if (c == "anlegen") l.w.anlegenAufKarte = true, l.w.neueKarte = karte;
             if (c == "neuwahl") l.w.pickerNeu = true;
             // The recipe-names command fills the recipe lines from the exchange files, as F6
             // and F7 do: an edit there is replaced on purpose.
             if (c == "< dt-lat >") l.w.fuellt = true;
             if (c.contains("drucken") || c.contains("patrezept")) {
                 static int nr = 0;
                 l.pdf = l.druckOrdner.filePath(QString("druck%1.pdf").arg(++nr));
                 l.w.pdf = l.pdf;
                 // A card's print names it; a prescription prints a finished medicine's
                 // fields 1 and 2, a recipe's lines (fields 8 to 18): one of them must show.
                 l.w.druckTexte = {l.kartenName(karte)};
                 if (c.contains("patrezept")) {
                     const store::CardRecord& r = l.programmKarte(karte);
                     const bool arznei =
                         (r.gebunden() ? r.dbArt() : Bestand::art(l.karten[karte].datei)) == 3;
                     l.w.druckTexte = {};
                     for (int k = arznei ? 1 : 8; k <= (arznei ? 2 : 18); ++k)
                         l.w.druckTexte << Lauf::text(l.form3.box(k)).simplified().left(12);
                 }
                 l.w.druckTexte.removeAll(QString());
             }
             QTest::mouseClick(knopf, Qt::LeftButton);
         }},
        {"key", 1, [](L& l) { return !kartenFenster(l).empty(); },
         [](L& l, Wahl& z) {
             QWidget* fenster = fensterAus(l, z);
             if (!fenster) return;
             const QString taste = z.aus({"F6", "F7", "F9"});
             l.notiz(QString("%1 on %2").arg(taste, fenster->objectName()));
             aktivieren(fenster);
             l.w.fuellt = true;
             const Qt::Key key = taste == "F6"   ? Qt::Key_F6
                                 : taste == "F7" ? Qt::Key_F7
                                                 : Qt::Key_F9;
             QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
             QTest::keyClick(ziel, key);
         }},
        {"close box", 1,
         [](L& l) {
             return !kartenFenster(l).empty() || l.form2.isVisible() || l.form19.isVisible();
         },
         [](L& l, Wahl& z) {
             auto fenster = kartenFenster(l);
             if (l.form2.isVisible()) fenster.push_back({"Form2", &l.form2});
             if (l.form19.isVisible()) fenster.push_back({"Form19", &l.form19});
             QStringList namen;
             for (const auto& [n, f] : fenster)
                 namen << n;
             const QString n = z.aus(namen);
             l.notiz(QString("close box of %1").arg(n));
             for (const auto& [name, f] : fenster)
                 if (name == n) f->close();
         }},
        {"look-up", 1, [](L& l) { return l.form3.isVisible(); },
         [](L& l, Wahl& z) {
             QStringList nummern;
             for (int k = 1; k <= 25; ++k)
                 if (l.form3.box(k)->isVisible() && !Lauf::text(l.form3.box(k)).trimmed().isEmpty())
                     nummern << QString::number(k);
             const int k = z.aus(nummern).toInt();
             const int ziel = z.aus({"1", "2", "3"}).toInt();
             if (k < 1) return;
             platform::RichTextField* box = l.form3.box(k);
             const QString inhalt = Lauf::text(box);
             const int anfang = static_cast<int>(inhalt.size() - inhalt.trimmed().size() == 0
                                                     ? 0
                                                     : inhalt.indexOf(inhalt.trimmed()));
             int ende = static_cast<int>(inhalt.indexOf(' ', anfang));
             if (ende < 0) ende = static_cast<int>(inhalt.size());
             l.notiz(
                 QString("mark '%1' in box %2 of Form3, \"Vollinformation\" into %3")
                     .arg(inhalt.mid(anfang, ende - anfang), QString::number(k), artName(ziel)));
             aktivieren(&l.form3);
             box->setFocus();
             box->select(anfang, ende - anfang);
             emit box->mouseUp(Qt::LeftButton, 0, 0);
             emit l.form3.infoMenu()->aboutToShow();
             static const char* eintraege[] = {"", "mSuchDrog", "mSuchRez", "mSuchArzn"};
             l.form3.infoMenu()->entry(eintraege[ziel])->trigger();
         }},
        {"toolbox", 1, [](L& l) { return l.u.form1().isVisible(); },
         [](L& l, Wahl& z) {
             const QString befehl =
                 z.aus({"mDrogenSort", "mRezeptSort", "mArzneiSort", "mIndexDrog", "mIndexRez",
                        "mIndexArzn", "mIndexKrank", "mDatConv", "mDatSet"});
             QAction* action = l.u.form1().menuAction(befehl);
             l.notiz(QString("Toolbox > %1 (%2)").arg(ohneKuerzel(action->text()), befehl));
             if (befehl.endsWith("Sort")) {
                 l.w.job = 1;
                 l.w.jobArt = befehl == "mDrogenSort" ? 1 : befehl == "mRezeptSort" ? 2 : 3;
             } else if (befehl.startsWith("mIndex")) {
                 l.w.job = 2;
                 l.w.jobArt = befehl == "mIndexDrog"   ? 1
                              : befehl == "mIndexRez"  ? 2
                              : befehl == "mIndexArzn" ? 3
                                                       : 4;
             }
             if (l.w.job) l.w.jobDatei = l.dateiInKraft(l.w.jobArt);
             l.w.pickerNeu = true;
             emit l.u.form1().menuAction("mTool")->menu()->aboutToShow();
             action->trigger();
         }},
        {"convert window", 2, [](L& l) { return l.form19.isVisible(); },
         [](L& l, Wahl& z) {
             QStringList steuer;
             for (int n = 1; n <= 18; ++n)
                 steuer << QString("panel %1").arg(n);
             for (int n = 1; n <= 3; ++n)
                 steuer << QString("command %1").arg(n);
             const QString was = z.aus(steuer);
             const int n = was.section(' ', 1).toInt();
             const bool panel = was.startsWith("panel");
             QWidget* w = panel ? static_cast<QWidget*>(l.form19.panel(n)) : l.form19.knopf(n);
             if (!w) return;
             const QString caption =
                 panel ? l.form19.panel(n)->caption() : l.form19.knopf(n)->caption();
             l.notiz(QString("convert window: %1 \"%2\"").arg(was, caption));
             if (panel && n >= 1 && n <= 5) l.w.job = 4;
             if (panel && n >= 6 && n <= 13) l.w.job = 3, l.w.jobArt = n <= 9 ? n - 5 : n - 9;
             l.w.pickerNeu = true;
             loslassen(w);
         }},
        {"setup option", 1, [](L& l) { return l.u.form1().setupTabs().isVisible(); },
         [](L& l, Wahl& z) {
             const int box = z.aus({"13", "26", "29", "28"}).toInt();
             auto* check =
                 l.u.form1().setupTabs().findChild<QCheckBox*>(QString("Check%1").arg(box));
             l.notiz(QString("setup: Check%1 \"%2\"").arg(box).arg(check ? check->text() : ""));
             if (!check) return;
             l.w.pickerNeu = true;
             l.u.form1().setupTabs().setCurrentWidget(check->parentWidget());
             QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
         }},
    };
    return tabelle;
}

const Aktion* aktion(const QString& name) {
    for (const Aktion& a : aktionen())
        if (name == a.name) return &a;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The checks after a step

class Pruefung {
  public:
    Pruefung(Lauf& lauf) : l(lauf) {}

    // The state before the step.
    void vorher() {
        for (int k : {kBibliothek, kKrankheit}) {
            name_[k] = l.kartenName(k);
            anzeige_[k] = l.anzeige(k);
            sichtbar_[k] = l.sichtbar(k);
        }
        pickerSichtbar_ = l.form2.isVisible();
        pickerTitel_ = l.form2.windowTitle();
    }

    Fehler nachher() {
        const Bestand neu = Bestand::lesen(l.u.daten.path());
        const Unterschied u = Unterschied::zwischen(l.bestand, neu);
        const bool ja = l.antwortKnoepfe.contains("&Ja");
        Fehler f = saetzePruefen(u, neu, ja);
        if (!f) f = jobPruefen(neu);
        if (!f) {
            const QStringList gestalt = neu.gestalt();
            if (!gestalt.isEmpty()) f = {"zero record", gestalt.join("; ")};
        }
        if (!f) f = kartenNachfuehren(u, neu);
        if (!f) f = pickerPruefen(neu);
        if (!f) f = druckPruefen();
        l.bestand = neu;
        return f;
    }

  private:
    // The data files a job of the step may rewrite.
    bool jobDatei(const QString& datei) const {
        const Wirkung& w = l.w;
        if (w.job == 4) return true;
        if (w.job == 3) return Bestand::art(datei) == w.jobArt;
        if (w.job == 1) return datei == w.jobDatei || datei == Bestand::indexZu(w.jobDatei);
        if (w.job == 2) return datei == Bestand::indexZu(w.jobDatei);
        return false;
    }

    // Every record that changed: the job's own, or the one save's of a card allowed to save.
    Fehler saetzePruefen(const Unterschied& u, const Bestand& neu, bool ja) {
        for (const QString& d : u.gekommen + u.gegangen)
            if (!jobDatei(d) && !(l.w.job == 1 && Bestand::art(d) == l.w.jobArt))
                return {"file", QString("%1 %2").arg(d, u.gekommen.contains(d) ? "came" : "went")};
        std::map<QString, std::vector<test::Aenderung>> daten; // the data records by file
        std::set<QString> indexe, zahlen;                      // and the counts, the indexes
        for (const test::Aenderung& a : u.saetze) {
            if (jobDatei(a.datei) || u.gekommen.contains(a.datei)) continue;
            if (!Bestand::datenDatei(a.datei))
                indexe.insert(a.datei);
            else if (a.satz > 1)
                daten[a.datei].push_back(a);
            else
                zahlen.insert(a.datei);
        }
        for (const QString& datei : zahlen)
            if (!daten.count(datei))
                return {"foreign record", datei + "'s count changed without a record"};
        gespeichert_[0] = gespeichert_[1] = -1;
        for (const auto& [datei, aenderungen] : daten) {
            const QString warum = saveErlaubt(datei, aenderungen, neu, ja);
            if (!warum.isEmpty()) return {"foreign record", warum};
        }
        for (const QString& index : indexe) {
            bool paar = false;
            for (const auto& [datei, a] : daten)
                paar = paar || Bestand::indexZu(datei) == index;
            if (!paar) return {"foreign record", index + " changed without its data file"};
        }
        return {};
    }

    // Empty when the changed records of a data file are one save of a card: its own record, or
    // by a "Speichern" a slot the slot rule gives its name; with the card's name.
    QString saveErlaubt(const QString& datei, const std::vector<test::Aenderung>& aenderungen,
                        const Bestand& neu, bool ja) {
        QStringList geaendert;
        for (const auto& a : aenderungen)
            geaendert << QString("record %1 '%2' -> '%3'").arg(a.satz).arg(a.vorher, a.nachher);
        const QString was = datei + ": " + geaendert.join(", ");
        if (aenderungen.size() != 1) return "more than one record of a save: " + was;
        const test::Aenderung& a = aenderungen.front();
        for (int k : {kBibliothek, kKrankheit}) {
            const Karte& karte = l.karten[k];
            const bool befehl = l.w.schreibt == k;
            if (!befehl && !ja) continue;
            if (!karte.datei.isEmpty() && karte.datei != datei) continue;
            const auto wie = befehl ? l.w.wie : Wirkung::Speichern;
            const QString name = vergleichsName(name_[k]);
            const QString neuName = vergleichsName(a.nachher);
            if (wie == Wirkung::Entfernen && !karte.plaetze.empty() &&
                !karte.nameGelesen.isEmpty()) {
                // The delete mark marks the card's own record as it was read, whatever name
                // the box holds now: its slot, its name as read with "*", the rest of the
                // record as the card holds it.
                if (karte.verloren || !karte.plaetze.count(a.satz) ||
                    neuName != vergleichsName(markierterName(k)))
                    continue;
                if (const QString rest = restWieKarte(k, neu.datei(datei), a.satz); !rest.isEmpty())
                    return was + " - " + rest;
                gespeichert_[k] = a.satz;
                gespeicherteDatei_[k] = datei;
                return {};
            }
            if (neuName != name && neuName != "*" + name && "*" + neuName != name) continue;
            if (karte.verloren) continue;
            bool platz = karte.plaetze.count(a.satz) > 0 || karte.datei.isEmpty();
            if (!platz && wie == Wirkung::Speichern) {
                const Satzdatei* alt = l.bestand.datei(datei);
                const bool angehaengt = alt && a.satz == alt->zahl() + 1;
                platz =
                    angehaengt || test::geloescht(a.vorher) || vergleichsName(a.vorher) == neuName;
            }
            if (!platz) continue;
            gespeichert_[k] = a.satz;
            gespeicherteDatei_[k] = datei;
            return {};
        }
        QStringList karten;
        for (int k : {kBibliothek, kKrankheit})
            karten << QString("%1 card '%2' on %3 slot(s) %4%5")
                          .arg(k == kBibliothek ? "library" : "disease", name_[k],
                               l.karten[k].datei.isEmpty() ? "?" : l.karten[k].datei,
                               platzText(l.karten[k].plaetze),
                               l.karten[k].verloren ? " (lost by a job)" : "");
        Q_UNUSED(neu);
        return QString("%1 - not a save of %2%3")
            .arg(was, karten.join(" or "),
                 l.w.schreibt >= 0 || ja ? "" : " (no save command or \"Ja\" in the step)");
    }

    // The name the delete mark writes: the name as read with "*", cut to the width of the
    // name field. A record read with the mark keeps it, and the card is saved at its slot as
    // it holds it, under the name its box showed.
    QString markierterName(int k) const {
        const QString& gelesen = l.karten[k].nameGelesen;
        const auto breite = static_cast<int>(k == kBibliothek ? store::bibFeld(1).width
                                                              : store::krankheitFeld(1).width);
        return (test::geloescht(gelesen) ? name_[k] : "*" + gelesen).left(breite);
    }

    // Empty when fields 2 on of a record are the fields the card holds.
    QString restWieKarte(int k, const Satzdatei* d, int satz) const {
        if (!d) return "its file is gone";
        const store::Felder satzFelder = d->felder(satz);
        const store::Felder& karte = l.programmKarte(k).felder();
        const int bis = k == kBibliothek ? store::BIB_FELDER : store::KRANKHEIT_FELDER;
        for (int n = 2; n <= bis; ++n) {
            const auto i = static_cast<std::size_t>(n);
            if (satzFelder[i] != store::trimBlanks(karte[i]))
                return QString("field %1 holds '%2', the card '%3'")
                    .arg(n)
                    .arg(QString::fromStdString(store::cp1252ToUtf8(satzFelder[i])).left(40),
                         QString::fromStdString(store::cp1252ToUtf8(karte[i])).left(40));
        }
        return {};
    }

    static QString platzText(const std::set<int>& p) {
        if (p.empty()) return "new";
        QStringList s;
        for (int n : p)
            s << QString::number(n);
        return s.join('/');
    }

    // A sort keeps the live records and drops the delete-marked; a rebuild leaves its data file.
    Fehler jobPruefen(const Bestand& neu) {
        if (l.w.job != 1) return {};
        const Satzdatei* alt = l.bestand.datei(l.w.jobDatei);
        const Satzdatei* jetzt = neu.datei(l.w.jobDatei);
        if (!alt || !jetzt) return {};
        if (alt->bytes == jetzt->bytes) return {}; // not run
        for (const QString& n : jetzt->namen())
            if (test::geloescht(n))
                return {"sort", QString("%1 sorted keeps '%2'").arg(l.w.jobDatei, n)};
        // Live names kept, but for the one a save of the card asked first may change.
        const auto a = test::lebendeNamen(alt), b = test::lebendeNamen(jetzt);
        const int frei = l.antwortKnoepfe.contains("&Ja") ? 1 : 0;
        if (test::fehlendIn(a, b) > frei || test::fehlendIn(b, a) > frei)
            return {"sort", QString("%1 sorted lost %2 and gained %3 live names")
                                .arg(l.w.jobDatei)
                                .arg(test::fehlendIn(a, b))
                                .arg(test::fehlendIn(b, a))};
        return {};
    }

    // The cards' records after the step: saved, opened, made new, found again after a job, or
    // as the program bound a card it filled; and the edits they hold.
    Fehler kartenNachfuehren(const Unterschied& u, const Bestand& neu) {
        const std::set<QString> geaendert = u.dateien();
        for (int k : {kBibliothek, kKrankheit}) {
            Karte& karte = l.karten[k];
            // Filled by the program with another record: shown anew, another name, or other
            // boxes where no edit of the user stands (a fill by F6, F7, F9 keeps the record).
            const bool gefuellt = l.sichtbar(k) && !l.w.fuellt && l.w.tippt != k &&
                                  (!sichtbar_[k] || l.kartenName(k) != name_[k] ||
                                   (l.anzeige(k) != anzeige_[k] && !karte.box));
            if (gespeichert_[k] > 0) {
                karte.datei = gespeicherteDatei_[k];
                karte.plaetze = {gespeichert_[k]};
                karte.verloren = false;
                karte.nameGelesen = neu.datei(karte.datei)->name(gespeichert_[k]);
            } else if (!karte.datei.isEmpty() && geaendert.count(karte.datei) && l.w.job) {
                // The job rewrote its file: the record is the one live record of its name.
                if (!karte.plaetze.empty()) {
                    karte.plaetze = neu.plaetze(karte.datei, karte.nameGelesen);
                    karte.verloren = karte.plaetze.size() != 1;
                }
            }
            const Wirkung& w = l.w;
            const int oeffnetKarte = Bestand::art(l.pickerDatei) == 4 ? kKrankheit : kBibliothek;
            const QString gezeigt = l.kartenName(k);
            if (!w.oeffnet.isEmpty() && oeffnetKarte == k && !l.pickerDatei.isEmpty()) {
                const bool zeigt = vergleichsName(gezeigt) == vergleichsName(w.oeffnet) ||
                                   "*" + vergleichsName(gezeigt) == vergleichsName(w.oeffnet);
                const std::set<int> plaetze = neu.plaetze(l.pickerDatei, w.oeffnet);
                if (zeigt && l.sichtbar(k)) {
                    karte = {
                        l.pickerDatei, plaetze, false, plaetze.empty() ? "" : w.oeffnet, {}, {}};
                } else if (l.meldungen == 0 && !plaetze.empty() && l.sichtbar(k)) {
                    return {"open", QString("'%1' chosen in the picker of %2, the card shows '%3'")
                                        .arg(w.oeffnet, l.pickerDatei, gezeigt)};
                }
            } else if (w.neueKarte == k && l.sichtbar(k) && gezeigt.isEmpty()) {
                karte = {w.anlegenAufKarte ? karte.datei : w.neueKarteDatei, {}, false, {}, {}, {}};
            } else if (gefuellt) {
                if (const Fehler f = uebernehmen(k, neu); !!f) return f;
            }
            programmBindung(k, neu);
            if (const Fehler f = eingabePruefen(k); !!f) return f;
        }
        return {};
    }

    // The kind, files and slot of a shown card as the program's own record of it holds them.
    // A step whose save question left the card its edits did not run (a "Nein" to dropping the
    // edits of a card without a name, a refused save after a "Ja"), so what the model took the
    // step to do gives way; a slot must hold the name the program read there, else the record
    // is the one live record of that name, as after a job.
    void programmBindung(int k, const Bestand& neu) {
        const store::CardRecord& r = l.programmKarte(k);
        if (!l.sichtbar(k) || !r.gebunden()) return;
        Karte& karte = l.karten[k];
        const QString datei = Lauf::dateiName(r.datenDatei());
        const bool ohnePlatz = r.satzNr() < 2;
        // A record lost by a job is found again by the program when it saves.
        if (datei == karte.datei && (ohnePlatz ? karte.plaetze.empty() && !karte.verloren
                                               : karte.verloren || karte.plaetze.count(r.satzNr())))
            return;
        karte.datei = datei;
        karte.verloren = false;
        if (ohnePlatz) {
            karte.plaetze.clear();
            karte.nameGelesen.clear();
            return;
        }
        karte.nameGelesen = QString::fromStdString(store::cp1252ToUtf8(r.gelesenerName()));
        const Satzdatei* d = neu.datei(datei);
        if (d && vergleichsName(d->name(r.satzNr())) == vergleichsName(karte.nameGelesen)) {
            karte.plaetze = {r.satzNr()};
        } else {
            karte.plaetze = neu.plaetze(datei, karte.nameGelesen);
            karte.verloren = karte.plaetze.size() != 1;
        }
    }

    // A card the program filled otherwise (a look-up, a set switch, back from a look-up): bound
    // as the program bound it, which must be a record of the name it shows.
    Fehler uebernehmen(int k, const Bestand& neu) {
        const store::CardRecord& r = l.programmKarte(k);
        Karte& karte = l.karten[k];
        const QString datei = Lauf::dateiName(r.datenDatei());
        const QString gezeigt = l.kartenName(k);
        karte.box = nullptr;
        karte.getippt.clear();
        if (r.satzNr() < 2 || datei.isEmpty()) {
            karte = {datei, {}, false, {}, {}, {}};
            return {};
        }
        const Satzdatei* d = neu.datei(datei);
        const QString dort = d ? d->name(r.satzNr()) : QString();
        // A name the user typed and a step took into the card (trimmed) without saving it:
        // the card stays bound to the record it read.
        const auto feld1 = [](const std::string& f) {
            return QString::fromStdString(store::cp1252ToUtf8(store::trimBlanks(f)));
        };
        const bool eigeneEingabe = feld1(r.feld(1)) != feld1(r.gelesen()[1]) &&
                                   vergleichsName(feld1(r.feld(1))) == vergleichsName(gezeigt) &&
                                   vergleichsName(dort) == vergleichsName(feld1(r.gelesenerName()));
        if (vergleichsName(dort) != vergleichsName(gezeigt) && !gezeigt.isEmpty() && !eigeneEingabe)
            return {"binding", QString("the %1 card shows '%2' but is bound to %3 record %4 '%5'")
                                   .arg(k == kBibliothek ? "library" : "disease", gezeigt, datei)
                                   .arg(r.satzNr())
                                   .arg(dort)};
        karte = {datei, {r.satzNr()}, false, dort, {}, {}};
        return {};
    }

    // Whether a box still holds a typed text; the change test may trim its blanks.
    static bool haelt(const platform::RichTextField* box, const QString& getippt) {
        return Lauf::text(box).contains(getippt.trimmed(), Qt::CaseInsensitive);
    }

    // The user's edit stays in its box but where a message was shown, it was saved or a fill
    // came over it.
    Fehler eingabePruefen(int k) {
        Karte& karte = l.karten[k];
        const Wirkung& w = l.w;
        // Typing into the same box again is the user's own change of the edit.
        const bool selbst = w.tippt == k && w.box == karte.box;
        if (karte.box && !karte.getippt.isEmpty() && !w.fuellt && l.meldungen == 0 && !selbst &&
            w.schreibt != k && gespeichert_[k] <= 0 && !haelt(karte.box, karte.getippt))
            return {"edit dropped",
                    QString("'%1' typed into %2 '%3' is gone without a message; it holds '%4'")
                        .arg(karte.getippt, karte.box->window()->objectName(),
                             karte.box->objectName(), Lauf::text(karte.box).left(60))};
        if (l.meldungen > 0 || w.fuellt || w.schreibt == k || gespeichert_[k] > 0 || selbst ||
            (karte.box && !haelt(karte.box, karte.getippt))) {
            karte.box = nullptr;
            karte.getippt.clear();
        }
        if (w.tippt == k && w.box && haelt(w.box, w.text)) {
            karte.box = w.box;
            karte.getippt = w.text;
        }
        return {};
    }

    // A shown picker lists the names of the file it shows: the file found by its list where it
    // opened or turned, and that file's names as they are now afterwards.
    Fehler pickerPruefen(const Bestand& neu) {
        if (!l.form2.isVisible()) {
            l.pickerDatei.clear();
            return {};
        }
        QStringList liste = l.pickerListe();
        liste.sort();
        const bool neuGeoeffnet = !pickerSichtbar_ || l.form2.windowTitle() != pickerTitel_ ||
                                  l.w.pickerNeu || l.pickerDatei.isEmpty();
        if (neuGeoeffnet) {
            QString gefunden;
            for (const auto& [name, d] : neu.dateien) {
                if (!Bestand::datenDatei(name) || name.endsWith(".UPM", Qt::CaseInsensitive))
                    continue;
                for (const int feld : {1, 3}) {
                    QStringList namen = d.namen(feld);
                    namen.sort();
                    if (namen != liste) continue;
                    if (gefunden.isEmpty() || Bestand::art(name) == l.w.pickerArt) {
                        gefunden = name;
                        l.pickerFeld = feld;
                    }
                }
            }
            if (gefunden.isEmpty())
                return {"picker",
                        QString("the picker \"%1\" lists %2 names (%3...) of no record file")
                            .arg(l.form2.windowTitle())
                            .arg(liste.size())
                            .arg(liste.mid(0, 4).join(", "))};
            l.pickerDatei = gefunden;
            return {};
        }
        const Satzdatei* d = neu.datei(l.pickerDatei);
        QStringList namen = d ? d->namen(l.pickerFeld) : QStringList();
        namen.sort();
        if (namen == liste) return {};
        QStringList nurListe, nurDatei;
        for (const QString& n : liste)
            if (!namen.contains(n)) nurListe << n;
        for (const QString& n : namen)
            if (!liste.contains(n)) nurDatei << n;
        return {"picker", QString("the picker lists what %1 does not hold: listed only [%2], "
                                  "in the file only [%3]")
                              .arg(l.pickerDatei, nurListe.mid(0, 5).join(", "),
                                   nurDatei.mid(0, 5).join(", "))};
    }

    // A print holds the name of the card it was pressed on.
    Fehler druckPruefen() {
        if (l.w.pdf.isEmpty() || !QFile::exists(l.w.pdf) || l.w.druckTexte.isEmpty()) return {};
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
        QProcess p;
        p.start("pdftotext", {l.w.pdf, "-"});
        p.waitForFinished(30000);
        // Ligatures the PDF font set ("ﬂ") read as their letters.
        const QString text = QString::fromUtf8(p.readAllStandardOutput())
                                 .normalized(QString::NormalizationForm_KC)
                                 .simplified();
        for (const QString& t : l.w.druckTexte)
            if (text.contains(t.simplified(), Qt::CaseInsensitive)) return {};
        return {"print", QString("the print of the card '%1' holds none of its texts: \"%2...\"")
                             .arg(l.w.druckTexte.join("' / '"), text.left(160))};
    }

    Lauf& l;
    QString name_[2], anzeige_[2];
    bool sichtbar_[2] = {false, false};
    bool pickerSichtbar_ = false;
    QString pickerTitel_;
    int gespeichert_[2] = {-1, -1};
    QString gespeicherteDatei_[2];
};

// ---------------------------------------------------------------------------------------------
// Walks: taking steps, drawing them, shrinking a failing list

struct Ergebnis {
    Fehler fehler;
    int schritt = -1;      // the step that failed
    int genommen = 0;      // the steps taken
    QStringList protokoll; // the steps as taken, up to the failing one
};

// Takes the steps on a fresh copy of the demo library, checking after each.
Ergebnis gehen(const std::vector<Schritt>& schritte, bool fest,
               std::vector<Schritt>* gezogen = nullptr, int zufallsSchritte = 0,
               std::uint64_t saat = 0) {
    Ergebnis e;
    Lauf l(fest);
    std::mt19937_64 zug(saat);
    const int anzahl = gezogen ? zufallsSchritte : static_cast<int>(schritte.size());
    for (int i = 0; i < anzahl; ++i) {
        Schritt s;
        if (gezogen) {
            // A step drawn among the actions the windows on screen allow, by their weights.
            std::vector<const Aktion*> moeglich;
            for (const Aktion& a : aktionen())
                if (a.moeglich(l))
                    for (int g = 0; g < a.gewicht; ++g)
                        moeglich.push_back(&a);
            if (moeglich.empty()) break;
            s.aktion = moeglich[zug() % moeglich.size()]->name;
            s.saat = zug();
            gezogen->push_back(s);
        } else {
            s = schritte[static_cast<std::size_t>(i)];
        }
        const Aktion* a = aktion(s.aktion);
        if (!a || !a->moeglich(l)) continue; // a replay without the steps that led here
        Wahl wahl(s);
        l.wahl = &wahl;
        l.w = {};
        l.meldungen = 0;
        l.antwortKnoepfe.clear();
        l.protokoll.clear();
        Pruefung p(l);
        p.vorher();
        a->tun(l, wahl);
        for (int n = 0; n < 3; ++n)
            QCoreApplication::processEvents();
        l.wahl = nullptr;
        e.protokoll << QString("%1. %2").arg(i + 1).arg(l.protokoll.join("\n   "));
        ++e.genommen;
        e.fehler = p.nachher();
        if (qEnvironmentVariableIsSet("VELORIN_WALK_VERBOSE"))
            e.protokoll.last() += QString("\n     [picker %1 '%2' on %3: %4 names]")
                                      .arg(l.form2.isVisible() ? "shown" : "hidden",
                                           l.form2.windowTitle(), l.pickerDatei)
                                      .arg(l.form2.List1->count());
        if (!!e.fehler) {
            e.schritt = i;
            break;
        }
    }
    // Messages the program left up would hang the next run.
    while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->done(0);
    return e;
}

int umgebungsZahl(const char* name, int vorgabe) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok && n > 0 ? n : vorgabe;
}

// The fewest steps that still fail the same check, by removing chunks of steps (delta
// debugging), within a budget of replays.
std::vector<Schritt> schrumpfen(std::vector<Schritt> schritte, const QString& art, bool fest,
                                Ergebnis& zuletzt, int budget) {
    QElapsedTimer uhr;
    uhr.start();
    const qint64 frist = 1000LL * umgebungsZahl("VELORIN_WALK_SHRINK_SECONDS", 8);
    const auto scheitert = [&](const std::vector<Schritt>& v) {
        if (budget-- <= 0 || uhr.elapsed() > frist) return false;
        Ergebnis e = gehen(v, fest);
        if (e.fehler.art != art) return false;
        zuletzt = e;
        return true;
    };
    std::size_t stuecke = 2;
    while (schritte.size() >= 2 && budget > 0 && uhr.elapsed() <= frist) {
        const std::size_t laenge = (schritte.size() + stuecke - 1) / stuecke;
        bool kleiner = false;
        for (std::size_t anfang = 0; anfang < schritte.size(); anfang += laenge) {
            std::vector<Schritt> ohne(schritte.begin(),
                                      schritte.begin() + static_cast<long>(anfang));
            ohne.insert(ohne.end(),
                        schritte.begin() +
                            static_cast<long>(std::min(anfang + laenge, schritte.size())),
                        schritte.end());
            if (!ohne.empty() && scheitert(ohne)) {
                schritte = ohne;
                stuecke = std::max<std::size_t>(stuecke - 1, 2);
                kleiner = true;
                break;
            }
        }
        if (!kleiner) {
            if (stuecke >= schritte.size()) break;
            stuecke = std::min(stuecke * 2, schritte.size());
        }
    }
    return schritte;
}

QString bericht(const QString& kopf, const Ergebnis& e) {
    return QString("%1\n  %2: %3\n  steps:\n    %4")
        .arg(kopf, e.fehler.art, e.fehler.text, e.protokoll.join("\n    "));
}

// A walk drawn from a seed; its report, shrunk, when it failed.
QString zufallsweg(std::uint64_t saat, int schritte, int& genommen) {
    std::vector<Schritt> gezogen;
    Ergebnis e = gehen({}, false, &gezogen, schritte, saat);
    genommen += e.genommen;
    if (!e.fehler) return {};
    gezogen.resize(static_cast<std::size_t>(e.schritt + 1));
    Ergebnis kurz = e;
    const auto klein =
        schrumpfen(gezogen, e.fehler.art, false, kurz, umgebungsZahl("VELORIN_WALK_SHRINK", 40));
    return bericht(QString("seed %1: failed at step %2 of %3; shrunk to %4 steps")
                       .arg(saat)
                       .arg(e.schritt + 1)
                       .arg(schritte)
                       .arg(klein.size()),
                   kurz);
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Schritt>)

class RandomWalkTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(QFile::exists(demoVorlage().filePath("DATV1.MED"))); }

    // Walks that once overwrote or listed the wrong records, step by step.
    void fixedWalks_data() {
        QTest::addColumn<std::vector<Schritt>>("schritte");
        QTest::newRow("an unsaved name, the picker opened, Overwrite") << std::vector<Schritt>{
            {"menu", {"mArznAnleg"}},
            {"type", {"Form3", "1", " m75", "not left", "replace"}},
            {"menu", {"mArznBearb"}, {"&Nein"}},
            {"card button", {"Form3", "Overwrite|Überschreiben"}, {"&Ja"}},
        };
        QTest::newRow("a new card after a merge, Overwrite") << std::vector<Schritt>{
            {"menu", {"mDrogAnleg"}},
            {"type", {"Form3", "1", "Erste", "left", "replace"}},
            {"card button", {"Form3", "Speichern"}},
            {"card button", {"Form3", "Anlegen"}},
            {"type", {"Form3", "1", "Zweite", "left", "replace"}},
            {"toolbox", {"mDatConv"}, {"&Nein"}},
            {"convert window", {"panel 10"}, {"OK"}},
            {"convert window", {"command 2"}},
            {"card button", {"Form3", "Overwrite|Überschreiben"}, {"&Ja"}},
        };
        QTest::newRow("the drugs sorted under their picker") << std::vector<Schritt>{
            {"menu", {"mDrogBearb"}},
            {"toolbox", {"mDrogenSort"}},
        };
        // Walks the program takes as designed, which the model must follow.
        QTest::newRow("a delete mark on a card whose name box was edited") << std::vector<Schritt>{
            {"menu", {"mKrankBearb"}},
            {"picker row", {"Schlafstörungen"}},
            {"type", {"Form18", "1", "Erste", "not left", "insert"}},
            {"card button", {"Form18", "Entfernen"}, {"&Ja"}},
        };
        QTest::newRow("a delete mark on a marked record whose name box was edited")
            << std::vector<Schritt>{
                   {"menu", {"mRezBearb"}},
                   {"picker row", {"Blasen- und Nierentee"}},
                   {"card button", {"Form3", "Entfernen"}, {"&Ja"}},
                   {"type", {"Form3", "1", "Magen-Darm-Tee", "left", "replace"}},
                   {"card button", {"Form3", "Entfernen"}, {"&Ja"}},
               };
        QTest::newRow("a name edit kept through F7 and the photo") << std::vector<Schritt>{
            {"menu", {"mKrankBearb"}},
            {"picker row", {"Gastritis"}},
            {"type", {"Form18", "1", " m75", "not left", "insert"}},
            {"key", {"Form18", "F7"}},
            {"card button", {"Form18", "Foto"}, {"OK"}},
        };
        QTest::newRow("a card without a name kept by Nein, then saved into its own file")
            << std::vector<Schritt>{
                   {"menu", {"mDrogAnleg"}},
                   {"type", {"Form3", "10", " m75", "left", "insert"}},
                   {"menu", {"mArznAnleg"}, {"&Nein"}},
                   {"type", {"Form3", "1", "Zweite", "left", "replace"}},
                   {"card button", {"Form3", "Speichern"}},
               };
        QTest::newRow("the recipe names filled over an edited recipe line") << std::vector<Schritt>{
            {"menu", {"mRezAnleg"}},
            {"type", {"Form3", "18", "Erste", "left", "insert"}},
            {"card button", {"Form3", "< dt-lat >"}},
        };
        QTest::newRow("the prescription of a recipe card kept by Nein") << std::vector<Schritt>{
            {"menu", {"mRezAnleg"}},
            {"type", {"Form3", "6", "Erste", "not left", "replace"}},
            {"menu", {"mArznAnleg"}, {"&Nein"}},
            {"type", {"Form3", "1", " m75", "not left", "replace"}},
            {"card button", {"Form3", "PatRezept"}, {"&Ja"}},
        };
    }
    void fixedWalks() {
        QFETCH(std::vector<Schritt>, schritte);
        const Ergebnis e = gehen(schritte, true);
        if (qEnvironmentVariableIsSet("VELORIN_WALK_VERBOSE"))
            qInfo("%s", qPrintable(e.protokoll.join("\n")));
        if (!!e.fehler) std::fprintf(stderr, "%s\n", qPrintable(bericht("fixed walk", e)));
        QVERIFY2(!e.fehler, qPrintable(e.fehler.art + ": " + e.fehler.text));
    }

    // A seed draws the same walk each time, which the shrinking relies on: the same steps,
    // the same answers, the same outcome.
    void aSeedRepeatsItsWalk() {
        std::vector<Schritt> a, b;
        const Ergebnis erster = gehen({}, false, &a, 20, 4711);
        const Ergebnis zweiter = gehen({}, false, &b, 20, 4711);
        QCOMPARE(zweiter.protokoll, erster.protokoll);
        QCOMPARE(gehen(a, false).protokoll, erster.protokoll);
    }

    // Seeded walks; VELORIN_WALKS, VELORIN_WALK_STEPS and VELORIN_WALK_SEED run others.
    void seededWalks() {
        const int walks = umgebungsZahl("VELORIN_WALKS", 10);
        const int steps = umgebungsZahl("VELORIN_WALK_STEPS", 30);
        const auto erste = static_cast<std::uint64_t>(umgebungsZahl("VELORIN_WALK_SEED", 1));
        QStringList fehler;
        QElapsedTimer uhr;
        uhr.start();
        int genommen = 0;
        for (int i = 0; i < walks; ++i)
            if (const QString f =
                    zufallsweg(erste + static_cast<std::uint64_t>(i), steps, genommen);
                !f.isEmpty())
                fehler << f;
        qInfo("%d walks of up to %d steps, %d steps taken, in %lld ms (shrinking included)", walks,
              steps, genommen, static_cast<long long>(uhr.elapsed()));
        // The reports in full (a test message is cut short), then the failure.
        for (const QString& f : fehler)
            std::fprintf(stderr, "%s\n\n", qPrintable(f));
        QVERIFY2(
            fehler.isEmpty(),
            qPrintable(QString("%1 of %2 walks failed; see above").arg(fehler.size()).arg(walks)));
    }
};

QTEST_MAIN(RandomWalkTest)
#include "random_walk_test.moc"

// A seeded random walk through the program's windows on the demo library: each step is an
// action a user could take (the main menu's kind commands, the picker, typing into the boxes of
// a card, the card's command buttons and keys, the look-ups from the card and from the patient
// card, the search screen and its hits, the list screen, the prints, the photo, page 2's status
// line, the Toolbox jobs, the convert-and-update window, the setup's mask options and family
// switch, the set switched under a shown card or an open picker), every message box answered with
// one of its own buttons. Before a step a scramble may set the program-wide state in force (kind,
// files, name index, slot, card in use, field buffer) as another window's step leaves it. After
// each step a model of every record file of every set is read and checked:
// - no record changes, comes or goes but by a save the step's command or answers allowed, and
//   then only the card's own record (or a slot the slot rule gives a new name) in its own file,
//   every field as the model expects it: the fields read from the file when the card was
//   opened, the edits typed, the fills of the program; a job rewrites only its own pair, in the
//   way the job does;
// - the model knows each card's record from the steps and the files (the picker's file and the
//   name chosen, the looked-up word in the target kind's file, the way back, the record saved),
//   never from the program's state; a shown card shows that record as the model holds it;
// - a shown picker lists exactly the names of the file it shows;
// - a shown record card's captions and mask name the kind and set of its record's file;
// - a print prints the card it was pressed on, or says why it printed nothing; the photo and
//   page 2's status line are those of the card's own record;
// - an edit typed into a card is not dropped without a message;
// - no record slot of zero bytes, no count above the records.
// A failing walk is shrunk to the fewest steps that still fail the same check and printed as a
// list of steps. VELORIN_WALKS, VELORIN_WALK_STEPS, VELORIN_WALK_SEED, VELORIN_WALK_SCRAMBLE (the
// percentage of steps scrambled before) and VELORIN_WALK_WITHOUT (actions left out) run other
// walks.
#include "cards/masks/field_masks.hpp"
#include "gui/app/setup_tabs.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_page2_window.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "gui/maintenance/convert_window.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "gui/print/printer_choice_window.hpp"
#include "gui/recipe/recipe_list_window.hpp"
#include "gui/search/search_window.hpp"
#include "platform/label.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "support/demo_library_copy.hpp"
#include "support/pdf_reading.hpp"
#include "support/random_walk_model.hpp"
#include "support/walk_steps.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>
#include <random>

using namespace velorin;
using test::Aktion;
using test::Bestand;
using test::demoVorlage;
using test::Ergebnis;
using test::Fehler;
using test::kopieren;
using test::Satzdatei;
using test::Schritt;
using test::tastenTippen;
using test::Unterschied;
using test::vergleichsName;
using test::Wahl;

namespace {

// ---------------------------------------------------------------------------------------------
// The model's view of a card: the record it belongs to, as the model derives it from the steps
// and the files, and the record as the card must save it.

enum KartenNr { kBibliothek = 0, kKrankheit = 1 };

const char* kartenWort(int karte) {
    return karte == kBibliothek ? "library" : "disease";
}

// Where a card stood before a look-up from it: its way back returns there.
struct Herkunft {
    QString datei;
    std::set<int> plaetze; // none: a card never saved
    QString nameGelesen;
};

struct Karte {
    QString datei;         // its data file; empty while no step put a record on it
    std::set<int> plaetze; // its slot (several where its record stands more than once); none: new
    bool verloren = false; // its record was not found again after a job rewrote its file
    QString nameGelesen;   // the name it was read or saved under
    // The record as the card must save it: the fields read from its file (a new card's as its
    // mask showed them), the user's edits and the program's fills over them; trimmed,
    // Windows-1252, field k at index k.
    store::Felder soll{};
    // The record as read or last saved (a new card's as its mask showed it): what a box left is
    // compared with.
    store::Felder gelesen{};
    // The change test found an edit: a box left (or handed to a command) with another text than
    // the record's as read, since it was read or saved or a question dropped the edits.
    bool bearbeitet = false;
    // A box typed into and not left yet: its field and text, tested when the next step leaves
    // the box or hands it to a command, unless that step types into the same box again.
    QPointer<platform::RichTextField> offenBox;
    int offenFeld = 0;
    std::string offenText;
    void offenLeeren() {
        offenBox = nullptr;
        offenFeld = 0;
        offenText.clear();
    }
    // A recipe or finished medicine with the maker's tag in field 3: no save, no question.
    bool geschuetzt = false;
    QPointer<platform::RichTextField> box; // a box holding the user's edit, if any
    QString getippt;                       // and the text typed there
    std::optional<Herkunft> herkunft;      // a look-up from the card stands: where it began
    bool vonKartei = false;                // it shows a record a patient card looked up
};

// What a step puts on a card, as far as the model knows it from the step and the files.
struct Vorhersage {
    enum Was { Nichts, Satz, Neu, Zurueck } was = Nichts;
    QStringList dateien;     // the files its record is from (Neu: the file of the new card)
    QString name;            // the name the record bears; empty: any, found by what the card shows
    bool enthaelt = false;   // a look-up's word: a name holds it, no more
    bool neuErlaubt = false; // a name that no record bears makes a new card of that name
    bool fuellt = false;     // a new card the program fills (an archived list): its mask as shown
};

// What a step does, as far as the model needs it.
struct Wirkung {
    QString oeffnet; // the picker opened this name
    Vorhersage zeigt[2];
    bool nachschlagen[2] = {false, false}; // a look-up from the card: its way back is noted
    bool sucht = false;       // a search, a hit step, the list screen: a way back stands
    bool vonKartei = false;   // a look-up of a patient card
    bool neuAufKarte = false; // "&Anlegen" pressed on a card
    bool schliesst = false;   // the card's own close ("&Hauptmenü", its close box)
    int fragt = -1;           // the card whose save question the step asks (-1: either)
    int schreibt = -1;        // a save command pressed on this card
    enum { Speichern, Ueberschreiben, Entfernen } wie = Speichern;
    int tippt = -1; // typing into this card
    QPointer<platform::RichTextField> box;
    QString text;
    bool verlassen = false;       // and the box left after it
    std::vector<int> fuellFelder; // the record card's fields a fill of the program writes
    bool fuellt = false;          // a fill by the program (F6, F7, F9, "< dt-lat >")
    bool f9 = false;              // the case clean-up, which marks what it changed
    QString pdf;                  // a print into this file
    QStringList druckTexte;       // of the card that shows these texts (one of them printed)
    int foto = -1;                // "&Foto" pressed on this card
    QString fotoName;             // and the name its own record gives the photo
    bool status = false;          // page 2's status line clicked
    int job = 0;      // 1 sort, 2 index rebuild, 3 a job of the update window on a kind, 4 any
    int jobArt = 0;   // the kind of the job
    QString jobDatei; // the data file of the sort or rebuild
    bool pickerNeu = false; // the picker may have turned to another file
    int pickerArt = 0;      // the kind a menu command opened it for
};

QString utf8(const std::string& cp1252) {
    return QString::fromStdString(store::cp1252ToUtf8(cp1252));
}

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
    patients::ui::Form9& kartei = u.windows.form9();
    search::ui::Form5& form5 = u.windows.form5();
    recipe::ui::Form6& form6 = u.windows.form6();
    QTemporaryDir druckOrdner;
    const bool festerLauf;

    Bestand bestand;
    Karte karten[2];
    QString pickerDatei; // the data file the shown picker lists
    Wahl* wahl = nullptr;
    Wirkung w;
    QStringList protokoll; // the step as taken, for the report
    int meldungen = 0;     // messages answered in the step
    QStringList antwortKnoepfe;
    QStringList meldungsTexte; // and their texts
    int beeps = 0;             // the beeps before the step
    QString pdf;

    // -- what the model reads of the windows

    bool bibliothekSichtbar() const { return form3.isVisible() || form4.isVisible(); }
    bool sichtbar(int karte) const {
        return karte == kBibliothek ? bibliothekSichtbar() : form18.isVisible();
    }
    platform::RichTextField* namensbox(int karte) const {
        return karte == kBibliothek ? form3.box(1) : form18.RichTextBox[1];
    }
    static QString text(const platform::RichTextField* box) { return utf8(box->text()); }
    QString kartenName(int karte) const { return text(namensbox(karte)).trimmed(); }
    static int felderDer(int karte) {
        return karte == kBibliothek ? store::BIB_FELDER : store::KRANKHEIT_FELDER;
    }
    // The field a box of a card window shows: page 1's box k field k, page 2's box 1 the long
    // text (27) and box 2 the synonyms (26), the disease card's box k field k; 0 for none.
    int feldVon(const platform::RichTextField* box) const {
        for (int k = 1; k <= 25; ++k)
            if (form3.box(k) == box) return k;
        if (form4.box(1) == box) return 27;
        if (form4.box(2) == box) return 26;
        for (int k = 1; k <= 12; ++k)
            if (form18.RichTextBox[static_cast<std::size_t>(k)] == box) return k;
        return 0;
    }
    // The fields as the card's boxes show them, compared as fields (test::feldVergleich).
    store::Felder angezeigt(int karte) const {
        store::Felder f{};
        const auto t = [](const platform::RichTextField* b) {
            return test::feldVergleich(b->text());
        };
        if (karte == kBibliothek) {
            for (int k = 1; k <= 25; ++k)
                f[static_cast<std::size_t>(k)] = t(form3.box(k));
            f[26] = t(form4.box(2));
            f[27] = t(form4.box(1));
        } else {
            for (int k = 1; k <= 12; ++k)
                f[static_cast<std::size_t>(k)] = t(form18.RichTextBox[static_cast<std::size_t>(k)]);
        }
        return f;
    }
    QString anzeige(int karte) const {
        QStringList t;
        const store::Felder f = angezeigt(karte);
        for (int k = 1; k <= felderDer(karte); ++k)
            t << utf8(f[static_cast<std::size_t>(k)]);
        return t.join('\x1f');
    }
    // The first field where two records differ, 0 where they agree.
    static int abweichung(int karte, const store::Felder& a, const store::Felder& b) {
        for (int k = 1; k <= felderDer(karte); ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (test::feldVergleich(a[i]) != test::feldVergleich(b[i])) return k;
        }
        return 0;
    }
    static QString feldText(const store::Felder& f, int k) {
        return utf8(test::feldVergleich(f[static_cast<std::size_t>(k)])).left(50);
    }
    QStringList pickerListe() const {
        QStringList out;
        for (int i = 0; i < form2.List1->count(); ++i)
            out << form2.List1->item(i)->text().trimmed();
        return out;
    }
    // The data file of a kind in the set in force, or in the other side of its family.
    QString dateiInKraft(int dbArt, bool andereSeite = false) const {
        const store::SetFiles f = store::setFiles(
            db.TCM_OPTION, db.NUT_OPTION,
            static_cast<std::int16_t>(andereSeite ? 1 - db.DB_FAMILIE : db.DB_FAMILIE));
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
    // The data files of a kind in the set of the record card's own file, where its look-ups
    // search: the family and side its file's name tells; every set's where it tells none (a
    // finished medicine, whose files all sets share, or a card no step bound).
    QStringList dateienDerKarte(int dbArt) const {
        if (dbArt == 3) return {"DATV3.MED"};
        const QString datei = karten[kBibliothek].datei.toUpper();
        const QString endung = datei.section('.', 1);
        if ((datei.startsWith("DATV1.") || datei.startsWith("DATV2.")) &&
            (endung == "MED" || endung == "HOM" || endung == "TCM"))
            return {QString("DATV%1.%2").arg(dbArt).arg(endung)};
        return {QString("DATV%1.MED").arg(dbArt), QString("DATV%1.HOM").arg(dbArt),
                QString("DATV%1.TCM").arg(dbArt)};
    }
    // The data files of the library kinds in the set in force: where a search hit or an entry
    // of the list screen is read from.
    QStringList bibliotheksDateien() const {
        return {dateiInKraft(1), dateiInKraft(2), dateiInKraft(3)};
    }
    // The card a name chosen in the shown picker goes on: the disease card for diseases.
    int pickerKarte() const { return Bestand::art(pickerDatei) == 4 ? kKrankheit : kBibliothek; }
    // The kind of a card's record, from its file.
    int artDer(int karte) const {
        return karte == kKrankheit ? 4 : Bestand::art(karten[karte].datei);
    }

    void notiz(const QString& zeile) { protokoll << zeile; }

    // -- the answers to messages, the printer choice and the patient pick, from the event loop

    void wachen() {
        if (wahl && test::meldungBeantworten(
                        [this](const QStringList& knoepfe, const QString&) {
                            return wahl->antwort(knoepfe, festerLauf);
                        },
                        meldungen,
                        [this](const QString& knopf, const QString& text) {
                            antwortKnoepfe << knopf;
                            meldungsTexte << text;
                            notiz(QString("  answer '%1' to \"%2\"").arg(knopf, text.left(90)));
                        }))
            return;
        if (test::druckwahlBeantworten(u.windows.form11(), wahlAusstehend_)) return;
        if (kartei.isVisible() && kartei.auswahlModus() && kartei.SSCommand[1]->isVisible())
            QTest::mouseClick(kartei.SSCommand[1], Qt::LeftButton);
    }

    // The walk's table of actions, the step taken and checked, and the model's view of it.
    static const std::vector<Aktion<Lauf>>& aktionen();
    static constexpr int kWirbelAnteil = 30;
    Fehler schritt(const Aktion<Lauf>& a, Wahl& z, std::optional<std::uint64_t> wirbel);
    QString zustand() const;

  private:
    bool wahlAusstehend_ = false; // the printer choice's OK is pressed next
    QTimer wache_;
};

// ---------------------------------------------------------------------------------------------
// The scramble: the program-wide state in force set as another window's step would leave it
// (the kind and files of another kind or family, its name index, a slot, the "new" mark, the
// card in use, the date stamp, the field buffer). A command acts on the record of the window it
// was pressed in, so no check may notice it.

QString verwirbeln(Lauf& l, std::uint64_t saat) {
    std::mt19937_64 rng(saat);
    const auto zahl = [&rng](int n) {
        return static_cast<int>(rng() % static_cast<std::uint64_t>(n));
    };
    store::Database& db = l.db;
    QStringList was;
    // The name index of a kind read last, as a look-up or a job leaves it.
    if (zahl(2) == 0) {
        const auto art = static_cast<std::int16_t>(1 + zahl(4));
        db.DB_ART = art;
        db.DATEIPFADE_SETZEN();
        if (QFile::exists(QString::fromStdString(db.DATEN_DATEI))) {
            l.u.windows.verbund().ablauf().INDEX_LESEN();
            was << QString("names of %1")
                       .arg(QFileInfo(QString::fromStdString(db.INDEX_DATEI)).fileName());
        }
    }
    // The kind and files in force: a kind's, perhaps of the other family or side.
    {
        const auto art = static_cast<std::int16_t>(1 + zahl(4));
        const std::int16_t tcm = db.TCM_OPTION, familie = db.DB_FAMILIE;
        const int andere = zahl(3);
        if (andere == 1) db.TCM_OPTION = static_cast<std::int16_t>(1 - tcm);
        if (andere == 2) db.DB_FAMILIE = static_cast<std::int16_t>(1 - familie);
        db.DATEINAMEN_SETZEN();
        db.DB_ART = art;
        db.DATEIPFADE_SETZEN();
        db.TCM_OPTION = tcm;
        db.DB_FAMILIE = familie;
        db.DATEINAMEN_SETZEN();
        was << QString("DB_ART %1 on %2")
                   .arg(art)
                   .arg(QFileInfo(QString::fromStdString(db.DATEN_DATEI)).fileName());
    }
    db.SATZ_NR = static_cast<std::int16_t>(zahl(12));
    db.NEUER_SATZ = static_cast<std::int16_t>(zahl(2));
    was << QString("SATZ_NR %1, NEUER_SATZ %2").arg(db.SATZ_NR).arg(db.NEUER_SATZ);
    if (zahl(2) == 0) {
        const bool krankheit = zahl(2) == 0;
        db.setKarteInGebrauch(krankheit);
        was << QString("card in use: %1").arg(krankheit ? "disease" : "library");
    }
    db.SATZ_STEMPEL = "01.01.80 WIRBEL  ";
    for (int k = 1; k <= store::BIB_FELDER; ++k)
        db.FELD[static_cast<std::size_t>(k)] = "WIRBEL " + std::to_string(k);
    was << "SATZ_STEMPEL, FELD";
    return "scramble: " + was.join(", ");
}

// ---------------------------------------------------------------------------------------------
// The table of actions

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
// The window made the active one, as a click into it does; false where it did not become so.
bool aktivieren(QWidget* fenster) {
    fenster->activateWindow();
    return QTest::qWaitForWindowActive(fenster, 1000);
}
void loslassen(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
}
template <typename T = platform::SSCommand> T* steuer(QWidget& fenster, const QString& name) {
    return fenster.findChild<T*>(name);
}

// A word to mark for a look-up into a kind: the first word of a name its file holds, or a word
// that no name holds.
QString nachschlagWort(Lauf& l, Wahl& z, int dbArt) {
    const Satzdatei* d = l.bestand.datei(l.dateiInKraft(dbArt));
    QStringList namen = d ? d->namen() : QStringList();
    namen.removeIf([](const QString& n) { return n.isEmpty() || n.startsWith('*'); });
    const QString wie = z.aus({"name", "name", "word", "none"});
    if (wie == "none" || namen.isEmpty()) return "Quarzsand";
    const QString name = z.aus(namen);
    return wie == "word" ? name.section(' ', 0, 0) : name;
}

const std::vector<Aktion<Lauf>>& Lauf::aktionen() {
    using L = Lauf;
    static const std::vector<Aktion<Lauf>> tabelle = {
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
                 l.w.zeigt[dbArt == 4 ? kKrankheit : kBibliothek] = {
                     Vorhersage::Neu, {l.dateiInKraft(dbArt)}, {}, false, false, false};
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
             l.w.fragt = l.pickerKarte();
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
             l.w.fragt = l.pickerKarte();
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
             if (knopf == "set switch") {
                 // The other side's record goes on the record card, its question asked first.
                 const int art = Bestand::art(l.pickerDatei);
                 l.w.fragt = kBibliothek;
                 if (art == 1 || art == 2)
                     l.w.zeigt[kBibliothek] = {
                         Vorhersage::Satz, {l.dateiInKraft(art, true)}, {}, false, false, false};
             }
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
             if (!aktivieren(fenster)) l.notiz("  (the window did not become active)");
             box->setFocus();
             if (!box->hasFocus()) l.notiz("  (the box has no focus)");
             if (ersetzen) box->setText("");
             box->setSelStart(0);
             tastenTippen(box, text);
             l.w.tippt = karteVon(l, fenster);
             l.w.box = box;
             l.w.text = text;
             l.w.verlassen = verlassen;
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
             Karte& m = l.karten[karte];
             // A card's command asks about its own card.
             l.w.fragt = karte;
             if (c == "speichern") l.w.schreibt = karte, l.w.wie = Wirkung::Speichern;
             if (c == "overwrite" || c.startsWith("überschreib"))
                 l.w.schreibt = karte, l.w.wie = Wirkung::Ueberschreiben;
             if (c == "entfernen") l.w.schreibt = karte, l.w.wie = Wirkung::Entfernen;
             if (c == "anlegen") {
                 l.w.zeigt[karte] = {Vorhersage::Neu, {m.datei}, {}, false, false, false};
                 l.w.neuAufKarte = true;
             }
             if (c == "neuwahl") l.w.pickerNeu = true;
             if (c == "hauptmenü") l.w.schliesst = true;
             // The way back of a look-up from the card: the record it began at. The first
             // button takes it under any caption, "&Abbrechen" of a search too.
             if ((c == "zurück" || c == "abbrechen") && m.herkunft && !m.vonKartei) {
                 l.w.zeigt[karte].was = Vorhersage::Zurueck;
                 l.w.fragt = karte;
                 // The picker lists the kind the look-up began in again.
                 l.w.pickerNeu = true;
             }
             // The record card's set switch (a drug's; recipes and medicines print there): the
             // record of the other side of the card's own, in the active family (a card of the
             // other family stays as it is).
             const bool umschalter = knopf == l.form3.knopf(9) || knopf == l.form4.knopf(5);
             if (umschalter && !c.contains("patrezept") && l.artDer(karte) == 1) {
                 l.w.fragt = kBibliothek;
                 const bool seite0 = l.karten[kBibliothek].datei.toUpper() == "DATV1.MED";
                 const QString ziel =
                     store::setFiles(l.db.TCM_OPTION, l.db.NUT_OPTION, seite0 ? 1 : 0).data1;
                 l.w.zeigt[kBibliothek] = {Vorhersage::Satz, {ziel}, {}, false, false, false};
             }
             // The hit steps of a search: a record of the library kinds; with the search screen
             // closed, of the card's own file.
             if (c.startsWith("weiter") || c == "<< zurück" || c == "merken" || c == "vergessen") {
                 l.w.fragt = kBibliothek;
                 l.w.sucht = true;
                 QStringList dateien = l.bibliotheksDateien();
                 if (!l.form5.isVisible() && !l.form6.isVisible()) dateien << m.datei;
                 l.w.zeigt[kBibliothek] = {Vorhersage::Satz, dateien, {}, false, false, false};
             }
             // The recipe-names command fills the recipe lines from the exchange files, as F6
             // and F7 do: an edit there is replaced on purpose.
             if (c == "< dt-lat >") {
                 l.w.fuellt = true;
                 for (int f = 8; f <= 18; ++f)
                     l.w.fuellFelder.push_back(f);
             }
             // The photo of the card's own record: named by box 2 of a drug (box 3 of a TCM
             // drug), box 1 of the other kinds.
             if (c == "foto") {
                 l.w.foto = karte;
                 const int art = l.artDer(karte);
                 const int box = art == 1 ? (m.datei == "DATV1.TCM" ? 3 : 2) : 1;
                 l.w.fotoName = karte == kKrankheit ? Lauf::text(l.form18.RichTextBox[1]).trimmed()
                                                    : Lauf::text(l.form3.box(box)).trimmed();
             }
             if (c.contains("drucken") || c.contains("patrezept")) {
                 static int nr = 0;
                 l.pdf = l.druckOrdner.filePath(QString("druck%1.pdf").arg(++nr));
                 l.w.pdf = l.pdf;
                 // A card's print names it; a prescription prints a finished medicine's
                 // fields 1 and 2, a recipe's lines (fields 8 to 18): each of them must show,
                 // by the first words of its box (the print sets amounts in a column of their
                 // own).
                 l.w.druckTexte = {l.kartenName(karte)};
                 if (c.contains("patrezept")) {
                     const bool arznei = l.artDer(karte) == 3;
                     l.w.druckTexte = {};
                     for (int k = arznei ? 1 : 8; k <= (arznei ? 2 : 18); ++k)
                         l.w.druckTexte
                             << Lauf::text(l.form3.box(k)).simplified().section(' ', 0, 1);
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
             l.w.f9 = taste == "F9";
             // F6 and F7 fill a new recipe's lines (fields 8 to 18); F9 sets the case of the
             // record card's fields 1 to 20, 24 to 26.
             for (int f = 1; f <= 26; ++f)
                 if (taste == "F9" ? f <= 20 || f >= 24 : f >= 8 && f <= 18)
                     l.w.fuellFelder.push_back(f);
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
             if (n == "Form3" || n == "Form4") l.w.schliesst = true, l.w.fragt = kBibliothek;
             if (n == "Form18") l.w.fragt = kKrankheit;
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
             const QString wort = inhalt.mid(anfang, ende - anfang);
             l.notiz(QString("mark '%1' in box %2 of Form3, \"Vollinformation\" into %3")
                         .arg(wort, QString::number(k), artName(ziel)));
             l.w.fragt = kBibliothek;
             l.w.nachschlagen[kBibliothek] = true;
             l.w.zeigt[kBibliothek] = {
                 Vorhersage::Satz, l.dateienDerKarte(ziel), wort, true, false, false};
             aktivieren(&l.form3);
             box->setFocus();
             box->select(
                 static_cast<int>(store::utf8ToCp1252(inhalt.left(anfang).toStdString()).size()),
                 static_cast<int>(store::utf8ToCp1252(wort.toStdString()).size()));
             emit box->mouseUp(Qt::LeftButton, 0, 0);
             emit l.form3.infoMenu()->aboutToShow();
             static const char* eintraege[] = {"", "mSuchDrog", "mSuchRez", "mSuchArzn"};
             l.form3.infoMenu()->entry(eintraege[ziel])->trigger();
         }},
        {"page 2 status line", 1, [](L& l) { return l.form4.isVisible(); },
         [](L& l, Wahl&) {
             l.notiz("click page 2's status line");
             l.w.status = true;
             aktivieren(&l.form4);
             QTest::mouseClick(l.form4.text5(), Qt::LeftButton);
         }},
        {"patient card", 1, [](L& l) { return l.u.form1().isVisible() && !l.kartei.isVisible(); },
         [](L& l, Wahl&) {
             l.notiz("Kartei");
             l.u.form1().menuAction("mKart")->trigger();
             (void)QTest::qWaitForWindowActive(&l.kartei, 1000);
         }},
        {"patient look-up", 2,
         [](L& l) { return l.kartei.isVisible() && !l.kartei.auswahlModus(); },
         [](L& l, Wahl& z) {
             const int ziel = z.aus({"1", "2", "3", "4"}).toInt();
             const QString wort = nachschlagWort(l, z, ziel);
             static const char* eintraege[] = {"", "mVollinfoDro", "mVollinfoRez", "mVollinfoArz",
                                               "mVollinfoKra"};
             l.notiz(QString("mark '%1' in the patient card's notes, \"%2\" > \"Vollinformation\"")
                         .arg(wort, artName(ziel)));
             const int karte = ziel == 4 ? kKrankheit : kBibliothek;
             l.w.fragt = karte;
             l.w.vonKartei = true;
             l.w.zeigt[karte] = {
                 Vorhersage::Satz, {l.dateiInKraft(ziel)}, wort, true, false, false};
             aktivieren(&l.kartei);
             const std::string notiz = store::utf8ToCp1252(" " + wort.toStdString());
             l.kartei.RichTextBox1->setText(notiz);
             l.kartei.RichTextBox1->setFocus();
             l.kartei.RichTextBox1->select(1, static_cast<int>(notiz.size()) - 1);
             emit l.kartei.RichTextBox1->mouseUp(Qt::LeftButton, 0, 0);
             l.kartei.mBearbeit->entry(eintraege[ziel])->trigger();
         }},
        {"search screen", 1, [](L& l) { return l.u.form1().isVisible() && !l.form5.isVisible(); },
         [](L& l, Wahl&) {
             l.notiz("Repertorium");
             l.u.form1().menuAction("mEntw")->trigger();
             (void)QTest::qWaitForWindowActive(&l.form5, 1000);
         }},
        {"search", 2, [](L& l) { return l.form5.isVisible(); },
         [](L& l, Wahl& z) {
             const QString begriff = z.aus({"Lamiaceae", "warm", "Magen", "Tee", "e", "Quarzsand"});
             const bool schnell = z.aus({"step", "quick"}) == "quick";
             l.notiz(QString("search screen: '%1', %2 search")
                         .arg(begriff, schnell ? "quick" : "step"));
             auto* box = steuer<QLineEdit>(l.form5, "Text1");
             auto* schnellKnopf = steuer(l.form5, "Command6");
             if (!box || !schnellKnopf) return;
             aktivieren(&l.form5);
             QTest::mouseClick(box, Qt::LeftButton);
             box->setText(begriff);
             if (schnell != schnellKnopf->caption().contains("Sequenz"))
                 QTest::mouseClick(schnellKnopf, Qt::LeftButton);
             l.w.fragt = kBibliothek;
             l.w.sucht = true;
             l.w.zeigt[kBibliothek] = {
                 Vorhersage::Satz, l.bibliotheksDateien(), {}, false, false, false};
             QTest::mouseClick(steuer(l.form5, "Command2"), Qt::LeftButton);
         }},
        {"list screen open", 1, [](L& l) { return l.form5.isVisible(); },
         [](L& l, Wahl&) {
             l.notiz("search screen: \"&Bearbeiten\"");
             l.w.fragt = kBibliothek;
             QTest::mouseClick(steuer(l.form5, "Command3"), Qt::LeftButton);
         }},
        {"list screen", 2, [](L& l) { return l.form6.isVisible(); },
         [](L& l, Wahl& z) {
             auto* liste1 = steuer<QListWidget>(l.form6, "List1");
             auto* liste2 = steuer<QListWidget>(l.form6, "List2");
             QStringList was = {"&Vollinformation", "&Vollinformation", "&Archivieren", "&Ergänzen",
                                "&Abbrechen"};
             if (liste2 && liste2->count() > 0)
                 was << "add from List2"
                     << "add from List2";
             const QString befehl = z.aus(was);
             l.w.fragt = kBibliothek;
             l.w.sucht = true;
             if (befehl == "add from List2") {
                 QStringList namen;
                 for (int i = 0; i < liste2->count(); ++i)
                     namen << liste2->item(i)->text().trimmed();
                 const auto treffer = liste2->findItems(z.aus(namen), Qt::MatchStartsWith);
                 if (treffer.isEmpty()) return;
                 QListWidgetItem* eintrag = treffer.front();
                 l.notiz(QString("list screen: add '%1' from the name list")
                             .arg(eintrag->text().trimmed()));
                 // Adding reads the record onto the record card (its edits offered first),
                 // looked up as a name is: a record whose names begin with it or hold it (the
                 // list may hold names of another database than the open one).
                 l.w.zeigt[kBibliothek] = {Vorhersage::Satz,
                                           l.bibliotheksDateien(),
                                           eintrag->text().trimmed(),
                                           true,
                                           false,
                                           false};
                 liste2->scrollToItem(eintrag);
                 const QPoint mitte = liste2->visualItemRect(eintrag).center();
                 QTest::mouseClick(liste2->viewport(), Qt::LeftButton, {}, mitte);
                 QTest::mouseDClick(liste2->viewport(), Qt::LeftButton, {}, mitte);
                 return;
             }
             if (befehl == "&Vollinformation" && liste1 && liste1->count() > 0) {
                 QStringList zeilen;
                 for (int i = 0; i < liste1->count(); ++i)
                     zeilen << QString::number(i);
                 const int zeile = z.aus(zeilen).toInt();
                 const QRect r = liste1->visualItemRect(liste1->item(zeile));
                 QTest::mouseClick(liste1->viewport(), Qt::LeftButton, {}, r.center());
                 auto* name = steuer<QLineEdit>(l.form6, "Text2");
                 const QString gewaehlt = name ? name->text().trimmed() : QString();
                 l.notiz(QString("list screen: row %1 '%2', \"&Vollinformation\"")
                             .arg(zeile)
                             .arg(gewaehlt));
                 l.w.zeigt[kBibliothek] = {
                     Vorhersage::Satz, l.bibliotheksDateien(), gewaehlt, true, false, false};
             } else if (befehl == "&Vollinformation" && liste2 && liste2->currentItem()) {
                 // With no row of the left list clicked, the right list's current row is looked
                 // up where it was used last; else the card stays as it is.
                 const QString rechts = liste2->currentItem()->text().trimmed();
                 l.notiz(
                     QString("list screen: \"&Vollinformation\" (name list at '%1')").arg(rechts));
                 if (!rechts.isEmpty())
                     l.w.zeigt[kBibliothek] = {
                         Vorhersage::Satz, l.bibliotheksDateien(), rechts, true, false, false};
             } else {
                 l.notiz(QString("list screen: \"%1\"").arg(befehl));
             }
             if (befehl == "&Archivieren")
                 l.w.zeigt[kBibliothek] = {
                     Vorhersage::Neu, {l.dateiInKraft(2)}, {}, false, false, true};
             static const std::map<QString, const char*> knoepfe = {
                 {"&Vollinformation", "Command6"},
                 {"&Archivieren", "Command4"},
                 {"&Ergänzen", "Command3"},
                 {"&Abbrechen", "Command1"}};
             if (auto* k = steuer(l.form6, knoepfe.at(befehl)))
                 QTest::mouseClick(k, Qt::LeftButton);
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
             QStringList steuerelemente;
             for (int n = 1; n <= 18; ++n)
                 steuerelemente << QString("panel %1").arg(n);
             for (int n = 1; n <= 3; ++n)
                 steuerelemente << QString("command %1").arg(n);
             const QString was = z.aus(steuerelemente);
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
        // The set switched under a shown card or an open picker: the setup's family option or
        // a set panel of the update window, each opened from the Toolbox where it is not open.
        {"set switch under a card", 2,
         [](L& l) {
             return l.u.form1().isVisible() && (l.bibliothekSichtbar() || l.form2.isVisible());
         },
         [](L& l, Wahl& z) {
             const QString wie = z.aus({"family option", "panel 17", "panel 18"});
             l.notiz(QString("with %1 shown: %2")
                         .arg(l.bibliothekSichtbar() ? "a card" : "the picker", wie));
             l.w.pickerNeu = true;
             emit l.u.form1().menuAction("mTool")->menu()->aboutToShow();
             if (wie == "family option") {
                 if (!l.u.form1().setupTabs().isVisible())
                     l.u.form1().menuAction("mDatSet")->trigger();
                 auto* check = l.u.form1().setupTabs().findChild<QCheckBox*>("Check28");
                 if (!check) return;
                 l.u.form1().setupTabs().setCurrentWidget(check->parentWidget());
                 QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
                 return;
             }
             if (!l.form19.isVisible()) l.u.form1().menuAction("mDatConv")->trigger();
             loslassen(l.form19.panel(wie.section(' ', 1).toInt()));
         }},
        // The setup's mask options and the family switch; the dialog is not modal, so a card
        // opened meanwhile stays shown over the switch.
        {"setup option", 1, [](L& l) { return l.u.form1().setupTabs().isVisible(); },
         [](L& l, Wahl& z) {
             const int box = z.aus({"13", "26", "29", "28", "28"}).toInt();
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
        pickerDatei_ = l.pickerDatei;
        l.beeps = l.u.services.beeps;
    }

    Fehler nachher() {
        // The picker's name opens its record on the card of the picker's kind.
        if (!l.w.oeffnet.isEmpty() && !pickerDatei_.isEmpty())
            l.w.zeigt[Bestand::art(pickerDatei_) == 4 ? kKrankheit : kBibliothek] = {
                Vorhersage::Satz, {pickerDatei_}, l.w.oeffnet, false, true, false};
        druckAbwarten();
        const Bestand neu = Bestand::lesen(l.u.daten.path());
        const Unterschied u = Unterschied::zwischen(l.bestand, neu);
        // The edits a step before left in their boxes are tested as this step leaves them or
        // hands them to its command; then the step's questions are the edited cards'.
        for (int k : {kBibliothek, kKrankheit})
            if (!(l.w.tippt == k && l.w.box && l.w.box == l.karten[k].offenBox))
                aenderungTesten(l.karten[k]);
        antwortenZuordnen();
        Fehler f = saetzePruefen(u, neu);
        if (!f) f = jobPruefen(neu);
        if (!f) {
            const QStringList gestalt = neu.gestalt();
            if (!gestalt.isEmpty()) f = {"zero record", gestalt.join("; ")};
        }
        if (!f) f = kartenNachfuehren(u, neu);
        if (!f) f = kartenartPruefen();
        if (!f) f = pickerPruefen(neu);
        if (!f) f = druckPruefen();
        if (!f) f = fotoPruefen();
        if (!f) f = statusPruefen(neu);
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

    // The change test of a box left (or handed to a command): an edit where its text is not the
    // record's as read; a text typed back to it is none.
    static void aenderungTesten(Karte& karte) {
        if (karte.offenFeld > 0 &&
            karte.offenText !=
                test::feldVergleich(karte.gelesen[static_cast<std::size_t>(karte.offenFeld)]))
            karte.bearbeitet = !karte.geschuetzt;
        karte.offenLeeren();
    }

    // The step's messages by card. Each save question ("... speichern?", or for a card without
    // a name "... Ihre Eingaben verwerfen?") begins the messages of one card's question. Where
    // the step's command asks one card they are its own. Else a question that names the kind
    // of its card ("Die Krankheitsbezeichnung ...") is that card's, and "Text wurde geändert"
    // goes to the cards as the program asks them: the record card first, each while the
    // change test found it edited and no answer ended that (a save that wrote, "Nein"); where
    // the model knows neither card edited, either may have been asked.
    void antwortenZuordnen() {
        std::vector<std::vector<std::pair<QString, QString>>> fragen;
        for (qsizetype i = 0; i < l.meldungsTexte.size() && i < l.antwortKnoepfe.size(); ++i) {
            const QString& t = l.meldungsTexte[i];
            if (t.contains("speichern?") || t.contains("verwerfen?")) fragen.emplace_back();
            if (!fragen.empty()) fragen.back().push_back({t, l.antwortKnoepfe[i]});
        }
        bool offen[2] = {l.karten[kBibliothek].bearbeitet, l.karten[kKrankheit].bearbeitet};
        for (int k : {kBibliothek, kKrankheit})
            ja_[k] = gesichert_[k] = verworfen_[k] = false;
        for (const auto& frage : fragen) {
            const QString& text = frage.front().first;
            const QString& antwort = frage.front().second;
            const bool speichern = text.contains("speichern?");
            // "Nein" to overwriting a namesake after "Ja": the save wrote nothing.
            const bool abgelehnt = std::any_of(frage.begin() + 1, frage.end(), [](const auto& m) {
                return m.first.contains("überschreiben?") && m.second == "&Nein";
            });
            std::vector<int> wer;
            if (l.w.fragt >= 0)
                wer = {l.w.fragt};
            else if (text.startsWith("Die Krankheitsbezeichnung"))
                wer = {kKrankheit};
            else if (!text.startsWith("Text wurde"))
                wer = {kBibliothek};
            else if (offen[kBibliothek] || offen[kKrankheit])
                wer = {offen[kBibliothek] ? kBibliothek : kKrankheit};
            else
                wer = {kBibliothek, kKrankheit};
            for (int k : wer) {
                const bool ja = speichern && antwort == "&Ja";
                ja_[k] = ja_[k] || ja;
                gesichert_[k] = gesichert_[k] || (ja && !abgelehnt);
                const bool weg =
                    (speichern && antwort == "&Nein") || (!speichern && antwort == "&Ja");
                verworfen_[k] = verworfen_[k] || weg;
                if (weg || (ja && !abgelehnt)) offen[k] = false;
            }
        }
    }

    // Every record that changed: the job's own, or the one save's of a card allowed to save.
    Fehler saetzePruefen(const Unterschied& u, const Bestand& neu) {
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
            if (const Fehler f = saveErlaubt(datei, aenderungen, neu); !!f) return f;
        }
        for (const QString& index : indexe) {
            bool paar = false;
            for (const auto& [datei, a] : daten)
                paar = paar || Bestand::indexZu(datei) == index;
            if (!paar) return {"foreign record", index + " changed without its data file"};
        }
        return {};
    }

    // The record a save of card k writes: the card's record as the model holds it; the delete
    // mark puts "*" before the name as read (a record read with the mark keeps the name its box
    // showed), cut to the width of the name field.
    store::Felder sollGeschrieben(int k, bool entfernen) const {
        store::Felder f = l.karten[k].soll;
        if (entfernen) {
            const QString& gelesen = l.karten[k].nameGelesen;
            const auto breite = static_cast<int>(k == kBibliothek ? store::bibFeld(1).width
                                                                  : store::krankheitFeld(1).width);
            const QString name = (test::geloescht(gelesen) ? name_[k] : "*" + gelesen).left(breite);
            f[1] = store::utf8ToCp1252(name.toStdString());
        }
        return f;
    }

    // Empty when the changed records of a data file are one save of a card: its own record, or
    // by a "Speichern" a slot the slot rule gives its name; every field as the card's record
    // holds it.
    Fehler saveErlaubt(const QString& datei, const std::vector<test::Aenderung>& aenderungen,
                       const Bestand& neu) {
        QStringList geaendert;
        for (const auto& a : aenderungen)
            geaendert << QString("record %1 '%2' -> '%3'").arg(a.satz).arg(a.vorher, a.nachher);
        const QString was = datei + ": " + geaendert.join(", ");
        if (aenderungen.size() != 1)
            return {"foreign record", "more than one record of a save: " + was};
        const test::Aenderung& a = aenderungen.front();
        for (int k : {kBibliothek, kKrankheit}) {
            const Karte& karte = l.karten[k];
            const bool befehl = l.w.schreibt == k;
            // A "Ja" to its own save question saves the card.
            if (!befehl && !ja_[k]) continue;
            if (karte.datei != datei) continue;
            const auto wie = befehl ? l.w.wie : Wirkung::Speichern;
            const bool entfernen =
                wie == Wirkung::Entfernen && !karte.plaetze.empty() && !karte.nameGelesen.isEmpty();
            const store::Felder soll = sollGeschrieben(k, entfernen);
            const QString name = vergleichsName(utf8(soll[1]));
            if (vergleichsName(a.nachher) != name || karte.verloren) continue;
            bool platz = karte.plaetze.count(a.satz) > 0;
            if (!platz && wie == Wirkung::Speichern) {
                const Satzdatei* alt = l.bestand.datei(datei);
                const bool angehaengt = alt && a.satz == alt->zahl() + 1;
                platz = angehaengt || test::geloescht(a.vorher) || vergleichsName(a.vorher) == name;
            }
            if (!platz) continue;
            // Every field as the card holds it (the store pads and trims).
            const store::Felder geschrieben = neu.datei(datei)->felder(a.satz);
            if (const int f = Lauf::abweichung(k, geschrieben, soll))
                return {"saved fields",
                        QString("%1 - the %2 card's record written with field %3 '%4', the card "
                                "holds '%5'")
                            .arg(was, kartenWort(k))
                            .arg(f)
                            .arg(Lauf::feldText(geschrieben, f), Lauf::feldText(soll, f))};
            gespeichert_[k] = a.satz;
            gespeicherteDatei_[k] = datei;
            return {};
        }
        QStringList karten;
        for (int k : {kBibliothek, kKrankheit})
            karten << QString("%1 card '%2' on %3 slot(s) %4%5")
                          .arg(kartenWort(k), utf8(l.karten[k].soll[1]),
                               l.karten[k].datei.isEmpty() ? "?" : l.karten[k].datei,
                               platzText(l.karten[k].plaetze),
                               l.karten[k].verloren ? " (lost by a job)" : "");
        return {"foreign record", QString("%1 - not a save of %2%3")
                                      .arg(was, karten.join(" or "),
                                           l.w.schreibt >= 0 || ja_[0] || ja_[1]
                                               ? ""
                                               : " (no save command or \"Ja\" in the step)")};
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

    // Whether a record's names hold what a step looked for: the picker's name (field 1, or 3 as
    // the other language lists it; the delete mark aside), a look-up's word in any of them.
    static bool traegt(int karte, const store::Felder& f, const Vorhersage& v) {
        if (v.name.isEmpty()) return true;
        const auto ohneMarke = [](QString n) {
            n = vergleichsName(n);
            return n.startsWith('*') ? n.mid(1) : n;
        };
        const QString gesucht = ohneMarke(v.name);
        std::vector<int> felder = {1, 3};
        if (v.enthaelt)
            felder =
                karte == kBibliothek ? std::vector<int>{1, 2, 3, 26} : std::vector<int>{1, 2, 3, 4};
        for (int k : felder) {
            const QString n = ohneMarke(utf8(f[static_cast<std::size_t>(k)]));
            if (v.enthaelt ? n.contains(gesucht) : n == gesucht) return true;
        }
        return false;
    }

    // Binds the model's card to a record of a file, as the file holds it.
    void binden(int k, const QString& datei, const std::set<int>& plaetze, const Bestand& neu) {
        Karte& karte = l.karten[k];
        karte.datei = datei;
        karte.plaetze = plaetze;
        karte.verloren = false;
        karte.bearbeitet = false;
        karte.box = nullptr;
        karte.getippt.clear();
        karte.offenLeeren();
        karte.geschuetzt = false;
        const Satzdatei* d = neu.datei(datei);
        if (plaetze.empty() || !d) {
            karte.nameGelesen.clear();
            karte.gelesen = karte.soll;
            return;
        }
        karte.nameGelesen = d->name(*plaetze.begin());
        karte.soll = d->felder(*plaetze.begin());
        karte.gelesen = karte.soll;
        // The maker's tag, put together from its codes as the program does.
        static const std::string marke = {86, 69, 76, 79, 82, 45, 72, 80};
        const int art = Bestand::art(datei);
        karte.geschuetzt = (art == 2 || art == 3) &&
                           store::toUpper(karte.soll[3]).find(marke) != std::string::npos;
    }
    // A new card of a file: its record as its mask shows it.
    void neuBinden(int k, const QString& datei) {
        binden(k, datei, {}, l.bestand);
        l.karten[k].soll = l.karten[k].gelesen = l.angezeigt(k);
    }

    // The records of files that a card shows, field by field, and that bear the name looked for.
    std::vector<std::pair<QString, std::set<int>>> gezeigteSaetze(int k, const Vorhersage& v,
                                                                  const Bestand& neu) const {
        std::vector<std::pair<QString, std::set<int>>> out;
        const store::Felder gezeigt = l.angezeigt(k);
        for (const QString& datei : v.dateien) {
            const Satzdatei* d = neu.datei(datei);
            if (!d) continue;
            std::set<int> plaetze;
            for (int n = 2; n <= std::min(d->zahl(), d->saetze()); ++n) {
                if (vergleichsName(d->name(n)) != vergleichsName(utf8(gezeigt[1]))) continue;
                const store::Felder f = d->felder(n);
                if (Lauf::abweichung(k, f, gezeigt) == 0 && traegt(k, f, v)) plaetze.insert(n);
            }
            if (!plaetze.empty()) out.push_back({datei, plaetze});
        }
        return out;
    }

    // The record the way back of a look-up returns to: the slot it began at while that bears its
    // name, else the first live record of the name; 0 where none does.
    static int rueckweg(const Herkunft& h, const Bestand& neu) {
        const Satzdatei* d = neu.datei(h.datei);
        if (!d || h.nameGelesen.isEmpty()) return 0;
        const QString name = vergleichsName(h.nameGelesen);
        const auto bei = [&](int n) {
            return n >= 2 && n <= std::min(d->zahl(), d->saetze()) &&
                   vergleichsName(d->name(n)) == name;
        };
        for (int n : h.plaetze)
            if (bei(n)) return n;
        for (int n = 2; n <= std::min(d->zahl(), d->saetze()); ++n)
            if (bei(n)) return n;
        return 0;
    }

    // What a step put on card k, as the step and the files say; empty when the card shows it.
    Fehler vorhersagePruefen(int k, const Bestand& neu, bool& gebunden) {
        Karte& karte = l.karten[k];
        const Vorhersage& v = l.w.zeigt[k];
        const bool geaendert = !sichtbar_[k] || l.anzeige(k) != anzeige_[k];
        const QString gezeigt = l.kartenName(k);
        switch (v.was) {
        case Vorhersage::Nichts:
            return {};
        case Vorhersage::Neu:
            // A card unchanged after a question kept its edits (an archive the answer stopped).
            if (v.fuellt && l.meldungen > 0 && !geaendert) return {};
            // An empty card (an archived list's lines the program fills); a card that still
            // shows a text kept its edits where the step asked.
            if (!gezeigt.isEmpty() ||
                (!v.fuellt && Lauf::abweichung(k, l.angezeigt(k), {}) != 0 && l.meldungen > 0))
                break;
            if (v.fuellt) {
                neuBinden(k, v.dateien.value(0));
            } else {
                binden(k, v.dateien.value(0), {}, neu);
                karte.soll = karte.gelesen = {};
                if (const int f = Lauf::abweichung(k, l.angezeigt(k), karte.soll))
                    return {"new card", QString("the new %1 card on %2 shows field %3 '%4'")
                                            .arg(kartenWort(k), v.dateien.value(0))
                                            .arg(f)
                                            .arg(Lauf::feldText(l.angezeigt(k), f))};
            }
            gebunden = true;
            return {};
        case Vorhersage::Zurueck: {
            if (!karte.herkunft) return {};
            // A card unchanged after a question kept its edits: it did not go back (a new card
            // without a name looks the same as one).
            if (l.meldungen > 0 && !geaendert) return {};
            const Herkunft h = *karte.herkunft;
            if (h.plaetze.empty() && gezeigt.isEmpty()) {
                binden(k, h.datei, {}, neu);
                karte.soll = karte.gelesen = {};
                gebunden = true;
                return {};
            }
            const int n = rueckweg(h, neu);
            const Satzdatei* d = neu.datei(h.datei);
            if (n >= 2 && d && Lauf::abweichung(k, d->felder(n), l.angezeigt(k)) == 0) {
                binden(k, h.datei, {n}, neu);
                gebunden = true;
                return {};
            }
            if (n == 0 && gezeigt.isEmpty() && l.meldungen > 0) { // gone from its files: said so
                binden(k, h.datei, {}, neu);
                karte.soll = karte.gelesen = {};
                gebunden = true;
                return {};
            }
            if (l.meldungen > 0 && !geaendert) return {}; // the card kept its edits
            return {"way back",
                    QString("back from the look-up the %1 card shows '%2'; its way back is %3 "
                            "record %4 '%5'")
                        .arg(kartenWort(k), gezeigt, h.datei)
                        .arg(n)
                        .arg(h.nameGelesen)};
        }
        case Vorhersage::Satz: {
            const auto saetze = gezeigteSaetze(k, v, neu);
            if (!saetze.empty()) {
                binden(k, saetze.front().first, saetze.front().second, neu);
                gebunden = true;
                return {};
            }
            if (v.neuErlaubt && vergleichsName(gezeigt) == vergleichsName(v.name) &&
                !v.dateien.isEmpty()) {
                std::set<int> plaetze;
                if (const Satzdatei* d = neu.datei(v.dateien.front()))
                    for (int n = 2; n <= std::min(d->zahl(), d->saetze()); ++n)
                        if (traegt(k, d->felder(n), v)) plaetze.insert(n);
                if (plaetze.empty()) {
                    neuBinden(k, v.dateien.front());
                    gebunden = true;
                    return {};
                }
            }
            break;
        }
        }
        // Not what the step puts there: where the step asked or told something, it may not have
        // run (the card kept its edits, nothing was found), and the card shows its own record
        // still; else it shows another record.
        if (!geaendert) return {};
        if (l.meldungen > 0) {
            const store::Felder f = l.angezeigt(k);
            const Satzdatei* d = neu.datei(karte.datei);
            if (Lauf::abweichung(k, f, karte.soll) == 0 || gezeigt.isEmpty() ||
                (d && !karte.plaetze.empty() &&
                 Lauf::abweichung(k, f, d->felder(*karte.plaetze.begin())) == 0))
                return {};
        }
        return {"open", QString("the %1 card shows '%2' (%3), which is not %4 of %5")
                            .arg(kartenWort(k), gezeigt, l.anzeige(k).left(80).replace('\x1f', '|'),
                                 v.was == Vorhersage::Neu ? QString("a new card")
                                 : v.name.isEmpty()       ? QString("a record")
                                                          : "a record named '" + v.name + "'",
                                 v.dateien.join("/"))};
    }

    // The cards' records after the step: saved, opened, made new, looked up, found again after a
    // job; the edits and fills they hold; and what they show, which must be that record.
    Fehler kartenNachfuehren(const Unterschied& u, const Bestand& neu) {
        const std::set<QString> geaendert = u.dateien();
        for (int k : {kBibliothek, kKrankheit}) {
            Karte& karte = l.karten[k];
            const Wirkung& w = l.w;
            const bool warBearbeitet = karte.bearbeitet;
            bool gebunden = false;
            // A "Ja" to the save question of a job saves the card before the job rewrites the
            // card's file: the card's record is the saved one, found after the job where the one
            // record of its name holds its fields. Where the job put other files under the
            // card's names (the update window's exchange), the saved record went with the files
            // it replaced: the card holds it, with no edit. A save that wrote nothing (an
            // overwrite of a namesake refused) stops the job and keeps the card as it was.
            bool frischGespeichert = false;
            if (gespeichert_[k] <= 0 && w.job && karte.bearbeitet && !karte.datei.isEmpty() &&
                this->jobDatei(karte.datei) && gesichert_[k] && geaendert.count(karte.datei)) {
                karte.gelesen = karte.soll;
                karte.nameGelesen = utf8(test::feldVergleich(karte.soll[1]));
                karte.bearbeitet = false;
                karte.offenLeeren();
                frischGespeichert = true;
            }
            bool jobDatei = false;
            if (gespeichert_[k] <= 0 && !karte.datei.isEmpty() && geaendert.count(karte.datei) &&
                w.job && (!karte.plaetze.empty() || karte.verloren || frischGespeichert)) {
                // The job rewrote its file: the record is the one live record of its name where
                // that record is still the one the card read or last saved; else the card's
                // writes are refused until a job brings its record back.
                jobDatei = true;
                karte.plaetze = neu.plaetze(karte.datei, karte.nameGelesen);
                const Satzdatei* d = neu.datei(karte.datei);
                karte.verloren =
                    karte.plaetze.size() != 1 || !d ||
                    Lauf::abweichung(k, d->felder(*karte.plaetze.begin()), karte.gelesen) != 0;
                if (frischGespeichert && !karte.verloren) {
                    gespeichert_[k] = *karte.plaetze.begin();
                    gespeicherteDatei_[k] = karte.datei;
                }
            }
            if (gespeichert_[k] > 0) binden(k, gespeicherteDatei_[k], {gespeichert_[k]}, neu);
            // The edit typed, and the fields a fill of the program wrote: as the boxes show them.
            // The typed box is tested when it is left; typing that the box refuses (a card of
            // the search's hits) changes nothing.
            if (w.tippt == k && w.box) {
                if (const int f = l.feldVon(w.box)) {
                    std::string& feld = karte.soll[static_cast<std::size_t>(f)];
                    const std::string getippt = test::feldVergleich(w.box->text());
                    if (getippt != test::feldVergleich(feld) || w.box == karte.offenBox) {
                        karte.offenBox = w.box;
                        karte.offenFeld = f;
                        karte.offenText = getippt;
                    }
                    feld = getippt;
                    if (w.verlassen) aenderungTesten(karte);
                }
            }
            // F9 marks the card edited where its clean-up changed a field away from the record
            // as read, so that leaving asks before the clean-up goes.
            if (k == kBibliothek && l.sichtbar(k)) {
                const store::Felder gezeigt = l.angezeigt(k);
                for (int f : w.fuellFelder) {
                    const auto i = static_cast<std::size_t>(f);
                    if (w.f9 && gezeigt[i] != test::feldVergleich(karte.soll[i]) &&
                        gezeigt[i] != test::feldVergleich(karte.gelesen[i]))
                        karte.bearbeitet = !karte.geschuetzt;
                    karte.soll[i] = gezeigt[i];
                }
            }
            // What the step put on the card (after a save its question asked for).
            const Karte vorSchritt = karte;
            if (l.sichtbar(k)) {
                if (const Fehler f = vorhersagePruefen(k, neu, gebunden); !!f) return f;
                if (gebunden && l.w.nachschlagen[k]) {
                    karte.herkunft =
                        Herkunft{vorSchritt.datei, vorSchritt.plaetze, vorSchritt.nameGelesen};
                    karte.vonKartei = false;
                } else if (!gebunden && l.w.nachschlagen[k] && nichtGefunden()) {
                    // A look-up from the card that found nothing leaves the card as it is, but
                    // with no way back: "Zurück" then leaves as without a look-up.
                    karte.herkunft.reset();
                } else if (gebunden && l.w.zeigt[k].was == Vorhersage::Zurueck) {
                    karte.herkunft.reset();
                } else if (gebunden && l.w.vonKartei) {
                    karte.vonKartei = true;
                    karte.herkunft.reset();
                } else if (gebunden && gespeichert_[k] <= 0 && !w.neuAufKarte && !w.sucht) {
                    // Another record opened: no way back to the patient card. The way back of
                    // a look-up stands until it is taken or the card is closed, whatever the
                    // card shows meanwhile (the picker's records too).
                    karte.vonKartei = false;
                }
            }
            // The card's own close ends every way back.
            if (w.schliesst && !l.sichtbar(k)) {
                karte.herkunft.reset();
                karte.vonKartei = false;
            }
            // An edit goes with a question only: a card filled anew over it. (A card hidden with
            // its edit keeps it; the step that fills it asks.)
            if (warBearbeitet && gespeichert_[k] <= 0 && l.meldungen == 0 && gebunden)
                return {"edit dropped",
                        QString("the %1 card's edit is gone without a question: the card is "
                                "filled with '%2'")
                            .arg(kartenWort(k), l.kartenName(k))};
            // A question answered so that the edits go ("Nein" to saving them, "Ja" to
            // dropping those of a card without a name) ends them: nothing asks again.
            if (verworfen_[k]) karte.bearbeitet = false;
            // "Ja" to dropping the edits of this card, which has no name: a card never saved
            // shows nothing then (one read shows its record as filed, which the check below
            // allows after a question).
            if (eingabenVerworfen(k) && karte.plaetze.empty() && !gebunden) karte.soll = {};
            // Else the card shows its record as the model holds it.
            if (!gebunden && l.sichtbar(k)) {
                if (const Fehler f = gleichPruefen(k, neu, jobDatei); !!f) return f;
            }
            if (const Fehler f = eingabePruefen(k); !!f) return f;
        }
        return {};
    }

    // Whether the step said that the record looked for was not found.
    bool nichtGefunden() const {
        return std::any_of(l.meldungsTexte.begin(), l.meldungsTexte.end(),
                           [](const QString& t) { return t.contains("nicht gefunden"); });
    }

    // Whether the step answered "Ja" to dropping the edits of card k, which had no name; the
    // question names the disease card's name field, or the record card's.
    bool eingabenVerworfen(int k) const {
        for (qsizetype i = 0; i < l.meldungsTexte.size() && i < l.antwortKnoepfe.size(); ++i) {
            const QString& t = l.meldungsTexte[i];
            if (t.contains("Ihre Eingaben verwerfen?") && l.antwortKnoepfe[i] == "&Ja" &&
                t.startsWith("Die Krankheitsbezeichnung") == (k == kKrankheit))
                return true;
        }
        return false;
    }

    // A shown card that no step filled anew shows the record as the model holds it; it may show
    // its record as its file holds it where a question dropped the edits, a job rewrote the file,
    // or it comes back after it was hidden.
    Fehler gleichPruefen(int k, const Bestand& neu, bool jobDatei) {
        Karte& karte = l.karten[k];
        const store::Felder gezeigt = l.angezeigt(k);
        const int f = Lauf::abweichung(k, gezeigt, karte.soll);
        if (f == 0) return {};
        const Satzdatei* d = neu.datei(karte.datei);
        const bool alsGelesen =
            d && !karte.plaetze.empty() &&
            Lauf::abweichung(k, gezeigt, d->felder(*karte.plaetze.begin())) == 0;
        if (alsGelesen && (l.meldungen > 0 || jobDatei || !sichtbar_[k])) {
            karte.soll = karte.gelesen = gezeigt;
            karte.bearbeitet = false;
            karte.offenLeeren();
            return {};
        }
        return {"card record",
                QString("the %1 card (%2 record %3 '%4') shows field %5 '%6', its record as "
                        "read, typed and filled holds '%7'")
                    .arg(kartenWort(k), karte.datei.isEmpty() ? "?" : karte.datei,
                         platzText(karte.plaetze), karte.nameGelesen)
                    .arg(f)
                    .arg(Lauf::feldText(gezeigt, f), Lauf::feldText(karte.soll, f))};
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
        // Typing into a record with the maker's tag is no edit: it is neither saved nor asked
        // about, and the next record replaces it.
        if (w.tippt == k && w.box && haelt(w.box, w.text) && !karte.geschuetzt) {
            karte.box = w.box;
            karte.getippt = w.text;
        }
        return {};
    }

    // The name column a picker lists a file in, by the set the file belongs to, whatever set is
    // active: the Latin names (field 3) of the HOM single remedies, field 1 of every other file.
    // The walk never turns a list's language, and the first column is every set's own.
    static int spalte(const QString& datei) {
        return datei.compare("DATV1.HOM", Qt::CaseInsensitive) == 0 ? 3 : 1;
    }

    // A shown picker lists the names of the file it shows, in the name column of that file's
    // set: the file found by its list where it opened or turned, and that file's names as they
    // are now afterwards.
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
                QStringList namen = d.namen(spalte(name));
                namen.sort();
                if (namen != liste) continue;
                if (gefunden.isEmpty() || Bestand::art(name) == l.w.pickerArt) gefunden = name;
            }
            if (gefunden.isEmpty())
                return {"picker",
                        QString("the picker \"%1\" lists %2 names (%3...) of no record file in "
                                "its set's name column")
                            .arg(l.form2.windowTitle())
                            .arg(liste.size())
                            .arg(liste.mid(0, 4).join(", "))};
            l.pickerDatei = gefunden;
            return {};
        }
        const Satzdatei* d = neu.datei(l.pickerDatei);
        QStringList namen = d ? d->namen(spalte(l.pickerDatei)) : QStringList();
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

    // A print pressed writes its PDF (the printer choice takes the PDF row) or says why not.
    void druckAbwarten() {
        if (l.w.pdf.isEmpty()) return;
        (void)QTest::qWaitFor(
            [this] {
                return QFile::exists(l.w.pdf) || l.meldungen > 0 || l.u.services.beeps > l.beeps;
            },
            3000);
    }

    // A print holds the name of the card it was pressed on; one that wrote nothing said why.
    Fehler druckPruefen() {
        if (l.w.pdf.isEmpty()) return {};
        if (!QFile::exists(l.w.pdf)) {
            if (l.meldungen > 0 || l.u.services.beeps > l.beeps) return {};
            return {"print", QString("the print of the card '%1' wrote no PDF and said nothing")
                                 .arg(l.w.druckTexte.join("' / '"))};
        }
        if (l.w.druckTexte.isEmpty()) return {};
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
        QProcess p;
        p.start("pdftotext", {l.w.pdf, "-"});
        p.waitForFinished(30000);
        // Ligatures the PDF font set ("ﬂ") read as their letters.
        const QString text = QString::fromUtf8(p.readAllStandardOutput())
                                 .normalized(QString::NormalizationForm_KC)
                                 .simplified();
        // Word by word: the print lays a line's words out in columns of its own.
        const QStringList woerter = text.split(' ', Qt::SkipEmptyParts);
        const auto gedruckt = [&](const QString& wort) {
            return std::any_of(woerter.begin(), woerter.end(), [&](const QString& w) {
                return w.compare(wort, Qt::CaseInsensitive) == 0;
            });
        };
        for (const QString& t : l.w.druckTexte) {
            if (text.contains(t.simplified(), Qt::CaseInsensitive)) continue;
            const QStringList teile = t.simplified().split(' ', Qt::SkipEmptyParts);
            if (!std::all_of(teile.begin(), teile.end(), gedruckt))
                return {"print", QString("the print of the card '%1' lacks '%2': \"%3...\"")
                                     .arg(l.w.druckTexte.join("' / '"), t, text.left(160))};
        }
        return {};
    }

    // A shown record card is titled and laid out for the kind and set of the file its record is
    // from (as the model knows it): both pages' captions name them, and page 1 of a drug card
    // shows the captions by which that set's drug mask differs from the others.
    Fehler kartenartPruefen() {
        const Karte& karte = l.karten[kBibliothek];
        if (!l.bibliothekSichtbar() || karte.datei.isEmpty()) return {};
        // The card titles of a file's kind in each set it belongs to.
        static const std::map<QString, QStringList> titel = {
            {"DATV1.MED", {"PHYTO-DROGEN-BIBLIOTHEK", "AYURVEDA-DROGEN-BIBLIOTHEK"}},
            {"DATV1.HOM", {"HOM-EINZELMITTEL-BIBLIOTHEK"}},
            {"DATV1.TCM", {"TCM-DROGEN-BIBLIOTHEK"}},
            {"DATV1.NUT", {"NUTRIMENTE-BIBLIOTHEK"}},
            {"DATV2.MED", {"PHYTO-REZEPTUR-BIBLIOTHEK", "REZEPTUR-BIBLIOTHEK"}},
            {"DATV2.HOM", {"HOM-KOMPLEXMITTEL-BIBLIOTHEK"}},
            {"DATV2.TCM", {"TCM-REZEPTUR-BIBLIOTHEK"}},
            {"DATV3.MED", {"ARZNEIMITTEL-BIBLIOTHEK"}},
        };
        const auto it = titel.find(karte.datei.toUpper());
        if (it == titel.end()) return {};
        for (QWidget* seite : {static_cast<QWidget*>(&l.form3), static_cast<QWidget*>(&l.form4)}) {
            const QStringList woerter = seite->windowTitle().split(' ', Qt::SkipEmptyParts);
            if (std::none_of(it->second.begin(), it->second.end(),
                             [&](const QString& t) { return woerter.contains(t); }))
                return {"card kind", QString("%1 of a record of %2 is titled '%3'")
                                         .arg(seite->objectName(), karte.datei,
                                              seite->windowTitle().simplified())};
        }
        if (Bestand::art(karte.datei) != 1) return {};
        // The drug masks by set: PHYTO and AYURVEDA share one.
        float zoom = l.u.program.layout.ZOOM_FAKTOR;
        const settings::Options& o = l.u.program.options;
        const std::map<QString, cards::masks::MaskPlan> masken = {
            {"DATV1.MED", cards::masks::MASKE_DROGEN_FARBIG(o, zoom)},
            {"DATV1.HOM", cards::masks::MASKE_HOM_FARBIG(o, zoom)},
            {"DATV1.TCM", cards::masks::MASKE_TCM_FARBIG(o, zoom)},
            {"DATV1.NUT", cards::masks::MASKE_NUTRIMENT_FARBIG(o, zoom)},
        };
        const auto soll = masken.find(karte.datei.toUpper());
        if (soll == masken.end()) return {};
        for (int k = 1; k <= cards::masks::kLabels; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const std::optional<std::string>& caption = soll->second.Label[i].Caption;
            if (!caption || !soll->second.Label[i].Visible.value_or(true)) continue;
            // A caption by which the file's mask differs from every other drug mask.
            bool eigen = true;
            for (const auto& [datei, plan] : masken)
                if (datei != soll->first && plan.Label[i].Caption == caption) eigen = false;
            const platform::Label* ist = l.form3.label(k);
            if (eigen && ist->isVisibleTo(&l.form3) &&
                ist->text().trimmed() != QString::fromStdString(*caption).trimmed())
                return {"card kind", QString("page 1 of a record of %1 shows Label%2 '%3' where "
                                             "its mask says '%4'")
                                         .arg(karte.datei)
                                         .arg(k)
                                         .arg(ist->text().trimmed(),
                                              QString::fromStdString(*caption).trimmed())};
        }
        return {};
    }

    // "&Foto" looks for the photo its card's own record names: a missing one is named so.
    Fehler fotoPruefen() {
        if (l.w.foto < 0) return {};
        static const QString anfang = "Die Datei '";
        for (const QString& m : l.meldungsTexte) {
            if (!m.startsWith(anfang)) continue;
            const QString name = m.mid(anfang.size()).section('\'', 0, 0);
            if (name.trimmed() != l.w.fotoName)
                return {"photo", QString("\"&Foto\" on the %1 card looked for '%2', its record "
                                         "names '%3'")
                                     .arg(kartenWort(l.w.foto), name, l.w.fotoName)};
        }
        return {};
    }

    // Page 2's status line clicked tells the date its card's own record was last saved, as its
    // file holds it.
    Fehler statusPruefen(const Bestand& neu) {
        if (!l.w.status || !l.form4.isVisible()) return {};
        const Karte& karte = l.karten[kBibliothek];
        const Satzdatei* d = neu.datei(karte.datei);
        if (!d || karte.plaetze.empty() || karte.verloren) return {};
        std::set<QString> daten;
        for (int n : karte.plaetze)
            daten.insert(d->stempel(n));
        if (daten.size() != 1) return {};
        const QString soll = "Text überarbeitet am " + *daten.begin();
        const QString gezeigt = l.form4.text5()->text();
        if (gezeigt.trimmed() == soll.trimmed()) return {};
        return {"status line",
                QString("page 2's status line of %1 record %2 '%3' shows \"%4\", "
                        "the file \"%5\"")
                    .arg(karte.datei, platzText(karte.plaetze), karte.nameGelesen, gezeigt, soll)};
    }

    Lauf& l;
    QString name_[2], anzeige_[2];
    bool sichtbar_[2] = {false, false};
    bool pickerSichtbar_ = false;
    QString pickerTitel_;
    QString pickerDatei_;
    int gespeichert_[2] = {-1, -1};
    QString gespeicherteDatei_[2];
    // By card: a "Ja" to its save question; that save not refused; its edits dropped.
    bool ja_[2] = {false, false};
    bool gesichert_[2] = {false, false};
    bool verworfen_[2] = {false, false};
};

// ---------------------------------------------------------------------------------------------
// A step taken and checked

Fehler Lauf::schritt(const Aktion<Lauf>& a, Wahl& z, std::optional<std::uint64_t> wirbel) {
    wahl = &z;
    w = {};
    meldungen = 0;
    antwortKnoepfe.clear();
    meldungsTexte.clear();
    protokoll.clear();
    Pruefung p(*this);
    p.vorher();
    if (wirbel) notiz(verwirbeln(*this, *wirbel));
    a.tun(*this, z);
    for (int n = 0; n < 3; ++n)
        QCoreApplication::processEvents();
    wahl = nullptr;
    return p.nachher();
}

QString Lauf::zustand() const {
    QString t = QString("\n     [picker %1 '%2' on %3: %4 names]")
                    .arg(form2.isVisible() ? "shown" : "hidden", form2.windowTitle(), pickerDatei)
                    .arg(form2.List1->count());
    for (int k : {kBibliothek, kKrankheit}) {
        const Karte& m = karten[k];
        QStringList plaetze;
        for (int n : m.plaetze)
            plaetze << QString::number(n);
        t += QString("\n     [%1 card %2: %3 record %4 '%5'%6%7]")
                 .arg(kartenWort(k), sichtbar(k) ? "shown" : "hidden", m.datei, plaetze.join('/'),
                      m.nameGelesen, m.bearbeitet ? ", edited" : "",
                      m.herkunft ? ", looked up" : "");
    }
    return t;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<velorin::test::Schritt>)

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
        QTest::newRow("a name opened from a picker the update window switched under")
            << std::vector<Schritt>{
                   {"menu", {"mDrogBearb"}},
                   {"set switch under a card", {"panel 18"}, {"OK"}},
                   {"picker name", {"existing", "Ringelblume"}},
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
        QTest::newRow("dropped edits of a card without a name, then named and saved")
            << std::vector<Schritt>{
                   {"menu", {"mRezAnleg"}},
                   {"type", {"Form3", "14", "m75", "left", "replace"}},
                   {"toolbox", {"mDatConv"}, {"&Ja"}},
                   {"type", {"Form3", "1", "Testrezept", "left", "replace"}},
                   {"card button", {"Form3", "&Speichern"}},
               };
        QTest::newRow("the recipe names filled over an edited recipe line") << std::vector<Schritt>{
            {"menu", {"mRezAnleg"}},
            {"type", {"Form3", "18", "Erste", "left", "insert"}},
            {"card button", {"Form3", "< dt-lat >"}},
        };
        QTest::newRow("a disease looked up from the patient card, edited and saved")
            << std::vector<Schritt>{
                   {"patient card"},
                   {"patient look-up", {"4", "name", "Gastritis"}},
                   {"type", {"Form18", "5", "Zweite", "left", "insert"}},
                   {"card button", {"Form18", "&Speichern"}},
               };
        QTest::newRow("page 2's status line after a save, the state in force scrambled")
            << std::vector<Schritt>{
                   {"menu", {"mDrogBearb"}},
                   {"picker row", {"Kamille"}},
                   {"type", {"Form3", "7", "Erste", "left", "insert"}},
                   {"card button", {"Form3", "&Speichern"}},
                   {"card button", {"Form3", "< Page >"}},
                   {"page 2 status line", {}, {}, 0, true},
               };
        QTest::newRow("the prescription of a recipe card kept by Nein") << std::vector<Schritt>{
            {"menu", {"mRezAnleg"}},
            {"type", {"Form3", "6", "Erste", "not left", "replace"}},
            {"menu", {"mArznAnleg"}, {"&Nein"}},
            {"type", {"Form3", "1", " m75", "not left", "replace"}},
            {"card button", {"Form3", "PatRezept"}, {"&Ja"}},
        };
        // A box typed back to the record as read before it is left is no edit: nothing asks.
        QTest::newRow("a box typed back to the saved text, the card filled anew")
            << std::vector<Schritt>{
                   {"menu", {"mKrankBearb"}},
                   {"picker row", {"Bronchitis"}},
                   {"type",
                    {"Form18", "2", "Zweite", "not left", "replace"},
                    {},
                    17768522352964168684ULL,
                    true},
                   {"card button", {"Form18", "&Neuwahl"}, {"&Ja"}},
                   {"type", {"Form18", "2", "Erste", "not left", "replace"}},
                   {"type", {"Form18", "2", "Zweite", "left", "replace"}},
                   {"close box", {"Form18"}},
                   {"menu", {"mKrankAnleg"}, {}, 16548477765141814654ULL, true},
               };
        QTest::newRow("a name typed back to the one read, another record opened")
            << std::vector<Schritt>{
                   {"menu", {"mDrogBearb"}, {}, 9164806070910427706ULL, true},
                   {"set switch under a card", {"panel 18"}, {"OK"}},
                   {"picker name", {"deleted", "*Huflattich"}},
                   {"card button", {"Form3", "&TCM"}},
                   {"close box", {"Form19"}},
                   {"type", {"Form3", "1", "name of another", "Fang Feng", "not left", "replace"}},
                   {"type", {"Form3", "1", "name of another", "Dang Gui", "left", "replace"}},
                   {"menu", {"mRezBearb"}},
                   {"picker name",
                    {"existing", "*Ma Huang Tang"},
                    {},
                    14324727113966939285ULL,
                    true},
               };
        // "Ja" to a job's save question whose save then declines to overwrite a namesake
        // writes nothing: the job stops and the card keeps its edits.
        QTest::newRow("a job's save refused over a namesake") << std::vector<Schritt>{
            {"menu", {"mRezAnleg"}},
            {"type", {"Form3", "14", " m75", "not left", "replace"}},
            {"set switch under a card", {"panel 17"}, {"&Ja", "OK"}, 11406635689248665788ULL, true},
            {"type", {"Form3", "1", "name of another", "Triphala", "not left", "replace"}},
            {"convert window", {"panel 1"}, {"&Ja", "&Nein"}, 4316663874170473110ULL, true},
        };
        // One step asks both cards, the record card first: its "Nein" and the disease card's
        // "Ja" are each its own.
        QTest::newRow("a job asking both cards, Nein then Ja") << std::vector<Schritt>{
            {"patient card"},
            {"patient look-up", {"4", "name", "Prellung"}},
            {"patient look-up", {"2", "none"}, {"OK"}},
            {"close box", {"Form18"}},
            {"menu", {"mRezAnleg"}},
            {"set switch under a card", {"panel 17"}, {"OK"}, 6888108642687113925ULL, true},
            {"patient look-up", {"4", "name", "Bronchitis"}},
            {"patient look-up", {"1", "name", "Thymian"}},
            {"card button", {"Form3", "&Zurück"}},
            {"type", {"Form18", "6", " m75", "not left", "replace"}},
            {"patient look-up", {"1", "name", "Shatavari"}},
            {"type", {"Form3", "5", "Zweite", "left", "replace"}, {}, 4665289854143716830ULL, true},
            {"convert window", {"panel 5"}, {"&Nein", "&Ja", "OK"}},
        };
        // "&Weiter >>" on a card still in search mode after its search screen was closed:
        // the next hit is read from the card's own files, not from those another step left in
        // force.
        QTest::newRow("a hit step after the search screen closed, other files in force")
            << std::vector<Schritt>{
                   {"patient card", {}, {}, 11387556794076667730ULL, true},
                   {"patient look-up",
                    {"3", "name", "Hyperilux 425 mg Kapseln"},
                    {},
                    9165823566169265580ULL,
                    true},
                   {"patient look-up", {"1", "none"}, {"OK"}, 6081266264879520581ULL, true},
                   {"card button", {"Form3", "&Hauptmenü"}, {}, 6098592724184473759ULL, true},
                   {"search screen", {}, {}, 3098046502350911877ULL, true},
                   {"search", {"e", "quick"}, {"OK"}, 5438029808519656071ULL, true},
                   {"close box", {"Form3"}, {}, 15848657973105383282ULL, true},
                   {"patient look-up",
                    {"1", "name", "Johanniskraut"},
                    {},
                    1820414381563987691ULL,
                    true},
                   {"type",
                    {"Form3", "22", "name of another", "Thymian", "not left", "insert"},
                    {},
                    14511992769904615788ULL,
                    true},
                   {"toolbox", {"mIndexDrog"}, {"&Ja", "OK"}, 8792491187849427027ULL, true},
                   {"card button", {"Form3", "&Weiter >>"}, {}, 15018668608524111703ULL, true},
               };
        // The same after a quick search in the AYURVEDA drugs: a recipe opened from the patient
        // card steps on from its own record in its own file, and with no further hit shows it
        // again, not the slot the drugs' search would go on from.
        QTest::newRow("a hit step in the card's own file after another file's quick search")
            << std::vector<Schritt>{
                   {"menu", {"mDrogBearb"}, {}, 10494115866012184992ULL, true},
                   {"patient card", {}, {}, 9367410765547271878ULL, true},
                   {"picker name", {"deleted", "*Huflattich"}, {}, 9030314597651001404ULL, true},
                   {"key", {"Form3", "F9"}, {}, 3930906704001888533ULL, true},
                   {"look-up", {"21", "2"}, {"&Ja", "OK"}, 3816923392114585304ULL, true},
                   {"card button", {"Form3", "&Hauptmenü"}, {}, 16233072032631129441ULL, true},
                   {"toolbox", {"mIndexKrank"}, {"OK"}, 238046071485745065ULL, true},
                   {"search screen", {}, {}, 4982365754405872106ULL, true},
                   {"search", {"Magen", "quick"}, {"OK"}, 3827520866457630098ULL, true},
                   {"card button", {"Form3", "&TCM"}, {}, 18354646513904593894ULL, true},
                   {"close box", {"Form3"}, {}, 16698794719464568280ULL, true},
                   {"patient look-up",
                    {"2", "name", "Xiao Yao San"},
                    {},
                    3339936800685633500ULL,
                    true},
                   {"card button", {"Form3", "&Weiter >>"}, {"OK"}, 3709281373255565048ULL, true},
               };
        // A mask option changed and read back from its file by a set switch of the update
        // window: the next record of the same kind and set lays the card out by the options now.
        QTest::newRow("a HOM record after a mask option was read back") << std::vector<Schritt>{
            {"menu", {"mRezAnleg"}},
            {"set switch under a card", {"family option"}},
            {"menu", {"mDrogBearb"}},
            {"picker button", {"set switch"}},
            {"menu", {"mDrogAnleg"}},
            {"type", {"Form3", "1", "name of another", "Schwefel", "left", "replace"}},
            {"setup option", {"29"}, {"&Nein"}},
            {"set switch under a card", {"panel 17"}, {"OK"}},
            {"picker name", {"existing", "Gelsemium sempervirens"}},
        };
        // The same option read back while a HOM record stays shown: the card is laid out by the
        // options now.
        QTest::newRow("a HOM card shown while a mask option is read back") << std::vector<Schritt>{
            {"menu", {"mArznAnleg"}, {}, 1932659607621590429ULL, true},
            {"set switch under a card", {"family option"}, {}, 7506466495477813390ULL, true},
            {"patient card", {}, {}, 10612730652156157860ULL, true},
            {"patient look-up", {"1", "none"}, {"OK"}, 1694576399473023682ULL, true},
            {"patient look-up",
             {"4", "name", "Blasenentzündung"},
             {},
             11617131902501072664ULL,
             true},
            {"key", {"Form18", "F9"}, {}, 12397208953189395948ULL, true},
            {"patient look-up", {"4", "none"}, {"OK"}, 17046873399586751781ULL, true},
            {"type",
             {"Form18", "12", "name of another", "Prellung", "left", "insert"},
             {},
             8275541541625224171ULL,
             true},
            {"close box", {"Form18"}, {"&Nein"}, 8909123537841056245ULL, true},
            {"patient look-up", {"2", "name", "Trikatu"}, {}, 9344475885258837317ULL, true},
            {"set switch under a card", {"panel 18"}, {"OK"}, 3525120685457391ULL, true},
            {"convert window", {"panel 15"}, {}, 1201710881736311903ULL, true},
            {"close box", {"Form19"}, {}, 207152659654245485ULL, true},
            {"setup option", {"29"}, {}, 6004252126565584110ULL, true},
            {"patient look-up", {"1", "name", "Brechnuss"}, {}, 9172289632832206732ULL, true},
            {"type",
             {"Form3", "14", "Zweite", "not left", "insert"},
             {},
             5606461494349024868ULL,
             true},
            {"type", {"Form3", "4", "Zweite", "left", "replace"}, {}, 8514643313540860311ULL, true},
            {"set switch under a card", {"panel 17"}, {"&Ja", "OK"}, 6685468578144594725ULL, true},
        };
        // A name added from the list screen's name list is looked up as the program looks a name
        // up: the record whose names begin with it or hold it, in the database open now.
        QTest::newRow("a HOM name added from the list screen after the card switched to PHYTO")
            << std::vector<Schritt>{
                   {"patient card", {}, {}, 5255741099999243016ULL, true},
                   {"patient look-up",
                    {"4", "name", "Gastritis"},
                    {},
                    14034197363765126473ULL,
                    true},
                   {"patient look-up",
                    {"2", "name", "Beruhigungstee"},
                    {},
                    8459150315050241099ULL,
                    true},
                   {"close box", {"Form18"}, {}, 4221233232370797766ULL, true},
                   {"set switch under a card", {"family option"}, {}, 1214149034474102940ULL, true},
                   {"search screen", {}, {}, 9136839590121112475ULL, true},
                   {"search", {"Magen", "step"}, {}, 7182427474029885161ULL, true},
                   {"close box", {"Form3"}, {}, 7352346948481814279ULL, true},
                   {"menu", {"mArznBearb"}, {}, 11134693930108977337ULL, true},
                   {"set switch under a card", {"panel 18"}, {"OK"}, 10212075187513666581ULL, true},
                   {"picker name",
                    {"existing", "Gastrolind Tropfen"},
                    {},
                    7754198892477009691ULL,
                    true},
                   {"convert window", {"panel 6"}, {"&Nein"}, 17014681528973402743ULL, true},
                   {"convert window", {"panel 11"}, {"OK"}, 576142755300356815ULL, true},
                   {"convert window", {"panel 7"}, {"&Nein"}, 16128848710028848939ULL, true},
                   {"close box", {"Form19"}, {}, 16405061569224183058ULL, true},
                   {"search screen", {}, {}, 11450865060154837600ULL, true},
                   {"list screen open", {}, {}, 7287458522559079803ULL, true},
                   {"list screen",
                    {"add from List2", "Matricariae flos"},
                    {},
                    11690421563240366316ULL,
                    true},
                   {"list screen", {"&Ergänzen"}, {}, 13400093538975605154ULL, true},
                   {"list screen",
                    {"add from List2", "Allium cepa"},
                    {},
                    4024036893141379930ULL,
                    true},
                   {"list screen", {"&Vollinformation", "1"}, {}, 12225974810661497180ULL, true},
                   {"card button", {"Form3", "&Phyto"}, {}, 11774714455118368704ULL, true},
                   {"card button", {"Form3", "&Drucken"}, {}, 12587050976939309262ULL, true},
                   {"key", {"Form3", "F7"}, {}, 11066907015381717472ULL, true},
                   {"list screen",
                    {"add from List2", "Calendula"},
                    {},
                    13282703459271322488ULL,
                    true},
               };
        // A picker's list refilled after the update window switched the set under it lists
        // its own files in the name column of their set.
        QTest::newRow("the PHYTO drugs' list refilled after a HOM merge") << std::vector<Schritt>{
            {"menu", {"mDrogAnleg"}},
            {"set switch under a card", {"family option"}},
            {"menu", {"mDrogBearb"}},
            {"set switch under a card", {"panel 18"}, {"OK"}, 4294042466910041990ULL, true},
            {"convert window", {"panel 10"}, {"OK"}},
            {"picker name", {"new", "Zweite"}},
        };
        QTest::newRow("the PHYTO drugs' list refilled under HOM, from the recipes' picker")
            << std::vector<Schritt>{
                   {"menu", {"mRezBearb"}},
                   {"set switch under a card", {"family option"}},
                   {"set switch under a card", {"panel 18"}, {"OK"}, 14177583448858713889ULL, true},
                   {"picker name", {"new", "Zweite"}, {}, 15989539007464835940ULL, true},
               };
        QTest::newRow("the PHYTO drugs' list refilled under HOM, from the drugs' picker")
            << std::vector<Schritt>{
                   {"menu", {"mDrogBearb"}},
                   {"set switch under a card",
                    {"family option"},
                    {},
                    12533637902519510723ULL,
                    true},
                   {"set switch under a card", {"panel 18"}, {"OK"}},
                   {"picker name", {"new", "Zweite"}, {}, 8144801069573755720ULL, true},
               };
        QTest::newRow("the HOM single remedies' list refilled under PHYTO") << std::vector<Schritt>{
            {"patient card"},
            {"patient look-up", {"4", "name", "Migräne"}},
            {"patient look-up", {"1", "name", "Baldrian"}, {}, 2073007827655527113ULL, true},
            {"close box", {"Form18"}},
            {"set switch under a card", {"family option"}},
            {"menu", {"mDrogAnleg"}, {}, 13666085281612148064ULL, true},
            {"card button", {"Form3", "&HOM"}},
            {"menu", {"mDrogBearb"}, {}, 5605423194532755640ULL, true},
            {"set switch under a card", {"panel 17"}, {"OK"}},
            {"picker name", {"new", "Test"}, {}, 14941935325780565183ULL, true},
        };
    }
    void fixedWalks() {
        QFETCH(std::vector<Schritt>, schritte);
        const Fehler f = test::festerWeg<Lauf>(schritte);
        QVERIFY2(!f, qPrintable(f.art + ": " + f.text));
    }

    // Walks of a card shown across a job that replaced or reordered its files, each checked
    // after every step as the walks are, and at its end by one record of the practice: the
    // record of that name in that file stands byte for byte as it stood after the given step
    // (0: as delivered). The card writes only over the record it read.
    void fixedWalksKeepTheRecordTheCardDidNotRead_data() {
        QTest::addColumn<std::vector<Schritt>>("schritte");
        QTest::addColumn<int>("nach");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("name");
        // The update's recipe read while swapped in and edited; "Ja" to the swap back's question
        // saves the edit into the swapped-in file, and "&Speichern" with nothing typed after the
        // swap back finds the practice's other version of that name in the file.
        QTest::newRow("a card across the swap back")
            << std::vector<Schritt>{
                   {"toolbox", {"mDatConv"}},
                   {"convert window", {"panel 18"}, {"OK"}},
                   {"convert window", {"panel 7"}, {"&Nein"}},
                   {"convert window", {"command 2"}},
                   {"menu", {"mRezBearb"}},
                   {"toolbox", {"mDatConv"}},
                   {"picker name", {"existing", "Xiao Yao San"}},
                   {"type", {"Form3", "18", " m75", "left", "insert"}},
                   {"convert window", {"panel 7"}, {"&Ja", "OK"}},
                   {"card button", {"Form3", "&Speichern"}},
               }
            << 0 << "DATV2.TCM" << "Xiao Yao San";
        // The practice's drug read beside the update window and edited; a complete update
        // merges the update's version of it over its slot ("Nein" to the card's question keeps
        // the edit on the card).
        QTest::newRow("a card across a merge that replaced its record")
            << std::vector<Schritt>{
                   {"menu", {"mDrogBearb"}},
                   {"toolbox", {"mDatConv"}},
                   {"picker name", {"existing", "Kamille"}},
                   {"type", {"Form3", "7", "Erste", "left", "insert"}},
                   {"convert window", {"panel 14"}, {"OK"}},
                   {"convert window", {"panel 10"}, {"&Nein", "&Ja", "&Ja", "OK"}},
                   {"convert window", {"command 2"}},
                   {"card button", {"Form3", "&Speichern"}},
               }
            << 6 << "DATV1.MED" << "Kamille";
        // A new drug saved into the first deleted slot, edited, the drugs sorted under it: its
        // record moved, and the one the sort put at its old slot stays as it is.
        QTest::newRow("a card across a sort")
            << std::vector<Schritt>{
                   {"menu", {"mDrogAnleg"}},
                   {"type", {"Form3", "1", "Erste", "left", "replace"}},
                   {"card button", {"Form3", "&Speichern"}},
                   {"type", {"Form3", "7", "Zweite", "left", "insert"}},
                   {"toolbox", {"mDrogenSort"}, {"&Nein"}},
                   {"card button", {"Form3", "&Speichern"}},
               }
            << 5 << "DATV1.MED" << "Melisse";
    }
    void fixedWalksKeepTheRecordTheCardDidNotRead() {
        QFETCH(std::vector<Schritt>, schritte);
        QFETCH(int, nach);
        QFETCH(QString, datei);
        QFETCH(QString, name);
        Lauf l(true);
        // The record of the name in the file, as its bytes stand now.
        const auto satz = [&]() -> QByteArray {
            const Bestand b = Bestand::lesen(l.u.daten.path());
            const Satzdatei* d = b.datei(datei);
            if (!d) return {};
            for (int n = 2; n <= std::min(d->zahl(), d->saetze()); ++n)
                if (d->name(n) == name) return d->satz(n);
            return {};
        };
        QByteArray soll = nach == 0 ? satz() : QByteArray();
        for (std::size_t i = 0; i < schritte.size(); ++i) {
            const Schritt& s = schritte[i];
            const Aktion<Lauf>* a = test::aktion<Lauf>(s.aktion);
            QVERIFY2(a && a->moeglich(l), qPrintable("step " + QString::number(i + 1)));
            Wahl z(s);
            const Fehler f = l.schritt(*a, z, std::nullopt);
            if (qEnvironmentVariableIsSet("VELORIN_WALK_VERBOSE"))
                qInfo("%zu. %s", i + 1, qPrintable(l.protokoll.join("\n   ")));
            QVERIFY2(!f, qPrintable(QString("step %1: %2: %3\n   %4")
                                        .arg(i + 1)
                                        .arg(f.art, f.text, l.protokoll.join("\n   "))));
            if (static_cast<int>(i) + 1 == nach) soll = satz();
        }
        QVERIFY2(!soll.isEmpty(), qPrintable(name + " not in " + datei));
        QVERIFY2(satz() == soll,
                 qPrintable(QString("%1's '%2' was written over").arg(datei, name)));
    }

    // A seed draws the same walk each time, which the shrinking relies on: the same steps,
    // the same answers, the same outcome.
    void aSeedRepeatsItsWalk() {
        const QString d = test::wiederholbar<Lauf>(20, 4711);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // Seeded walks; VELORIN_WALKS, VELORIN_WALK_STEPS and VELORIN_WALK_SEED run others.
    void seededWalks() {
        const QStringList fehler = test::zufallswege<Lauf>(10, 30);
        QVERIFY2(fehler.isEmpty(),
                 qPrintable(QString("%1 walks failed; see above").arg(fehler.size())));
    }
};

QTEST_MAIN(RandomWalkTest)
#include "random_walk_test.moc"

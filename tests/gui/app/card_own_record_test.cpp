// Every command of a record card works on the card's own record, whatever a step between left in
// force: a table of the card's state (an existing record, a new card never saved, a
// delete-marked record, a write-protected recipe) × the step taken after it (none, a merge, a
// sort, an index rebuild, a swap, a mask option of the setup, a look-up from the card, a look-up
// of a disease from the patient card) × the command pressed then on the card. Each case runs on
// a fresh copy of the demo library and reads every record file of every set right after the
// step and after the command:
// - a save (pressed, or "Ja" to the save question of "&Anlegen", the first button, the close
//   box) changes only the card's own record in its own file: where the step rewrote that file,
//   the one record that bears its name as read, and a refusal with its notice where none or
//   several do or that one holds other fields than the card read (a swap brought another
//   version); a new card the slot the slot rule gives its name;
// - a refused command (a write-protected record, overwrite or delete mark of a card never
//   saved) changes nothing and shows its notice;
// - a print or prescription names the card's own record;
// - no record slot of zero bytes, no count above the records, in any file.
// The step's own save question is answered "Nein" (the card keeps its text, the step runs); the
// edit the command saves is typed after the step.
#include "gui/app/setup_tabs.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_test_support.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "gui/maintenance/convert_window.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "support/answered_windows.hpp"
#include "support/demo_library_copy.hpp"
#include "support/pdf_printer_choice.hpp"
#include "support/pdf_reading.hpp"
#include "support/random_walk_model.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace velorin;
using test::Bestand;
using test::demoVorlage;
using test::Satzdatei;
using test::tastenTippen;
using test::Unterschied;
using test::vergleichsName;

namespace {

using test::text;
using Lauf = test::Fensterlauf;

// ---------------------------------------------------------------------------------------------
// The table

// A record of the demo library: its data file and its name.
struct Satzort {
    const char* datei;
    const char* name;
};

// The card's state before the step.
struct Zustand {
    const char* name;
    const char* menue;       // the main menu's command that opens the kind
    Satzort satz;            // the record opened from the picker; for a new card, its file and the
                             // name typed
    bool neu = false;        // a new card ("Anlegen"), never saved
    bool loeschen = false;   // marked deleted ("&Entfernen", "Ja") before the step
    bool geschuetzt = false; // the maker's tag in field 3
    // The look-up from the card: the box, the text marked there (typed first into a new card)
    // and the Info menu's entry; the record it finds.
    int nachschlagBox;
    const char* markiert;
    const char* eintrag;
    Satzort gefunden;
};

const std::vector<Zustand>& zustaende() {
    static const std::vector<Zustand> z = {
        {"existing drug",
         "mDrogBearb",
         {"DATV1.MED", "Kamille"},
         false,
         false,
         false,
         8,
         "Magen",
         "mSuchRez",
         {"DATV2.MED", "Magen-Darm-Tee"}},
        {"new medicine",
         "mArznAnleg",
         {"DATV3.MED", "Baldrian"},
         true,
         false,
         false,
         1,
         "Baldrian",
         "mSuchDrog",
         {"DATV1.MED", "Baldrian"}},
        {"delete-marked recipe",
         "mRezBearb",
         {"DATV2.MED", "Goldene Milch"},
         false,
         true,
         false,
         8,
         "Kurkuma",
         "mSuchDrog",
         {"DATV1.MED", "Kurkuma"}},
        {"write-protected recipe",
         "mRezBearb",
         {"DATV2.MED", "Erkältungstee Standard"},
         false,
         false,
         true,
         10,
         "Thymian",
         "mSuchDrog",
         {"DATV1.MED", "Thymian"}},
    };
    return z;
}

enum class Art { Nichts, Job, Setup, VomKarte, VonKartei };

// A step between: what it does, on the kind of the card's record.
struct Schritt {
    const char* name;
    Art art;
    std::function<void(Lauf&, int dbArt)> tun = {};
    std::function<void(Lauf&)> vorher = {}; // windows opened before the card's state
    // A trace of the step that differs once it ran: the generation of the job's pair, the
    // option's value, the disease card's name.
    std::function<QString(Lauf&, int dbArt)> spur = {};
};

enum class Befehl {
    Speichern,
    Ueberschreiben,
    Entfernen,
    Anlegen,
    Erster,
    Schliessen,
    Drucken,
    PatRezept
};

// A command of the card and the captions of its button (none: the close box; the first button's
// caption depends on the step).
struct Kommando {
    const char* name;
    Befehl befehl;
    QStringList captions;
};

const std::vector<Kommando>& kommandos() {
    static const std::vector<Kommando> k = {
        {"&Speichern", Befehl::Speichern, {"&Speichern"}},
        {"&Overwrite", Befehl::Ueberschreiben, {"&Overwrite", QString::fromUtf8("&Überschreiben")}},
        {"&Entfernen", Befehl::Entfernen, {"&Entfernen"}},
        {"&Anlegen", Befehl::Anlegen, {"&Anlegen"}},
        {"first button", Befehl::Erster, {}},
        {"close box", Befehl::Schliessen, {}},
        {"&Drucken", Befehl::Drucken, {"&Drucken"}},
        {"PatRezept", Befehl::PatRezept, {"&PatRezept"}},
    };
    return k;
}

// ---------------------------------------------------------------------------------------------
// One case's program

// ---------------------------------------------------------------------------------------------
// The steps between

// The kind of the drugs, recipes or medicines a job of the card's kind runs on: the finished
// medicines have no update pair in the demo library, so their merge and swap run on the drugs.
int updateArt(int dbArt) {
    return dbArt == 2 ? 2 : 1;
}

// The generation of the record pair of a kind in the data folder: it rises when a job replaces
// a file of the pair.
QString paarGeneration(Lauf& l, int dbArt) {
    const QString daten = QString("DATV%1.MED").arg(dbArt);
    const auto pfad = [&l](const QString& n) { return l.u.datei(n).toStdString(); };
    return QString::number(store::pairGeneration(pfad(daten), pfad(Bestand::indexZu(daten))));
}

void convertPanel(Lauf& l, int panel) {
    l.toolbox("mDatConv");
    if (!QTest::qWaitFor([&l] { return l.form19.isVisible(); })) return;
    Lauf::loslassen(l.form19.panel(panel));
    QCoreApplication::processEvents();
    // "Abbrechen" closes the window again, as the user leaves it.
    Lauf::loslassen(l.form19.knopf(2));
}

const std::vector<Schritt>& schritte() {
    const auto eigenesPaar = [](Lauf& l, int dbArt) { return paarGeneration(l, dbArt); };
    const auto updatePaar = [](Lauf& l, int dbArt) { return paarGeneration(l, updateArt(dbArt)); };
    static const std::vector<Schritt> s = {
        {"no step", Art::Nichts},
        {"merge of its kind",
         Art::Job,
         [](Lauf& l, int dbArt) { convertPanel(l, 9 + updateArt(dbArt)); },
         {},
         updatePaar},
        {"sort of its kind",
         Art::Job,
         [](Lauf& l, int dbArt) {
             static const char* befehle[] = {"", "mDrogenSort", "mRezeptSort", "mArzneiSort"};
             l.toolbox(befehle[dbArt]);
         },
         {},
         eigenesPaar},
        {"index rebuild of its kind",
         Art::Job,
         [](Lauf& l, int dbArt) {
             static const char* befehle[] = {"", "mIndexDrog", "mIndexRez", "mIndexArzn"};
             l.toolbox(befehle[dbArt]);
         },
         {},
         eigenesPaar},
        {"swap of its kind",
         Art::Job,
         [](Lauf& l, int dbArt) { convertPanel(l, 5 + updateArt(dbArt)); },
         {},
         updatePaar},
        {"setup mask option Check13",
         Art::Setup,
         [](Lauf& l, int) {
             l.toolbox("mDatSet");
             auto* check = l.u.form1().setupTabs().findChild<QCheckBox*>("Check13");
             l.u.form1().setupTabs().setCurrentWidget(check->parentWidget());
             QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
         },
         {},
         [](Lauf& l, int) { return QString::number(l.u.program.options.ZWEITE_SEITE_GRAU); }},
        {"look-up from the card", Art::VomKarte},
        // The patient card is opened first: opening it from the main menu closes the cards.
        {"look-up of a disease from the patient card", Art::VonKartei,
         [](Lauf& l, int) {
             l.aktivieren(&l.kartei);
             const std::string notiz = store::utf8ToCp1252(" Erkältung");
             l.kartei.RichTextBox1->setText(notiz);
             l.kartei.RichTextBox1->setFocus();
             l.kartei.RichTextBox1->select(1, static_cast<int>(notiz.size()) - 1);
             emit l.kartei.RichTextBox1->mouseUp(Qt::LeftButton, 0, 0);
             l.kartei.mBearbeit->entry("mVollinfoKra")->trigger();
             (void)QTest::qWaitFor([&l] { return l.form18.isVisible(); });
         },
         [](Lauf& l) {
             l.befehl("mKart");
             (void)QTest::qWaitForWindowActive(&l.kartei);
         },
         [](Lauf& l, int) {
             return l.form18.isVisible() ? QString::fromStdString(l.form18.box(1)) : QString();
         }},
    };
    return s;
}

// ---------------------------------------------------------------------------------------------
// The rows

struct Fall {
    QString name;
    const Zustand* zustand;
    const Schritt* schritt;
    const Kommando* kommando;
};

// The card's record when the command is pressed: the look-up from the card put the record it
// found there.
Satzort kartensatz(const Fall& f) {
    return f.schritt->art == Art::VomKarte ? f.zustand->gefunden : f.zustand->satz;
}
int artVon(const QString& datei) {
    return Bestand::art(datei);
}

// Every combination but those that cannot occur or mean nothing:
// - a write-protected card takes no edit the save question would ask for, so opening the
//   Toolbox hides it: no command can be pressed on it after a Toolbox or setup step;
// - "PatRezept" only on a recipe or finished medicine (on a drug the button switches the set);
// - the first button is "&Zurück" where the card's own look-up stands and "&Neuwahl" else (a
//   look-up from the patient card shows its record on the disease card): one row each, named
//   by the caption expected.
std::vector<Fall> alleFaelle() {
    std::vector<Fall> out;
    for (const Zustand& z : zustaende())
        for (const Schritt& s : schritte())
            for (const Kommando& k : kommandos()) {
                Fall f{{}, &z, &s, &k};
                if (z.geschuetzt && (s.art == Art::Job || s.art == Art::Setup)) continue;
                if (k.befehl == Befehl::PatRezept && artVon(kartensatz(f).datei) == 1) continue;
                const QString kname =
                    k.befehl == Befehl::Erster
                        ? QString::fromUtf8(s.art == Art::VomKarte ? "&Zurück" : "&Neuwahl")
                        : QString::fromUtf8(k.name);
                f.name = QString("%1 / %2 / %3").arg(z.name, s.name, kname);
                out.push_back(f);
            }
    return out;
}
const std::vector<Fall>& faelle() {
    static const std::vector<Fall> alle = alleFaelle();
    return alle;
}

// ---------------------------------------------------------------------------------------------
// The checking function

// The slots of a data file that bear a name (as the slot rule compares names).
std::vector<int> plaetzeMit(const Bestand& b, const QString& datei, const QString& name) {
    std::vector<int> out;
    if (const Satzdatei* d = b.datei(datei))
        for (int n = 2; n <= std::min(d->zahl(), d->saetze()); ++n)
            if (vergleichsName(d->name(n)) == vergleichsName(name)) out.push_back(n);
    return out;
}

// The slot the slot rule gives a new name in a data file: a live namesake's, else the first
// delete-marked record that bears the name, else the first delete-marked one, else the next.
int regelPlatz(const Bestand& b, const QString& datei, const QString& name) {
    const Satzdatei* d = b.datei(datei);
    if (!d) return 0;
    const QString n = vergleichsName(name);
    int wieder = 0, frei = 0;
    for (int i = 2; i <= d->zahl(); ++i) {
        const QString s = vergleichsName(d->name(i));
        if (!test::geloescht(s)) {
            if (s == n) return i;
            continue;
        }
        if (!frei) frei = i;
        if (!wieder && s.mid(1).startsWith(n)) wieder = i;
    }
    return wieder ? wieder : frei ? frei : d->zahl() + 1;
}

// What the command must do to the files.
struct Erwartung {
    enum { Schreiben, Ablehnen, Nichts } was = Nichts;
    QString datei;
    int platz = 0;
    QString name;    // the name the record is written under
    QString meldung; // the beginning of the refusal's notice
};

// b: the files before the command; gelesen: before the step, as the card read its record.
Erwartung erwarten(const Fall& f, const Bestand& b, const Bestand& vorSchritt,
                   const QString& gezeigt) {
    const Zustand& z = *f.zustand;
    const Befehl befehl = f.kommando->befehl;
    const Satzort satz = kartensatz(f);
    const QString datei = satz.datei;
    const bool vomKarte = f.schritt->art == Art::VomKarte;
    const bool neu = z.neu && !vomKarte;
    const bool geschuetzt = z.geschuetzt && !vomKarte;
    Erwartung e;
    e.datei = datei;
    if (befehl == Befehl::Drucken || befehl == Befehl::PatRezept) return e;
    const bool fragt =
        befehl == Befehl::Anlegen || befehl == Befehl::Erster || befehl == Befehl::Schliessen;
    if (geschuetzt) {
        // Its save question is not asked: the edits go, nothing is written.
        if (!fragt)
            e = {Erwartung::Ablehnen, datei, 0, {}, "Dieser Datensatz ist schreibgeschützt"};
        return e;
    }
    if (neu && (befehl == Befehl::Ueberschreiben || befehl == Befehl::Entfernen)) {
        e.was = Erwartung::Ablehnen;
        e.meldung = QString::fromUtf8("Bevor der Datensatz ");
        return e;
    }
    if (neu) {
        e = {Erwartung::Schreiben, datei, regelPlatz(b, datei, gezeigt), gezeigt, {}};
        return e;
    }
    // The card's own record: the one record of its name as read (the files may have been
    // rewritten under it).
    const QString gelesen =
        z.loeschen && !vomKarte ? "*" + QString::fromUtf8(satz.name) : QString::fromUtf8(satz.name);
    const std::vector<int> plaetze = plaetzeMit(b, datei, gelesen);
    // The record as the card read it: a look-up from the card read it after the step.
    const Bestand& gelesenAus = vomKarte ? b : vorSchritt;
    const std::vector<int> gelesenBei = plaetzeMit(gelesenAus, datei, gelesen);
    const bool andereFassung = plaetze.size() == 1 && gelesenBei.size() == 1 &&
                               gelesenAus.datei(datei)->felder(gelesenBei.front()) !=
                                   b.datei(datei)->felder(plaetze.front());
    if (plaetze.size() != 1 || andereFassung) {
        e.was = Erwartung::Ablehnen;
        e.meldung = "Die Datenbank " + datei;
        return e;
    }
    e = {Erwartung::Schreiben, datei, plaetze.front(), gezeigt, {}};
    if (befehl == Befehl::Entfernen && !test::geloescht(gezeigt)) e.name = "*" + gezeigt;
    return e;
}

// Where a command that leaves the card led: nowhere where its save was refused (the card stays
// with its edit); "&Anlegen" to an empty card, the close box away; the first button: "&Zurück" back
// to the record the look-up started from (an empty card where that was never saved); while the
// patient card's look-up stands, back to the patient card (the way back is tested before the card's
// own mode); "&Neuwahl" to the picker listing the card's own file.
QString gefuehrt(const Fall& f, Lauf& l, const Bestand& b, bool abgelehnt) {
    const Zustand& z = *f.zustand;
    if (abgelehnt) {
        if (!l.form3.isVisible() || !text(l.form3.box(7)).contains("NACHHER"))
            return "the card did not keep its edit";
        return {};
    }
    if (f.kommando->befehl == Befehl::Anlegen) {
        if (!l.form3.isVisible() || !l.name().isEmpty())
            return "no empty card after \"&Anlegen\": '" + l.name() + "'";
        return {};
    }
    if (f.kommando->befehl == Befehl::Schliessen) {
        if (l.form3.isVisible()) return "the card is still shown after its close box";
        return {};
    }
    if (f.schritt->art == Art::VonKartei) {
        if (l.form3.isVisible() || !l.kartei.isVisible())
            return "not back to the patient card; windows: " + test::sichtbareFenster().join(",");
        return {};
    }
    if (f.schritt->art == Art::VomKarte) {
        const QString herkunft = z.neu        ? QString()
                                 : z.loeschen ? "*" + QString::fromUtf8(z.satz.name)
                                              : QString::fromUtf8(z.satz.name);
        if (!l.form3.isVisible() || l.name() != herkunft)
            return "back to '" + herkunft + "' expected, the card shows '" +
                   (l.form3.isVisible() ? l.name() : "(hidden)") + "'";
        return {};
    }
    if (!QTest::qWaitFor([&l] { return l.form2.isVisible(); }, 2000))
        return "no picker after \"&Neuwahl\"; windows: " + test::sichtbareFenster().join(",");
    QStringList gelistet;
    for (int i = 0; i < l.form2.List1->count(); ++i)
        gelistet << l.form2.List1->item(i)->text().trimmed();
    const QString datei = kartensatz(f).datei;
    QStringList namen = b.datei(datei) ? b.datei(datei)->namen() : QStringList();
    gelistet.sort();
    namen.sort();
    if (gelistet != namen)
        return "the picker does not list " + datei + " (" + QString::number(gelistet.size()) +
               " names: " + gelistet.mid(0, 3).join(", ") + "...)";
    return {};
}

QString meldungenText(const QStringList& m) {
    return m.isEmpty() ? "none" : m.join(" | ");
}

// The first way the case went wrong, or empty.
QString pruefen(const Fall& f) {
    const Zustand& z = *f.zustand;
    const Schritt& s = *f.schritt;
    const Befehl befehl = f.kommando->befehl;
    Lauf l;
    const int dbArt = artVon(z.satz.datei);

    // The card's state.
    l.antwort = [](const QString&) { return QString("&Ja"); };
    if (s.vorher) s.vorher(l);
    l.befehl(z.menue);
    if (!z.neu) {
        if (!QTest::qWaitForWindowExposed(&l.form2)) return "no picker";
        tastenTippen(l.form2.Text1, QString::fromUtf8(z.satz.name));
        QTest::keyClick(l.form2.Text1, Qt::Key_Return);
    }
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "the card does not show";
    if (!z.neu && l.name() != QString::fromUtf8(z.satz.name))
        return "the card shows '" + l.name() + "'";
    if (z.loeschen) {
        QTest::mouseClick(l.form3.knopf(4), Qt::LeftButton);
        if (l.name() != "*" + QString::fromUtf8(z.satz.name))
            return "not delete-marked: " + l.name();
    }
    // An edit, so that the card stays shown through the Toolbox; a new card's name.
    if (z.neu)
        l.tippen(1, QString::fromUtf8(z.satz.name));
    else
        l.tippen(7, "VORHER ");

    // The step: its save question answered "Nein", its own questions so that it runs.
    l.meldungen.clear();
    l.antwort = [](const QString& t) {
        return t.contains("speichern?") ? QString("&Nein") : QString("&Ja");
    };
    const QString spurVorher = s.spur ? s.spur(l, dbArt) : QString();
    const Bestand vorSchritt = Bestand::lesen(l.u.daten.path());
    if (s.art == Art::VomKarte) {
        platform::RichTextField* box = l.form3.box(z.nachschlagBox);
        const QString inhalt = text(box);
        const int von = static_cast<int>(inhalt.indexOf(QString::fromUtf8(z.markiert)));
        if (von < 0) return "box " + QString::number(z.nachschlagBox) + " holds '" + inhalt + "'";
        l.aktivieren(&l.form3);
        box->setFocus();
        box->select(static_cast<int>(store::utf8ToCp1252(inhalt.left(von).toStdString()).size()),
                    static_cast<int>(store::utf8ToCp1252(z.markiert).size()));
        emit box->mouseUp(Qt::LeftButton, 0, 0);
        emit l.form3.infoMenu()->aboutToShow();
        l.form3.infoMenu()->entry(z.eintrag)->trigger();
    } else if (s.tun) {
        s.tun(l, dbArt);
    }
    QCoreApplication::processEvents();
    const QStringList schrittMeldungen = l.meldungen;
    if (s.spur && s.spur(l, dbArt) == spurVorher)
        return "the step did not run; messages: " + meldungenText(schrittMeldungen);
    if (!l.form3.isVisible())
        return "the card is gone after the step; messages: " + meldungenText(schrittMeldungen);
    const Satzort satz = kartensatz(f);
    const QString erwartet = z.loeschen && s.art != Art::VomKarte
                                 ? "*" + QString::fromUtf8(satz.name)
                                 : QString::fromUtf8(satz.name);
    if (l.name() != erwartet)
        return "the card shows '" + l.name() +
               "' after the step; messages: " + meldungenText(schrittMeldungen);

    // The edit the command saves, then the files as the step left them.
    l.tippen(7, "NACHHER ");
    const QString gezeigt = l.name();
    // What a print of the card shows of its record: its name; a prescription of a recipe its
    // first line (it prints the lines, not the name).
    QString eigenerText = gezeigt.startsWith('*') ? gezeigt.mid(1) : gezeigt;
    if (befehl == Befehl::PatRezept && artVon(kartensatz(f).datei) == 2)
        eigenerText = text(l.form3.box(8)).simplified();
    const int beeps = l.u.services.beeps;
    const Bestand vorher = Bestand::lesen(l.u.daten.path());

    // The command, its questions answered "Ja" (a namesake is not overwritten).
    l.meldungen.clear();
    l.antwort = [](const QString& t) {
        return t.contains("ist bereits ein eigener Datensatz") ? QString("&Nein") : QString("&Ja");
    };
    QTemporaryDir druckOrdner;
    const QString pdf = druckOrdner.filePath("druck.pdf");
    const bool druck = befehl == Befehl::Drucken || befehl == Befehl::PatRezept;
    if (druck) test::pdfZeileWaehlen(l.u.windows.form11(), pdf);
    l.aktivieren(&l.form3);
    if (befehl == Befehl::Schliessen) {
        l.form3.close();
    } else {
        const QStringList captions =
            befehl == Befehl::Erster
                ? QStringList{QString::fromUtf8(s.art == Art::VomKarte ? "&Zurück" : "&Neuwahl")}
                : f.kommando->captions;
        platform::SSCommand* knopf = nullptr;
        QStringList da;
        for (auto* k : l.form3.findChildren<platform::SSCommand*>())
            if (k->isVisible()) {
                da << k->caption();
                if (captions.contains(k->caption())) knopf = k;
            }
        if (!knopf) return "no button " + captions.join("/") + " on the card: " + da.join(",");
        QTest::mouseClick(knopf, Qt::LeftButton);
    }
    if (druck) (void)QTest::qWaitFor([&pdf] { return QFileInfo::exists(pdf); }, 10000);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const QStringList meldungen = l.meldungen;
    const Bestand nachher = Bestand::lesen(l.u.daten.path());
    const Unterschied u = Unterschied::zwischen(vorher, nachher);

    if (const QStringList g = nachher.gestalt(); !g.isEmpty()) return g.join("; ");
    QStringList geaendert;
    for (const test::Aenderung& a : u.saetze)
        geaendert << QString("%1 #%2 '%3'->'%4'").arg(a.datei).arg(a.satz).arg(a.vorher, a.nachher);
    geaendert << u.gekommen << u.gegangen;
    const QString was = geaendert.isEmpty() ? "nothing" : geaendert.join(", ");
    const Erwartung e = erwarten(f, vorher, vorSchritt, gezeigt);
    const auto meldete = [&](const QString& beginn) {
        return std::any_of(meldungen.begin(), meldungen.end(),
                           [&](const QString& m) { return m.startsWith(beginn); });
    };

    if (druck) {
        if (!u.leer()) return "the print changed " + was;
        // No prescription while a look-up from the card stands: a beep, nothing printed.
        if (befehl == Befehl::PatRezept && s.art == Art::VomKarte) {
            if (QFileInfo::exists(pdf)) return "a prescription was printed";
            if (l.u.services.beeps == beeps) return "no beep";
            return {};
        }
        if (!QFileInfo::exists(pdf)) return "no PDF; messages: " + meldungenText(meldungen);
        const QString inhalt = test::pdfPages(pdf).join('\f').simplified();
        if (!inhalt.contains(eigenerText))
            return "the PDF does not show '" + eigenerText + "': " + inhalt.left(200);
        return {};
    }
    if (befehl == Befehl::Erster || befehl == Befehl::Anlegen || befehl == Befehl::Schliessen) {
        if (const QString w = gefuehrt(f, l, nachher, e.was == Erwartung::Ablehnen); !w.isEmpty())
            return w + "; files: " + was + "; messages: " + meldungenText(meldungen);
    }
    if (e.was == Erwartung::Nichts) {
        if (!u.leer()) return "changed " + was + "; messages: " + meldungenText(meldungen);
        return {};
    }
    if (e.was == Erwartung::Ablehnen) {
        if (!u.leer()) return "refusal expected, but changed " + was;
        if (!meldete(e.meldung))
            return "no notice '" + e.meldung + "...'; messages: " + meldungenText(meldungen);
        return {};
    }
    // One record written: the card's own, in its own pair.
    const QString index = Bestand::indexZu(e.datei);
    if (!u.gekommen.isEmpty() || !u.gegangen.isEmpty()) return "files came or went: " + was;
    bool geschrieben = false;
    for (const test::Aenderung& a : u.saetze) {
        if (a.datei != e.datei && a.datei != index)
            return QString("%1 changed (expected %2 #%3 '%4'): %5; messages: %6")
                .arg(a.datei, e.datei)
                .arg(e.platz)
                .arg(e.name, was, meldungenText(meldungen));
        if (a.satz == 1) continue; // the pair's count
        if (a.satz != e.platz)
            return QString("record %1 of %2 changed, expected %3 '%4': %5; messages: %6")
                .arg(a.satz)
                .arg(a.datei)
                .arg(e.platz)
                .arg(e.name, was, meldungenText(meldungen));
        if (a.datei == e.datei) {
            geschrieben = true;
            if (vergleichsName(a.nachher) != vergleichsName(e.name))
                return "written under '" + a.nachher + "', expected '" + e.name + "'";
            if (!nachher.datei(e.datei)->satz(a.satz).contains("NACHHER"))
                return "the record written lacks the card's edit";
        }
    }
    if (!geschrieben)
        return QString("nothing written, expected %1 #%2 '%3'; messages: %4")
            .arg(e.datei)
            .arg(e.platz)
            .arg(e.name, meldungenText(meldungen));
    if (nachher.datei(e.datei)->zahl() < e.platz) return "the count does not hold the record";
    return {};
}

} // namespace

class CardOwnRecordTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(QFile::exists(demoVorlage().filePath("DATV1.MED"))); }

    // Every row of the table, each a call of its own (card_test_support.hpp picks rows and
    // parts).
    void everyCommandWorksOnTheCardsOwnRecord_data() { test::zeilenAnlegen(faelle()); }
    void everyCommandWorksOnTheCardsOwnRecord() { test::zeilePruefen(faelle(), pruefen); }
};

QTEST_MAIN(CardOwnRecordTest)
#include "card_own_record_test.moc"

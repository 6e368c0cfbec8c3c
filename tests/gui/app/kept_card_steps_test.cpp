// Every step of the Toolbox and of the convert-and-update window that changes a kind's files or
// DB_ART, taken as the user takes it on the demo library (AYURVEDA set) while a drug card holds
// edits: the card's save question comes first, and
// - "Ja" and then "Nein" to overwriting another drug of the new name keep the card: the step
//   does nothing, no file of the data folder changes, DB_ART and the file paths stay, the card
//   stays shown with its edits and change flags;
// - "Nein" drops the edits and the step runs as it does without a card.
// Opening the Toolbox menu itself asks nothing and leaves an edited card shown.
#include "gui/app/setup_tabs.hpp"
#include "gui/cards/card_test_support.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "gui/maintenance/convert_window.hpp"
#include "maintenance/database_sort.hpp"
#include "platform/message_box.hpp"
#include "store/random_access_file.hpp"
#include "store/text.hpp"

#include <QCheckBox>
#include <QMenu>

#include <filesystem>
#include <functional>

using namespace velorin;

namespace {

struct Ablauf;

struct Schritt {
    const char* name;
    std::function<void(Ablauf&)> vorher;     // windows opened before the card is edited
    std::function<void(Ablauf&)> ausfuehren; // the step
    std::function<bool(Ablauf&)> gemacht;    // whether the step ran
    std::vector<int> danach = {};            // answers to the step's own questions
    std::function<bool(Ablauf&)> spur = {};  // a change the step makes before it runs, if any
    bool drogenNeu = false;                  // the step puts other files in the drugs' place
};

struct Ablauf : test::Kartenumgebung {
    store::Database& db = u.program.db;
    maintenance::ui::Form19& form19 = u.windows.form19();
    std::vector<platform::ShownMessage> gezeigt;
    settings::Options optionen; // as they were before the step

    void befehl(const char* name) { u.form1().menuAction(name)->trigger(); }
    // A command of the Toolbox menu, the menu opened first.
    void toolbox(const char* befehl) {
        emit u.form1().menuAction("mTool")->menu()->aboutToShow();
        u.form1().menuAction(befehl)->trigger();
    }
    QCheckBox* setupBox(int box) {
        return u.form1().setupTabs().findChild<QCheckBox*>(QString("Check%1").arg(box));
    }
    // A box of the setup dialog clicked on its tab, as the mouse does it.
    void setupKlick(int box) {
        QCheckBox* check = setupBox(box);
        u.form1().setupTabs().setCurrentWidget(check->parentWidget());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    }
    // A panel or command of the update window pressed and released over itself.
    void loslassen(QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
    }
    // A drug shown on page 1, the picker that opened it gone.
    bool karte() {
        if (!zeigen(store::kDrogen, "bal")) return false;
        u.windows.form2().hide();
        return true;
    }
    bool meldete(const QString& beginn) const {
        return std::any_of(gezeigt.begin(), gezeigt.end(), [&](const platform::ShownMessage& m) {
            return m.text.startsWith(beginn);
        });
    }

    // The step taken with its questions answered; any message beyond them is answered No.
    void ausfuehren(const Schritt& s, std::vector<int> antworten) {
        antworten.insert(antworten.end(), 3, store::kNo);
        optionen = u.program.options;
        platform::MessageBoxResponder responder(antworten);
        s.ausfuehren(*this);
        QCoreApplication::processEvents(); // what the step left queued
        gezeigt = responder.shown();
    }
};

const std::vector<Schritt>& schritte() {
    using A = Ablauf;
    const auto convert = [](A& a) { a.toolbox("mDatConv"); };
    const auto artNull = [](A& a) { return a.db.DB_ART == store::kKeineArt; };
    // A mask option of the setup dialog: its option turned and shown so, the kind in force
    // left as it was.
    const auto maske = [](int box, std::int16_t settings::Options::*option) {
        const auto gedreht = [box, option](A& a) {
            return a.u.program.options.*option != a.optionen.*option ||
                   a.setupBox(box)->isChecked() != (a.optionen.*option == 1);
        };
        return Schritt{"",
                       [](A& a) { a.u.form1().menuAction("mDatSet")->trigger(); },
                       [box](A& a) { a.setupKlick(box); },
                       gedreht,
                       {},
                       gedreht};
    };
    // A sort or index rebuild leaves the kind in force as it found it.
    const auto sortiert = [](std::int16_t dbArt) {
        return [dbArt](A& a) {
            return QFile::exists(
                a.u.datei(QString::fromStdString(maintenance::sortWorkFiles(dbArt, a.db).daten)));
        };
    };
    const auto meldung = [](const char* beginn) {
        return [beginn](A& a) { return a.meldete(QString::fromUtf8(beginn)); };
    };
    const auto panel = [](int n) { return [n](A& a) { a.loslassen(a.form19.panel(n)); }; };
    const auto knopf = [](int n) { return [n](A& a) { a.loslassen(a.form19.knopf(n)); }; };

    static std::vector<Schritt> s = [&] {
        std::vector<Schritt> v;
        const auto mit = [&](const char* name, Schritt schritt) {
            schritt.name = name;
            v.push_back(std::move(schritt));
        };
        mit("setup: Bei STD-Rezepturen Wirkung anstatt Herstellung",
            maske(26, &settings::Options::STD_WIRKUNG));
        mit("setup: Textfeld zweite Datenseite hellgrau",
            maske(13, &settings::Options::ZWEITE_SEITE_GRAU));
        mit("setup: Kombination anstatt Synergeten",
            maske(29, &settings::Options::AEHNLICHE_MITTEL));
        v.push_back({"Toolbox: Convert", nullptr, convert,
                     [](A& a) { return a.form19.isVisible() && a.db.DB_ART == store::kKeineArt; }});
        for (const auto& [befehl, dbArt] :
             {std::pair{"mDrogenSort", 1}, {"mRezeptSort", 2}, {"mArzneiSort", 3}}) {
            v.push_back({befehl, nullptr, [befehl](A& a) { a.toolbox(befehl); },
                         sortiert(static_cast<std::int16_t>(dbArt))});
        }
        for (const char* befehl : {"mIndexDrog", "mIndexRez", "mIndexArzn", "mIndexKrank"})
            v.push_back({befehl,
                         nullptr,
                         [befehl](A& a) { a.toolbox(befehl); },
                         [](A& a) { return a.meldete("Index..."); },
                         {store::kOk}});
        v.push_back({"update window: set panel TCM", convert, panel(18),
                     [](A& a) { return a.db.DB_FAMILIE == 1; }});
        v.push_back({"update window: Prüfen", convert, panel(1),
                     meldung("Es wurde kein älteres Dateiformat gefunden")});
        v.push_back({"update window: conversion of DATZ1.MED", convert, panel(2),
                     meldung("Gewähltes Datei-Format nicht vorhanden")});
        Schritt tausch{"update window: swap of the drugs", convert, panel(6),
                       [](A& a) { return a.u.program.updStatus.TAUSCH[maintenance::DB1] == 1; }};
        tausch.drogenNeu = true;
        v.push_back(std::move(tausch));
        v.push_back({"update window: merge of the drugs", convert, panel(10), [](A& a) {
                         // The merge's closing notice (the save question begins with "Die " too).
                         return std::any_of(a.gezeigt.begin(), a.gezeigt.end(), [](const auto& m) {
                             return m.text.startsWith("Die") &&
                                    (m.text.contains(QString::fromUtf8("wurde geprüft")) ||
                                     m.text.contains("wurde aktualisiert") ||
                                     m.text.contains(QString::fromUtf8("wurde ergänzt")));
                         });
                     }});
        v.push_back({"update window: export of drugs (Ctrl+X)",
                     convert,
                     [](A& a) {
                         QTest::keyClick(&a.form19, Qt::Key_X, Qt::ControlModifier);
                         a.loslassen(a.form19.panel(10));
                     },
                     [](A& a) { return QFile::exists(a.u.datei("ZIEL_DAT.MED")); },
                     {store::kYes, store::kCancel}});
        v.push_back({"update window: UPD-Status Null", convert, knopf(3), artNull, {store::kYes}});
        v.push_back({"update window: Abbrechen", convert, knopf(2),
                     [](A& a) { return !a.form19.isVisible(); }});
        return v;
    }();
    return s;
}

// The first way the kept card was not kept, or empty.
QString behalten(const Schritt& s) {
    Ablauf a;
    if (!a.bereit) return "no demo library";
    if (s.vorher) s.vorher(a);
    if (!a.karte()) return "no drug on the card";
    const QString name = a.aufNamensvetterAendern();
    if (a.db.NAME_GEAENDERT != 1 || a.db.TEXT_GEAENDERT != 1) return "the edits were not taken";
    const std::map<QString, QByteArray> vorher = a.dateien();
    const std::int16_t dbArt = a.db.DB_ART;
    const std::string daten = a.db.DATEN_DATEI, index = a.db.INDEX_DATEI;
    const QStringList fenster = test::sichtbareFenster();

    a.ausfuehren(s, {store::kYes, store::kNo});
    if (a.gezeigt.empty() || !a.gezeigt[0].text.endsWith("' als neuen Datensatz speichern?"))
        return "no save question";
    if (const QString was = a.nichtBehalten(a.gezeigt, 2, name, fenster); !was.isEmpty())
        return was;
    const std::map<QString, QByteArray> nachher = a.dateien();
    for (const auto& [datei, bytes] : nachher)
        if (!vorher.count(datei) || vorher.at(datei) != bytes) return datei + " changed";
    if (nachher.size() != vorher.size()) return "a file went";
    if (a.db.DB_ART != dbArt) return QString("DB_ART became %1").arg(a.db.DB_ART);
    if (a.db.DATEN_DATEI != daten || a.db.INDEX_DATEI != index) return "the file paths changed";
    if (s.gemacht(a) || (s.spur && s.spur(a))) return "the step was carried out";
    return {};
}

// The first way the step did not run after "Nein", or empty.
QString neinLaeuft(const Schritt& s) {
    Ablauf a;
    if (!a.bereit) return "no demo library";
    if (s.vorher) s.vorher(a);
    if (!a.karte()) return "no drug on the card";
    a.tippen(7, "GEAENDERT ", false);
    if (a.db.TEXT_GEAENDERT != 1) return "the edit was not taken";

    std::vector<int> antworten{store::kNo};
    antworten.insert(antworten.end(), s.danach.begin(), s.danach.end());
    a.ausfuehren(s, antworten);
    if (a.gezeigt.empty() ||
        a.gezeigt[0].text != QString::fromUtf8("Text wurde geändert - Änderungen speichern?"))
        return "no save question";
    if (std::count_if(a.gezeigt.begin(), a.gezeigt.end(), [&](const platform::ShownMessage& m) {
            return m.text == a.gezeigt[0].text;
        }) != 1)
        return "asked twice";
    if (a.db.TEXT_GEAENDERT != 0) return "the edit was kept";
    if (!s.gemacht(a)) {
        QStringList texte;
        for (const auto& m : a.gezeigt)
            texte << m.text;
        return "the step did not run; messages: " + texte.join(" | ");
    }
    if (a.u.program.common.beschaeftigt()) return "left busy";
    return {};
}

// The records of every database file of the data folder, by file and record number.
std::map<std::pair<QString, int>, QByteArray> saetze(const std::map<QString, QByteArray>& dateien) {
    std::map<std::pair<QString, int>, QByteArray> out;
    for (const auto& [name, bytes] : dateien) {
        const QString endung = name.section('.', -1).toUpper();
        const bool index = QStringList{"IND", "HOI", "TCI", "NUI", "UPI"}.contains(endung);
        const int laenge = static_cast<int>(index ? store::INDEX_SATZ_LAENGE : store::SATZ_LAENGE);
        for (int i = 0; i * laenge < bytes.size(); ++i)
            out[{name, i + 1}] = bytes.mid(i * laenge, laenge);
    }
    return out;
}

// The first way an edited card, saved after the step ran ("Nein" to its question), did not
// land in its own record, or empty: every record of every set but the card's own (and the
// counts of its pair) stays byte for byte. A drug card whose files the step put others in the
// place of is refused instead, with the message naming its file, and nothing changes. The
// card: a drug edited on page 1 or page 2, or a disease on the disease card.
QString eigenerSatz(const Schritt& s, store::Karte karte) {
    Ablauf a;
    if (!a.bereit) return "no demo library";
    if (s.vorher) s.vorher(a);
    platform::RichTextField* box = nullptr;
    if (karte == store::Karte::Krankheitskarte) {
        cards::ui::Form18& form18 = a.u.windows.form18();
        // "Krankheiten" > "Bearbeiten", the disease opened from the picker.
        a.befehl("mKrankBearb");
        cards::ui::Form2& picker = a.u.windows.form2();
        if (!QTest::qWaitForWindowExposed(&picker)) return "no picker";
        picker.Text1->setText(QString::fromUtf8("Erkältung"));
        QTest::keyClick(picker.Text1, Qt::Key_Return);
        if (!QTest::qWaitForWindowExposed(&form18)) return "no disease on the card";
        box = form18.RichTextBox[5];
    } else {
        if (!a.karte()) return "no drug on the card";
        if (karte == store::Karte::Seite2) a.form4.show();
        box = karte == store::Karte::Seite1 ? a.form3.box(7) : a.form4.box(2);
    }
    const store::CardRecord& satz =
        karte == store::Karte::Krankheitskarte ? a.db.krankheitskarte : a.db.datensatzkarte;
    const QString name =
        QString::fromStdString(store::cp1252ToUtf8(store::trimBlanks(satz.feld(1))));
    if (const QString fehlt = test::fokusSetzen(*box); !fehlt.isEmpty()) return fehlt;
    box->setSelStart(0);
    QTest::keyClicks(box, "NACHHER ");
    std::vector<int> antworten{store::kNo};
    antworten.insert(antworten.end(), s.danach.begin(), s.danach.end());
    a.ausfuehren(s, antworten);
    if (!s.gemacht(a)) return "the step did not run";

    const auto vorher = saetze(a.dateien("DATV*"));
    const QString daten =
        QString::fromStdString(std::filesystem::path(satz.datenDatei()).filename().string());
    const QString index =
        QString::fromStdString(std::filesystem::path(satz.indexDatei()).filename().string());
    std::vector<platform::ShownMessage> gezeigt;
    {
        platform::MessageBoxResponder responder({store::kNo, store::kNo});
        a.u.windows.karten().schreiben(cards::Schreibbefehl::Speichern, karte);
        QCoreApplication::processEvents();
        gezeigt = responder.shown();
    }
    const auto nachher = saetze(a.dateien("DATV*"));
    if (s.drogenNeu && karte != store::Karte::Krankheitskarte) {
        if (gezeigt.empty()) return "the save was not refused";
        if (!gezeigt[0].text.startsWith("Die Datenbank " + daten + " wurde neu geordnet"))
            return "the save showed: " + gezeigt[0].text;
        if (nachher != vorher) return "the refused save changed the files";
        return {};
    }
    if (!gezeigt.empty()) return "the save showed: " + gezeigt[0].text;
    bool gelandet = false;
    for (const auto& [schluessel, bytes] : nachher) {
        const auto alt = vorher.find(schluessel);
        if (alt != vorher.end() && alt->second == bytes) continue;
        const auto& [datei, nr] = schluessel;
        if (datei != daten && datei != index) return datei + " changed";
        if (nr == 1) continue; // the count of the card's pair
        const QString satzName = QString::fromStdString(
            store::cp1252ToUtf8(store::trimBlanks(bytes.mid(2, 32).toStdString())));
        if (satzName != name)
            return QString("%1 record %2 (%3) changed").arg(datei).arg(nr).arg(satzName);
        if (datei == daten && bytes.contains("NACHHER")) gelandet = true;
    }
    if (!gelandet) return "the card's record was not written";
    return {};
}
QString eigenerSatzSeite1(const Schritt& s) {
    return eigenerSatz(s, store::Karte::Seite1);
}
QString eigenerSatzSeite2(const Schritt& s) {
    return eigenerSatz(s, store::Karte::Seite2);
}
QString eigenerSatzKrankheit(const Schritt& s) {
    return eigenerSatz(s, store::Karte::Krankheitskarte);
}

// The first way a picker shown over the step did not stay shown listing the names of its
// files, or empty.
QString pickerListe(const Schritt& s) {
    Ablauf a;
    if (!a.bereit) return "no demo library";
    if (s.vorher) s.vorher(a);
    a.befehl("mDrogBearb");
    if (!QTest::qWaitForWindowExposed(&a.u.windows.form2())) return "no picker";
    a.ausfuehren(s, s.danach);
    if (!s.gemacht(a)) return "the step did not run";
    cards::ui::Form2& picker = a.u.windows.form2();
    if (!picker.isVisible()) return "the picker went";
    QStringList gelistet, inDatei;
    for (int i = 0; i < picker.List1->count(); ++i)
        gelistet << picker.List1->item(i)->text().trimmed();
    const store::RandomAccessFile f(a.db.DATEN_DATEI, store::SATZ_LAENGE,
                                    store::RandomAccessFile::Mode::Read);
    for (long n = 2; n <= f.readCount(); ++n)
        inDatei << QString::fromStdString(
            store::cp1252ToUtf8(store::trimBlanks(f.readText(n).substr(0, 32))));
    gelistet.sort();
    inDatei.sort();
    if (gelistet != inDatei)
        return "the picker lists " + gelistet.join(",") + " but the file holds " +
               inDatei.join(",");
    return {};
}

} // namespace

class KeptCardStepsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { test::pruefenNurImErstenTeil(); }

    // "Ja", then "Nein" to overwriting another drug: the step does nothing at all.
    void aKeptCardStopsTheStep_data() { test::zeilenAnlegen(schritte()); }
    void aKeptCardStopsTheStep() { test::zeilePruefen(schritte(), behalten); }

    // "Nein": the edits go and the step runs, asked once.
    void noLetsTheStepRun_data() { test::zeilenAnlegen(schritte()); }
    void noLetsTheStepRun() { test::zeilePruefen(schritte(), neinLaeuft); }

    // A card edited and saved after the step lands in its own record, and no other changes
    // (a drug card whose files the swap replaced is refused): page 1, page 2 and the disease
    // card.
    void aCardSavedAfterTheStepLandsInItsOwnRecord_data() {
        test::zeilenAnlegen(schritte(), 1, "page 1 / ");
        test::zeilenAnlegen(schritte(), 2, "page 2 / ");
        test::zeilenAnlegen(schritte(), 3, "disease card / ");
    }
    void aCardSavedAfterTheStepLandsInItsOwnRecord() {
        QFETCH(int, variante);
        test::zeilePruefen(schritte(), variante == 1   ? eigenerSatzSeite1
                                       : variante == 2 ? eigenerSatzSeite2
                                                       : eigenerSatzKrankheit);
    }

    // A picker shown over the step stays shown and lists the names its files hold afterwards.
    void aPickerListsTheNamesOfItsFiles_data() { test::zeilenAnlegen(schritte()); }
    void aPickerListsTheNamesOfItsFiles() { test::zeilePruefen(schritte(), pickerListe); }

    // Opening the Toolbox menu asks nothing: a card with an edit, left or still in its box,
    // stays shown with it; a card without is hidden.
    void toolboxMenuAsksNothing_data() {
        QTest::addColumn<int>("bearbeitung"); // 0 none, 1 typed and left, 2 typed, still in the box
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("no edit") << 0 << false;
        QTest::newRow("an edit left") << 1 << true;
        QTest::newRow("an edit still in its box") << 2 << true;
    }
    void toolboxMenuAsksNothing() {
        QFETCH(int, bearbeitung);
        QFETCH(bool, bleibt);
        Ablauf a;
        QVERIFY(a.bereit);
        QVERIFY(a.karte());
        if (bearbeitung == 1) a.tippen(7, "GEAENDERT ", false);
        if (bearbeitung == 2) {
            VELORIN_ABWARTEN(test::fokusSetzen(*a.form3.box(7)));
            a.form3.box(7)->setSelStart(0);
            QTest::keyClicks(a.form3.box(7), "GEAENDERT ");
        }
        const std::map<QString, QByteArray> vorher = a.dateien();
        {
            platform::MessageBoxResponder responder({store::kNo});
            emit a.u.form1().menuAction("mTool")->menu()->aboutToShow();
            QCoreApplication::processEvents();
            QVERIFY(responder.shown().empty());
        }
        QCOMPARE(a.form3.isVisible(), bleibt);
        QVERIFY(a.dateien() == vorher);
        if (bleibt) QVERIFY(Ablauf::text(a.form3.box(7)).startsWith("GEAENDERT"));
    }
};

QTEST_MAIN(KeptCardStepsTest)
#include "kept_card_steps_test.moc"

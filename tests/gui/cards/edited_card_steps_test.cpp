// Every step that hides an edited drug card or reads another record into it, taken as the user
// takes it on the demo library (AYURVEDA set): the save question comes first, and
// - "Ja" writes the card into the drug files it was read from and into no other database;
// - "Ja" and then "Nein" to overwriting another drug of the new name keep the card: the step
//   is not carried out, the card stays shown with its edits and change flags, no file changes;
// - Esc leaves the question up until it is answered;
// - a step that hides or replaces both cards, with a disease edited beside the drug (looked up
//   from the patient card), asks the disease card's question after the drug card's, and "Ja" to
//   both writes each card into its own files.
#include "gui/app/setup_tabs.hpp"
#include "gui/cards/card_test_support.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "gui/maintenance/convert_window.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "gui/search/symptom_lists_window.hpp"
#include "maintenance/update_status.hpp"
#include "platform/message_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "store/text.hpp"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <map>

using namespace velorin;

namespace {

struct Ablauf;

struct Fall {
    const char* name;
    std::function<bool(Ablauf&)> oeffnen;    // shows a drug on the card; false when it failed
    std::function<void(Ablauf&)> ausfuehren; // the step
    std::function<bool(Ablauf&)> gemacht;    // whether the step was carried out
    std::vector<int> davor = {};             // answers to questions before the save question
    std::vector<int> danach = {};            // and after it, when the step goes on
    bool beideKarten = false;                // the step hides or replaces the disease card too
    // With a disease beside the drug: how the windows are opened, where Ablauf::mitKrankheit
    // (the patient card, oeffnen, the disease looked up) does not serve.
    std::function<bool(Ablauf&)> mitKrankheitOeffnen = {};
};

struct Ablauf : test::Kartenumgebung {
    cards::ui::Form2& form2 = u.windows.form2();
    search::ui::Form5& form5 = u.windows.form5();
    patients::ui::Form9& form9 = u.windows.form9();
    cards::ui::Form18& form18 = u.windows.form18();
    store::Database& db = u.program.db;
    QSignalSpy ende{&u.form1(), &app::ui::Form1::programmEnde};
    std::int16_t satzVorher = 0; // the record shown before the step

    void befehl(const char* name) { u.form1().menuAction(name)->trigger(); }
    // A Toolbox command, the menu opened first as the user opens it.
    void toolbox(const char* name) {
        emit u.form1().menuAction("mTool")->menu()->aboutToShow();
        befehl(name);
    }
    template <class T = platform::SSCommand> T* in(QWidget& fenster, const char* name) {
        return fenster.findChild<T*>(name);
    }
    void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Every database file of the data folder with its bytes.
    std::map<QString, QByteArray> datenbanken() const { return dateien("DATV*"); }

    // A drug opened from the picker, which then gives way to the card.
    bool perPicker() {
        if (!zeigen(store::kDrogen, "bal")) return false;
        form2.hide();
        return true;
    }
    // The first drug of a step search.
    bool perSuche() { return schrittSuche("krampf"); }
    // A drug opened from the picker, the picker then opened again over the card.
    bool pickerUeberKarte() {
        if (!perPicker()) return false;
        befehl("mDrogBearb");
        return QTest::qWaitForWindowActive(&form2) && form3.isVisible();
    }
    // A drug looked up from the patient card's notes.
    bool perKartei() {
        befehl("mKart");
        if (!QTest::qWaitForWindowActive(&form9)) return false;
        notizMarkieren("Ashwagandha");
        form9.mBearbeit->entry("mVollinfoDro")->trigger();
        return QTest::qWaitFor([this] { return form3.isVisible(); });
    }
    // A drug opened while the setup dialog shows; the other family was left on its HOM side,
    // so its files are not the AYURVEDA set's.
    bool beiOffenemSetup() { return setupOeffnen() && perPicker(); }
    // The setup dialog opened from the main menu, the other family left on its HOM side.
    bool setupOeffnen() {
        store::Database hom = db;
        hom.TCM_OPTION = 0;
        hom.DB_FAMILIE = 1;
        maintenance::UPD_STATUS_SCHREIBEN(hom, {}, u.program.common);
        befehl("mDatSet");
        return u.form1().setupTabs().isVisible();
    }
    // A drug opened with the update window shown beside it (the Toolbox's "mDatConv").
    bool beiUpdatefenster() {
        toolbox("mDatConv");
        return QTest::qWaitForWindowExposed(&u.windows.form19()) && perPicker() &&
               u.windows.form19().isVisible();
    }
    // The patient card opened from the main menu, as it is opened before a drug is shown
    // where a disease is to be looked up from it beside the drug's card.
    bool karteiVorher() {
        befehl("mKart");
        return QTest::qWaitForWindowActive(&form9);
    }
    // The patient card opened, the drug opened by oeffnen, and "Bronchitis" looked up from the
    // patient card's notes beside it.
    bool mitKrankheit(const std::function<bool(Ablauf&)>& oeffnen) {
        return karteiVorher() && oeffnen(*this) && krankheitDaneben();
    }
    // The patient card left by its "&Hauptmenü" (its notes, marked for the look-up, not stored):
    // the main window shown, both cards still beside it.
    bool zumHauptmenue() {
        platform::MessageBoxResponder responder({store::kNo, store::kNo});
        QTest::mouseClick(form9.SSCommand[11], Qt::LeftButton);
        QCoreApplication::processEvents();
        return QTest::qWaitFor([this] { return u.form1().isVisible(); }) && !form9.isVisible() &&
               form3.isVisible() && form18.isVisible();
    }
    // "Bronchitis" looked up from the patient card's notes: the disease card shown beside the
    // drug's card.
    bool krankheitDaneben() {
        if (!form9.isVisible()) return false;
        form9.activateWindow();
        if (!QTest::qWaitForWindowActive(&form9)) return false;
        notizMarkieren("Bronchitis");
        form9.mBearbeit->entry("mVollinfoKra")->trigger();
        return QTest::qWaitFor([this] { return form18.isVisible(); }) && form3.isVisible();
    }
    // Types at the start of the disease card's therapy box and leaves it, as the user does.
    void krankheitTippen(const QString& text) {
        form18.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form18));
        form18.RichTextBox[12]->setFocus();
        form18.RichTextBox[12]->setSelStart(0);
        QTest::keyClicks(form18.RichTextBox[12], text);
        form18.RichTextBox[1]->setFocus();
    }
    void notizMarkieren(const std::string& text) {
        form9.RichTextBox1->setText(text);
        form9.RichTextBox1->setFocus();
        form9.RichTextBox1->select(0, static_cast<int>(text.size()));
        emit form9.RichTextBox1->mouseUp(Qt::LeftButton, 0, 0);
    }

    // The step taken with its questions answered; a message beyond them is answered No. The
    // messages shown.
    std::vector<platform::ShownMessage> ausfuehren(const Fall& f, std::vector<int> antworten) {
        antworten.insert(antworten.end(), 3, store::kNo);
        satzVorher = db.SATZ_NR;
        platform::MessageBoxResponder responder(antworten);
        f.ausfuehren(*this);
        QCoreApplication::processEvents(); // what the step left queued
        return responder.shown();
    }
};

const std::vector<Fall>& faelle() {
    using A = Ablauf;
    const auto perPicker = [](A& a) { return a.perPicker(); };
    const auto perSuche = [](A& a) { return a.perSuche(); };
    const auto art = [](std::int16_t dbArt) {
        return [dbArt](A& a) { return a.db.DB_ART == dbArt; };
    };
    // The kind in force, or its panel shown on.
    const auto panel = [](int dbArt) {
        return [dbArt](A& a) {
            const std::string name = "SSPanel" + std::to_string(dbArt);
            return a.db.DB_ART == dbArt ||
                   a.in<platform::SSPanel>(a.form5, name.c_str())->bevelOuter() == 1;
        };
    };
    const auto tcmSeite = [](A& a) { return a.db.DB_FAMILIE == 1; };
    const auto anderer = [](A& a) { return a.db.SATZ_NR != a.satzVorher; };
    const auto neu = [](A& a) { return a.db.NEUER_SATZ == 1 && a.form3.box(1)->text().empty(); };
    const auto sichtbar = [](QWidget& (*w)(A&), bool ja) {
        return [w, ja](A& a) { return w(a).isVisible() == ja; };
    };
    const auto picker = [](A& a) -> QWidget& { return a.form2; };
    const auto karte = [](A& a) -> QWidget& { return a.form3; };
    const auto suche = [](A& a) -> QWidget& { return a.form5; };
    static const std::vector<Fall> f = {
        {"search screen: kind panel Rezepturen", perSuche,
         [](A& a) { a.klick(a.in<platform::SSPanel>(a.form5, "SSPanel2")); }, panel(2)},
        {"search screen: kind panel Arzneimittel", perSuche,
         [](A& a) { a.klick(a.in<platform::SSPanel>(a.form5, "SSPanel3")); }, panel(3)},
        {"search screen: Suchen with another term", perSuche,
         [](A& a) {
             a.in<QLineEdit>(a.form5, "Text1")->setText("beruhigend");
             a.klick(a.in(a.form5, "Command2"));
         },
         anderer},
        {"search screen: set switch", perSuche, [](A& a) { a.klick(a.in(a.form5, "Command5")); },
         tcmSeite},
        {"search screen: Abbrechen", perSuche, [](A& a) { a.klick(a.in(a.form5, "Command1")); },
         sichtbar(suche, false)},
        {"search screen: Repertorisation",
         perSuche,
         [](A& a) {
             auto* liste = a.u.windows.form7().findChild<QListWidget*>("List1");
             liste->findItems("HUSTEN", Qt::MatchExactly).front()->setCheckState(Qt::Checked);
             a.klick(a.in(a.form5, "Command7"));
         },
         [](A& a) { return a.u.program.search.REPERT_ZAHL == 1; },
         {},
         {store::kOk}},
        {"card: next hit", perSuche, [](A& a) { a.klick(a.form3.knopf(10)); }, anderer},
        {"card: hit before",
         [](A& a) {
             if (!a.perSuche()) return false;
             const std::int16_t erster = a.db.SATZ_NR;
             a.klick(a.form3.knopf(10));
             return a.db.SATZ_NR != erster;
         },
         [](A& a) { a.klick(a.form3.knopf(8)); }, anderer},
        {"card: set switch, page 1", perPicker, [](A& a) { a.klick(a.form3.knopf(9)); }, tcmSeite},
        {"card: set switch, page 2",
         [](A& a) {
             if (!a.perPicker()) return false;
             a.form4.show();
             return QTest::qWaitForWindowExposed(&a.form4);
         },
         [](A& a) { a.klick(a.form4.knopf(5)); }, tcmSeite},
        {"card: Neuwahl", perPicker, [](A& a) { a.klick(a.form3.knopf(1)); },
         sichtbar(picker, true)},
        {"card: Anlegen", perPicker, [](A& a) { a.klick(a.form3.knopf(6)); }, neu},
        {"card: Hauptmenü", perPicker, [](A& a) { a.klick(a.form3.knopf(7)); },
         sichtbar(karte, false)},
        {"card: look-up of a recipe", perPicker,
         [](A& a) {
             a.u.program.karte.LadeInfo = "Triphala";
             a.form3.infoMenu()->entry("mSuchRez")->trigger();
         },
         art(2)},
        {"picker: another drug", [](A& a) { return a.pickerUeberKarte(); },
         [](A& a) {
             QTest::keyClicks(a.form2.Text1, "mel");
             a.klick(a.form2.Command1);
         },
         anderer},
        {"picker: set switch", [](A& a) { return a.pickerUeberKarte(); },
         [](A& a) { a.klick(a.form2.Command4); }, tcmSeite},
        {"main menu: Rezepturen > Bearbeiten",
         perPicker,
         [](A& a) { a.befehl("mRezBearb"); },
         art(2),
         {},
         {},
         true},
        {"main menu: Drogen > Anlegen",
         perPicker,
         [](A& a) { a.befehl("mDrogAnleg"); },
         neu,
         {},
         {},
         true},
        {"main menu: Krankheiten > Bearbeiten",
         perPicker,
         [](A& a) { a.befehl("mKrankBearb"); },
         art(4),
         {},
         {},
         true},
        {"main menu: Repertorium",
         perPicker,
         [](A& a) { a.befehl("mEntw"); },
         sichtbar(suche, true),
         {},
         {},
         true},
        {"main menu: Kartei",
         perPicker,
         [](A& a) { a.befehl("mKart"); },
         [](A& a) { return a.form9.isVisible(); },
         {},
         {},
         true},
        {"patient card: look-up of a recipe", [](A& a) { return a.perKartei(); },
         [](A& a) {
             a.notizMarkieren("Triphala");
             a.form9.mBearbeit->entry("mVollinfoRez")->trigger();
         },
         art(2)},
        {"patient card: Rezepturen > Bearbeiten",
         [](A& a) { return a.perKartei(); },
         [](A& a) { a.form9.mBearbeit->entry("mRezBearbeit")->trigger(); },
         [](A& a) { return a.db.DB_ART == 2 && a.form2.isVisible(); },
         {},
         {},
         true},
        {"update window: the set panel of the TCM side",
         [](A& a) { return a.beiUpdatefenster(); },
         [](A& a) {
             platform::SSPanel* panel = a.u.windows.form19().panel(18);
             QTest::mousePress(panel, Qt::LeftButton, {}, panel->rect().center());
             QTest::mouseRelease(panel, Qt::LeftButton, {}, panel->rect().center());
         },
         tcmSeite,
         {},
         {store::kOk},
         true},
        {"setup: the family switch",
         [](A& a) { return a.beiOffenemSetup(); },
         [](A& a) { a.u.form1().setupTabs().findChild<QCheckBox*>("Check28")->click(); },
         [](A& a) { return a.db.TCM_OPTION == 0 && a.db.DB_FAMILIE == 1; },
         {},
         {},
         true,
         // The setup is opened from the main menu, which the patient card hides.
         [perPicker](A& a) {
             return a.mitKrankheit(perPicker) && a.zumHauptmenue() && a.setupOeffnen();
         }},
        {"Quit",
         perPicker,
         [](A& a) { a.befehl("mQuit"); },
         [](A& a) { return !a.ende.isEmpty(); },
         {store::kYes},
         {store::kNo},
         true},
    };
    return f;
}

// The first way the step went wrong, or empty.
QString jaSpeichert(const Fall& f) {
    Ablauf a;
    if (!a.bereit || !f.oeffnen(a)) return "no drug on the card";
    const std::map<QString, QByteArray> vorher = a.datenbanken();
    a.tippen(7, "GEAENDERT ", false);
    if (a.db.TEXT_GEAENDERT != 1) return "the edit was not taken";

    std::vector<int> antworten = f.davor;
    antworten.push_back(store::kYes);
    antworten.insert(antworten.end(), f.danach.begin(), f.danach.end());
    const std::vector<platform::ShownMessage> gezeigt = a.ausfuehren(f, antworten);
    if (gezeigt.size() <= f.davor.size() ||
        gezeigt.at(f.davor.size()).text !=
            QString::fromUtf8("Text wurde geändert - Änderungen speichern?"))
        return "no save question";
    if (gezeigt.size() != antworten.size()) return "messages: " + gezeigt.back().text;

    const std::map<QString, QByteArray> nachher = a.datenbanken();
    if (nachher.size() != vorher.size()) return "a database file came or went";
    for (const auto& [name, bytes] : vorher) {
        if (name != "DATV1.MED" && name != "DATV1.IND" && nachher.at(name) != bytes)
            return name + " changed";
    }
    if (!nachher.at("DATV1.MED").contains("GEAENDERT")) return "DATV1.MED without the edit";
    if (!f.gemacht(a)) return "the step was not carried out";
    return {};
}

QString neinBehaelt(const Fall& f) {
    Ablauf a;
    if (!a.bereit || !f.oeffnen(a)) return "no drug on the card";
    const std::map<QString, QByteArray> vorher = a.datenbanken();
    const std::string daten = a.db.DATEN_DATEI;
    const std::int16_t familie = a.db.TCM_OPTION;
    const QString name = a.aufNamensvetterAendern();
    if (a.db.NAME_GEAENDERT != 1 || a.db.TEXT_GEAENDERT != 1) return "the edits were not taken";
    const QStringList fenster = test::sichtbareFenster();

    std::vector<int> antworten = f.davor;
    antworten.push_back(store::kYes);
    antworten.push_back(store::kNo);
    const std::vector<platform::ShownMessage> gezeigt = a.ausfuehren(f, antworten);
    if (const QString was = a.nichtBehalten(gezeigt, antworten.size(), name, fenster);
        !was.isEmpty())
        return was;
    if (a.datenbanken() != vorher) return "a database file changed";
    if (a.db.DB_ART != store::kDrogen || a.db.DATEN_DATEI != daten || a.db.TCM_OPTION != familie)
        return "the kind, set or family changed";
    if (!a.ende.isEmpty() || f.gemacht(a)) return "the step was carried out";
    return {};
}

// A disease edited beside the drug, then the drug edited: the step asks the drug card's
// question, then the disease card's; "Ja" to both writes the drug into the drug files and the
// disease into the disease files, every other database stays as it was, and the step is
// carried out. Rows whose step leaves the disease card alone pass.
QString beideJaSpeichern(const Fall& f) {
    Ablauf a;
    if (!a.bereit) return "no program";
    if (!(f.mitKrankheitOeffnen ? f.mitKrankheitOeffnen(a) : a.mitKrankheit(f.oeffnen)))
        return "no drug with a disease beside it";
    const std::map<QString, QByteArray> vorher = a.datenbanken();
    a.krankheitTippen("KRANKGEAENDERT ");
    a.tippen(7, "GEAENDERT ", false);
    if (a.db.krankheitskarteInGebrauch)
        return "the drug card is not the card in use after its edit";
    if (a.db.TEXT_GEAENDERT != 1 || a.db.krankheitskarte.textGeaendert() != 1)
        return "the edits were not taken";

    std::vector<int> antworten = f.davor;
    antworten.push_back(store::kYes);
    antworten.push_back(store::kYes);
    antworten.insert(antworten.end(), f.danach.begin(), f.danach.end());
    const std::vector<platform::ShownMessage> gezeigt = a.ausfuehren(f, antworten);
    const QString frage = QString::fromUtf8("Text wurde geändert - Änderungen speichern?");
    const auto alle = [&gezeigt] {
        QStringList t;
        for (const auto& m : gezeigt)
            t << m.text;
        return t.join(" | ");
    };
    // Both questions come at once, before the step goes on.
    const std::size_t erste = f.davor.size();
    if (gezeigt.size() <= erste || gezeigt.at(erste).text != frage)
        return "no save question for the drug card; messages: " + alle();
    if (gezeigt.size() <= erste + 1 || gezeigt.at(erste + 1).text != frage)
        return "no save question for the disease card; messages: " + alle();
    // Besides them only the patient card's leave question ("Nein") where a step closes the
    // patient card: its notes were marked for the look-up.
    const auto kartei = std::count_if(gezeigt.begin(), gezeigt.end(), [](const auto& m) {
        return m.text == "Daten vor Verlassen speichern?";
    });
    if (gezeigt.size() - static_cast<std::size_t>(kartei) != antworten.size())
        return "messages: " + alle();

    const std::map<QString, QByteArray> nachher = a.datenbanken();
    if (nachher.size() != vorher.size()) return "a database file came or went";
    for (const auto& [name, bytes] : vorher) {
        if (name != "DATV1.MED" && name != "DATV1.IND" && name != "DATV4.MED" &&
            name != "DATV4.IND" && nachher.at(name) != bytes)
            return name + " changed";
    }
    if (!nachher.at("DATV1.MED").contains("GEAENDERT")) return "DATV1.MED without the drug's edit";
    if (!nachher.at("DATV4.MED").contains("KRANKGEAENDERT"))
        return "DATV4.MED without the disease's edit; messages: " + alle();
    if (!f.gemacht(a)) return "the step was not carried out";
    return {};
}

} // namespace

class EditedCardStepsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { test::pruefenNurImErstenTeil(); }

    // "Ja": the card goes into the drug files it came from, every other database stays as it
    // was, whatever kind, set or family the step turns to.
    void yesSavesIntoTheCardsOwnFiles_data() { test::zeilenAnlegen(faelle()); }
    void yesSavesIntoTheCardsOwnFiles() { test::zeilePruefen(faelle(), jaSpeichert); }

    // "Ja", then "Nein" to overwriting another drug: the step stops, the card keeps its record,
    // its edits and its flags on the drug files it came from, and no file changes.
    void noToOverwritingKeepsTheCard_data() { test::zeilenAnlegen(faelle()); }
    void noToOverwritingKeepsTheCard() { test::zeilePruefen(faelle(), neinBehaelt); }

    // A disease edited beside the drug: each step that hides or replaces both cards asks the
    // disease card's question after the drug card's, and "Ja" to both saves each card into its
    // own files.
    void yesToBothSavesEachCardIntoItsOwnFiles_data() {
        test::zeilenAnlegen<Fall>(faelle(), 0, {}, [](const Fall& f) { return f.beideKarten; });
    }
    void yesToBothSavesEachCardIntoItsOwnFiles() { test::zeilePruefen(faelle(), beideJaSpeichern); }

    // Esc on the save question answers nothing: the question stays up over the card, which
    // still shows its edit with its change flag; "Ja" then saves it and the step goes on.
    void escapeLeavesTheSaveQuestionUp() {
        Ablauf a;
        QVERIFY(a.bereit);
        QVERIFY(a.perPicker());
        a.tippen(7, "GEAENDERT ", false);
        QCOMPARE(a.db.TEXT_GEAENDERT, std::int16_t{1});

        struct Stand {
            bool karte;
            QString feld7;
            std::int16_t geaendert;
        };
        std::vector<Stand> beiDerFrage;
        platform::MessageBoxResponder responder({platform::kPressEscape, store::kYes});
        responder.setBeforeAnswer([&] {
            beiDerFrage.push_back(
                {a.form3.isVisible(), Ablauf::text(a.form3.box(7)), a.db.TEXT_GEAENDERT});
        });
        a.befehl("mEntw");
        QCoreApplication::processEvents();

        const QString frage = QString::fromUtf8("Text wurde geändert - Änderungen speichern?");
        QCOMPARE(responder.shown().size(), std::size_t{2});
        QCOMPARE(responder.shown()[0].text, frage);
        QVERIFY(responder.shown()[0].stayedOpen);
        QCOMPARE(responder.shown()[1].text, frage);
        QCOMPARE(beiDerFrage.size(), std::size_t{2});
        QVERIFY(beiDerFrage[1].karte);
        QVERIFY(beiDerFrage[1].feld7.startsWith("GEAENDERT"));
        QCOMPARE(beiDerFrage[1].geaendert, std::int16_t{1});

        QVERIFY(a.datenbanken().at("DATV1.MED").contains("GEAENDERT"));
        QCOMPARE(a.db.TEXT_GEAENDERT, std::int16_t{0});
        QVERIFY(a.form5.isVisible());
    }
};

QTEST_MAIN(EditedCardStepsTest)
#include "edited_card_steps_test.moc"

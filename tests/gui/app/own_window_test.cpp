// Every way into the record store acts on the record of the window it was used in, whatever
// another step left in the program-wide state, taken as the user takes it on the demo library:
// - the main menu's "Anlegen" after a family switch saves into the new family's files;
// - the picker's set switch, and every step that hides or replaces a card, asks that card's
//   save question, whichever card was in use;
// - the look-up's way back returns to the record as read, not to the name box as edited;
// - "&Foto" and page 2's status line go by the card's own record.
// Each case judges by the record files and by what it typed.
#include "gui/app/setup_tabs.hpp"
#include "gui/recipe/recipe_list_window.hpp"
#include "gui/search/search_window.hpp"
#include "support/answered_windows.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

using namespace velorin;
using test::Bestand;
using test::Fensterlauf;
using test::vergleichsName;

namespace {

using Lauf = Fensterlauf;

// The names of a record file, compared as the slot rule compares them.
QStringList namenIn(Lauf& l, const QString& datei) {
    const Bestand b = Bestand::lesen(l.u.daten.path());
    QStringList out;
    if (const test::Satzdatei* d = b.datei(datei))
        for (const QString& n : d->namen())
            out << vergleichsName(n);
    return out;
}

// A field of the record of the given name in a record file, trimmed; empty when none is.
QString feldIn(Lauf& l, const QString& datei, const QString& name, int feld) {
    const Bestand b = Bestand::lesen(l.u.daten.path());
    const test::Satzdatei* d = b.datei(datei);
    if (!d) return {};
    for (int n = 2; n <= d->zahl(); ++n)
        if (vergleichsName(d->name(n)) == vergleichsName(name))
            return QString::fromStdString(store::cp1252ToUtf8(d->felder(n)[feld]));
    return {};
}

QString alle(const QStringList& m) {
    return m.isEmpty() ? "none" : m.join(" | ");
}

// Save questions answered with the given button, every other message with "OK".
void speichernMit(Lauf& l, const QString& knopf) {
    l.antwort = [knopf](const QString& t) {
        return t.contains("speichern?") ? knopf : QString("OK");
    };
}

// Kamille opened from the drugs' picker, the patient card opened first where a disease is to
// be looked up from it beside the card ("Erkältung", the disease card then in use). Empty when
// that is what the windows show.
QString kamilleZeigen(Lauf& l, bool mitKrankheit) {
    if (mitKrankheit && !l.karteiOeffnen()) return "no patient card";
    l.befehl("mDrogBearb");
    if (!l.waehlen("Kamille")) return "no picker";
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); }) || l.name() != "Kamille")
        return "Kamille is not shown";
    if (!mitKrankheit) return {};
    l.karteiNachschlagen(QString::fromUtf8("Erkältung"), "mVollinfoKra");
    if (!QTest::qWaitFor([&l] { return l.form18.isVisible(); }))
        return "no disease card; messages: " + alle(l.meldungen);
    return {};
}

// "Matricariae" marked in box 3 of page 1 and looked up among the drugs; with another card in
// use as the look-up starts where asked (as a disease card's event leaves it).
QString matricariaeNachschlagen(Lauf& l, bool krankheitInGebrauch = false) {
    platform::RichTextField* box = l.form3.box(3);
    const int von = static_cast<int>(test::text(box).indexOf("Matricariae"));
    if (von < 0) return "box 3 holds '" + test::text(box) + "'";
    l.aktivieren(&l.form3);
    box->setFocus();
    box->select(von, 11);
    emit box->mouseUp(Qt::LeftButton, 0, 0);
    emit l.form3.infoMenu()->aboutToShow();
    if (krankheitInGebrauch) l.db.setKarteInGebrauch(true);
    l.form3.infoMenu()->entry("mSuchDrog")->trigger();
    QCoreApplication::processEvents();
    return {};
}

// The AYURVEDA/TCM family's TCM drug card kept over the switch to PHYTO/HOM: after the card's
// own save, or its "&Neuwahl" (which leaves the TCM files in force and the picker listing the
// PHYTO drugs), "Drogen" > "Anlegen" makes a card of the PHYTO drugs.
QString anlegenNachFamilienwechsel(Lauf& l, bool neuwahl) {
    speichernMit(l, "&Nein");
    l.befehl("mDrogBearb");
    if (!QTest::qWaitForWindowExposed(&l.form2)) return "no picker";
    QTest::mouseClick(l.form2.Command4, Qt::LeftButton); // to the TCM drugs
    if (l.db.DB_FAMILIE != 1) return "the picker did not switch to TCM";
    l.befehl("mDrogAnleg");
    l.tippen(1, "Testdroge TCM", true);
    // The family switch: the card's edit saved, the card stays shown.
    speichernMit(l, "&Ja");
    l.befehl("mDatSet");
    auto* familie = l.u.form1().setupTabs().findChild<QCheckBox*>("Check28");
    l.u.form1().setupTabs().setCurrentWidget(familie->parentWidget());
    QTest::mouseClick(familie, Qt::LeftButton, {}, QPoint(6, familie->height() / 2));
    if (l.db.TCM_OPTION != 0) return "no family switch; messages: " + alle(l.meldungen);
    if (!namenIn(l, "DATV1.TCM").contains("TESTDROGE TCM"))
        return "the TCM card was not saved into its own file";
    // The card's own command puts its files in force again.
    if (!l.form3.isVisible()) return "the TCM card is gone";
    if (neuwahl) {
        if (!l.klicken(&l.form3, "Neuwahl")) return "no \"&Neuwahl\" on the TCM card";
        if (!QTest::qWaitForWindowExposed(&l.form2)) return "no picker after \"&Neuwahl\"";
    } else {
        l.tippen(7, "ZWEITENS ");
        if (!l.klicken(&l.form3, "Speichern")) return "no \"&Speichern\" on the TCM card";
    }
    const QStringList tcmVorher = namenIn(l, "DATV1.TCM");
    l.befehl("mDrogAnleg");
    l.tippen(1, "Neue Phytodroge", true);
    if (!l.klicken(&l.form3, "Speichern")) return "no \"&Speichern\" on the new card";
    if (namenIn(l, "DATV1.TCM") != tcmVorher) return "the new PHYTO drug went into the TCM file";
    if (!namenIn(l, "DATV1.MED").contains("NEUE PHYTODROGE"))
        return "the new PHYTO drug is not in DATV1.MED; messages: " + alle(l.meldungen);
    return {};
}

// The drug card, switched to the TCM drugs by its own button, holds an edit while the disease
// card, shown beside it by a look-up from the patient card, is the card in use: the picker's
// set switch asks the drug card's question, and "Ja" saves the edit into the TCM record.
QString satzwechselFragtDieSatzkarte(Lauf& l) {
    speichernMit(l, "&Ja");
    if (const QString f = kamilleZeigen(l, true); !f.isEmpty()) return f;
    l.aktivieren(&l.form3);
    QTest::mouseClick(l.form3.knopf(9), Qt::LeftButton); // the card's own set switch
    if (l.db.DB_FAMILIE != 1) return "the card did not switch to TCM";
    const QString tcm = l.name();
    l.tippenIn(l.form3.box(5), " m1", Fensterlauf::Ende, true, l.form3.box(6));
    l.aktivieren(&l.form18);
    l.form18.RichTextBox[3]->setFocus();
    l.form18.RichTextBox[4]->setFocus();
    if (!l.form3.isVisible()) return "the drug card is gone";
    l.form2.show();
    l.meldungen.clear();
    QTest::mouseClick(l.form2.Command4, Qt::LeftButton);
    if (!l.meldete("Text wurde ge"))
        return "no save question for the drug card; messages: " + alle(l.meldungen);
    if (!feldIn(l, "DATV1.TCM", tcm, 5).endsWith("m1"))
        return "the drug card's edit was not saved: '" + feldIn(l, "DATV1.TCM", tcm, 5) + "'";
    return {};
}

// The record card's look-up from its own box, while the disease card is in use: the record
// card's question, and the way back to its record in its own kind.
QString nachschlagenFragtDieSatzkarte(Lauf& l) {
    speichernMit(l, "&Nein");
    if (const QString f = kamilleZeigen(l, true); !f.isEmpty()) return f;
    l.tippen(7, "GEAENDERT ");
    l.meldungen.clear();
    if (const QString f = matricariaeNachschlagen(l, true); !f.isEmpty()) return f;
    if (!l.meldete("Text wurde ge"))
        return "no save question for the record card; messages: " + alle(l.meldungen);
    if (!l.klicken(&l.form3, "Zurück")) return "no \"&Zurück\" after the look-up";
    if (l.name() != "Kamille" || l.db.DB_ART != store::kDrogen)
        return "back to '" + l.name() + "' of kind " + QString::number(l.db.DB_ART);
    return {};
}

// "Fertigarzneien" > "Anlegen", a name typed and left; "Krankheiten" > "Anlegen" hides that card:
// its question comes, and "Ja" saves it.
QString anlegenFragtDieVerborgeneKarte(Lauf& l) {
    speichernMit(l, "&Ja");
    l.befehl("mArznAnleg");
    l.tippen(1, "m0", true);
    l.befehl("mKrankAnleg");
    if (!l.meldete("Der Arzneimittelname wurde ge"))
        return "no question for the medicine card; messages: " + alle(l.meldungen);
    if (!namenIn(l, "DATV3.MED").contains("M0")) return "the new medicine was not saved";
    return {};
}

// A disease card delete-marked ("&Entfernen", "Ja"), then edited: the edit is saved by
// "&Speichern", or offered by the close box; it never goes without a word.
QString entferntUndBearbeitet(Lauf& l, const QString& name, int box, bool verlassen,
                              bool entfernenNachEdit) {
    l.antwort = [](const QString&) { return QString("&Ja"); };
    l.befehl("mKrankBearb");
    if (!l.waehlen(name)) return "no picker";
    if (!QTest::qWaitFor([&l] { return l.form18.isVisible(); })) return "no disease card";
    const QString gezeigt = l.krankheitsName();
    const auto edit = [&] {
        l.tippenIn(l.form18.RichTextBox[static_cast<std::size_t>(box)], " m38", Fensterlauf::Ende,
                   verlassen, l.form18.RichTextBox[static_cast<std::size_t>(box == 1 ? 2 : 1)]);
    };
    // Another window's step left the record card in use before each command.
    const auto anderswo = [&l] { l.db.setKarteInGebrauch(false); };
    if (entfernenNachEdit) edit();
    anderswo();
    if (!l.klicken(&l.form18, "Entfernen")) return "no \"&Entfernen\"";
    if (!entfernenNachEdit) {
        edit();
        anderswo();
        if (!l.klicken(&l.form18, "Speichern")) return "no \"&Speichern\"";
    }
    anderswo();
    const int vorher = static_cast<int>(l.meldungen.size());
    l.form18.close();
    QCoreApplication::processEvents();
    const QString marke = gezeigt.startsWith('*') ? gezeigt : "*" + gezeigt;
    const QString gespeichert = feldIn(l, "DATV4.MED", marke, box);
    if (gespeichert.endsWith("m38")) return {};
    return QString("the edit is neither saved nor offered: field %1 holds '%2'; messages after "
                   "the close box: %3")
        .arg(box)
        .arg(gespeichert.right(30), alle(l.meldungen.mid(vorher)));
}

// The look-up's way back after a name edit the user did not save: back to the record as read.
QString zurueckZumGelesenen(Lauf& l, const QString& neuerName) {
    speichernMit(l, "&Nein");
    if (const QString f = kamilleZeigen(l, false); !f.isEmpty()) return f;
    l.tippen(1, neuerName, true);
    if (const QString f = matricariaeNachschlagen(l); !f.isEmpty()) return f;
    l.meldungen.clear();
    if (!l.klicken(&l.form3, "Zurück")) return "no \"&Zurück\" after the look-up";
    if (l.name() != "Kamille") return "back to '" + l.name() + "'; messages: " + alle(l.meldungen);
    if (!l.meldungen.isEmpty()) return "messages on the way back: " + alle(l.meldungen);
    return {};
}

// The drug card's "&Foto" after a disease was looked up from the patient card: the drug's
// photo by its own kind's box (the stem plant's name), not the card's name as a disease's.
QString fotoDerEigenenArt(Lauf& l) {
    if (const QString f = kamilleZeigen(l, true); !f.isEmpty()) return f;
    l.meldungen.clear();
    if (!l.klicken(&l.form3, "Foto")) return "no \"&Foto\"";
    const QString feld2 = test::text(l.form3.box(2)).trimmed();
    for (const QString& m : l.meldungen)
        if (m.startsWith("Die Datei '") && !m.startsWith("Die Datei '" + feld2 + "'"))
            return "the photo was looked for by another box: " + m.left(60);
    // Something was done: the picture shown, or its absence said under its own name.
    if (!l.form3.bild()->isVisible() && !l.meldete("Die Datei '" + feld2 + "'"))
        return "no picture and no message; messages: " + alle(l.meldungen);
    return {};
}

// Page 2's status line shows the revision date of the card's own record as its file holds it,
// whatever date another card's save or read left in the program.
QString statuszeileDesEigenenSatzes(Lauf& l) {
    if (const QString f = kamilleZeigen(l, false); !f.isEmpty()) return f;
    const Bestand b = Bestand::lesen(l.u.daten.path());
    const test::Satzdatei* d = b.datei("DATV1.MED");
    int satz = 0;
    for (int n = 2; d && n <= d->zahl(); ++n)
        if (d->name(n) == "Kamille") satz = n;
    if (!satz) return "Kamille not in DATV1.MED";
    const QByteArray bytes = d->satz(satz);
    const int laenge =
        static_cast<std::uint8_t>(bytes[0]) | (static_cast<std::uint8_t>(bytes[1]) << 8);
    const QString datum = QString::fromStdString(
        store::stempelDatum(bytes.mid(2, laenge).toStdString()).substr(0, 8));
    // Another card's step left its date in force.
    l.db.SATZ_STEMPEL = "01.01.1999 xxxxxxxx";
    QTest::mouseClick(l.form3.knopf(5), Qt::LeftButton); // to page 2
    if (!QTest::qWaitForWindowExposed(&l.form4)) return "no page 2";
    QTest::mouseClick(l.form4.text5(), Qt::LeftButton);
    const QString zeile = l.form4.text5()->text();
    if (zeile != QString::fromUtf8("Text überarbeitet am ") + datum)
        return "the status line says '" + zeile + "', the file '" + datum + "'";
    return {};
}

// A command of the record card while the disease card beside it holds an edit not yet left:
// the record card's save writes the record card, the disease card keeps its edit.
QString befehlDerAnderenKarte(Lauf& l) {
    l.antwort = [](const QString&) { return QString("&Nein"); };
    if (!l.karteiOeffnen()) return "no patient card";
    l.karteiNachschlagen("Tulsi", "mVollinfoDro");
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no drug card";
    l.karteiNachschlagen("Bronchitis", "mVollinfoKra");
    if (!QTest::qWaitFor([&l] { return l.form18.isVisible(); })) return "no disease card";
    const Bestand vorher = Bestand::lesen(l.u.daten.path());
    l.tippenIn(l.form18.RichTextBox[1], "*Grippe alt", Fensterlauf::Anfang, false, nullptr);
    // The button pressed while the disease card is still the active window.
    if (!l.klicken(&l.form3, "Speichern")) return "no \"&Speichern\" on the drug card";
    const test::Unterschied u =
        test::Unterschied::zwischen(vorher, Bestand::lesen(l.u.daten.path()));
    for (const test::Aenderung& a : u.saetze)
        if (a.datei.startsWith("DATV4"))
            return QString("the drug card's save wrote %1 record %2 '%3'")
                .arg(a.datei)
                .arg(a.satz)
                .arg(a.nachher);
    if (!l.krankheitsName().startsWith("*Grippe alt"))
        return "the disease card lost its edit: '" + l.krankheitsName() + "'";
    return {};
}

// Empty when the picker lists exactly the names of DATV4.MED.
QString pickerListetKrankheiten(Lauf& l) {
    QStringList liste;
    for (int i = 0; i < l.form2.List1->count(); ++i)
        liste << vergleichsName(l.form2.List1->item(i)->text().trimmed());
    QStringList krankheiten = namenIn(l, "DATV4.MED");
    liste.sort();
    krankheiten.sort();
    if (liste != krankheiten) return "the picker lists " + liste.mid(0, 3).join(", ") + "...";
    return {};
}

// What another window's step leaves in force: the given kind with its files in the active set
// and its name index.
void anderswoInKraft(Lauf& l, std::int16_t dbArt) {
    l.db.DB_ART = dbArt;
    l.db.DATEIPFADE_SETZEN();
    l.u.windows.verbund().ablauf().INDEX_LESEN();
}

// The search screen's step search after a step left the diseases in force: the record card
// shows a drug of the search screen's own file.
QString sucheInEigenerArt(Lauf& l) {
    l.befehl("mEntw");
    search::ui::Form5& form5 = l.u.windows.form5();
    if (!QTest::qWaitForWindowExposed(&form5)) return "no search screen";
    auto* term = form5.findChild<QLineEdit*>("Text1");
    l.aktivieren(&form5);
    QTest::mouseClick(term, Qt::LeftButton);
    QTest::keyClicks(term, "warm");
    anderswoInKraft(l, store::kKrankheiten);
    QTest::mouseClick(form5.findChild<platform::SSCommand*>("Command2"), Qt::LeftButton);
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); }))
        return "no hit shown; messages: " + alle(l.meldungen);
    if (!namenIn(l, "DATV1.MED").contains(vergleichsName(l.name())))
        return "the card shows '" + l.name() + "', no drug of DATV1.MED";
    return {};
}

// A look-up from the patient card that finds nothing leaves the picker listing what it listed.
QString pickerNachVergeblichemNachschlagen(Lauf& l) {
    l.befehl("mKrankBearb");
    if (!QTest::qWaitForWindowExposed(&l.form2)) return "no picker";
    if (!l.karteiOeffnen()) return "no patient card";
    anderswoInKraft(l, store::kDrogen);
    l.karteiNachschlagen("Quarzsand", "mVollinfoDro");
    if (!l.meldete("Der Datensatz 'Quarzsand'"))
        return "no not-found message; messages: " + alle(l.meldungen);
    return pickerListetKrankheiten(l);
}

// Opening the Toolbox menu leaves a card shown whose edits have no name yet.
QString toolboxLaesstNamenloseKarte(Lauf& l) {
    l.befehl("mKrankAnleg");
    if (!QTest::qWaitFor([&l] { return l.form18.isVisible(); })) return "no disease card";
    l.tippenIn(l.form18.RichTextBox[4], "Erste", Fensterlauf::Anfang, true,
               l.form18.RichTextBox[1]);
    emit l.u.form1().menuAction("mTool")->menu()->aboutToShow();
    if (!l.form18.isVisible()) return "the edited disease card was hidden";
    return {};
}

// A disease card's edit offered by a job of the update window: "Ja" saves it.
QString updateFensterSpeichert(Lauf& l) {
    speichernMit(l, "&Ja");
    l.befehl("mKrankBearb");
    if (!QTest::qWaitForWindowExposed(&l.form2)) return "no picker";
    l.toolbox("mDatConv");
    if (!QTest::qWaitForWindowExposed(&l.form19)) return "no update window";
    if (!l.waehlen("Prellung")) return "no picker";
    if (!QTest::qWaitFor([&l] { return l.form18.isVisible(); })) return "no disease card";
    l.tippenIn(l.form18.RichTextBox[3], "Erste", Fensterlauf::Ersetzen, true,
               l.form18.RichTextBox[1]);
    l.meldungen.clear();
    Fensterlauf::loslassen(l.form19.panel(13));
    QCoreApplication::processEvents();
    if (feldIn(l, "DATV4.MED", "Prellung", 3) != "Erste")
        return "field 3 of Prellung holds '" + feldIn(l, "DATV4.MED", "Prellung", 3) +
               "'; messages: " + alle(l.meldungen);
    return {};
}

// The diseases' picker opened beside the search screen still lists the diseases after a hit's
// card is left by its first button.
QString pickerNebenDerSuche(Lauf& l) {
    l.befehl("mEntw");
    search::ui::Form5& form5 = l.u.windows.form5();
    if (!QTest::qWaitForWindowExposed(&form5)) return "no search screen";
    l.befehl("mKrankBearb");
    if (!QTest::qWaitForWindowExposed(&l.form2)) return "no picker";
    l.aktivieren(&form5);
    form5.findChild<QLineEdit*>("Text1")->setText("Lamiaceae");
    QTest::mouseClick(form5.findChild<platform::SSCommand*>("Command2"), Qt::LeftButton);
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no hit shown";
    QTest::mouseClick(l.form3.knopf(1), Qt::LeftButton);
    QCoreApplication::processEvents();
    return pickerListetKrankheiten(l);
}

// The search screen's search of a term; "quick" switches to the quick search first. The
// messages it ends with answered.
void suchen(Lauf& l, const QString& begriff, bool schnell) {
    search::ui::Form5& form5 = l.u.windows.form5();
    auto* art = form5.findChild<platform::SSCommand*>("Command6");
    l.aktivieren(&form5);
    form5.findChild<QLineEdit*>("Text1")->setText(begriff);
    if (schnell != art->caption().contains("Sequenz")) QTest::mouseClick(art, Qt::LeftButton);
    QTest::mouseClick(form5.findChild<platform::SSCommand*>("Command2"), Qt::LeftButton);
    QCoreApplication::processEvents();
}

// A marked word of page 1's box looked up in a kind ("mSuchDrog" and its siblings).
QString aufKarteNachschlagen(Lauf& l, int nr, const QString& wort, const char* eintrag) {
    platform::RichTextField* box = l.form3.box(nr);
    const int von = static_cast<int>(test::text(box).indexOf(wort));
    if (von < 0) return "box " + QString::number(nr) + " holds '" + test::text(box) + "'";
    l.aktivieren(&l.form3);
    box->setFocus();
    box->select(von, static_cast<int>(wort.size()));
    emit box->mouseUp(Qt::LeftButton, 0, 0);
    emit l.form3.infoMenu()->aboutToShow();
    l.form3.infoMenu()->entry(eintrag)->trigger();
    QCoreApplication::processEvents();
    return {};
}

// The search screen opened from the main menu, a search of "Tee" (quick or step by step) with its
// first hit on the card, and the list screen of its result list shown by "&Bearbeiten"; empty,
// or what failed.
QString listenmaskeVonTee(Lauf& l, bool schnell) {
    l.befehl("mEntw");
    search::ui::Form5& form5 = l.u.windows.form5();
    if (!QTest::qWaitForWindowExposed(&form5)) return "no search screen";
    suchen(l, "Tee", schnell);
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no hit of 'Tee'";
    l.aktivieren(&form5);
    QTest::mouseClick(form5.findChild<platform::SSCommand*>("Command3"), Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(&l.u.windows.form6())) return "no list screen";
    return {};
}

// A name of the list screen's name list double-clicked, as a user adds it to the list.
void ausNamenlisteHinzufuegen(QListWidget* namen, QListWidgetItem* eintrag) {
    namen->scrollToItem(eintrag);
    const QPoint mitte = namen->visualItemRect(eintrag).center();
    QTest::mouseClick(namen->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(namen->viewport(), Qt::LeftButton, {}, mitte);
    QCoreApplication::processEvents();
}

// The list screen of a search left open beside the search screen (a hit's card left by
// "&Abbrechen"): a new search hides it, and "&Bearbeiten" shows the new list, whose first row
// opens the record it names.
QString listenmaskeNachNeuerSuche(Lauf& l) {
    search::ui::Form5& form5 = l.u.windows.form5();
    auto& form6 = l.u.windows.form6();
    if (const QString f = listenmaskeVonTee(l, false); !f.isEmpty()) return f;
    if (!l.klicken(&l.form3, "Abbrechen")) return "no \"&Abbrechen\" on the hit's card";
    if (!QTest::qWaitForWindowExposed(&form5)) return "the search screen is not shown again";
    suchen(l, "Lamiaceae", true);
    if (form6.isVisible()) return "the list screen still shows the list of 'Tee'";
    QTest::mouseClick(form5.findChild<platform::SSCommand*>("Command3"), Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(&form6)) return "no list screen of 'Lamiaceae'";
    auto* liste = form6.findChild<QListWidget*>("List1");
    if (!liste || liste->count() == 0) return "the list of 'Lamiaceae' is empty";
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(0)).center());
    const QString zeile = liste->item(0)->text().mid(11).trimmed();
    QTest::mouseClick(form6.findChild<platform::SSCommand*>("Command6"), Qt::LeftButton);
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no card of the row";
    if (vergleichsName(l.name()) != vergleichsName(zeile))
        return "the row '" + zeile + "' opened '" + l.name() + "'";
    return {};
}

// A look-up from the card, then a record the patient card put there: when the disease card's
// close ends the way back to the patient card, "&Zurück" does not jump to where the earlier
// look-up began.
QString karteiSatzOhneAltenRueckweg(Lauf& l) {
    l.karteiNachschlagen("Goldene Milch", "mVollinfoRez");
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no recipe card";
    if (const QString f = aufKarteNachschlagen(l, 12, "Milch", "mSuchDrog"); !f.isEmpty()) return f;
    l.karteiNachschlagen("Blasen- und Nierentee", "mVollinfoRez");
    if (l.name() != "Blasen- und Nierentee") return "the card shows '" + l.name() + "'";
    l.karteiNachschlagen("Reizdarm", "mVollinfoKra");
    if (!QTest::qWaitFor([&l] { return l.form18.isVisible(); })) return "no disease card";
    if (!l.klicken(&l.form18, "Hauptmenü")) return "no \"&Hauptmenü\" on the disease card";
    QTest::mouseClick(l.form3.knopf(1), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (l.name() != "Blasen- und Nierentee")
        return "the first button replaced the patient card's record by '" + l.name() + "'";
    return {};
}

// The record card's set switch is labelled for the drug it shows after the disease card beside
// it was saved while another kind stood in force.
QString leisteNachSpeichernDerKrankheit(Lauf& l) {
    speichernMit(l, "&Ja");
    l.karteiNachschlagen(QString::fromUtf8("Erkältung"), "mVollinfoKra");
    if (!QTest::qWaitFor([&l] { return l.form18.isVisible(); })) return "no disease card";
    l.tippenIn(l.form18.RichTextBox[4], "Erste", Fensterlauf::Ersetzen, false,
               l.form18.RichTextBox[1]);
    l.karteiNachschlagen("Ringelblume", "mVollinfoDro");
    if (l.name() != "Ringelblume") return "the card shows '" + l.name() + "'";
    anderswoInKraft(l, store::kRezepturen);
    l.karteiNachschlagen("Reizdarm", "mVollinfoKra");
    if (feldIn(l, "DATV4.MED", QString::fromUtf8("Erkältung"), 4) != "Erste")
        return "the disease card was not saved; messages: " + alle(l.meldungen);
    if (l.form3.knopf(9)->caption().contains("PatRezept"))
        return "the drug's card offers \"&PatRezept\"";
    return {};
}

// A hit step after the patient card put a finished medicine on the hit's card: the card shows a
// drug again, and its bar is the drug's.
QString leisteNachTrefferschritt(Lauf& l) {
    if (!l.karteiOeffnen()) return "no patient card";
    l.befehl("mEntw");
    if (!QTest::qWaitForWindowExposed(&l.u.windows.form5())) return "no search screen";
    suchen(l, "warm", false);
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no hit of 'warm'";
    l.karteiNachschlagen(QString::fromUtf8("Cardiolind Weißdorn Tropfen"), "mVollinfoArz");
    if (!l.klicken(&l.form3, "Weiter >>")) return "no \"&Weiter >>\" on the card";
    if (!namenIn(l, "DATV1.MED").contains(vergleichsName(l.name())))
        return "after the hit step the card shows '" + l.name() + "'";
    if (l.form3.knopf(9)->caption().contains("PatRezept"))
        return "the drug's card offers \"&PatRezept\"";
    return {};
}

// "&Vergessen" on a hit's card beside the list screen: the entries behind the forgotten one
// move up in the result list, and the list screen's rows with them, so that a row opens the
// record it names.
QString listenmaskeNachVergessen(Lauf& l) {
    auto& form6 = l.u.windows.form6();
    if (const QString f = listenmaskeVonTee(l, true); !f.isEmpty()) return f;
    auto* liste = form6.findChild<QListWidget*>("List1");
    const auto zeilenname = [liste](int i) { return liste->item(i)->text().mid(11).trimmed(); };
    if (liste->count() < 3) return "the list of 'Tee' holds " + QString::number(liste->count());
    // The hit on the card forgotten there: its row, and the one that moves up into it.
    const QString vergessen = l.name();
    int zeile = -1;
    for (int i = 0; i < liste->count(); ++i)
        if (vergleichsName(zeilenname(i)) == vergleichsName(vergessen)) zeile = i;
    if (zeile < 0) return "the list screen does not list the hit '" + vergessen + "'";
    if (!l.klicken(&l.form3, "Vergessen")) return "no \"&Vergessen\" on the hit's card";
    for (int i = 0; i < liste->count(); ++i)
        if (vergleichsName(zeilenname(i)) == vergleichsName(vergessen))
            return "the list screen still lists '" + vergessen + "'";
    zeile = std::min(zeile, liste->count() - 1);
    l.aktivieren(&form6);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(zeile)).center());
    const QString name = zeilenname(zeile);
    QTest::mouseClick(form6.findChild<platform::SSCommand*>("Command6"), Qt::LeftButton);
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no card of the row";
    if (vergleichsName(l.name()) != vergleichsName(name))
        return "the row '" + name + "' opened '" + l.name() + "'";
    return {};
}

// The list screen's "&Ergänzen" after a step read another kind's names: its name list holds the
// names of its own kind's file, and a name added from it opens the record of that name.
QString namenlisteDerListenmaske(Lauf& l) {
    auto& form6 = l.u.windows.form6();
    if (const QString f = listenmaskeVonTee(l, true); !f.isEmpty()) return f;
    // The recipes' names read, the drugs' files in force again.
    anderswoInKraft(l, store::kRezepturen);
    l.db.DB_ART = store::kDrogen;
    l.db.DATEIPFADE_SETZEN();
    QTest::mouseClick(form6.findChild<platform::SSCommand*>("Command3"), Qt::LeftButton);
    auto* namen = form6.findChild<QListWidget*>("List2");
    QStringList gelistet;
    for (int i = 0; i < namen->count(); ++i)
        gelistet << vergleichsName(namen->item(i)->text().trimmed());
    QStringList soll = namenIn(l, "DATV1.MED");
    gelistet.sort();
    soll.sort();
    if (gelistet != soll) return "the name list holds " + gelistet.join(", ");
    const auto treffer = namen->findItems("Amalaki", Qt::MatchStartsWith);
    if (treffer.isEmpty()) return "the name list holds no 'Amalaki'";
    ausNamenlisteHinzufuegen(namen, treffer.front());
    if (l.name() != "Amalaki") return "the card shows '" + l.name() + "'";
    return {};
}

// A drug added from the list screen's name list onto a card where the patient card had put a
// recipe: the card's bar is the drug's, so its ninth button is the set switch and says so.
QString leisteNachNamenAusDerListe(Lauf& l) {
    search::ui::Form5& form5 = l.u.windows.form5();
    auto& form6 = l.u.windows.form6();
    l.befehl("mEntw");
    if (!QTest::qWaitForWindowExposed(&form5)) return "no search screen";
    suchen(l, "Tee", true);
    l.karteiNachschlagen("Goldene Milch", "mVollinfoRez");
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no recipe card";
    if (!l.form3.knopf(9)->caption().contains("PatRezept"))
        return "the recipe's card offers '" + l.form3.knopf(9)->caption() + "'";
    l.aktivieren(&form5);
    QTest::mouseClick(form5.findChild<platform::SSCommand*>("Command3"), Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(&form6)) return "no list screen";
    QTest::mouseClick(form6.findChild<platform::SSCommand*>("Command3"), Qt::LeftButton);
    auto* namen = form6.findChild<QListWidget*>("List2");
    const auto treffer = namen->findItems("Amalaki", Qt::MatchStartsWith);
    if (treffer.isEmpty()) return "the name list holds no 'Amalaki'";
    ausNamenlisteHinzufuegen(namen, treffer.front());
    if (l.name() != "Amalaki") return "the card shows '" + l.name() + "'";
    if (l.form3.knopf(9)->caption().contains("PatRezept"))
        return "the drug's card offers \"&PatRezept\"";
    return {};
}

// "&Anlegen" with its kind's files and names already in force (another window's step) before
// the picker ever listed them: the new card's "&Neuwahl" shows the kind's names.
QString neuwahlNachAnlegen(Lauf& l) {
    anderswoInKraft(l, store::kKrankheiten);
    l.befehl("mKrankAnleg");
    if (!QTest::qWaitFor([&l] { return l.form18.isVisible(); })) return "no disease card";
    if (!l.klicken(&l.form18, "Neuwahl")) return "no \"&Neuwahl\" on the disease card";
    if (!QTest::qWaitForWindowExposed(&l.form2)) return "no picker";
    return pickerListetKrankheiten(l);
}

using Fall = std::function<QString(Lauf&)>;

} // namespace

Q_DECLARE_METATYPE(Fall)

class OwnWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(QFile::exists(test::demoVorlage().filePath("DATV1.MED"))); }

    void eachWayActsOnItsOwnWindowsRecord_data() {
        QTest::addColumn<Fall>("fall");
        QTest::newRow("Anlegen after a family switch")
            << Fall([](Lauf& l) { return anlegenNachFamilienwechsel(l, false); });
        QTest::newRow("Anlegen after a family switch and the kept card's Neuwahl")
            << Fall([](Lauf& l) { return anlegenNachFamilienwechsel(l, true); });
        QTest::newRow("the picker's set switch asks the record card")
            << Fall(satzwechselFragtDieSatzkarte);
        QTest::newRow("the record card's look-up asks the record card")
            << Fall(nachschlagenFragtDieSatzkarte);
        QTest::newRow("Anlegen asks the card it hides") << Fall(anlegenFragtDieVerborgeneKarte);
        QTest::newRow("an edit of a marked record, Entfernen, close box") << Fall(
            [](Lauf& l) { return entferntUndBearbeitet(l, "*Grippe alt", 2, false, true); });
        QTest::newRow("Entfernen, an edit, Speichern, close box") << Fall([](Lauf& l) {
            return entferntUndBearbeitet(l, QString::fromUtf8("Schlafstörungen"), 7, true, false);
        });
        QTest::newRow("the way back after another drug's name")
            << Fall([](Lauf& l) { return zurueckZumGelesenen(l, "Fenchel"); });
        QTest::newRow("the way back after a new name")
            << Fall([](Lauf& l) { return zurueckZumGelesenen(l, "Kamille X"); });
        QTest::newRow("the photo by the card's own kind") << Fall(fotoDerEigenenArt);
        QTest::newRow("page 2's status line") << Fall(statuszeileDesEigenenSatzes);
        QTest::newRow("the record card's save beside an edited disease card")
            << Fall(befehlDerAnderenKarte);
        QTest::newRow("the search screen's own kind") << Fall(sucheInEigenerArt);
        QTest::newRow("the picker after a look-up that found nothing")
            << Fall(pickerNachVergeblichemNachschlagen);
        QTest::newRow("the Toolbox menu and a card without a name")
            << Fall(toolboxLaesstNamenloseKarte);
        QTest::newRow("a job of the update window saves the card on Ja")
            << Fall(updateFensterSpeichert);
        QTest::newRow("the picker beside the search screen") << Fall(pickerNebenDerSuche);
        QTest::newRow("a new search and the list screen of the old one")
            << Fall(listenmaskeNachNeuerSuche);
        QTest::newRow("the list screen after Vergessen on the card")
            << Fall(listenmaskeNachVergessen);
        QTest::newRow("the list screen's name list after another kind's names")
            << Fall(namenlisteDerListenmaske);
        QTest::newRow("a drug added from the list screen's name list")
            << Fall(leisteNachNamenAusDerListe);
        QTest::newRow("a patient card's record and an earlier look-up's way back")
            << Fall(karteiSatzOhneAltenRueckweg);
        QTest::newRow("the record card's bar after the disease card's save")
            << Fall(leisteNachSpeichernDerKrankheit);
        QTest::newRow("the record card's bar after a hit step") << Fall(leisteNachTrefferschritt);
        QTest::newRow("Neuwahl of a new card made with its kind in force")
            << Fall(neuwahlNachAnlegen);
    }
    void eachWayActsOnItsOwnWindowsRecord() {
        QFETCH(Fall, fall);
        Lauf l;
        const QString fehler = fall(l);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }
};

QTEST_MAIN(OwnWindowTest)
#include "own_window_test.moc"

// A record card shows and colours by the kind and set of its own record, whatever another step
// put in force, taken as the user takes it on the demo library:
// - a new drug card kept (its question answered "Nein") over the setup's family option keeps
//   its mask, captions and set button, and what is typed into a box lands in the field the box
//   shows, in the card's own file;
// - after a look-up from a search hit, the search words are coloured by the kind of the record
//   looked up, whose kind and files stay in force;
// - a record opened from a picker left open over the update window's set switch, a new record
//   made by "&Anlegen" and a record come back to by "&Zurück" on a card kept over the family
//   option are laid out, titled and saved in the set of their own files; the set button, the
//   look-up and the empty-name notice of a kept card work in its own set.
// Each case judges by the record files, by what it typed and by the mask's own plan.
#include "cards/masks/field_masks.hpp"
#include "gui/app/setup_tabs.hpp"
#include "gui/search/search_window.hpp"
#include "platform/label.hpp"
#include "search/search_state.hpp"
#include "support/answered_windows.hpp"

#include <QCheckBox>
#include <QLineEdit>

using namespace velorin;
using test::Bestand;
using test::Fensterlauf;
using test::vergleichsName;

namespace {

using Lauf = Fensterlauf;

QString alle(const QStringList& m) {
    return m.isEmpty() ? "none" : m.join(" | ");
}

// A field of the record of the given name in a record file, trimmed; empty when none is.
QString feldIn(Lauf& l, const QString& datei, const QString& name, int feld) {
    const Bestand b = Bestand::lesen(l.u.daten.path());
    const test::Satzdatei* d = b.datei(datei);
    if (!d) return {};
    for (int n = 2; n <= d->zahl(); ++n)
        if (vergleichsName(d->name(n)) == vergleichsName(name))
            return QString::fromStdString(store::cp1252ToUtf8(d->felder(n)[feld])).trimmed();
    return {};
}

bool haelt(Lauf& l, const QString& datei, const QString& name) {
    const Bestand b = Bestand::lesen(l.u.daten.path());
    const test::Satzdatei* d = b.datei(datei);
    if (!d) return false;
    for (const QString& n : d->namen())
        if (vergleichsName(n) == vergleichsName(name)) return true;
    return false;
}

// Page 1's labels against a mask's plan: each label the plan shows, with its caption, shown
// with that caption; each label it hides, hidden. Empty when they agree.
QString maskeVergleichen(Lauf& l, const cards::masks::MaskPlan& plan, const QString& maske) {
    for (int k = 1; k <= cards::masks::kLabels; ++k) {
        const cards::masks::LabelPlan& soll = plan.Label[static_cast<std::size_t>(k)];
        const platform::Label* ist = l.form3.label(k);
        if (soll.Visible && *soll.Visible != ist->isVisibleTo(&l.form3))
            return QString("Label%1 %2 where the %3 mask %4 it")
                .arg(k)
                .arg(ist->isVisibleTo(&l.form3) ? "shown" : "hidden", maske,
                     *soll.Visible ? "shows" : "hides");
        if (soll.Caption && soll.Visible.value_or(true) &&
            ist->text() != QString::fromStdString(*soll.Caption))
            return QString("Label%1 says '%2' where the %3 mask says '%4'")
                .arg(k)
                .arg(ist->text(), maske, QString::fromStdString(*soll.Caption));
    }
    return {};
}

// The card's own set as the card must show it: its caption on both pages, its set button on
// both pages, its mask on page 1 with field 16's label. Empty when the card shows it.
struct Eigenart {
    const char* titel;       // in the captions of both pages
    const char* umschalter;  // the set buttons' caption (the set the card switches to)
    bool tcm;                // the TCM drug mask, else the PHYTO/AYURVEDA drug mask
    const char* feld16Label; // the caption of the label over box 16, trimmed
    int feld16LabelNr;       // which label that is
};

QString zeigtEigenart(Lauf& l, const Eigenart& e, const QString& wann) {
    for (QWidget* seite : {static_cast<QWidget*>(&l.form3), static_cast<QWidget*>(&l.form4)})
        if (!seite->windowTitle().contains(e.titel))
            return wann + ": " + seite->objectName() + " is titled '" + seite->windowTitle() + "'";
    if (l.form3.knopf(9)->caption() != e.umschalter || l.form4.knopf(5)->caption() != e.umschalter)
        return wann + ": the set buttons say '" + l.form3.knopf(9)->caption() + "' and '" +
               l.form4.knopf(5)->caption() + "'";
    float zoom = l.u.program.layout.ZOOM_FAKTOR;
    const cards::masks::MaskPlan plan =
        e.tcm ? cards::masks::MASKE_TCM_FARBIG(l.u.program.options, zoom)
              : cards::masks::MASKE_DROGEN_FARBIG(l.u.program.options, zoom);
    if (const QString f = maskeVergleichen(l, plan, e.tcm ? "TCM" : "PHYTO"); !f.isEmpty())
        return wann + ": " + f;
    if (l.form3.label(e.feld16LabelNr)->text().trimmed() != e.feld16Label)
        return wann + ": field 16's label says '" + l.form3.label(e.feld16LabelNr)->text() + "'";
    // The box takes the label's colour: it belongs to that field.
    if (l.form3.box(16)->backColor() != l.form3.label(e.feld16LabelNr)->backColor())
        return wann + ": box 16 is not coloured as the label '" + QString(e.feld16Label) + "'";
    return {};
}

// The setup's family option ("TCM- anstatt HOM-Datenbanken aktivieren") clicked as the user
// clicks it.
void familienOption(Lauf& l) {
    l.toolbox("mDatSet");
    auto* familie = l.u.form1().setupTabs().findChild<QCheckBox*>("Check28");
    l.u.form1().setupTabs().setCurrentWidget(familie->parentWidget());
    QTest::mouseClick(familie, Qt::LeftButton, {}, QPoint(6, familie->height() / 2));
    QCoreApplication::processEvents();
}

struct Fall {
    const char* name;
    std::int16_t tcmVorher; // the family option when the card is made
    std::int16_t familie;   // the side of the family the card is made on (DB_FAMILIE)
    const char* karte;      // the name typed into the new card
    Eigenart eigen;
    const char* datei;       // the card's own data file
    const char* andereDatei; // the drugs' file of the family switched to
};

// The drug card made new in one family, its name typed, kept with "Nein" over the family
// option's switch to the other family; then box 16 typed into and "&Speichern".
QString karteUeberFamilienwechsel(const Fall& f) {
    Lauf l;
    l.antwort = [](const QString& t) {
        return t.contains("speichern?") ? QString("&Nein") : QString("OK");
    };
    if (l.db.TCM_OPTION != f.tcmVorher) {
        familienOption(l);
        if (!l.klicken(&l.u.form1().setupTabs(), "Abbrechen")) return "no setup \"&Abbrechen\"";
        if (l.db.TCM_OPTION != f.tcmVorher) return "the family option did not switch first";
    }
    if (l.db.DB_FAMILIE != f.familie) {
        l.befehl("mDrogBearb");
        if (!QTest::qWaitForWindowExposed(&l.form2)) return "no picker";
        QTest::mouseClick(l.form2.Command4, Qt::LeftButton);
        if (l.db.DB_FAMILIE != f.familie) return "the picker did not switch sides";
    }
    l.befehl("mDrogAnleg");
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no new drug card";
    l.tippen(1, f.karte, true);
    if (const QString e = zeigtEigenart(l, f.eigen, "the new card"); !e.isEmpty()) return e;

    l.meldungen.clear();
    familienOption(l);
    if (l.db.TCM_OPTION == f.tcmVorher)
        return "the family option did not switch; messages: " + alle(l.meldungen);
    if (!l.meldete(QString::fromUtf8("Die Drogenbezeichnung wurde ge")))
        return "no save question for the card; messages: " + alle(l.meldungen);
    if (!l.form3.isVisible()) return "the card kept with \"Nein\" is gone";
    if (l.name() != f.karte) return "the card shows '" + l.name() + "'";
    if (const QString e = zeigtEigenart(l, f.eigen, "after the switch"); !e.isEmpty()) return e;
    // The setup left: its steps lay the masks again, by the card's own record still.
    if (!l.klicken(&l.u.form1().setupTabs(), "Abbrechen")) return "no setup \"&Abbrechen\"";
    if (const QString e = zeigtEigenart(l, f.eigen, "after the setup"); !e.isEmpty()) return e;

    // What is typed into box 16 under its label lands in field 16 of the card's own record.
    const QString wirkung = "Testeintrag Feld 16";
    l.tippenIn(l.form3.box(16), wirkung, Fensterlauf::Ersetzen, true, l.form3.box(1));
    if (!l.klicken(&l.form3, "Speichern")) return "no \"&Speichern\" on the card";
    if (!haelt(l, f.datei, f.karte))
        return QString("'%1' is not in %2; messages: %3").arg(f.karte, f.datei, alle(l.meldungen));
    if (f.andereDatei && haelt(l, f.andereDatei, f.karte))
        return QString("'%1' went into %2").arg(f.karte, f.andereDatei);
    if (const QString feld = feldIn(l, f.datei, f.karte, 16); feld != wirkung)
        return QString("field 16 of '%1' in %2 holds '%3'").arg(f.karte, f.datei, feld);
    // Its save leaves the card as it was laid out.
    if (const QString e = zeigtEigenart(l, f.eigen, "after the save"); !e.isEmpty()) return e;
    return {};
}

// --- A card kept over a set switch works in its own set ---

// The drugs' picker on side 0 or 1 of the family in force, by the picker's set button.
QString pickerAufSeite(Lauf& l, std::int16_t seite) {
    l.befehl("mDrogBearb");
    if (!QTest::qWaitForWindowExposed(&l.form2)) return "no picker";
    if (l.db.DB_FAMILIE != seite) QTest::mouseClick(l.form2.Command4, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (l.db.DB_FAMILIE != seite) return "the picker did not switch sides";
    return {};
}

// A TCM drug shown beside the main window, whose Toolbox stays in reach: the new card the
// main menu shows first, the drug chosen in the picker then; an edit typed into box 16, so
// that the Toolbox keeps the card shown (its question answered "Nein" by the switch).
QString tcmDrogeNebenMenue(Lauf& l, const QString& name) {
    if (const QString e = pickerAufSeite(l, 1); !e.isEmpty()) return e;
    l.befehl("mDrogAnleg");
    if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no new drug card";
    l.befehl("mDrogBearb");
    if (!l.waehlen(name)) return "no picker to choose from";
    if (!QTest::qWaitFor([&] { return l.name() == name; }))
        return "the card shows '" + l.name() + "'";
    if (!l.u.form1().isVisible()) return "the main window is hidden";
    l.tippenIn(l.form3.box(16), "Entwurf ", Fensterlauf::Anfang, true, l.form3.box(1));
    return {};
}

// The update window's panel of a side (17: side 0, 18: side 1) pressed, as the user presses it.
QString panelDruecken(Lauf& l, int panel) {
    l.toolbox("mDatConv");
    if (!QTest::qWaitForWindowExposed(&l.form19)) return "no update window";
    Lauf::loslassen(l.form19.panel(panel));
    QCoreApplication::processEvents();
    if (l.db.DB_FAMILIE != panel - 17)
        return QString("panel %1 did not switch; messages: %2").arg(panel).arg(alle(l.meldungen));
    return {};
}

// A word typed into a box of page 1 in place of its text, marked there and looked up through the
// Info menu's entry.
void nachschlagen(Lauf& l, int box, const QString& wort, const char* eintrag) {
    l.tippenIn(l.form3.box(box), wort, Fensterlauf::Ersetzen, false, nullptr);
    platform::RichTextField* b = l.form3.box(box);
    b->select(0, static_cast<int>(wort.size()));
    emit b->mouseUp(Qt::LeftButton, 0, 0);
    emit l.form3.infoMenu()->aboutToShow();
    l.form3.infoMenu()->entry(eintrag)->trigger();
    QCoreApplication::processEvents();
}

// Box 16 typed into and "&Speichern": the text must land in field 16 of the card's record in
// its own file, and the name in no other file.
QString feld16Speichern(Lauf& l, const QString& text, const QString& name, const QString& datei,
                        const QStringList& andere) {
    l.tippenIn(l.form3.box(16), text, Fensterlauf::Ersetzen, true, l.form3.box(1));
    if (!l.klicken(&l.form3, "Speichern")) return "no \"&Speichern\" on the card";
    if (const QString feld = feldIn(l, datei, name, 16); feld != text)
        return QString("field 16 of '%1' in %2 holds '%3'; messages: %4")
            .arg(name, datei, feld, alle(l.meldungen));
    for (const QString& d : andere)
        if (haelt(l, d, name)) return QString("'%1' went into %2").arg(name, d);
    return {};
}

const Eigenart kAyurveda{"AYURVEDA-DROGEN-BIBLIOTHEK", "&TCM", false, "Wirkung", 8};
const Eigenart kTcm{"TCM-DROGEN-BIBLIOTHEK", "&Ayurveda", true, "Anwendung", 8};

enum class Satzwechsel {
    PickerUeberPanel,   // a picker left open over the update window's set switch
    AnlegenUeberOption, // "&Anlegen" on a card kept over the family option
    ZurueckUeberOption, // the way back of a look-up from a card kept over the family option
    BefehleUeberOption, // the set button, the look-up and the empty-name notice of such a card
};

QString kartenBefehleImEigenenSet(Satzwechsel fall) {
    Lauf l;
    l.antwort = [](const QString& t) {
        return t.contains("speichern?") ? QString("&Nein") : QString("OK");
    };
    switch (fall) {
    case Satzwechsel::PickerUeberPanel: {
        // The AYURVEDA drugs listed; the update window switches to TCM under the picker.
        if (const QString e = pickerAufSeite(l, 0); !e.isEmpty()) return e;
        if (const QString e = panelDruecken(l, 18); !e.isEmpty()) return e;
        if (!l.waehlen("Baldrian")) return "no picker to choose from";
        if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no card";
        if (l.name() != "Baldrian") return "the card shows '" + l.name() + "'";
        if (const QString e = zeigtEigenart(l, kAyurveda, "the opened card"); !e.isEmpty())
            return e;
        return feld16Speichern(l, "Feldtest Picker", "Baldrian", "DATV1.MED", {"DATV1.TCM"});
    }
    case Satzwechsel::AnlegenUeberOption: {
        if (const QString e = pickerAufSeite(l, 1); !e.isEmpty()) return e;
        l.befehl("mDrogAnleg");
        if (!QTest::qWaitFor([&l] { return l.form3.isVisible(); })) return "no new drug card";
        l.tippen(1, "ZZTEST", true);
        familienOption(l);
        if (l.db.TCM_OPTION != 0) return "the family option did not switch";
        if (!l.klicken(&l.u.form1().setupTabs(), "Abbrechen")) return "no setup \"&Abbrechen\"";
        if (!l.klicken(&l.form3, "Anlegen")) return "no \"&Anlegen\" on the card";
        if (const QString e = zeigtEigenart(l, kTcm, "the new card"); !e.isEmpty()) return e;
        l.tippen(1, "ZZNEU", true);
        return feld16Speichern(l, "Feldtest Anlegen", "ZZNEU", "DATV1.TCM",
                               {"DATV1.MED", "DATV1.HOM"});
    }
    case Satzwechsel::ZurueckUeberOption: {
        if (const QString e = tcmDrogeNebenMenue(l, "Huang Qi"); !e.isEmpty()) return e;
        familienOption(l);
        if (l.db.TCM_OPTION != 0) return "the family option did not switch";
        if (!l.klicken(&l.u.form1().setupTabs(), "Abbrechen")) return "no setup \"&Abbrechen\"";
        // A finished medicine (every set's) looked up, the card's edit not saved, and back.
        const QString arznei = "Calendan Wundsalbe";
        nachschlagen(l, 16, arznei, "mSuchArzn");
        if (!QTest::qWaitFor([&] { return l.name() == arznei; }))
            return "the look-up shows '" + l.name() + "'; messages: " + alle(l.meldungen);
        if (!l.klicken(&l.form3, "Zurück")) return "no \"&Zurück\" on the card";
        if (!QTest::qWaitFor([&l] { return l.name() == "Huang Qi"; }))
            return "the way back shows '" + l.name() + "'";
        if (const QString e = zeigtEigenart(l, kTcm, "the card come back"); !e.isEmpty()) return e;
        return feld16Speichern(l, "Feldtest Zurueck", "Huang Qi", "DATV1.TCM", {});
    }
    case Satzwechsel::BefehleUeberOption: {
        // HOM made the side of its family, then a TCM drug kept while the family option
        // switches to HOM.
        for (const std::int16_t tcm : {0, 1}) {
            familienOption(l);
            if (l.db.TCM_OPTION != tcm) return "the family option did not switch";
            if (!l.klicken(&l.u.form1().setupTabs(), "Abbrechen")) return "no setup \"&Abbrechen\"";
            if (tcm == 0)
                if (const QString e = pickerAufSeite(l, 1); !e.isEmpty()) return e;
        }
        if (const QString e = tcmDrogeNebenMenue(l, "Huang Qi"); !e.isEmpty()) return e;
        familienOption(l);
        if (!l.klicken(&l.u.form1().setupTabs(), "Abbrechen")) return "no setup \"&Abbrechen\"";
        if (l.db.TCM_OPTION != 0 || l.db.DB_FAMILIE != 1) return "HOM is not the active set";
        if (const QString e = zeigtEigenart(l, kTcm, "the kept card"); !e.isEmpty()) return e;
        // The look-up searches the TCM drugs, which its menu names, and says so.
        emit l.form3.infoMenu()->aboutToShow();
        if (l.form3.infoMenu()->entry("mSuchDrog")->text().remove('&') !=
            "aus der TCM-Drogen-Datenbank")
            return "the Info menu offers '" + l.form3.infoMenu()->entry("mSuchDrog")->text() + "'";
        l.meldungen.clear();
        nachschlagen(l, 16, "Quarzsand", "mSuchDrog");
        if (!l.meldete("Der Datensatz 'QUARZSAND' wurde in der TCM-Drogen-Datenbank nicht "
                       "gefunden") &&
            !l.meldete("Der Datensatz 'Quarzsand' wurde in der TCM-Drogen-Datenbank nicht "
                       "gefunden"))
            return "the look-up said: " + alle(l.meldungen);
        // The set button names AYURVEDA, the other side of the card's family, which the active
        // family has not: it switches nothing.
        const QByteArray status = [&l] {
            QFile f(l.u.datei("HOM_STAT.UPD"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const int beeps = l.u.services.beeps;
        QTest::mouseClick(l.form3.knopf(9), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (l.db.DB_FAMILIE != 1 || l.db.TCM_OPTION != 0)
            return QString("the set button switched to TCM_OPTION %1, DB_FAMILIE %2")
                .arg(l.db.TCM_OPTION)
                .arg(l.db.DB_FAMILIE);
        QFile nachher(l.u.datei("HOM_STAT.UPD"));
        if (!nachher.open(QIODevice::ReadOnly) || nachher.readAll() != status)
            return "the set button wrote HOM_STAT.UPD";
        if (l.u.services.beeps == beeps) return "the set button did not beep";
        if (const QString e = zeigtEigenart(l, kTcm, "after the set button"); !e.isEmpty())
            return e;
        // An empty name: the notice names the TCM mask's name field.
        l.meldungen.clear();
        l.tippen(1, " ", true);
        if (!l.klicken(&l.form3, "Speichern")) return "no \"&Speichern\" on the card";
        if (!l.meldete(QString::fromUtf8("Zunächst müssen Sie im Feld >Drogenbez< die "
                                         "Bezeichnung der Droge eintragen")))
            return "the empty name's notice: " + alle(l.meldungen);
        return {};
    }
    }
    return "no such case";
}

} // namespace

Q_DECLARE_METATYPE(Fall)
Q_DECLARE_METATYPE(Satzwechsel)

class CardOwnKindTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(QFile::exists(test::demoVorlage().filePath("DATV1.TCM"))); }

    // The card keeps its own record's layout over the family option.
    void cardKeepsItsOwnKindOverTheFamilyOption_data() {
        QTest::addColumn<Fall>("fall");
        QTest::newRow("TCM drug card, the TCM option turned off")
            << Fall{"TCM",
                    1,
                    1,
                    "Testdroge TCM",
                    {"TCM-DROGEN-BIBLIOTHEK", "&Ayurveda", true, "Anwendung", 8},
                    "DATV1.TCM",
                    "DATV1.MED"};
        // PHYTO and AYURVEDA share their drug file and mask: the captions and button tell.
        QTest::newRow("PHYTO drug card, the TCM option turned on")
            << Fall{"PHYTO",
                    0,
                    0,
                    "Testdroge PHYTO",
                    {"PHYTO-DROGEN-BIBLIOTHEK", "&HOM", false, "Wirkung", 8},
                    "DATV1.MED",
                    "DATV1.TCM"};
    }
    void cardKeepsItsOwnKindOverTheFamilyOption() {
        QFETCH(Fall, fall);
        const QString fehler = karteUeberFamilienwechsel(fall);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // A record shown, made or come back to after a set switch is shown, saved and commanded in
    // the set of the files it came from.
    void keptCardWorksInItsOwnSet_data() {
        QTest::addColumn<Satzwechsel>("fall");
        QTest::newRow("a picker left open over the update window's switch")
            << Satzwechsel::PickerUeberPanel;
        QTest::newRow("\"&Anlegen\" on a card kept over the family option")
            << Satzwechsel::AnlegenUeberOption;
        QTest::newRow("\"&Zurück\" on a card kept over the family option")
            << Satzwechsel::ZurueckUeberOption;
        QTest::newRow("set button, look-up and notice of a card kept over the option")
            << Satzwechsel::BefehleUeberOption;
    }
    void keptCardWorksInItsOwnSet() {
        QFETCH(Satzwechsel, fall);
        const QString fehler = kartenBefehleImEigenenSet(fall);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // A step search of "Huang Qi" over the TCM drugs, its hit "Dang Gui";
    // "Dang Gui Bu Xue Tang" marked on the card and looked up in the TCM recipes: the recipe's
    // "Huang Qi" in box 8 blue, by the recipe's kind, which stays in force with its files.
    void lookUpFromAHitColoursByTheFoundKind() {
        Lauf l;
        search::ui::Form5& form5 = l.u.windows.form5();
        l.befehl("mEntw");
        QVERIFY(QTest::qWaitForWindowExposed(&form5));
        // The search screen's set switch, to the TCM drugs.
        if (l.db.DB_FAMILIE != 1) {
            l.aktivieren(&form5);
            QTest::mouseClick(form5.findChild<platform::SSCommand*>("Command5"), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        QCOMPARE(l.db.DB_FAMILIE, std::int16_t(1));
        QCOMPARE(l.db.DB_ART, std::int16_t(store::kDrogen));
        auto* art = form5.findChild<platform::SSCommand*>("Command6");
        QVERIFY2(!art->caption().contains("Sequenz"), "the search screen is not on step search");
        auto* term = form5.findChild<QLineEdit*>("Text1");
        l.aktivieren(&form5);
        QTest::mouseClick(term, Qt::LeftButton);
        QTest::keyClicks(term, "Huang Qi");
        QTest::mouseClick(form5.findChild<platform::SSCommand*>("Command2"), Qt::LeftButton);
        QVERIFY2(QTest::qWaitFor([&l] { return l.form3.isVisible(); }),
                 qPrintable("no hit shown; messages: " + alle(l.meldungen)));
        QCOMPARE(l.name(), QString("Dang Gui"));
        QCOMPARE(l.db.SUCH_MODUS, std::int16_t(1));

        // "Dang Gui Bu Xue Tang" marked where the hit's card shows it, looked up among the TCM
        // recipes from the Info menu.
        const QString rezept = "Dang Gui Bu Xue Tang";
        int box = 0, von = -1;
        for (int k = 2; k <= 25 && von < 0; ++k)
            if ((von = static_cast<int>(test::text(l.form3.box(k)).indexOf(rezept))) >= 0) box = k;
        QVERIFY2(von >= 0, "the hit's card does not show the recipe's name");
        platform::RichTextField* markiert = l.form3.box(box);
        l.aktivieren(&l.form3);
        markiert->setFocus();
        markiert->select(von, static_cast<int>(rezept.size()));
        emit markiert->mouseUp(Qt::LeftButton, 0, 0);
        emit l.form3.infoMenu()->aboutToShow();
        QCOMPARE(l.form3.infoMenu()->entry("mSuchRez")->text().remove('&'),
                 QString("aus der TCM-Rezeptur-Datenbank"));
        l.form3.infoMenu()->entry("mSuchRez")->trigger();
        QCoreApplication::processEvents();
        QVERIFY2(QTest::qWaitFor([&] { return l.name() == rezept; }),
                 qPrintable("the card shows '" + l.name() + "'; messages: " + alle(l.meldungen)));

        // Box 8 holds the recipe's first line as the file holds it, the search word blue in it
        // and black after it.
        const QString zeile = feldIn(l, "DATV2.TCM", rezept, 8);
        QCOMPARE(zeile, QString("Huang Qi 30 g"));
        platform::RichTextField* box8 = l.form3.box(8);
        QCOMPARE(test::text(box8).trimmed(), zeile);
        const int stelle = static_cast<int>(test::text(box8).indexOf("Huang Qi"));
        QVERIFY(stelle >= 0);
        box8->select(stelle, 8);
        QCOMPARE(box8->selColor(), std::uint32_t(store::kBlau));
        box8->select(stelle + 9, 2);
        QCOMPARE(box8->selColor(), std::uint32_t(store::kSchwarz));
        box8->select(0, 0);

        // The look-up's kind and files stay in force: the recipe's, not the search screen's.
        QCOMPARE(l.db.DB_ART, std::int16_t(store::kRezepturen));
        QVERIFY2(QString::fromStdString(l.db.DATEN_DATEI).endsWith("/DATV2.TCM"),
                 std::string(l.db.DATEN_DATEI).c_str());
        QVERIFY2(QString::fromStdString(l.db.INDEX_DATEI).endsWith("/DATV2.TCI"),
                 std::string(l.db.INDEX_DATEI).c_str());
        QCOMPARE(l.db.datensatzkarte.dbArt(), std::int16_t(store::kRezepturen));
        QCOMPARE(l.db.VON_VOLLINFO, std::int16_t(1));
        // The card is the recipe's: its captions and its prescription button.
        QVERIFY2(l.form3.windowTitle().contains("TCM-REZEPTUR-BIBLIOTHEK"),
                 qPrintable(l.form3.windowTitle()));
        QVERIFY(l.form3.knopf(9)->caption().contains("PatRezept"));
    }
};

QTEST_MAIN(CardOwnKindTest)
#include "card_own_kind_test.moc"

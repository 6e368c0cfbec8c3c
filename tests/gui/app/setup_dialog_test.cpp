// The setup dialog on the main window, opened from the menu: boxes ticked by mouse and by
// keyboard, the paired boxes, the margin boxes, saving into the family's option file, the
// family switch; and the main window's "&Info", its family captions and its keyword-list
// rebuild.
#include "gui/app/main_window.hpp"
#include "gui/app/setup_tabs.hpp"
#include "gui/search/symptom_lists_window.hpp"
#include "maintenance/update_status.hpp"
#include "platform/message_box.hpp"
#include "search/keyword_files.hpp"
#include "support/window_environment.hpp"

#include "support/access_key.hpp"
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <QTest>
#include <QTextEdit>

using namespace velorin;

namespace {

using test::optionZeile;

// The program started on a data folder that holds the databases of the sets given, and the
// files given; the main window shown and active.
struct Gestartet : test::Umgebung {
    explicit Gestartet(const QMap<QString, QByteArray>& dateien = {},
                       const QStringList& datenbanken = {"DATV1.MED", "DATV1.IND", "DATV2.MED",
                                                         "DATV2.IND"}) {
        for (const QString& name : datenbanken)
            schreiben(name, "");
        for (auto it = dateien.begin(); it != dateien.end(); ++it)
            schreiben(it.key(), it.value());
        windows.starten();
        VELORIN_ABWARTEN(test::fensterAktivieren(form1()));
    }

    QByteArray inhalt(const QString& name) const {
        QFile f(datei(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTabWidget* tabs() { return form1().findChild<QTabWidget*>("SSTab1"); }
    QCheckBox* check(int n) { return form1().findChild<QCheckBox*>(QString("Check%1").arg(n)); }
    QLineEdit* text(int n) { return form1().findChild<QLineEdit*>(QString("Text%1").arg(n)); }
    QLabel* label(const char* name) { return form1().findChild<QLabel*>(name); }
    QString menue(const char* name) { return form1().menuAction(name)->text(); }

    // The tab that holds a control comes to the front.
    void zeigen(QWidget* control) {
        for (QWidget* w = control; w; w = w->parentWidget()) {
            const int i = tabs()->indexOf(w);
            if (i >= 0) {
                tabs()->setCurrentIndex(i);
                return;
            }
        }
    }
    void maus(int box) {
        QCheckBox* b = check(box);
        zeigen(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    void taste(int box) {
        QCheckBox* b = check(box);
        zeigen(b);
        VELORIN_ABWARTEN(test::fokusSetzen(*b));
        QTest::keyClick(b, Qt::Key_Space);
    }
    void knopf(const char* name) {
        auto* b = form1().findChild<platform::SSCommand*>(name);
        zeigen(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void setupOeffnen() { form1().menuAction("mDatSet")->trigger(); }
};

const QString kDrogen16 = QString(16, ' ') + "&Drogen   ";
const QString kEinzelmittel15 = QString(15, ' ') + "&Einzelmittel   ";

} // namespace

class SetupDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // "&Setup" shows the options of the active family; boxes ticked by mouse and by keyboard
    // and the margin boxes set them at once, "&Speichern" writes exactly those values.
    void ticksByMouseAndKeyboardAndSaves() {
        Gestartet u({{"USER_TCM.DEF", optionZeile({{1, " 5 "},
                                                   {2, " 12 "},
                                                   {3, " 20 "},
                                                   {4, " 15 "},
                                                   {5, " 30 "},
                                                   {8, " 25 "},
                                                   {11, " 10 "},
                                                   {12, " 7.5 "},
                                                   {21, " 1 "},
                                                   {28, " 1 "},
                                                   {33, " 1 "},
                                                   {38, " 1 "}})}});
        QVERIFY(!u.tabs()->isVisible());
        u.setupOeffnen();
        QVERIFY(u.tabs()->isVisible());
        QVERIFY(!u.label("Picture1")->isVisible());

        const std::pair<int, const char*> texte[] = {{1, "12"}, {2, "20"}, {3, "15"}, {4, "5"},
                                                     {5, "30"}, {6, "25"}, {7, "10"}, {8, "7.5"}};
        for (const auto& [n, t] : texte)
            QCOMPARE(u.text(n)->text(), QString(t));
        // The option file's grey second page without the colour variant shows both ticked.
        QVERIFY(u.check(13)->isChecked());
        QVERIFY(u.check(14)->isChecked());
        QVERIFY(!u.check(24)->isChecked()); // the invoice number stays fixed
        QVERIFY(u.check(31)->isChecked());
        QVERIFY(!u.check(32)->isChecked());
        QVERIFY(u.check(28)->isChecked()); // the AYURVEDA/TCM family
        QVERIFY(u.check(28)->isEnabled());
        QVERIFY(!u.check(1)->isChecked());

        u.maus(1);
        QVERIFY(u.check(1)->isChecked());
        QCOMPARE(u.program.options.HILFE_ANZEIGEN, std::int16_t(1));
        u.taste(14); // leaves the colour variant, and with it the grey page
        QVERIFY(!u.check(14)->isChecked());
        QVERIFY(!u.check(13)->isChecked());
        u.maus(24);
        QVERIFY(u.check(24)->isChecked());
        u.taste(32);
        QVERIFY(u.check(32)->isChecked());
        QVERIFY(!u.check(31)->isChecked());

        // A two-character box takes no third character; "," is no decimal point; an empty
        // top margin of the records becomes 10 when the focus leaves it.
        u.zeigen(u.text(1));
        VELORIN_ABWARTEN(test::fokusSetzen(*u.text(1)));
        QTest::keyClick(u.text(1), Qt::Key_End);
        QTest::keyClick(u.text(1), Qt::Key_3);
        QCOMPARE(u.text(1)->text(), QString("12"));
        VELORIN_ABWARTEN(test::fokusSetzen(*u.text(8)));
        u.text(8)->selectAll();
        QTest::keyClicks(u.text(8), "7,5");
        QCOMPARE(u.program.options.RAND_OBEN_ENTWICKLUNG, 7.0f);
        VELORIN_ABWARTEN(test::fokusSetzen(*u.text(6)));
        u.text(6)->selectAll();
        QTest::keyClick(u.text(6), Qt::Key_Delete);
        QCOMPARE(u.program.options.RAND_OBEN_DATEN, 0.0f);
        VELORIN_ABWARTEN(test::fokusSetzen(*u.text(1)));
        QCOMPARE(u.text(6)->text(), QString("10"));

        u.knopf("Command12");
        QVERIFY(!u.tabs()->isVisible());
        QVERIFY(u.label("Picture1")->isVisible());
        QCOMPARE(u.inhalt("USER_TCM.DEF"), optionZeile({{1, " 5 "},
                                                        {2, " 12 "},
                                                        {3, " 20 "},
                                                        {4, " 15 "},
                                                        {5, " 30 "},
                                                        {6, " 1 "},
                                                        {8, " 10 "},
                                                        {11, " 10 "},
                                                        {12, " 7 "},
                                                        {28, " 1 "}}));
        QVERIFY(!QFile::exists(u.datei("USER_HOM.DEF")));
        QVERIFY(u.services.sichtbarBeimMelden.isEmpty());
    }

    // "&Speichern" by its access key from the emptied top margin: the box is left first (the
    // margin becomes 10), then the options are written, as a click does.
    void accessKeyLeavesTheBoxFirst() {
        Gestartet u;
        u.setupOeffnen();
        u.zeigen(u.text(6));
        VELORIN_ABWARTEN(test::fokusSetzen(*u.text(6)));
        u.text(6)->selectAll();
        QTest::keyClick(u.text(6), Qt::Key_Delete);
        QCOMPARE(u.program.options.RAND_OBEN_DATEN, 0.0f);
        platform::SSCommand* speichern = nullptr;
        for (auto* k : u.tabs()->currentWidget()->findChildren<platform::SSCommand*>())
            if (k->caption() == "&Speichern") speichern = k;
        QVERIFY(speichern);
        test::Zugriffstaste taste(u.text(6), speichern);
        QCOMPARE(taste.druecken(Qt::Key_S), test::kWieEinKlick);
        QCOMPARE(u.program.options.RAND_OBEN_DATEN, 10.0f);
        QVERIFY(!u.tabs()->isVisible());
        QVERIFY(u.inhalt("USER_TCM.DEF").contains(" 10 "));
    }

    // "&Abbrechen" writes nothing, and the changed option stays in force.
    void cancelWritesNothing() {
        const QByteArray datei = optionZeile({{13, " 1 "}});
        Gestartet u({{"USER_TCM.DEF", datei}});
        u.setupOeffnen();
        QVERIFY(u.check(5)->isChecked());
        u.taste(5);
        u.knopf("Command3");
        QVERIFY(!u.tabs()->isVisible());
        QCOMPARE(u.program.options.ABSCHLUSSLINIE, std::int16_t(0));
        QCOMPARE(u.inhalt("USER_TCM.DEF"), datei);
    }

    // The two pairs of boxes as the user sees them after each change.
    void pairedBoxes() {
        Gestartet u;
        u.setupOeffnen();
        struct Schritt {
            int box;
            bool maus;
            bool c13, c14, c31, c32;
        };
        const Schritt schritte[] = {
            {13, true, true, true, false, true},    // the grey page needs the colour variant
            {13, false, false, true, false, true},  // unticking 13 leaves 14
            {13, true, true, true, false, true},    //
            {14, false, false, false, false, true}, // without the variant no grey page
            {14, true, false, true, false, true},   // ticking 14 leaves 13
            {31, false, false, true, true, false},  // exactly one of 31 and 32
            {31, true, false, true, false, true},   //
            {32, true, false, true, true, false},   //
            {32, false, false, true, false, true},  //
        };
        const auto& o = u.program.options;
        for (const Schritt& s : schritte) {
            if (s.maus) {
                u.maus(s.box);
            } else {
                u.taste(s.box);
            }
            const QByteArray wo = QByteArray("after Check") + QByteArray::number(s.box);
            QVERIFY2(u.check(13)->isChecked() == s.c13, wo);
            QVERIFY2(u.check(14)->isChecked() == s.c14, wo);
            QVERIFY2(u.check(31)->isChecked() == s.c31, wo);
            QVERIFY2(u.check(32)->isChecked() == s.c32, wo);
            QCOMPARE(o.ZWEITE_SEITE_GRAU, std::int16_t(s.c13));
            QCOMPARE(o.FARB_VARIANTE, std::int16_t(s.c14));
            QCOMPARE(o.MODALITAETEN_3ZEILEN, std::int16_t(s.c31));
        }
    }

    // The release of the mouse re-lays what the option changes (here the main menu's first
    // title); a key only changes the option.
    void win7ModeRelaysTheMenuOnlyAfterAMouseClick() {
        Gestartet u;
        QCOMPARE(u.menue("mDrogen"), kDrogen16);
        u.setupOeffnen();
        u.taste(11);
        QCOMPARE(u.program.options.WIN7_MODUS, std::int16_t(1));
        QCOMPARE(u.menue("mDrogen"), kDrogen16);
        u.taste(11);
        u.maus(11);
        QCOMPARE(u.program.options.WIN7_MODUS, std::int16_t(1));
        QCOMPARE(u.menue("mDrogen"), QString(6, ' ') + "&Drogen   ");
    }

    // The family box, changed by mouse or keyboard, switches the whole family at once: the
    // dialog, the menu and the about text show the new family; saving writes only its file.
    void familySwitch_data() {
        QTest::addColumn<bool>("maus");
        QTest::newRow("mouse") << true;
        QTest::newRow("keyboard") << false;
    }
    void familySwitch() {
        QFETCH(bool, maus);
        maintenance::UpdateStatus homStatus;
        homStatus.AKTUAL[maintenance::DB2] = 1;
        homStatus.AKTUAL_DATUM[maintenance::DB2] = "03.04.26";
        const QMap<QString, QByteArray> dateien = {
            {"TCM_HOM.DEF", " 0 ,Velorin\r\n"},
            {"HOM_STAT.UPD", QByteArray::fromStdString(maintenance::statusLine(1, homStatus))},
            {"TCM_STAT.UPD", QByteArray::fromStdString(maintenance::statusLine(0, {}))},
            {"USER_HOM.DEF", optionZeile({{3, " 20 "}, {6, " 1 "}})},
            {"USER_TCM.DEF", optionZeile({{3, " 25 "}, {20, " 1 "}, {38, " 1 "}})},
        };
        Gestartet u(dateien, {"DATV1.HOM", "DATV1.HOI", "DATV2.HOM", "DATV2.HOI", "DATV1.MED",
                              "DATV1.IND", "DATV2.MED", "DATV2.IND"});
        QCOMPARE(u.menue("mDrogen"), kEinzelmittel15);
        QCOMPARE(u.menue("mRezept"), QString("&Komplexe   "));
        auto* about = u.form1().findChild<QTextEdit*>("Text9");
        QVERIFY(about->toPlainText().contains("Homöopathie"));
        u.setupOeffnen();
        QVERIFY(!u.check(28)->isChecked());
        QVERIFY(u.check(1)->isChecked());
        QCOMPARE(u.text(2)->text(), QString("20"));
        QCOMPARE(u.check(27)->text(), QString("Bei Komplexmittel Wirkung anstatt Herstellung"));
        QCOMPARE(u.label("Label4")->text(), QString("Einzlm, Kompl, Arzn "));

        if (maus) {
            u.maus(28);
        } else {
            u.taste(28);
        }
        QCOMPARE(u.program.db.TCM_OPTION, std::int16_t(1));
        QCOMPARE(u.program.db.DB_FAMILIE, std::int16_t(0)); // AYURVEDA, as its status says
        QCOMPARE(u.program.db.SATZNR_AYUR, std::int16_t(2));
        QCOMPARE(u.program.db.SATZNR_TCM, std::int16_t(2));
        QVERIFY(u.tabs()->isVisible());
        QVERIFY(u.check(28)->isChecked());
        QVERIFY(!u.check(1)->isChecked());
        QVERIFY(u.check(12)->isChecked());
        QVERIFY(u.check(31)->isChecked());
        QVERIFY(!u.check(32)->isChecked());
        QCOMPARE(u.text(2)->text(), QString("25"));
        QCOMPARE(u.check(27)->text(), QString("Bei TCM-Rezepturen Wirkung anstatt Herstellung"));
        QCOMPARE(u.label("Label4")->text(), QString("Drog, Rezep, Arzn "));
        QCOMPARE(u.menue("mDrogen"), kDrogen16);
        QCOMPARE(u.menue("mRezept"), QString("&Rezepturen   "));
        QVERIFY(!about->toPlainText().contains("Homöopathie"));

        u.taste(5);
        u.knopf("Command10");
        QCOMPARE(u.inhalt("USER_TCM.DEF"),
                 optionZeile({{3, " 25 "}, {13, " 1 "}, {20, " 1 "}, {38, " 1 "}}));
        for (const char* name : {"USER_HOM.DEF", "HOM_STAT.UPD", "TCM_STAT.UPD"})
            QVERIFY2(u.inhalt(name) == dateien.value(name), name);
        QVERIFY(u.services.sichtbarBeimMelden.isEmpty());
    }

    // "&Info": the about text in the place of the start picture while its message is open,
    // the data folder named beneath it.
    void info() {
        Gestartet u;
        auto* about = u.form1().findChild<QTextEdit*>("Text9");
        auto* bild = u.label("Picture1");
        bool aboutSichtbar = false;
        bool bildSichtbar = true;
        QString aboutText;
        u.services.beimMelden = [&] {
            aboutSichtbar = about->isVisible();
            bildSichtbar = bild->isVisible();
            aboutText = about->toPlainText();
        };
        platform::MessageBoxResponder responder({store::kOk});
        const store::BusyHold busy(u.program.common); // no guard
        u.form1().menuAction("mInfo")->trigger();
        QVERIFY(responder.done());
        QCOMPARE(responder.shown().at(0).text, QString("Zur Kenntnis genommen?"));
        QCOMPARE(responder.shown().at(0).title, QString(" Velorin"));
        QVERIFY(aboutSichtbar);
        QVERIFY(!bildSichtbar);
        const QString familie("\nV e l o r i n  professional  7.0\n\nRepertorium der Phytotherapie "
                              "mit Praxisverwaltung für Heilpraktiker\nund naturheilkundige Ärzte");
        QCOMPARE(aboutText, familie + "\n\nDatenordner:\n" + u.daten.path() + "/");
        QCOMPARE(about->toPlainText(), familie);
        QVERIFY(!about->isVisible());
        QVERIFY(bild->isVisible());
        QCOMPARE(u.services.beeps, 0);
    }

    // The start loads the drug keyword lists; "&Indikationen aktualisieren" rebuilds the
    // keyword files of the active set, with its progress in the main window's progress line
    // under the hourglass, and loads them again.
    void keywordRebuildShowsItsProgress() {
        QByteArray leer(32256, '\0');
        leer[0] = 1; // no records
        std::string indikationen = search::stichwortKopf(2, 62);
        search::stichwortSatzAnhaengen(indikationen, "HUSTEN", 62);
        Gestartet u({{"DATV1.MED", leer},
                     {"DATV2.MED", leer},
                     {"DATV3.MED", leer},
                     {"AYU_INDK.MED", QByteArray::fromStdString(indikationen)}});
        const QListWidget& liste1 = *u.windows.form7().List1;
        QCOMPARE(liste1.count(), 1);
        QCOMPARE(liste1.item(0)->text(), QString("HUSTEN"));
        auto* label2 = u.label("Label2");
        QStringList gesehen;
        bool sanduhr = true;
        u.services.beimWarten = [&] {
            if (!label2->isVisible()) return;
            gesehen << label2->text();
            sanduhr = sanduhr && QApplication::overrideCursor() &&
                      QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        };
        u.form1().menuAction("mIndiAkt")->trigger();
        QVERIFY(gesehen.contains(" Indikations-Stichwortliste ist aktualisiert "));
        QVERIFY(gesehen.contains(" Stichwortliste ist aktualisiert "));
        QVERIFY(sanduhr);
        QVERIFY(!label2->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!u.program.common.beschaeftigt());
        for (const char* name : {"AYU_INDK.MED", "AYU_SYMP.MED", "ARZ_INDK.MED"})
            QVERIFY2(QFile::exists(u.datei(name)), name);
        QCOMPARE(liste1.count(), 0);
        QVERIFY(u.services.sichtbarBeimMelden.isEmpty());
    }

    // The dialog's tabs, for review.
    void screenshots() {
        Gestartet u;
        u.setupOeffnen();
        for (int i = 0; i < u.tabs()->count(); ++i) {
            u.tabs()->setCurrentIndex(i);
            QVERIFY(test::artefaktSpeichern(*u.tabs(), QString("SSTab1_%1.png").arg(i + 1)));
        }
        u.tabs()->setCurrentIndex(4);
        QVERIFY(test::artefaktSpeichern(u.form1(), "Form1_Setup.png"));
    }
};

QTEST_MAIN(SetupDialogTest)
#include "setup_dialog_test.moc"

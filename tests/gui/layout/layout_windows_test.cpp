// The window layout on the program's windows: the first start at standard sizes and default
// places, both layout files written at quitting, a second start that brings the places and
// sizes back, the resize question, the font substitutes, and the main window at least as wide
// as its menu bar after the resize command.
#include "gui/layout/window_adapter.hpp"
#include "gui/search/keyword_popup_window.hpp"
#include "gui/search/search_window.hpp"
#include "gui/search/symptom_lists_window.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/message_box.hpp"
#include "support/window_environment.hpp"

#include "layout/window_layout.hpp"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <map>

using namespace velorin;

namespace {

// One run of the program on a data folder that outlives it.
struct Lauf {
    test::TestServices services;
    app::Program program;
    app::ui::Windows windows;

    Lauf(const QTemporaryDir& daten, const QTemporaryDir& sicherung)
        : program(services, services, services, test::mitSchraegstrich(daten.path())),
          windows(program, services) {
        program.main.sicherungsOrte = {test::mitSchraegstrich(sicherung.path()) + "VEVOZER"};
        windows.starten();
    }

    layout::ui::FensterAdapter& f() const { return windows.fenster(); }
    app::ui::Form1& form1() const { return windows.form1(); }
    QWidget& form5() const { return windows.form5(); }
    QWidget& form7() const { return windows.form7(); }

    // Place and size of window n in twips.
    QRectF platz(layout::Fenster n) const {
        return QRectF(f().left(n), f().top(n), f().breite(n), f().hoehe(n));
    }

    // The search screen and the symptom lists as "&Repertorium" shows them.
    void sucheZeigen() {
        windows.programmSchrittAusfuehrer().symptomfensterZeigen();
        windows.programmSchrittAusfuehrer().suchmaskeZeigen();
        QVERIFY(QTest::qWaitForWindowExposed(&form7()));
    }

    // "&Quit", answered Yes, and the backup declined.
    void beenden() {
        platform::MessageBoxResponder responder({store::kYes, store::kNo});
        form1().menuAction("mQuit")->trigger();
        QVERIFY(responder.done());
    }
};

using test::optionZeile;
using test::ziehen;

// Items of the option file.
constexpr int kFesteSchrift = 20;
constexpr int kFensterMerken = 42;

// A data folder with the databases of the first start's set, and the files given.
struct Daten {
    QTemporaryDir daten;
    QTemporaryDir sicherung;

    explicit Daten(const std::map<QString, QByteArray>& dateien = {}) {
        // The stored texts too: a missing one is reported at start.
        for (const char* name : {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND", "BRKOPF.MED",
                                 "REZKOPF.MED", "GLWTXT.MED"})
            schreiben(name, "");
        for (const auto& [name, inhalt] : dateien)
            schreiben(name, inhalt);
    }
    void schreiben(const QString& name, const QByteArray& inhalt) const {
        QFile f(daten.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QByteArray lesen(const QString& name) const {
        QFile f(daten.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

class LayoutWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    // Without layout files every window starts at its standard size and default place, also
    // when the option asks for the remembered ones; quitting writes both files.
    void firstStartAndQuit_data() {
        QTest::addColumn<bool>("merken");
        QTest::newRow("places not remembered") << false;
        QTest::newRow("places remembered, no files yet") << true;
    }
    void firstStartAndQuit() {
        QFETCH(bool, merken);
        Daten d;
        if (merken) d.schreiben("USER_TCM.DEF", optionZeile({{kFensterMerken, " 1 "}}));
        Lauf lauf(d.daten, d.sicherung);
        QCOMPARE(lauf.program.options.FENSTER_MERKEN, std::int16_t(merken ? 1 : 0));
        QVERIFY(lauf.services.sichtbarBeimMelden.isEmpty());

        const QRectF form1 = lauf.platz(layout::Fenster::Hauptmenue);
        QCOMPARE(form1.topLeft(), QPointF(495, 495));
        QCOMPARE(form1.height(), 8340.0);
        QVERIFY(form1.width() >= 9165);
        QCOMPARE(lauf.form1().frameGeometry().topLeft(), QPoint(33, 33));
        QCOMPARE(lauf.platz(layout::Fenster::Suchmaske), QRectF(0, 0, 6840, 8775));
        QCOMPARE(lauf.platz(layout::Fenster::Symptomlisten), QRectF(6840, 0, 8535, 8775));
        QCOMPARE(lauf.platz(layout::Fenster::Stichwortpopup), QRectF(0, 3645, 6840, 4095));
        lauf.sucheZeigen();
        QCOMPARE(lauf.form5().frameGeometry(), QRect(0, 0, 456, 585));
        QCOMPARE(lauf.form7().frameGeometry(), QRect(456, 0, 569, 585));
        QVERIFY(d.lesen("VELPOS.DEF").isEmpty());

        lauf.beenden();
        const QByteArray groessen = d.lesen("VELSIZE.DEF");
        QVERIFY(groessen.startsWith(" 8340 ,"));
        QVERIFY(groessen.contains(", 5355 , 6390 , 9000 , 11970 , 9000 , 11970 , 8775 , 6840 ,"
                                  " 8340 , 11970 , 8775 , 8535 ,"));
        // The record card at its standard size keeps its rows unzoomed; the patient card's
        // scale factors are 1.
        QVERIFY(groessen.endsWith(", 4095 , 6840 , 0 , 1 , 0 , 1 , 1 ,V e l o r i n  "
                                  "professional  7.0\r\n"));
        const QByteArray plaetze = d.lesen("VELPOS.DEF");
        // The windows placed less than a pixel from the screen's left edge stand at pixel 0.
        QVERIFY(plaetze.startsWith(" 495 , 495 , 1635 , 1440 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"
                                   " 495 , 6840 , 0 ,"));
        QVERIFY(plaetze.endsWith(", 0 , 3645 \r\n"));
    }

    // With the option on, a second start brings back the places of the search screen and the
    // symptom lists, and in the scalable mode also the sizes the user gave them.
    void secondStartBringsBackPlacesAndSizes_data() {
        QTest::addColumn<bool>("fest");
        QTest::newRow("scalable") << false;
        QTest::newRow("fixed: places only") << true;
    }
    void secondStartBringsBackPlacesAndSizes() {
        QFETCH(bool, fest);
        Daten d({{"USER_TCM.DEF",
                  optionZeile({{kFensterMerken, " 1 "}, {kFesteSchrift, fest ? " 1 " : " 0 "}})}});
        {
            Lauf eins(d.daten, d.sicherung);
            eins.sucheZeigen();
            eins.form5().move(300, 150);
            ziehen(eins.form5(), 6840, 9600);
            ziehen(eins.form7(), 9000, 9600);
            QCOMPARE(eins.form7().frameGeometry().topLeft(), QPoint(756, 150));
            eins.beenden();
        }
        Lauf zwei(d.daten, d.sicherung);
        zwei.sucheZeigen();
        QCOMPARE(zwei.form5().frameGeometry().topLeft(), QPoint(300, 150));
        QCOMPARE(zwei.form7().frameGeometry().topLeft(), QPoint(756, 150));
        QCOMPARE(zwei.platz(layout::Fenster::Suchmaske).size(),
                 fest ? QSizeF(6840, 8775) : QSizeF(6840, 9600));
        QCOMPARE(zwei.platz(layout::Fenster::Symptomlisten).size(),
                 fest ? QSizeF(8535, 8775) : QSizeF(9000, 9600));
        // Remembered either way, for a later switch to the scalable mode.
        QCOMPARE(zwei.program.layout.USER_BREITE_FORM[7], 9000.0f);
        QCOMPARE(zwei.program.layout.USER_HOEHE_FORM[5], 9600.0f);
        // The main window keeps its place but not a size from the file.
        QCOMPARE(zwei.platz(layout::Fenster::Hauptmenue).topLeft(), QPointF(495, 495));
        QCOMPARE(zwei.platz(layout::Fenster::Hauptmenue).height(), 8340.0);
    }

    // The window commands run without the busy test. "Nein" to the resize question changes no
    // window; "Ja" gives every window its standard size.
    void resizeQuestion() {
        Daten d;
        Lauf lauf(d.daten, d.sicherung);
        lauf.sucheZeigen();
        ziehen(lauf.form5(), 8000, 9600);
        const store::BusyHold busy(lauf.program.common);
        std::map<layout::Fenster, QRectF> vorher;
        for (auto n : {layout::Fenster::Hauptmenue, layout::Fenster::Suchmaske,
                       layout::Fenster::Symptomlisten, layout::Fenster::Stichwortpopup})
            vorher[n] = lauf.platz(n);

        platform::MessageBoxResponder nein({store::kNo});
        lauf.form1().menuAction("mFensterResize")->trigger();
        QVERIFY(nein.done());
        QCOMPARE(nein.shown().at(0).text,
                 QString::fromUtf8("Sollen allen Programmfenster auf normale Größe gestellt "
                                   "werden ?"));
        QCOMPARE(nein.shown().at(0).icon, QMessageBox::Question);
        QCOMPARE(nein.shown().at(0).defaultButton, QString("&Nein"));
        for (const auto& [n, platz] : vorher)
            QCOMPARE(lauf.platz(n), platz);

        lauf.windows.suchSchrittAusfuehrer().suchfensterVerbergen();
        platform::MessageBoxResponder ja({store::kYes});
        lauf.form1().menuAction("mFensterResize")->trigger();
        QVERIFY(ja.done());
        QCOMPARE(lauf.platz(layout::Fenster::Suchmaske).size(), QSizeF(6840, 8775));
        QCOMPARE(lauf.services.beeps, 0);

        lauf.form5().move(200, 100);
        lauf.form1().menuAction("mBildschirmStandard")->trigger();
        QCOMPARE(lauf.platz(layout::Fenster::Suchmaske).topLeft(), QPointF(0, 0));
        lauf.form1().menuAction("mBildschirmMitte")->trigger();
        const QPoint mitte = lauf.form1().frameGeometry().center();
        QVERIFY((mitte - lauf.form1().screen()->geometry().center()).manhattanLength() <= 2);
        QCOMPARE(lauf.services.beeps, 0);
        // The places written are those the windows report: whole twips.
        lauf.windows.fensterlayout().POSITIONEN_SCHREIBEN();
        QFile positionen(QDir(d.daten.path()).filePath("VELPOS.DEF"));
        QVERIFY(positionen.open(QIODevice::ReadOnly));
        const QList<QByteArray> werte = positionen.readAll().trimmed().split(',');
        QCOMPARE(werte.size(), 2 * qsizetype(layout::kFensterZahl));
        for (const QByteArray& wert : werte)
            QVERIFY2(!wert.contains('.'), wert.constData());
    }

    // A face the desktop lacks keeps its name and is drawn by its metric-compatible substitute.
    void fontSubstitutes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ersatz");
        for (const char* mono : {"Courier New", "Fixedsys"})
            QTest::newRow(mono) << mono << "Liberation Mono";
        for (const char* sans : {"Arial", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma"})
            QTest::newRow(sans) << sans << "Liberation Sans";
        for (const char* serif : {"Times New Roman", "MS Serif"})
            QTest::newRow(serif) << serif << "Liberation Serif";
    }
    void fontSubstitutes() {
        QFETCH(QString, name);
        QFETCH(QString, ersatz);
        if (!QFontDatabase::families().contains(ersatz))
            QSKIP("the Liberation fonts are not installed (package fonts-liberation2)");
        if (QFontDatabase::families().contains(name)) QSKIP("the desktop has the face itself");
        platform::installFontSubstitutes();
        const QFont font(name);
        QCOMPARE(font.family(), name);
        QCOMPARE(QFontInfo(font).family(), ersatz);
    }

    // The HOM set's menu captions are wider than the designed window: after "&Resize
    // Fenstergröße" the main window is still as wide as its menu bar.
    void mainWindowCoversItsMenuBarAfterTheResizeCommand() {
        Daten d({{"TCM_HOM.DEF", " 0 ,Titel\r\n"},
                 {"HOM_STAT.UPD", " 1 , 0 ,\r\n"},
                 {"DATV1.HOM", ""},
                 {"DATV1.HOI", ""},
                 {"DATV2.HOM", ""},
                 {"DATV2.HOI", ""}});
        Lauf lauf(d.daten, d.sicherung);
        QCOMPARE(lauf.program.db.DB_FAMILIE, std::int16_t(1));
        app::ui::Form1& form1 = lauf.form1();
        QMenuBar* bar = form1.menuBar();
        platform::MessageBoxResponder ja({store::kYes});
        form1.menuAction("mFensterResize")->trigger();
        QVERIFY(ja.done());
        QCOMPARE(lauf.platz(layout::Fenster::Hauptmenue).height(), 8340.0);
        QVERIFY(form1.width() >= bar->sizeHint().width());
        QTRY_VERIFY(bar->width() >= bar->sizeHint().width());
        QVERIFY(bar->rect().contains(bar->actionGeometry(form1.menuAction("mQuit"))));
        const auto* ueberlauf = bar->findChild<QWidget*>("qt_menubar_ext_button");
        QVERIFY(!ueberlauf || !ueberlauf->isVisible());
    }
};

QTEST_MAIN(LayoutWindowsTest)
#include "layout_windows_test.moc"

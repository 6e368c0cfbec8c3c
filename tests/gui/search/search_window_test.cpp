// The search screen on the demo library: opened from the main menu with the symptom lists
// docked beside it; its controls where designed; typing, gap closing and the box keys; quick
// and step search with their status texts and messages; Esc stopping a run; marking keywords,
// taking them over and repertorising; the kind and option panels; leaving; the size rule.
// A picture of the screen with the symptom lists goes to artefacts/ beside the test program.
#include "gui/search/search_window.hpp"
#include "gui/search/symptom_lists_window.hpp"
#include "platform/design_units.hpp"
#include "platform/message_box.hpp"
#include "platform/threed_controls.hpp"
#include "search/search_screen.hpp"
#include "search/search_texts.hpp"
#include "store/captions.hpp"
#include "store/colours.hpp"
#include "store/text.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace velorin;
using platform::SSCommand;
using platform::SSPanel;

namespace {

using store::kGrau;
using store::kHellgruen;
using store::kPetrol;

// The program on a fresh demo library, started, with the search screen opened from the main
// menu: AYURVEDA drugs (the first start's set), the interactive help on.
struct Suche {
    test::Umgebung u;
    search::ui::Form5& form5 = u.windows.form5();
    search::ui::Form7& form7 = u.windows.form7();

    Suche() {
        bereit = u.demoBibliothek();
        u.windows.starten();
        u.program.options.HILFE_ANZEIGEN = 1;
    }

    bool oeffnen() {
        u.form1().menuAction("mEntw")->trigger();
        return QTest::qWaitForWindowActive(&form5);
    }

    template <typename T = QWidget> T* w(const char* name) const {
        return form5.findChild<T*>(name);
    }
    QLineEdit* box(int n) const { return w<QLineEdit>(("Text" + std::to_string(n)).c_str()); }
    SSCommand* knopf(int n) const { return w<SSCommand>(("Command" + std::to_string(n)).c_str()); }
    SSPanel* panel(int n) const { return w<SSPanel>(("SSPanel" + std::to_string(n)).c_str()); }
    QString status() const { return w<QLabel>("Label6")->text(); }
    // Notes each new status text while a run holds the busy guard.
    void statusMerken(QStringList& texte) const {
        if (u.program.common.beschaeftigt() && !status().isEmpty() && !texte.contains(status()))
            texte << status();
    }
    // Sizes the search screen to an outer size in twips, frame included.
    void groesse(double breite, double hoehe) { test::ziehen(form5, breite, hoehe); }
    // The outer size in twips.
    QSize groesse() const {
        return {qRound(form5.frameGeometry().width() * 1440.0 / form5.logicalDpiX()),
                qRound(form5.frameGeometry().height() * 1440.0 / form5.logicalDpiY())};
    }

    // Clicks into box n and types the text.
    void tippen(int n, const QString& text) {
        QTest::mouseClick(box(n), Qt::LeftButton);
        QTest::keyClicks(box(n), text);
    }
    QStringList boxen() const {
        QStringList out;
        for (int n = 1; n <= 16; ++n)
            out << box(n)->text();
        while (!out.isEmpty() && out.back().isEmpty())
            out.pop_back();
        return out;
    }
    QStringList liste() const {
        QStringList out;
        const auto& s = u.program.search;
        for (int i = 1; i <= s.MERKLISTE_ANZAHL; ++i)
            out << QString::fromStdString(
                store::cp1252ToUtf8(store::trimBlanks(s.LISTE_NAME1[static_cast<std::size_t>(i)])));
        return out;
    }
    // Marks the entries of a symptom list given by their texts.
    void markieren(const char* liste, const QStringList& eintraege) {
        auto* l = form7.findChild<QListWidget*>(liste);
        QVERIFY(l);
        for (const QString& e : eintraege) {
            const auto gefunden = l->findItems(e, Qt::MatchExactly);
            QVERIFY2(!gefunden.isEmpty(), qPrintable(e));
            gefunden.front()->setCheckState(Qt::Checked);
        }
    }
    // Runs a search by a click on "&Suchen", answering the messages.
    std::vector<platform::ShownMessage> klicken(SSCommand* c, std::vector<int> antworten) {
        platform::MessageBoxResponder responder(std::move(antworten));
        QTest::mouseClick(c, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return responder.done(); }, 10000))
            qWarning("a message was not answered");
        return responder.shown();
    }

    bool bereit = false;
};

QRect innen(const QWidget* w) {
    return QRect(w->pos(), w->size());
}

// Calls f at every turn of the event loop while a run yields, until it returns true.
class Beobachter : public QObject {
  public:
    explicit Beobachter(std::function<bool()> f) : f(std::move(f)) {
        connect(&timer, &QTimer::timeout, this, [this] {
            if (this->f()) timer.stop();
        });
        timer.start(0);
    }
    std::function<bool()> f;
    QTimer timer;
};

} // namespace

class Form5Test : public QObject {
    Q_OBJECT
  private slots:
    // "&Repertorium" hides the main window and opens the search screen on drugs with the
    // symptom lists docked at its right edge and the focus in the first box.
    void opensFromTheMainMenu() {
        Suche t;
        QVERIFY(t.bereit);
        QVERIFY(t.oeffnen());
        QCOMPARE(test::sichtbareFenster(), (QStringList{"Form5", "Form7"}));
        QCOMPARE(t.u.program.db.DB_ART, std::int16_t(1));
        QCOMPARE(
            t.form5.windowTitle(),
            QString::fromStdString(*store::FENSTER_TITEL(1, store::DbSet::Ayurveda, "7.0").Form5));
        QCOMPARE(QApplication::focusWidget(), t.box(1));
        QCOMPARE(t.u.program.search.AKTIV_SUCHFELD, std::int16_t(1));
        // The kind panel of drugs on, the set switch green and naming TCM.
        QCOMPARE(t.panel(1)->backColor(), kPetrol);
        QCOMPARE(t.panel(1)->bevelOuter(), 1);
        QCOMPARE(t.panel(2)->backColor(), kGrau);
        QCOMPARE(t.panel(2)->bevelOuter(), 2);
        QCOMPARE(t.knopf(5)->backColor(), kHellgruen);
        QCOMPARE(t.knopf(5)->caption(), QString("&TCM"));
        QCOMPARE(t.panel(1)->caption(), QString("Drogen"));
        QCOMPARE(t.panel(6)->caption(), QString("Contraind"));
        // "Extensivsuche" on: the menu command searches page 2.
        QCOMPARE(t.panel(4)->backColor(), kPetrol);
        QCOMPARE(t.knopf(2)->backColor(), kGrau);
        QCOMPARE(t.knopf(3)->backColor(), kGrau);
        QVERIFY(t.knopf(3)->isEnabled());
        QVERIFY(!t.w("ProgressBar1")->isVisible());
        // Docked: the symptom lists at the right edge, same top and height.
        const QRect f5 = t.form5.frameGeometry();
        QCOMPARE(t.form7.frameGeometry().topLeft(), QPoint(f5.x() + f5.width(), f5.y()));
        QCOMPARE(t.form7.height(), t.form5.height());
        // The lists of the AYURVEDA drugs.
        QVERIFY(t.form7.findChild<QListWidget*>("List1")->count() > 0);
        // The start's colour scheme: the window and its two framed panels grey.
        for (QWidget* c : {static_cast<QWidget*>(&t.form5), t.w("Label1"), t.w("Label2")})
            QCOMPARE(c->palette().color(QPalette::Window), QColor(192, 192, 192));
    }

    // The controls in their design arrangement: sixteen boxes one under the other, the
    // panels and buttons inside their frames, everything inside the window.
    void controlsWhereDesigned() {
        Suche t;
        QVERIFY(t.oeffnen());
        const QRect fenster = t.form5.rect();
        for (QWidget* c : t.form5.findChildren<QWidget*>()) {
            if (c->objectName() == "Label6" || c->parentWidget() != &t.form5) continue;
            QVERIFY2(fenster.contains(innen(c)), qPrintable(c->objectName()));
        }
        for (int n = 1; n < 16; ++n) {
            QCOMPARE(t.box(n + 1)->x(), t.box(n)->x());
            QVERIFY(qAbs(t.box(n + 1)->y() - (t.box(n)->y() + t.box(n)->height())) <= 1);
        }
        auto drin = [&](const char* rahmen, std::initializer_list<QWidget*> controls) {
            for (QWidget* c : controls)
                QVERIFY2(innen(t.w(rahmen)).contains(innen(c)), qPrintable(c->objectName()));
        };
        drin("Label8", {t.knopf(1), t.knopf(4), t.knopf(3), t.knopf(2)});
        drin("Label1", {t.panel(1), t.panel(2), t.panel(3)});
        drin("Label2", {t.panel(4), t.panel(5), t.panel(6)});
        drin("Label4", {t.knopf(8), t.knopf(9)});
        drin("Label3", {t.knopf(5), t.knopf(6), t.knopf(7)});
        // The boxes left of the frames, the status line over the whole width at the top.
        QVERIFY(t.box(1)->geometry().right() < t.w("Label1")->x());
        QCOMPARE(t.w("Label6")->y(), 0);
        QVERIFY(t.w("Label6")->width() >= t.form5.width());
        QCOMPARE(t.knopf(2)->caption(), QString("&Suchen"));
        QCOMPARE(t.knopf(6)->caption(), QString("&Schnellsuche"));
        QCOMPARE(t.knopf(8)->caption(), QString("Listen demarkieren"));
        QCOMPARE(t.knopf(9)->caption(), QString::fromUtf8("Select übernehmen"));
    }

    // Terms typed below empty boxes move up; Enter, Down and Up lead from box to box;
    // "&Entfernen" empties the box that had the focus.
    void termBoxes() {
        Suche t;
        QVERIFY(t.oeffnen());
        t.tippen(4, "  Husten ");
        QTest::keyClick(t.box(4), Qt::Key_Return);
        QCOMPARE(t.boxen(), QStringList{"Husten"});
        QCOMPARE(t.u.program.search.SUCH_BEGRIFF[1], std::string("Husten"));
        QCOMPARE(t.knopf(2)->backColor(), kHellgruen);
        // Down from box 1 to 2, Up back, Up in box 1 stays; Enter in 16 wraps.
        VELORIN_ABWARTEN(test::fokusSetzen(*t.box(1)));
        QTest::keyClick(t.box(1), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), t.box(2));
        QTest::keyClick(t.box(2), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), t.box(1));
        QTest::keyClick(t.box(1), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), t.box(1));
        t.tippen(2, "Fieber");
        t.tippen(3, "Kopf");
        // Box 2 emptied and left: the gap closes, the focus stays.
        VELORIN_ABWARTEN(test::fokusSetzen(*t.box(2)));
        t.box(2)->clear();
        t.box(5)->setFocus();
        QCOMPARE(t.boxen(), (QStringList{"Husten", "Kopf"}));
        QCOMPARE(QApplication::focusWidget(), t.box(2));
        VELORIN_ABWARTEN(test::fokusSetzen(*t.box(16)));
        QTest::keyClick(t.box(16), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), t.box(1));
        // "&Entfernen" on the box clicked last.
        QTest::mouseClick(t.box(2), Qt::LeftButton);
        QTest::mouseClick(t.knopf(4), Qt::LeftButton);
        QCOMPARE(t.boxen(), QStringList{"Husten"});
        QCOMPARE(QApplication::focusWidget(), t.box(2));
    }

    // "&Suchen" without a term puts the placeholder into box 1; typing replaces it.
    void searchWithoutATerm() {
        Suche t;
        QVERIFY(t.oeffnen());
        QTest::mouseClick(t.knopf(2), Qt::LeftButton);
        QCOMPARE(t.box(1)->text(), QString(search::kPlatzhalter));
        QCOMPARE(QApplication::focusWidget(), t.box(1));
        QCOMPARE(t.knopf(2)->backColor(), kGrau);
        QTest::keyClicks(t.box(1), "G");
        QCOMPARE(t.box(1)->text(), QString("G"));
        QCOMPARE(t.knopf(2)->backColor(), kHellgruen);
    }

    // Quick search: the status line while it runs, every hit in the result list, the end
    // message, and step search again afterwards.
    void quickSearch() {
        Suche t;
        QVERIFY(t.oeffnen());
        t.tippen(3, "Lamiaceae");
        QTest::mouseClick(t.knopf(6), Qt::LeftButton);
        QCOMPARE(t.knopf(2)->caption(), QString("&Suchen @"));
        QCOMPARE(t.knopf(6)->caption(), QString("&SequenzSuche"));
        QStringList texte;
        Beobachter b([&] {
            t.statusMerken(texte);
            return false;
        });
        const auto meldungen = t.klicken(t.knopf(2), {store::kOk});
        QVERIFY(texte.contains(
            QString::fromStdString(search::suchStatusText(1, store::DbSet::Ayurveda, 0, 0))));
        QCOMPARE(t.liste(), (QStringList{"Pfefferminze", "Salbei", "Melisse", "Thymian", "Tulsi"}));
        QCOMPARE(meldungen.size(), std::size_t(1));
        QVERIFY(meldungen[0].text.startsWith(
            "Schnellsuche innerhalb der AYURVEDA-Drogen-Datenbank beendet - Rezep-"));
        QCOMPARE(t.boxen(), QStringList{"Lamiaceae"});
        QCOMPARE(t.knopf(2)->caption(), QString("&Suchen"));
        QCOMPARE(t.knopf(6)->caption(), QString("&Schnellsuche"));
        QCOMPARE(t.status(), QString());
        QVERIFY(!t.u.program.common.beschaeftigt());

        // Nothing found: the "erfolglos" message and an empty list.
        VELORIN_ABWARTEN(test::fokusSetzen(*t.box(1)));
        t.box(1)->setText("Quarzsand");
        const auto erfolglos = t.klicken(t.knopf(2), {store::kOk});
        QCOMPARE(erfolglos.at(0).text,
                 QString::fromUtf8("Suche innerhalb der AYURVEDA-Drogen-Datenbank war erfolglos "
                                   "- keine Übereinstimmungen gefunden"));
        QVERIFY(t.liste().isEmpty());
        QVERIFY(t.form7.isVisible());
    }

    // Step search stops at the first hit and shows it on the record card.
    void stepSearch() {
        Suche t;
        QVERIFY(t.oeffnen());
        t.tippen(1, "Lamiaceae");
        t.tippen(2, "warm");
        platform::MessageBoxResponder keine({});
        QTest::mouseClick(t.knopf(2), Qt::LeftButton);
        QCOMPARE(t.status(), QString());
        QVERIFY(t.u.windows.form(app::ui::Fenster::KarteSeite1)->isVisible());
        QCOMPARE(t.u.program.db.datensatzkarte.feld(1), std::string("Thymian"));
        QCOMPARE(t.u.program.db.SATZ_NR, std::int16_t(12));
        QCOMPARE(t.liste(), QStringList{"Thymian"});
        QVERIFY(keine.shown().empty());
        QCOMPARE(t.u.program.search.SCHNELLSUCHE, std::int16_t(0));
    }

    // Esc during a run stops it at the next record with the abort message; the hint stays.
    void escStopsARun() {
        Suche t;
        QVERIFY(t.oeffnen());
        t.tippen(1, "e");
        QTest::keyClick(t.box(1), Qt::Key_F2); // quick search, by key
        QCOMPARE(t.knopf(6)->caption(), QString("&SequenzSuche"));
        auto* fortschritt = t.w<QProgressBar>("ProgressBar1");
        int gestoppt = 0;
        Beobachter b([&] {
            if (fortschritt->value() < 5) return false;
            gestoppt = fortschritt->value();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            return true;
        });
        const auto meldungen = t.klicken(t.knopf(2), {store::kOk});
        QCOMPARE(meldungen.at(0).text, QString("Suche wurde mit ESC abgebrochen"));
        QVERIFY(gestoppt > 0);
        // Records 2 .. the one where Esc came, one hit each at most.
        QVERIFY(t.u.program.search.MERKLISTE_ANZAHL <= gestoppt - 1);
        QVERIFY(t.u.program.search.MERKLISTE_ANZAHL < 18);
        // The aborted quick search hands its list to the list screen's name list.
        QCOMPARE(t.u.windows.verbund().fenster.rezeptliste.list2Anzahl(),
                 int(t.u.program.search.MERKLISTE_ANZAHL));
        QCOMPARE(t.u.program.search.HINWEIS_HALTEN, std::int16_t(1));
        QCOMPARE(t.u.program.common.ESC_ABBRUCH, std::int16_t(0));
        QVERIFY(!t.u.program.common.beschaeftigt());
    }

    // Marked keywords: taken over into the boxes, or repertorised. The repertorisation lists
    // a remedy once for every keyword it matches: the quick searches of the keywords one
    // after the other give the same list.
    void marksTakenOverAndRepertorised() {
        Suche t;
        QVERIFY(t.oeffnen());
        t.markieren("List1", {"HUSTEN", "FIEBER"});
        t.markieren("List2", {QString::fromUtf8("festsitzender Husten mit zähem Schleim")});
        QTest::mouseClick(t.knopf(9), Qt::LeftButton);
        const QStringList stichworte = {
            "FIEBER", "HUSTEN", QString::fromUtf8("festsitzender Husten mit zähem Schleim")};
        QCOMPARE(t.boxen(), stichworte);
        QCOMPARE(QApplication::focusWidget(), t.box(1));

        // The oracle: one quick search per keyword.
        QStringList erwartet;
        for (const QString& s : stichworte) {
            t.box(1)->setText(s);
            for (int n = 2; n <= 16; ++n)
                t.box(n)->clear();
            QTest::mouseClick(t.knopf(6), Qt::LeftButton);
            t.klicken(t.knopf(2), {store::kOk});
            erwartet << t.liste();
        }

        QStringList texte;
        bool fortschrittSichtbar = false;
        Beobachter b([&] {
            fortschrittSichtbar |= t.w("ProgressBar1")->isVisible();
            t.statusMerken(texte);
            return false;
        });
        const auto meldungen = t.klicken(t.knopf(7), {store::kOk});
        QCOMPARE(t.liste(), erwartet);
        QVERIFY(erwartet.size() > 3);
        QCOMPARE(t.u.program.search.REPERT_ZAHL, std::int16_t(3));
        QVERIFY(texte.contains(
            QString::fromStdString(search::suchStatusText(1, store::DbSet::Ayurveda, 1, 1))));
        QVERIFY(fortschrittSichtbar);
        QVERIFY(!t.w("ProgressBar1")->isVisible());
        QVERIFY(meldungen.at(0).text.startsWith("Die Repertorisation war erfolgreich"));
        QVERIFY(meldungen.at(0).text.endsWith("Diese Meldung wird noch 11 mal angezeigt."));
        // Afterwards: the last keyword in box 1, step search, "&Bearbeiten" green.
        QCOMPARE(t.boxen(), QStringList{stichworte.back()});
        QCOMPARE(t.knopf(2)->caption(), QString("&Suchen"));
        QCOMPARE(t.knopf(6)->caption(), QString("&Schnellsuche"));
        QCOMPARE(t.knopf(3)->backColor(), kHellgruen);
        QCOMPARE(t.form5.focusWidget(), t.box(1));

        // "Listen demarkieren": no marks left, the repertorisation refused.
        QTest::mouseClick(t.knopf(8), Qt::LeftButton);
        QCOMPARE(t.knopf(7)->backColor(), kGrau);
        const auto abgelehnt = t.klicken(t.knopf(7), {store::kOk});
        QCOMPARE(abgelehnt.at(0).text,
                 QString::fromUtf8("Vor der Repertorisation müssen Sie zumindest in einer der "
                                   "beiden Listen einen Suchbegriff markieren"));
    }

    // The kind panels open another kind with its keyword lists; the option panels toggle.
    void panels() {
        Suche t;
        QVERIFY(t.oeffnen());
        auto* list1 = t.form7.findChild<QListWidget*>("List1");
        const int drogen = list1->count();
        QTest::mouseClick(t.panel(3), Qt::LeftButton);
        QCOMPARE(t.u.program.db.DB_ART, std::int16_t(3));
        QCOMPARE(t.panel(3)->backColor(), kPetrol);
        QCOMPARE(t.panel(1)->backColor(), kGrau);
        QCOMPARE(t.knopf(5)->backColor(), kGrau);
        QVERIFY(list1->count() != drogen);
        QCOMPARE(QApplication::focusWidget(), t.box(1));

        QTest::mouseClick(t.panel(4), Qt::LeftButton);
        QCOMPARE(t.u.program.search.SEITE2_SUCHE, std::int16_t(0));
        QCOMPARE(t.panel(4)->backColor(), kGrau);
        QCOMPARE(t.panel(4)->bevelOuter(), 2);
        QTest::mouseClick(t.panel(4), Qt::LeftButton);
        QCOMPARE(t.u.program.search.SEITE2_SUCHE, std::int16_t(1));
        QCOMPARE(t.panel(4)->bevelOuter(), 1);
        // "Adjuvantien" stays off over an empty result list.
        QTest::mouseClick(t.panel(5), Qt::LeftButton);
        QCOMPARE(t.u.program.search.LISTE_ERGAENZEN, std::int16_t(0));
        QCOMPARE(t.panel(5)->bevelOuter(), 2);
        QTest::mouseClick(t.panel(6), Qt::LeftButton);
        QCOMPARE(t.u.program.search.CAUSA_SUCHE, std::int16_t(1));
        QCOMPARE(t.panel(6)->backColor(), kPetrol);
    }

    // The set switch turns to the other set of the family and names the one it now leads to;
    // with finished medicines it does nothing.
    void setSwitch() {
        Suche t;
        QVERIFY(t.oeffnen());
        QTest::mouseClick(t.knopf(5), Qt::LeftButton);
        QCOMPARE(t.u.program.db.DB_FAMILIE, std::int16_t(1));
        QCOMPARE(t.u.program.db.DB_ART, std::int16_t(1));
        QCOMPARE(t.knopf(5)->caption(), QString("&Ayurveda"));
        QCOMPARE(t.panel(1)->caption(), QString("TCM-Drogen"));
        QCOMPARE(t.form5.windowTitle(),
                 QString::fromStdString(*store::FENSTER_TITEL(1, store::DbSet::Tcm, "7.0").Form5));
        QCOMPARE(t.form5.focusWidget(), t.box(1));
        QVERIFY(!t.u.program.common.beschaeftigt());
        QTest::mouseClick(t.panel(3), Qt::LeftButton);
        QTest::mouseClick(t.knopf(5), Qt::LeftButton);
        QCOMPARE(t.u.program.db.DB_FAMILIE, std::int16_t(1));
        QCOMPARE(t.u.services.beeps, 0);
    }

    // Hover texts in the status line, with the interactive help.
    void hoverTexts() {
        Suche t;
        QVERIFY(t.oeffnen());
        QTest::mouseMove(t.knopf(1));
        QCOMPARE(t.status(), QString::fromUtf8("Zurück zum Hauptmenü"));
        QTest::mouseMove(t.knopf(7));
        QCOMPARE(t.status(), QString("UND-ODER-SUCHE nach den markierten >Texten< und/oder "
                                     "Indikationen"));
        QTest::mouseMove(&t.form5, QPoint(2, t.form5.height() - 2)); // the free area
        QCOMPARE(t.status(), QString());
        QTest::mouseMove(t.box(6));
        QCOMPARE(t.status(), QString::fromUtf8("Suchbegriff eintippen, oder Feld anklicken und "
                                               "Begriff aus Liste wählen!"));
        QTest::mouseMove(t.panel(2));
        QCOMPARE(t.status(), QString("Auf Suche innerhalb der REZEPTUR-Datenbank umschalten"));
    }

    // Each frame and the band have their own rule for a mouse move, and the move does not
    // reach the free area's rule: the frames of the panels and bottom buttons empty the
    // status line, the band clears the abort flag and the kept hint, the frame of the list
    // buttons does nothing; the free area does both.
    void labelsHaveTheirOwnMouseRules() {
        Suche t;
        QVERIFY(t.oeffnen());
        const struct {
            const char* ort; // none: the free area
            bool zeileLeer, flagsAus;
        } faelle[] = {
            {"Label1", true, false},  {"Label2", true, false}, {"Label3", true, false},
            {"Label4", false, false}, {"Label8", false, true}, {nullptr, true, true},
        };
        auto& s = t.u.program.search;
        auto& common = t.u.program.common;
        for (const auto& fall : faelle) {
            const char* ort = fall.ort ? fall.ort : "free area";
            t.form5.setStatusText("Hinweis");
            common.ESC_ABBRUCH = 1;
            s.HINWEIS_HALTEN = 1;
            // A corner of the label, outside the controls on it.
            if (fall.ort) {
                QTest::mouseMove(t.w(fall.ort), QPoint(3, 3));
            } else {
                QTest::mouseMove(&t.form5, QPoint(2, t.form5.height() - 2));
            }
            QVERIFY2(t.status() == (fall.zeileLeer ? QString() : QString("Hinweis")), ort);
            QVERIFY2(common.ESC_ABBRUCH == (fall.flagsAus ? 0 : 1), ort);
            QVERIFY2(s.HINWEIS_HALTEN == (fall.flagsAus ? 0 : 1), ort);
        }
    }

    // A quick click on a button while a term box has the focus: leaving the box closes the
    // gaps and lets pending events through, so the window system's release of the click can
    // arrive before its press. The click still counts, once, and the button comes up again.
    void quickClickFromATermBox() {
        Suche t;
        QVERIFY(t.oeffnen());
        t.tippen(1, "Fieber");
        QTest::keyClick(t.box(1), Qt::Key_Return);
        QTest::keyClicks(t.box(2), "Husten");
        QCOMPARE(QApplication::focusWidget(), t.box(2));
        SSCommand* modus = t.knopf(6);
        // The release comes through at the first yield after the press.
        bool losgelassen = false;
        t.u.services.beimWarten = [&] {
            if (losgelassen) return;
            losgelassen = true;
            QTest::mouseRelease(modus, Qt::LeftButton);
        };
        QTest::mousePress(modus, Qt::LeftButton);
        t.u.services.beimWarten = nullptr;
        QVERIFY(losgelassen);
        QCOMPARE(modus->caption(), QString("&SequenzSuche"));
        QVERIFY(!modus->isDown());
        QTest::qWait(20);
        QCOMPARE(modus->caption(), QString("&SequenzSuche")); // counted once
        QCOMPARE(t.boxen(), (QStringList{"Fieber", "Husten"}));
    }

    // A term the program writes into a box shows from its beginning, also when it is longer
    // than the box.
    void writtenTermsShowTheirBeginning() {
        Suche t;
        QVERIFY(t.oeffnen());
        const QString lang = QString::fromUtf8("festsitzender Husten mit zähem Schleim");
        t.markieren("List2", {lang});
        QTest::mouseClick(t.knopf(9), Qt::LeftButton);
        QCOMPARE(t.box(1)->text(), lang);
        QVERIFY(t.box(1)->fontMetrics().horizontalAdvance(lang) > t.box(1)->width() - 8);
        QCOMPARE(t.box(1)->cursorPosition(), 0);
    }

    // "&Abbrechen" goes back to the main window; the Repertorium reopens the kind left.
    void leaveAndReopen() {
        Suche t;
        QVERIFY(t.oeffnen());
        QTest::mouseClick(t.panel(2), Qt::LeftButton);
        t.tippen(1, "Tee");
        QTest::mouseClick(t.knopf(1), Qt::LeftButton);
        QCOMPARE(test::sichtbareFenster(), QStringList{"Form1"});
        QCOMPARE(t.u.program.db.LETZTE_DB, std::int16_t(2));
        QVERIFY(t.oeffnen());
        QCOMPARE(t.u.program.db.DB_ART, std::int16_t(2));
        QCOMPARE(t.panel(2)->backColor(), kPetrol);
        QCOMPARE(t.boxen(), QStringList{"Tee"});
    }

    // "&Bearbeiten" over an empty result list leaves the list screen shut and gives the focus
    // back to the first term box.
    void editWithoutResultsGoesBackToTheFirstBox() {
        Suche t;
        QVERIFY(t.oeffnen());
        QTest::mouseClick(t.box(3), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), t.box(3));
        QTest::mouseClick(t.knopf(3), Qt::LeftButton);
        QCOMPARE(test::sichtbareFenster(), (QStringList{"Form5", "Form7"}));
        QCOMPARE(QApplication::focusWidget(), t.box(1));
    }

    // The window manager's close box leaves the screen as "&Abbrechen" does.
    void closeBoxGoesBackToTheMainWindow() {
        Suche t;
        QVERIFY(t.oeffnen());
        t.form5.close();
        QCOMPARE(test::sichtbareFenster(), QStringList{"Form1"});
        QVERIFY(t.oeffnen());
        QCOMPARE(test::sichtbareFenster(), (QStringList{"Form5", "Form7"}));
    }

    // The size rule is the layout's: never below the standard size, sizes above it are the
    // user's, the symptom lists follow, the scalable font bold on a large window. F3 gives the
    // standard size and switches the fonts, the scalable one at the layout's size.
    void sizeRule() {
        Suche t;
        QVERIFY(t.oeffnen());
        layout::LayoutState& l = t.u.program.layout;
        // One pixel is 15 twips at 96 dpi.
        auto etwa = [](double twips, double soll) { return qAbs(twips - soll) <= 15; };
        // Started in the scalable mode.
        QCOMPARE(t.box(1)->font().family(), QString("Courier New"));
        QCOMPARE(t.box(1)->font().pointSizeF(), 12.0);
        t.groesse(6000, 9000);
        QTRY_VERIFY(etwa(t.groesse().width(), 6840));
        QVERIFY(etwa(t.groesse().height(), 9000));
        QTRY_COMPARE(t.form7.height(), t.form5.height());
        QCOMPARE(l.USER_BREITE_FORM[5], 0.0f);
        QVERIFY(etwa(l.USER_HOEHE_FORM[5], 9000));
        QVERIFY(!t.box(1)->font().bold());
        t.groesse(9000, 12000);
        QTRY_VERIFY(t.box(16)->font().bold());
        QCOMPARE(t.form7.height(), t.form5.height());
        t.groesse(8000, 12000);
        QTRY_VERIFY(!t.box(16)->font().bold());
        // F3: the standard size and the fixed font; the user size stays.
        QTest::keyClick(t.box(1), Qt::Key_F3);
        QCOMPARE(t.box(1)->font().family(), QString("Fixedsys"));
        QCOMPARE(t.box(16)->font().pointSizeF(), 9.0);
        QTRY_VERIFY(etwa(t.groesse().width(), 6840));
        QTRY_COMPARE(t.form7.height(), t.form5.height());
        QVERIFY(etwa(l.USER_BREITE_FORM[5], 8000));
        l.SCHRIFTGROESSE_FORM[5] = 14;
        QTest::keyClick(t.box(1), Qt::Key_F3);
        QCOMPARE(t.box(16)->font().family(), QString("Courier New"));
        QCOMPARE(t.box(16)->font().pointSizeF(), 14.0);
    }

    // The look of the search screen with the symptom lists beside it, for review.
    void screenshot() {
        Suche t;
        QVERIFY(t.oeffnen());
        t.markieren("List1", {"HUSTEN"});
        t.tippen(1, "Lamiaceae");
        t.tippen(2, "warm");
        QTest::mouseMove(t.knopf(6));
        const QPixmap links = t.form5.grab();
        const QPixmap rechts = t.form7.grab();
        QPixmap bild(links.width() + rechts.width(), qMax(links.height(), rechts.height()));
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.drawPixmap(0, 0, links);
        maler.drawPixmap(links.width(), 0, rechts);
        maler.end();
        const QString ordner = QCoreApplication::applicationDirPath() + "/artefacts";
        QDir().mkpath(ordner);
        QVERIFY(bild.save(ordner + "/Form5_Form7.png"));
        QVERIFY(test::artefaktSpeichern(t.form5, "Form5.png"));
    }
};

QTEST_MAIN(Form5Test)
#include "search_window_test.moc"

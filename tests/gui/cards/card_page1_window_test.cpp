// Record-card page 1 on the demo library: a record read by the record store under the mask of
// its kind and set, the controls where designed, the seven masks (pictures into artefacts/,
// one in both label styles); a step search's hit on the card with the search words blue; the
// close steps landing on the main window with the save question in both modes; resizing.
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_page2_window.hpp"
#include "gui/cards/card_test_support.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/search/search_window.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"
#include "store/text.hpp"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTest>

#include <cmath>

using namespace velorin;

namespace {

// The program on a fresh demo library, started.
struct Karte : test::Kartenumgebung {
    QString box(int k) const {
        return QString::fromStdString(store::cp1252ToUtf8(form3.box(k)->text()));
    }
    QString label(int k) const { return form3.label(k)->text(); }
    // A control's place in twips at the designed inside of the window (11850 x 8595), to
    // within a pixel's rounding.
    bool entworfen(QWidget* w, QRect twips) const {
        const double sx = 11850.0 / (form3.width() * 1440.0 / form3.logicalDpiX());
        const double sy = 8595.0 / (form3.height() * 1440.0 / form3.logicalDpiY());
        const auto x = [&](int px) { return px * 1440.0 / form3.logicalDpiX() * sx; };
        const auto y = [&](int px) { return px * 1440.0 / form3.logicalDpiY() * sy; };
        const double ist[] = {x(w->x()), y(w->y()), x(w->width()), y(w->height())};
        const double soll[] = {double(twips.x()), double(twips.y()), double(twips.width()),
                               double(twips.height())};
        for (int i = 0; i < 4; ++i)
            if (std::abs(ist[i] - soll[i]) > 30) return false;
        return true;
    }
};

} // namespace

class Form3Test : public QObject {
    Q_OBJECT

  private slots:
    // A drug read through the record store stands on page 1 under the drug mask; page 2 holds
    // its synonyms and long text; the window as designed.
    void recordUnderItsMask() {
        Karte k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        QCOMPARE(k.box(1), QString("Baldrian"));
        QCOMPARE(k.box(4), QString("Valerianaceae"));
        QCOMPARE(k.label(1), QString("    Drogenbez"));
        QCOMPARE(k.label(7), QString(" Anwendung"));
        QVERIFY(!k.form3.label(12)->isVisible());
        QCOMPARE(k.form3.box(5)->backColor(), cards::masks::kHellgelb);
        QCOMPARE(k.form3.box(8)->backColor(), cards::masks::kHellgrau);
        QVERIFY(k.form3.box(1)->hasFocus());
        QCOMPARE(k.form3.windowTitle().contains("Seite 1"), true);

        // The window: no control box, not in the task bar; bar and boxes where designed.
        QVERIFY(k.form3.windowFlags().testFlag(Qt::Tool));
        QVERIFY(!k.form3.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!k.form3.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        QVERIFY(k.entworfen(k.form3.knopf(9), QRect(9480, 0, 1200, 315)));
        QVERIFY(k.entworfen(k.form3.knopf(14), QRect(10665, 0, 1185, 315)));
        // The drug mask's grid puts the rows at pixels of the page (15 twips each), as the
        // mask is chosen for the window's size.
        k.u.windows.programmSchrittAusfuehrer().kartenmaskeWaehlen();
        const auto pixel = [&](int px) {
            return platform::twipsToPixels(px * 15, k.form3.logicalDpiY());
        };
        QCOMPARE(k.form3.box(2)->y(), pixel(46));
        QCOMPARE(k.form3.box(25)->y(), pixel(534));
        QCOMPARE(k.form3.label(14)->y(), pixel(534));
        QCOMPARE(k.form3.fortschritt()->height(), pixel(510));
        QCOMPARE(k.form3.knopf(7)->caption(), QString::fromUtf8("&Hauptmenü"));
        QVERIFY(!k.form3.knopf(10)->isVisible());
        QCOMPARE(k.form3.box(1)->maxLength(), 32);
        QCOMPARE(k.form3.box(5)->maxLength(), 82);
        QVERIFY(!k.form3.blase()->isVisible());
        QVERIFY(!k.form3.text27()->isVisible());
        QCOMPARE(k.u.program.karte.SCHRIFT_NAME, std::string("MS Serif"));

        // Not in the note list: page 2's remove button dark red, page 1's count box pink.
        k.u.windows.karten().merkTest(store::Karte::Seite2);
        QCOMPARE(k.form4.knopf(12)->foreColor(), std::uint32_t(0x0000C0));
        QCOMPARE(k.form3.text27()->palette().color(QPalette::Base), QColor(255, 192, 192));

        // The recipe lines of FELD into boxes 8 to 18.
        k.u.program.db.FELD[8] = "Melisse 20,0";
        k.u.program.db.FELD[18] = "M.f.spec.";
        k.u.windows.karten().FELDER_8_BIS_18_ZEIGEN();
        QCOMPARE(k.box(8), QString("Melisse 20,0"));
        QCOMPARE(k.box(18), QString("M.f.spec."));
    }

    // The seven masks with a record of their kind, and the recipe mask in the framed style.
    void sevenMasks() {
        Karte k;
        QVERIFY(k.bereit);
        struct Maske {
            const char* datei;
            std::int16_t dbArt, tcm, familie, nut;
            const char* name;
            const char* label1;
        };
        const Maske masken[] = {
            {"form3_drogen.png", 1, 0, 0, 0, "b", "    Drogenbez"},
            {"form3_hom.png", 1, 0, 1, 0, "a", "     Name (dt)"},
            {"form3_tcm.png", 1, 1, 1, 0, "a", "    Drogenbez"},
            {"form3_nutriment.png", 1, 1, 0, 1, "", "Nutrimentbez "},
            {"form3_rezeptur.png", 2, 0, 0, 0, "b", "Rezepturbez"},
            {"form3_komplex.png", 2, 0, 1, 0, "a", "Komplexbez"},
            {"form3_arznei.png", 3, 0, 0, 0, "b", "          Name"},
        };
        for (const Maske& m : masken) {
            if (m.nut == 0) {
                k.u.program.db.NUT_OPTION = 0;
                QVERIFY2(k.zeigen(m.dbArt, m.name, m.tcm, m.familie), m.datei);
                QCOMPARE(k.label(1), QString::fromUtf8(m.label1));
                QVERIFY(test::artefaktSpeichern(k.form3, m.datei));
                continue;
            }
            // No NUTRIMENTE library is built: the mask alone, on a card no record was put on
            // yet, which takes the set in force.
            Karte n;
            QVERIFY(n.bereit);
            store::Database& db = n.u.program.db;
            db.TCM_OPTION = m.tcm;
            db.NUT_OPTION = m.nut;
            db.DB_FAMILIE = m.familie;
            db.DB_ART = m.dbArt;
            n.u.windows.programmSchrittAusfuehrer().kartenmaskeWaehlen();
            n.u.windows.karten().form3Zeigen();
            QCOMPARE(n.label(1), QString::fromUtf8(m.label1));
            QVERIFY(test::artefaktSpeichern(n.form3, m.datei));
            // A card that shows a drug keeps that drug's mask when the set in force changes.
            QVERIFY(k.zeigen(m.dbArt, "b", m.tcm, m.familie));
            k.u.program.db.NUT_OPTION = 1;
            k.u.windows.programmSchrittAusfuehrer().kartenmaskeWaehlen();
            k.u.program.db.NUT_OPTION = 0;
            QCOMPARE(k.label(1), QString("    Drogenbez"));
        }
        k.u.program.options.LABEL_RAHMEN = 1;
        QVERIFY(k.zeigen(2, "b", 0, 0));
        k.u.windows.programmSchrittAusfuehrer().kartenmaskeWaehlen();
        QCOMPARE(k.form3.label(1)->borderStyle(), int(platform::kBorderSingle));
        QCOMPARE(k.form3.label(1)->height(), 21);
        QVERIFY(test::artefaktSpeichern(k.form3, "form3_rezeptur_gerahmt.png"));
    }

    // The search's progress bar lies over no field (its designed place meets their right edge,
    // and the fields stay whole in front of it); a card opened by name after the search shows
    // neither the result count nor the progress. Both pages draw their command captions in one
    // font.
    void hitDisplayOnlyInSearchMode() {
        Karte k;
        QVERIFY(k.bereit);
        platform::MessageBoxResponder keine({});
        QVERIFY(k.schrittSuche("warm"));
        QVERIFY(k.form3.text27()->isVisible());
        const QProgressBar* balken = k.form3.fortschritt();
        QVERIFY(balken->isVisible());
        for (int b : {2, 4, 5, 12, 25}) {
            const QRect feld = k.form3.box(b)->geometry();
            QVERIFY(feld.right() >= balken->x()); // they meet
            QVERIFY2(k.form3.childAt(feld.right(), feld.center().y()) != balken,
                     qPrintable(QString::number(b)));
        }

        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        QCOMPARE(k.u.program.db.SUCH_MODUS, std::int16_t(0));
        QVERIFY(!k.form3.text27()->isVisible());
        QVERIFY(!balken->isVisible());

        for (int n : {1, 7, 10}) {
            QCOMPARE(k.form3.knopf(n)->font().family(), k.form4.knopf(n)->font().family());
            QCOMPARE(k.form3.knopf(n)->font().pointSizeF(), k.form4.knopf(n)->font().pointSizeF());
        }
    }

    // A step search shows its hit on page 1 with the search words blue, the card not edited.
    void stepSearchHitOnTheCard() {
        Karte k;
        QVERIFY(k.bereit);
        platform::MessageBoxResponder keine({});
        QVERIFY(k.schrittSuche("warm"));
        QVERIFY(keine.shown().empty());
        QCOMPARE(k.u.program.db.SUCH_MODUS, std::int16_t(1));
        QVERIFY(k.form3.fortschritt()->isVisible());
        QVERIFY(k.form3.text27()->isVisible());
        QCOMPARE(k.form3.text27()->text(), QString("1"));
        QVERIFY(test::artefaktSpeichern(k.form3, "form3_suchtreffer.png"));
        // Field 5 of the hit holds the term: blue there, black before.
        platform::RichTextField* energetik = k.form3.box(5);
        const int stelle = QString::fromStdString(store::cp1252ToUtf8(energetik->text()))
                               .indexOf("warm", 0, Qt::CaseInsensitive);
        QVERIFY(stelle >= 0);
        energetik->select(stelle, 4);
        QCOMPARE(energetik->selColor(), std::uint32_t(0xFF0000));
        if (stelle > 0) {
            energetik->select(0, 1);
            QCOMPARE(energetik->selColor(), std::uint32_t(0));
        }
        QCOMPARE(k.u.program.db.TEXT_GEAENDERT, std::int16_t(0));
        QCOMPARE(k.u.program.db.NAME_GEAENDERT, std::int16_t(0));
    }

    // Closing lands on the main window; an edited record is offered for saving in name and in
    // search mode; the main-menu button closes the same way.
    void closeLandsOnTheMainWindow() {
        for (std::int16_t suchModus : {0, 1}) {
            Karte k;
            QVERIFY(k.bereit);
            QVERIFY(k.zeigen(store::kDrogen, "bal"));
            k.u.form1().hide();
            k.u.program.db.SUCH_MODUS = suchModus;
            QTest::keyClicks(k.form3.box(5), "x");
            k.u.program.db.TEXT_GEAENDERT = 1;
            platform::MessageBoxResponder antwort({store::kNo});
            if (suchModus == 0)
                k.form3.close();
            else
                QTest::mouseClick(k.form3.knopf(7), Qt::LeftButton);
            QTRY_VERIFY(antwort.done());
            QCOMPARE(antwort.shown().at(0).text,
                     QString::fromUtf8("Text wurde geändert - Änderungen speichern?"));
            QVERIFY(!k.form3.isVisible());
            QVERIFY(!k.form4.isVisible());
            QVERIFY(k.u.form1().isVisible());
            QCOMPARE(k.u.program.db.TEXT_GEAENDERT, std::int16_t(0));
            QVERIFY(!k.u.program.common.beschaeftigt());
        }
    }

    // The shut-down runs the close steps once more: an edited record is offered for saving.
    void shutDownOffersTheEditedRecord() {
        Karte k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        k.u.program.db.NAME_GEAENDERT = 1;
        platform::MessageBoxResponder antwort({store::kNo});
        k.u.windows.programmSchrittAusfuehrer().fensterSchliessen();
        QTRY_VERIFY(antwort.done());
        QCOMPARE(antwort.shown().at(0).text,
                 QString::fromUtf8("Die Drogenbezeichnung wurde geändert - 'Baldrian' als neuen "
                                   "Datensatz speichern?"));
        QVERIFY(!k.form3.isVisible());
    }

    // Page 1 dragged larger while active gives page 2 its size; dragged too small it grows back.
    void resizeGivesPageTwoItsSize() {
        Karte k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        VELORIN_ABWARTEN(test::fensterAktivieren(k.form3));
        test::ziehen(k.form3, 14000, 10500);
        QTRY_COMPARE(k.form4.frameGeometry().size(), k.form3.frameGeometry().size());
        layout::ui::FensterAdapter& f = k.u.windows.fenster();
        QVERIFY(std::abs(f.breite(layout::Fenster::KarteSeite2) - 14000) < 15);
        QCOMPARE(k.u.program.layout.FENSTER_GEDEHNT, std::int16_t(1));
        QVERIFY(k.u.program.layout.ZOOM_FAKTOR > 1.1f);
        test::ziehen(k.form3, 9000, 8000);
        QTRY_COMPARE(qRound(f.breite(layout::Fenster::KarteSeite1)), 11970);
        QCOMPARE(qRound(f.hoehe(layout::Fenster::KarteSeite1)), 9000);
        QCOMPARE(k.u.program.layout.FENSTER_GEDEHNT, std::int16_t(0));
    }
};

QTEST_MAIN(Form3Test)
#include "card_page1_window_test.moc"

// The symptom-list window and its keyword popup: the lists as the loaders fill them, in the list
// order; marking by mouse and keyboard; taking an entry into the search screen's focused term
// box; the clipboard copies; Del; the popup; the keys and the abort flag; docking and sizes.
#include "gui/search/keyword_popup_window.hpp"
#include "gui/search/search_window.hpp"
#include "gui/search/symptom_lists_window.hpp"
#include "layout/layout_state.hpp"
#include "platform/design_units.hpp"
#include "platform/message_box.hpp"
#include "platform/threed_controls.hpp"
#include "search/keyword_files.hpp"
#include "search/search_screen.hpp"
#include "store/captions.hpp"
#include "store/text.hpp"
#include "support/window_environment.hpp"

#include "support/access_key.hpp"
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

#include <QTest>

using namespace velorin;
using search::Stichwortart;
using search::ui::Form22;
using search::ui::Form7;

namespace {

const QString CRLF = "\r\n";

// A program with its windows and the keyword files of the HOM set written from UTF-8 texts.
struct Listen : test::Umgebung {
    search::ui::Form5& form5 = windows.form5();
    Form7& form7 = windows.form7();
    Form22& form22 = windows.form22();

    Listen() {
        program.db.TCM_OPTION = 0;
        program.db.DB_FAMILIE = 1; // HOM
    }

    void stichworte(const char* name, Stichwortart art, std::initializer_list<const char*> utf8) {
        const std::size_t breite = search::stichwortBreite(art);
        std::string bytes =
            search::stichwortKopf(static_cast<std::int16_t>(utf8.size() + 1), breite);
        for (const char* s : utf8)
            search::stichwortSatzAnhaengen(bytes, store::utf8ToCp1252(s), breite);
        schreiben(name, QByteArray::fromStdString(bytes));
    }

    // Writes both lists and loads them as the start-up does.
    void laden(std::initializer_list<const char*> indikationen,
               std::initializer_list<const char*> symptome) {
        stichworte("HOM_INDK.MED", Stichwortart::Indikation, indikationen);
        stichworte("HOM_SYMP.MED", Stichwortart::Symptom, symptome);
        search::INDIKAT_INDI(program.db, windows.verbund().stichwortlisten());
        search::INDIKAT_SYMP(program.db, windows.verbund().stichwortlisten());
    }

    // The search screen with the symptom lists beside it.
    void zeigen() {
        form5.show();
        windows.programmSchrittAusfuehrer().symptomfensterZeigen();
        QVERIFY(QTest::qWaitForWindowExposed(&form7));
    }

    // What the lists drive on the search screen: the repertorisation button, the status line.
    platform::SSCommand* Command7() const {
        return form5.findChild<platform::SSCommand*>("Command7");
    }
    std::uint32_t command7() const { return Command7()->backColor(); }
    QString status() const { return form5.findChild<QLabel*>("Label6")->text(); }
};

QStringList eintraege(const QListWidget* l) {
    QStringList texte;
    for (int i = 0; i < l->count(); ++i)
        texte << l->item(i)->text();
    return texte;
}

QStringList markiert(const QListWidget* l) {
    QStringList texte;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) texte << l->item(i)->text();
    return texte;
}

QListWidgetItem* eintrag(const QListWidget* l, const char* utf8) {
    const auto gefunden = l->findItems(QString::fromUtf8(utf8), Qt::MatchExactly);
    return gefunden.isEmpty() ? nullptr : gefunden.first();
}

// The middle of an entry's text, and of its check box.
// Scrolls the entry into view: where it stands depends on the desktop's fonts.
QRect sichtbar(const QListWidget* l, const QListWidgetItem* item) {
    const_cast<QListWidget*>(l)->scrollToItem(item);
    return l->visualItemRect(item);
}

QPoint textMitte(const QListWidget* l, const QListWidgetItem* item) {
    const QRect r = sichtbar(l, item);
    return {r.left() + r.width() / 2, r.center().y()};
}

QPoint hakenMitte(const QListWidget* l, const QListWidgetItem* item) {
    QStyleOptionViewItem opt;
    opt.initFrom(l);
    opt.rect = sichtbar(l, item);
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.text = item->text();
    return l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, l).center();
}

void klick(QListWidget* l, QPoint pos, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseClick(l->viewport(), knopf, {}, pos);
}

void mausUeber(QWidget* w) {
    QMouseEvent ev(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

QString ablage() {
    return QApplication::clipboard()->text();
}

} // namespace

class Form7Test : public QObject {
    Q_OBJECT
  private slots:
    // The window as designed, its lists in the list order whatever the file order, every
    // entry with a check box and none marked; the repertorisation button grey after a load.
    void listsAsDesignedInTheListOrder() {
        Listen u;
        u.form5.setKnopfFarbe(search::SuchmaskenFenster::Knopf::Command7, search::kHellgruen);
        u.laden({"ZITTERN", "ÖDEME", "OHRENSCHMERZEN", "ANGST", "ÄNGSTLICHKEIT", "fließschnupfen",
                 "FLIESSSCHNUPFEN"},
                {"überempfindlich gegen Lärm", "Unruhe", "weint leicht", "Übelkeit"});
        Form7& f = u.form7;
        QCOMPARE(eintraege(f.List1),
                 QStringList({"ANGST", "ÄNGSTLICHKEIT", "FLIESSSCHNUPFEN", "fließschnupfen",
                              "ÖDEME", "OHRENSCHMERZEN", "ZITTERN"}));
        QCOMPARE(eintraege(f.List2),
                 QStringList({"Übelkeit", "überempfindlich gegen Lärm", "Unruhe", "weint leicht"}));
        for (const QListWidget* l :
             {static_cast<QListWidget*>(f.List1), static_cast<QListWidget*>(f.List2)}) {
            for (int i = 0; i < l->count(); ++i) {
                QVERIFY(l->item(i)->flags() & Qt::ItemIsUserCheckable);
                QCOMPARE(l->item(i)->checkState(), Qt::Unchecked);
            }
        }
        QCOMPARE(u.command7(), search::kGrau);

        QCOMPARE(f.objectName(), "Form7");
        QCOMPARE(f.Command1->caption(), QString::fromUtf8("&Begriff in blaues Feld übernehmen"));
        QVERIFY(f.Text1->isReadOnly());
        QCOMPARE(f.List1->font().family(), "Fixedsys");
        QCOMPARE(f.List1->font().pointSizeF(), 9.0);
        QCOMPARE(f.List2->palette().color(QPalette::Base), QColor(224, 224, 224));
        QCOMPARE(f.List2->palette().color(QPalette::Text), QColor(0, 0, 0));
        u.windows.programmSchrittAusfuehrer().familienTitelSetzen(
            store::FENSTER_TITEL_FAMILIE(store::dbSet(u.program.db), app::PROGRAMM_VERSION));
        QCOMPARE(f.windowTitle(),
                 QString(37, ' ') + "Indikations- und Symptom- bzw. Stichwortlisten");
        // The controls keep the design's arrangement.
        QVERIFY(f.List1->geometry().bottom() < f.Text1->geometry().top());
        QVERIFY(f.Text1->geometry().right() < f.Command1->geometry().left());
        QVERIFY(f.Command1->geometry().bottom() < f.List2->geometry().top());
    }

    // A click on a check box or Space on the current entry marks it; the repertorisation
    // button is light green while anything is marked. A click on an entry shows it in Text1.
    void markingByMouseAndKeyboard() {
        Listen u;
        u.laden({"ANGST", "KATER", "SODBRENNEN"}, {"weite Pupillen", "Zerschlagenheitsgefühl"});
        u.zeigen();
        Form7& f = u.form7;
        klick(f.List1, hakenMitte(f.List1, eintrag(f.List1, "KATER")));
        QCOMPARE(markiert(f.List1), QStringList{"KATER"});
        QCOMPARE(u.command7(), search::kHellgruen);
        QCOMPARE(f.Text1->text(), "KATER"); // the entry clicked is the current one
        klick(f.List1, hakenMitte(f.List1, eintrag(f.List1, "KATER")));
        QCOMPARE(markiert(f.List1), QStringList{});
        QCOMPARE(u.command7(), search::kGrau);

        // A click on the text makes the entry current and shows it; it marks nothing.
        klick(f.List2, textMitte(f.List2, eintrag(f.List2, "Zerschlagenheitsgefühl")));
        QCOMPARE(f.Text1->text(), QString::fromUtf8("Zerschlagenheitsgefühl"));
        QCOMPARE(markiert(f.List2), QStringList{});
        QTest::keyClick(f.List2, Qt::Key_Space);
        QCOMPARE(markiert(f.List2), QStringList{QString::fromUtf8("Zerschlagenheitsgefühl")});
        QCOMPARE(u.command7(), search::kHellgruen);
        // Moving with the keys shows the new current entry too.
        QTest::keyClick(f.List2, Qt::Key_Up);
        QCOMPARE(f.Text1->text(), "weite Pupillen");

        // What the repertorisation and "Select übernehmen" get: indications first.
        f.List1->setCurrentRow(2);
        QTest::keyClick(f.List1, Qt::Key_Space);
        QCOMPARE(f.listen().markierteEintraege(),
                 (std::vector<std::string>{"SODBRENNEN",
                                           store::utf8ToCp1252("Zerschlagenheitsgefühl")}));

        // Del removes every mark and greys the button.
        QTest::keyClick(f.List1, Qt::Key_Delete);
        QCOMPARE(markiert(f.List1), QStringList{});
        QCOMPARE(markiert(f.List2), QStringList{});
        QCOMPARE(u.command7(), search::kGrau);
    }

    // Double click, Enter and "&Begriff in blaues Feld übernehmen" write into the term box
    // that had the focus last, and nothing before one had it or while busy.
    void takingAnEntryIntoTheFocusedTermBox() {
        Listen u;
        u.laden({"KATER", "SODBRENNEN"}, {"häufiges Seufzen", "weite Pupillen"});
        u.zeigen();
        Form7& f = u.form7;
        auto& s = u.program.search;
        const QPoint seufzen = textMitte(f.List2, eintrag(f.List2, "häufiges Seufzen"));
        QTest::mouseDClick(f.List2->viewport(), Qt::LeftButton, {}, seufzen);
        QCOMPARE(u.form5.suchfeld(2), "");

        s.AKTIV_SUCHFELD = 2;
        {
            const store::BusyHold busy(u.program.common);
            QTest::mouseDClick(f.List2->viewport(), Qt::LeftButton, {}, seufzen);
            QCOMPARE(u.form5.suchfeld(2), "");
        }
        QTest::mouseDClick(f.List2->viewport(), Qt::LeftButton, {}, seufzen);
        QCOMPARE(u.form5.suchfeld(2), store::utf8ToCp1252("häufiges Seufzen"));
        QCOMPARE(s.SUCH_BEGRIFF[2], store::utf8ToCp1252("häufiges Seufzen"));

        s.AKTIV_SUCHFELD = 5;
        f.List1->setCurrentRow(1);
        QTest::keyClick(f.List1, Qt::Key_Return);
        QCOMPARE(u.form5.suchfeld(5), "SODBRENNEN");

        s.AKTIV_SUCHFELD = 16;
        klick(f.List1, textMitte(f.List1, eintrag(f.List1, "KATER")));
        u.program.common.ESC_ABBRUCH = 1;
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QCOMPARE(u.form5.suchfeld(16), "KATER");
        QCOMPARE(s.SUCH_BEGRIFF[16], "KATER");
        QCOMPARE(u.program.common.ESC_ABBRUCH, std::int16_t(0));
    }

    // The lists answer the keys as they answer a click: End and Up show the new current entry
    // in Text1. "&Begriff in blaues Feld übernehmen" by its access key leaves the list first,
    // then takes the entry into the focused term box, as a click on it does.
    void keysMoveTheEntryAndAccessKeyLeavesTheListFirst() {
        Listen u;
        u.laden({"KATER", "SODBRENNEN", "ZAHNWEH"}, {"häufiges Seufzen", "weite Pupillen"});
        u.zeigen();
        Form7& f = u.form7;
        klick(f.List1, textMitte(f.List1, eintrag(f.List1, "KATER")));
        QCOMPARE(f.Text1->text().trimmed(), QString("KATER"));
        QTest::keyClick(f.List1, Qt::Key_End);
        QCOMPARE(f.Text1->text().trimmed(), QString("ZAHNWEH"));
        QTest::keyClick(f.List1, Qt::Key_Up);
        QCOMPARE(f.Text1->text().trimmed(), QString("SODBRENNEN"));

        u.program.search.AKTIV_SUCHFELD = 3;
        test::Zugriffstaste taste(f.List1, f.Command1);
        QCOMPARE(taste.druecken(Qt::Key_B), test::kWieEinKlick);
        QCOMPARE(u.form5.suchfeld(3), "SODBRENNEN");
    }

    // Below its standard size the window springs back with both lists disabled; the next
    // repaint enables them again.
    void listsDisabledWhileTheWindowSpringsBack() {
        Listen u;
        layout::FORMEN_MASS_WERTE(u.program.layout);
        u.windows.programmSchrittAusfuehrer().standardGroessenSetzen();
        u.laden({"KATER"}, {"weite Pupillen"});
        u.zeigen();
        Form7& f = u.form7;
        QVERIFY(f.List1->isEnabled() && f.List2->isEnabled());
        const QSize standard = f.size();
        f.resize(f.width() - 100, f.height());
        QCOMPARE(f.size(), standard);
        QVERIFY(!f.List1->isEnabled());
        QVERIFY(!f.List2->isEnabled());
        f.repaint();
        QVERIFY(f.List1->isEnabled());
        QVERIFY(f.List2->isEnabled());
        // At or above the standard size the lists stay as they are.
        f.resize(f.width() + 20, f.height());
        QVERIFY(f.List1->isEnabled() && f.List2->isEnabled());
    }

    // F2 copies the current entry, Ctrl+Alt every marked one; the clipboard texts exactly.
    void clipboardCopies() {
        Listen u;
        u.laden({"KATER", "SODBRENNEN"}, {"häufiges Seufzen", "weite Pupillen"});
        u.zeigen();
        Form7& f = u.form7;
        f.List1->setCurrentRow(0);
        QTest::keyClick(f.List1, Qt::Key_F2);
        QCOMPARE(ablage(), "KATER");
        f.List2->setCurrentRow(0);
        QTest::keyClick(f.List2, Qt::Key_F2);
        QCOMPARE(ablage(), QString::fromUtf8(">häufiges Seufzen<"));

        // Ctrl+Alt anywhere in the window: indications first, each line ended by CR LF.
        klick(f.List2, hakenMitte(f.List2, eintrag(f.List2, "weite Pupillen")));
        klick(f.List1, hakenMitte(f.List1, eintrag(f.List1, "SODBRENNEN")));
        QTest::keyClick(f.Text1, Qt::Key_Alt, Qt::ControlModifier);
        QCOMPARE(ablage(), ">SODBRENNEN<" + CRLF + ">weite Pupillen<" + CRLF);

        // While busy nothing is copied.
        {
            const store::BusyHold busy(u.program.common);
            QTest::keyClick(f.List1, Qt::Key_F2);
            QCOMPARE(ablage(), ">SODBRENNEN<" + CRLF + ">weite Pupillen<" + CRLF);
        }

        // Nothing marked: the clipboard is emptied.
        QTest::keyClick(f.List2, Qt::Key_Delete);
        QTest::keyClick(f.List2, Qt::Key_Alt, Qt::ControlModifier);
        QCOMPARE(ablage(), "");
    }

    // A copy after a repertorisation leaves its keywords for the list screen's colouring.
    void aCopyAfterARepertorisationKeepsItsKeywords() {
        Listen u;
        QVERIFY(u.demoBibliothek());
        auto& db = u.program.db;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = store::kDrogen;
        db.DATEIPFADE_SETZEN();
        u.windows.verbund().ablauf().INDEX_LESEN();
        search::INDIKAT_INDI(u.program.db, u.windows.verbund().stichwortlisten());
        search::INDIKAT_SYMP(u.program.db, u.windows.verbund().stichwortlisten());
        u.zeigen();
        Form7& f = u.form7;
        klick(f.List1, hakenMitte(f.List1, eintrag(f.List1, "HOHES FIEBER")));
        klick(f.List2, hakenMitte(f.List2, eintrag(f.List2, "klopfende Kopfschmerzen")));

        platform::MessageBoxResponder responder({platform::kPressEnter});
        QTest::mouseClick(u.Command7(), Qt::LeftButton);
        QTRY_VERIFY(responder.done());
        auto& s = u.program.search;
        QCOMPARE(s.REPERT_ZAHL, std::int16_t(2));
        QVERIFY(s.MERKLISTE_ANZAHL > 0);

        QTest::keyClick(f.List2, Qt::Key_Alt, Qt::ControlModifier);
        QCOMPARE(ablage(), ">HOHES FIEBER<" + CRLF + ">klopfende Kopfschmerzen<" + CRLF);
        QCOMPARE(s.REPERT_ZAHL, std::int16_t(2));
        QCOMPARE(s.REPERT_BEGRIFF[1], "HOHES FIEBER");
        QCOMPARE(s.REPERT_BEGRIFF[2], "klopfende Kopfschmerzen");

        u.windows.programmSchrittAusfuehrer().farbschemaSetzen();
        test::artefaktSpeichern(f, "form7.png");
    }

    // The right button over List2 shows the current entry in the popup, split into head and
    // detail on the first side; the entry under the pointer does not become current. While
    // the popup is visible a click on List2 shows the new entry; a click into it hides it.
    void popupShowsTheCurrentSymptom() {
        Listen u;
        u.laden({"KATER"},
                {"Kopfschmerz (klopfend, schlimmer durch Bewegung, besser durch Druck und Kälte, "
                 "beginnt morgens im Nacken und zieht über den Kopf bis zur Stirn)",
                 "Schwindel beim Aufstehen", "XY(Z)"});
        u.zeigen();
        Form7& f = u.form7;
        Form22& popup = u.form22;
        klick(f.List2, textMitte(f.List2, f.List2->item(0)));
        const QPoint anderer = textMitte(f.List2, f.List2->item(1));
        QTest::mousePress(f.List2->viewport(), Qt::RightButton, {}, anderer);
        QTest::mouseRelease(f.List2->viewport(), Qt::RightButton, {}, anderer);
        QVERIFY(popup.isVisible());
        QCOMPARE(popup.windowTitle(), "Velorin INFO");
        QCOMPARE(popup.text(),
                 QString::fromUtf8("Kopfschmerz\n\nklopfend, schlimmer durch Bewegung, "
                                   "besser durch Druck und Kälte, beginnt morgens "
                                   "im Nacken und zieht über den Kopf bis zur Stirn"));
        QCOMPARE(f.List2->currentRow(), 0);
        test::artefaktSpeichern(popup, "form22.png");

        klick(f.List2, textMitte(f.List2, f.List2->item(2)));
        QCOMPARE(popup.text(), "XY\n\nYZ"); // no blank before the bracket: its letter repeats
        klick(f.List2, textMitte(f.List2, f.List2->item(1)));
        QCOMPARE(popup.text(), "Schwindel beim Aufstehen\n\n");

        QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!popup.isVisible());

        // The second family shows the entry as it stands.
        u.program.db.TCM_OPTION = 1;
        f.List2->setCurrentRow(0);
        QTest::mouseClick(f.List2->viewport(), Qt::RightButton, {}, anderer);
        QCOMPARE(popup.text(),
                 "Kopfschmerz (klopfend, schlimmer durch Bewegung, besser durch Druck und Kälte, "
                 "beginnt morgens im Nacken und zieht über den Kopf bis zur Stirn)");
        // A click on the window's free area hides it, as does the core's step.
        QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!popup.isVisible());
        QTest::mouseClick(f.List2->viewport(), Qt::RightButton, {}, anderer);
        u.windows.programmSchrittAusfuehrer().stichwortPopupVerbergen();
        QVERIFY(!popup.isVisible());
    }

    // Esc sets the abort flag, other keys leave it; the mouse over a list or Text1 clears it
    // and shows the lists' hints in the search screen's status line (with the help on).
    void abortFlagAndHints() {
        Listen u;
        u.laden({"KATER"}, {"weite Pupillen"});
        u.zeigen();
        Form7& f = u.form7;
        auto& flag = u.program.common.ESC_ABBRUCH;
        QTest::keyClick(f.List1, Qt::Key_Escape);
        QCOMPARE(flag, std::int16_t(1));
        QTest::keyClick(f.List1, Qt::Key_A);
        QTest::keyClick(f.List2, Qt::Key_Down);
        QCOMPARE(flag, std::int16_t(1));
        mausUeber(f.List2->viewport());
        QCOMPARE(flag, std::int16_t(0));
        QCOMPARE(u.status(), "");

        u.program.options.HILFE_ANZEIGEN = 1;
        mausUeber(f.List2->viewport());
        QCOMPARE(u.status(), "Symptome markieren oder per DblClick in blaues Textfeld übernehmen");
        mausUeber(f.List1->viewport());
        QCOMPARE(u.status(),
                 "Indikationen markieren oder per DblClick in blaues Textfeld übernehmen");

        // Text1's tool tip names the current entry of the list with the focus.
        f.List2->setCurrentRow(0);
        VELORIN_ABWARTEN(test::fokusSetzen(*f.List2));
        flag = 1;
        mausUeber(f.Text1);
        QCOMPARE(flag, std::int16_t(0));
        QCOMPARE(f.Text1->toolTip(), " weite Pupillen ");
    }

    // The search screen's steps on the window, and the main window's click hiding it.
    void stepsOfTheCore() {
        Listen u;
        u.laden({"KATER"}, {"weite Pupillen"});
        Form7& f = u.form7;
        f.setText1("KATER");
        u.windows.programmSchrittAusfuehrer().symptomfensterZeigen();
        QVERIFY(f.isVisible());
        QCOMPARE(f.Text1->text(), "");
        f.setText1("KATER");
        u.windows.programmSchrittAusfuehrer().symptomfensterZeigen(); // already shown: Text1 stays
        QCOMPARE(f.Text1->text(), "KATER");
        u.windows.programmSchrittAusfuehrer().symptomSuchfeldLeeren();
        QCOMPARE(f.Text1->text(), "");
        u.windows.programmSchrittAusfuehrer().symptomlistenVerbergen();
        QVERIFY(!f.List1->isVisible() && !f.List2->isVisible());
        u.windows.programmSchrittAusfuehrer().symptomlistenZeigen();
        QVERIFY(f.List1->isVisible() && f.List2->isVisible());
        u.windows.programmSchrittAusfuehrer().farbschemaSetzen();
        QCOMPARE(f.List1->palette().color(QPalette::Text), QColor(0, 0, 128));
        u.windows.suchSchrittAusfuehrer().suchfensterVerbergen();
        QVERIFY(!f.isVisible());
    }

    // Docked at the search screen's right edge; its own resize gives the search screen its top
    // and height. The layout's resize rule and F3 run in both windows: below the standard size
    // it snaps back, sizes above it are the user's, large enough the boxes in Courier New turn
    // bold; F3 switches the fonts and gives the standard size.
    void dockingSizesAndFonts() {
        Listen u;
        layout::FORMEN_MASS_WERTE(u.program.layout);
        u.windows.programmSchrittAusfuehrer().standardGroessenSetzen();
        u.zeigen();
        Form7& f = u.form7;
        const layout::LayoutState& l = u.program.layout;
        const auto pixel = [&f](double breite, double hoehe) {
            return QSize(platform::twipsToPixels(breite, f.logicalDpiX()),
                         platform::twipsToPixels(hoehe, f.logicalDpiY()));
        };
        u.form5.move(40, 60);
        QCOMPARE(f.frameGeometry().left(), u.form5.frameGeometry().right() + 1);
        QCOMPARE(f.y(), u.form5.y());
        QCOMPARE(f.height(), u.form5.height());

        // Sizes with the frame; the frame that came with the first show is no user size.
        const auto aussen = [](const QWidget& w) { return w.frameGeometry().size(); };
        const QSize standard = pixel(8535, 8775);
        QCOMPARE(aussen(f), standard);
        QCOMPARE(l.USER_BREITE_FORM[7], 0.0f);
        QCOMPARE(l.USER_HOEHE_FORM[7], 0.0f);
        f.resize(f.width() - 100, f.height() + 40);
        QCOMPARE(aussen(f), QSize(standard.width(), standard.height() + 40));
        QCOMPARE(u.form5.height(), f.height());
        QCOMPARE(l.USER_BREITE_FORM[7], 0.0f);
        QCOMPARE(l.USER_HOEHE_FORM[7],
                 float(platform::pixelsToTwips(aussen(f).height(), f.logicalDpiY())));

        QTest::keyClick(f.List1, Qt::Key_F3);
        QCOMPARE(aussen(f), standard);
        QCOMPARE(f.List1->font().family(), "Courier New");
        QCOMPARE(f.List1->font().pointSize(), 12);
        QCOMPARE(f.Text1->font().family(), "Courier New");
        QVERIFY(!f.List2->font().bold());
        // Wider than 9522 and higher than 11055 twips: bold.
        const QSize rahmen = aussen(f) - f.size();
        f.resize(pixel(9600, 11100) - rahmen);
        QVERIFY(f.List1->font().bold() && f.List2->font().bold() && f.Text1->font().bold());
        f.resize(pixel(9400, 11100) - rahmen);
        QVERIFY(!f.List1->font().bold() && !f.List2->font().bold() && !f.Text1->font().bold());
        QTest::keyClick(f.List1, Qt::Key_F3);
        QCOMPARE(f.List1->font().family(), "Fixedsys");
        QCOMPARE(f.List1->font().pointSize(), 9);

        // The popup's minimum and F3.
        Form22& popup = u.form22;
        popup.show();
        const QSize klein = pixel(6840, 4095);
        QCOMPARE(aussen(popup), klein);
        popup.resize(popup.width() - 30, popup.height() + 30);
        QCOMPARE(aussen(popup), QSize(klein.width(), klein.height() + 30));
        QCOMPARE(l.USER_BREITE_FORM[22], 0.0f);
        QVERIFY(l.USER_HOEHE_FORM[22] > 4095);
        QTest::keyClick(&popup, Qt::Key_F3);
        QCOMPARE(aussen(popup), klein);
    }
};

QTEST_MAIN(Form7Test)
#include "symptom_lists_window_test.moc"

// The patient card window on the demo patients: "&Kartei   " opening it over the hidden main
// window, the list with its namesakes and the pick, the typing rule and the moves between the
// boxes, a mark typed into a nearly full box, the boxes a left click empties, leaving with the
// save question (after the notes and a payment, which are stored at once), a sex code shown
// and stored upper-cased, the balance colour, a payment and a balance pasted as typed, a new
// patient in the list once stored, and a patient file held by another program. A picture of
// the window goes to artefacts/ beside the test program.
#include "gui/billing/fee_window.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "gui/patients/patient_photo_window.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/data_navigator.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "platform/picture_box.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"
#include "print/salutation.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"
#include "support/demo_library_program.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QTest>
#include <QTimer>

#include <SQLiteCpp/SQLiteCpp.h>
#include <functional>
#include <memory>
#include <utility>

using namespace velorin;

namespace {

// The program on the demo data, started as the user starts it, with the card window.
struct Demo : test::DemoProgramm {
    patients::ui::Form9& f = u.windows.form9();

    explicit Demo(const std::function<void(test::Umgebung&)>& vorStart = {})
        : DemoProgramm(vorStart) {}

    void kartei() { befehl("mKart"); }
    // "&Kartei   " and the window made active; false when it never becomes active.
    bool karteiAktiv() {
        kartei();
        return QTest::qWaitForWindowActive(&f);
    }

    // "&Kartei   " and "&PatientenListe": the card window with the twelve patients listed.
    void karteiMitListe() {
        kartei();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::mouseClick(f.SSCommand[8], Qt::LeftButton);
        QCOMPARE(f.List1->count(), 12);
    }

    // The row of the n-th entry with this text; -1 when there is none.
    int eintrag(const QString& text, int n = 0) {
        for (int i = 0; i < f.List1->count(); ++i)
            if (f.List1->text(i) == text && n-- == 0) return i;
        return -1;
    }

    void klicken(int zeile) {
        QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, {},
                          f.List1->rowRect(zeile).center());
    }

    QStringList eintraege() const {
        QStringList e;
        for (int i = 0; i < f.List1->count(); ++i)
            e << f.List1->text(i);
        return e;
    }

    // "&Neuer Patient" and a name typed into the new card.
    void neuerPatient(const char* name) {
        QTest::mouseClick(f.SSCommand[6], Qt::LeftButton);
        QCOMPARE(f.Text[1]->text(), QString());
        QTRY_VERIFY(f.Text[1]->hasFocus());
        QTest::keyClicks(f.Text[1], name);
    }
};

// A change of the demo patient file, made before the program starts (Demo's vorStart).
std::function<void(test::Umgebung&)> patientenAendern(const char* sql) {
    return [sql](test::Umgebung& u) {
        SQLite::Database db(u.datei(store::kPatientenDatei).toStdString(), SQLite::OPEN_READWRITE);
        db.exec(sql);
    };
}

// A click with a button on a box; a menu it opens is closed again.
void mausKlick(QWidget* box, Qt::MouseButton knopf) {
    test::schrittMitMenue(
        [box, knopf] { QTest::mouseClick(box, knopf, {}, box->rect().center()); });
}

} // namespace

class Form9Test : public QObject {
    Q_OBJECT
  private slots:
    void karteiZeigtDieKarteUndDieListe() {
        Demo d;
        QVERIFY(d.bereit);
        patients::ui::Form9& f = d.f;
        QCOMPARE(f.windowTitle().contains("PATIENTEN-KARTEI"), true);
        QCOMPARE(f.Label[9]->text(), QString("behandl. Arzt "));
        QCOMPARE(f.Data1->caption(), QString("    DATENBANK"));
        QCOMPARE(f.Text[1]->text(), QString("Meier")); // the first card
        QCOMPARE(f.Label[13]->text(), QString("Hans"));
        QCOMPARE(f.List1->count(), 0); // no list before a fill

        d.kartei();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(!d.u.form1().isVisible());
        QVERIFY(f.RichTextBox1->isVisible());
        QVERIFY(!f.RichTextBox2->isVisible());
        QTRY_VERIFY(f.Text[1]->hasFocus());
        // The navigator's caption stands whole between its arrows.
        QVERIFY(QFontMetrics(f.Data1->font()).horizontalAdvance(f.Data1->caption()) <=
                f.Data1->captionWidth());
        // The first Meier owes 120.00: the balance box is red.
        QCOMPARE(f.Text[19]->palette().color(QPalette::Base), QColor(255, 0, 0));

        f.PATIENTENLISTE_FUELLEN();
        QCOMPARE(f.List1->count(), 12);
        QVERIFY(d.eintrag("Meier", 0) >= 0 && d.eintrag("Meier", 1) >= 0);
        QCOMPARE(f.Text[2]->text(), QString("Jonas")); // the fill ends on the last card

        d.klicken(d.eintrag("Meier", 1));
        QCOMPARE(f.Text[2]->text(), QString("Hans"));
        QCOMPARE(f.List1->currentRow(), d.eintrag("Meier", 0));
        QTest::mouseClick(f.SSCommand[4], Qt::LeftButton);
        QCOMPARE(f.Text[2]->text(), QString("Anna"));
        QTest::mouseClick(f.SSCommand[3], Qt::LeftButton);
        QCOMPARE(f.Text[2]->text(), QString("Hans"));
        d.klicken(d.eintrag("O'Brien"));
        QCOMPARE(f.Text[2]->text(), QString("Sean"));
        // A card with a credit: the balance box stays dark cyan when the card is opened.
        d.klicken(d.eintrag(QString::fromUtf8("Schäfer")));
        QTest::mouseClick(f.SSCommand[11], Qt::LeftButton);
        d.kartei();
        QCOMPARE(f.Text[19]->palette().color(QPalette::Base), QColor(0, 192, 192));
        QTest::qWait(50);
        QVERIFY(test::artefaktSpeichern(f, "form9.png"));
    }

    // The list acts on a move with the keys as on a click: End shows the last patient's card,
    // Home the first one's; a double click still picks.
    void listeFolgtDenTasten() {
        Demo d;
        QVERIFY(d.bereit);
        patients::ui::Form9& f = d.f;
        d.kartei();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.PATIENTENLISTE_FUELLEN();
        d.klicken(d.eintrag("O'Brien"));
        QCOMPARE(f.Text[2]->text(), QString("Sean"));
        const int letzte = f.List1->count() - 1;
        QTest::keyClick(f.List1, Qt::Key_End);
        QCOMPARE(f.Text[1]->text(), f.List1->text(letzte));
        QCOMPARE(f.List1->currentRow(), letzte);
        QTest::keyClick(f.List1, Qt::Key_Home);
        QCOMPARE(f.Text[1]->text(), f.List1->text(0));
        QTest::mouseDClick(f.List1->viewport(), Qt::LeftButton, {},
                           f.List1->rowRect(d.eintrag("O'Brien")).center());
        QCOMPARE(f.Text[2]->text(), QString("Sean"));
    }

    void tippenUndFeldwechsel() {
        Demo d;
        QVERIFY(d.bereit);
        patients::ui::Form9& f = d.f;
        d.u.program.options.SATZZEICHEN_LEER = 1;
        d.kartei();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        VELORIN_ABWARTEN(test::fokusSetzen(*f.Text[13]));
        f.Text[13]->clear();
        QTest::keyClicks(f.Text[13], "Hallo,");
        QCOMPARE(f.Text[13]->text(), QString("Hallo, "));
        // Enter in the last diagnosis line goes to the notes and types no line there.
        const std::string notizen = f.RichTextBox1->text();
        VELORIN_ABWARTEN(test::fokusSetzen(*f.Text[14]));
        QTest::keyClick(f.Text[14], Qt::Key_Return);
        QVERIFY(f.RichTextBox1->hasFocus());
        QCOMPARE(f.RichTextBox1->text(), notizen);
        QTest::keyClick(f.RichTextBox1, Qt::Key_Escape);
        QVERIFY(f.Text[14]->hasFocus());
        // Up in the name box keeps the focus there; leaving it trims the name.
        VELORIN_ABWARTEN(test::fokusSetzen(*f.Text[1]));
        f.Text[1]->setText(" Meier ");
        QTest::keyClick(f.Text[1], Qt::Key_Up);
        QVERIFY(f.Text[1]->hasFocus());
        QTest::keyClick(f.Text[1], Qt::Key_Return);
        QVERIFY(f.Text[21]->hasFocus());
        QCOMPARE(f.Text[1]->text(), QString("Meier"));
        // F10 upper-cases the selection of the notes; in a plain box F12 does nothing.
        VELORIN_ABWARTEN(test::fokusSetzen(*f.RichTextBox1));
        f.RichTextBox1->select(0, 4);
        QTest::keyClick(f.RichTextBox1, Qt::Key_F10);
        QCOMPARE(f.RichTextBox1->text().substr(0, 4), std::string("BL\xc4H"));
        VELORIN_ABWARTEN(test::fokusSetzen(*f.Text[3]));
        f.Text[3]->selectAll();
        QTest::keyClick(f.Text[3], Qt::Key_F12);
        QCOMPARE(f.Text[3]->text(), QString::fromUtf8("Hauptstraße 5"));
        // A full name box takes no mark that would push its end out: it beeps.
        f.Text[1]->setText("Abcdefghijklmnopqrstuvwxy");
        f.Text[1]->setCursorPosition(3);
        const int piepser = d.u.services.beeps;
        QTest::keyClicks(f.Text[1], ",");
        QCOMPARE(f.Text[1]->text(), QString("Abcdefghijklmnopqrstuvwxy"));
        QCOMPARE(d.u.services.beeps, piepser + 1);
        QTest::mouseClick(f.Text[21], Qt::LeftButton); // a click empties the sex box
        QTest::keyClicks(f.Text[21], "w");
        QCOMPARE(f.Text[21]->text(), QString("W"));
    }

    void hauptmenueFragtUndNeinZeigtDieKarte() {
        Demo d;
        QVERIFY(d.bereit);
        patients::ui::Form9& f = d.f;
        d.kartei();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Text[3]->setText("Nebenweg 1");
        platform::MessageBoxResponder responder({store::kNo});
        QTest::mouseClick(f.SSCommand[11], Qt::LeftButton);
        QTRY_VERIFY(responder.done());
        QCOMPARE(responder.shown().at(0).text, QString("Daten vor Verlassen speichern?"));
        QCOMPARE(f.Text[3]->text(), QString::fromUtf8("Hauptstraße 5"));
        QVERIFY(!f.isVisible());
        QVERIFY(d.u.form1().isVisible());
    }

    void gesperrteDateiGibtIhreMeldungUndSperrtDieBoxen() {
        std::unique_ptr<SQLite::Database> andere;
        auto sperren = [&andere](test::Umgebung& u) {
            andere = std::make_unique<SQLite::Database>(
                u.datei(store::kPatientenDatei).toStdString(), SQLite::OPEN_READWRITE);
            andere->exec("PRAGMA locking_mode = EXCLUSIVE");
            andere->exec("BEGIN EXCLUSIVE");
        };
        platform::MessageBoxResponder responder({store::kOk});
        Demo d(sperren);
        QVERIFY(d.bereit);
        QTRY_VERIFY(responder.done());
        QVERIFY(responder.shown().at(0).text.startsWith("Fehler "));
        QVERIFY(!d.f.Text[1]->isEnabled());
        QVERIFY(!d.f.RichTextBox1->isEnabled());
        QVERIFY(!d.f.SSCommand[4]->isEnabled());
        QVERIFY(d.f.SSCommand[11]->isEnabled());
        QVERIFY(d.f.SSCommand[1]->isEnabled() && d.f.SSCommand[2]->isEnabled());
        d.f.PATIENTENLISTE_FUELLEN();
        QCOMPARE(d.f.List1->count(), 0);
    }

    // A click into the sex box or the search field empties it: the left button only.
    void nurDerLinkeKnopfLeert() {
        Demo d;
        QVERIFY(d.bereit);
        patients::ui::Form9& f = d.f;
        d.kartei();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Data1->click(platform::DataNavigator::kNext);
        QCOMPARE(f.Text[2]->text(), QString("Anna"));
        QCOMPARE(f.Text[21]->text(), QString("W"));
        struct Fall {
            int box;
            Qt::MouseButton knopf;
            bool geleert;
        };
        const Fall faelle[] = {
            {21, Qt::RightButton, false}, {21, Qt::MiddleButton, false},
            {16, Qt::RightButton, false}, {16, Qt::MiddleButton, false},
            {21, Qt::LeftButton, true},   {16, Qt::LeftButton, true},
        };
        for (const Fall& fall : faelle) {
            QLineEdit* box = f.Text[static_cast<std::size_t>(fall.box)];
            const QString vorher = fall.box == 21 ? "W" : "arnika";
            box->setText(vorher);
            mausKlick(box, fall.knopf);
            QVERIFY2(box->text() == (fall.geleert ? QString() : vorher),
                     qPrintable(QString("Text%1, button %2").arg(fall.box).arg(fall.knopf)));
            // Leaving the box: Anna stays a woman unless the box was emptied.
            VELORIN_ABWARTEN(test::fokusSetzen(*f.Text[3]));
            if (fall.box == 21)
                QCOMPARE(d.u.program.kartei.Data1.changed(store::karteiSpalten::zusatz1),
                         fall.geleert);
        }
    }

    // With the blank after punctuation on, a comma typed at the end of a box that has room for
    // two, one or no more characters: the mark and its blank, the mark alone, a beep. The
    // card's "PLZ - Wohnort" and the fee window's description share the rule.
    void satzzeichenImFastVollenFeld() {
        Demo d;
        QVERIFY(d.bereit);
        d.u.program.options.SATZZEICHEN_LEER = 1;
        d.kartei();
        QVERIFY(QTest::qWaitForWindowActive(&d.f));
        billing::ui::Form10& g = d.u.windows.form10();
        const auto pruefen = [&d](QLineEdit* box, int grenze) {
            QCOMPARE(box->maxLength(), grenze);
            struct Fall {
                int frei;
                const char* angehaengt;
                int piepser;
            };
            for (const Fall& fall : {Fall{2, ", ", 0}, Fall{1, ",", 0}, Fall{0, "", 1}}) {
                VELORIN_ABWARTEN(test::fokusSetzen(*box));
                const QString vorher(grenze - fall.frei, 'x');
                box->setText(vorher); // the caret at its end
                const int piepser = d.u.services.beeps;
                QTest::keyClicks(box, ",");
                QVERIFY2(box->text() == vorher + fall.angehaengt,
                         qPrintable(box->objectName() + " " + box->text()));
                QCOMPARE(d.u.services.beeps - piepser, fall.piepser);
            }
        };
        pruefen(d.f.Text[4], 32);
        QTest::mouseClick(d.f.SSCommand[7], Qt::LeftButton);
        QTest::mouseClick(d.f.SSPanel1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&g));
        pruefen(g.Text[2], 44);
    }

    void befehleNeuSpeichernLoeschen();
    void notizenUndZahlungBleibenBeimNein();
    void geschlechtWirdGespeichertWieGezeigt();
    void eingefuegteBetraegeWieGetippt();
    void betraegeNurWieGetippt();
    void neuerPatientErscheintInDerListe();
    void ansichtUndBegriffSuche();
    void patientenWahl();
    void fotoFensterVerbirgtSichBeimKlick();
};

void Form9Test::befehleNeuSpeichernLoeschen() {
    Demo d;
    QVERIFY(d.bereit);
    patients::ui::Form9& f = d.f;
    d.karteiMitListe();
    d.neuerPatient("Zander");
    f.Text[3]->setText("Am Weg 3");
    QTest::mouseClick(f.SSCommand[9], Qt::LeftButton);
    QCOMPARE(f.List1->count(), 13);
    QVERIFY(d.eintrag("Zander") >= 0);
    QCOMPARE(f.Text[1]->text(), QString("Zander"));

    platform::MessageBoxResponder responder({store::kYes});
    QTest::mouseClick(f.SSCommand[10], Qt::LeftButton);
    QTRY_VERIFY(responder.done());
    QCOMPARE(responder.shown().at(0).text,
             QString::fromUtf8("Möchten Sie den Datensatz wirklich löschen?"));
    QCOMPARE(f.List1->count(), 12);
    QVERIFY(d.eintrag("Zander") < 0);
    QVERIFY(f.Text[1]->text() != "Zander");
}

// "Telefon privat" typed over, the notes edited and left, a payment booked by Enter, then
// "&Hauptmenü" and Enter: the question asks about the phone number alone, its default No drops
// it, and the patient file holds the notes and the paid balance beside the old phone number.
void Form9Test::notizenUndZahlungBleibenBeimNein() {
    Demo d;
    QVERIFY(d.bereit);
    patients::ui::Form9& f = d.f;
    d.kartei();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(f.Text[2]->text(), QString("Hans"));
    QCOMPARE(f.Text[19]->text(), QString("120.00"));
    const QString telefon = f.Text[7]->text();
    VELORIN_ABWARTEN(test::fokusSetzen(*f.Text[7]));
    f.Text[7]->selectAll();
    QTest::keyClicks(f.Text[7], "089 999");
    VELORIN_ABWARTEN(test::fokusSetzen(*f.RichTextBox1));
    f.RichTextBox1->select(0, 0);
    QTest::keyClicks(f.RichTextBox1, "Tee ");
    const std::string notizen = f.RichTextBox1->text();
    QVERIFY(notizen.starts_with("Tee "));
    VELORIN_ABWARTEN(test::fokusSetzen(*f.Text[8]));

    QTest::mouseClick(f.SSPanel2, Qt::LeftButton);
    QTRY_VERIFY(f.Text[20]->hasFocus());
    QTest::keyClicks(f.Text[20], "100");
    QTest::keyClick(f.Text[20], Qt::Key_Return);
    QCOMPARE(f.Text[19]->text(), QString("20.00"));

    platform::MessageBoxResponder responder({platform::kPressEnter});
    QTest::mouseClick(f.SSCommand[11], Qt::LeftButton);
    QTRY_VERIFY(responder.done());
    QCOMPARE(responder.shown().size(), std::size_t(1));
    QCOMPARE(responder.shown().at(0).text, QString("Daten vor Verlassen speichern?"));
    QCOMPARE(responder.shown().at(0).defaultButton, QString("&Nein"));
    QVERIFY(!f.isVisible());

    d.u.program.kartei.Data1.close();
    SQLite::Database db(d.u.datei(store::kPatientenDatei).toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement karte(db, "SELECT schulden, telefonp, textkart FROM KARTEI ORDER BY id");
    QVERIFY(karte.executeStep());
    QCOMPARE(karte.getColumn(0).getString(), std::string("20.00"));
    QCOMPARE(QString::fromStdString(karte.getColumn(1).getString()), telefon);
    QCOMPARE(store::utf8ToCp1252(karte.getColumn(2).getString()), notizen);
}

// A sex code stored in lower case shows upper-cased: only looked at, the card asks nothing on
// leaving; stored, the file holds the code as the card shows it, so that the invoice printed
// from the card and the reminders, which read the file, both say "Frau".
void Form9Test::geschlechtWirdGespeichertWieGezeigt() {
    Demo d(patientenAendern("UPDATE KARTEI SET zusatz1 = 'w' WHERE vorname = 'Anna'"));
    QVERIFY(d.bereit);
    QVERIFY(d.karteiAktiv());
    patients::ui::Form9& f = d.f;
    f.Data1->click(platform::DataNavigator::kNext);
    QCOMPARE(f.Text[2]->text(), QString("Anna"));
    QCOMPARE(f.Text[21]->text(), QString("W"));
    {
        platform::MessageBoxResponder keine({});
        QTest::mouseClick(f.SSCommand[11], Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(keine.shown().empty());
    }
    d.kartei();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(f.Text[2]->text(), QString("Anna"));
    const std::string gezeigt = platform::toCp1252(f.Text[21]->text());
    QTest::mouseClick(f.SSCommand[9], Qt::LeftButton); // "&Speichern"

    d.u.program.kartei.Data1.close();
    SQLite::Database db(d.u.datei(store::kPatientenDatei).toStdString(), SQLite::OPEN_READONLY);
    const std::string gespeichert =
        db.execAndGet("SELECT zusatz1 FROM KARTEI WHERE vorname = 'Anna'").getString();
    QCOMPARE(gespeichert, std::string("W"));
    QCOMPARE(gespeichert, gezeigt);
    QCOMPARE(print::anrede(gespeichert), std::string("Frau"));
}

// A pasted payment or balance goes by the typing rule, character by character: "30,50" pasted
// by the paste key into the payment box and booked takes 30.50 off the balance of 120.00, and
// a balance pasted into the balance box is stored with its point. A balance the card shows
// from the file shows as stored, a comma an older build let in too, without a beep.
void Form9Test::eingefuegteBetraegeWieGetippt() {
    Demo d(patientenAendern("UPDATE KARTEI SET schulden = '30,50' WHERE vorname = 'Anna'"));
    QVERIFY(d.bereit);
    QVERIFY(d.karteiAktiv());
    patients::ui::Form9& f = d.f;
    const int piepser = d.u.services.beeps;
    // Each card through the navigator: its balance as the box shows it, by first name.
    QMap<QString, QString> salden;
    for (int i = 0; i < 12; ++i) {
        salden[f.Text[2]->text()] = f.Text[19]->text();
        f.Data1->click(platform::DataNavigator::kNext);
    }
    const std::pair<const char*, const char*> gespeichert[] = {
        {"Anna", "30,50"}, {"Lotte", "-25.00"}, {"Dieter", ""}, {"Hans", "120.00"}};
    for (const auto& [vorname, saldo] : gespeichert)
        QCOMPARE(salden.value(vorname, "?"), QString(saldo));
    f.Data1->click(platform::DataNavigator::kFirst);
    QCOMPARE(f.Text[2]->text(), QString("Hans"));

    QTest::mouseClick(f.SSPanel2, Qt::LeftButton);
    QTRY_VERIFY(f.Text[20]->hasFocus());
    QApplication::clipboard()->setText("30,50");
    QTest::keyClick(f.Text[20], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.Text[20]->text(), QString("30.50"));
    QTest::keyClick(f.Text[20], Qt::Key_Return);
    QCOMPARE(f.Text[19]->text(), QString("89.50"));

    f.Text[19]->selectAll();
    QApplication::clipboard()->setText("75,5");
    f.Text[19]->paste();
    QCOMPARE(f.Text[19]->text(), QString("75.5"));
    QCOMPARE(d.u.services.beeps, piepser);
    QTest::mouseClick(f.SSCommand[9], Qt::LeftButton); // "&Speichern"

    d.u.program.kartei.Data1.close();
    SQLite::Database db(d.u.datei(store::kPatientenDatei).toStdString(), SQLite::OPEN_READONLY);
    QCOMPARE(db.execAndGet("SELECT schulden FROM KARTEI WHERE vorname = 'Hans'").getString(),
             std::string("75.5"));
}

// An amount is booked only as typed. "1.000,50", "1.000" and "10,505" typed key by key into the
// payment box (the comma a point, no key refused) and Enter: each once the message that shows
// the form to use, nothing booked or stored, the text left as typed, the payment mode kept.
// The same typed into the balance box and Enter. The patient file stays byte for byte; then
// "1000,50" is booked as 1000.50.
void Form9Test::betraegeNurWieGetippt() {
    Demo d;
    QVERIFY(d.bereit);
    QVERIFY(d.karteiAktiv());
    patients::ui::Form9& f = d.f;
    QCOMPARE(f.Text[2]->text(), QString("Hans"));
    QCOMPARE(f.Text[19]->text(), QString("120.00"));
    const auto datei = [&d] {
        QFile velpat(d.u.datei(store::kPatientenDatei));
        return velpat.open(QIODevice::ReadOnly) ? velpat.readAll() : QByteArray();
    };
    const QByteArray vorher = datei();
    QVERIFY(!vorher.isEmpty());
    const int piepser = d.u.services.beeps;
    QTest::mouseClick(f.SSPanel2, Qt::LeftButton);
    QTRY_VERIFY(f.Text[20]->hasFocus());
    for (QLineEdit* box : {f.Text[20], f.Text[19]}) {
        for (const char* tasten : {"1.000,50", "1.000", "10,505"}) {
            const QString gezeigt = QString(tasten).replace(',', '.');
            // Typed key by key over what the box holds, and Enter.
            VELORIN_ABWARTEN(test::fokusSetzen(*box));
            box->selectAll();
            QTest::keyClicks(box, tasten);
            platform::MessageBoxResponder meldung({platform::kPressEnter});
            QTest::keyClick(box, Qt::Key_Return);
            QTRY_VERIFY(meldung.done());
            const auto& gesehen = meldung.shown();
            QCOMPARE(gesehen.size(), std::size_t(1));
            QCOMPARE(gesehen.at(0).text,
                     QString::fromStdString(store::betragUnklarMeldung(gezeigt.toStdString())));
            QVERIFY(gesehen.at(0).text.contains("1000,50"));
            QCOMPARE(box->text(), gezeigt);
            if (box == f.Text[20]) {
                QCOMPARE(f.Text[19]->text(), QString("120.00"));
                QCOMPARE(f.SSPanel2->caption(), QString("&OffnPost"));
            }
        }
        if (box == f.Text[20]) {
            // Emptied, Enter ends the payment mode without booking.
            f.Text[20]->clear();
            QTest::keyClick(f.Text[20], Qt::Key_Return);
            QCOMPARE(f.SSPanel2->caption(), QString("&Zahlung"));
            QTRY_VERIFY(f.Text[19]->isEnabled());
        }
    }
    QCOMPARE(d.u.services.beeps, piepser);
    QCOMPARE(datei(), vorher);

    // The balance typed back as it was; then 1000,50 paid.
    VELORIN_ABWARTEN(test::fokusSetzen(*f.Text[19]));
    f.Text[19]->selectAll();
    QTest::keyClicks(f.Text[19], "120,00");
    QTest::mouseClick(f.SSPanel2, Qt::LeftButton);
    QTRY_VERIFY(f.Text[20]->hasFocus());
    QTest::keyClicks(f.Text[20], "1000,50");
    {
        platform::MessageBoxResponder keine({});
        QTest::keyClick(f.Text[20], Qt::Key_Return);
        QVERIFY(keine.shown().empty());
    }
    QCOMPARE(f.Text[19]->text(), QString("-880.50"));
    d.u.program.kartei.Data1.close();
    SQLite::Database db(d.u.datei(store::kPatientenDatei).toStdString(), SQLite::OPEN_READONLY);
    QCOMPARE(db.execAndGet("SELECT schulden FROM KARTEI WHERE vorname = 'Hans'").getString(),
             std::string("-880.50"));
}

// A new patient stored by a plain move and one stored by a booking stand in the list at once,
// each in the place the list's own fill gives it.
void Form9Test::neuerPatientErscheintInDerListe() {
    Demo d;
    QVERIFY(d.bereit);
    patients::ui::Form9& f = d.f;
    d.karteiMitListe();
    d.neuerPatient("Kuhn");
    f.Data1->click(platform::DataNavigator::kFirst);
    QCOMPARE(f.List1->count(), 13);
    QVERIFY(d.eintrag("Kuhn") >= 0);
    QCOMPARE(f.List1->currentRow(), d.eintrag("Meier")); // the card the move went to
    QStringList gezeigt = d.eintraege();
    QTest::mouseClick(f.SSCommand[8], Qt::LeftButton);
    QCOMPARE(gezeigt, d.eintraege());

    // "Zander" booked: its first invoice stores the card.
    d.neuerPatient("Zander");
    QTest::mouseClick(f.SSCommand[7], Qt::LeftButton);
    QTest::mouseClick(f.SSPanel1, Qt::LeftButton);
    billing::ui::Form10& g = d.u.windows.form10();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    QTest::mouseClick(g.SSCommand[2], Qt::LeftButton); // "&GebührenListe"
    QTest::mouseClick(g.SSPanel[1], Qt::LeftButton);
    const QPoint zeile = g.List[1]->visualItemRect(g.List[1]->item(0)).center();
    QTest::mouseClick(g.List[1]->viewport(), Qt::LeftButton, {}, zeile);
    QTest::mouseDClick(g.List[1]->viewport(), Qt::LeftButton, {}, zeile);
    QVERIFY(g.List[2]->count() > 0);
    {
        platform::MessageBoxResponder ja({store::kYes}); // should the booking ask
        QTest::mouseClick(g.SSPanel[6], Qt::LeftButton); // "&Neue Rech"
        QTRY_VERIFY(!g.isVisible());
    }
    QCOMPARE(d.u.program.kartei.Data1.field(store::karteiSpalten::name).value_or(""),
             std::string("Zander"));
    QCOMPARE(f.List1->count(), 14);
    QVERIFY(d.eintrag("Zander") >= 0);
    QCOMPARE(f.List1->currentRow(), d.eintrag("Zander"));
    gezeigt = d.eintraege();
    QTest::mouseClick(f.SSCommand[8], Qt::LeftButton);
    QCOMPARE(gezeigt, d.eintraege());
}

void Form9Test::ansichtUndBegriffSuche() {
    Demo d;
    QVERIFY(d.bereit);
    patients::ui::Form9& f = d.f;
    d.kartei();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.RichTextBox1->setText("Arnika hilft.\r\nZweite Zeile: arnika wirkt.");
    f.Text[16]->setText("arnika");
    QTest::mouseClick(f.SSCommand[13], Qt::LeftButton);
    QCOMPARE(f.RichTextBox1->selStart(), 0);
    QTest::mouseClick(f.SSCommand[13], Qt::LeftButton);
    QCOMPARE(f.RichTextBox1->selStart(), 29);
    QCOMPARE(f.RichTextBox1->selLength(), 6);
    QCOMPARE(f.RichTextBox1->selText(), std::string("arnika"));
    QVERIFY(f.RichTextBox1->hasFocus());
    QTest::qWait(50);
    QVERIFY(test::artefaktSpeichern(f, "form9_karteikarte.png"));

    // The invoice view: the invoice text and the green panel in place of the notes and the
    // search box; the search beeps there.
    QTest::mouseClick(f.SSCommand[7], Qt::LeftButton);
    QCOMPARE(f.SSCommand[7]->caption(), QString("&Karteikarte"));
    QVERIFY(f.RichTextBox2->isVisible());
    QVERIFY(f.SSPanel1->isVisible());
    QVERIFY(!f.RichTextBox1->isVisible());
    QVERIFY(!f.Text[16]->isVisible());
    QCOMPARE(f.SSPanel1->backColor(), 0x00FF00u);
    QCOMPARE(f.Data1->backColor(), 0x808000u);
    const int beeps = d.u.services.beeps;
    QTest::mouseClick(f.SSCommand[13], Qt::LeftButton);
    QCOMPARE(d.u.services.beeps, beeps + 1);
    // With "Interaktive Hilfe" the bubble of "&Drucken" names the invoice, one second later.
    d.u.program.options.HILFE_ANZEIGEN = 1;
    emit f.SSCommand[12]->mouseMove(5, 5);
    QVERIFY(f.Text17->isHidden());
    QCOMPARE(f.Text17->text(), QString(" Rechnung drucken  "));
    d.u.services.seconds += 1;
    QTRY_VERIFY(!f.Text17->isHidden());
    QCOMPARE(f.Text17->y(), f.SSCommand[12]->geometry().bottom() + 2);
    emit f.Text17->mouseMove(1, 1);
    QVERIFY(f.Text17->isHidden());
    QTest::qWait(50);
    QVERIFY(test::artefaktSpeichern(f, "form9_rechnung.png"));
    QTest::mouseClick(f.SSCommand[7], Qt::LeftButton);
    QCOMPARE(f.SSCommand[7]->caption(), QString("&Rechnung"));
    QVERIFY(f.RichTextBox1->isVisible());
    QVERIFY(!f.SSPanel1->isVisible());
    QCOMPARE(f.Data1->backColor(), 0xC0C0C0u);

    // A marked subject goes into the search box; the search starts at the top again.
    f.RichTextBox1->select(0, 16);
    emit f.RichTextBox1->mouseUp(Qt::LeftButton, 0, 0);
    QCOMPARE(d.u.program.kartei.LadeInfo, std::string("Arnika hilft."));
    QCOMPARE(f.Text[16]->text(), QString("Arnika hilft."));
    QCOMPARE(d.u.program.kartei.SuchPosition, 1);
}

void Form9Test::patientenWahl() {
    Demo d;
    QVERIFY(d.bereit);
    patients::ui::Form9& f = d.f;
    // In pick mode the invoice panel only beeps: no fee window opens behind the pick. The
    // prescription's hold of the busy guard is paused while the pick waits.
    int piepser = -1;
    bool gebuehrenfenster = true;
    bool frei = false;
    QTimer::singleShot(0, &f, [&] {
        frei = !d.u.program.common.beschaeftigt();
        QVERIFY(f.SSCommand[1]->isVisible());
        QVERIFY(!f.SSCommand[12]->isVisible());
        QTest::mouseClick(f.SSCommand[7], Qt::LeftButton);
        const int vorher = d.u.services.beeps;
        QTest::mouseClick(f.SSPanel1, Qt::LeftButton);
        piepser = d.u.services.beeps - vorher;
        gebuehrenfenster = d.u.windows.form10().isVisible();
        QTest::mouseClick(f.SSCommand[7], Qt::LeftButton);
        QTest::mouseClick(f.SSCommand[1], Qt::LeftButton);
    });
    store::BusyHold halt(d.u.program.common);
    const store::RezeptPatient r = f.patientWaehlen(halt);
    QVERIFY(frei);
    QCOMPARE(piepser, 1);
    QVERIFY(!gebuehrenfenster);
    QCOMPARE(r.name, std::string("Hans Meier"));
    QCOMPARE(r.strasse, std::string("Hauptstra\xdf"
                                    "e 5"));
    QVERIFY(!f.isVisible());
    QVERIFY(d.u.program.common.beschaeftigt());
    QVERIFY(f.SSCommand[12]->isHidden() == false && f.SSCommand[1]->isHidden());

    QTimer::singleShot(0, &f, [&f] { QTest::mouseClick(f.SSCommand[2], Qt::LeftButton); });
    const store::RezeptPatient leer = f.patientWaehlen(halt);
    QCOMPARE(leer.name, std::string());
    QCOMPARE(d.u.program.kartei.REZEPT_PATORT, std::string());
    QVERIFY(!f.isVisible());
}

void Form9Test::fotoFensterVerbirgtSichBeimKlick() {
    Demo d;
    QVERIFY(d.bereit);
    patients::ui::Form9& f = d.f;
    d.kartei();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QImage bild(120, 80, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    const QString pfad = d.u.datei("foto.png");
    QVERIFY(bild.save(pfad));
    patients::ui::Form21& foto = f.form21();
    QCOMPARE(foto.windowTitle(), QString(" Velorin"));
    QVERIFY(foto.fotoZeigen(pfad.toStdString()));
    QVERIFY(QTest::qWaitForWindowExposed(&foto));
    QCOMPARE(foto.Picture1->size(), QSize(120, 80));
    QTest::mouseClick(foto.Picture1, Qt::LeftButton);
    QVERIFY(!foto.isVisible());
    QTRY_VERIFY(f.RichTextBox1->hasFocus());
}

QTEST_MAIN(Form9Test)
#include "patient_card_window_test.moc"

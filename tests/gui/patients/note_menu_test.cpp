// The context menu of the patient card's notes on the demo data: the look-ups in the
// libraries with their messages and the way back, "&Bearbeiten" with the picker's captions,
// the patient photos, copy and paste, and the card print read back from a PDF file.
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "gui/patients/patient_photo_window.hpp"
#include "platform/message_box.hpp"
#include "platform/picture_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "support/demo_library_program.hpp"
#include "support/pdf_printer_choice.hpp"
#include "support/pdf_reading.hpp"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <string>

using namespace velorin;

namespace {

// Demo program with the patient card window Form9 opened by the "mKart" command; each test checks
// bereit and aktiv before anything else.
struct Demo : test::DemoProgramm {
    patients::ui::Form9& f = u.windows.form9();
    app::Program& p = u.program;

    bool aktiv = false;

    Demo() {
        befehl("mKart");
        // The wait's result is kept in aktiv, not asserted here, so each test can check it
        // together with bereit.
        aktiv = QTest::qWaitForWindowActive(&f);
    }

    // The notes hold text; the part from its first occurrence of von, n characters long,
    // is marked with the mouse.
    void markieren(const std::string& notizen, const std::string& von, int n) {
        f.RichTextBox1->setText(notizen);
        f.RichTextBox1->setFocus();
        // find gives the start of the first occurrence of von, and n characters are selected from
        // there: in "Heute Ashwagandh\r\nmorgen", "Ashwagandh" starts at 6 and 18 characters cover
        // "Ashwagandh", "\r\n" and "morgen".
        f.RichTextBox1->select(f.RichTextBox1->find(von, 0), n);
        // The mouse-up is emitted by hand so the box takes the selection as the marked text, as
        // after a drag; the tests then read kartei.LadeInfo.
        emit f.RichTextBox1->mouseUp(Qt::LeftButton, 0, 0);
    }

    // Triggers the entry of the mBearbeit menu by its name, without opening the menu first.
    void menue(const char* eintrag) { f.mBearbeit->entry(eintrag)->trigger(); }

    // The menu opened by the right button over box, closed again at once.
    void menueOeffnen(platform::RichTextField* box) {
        test::schrittMitMenue([box] { emit box->mouseDown(Qt::RightButton, 5, 5); });
    }

    // The one message the command shows, answered with OK.
    QString meldung(const char* eintrag) {
        // The responder answers with OK; "(keine Meldung)" is returned when nothing shows in the
        // wait, so the QCOMPARE fails with a readable value instead of an index error.
        platform::MessageBoxResponder r({store::kOk});
        menue(eintrag);
        if (!QTest::qWaitFor([&r] { return r.done(); })) return "(keine Meldung)";
        return r.shown().at(0).text;
    }
};

// The common tail of the "not found" messages; each test puts the part naming the record and the
// library in front of it.
const QString kSchluss = QString::fromUtf8(" nicht gefunden  -  entweder ist er dort nicht "
                                           "vorhanden, oder die Schreibweise stimmt nicht "
                                           "überein");

} // namespace

class NotizMenueTest : public QObject {
    Q_OBJECT
  private slots:
    void vollinformationUndZurueck() {
        Demo d;
        QVERIFY(d.bereit && d.aktiv);
        patients::ui::Form9& f = d.f;
        auto& db = d.p.db;
        // DB_ART is saved first so that each failed look-up can be shown to leave the library kind
        // as it was.
        const std::int16_t vorher = db.DB_ART;

        // Nothing marked yet: the set's message, no kind changed.
        QCOMPARE(d.meldung("mVollinfoDro"),
                 QString::fromUtf8("Sie müssen zuerst den Namen der AYURVEDA-Droge, zu der Sie "
                                   "Vollinformation wünschen, markieren"));
        QCOMPARE(db.DB_ART, vorher);
        QCOMPARE(db.VON_KARTEI, std::int16_t(0));

        // A marking over a line end gives its first line.
        d.markieren("Heute Ashwagandh\r\nmorgen", "Ashwagandh", 18);
        QCOMPARE(d.p.kartei.LadeInfo, std::string("Ashwagandh"));
        d.markieren("Heute Gibtsnich\r\n", "Gibtsnich", 9);
        // A marked word missing from the library gives the not-found message, with DB_ART and
        // VON_KARTEI unchanged.
        QCOMPARE(d.meldung("mVollinfoDro"),
                 "Der Datensatz 'Gibtsnich' wurde in der AYURVEDA-Drogen-Datenbank" + kSchluss);
        QCOMPARE(db.DB_ART, vorher);
        QCOMPARE(db.VON_KARTEI, std::int16_t(0));

        d.markieren("Heute Ashwagandha in Milch", "Ashwagandha", 11);
        d.menue("mVollinfoDro");
        // A found drug opens the card window Form3 with the drug's text, sets DB_ART to kDrogen
        // and VON_KARTEI to 1.
        cards::ui::Form3& karte = d.u.windows.karten().form3();
        QTRY_VERIFY(karte.isVisible());
        QVERIFY(karte.box(1)->text().find("Ashwagandha") != std::string::npos);
        QCOMPARE(db.DB_ART, std::int16_t(store::kDrogen));
        QCOMPARE(db.VON_KARTEI, std::int16_t(1));
        QVERIFY(f.isVisible()); // the patient card stays open behind the card
        // Button 1 of the card, "&Zurück", is kept for the way back at the end.
        platform::SSCommand* zurueck = karte.knopf(1);
        QCOMPARE(zurueck->caption(), QString::fromUtf8("&Zurück"));

        // Unsaved edits of the card are offered for saving before the next look-up.
        db.TEXT_GEAENDERT = 1;
        d.markieren("Triphala", "Triphala", 8);
        platform::MessageBoxResponder frage({store::kNo});
        d.menue("mVollinfoRez");
        QTRY_VERIFY(frage.done());
        QVERIFY(frage.shown().at(0).text.contains(QString::fromUtf8("Änderungen speichern?")));
        QCOMPARE(db.DB_ART, std::int16_t(store::kRezepturen));
        QVERIFY(karte.box(1)->text().find("Triphala") != std::string::npos);

        // The way back hides the card, leaves the patient card shown and resets VON_KARTEI to 0.
        QTest::mouseClick(zurueck, Qt::LeftButton);
        QTRY_VERIFY(!karte.isVisible());
        QVERIFY(f.isVisible());
        QCOMPARE(db.VON_KARTEI, std::int16_t(0));
    }

    void menueTitelUndBearbeiten() {
        Demo d;
        QVERIFY(d.bereit && d.aktiv);
        patients::ui::Form9& f = d.f;
        // A right click over the notes opens the menu; its first two entries carry the drug and
        // recipe captions.
        d.menueOeffnen(f.RichTextBox1);
        QCOMPARE(f.mBearbeit->entry("mDrogen")->text(), QString("&Drogen"));
        QCOMPARE(f.mBearbeit->entry("mRezepturen")->text(), QString("&Rezepturen"));
        // Opening the menu leaves the focus in the notes.
        QVERIFY(f.focusWidget() == f.RichTextBox1);
        // The invoice text's menu is the same, with the captions of the set it opens in.
        d.p.db.TCM_OPTION = 0;
        d.p.db.DB_FAMILIE = 1;
        d.menueOeffnen(f.RichTextBox2);
        QCOMPARE(f.mBearbeit->entry("mDrogen")->text(), QString("HOM-&Einzelmittel"));
        QCOMPARE(f.mBearbeit->entry("mRezepturen")->text(), QString("HOM-&Komplexmittel"));
        d.p.db.TCM_OPTION = 1;
        d.p.db.DB_FAMILIE = 0;

        cards::ui::Form2& picker = d.form2;
        d.menue("mDroBearbeit");
        QTRY_VERIFY(picker.isVisible());
        // The caption is padded with 36 blanks here and with 40 for "KRANKHEITEN".
        QCOMPARE(picker.windowTitle(), QString(36, ' ') + "AYURVEDA-DROGEN");
        QCOMPARE(d.p.db.VON_KARTEI, std::int16_t(1));
        QCOMPARE(d.p.db.DB_ART, std::int16_t(store::kDrogen));
        QVERIFY(picker.Text1->text().isEmpty());
        // A second edit command while the picker is open retitles it and switches DB_ART to
        // kKrankheiten.
        d.menue("mKraBearbeit");
        QCOMPARE(picker.windowTitle(), QString(40, ' ') + "KRANKHEITEN");
        QCOMPARE(d.p.db.DB_ART, std::int16_t(store::kKrankheiten));
        // The busy guard is free again after the two commands.
        QVERIFY(!d.p.common.beschaeftigt());
    }

    void fotos() {
        Demo d;
        QVERIFY(d.bereit && d.aktiv);
        patients::ui::Form21& foto = d.f.form21();
        const auto bild = [&d](const char* name, int w, int h) {
            QImage i(w, h, QImage::Format_RGB32);
            i.fill(Qt::darkCyan);
            d.u.schreiben("PatientenPhotos/.keep", {});
            return i.save(d.u.datei(QString("PatientenPhotos/") + name));
        };
        // Anna has a .bmp of 50x40 and a .jpg of 100x60, so the size shown tells which file was
        // picked.
        QVERIFY(bild("anna.bmp", 50, 40));
        QVERIFY(bild("anna.jpg", 100, 60));
        QVERIFY(bild("bert.bmp", 200, 150));

        // A marking of blanks only counts as nothing marked and gives the reminder message.
        d.p.kartei.LadeInfo = "  ";
        QCOMPARE(d.meldung("mPhotoAnz"),
                 QString::fromUtf8("Sie müssen zuerst den Namen des Fotos, das Sie sehen möchten, "
                                   "im Text markieren"));
        d.markieren("Foto anna hier", "anna", 4);
        d.menue("mPhotoAnz");
        QTRY_VERIFY(foto.isVisible());
        QCOMPARE(foto.Picture1->size(), QSize(100, 60)); // the ".jpg" before the ".bmp"
        const QSize groesse = foto.size();
        d.markieren("bert", "bert", 4);
        d.menue("mPhotoAnz");
        QTRY_COMPARE(foto.Picture1->size(), QSize(200, 150));
        // The second photo changes Picture1 to 200x150, while the already shown window keeps its
        // earlier size.
        QCOMPARE(foto.size(), groesse); // a shown window keeps its size
        QVERIFY(test::artefaktSpeichern(foto, "form21_foto.png"));

        // Names with "../" or a "/" are not found in the PatientenPhotos folder under DATENPFAD;
        // the message names that folder, and Bert's picture stays shown.
        for (const char* name : {"../x", "a/b"}) {
            d.p.kartei.LadeInfo = name;
            QCOMPARE(d.meldung("mPhotoAnz"),
                     "Das Foto '" + QString(name) + "' wurde im Verzeichnis [" +
                         QString::fromStdString(d.p.db.DATENPFAD) +
                         "PatientenPhotos] nicht gefunden  -  entweder ist es dort nicht "
                         "vorhanden, oder die Schreibweise stimmt nicht " +
                         QString::fromUtf8("überein"));
        }
        QCOMPARE(foto.Picture1->size(), QSize(200, 150));
        QVERIFY(!d.p.common.beschaeftigt());
    }

    void kopierenUndEinfuegen() {
        Demo d;
        QVERIFY(d.bereit && d.aktiv);
        patients::ui::Form9& f = d.f;
        QClipboard* ablage = QGuiApplication::clipboard();
        // The clipboard is filled first so that a copy that changes nothing can be seen.
        ablage->setText("vorher");
        f.RichTextBox1->setText("eins   zwei");
        VELORIN_ABWARTEN(test::fokusSetzen(*f.RichTextBox1));
        // Characters 4 to 6 of "eins   zwei" are the three blanks; copying blanks only leaves
        // "vorher" on the clipboard.
        f.RichTextBox1->select(4, 3);
        d.menue("mKopier");
        QCOMPARE(ablage->text(), QString("vorher")); // blanks only: unchanged
        // Characters 7 to 10 are "zwei", which the copy puts on the clipboard.
        f.RichTextBox1->select(7, 4);
        d.menue("mKopier");
        QCOMPARE(ablage->text(), QString("zwei"));
        // Pasting over "eins" (0 to 3) gives "zwei   zwei".
        f.RichTextBox1->select(0, 4);
        // The entry name has an umlaut and is passed as UTF-8 bytes.
        d.menue(QString::fromUtf8("mEinfüg").toUtf8().constData());
        QCOMPARE(f.RichTextBox1->text(), std::string("zwei   zwei"));
        // With the clipboard emptied, pasting over "zwei   " (0 to 6) deletes the selection and
        // leaves "zwei".
        ablage->clear();
        f.RichTextBox1->select(0, 7);
        d.menue(QString::fromUtf8("mEinfüg").toUtf8().constData());
        QCOMPARE(f.RichTextBox1->text(), std::string("zwei"));
    }

    void waehrendDerWahlPiepen() {
        Demo d;
        QVERIFY(d.bereit && d.aktiv);
        patients::ui::Form9& f = d.f;
        int piepser = -1;
        // The timer's code runs only once patientWaehlen waits for the pick; each of the three
        // commands is tried while picking, then SSCommand[2] ends the pick without a patient.
        QTimer::singleShot(0, &f, [&] {
            const int vorher = d.u.services.beeps;
            for (const char* e : {"mVollinfoDro", "mDroBearbeit", "mPhotoAnz"})
                d.menue(e);
            piepser = d.u.services.beeps - vorher;
            QTest::mouseClick(f.SSCommand[2], Qt::LeftButton);
        });
        // The hold is taken as the prescription takes it, so the pick starts with the busy guard
        // held.
        store::BusyHold halt(d.p.common); // the prescription's
        f.patientWaehlen(halt);
        // Three beeps: one per command refused during the pick.
        QCOMPARE(piepser, 3);
    }

    void kartendruckInsPdf() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        Demo d;
        QVERIFY(d.bereit && d.aktiv);
        patients::ui::Form9& f = d.f;
        // A left margin of 20 and a top margin of 10 are set for the card print.
        d.p.options.RAND_LINKS_KARTEI = 20;
        d.p.options.RAND_OBEN_DATEN = 10;
        std::string notizen;
        // 150 note lines, "Notiz1" to "Notiz150", each ended by "\r\n", are enough for three
        // pages.
        for (int i = 1; i <= 150; ++i)
            notizen += "Notiz" + std::to_string(i) + "\r\n";
        f.RichTextBox1->setText(notizen);
        test::pdfZeileWaehlen(d.u.windows.form11(), d.u.datei("karte.pdf"));
        // SSCommand[12] prints the card; afterwards the busy guard must be free.
        QTest::mouseClick(f.SSCommand[12], Qt::LeftButton);
        QVERIFY(!d.p.common.beschaeftigt());

        // A copy beside the test program, for review.
        const QString kopie = QCoreApplication::applicationDirPath() + "/artefacts/karte.pdf";
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/artefacts");
        QFile::remove(kopie);
        QFile::copy(d.u.datei("karte.pdf"), kopie);

        const auto seiten = test::pdfWords(d.u.datei("karte.pdf"));
        QCOMPARE(seiten.size(), 3);
        // Returns the first word on the page with exactly this text, or an empty PdfWord, so a
        // missing word shows as empty text in the comparison.
        const auto wort = [](const QList<test::PdfWord>& seite, const QString& text) {
            for (const test::PdfWord& w : seite)
                if (w.text == text) return w;
            return test::PdfWord{};
        };
        QCOMPARE(wort(seiten[0], "NAME").text, QString("NAME"));
        QCOMPARE(wort(seiten[0], "Meier").text, QString("Meier"));
        QCOMPARE(wort(seiten[0], "Notiz1").text, QString("Notiz1"));
        // Page 2: the header at 7 mm, the notes going on at 20 mm, both at the margin.
        const test::PdfWord kopf = wort(seiten[1], "Meier,");
        const test::PdfWord seite = wort(seiten[1], "Seite");
        const test::PdfWord zwei = wort(seiten[1], "2");
        test::PdfWord erste; // the highest notes line of the page
        for (const test::PdfWord& w : seiten[1])
            if (w.text.startsWith("Notiz") && (erste.text.isEmpty() || w.y < erste.y)) erste = w;
        QCOMPARE(kopf.text, QString("Meier,"));
        // The header must lie 7 mm below kPdfRand, within 1.5 mm: with kPdfRand 10, y between 15.5
        // and 18.5; QVERIFY2 prints the measured y.
        QVERIFY2(std::abs(kopf.y - store::kPdfRand - 7) < 1.5, qPrintable(QString::number(kopf.y)));
        // "Seite" and "2" stand on the header's line, within 0.5 mm.
        QVERIFY(std::abs(seite.y - kopf.y) < 0.5 && std::abs(zwei.y - kopf.y) < 0.5);
        QVERIFY(erste.text.startsWith("Notiz"));
        // The notes go on 20 mm below kPdfRand, within 1.5 mm.
        QVERIFY2(std::abs(erste.y - store::kPdfRand - 20) < 1.5,
                 qPrintable(QString::number(erste.y)));
        // Notes and header start at the same x, the left margin.
        QVERIFY(std::abs(erste.x - kopf.x) < 0.5);
        // The last note, "Notiz150", lands on the third page.
        QVERIFY(!wort(seiten[2], "Notiz150").text.isEmpty());
    }
};

QTEST_MAIN(NotizMenueTest)
#include "note_menu_test.moc"
#include "store/print_job.hpp"

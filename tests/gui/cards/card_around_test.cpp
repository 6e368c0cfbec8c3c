// Around the record card on the demo library: stepping search hits on both pages, the
// note-list buttons and the page switch with their colours, a print into a PDF file, the page
// switch and print buttons while busy, the set switch of a drug, the look-ups of marked text,
// the clipboard menus and the record photos.
#include "cards/record_photos.hpp"
#include "gui/cards/card_test_support.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "platform/clipboard.hpp"
#include "platform/message_box.hpp"
#include "platform/picture_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "store/colours.hpp"
#include "store/text.hpp"
#include "support/pdf_printer_choice.hpp"
#include "support/pdf_reading.hpp"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTimer>

using namespace velorin;

namespace {

using store::kPetrol;
constexpr std::uint32_t kDunkelrot = cards::masks::rgb(192, 0, 0);

struct Umfeld : test::Kartenumgebung {
    QString box(int k) const {
        return QString::fromStdString(store::cp1252ToUtf8(form3.box(k)->text()));
    }
    void klick(QWidget& seite, int knopf) {
        QTest::mouseClick(seite.findChild<platform::SSCommand*>(QString("SSCommand%1").arg(knopf)),
                          Qt::LeftButton);
    }
    platform::SSCommand* knopf(cards::ui::Form4& f, int k) { return f.knopf(k); }
    // Some box of page 1 shows a search word in blue.
    bool blau() const {
        for (int k = 2; k <= 25; ++k) {
            platform::RichTextField* b = form3.box(k);
            const int stelle = QString::fromStdString(store::cp1252ToUtf8(b->text()))
                                   .indexOf("warm", 0, Qt::CaseInsensitive);
            if (stelle < 0) continue;
            b->select(stelle, 4);
            const bool ja = b->selColor() == 0xFF0000;
            b->select(0, 0);
            if (ja) return true;
        }
        return false;
    }
    QAction* info(const char* eintrag) { return form3.infoMenu()->entry(eintrag); }
    // Text marked in box k of page 1 as the mouse marks it.
    void markieren(int k, const QString& text) {
        platform::RichTextField* b = form3.box(k);
        b->setText(store::utf8ToCp1252(text.toStdString()));
        b->select(0, static_cast<int>(b->text().size()));
        emit b->mouseUp(Qt::LeftButton, 0, 0);
    }
    QString text27Farbe() const { return form3.text27()->palette().color(QPalette::Base).name(); }
};

// A picture file of w x h pixels.
void bild(const QString& pfad, int w, int h, const char* format) {
    QImage b(w, h, QImage::Format_RGB32);
    b.fill(Qt::darkYellow);
    QVERIFY(b.save(pfad, format));
}

} // namespace

class CardAroundTest : public QObject {
    Q_OBJECT

  private slots:
    // "warm" finds several drugs: forward and back on page 1 and on page 2, the words blue.
    void stepsHitsOnBothPages() {
        Umfeld k;
        QVERIFY(k.bereit);
        platform::MessageBoxResponder keine({});
        QVERIFY(k.schrittSuche("warm"));
        const QString erster = k.box(1);
        QVERIFY(k.blau());
        k.klick(k.form3, 10);
        const QString zweiter = k.box(1);
        QVERIFY(zweiter != erster);
        QVERIFY(k.blau());
        QCOMPARE(k.form3.fortschritt()->value(), int(k.u.program.db.SATZ_NR));
        k.klick(k.form3, 8); // "<< &Zurück"
        QCOMPARE(k.box(1), erster);
        QVERIFY(k.blau());

        k.klick(k.form3, 5); // to page 2
        QVERIFY(k.form4.isVisible());
        QCOMPARE(k.form4.focusWidget(), k.form4.box(2));
        k.klick(k.form4, 10);
        QCOMPARE(k.box(1), zweiter);
        QCOMPARE(k.form4.statusText(), store::utf8ToCp1252(zweiter.toStdString()));
        k.klick(k.form4, 4);
        QCOMPARE(k.box(1), erster);
        QVERIFY(k.blau());
        QVERIFY(keine.shown().empty());
        QVERIFY(!k.u.program.common.beschaeftigt());
    }

    // "&Vergessen" and "&Merken" with their messages, colours and the count; the page switch
    // gives the other page the colours of a fresh check.
    void noteListButtonsAndPageSwitchColours() {
        Umfeld k;
        QVERIFY(k.bereit);
        QVERIFY(k.schrittSuche("warm"));
        const QString name = k.box(1);
        {
            platform::MessageBoxResponder ok({store::kOk});
            k.klick(k.form3, 12);
            QTRY_VERIFY(ok.done());
            QCOMPARE(ok.shown().at(0).text, name + " wurde aus der Merkliste entfernt");
        }
        QCOMPARE(k.form3.knopf(12)->foreColor(), kDunkelrot);
        QCOMPARE(k.form3.knopf(11)->foreColor(), std::uint32_t(0));
        QCOMPARE(k.form3.text27()->text(), QString("0"));
        QCOMPARE(k.text27Farbe(), QColor(255, 192, 192).name());

        k.klick(k.form3, 5);
        QCOMPARE(k.form4.knopf(12)->foreColor(), kDunkelrot);
        QCOMPARE(k.form4.knopf(11)->foreColor(), std::uint32_t(0));
        {
            platform::MessageBoxResponder ok({store::kOk});
            k.klick(k.form4, 11);
            QTRY_VERIFY(ok.done());
            QCOMPARE(ok.shown().at(0).text,
                     name + QString::fromUtf8(" wurde erneut zur Merkliste hinzugefügt"));
        }
        QCOMPARE(k.form4.knopf(11)->foreColor(), kPetrol);
        QCOMPARE(k.form3.text27()->text(), QString("1"));
        k.klick(k.form4, 6); // back to page 1: a fresh check
        QCOMPARE(k.form3.knopf(11)->foreColor(), kPetrol);
        QCOMPARE(k.text27Farbe(), QColor(192, 255, 192).name());
        QCOMPARE(k.form3.focusWidget(), k.form3.box(1));
    }

    // "&Drucken" with the printer choice answered on the PDF row: the record's name is printed.
    void printsTheRecordIntoAPdf() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        Umfeld k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        const QString pdf = k.u.daten.filePath("karte.pdf");
        test::pdfZeileWaehlen(k.u.windows.form11(), pdf);
        k.klick(k.form3, 8);
        QVERIFY(test::pdfPages(pdf).join("").contains("Baldrian"));
        QVERIFY(!k.u.program.common.beschaeftigt());
        QCOMPARE(k.form3.focusWidget(), k.form3.box(1));
    }

    // "< Page >" pressed while a search run yields (it holds the busy flag): a beep, and the
    // other page does not come.
    void pageSwitchDuringASearchRunOnlyBeeps() {
        Umfeld k;
        QVERIFY(k.bereit);
        platform::MessageBoxResponder keine({});
        QVERIFY(k.schrittSuche("warm"));
        QVERIFY(!k.form4.isVisible());
        store::Common& common = k.u.program.common;
        const int beeps = k.u.services.beeps;
        bool gedrueckt = false;
        k.u.services.beimWarten = [&] {
            if (gedrueckt || !common.beschaeftigt()) return;
            gedrueckt = true;
            k.klick(k.form3, 5);
        };
        k.klick(k.form3, 10); // "&Weiter >>"
        k.u.services.beimWarten = {};
        QVERIFY(gedrueckt);
        QCOMPARE(k.u.services.beeps, beeps + 1);
        QVERIFY(!k.form4.isVisible());
        QVERIFY(keine.shown().empty());
        QVERIFY(!common.beschaeftigt());
    }

    // While busy, the page switches and the print buttons of both pages and of the disease card
    // clear the abort flag, beep and do nothing else: no window comes or goes, and the focus
    // stays on the button the click gave it to.
    void busyPageAndPrintButtonsOnlyBeep() {
        Umfeld k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        k.form4.show();
        struct Zeile {
            const char* name;
            QWidget* fokus;
            platform::SSCommand* knopf;
        };
        QStringList fehler;
        const auto pruefen = [&k, &fehler](const std::vector<Zeile>& zeilen) {
            store::Common& common = k.u.program.common;
            for (const Zeile& z : zeilen) {
                if (const QString fehlt = test::fokusSetzen(*z.fokus); !fehlt.isEmpty()) {
                    fehler << QString(z.name) + ": " + fehlt;
                    continue;
                }
                const QStringList sichtbar = test::sichtbareFenster();
                const int beeps = k.u.services.beeps;
                {
                    const store::BusyHold busy(common);
                    common.ESC_ABBRUCH = 1;
                    QTest::mouseClick(z.knopf, Qt::LeftButton);
                }
                if (k.u.services.beeps != beeps + 1) fehler << QString(z.name) + ": no beep";
                if (common.ESC_ABBRUCH != 0) fehler << QString(z.name) + ": Esc flag kept";
                if (test::sichtbareFenster() != sichtbar) fehler << QString(z.name) + ": windows";
                if (QApplication::focusWidget() != z.knopf)
                    fehler << QString(z.name) + ": the focus moved";
            }
        };
        pruefen({{"page 1 print", k.form3.box(5), k.form3.knopf(8)},
                 {"page 1 page switch", k.form3.box(5), k.form3.knopf(5)},
                 {"page 2 print", k.form4.box(2), k.form4.knopf(4)},
                 {"page 2 page switch", k.form4.box(2), k.form4.knopf(6)}});
        platform::MessageBoxResponder keine({});
        k.zeigen(store::kKrankheiten, "bronch");
        cards::ui::Form18& f = k.u.windows.form18();
        QTRY_VERIFY(f.isVisible());
        pruefen({{"disease card print", f.RichTextBox[5], f.SSCommand[8]}});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join("; ")));
        QVERIFY(keine.shown().empty());
    }

    // The set switch of a PHYTO drug shows the HOM drug last shown (none yet: record 2) under
    // the HOM captions; the button then leads back to "&Phyto".
    void setSwitchOfADrug() {
        Umfeld k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "kam", 0, 0));
        QCOMPARE(k.form3.knopf(9)->caption(), QString("&HOM"));
        platform::MessageBoxResponder keine({});
        k.klick(k.form3, 9);
        QCOMPARE(k.u.program.db.DB_FAMILIE, std::int16_t(1));
        QCOMPARE(k.u.program.db.SATZ_NR, std::int16_t(2));
        QCOMPARE(k.box(1), QString("Bergwohlverleih"));
        QCOMPARE(k.form3.knopf(9)->caption(), QString("&Phyto"));
        QCOMPARE(k.form4.knopf(5)->caption(), QString("&Phyto"));
        QVERIFY(keine.shown().empty());
        QVERIFY(!k.u.program.common.beschaeftigt());
    }

    // Look-ups from a recipe: a drug found (and back with button 1), nothing marked, a name not
    // found, two marked lines; the photo hidden afterwards.
    void lookUpsOfMarkedText() {
        Umfeld k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kRezepturen, "mag", 0, 0));
        const QString rezept = k.box(1);
        k.form3.bild()->show();
        k.u.program.karte.FOTO_AN_FORM3 = 1;

        k.markieren(8, "kamille\r\nPfefferminze"); // two lines: the first counts
        k.info("mSuchDrog")->trigger();
        QCOMPARE(k.box(1), QString("Kamille"));
        QCOMPARE(k.u.program.db.VON_VOLLINFO, std::int16_t(1));
        QCOMPARE(k.form3.knopf(1)->caption(), QString("&Zurück"));
        QVERIFY(!k.form3.bild()->isVisible());
        QCOMPARE(k.u.program.karte.FOTO_AN_FORM3, std::int16_t(0));
        QVERIFY(k.u.program.karte.LadeInfo.empty());
        k.klick(k.form3, 1);
        QCOMPARE(k.box(1), rezept);
        QCOMPARE(k.u.program.db.DB_ART, store::kRezepturen);

        {
            platform::MessageBoxResponder ok({store::kOk});
            k.info("mSuchArzn")->trigger(); // nothing marked
            QTRY_VERIFY(ok.done());
            QCOMPARE(ok.shown().at(0).text,
                     QString::fromUtf8("Sie müssen zuerst den Namen des Arzneimittels, zu dem Sie "
                                       "Vollinformation wünschen, markieren"));
        }
        {
            k.markieren(9, "Xyzkraut");
            platform::MessageBoxResponder ok({store::kOk});
            k.info("mSuchDrog")->trigger();
            QTRY_VERIFY(ok.done());
            QCOMPARE(ok.shown().at(0).text,
                     QString::fromUtf8("Der Datensatz 'Xyzkraut' wurde in der PHYTO-Drogen-"
                                       "Datenbank nicht gefunden  -  entweder ist er dort nicht "
                                       "vorhanden, oder die Schreibweise stimmt nicht überein"));
        }
        QCOMPARE(k.u.program.db.DB_ART, store::kRezepturen); // the old record stays
        QCOMPARE(k.u.program.db.VON_VOLLINFO, std::int16_t(0));
        QVERIFY(!k.u.program.common.beschaeftigt());
    }

    // The record copy and the name copy of a recipe; page 2 copies no blanks; a paste without
    // text on the clipboard changes nothing.
    void clipboardTexts() {
        Umfeld k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kRezepturen, "mag", 0, 0));
        emit k.form3.infoMenu()->aboutToShow();
        QCOMPARE(k.info("mNurName")->text(),
                 QString("&Rezepturbez in die Zwischenablage kopieren"));
        k.info("mDatKopier")->trigger();
        const QString kopie = platform::clipboardText().value_or("");
        QVERIFY(kopie.startsWith(k.box(1) + "\r\n_"));
        QVERIFY(kopie.contains("\r\n\r\n" + k.box(8) + "\r\n"));
        k.info("mNurName")->trigger();
        QCOMPARE(platform::clipboardText().value_or(""), k.box(1));
        // The name copy gives the name as last taken with the card's fields: after "Neu " typed
        // before it, the name as read; after a record copy, as the copy took it.
        const QString gelesen = k.box(1).trimmed();
        k.tippen(1, "Neu ", false);
        QCOMPARE(k.box(1), "Neu " + gelesen);
        k.info("mNurName")->trigger();
        QCOMPARE(platform::clipboardText().value_or(""), gelesen);
        k.info("mDatKopier")->trigger();
        QVERIFY(platform::clipboardText().value_or("").startsWith("Neu " + gelesen + "\r\n_"));
        k.info("mNurName")->trigger();
        QCOMPARE(platform::clipboardText().value_or(""), "Neu " + gelesen);

        platform::RichTextField* lang = k.form4.box(1);
        lang->setText("eins   zwei");
        lang->select(4, 3);
        k.form4.bearbeitMenu()->entry("mKopier")->trigger();
        QCOMPARE(platform::clipboardText().value_or(""), k.box(1));
        QGuiApplication::clipboard()->clear();
        lang->select(0, 4);
        k.form4.bearbeitMenu()->entry(QString::fromUtf8("mEinfüg"))->trigger();
        QCOMPARE(QString::fromStdString(lang->text()), QString("eins   zwei"));
        platform::putClipboardText("drei");
        k.form4.bearbeitMenu()->entry(QString::fromUtf8("mEinfüg"))->trigger();
        QCOMPARE(QString::fromStdString(lang->text()), QString("drei   zwei"));
    }

    // Photos: teal for "Arnica montana.JPG" in a folder spelled "velphoto", the .jpg shown
    // before the .bmp; the second press hides it; "&Weiter >>" hides it; a record without photo
    // gets the placeholder and the message.
    void recordPhotos() {
        Umfeld k;
        QVERIFY(k.bereit);
        QVERIFY(QDir(k.u.daten.path()).rename("VelPhoto", "velphoto"));
        bild(k.u.datei("velphoto/Arnica montana.JPG"), 40, 30, "JPG");
        bild(k.u.datei("velphoto/Arnica montana.bmp"), 20, 10, "BMP");
        QVERIFY(k.zeigen(store::kDrogen, "kam", 0, 0));
        QCOMPARE(k.form3.knopf(14)->foreColor(), kPetrol); // the demo's photo of Kamille
        QVERIFY(k.zeigen(store::kDrogen, "bal", 0, 0));
        QCOMPARE(k.form3.knopf(14)->foreColor(), std::uint32_t(0)); // none of Baldrian
        k.tippen(2, "Arnica montana", true);
        k.u.windows.karten().FOTO_KNOPF_PRUF();
        QCOMPARE(k.form3.knopf(14)->foreColor(), kPetrol);
        QCOMPARE(k.form4.knopf(14)->foreColor(), kPetrol);

        k.klick(k.form3, 14);
        QVERIFY(k.form3.bild()->isVisible());
        QCOMPARE(k.form3.bild()->size(), QSize(40, 30));
        QVERIFY(test::artefaktSpeichern(k.form3, "form3_foto.png"));
        k.klick(k.form3, 14);
        QVERIFY(!k.form3.bild()->isVisible());
        QCOMPARE(k.u.program.karte.FOTO_AN_FORM3, std::int16_t(0));

        // Page 2 shows it too, named from page 1.
        k.klick(k.form3, 5);
        k.klick(k.form4, 14);
        QVERIFY(k.form4.bild()->isVisible());
        QCOMPARE(k.u.program.karte.FOTO_AN_FORM4, std::int16_t(1));

        k.tippen(2, "Ohne Bild", true);
        {
            platform::MessageBoxResponder ok({store::kOk});
            k.klick(k.form3, 14);
            QTRY_VERIFY(ok.done());
            QVERIFY(ok.shown().at(0).text.startsWith("Die Datei 'Ohne Bild' ist nicht vorhanden"));
            QVERIFY(ok.shown().at(0).text.endsWith("velphoto] kopieren.") ||
                    ok.shown().at(0).text.endsWith("VelPhoto] kopieren."));
        }
        QVERIFY(k.form3.bild()->isVisible()); // the placeholder werbung1.bmp
        QCOMPARE(k.form3.bild()->size(), QSize(160, 120));

        // "&Weiter >>" in a search hides the photos first. The names typed are not kept.
        platform::MessageBoxResponder nein({store::kNo});
        QVERIFY(k.schrittSuche("warm"));
        QVERIFY(nein.done());
        k.klick(k.form3, 14);
        QVERIFY(k.form3.bild()->isVisible() || k.u.program.karte.FOTO_AN_FORM3 == 0);
        k.klick(k.form3, 10);
        QVERIFY(!k.form3.bild()->isVisible());
        QCOMPARE(k.u.program.karte.FOTO_AN_FORM3, std::int16_t(0));
        QVERIFY(!k.form4.bild()->isVisible());
    }

    // The disease card: the demo's photo of Bronchitis teal, shown by the press, hidden by the
    // second; a disease without photo gets the message naming it.
    void diseasePhoto() {
        Umfeld k;
        QVERIFY(k.bereit);
        k.zeigen(store::kKrankheiten, "bronch");
        cards::ui::Form18& f = k.u.windows.form18();
        QTRY_VERIFY(f.isVisible());
        QCOMPARE(f.box(1), std::string("Bronchitis"));
        QCOMPARE(f.SSCommand[9]->foreColor(), kPetrol);
        QTest::mouseClick(f.SSCommand[9], Qt::LeftButton);
        QVERIFY(f.Picture1->isVisible());
        QCOMPARE(f.Picture1->size(), QSize(160, 120));
        QTest::mouseClick(f.SSCommand[9], Qt::LeftButton);
        QVERIFY(!f.Picture1->isVisible());

        f.setBox(1, "Ohne Bild");
        platform::MessageBoxResponder ok({store::kOk});
        QTest::mouseClick(f.SSCommand[9], Qt::LeftButton);
        QTRY_VERIFY(ok.done());
        QVERIFY(ok.shown().at(0).text.startsWith("Die Datei 'Ohne Bild' ist nicht vorhanden"));
        QVERIFY(f.Picture1->isVisible()); // the placeholder
    }
};

QTEST_MAIN(CardAroundTest)
#include "card_around_test.moc"

// "&PatRezept" on a demo recipe: the question, the pick on the patient card, the printer choice
// into a PDF file named after the patient, and the prescription with its header and patient read
// back from the file.
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "platform/message_box.hpp"
#include "platform/threed_controls.hpp"
#include "recipe/prescription_print.hpp"
#include "support/demo_library_program.hpp"
#include "support/pdf_printer_choice.hpp"
#include "support/pdf_reading.hpp"

#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <vector>

using namespace velorin;

namespace {

const QByteArray kKopf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Praxis Doktor Kopf\\par}";

// "&PatRezept" pressed, its question answered "Ja", the printer choice taking the PDF row into
// the file pdf; imWahl runs on the patient card once it shows the pick. The questions shown and
// the file name proposed go to fragen and vorschlag.
void patRezept(test::DemoProgramm& d, platform::SSCommand* knopf, const QString& pdf,
               const std::function<void(patients::ui::Form9&)>& imWahl,
               std::vector<platform::ShownMessage>& fragen, QString& vorschlag) {
    test::pdfZeileWaehlen(d.u.windows.form11(), pdf, &vorschlag);
    platform::MessageBoxResponder frage({store::kYes});
    patients::ui::Form9& kartei = d.u.windows.form9();
    QTimer wahl;
    QObject::connect(&wahl, &QTimer::timeout, &kartei, [&] {
        if (!kartei.auswahlModus() || !kartei.isVisible()) return;
        wahl.stop();
        imWahl(kartei);
    });
    wahl.start(20);
    QTest::mouseClick(knopf, Qt::LeftButton);
    fragen = frage.shown();
}

} // namespace

class PatientenRezeptTest : public QObject {
    Q_OBJECT
  private slots:
    void rezepturMitGewaehltemPatienten() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        test::DemoProgramm d([](test::Umgebung& u) { u.schreiben("REZKOPF.MED", kKopf); });
        QVERIFY(d.bereit);
        app::Program& p = d.u.program;
        p.options.REZEPTKOPF_EIGEN = 1;
        p.options.REZEPT_RP_DATUM = 1;
        p.options.RAND_OBEN_PATREZEPT = 60;
        p.options.RAND_LINKS_PATREZEPT = 20;
        d.befehl("mRezBearb");
        d.eingeben("Triphala");
        cards::ui::Form3& karte = d.u.windows.karten().form3();
        QTRY_VERIFY(karte.isVisible());
        platform::SSCommand* knopf = karte.knopf(9);
        QCOMPARE(knopf->caption(), QString("&PatRezept"));

        const QString pdf = d.u.datei("rezept.pdf");
        patients::ui::Form9& kartei = d.u.windows.form9();
        std::vector<platform::ShownMessage> fragen;
        QString vorschlag;
        bool gewaehlt = false;
        patRezept(
            d, knopf, pdf,
            [&gewaehlt](patients::ui::Form9& k) {
                gewaehlt = k.SSCommand[1]->isVisible() && !k.SSCommand[12]->isVisible();
                QTest::mouseClick(k.SSCommand[1], Qt::LeftButton);
            },
            fragen, vorschlag);

        QCOMPARE(fragen.size(), std::size_t(1));
        QCOMPARE(fragen.at(0).text, QString(recipe::kPatnameFrage));
        QVERIFY(gewaehlt);
        // The file proposed is named after the patient picked before the choice and the recipe.
        QCOMPARE(QFileInfo(vorschlag).fileName(),
                 QString::fromStdString("Rezept Hans Meier Triphala " +
                                        print::titelDatum(p.common.clock->today()) + ".pdf"));
        QVERIFY(!kartei.isVisible());
        QVERIFY(!p.common.beschaeftigt());
        QVERIFY(p.kartei.REZEPT_PATNAME.empty()); // forgotten after the print
        QVERIFY(karte.focusWidget() == karte.box(1));

        // A copy beside the test program, for review.
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/artefacts");
        QFile::remove(QCoreApplication::applicationDirPath() + "/artefacts/rezept.pdf");
        QFile::copy(pdf, QCoreApplication::applicationDirPath() + "/artefacts/rezept.pdf");

        const auto seiten = test::pdfWords(pdf);
        QCOMPARE(seiten.size(), 1);
        const auto wort = [&seiten](const QString& text) {
            for (const test::PdfWord& w : seiten[0])
                if (w.text == text) return w;
            return test::PdfWord{};
        };
        QCOMPARE(wort("Praxis").text, QString("Praxis"));
        const test::PdfWord rp = wort("Rp.");
        QCOMPARE(rp.text, QString("Rp."));
        QVERIFY2(std::abs(rp.y - store::kPdfRand - 60) < 1.5, qPrintable(QString::number(rp.y)));
        const test::PdfWord hans = wort("Hans");
        const test::PdfWord meier = wort("Meier");
        const test::PdfWord ort = wort(QString::fromUtf8("München"));
        QVERIFY(!hans.text.isEmpty() && !meier.text.isEmpty() && !ort.text.isEmpty());
        QVERIFY(std::abs(hans.y - meier.y) < 0.5 && hans.x < meier.x);
        QVERIFY(!wort(QString::fromUtf8("Hauptstraße")).text.isEmpty());
        QVERIFY(ort.y > hans.y && hans.y > rp.y);
        QVERIFY(std::abs(hans.x - rp.x) < 0.5);
    }

    // The pick lets the card's commands work while the prescription waits: the patient list
    // and a click on another patient go through without a beep, and the prescription names the
    // patient taken.
    void anderenPatientenWaehlen() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        app::Program& p = d.u.program;
        d.befehl("mRezBearb");
        d.eingeben("Triphala");
        cards::ui::Form3& karte = d.u.windows.karten().form3();
        QTRY_VERIFY(karte.isVisible());

        std::vector<platform::ShownMessage> fragen;
        QString vorschlag;
        bool warBeschaeftigt = true;
        int piepser = -1;
        QString name;
        patRezept(
            d, karte.knopf(9), d.u.datei("rezept.pdf"),
            [&](patients::ui::Form9& k) {
                warBeschaeftigt = p.common.beschaeftigt();
                const int vorher = d.u.services.beeps;
                QTest::mouseClick(k.SSCommand[8], Qt::LeftButton); // "&PatientenListe"
                for (int i = 0; i < k.List1->count(); ++i)
                    if (k.List1->text(i) == QString::fromUtf8("Müller"))
                        QTest::mouseClick(k.List1->viewport(), Qt::LeftButton, {},
                                          k.List1->rowRect(i).center());
                name = k.Text[1]->text() + " " + k.Text[2]->text();
                piepser = d.u.services.beeps - vorher;
                QTest::mouseClick(k.SSCommand[1], Qt::LeftButton); // "&Übernehmen"
            },
            fragen, vorschlag);

        QCOMPARE(fragen.size(), std::size_t(1));
        QVERIFY(!warBeschaeftigt);
        QCOMPARE(piepser, 0);
        QCOMPARE(name, QString::fromUtf8("Müller Jürgen"));
        QCOMPARE(QFileInfo(vorschlag).fileName(),
                 QString::fromStdString("Rezept Jürgen Müller Triphala " +
                                        print::titelDatum(p.common.clock->today()) + ".pdf"));
        QVERIFY(!p.common.beschaeftigt());
    }
};

QTEST_MAIN(PatientenRezeptTest)
#include "patient_prescription_test.moc"
#include "store/print_job.hpp"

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

using namespace velorin;

namespace {

const QByteArray kKopf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Praxis Doktor Kopf\\par}";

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
        QString vorschlag;
        test::pdfZeileWaehlen(d.u.windows.form11(), pdf, &vorschlag);
        platform::MessageBoxResponder frage({store::kYes});
        patients::ui::Form9& kartei = d.u.windows.form9();
        bool gewaehlt = false;
        QTimer wahl;
        QObject::connect(&wahl, &QTimer::timeout, &kartei, [&] {
            if (!kartei.auswahlModus() || !kartei.isVisible()) return;
            wahl.stop();
            gewaehlt = kartei.SSCommand[1]->isVisible() && !kartei.SSCommand[12]->isVisible();
            QTest::mouseClick(kartei.SSCommand[1], Qt::LeftButton);
        });
        wahl.start(20);
        QTest::mouseClick(knopf, Qt::LeftButton);

        QVERIFY(frage.done());
        QCOMPARE(frage.shown().at(0).text, QString(recipe::kPatnameFrage));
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
};

QTEST_MAIN(PatientenRezeptTest)
#include "patient_prescription_test.moc"
#include "store/print_job.hpp"

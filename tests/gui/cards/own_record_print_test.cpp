// "&Drucken" of the disease card and of the record card on the demo data, while look-ups from
// the patient card put another kind in force: each card prints its own record in its own kind's
// layout into a PDF file proposed under that record's name, read back from the file.
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "support/demo_library_program.hpp"
#include "support/pdf_printer_choice.hpp"
#include "support/pdf_reading.hpp"

#include <QAction>
#include <QFileInfo>
#include <QTest>

#include <string>

using namespace velorin;

namespace {

struct Demo : test::DemoProgramm {
    patients::ui::Form9& kartei = u.windows.form9();
    cards::ui::Form3& seite1 = u.windows.karten().form3();
    bool aktiv = false;

    Demo() {
        befehl("mKart");
        aktiv = QTest::qWaitForWindowActive(&kartei);
    }

    // The name typed into the patient's notes and marked there, then looked up in kind menu
    // ("mVollinfoKra", "mVollinfoDro").
    void nachschlagen(const QString& name, const char* eintrag) {
        const std::string text = cp1252(name);
        kartei.RichTextBox1->setText(" " + text);
        kartei.RichTextBox1->setFocus();
        kartei.RichTextBox1->select(1, static_cast<int>(text.size()));
        emit kartei.RichTextBox1->mouseUp(Qt::LeftButton, 0, 0);
        kartei.mBearbeit->entry(eintrag)->trigger();
    }

    // The PDF file a card's print button writes: its proposed name and its text.
    QString drucken(platform::SSCommand* knopf, const QString& datei, QString& vorschlag) {
        const QString pdf = u.datei(datei);
        test::pdfZeileWaehlen(u.windows.form11(), pdf, &vorschlag);
        QTest::mouseClick(knopf, Qt::LeftButton);
        if (!QTest::qWaitFor([&pdf] { return QFileInfo::exists(pdf); })) return {};
        return test::pdfPages(pdf).join('\f');
    }
};

} // namespace

class KartendruckTest : public QObject {
    Q_OBJECT
  private slots:
    void jedeKarteDrucktIhrenEigenenDatensatz() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        Demo d;
        QVERIFY(d.bereit && d.aktiv);
        auto& db = d.u.program.db;
        const QString erkaeltung = QString::fromUtf8("Erkältung");

        d.nachschlagen(erkaeltung, "mVollinfoKra");
        QTRY_VERIFY(d.form18.isVisible());
        QCOMPARE(d.form18.box(1), d.cp1252(erkaeltung));
        d.nachschlagen("Kamille", "mVollinfoDro");
        QTRY_VERIFY(d.seite1.isVisible());
        QVERIFY(d.seite1.box(1)->text().find("Kamille") != std::string::npos);
        QCOMPARE(db.DB_ART, std::int16_t(store::kDrogen));

        // The disease card prints the disease, though the drugs are in force.
        QString vorschlag;
        QString text = d.drucken(d.form18.SSCommand[8], "krankheit.pdf", vorschlag);
        QCOMPARE(QFileInfo(vorschlag).fileName(), erkaeltung + ".pdf");
        QVERIFY2(text.contains("KRANKHEIT") && text.contains("T H E R A P I E"), qPrintable(text));
        QVERIFY(text.contains(erkaeltung));
        QVERIFY(!text.contains("DROGENBEZ"));
        QCOMPARE(db.DB_ART, std::int16_t(store::kDrogen));

        // Another look-up puts the diseases in force; the record card prints its drug.
        d.nachschlagen(QString::fromUtf8("Gastritis"), "mVollinfoKra");
        QTRY_COMPARE(db.DB_ART, std::int16_t(store::kKrankheiten));
        text = d.drucken(d.seite1.knopf(8), "droge.pdf", vorschlag);
        QCOMPARE(QFileInfo(vorschlag).fileName(), QString("Kamille.pdf"));
        QVERIFY2(text.contains("DROGENBEZ") && text.contains("Kamille"), qPrintable(text));
        QVERIFY(!text.contains("T H E R A P I E"));
        QVERIFY(!text.contains("Gastritis"));
    }
};

QTEST_MAIN(KartendruckTest)
#include "own_record_print_test.moc"

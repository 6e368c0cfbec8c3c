// The record on a card keeps its home while the program fills its boxes and while jobs replace
// or reorder the files under it, taken as the user takes it on the demo library (AYURVEDA set):
// - a name typed and not yet left survives F6, F7 and F9, and leaving the card asks for it;
// - after a sort the picker finds the record it names, and a card edited after a sort lands in
//   its own record, no other record changes; a card read before a sort finds its record by its
//   name as read, not by another live record's name typed into its name box, and page 2 shows
//   its own record's date;
// - a picker or card of one kind stays on its kind when a job works on another;
// - write protection comes from the record as read, whatever DB_ART says later.
#include "gui/app/setup_tabs.hpp"
#include "gui/cards/card_test_support.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "maintenance/database_sort.hpp"
#include "platform/message_box.hpp"
#include "platform/rich_text_field.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <QCheckBox>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace velorin;

namespace {

struct Heim : test::Kartenumgebung {
    store::Database& db = u.program.db;
    cards::ui::Form2& form2 = u.windows.form2();

    void befehl(const char* name) { u.form1().menuAction(name)->trigger(); }
    // A Toolbox command, the menu opened first as the user opens it.
    void toolbox(const char* name) {
        emit u.form1().menuAction("mTool")->menu()->aboutToShow();
        befehl(name);
    }
    // A command with its questions answered (any further one No); the messages shown.
    std::vector<platform::ShownMessage> mit(std::vector<int> antworten,
                                            const std::function<void()>& schritt) {
        antworten.insert(antworten.end(), 3, store::kNo);
        platform::MessageBoxResponder responder(antworten);
        schritt();
        QCoreApplication::processEvents();
        return responder.shown();
    }
    static QStringList texte(const std::vector<platform::ShownMessage>& gezeigt) {
        QStringList out;
        for (const auto& m : gezeigt)
            out << m.text;
        return out;
    }
    // A name typed into the picker and Enter pressed.
    void oeffnen(const char* name) {
        form2.Text1->setText(QString::fromUtf8(name));
        QTest::keyClick(form2.Text1, Qt::Key_Return);
    }
    // Types into box k of page 1 without leaving it.
    void eintippen(int k, const QString& text) {
        VELORIN_ABWARTEN(test::fokusSetzen(*form3.box(k)));
        form3.box(k)->setSelStart(form3.box(k)->length());
        QTest::keyClicks(form3.box(k), text);
    }
    // The trimmed names of records 2 to the count of a data file.
    std::vector<std::string> namen(const char* datei) const {
        const store::RandomAccessFile f(db.pfad(datei), store::SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
        std::vector<std::string> out;
        for (long n = 2; n <= f.readCount(); ++n)
            out.push_back(store::cp1252ToUtf8(store::trimBlanks(f.readText(n).substr(0, 32))));
        return out;
    }
    // The records of a data file by name, each with its bytes.
    std::map<std::string, std::string> saetze(const char* datei) const {
        const store::RandomAccessFile f(db.pfad(datei), store::SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
        std::map<std::string, std::string> out;
        for (long n = 2; n <= f.readCount(); ++n) {
            const std::string satz = f.readText(n);
            out[store::cp1252ToUtf8(store::trimBlanks(satz.substr(0, 32)))] = satz;
        }
        return out;
    }
    // The records 2 to the count of a data file, in their order.
    std::vector<std::string> satzFolge(const char* datei) const {
        const store::RandomAccessFile f(db.pfad(datei), store::SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
        std::vector<std::string> out;
        for (long n = 2; n <= f.readCount(); ++n)
            out.push_back(f.readText(n));
        return out;
    }
    static std::string nameVon(const std::string& satz) {
        return store::cp1252ToUtf8(store::trimBlanks(satz.substr(0, 32)));
    }
    // The place of the first record of the name in a record order; -1 where none bears it.
    static int stelle(const std::vector<std::string>& saetze, const std::string& name) {
        for (std::size_t i = 0; i < saetze.size(); ++i)
            if (nameVon(saetze[i]) == name) return static_cast<int>(i);
        return -1;
    }
    QStringList pickerListe() const {
        QStringList out;
        for (int i = 0; i < form2.List1->count(); ++i)
            out << form2.List1->item(i)->text().trimmed();
        out.sort();
        return out;
    }
};

} // namespace

class RecordHomeTest : public QObject {
    Q_OBJECT

  private slots:
    // "Rezepturen" > "Anlegen", a name typed and not left, then F6, F7 or F9 fills boxes: the
    // name is still asked for when the card is left.
    void aProgramFillKeepsTheTypedName_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("F6") << int(Qt::Key_F6);
        QTest::newRow("F7") << int(Qt::Key_F7);
        QTest::newRow("F9") << int(Qt::Key_F9);
    }
    void aProgramFillKeepsTheTypedName() {
        QFETCH(int, taste);
        Heim h;
        QVERIFY(h.bereit);
        h.befehl("mRezAnleg");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form3));
        const auto vorher = h.dateien("DATV2.*");
        h.eintippen(1, "Mein Teemix");
        QTest::keyClick(h.form3.box(1), Qt::Key(taste));
        const auto gezeigt =
            h.mit({store::kNo}, [&] { QTest::mouseClick(h.form3.knopf(1), Qt::LeftButton); });
        QCOMPARE(Heim::texte(gezeigt),
                 QStringList{QString::fromUtf8("Die Rezepturbezeichnung wurde geändert - "
                                               "'Mein Teemix' als neuen Datensatz speichern?")});
        QVERIFY(h.dateien("DATV2.*") == vorher);
    }

    // The same, answered "Ja": the new recipe is saved under the typed name.
    void yesAfterF6SavesTheTypedName() {
        Heim h;
        QVERIFY(h.bereit);
        h.befehl("mRezAnleg");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form3));
        h.eintippen(1, "Mein Teemix");
        QTest::keyClick(h.form3.box(1), Qt::Key_F6);
        h.mit({store::kYes}, [&] { QTest::mouseClick(h.form3.knopf(1), Qt::LeftButton); });
        const auto namen = h.namen("DATV2.MED");
        QVERIFY(std::find(namen.begin(), namen.end(), "Mein Teemix") != namen.end());
    }

    // The picker open, the drugs sorted: the name typed opens its record, and the record
    // edited and saved lands in its own slot; every other record stays as it was.
    void afterASortThePickerAndTheSaveFindTheirRecord() {
        Heim h;
        QVERIFY(h.bereit);
        h.befehl("mDrogBearb");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form2));
        const auto gezeigt = h.mit({}, [&] { h.toolbox("mDrogenSort"); });
        QVERIFY(QFile::exists(h.u.datei(QString::fromStdString(
            maintenance::sortWorkFiles(store::kDrogen, h.db).daten)))); // sorted
        QVERIFY(h.form2.isVisible());
        const auto vorher = h.saetze("DATV1.MED");
        // The picker lists exactly the names of the sorted file.
        QStringList imFile;
        for (const std::string& n : h.namen("DATV1.MED"))
            imFile << QString::fromStdString(n);
        imFile.sort();
        QCOMPARE(h.pickerListe(), imFile);

        h.oeffnen("Kamille");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form3));
        QCOMPARE(test::Kartenumgebung::text(h.form3.box(1)), QString("Kamille"));
        h.tippen(7, "GEAENDERT ", false);
        const auto meldungen =
            h.mit({}, [&] { QTest::mouseClick(h.form3.knopf(2), Qt::LeftButton); });
        QVERIFY2(meldungen.empty(), qPrintable(Heim::texte(meldungen).join(" | ")));
        const auto nachher = h.saetze("DATV1.MED");
        QCOMPARE(nachher.size(), vorher.size());
        for (const auto& [name, satz] : vorher) {
            if (name == "Kamille") {
                QVERIFY(nachher.at(name).find("GEAENDERT") != std::string::npos);
            } else {
                QVERIFY2(nachher.at(name) == satz, name.c_str());
            }
        }
    }

    // A new drug typed, the save question answered "Nein" and the sort run; the card then
    // renamed and saved: a new record, no other changed.
    void aNewCardSavedAfterASortOverwritesNothing() {
        Heim h;
        QVERIFY(h.bereit);
        h.befehl("mDrogAnleg");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form3));
        h.tippen(1, "Salbei", true);
        h.mit({store::kNo}, [&] { h.toolbox("mDrogenSort"); });
        const auto vorher = h.saetze("DATV1.MED");
        h.tippen(1, "Neuname", true);
        const auto gezeigt =
            h.mit({}, [&] { QTest::mouseClick(h.form3.knopf(2), Qt::LeftButton); });
        QVERIFY2(gezeigt.empty(), qPrintable(Heim::texte(gezeigt).join(" | ")));
        const auto nachher = h.saetze("DATV1.MED");
        QCOMPARE(nachher.size(), vorher.size() + 1);
        for (const auto& [name, satz] : vorher)
            QVERIFY2(nachher.at(name) == satz, name.c_str());
        QVERIFY(nachher.count("Neuname") == 1);
    }

    // Kamille read, then the drugs sorted (its save question answered "Nein", the card stays),
    // then another live drug's name typed into its name box: "&Overwrite" ("Ja") writes the card
    // into Kamille's own record, and "&Speichern" asks before it replaces the drug of that name
    // ("Nein": nothing written). That drug stays in the file as it was.
    void afterASortTheNameBoxLeadsToNoOtherRecord_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("eigenerSatz"); // Kamille's record written
        QTest::newRow("Overwrite, Ja")
            << 3 << QString::fromUtf8("Möchten Sie den Datensatz überschreiben?")
            << int(store::kYes) << true;
        QTest::newRow("Speichern, Nein to overwriting the namesake")
            << 2
            << QString::fromUtf8("'Baldrian' ist bereits ein eigener Datensatz - diesen "
                                 "Datensatz mit der Karte überschreiben?")
            << int(store::kNo) << false;
    }
    void afterASortTheNameBoxLeadsToNoOtherRecord() {
        QFETCH(int, knopf);
        QFETCH(QString, frage);
        QFETCH(int, antwort);
        QFETCH(bool, eigenerSatz);
        Heim h;
        QVERIFY(h.bereit);
        h.befehl("mDrogBearb");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form2));
        h.oeffnen("Kamille");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form3));
        QCOMPARE(test::Kartenumgebung::text(h.form3.box(1)), QString("Kamille"));
        h.tippen(7, "GEAENDERT ", false);
        h.mit({store::kNo}, [&] { h.toolbox("mDrogenSort"); });
        QVERIFY(QFile::exists(h.u.datei(QString::fromStdString(
            maintenance::sortWorkFiles(store::kDrogen, h.db).daten)))); // sorted
        QVERIFY(h.form3.isVisible());
        const auto sortiert = h.satzFolge("DATV1.MED");
        const int kamille = Heim::stelle(sortiert, "Kamille");
        const int baldrian = Heim::stelle(sortiert, "Baldrian");
        QVERIFY(kamille >= 0 && baldrian >= 0);

        h.tippen(1, "Baldrian", true);
        const auto gezeigt =
            h.mit({antwort}, [&] { QTest::mouseClick(h.form3.knopf(knopf), Qt::LeftButton); });
        QCOMPARE(Heim::texte(gezeigt), QStringList{frage});
        const auto nachher = h.satzFolge("DATV1.MED");
        QCOMPARE(nachher.size(), sortiert.size());
        for (std::size_t i = 0; i < sortiert.size(); ++i) {
            const std::string wo =
                "record " + std::to_string(i + 2) + " " + Heim::nameVon(sortiert[i]);
            if (eigenerSatz && static_cast<int>(i) == kamille) {
                QVERIFY2(Heim::nameVon(nachher[i]) == "Baldrian", wo.c_str());
                QVERIFY2(nachher[i].find("GEAENDERT") != std::string::npos, wo.c_str());
            } else {
                QVERIFY2(nachher[i] == sortiert[i], wo.c_str());
            }
        }
    }

    // Kamille read, saved by the sort's save question ("Ja") and then moved by the sort: page 2's
    // status line shows the date its own record bears in the file, or none, never the date of
    // the record that moved into its slot.
    void afterASortPage2ShowsTheCardsOwnDate() {
        Heim h;
        QVERIFY(h.bereit);
        h.befehl("mDrogBearb");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form2));
        h.oeffnen("Kamille");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form3));
        const int gelesen = Heim::stelle(h.satzFolge("DATV1.MED"), "Kamille");
        QVERIFY(gelesen >= 0);
        // Saved on another day than the library was written.
        h.u.services.datum = store::CalendarDate{2026, 12, 12};
        h.u.program.common.DATUM_WAEHRUNG_SETZEN();
        h.tippen(7, "GEAENDERT ", false);
        h.mit({store::kYes}, [&] { h.toolbox("mDrogenSort"); });
        QVERIFY(h.form3.isVisible());
        const auto sortiert = h.satzFolge("DATV1.MED");
        QVERIFY2(Heim::nameVon(sortiert[static_cast<std::size_t>(gelesen)]) != "Kamille",
                 "the sort left Kamille in its slot");
        const int jetzt = Heim::stelle(sortiert, "Kamille");
        QVERIFY(jetzt >= 0);
        QVERIFY(sortiert[static_cast<std::size_t>(jetzt)].find("GEAENDERT") != std::string::npos);
        const auto datum = [](const std::string& satz) {
            return QString::fromStdString(store::stempelDatum(satz).substr(0, 8));
        };
        const QString eigenes = datum(sortiert[static_cast<std::size_t>(jetzt)]);
        const QString fremdes = datum(sortiert[static_cast<std::size_t>(gelesen)]);
        QVERIFY2(eigenes != fremdes, qPrintable(eigenes));

        QTest::mouseClick(h.form3.knopf(5), Qt::LeftButton); // to page 2
        QVERIFY(QTest::qWaitForWindowExposed(&h.form4));
        QTest::mouseClick(h.form4.text5(), Qt::LeftButton);
        const QString zeile = h.form4.text5()->text();
        const QString kopf = QString::fromUtf8("Text überarbeitet am ");
        QVERIFY2(zeile == kopf || zeile == kopf + eigenes,
                 qPrintable("'" + zeile + "'; the file: " + eigenes + ", the slot's: " + fremdes));
    }

    // The disease picker open, the recipes' index rebuilt: a disease opens on the disease card,
    // and the recipes stay as they were.
    void aPickerStaysOnItsKindWhenAJobWorksOnAnother() {
        Heim h;
        QVERIFY(h.bereit);
        h.befehl("mKrankBearb");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form2));
        h.mit({store::kOk}, [&] { h.toolbox("mIndexRez"); });
        QCOMPARE(h.db.DB_ART, std::int16_t(store::kKrankheiten));
        const auto rezepte = h.dateien("DATV2.*");
        h.oeffnen("Erkältung");
        cards::ui::Form18& form18 = h.u.windows.form18();
        QVERIFY(QTest::qWaitForWindowExposed(&form18));
        QVERIFY(QString::fromStdString(store::cp1252ToUtf8(form18.box(1))).startsWith("Erk"));
        QVERIFY(!h.form3.isVisible());
        QVERIFY(h.dateien("DATV2.*") == rezepte);
    }

    // A new drug card, the diseases' index rebuilt: the card stays a drug card; its question
    // names the drug and "Ja" writes into the drugs.
    void aCardStaysOnItsKindWhenAJobWorksOnAnother() {
        Heim h;
        QVERIFY(h.bereit);
        h.befehl("mDrogAnleg");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form3));
        h.mit({store::kOk}, [&] { h.toolbox("mIndexKrank"); });
        QTest::mouseClick(h.form3.knopf(6), Qt::LeftButton); // "&Anlegen" on the card
        h.tippen(1, "Neudroge", true);
        const auto krankheiten = h.dateien("DATV4.*");
        const auto gezeigt =
            h.mit({store::kYes}, [&] { QTest::mouseClick(h.form3.knopf(1), Qt::LeftButton); });
        QCOMPARE(Heim::texte(gezeigt).value(0),
                 QString::fromUtf8(
                     "Die Drogenbezeichnung wurde geändert - 'Neudroge' als neuen Datensatz "
                     "speichern?"));
        QVERIFY(h.dateien("DATV4.*") == krankheiten);
        const auto namen = h.namen("DATV1.MED");
        QVERIFY(std::find(namen.begin(), namen.end(), "Neudroge") != namen.end());
    }

    // The setup dialog's option re-lays the mask and leaves DB_ART 0; a maker's recipe opened
    // then is still write-protected.
    void writeProtectionComesFromTheRecord() {
        Heim h;
        QVERIFY(h.bereit);
        h.befehl("mDatSet");
        h.befehl("mRezBearb");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form2));
        QCheckBox* option = h.u.form1().setupTabs().findChild<QCheckBox*>("Check26");
        QVERIFY(option);
        h.u.form1().setupTabs().setCurrentWidget(option->parentWidget());
        h.mit({}, [&] {
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        });
        h.oeffnen("Erkältungstee Standard");
        QVERIFY(QTest::qWaitForWindowExposed(&h.form3));
        QVERIFY(test::Kartenumgebung::text(h.form3.box(1)).startsWith("Erk"));
        const auto vorher = h.dateien("DATV2.*");
        h.tippen(5, "GEAENDERT ", false);
        const auto gezeigt =
            h.mit({}, [&] { QTest::mouseClick(h.form3.knopf(2), Qt::LeftButton); });
        QCOMPARE(Heim::texte(gezeigt),
                 QStringList{QString::fromUtf8(
                     "Dieser Datensatz ist schreibgeschützt und kann nicht geändert werden")});
        QVERIFY(h.dateien("DATV2.*") == vorher);
    }
};

QTEST_MAIN(RecordHomeTest)
#include "record_home_test.moc"

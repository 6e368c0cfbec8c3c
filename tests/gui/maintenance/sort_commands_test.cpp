// The Toolbox's sort and index commands of the main window on the demo library: the progress
// line with its texts, the messages and the files they leave; a second command while one runs
// only beeps; the captions of the kind-1 and kind-2 entries follow the family; a journal left
// by a crash is finished at start before anything is read.
#include "app/switching.hpp"
#include "maintenance/database_sort.hpp"
#include "maintenance/file_replacement.hpp"
#include "platform/message_box.hpp"
#include "store/captions.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/text.hpp"
#include "support/record_files.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace velorin;

namespace {

// The program started on a fresh demo library; the progress line's texts are noted as the
// commands yield.
struct Demo {
    test::Umgebung u;
    bool bereit = false;
    QStringList zeilen; // Label2's texts while it is shown, each once in a row

    // tcmHom: the family file to start with, written before the library.
    explicit Demo(const QByteArray& tcmHom = {}) {
        if (!tcmHom.isEmpty()) u.schreiben("TCM_HOM.DEF", tcmHom);
        bereit = u.demoBibliothek();
        u.windows.starten();
        u.services.beimWarten = [this] {
            const QLabel* l = label2();
            if (l->isVisible() && (zeilen.isEmpty() || zeilen.back() != l->text()))
                zeilen << l->text();
        };
    }

    QLabel* label2() { return u.form1().findChild<QLabel*>("Label2"); }
    QByteArray bytes(const std::string& name) const {
        QFile f(u.datei(QString::fromStdString(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::string pfad(const std::string& name) const { return u.program.db.pfad(name); }

    // Triggers a command and answers its messages; what they showed.
    std::vector<platform::ShownMessage> ausfuehren(const char* befehl, std::vector<int> antworten) {
        // One answer more than expected: a message that should not come is answered and seen.
        antworten.push_back(store::kOk);
        platform::MessageBoxResponder responder(antworten);
        u.form1().menuAction(befehl)->trigger();
        return responder.shown();
    }

    // The names of records 2 to the count of a data file, trimmed, upper-cased.
    std::vector<std::string> namen(const std::string& datei) const {
        const store::RandomAccessFile f(pfad(datei), store::SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
        std::vector<std::string> out;
        for (long n = 2; n <= f.readCount(); ++n)
            out.push_back(store::toUpper(store::trimBlanks(f.readText(n).substr(0, 32))));
        return out;
    }
};

QString utf8(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

class SortCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    // A sort on the demo library: its progress texts, no message, the sorted pair current
    // and in order, the previous pair under the work names, the line hidden again.
    void sort_data() {
        QTest::addColumn<int>("dbArt");
        QTest::newRow("mDrogenSort") << 1;
        QTest::newRow("mRezeptSort") << 2;
        QTest::newRow("mArzneiSort") << 3;
    }
    void sort() {
        QFETCH(int, dbArt);
        Demo d;
        QVERIFY(d.bereit);
        auto& db = d.u.program.db;
        const std::string daten = db.datenDateiName(dbArt), index = db.indexDateiName(dbArt);
        const auto work = maintenance::sortWorkFiles(static_cast<std::int16_t>(dbArt), db);
        const QByteArray alteDaten = d.bytes(daten), alterIndex = d.bytes(index);
        std::vector<std::string> vorher = d.namen(daten);
        std::erase_if(vorher, [](const std::string& n) { return n.empty() || n[0] == '*'; });
        QVERIFY(vorher.size() > 1);

        QVERIFY(d.ausfuehren(QTest::currentDataTag(), {}).empty());

        std::vector<std::string> nachher = d.namen(daten);
        QCOMPARE(nachher.size(), vorher.size());
        QVERIFY(std::is_sorted(nachher.begin(), nachher.end()));
        QCOMPARE(d.bytes(work.daten), alteDaten);
        QCOMPARE(d.bytes(work.index), alterIndex);
        const QString geschrieben =
            utf8(maintenance::sortClosingText(static_cast<std::int16_t>(dbArt), store::dbSet(db)));
        QCOMPARE(d.zeilen.mid(0, 3),
                 (QStringList{" Index wird gelesen ",
                              QString(" %1 Sätze werden sortiert ").arg(vorher.size()),
                              " Sortierte Datei wird geschrieben "}));
        QVERIFY(d.zeilen.at(3).startsWith(" Schreibe... "));
        QCOMPARE(d.zeilen.back(), geschrieben);
        QVERIFY(!d.label2()->isVisible());
        QCOMPARE(db.DB_ART, std::int16_t(0));
        QVERIFY(!d.u.program.common.beschaeftigt());
    }

    // The sort renumbers the records: a search's hits and start records named before it go,
    // so that a hit step goes on from the first record, not from a slot past the new count.
    void aSortEndsTheSearchsHitHistory() {
        Demo d;
        QVERIFY(d.bereit);
        auto& s = d.u.program.search;
        const long zahl = static_cast<long>(d.namen(d.u.program.db.datenDateiName(1)).size()) + 1;
        s.START_SATZ = s.START_SATZ_HOM = static_cast<std::int16_t>(zahl + 1);
        s.TREFFER_LISTE[1] = s.TREFFER_LISTE_HOM[1] = static_cast<std::int16_t>(zahl);
        s.TREFFER_POS = s.TREFFER_ENDE = s.TREFFER_POS_HOM = s.TREFFER_ENDE_HOM = 1;

        QVERIFY(d.ausfuehren("mDrogenSort", {}).empty());

        QCOMPARE(s.START_SATZ, std::int16_t(2));
        QCOMPARE(s.START_SATZ_HOM, std::int16_t(2));
        QCOMPARE(s.TREFFER_ENDE + s.TREFFER_POS + s.TREFFER_ENDE_HOM + s.TREFFER_POS_HOM, 0);
    }

    // An index rebuild on the demo library writes the index the record store wrote, shows
    // the kind's prefix with each name and ends with its notice.
    void index_data() {
        QTest::addColumn<int>("dbArt");
        QTest::newRow("mIndexDrog") << 1;
        QTest::newRow("mIndexRez") << 2;
        QTest::newRow("mIndexArzn") << 3;
        QTest::newRow("mIndexKrank") << 4;
    }
    void index() {
        QFETCH(int, dbArt);
        Demo d;
        QVERIFY(d.bereit);
        auto& db = d.u.program.db;
        const std::string index = db.indexDateiName(dbArt);
        const QByteArray alterIndex = d.bytes(index);
        const QString label =
            utf8(maintenance::indexLabel(static_cast<std::int16_t>(dbArt), store::dbSet(db)));

        const auto shown = d.ausfuehren(QTest::currentDataTag(), {store::kOk});
        QCOMPARE(shown.size(), std::size_t(1));
        QCOMPARE(shown[0].text, "Index..." + label + " erfolgreich reorganisiert");
        QCOMPARE(shown[0].icon, QMessageBox::NoIcon);
        QCOMPARE(d.bytes(index), alterIndex);
        QVERIFY(!d.zeilen.isEmpty());
        for (const QString& z : d.zeilen)
            QVERIFY2(z.startsWith(" Index..." + label + "... "), qPrintable(z));
        QVERIFY(!d.label2()->isVisible());
    }

    // While a sort runs, every other command, and the sort itself, only beeps.
    void aSecondCommandWhileOneRunsBeeps() {
        Demo d;
        QVERIFY(d.bereit);
        auto& db = d.u.program.db;
        const QByteArray alterIndex = d.bytes(db.indexDateiName(1));
        bool versucht = false;
        d.u.services.beimWarten = [&] {
            if (versucht || !d.label2()->text().contains("Sätze werden sortiert")) return;
            versucht = true;
            for (const char* befehl : {"mIndexDrog", "mRezeptSort", "mDrogenSort", "mEntw"})
                d.u.form1().menuAction(befehl)->trigger();
        };
        QVERIFY(d.ausfuehren("mDrogenSort", {}).empty());
        QVERIFY(versucht);
        QCOMPARE(d.u.services.beeps, 4);
        // Only the sort ran: its previous index under the work name, no other pair touched.
        QCOMPARE(d.bytes(maintenance::sortWorkFiles(1, db).index), alterIndex);
        QVERIFY(!QFile::exists(
            d.u.datei(QString::fromStdString(maintenance::sortWorkFiles(2, db).daten))));
        QVERIFY(d.u.windows.form1().isVisible());
    }

    // The kind-1 and kind-2 entries of both submenus carry the family's words.
    void captionsFollowTheFamily() {
        Demo d(" 0 ,Titel\r\n"); // the PHYTO/HOM family, PHYTO set
        QVERIFY(d.bereit);
        test::Umgebung& u = d.u;
        auto captions = [&u] {
            QStringList c;
            for (const char* n : {"mDrogenSort", "mIndexDrog", "mRezeptSort", "mIndexRez"})
                c << u.form1().menuAction(n)->text();
            return c;
        };
        QCOMPARE(captions(), (QStringList{"&Drogen", "&Drogen", "&Rezepturen", "&Rezepturen"}));
        platform::MessageBoxResponder responder({store::kOk});
        QVERIFY(app::Switching(u.windows.verbund(), u.windows.schaltFenster()).SCHALT_TCM());
        QCOMPARE(captions(),
                 (QStringList{"&Einzelmittel", "&Einzelmittel", "&Komplexe", "&Komplexe"}));
        QCOMPARE(u.form1().menuAction("mArzneiSort")->text(), QString("&Arzneimittel"));
        QCOMPARE(u.form1().menuAction("mIndexKrank")->text(), QString("&Krankheiten"));
    }

    // A journal left by a crash is carried on first at start, before the settings and the
    // update status are read, with one notice.
    void aJournalIsFinishedFirstAtStart() {
        test::Umgebung u;
        for (const char* f : {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND"})
            u.schreiben(f, "");
        // A sort of the finished medicines cut off after its journal: the pair, the previous
        // work file, the sorted pair under temporary names.
        const std::string alteDaten = test::recordFile(store::SATZ_LAENGE, {"Arnika"});
        const std::string alterIndex = test::recordFile(store::INDEX_SATZ_LAENGE, {"Arnika"});
        u.schreiben("DATV3.MED", QByteArray::fromStdString(alteDaten));
        u.schreiben("DATV3.IND", QByteArray::fromStdString(alterIndex));
        u.schreiben("DATV3.BAK", "previous");
        // Its record padded to the full length, its key as the index holds it.
        const std::string neueDaten = test::recordFile(
            store::SATZ_LAENGE, {store::padRight("Arnika", store::SATZ_TEXT_LAENGE)});
        const std::string neuerIndex = test::recordFile(
            store::INDEX_SATZ_LAENGE, {store::padRight("Arnika", store::INDEX_SCHLUESSEL_LAENGE)});
        u.schreiben("VELORIN_7_1.TMP", QByteArray::fromStdString(neueDaten));
        u.schreiben("VELORIN_7_2.TMP", QByteArray::fromStdString(neuerIndex));
        u.schreiben("VELORIN.JNL", QByteArray::fromStdString(maintenance::journalText(
                                       {{"DATV3.BAK", "VELORIN_7_3.TMP"},
                                        {"DATV3.MED", "DATV3.BAK"},
                                        {"DATV3.IND", "INDV3.BAK"},
                                        {"VELORIN_7_1.TMP", "DATV3.MED"},
                                        {"VELORIN_7_2.TMP", "DATV3.IND"}},
                                       {{"VELORIN_7_1.TMP", neueDaten.size()},
                                        {"VELORIN_7_2.TMP", neuerIndex.size()}})));
        QStringList dateienBeimMelden;
        u.services.beimMelden = [&] {
            dateienBeimMelden = QDir(u.daten.path()).entryList(QDir::Files);
        };
        platform::MessageBoxResponder responder({store::kOk, store::kOk});
        u.form1().Form_Load();
        QCOMPARE(responder.shown().size(), std::size_t(1));
        QCOMPARE(responder.shown()[0].text,
                 QString("Eine unterbrochene Dateiumstellung wurde abgeschlossen: DATV3.BAK, "
                         "DATV3.MED, DATV3.IND, INDV3.BAK"));
        QCOMPARE(responder.shown()[0].icon, QMessageBox::Warning);
        // Nothing of the start had been read or written yet.
        QVERIFY(!dateienBeimMelden.contains("TCM_STAT.UPD"));
        QVERIFY(QFile::exists(u.datei("TCM_STAT.UPD")));
        QVERIFY(!QFile::exists(u.datei("VELORIN.JNL")));
        QCOMPARE(QFile(u.datei("DATV3.BAK")).size(), qint64(alteDaten.size()));
        QCOMPARE(QFile(u.datei("DATV3.MED")).size(), qint64(neueDaten.size()));
        QCOMPARE(QFile(u.datei("INDV3.BAK")).size(), qint64(alterIndex.size()));
    }
};

QTEST_MAIN(SortCommandsTest)
#include "sort_commands_test.moc"

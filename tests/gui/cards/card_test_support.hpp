// What the record-card window tests share: the program on a fresh demo library, started, and
// a record of a kind and set shown on the card.
#pragma once

#include "app/switching.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_page2_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/search/search_window.hpp"
#include "platform/message_box.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/text.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QDir>
#include <QLineEdit>

#include <QTest>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace velorin::test {

struct Kartenumgebung {
    Umgebung u;
    cards::ui::Form3& form3 = u.windows.karten().form3();
    cards::ui::Form4& form4 = u.windows.karten().form4();
    bool bereit = false;

    Kartenumgebung() {
        bereit = u.demoBibliothek();
        // Without its library the start would wait on its missing-file warning.
        if (bereit) u.windows.starten();
    }

    // Opens kind n of a set for editing and shows the record found by the name's beginning on
    // page 1.
    bool zeigen(std::int16_t dbArt, const char* name, std::int16_t tcmOption = 1,
                std::int16_t familie = 0) {
        store::Database& db = u.program.db;
        db.TCM_OPTION = tcmOption;
        db.DB_FAMILIE = familie;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = store::kKeineArt;
        app::Switching(u.windows.verbund(), u.windows.schaltFenster()).oeffnen(dbArt, false);
        db.SUCH_NAME = name;
        u.windows.verbund().ablauf().BEGRIFF_FINDEN();
        if (db.NAME_GEFUNDEN != 1) return false;
        u.windows.kartenSchrittAusfuehrer().karteZeigen(
            dbArt == store::kKrankheiten ? store::Karte::Krankheitskarte : store::Karte::Seite1);
        return QTest::qWaitForWindowExposed(&form3);
    }

    // The search screen opened from the main menu, the term typed into its first box and
    // "&Suchen" pressed; true when page 1 then shows the first hit.
    bool schrittSuche(const char* begriff) {
        u.form1().menuAction("mEntw")->trigger();
        search::ui::Form5& form5 = u.windows.form5();
        if (!QTest::qWaitForWindowActive(&form5)) return false;
        auto* term = form5.findChild<QLineEdit*>("Text1");
        QTest::mouseClick(term, Qt::LeftButton);
        QTest::keyClicks(term, begriff);
        suchen();
        return QTest::qWaitFor([this] { return form3.isVisible(); });
    }
    // "&Suchen" of the search screen.
    void suchen() {
        QTest::mouseClick(u.windows.form5().findChild<platform::SSCommand*>("Command2"),
                          Qt::LeftButton);
    }

    // The files of the data folder whose names fit the pattern, with their bytes.
    std::map<QString, QByteArray> dateien(const QString& muster = "*") const {
        std::map<QString, QByteArray> out;
        for (const QString& name : QDir(u.daten.path()).entryList({muster}, QDir::Files)) {
            QFile f(u.datei(name));
            if (f.open(QIODevice::ReadOnly)) out[name] = f.readAll();
        }
        return out;
    }

    static QString text(platform::RichTextField* box) {
        return QString::fromStdString(store::cp1252ToUtf8(box->text()));
    }

    // Types into a field of page 1 and leaves it, as the user does.
    void tippen(int box, const QString& text, bool ersetzen) {
        form3.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form3));
        form3.box(box)->setFocus();
        if (ersetzen) form3.box(box)->setText("");
        form3.box(box)->setSelStart(0);
        QTest::keyClicks(form3.box(box), text);
        form3.box(box == 1 ? 2 : 1)->setFocus();
    }

    // The drug on page 1 edited so that a "Ja" to saving it asks to overwrite another drug:
    // "GEAENDERT " typed into field 7 and another live drug's name over its own. The name.
    QString aufNamensvetterAendern() {
        const QString name = text(form3.box(1)).trimmed() == "Kamille" ? "Baldrian" : "Kamille";
        tippen(7, "GEAENDERT ", false);
        tippen(1, name, true);
        return name;
    }

    // The first way a step did not keep the card edited by aufNamensvetterAendern, its
    // questions answered up to "Nein" to overwriting that namesake (the antworten-th message):
    // a message after it, other windows shown than before, the card without its edits or
    // their change flags, the program left busy. Empty when the card was kept.
    QString nichtBehalten(const std::vector<platform::ShownMessage>& gezeigt, std::size_t antworten,
                          const QString& name, const QStringList& fenster) const {
        const QString ueberschreiben =
            "'" + name +
            QString::fromUtf8("' ist bereits ein eigener Datensatz - diesen Datensatz mit der "
                              "Karte überschreiben?");
        if (gezeigt.size() < antworten || gezeigt.at(antworten - 1).text != ueberschreiben)
            return "no overwrite question";
        // Nothing more is asked or said: the step went no further.
        if (gezeigt.size() != antworten) return "went on to: " + gezeigt.back().text;
        if (sichtbareFenster() != fenster) return "windows shown: " + sichtbareFenster().join(",");
        if (text(form3.box(1)) != name || !text(form3.box(7)).startsWith("GEAENDERT"))
            return "the card lost its edits";
        const store::Database& db = u.program.db;
        if (db.NAME_GEAENDERT != 1 || db.TEXT_GEAENDERT != 1) return "the flags were cleared";
        if (u.program.common.beschaeftigt()) return "left busy";
        return {};
    }
};

// The rows of a table of steps as the data of a Qt Test function, each a data row of its own,
// so that each runs as a call of its own under Qt Test's time limit per call: the column
// "zeile" holds the row's place in the table, "variante" the way the function checks it (a
// function's _data may add the rows of one table in more than one way). VELORIN_TABLE_ROWS
// keeps only the rows whose name holds its text. VELORIN_TABLE_PART "k/n" keeps the rows whose
// place gives the remainder k - 1 divided by n, so that ctest runs the table as n cases side by
// side; the test's functions without such a table then run in the first part alone
// (pruefenNurImErstenTeil from the test's init()).
inline std::set<QString>& zeilenFunktionen() {
    static std::set<QString> namen;
    return namen;
}
inline std::pair<int, int> tabellenTeil() {
    const QStringList t = qEnvironmentVariable("VELORIN_TABLE_PART").split('/');
    bool k = false, n = false;
    const int teil = t.size() == 2 ? t[0].toInt(&k) : 0;
    const int teile = t.size() == 2 ? t[1].toInt(&n) : 0;
    if (!k || !n || teil < 1 || teil > teile) return {1, 1};
    return {teil, teile};
}
template <class Zeile>
void zeilenAnlegen(const std::vector<Zeile>& zeilen, int variante = 0, const QString& vorsatz = {},
                   const std::function<bool(const Zeile&)>& gilt = {}) {
    // The columns with the function's first rows.
    if (zeilenFunktionen().insert(QString::fromLatin1(QTest::currentTestFunction())).second) {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("variante");
    }
    const QString nur = qEnvironmentVariable("VELORIN_TABLE_ROWS");
    const auto [teil, teile] = tabellenTeil();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const QString name = vorsatz + QString(zeilen[i].name);
        if (static_cast<int>(i % static_cast<std::size_t>(teile)) != teil - 1) continue;
        if (gilt && !gilt(zeilen[i])) continue;
        if (nur.isEmpty() || name.contains(nur))
            QTest::newRow(qPrintable(name)) << static_cast<int>(i) << variante;
    }
}
// Checks the table's row the current data row names; a failure says what went wrong.
template <class Zeile>
void zeilePruefen(const std::vector<Zeile>& zeilen, QString (*pruefung)(const Zeile&)) {
    if (!QTest::currentDataTag()) QSKIP("no row of the table picked");
    QFETCH(int, zeile);
    const QString was = pruefung(zeilen.at(static_cast<std::size_t>(zeile)));
    QVERIFY2(was.isEmpty(), qPrintable(was));
}
// Skips a function without a table of steps in every part but the first.
inline void pruefenNurImErstenTeil() {
    if (tabellenTeil().first == 1) return;
    if (!zeilenFunktionen().contains(QString::fromLatin1(QTest::currentTestFunction())))
        QSKIP("runs in the first part of the table");
}

} // namespace velorin::test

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
#include "store/program_state.hpp"
#include "store/text.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QDir>
#include <QLineEdit>

#include <QTest>

#include <map>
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
        db.setzeArt(store::schreibrecht, store::kKeineArt);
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
        if (u.program.common.BESCHAEFTIGT) return "left busy";
        return {};
    }
};

// Runs a check over every row of a table of steps; the rows that failed, each by its name with
// what went wrong.
template <class Zeile>
QStringList ueberAlleZeilen(const std::vector<Zeile>& zeilen, QString (*pruefung)(const Zeile&)) {
    QStringList fehler;
    for (const Zeile& z : zeilen)
        if (const QString was = pruefung(z); !was.isEmpty()) fehler << QString(z.name) + ": " + was;
    return fehler;
}

} // namespace velorin::test

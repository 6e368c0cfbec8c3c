// The program's windows on a fresh copy of the demo library, driven as the user drives them:
// menu commands, the picker, typing into the cards' boxes, the patient card's look-ups, every
// message box answered by its text and noted.
#pragma once

#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_page2_window.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "gui/maintenance/convert_window.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "platform/picture_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "support/demo_library_copy.hpp"
#include "support/random_walk_model.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

namespace velorin::test {

inline QString text(const platform::RichTextField* box) {
    return QString::fromStdString(store::cp1252ToUtf8(box->text()));
}

struct Fensterlauf : QObject {
    Umgebung u;
    store::Database& db = u.program.db;
    cards::ui::Form2& form2 = u.windows.form2();
    cards::ui::Form3& form3 = u.windows.karten().form3();
    cards::ui::Form4& form4 = u.windows.karten().form4();
    cards::ui::Form18& form18 = u.windows.form18();
    maintenance::ui::Form19& form19 = u.windows.form19();
    patients::ui::Form9& kartei = u.windows.form9();
    QTimer wache;
    // How a message is answered, by its text: a button's caption, or "Enter" for the key; the
    // messages shown.
    std::function<QString(const QString&)> antwort;
    QStringList meldungen;
    // The patient pick of a prescription, once: what the user does on the card in pick mode.
    // Without it the patient shown is taken.
    std::function<void()> auswahl;

    // vorStart runs on the data folder before the program starts.
    explicit Fensterlauf(const std::function<void(Umgebung&)>& vorStart = {}) {
        for (const char* t : Umgebung::kLeereTexte)
            QFile::remove(u.datei(t));
        kopieren(demoVorlage().path(), u.daten.path());
        if (vorStart) vorStart(u);
        u.windows.starten();
        connect(&wache, &QTimer::timeout, this, &Fensterlauf::wachen);
        wache.start(5);
    }
    ~Fensterlauf() override {
        while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->done(0);
    }

    void wachen() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            // The patient pick of a prescription: the user's own, or the patient shown.
            if (kartei.isVisible() && kartei.auswahlModus() && kartei.SSCommand[1]->isVisible()) {
                if (auswahl)
                    std::exchange(auswahl, nullptr)();
                else
                    QTest::mouseClick(kartei.SSCommand[1], Qt::LeftButton);
            }
            return;
        }
        meldungen << box->text();
        const QString knopf = antwort ? antwort(box->text()) : QString("OK");
        if (knopf == "Enter") {
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == knopf) {
                b->click();
                return;
            }
        box->done(0);
    }

    void befehl(const char* name) { u.form1().menuAction(name)->trigger(); }
    void toolbox(const char* name) {
        emit u.form1().menuAction("mTool")->menu()->aboutToShow();
        u.form1().menuAction(name)->trigger();
    }
    static void loslassen(QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
    }
    bool aktivieren(QWidget* fenster) {
        fenster->activateWindow();
        return QTest::qWaitForWindowActive(fenster, 2000);
    }
    // Types into a box of a card window at its start or its end (replacing it where asked),
    // then leaves the box for another of the window's boxes, or stays in it.
    enum Stelle { Anfang, Ende, Ersetzen };
    void tippenIn(platform::RichTextField* box, const QString& t, Stelle stelle, bool verlassen,
                  platform::RichTextField* danach) {
        aktivieren(box->window());
        box->setFocus();
        (void)QTest::qWaitFor([box] { return box->hasFocus(); }, 2000);
        if (stelle == Ersetzen) box->setText("");
        box->setSelStart(stelle == Ende ? box->length() : 0);
        tastenTippen(box, t);
        if (verlassen) {
            danach->setFocus();
            (void)QTest::qWaitFor([danach] { return danach->hasFocus(); }, 2000);
        }
    }
    // Types at the start of a box of page 1 (replacing it where asked) and leaves the box.
    void tippen(int nr, const QString& t, bool ersetzen = false) {
        tippenIn(form3.box(nr), t, ersetzen ? Ersetzen : Anfang, true, form3.box(nr == 1 ? 2 : 1));
    }
    QString name() const { return text(form3.box(1)).trimmed(); }
    QString krankheitsName() const {
        return QString::fromStdString(store::cp1252ToUtf8(form18.box(1))).trimmed();
    }
    // The name typed into the shown picker and Enter.
    bool waehlen(const QString& name) {
        if (!QTest::qWaitForWindowExposed(&form2)) return false;
        aktivieren(&form2);
        form2.Text1->setFocus();
        form2.Text1->clear();
        tastenTippen(form2.Text1, name);
        QTest::keyClick(form2.Text1, Qt::Key_Return);
        return true;
    }
    // The patient card opened from the main menu, which closes the cards: opened first where
    // a look-up from it is to meet a card.
    bool karteiOeffnen() {
        befehl("mKart");
        return QTest::qWaitForWindowActive(&kartei);
    }
    // A word of the patient card's notes marked and looked up in a kind ("mVollinfoKra" and
    // its siblings of the notes' menu); the card the record goes on shown.
    void karteiNachschlagen(const QString& wort, const char* eintrag) {
        if (!kartei.isVisible()) karteiOeffnen();
        aktivieren(&kartei);
        const std::string notiz = store::utf8ToCp1252((" " + wort).toStdString());
        kartei.RichTextBox1->setText(notiz);
        kartei.RichTextBox1->setFocus();
        kartei.RichTextBox1->select(1, static_cast<int>(notiz.size()) - 1);
        emit kartei.RichTextBox1->mouseUp(Qt::LeftButton, 0, 0);
        kartei.mBearbeit->entry(eintrag)->trigger();
        QCoreApplication::processEvents();
    }
    // The visible command button of a window by its caption (access key and case aside);
    // pressed with the mouse, false where the window shows none.
    static platform::SSCommand* knopf(QWidget* fenster, const QString& caption) {
        for (auto* k : fenster->findChildren<platform::SSCommand*>())
            if (k->isVisible() &&
                k->caption().remove('&').trimmed().compare(caption, Qt::CaseInsensitive) == 0)
                return k;
        return nullptr;
    }
    bool klicken(QWidget* fenster, const QString& caption) {
        platform::SSCommand* k = knopf(fenster, caption);
        if (!k) return false;
        QTest::mouseClick(k, Qt::LeftButton);
        QCoreApplication::processEvents();
        return true;
    }
    // Whether a message shown began with the text.
    bool meldete(const QString& beginn) const {
        return std::any_of(meldungen.begin(), meldungen.end(),
                           [&](const QString& m) { return m.startsWith(beginn); });
    }
};

} // namespace velorin::test

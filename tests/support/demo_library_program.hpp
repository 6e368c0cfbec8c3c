// The program on a fresh demo library, started as the user starts it (AYURVEDA set, the first
// start's), for the window tests that need its cards, patients and texts.
#pragma once

#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/text.hpp"
#include "support/window_environment.hpp"

#include <QAction>
#include <QTest>

#include <functional>

namespace velorin::test {

struct DemoProgramm {
    Umgebung u;
    cards::ui::Form2& form2 = u.windows.form2();
    cards::ui::Form18& form18 = u.windows.form18();
    bool bereit = false;

    // vorStart runs on the data folder before the program starts.
    explicit DemoProgramm(const std::function<void(Umgebung&)>& vorStart = {}) {
        bereit = u.demoBibliothek();
        if (vorStart) vorStart(u);
        u.windows.starten();
    }

    void befehl(const char* name) { u.form1().menuAction(name)->trigger(); }

    // "Kartei" on the first card, switched to its invoice view; nothing when the window does
    // not come up.
    patients::ui::Form9* rechnungsansicht() {
        befehl("mKart");
        patients::ui::Form9& karte = u.windows.form9();
        if (!QTest::qWaitForWindowActive(&karte)) return nullptr;
        QTest::mouseClick(karte.SSCommand[7], Qt::LeftButton);
        return &karte;
    }

    // Types into the picker's entry and presses Enter there.
    void eingeben(const QString& text) {
        QTest::keyClicks(form2.Text1, text);
        QTest::keyClick(form2.Text1, Qt::Key_Return);
    }

    // A disease opened by the picker, as the user opens it; true when the card shows.
    bool krankheitOeffnen(const QString& name) {
        befehl("mKrankBearb");
        eingeben(name);
        return QTest::qWaitFor([this] { return form18.isVisible(); });
    }

    static std::string cp1252(const QString& text) {
        return store::utf8ToCp1252(text.toStdString());
    }
};

} // namespace velorin::test

// The printer choice answered by its last row, "PDF-Datei", once it shows: the next print
// goes into the file pdf. vorschlag, when given, receives the file the choice proposed. With
// gesehen the answer waits (up to ten seconds) until the choice is on the screen, the active
// window and holds the focus, as the user sees it before clicking, and records which of these
// it was.
#pragma once

#include "gui/print/printer_choice_window.hpp"
#include "platform/threed_controls.hpp"

#include <QApplication>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace velorin::test {

struct WahlGesehen {
    bool beantwortet = false;
    bool freigelegt = false; // on the screen (mapped)
    bool aktiv = false;      // the active window
    bool fokus = false;      // the focus in it
    WId fenster = 0;         // its native window
};

inline void pdfZeileWaehlen(print::ui::Form11& wahl, const QString& pdf,
                            QString* vorschlag = nullptr, WahlGesehen* gesehen = nullptr) {
    wahl.setDateiFrage([pdf, vorschlag](const QString& v) {
        if (vorschlag) *vorschlag = v;
        return pdf;
    });
    // Answered once it shows: a command may ask its questions and picks before its choice. One
    // that never shows is given up after a minute.
    auto* warten = new QTimer(&wahl);
    const QDeadlineTimer frist(60000);
    auto gezeigt = std::make_shared<QDeadlineTimer>(QDeadlineTimer::Forever);
    QObject::connect(warten, &QTimer::timeout, &wahl, [&wahl, warten, frist, gesehen, gezeigt] {
        if (!wahl.isVisible()) {
            if (frist.hasExpired()) warten->deleteLater();
            return;
        }
        if (gesehen) {
            if (gezeigt->isForever()) *gezeigt = QDeadlineTimer(10000);
            gesehen->freigelegt = wahl.windowHandle() && wahl.windowHandle()->isExposed();
            gesehen->aktiv = QApplication::activeWindow() == &wahl;
            gesehen->fokus = wahl.isAncestorOf(QApplication::focusWidget());
            if (!(gesehen->freigelegt && gesehen->aktiv && gesehen->fokus) &&
                !gezeigt->hasExpired())
                return;
            gesehen->beantwortet = true;
            gesehen->fenster = wahl.windowHandle() ? wahl.windowHandle()->winId() : 0;
        }
        warten->stop();
        warten->deleteLater();
        auto* liste = wahl.findChild<QListWidget*>("List1");
        QListWidgetItem* zeile = liste->item(liste->count() - 1);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(zeile).center());
        QTest::mouseClick(wahl.findChild<platform::SSCommand*>("SSCommand2"), Qt::LeftButton);
    });
    warten->start(10);
}

} // namespace velorin::test

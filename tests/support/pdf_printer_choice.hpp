// The printer choice answered by its last row, "PDF-Datei", once it shows: the next print
// goes into the file pdf. vorschlag, when given, receives the file the choice proposed.
#pragma once

#include "gui/print/printer_choice_window.hpp"
#include "platform/threed_controls.hpp"

#include <QDeadlineTimer>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QTimer>

namespace velorin::test {

inline void pdfZeileWaehlen(print::ui::Form11& wahl, const QString& pdf,
                            QString* vorschlag = nullptr) {
    wahl.setDateiFrage([pdf, vorschlag](const QString& v) {
        if (vorschlag) *vorschlag = v;
        return pdf;
    });
    // Answered once it shows: a command may ask its questions and picks before its choice. One
    // that never shows is given up after a minute.
    auto* warten = new QTimer(&wahl);
    const QDeadlineTimer frist(60000);
    QObject::connect(warten, &QTimer::timeout, &wahl, [&wahl, warten, frist] {
        if (!wahl.isVisible()) {
            if (frist.hasExpired()) warten->deleteLater();
            return;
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

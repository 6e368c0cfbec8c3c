// The printer choice answered by its last row, "PDF-Datei", as soon as it shows: the next print
// goes into the file pdf.
#pragma once

#include "gui/print/printer_choice_window.hpp"
#include "platform/threed_controls.hpp"

#include <QListWidget>
#include <QString>
#include <QTest>
#include <QTimer>

namespace velorin::test {

inline void pdfZeileWaehlen(print::ui::Form11& wahl, const QString& pdf) {
    wahl.setDateiFrage([pdf](const QString&) { return pdf; });
    QTimer::singleShot(0, &wahl, [&wahl] {
        auto* liste = wahl.findChild<QListWidget*>("List1");
        QListWidgetItem* zeile = liste->item(liste->count() - 1);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(zeile).center());
        QTest::mouseClick(wahl.findChild<platform::SSCommand*>("SSCommand2"), Qt::LeftButton);
    });
}

} // namespace velorin::test

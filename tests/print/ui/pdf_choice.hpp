// What the print tests of the windows share: the printer choice answered on its PDF row, so
// that the next print goes into a PDF file.
#pragma once

#include "platform/threed_controls.hpp"
#include "print/ui/form11.hpp"

#include <QListWidget>
#include <QString>
#include <QTest>
#include <QTimer>

namespace velorin::test {

// When the printer choice next opens, the PDF row is clicked and confirmed; the output goes
// into the file pdf.
inline void pdfWaehlen(print::ui::Form11& wahl, const QString& pdf) {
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

// Popup menus at the mouse with captions set as they open, and the plain-text clipboard.
#include "platform/clipboard.hpp"
#include "platform/popup_menu.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace velorin::platform;

namespace {

// Opens the menu at the mouse and runs `whileOpen` while it shows; a menu still open after
// that is closed.
QAction* openAndDo(PopupMenu& menu, std::function<void()> whileOpen) {
    QTimer::singleShot(0, &menu, [&menu, whileOpen] {
        whileOpen();
        if (menu.isVisible()) menu.close();
    });
    return menu.popupAtMouse();
}

} // namespace

class MenuClipboardTest : public QObject {
    Q_OBJECT
  private slots:
    // The window sets the captions each time the menu opens, before the entries show; the menu
    // opens at the mouse, skips disabled entries and returns the chosen one after its
    // triggered().
    void captionsSetAsTheMenuOpens() {
        QWidget card;
        card.resize(600, 400);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));

        PopupMenu mInfo("mInfo", "Info", &card);
        QAction* mDatKopier = mInfo.addEntry("mDatKopier");
        QAction* mNurName = mInfo.addEntry("mNurName");
        PopupMenu* mInfoLaden = mInfo.addSubmenu("mInfoLaden");
        mInfoLaden->addEntry("mSuchRez");
        QCOMPARE(mInfo.entry("mSuchRez"), mInfoLaden->actions().at(0));
        QCOMPARE(mInfo.entry("mInfoLaden"), mInfoLaden->menuAction());
        QVERIFY(mInfo.entry("mKopier") == nullptr);

        int opened = 0;
        connect(&mInfo, &QMenu::aboutToShow, &mInfo, [&] {
            ++opened;
            mDatKopier->setText("&Rezeptur komplett in die Zwischenablage kopieren");
            mNurName->setText(
                QString("&Rezepturbez in die Zwischenablage kopieren (%1)").arg(opened));
            mInfo.entry("mInfoLaden")->setText("&Vollinformation zum markierten Text");
        });
        mDatKopier->setEnabled(false); // a drug: the copy entries are disabled
        QSignalSpy triggered(mNurName, &QAction::triggered);

        QCursor::setPos(card.mapToGlobal(QPoint(120, 80)));
        QStringList shown;
        QPoint at;
        QAction* chosen = openAndDo(mInfo, [&] {
            for (QAction* a : mInfo.actions())
                shown << a->text();
            at = mInfo.pos();
            QTest::keyClick(&mInfo, Qt::Key_Down); // past the disabled entry
            QTest::keyClick(&mInfo, Qt::Key_Return);
        });
        QCOMPARE(shown, (QStringList{"&Rezeptur komplett in die Zwischenablage kopieren",
                                     "&Rezepturbez in die Zwischenablage kopieren (1)",
                                     "&Vollinformation zum markierten Text"}));
        QCOMPARE(at, card.mapToGlobal(QPoint(120, 80)));
        QCOMPARE(chosen, mNurName);
        QCOMPARE(triggered.size(), 1);

        // Opened again: the captions are set anew; closed with Esc, nothing is chosen.
        chosen = openAndDo(mInfo, [&] {
            shown = {mNurName->text()};
            QTest::keyClick(&mInfo, Qt::Key_Escape);
        });
        QCOMPARE(shown, QStringList{"&Rezepturbez in die Zwischenablage kopieren (2)"});
        QVERIFY(chosen == nullptr);
        QCOMPARE(triggered.size(), 1);
    }

    // Text goes on the clipboard alone, line ends as given; a clipboard without text, such as
    // one holding only a picture, reads as no text.
    void plainTextClipboard() {
        QClipboard* clipboard = QApplication::clipboard();
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        clipboard->setImage(picture);
        QVERIFY(!clipboardText().has_value());

        putClipboardText("Melisse\r\n____\r\n\r\n  Blätter 20,0\r\n");
        QCOMPARE(clipboardText(),
                 std::optional<QString>("Melisse\r\n____\r\n\r\n  Blätter 20,0\r\n"));
        QVERIFY(!clipboard->mimeData()->hasImage());

        putClipboardText("");
        QCOMPARE(clipboardText(), std::optional<QString>(""));

        clipboard->clear();
        QVERIFY(!clipboardText().has_value());
    }
};

QTEST_MAIN(MenuClipboardTest)
#include "platform_menu_clipboard_test.moc"

// The long list box: its entries shown at once in their order, rows as wide as the widest entry
// wherever it stands, and its Click on a click and on every move of the keys.
#include "platform/list_box.hpp"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::vector<std::string>)

using namespace velorin::platform;

namespace {

// Windows-1252 entries with umlauts and "ß"; the widest stands in the middle, the last is
// narrow.
const std::vector<std::string> kEintraege = {
    "Becker", "Gro\xdf", "M\xfcller-Wei\xdfmann-Hohenzollern", "\xd6zdemir", "Ill"};

QFont schrift(const char* familie) {
    QFont font(familie);
    font.setPixelSize(12);
    return font;
}

QFont listFont() {
    return schrift("DejaVu Sans");
}

} // namespace

class ListBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void showsTheEntriesInTheirOrderNoneMarked() {
        LongListBox list;
        list.setEntries(kEintraege);
        list.setCurrentRow(1);
        list.setEntries({"Meier", "S\xe4nger"});
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.entry(1), std::string("S\xe4nger"));
        QCOMPARE(list.text(1), QString::fromUtf8("Sänger"));
        QCOMPARE(list.currentRow(), -1);
        QVERIFY(list.selectionModel()->selectedIndexes().isEmpty());
        list.setEntries({});
        QCOMPARE(list.count(), 0);
    }

    // The rows are laid out from one row's size, yet as wide and high as a list box that
    // measures every row makes them: it scrolls sideways as far, for the widest entry. A new
    // font measures again: in a fixed-pitch one the many narrow letters are the wider entry.
    void rowsAreAsWideAsTheWidestEntry_data() {
        QTest::addColumn<std::vector<std::string>>("eintraege");
        QTest::addColumn<QString>("familie");
        QTest::addColumn<QString>("neueFamilie");
        QTest::newRow("names") << kEintraege << "DejaVu Sans" << QString();
        const std::vector<std::string> breitOderLang = {std::string(14, 'W'), std::string(30, 'i'),
                                                        "Ab"};
        QTest::newRow("new font") << breitOderLang << "DejaVu Sans"
                                  << "DejaVu Sans Mono";
    }
    void rowsAreAsWideAsTheWidestEntry() {
        QFETCH(std::vector<std::string>, eintraege);
        QFETCH(QString, familie);
        QFETCH(QString, neueFamilie);
        LongListBox list;
        QListWidget measured;
        const auto beide = [&](auto tun) {
            tun(static_cast<QListView&>(list));
            tun(static_cast<QListView&>(measured));
        };
        beide([&](QListView& view) {
            view.setFont(schrift(familie.toLatin1().constData()));
            view.resize(120, 80);
            view.show();
        });
        list.setEntries(eintraege);
        for (const std::string& e : eintraege)
            measured.addItem(QString::fromLatin1(e.c_str()));
        QVERIFY(QTest::qWaitForWindowExposed(&list) && QTest::qWaitForWindowExposed(&measured));
        QApplication::processEvents();
        if (!neueFamilie.isEmpty()) {
            QCOMPARE(list.horizontalScrollBar()->maximum(),
                     measured.horizontalScrollBar()->maximum());
            beide([&](QListView& view) {
                view.setFont(schrift(neueFamilie.toLatin1().constData()));
            });
            QApplication::processEvents();
        }
        const int last = static_cast<int>(eintraege.size()) - 1;
        QVERIFY(measured.horizontalScrollBar()->maximum() > 0);
        QCOMPARE(list.horizontalScrollBar()->maximum(), measured.horizontalScrollBar()->maximum());
        QCOMPARE(list.rowRect(last).height(),
                 measured.visualItemRect(measured.item(last)).height());
        QCOMPARE(list.verticalScrollBar()->maximum(), measured.verticalScrollBar()->maximum());
    }

    void clickFiresOnEveryMoveOfTheKeys_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("fired"); // the row the Click names, -1 for none
        QTest::newRow("End") << 1 << int(Qt::Key_End) << 4;
        QTest::newRow("Home") << 3 << int(Qt::Key_Home) << 0;
        QTest::newRow("Down") << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("Up at the top") << 0 << int(Qt::Key_Up) << -1;
        QTest::newRow("End at the end") << 4 << int(Qt::Key_End) << -1;
        QTest::newRow("typed letter") << 0 << int(Qt::Key_I) << 4;
    }
    void clickFiresOnEveryMoveOfTheKeys() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, fired);
        LongListBox list;
        shown(list);
        QSignalSpy click(&list, &LongListBox::click);
        list.setCurrentRow(from);
        QCOMPARE(list.currentRow(), from);
        QCOMPARE(click.count(), 0); // a marking the program sets fires nothing
        QTest::keyClick(&list, Qt::Key(key));
        QCOMPARE(click.count(), fired < 0 ? 0 : 1);
        if (fired >= 0) QCOMPARE(click.at(0).at(0).toInt(), fired);
        QCOMPARE(list.currentRow(), fired < 0 ? from : fired);
    }

    // A double click as the window system delivers it: a click, then the second press as a
    // double click.
    void clickAndDoubleClickOfTheMouse() {
        LongListBox list;
        shown(list);
        QSignalSpy click(&list, &LongListBox::click);
        QSignalSpy doubleClick(&list, &LongListBox::doubleClick);
        const QPoint zeile1 = list.rowRect(1).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, zeile1);
        QMouseEvent zweiter(QEvent::MouseButtonDblClick, zeile1,
                            list.viewport()->mapToGlobal(zeile1), Qt::LeftButton, Qt::LeftButton,
                            {});
        QApplication::sendEvent(list.viewport(), &zweiter);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, zeile1);
        QCOMPARE(click.count(), 1);
        QCOMPARE(click.at(0).at(0).toInt(), 1);
        QCOMPARE(doubleClick.count(), 1);
        QCOMPARE(doubleClick.at(0).at(0).toInt(), 1);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.rowRect(3).center(), 500);
        QCOMPARE(click.count(), 2);
        QCOMPARE(click.at(1).at(0).toInt(), 3);
        QCOMPARE(list.currentRow(), 3);
        QCOMPARE(doubleClick.count(), 1);
    }

  private:
    static void shown(LongListBox& list) {
        list.setFont(listFont());
        list.resize(200, 120);
        list.setEntries(kEintraege);
        list.show();
        QVERIFY(QTest::qWaitForWindowActive(&list));
    }
};

QTEST_MAIN(ListBoxTest)
#include "platform_list_box_test.moc"

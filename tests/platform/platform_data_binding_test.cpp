// The navigator bar and the bound boxes on a patient table: the arrows move the binding and
// report the release afterwards, the boxes follow the current row, and every change of their
// text after a fill, typed or set by the program, is written by the next move.
#include "platform/bound_widgets.hpp"
#include "platform/data_navigator.hpp"
#include "platform/design_units.hpp"
#include "platform/rich_text_field.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace velorin;
using namespace velorin::platform;
using store::TableBinding;
namespace karteiSpalten = store::karteiSpalten;

namespace {

// A patient table with the cards Abel, Bauer and Claus, bound exclusively.
struct Table : test::DiensteMitCommon {
    // The table file lives in this temporary folder, which goes away with the fixture, so each
    // test starts from a fresh file. Members are built in declaration order, so dir and log exist
    // before the binding uses them and outlive it.
    QTemporaryDir dir;
    store::TableFileLog log;
    // The binding takes the common services from the fixture's base and writes to log, which is
    // why both are declared above it.
    TableBinding binding{common, log};
    // Holds each action code passed to onValidate, in order. The arrow tests compare it against
    // the one action a click should report.
    std::vector<int> validations;

    Table() {
        binding.open(dir.filePath("VELPAT.sqlite").toStdString(), store::kKartei,
                     TableBinding::Sharing::Exclusive);
        // Each card is added, named and written with update. The binding therefore walks them as
        // Abel, Bauer, Claus; the arrow rows expect kFirst to land on Abel and kLast on Claus.
        for (const char* name : {"Abel", "Bauer", "Claus"}) {
            binding.addNew();
            binding.setValue(karteiSpalten::name, name);
            binding.update();
        }
        // Every test starts on Abel. The release test checks that nothing moved away from it.
        binding.moveFirst();
        // The handler is installed only after the cards are filled, so the setup's own moves are
        // not logged. It answers GoOn, so every move goes ahead.
        binding.onValidate = [this](int action) {
            validations.push_back(action);
            return TableBinding::ValidateAnswer::GoOn;
        };
    }

    // Compares positions as plain strings, with "<end>" standing for a binding past the last row.
    QString at() const {
        return binding.eof() ? "<end>" : QString::fromStdString(binding.value(karteiSpalten::name));
    }
};

QPoint centre(const DataNavigator& bar, DataNavigator::Arrow arrow) {
    return bar.arrowRect(arrow).center();
}

} // namespace

class DataBindingTest : public QObject {
    Q_OBJECT
  private slots:
    // Columns: the NextAtLast rule, the starting card, the arrow clicked, the expected card and
    // the action that onValidate should receive. With Stay, Next on Claus stays there and reports
    // kMoveLast instead of kMoveNext. With ReachEnd it reports kMoveNext and at() reads "<end>".
    void arrowsMoveTheBinding_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("action");
        const int stay = int(DataNavigator::NextAtLast::Stay);
        const int reach = int(DataNavigator::NextAtLast::ReachEnd);
        QTest::newRow("first") << reach << "Claus" << int(DataNavigator::kFirst) << "Abel"
                               << int(TableBinding::kMoveFirst);
        QTest::newRow("previous") << reach << "Bauer" << int(DataNavigator::kPrevious) << "Abel"
                                  << int(TableBinding::kMovePrevious);
        // Previous on the first card stays on Abel and still reports kMovePrevious.
        QTest::newRow("previous on the first") << reach << "Abel" << int(DataNavigator::kPrevious)
                                               << "Abel" << int(TableBinding::kMovePrevious);
        QTest::newRow("next") << stay << "Abel" << int(DataNavigator::kNext) << "Bauer"
                              << int(TableBinding::kMoveNext);
        QTest::newRow("next on the last, reaching the end")
            << reach << "Claus" << int(DataNavigator::kNext) << "<end>"
            << int(TableBinding::kMoveNext);
        QTest::newRow("next on the last, staying") << stay << "Claus" << int(DataNavigator::kNext)
                                                   << "Claus" << int(TableBinding::kMoveLast);
        QTest::newRow("last") << reach << "Abel" << int(DataNavigator::kLast) << "Claus"
                              << int(TableBinding::kMoveLast);
    }

    void arrowsMoveTheBinding() {
        QFETCH(int, rule);
        QFETCH(QString, from);
        QFETCH(int, arrow);
        QFETCH(QString, to);
        QFETCH(int, action);

        Table t;
        // Positions the binding on the row's starting card before the bar is attached.
        t.binding.findFirst(karteiSpalten::name, from.toStdString());
        DataNavigator bar;
        bar.resize(240, 24);
        bar.setBinding(&t.binding.navigation());
        bar.setNextAtLast(DataNavigator::NextAtLast(rule));
        // The release is reported after the move.
        QStringList atRelease;
        // Records the position when mouseUp fires. The check that atRelease equals to shows that
        // the move had already happened by then.
        connect(&bar, &DataNavigator::mouseUp, &bar,
                [&](Qt::MouseButton, int, int) { atRelease << t.at(); });
        // Drops whatever the positioning reported, so only the click's actions are compared.
        t.validations.clear();

        QTest::mouseClick(&bar, Qt::LeftButton, {}, centre(bar, DataNavigator::Arrow(arrow)));
        QCOMPARE(t.at(), to);
        QCOMPARE(t.validations, std::vector<int>{action});
        QCOMPARE(atRelease, QStringList{to});
    }

    // The press is on Next but the release is over the caption. The binding stays on Abel, yet
    // mouseUp is still emitted once, carrying the release x of 120 as its second argument.
    void aReleaseAwayFromTheArrowPressedMovesNothing() {
        Table t;
        DataNavigator bar;
        bar.resize(240, 24);
        bar.setBinding(&t.binding.navigation());
        QSignalSpy ups(&bar, &DataNavigator::mouseUp);
        QTest::mousePress(&bar, Qt::LeftButton, {}, centre(bar, DataNavigator::kNext));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(120, 12)); // over the caption
        QCOMPARE(t.at(), QString("Abel"));
        QCOMPARE(ups.count(), 1);
        QCOMPARE(ups.at(0).at(1).toInt(), 120);
    }

    void captionAndColours() {
        DataNavigator bar;
        bar.resize(240, 24);
        bar.setCaption("    DATENBANK");
        bar.setBackColor(0x808000);
        bar.setForeColor(0x800000);
        QCOMPARE(bar.caption(), QString("    DATENBANK"));
        const QImage img = bar.grab().toImage();
        // Back colours are given as &HBBGGRR, so 0x808000 is teal. A pixel near the top middle of
        // the bar shows it.
        QCOMPARE(img.pixelColor(bar.width() / 2, 1), colorFromBgr(0x808000));
        QVERIFY(bar.arrowRect(DataNavigator::kPrevious).right() < 120);
        QVERIFY(bar.arrowRect(DataNavigator::kNext).left() > 120);
    }

    // The first name and long text are set on Abel, then moveFirst runs before any box is bound.
    // The boxes therefore first fill from a row holding these values.
    void boxesFollowTheCurrentRow() {
        Table t;
        t.binding.setValue(karteiSpalten::vorname, "Anna");
        t.binding.setValue(karteiSpalten::textkart, "Kamille\r\nTee");
        t.binding.moveFirst();

        QLineEdit text1, text2;
        RichTextField notes(RichTextField::Kind::LongText);
        QLabel label13;
        label13.setText("<b>alt</b>");
        // Binding a box fills it at once from the current row, as the checks right after the binds
        // show.
        BoundWidgets link(t.binding.eingaben());
        link.bind(&text1, karteiSpalten::name);
        link.bind(&text2, karteiSpalten::vorname);
        link.bind(&notes, karteiSpalten::textkart);
        // A label bound to the same column as text2 shows the same value, and its old rich text is
        // replaced.
        link.bind(&label13, karteiSpalten::vorname);
        QCOMPARE(text1.text(), QString("Abel"));
        QCOMPARE(label13.text(), QString("Anna"));
        QCOMPARE(notes.text(), std::string("Kamille\r\nTee"));

        // Bauer has no first name or long text, so all three of those boxes show empty.
        t.binding.moveNext();
        QCOMPARE(text1.text(), QString("Bauer"));
        QCOMPARE(text2.text(), QString()); // NULL shows as ""
        QCOMPARE(label13.text(), QString());
        QCOMPARE(notes.text(), std::string());
        // Filling is no change.
        for (int c : {karteiSpalten::name, karteiSpalten::vorname, karteiSpalten::textkart})
            QVERIFY(!t.binding.changed(c));
        // Leaving and coming back wrote nothing: the empty first name is still NULL.
        t.binding.moveNext();
        t.binding.movePrevious();
        QCOMPARE(text1.text(), QString("Bauer"));
        // The empty first-name box was not written as "", so field still reports NULL.
        QVERIFY(t.binding.field(karteiSpalten::vorname) == std::nullopt);
    }

    void changesOfTheBoxesAreWrittenByTheNextMove() {
        Table t;
        QLineEdit text1, text2;
        RichTextField notes(RichTextField::Kind::LongText);
        QLabel label13;
        BoundWidgets link(t.binding.eingaben());
        link.bind(&text1, karteiSpalten::name);
        link.bind(&text2, karteiSpalten::vorname);
        link.bind(&notes, karteiSpalten::textkart);
        link.bind(&label13, karteiSpalten::vorname);

        // Typed, set by the program, typed back to the stored text.
        text1.setFocus();
        // Setting the text puts the cursor at its end, so the typed "e" turns Abel into Abele.
        QTest::keyClicks(&text1, "e");
        QVERIFY(t.binding.changed(karteiSpalten::name));
        // The notes field takes CP1252 bytes. It was empty, so the inserted text becomes its whole
        // content and marks the long text as changed.
        notes.setSelText(store::utf8ToCp1252("Rechnung vom 12.03.25 über 50 €"));
        QVERIFY(t.binding.changed(karteiSpalten::textkart));
        text2.setText("Anna");
        text2.setText("");
        QVERIFY(!t.binding.changed(karteiSpalten::vorname));
        label13.setText("Berta"); // a label changes nothing
        QVERIFY(!t.binding.changed(karteiSpalten::vorname));

        // Moving away writes the pending changes, and moving back to the first card reads them
        // again.
        t.binding.moveNext();
        t.binding.moveFirst();
        QVERIFY(t.binding.field(karteiSpalten::name) == std::string("Abele"));
        QVERIFY(t.binding.field(karteiSpalten::textkart) ==
                store::utf8ToCp1252("Rechnung vom 12.03.25 über 50 €"));
        QVERIFY(t.binding.field(karteiSpalten::vorname) == std::nullopt);
        QCOMPARE(text1.text(), QString("Abele"));
        // The write raised no message.
        QVERIFY(t.services.messages.empty());
    }
};

QTEST_MAIN(DataBindingTest)
#include "platform_data_binding_test.moc"

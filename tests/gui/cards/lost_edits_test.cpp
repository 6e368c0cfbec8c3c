// Edits the user makes on the record card are never lost without a word, on the demo library
// as the user takes the steps: an edit typed into the card behind the picker is offered for
// saving before the picker shows another record on it.
#include "gui/cards/card_test_support.hpp"
#include "gui/cards/record_picker_window.hpp"

using namespace velorin;

namespace {

const QString kTextFrage = QString::fromUtf8("Text wurde geändert - Änderungen speichern?");

struct Karte : test::Kartenumgebung {
    cards::ui::Form2& form2 = u.windows.form2();
    store::Database& db = u.program.db;

    void befehl(const char* name) { u.form1().menuAction(name)->trigger(); }

    // The picker active, a name typed into its entry and Enter pressed there.
    bool imPickerOeffnen(const QString& name) {
        if (!test::fensterAktivieren(form2).isEmpty()) return false;
        QTest::mouseClick(form2.Text1, Qt::LeftButton);
        QTest::keyClicks(form2.Text1, name);
        QTest::keyClick(form2.Text1, Qt::Key_Return);
        QCoreApplication::processEvents();
        return true;
    }

    // The record of a name opened by "&Bearbeiten" of its kind and the picker.
    bool oeffnen(const char* befehlName, const QString& name) {
        befehl(befehlName);
        return imPickerOeffnen(name) && QTest::qWaitForWindowExposed(&form3) &&
               text(form3.box(1)).startsWith(name);
    }

    // "&Neuwahl" of page 1 with its questions answered; the texts of the messages shown.
    QStringList neuwahl(const std::vector<int>& antworten) {
        platform::MessageBoxResponder responder(antworten);
        QTest::mouseClick(form3.knopf(1), Qt::LeftButton);
        QCoreApplication::processEvents();
        QStringList texte;
        for (const auto& m : responder.shown())
            texte << m.text;
        return texte;
    }

    // The card's window made active, a box clicked into, its text selected whole (or the
    // caret put at its end) and text typed there; the box is not left.
    bool tippen(int box, const QString& text, bool ersetzen) {
        if (!test::fensterAktivieren(form3).isEmpty()) return false;
        platform::RichTextField* b = form3.box(box);
        QTest::mouseClick(b->viewport(), Qt::LeftButton);
        if (ersetzen)
            b->select(0, b->length());
        else
            b->setSelStart(b->length());
        QTest::keyClicks(b, text);
        return true;
    }
};

// A record opened, marked deleted by "&Entfernen" and "Ja", then text typed at the end of a
// box of page 1, which is left.
struct Loeschfall {
    const char* name;
    const char* befehl;
    const char* datensatz;
    int box;
    const char* text;
};

const Loeschfall kLoeschfaelle[] = {
    {"drug, box 21", "mDrogBearb", "Tulsi", 21, " m16"},
    {"drug, name", "mDrogBearb", "Tulsi", 1, " m33"},
    {"finished medicine, box 21", "mArznBearb", "Calendan Wundsalbe", 21, " m16"},
    {"finished medicine, name", "mArznBearb", "Hyperilux 425 mg Kapseln", 1, " m33"},
};

// Whether the data file of the card's record holds text.
bool gespeichert(const Karte& k, const char* text) {
    QFile f(QString::fromStdString(k.db.datensatzkarte.datenDatei()));
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(text);
}

// The first way a delete-marked record lost its edit on "&Speichern", or empty.
QString speichernNachLoeschmarke(const Loeschfall& f) {
    Karte k;
    if (!k.bereit || !k.oeffnen(f.befehl, QString::fromUtf8(f.datensatz))) return "not opened";
    {
        platform::MessageBoxResponder responder({store::kYes});
        QTest::mouseClick(k.form3.knopf(4), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (!Karte::text(k.form3.box(1)).startsWith("*")) return "not marked deleted";
    }
    if (!k.tippen(f.box, f.text, false)) return "not typed";
    if (const QString fehlt = test::fokusSetzen(*k.form3.box(f.box == 2 ? 3 : 2)); !fehlt.isEmpty())
        return fehlt;
    if (k.db.TEXT_GEAENDERT != 1 && k.db.NAME_GEAENDERT != 1) return "the edit was not taken";
    platform::MessageBoxResponder responder({store::kYes, store::kYes});
    QTest::mouseClick(k.form3.knopf(2), Qt::LeftButton);
    QCoreApplication::processEvents();
    QStringList gezeigt;
    for (const auto& m : responder.shown())
        gezeigt << m.text;
    if (!gespeichert(k, f.text)) return "not saved; messages: " + gezeigt.join(" / ");
    return {};
}

} // namespace

class LostEditsTest : public QObject {
    Q_OBJECT
  private slots:
    // A drug saved by "Ja" to the question of "&Neuwahl", an edit then typed into the card
    // behind the picker: the picker's next record asks the save question before it replaces
    // the card, and "Ja" saves the edit.
    void anEditBehindThePickerIsAskedFor() {
        Karte k;
        QVERIFY(k.bereit);
        k.befehl("mDrogBearb");
        QVERIFY(k.imPickerOeffnen("Tulsi"));
        QVERIFY(QTest::qWaitForWindowExposed(&k.form3));
        QVERIFY(Karte::text(k.form3.box(1)).startsWith("Tulsi"));

        QVERIFY(k.tippen(5, "warm m60", true));
        {
            platform::MessageBoxResponder responder({store::kYes});
            QTest::mouseClick(k.form3.knopf(1), Qt::LeftButton);
            QCoreApplication::processEvents();
            QCOMPARE(responder.shown().size(), std::size_t{1});
            QCOMPARE(responder.shown()[0].text, kTextFrage);
        }
        QVERIFY(QTest::qWaitForWindowActive(&k.form2));
        QVERIFY(k.form3.isVisible());

        QVERIFY(k.tippen(5, " m61", false));
        QCOMPARE(Karte::text(k.form3.box(5)), QString("warm m60 m61"));
        platform::MessageBoxResponder responder({store::kYes});
        QVERIFY(k.imPickerOeffnen(QString::fromUtf8("Weißdorn")));
        QCOMPARE(responder.shown().size(), std::size_t{1});
        QCOMPARE(responder.shown()[0].text, kTextFrage);
        QVERIFY(Karte::text(k.form3.box(1)).startsWith(QString::fromUtf8("Weißdorn")));
        bool gespeichert = false;
        for (const auto& [name, bytes] : k.dateien("DATV*.MED"))
            gespeichert = gespeichert || bytes.contains("warm m60 m61");
        QVERIFY(gespeichert);
    }

    // A new recipe's name typed and not left, then F6 or F7 fills the recipe lines beside it,
    // then the name box is left: the name is still offered for saving.
    void aFillBesideATypedBoxKeepsItsChangeTest_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("F6") << int(Qt::Key_F6);
        QTest::newRow("F7") << int(Qt::Key_F7);
    }
    void aFillBesideATypedBoxKeepsItsChangeTest() {
        QFETCH(int, taste);
        Karte k;
        QVERIFY(k.bereit);
        k.befehl("mRezAnleg");
        QVERIFY(QTest::qWaitForWindowExposed(&k.form3));
        std::map<int, QString> vorher;
        for (int box = 2; box <= 25; ++box)
            vorher[box] = Karte::text(k.form3.box(box));
        QVERIFY(k.tippen(1, "Mein Teemix", false));
        QTest::keyClick(k.form3.box(1), Qt::Key(taste));
        bool gefuellt = false;
        for (int box = 2; box <= 25; ++box)
            gefuellt = gefuellt || Karte::text(k.form3.box(box)) != vorher[box];
        QVERIFY(gefuellt);
        VELORIN_ABWARTEN(test::fokusSetzen(*k.form3.box(2)));
        QCOMPARE(k.neuwahl({store::kNo}),
                 QStringList{QString::fromUtf8("Die Rezepturbezeichnung wurde geändert - "
                                               "'Mein Teemix' als neuen Datensatz speichern?")});
    }

    // Leaving a box takes its edit off the pending list: once the user declined saving it, the
    // next step does not ask about it again.
    void leavingABoxTakesItsEditOffThePendingList() {
        Karte k;
        QVERIFY(k.bereit);
        QVERIFY(k.oeffnen("mDrogBearb", "Tulsi"));
        QVERIFY(k.tippen(7, " m7", false));
        QCOMPARE(k.db.TEXT_GEAENDERT, std::int16_t{0}); // the edit is still the box's
        VELORIN_ABWARTEN(test::fokusSetzen(*k.form3.box(8)));
        QCOMPARE(k.db.TEXT_GEAENDERT, std::int16_t{1});

        QCOMPARE(k.neuwahl({store::kNo}), QStringList{kTextFrage});
        QVERIFY(QTest::qWaitForWindowActive(&k.form2));
        QTest::mouseClick(k.form2.Command2, Qt::LeftButton);
        QVERIFY(!k.form2.isVisible());
        QVERIFY(Karte::text(k.form3.box(7)).endsWith("m7"));
        QCOMPARE(k.neuwahl({store::kNo}), QStringList{});
        QVERIFY(k.form2.isVisible());
    }

    // A delete-marked record, a drug or a finished medicine, edited in a box or in its name:
    // "&Speichern" writes the edit.
    void aDeleteMarkedRecordSavesItsEdit() {
        QStringList fehler;
        for (const Loeschfall& f : kLoeschfaelle)
            if (const QString was = speichernNachLoeschmarke(f); !was.isEmpty())
                fehler << QString(f.name) + ": " + was;
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join("\n")));
    }
};

QTEST_MAIN(LostEditsTest)
#include "lost_edits_test.moc"

// Editing on the cards with the demo library: typing and the move keys on the three cards, the
// clean-up when a box is left, the right-button menus, the case keys and Esc; save, overwrite
// and delete-mark read back from the files; the bytes a save writes for typed and pasted texts,
// and for a long text with a lone LF; a new record, a new choice and leaving the search hits; an
// edit still in its box taken by the record copy and offered for saving wherever the record is
// replaced, also after another window came in front, while a box only clicked into stays as
// read.
#include "app/switching.hpp"
#include "cards/card_commands.hpp"
#include "gui/cards/card_test_support.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "gui/search/search_window.hpp"
#include "platform/clipboard.hpp"
#include "platform/message_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/random_access_file.hpp"
#include "store/text.hpp"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>

using namespace velorin;

namespace {

struct Karten : test::Kartenumgebung {
    cards::ui::Form2& form2 = u.windows.form2();
    cards::ui::Form18& form18 = u.windows.form18();
    store::Database& db = u.program.db;

    static QString text(const platform::RichTextField* box) {
        return QString::fromStdString(store::cp1252ToUtf8(box->text()));
    }
    // Types into a box with the caret at its end.
    static void tippen(platform::RichTextField* box, const QString& was) {
        box->setFocus();
        box->setSelStart(box->length());
        QTest::keyClicks(box, was);
    }
    // Field k of the record of that name as the files hold it, or "?" when it is not found.
    std::string gespeichert(const char* name, int k) {
        db.SUCH_NAME = name;
        u.windows.verbund().ablauf().BEGRIFF_FINDEN();
        return db.NAME_GEFUNDEN == 1 ? store::trimBlanks(db.FELD[k]) : std::string("?");
    }
    bool krankheitZeigen(const char* name) {
        u.form1().menuAction("mKrankBearb")->trigger();
        QTest::keyClicks(form2.Text1, name);
        QTest::keyClick(form2.Text1, Qt::Key_Return);
        return QTest::qWaitFor([this] { return form18.isVisible(); });
    }
};

// A right click on a control (on its viewport where it scrolls): the name of the menu that
// opened (closed again), or empty.
QString rechtsKlick(QWidget* control) {
    auto* bereich = qobject_cast<QAbstractScrollArea*>(control);
    QWidget* ziel = bereich ? bereich->viewport() : control;
    return test::schrittMitMenue(
        [ziel] { QTest::mouseClick(ziel, Qt::RightButton, {}, QPoint(5, 5)); });
}

// A record as its data file holds it: the text behind the length word of the slot whose
// field 1 bears the name (trimmed, in any case), or empty. Every slot is 32256 bytes long.
QByteArray satzImDatenfile(const QString& pfad, const QByteArray& name) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray alles = f.readAll();
    constexpr qsizetype kSlot = 32256;
    for (qsizetype off = kSlot; off + kSlot <= alles.size(); off += kSlot) {
        const auto laenge = static_cast<unsigned char>(alles[off]) |
                            static_cast<unsigned char>(alles[off + 1]) << 8;
        const QByteArray text = alles.mid(off + 2, laenge);
        if (text.left(32).trimmed().toUpper() == name.toUpper()) return text;
    }
    return {};
}

// Where field k stands in a record text and how wide it is: a library record's fields 1-4 of
// 32 characters, 5-25 of 82, 26 of 54, 27 of 30256; a disease record's 1-4 of 32, 5-11 of 82,
// 12 of 31458.
std::pair<qsizetype, qsizetype> feldStelle(bool krankheit, int k) {
    const auto breite = [krankheit](int f) -> qsizetype {
        if (f <= 4) return 32;
        if (krankheit) return f <= 11 ? 82 : 31458;
        return f <= 25 ? 82 : f == 26 ? 54 : 30256;
    };
    qsizetype start = 0;
    for (int f = 1; f < k; ++f)
        start += breite(f);
    return {start, breite(k)};
}

// What the change test keeps of a text the user typed: the blanks around it gone and, with
// upper-casing on, in capitals (the letters the texts below use, ø as Ø).
QByteArray gereinigt(QByteArray text, bool gross) {
    while (text.startsWith(' '))
        text.remove(0, 1);
    while (text.endsWith(' '))
        text.chop(1);
    if (gross) {
        text = text.toUpper();
        text.replace('\xF8', '\xD8');
    }
    return text;
}

} // namespace

class EditingTest : public QObject {
    Q_OBJECT
  private slots:
    // Typing with the punctuation option on, the backslash and the move keys on each card;
    // Enter breaks a line only in page 2's long text.
    void typingAndMoveKeys() {
        Karten k;
        QVERIFY(k.bereit);
        k.u.program.options.SATZZEICHEN_LEER = 1;
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        platform::RichTextField* box3 = k.form3.box(3);
        const QString vorher = Karten::text(box3);
        Karten::tippen(box3, "\\x,y");
        QCOMPARE(Karten::text(box3), vorher + QString::fromUtf8("øx, y"));
        QTest::keyClick(box3, Qt::Key_Return);
        QCOMPARE(k.form3.focusWidget(), k.form3.box(4));
        QVERIFY(!Karten::text(box3).contains('\n'));
        QTest::keyClick(k.form3.box(4), Qt::Key_Down);
        QCOMPARE(k.form3.focusWidget(), k.form3.box(5));
        QTest::keyClick(k.form3.box(5), Qt::Key_Escape);
        QCOMPARE(k.form3.focusWidget(), k.form3.box(4));
        QTest::keyClick(k.form3.box(4), Qt::Key_PageUp);
        QCOMPARE(k.form3.focusWidget(), box3);
        VELORIN_ABWARTEN(test::fokusSetzen(*k.form3.box(25)));
        QTest::keyClick(k.form3.box(25), Qt::Key_Down);
        QCOMPARE(k.form3.focusWidget(), k.form3.box(25));

        // Page 2: Enter leaves the synonyms for the long text, which takes it as a line break;
        // a hyphen after a word gets its blank.
        k.form4.show();
        platform::RichTextField* syn = k.form4.box(2);
        platform::RichTextField* lang = k.form4.box(1);
        const QString synVorher = Karten::text(syn);
        VELORIN_ABWARTEN(test::fokusSetzen(*syn));
        QTest::keyClick(syn, Qt::Key_Return);
        QCOMPARE(Karten::text(syn), synVorher);
        QCOMPARE(k.form4.focusWidget(), lang);
        lang->setSelStart(0);
        QTest::keyClicks(lang, "Neu-x");
        QTest::keyClick(lang, Qt::Key_Return);
        QVERIFY(Karten::text(lang).startsWith("Neu- x\r\n"));
        QTest::keyClick(lang, Qt::Key_Escape);
        QCOMPARE(k.form4.focusWidget(), syn);

        // The disease card: no line break in the therapy text; Esc there goes to box 11. The
        // drug's edits are offered for saving first.
        platform::MessageBoxResponder nein({store::kNo});
        QVERIFY(k.krankheitZeigen("gast"));
        QVERIFY(nein.done());
        platform::RichTextField* therapie = k.form18.RichTextBox[12];
        const QString tVorher = Karten::text(therapie);
        VELORIN_ABWARTEN(test::fokusSetzen(*therapie));
        therapie->setSelStart(0);
        QTest::keyClick(therapie, Qt::Key_Return);
        QCOMPARE(Karten::text(therapie), tVorher);
        QTest::keyClick(therapie, Qt::Key_Escape);
        QCOMPARE(k.form18.focusWidget(), k.form18.RichTextBox[11]);
        QTest::keyClick(k.form18.RichTextBox[11], Qt::Key_Return);
        QCOMPARE(k.form18.focusWidget(), therapie);
    }

    // Leaving a box cleans it: trailing blanks go without a flag, a changed letter raises the
    // name flag, GROSSSCHRIFT upper-cases.
    void cleanUpOnLeave() {
        Karten k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        platform::RichTextField* name = k.form3.box(1);
        VELORIN_ABWARTEN(test::fensterAktivieren(k.form3));
        Karten::tippen(name, "   ");
        QTest::keyClick(name, Qt::Key_Tab);
        QCOMPARE(Karten::text(name), QString("Baldrian"));
        QCOMPARE(k.db.NAME_GEAENDERT, std::int16_t(0));
        QCOMPARE(k.db.TEXT_GEAENDERT, std::int16_t(0));

        VELORIN_ABWARTEN(test::fokusSetzen(*name));
        name->select(7, 1);
        QTest::keyClicks(name, "e");
        VELORIN_ABWARTEN(test::fokusSetzen(*k.form3.box(2)));
        QCOMPARE(Karten::text(name), QString("Baldriae"));
        QCOMPARE(k.db.NAME_GEAENDERT, std::int16_t(1));

        k.u.program.options.GROSSSCHRIFT = 1;
        Karten::tippen(k.form3.box(5), " scharf ");
        QTest::keyClick(k.form3.box(5), Qt::Key_Up);
        QVERIFY(Karten::text(k.form3.box(5)).endsWith("SCHARF"));
        QCOMPARE(k.db.TEXT_GEAENDERT, std::int16_t(1));
        QCOMPARE(k.u.windows.karten().geaendertFeld(), std::int16_t(0));
    }

    // The right button: the Info menu with the copy entries off for drugs and on for recipes;
    // page 2's menu only while its long text has the focus, from either box; the disease
    // card's always. A right click moves no focus: no box is left, and the menu works on the
    // box that has it. The left button still takes the focus.
    void rightButtonMenus() {
        Karten k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        platform::PopupMenu* info = k.form3.infoMenu();
        QCOMPARE(rechtsKlick(k.form3.box(6)), QString("mInfo"));
        QVERIFY(!info->entry("mDatKopier")->isEnabled());
        QVERIFY(!info->entry("mNurName")->isEnabled());
        QVERIFY(k.zeigen(store::kRezepturen, "b"));
        QCOMPARE(rechtsKlick(k.form3.box(6)), QString("mInfo"));
        QVERIFY(info->entry("mDatKopier")->isEnabled());
        QVERIFY(info->entry("mNurName")->isEnabled());

        struct Zeile {
            const char* name;
            QWidget* fokus;    // the control that has the focus
            QWidget* geklickt; // the control right-clicked
            const char* menue; // the menu that opens, "" for none
        };
        QStringList fehler;
        const auto pruefen = [&fehler](const std::vector<Zeile>& zeilen) {
            for (const Zeile& z : zeilen) {
                z.fokus->window()->show();
                if (const QString fehlt = test::fokusSetzen(*z.fokus); !fehlt.isEmpty()) {
                    fehler << QString(z.name) + ": " + fehlt;
                    continue;
                }
                const QString menue = rechtsKlick(z.geklickt);
                if (menue != z.menue) fehler << QString(z.name) + ": menu '" + menue + "'";
                if (QApplication::focusWidget() != z.fokus)
                    fehler << QString(z.name) + ": the focus moved";
            }
        };
        platform::RichTextField* lang = k.form4.box(1);
        platform::RichTextField* syn = k.form4.box(2);
        pruefen({{"page 1, box 6 clicked", k.form3.box(2), k.form3.box(6), "mInfo"},
                 {"page 2, synonyms focused, long text clicked", syn, lang, ""},
                 {"page 2, synonyms focused and clicked", syn, syn, ""},
                 {"page 2, long text focused, synonyms clicked", lang, syn, "mBearbeit"},
                 {"page 2, long text focused and clicked", lang, lang, "mBearbeit"},
                 {"page 2, long text focused, \"Syn\" clicked", lang, k.form4.text4(), ""},
                 {"page 2, long text focused, status line clicked", lang, k.form4.text5(), ""}});
        QTest::mouseClick(syn->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), syn);

        QVERIFY(k.krankheitZeigen("gast"));
        pruefen({{"disease card, therapy focused, box 3 clicked", k.form18.RichTextBox[12],
                  k.form18.RichTextBox[3], "mBearbeit"}});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join("; ")));
    }

    // F10, F11 and F12 on a selection; Esc raises the abort flag, Shift alone clears it; F9
    // cleans the case and offers the change for saving.
    void keysOnTheSelection() {
        Karten k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        platform::RichTextField* box = k.form3.box(2);
        VELORIN_ABWARTEN(test::fokusSetzen(*box));
        box->setText("valeriana officinalis");
        box->select(0, 9);
        QTest::keyClick(box, Qt::Key_F10);
        QCOMPARE(Karten::text(box), QString("VALERIANA officinalis"));
        box->select(0, 9);
        QTest::keyClick(box, Qt::Key_F11, Qt::ShiftModifier);
        QCOMPARE(Karten::text(box), QString("valeriana officinalis"));
        box->select(0, 21);
        QTest::keyClick(box, Qt::Key_F12);
        QCOMPARE(Karten::text(box), QString("Valeriana Officinalis"));

        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(k.u.program.common.ESC_ABBRUCH, std::int16_t(1));
        QTest::keyClick(box, Qt::Key_Shift);
        QCOMPARE(k.u.program.common.ESC_ABBRUCH, std::int16_t(0));

        // Typed and left, so that only F9 can raise the flag again.
        k.u.program.options.SATZZEICHEN_LEER = 0;
        VELORIN_ABWARTEN(test::fokusSetzen(*k.form3.box(5)));
        k.form3.box(5)->select(0, k.form3.box(5)->length());
        QTest::keyClicks(k.form3.box(5), "BITTER, WARM");
        VELORIN_ABWARTEN(test::fokusSetzen(*box));
        k.db.TEXT_GEAENDERT = 0;
        QTest::keyClick(box, Qt::Key_F9);
        QCOMPARE(Karten::text(k.form3.box(5)), QString("bitter, warm"));
        QCOMPARE(k.db.TEXT_GEAENDERT, std::int16_t(1));
    }

    // Save, overwrite and delete-mark with their questions answered; the files hold exactly
    // the typed texts.
    void saveOverwriteDeleteMark() {
        Karten k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "mel"));
        const std::int16_t satz = k.db.SATZ_NR;
        VELORIN_ABWARTEN(test::fokusSetzen(*k.form3.box(9)));
        k.form3.box(9)->setText("");
        QTest::keyClicks(k.form3.box(9), "Zitronenduft");
        QTest::mouseClick(k.form3.knopf(2), Qt::LeftButton);
        QCOMPARE(k.db.SATZ_NR, satz);
        QCOMPARE(k.form3.focusWidget(), k.form3.box(1));
        QCOMPARE(k.gespeichert("MELISSE", 9), std::string("Zitronenduft"));

        k.form3.box(1)->setText("Melissenblatt");
        platform::MessageBoxResponder ja({store::kYes, store::kYes});
        QTest::mouseClick(k.form3.knopf(3), Qt::LeftButton);
        QTRY_VERIFY(ja.shown().size() == 1);
        QCOMPARE(ja.shown().at(0).text, QString::fromUtf8(cards::kUeberschreibenFrage));
        QCOMPARE(store::trimBlanks(k.db.NAMEN1[satz]), std::string("Melissenblatt"));

        k.form4.show();
        VELORIN_ABWARTEN(test::fensterAktivieren(k.form4));
        QTest::mouseClick(k.form4.knopf(3), Qt::LeftButton);
        QTRY_VERIFY(ja.done());
        QCOMPARE(ja.shown().at(1).text, QString::fromUtf8(cards::kLoeschenFrage));
        QCOMPARE(Karten::text(k.form3.box(1)), QString("*Melissenblatt"));
        QCOMPARE(store::trimBlanks(k.db.NAMEN1[satz]), std::string("*Melissenblatt"));
        QCOMPARE(k.form4.focusWidget(), k.form4.box(1));
        QCOMPARE(k.gespeichert("*MELISSENBLATT", 9), std::string("Zitronenduft"));
        QVERIFY(!k.u.program.common.beschaeftigt());
    }

    // With upper-casing on, "&Speichern" pressed while the typed boxes were never left: the
    // files and the boxes hold the short field trimmed and upper-cased, the long text of page 2
    // as typed.
    void aSaveTakesTheTypedBoxesCleaned() {
        Karten k;
        QVERIFY(k.bereit);
        k.u.program.options.GROSSSCHRIFT = 1;
        QVERIFY(k.zeigen(store::kDrogen, "mel"));
        const std::int16_t satz = k.db.SATZ_NR;
        k.form4.box(1)->setText("");
        Karten::tippen(k.form4.box(1), "  Tee  warm ");
        k.form3.box(9)->setText("");
        Karten::tippen(k.form3.box(9), " zitronenduft ");
        QTest::mouseClick(k.form3.knopf(2), Qt::LeftButton);
        QCOMPARE(Karten::text(k.form3.box(9)), QString("ZITRONENDUFT"));
        QCOMPARE(Karten::text(k.form4.box(1)), QString("  Tee  warm "));
        QCOMPARE(k.db.TEXT_GEAENDERT, std::int16_t(0));
        QVERIFY(!k.u.program.common.beschaeftigt());
        // The record as the file holds it: field 9 at 456 (fields 1 to 4 of 32 characters, 5
        // to 8 of 82), field 27 at 1904, each padded with blanks.
        const std::string gespeichert =
            store::RandomAccessFile(k.db.pfad("DATV1.MED"), store::SATZ_LAENGE,
                                    store::RandomAccessFile::Mode::Read)
                .readText(satz);
        QCOMPARE(gespeichert.substr(456, 82), std::string("ZITRONENDUFT") + std::string(70, ' '));
        QCOMPARE(gespeichert.substr(1904, 15), std::string("  Tee  warm    "));
    }

    // A save writes each text as the user left it in the box, cleaned by the change test (the
    // blanks around gone, capitals with upper-casing on) but page 2's long text, which is
    // stored as typed; padded with blanks to the field's width. Each text is typed (or pasted)
    // over the box's whole text and "&Speichern" of the box's card pressed; the record is then
    // read from its data file.
    void aSaveWritesTheTypedTexts_data() {
        QTest::addColumn<bool>("krankheit");
        QTest::addColumn<int>("feld");
        QTest::addColumn<bool>("gross");
        const struct {
            const char* name;
            bool krankheit;
            int feld;
        } ziele[] = {{"page 1 field 9", false, 9},
                     {"synonyms", false, 26},
                     {"long text", false, 27},
                     {"disease therapy", true, 12}};
        for (const auto& z : ziele)
            for (const bool gross : {false, true})
                QTest::newRow(
                    qPrintable(QString("%1, upper-casing %2").arg(z.name, gross ? "on" : "off")))
                    << z.krankheit << z.feld << gross;
    }

    void aSaveWritesTheTypedTexts() {
        QFETCH(bool, krankheit);
        QFETCH(int, feld);
        QFETCH(bool, gross);
        Karten k;
        QVERIFY(k.bereit);
        k.u.program.options.SATZZEICHEN_LEER = 0;
        k.u.program.options.GROSSSCHRIFT = gross ? 1 : 0;
        platform::RichTextField* box = nullptr;
        platform::SSCommand* speichern = nullptr;
        QString datei;
        if (krankheit) {
            QVERIFY(k.krankheitZeigen("gast"));
            box = k.form18.RichTextBox[static_cast<std::size_t>(feld)];
            speichern = k.form18.SSCommand[2];
            datei = "DATV4.MED";
        } else {
            QVERIFY(k.zeigen(store::kDrogen, "mel"));
            if (feld >= 26) {
                QTest::mouseClick(k.form3.knopf(5), Qt::LeftButton);
                QVERIFY(QTest::qWaitForWindowActive(&k.form4));
            }
            box = feld == 26 ? k.form4.box(2) : feld == 27 ? k.form4.box(1) : k.form3.box(feld);
            speichern = feld >= 26 ? k.form4.knopf(2) : k.form3.knopf(2);
            datei = "DATV1.MED";
        }
        const QByteArray name = QByteArray::fromStdString(
            krankheit ? k.form18.RichTextBox[1]->text() : k.form3.box(1)->text());
        QVERIFY(!satzImDatenfile(k.u.datei(datei), name).isEmpty());
        const bool langtext = box->kind() == platform::RichTextField::Kind::LongText;

        // Typed keys, or a text pasted; what the box then holds as the user sees it.
        const struct {
            const char* name;
            QString tasten;
            QByteArray einfuegen;
            QByteArray kurz; // in a one-line box
            QByteArray lang; // in a long text's box
        } texte[] = {
            {"blanks around", "  Tee  warm  ", {}, "  Tee  warm  ", "  Tee  warm  "},
            {"lower case", "zitronenduft", {}, "zitronenduft", "zitronenduft"},
            {"backslash typed",
             "a\\b c",
             {},
             "a\xF8"
             "b c",
             "a\xF8"
             "b c"},
            {"line break pasted", {}, "eins\nzwei ", "eins", "eins\r\nzwei "},
        };
        for (const auto& t : texte) {
            VELORIN_ABWARTEN(test::fokusSetzen(*box));
            box->select(0, box->length());
            if (t.einfuegen.isEmpty()) {
                QTest::keyClicks(box, t.tasten);
            } else {
                auto* daten = new QMimeData;
                daten->setText(QString::fromLatin1(t.einfuegen));
                QApplication::clipboard()->setMimeData(daten);
                box->paste();
            }
            const QByteArray getippt = langtext ? t.lang : t.kurz;
            QCOMPARE(QByteArray::fromStdString(box->text()), getippt);
            QTest::mouseClick(speichern, Qt::LeftButton);
            QVERIFY(!k.u.program.common.beschaeftigt());

            const QByteArray satz = satzImDatenfile(k.u.datei(datei), name);
            const auto [start, breite] = feldStelle(krankheit, feld);
            const QByteArray erwartet = feld == 27 ? getippt : gereinigt(getippt, gross);
            QVERIFY2(
                satz.mid(start, breite) == erwartet.leftJustified(breite, ' '),
                qPrintable(
                    QString("%1: '%2'").arg(t.name, satz.mid(start, 40).toPercentEncoding(" "))));
        }
    }

    // A record whose long text holds a lone LF (another tool wrote it), saved as read: the
    // file then holds the line break as CR LF, as the box shows it, and every other field as
    // it was.
    void aLongTextWithALoneLfIsSavedAsShown() {
        Karten k;
        QVERIFY(k.bereit);
        const QString datei = k.u.datei("DATV1.MED");
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray alles = f.readAll();
        constexpr qsizetype kSlot = 32256;
        const auto [start, breite] = feldStelle(false, 27);
        qsizetype stelle = -1;
        for (qsizetype off = kSlot; off + kSlot <= alles.size() && stelle < 0; off += kSlot)
            if (alles.mid(off + 2, 32).trimmed() == "Melisse") stelle = off + 2;
        QVERIFY(stelle > 0);
        const QByteArray lf = QByteArray("Zeile eins\nZeile zwei").leftJustified(breite, ' ');
        alles.replace(stelle + start, breite, lf);
        QVERIFY(f.seek(0));
        QCOMPARE(f.write(alles), alles.size());
        f.close();
        const QByteArray vorher = satzImDatenfile(datei, "Melisse");

        QVERIFY(k.zeigen(store::kDrogen, "mel"));
        QTest::mouseClick(k.form3.knopf(2), Qt::LeftButton);
        QVERIFY(!k.u.program.common.beschaeftigt());
        const QByteArray nachher = satzImDatenfile(datei, "Melisse");
        QCOMPARE(nachher.mid(start, breite),
                 QByteArray("Zeile eins\r\nZeile zwei").leftJustified(breite, ' '));
        QCOMPARE(nachher.left(start), vorher.left(start));
    }

    // The record copy of page 1's Info menu, opened by the right button while a box still holds
    // the user's edit (a right click leaves no box): the copy holds the box's text as typed,
    // a recipe line untrimmed.
    void aCopyTakesTheEditStillInItsBox() {
        Karten k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kRezepturen, "Beruhigungstee"));
        const QString name = Karten::text(k.form3.box(1)).trimmed();
        VELORIN_ABWARTEN(test::fensterAktivieren(k.form3));
        Karten::tippen(k.form3.box(8), "  neu  ");
        const QString zeile = Karten::text(k.form3.box(8));
        QVERIFY(zeile.endsWith("  neu  "));
        QCOMPARE(QApplication::focusWidget(), k.form3.box(8));
        k.form3.infoMenu()->entry("mDatKopier")->trigger();
        const QString kopie = platform::clipboardText().value_or("");
        QVERIFY2(kopie.startsWith(name + "\r\n_"), qPrintable(kopie));
        QVERIFY2(kopie.contains("\r\n" + zeile + "\r\n"), qPrintable(kopie));
        QCOMPARE(QApplication::focusWidget(), k.form3.box(8));
    }

    // A recipe renamed onto another recipe's name: "&Speichern", and "&Hauptmenü" with Yes to
    // the save question, both ask before that recipe is replaced; Enter takes the default No,
    // which leaves both files as they were.
    void renameOntoAnotherRecordAsksFirst() {
        for (const bool verlassen : {false, true}) {
            Karten k;
            QVERIFY(k.bereit);
            QVERIFY(k.zeigen(store::kRezepturen, "Beruhigungstee"));
            const std::string daten = k.u.program.db.pfad("DATV2.MED");
            const std::string index = k.u.program.db.pfad("DATV2.IND");
            const auto lesen = [](const std::string& pfad) {
                QFile f(QString::fromStdString(pfad));
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            };
            const QByteArray vorherDaten = lesen(daten), vorherIndex = lesen(index);
            QVERIFY(!vorherDaten.isEmpty());
            VELORIN_ABWARTEN(test::fokusSetzen(*k.form3.box(1)));
            k.form3.box(1)->setText("");
            QTest::keyClicks(k.form3.box(1), "Goldene Milch");
            platform::MessageBoxResponder antworten(
                verlassen ? std::vector<int>{store::kYes, platform::kPressEnter}
                          : std::vector<int>{platform::kPressEnter});
            QTest::mouseClick(k.form3.knopf(verlassen ? 7 : 2), Qt::LeftButton);
            QTRY_VERIFY(antworten.done());
            const platform::ShownMessage& frage = antworten.shown().back();
            QCOMPARE(frage.text, QString::fromUtf8("'Goldene Milch' ist bereits ein eigener "
                                                   "Datensatz - diesen Datensatz mit der Karte "
                                                   "überschreiben?"));
            QCOMPARE(frage.defaultButton, QString("&Nein"));
            QCOMPARE(lesen(daten), vorherDaten);
            QCOMPARE(lesen(index), vorherIndex);
            if (!verlassen) QCOMPARE(Karten::text(k.form3.box(1)), QString("Goldene Milch"));
            QVERIFY(!k.u.program.common.beschaeftigt());
        }
    }

    // "&Anlegen" on page 2: page 1 in front with every field empty; saved, "&Neuwahl" shows
    // the picker with the new name listed.
    void newRecordAndNewChoice() {
        Karten k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        k.form4.show();
        QTest::mouseClick(k.form4.knopf(8), Qt::LeftButton);
        QVERIFY(!k.form4.isVisible());
        QVERIFY(k.form3.isVisible());
        for (int n = 1; n <= 25; ++n)
            QVERIFY(k.form3.box(n)->text().empty());
        QVERIFY(k.form4.box(1)->text().empty());
        QVERIFY(k.form4.box(2)->text().empty());
        QTRY_COMPARE(k.form3.focusWidget(), k.form3.box(1));
        QCOMPARE(k.db.NEUER_SATZ, std::int16_t(1));

        QTest::keyClicks(k.form3.box(1), "Zitronengras");
        QTest::mouseClick(k.form3.knopf(2), Qt::LeftButton);
        QCOMPARE(k.db.NEUER_SATZ, std::int16_t(0));
        QTest::mouseClick(k.form3.knopf(1), Qt::LeftButton);
        QVERIFY(k.form2.isVisible());
        QVERIFY(k.form3.isVisible());
        QStringList namen = k.form2.namen();
        for (QString& n : namen)
            n = n.trimmed();
        QVERIFY(namen.contains("Zitronengras"));
        QVERIFY(k.form2.Text1->text().isEmpty());
    }

    // "&Abbrechen" on the search hits: back to the search screen, the cards gone.
    void cancelLeavesTheSearchHits() {
        Karten k;
        QVERIFY(k.bereit);
        QVERIFY(k.schrittSuche("warm"));
        search::ui::Form5& form5 = k.u.windows.form5();
        QCOMPARE(k.form3.knopf(1)->caption(), QString("&Abbrechen"));
        QTest::mouseClick(k.form3.knopf(1), Qt::LeftButton);
        QVERIFY(!k.form3.isVisible());
        QVERIFY(!k.form4.isVisible());
        QVERIFY(form5.isVisible());
        QVERIFY(k.u.windows.form(app::ui::Fenster::Symptomlisten)->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), form5.findChild<QLineEdit*>("Text1"));
        QVERIFY(!k.u.program.common.beschaeftigt());
    }

    // Text typed into box 7 without leaving it, then the record replaced by a look-up, by the
    // search screen's "&Suchen", or the program shut down: each asks, and Yes stores it.
    void pendingEditIsOffered() {
        for (const char* weg : {"vollinfo", "suchen", "beenden"}) {
            Karten k;
            QVERIFY(k.bereit);
            const QByteArray wie(weg);
            if (wie == "suchen") {
                QVERIFY(k.schrittSuche("warm"));
            } else {
                QVERIFY(k.zeigen(store::kDrogen, "bal"));
            }
            const std::string name = store::toUpper(k.form3.box(1)->text());
            Karten::tippen(k.form3.box(7), " Neu7");
            const std::string erwartet = store::trimBlanks(k.form3.box(7)->text());
            platform::MessageBoxResponder ja({store::kYes, store::kOk});
            if (wie == "vollinfo") {
                app::Switching(k.u.windows.verbund(), k.u.windows.schaltFenster())
                    .vollinfo(store::kRezepturen, "Beruhigungstee", "leer", "nicht gefunden");
            } else if (wie == "suchen") {
                k.suchen();
            } else {
                k.u.windows.programmSchrittAusfuehrer().fensterSchliessen();
            }
            QTRY_VERIFY(!ja.shown().empty());
            QCOMPARE(ja.shown().at(0).text,
                     QString::fromUtf8("Text wurde geändert - Änderungen speichern?"));
            k.db.DB_ART = store::kDrogen;
            k.db.DATEIPFADE_SETZEN();
            k.u.windows.verbund().ablauf().INDEX_LESEN();
            QCOMPARE(k.gespeichert(name.c_str(), 7), erwartet);
        }
    }

    // A record just read, its name box clicked into but not edited, another window in front
    // and the card again: with upper-casing on, the name stays as read and nothing counts as
    // changed; only an edit is taken when the card goes behind another window.
    void untouchedBoxStaysAsRead() {
        Karten k;
        QVERIFY(k.bereit);
        QVERIFY(k.zeigen(store::kDrogen, "bal"));
        k.u.program.options.GROSSSCHRIFT = 1;
        VELORIN_ABWARTEN(test::fensterAktivieren(k.form3));
        QTest::mouseClick(k.form3.box(1)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(QApplication::focusWidget(), k.form3.box(1));
        QWidget anderes;
        anderes.resize(100, 100);
        anderes.show();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        VELORIN_ABWARTEN(test::fensterAktivieren(k.form3));
        QCOMPARE(Karten::text(k.form3.box(1)), QString("Baldrian"));
        QCOMPARE(k.db.NAME_GEAENDERT, std::int16_t(0));
        QCOMPARE(k.db.TEXT_GEAENDERT, std::int16_t(0));
    }

    // A TCM drug: text typed into a box that is never left within its page, then another
    // window in front and the page's set switch clicked. The help by F1 (closed with
    // "&Abbrechen", then typing goes on where it stopped) and a plain window take the edit as
    // the page loses the focus (the change flag rises); typed while another window is in
    // front, it is taken from the box though the click gave the page's focus to the button.
    // Each time the question comes and Yes writes the text into the TCM drugs.
    void editSurvivesAnotherWindow() {
        enum class Weg { Hilfe, Fenster, Hintergrund };
        struct Fall {
            int seite;
            int box;
            int feld;
            Weg weg;
        };
        const Fall faelle[] = {{4, 1, 27, Weg::Hilfe},       {4, 2, 26, Weg::Fenster},
                               {4, 1, 27, Weg::Hintergrund}, {3, 7, 7, Weg::Hilfe},
                               {3, 7, 7, Weg::Fenster},      {3, 7, 7, Weg::Hintergrund}};
        for (const Fall& f : faelle) {
            Karten k;
            QVERIFY(k.bereit);
            QVERIFY(k.zeigen(store::kDrogen, "Bai Shao", 1, 1));
            const std::string name = store::toUpper(k.form3.box(1)->text());
            cards::ui::Kartenseite& seite =
                f.seite == 3 ? static_cast<cards::ui::Kartenseite&>(k.form3) : k.form4;
            if (f.seite == 4) {
                QTest::mouseClick(k.form3.knopf(5), Qt::LeftButton);
                QVERIFY(QTest::qWaitForWindowActive(&k.form4));
            }
            platform::RichTextField* box = f.seite == 3 ? k.form3.box(f.box) : k.form4.box(f.box);
            QWidget anderes;
            anderes.resize(100, 100);
            if (f.weg == Weg::Hintergrund) {
                anderes.show();
                QVERIFY(QTest::qWaitForWindowActive(&anderes));
            }
            Karten::tippen(box, " Neu");
            if (f.weg == Weg::Hilfe) {
                QTest::keyClick(box, Qt::Key_F1);
                QWidget* hilfe = k.u.windows.form(app::ui::Fenster::Hilfetext);
                QVERIFY(QTest::qWaitForWindowActive(hilfe));
                QTest::mouseClick(hilfe->findChild<platform::SSCommand*>("SSCommand3"),
                                  Qt::LeftButton);
                QTRY_VERIFY(!hilfe->isVisible());
                QCOMPARE(k.db.TEXT_GEAENDERT, std::int16_t(1));
                VELORIN_ABWARTEN(test::fensterAktivieren(seite));
                QTest::keyClicks(box, "X");
                QVERIFY2(box->text().ends_with("NeuX"), box->text().c_str());
            } else if (f.weg == Weg::Fenster) {
                anderes.show();
                QVERIFY(QTest::qWaitForWindowActive(&anderes));
                QCOMPARE(k.db.TEXT_GEAENDERT, std::int16_t(1));
            }
            const std::string erwartet = store::trimBlanks(box->text());
            platform::MessageBoxResponder ja({store::kYes, store::kOk});
            QTest::mouseClick(seite.knopf(f.seite == 3 ? 9 : 5), Qt::LeftButton);
            QTRY_VERIFY2(!ja.shown().empty(), qPrintable(QString("page %1, box %2, way %3")
                                                             .arg(f.seite)
                                                             .arg(f.box)
                                                             .arg(static_cast<int>(f.weg))));
            QCOMPARE(ja.shown().at(0).text,
                     QString::fromUtf8("Text wurde geändert - Änderungen speichern?"));
            QCOMPARE(k.db.DB_FAMILIE, std::int16_t(0));
            k.db.DB_FAMILIE = 1;
            k.db.DATEINAMEN_SETZEN();
            k.db.DATEIPFADE_SETZEN();
            k.u.windows.verbund().ablauf().INDEX_LESEN();
            QCOMPARE(k.gespeichert(name.c_str(), f.feld), erwartet);
        }
    }
};

QTEST_MAIN(EditingTest)
#include "editing_test.moc"

// The patient side as the user drives it, on a fresh copy of the demo library: the card index
// (Form9), the fee window (Form10), the invoice number window (Form20), the runs over the cards
// (reminders, list of open items, statistics, serial letters) and the patient pick of a
// prescription, every message answered by its text; a click delivered through its window as the
// desktop delivers it; and the patient file and the invoice number read from the disk as they
// stand, for tests that judge on their own.
#pragma once

#include "gui/billing/fee_window.hpp"
#include "gui/billing/invoice_number_window.hpp"
#include "gui/billing/reminder_window.hpp"
#include "gui/print/printer_choice_window.hpp"
#include "gui/texts/statistics_window.hpp"
#include "platform/data_navigator.hpp"
#include "platform/list_box.hpp"
#include "store/colours.hpp"
#include "store/table_files.hpp"
#include "support/answered_windows.hpp"
#include "support/pdf_printer_choice.hpp"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velorin::test {

// --- what the files hold

// The invoice number of an invoice text's head ("125-26" of "Rechnung Nr. 125-26 vom ..."), as
// the booking writes it into either demo head; empty where the head holds none.
inline QString rechnungsNummer(const QString& text) {
    static const QRegularExpression nummer(R"(Rechnung Nr\.\s*(\d+-\d+))");
    const QRegularExpressionMatch m = nummer.match(text.left(200));
    return m.hasMatch() ? m.captured(1) : QString();
}
// The number part of an invoice number ("125" of "125-26"); -1 for none.
inline int nummerTeil(const QString& nummer) {
    bool ok = false;
    const int n = nummer.section('-', 0, 0).toInt(&ok);
    return ok ? n : -1;
}
// The first line of an invoice text, its blanks at the end left out.
inline QString rechnungsKopf(const QString& text) {
    QString zeile = text.section('\n', 0, 0);
    zeile.remove('\r');
    while (zeile.endsWith(' '))
        zeile.chop(1);
    return zeile;
}
// The amount of an invoice text's total line ("105.00", "-.50"); empty where it has none.
inline QString rechnungsBetrag(const QString& text) {
    static const QRegularExpression summe(R"(Rechnungsbetrag\s+(-?\d*\.\d\d)\s*$)");
    const QStringList zeilen = QString(text).remove('\r').split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = zeilen.size() - 1; i >= 0; --i) {
        if (zeilen[i].trimmed().isEmpty()) continue;
        const QRegularExpressionMatch m = summe.match(zeilen[i]);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    return {};
}

// An amount text in cents ("120.00", "-.50", "30.5"); nothing for a text that is none. An empty
// balance counts as 0, as the booking and the payment read it.
inline std::optional<std::int64_t> cent(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return std::llround(d * 100);
}
// An amount as the card shows it: "105.00", "-.50".
inline QString betragText(std::int64_t c) {
    const std::int64_t a = c < 0 ? -c : c;
    QString t = c < 0 ? "-" : "";
    if (a >= 100 || c >= 0) t += QString::number(a / 100);
    return t + QString(".%1").arg(a % 100, 2, 10, QChar('0'));
}

// One patient card as the patient file holds it: its row and its columns (UTF-8, NULL as empty).
struct Patientenkarte {
    std::int64_t id = 0;
    QStringList spalten;
    // For an expectation: the head and total the invoice text must show after a booking or
    // extension; unset, the text must be the one the card held.
    std::optional<QString> kopfSoll, betragSoll;

    QString wert(int s) const { return spalten.value(s); }
    void setzen(int s, const QString& text) { spalten[s] = text; }
    QString name() const { return wert(store::karteiSpalten::name).trimmed(); }
    QString vorname() const { return wert(store::karteiSpalten::vorname).trimmed(); }
    QString text() const { return wert(store::karteiSpalten::textrech); }
    QString nummer() const { return rechnungsNummer(text()); }
    QString saldo() const { return wert(store::karteiSpalten::schulden).trimmed(); }
    // The invoice text a booking or an extension gives it: that head and that total.
    void rechnungSoll(const QString& kopf, const QString& betrag) {
        kopfSoll = kopf;
        betragSoll = betrag;
    }
};
using Kartei = std::vector<Patientenkarte>;

// The patient file's cards in table order. The program holds the file exclusively, so a copy of
// it is read: between steps no write is under way and the file holds what was committed.
inline Kartei patientenLesen(const QString& datei) {
    QTemporaryDir kopie;
    const QString pfad = kopie.filePath("kopie.sqlite");
    Kartei karten;
    if (!QFile::copy(datei, pfad)) return karten;
    std::string sql = "SELECT id";
    for (const store::TableColumn& c : store::kKartei.columns)
        sql += std::string(", ") + c.name;
    sql += std::string(" FROM ") + store::kKartei.table + " ORDER BY id";
    SQLite::Database db(pfad.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement abfrage(db, sql);
    while (abfrage.executeStep()) {
        Patientenkarte k;
        k.id = abfrage.getColumn(0).getInt64();
        for (int i = 0; i < static_cast<int>(store::kKartei.columns.size()); ++i)
            k.spalten << QString::fromStdString(abfrage.getColumn(i + 1).getString());
        karten.push_back(k);
    }
    return karten;
}

// The first card of that name (and first name, where given), or nullptr.
inline Patientenkarte* karteVon(Kartei& kartei, const QString& name, const QString& vorname = {}) {
    for (Patientenkarte& k : kartei)
        if (k.name() == name && (vorname.isEmpty() || k.vorname() == vorname)) return &k;
    return nullptr;
}

// The number "RECHNR.MED" holds, or nothing where it holds none.
inline std::optional<int> nummerDatei(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    static const QRegularExpression zahl(R"(^\s*(-?\d+))");
    const QRegularExpressionMatch m = zahl.match(QString::fromLatin1(f.readAll()));
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toInt();
}

// Where the cards on file differ from the cards expected; empty when they agree. Every column is
// compared (trimmed); an invoice text expected from a booking or extension by its head and total.
inline QString abweichung(const Kartei& soll, const Kartei& ist) {
    const auto wer = [](const Patientenkarte& k) {
        return QString("row %1 '%2 %3'").arg(k.id).arg(k.vorname(), k.name());
    };
    QStringList fehler;
    for (const Patientenkarte& s : soll) {
        const auto it = std::find_if(ist.begin(), ist.end(),
                                     [&s](const Patientenkarte& k) { return k.id == s.id; });
        if (it == ist.end()) {
            fehler << wer(s) + " is gone";
            continue;
        }
        for (int c = 0; c < static_cast<int>(store::kKartei.columns.size()); ++c) {
            if (c == store::karteiSpalten::textrech && s.kopfSoll) {
                const QString kopf = rechnungsKopf(it->text()),
                              betrag = rechnungsBetrag(it->text());
                if (kopf != *s.kopfSoll || betrag != s.betragSoll.value_or(QString()))
                    fehler << QString("%1 holds the invoice '%2' of %3, expected '%4' of %5")
                                  .arg(wer(s), kopf, betrag, *s.kopfSoll, *s.betragSoll);
                continue;
            }
            const QString a = s.wert(c).trimmed(), b = it->wert(c).trimmed();
            if (a == b || (c == store::karteiSpalten::schulden && cent(a) && cent(a) == cent(b)))
                continue;
            const auto kurz = [](const QString& t) {
                return QString(t).replace("\r\n", "|").left(70);
            };
            fehler << QString("%1: %2 is '%3', expected '%4'")
                          .arg(wer(s), store::kKartei.columns[static_cast<std::size_t>(c)].name,
                               kurz(b), kurz(a));
        }
    }
    for (const Patientenkarte& k : ist)
        if (std::none_of(soll.begin(), soll.end(),
                         [&k](const Patientenkarte& s) { return s.id == k.id; }))
            fehler << wer(k) + " came";
    return fehler.join("; ");
}

// Two cards holding one invoice number, or a number above the one "RECHNR.MED" holds: the file
// holds the highest number issued. Empty when neither.
inline QString nummernFehler(const Kartei& kartei, std::optional<int> datei) {
    QStringList fehler;
    std::map<QString, QString> inhaber;
    for (const Patientenkarte& k : kartei) {
        const QString n = k.nummer();
        if (n.isEmpty()) continue;
        const QString wer = k.vorname() + " " + k.name();
        if (inhaber.count(n))
            fehler << QString("%1 and %2 both hold invoice %3").arg(inhaber[n], wer, n);
        inhaber[n] = wer;
        if (!datei || nummerTeil(n) > *datei)
            fehler << QString("%1 holds invoice %2 above %3 of RECHNR.MED")
                          .arg(wer, n)
                          .arg(datei ? QString::number(*datei) : QString("none"));
    }
    return fehler.join("; ");
}

// --- delivering input

// A mouse click as the desktop delivers it: to the window under the mouse, which passes it to
// the control there, so that a window blocked by a modal one never gets it and the window's own
// handling of input sees it as the user's.
inline void fensterKlick(QWidget* w, QPoint wo = {}, Qt::MouseButton knopf = Qt::LeftButton) {
    QWidget* fenster = w->window();
    const QPoint p = w->mapTo(fenster, wo.isNull() ? w->rect().center() : wo);
    QTest::mouseClick(fenster->windowHandle(), knopf, {}, p);
}
// A double click the same way.
inline void fensterDoppelklick(QWidget* w, QPoint wo = {}) {
    QWidget* fenster = w->window();
    const QPoint p = w->mapTo(fenster, wo.isNull() ? w->rect().center() : wo);
    QTest::mouseDClick(fenster->windowHandle(), Qt::LeftButton, {}, p);
}
// Keys typed into a window as the desktop delivers them: to the control with its focus.
inline void fensterTippen(QWidget* fenster, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(fenster->windowHandle(), c.toLatin1());
}
inline void fensterTaste(QWidget* fenster, Qt::Key taste) {
    QTest::keyClick(fenster->windowHandle(), taste);
}

// --- the patient side

struct Patientenseite : Fensterlauf {
    billing::ui::Form10& gebuehren = u.windows.form10();
    billing::ui::Form20& nummern = u.windows.form20();
    billing::ui::Form14& mahnwesen = u.windows.form14();
    texts::ui::Form15& statistik = u.windows.form15();
    QTemporaryDir druckOrdner;

    // The day of the tests: a booking numbers "125-26".
    static constexpr store::CalendarDate kHeute{2026, 12, 12};

    explicit Patientenseite(const std::function<void(Umgebung&)>& vorStart = {})
        : Fensterlauf([&vorStart](Umgebung& u) {
              u.services.datum = kHeute;
              if (vorStart) vorStart(u);
          }) {}

    QString patientenDatei() const { return u.datei(store::kPatientenDatei); }
    QString nummernDatei() const { return u.datei("RECHNR.MED"); }
    Kartei karten() const { return patientenLesen(patientenDatei()); }
    std::optional<int> nummer() const { return nummerDatei(nummernDatei()); }

    // Where the files differ from the cards expected and the number "RECHNR.MED" should hold,
    // or hold two cards one invoice number; empty when they agree.
    QString dateienAbweichung(const Kartei& soll, int rechnr) const {
        const Kartei ist = karten();
        QStringList fehler;
        if (const QString a = abweichung(soll, ist); !a.isEmpty()) fehler << a;
        const std::optional<int> n = nummer();
        if (n != rechnr)
            fehler << QString("RECHNR.MED holds %1, expected %2")
                          .arg(n ? QString::number(*n) : QString("nothing"))
                          .arg(rechnr);
        if (const QString d = nummernFehler(ist, n); !d.isEmpty()) fehler << d;
        return fehler.join("; ");
    }

    // The card shown: name and first name as its boxes show them.
    QString gezeigt() const {
        return kartei.Text[2]->text().trimmed() + " " + kartei.Text[1]->text().trimmed();
    }

    // A name of the card's patient list clicked (the first entry of that name); an empty list
    // is filled first by "&PatientenListe".
    bool listenWahl(const QString& name, bool alsFenster = false) {
        platform::LongListBox* liste = kartei.List1;
        if (liste->count() == 0) QTest::mouseClick(kartei.SSCommand[8], Qt::LeftButton);
        for (int i = 0; i < liste->count(); ++i) {
            if (liste->text(i).trimmed() != name) continue;
            liste->scrollTo(liste->model()->index(i, 0));
            const QPoint wo = liste->rowRect(i).center();
            if (alsFenster)
                fensterKlick(liste->viewport(), wo);
            else
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, wo);
            return true;
        }
        return false;
    }
    // An arrow of the card's navigator clicked.
    void navigator(platform::DataNavigator::Arrow pfeil, bool alsFenster = false) {
        const QPoint wo = kartei.Data1->arrowRect(pfeil).center();
        if (alsFenster)
            fensterKlick(kartei.Data1, wo);
        else
            QTest::mouseClick(kartei.Data1, Qt::LeftButton, {}, wo);
    }

    // "Kartei", the card of that patient picked in the list, its invoice view.
    bool rechnungsansichtVon(const QString& name) {
        if (!kartei.isVisible() && !karteiOeffnen()) return false;
        if (!listenWahl(name)) return false;
        if (kartei.SSCommand[7]->caption() == "&Rechnung")
            QTest::mouseClick(kartei.SSCommand[7], Qt::LeftButton);
        return kartei.RichTextBox2->isVisible();
    }
    // "&Rechnung && Gebühren" with its fee list and the transfer switch green.
    bool gebuehrenfensterOeffnen() {
        QTest::mouseClick(kartei.SSPanel1, Qt::LeftButton);
        if (!QTest::qWaitForWindowExposed(&gebuehren)) return false;
        QTest::mouseClick(gebuehren.SSCommand[2], Qt::LeftButton);
        if (gebuehren.SSPanel[1]->backColor() != store::kPetrol)
            QTest::mouseClick(gebuehren.SSPanel[1], Qt::LeftButton);
        return gebuehren.SSPanel[1]->backColor() == store::kPetrol;
    }
    // The fee of that number double-clicked in the fee list.
    bool gebuehrUebertragen(const QString& nr) {
        QListWidget* liste = gebuehren.List[1];
        for (int i = 0; i < liste->count(); ++i) {
            if (liste->item(i)->text().left(8).trimmed() != nr) continue;
            const QPoint wo = liste->visualItemRect(liste->item(i)).center();
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, wo);
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, wo);
            return true;
        }
        return false;
    }
    // The invoice date typed over its box (emptied where the date is empty).
    void rechnungsDatum(const QString& datum) {
        aktivieren(&gebuehren);
        gebuehren.Text[6]->setFocus();
        gebuehren.Text[6]->selectAll();
        if (datum.isEmpty())
            QTest::keyClick(gebuehren.Text[6], Qt::Key_Delete);
        else
            QTest::keyClicks(gebuehren.Text[6], datum);
    }
    // The fee window's "&Neue Rech", "&Ergänzen", "&Abbrechen".
    void neueRechnung() { QTest::mouseClick(gebuehren.SSPanel[6], Qt::LeftButton); }
    void ergaenzen() { QTest::mouseClick(gebuehren.SSPanel[12], Qt::LeftButton); }
    void gebuehrenAbbrechen() { QTest::mouseClick(gebuehren.SSPanel[5], Qt::LeftButton); }

    // The next print goes into a PDF file of the print folder; its path.
    QString pdfDruck(const QString& name) {
        const QString pdf = druckOrdner.filePath(name);
        pdfZeileWaehlen(u.windows.form11(), pdf);
        return pdf;
    }
    // "&Mahnwesen" and its "&Zahlungserinnerungen" or "&Liste offener Posten" into a PDF file,
    // then "&Abbrechen".
    QString mahnlauf(bool liste) {
        befehl("mMahn");
        if (!QTest::qWaitForWindowExposed(&mahnwesen)) return {};
        const QString pdf = pdfDruck(liste ? "liste.pdf" : "mahnungen.pdf");
        QTest::mouseClick(liste ? mahnwesen.SSCommand2 : mahnwesen.SSCommand1, Qt::LeftButton);
        QTest::mouseClick(mahnwesen.SSCommand3, Qt::LeftButton);
        return pdf;
    }
    // "&Statistik" on the patient numbers "P-10": a run's button (1 "&Statistik drucken",
    // 2 "&Nur zählen", 4 "&Serienbriefe drucken"), then "&Abbrechen".
    void statistiklauf(int knopf, bool abbrechen = true) {
        befehl("mStatistik");
        if (!QTest::qWaitForWindowExposed(&statistik)) return;
        statistik.Text1->setText("P-10");
        if (knopf != 2) pdfDruck(knopf == 1 ? "statistik.pdf" : "briefe.pdf");
        QTest::mouseClick(statistikKnopf(knopf), Qt::LeftButton);
        if (abbrechen) QTest::mouseClick(statistik.SSCommand3, Qt::LeftButton);
    }
    platform::SSCommand* statistikKnopf(int knopf) const {
        return knopf == 1   ? statistik.SSCommand1
               : knopf == 2 ? statistik.SSCommand2
                            : statistik.SSCommand4;
    }
    // "&PatRezept" on the recipe Triphala with the patient of that name picked in the card's
    // list, into a PDF file; the question answered "&Ja".
    bool rezeptFuer(const QString& patient) {
        befehl("mRezBearb");
        if (!waehlen("Triphala") || !QTest::qWaitFor([this] { return form3.isVisible(); }))
            return false;
        pdfDruck("rezept.pdf");
        auswahl = [this, patient] {
            listenWahl(patient);
            QTest::mouseClick(kartei.SSCommand[1], Qt::LeftButton);
        };
        QTest::mouseClick(form3.knopf(9), Qt::LeftButton);
        return !auswahl; // the pick took place
    }
};

} // namespace velorin::test

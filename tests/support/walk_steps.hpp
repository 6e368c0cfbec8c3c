// What the seeded walks through the windows share: a step and its choices, seeded or given as
// texts; the table of actions a walk draws from by their weights among those the windows on
// screen allow; taking a walk with a check after every step; shrinking a failing walk to the
// fewest steps that still fail the same check; the reports; and the seeded walks of a test
// function. The environment runs other walks: VELORIN_WALKS (how many), VELORIN_WALK_STEPS (their
// length), VELORIN_WALK_SEED (the first seed), VELORIN_WALK_SCRAMBLE (the percentage of steps
// scrambled before), VELORIN_WALK_WITHOUT (actions left out, comma-separated),
// VELORIN_WALK_SHRINK and VELORIN_WALK_SHRINK_SECONDS (the shrinking's budget of replays and
// time), VELORIN_WALK_VERBOSE (each step's state after it).
//
// A walk's run is a class L made fresh for each walk (L(bool festerLauf): the program on a fresh
// data folder) with
//   static const std::vector<Aktion<L>>& aktionen();  its table of actions
//   static constexpr int kWirbelAnteil;                the default percentage scrambled
//   Fehler schritt(const Aktion<L>&, Wahl&, std::optional<std::uint64_t> wirbel);
//       the step taken (scrambled first with that seed, where given) and checked
//   QStringList protokoll;                             what the step did, line by line
//   QString zustand() const;                           its model's view, for the verbose report
#pragma once

#include "gui/print/printer_choice_window.hpp"
#include "platform/threed_controls.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace velorin::test {

// A step: a row of the action table and its own choices, drawn from its seed or, in a fixed
// walk, given as texts (choices in order, then the buttons of the messages in order).
struct Schritt {
    QString aktion;
    QStringList vorgabe = {};
    QStringList antworten = {};
    std::uint64_t saat = 0;
    bool wirbel = false; // a fixed walk's step scrambled before (from its seed)
};

// The choices of one step: from the step's fixed texts while they last, else drawn.
class Wahl {
  public:
    explicit Wahl(const Schritt& s) : rng_(s.saat), vorgabe_(s.vorgabe), antworten_(s.antworten) {}
    QString aus(const QStringList& kandidaten) {
        if (!vorgabe_.isEmpty()) return vorgabe_.takeFirst();
        if (kandidaten.isEmpty()) return {};
        return kandidaten[static_cast<int>(rng_() % static_cast<std::uint64_t>(kandidaten.size()))];
    }
    int zahl(int n) {
        return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<std::uint64_t>(n));
    }
    // The button of a message: the next fixed answer, or one drawn from its own buttons; in a
    // fixed walk whose answers ran out, the way out (Abbrechen, Nein, OK).
    QString antwort(const QStringList& knoepfe, bool festerLauf) {
        if (!antworten_.isEmpty()) return antworten_.takeFirst();
        if (festerLauf) {
            for (const char* k : {"Abbrechen", "&Nein", "OK"})
                if (knoepfe.contains(k)) return k;
        }
        return knoepfe.isEmpty() ? QString() : knoepfe[zahl(static_cast<int>(knoepfe.size()))];
    }

  private:
    std::mt19937_64 rng_;
    QStringList vorgabe_, antworten_;
};

// A check that failed: its kind, to tell a shrunk walk failing the same way, and what it saw.
struct Fehler {
    QString art;
    QString text;
    bool operator!() const { return art.isEmpty(); }
};

// A row of a walk's action table: drawn by its weight where the windows allow it.
template <class L> struct Aktion {
    const char* name;
    int gewicht;
    std::function<bool(L&)> moeglich;
    std::function<void(L&, Wahl&)> tun;
};

template <class L> const Aktion<L>* aktion(const QString& name) {
    for (const Aktion<L>& a : L::aktionen())
        if (name == a.name) return &a;
    return nullptr;
}

struct Ergebnis {
    Fehler fehler;
    int schritt = -1;      // the step that failed
    int genommen = 0;      // the steps taken
    QStringList protokoll; // the steps as taken, up to the failing one
};

// The message box on screen, if one is, answered from the event loop: with the button of its own
// (its buttons in their order on screen) that waehlen gives, "Enter" for the key; after 40
// messages in one step (a question put again and again) with the way out. notieren learns the
// answer and the text before the box goes. False where no box is up.
inline bool meldungBeantworten(
    const std::function<QString(const QStringList& knoepfe, const QString& text)>& waehlen,
    int& meldungen,
    const std::function<void(const QString& knopf, const QString& text)>& notieren) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return false;
    QStringList knoepfe;
    std::vector<QAbstractButton*> liste;
    for (QAbstractButton* b : box->buttons())
        liste.push_back(b);
    std::sort(liste.begin(), liste.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    for (QAbstractButton* b : liste)
        knoepfe << b->text();
    QString knopf = ++meldungen > 40 ? QString() : waehlen(knoepfe, box->text());
    if (meldungen > 40) // the way out
        for (const char* k : {"Abbrechen", "&Nein", "OK"})
            if (knopf.isEmpty() && knoepfe.contains(k)) knopf = k;
    notieren(knopf, box->text());
    if (knopf == "Enter") {
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }
    for (QAbstractButton* b : liste)
        if (b->text() == knopf) {
            b->click();
            return true;
        }
    box->done(0);
    return true;
}

// The printer choice on screen, if it is, answered with its last row, the PDF file, and OK; OK
// is pressed after the watch that clicked the row returns, so that the question it may ask (a
// file to replace) is answered by the next watch, not waited for inside this one (ausstehend
// holds that). False where the choice is not shown.
inline bool druckwahlBeantworten(print::ui::Form11& wahlFenster, bool& ausstehend) {
    if (!wahlFenster.isVisible()) return false;
    auto* liste = wahlFenster.findChild<QListWidget*>("List1");
    if (liste && liste->count() > 0 && !ausstehend) {
        liste->setCurrentRow(liste->count() - 1);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(liste->count() - 1)).center());
        ausstehend = true;
        QTimer::singleShot(0, &wahlFenster, [&ausstehend, &wahlFenster] {
            ausstehend = false;
            if (wahlFenster.isVisible())
                QTest::mouseClick(wahlFenster.findChild<platform::SSCommand*>("SSCommand2"),
                                  Qt::LeftButton);
        });
    }
    return true;
}

// A number from the environment; zero counts only where allowed.
inline int umgebungsZahl(const char* name, int vorgabe, bool nullErlaubt = false) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok && (n > 0 || (nullErlaubt && n == 0)) ? n : vorgabe;
}

// Takes the steps on a fresh run, checking after each: the steps given, or (with gezogen) as
// many steps drawn from the seed, which gezogen receives.
template <class L>
Ergebnis gehen(const std::vector<Schritt>& schritte, bool fest,
               std::vector<Schritt>* gezogen = nullptr, int zufallsSchritte = 0,
               std::uint64_t saat = 0) {
    Ergebnis e;
    L l(fest);
    std::mt19937_64 zug(saat);
    // Actions left out of the draw (while a fault they meet is open), by name, comma-separated.
    const QStringList ohne = qEnvironmentVariable("VELORIN_WALK_WITHOUT").split(',');
    const int anzahl = gezogen ? zufallsSchritte : static_cast<int>(schritte.size());
    for (int i = 0; i < anzahl; ++i) {
        Schritt s;
        if (gezogen) {
            // A step drawn among the actions the windows on screen allow, by their weights.
            std::vector<const Aktion<L>*> moeglich;
            for (const Aktion<L>& a : L::aktionen())
                if (a.moeglich(l) && !ohne.contains(a.name))
                    for (int g = 0; g < a.gewicht; ++g)
                        moeglich.push_back(&a);
            if (moeglich.empty()) break;
            s.aktion = moeglich[zug() % moeglich.size()]->name;
            s.saat = zug();
            gezogen->push_back(s);
        } else {
            s = schritte[static_cast<std::size_t>(i)];
        }
        const Aktion<L>* a = aktion<L>(s.aktion);
        if (!a || !a->moeglich(l)) continue; // a replay without the steps that led here
        Wahl wahl(s);
        // The scramble before the step, drawn from the step's seed.
        const std::uint64_t wirbelSaat = s.saat ^ 0x9e3779b97f4a7c15ULL;
        const bool wirbeln =
            fest ? s.wirbel
                 : static_cast<int>(wirbelSaat % 100) <
                       umgebungsZahl("VELORIN_WALK_SCRAMBLE", L::kWirbelAnteil, true);
        e.fehler = l.schritt(*a, wahl, wirbeln ? std::optional(wirbelSaat) : std::nullopt);
        e.protokoll << QString("%1. %2").arg(i + 1).arg(l.protokoll.join("\n   "));
        ++e.genommen;
        if (qEnvironmentVariableIsSet("VELORIN_WALK_VERBOSE")) e.protokoll.last() += l.zustand();
        if (!!e.fehler) {
            e.schritt = i;
            break;
        }
    }
    // Messages the program left up would hang the next run.
    while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->done(0);
    return e;
}

// The fewest steps that still fail the same check, by removing chunks of steps (delta
// debugging), within a budget of replays.
template <class L>
std::vector<Schritt> schrumpfen(std::vector<Schritt> schritte, const QString& art, bool fest,
                                Ergebnis& zuletzt, int budget) {
    QElapsedTimer uhr;
    uhr.start();
    const qint64 frist = 1000LL * umgebungsZahl("VELORIN_WALK_SHRINK_SECONDS", 8);
    const auto scheitert = [&](const std::vector<Schritt>& v) {
        if (budget-- <= 0 || uhr.elapsed() > frist) return false;
        Ergebnis e = gehen<L>(v, fest);
        if (e.fehler.art != art) return false;
        zuletzt = e;
        return true;
    };
    std::size_t stuecke = 2;
    while (schritte.size() >= 2 && budget > 0 && uhr.elapsed() <= frist) {
        const std::size_t laenge = (schritte.size() + stuecke - 1) / stuecke;
        bool kleiner = false;
        for (std::size_t anfang = 0; anfang < schritte.size(); anfang += laenge) {
            std::vector<Schritt> ohne(schritte.begin(),
                                      schritte.begin() + static_cast<long>(anfang));
            ohne.insert(ohne.end(),
                        schritte.begin() +
                            static_cast<long>(std::min(anfang + laenge, schritte.size())),
                        schritte.end());
            if (!ohne.empty() && scheitert(ohne)) {
                schritte = ohne;
                stuecke = std::max<std::size_t>(stuecke - 1, 2);
                kleiner = true;
                break;
            }
        }
        if (!kleiner) {
            if (stuecke >= schritte.size()) break;
            stuecke = std::min(stuecke * 2, schritte.size());
        }
    }
    return schritte;
}

inline QString bericht(const QString& kopf, const Ergebnis& e) {
    return QString("%1\n  %2: %3\n  steps:\n    %4")
        .arg(kopf, e.fehler.art, e.fehler.text, e.protokoll.join("\n    "));
}

// A walk drawn from a seed; its report, shrunk, when it failed.
template <class L> QString zufallsweg(std::uint64_t saat, int schritte, int& genommen) {
    std::vector<Schritt> gezogen;
    Ergebnis e = gehen<L>({}, false, &gezogen, schritte, saat);
    genommen += e.genommen;
    if (!e.fehler) return {};
    gezogen.resize(static_cast<std::size_t>(e.schritt + 1));
    Ergebnis kurz = e;
    const auto klein =
        schrumpfen<L>(gezogen, e.fehler.art, false, kurz, umgebungsZahl("VELORIN_WALK_SHRINK", 40));
    return bericht(QString("seed %1: failed at step %2 of %3; shrunk to %4 steps")
                       .arg(saat)
                       .arg(e.schritt + 1)
                       .arg(schritte)
                       .arg(klein.size()),
                   kurz);
}

// A fixed walk taken: its report printed in full where it failed (with VELORIN_WALK_VERBOSE its
// steps either way); the failure, if any.
template <class L> Fehler festerWeg(const std::vector<Schritt>& schritte) {
    const Ergebnis e = gehen<L>(schritte, true);
    if (qEnvironmentVariableIsSet("VELORIN_WALK_VERBOSE"))
        qInfo("%s", qPrintable(e.protokoll.join("\n")));
    if (!!e.fehler) std::fprintf(stderr, "%s\n", qPrintable(bericht("fixed walk", e)));
    return e.fehler;
}

// Whether a seed draws the same walk each time, which the shrinking relies on: the same steps,
// the same answers, the same outcome, also when the steps drawn are given again. What differs;
// empty when nothing does.
template <class L> QString wiederholbar(int schritte, std::uint64_t saat) {
    std::vector<Schritt> a, b;
    const Ergebnis erster = gehen<L>({}, false, &a, schritte, saat);
    const Ergebnis zweiter = gehen<L>({}, false, &b, schritte, saat);
    const Ergebnis dritter = gehen<L>(a, false);
    for (const Ergebnis* e : {&zweiter, &dritter})
        if (e->protokoll != erster.protokoll)
            return QString("the walk went\n%1\nand then\n%2")
                .arg(erster.protokoll.join("\n"), e->protokoll.join("\n"));
    return {};
}

// The seeded walks of a test function: as many as VELORIN_WALKS says (else walks) of
// VELORIN_WALK_STEPS steps (else steps) from VELORIN_WALK_SEED on (else seed). Each failing walk's
// report is printed in full as it comes (a test message is cut short); the reports come back.
template <class L> QStringList zufallswege(int walks, int steps, int seed = 1) {
    walks = umgebungsZahl("VELORIN_WALKS", walks);
    steps = umgebungsZahl("VELORIN_WALK_STEPS", steps);
    const auto erste = static_cast<std::uint64_t>(umgebungsZahl("VELORIN_WALK_SEED", seed));
    QStringList fehler;
    QElapsedTimer uhr;
    uhr.start();
    int genommen = 0;
    for (int i = 0; i < walks; ++i)
        if (const QString f = zufallsweg<L>(erste + static_cast<std::uint64_t>(i), steps, genommen);
            !f.isEmpty()) {
            fehler << f;
            std::fprintf(stderr, "%s\n\n", qPrintable(f));
        }
    qInfo("%d walks of up to %d steps, %d steps taken, in %lld ms (shrinking included)", walks,
          steps, genommen, static_cast<long long>(uhr.elapsed()));
    return fehler;
}

} // namespace velorin::test

// The patient list of 10,000 and of 100,000 realistic cards filled as "&PatientenListe" fills it
// into the card window's list box, laid out and painted, against its floor: the same names read
// through the same index with plain SQLite into a plain list view; the presses after the first,
// and the first after a start. Job and floor alternate round by round (paarMessen).
#include "patient_table.hpp"
#include "patients/patient_index.hpp"
#include "pdf_druck.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/list_box.hpp"

#include <QAbstractListModel>
#include <QApplication>
#include <QListView>

#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace velorin;
using bench::volleKartei;

// A small practice's cards and a very large one's.
void listenGroessen(benchmark::internal::Benchmark* b) {
    b->ArgName("karten")->Arg(10000)->Arg(100000);
    bench::alsPaar(b);
}

// The card window's list box, in its place, size and font; the rest of the window shows nothing.
class ListenFenster : public patients::KarteiFenster {
  public:
    ListenFenster() {
        platform::installFontSubstitutes();
        QFont schrift("Microsoft Sans Serif");
        schrift.setPointSizeF(8.25);
        liste.setFont(schrift);
        platform::placeTwips(&liste, 120, 4950, 2565, 3360);
        liste.show();
    }
    void listeZeigen(const std::vector<std::string>& e) override { liste.setEntries(e); }
    void listeMarkieren(int) override {}
    void nameFokus() override {}
    void setBusy(bool) override {}
    void NULLSPRECH() override {}
    void verbergen() override {}
    void hauptfensterZeigen() override {}

    platform::LongListBox liste;
};

// The names of the floor: one text of every name, one after the other, and where each begins; a
// row becomes a QString only when the view asks for it, which it does for the rows it shows.
class NamenModell : public QAbstractListModel {
  public:
    int rowCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() ? 0 : static_cast<int>(anfang_.size());
    }
    QVariant data(const QModelIndex& index, int rolle) const override {
        if (rolle != Qt::DisplayRole || !index.isValid()) return {};
        const auto zeile = static_cast<std::size_t>(index.row());
        const std::size_t von = anfang_[zeile];
        const std::size_t bis = zeile + 1 < anfang_.size() ? anfang_[zeile + 1] : text_.size();
        return QString::fromUtf8(text_.data() + von, static_cast<qsizetype>(bis - von));
    }
    void setzen(std::string text, std::vector<std::size_t> anfang) {
        beginResetModel();
        text_ = std::move(text);
        anfang_ = std::move(anfang);
        endResetModel();
    }

  private:
    std::string text_;
    std::vector<std::size_t> anfang_;
};

// The floor, apart from the project's code: the names of the file through its name index with
// the SQLite C interface (the index alone, in its order, so nothing is sorted), written into one
// text, handed to a plain list view of uniform rows in the same place and font: the least that
// reads every name and shows the list, as the job writes the names into the one text its list
// box shows from.
class Grundliste {
  public:
    Grundliste() {
        QFont schrift("Microsoft Sans Serif");
        schrift.setPointSizeF(8.25);
        ansicht_.setFont(schrift);
        ansicht_.setUniformItemSizes(true);
        ansicht_.setModel(&modell_);
        ansicht_.setGeometry(8, 330, 171, 224); // the list box's twips at 15 per pixel
        ansicht_.show();
    }
    ~Grundliste() { schliessen(); }
    Grundliste(const Grundliste&) = delete;
    Grundliste& operator=(const Grundliste&) = delete;

    // The file opened and the query prepared.
    void oeffnen(const std::string& pfad) {
        if (sqlite3_open_v2(pfad.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db_, "SELECT name FROM KARTEI WHERE name > '' ORDER BY name", -1,
                               &abfrage_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("floor query: ") + sqlite3_errmsg(db_));
    }
    void schliessen() {
        sqlite3_finalize(abfrage_);
        sqlite3_close(db_);
        abfrage_ = nullptr;
        db_ = nullptr;
    }

    // The names read and shown; how many.
    int fuellen() {
        std::string text;
        std::vector<std::size_t> anfang;
        while (sqlite3_step(abfrage_) == SQLITE_ROW) {
            anfang.push_back(text.size());
            text.append(reinterpret_cast<const char*>(sqlite3_column_text(abfrage_, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(abfrage_, 0)));
        }
        sqlite3_reset(abfrage_);
        modell_.setzen(std::move(text), std::move(anfang));
        return modell_.rowCount();
    }

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* abfrage_ = nullptr;
    NamenModell modell_;
    QListView ansicht_;
};

// The card index with its window, handlers and steps, as the program makes it at its start.
struct KarteiMitFenster {
    KarteiMitFenster(store::Common& common, store::TableFileLog& protokoll)
        : zustand(common, protokoll), ereignisse(common, zustand, fenster),
          kartei(common, zustand, fenster) {}

    patients::KarteiZustand zustand;
    ListenFenster fenster;
    patients::KarteiEreignisse ereignisse;
    patients::Kartei kartei;
};

// The fill as "&PatientenListe" runs it, under the busy guard its commands hold (so the moves do
// not mark the list), into the card window's list box; then the events that follow it: the list
// laid out and painted, as after the click. The card index holds its file exclusively, so each
// side opens the file before its round, untimed, and the other side's connection is closed:
// both start with SQLite's cache empty and the system's warm. nachStart: each round begins with
// a fresh card index (its list empty, a fresh list box) and a fresh floor list, made untimed, as
// the first press after a start finds them; else both are kept from round to round.
void listePaarMessen(benchmark::State& state, bool nachStart) {
    bench::qtAnwendung();
    const bench::VolleKartei& daten = volleKartei(static_cast<int>(state.range(0)));
    const std::string ordner = daten.pfad.substr(0, daten.pfad.rfind('/') + 1);
    bench::StilleDienste dienste;
    store::Common common(dienste, dienste, dienste);
    store::TableFileLog protokoll;
    auto karten = std::make_unique<KarteiMitFenster>(common, protokoll);
    auto grundliste = std::make_unique<Grundliste>();

    const auto jobOeffnen = [&] {
        grundliste->schliessen();
        if (nachStart) {
            karten.reset();
            karten = std::make_unique<KarteiMitFenster>(common, protokoll);
            QCoreApplication::processEvents();
        }
        if (!karten->kartei.laden(daten.pfad))
            throw std::runtime_error("the card index did not open");
    };
    const auto grundlinieOeffnen = [&] {
        karten->zustand.Data1.close();
        if (nachStart) {
            grundliste.reset();
            grundliste = std::make_unique<Grundliste>();
            QCoreApplication::processEvents();
        }
        grundliste->oeffnen(daten.pfad);
    };
    bench::Seite job{jobOeffnen, [&] {
                         {
                             store::BusyHold busy(common);
                             karten->kartei.PATIENTENLISTE_FUELLEN();
                         }
                         QCoreApplication::processEvents();
                         if (karten->fenster.liste.count() != daten.karten)
                             state.SkipWithError("the list did not get every name");
                     }};
    bench::Seite grundlinie{grundlinieOeffnen, [&] {
                                const int namen = grundliste->fuellen();
                                QCoreApplication::processEvents();
                                if (namen != daten.karten)
                                    state.SkipWithError("the floor did not get every name");
                            }};
    bench::paarMessen(state, ordner, job, grundlinie);
    if (dienste.meldungen > 0) state.SkipWithError("the binding reported an error");
}

// The presses after the first: card index, list box and floor list kept from round to round.
void BM_PatientenlisteImListenfeld(benchmark::State& state) {
    listePaarMessen(state, false);
}
BENCHMARK(BM_PatientenlisteImListenfeld)->Apply(listenGroessen);

// The first press after a start.
void BM_PatientenlisteNachStart(benchmark::State& state) {
    listePaarMessen(state, true);
}
BENCHMARK(BM_PatientenlisteNachStart)->Apply(listenGroessen);

} // namespace

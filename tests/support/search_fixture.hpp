// A record store on a temporary data folder with the search state, a search run and recording
// stand-ins for the search screen, the card pages and the other windows.
#pragma once

#include "search/search_run.hpp"
#include "search/search_state.hpp"
#include "search/search_views.hpp"
#include "store/text.hpp"
#include "support/record_fixture.hpp"

#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace velorin::test {

class RecordingSearchScreen : public search::SuchlaufFenster {
  public:
    void setSuchfeld(int n, const std::string& text) override { suchfeld.at(n) = text; }
    void setStatusText(const std::string& caption) override {
        status = caption;
        statusTexte.push_back(caption);
    }
    void setStatusFett(bool bold) override { statusFett = bold; }
    void setStatusFarbe(std::uint32_t colour) override { statusFarbe = colour; }
    void setFortschrittMax(int m) override { fortschrittMax = m; }
    void setFortschritt(int v) override { fortschritt = v; }
    void setCommand2Caption(const std::string& c) override { command2 = c; }
    void setCommand6Caption(const std::string& c) override { command6 = c; }
    bool sichtbar() const override { return visible; }
    void zeigen() override { visible = true; }
    void text1Fokus() override { ++text1Fokusse; }

    // The last caption a run put up (the run empties the line when it ends).
    std::string letzterStatus() const {
        for (auto it = statusTexte.rbegin(); it != statusTexte.rend(); ++it) {
            if (!it->empty()) return *it;
        }
        return {};
    }

    std::array<std::string, 17> suchfeld;
    std::string status;
    std::vector<std::string> statusTexte;
    bool statusFett = false;
    std::uint32_t statusFarbe = 0;
    int fortschrittMax = 0, fortschritt = 0;
    std::string command2 = "&Suchen @", command6 = "&SequenzSuche";
    bool visible = true;
    int text1Fokusse = 0;
};

class RecordingHitCard : public search::TrefferkartenFenster {
  public:
    bool form3Sichtbar() const override { return form3; }
    bool form4Sichtbar() const override { return form4; }
    void form3Zeigen() override { form3 = true; }
    void form3Verbergen() override { form3 = false; }
    void form4Verbergen() override { form4 = false; }
    void form3Box1Fokus() override { ++box1Fokusse; }
    void setFortschrittMax(int m) override { fortschrittMax = m; }
    void setFortschritt(int v) override { fortschritt = v; }
    void setText27(const std::string& text, std::uint32_t back) override {
        text27 = text;
        text27Farbe = back;
        text27Sichtbar = true;
    }
    void text27Verbergen() override { text27Sichtbar = false; }
    void faerben(const std::vector<search::FarbSpanne>& spannen) override {
        faerbungen.push_back(spannen);
    }

    // The blue stretches of every colouring since the last reset to black.
    std::vector<search::FarbSpanne> blau() const {
        std::vector<search::FarbSpanne> out;
        for (const auto& f : faerbungen) {
            for (const auto& s : f) {
                if (s.farbe == 0) out.clear();
                if (s.farbe != 0) out.push_back(s);
            }
        }
        return out;
    }

    bool form3 = false, form4 = false;
    int box1Fokusse = 0;
    int fortschrittMax = 0, fortschritt = 0;
    std::string text27;
    std::uint32_t text27Farbe = 0;
    bool text27Sichtbar = false;
    std::vector<std::vector<search::FarbSpanne>> faerbungen;
};

class RecordingSearchWindows : public search::SuchlaufSchritte {
  public:
    bool form7Sichtbar() const override { return form7; }
    void form7Zeigen() override {
        form7 = true;
        ++form7Gezeigt;
    }
    void form7Verbergen() override { form7 = false; }
    bool form22Sichtbar() const override { return form22; }
    void form22Verbergen() override { form22 = false; }
    void MERKLISTE_ZEIGEN() override { ++merklisteGezeigt; }

    bool form7 = true, form22 = false;
    int form7Gezeigt = 0;
    int merklisteGezeigt = 0;
};

// The recording clock with a hook run after every yield (to press Esc in the middle of a run).
class HookClock : public store::Clock {
  public:
    explicit HookClock(RecordingServices& services) : services(services) {}
    double now() override { return services.now(); }
    store::CalendarDate today() override { return services.today(); }
    void yield() override {
        services.yield();
        if (onYield) onYield();
    }

    RecordingServices& services;
    std::function<void()> onYield;
};

// The library databases of the demo library by set and kind.
struct DemoDatenbank {
    std::int16_t seite, dbArt;
};
inline constexpr DemoDatenbank kDemoDatenbanken[] = {{0, store::kDrogen},
                                                     {1, store::kDrogen},
                                                     {0, store::kRezepturen},
                                                     {1, store::kRezepturen},
                                                     {0, store::kArzneimittel}};

struct SearchFixture : RecordFixture {
    HookClock clock{services};
    search::SearchState state;
    RecordingSearchScreen screen;
    RecordingHitCard hitCard;
    RecordingSearchWindows windows;
    search::SearchRun run{{common, db, state}, store, screen, hitCard, windows};
    std::int16_t letzterSatz = 1;

    SearchFixture() { common.clock = &clock; }

    // Saves a library record with the given fields (UTF-8 texts) as the next record, typed
    // into a card of the kind open.
    std::int16_t saveRecord(const std::map<int, std::string>& fields) {
        createPair();
        card = CountingCard{};
        db.datensatzkarte.felderLeeren();
        store.karteZuordnen();
        for (const auto& [k, text] : fields) {
            const std::string t = store::utf8ToCp1252(text);
            if (k <= 25) db.datensatzkarte.feldSetzen(k, t);
            if (k == 26) db.datensatzkarte.feldSetzen(26, t);
            if (k == 27) db.datensatzkarte.feldSetzen(27, t);
        }
        db.SCHREIBSCHUTZ = 0;
        // Written as the next record as a save writes it; names may repeat, so the slot is
        // not the slot rule's.
        db.SATZ_NR = ++letzterSatz;
        store::Felder felder;
        for (int k = 1; k <= store::BIB_FELDER; ++k)
            felder[k] = store::padRight(db.datensatzkarte.feld(k), store::bibFeld(k).width);
        const std::string tail =
            store::padRight(common.DATUM_HEUTE, 8) + " " + store::padRight(db.URHEBER_MARKE, 8);
        store::RandomAccessFile daten(db.DATEN_DATEI, store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::ReadWrite);
        store::RandomAccessFile index(db.INDEX_DATEI, store::INDEX_SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::ReadWrite);
        daten.writeCount(letzterSatz);
        daten.writeText(letzterSatz, store::bibSatzBilden(felder, tail));
        index.writeCount(letzterSatz);
        index.writeText(letzterSatz, store::bibSchluessel(felder));
        db.namenAendern(1)[static_cast<std::size_t>(static_cast<std::size_t>(letzterSatz))] =
            felder[1];
        db.namenAendern(2)[static_cast<std::size_t>(static_cast<std::size_t>(letzterSatz))] =
            felder[2];
        db.namenAendern(3)[static_cast<std::size_t>(static_cast<std::size_t>(letzterSatz))] =
            felder[3];
        db.namenAendern(4)[static_cast<std::size_t>(static_cast<std::size_t>(letzterSatz))] =
            felder[26];
        db.SATZ_ZAHL = letzterSatz;
        return letzterSatz;
    }

    // Opens kind 1 or 2 of the PHYTO (side 0) or HOM (side 1) set, still empty.
    void openSet(std::int16_t side, std::int16_t dbArt) {
        db.DB_FAMILIE = side;
        db.DATEINAMEN_SETZEN();
        open(dbArt);
        db.SATZ_ZAHL = 0;
        letzterSatz = 1;
    }

    // Writes the demo library into the data folder with the generator the build makes.
    void demoBibliothek() const {
        const std::string befehl =
            std::string("'") + VELORIN_DEMODATA + "' '" + dir.path() + "' >/dev/null";
        const int status = std::system(befehl.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Opens a database of the demo library.
    void demoOeffnen(const DemoDatenbank& d) {
        db.DB_FAMILIE = d.seite;
        db.DATEINAMEN_SETZEN();
        open(d.dbArt);
    }

    // Puts the terms (UTF-8) into the slots and starts a search as the search screen does.
    void suchen(const std::vector<std::string>& terms, bool schnell) {
        for (int i = 1; i <= search::BEGRIFF_SLOTS; ++i)
            state.SUCH_BEGRIFF[i].clear();
        for (std::size_t i = 0; i < terms.size(); ++i)
            state.SUCH_BEGRIFF[i + 1] = store::utf8ToCp1252(terms[i]);
        state.SCHNELLSUCHE = schnell ? 1 : 0;
        state.neueSuche(clock);
        run.SUCHLAUF();
    }

    std::string name(int entry) const {
        return store::cp1252ToUtf8(state.LISTE_NAME1[static_cast<std::size_t>(entry)]);
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : services.messages)
            out.push_back(m.text);
        return out;
    }
};

} // namespace velorin::test

// Windows in memory for the layout's tests: each window's state, outer size and place, the
// controls the layout places and the faces of its font-set controls (made in their design
// face). Every size and state change is logged ("5 B 6840", "5 H 8775", "5 normal", "5 L 0",
// "5 T 0") and runs the window's resize handler, as a window system raises the resize event.
#pragma once

#include "layout/font_set.hpp"
#include "layout/window_geometry.hpp"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velorin::test {

// Stands in for the layout's window access, keeping every window's state in the array w, indexed
// by the window's number. Width, height and return-to-normal changes go through geaendert, which
// logs "number what" and then calls handler, so a handler that resizes again logs its own lines
// after. Left and top changes are only logged. Controls and fonts live in per-window maps, and
// reading an unknown name returns a default value without adding it. The constructor seeds each
// font-set control with its design font.
class FakeFenster : public layout::Fensterzugang {
  public:
    struct Window {
        bool gebaut = true;
        layout::Zustand zustand = layout::Zustand::Normal;
        layout::Rechteck platz;
        // The transparent std::less<> lets find take a string_view without building a std::string.
        std::map<std::string, layout::Rechteck, std::less<>> steuer;
        std::map<std::string, layout::Schrift, std::less<>> schrift;
        std::set<std::string, std::less<>> versteckt;
        bool wizard = false;
        // Counts calls of wizardNeuAnordnen; nothing else changes it.
        int neuAngeordnet = 0;
    };

    FakeFenster() {
        for (const auto& c : layout::SCHRIFT_SATZ())
            (*this)[c.fenster].schrift[c.steuer] = c.design;
    }

    // layout::nr must give an index from 0 to kFensterZahl, the range of w.
    Window& operator[](layout::Fenster n) { return w[layout::nr(n)]; }
    const Window& operator[](layout::Fenster n) const { return w[layout::nr(n)]; }
    // By design number, as the tests' tables and the log count.
    Window& operator[](int n) { return w[static_cast<std::size_t>(n)]; }
    const Window& operator[](int n) const { return w[static_cast<std::size_t>(n)]; }

    bool gebaut(layout::Fenster n) const override { return (*this)[n].gebaut; }
    layout::Zustand zustand(layout::Fenster n) const override { return (*this)[n].zustand; }
    float breite(layout::Fenster n) const override { return (*this)[n].platz.breite; }
    float hoehe(layout::Fenster n) const override { return (*this)[n].platz.hoehe; }
    float left(layout::Fenster n) const override { return (*this)[n].platz.left; }
    float top(layout::Fenster n) const override { return (*this)[n].platz.top; }
    void normalZustand(layout::Fenster n) override {
        (*this)[n].zustand = layout::Zustand::Normal;
        geaendert(n, "normal");
    }
    void setBreite(layout::Fenster n, float v) override {
        (*this)[n].platz.breite = v;
        geaendert(n, "B " + zahl(v));
    }
    void setHoehe(layout::Fenster n, float v) override {
        (*this)[n].platz.hoehe = v;
        geaendert(n, "H " + zahl(v));
    }
    void setLeft(layout::Fenster n, float v) override {
        (*this)[n].platz.left = v;
        // Only logged: a position change does not run the resize handler, unlike width and height.
        log.push_back(std::to_string(layout::nummer(n)) + " L " + zahl(v));
    }
    void setTop(layout::Fenster n, float v) override {
        (*this)[n].platz.top = v;
        log.push_back(std::to_string(layout::nummer(n)) + " T " + zahl(v));
    }
    bool plaetzeBekannt() const override { return bekannt; }
    std::vector<layout::Rechteck> bildschirme() const override { return screens; }

    layout::Rechteck steuer(layout::Fenster n, std::string_view name) const override {
        const auto& m = (*this)[n].steuer;
        const auto it = m.find(name);
        // An unknown control reads as an empty rectangle, and find leaves the map unchanged.
        return it == m.end() ? layout::Rechteck{} : it->second;
    }
    void setSteuer(layout::Fenster n, std::string_view name, const layout::Rechteck& r) override {
        (*this)[n].steuer[std::string(name)] = r;
    }
    layout::Schrift schrift(layout::Fenster n, std::string_view steuer) const override {
        const auto& m = (*this)[n].schrift;
        const auto it = m.find(steuer);
        return it == m.end() ? layout::Schrift{} : it->second;
    }
    void setSchrift(layout::Fenster n, std::string_view steuer, const std::string& name,
                    float groesse) override {
        // operator[] creates a missing entry, so a new control keeps the default fett while name
        // and size are set.
        auto& s = (*this)[n].schrift[std::string(steuer)];
        s.name = name;
        s.groesse = groesse;
    }
    void setFett(layout::Fenster n, std::string_view steuer, bool fett) override {
        (*this)[n].schrift[std::string(steuer)].fett = fett;
    }
    bool sichtbar(layout::Fenster n, std::string_view steuer) const override {
        // A control counts as visible unless a test put its name into versteckt.
        return !(*this)[n].versteckt.contains(steuer);
    }
    bool wizardAn(layout::Fenster n) const override { return (*this)[n].wizard; }
    void wizardNeuAnordnen(layout::Fenster n) override { ++(*this)[n].neuAngeordnet; }

    // Sets a size without the log and without the handler, as the user leaves it.
    void groesse(layout::Fenster n, float breite, float hoehe) {
        (*this)[n].platz.breite = breite;
        (*this)[n].platz.hoehe = hoehe;
    }

    std::array<Window, layout::kFensterZahl + 1> w;
    // 19200 by 10800 against 1280 by 720 pixels is 15 units per pixel.
    std::vector<layout::Rechteck> screens{{0, 0, 19200, 10800}}; // 1280 x 720 pixels
    // What plaetzeBekannt reports; a test clears it to make the screens count as unknown.
    bool bekannt = true;
    std::vector<std::string> log;
    std::function<void(layout::Fenster)> handler; // the windows' resize handlers

  private:
    // std::to_string gives six decimals; trailing zeros and then a bare point go. For example,
    // 6840.000000 becomes "6840", 12.500000 becomes "12.5" and 0.000000 becomes "0".
    static std::string zahl(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    void geaendert(layout::Fenster n, const std::string& was) {
        log.push_back(std::to_string(layout::nummer(n)) + " " + was);
        // The line is logged before the handler runs, so the log keeps the order of changes even
        // when the handler changes sizes again.
        if (handler) handler(n);
    }
};

} // namespace velorin::test

// The window layout over windows in memory, on a temporary data folder; each window's resize
// handler is the layout's resize rule.
#pragma once

#include "layout/layout_state.hpp"
#include "layout/window_layout.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "support/fakes.hpp"
#include "support/layout_fake_windows.hpp"

#include <gtest/gtest.h>

namespace velorin::test {

struct LayoutFixture : ::testing::Test, DiensteMitCommon {
    TempDir dir;
    store::Database db;
    settings::Options options;
    layout::LayoutState state;
    FakeFenster fenster;

    LayoutFixture() {
        db.DATENPFAD_SETZEN(dir.path());
        layout::FORMEN_MASS_WERTE(state);
        fenster.handler = [this](layout::Fenster n) { layout().GROESSEN_REGEL(n); };
    }

    layout::Fensterlayout layout() { return {state, fenster, options, common, db}; }

    // The layout steps of the main window's load, by FENSTER_MERKEN and FESTE_SCHRIFT.
    void starten() {
        auto l = layout();
        l.FORMEN_SIZE_KORREKTUR();
        if (options.FENSTER_MERKEN == 1) {
            l.POSITIONEN_LESEN();
            l.FORMEN_SIZE_LESEN();
        } else {
            l.FORMEN_POSITION_STANDARD();
        }
        if (options.FESTE_SCHRIFT == 1) {
            l.SCHRIFT_FEST();
            l.FORMEN_FEST();
        } else {
            l.SCHRIFT_DEHNBAR();
            l.FORMEN_DEHNBAR();
        }
    }

    // The exit's writing of both files.
    void beenden(const std::string& titel = "T") {
        auto l = layout();
        l.POSITIONEN_SCHREIBEN();
        l.FORMEN_SIZE_SCHREIBEN(titel);
    }
};

} // namespace velorin::test

// The fee window as a whole: the years of its date list, the hint line's handler forms, and
// its resize rule with the patient card's twin size.
#include "billing/fee_window_rules.hpp"
#include "store/common.hpp"
#include "support/fakes.hpp"
#include "support/window_layout_fixture.hpp"

#include <gtest/gtest.h>

using namespace velorin;
using billing::Hinweisform;

namespace {

// The year list offers twelve years ending with the one after the current year: this year's
// and next year's treatment dates can always be picked.
TEST(FeeWindow, YearListReachesTheNextYear) {
    const struct {
        int jahr;
        const char* erstes;
        const char* letztes;
    } faelle[] = {{2011, "2001", "2012"}, {2026, "2016", "2027"}, {2099, "2089", "2100"}};
    for (const auto& f : faelle) {
        const std::vector<std::string> jahre = billing::jahresListe(f.jahr);
        EXPECT_EQ(jahre.size(), 12u) << f.jahr;
        EXPECT_EQ(jahre.front(), f.erstes) << f.jahr;
        EXPECT_EQ(jahre.back(), f.letztes) << f.jahr;
        EXPECT_EQ(jahre[10], std::to_string(f.jahr));
    }
}

TEST(FeeWindow, HintLineForms) {
    const struct {
        Hinweisform form;
        const char* label;
        int hilfe;
        std::optional<std::string> neu;
    } faelle[] = {
        {Hinweisform::Fest, "alt", 1, "Hinweis"},
        {Hinweisform::Fest, "alt", 0, {}},
        {Hinweisform::Zustand, "", 2, {}}, // only exactly 1 counts as on
        {Hinweisform::ZustandLoeschend, "alt", 1, "Hinweis"},
        {Hinweisform::ZustandLoeschend, "alt", 0, ""},
        {Hinweisform::ZustandLoeschend, "", 0, {}},
        {Hinweisform::Geschuetzt, "Hinweis", 1, {}},
        {Hinweisform::Geschuetzt, "alt", 1, "Hinweis"},
        {Hinweisform::Loeschend, "alt", 1, ""},
        {Hinweisform::Loeschend, "alt", 0, ""},
        {Hinweisform::Loeschend, "", 1, {}}, // an empty line is not written again
    };
    for (const auto& f : faelle)
        EXPECT_EQ(billing::hinweisLabel(f.form, "Hinweis", f.label, f.hilfe), f.neu)
            << static_cast<int>(f.form) << " " << f.label << " " << f.hilfe;
    EXPECT_EQ(billing::tagesListe().front(), "01");
    EXPECT_EQ(billing::tagesListe().size(), 31u);
    EXPECT_EQ(billing::monatsListe()[2], "M\xe4rz");
}

struct FeeWindowResize : test::LayoutFixture {
    FeeWindowResize() {
        fenster.handler = [this](layout::Fenster n) {
            if (n == layout::Fenster::Gebuehren) {
                layout().FORM10_GROESSEN_REGEL(aktiv);
            } else {
                layout().GROESSEN_REGEL(n);
            }
        };
        starten();
    }
    // The fee window dragged to a size: its resize event runs the rule.
    void ziehen(float breite, float hoehe) {
        fenster.groesse(layout::Fenster::Gebuehren, breite, hoehe);
        fenster.handler(layout::Fenster::Gebuehren);
    }
    bool aktiv = true;
};

TEST_F(FeeWindowResize, MinimumUserSizeBoldAndTwin) {
    using layout::Zustand;
    const struct {
        float breite, hoehe;
        float nachBreite, nachHoehe;
        float userBreite, userHoehe;
        bool fett;
    } faelle[] = {
        {11000, 9500, 11970, 9500, 0, 9500, false},
        {11000, 8000, 11970, 9000, 0, 0, false},
        {15000, 11000, 15000, 11000, 15000, 11000, true},
        {15000, 10710, 15000, 10710, 15000, 10710, false},
        {12000, 9000, 12000, 9000, 12000, 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + " x " + std::to_string(f.hoehe));
        state.USER_BREITE_FORM[10] = 0;
        state.USER_HOEHE_FORM[10] = 0;
        ziehen(f.breite, f.hoehe);
        EXPECT_EQ(fenster[layout::Fenster::Gebuehren].platz.breite, f.nachBreite);
        EXPECT_EQ(fenster[layout::Fenster::Gebuehren].platz.hoehe, f.nachHoehe);
        EXPECT_EQ(state.USER_BREITE_FORM[10], f.userBreite);
        EXPECT_EQ(state.USER_HOEHE_FORM[10], f.userHoehe);
        EXPECT_EQ(fenster.schrift(layout::Fenster::Gebuehren, "List1").name, "Courier New");
        EXPECT_EQ(fenster.schrift(layout::Fenster::Gebuehren, "List1").fett, f.fett);
        // The active fee window gives the patient card its size.
        EXPECT_EQ(fenster[layout::Fenster::Kartei].platz.breite, f.nachBreite);
        EXPECT_EQ(fenster[layout::Fenster::Kartei].platz.hoehe, f.nachHoehe);
    }
    // Not the active window, or the card minimised: the card keeps its size.
    aktiv = false;
    ziehen(13000, 9500);
    EXPECT_EQ(fenster[layout::Fenster::Kartei].platz.breite, 12000);
    aktiv = true;
    fenster[layout::Fenster::Kartei].zustand = Zustand::Minimiert;
    ziehen(14000, 9500);
    EXPECT_EQ(fenster[layout::Fenster::Kartei].platz.breite, 12000);
}

} // namespace

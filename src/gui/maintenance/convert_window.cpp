/*
 * Builds and runs Form19, whose panels convert, swap and update the databases and whose commands
 * show or reset the update status. Frames, labels, panels, commands and eighteen read-only status
 * fields are built from constant tables placed in twips. A mouse release inside a control runs
 * panelLosgelassen or knopfLosgelassen. Both first pass beginnen, then run under a busy hold; file
 * jobs also run under the hourglass and are followed by umfeld.nachDateijob. The window filters
 * its controls' keys and mouse moves, for key preview and for the hover hints in Label1. Closing
 * the window only hides it, through abbrechen.
 */
#include "gui/maintenance/convert_window.hpp"

#include "app/maintenance_window_commands.hpp"
#include "app/startup.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/maintenance/conversion_panels.hpp"
#include "gui/maintenance/maintenance_surroundings.hpp"
#include "layout/window_layout.hpp"
#include "maintenance/update_display.hpp"
#include "platform/caption_fit.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/label.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/threed_controls.hpp"
#include "settings/settings.hpp"
#include "store/captions.hpp"
#include "store/colours.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/services.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <span>

namespace velorin::maintenance::ui {

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 11970;
// Together with the width, this is passed to fertigstellen once every control is built.
constexpr double kEntwurfHoehe = 9000;

// Colours, &HBBGGRR.
using store::kDunkelblau;
using store::kDunkelgruen;
using store::kGrau;
using store::kHellgruen;
using store::kLila;
using store::kMittelblau;
using store::kRot;
using store::kSchwarz;
using store::kWeiss;
constexpr std::uint32_t kKnopfText = 0x80000012; // the system's button text

// The dialog font of the window, in the given size.
QFont fensterSchrift(double groesse, bool fett = false) {
    return platform::schrift("MS Sans Serif", groesse, fett);
}

// Every plain frame gets the 9.75-point dialog font and grey area with dark blue text; the caller
// names and places it.
QGroupBox* rahmen(const QString& caption, QWidget* parent) {
    auto* r = new QGroupBox(caption, parent);
    r->setFont(fensterSchrift(9.75));
    platform::setAreaColors(r, kGrau, kDunkelblau);
    return r;
}

// The status fields' places in SSFrame3: column left, and the tops of its lines.
constexpr int kSpalten[] = {465, 3070, 5695, 8315};
// With kFeldPlatz these give the eighteen status fields their places. Example: Text16 is {1, 3},
// so its left is 3070 and its top 1255. Entry 0 of kFeldPlatz is never read, because the fields
// run from 1 to 18.
constexpr int kZeilen[] = {405, 695, 975, 1255, 1550, 1835};
// Text n: its column and line.
constexpr std::pair<int, int> kFeldPlatz[19] = {
    {0, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1}, {1, 2},
    {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}, {1, 3}, {1, 4}, {1, 5}};

// The panels and commands: number, caption, parent, font size and weight, caption and back
// colour, place (twips).
using enum Form19::Ort;
using Steuer = Form19::Steuer;
// Each entry is stored in SSPanel by its nr, so a table's order only decides the order in which
// controls are created.
constexpr Steuer kConvertTafeln[] = {
    {2, "DATZ1.MED", InFrame1, 9, true, kDunkelblau, kGrau, {465, 1440, 1860, 480}},
    {3, "DATY1.MED", InFrame1, 9, true, kDunkelblau, kGrau, {465, 1905, 1860, 480}},
    {4, "DATX1.MED", InFrame1, 9, true, kDunkelblau, kGrau, {465, 2370, 1860, 480}},
    {5, "DAT1.MED", InFrame1, 9, true, kDunkelblau, kGrau, {465, 2835, 1860, 480}},
    // SSPanel1 lies on the window over the upper part of Frame1.
    {1, "&Prüfen", Form, 9.75, true, kDunkelblau, kHellgruen, {870, 1290, 1860, 480}},
};
// These use the same twips as panels 10 to 13, but inside Frame2 rather than SSFrame1, so they
// land in different places on screen.
constexpr Steuer kVertauschTafeln[] = {
    {6, "&Drogen", InFrame2, 9.75, false, kDunkelblau, kGrau, {375, 555, 1470, 435}},
    {7, "&Rezepturen", InFrame2, 9.75, false, kDunkelblau, kGrau, {2120, 555, 1470, 435}},
    {8, "&Arzneimittel", InFrame2, 9.75, false, kDunkelblau, kGrau, {3865, 555, 1470, 435}},
    {9, "&Krankheiten", InFrame2, 9.75, false, kDunkelblau, kGrau, {5610, 555, 1470, 435}},
};
// While an update runs, DATV_UPD_GRUEN repaints the back and text colours of these panels.
constexpr Steuer kAktualisierTafeln[] = {
    {10, "&Drogen", InSSFrame1, 9.75, false, kKnopfText, kGrau, {375, 555, 1470, 435}},
    {11, "&Rezepturen", InSSFrame1, 9.75, false, kSchwarz, kGrau, {2120, 555, 1470, 435}},
    {12, "&Arzneimittel", InSSFrame1, 9.75, false, kKnopfText, kGrau, {3865, 555, 1470, 435}},
    {13, "&Krankheiten", InSSFrame1, 9.75, false, kKnopfText, kGrau, {5610, 555, 1470, 435}},
};
// Panels 17 and 18 reach umfeld as SetPanel 0 and 1 (n - 17) on press, on release and on hover.
constexpr Steuer kSatzTafeln[] = {
    {17, "&AYURVEDA", Form, 8.25, false, kDunkelblau, kGrau, {405, 4860, 1265, 435}},
    {18, "&TCM", Form, 8.25, false, kDunkelblau, kGrau, {1945, 4860, 1265, 435}},
};
// Their captions are fitted to one line.
constexpr Steuer kModusTafeln[] = {
    {14, "&Update komplett", Form, 8.25, false, kDunkelblau, kGrau, {4350, 4860, 1470, 435}},
    {15, "&Nur ergänzen", Form, 8.25, false, kDunkelblau, kGrau, {6095, 4860, 1470, 435}},
    {16, "&Sicherheitsabfrage", Form, 8.25, false, kDunkelblau, kGrau, {7840, 4860, 1470, 435}},
};
// Commands get no back colour: knoepfeBauen never reads the back-colour column, so the 0 there is
// unused.
constexpr Steuer kStatusKnopf[] = {
    {1, "&UPD-Status", Form, 8.25, false, kLila, 0, {9585, 4860, 1470, 435}},
};
// The nr, not the position, decides the SSCommand slot; verbinden connects commands 1 to 4.
constexpr Steuer kStatusKnoepfe[] = {
    {3, "&UPD-Status Null", InSSFrame3, 8.25, false, kMittelblau, 0, {5705, 1740, 1470, 435}},
    {4, "&Hilfe", InSSFrame3, 9, true, kDunkelgruen, 0, {7445, 1740, 1470, 435}},
    {2, "&Abbrechen", InSSFrame3, 8.25, true, kSchwarz, 0, {9185, 1740, 1470, 435}},
};

// A panel or command of the tables with its name, font and caption colour.
template <class T> T* steuer(const Steuer& s, QWidget* parent, const char* art) {
    // The object name, such as "SSPanel2", is also the key that hover passes to hoverText for the
    // control's hint.
    auto* c = new T(QString::fromUtf8(s.caption), parent);
    c->setObjectName(QString("%1%2").arg(art).arg(s.nr));
    c->setFont(fensterSchrift(s.groesse, s.fett));
    c->setForeColor(s.vorn);
    return c;
}

// The two lines below the swap frame: what is read (centred) and what is written.
struct Zeile {
    int nr;
    bool mittig;
    std::uint32_t farbe;
    double top;
};
// bauen assigns nr 2 to Label2 and any other nr to Label3, so only these two entries may appear
// here.
constexpr Zeile kZeilenLabels[] = {{2, true, kDunkelblau, 2250}, {3, false, kSchwarz, 2655}};

} // namespace

// The window passes itself and its layout identity Konvertieren to Arbeitsfenster. z,
// updateSchritte and umfeld are held for the commands and the hover hints.
Form19::Form19(Zustand zustand, gui::Fensterdienste& dienste, UpdateFensterSchritte& update,
               KonvertierUmfeld& umfeld)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Konvertieren), z(zustand),
      updateSchritte(update), umfeld(umfeld) {
    setObjectName("Form19");
    // No control box, no minimise or maximise button, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    platform::setAreaColors(this, kGrau);
    // Without this the Window colour set just above would not be painted behind the controls.
    setAutoFillBackground(true);
    bauen();

    // The window sees the keys and mouse moves of its controls first.
    fensterVerfolgen(true);

    // Runs last, once every control exists, with the designed inside size in twips.
    fertigstellen(kEntwurfBreite, kEntwurfHoehe);
}

Form19::~Form19() = default;

// Order matters here. The tables place controls in frames chosen through ort(), so each frame must
// be built before the table that uses it. verbinden also needs every panel and command to exist,
// so it comes last.
void Form19::bauen() {
    Label1 = new platform::Label({}, this);
    Label1->setObjectName("Label1");
    Label1->setBorderStyle(platform::kBorderSingle);
    Label1->setAlignment(Qt::AlignHCenter);
    Label1->setFont(fensterSchrift(9.75));
    // The left of -30 twips and the width of 11925 let the single-bordered hint line run across
    // the window's full width.
    platform::placeTwips(Label1, -30, 0, 11925, 315);

    Frame1 = rahmen("Convert", this);
    Frame1->setObjectName("Frame1");
    platform::placeTwips(Frame1, 405, 720, 2805, 3750);
    Frame2 = rahmen("Aktuelle Datenbanken und Update-Datenbanken vertauschen", this);
    Frame2->setObjectName("Frame2");
    platform::placeTwips(Frame2, 3960, 720, 7455, 1425);
    tafelnBauen(kConvertTafeln);
    tafelnBauen(kVertauschTafeln);

    for (const Zeile& zeile : kZeilenLabels) {
        // This is a reference to the member pointer, so the assignment below fills Label2 or
        // Label3.
        platform::Label*& l = zeile.nr == 2 ? Label2 : Label3;
        l = new platform::Label({}, this);
        l->setObjectName(QString("Label%1").arg(zeile.nr));
        l->setBackStyle(platform::kTransparent);
        if (zeile.mittig) l->setAlignment(Qt::AlignHCenter);
        l->setFont(platform::fixedsys());
        l->setForeColor(zeile.farbe);
        platform::placeTwips(l, 3960, zeile.top, 7455, 300);
    }

    // The caption is replaced by rahmenText whenever the window is opened or the mode changes.
    SSFrame1 = ssFrameBauen(1, "Datenbanken aktualisieren mit Sicherheitsabfrage", 9.75, kKnopfText,
                            {3960, 3060, 7455, 1425});
    tafelnBauen(kAktualisierTafeln);
    SSFrame2 = ssFrameBauen(2, {}, 8.25, kKnopfText, {3960, 4640, 7455, 795});
    tafelnBauen(kSatzTafeln);
    // Only the mode panels have their captions fitted to one line.
    tafelnBauen(kModusTafeln, true);
    knoepfeBauen(kStatusKnopf);

    SSFrame3 = ssFrameBauen(3, {}, 8.25, kLila, {405, 5680, 10995, 2480});
    for (int n = 1; n <= 18; ++n) {
        auto* feld = new QLineEdit(SSFrame3);
        feld->setObjectName(QString("Text%1").arg(n));
        feld->setReadOnly(true);
        feld->setFont(fensterSchrift(8.25));
        feld->setCursor(Qt::ArrowCursor);
        // Locked: it takes no focus from the keyboard's tab order either.
        feld->setFocusPolicy(Qt::ClickFocus);
        // Example: Text7 is {1, 0}, so it is placed at left 3070, top 405, in SSFrame3's
        // coordinates.
        const auto [spalte, zeile] = kFeldPlatz[n];
        platform::placeTwips(feld, kSpalten[spalte], kZeilen[zeile], 2335, 285);
        Text[static_cast<std::size_t>(n)] = feld;
    }
    knoepfeBauen(kStatusKnoepfe);

    // SSFrame2 lies behind the mode panels and the status button; SSPanel1 over Frame1.
    SSFrame2->lower();
    SSPanel[1]->raise();
    verbinden();
}

// Form falls back to the window itself, and so does any value not listed.
QWidget* Form19::ort(Ort o) {
    switch (o) {
    case Ort::InFrame1:
        return Frame1;
    case Ort::InFrame2:
        return Frame2;
    case Ort::InSSFrame1:
        return SSFrame1;
    case Ort::InSSFrame3:
        return SSFrame3;
    case Ort::Form:
        break;
    }
    return this;
}

platform::SSFrame* Form19::ssFrameBauen(int n, const QString& caption, double groesse,
                                        std::uint32_t vorn, Platz platz) {
    auto* f = new platform::SSFrame(caption, this);
    f->setObjectName(QString("SSFrame%1").arg(n));
    f->setFont(fensterSchrift(groesse));
    f->setForeColor(vorn);
    platform::placeTwips(f, platz.left, platz.top, platz.width, platz.height);
    return f;
}

// The font is set in steuer before placement. With einpassen, the design font is recorded first
// and the caption then fitted at the placed size.
void Form19::tafelnBauen(std::span<const Steuer> tafeln, bool einpassen) {
    for (const Steuer& t : tafeln) {
        auto* panel = steuer<platform::SSPanel>(t, ort(t.ort), "SSPanel");
        panel->setBackColor(t.hinten);
        SSPanel[static_cast<std::size_t>(t.nr)] = panel;
        platform::placeTwips(panel, t.platz.left, t.platz.top, t.platz.width, t.platz.height);
        if (einpassen) {
            // The desktop's font runs wider than the designed one: the caption keeps one line.
            platform::designSchriftMerken(panel);
            platform::einpassen(panel);
        }
    }
}

void Form19::knoepfeBauen(std::span<const Steuer> knoepfe) {
    for (const Steuer& k : knoepfe) {
        auto* knopf = steuer<platform::SSCommand>(k, ort(k.ort), "SSCommand");
        SSCommand[static_cast<std::size_t>(k.nr)] = knopf;
        platform::placeTwips(knopf, k.platz.left, k.platz.top, k.platz.width, k.platz.height);
    }
}

void Form19::verbinden() {
    for (int n = 1; n <= 18; ++n) {
        platform::SSPanel* panel = SSPanel[static_cast<std::size_t>(n)];
        // Panels 17 and 18 sink only if umfeld allows it; all other panels sink unless a job is
        // running. A panel that did not sink during a job is therefore not raised again by
        // beginnen's refusal.
        connect(panel, &platform::ThreeDControl::mouseDown, this, [this, n, panel] {
            const bool sinken = n >= 17
                                    ? umfeld.satzPanelGedrueckt(static_cast<app::SetPanel>(n - 17))
                                    : !z.common.beschaeftigt();
            if (sinken) panel->setBevelOuter(platform::kBevelInset);
        });
        connect(panel, &platform::ThreeDControl::mouseUp, this,
                [this, n, panel](Qt::MouseButton, int x, int y) {
                    // A release outside the panel cancels the action and only raises the panel
                    // again; a release inside runs the panel's routine.
                    if (panel->rect().contains(x, y)) {
                        panelLosgelassen(n);
                    } else {
                        panel->setBevelOuter(platform::kBevelRaised);
                    }
                });
    }
    // Commands react only to a release inside them; nothing sinks them on press here.
    for (int n = 1; n <= 4; ++n) {
        platform::SSCommand* k = SSCommand[static_cast<std::size_t>(n)];
        connect(k, &platform::ThreeDControl::mouseUp, this,
                [this, n, k](Qt::MouseButton, int x, int y) {
                    if (k->rect().contains(x, y)) knopfLosgelassen(n);
                });
    }
}

// Any n other than 1 or 2 gives Label3; ssFrame below does the same with SSFrame3.
platform::Label* Form19::label(int n) const {
    return n == 1 ? Label1 : n == 2 ? Label2 : Label3;
}

platform::SSFrame* Form19::ssFrame(int n) const {
    return n == 1 ? SSFrame1 : n == 2 ? SSFrame2 : SSFrame3;
}

void Form19::oeffnen() {
    // The modes are reset only when the window is actually opened. A second call while the window
    // is visible changes nothing.
    if (isVisible()) return;
    show();
    UPD00_GRUEN();
    z.befehle.updateModusSetzen(0);
    z.befehle.abfrageSetzen(1);
    // rahmenText reads UPD_MODUS and UPD_ABFRAGE, so it must come after the two setters. The
    // result is "ergänzen" mode with the query on, panel 15 green and 16 green.
    rahmenText();
    schalterFarbe(SSPanel[16], true);
    if (z.db.DB_FAMILIE == 1) {
        TCM_GRUEN();
    } else {
        AYUR_GRUEN();
    }
    z.befehle.ohneArt();
}

void Form19::STATUS_UPD() {
    // Entry n - 1 of the status texts goes into Text n, for all eighteen fields.
    const StatusTexte texte = maintenance::STATUS_UPD(z.updStatus, z.db);
    for (int n = 1; n <= 18; ++n)
        Text[static_cast<std::size_t>(n)]->setText(
            QString::fromStdString(texte[static_cast<std::size_t>(n - 1)]));
}

void Form19::schalterFarbe(platform::SSPanel* panel, bool an) {
    // On is light green and off is red; the text is dark blue either way.
    panel->setBackColor(an ? kHellgruen : kRot);
    panel->setForeColor(kDunkelblau);
}

void Form19::AYUR_GRUEN() {
    schalterFarbe(SSPanel[17], true);
    schalterFarbe(SSPanel[18], false);
}

void Form19::TCM_GRUEN() {
    schalterFarbe(SSPanel[18], true);
    schalterFarbe(SSPanel[17], false);
}

void Form19::UPD00_GRUEN() {
    // Mode 0 ("Nur ergänzen"): panel 15 green and 14 red. UPD01_GRUEN is the reverse, for the
    // complete update.
    schalterFarbe(SSPanel[14], false);
    schalterFarbe(SSPanel[15], true);
}

void Form19::UPD01_GRUEN() {
    schalterFarbe(SSPanel[14], true);
    schalterFarbe(SSPanel[15], false);
}

void Form19::setBusy(bool an) {
    if (an) {
        // Only an arrow is replaced, so any other cursor the window shows is left as it is.
        // unsetCursor falls back to the parent's cursor.
        if (cursor().shape() == Qt::ArrowCursor) setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
}

void Form19::familieBeschriften(const app::UpdateWindowCaptions& c) {
    auto setzen = [](platform::ThreeDControl* k, const std::string& text) {
        k->setCaption(QString::fromStdString(text));
    };
    setzen(SSPanel[6], c.SSPanel6);
    setzen(SSPanel[10], c.SSPanel10);
    setzen(SSPanel[7], c.SSPanel7);
    setzen(SSPanel[11], c.SSPanel11);
    setzen(SSPanel[17], c.SSPanel17);
    setzen(SSPanel[18], c.SSPanel18);
    setzen(SSFrame3, c.SSFrame3);
}

void Form19::rahmenText() {
    std::string text;
    if (z.wartung.UPD_MODUS == 1) {
        // Example: with mode 1 and query 0 the caption is "…ohne Sicherheitsabfrage". In any other
        // mode the caption is "ergänzen" and the query is ignored. The Esc stop text is always
        // appended.
        text = z.wartung.UPD_ABFRAGE == 1 ? "Datenbanken aktualisieren mit Sicherheitsabfrage"
                                          : "Datenbanken aktualisieren ohne Sicherheitsabfrage";
    } else {
        text = "Datenbanken ergänzen";
    }
    SSFrame1->setCaption(QString::fromStdString(text + app::ESC_STOP_TEXT));
}

void Form19::DATV_UPD_GRUEN(int n) {
    for (int k = 10; k <= 13; ++k) {
        // An n outside 10 to 13 leaves all four panels grey with black text.
        SSPanel[static_cast<std::size_t>(k)]->setBackColor(k == n ? kSchwarz : kGrau);
        SSPanel[static_cast<std::size_t>(k)]->setForeColor(k == n ? kWeiss : kSchwarz);
    }
}

void Form19::jobSchrift() {
    Label2->setFont(platform::fixedsys());
    Label3->setFont(platform::fixedsys());
}

void Form19::leseZeile(const std::string& text) {
    Label2->setText(QString::fromStdString(text));
}

void Form19::schreibZeile(const std::string& text) {
    Label3->setText(QString::fromStdString(text));
}

void Form19::leseZeileZentriert(bool zentriert) {
    Label2->setAlignment(zentriert ? Qt::AlignHCenter : Qt::AlignLeft);
}

void Form19::gruppeMarkieren(int erstes, int n) {
    // Marks one panel of the four starting at erstes. Example: erstes 2, n 4 gives panel 4 dark
    // blue with white text and panels 2, 3 and 5 grey. An n outside the group unmarks all four.
    for (int k = erstes; k < erstes + 4; ++k) {
        SSPanel[static_cast<std::size_t>(k)]->setBackColor(k == n ? kDunkelblau : kGrau);
        SSPanel[static_cast<std::size_t>(k)]->setForeColor(k == n ? kWeiss : kDunkelblau);
    }
}

bool Form19::beginnen(platform::ThreeDControl* control, bool dateijob) {
    // The abort flag is cleared first, even when the start is refused.
    dienste.abbruchSetzen(0);
    if (z.common.beschaeftigt()) {
        // While busy, the control is left as it is; mouse-down did not sink it.
        z.common.sound->beep();
        return false;
    }
    // A card that keeps its edits keeps the files and DB_ART it shows them with.
    if (dateijob && !umfeld.vorDateijobFragen()) {
        // Refused by the card before a file job: the sunk control is raised again and nothing
        // runs.
        control->setBevelOuter(platform::kBevelRaised);
        return false;
    }
    control->setBevelOuter(platform::kBevelRaised);
    return true;
}

void Form19::panelLosgelassen(int n) {
    platform::SSPanel* panel = SSPanel[static_cast<std::size_t>(n)];
    if (n >= 17) {
        umfeld.satzPanelLosgelassen(static_cast<app::SetPanel>(n - 17));
        panel->setBevelOuter(platform::kBevelRaised);
        return;
    }
    // The conversion, swap and update panels change the files; the mode switches only the
    // window's modes.
    if (!beginnen(panel, n <= 13)) {
        // Released during a job: the panel stays raised, as pressing did not sink it.
        return;
    }
    {
        // The busy hold ends with this block, so nachDateijob runs after it has been released.
        const store::BusyHold busy = dienste.halten();
        if (n >= 14) {
            // The update-mode switches: no yield, no pointer change.
            if (n == 14) {
                UPD01_GRUEN();
                z.befehle.updateModusSetzen(1);
                rahmenText();
            } else if (n == 15) {
                UPD00_GRUEN();
                z.befehle.updateModusSetzen(0);
                rahmenText();
            } else {
                // The colour and caption are taken from UPD_ABFRAGE as read after the setter. The
                // caption changes only in mode 1, because mode 0's caption does not mention the
                // query.
                z.befehle.abfrageSetzen(z.wartung.UPD_ABFRAGE == 1 ? 0 : 1);
                schalterFarbe(SSPanel[16], z.wartung.UPD_ABFRAGE == 1);
                if (z.wartung.UPD_MODUS == 1) rahmenText();
            }
            // Mode switches return before nachDateijob, because no file changed.
            return;
        }
        // A conversion, swap or update panel: marked, painted, then its routine under the
        // hourglass.
        const bool update = n >= 10 && n <= 13;
        if (n >= 2 && n <= 5) formatMarkieren(n);
        if (n >= 6 && n <= 9) tauschMarkieren(n);
        if (update) DATV_UPD_GRUEN(n);
        // Lets the marking and colours paint before the job blocks the event loop.
        QCoreApplication::processEvents();
        if (update) {
            // The warning before a complete merge into a swapped-in database.
            if (!z.befehle.tauschWarnung(static_cast<std::int16_t>(n - 9))) {
                panel->setBevelOuter(platform::kBevelRaised);
                return;
            }
            // The switch and caption are redrawn from the modes as they stand after the warning.
            schalterFarbe(SSPanel[16], z.wartung.UPD_ABFRAGE == 1);
            rahmenText();
        }
        // The hourglass covers only the job itself, not the marking or the warning.
        const store::BusyPointerHold sanduhr(*this);
        if (n <= 5) konvertierungsPanel(*this, z.befehle, n);
        // Panels 6 to 9 swap databases 1 to 4; panels 10 to 13 update 1 to 4 through DATV_UPD.
        if (n >= 6 && n <= 9) z.befehle.tauschen(static_cast<std::int16_t>(n - 5), updateSchritte);
        if (update)
            z.befehle.abgleich({updateSchritte, *this}).DATV_UPD(static_cast<std::int16_t>(n - 9));
    }
    // The files changed: what follows the job runs with the busy flag given back.
    umfeld.nachDateijob();
}

void Form19::knopfLosgelassen(int n) {
    if (n == 2) {
        // Abbrechen skips beginnen; abbrechen does its own busy check.
        abbrechen();
        return;
    }
    if (n == 4) {
        // The update help; it works during a job.
        umfeld.updatehilfeLaden();
        dienste.hilfeZeigen();
        return;
    }
    // "&UPD-Status Null" resets the status with DB_ART; "&UPD-Status" only shows it.
    if (!beginnen(SSCommand[static_cast<std::size_t>(n)], n == 3)) return;
    const store::BusyHold busy = dienste.halten();
    // Only Yes resets the status. No or Cancel on command 3 falls through to STATUS_UPD and shows
    // the status instead.
    if (n == 3 && dienste.meldung("Haben Sie geprüft, ob alle im Hauptmenü unter "
                                  "Drogen...bis Krankheiten einlesbaren\r       Datenbanken auch "
                                  "die Datenbanken sind, mit denen Sie immer arbeiten ??      ",
                                  store::kStyleYesNoCancel) == store::kYes) {
        z.befehle.statusNull(updateSchritte);
    } else {
        STATUS_UPD();
    }
}

void Form19::abbrechen() {
    // A running job keeps the window open, and so does a refusal by the card, silently.
    if (z.common.beschaeftigt()) return;
    // Leaving sets DB_ART 0: not under a card that keeps its edits.
    if (!umfeld.vorDateijobFragen()) return;
    dienste.abbruchSetzen(0);
    z.befehle.ohneArt();
    z.befehle.einzelUpdateSetzen(0);
    umfeld.programmhilfeLaden();
    // Hidden, not closed; oeffnen shows it again and resets its modes.
    hide();
    dienste.hauptfensterZeigen();
}

void Form19::taste(int key, Qt::KeyboardModifiers modifiers) {
    // Only Shift, Control and Alt count, so Ctrl+X matches exactly and Ctrl+Shift+X does not.
    const Qt::KeyboardModifiers tasten =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_X && tasten == Qt::ControlModifier) {
        z.befehle.einzelUpdateSetzen(1);
        z.common.KLANG_SPIELEN(z.db.DATENPFAD);
    }
    // Every key other than Esc clears a pending abort request.
    dienste.abbruchSetzen(key == Qt::Key_Escape ? 1 : 0);
    if (key == Qt::Key_F1) {
        umfeld.programmhilfeLaden();
        dienste.hilfeZeigen();
    }
    if (key == Qt::Key_F3) dienste.fensterlayout().TASTE_F3(layout::Fenster::Konvertieren);
}

void Form19::hinweis(const QString& text, std::uint32_t farbe) {
    // Moves over the same control call this again and again; an unchanged text is left alone.
    if (Label1->text() == text) return;
    if (Label1->foreColor() != farbe) Label1->setForeColor(farbe);
    Label1->setText(text);
}

void Form19::hover(QObject* watched) {
    const bool beschaeftigt = z.common.beschaeftigt();
    const HoverLage lage{z.db.TCM_OPTION, z.db.DB_FAMILIE, z.wartung.UPD_MODUS,
                         z.wartung.UPD_ABFRAGE};
    if (watched == this) {
        // Over the bare window the hint is red, and it appears even when help display is off;
        // during a job it is left unchanged.
        if (!beschaeftigt) hinweis(QString::fromStdString(hoverText("Form19", lage)), kRot);
        return;
    }
    if (watched == Frame1 || watched == Frame2 || watched == SSFrame1 || watched == SSFrame3) {
        if (!Label1->text().isEmpty()) Label1->clear();
        // Frames clear the hint line. Over SSFrame3 during a job the wait cursor is shown.
        if (watched == SSFrame3 && beschaeftigt) setBusy(true);
        return;
    }
    if (watched == Label2) {
        const QString slogan = QString::fromStdString(hoverText("Label2", lage));
        if (z.options.HILFE_ANZEIGEN == 1 && !beschaeftigt && Label2->text() != slogan) {
            // The slogan uses a 12-point dialog font; jobSchrift sets Label2 back to fixedsys for
            // a job's progress.
            Label2->setFont(fensterSchrift(12));
            Label2->setText(slogan);
        }
        return;
    }
    if (watched == SSPanel[17] || watched == SSPanel[18]) {
        // The set panels take their hint from umfeld, given the current hint text, even when help
        // display is off or a job runs. An empty answer leaves Label1 unchanged.
        const std::string text =
            umfeld.satzPanelHinweis(static_cast<app::SetPanel>(watched == SSPanel[17] ? 0 : 1),
                                    Label1->text().toStdString());
        if (!text.empty()) hinweis(QString::fromStdString(text), kSchwarz);
        return;
    }
    // All other controls get hints only with help display on and no job running. A control without
    // a text changes nothing.
    if (z.options.HILFE_ANZEIGEN != 1 || beschaeftigt) return;
    const std::string text = hoverText(watched->objectName().toStdString(), lage);
    if (text.empty()) return;
    hinweis(QString::fromStdString(text), watched == SSCommand[3] ? kRot : kSchwarz);
}

bool Form19::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Key preview: the window's keys before the control's; no control acts on a key.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Every key press is consumed after taste, so no control acts on typed keys.
        taste(key->key(), key->modifiers());
        return true;
    }
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        // Key releases and shortcut events are swallowed; ShortcutOverride is passed on
        // unfiltered.
        return event->type() != QEvent::ShortcutOverride;
    case QEvent::MouseMove: {
        // A move that no control takes goes on to its parents: only the control under the
        // mouse has its say.
        const auto* maus = static_cast<QMouseEvent*>(event);
        // childAt gives the deepest control under the cursor, or null over the bare window.
        // Example: a move over Text5 reaches hover as Text5; if it then propagates to SSFrame3,
        // that no longer matches and the frame does not clear the hint.
        QWidget* unter = childAt(mapFromGlobal(maus->globalPosition().toPoint()));
        if (watched == (unter ? static_cast<QObject*>(unter) : this)) hover(watched);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form19::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Runs the window's resize rule through the layout.
    groesseGeaendert();
}

void Form19::closeEvent(QCloseEvent* event) {
    // The window is only hidden, by its "&Abbrechen".
    event->ignore();
    abbrechen();
}

} // namespace velorin::maintenance::ui

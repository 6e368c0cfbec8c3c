/*
 * Builds the reminder window (Form14), a grey tool window placed in twips: a hint line, three
 * buttons, two captioned panels, a days box and a red total. Printing and leaving the window go
 * through mahn, made by p.befehle from this window and reaching back through setLabel1, label1,
 * setLabel2 and text1Fokus. Both print buttons, and leaving the days box, first hand the typed
 * days to mahn.tageUebernehmen, so a value typed but not yet committed still counts. The cancel
 * button and the close box hide the window and show the main window only when mahn.abbrechen
 * agrees.
 */
#include "gui/billing/reminder_window.hpp"

#include "billing/billing_state.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "layout/window_layout.hpp"
#include "patients/patient_index.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/caption_fit.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/key_preview.hpp"
#include "platform/label.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"
#include "store/text.hpp"
#include "texts/help_text.hpp"
#include "texts/text_editor.hpp"

#include <QCloseEvent>
#include <QLineEdit>

namespace velorin::billing::ui {

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 4680;
constexpr double kEntwurfHoehe = 2325;

// The key two codes above F1, which this window treats as F3.
constexpr int kKeyF3 = platform::kKeyF1 + 2;
using store::kCyan;
using store::kDunkelblau;
using store::kGrau;
using store::kRot;
using store::kSchwarz;

// A bordered, centred grey label. It serves as the hint line (Label1) and as the red total
// (Label2), whose text mahn sets.
platform::Label* rahmenLabel(QWidget& fenster, const char* name, std::uint32_t farbe,
                             const QFont& schrift) {
    auto* l = new platform::Label({}, &fenster);
    l->setObjectName(name);
    l->setBorderStyle(platform::kBorderSingle);
    l->setBackColor(kGrau);
    l->setForeColor(farbe);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(schrift);
    return l;
}

} // namespace

Form14::Form14(const Zustand& zustand, gui::Fensterdienste& dienste)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Mahnwesen), p(zustand),
      mahn(p.befehle.mahnwesen(*this)) {
    setObjectName("Form14");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString(16, ' ') + "Velorin" + QString(4, ' ') + "MAHNWESEN");
    setAutoFillBackground(true);
    platform::setAreaColors(this, kGrau);

    Label1 = rahmenLabel(*this, "Label1", kDunkelblau, QFont("Microsoft Sans Serif", 8));
    platform::placeTwips(Label1, -30, 0, 4734, 255);

    // Holds a reference to the member pointer, so the loop stores each new button directly in
    // SSCommand1 to SSCommand3.
    struct Knopf {
        platform::SSCommand*& knopf;
        int nr;
        const char* caption;
        double left, top;
    };
    const Knopf knoepfe[] = {
        {SSCommand1, 1, "&Zahlungserinnerungen", 165, 450},
        {SSCommand2, 2, "&Liste offener Posten", 2441, 450},
        {SSCommand3, 3, "&Abbrechen", 2441, 1740},
    };
    for (const Knopf& k : knoepfe)
        k.knopf = gui::befehlsknopf(*this, k.nr, k.caption, {k.left, k.top, 2055, 375});

    SSPanel1 = new platform::SSPanel(" Rechn.Mindestalter/Tage", this);
    SSPanel1->setObjectName("SSPanel1");
    platform::placeTwips(SSPanel1, 180, 1080, 2040, 330);
    SSPanel2 = new platform::SSPanel("S U M M E", this);
    SSPanel2->setObjectName("SSPanel2");
    platform::placeTwips(SSPanel2, 630, 1410, 1590, 330);
    for (platform::SSPanel* panel : {SSPanel1, SSPanel2}) {
        panel->setFont(QFont("Microsoft Sans Serif", 8));
        platform::designSchriftMerken(panel);
        // Fitted once here and again on every resize, so the panel captions match the current size
        // from the start.
        platform::einpassen(panel);
    }

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    // At most three digits, so the days range from 0 to 999.
    Text1->setMaxLength(3);
    QFont tage("Microsoft Sans Serif");
    tage.setPointSizeF(9.75);
    tage.setBold(true);
    Text1->setFont(tage);
    platform::setFieldColors(Text1, kCyan, kSchwarz);
    platform::placeTwips(Text1, 180, 1410, 450, 330);

    QFont summe("Microsoft Sans Serif", 12);
    summe.setBold(true);
    Label2 = rahmenLabel(*this, "Label2", kRot, summe);
    platform::placeTwips(Label2, 180, 1740, 2040, 375);

    connect(SSCommand1, &platform::SSCommand::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &platform::SSCommand::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand3, &platform::SSCommand::clicked, this, [this] { SSCommand3_Click(); });

    tastenVorschau([this](int& keyCode, int) { Form_KeyDown(keyCode); });

    // The window sees the mouse moves of its controls (hints) and the days box's focus.
    fensterVerfolgen();

    fertigstellen(kEntwurfBreite, kEntwurfHoehe);
}

// Brings the window forward and puts the cursor in the days box, ready for typing.
void Form14::zeigen() {
    vorholen();
    Text1->setFocus();
}

// --- MahnFenster ---

void Form14::setLabel1(const std::string& text) {
    Label1->setText(platform::fromCp1252(text));
}

std::string Form14::label1() const {
    return platform::toCp1252(Label1->text());
}

void Form14::setLabel2(const std::string& text) {
    Label2->setText(platform::fromCp1252(text));
}

void Form14::text1Fokus() {
    // Moves the focus only while the window is shown.
    if (isVisible()) Text1->setFocus();
}

// --- Commands ---

void Form14::Form_KeyDown(int& keyCode) {
    // Escape sets the abort flag to 1, and any other key clears it to 0.
    dienste.abbruchSetzen(keyCode == platform::kKeyEscape ? 1 : 0);
    if (keyCode == platform::kKeyF1) {
        dienste.hilfeZeigen();
        // Setting keyCode to 0 consumes F1 and F3, so they do not go on to the focused control.
        keyCode = 0;
    } else if (keyCode == kKeyF3) {
        dienste.fensterlayout().TASTE_F3(layout::Fenster::Mahnwesen);
        keyCode = 0;
    }
}

void Form14::SSCommand1_Click() {
    mahn.tageUebernehmen(platform::toCp1252(Text1->text()));
    // The reminders take the tax line, today's date and the letterhead from the editor texts.
    mahn.erinnerungenDrucken(dienste.druck(), {p.abrechnung.nummern.STEUER_NR, p.common.DATUM_HEUTE,
                                               dienste.editorTexte().briefkopf()});
}

void Form14::SSCommand2_Click() {
    mahn.tageUebernehmen(platform::toCp1252(Text1->text()));
    mahn.listeDrucken(dienste.druck());
}

void Form14::SSCommand3_Click() {
    // When mahn.abbrechen refuses, the window stays open and the main window is not shown.
    if (!mahn.abbrechen()) return;
    hide();
    dienste.hauptfensterZeigen();
}

void Form14::hover(QObject* watched) {
    // Mouse over bare window area clears the hint line, but only when it holds text.
    if (watched == this) {
        if (!Label1->text().isEmpty()) Label1->clear();
        return;
    }
    // Hints show only while HILFE_ANZEIGEN is 1. Controls without a text here (SSPanel2, Label2)
    // leave the line as it is.
    if (p.options.HILFE_ANZEIGEN != 1) return;
    const char* text = nullptr;
    if (watched == SSCommand1)
        text = "Drucken der Zahlungserinnerungen als Rechnungskopien";
    else if (watched == SSCommand2)
        text = "Drucken der Liste säumiger Zahler mit Rechnungsbetrag";
    else if (watched == SSCommand3)
        text = "Zurück";
    else if (watched == SSPanel1)
        text = "Beträge innerhalb dieser Zeitspanne werden nicht gemahnt!";
    else if (watched == Text1)
        text = "Anzahl der Tage eingeben - 0 Tage druckt alle offenen Posten";
    if (text) Label1->setText(QString::fromUtf8(text));
}

bool Form14::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        hover(watched);
    else if (event->type() == QEvent::FocusOut && watched == Text1)
        mahn.tageUebernehmen(platform::toCp1252(Text1->text()));
    return QWidget::eventFilter(watched, event);
}

void Form14::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (platform::ThreeDControl* k : std::initializer_list<platform::ThreeDControl*>{
             SSCommand1, SSCommand2, SSCommand3, SSPanel1, SSPanel2})
        platform::einpassen(k);
    groesseGeaendert();
}

void Form14::closeEvent(QCloseEvent* event) {
    // The window is never closed. The close box acts as "&Abbrechen" instead.
    event->ignore();
    SSCommand3_Click();
}

} // namespace velorin::billing::ui

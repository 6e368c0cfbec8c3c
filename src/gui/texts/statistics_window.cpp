/*
 * Builds the statistics window: a status line, four buttons, an entry for a patient number or part
 * of one, and two pairs of result labels. Button actions go to a Statistik that befehle makes for
 * this window on each call. That object reads and writes the window through text1, setText1,
 * setLabel3, setLabel5 and text1Fokus. Pressing one of the three working buttons while the
 * normalised entry is empty shows kNummerFehlt and beeps. Every key press first sets the abort
 * flag. Abbrechen, or a close request, cancels the statistics, hides the window and shows the main
 * window.
 */
#include "gui/texts/statistics_window.hpp"

#include "app/text_window_commands.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/texts/text_window.hpp"
#include "layout/window_layout.hpp"
#include "platform/caption_fit.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/key_preview.hpp"
#include "platform/label.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"
#include "texts/help_text.hpp"

#include <QCloseEvent>
#include <QLineEdit>

namespace velorin::texts::ui {

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 4680;
constexpr double kEntwurfHoehe = 3195;

// F3 is taken as the key code two above kKeyF1.
constexpr int kKeyF3 = platform::kKeyF1 + 2;
using store::kDunkelblau;

// A framed result label in bold 9.75.
platform::Label* ergebnisLabel(QWidget& fenster, const char* name, const char* text, double left,
                               double top, double breite, Qt::Alignment ausrichtung) {
    auto* l = new platform::Label(QString::fromUtf8(text), &fenster);
    l->setObjectName(name);
    l->setBorderStyle(platform::kBorderSingle);
    l->setBackColor(kGrau);
    l->setForeColor(store::kSchwarz);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    QFont fett("Microsoft Sans Serif");
    fett.setPointSizeF(9.75);
    fett.setBold(true);
    l->setFont(fett);
    // Every result label is 345 high; vertical centring is always added to the given horizontal
    // alignment.
    platform::placeTwips(l, left, top, breite, 345);
    return l;
}

} // namespace

Form15::Form15(const store::Common& common, const settings::Options& options,
               app::Textbefehle& befehle, gui::Fensterdienste& dienste)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Statistik), common(common),
      options(options), befehle(befehle) {
    setObjectName("Form15");
    textfensterRahmen(*this, QString(18, ' ') + "Velorin" + QString(4, ' ') + "STATISTIK");
    Label1 = statuszeile(*this, 4740);
    Label1->setForeColor(kDunkelblau);
    Label1->setFont(QFont("Microsoft Sans Serif", 8));
    // Placed 30 left of the inside and 4740 wide against a design width of 4680.
    platform::placeTwips(Label1, -30, 0, 4740, 270);

    struct Knopf {
        platform::SSCommand*& knopf;
        int nr;
        const char* caption;
        double left, top;
    };
    // Two rows of two buttons, at tops 615 and 2460, all the same size.
    const Knopf knoepfe[] = {
        {SSCommand1, 1, "&Statistik drucken", 360, 615},
        {SSCommand2, 2, "&Nur zählen", 2715, 615},
        {SSCommand4, 4, "&Serienbriefe drucken", 360, 2460},
        {SSCommand3, 3, "&Abbrechen", 2715, 2460},
    };
    for (const Knopf& k : knoepfe)
        k.knopf = gui::befehlsknopf(*this, k.nr, k.caption, {k.left, k.top, 1620, 405},
                                    [](platform::SSCommand& b) { b.setForeColor(kDunkelblau); });

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    // The entry takes at most 32 characters.
    Text1->setMaxLength(32);
    QFont eingabe("Microsoft Sans Serif");
    eingabe.setPointSizeF(9.75);
    Text1->setFont(eingabe);
    platform::setFieldColors(Text1, kCyan, store::kSchwarz);
    platform::placeTwips(Text1, 360, 1215, 3945, 345);

    // Label2 and Label4 are captions. Label3 and Label5 start empty and are filled through
    // setLabel3 and setLabel5.
    Label2 = ergebnisLabel(*this, "Label2", "    Gesamtzahl", 360, 1545, 1620, Qt::AlignLeft);
    Label3 = ergebnisLabel(*this, "Label3", "", 1980, 1545, 2325, Qt::AlignHCenter);
    Label4 = ergebnisLabel(*this, "Label4", "  Außenstände", 360, 1890, 1620, Qt::AlignLeft);
    Label5 = ergebnisLabel(*this, "Label5", "", 1980, 1890, 2325, Qt::AlignHCenter);

    connect(SSCommand1, &platform::SSCommand::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &platform::SSCommand::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand3, &platform::SSCommand::clicked, this, [this] { SSCommand3_Click(); });
    connect(SSCommand4, &platform::SSCommand::clicked, this, [this] { SSCommand4_Click(); });
    // Abbrechen is left out. The check runs on the press, before the button's click.
    for (platform::SSCommand* k : {SSCommand1, SSCommand2, SSCommand4})
        connect(k, &platform::SSCommand::mouseDown, this, [this] { knopfGedrueckt(); });

    tastenVorschau([this](int& keyCode, int) { Form_KeyDown(keyCode); });

    // The window sees the mouse moves of its controls (hover texts) and the entry's focus.
    fensterVerfolgen();

    fertigstellen(kEntwurfBreite, kEntwurfHoehe);
}

Statistik Form15::statistik() {
    return befehle.statistik(*this);
}

void Form15::zeigen() {
    // The window is brought forward first, then the entry takes the focus.
    vorholen();
    Text1->setFocus();
}

// --- StatistikFenster ---

std::string Form15::text1() const {
    return platform::toCp1252(Text1->text());
}

void Form15::setText1(const std::string& text) {
    Text1->setText(platform::fromCp1252(text));
}

void Form15::setLabel3(const std::string& text) {
    Label3->setText(platform::fromCp1252(text));
}

void Form15::setLabel5(const std::string& text) {
    Label5->setText(platform::fromCp1252(text));
}

void Form15::text1Fokus() {
    Text1->setFocus();
}

// --- Commands ---

void Form15::Form_KeyDown(int& keyCode) {
    // The abort flag is set on every key press: 1 for Escape, 0 for any other key. Escape itself
    // is not consumed here.
    dienste.abbruchSetzen(keyCode == platform::kKeyEscape ? 1 : 0);
    if (keyCode == platform::kKeyF1) {
        dienste.hilfeZeigen();
        keyCode = 0;
    } else if (keyCode == kKeyF3) {
        dienste.fensterlayout().TASTE_F3(layout::Fenster::Statistik);
        keyCode = 0;
    }
}

void Form15::SSCommand1_Click() {
    statistik().statistikDrucken(dienste.druck());
}

void Form15::SSCommand2_Click() {
    statistik().nurZaehlen();
}

void Form15::SSCommand3_Click() {
    // The statistics are cancelled before the window hides and the main window is shown.
    statistik().abbrechen();
    hide();
    dienste.hauptfensterZeigen();
}

void Form15::SSCommand4_Click() {
    statistik().serienbriefeDrucken(dienste.druck(), dienste.editorTexte());
}

void Form15::knopfGedrueckt() {
    // A non-empty normalised entry returns at once and leaves the status line unchanged.
    if (!eintragNormiert(text1()).empty()) return;
    Label1->setText(QString::fromUtf8(kNummerFehlt));
    common.sound->beep();
}

void Form15::hover(QObject* watched) {
    // Label2 and Label3 empty the status line like the window's area does. Label4 and Label5 give
    // no text and leave it as it is.
    if (watched == this || watched == Label2 || watched == Label3) {
        if (!Label1->text().isEmpty()) Label1->clear();
        return;
    }
    // Hover texts for controls only appear when HILFE_ANZEIGEN is 1.
    if (options.HILFE_ANZEIGEN != 1) return;
    const char* text = nullptr;
    if (watched == Text1)
        text = "Hier bitte die zu suchende Patienten(teil)nummer eintragen!";
    else if (watched == SSCommand1)
        text = "Drucken der Namen mit identischer Patienten(teil)nummer";
    else if (watched == SSCommand2)
        text = "Zählen der Namen mit identischer Patienten(teil)nummer";
    else if (watched == SSCommand4)
        text = "Drucken der Serienbriefe für gleiche Patienten(teil)nummern";
    else if (watched == SSCommand3)
        text = "Zurück";
    if (text) statusSetzen(*Label1, text);
}

bool Form15::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        hover(watched);
    } else if (event->type() == QEvent::FocusOut && watched == Text1) {
        // Leaving the entry trims it and turns it into upper case.
        const std::string normiert = eintragNormiert(text1());
        // The entry is only rewritten when normalising changes it.
        if (normiert != text1()) setText1(normiert);
    }
    return QWidget::eventFilter(watched, event);
}

void Form15::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // All four captions are refitted to the new button sizes before the size change is reported.
    for (platform::SSCommand* k : {SSCommand1, SSCommand2, SSCommand3, SSCommand4})
        platform::einpassen(k);
    groesseGeaendert();
}

void Form15::closeEvent(QCloseEvent* event) {
    // The close is ignored, and SSCommand3_Click cancels, hides the window and shows the main
    // window instead.
    event->ignore();
    SSCommand3_Click();
}

} // namespace velorin::texts::ui

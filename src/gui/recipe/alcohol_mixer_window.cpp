/*
 * Builds and runs the alcohol mixer window: a banner, four captioned entry boxes and two buttons,
 * placed in twips and scaled with the window. Text typed in a box goes straight to mixer_, and
 * leaving a box runs the matching "Verlassen" step through the event filter. Berechnen writes the
 * result of ALKOHOL_RECHNEN into the banner, refits its font, puts the focus back in the first box
 * and beeps. Abbrechen and the close box both hide the window and bring up the main window. Keys
 * reach Form_KeyDown through the key preview first.
 */
#include "gui/recipe/alcohol_mixer_window.hpp"

#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/recipe/recipe_surroundings.hpp"
#include "layout/window_layout.hpp"
#include "platform/caption_fit.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/key_preview.hpp"
#include "platform/label.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"
#include "store/common.hpp"

#include <QCloseEvent>
#include <QLineEdit>

namespace velorin::recipe::ui {

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 8115;
constexpr double kEntwurfHoehe = 2835;

using store::kCyan;
using store::kDunkelblau;
using store::kGrau;

// The banner's starting point size: its first font, and the size passendeSchrift fits the text
// down from.
constexpr double kBannerSchrift = 8.25;
constexpr int kKeyF3 = platform::kKeyF1 + 2;

const char* const kBanner = "Konzentration und Mengen eingeben, dann [Berechnen]";

using platform::schrift;

} // namespace

Form8::Form8(const store::Common& common, gui::Fensterdienste& dienste, RezeptUmfeld& umfeld)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Alkoholmischer), common(common),
      umfeld(umfeld) {
    setObjectName("Form8");
    // No control box, no minimise or maximise button, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString(41, ' ') + "Velorin" + QString(4, ' ') + "ALKOHOL-MIXER");
    setAutoFillBackground(true);
    platform::setAreaColors(this, kDunkelblau);

    steuerelementeBauen();
    verbinden();

    tastenVorschau([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); }, ohneEnter);

    platform::sizeWindowTwips(this, kEntwurfBreite, kEntwurfHoehe);
    proportionalAnpassen(
        {Label1, Label2, Label3, Label4, Label5, Text1, Text2, Text3, Text4, Command1, Command2});
    anmelden();
}

void Form8::steuerelementeBauen() {
    Label5 = new platform::Label(kBanner, this);
    Label5->setObjectName("Label5");
    Label5->setBackColor(kGrau);
    Label5->setForeColor(kDunkelblau);
    Label5->setBorderStyle(platform::kBorderSingle);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setFont(schrift("Microsoft Sans Serif", kBannerSchrift));
    platform::placeTwips(Label5, -30, 0, 8160, 315);

    // The four captions and their boxes, one pair to a row.
    struct Zeile {
        platform::Label*& label;
        QLineEdit*& box;
        const char* caption;
        double top;
    };
    // Each row holds references to the member pointers, so the loop assigns Label1 to Label4 and
    // Text1 to Text4 themselves; n numbers the object names to match.
    const Zeile zeilen[] = {
        {Label1, Text1, "gewünschte Konzentration  % ", 720},
        {Label2, Text2, "Ursprungsmenge  g ", 1200},
        {Label3, Text3, "Proz% der Ursprungsmenge  % ", 1680},
        {Label4, Text4, "Proz% der Zugabemenge  % ", 2160},
    };
    int n = 1;
    for (const Zeile& z : zeilen) {
        z.label = new platform::Label(QString::fromUtf8(z.caption), this);
        z.label->setObjectName(QString("Label%1").arg(n));
        z.label->setAlignment(Qt::AlignRight);
        z.label->setFont(schrift("Microsoft Sans Serif", 9.75));
        platform::placeTwips(z.label, 300, z.top, 3420, 255);
        z.box = new QLineEdit(this);
        z.box->setObjectName(QString("Text%1").arg(n));
        z.box->setFrame(false);
        // Seven characters is the most any box accepts.
        z.box->setMaxLength(7);
        z.box->setFont(schrift("Microsoft Sans Serif", 9.75));
        platform::setFieldColors(z.box, kCyan, store::kSchwarz);
        platform::placeTwips(z.box, 3975, z.top, 720, 285);
        // Lets eventFilter see each box's FocusOut.
        z.box->installEventFilter(this);
        ++n;
    }

    Command2 = new platform::SSCommand("&Abbrechen", this);
    Command2->setObjectName("Command2");
    Command2->setFont(schrift("MS Sans Serif", 8.25, true));
    platform::placeTwips(Command2, 6360, 720, 1440, 420);
    Command1 = new platform::SSCommand("&Berechnen", this);
    Command1->setObjectName("Command1");
    Command1->setFont(schrift("MS Sans Serif", 8.25, true));
    platform::placeTwips(Command1, 6360, 2016, 1440, 420);
    // Tab runs through the boxes top to bottom, then Abbrechen, then Berechnen, matching the order
    // of the buttons on screen.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Command2);
    setTabOrder(Command2, Command1);
}

void Form8::verbinden() {
    // The percentages are at most 100 and above 0; the amount is not negative.
    for (auto [box, wert] :
         {std::pair{Text1, &mixer_.GP}, {Text3, &mixer_.P1}, {Text4, &mixer_.P2}}) {
        connect(box, &QLineEdit::textChanged, this,
                [this, box = box, wert = wert](const QString& text) {
                    // When prozentGeaendert returns a replacement text, the box is rewritten. If
                    // that text differs, setText emits textChanged again, so the lambda runs once
                    // more on the new text.
                    if (const auto neu = AlkoholMixer::prozentGeaendert(*wert, text.toStdString()))
                        box->setText(QString::fromStdString(*neu));
                });
    }
    connect(Text2, &QLineEdit::textChanged, this,
            [this](const QString& text) { mixer_.mengeGeaendert(text.toStdString()); });
    connect(Command1, &platform::SSCommand::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &platform::SSCommand::clicked, this, [this] { Command2_Click(); });
}

void Form8::zeigen() {
    vorholen();
    Text1->setFocus();
}

void Form8::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    groesseGeaendert();
    // Runs on every resize, so the banner's sentence stays on one line at each window width.
    bannerEinpassen();
}

void Form8::closeEvent(QCloseEvent* event) {
    // The close event is ignored: the window is only hidden, the same way Abbrechen hides it.
    event->ignore();
    Command2_Click();
}

bool Form8::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == Text1) AlkoholMixer::prozentVerlassen(mixer_.GP);
        if (watched == Text2) mixer_.mengeVerlassen();
        if (watched == Text3) AlkoholMixer::prozentVerlassen(mixer_.P1);
        if (watched == Text4) AlkoholMixer::prozentVerlassen(mixer_.P2);
    }
    // The base result is returned, so the focus change still reaches the box; the filter only
    // observes it.
    return QWidget::eventFilter(watched, event);
}

void Form8::Form_KeyDown(int& keyCode, int) {
    // The window's keys first.
    if (keyCode == platform::kKeyF1) dienste.hilfeZeigen();
    if (keyCode == kKeyF3) dienste.fensterlayout().TASTE_F3(layout::Fenster::Alkoholmischer);
    // Then those of the box with the focus: Down and Enter to the next box, Up to the one
    // before; the last box takes only Up.
    QLineEdit* const boxen[] = {Text1, Text2, Text3, Text4};
    const QWidget* fokus = focusWidget();
    // Example: with the focus in Text2 (k = 1), Enter or Down moves it to Text3 and Up to Text1.
    // In Text4 (k = 3), Enter does nothing. If the focus is outside the boxes, the loop ends with
    // no effect.
    for (int k = 0; k < 4; ++k) {
        if (boxen[k] != fokus) continue;
        const bool weiter = keyCode == platform::kKeyDown || keyCode == platform::kKeyReturn;
        if (weiter && k < 3) boxen[k + 1]->setFocus();
        if (keyCode == platform::kKeyUp && k > 0) boxen[k - 1]->setFocus();
        return;
    }
}

// The fit width is kept a few pixels under the label's width.
void Form8::bannerEinpassen() {
    // The sentence keeps to the banner's one line.
    Label5->setFont(platform::passendeSchrift(Label5->font(), kBannerSchrift, Label5->text(),
                                              Label5->width() - 4));
}

void Form8::Command1_Click() {
    // The result replaces the instruction text, which may be longer, so the font is refitted at
    // once and not only at the next resize.
    Label5->setText(QString::fromStdString(mixer_.ALKOHOL_RECHNEN()));
    bannerEinpassen();
    Text1->setFocus();
    common.sound->beep();
}

void Form8::Command2_Click() {
    hide();
    dienste.hauptfensterZeigen();
}

} // namespace velorin::recipe::ui

/*
 * Builds the help text window: a status line, a search entry, five buttons and a long-text field.
 * Button and field actions go to a Hilfetext obtained from z.befehle on each call. That object
 * reads and writes the window through the HilfeFenster methods (search term, text, marks, caret)
 * and through knopfSetzen. Search and save refuse to run while z.common reports busy, and while
 * they run they hold the busy state and show a wait pointer. The event filter fills Label1 with
 * hover texts, restarts the search when the entry gains focus, and trims the term when the text
 * gains focus.
 */
#include "gui/texts/help_text_window.hpp"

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
#include "platform/popup_menu.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"
#include "store/text.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

namespace velorin::texts::ui {

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 9960;
constexpr double kEntwurfHoehe = 6510;

// F3 is taken as the key code two above kKeyF1.
constexpr int kKeyF3 = platform::kKeyF1 + 2;

} // namespace

Form12::Form12(TextfensterZustand zustand, gui::Fensterdienste& dienste)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Hilfetext), z(zustand) {
    setObjectName("Form12");
    textfensterRahmen(*this,
                      QString(46, ' ') + "Velorin" + QString(6, ' ') + "MULTIFUNKTIONAL-TEXT");
    Label1 = statuszeile(*this, kEntwurfBreite);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    QFont suchSchrift("Microsoft Sans Serif");
    suchSchrift.setPointSizeF(9.75);
    suchSchrift.setBold(true);
    Text1->setFont(suchSchrift);
    platform::setFieldColors(Text1, kCyan, store::kSchwarz);
    platform::placeTwips(Text1, 285, 540, 2775, 315);

    struct Knopf {
        // A reference to the member pointer, so the loop below assigns each SSCommand member.
        platform::SSCommand*& knopf;
        int nr;
        const char* caption;
        double left;
    };
    // The five buttons are spaced 1260 apart from left 3330 to 8370; SSCommand5 sits second.
    const Knopf knoepfe[] = {
        {SSCommand1, 1, "&BegriffSuche", 3330}, {SSCommand5, 5, "SkipColor", 4590},
        {SSCommand2, 2, "&Speichern", 5850},    {SSCommand4, 4, "&Drucken", 7110},
        {SSCommand3, 3, "&Abbrechen", 8370},
    };
    for (const Knopf& k : knoepfe)
        k.knopf = gui::befehlsknopf(*this, k.nr, k.caption, {k.left, 540, 1275, 330},
                                    [](platform::SSCommand& b) { b.setForeColor(kDruckenFarbe); });

    RichTextBox1 = new platform::RichTextField(platform::RichTextField::Kind::LongText, this);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->setFontName("Fixedsys");
    RichTextBox1->setFontSize(9);
    platform::placeTwips(RichTextBox1, 285, 1095, 9375, 5130);

    mBearbeit = bearbeitenMenue(*this, *RichTextBox1, "Bearbeiten");

    connect(SSCommand1, &platform::SSCommand::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &platform::SSCommand::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand3, &platform::SSCommand::clicked, this, [this] { SSCommand3_Click(); });
    connect(SSCommand4, &platform::SSCommand::clicked, this, [this] { SSCommand4_Click(); });
    connect(SSCommand5, &platform::SSCommand::clicked, this, [this] { SSCommand5_Click(); });

    // Any change of the search term starts the search at the top.
    connect(Text1, &QLineEdit::textChanged, this, [this] { hilfe().suchbegriffNeu(); });
    connect(RichTextBox1, &platform::RichTextField::changed, this, [this] { hilfe().geaendert(); });
    connect(RichTextBox1, &platform::RichTextField::keyPress, this,
            [this](int& keyAscii) { tippen(*RichTextBox1, keyAscii, z.options.SATZZEICHEN_LEER); });
    // A word marked in the text becomes the search term.
    connect(RichTextBox1, &platform::RichTextField::mouseUp, this, [this] {
        const std::string markiert = store::trimBlanks(RichTextBox1->selText());
        // A selection that trims to empty leaves the term alone. Setting a new term fires
        // textChanged, which restarts the search at the top.
        if (!markiert.empty()) Text1->setText(platform::fromCp1252(markiert));
    });

    // Keys reach Form_KeyDown before the controls; setting keyCode to 0 consumes a key.
    tastenVorschau([this](int& keyCode, int) { Form_KeyDown(keyCode); });

    // The window sees the mouse moves of its controls (hover texts) and the search box's
    // focus and clicks.
    fensterVerfolgen();
    mausVerfolgen(RichTextBox1->viewport());

    fertigstellen(kEntwurfBreite, kEntwurfHoehe, {{"RichTextBox1", RichTextBox1}});
}

Hilfetext Form12::hilfe() {
    // A Hilfetext is obtained anew from z.befehle on each call.
    return z.befehle.hilfetext(*this);
}

void Form12::Form_Load() {
    // The result of HILFE_LESEN is dropped here.
    HILFE_LESEN();
}

bool Form12::HILFE_LESEN() {
    return hilfe().HILFE_LESEN();
}

void Form12::hilfeLaden(std::int16_t hilfeNr) {
    z.befehle.hilfeNrSetzen(hilfeNr);
    // The number is set before reading, so HILFE_LESEN reads the newly chosen help text; its
    // result is dropped.
    HILFE_LESEN();
}

void Form12::zeigen() {
    // Always raised and activated. The focus only goes to the text when no control in the window
    // has it, so an earlier focus is kept.
    if (!isVisible()) show();
    raise();
    activateWindow();
    if (!focusWidget()) RichTextBox1->setFocus();
}

void Form12::anzeigen() {
    // Window systems that activate every window shown give the focus back.
    QWindow* vorher = QGuiApplication::focusWindow();
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (vorher && vorher != windowHandle()) vorher->requestActivate();
}

// --- HilfeFenster ---

std::string Form12::suchbegriff() const {
    return platform::toCp1252(Text1->text());
}

std::string Form12::text() const {
    return RichTextBox1->text();
}

void Form12::setText(const std::string& text) {
    RichTextBox1->setText(text);
}

void Form12::markieren(int start, int length, std::uint32_t bgr) {
    // The range is selected first, because setSelColor colours the current selection.
    RichTextBox1->select(start, length);
    RichTextBox1->setSelColor(bgr);
}

void Form12::caret(int position) {
    RichTextBox1->setSelStart(position);
}

void Form12::allesSchwarz() {
    RichTextBox1->allBlack();
}

void Form12::knopfSetzen(const std::string& caption, std::uint32_t foreColor) {
    SSCommand4->setCaption(QString::fromStdString(caption));
    SSCommand4->setForeColor(foreColor);
    // The new caption is fitted to the button.
    platform::einpassen(SSCommand4);
}

// --- Commands ---

void Form12::Form_KeyDown(int& keyCode) {
    // Escape acts as Abbrechen and F3 goes to the window layout; both are consumed. All other keys
    // pass on unchanged.
    if (keyCode == platform::kKeyEscape) {
        SSCommand3_Click();
        keyCode = 0;
    } else if (keyCode == kKeyF3) {
        dienste.fensterlayout().TASTE_F3(layout::Fenster::Hilfetext);
        keyCode = 0;
    }
}

void Form12::SSCommand1_Click() {
    // Refuses while busy. The busy hold and the wait pointer last until the search returns.
    if (z.common.beschaeftigt()) return;
    const store::BusyHold busy = dienste.halten();
    platform::QtBusyPointer busyPointer;
    hilfe().TEXT_SUCHE();
}

void Form12::SSCommand2_Click() {
    if (z.common.beschaeftigt()) return;
    const store::BusyHold busy = dienste.halten();
    platform::QtBusyPointer busyPointer;
    hilfe().HILFE_SCHREIBEN();
}

void Form12::SSCommand3_Click() {
    // Only hides the window, and not while busy. A close request during a busy phase therefore
    // leaves the window open.
    if (z.common.beschaeftigt()) return;
    hide();
}

void Form12::SSCommand4_Click() {
    // Printing runs without the busy check that search, save and cancel make.
    hilfeDruckbefehl(dienste.druck(), z.options, *z.common.clock, *this, RichTextBox1->text());
}

void Form12::SSCommand5_Click() {
    hilfe().SKIP_COLOR();
}

void Form12::hover(QObject* watched) {
    // The window's own area empties the status line. Hover texts for controls only appear when
    // HILFE_ANZEIGEN is 1.
    if (watched == this) {
        if (!Label1->text().isEmpty()) Label1->clear();
        return;
    }
    if (z.options.HILFE_ANZEIGEN != 1) return;
    const char* text = nullptr;
    if (watched == RichTextBox1 || watched == RichTextBox1->viewport())
        text = "Sie können den Text ändern - oder Worte markieren und durch mehrfaches Clicken "
               "auf BegriffSuche suchen lassen!";
    else if (watched == Text1)
        text = "Eingabe des Suchbegriffs - auch durch Markieren von Text möglich!";
    else if (watched == SSCommand1)
        text = Text1->text().trimmed().isEmpty()
                   ? "Noch kein Suchbegriff definiert! - Tippen Sie zu suchenden Begriff in "
                     "blaues Feld oder markieren Sie den Begriff unten im Text!"
                   : "Starten der Begriffsuche - Mehrfachsuche durch MehrfachClick";
    else if (watched == SSCommand2)
        text = "Geänderten Text speichern";
    else if (watched == SSCommand3)
        text = "MultifunktionalText Verlassen";
    else if (watched == SSCommand4)
        text = "Text drucken";
    else if (watched == SSCommand5)
        text = "Alle Farbmarkierungen gefundener Suchbegriffe aufheben";
    if (text) statusSetzen(*Label1, text);
}

bool Form12::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        hover(watched);
        break;
    case QEvent::FocusIn:
        // Focus on the entry restarts the search at the top.
        if (watched == Text1) hilfe().suchbegriffNeu();
        // Entering the text trims the search term.
        if (watched == RichTextBox1) {
            const QString getrimmt = platform::fromCp1252(store::trimBlanks(suchbegriff()));
            // The text is only set when trimming changes it. A change fires textChanged and
            // restarts the search.
            if (Text1->text() != getrimmt) Text1->setText(getrimmt);
        }
        break;
    case QEvent::MouseButtonPress:
        // A left click empties the search box; the right button opens its menu and the middle
        // one pastes, and neither is a click.
        if (watched == Text1 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Text1->clear();
        break;
    default:
        break;
    }
    // The filter never stops an event.
    return QWidget::eventFilter(watched, event);
}

void Form12::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (platform::SSCommand* k : {SSCommand1, SSCommand2, SSCommand3, SSCommand4, SSCommand5})
        platform::einpassen(k);
    groesseGeaendert();
}

void Form12::closeEvent(QCloseEvent* event) {
    // The close is ignored, so the window stays loaded; SSCommand3_Click hides it unless the
    // program is busy.
    event->ignore();
    SSCommand3_Click();
}

} // namespace velorin::texts::ui

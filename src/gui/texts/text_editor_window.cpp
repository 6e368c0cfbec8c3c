/*
 * Builds one editor window in one of three kinds: the letterhead, the prescription header or the
 * serial-letter text, chosen by EditorArt. The window holds no editing logic of its own. It
 * exposes its rich-text box and its margin entry through the EditorFenster methods. Each button
 * asks befehle for a Texteditor bound to this window, and the editor's commands read and write the
 * box through those methods. Form_Load reads the stored text into the box, and zeigen sets the
 * right margin of the two headers before showing. For the serial letter, the colour, font and both
 * margin commands only beep, and its test print takes plain text instead of the rich document.
 */
#include "gui/texts/text_editor_window.hpp"

#include "app/text_window_commands.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/texts/text_window.hpp"
#include "layout/window_layout.hpp"
#include "platform/caption_fit.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/key_preview.hpp"
#include "platform/label.hpp"
#include "platform/popup_menu.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"
#include "texts/help_text.hpp"
#include "texts/text_print.hpp"

#include <QCloseEvent>
#include <QLineEdit>

#include <array>
#include <string>

namespace velorin::texts::ui {

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 10020;
constexpr double kEntwurfHoehe = 5025;
// F3 is taken as the key code two past F1.
constexpr int kKeyF3 = platform::kKeyF1 + 2;
constexpr std::uint32_t kKnopfFarbe = store::kDunkelblau;

// The serial letter is reached after the switch, so any kind not named in a case also maps to the
// serial-letter window.
layout::Fenster fensterDer(EditorArt art) {
    switch (art) {
    case EditorArt::Briefkopf:
        return layout::Fenster::Briefkopf;
    case EditorArt::Rezeptkopf:
        return layout::Fenster::Rezeptkopf;
    case EditorArt::Serienbrief:
        break;
    }
    return layout::Fenster::Serienbrief;
}

// The hover texts: the box, the buttons 1 to 7, the margin box.
std::array<std::string, 9> hoverTexte(EditorArt art) {
    const bool brief = art == EditorArt::Briefkopf;
    const bool serie = art == EditorArt::Serienbrief;
    const std::string was = brief ? "Briefkopf" : serie ? "Serienbrief" : "Rezeptkopf";
    // Only the serial letter's four formatting texts get " - deaktiviert", matching abgeschaltet,
    // which makes those buttons only beep.
    const std::string aus = serie ? " - deaktiviert" : "";
    // Element order must match steuer in hover. For example, with was = "Briefkopf" the third
    // entry reads "Bearbeitung des Briefkopfes verlassen".
    return {
        "Text für " + was + " eingeben, formatieren und mehrmals TestDruck wählen!",
        serie ? "Serienbrieftext speichern" : was + " speichern",
        serie ? "Bearbeitung des Serienbrieftextes verlassen"
              : "Bearbeitung des " + was + "es verlassen",
        "Markierten Text einfärben" + aus,
        "Schriftart und Schriftgröße für markierten Text wählen" + aus,
        std::string("Linken Rand automatisch an Randeinstellung des ") +
            (art == EditorArt::Rezeptkopf ? "Rezeptformulars" : "Rechnungsformulars") +
            " anpassen" + aus,
        "Zahl für linken Druckrand in blaues Feld eintippen und Knopf betätigen" + aus,
        "Ausgabe auf Drucker zu Testzwecken",
        "Hier geben Sie einen ganzzahligen Wert für den linken Druckrand ein und clicken dann "
        "RandManuell",
    };
}

} // namespace

Texteditorfenster::Texteditorfenster(TextfensterZustand zustand, gui::Fensterdienste& dienste,
                                     print::CommonDialog& dialog,
                                     print::CommonDialogAnzeige& anzeige, EditorArt art)
    : gui::Arbeitsfenster(*this, dienste, fensterDer(art)), z(zustand), dialog(dialog),
      anzeige(anzeige), art_(art) {
    const EditorBeschreibung& b = beschreibung(art);
    // The object name is "Form" followed by the layout's number for this kind's window, so each of
    // the three kinds gets its own name.
    setObjectName(QString("Form%1").arg(layout::nummer(fenster())));
    // The serial-letter editor is designed in Fixedsys 9.
    if (art == EditorArt::Serienbrief) setFont(platform::fixedsys());
    textfensterRahmen(*this, QString(46, ' ') + "Velorin" + QString(6, ' ') + b.titel);
    Label1 = statuszeile(*this, kEntwurfBreite);

    // knopf is a reference to the member pointer, so the loop below stores each new button
    // straight into SSCommand1 to SSCommand7.
    struct Knopf {
        platform::SSCommand*& knopf;
        const char* caption;
        double left;
    };
    const Knopf knoepfe[] = {
        {SSCommand1, "&Speichern", 300},  {SSCommand2, "&Abbrechen", 1485},
        {SSCommand3, "&Farbe", 2820},     {SSCommand4, "&Schrift", 3990},
        {SSCommand5, "&AutoRand", 5340},  {SSCommand6, "&RandManuell", 6525},
        {SSCommand7, "&TestDruck", 8460},
    };
    // nr counts 1 to 7 in array order, so each button's number matches its SSCommandN member. All
    // of them sit at top 615 twips and are 1200 by 300 twips.
    int nr = 1;
    for (const Knopf& k : knoepfe)
        k.knopf = gui::befehlsknopf(*this, nr++, k.caption, {k.left, 615, 1200, 300},
                                    [](platform::SSCommand& b) { b.setForeColor(kKnopfFarbe); });

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    // The margin entry for "&RandManuell" accepts at most three characters.
    Text1->setMaxLength(3);
    platform::setFieldColors(Text1, kCyan, store::kSchwarz);
    platform::placeTwips(Text1, 7860, 615, 465, 285);

    RichTextBox1 = new platform::RichTextField(platform::RichTextField::Kind::LongText, this);
    RichTextBox1->setObjectName("RichTextBox1");
    // The font of new text and where the lines wrap on screen.
    RichTextBox1->setFontName("Microsoft Sans Serif");
    RichTextBox1->setFontSize(art == EditorArt::Rezeptkopf ? 8.25 : 9.75);
    // The letterhead's lines wrap at the page's width as printed (set when the window shows).
    if (art == EditorArt::Serienbrief) RichTextBox1->setRightMargin(kSerienbriefRand);
    platform::placeTwips(RichTextBox1, 300, 1170, 9390, 3525);

    // Only the letterhead's menu caption carries the ampersand.
    mBearbeit = bearbeitenMenue(*this, *RichTextBox1,
                                art == EditorArt::Briefkopf ? "&Bearbeiten" : "Bearbeiten");

    connect(SSCommand1, &platform::SSCommand::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &platform::SSCommand::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand3, &platform::SSCommand::clicked, this, [this] { SSCommand3_Click(); });
    connect(SSCommand4, &platform::SSCommand::clicked, this, [this] { SSCommand4_Click(); });
    connect(SSCommand5, &platform::SSCommand::clicked, this, [this] { SSCommand5_Click(); });
    connect(SSCommand6, &platform::SSCommand::clicked, this, [this] { SSCommand6_Click(); });
    connect(SSCommand7, &platform::SSCommand::clicked, this, [this] { SSCommand7_Click(); });
    // The serial-letter text has no typing rule of its own.
    if (art != EditorArt::Serienbrief)
        connect(RichTextBox1, &platform::RichTextField::keyPress, this, [this](int& keyAscii) {
            // tippen works on keyAscii by reference. It sets it to 0 when the rule inserts a
            // replacement itself, so the typed key is dropped.
            tippen(*RichTextBox1, keyAscii, z.options.SATZZEICHEN_LEER);
        });

    // F1 and F3 are seen before the focused control. Form_KeyDown zeroes the code of each key it
    // handles.
    tastenVorschau([this](int& keyCode, int) { Form_KeyDown(keyCode); });
    fensterVerfolgen();
    // Mouse moves over the box arrive at its viewport, which hover maps back to RichTextBox1.
    mausVerfolgen(RichTextBox1->viewport());

    fertigstellen(kEntwurfBreite, kEntwurfHoehe, {{"RichTextBox1", RichTextBox1}});
}

layout::Fenster Texteditorfenster::fenster() const {
    return fensterDer(art_);
}

// A new Texteditor is made from befehle on every call, for this kind and this window; the window
// keeps none between commands.
Texteditor Texteditorfenster::editor() {
    return z.befehle.texteditor(art_, *this);
}

double Texteditorfenster::randRechts() const {
    return RichTextBox1->rightMargin();
}

void Texteditorfenster::Form_Load() {
    editor().LESEN();
}

void Texteditorfenster::zeigen() {
    // The letterhead and the prescription header show the width they print at on the current
    // printer, so their centred lines stand in the box as on the page.
    if (art_ != EditorArt::Serienbrief)
        RichTextBox1->setRightMargin(dienste.druck().kopfBreite(),
                                     platform::RichTextField::MarginUnit::Millimetres);
    // show runs only when hidden, but raise and activate always run, so choosing the menu entry
    // again brings an open editor to the front.
    if (!isVisible()) show();
    raise();
    activateWindow();
    RichTextBox1->setFocus();
}

// --- EditorFenster ---

store::RtfDocument Texteditorfenster::dokument() const {
    return RichTextBox1->richText();
}

void Texteditorfenster::setDokument(const store::RtfDocument& dokument) {
    RichTextBox1->setRichText(dokument);
}

std::string Texteditorfenster::text() const {
    return RichTextBox1->text();
}

void Texteditorfenster::setText(const std::string& text) {
    RichTextBox1->setText(text);
}

int Texteditorfenster::laenge() const {
    return RichTextBox1->length();
}

void Texteditorfenster::markieren(int start, int length) {
    RichTextBox1->select(start, length);
}

void Texteditorfenster::setSelColor(std::uint32_t bgr) {
    RichTextBox1->setSelColor(bgr);
}

void Texteditorfenster::setSelFont(const print::CommonDialog& s) {
    RichTextBox1->setSelFont({QString::fromStdString(s.FontName), s.FontSize, s.FontBold,
                              s.FontItalic, s.FontStrikethru, s.FontUnderline});
}

void Texteditorfenster::setSelIndent(std::int16_t millimetres) {
    RichTextBox1->setSelIndent(millimetres);
}

void Texteditorfenster::caret(int position) {
    RichTextBox1->setSelStart(position);
}

std::string Texteditorfenster::text1() const {
    return platform::toCp1252(Text1->text());
}

void Texteditorfenster::setText1(const std::string& text) {
    Text1->setText(platform::fromCp1252(text));
}

// --- Commands ---

void Texteditorfenster::Form_KeyDown(int& keyCode) {
    if (keyCode == platform::kKeyF1) {
        dienste.hilfeZeigen();
        // Zeroing the code consumes the key so no control acts on it.
        keyCode = 0;
    } else if (keyCode == kKeyF3) {
        // Form13 and Form16 take their standard size, Form17 switches its font.
        dienste.fensterlayout().TASTE_F3(fenster());
        keyCode = 0;
    }
}

bool Texteditorfenster::abgeschaltet() {
    // Returns whether the caller must stop. The two headers get false and no sound.
    if (art_ != EditorArt::Serienbrief) return false;
    z.common.sound->beep();
    return true;
}

// Skipped while the shared state is busy. Otherwise busy and busyPointer live until the method
// returns, which covers the whole save.
void Texteditorfenster::SSCommand1_Click() {
    if (z.common.beschaeftigt()) return;
    const store::BusyHold busy = dienste.halten();
    platform::QtBusyPointer busyPointer;
    editor().SCHREIBEN();
    RichTextBox1->setFocus();
}

// Nothing is saved or discarded: the window is only hidden and the main window shown, so the
// edited text stays in the box until the next read.
void Texteditorfenster::SSCommand2_Click() {
    if (z.common.beschaeftigt()) return;
    hide();
    dienste.hauptfensterZeigen();
}

void Texteditorfenster::SSCommand3_Click() {
    if (abgeschaltet()) return;
    editor().FARBE(dialog, anzeige);
    RichTextBox1->setFocus();
}

void Texteditorfenster::SSCommand4_Click() {
    if (abgeschaltet()) return;
    editor().SCHRIFT(dialog, anzeige);
    RichTextBox1->setFocus();
}

void Texteditorfenster::SSCommand5_Click() {
    if (abgeschaltet()) return;
    editor().AUTO_RAND();
    RichTextBox1->setFocus();
}

void Texteditorfenster::SSCommand6_Click() {
    if (abgeschaltet()) return;
    editor().RAND_MANUELL();
    // Unlike the other commands, focus goes to the margin entry afterwards, not back to the box.
    Text1->setFocus();
}

void Texteditorfenster::SSCommand7_Click() {
    // TestDruck stays active for the serial letter. That kind prints the plain text with the
    // clock, the options and the box's right margin, while the headers print their rich document
    // under a title naming the kind.
    if (art_ == EditorArt::Serienbrief)
        serienbriefTestDruck(dienste.druck(), z.options, *z.common.clock, RichTextBox1->text(),
                             randRechts());
    else
        kopfTestDruck(dienste.druck(), RichTextBox1->richText(),
                      art_ == EditorArt::Briefkopf ? "Briefkopf Probedruck"
                                                   : "Rezeptkopf Probedruck");
    RichTextBox1->setFocus();
}

void Texteditorfenster::hover(QObject* watched) {
    // A move over the window's own background clears the status line. Over a control, a text
    // appears only when HILFE_ANZEIGEN is 1.
    if (watched == this) {
        if (!Label1->text().isEmpty()) Label1->clear();
        return;
    }
    if (z.options.HILFE_ANZEIGEN != 1) return;
    const QObject* steuer[] = {RichTextBox1, SSCommand1, SSCommand2, SSCommand3, SSCommand4,
                               SSCommand5,   SSCommand6, SSCommand7, Text1};
    if (watched == RichTextBox1->viewport()) watched = RichTextBox1;
    const auto texte = hoverTexte(art_);
    // steuer and the texts share one order: index 0 the box, 1 to 7 the buttons, 8 the entry. For
    // example, a move over SSCommand3 at index 3 shows "Markierten Text einfärben", plus " -
    // deaktiviert" in the serial letter.
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (watched == steuer[i]) statusSetzen(*Label1, texte[i].c_str());
}

bool Texteditorfenster::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) hover(watched);
    // Mouse moves are only observed here; every event goes on to the base filter.
    return QWidget::eventFilter(watched, event);
}

void Texteditorfenster::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // After the base resize, each of the seven buttons goes through einpassen before
    // groesseGeaendert runs.
    for (platform::SSCommand* k :
         {SSCommand1, SSCommand2, SSCommand3, SSCommand4, SSCommand5, SSCommand6, SSCommand7})
        platform::einpassen(k);
    groesseGeaendert();
}

void Texteditorfenster::closeEvent(QCloseEvent* event) {
    // The close is always refused. SSCommand2_Click then hides the window unless the state is
    // busy, in which case the window stays open.
    event->ignore();
    SSCommand2_Click();
}

} // namespace velorin::texts::ui

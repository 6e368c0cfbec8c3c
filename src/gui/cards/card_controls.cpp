/*
 * Builds and runs what both record-card pages share. Kartenseite makes a page a tool window whose
 * title bar carries only the title, in the page's back colour. Each page's constructor then calls
 * its steps in an order they depend on: leisteBauen builds the command bar from the store's button
 * table before blaseEinrichten ties those buttons to the hover bubble, and feldTasten must run
 * before bearbeitung() is used. Close requests, resizes and clicks on the window are routed
 * through it. The free functions make field boxes and bar buttons, wire the long text's copy and
 * paste, pick the photo button's colour, run a card's print command and colour a text control.
 */
#include "gui/cards/card_controls.hpp"

#include "app/card_window_commands.hpp"
#include "cards/card_info.hpp"
#include "cards/hover_texts.hpp"
#include "gui/cards/cards_surroundings.hpp"
#include "gui/cards/field_editing.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "layout/window_layout.hpp"
#include "platform/clipboard.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/hover_bubble.hpp"
#include "platform/key_preview.hpp"
#include "platform/picture_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/text.hpp"

#include <QAction>

#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace velorin::cards::ui {

Kartenseite::Kartenseite(const Kartendaten& daten, gui::Fensterdienste& dienste,
                         KartenUmfeld& umfeld, Karte seite, std::uint32_t back)
    : gui::Arbeitsfenster(*this, dienste, layoutFensterDer(seite)), d(daten), umfeld(umfeld),
      seite(seite) {
    // The object name is built from the integer value of seite, so each page window carries its
    // own FormN name.
    setObjectName(QString("Form%1").arg(static_cast<int>(seite)));
    // Title only: no system menu, no minimise, maximise or close button, and as a tool window no
    // task-bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    platform::setAreaColors(this, back);
}

void Kartenseite::leisteBauen() {
    const bool seite1 = seite == Karte::Seite1;
    for (const store::CardBarButton& b : store::kCardBarButtons) {
        const char* name = seite1 ? b.page1 : b.page2;
        if (!name) continue;
        // Names are "SSCommand" followed by a number, and mid(9) cuts those nine letters, so
        // "SSCommand14" fills slot 14 of the 15-slot array. A slot whose button has no name on
        // this page stays null.
        const int k = QString(name).mid(9).toInt();
        // An empty design caption marks the set switch, which starts as "&Phyto" until
        // leisteSetzen or umschaltKnopf gives it another caption.
        const bool umschalter = *b.designCaption == '\0';
        SSCommand[static_cast<std::size_t>(k)] =
            barKnopf(this, name, umschalter ? "&Phyto" : b.designCaption, b.place);
    }
    // The main-menu button runs the close steps.
    connect(SSCommand[seite1 ? 7 : 9], &platform::SSCommand::clicked, this, [this] { close(); });
}

void Kartenseite::blaseEinrichten(platform::QtSpeechBubble* box) {
    setMouseTracking(true);
    hover_ = new platform::QtHoverBubble(*box, *d.common.clock, d.options.HILFE_ANZEIGEN);
    connect(box, &platform::QtSpeechBubble::mouseMove, this, [this] { NULLSPRECH(); });
    // Only buttons that leisteBauen has made get hover calls, so leisteBauen must run first; slot
    // 0 is skipped.
    for (std::size_t k = 1; k < SSCommand.size(); ++k)
        if (SSCommand[k])
            connect(SSCommand[k], &platform::SSCommand::mouseMove, this,
                    [this, k] { hover(static_cast<int>(k)); });
}

void Kartenseite::NULLSPRECH() {
    // Does nothing until blaseEinrichten has made the bubble.
    if (hover_) hover_->NULLSPRECH();
}

void Kartenseite::hover(int k) {
    Leistenknopf rolle;
    // A button that leistenknopf maps to no role on this page shows no bubble.
    if (!hover_ || !leistenknopf(seite, k, rolle)) return;
    const std::string text = d.befehle.leistenText(rolle, seite);
    hover_->unter(*knopf(k), text, 2);
}

void Kartenseite::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // Each move over the background clears the abort flag before it hides the bubble.
    dienste.abbruchSetzen(0);
    NULLSPRECH();
}

void Kartenseite::leisteSetzen(const store::CommandBar& bar, int druckKnopf, int umschaltKnopf,
                               std::initializer_list<std::pair<int, bool>> sichtbar) {
    auto knopfSetzen = [](platform::SSCommand* k, const store::ButtonLook& look) {
        k->setCaption(QString::fromStdString(look.caption));
        k->setForeColor(look.foreColor);
    };
    knopfSetzen(SSCommand[1], bar.first);
    knopfSetzen(knopf(druckKnopf), bar.print);
    SSCommand[14]->setCaption(QString::fromStdString(bar.photo));
    // Without a set-switch text in the bar, the switch keeps its present caption. The visibilities
    // are applied last, so they can hide any button just labelled.
    if (bar.setSwitch) knopf(umschaltKnopf)->setCaption(QString::fromStdString(*bar.setSwitch));
    for (const auto& [k, an] : sichtbar)
        knopf(k)->setVisible(an);
}

void Kartenseite::feldTasten(std::vector<platform::RichTextField*> boxen) {
    // boxen[k] must be box k, so both pages pass a null slot 0. bearbeitung() dereferences the
    // object made here and must not be called before this step.
    bearbeitung_ = new Feldbearbeitung(this, static_cast<Karte>(static_cast<int>(seite)),
                                       std::move(boxen), d, dienste, umfeld);
    tastenVorschau([this](int& keyCode, int) { bearbeitung_->fensterTaste(keyCode); },
                   [this](int& keyAscii) { bearbeitung_->fensterZeichen(keyAscii); });
}

void Kartenseite::seiteAnmelden(Steuerliste schriftSatz) {
    // The rule reads isActiveWindow and the window list each time a resize runs, not at
    // registration.
    anmelden([this] { d.befehle.seitenGroessenRegel(seite, isActiveWindow(), dienste.fenster()); },
             std::move(schriftSatz));
}

void Kartenseite::closeEvent(QCloseEvent* event) {
    // The close is always refused, so the page is never destroyed here; without setSchliessen a
    // close request does nothing at all.
    event->ignore();
    if (schliessen_) schliessen_();
}

void Kartenseite::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    groesseGeaendert();
}

void Kartenseite::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // Only the left button hides the list window; other buttons just reach the base handler.
    if (event->button() == Qt::LeftButton) umfeld.listenfensterVerbergen();
}

platform::RichTextField* feldBox(QWidget* parent, int k, platform::RichTextField::Kind kind,
                                 int maxLength) {
    auto* box = new platform::RichTextField(kind, parent);
    // The pages register their boxes with the window layout under this name.
    box->setObjectName(QString("RichTextBox(%1)").arg(k));
    box->setMaxLength(maxLength);
    // The right button opens the card's menu, if any, and leaves the focus where it is.
    platform::rightButtonKeepsFocus(*box);
    return box;
}

platform::SSCommand* barKnopf(QWidget* parent, const char* name, const char* caption, int left) {
    auto* knopf = new platform::SSCommand(QString::fromUtf8(caption), parent);
    knopf->setObjectName(name);
    // Both pages draw their bars in page 1's window font, whatever font their window has.
    QFont schrift("MS Serif");
    schrift.setPointSizeF(8.25);
    knopf->setFont(schrift);
    // SSCommand14, the photo button, is 1185 twips wide and every other bar button 1200; all sit
    // at the top and are 315 high.
    platform::placeTwips(knopf, left, 0, QString(name) == "SSCommand14" ? 1185 : 1200, 315);
    return knopf;
}

void bearbeitMenue(platform::PopupMenu* menu, const QString& einfuegen,
                   platform::RichTextField* langtext, Karte karte) {
    QObject::connect(menu->entry("mKopier"), &QAction::triggered, langtext, [langtext, karte] {
        // Only what the card's copy rule returns for the selection goes on the clipboard,
        // converted from code page 1252. When the rule returns nothing, the clipboard stays as it
        // was.
        if (const auto text = LANGTEXT_KOPIE(karte, langtext->selText()))
            platform::putClipboardText(platform::fromCp1252(*text));
    });
    QObject::connect(menu->entry(einfuegen), &QAction::triggered, langtext, [langtext] {
        // The clipboard's text is converted to code page 1252 and replaces the selection.
        if (const auto text = platform::clipboardText())
            langtext->setSelText(platform::toCp1252(*text));
    });
}

bool Bildanzeige::zeigen(const std::string& pfad) {
    // A file that cannot be loaded leaves the box as it was and returns false.
    if (!bild_->loadPicture(pfad)) return false;
    bild_->show();
    // Raised so the photo stands above the sibling controls it overlaps.
    bild_->raise();
    return true;
}

bool Bildanzeige::sichtbar() const {
    return bild_->isVisible();
}

void Bildanzeige::verbergen() {
    bild_->hide();
}

std::uint32_t fotoKnopfFarbe(const store::Database& db, const std::string& name) {
    // The first file that reads as a picture decides the colour. No files, or none readable, give
    // black.
    for (const std::string& datei : fotoDateien(db, name))
        if (platform::isPicture(datei)) return masks::rgb(0, 128, 128);
    return masks::rgb(0, 0, 0);
}

bool datensatzDrucken(const Satzdaten& d, gui::Fensterdienste& dienste, Karte karte,
                      print::DatensatzdruckWerte werte, const std::function<void()>& nullsprech) {
    // The abort flag is cleared even when the busy test then refuses the print.
    dienste.abbruchSetzen(0);
    if (d.common.beschaeftigtTest()) return false;
    // The bubble is hidden before the print command runs.
    nullsprech();
    d.befehle.datensatzDrucken(dienste.druck(), std::move(werte), karte);
    return true;
}

void feldFarbe(QWidget* w, std::uint32_t back, std::uint32_t fore) {
    // A rich-text field takes only the back colour; fore is ignored for it.
    if (auto* feld = qobject_cast<platform::RichTextField*>(w)) {
        feld->setBackColor(back);
        return;
    }
    platform::setFieldColors(w, back, fore);
}

} // namespace velorin::cards::ui

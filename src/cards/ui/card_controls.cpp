/*
 * Builds what both record-card pages share: a tool window in the given back colour, the
 * command-bar buttons with their hover texts, the bar's captions and visibilities, the key preview
 * that feeds field editing, and the page's entry in the window layout. A page is constructed
 * first. leisteBauen must then fill SSCommand from the designed button table before leisteSetzen,
 * knopf(k) or hilfe() is used, because unfilled slots stay null. bearbeitung() is only usable once
 * tastenVorschau has run. Qt close requests go to the owner's close steps, and resizes and left
 * clicks are reported to the window registry. The free helpers make named field boxes and bar
 * buttons and colour controls.
 */
#include "cards/ui/card_controls.hpp"

#include "app/program.hpp"
#include "app/ui/windows.hpp"
#include "cards/hover_texts.hpp"
#include "cards/ui/card_hover.hpp"
#include "cards/ui/field_editing.hpp"
#include "layout/ui/window_adapter.hpp"
#include "layout/window_layout.hpp"
#include "platform/design_units.hpp"
#include "platform/key_preview.hpp"
#include "platform/threed_controls.hpp"
#include "store/common.hpp"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

namespace velorin::cards::ui {

Kartenseite::Kartenseite(app::Program& program, app::ui::Windows& windows, Seite seite,
                         std::uint32_t back)
    : p(program), windows(windows), seite(seite) {
    // The object name carries the Seite value as a number, so each page gets its own name.
    setObjectName(QString("Form%1").arg(static_cast<int>(seite)));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Without autoFillBackground the palette's Window colour would not be painted. The colour is
    // given in BGR order and converted by colorFromBgr.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::colorFromBgr(back));
    setPalette(palette);
}

namespace {

// The record's display name and the list word of the note list's hover text: for a drug the
// name language of its family first, then field 3 where that language is set and field 3
// holds a name, else field 1.
std::pair<std::string, std::string> merkNameUndTitel(app::Program& p) {
    store::Database& db = p.db;
    if (db.DB_ART == store::kDrogen)
        db.NAMEN_SPRACHE = db.DB_FAMILIE == 1 ? p.options.SPRACHE_HOM : p.options.SPRACHE_DROGEN;
    // Only spaces are trimmed. A value of nothing but spaces gives an empty string, so for example
    // "  Arnica " becomes "Arnica".
    const auto getrimmt = [](const std::string& s) {
        const auto a = s.find_first_not_of(' ');
        return a == std::string::npos ? std::string()
                                      : s.substr(a, s.find_last_not_of(' ') - a + 1);
    };
    std::string name = getrimmt(db.FELD[1]);
    // Field 3 replaces field 1 only when all three conditions hold: a drug record, name language
    // 1, and a field 3 that is not all blanks.
    if (db.DB_ART == store::kDrogen && db.NAMEN_SPRACHE == 1 && !getrimmt(db.FELD[3]).empty())
        name = getrimmt(db.FELD[3]);
    // The list word is given only for DB_ART 1 to 3. For any other kind the title is empty and
    // only the name is passed on.
    const bool liste = db.DB_ART >= 1 && db.DB_ART <= 3;
    return {name, liste ? " Merkliste " : ""};
}

} // namespace

void Kartenseite::leisteBauen(platform::SpeechBubble& blase) {
    const bool seite1 = seite == Seite::Form3;
    // The help object takes this page as its QObject parent, so the page owns it.
    hilfe_ = new Kartenhilfe(*this, blase, p);
    for (const store::CardBarButton& b : store::kCardBarButtons) {
        // Each table row names its button for page 1 and for page 2. A null name means this page
        // has no such button.
        const char* name = seite1 ? b.page1 : b.page2;
        if (!name) continue;
        // Names have the form "SSCommand<k>", and mid(9) skips the nine-letter prefix. For
        // example, "SSCommand14" fills slot 14.
        const int k = QString(name).mid(9).toInt();
        // An empty design caption marks the set switch, which starts with the caption "&Phyto".
        const bool umschalter = *b.designCaption == '\0';
        SSCommand[static_cast<std::size_t>(k)] =
            barKnopf(this, name, umschalter ? "&Phyto" : b.designCaption, b.place);
    }
    // The main-menu button runs the close steps.
    connect(SSCommand[seite1 ? 7 : 9], &platform::SSCommand::clicked, this, [this] { close(); });

    // Slot 0 is never filled. A slot gets a hover text only if barRolle gives it a role and its
    // button exists.
    for (int k = 1; k < static_cast<int>(SSCommand.size()); ++k) {
        const auto rolle = barRolle(seite1 ? 1 : 2, k);
        if (!rolle || !knopf(k)) continue;
        // The text is built at each mouse move from the current database, search and photo state,
        // so it follows the record being shown.
        hilfe_->knopf(knopf(k), [this, rolle = *rolle, seite1] {
            HoverLage lage = HoverLage::aus(p.db);
            lage.IN_MERKLISTE = p.search.IN_MERKLISTE;
            lage.FOTO = seite1 ? p.karte.FOTO_AN_FORM3 : p.karte.FOTO_AN_FORM4;
            // Only the "from note list" role needs the record's name and the list word.
            if (rolle != BarKnopf::AusMerkliste) return barText(rolle, lage);
            const auto [name, titel] = merkNameUndTitel(p);
            return barText(rolle, lage, name, titel);
        });
    }
    // Releasing the mouse over the page switch hides the bubble.
    connect(knopf(seite1 ? 5 : 6), &platform::SSCommand::mouseUp, hilfe_,
            [this] { hilfe_->NULLSPRECH(); });
}

void Kartenseite::leisteSetzen(const store::CommandBar& bar, int druckKnopf, int umschaltKnopf,
                               std::initializer_list<std::pair<int, bool>> sichtbar) {
    // Caption and fore colour come together from one ButtonLook.
    auto knopfSetzen = [](platform::SSCommand* k, const store::ButtonLook& look) {
        k->setCaption(QString::fromStdString(look.caption));
        k->setForeColor(look.foreColor);
    };
    knopfSetzen(SSCommand[1], bar.first);
    knopfSetzen(knopf(druckKnopf), bar.print);
    // The photo button (slot 14) gets only its caption here, and its colour is left as it is.
    SSCommand[14]->setCaption(QString::fromStdString(bar.photo));
    // The set switch keeps its caption when the bar carries none for it.
    if (bar.setSwitch) knopf(umschaltKnopf)->setCaption(QString::fromStdString(*bar.setSwitch));
    // The pairs are applied in order, so a button number given twice ends with its last
    // visibility.
    for (const auto& [k, an] : sichtbar)
        knopf(k)->setVisible(an);
}

void Kartenseite::tastenVorschau(std::vector<platform::RichTextField*> boxen) {
    // Karte is taken from Seite through the integer value, so both enums must number the pages
    // alike.
    bearbeitung_ = new Feldbearbeitung(this, static_cast<Karte>(static_cast<int>(seite)),
                                       std::move(boxen), p, windows);
    auto* preview = new platform::KeyPreview(this);
    // The key codes are handed on to the editing as int references, in the form the preview
    // signals give them.
    connect(preview, &platform::KeyPreview::keyDown, this,
            [this](int& keyCode, int) { bearbeitung_->fensterTaste(keyCode); });
    connect(preview, &platform::KeyPreview::keyPress, this,
            [this](int& keyAscii) { bearbeitung_->fensterZeichen(keyAscii); });
}

void Kartenseite::anmelden(std::vector<std::pair<std::string, QWidget*>> schriftSatz) {
    windows.fenster().anmelden(
        static_cast<int>(seite), this,
        [this] {
            // isActiveWindow is read each time the layout runs the rule, not when the page is
            // registered.
            SEITEN_GROESSEN_REGEL(seite, isActiveWindow(), p.layout, windows.fenster(), p.options,
                                  p.common, p.db);
        },
        std::move(schriftSatz));
}

void Kartenseite::closeEvent(QCloseEvent* event) {
    // The event is always ignored, so Qt never closes the page itself. With no close steps set, a
    // close request does nothing.
    event->ignore();
    if (schliessen_) schliessen_();
}

void Kartenseite::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The base handler runs first, then the registry is told which page changed size.
    windows.fenster().groesseGeaendert(static_cast<int>(seite));
}

void Kartenseite::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // Only a left press that reaches the window itself hides the list window.
    if (event->button() == Qt::LeftButton) windows.LISTENFENSTER_AUS();
}

platform::RichTextField* feldBox(QWidget* parent, int k, platform::RichTextField::Kind kind,
                                 int maxLength) {
    auto* box = new platform::RichTextField(kind, parent);
    // For example, k = 2 gives the object name "RichTextBox(2)".
    box->setObjectName(QString("RichTextBox(%1)").arg(k));
    box->setMaxLength(maxLength);
    return box;
}

platform::SSCommand* barKnopf(QWidget* parent, const char* name, const char* caption, int left) {
    auto* knopf = new platform::SSCommand(QString::fromUtf8(caption), parent);
    knopf->setObjectName(name);
    // The top is always 0 twips and the height 315. Only the button named "SSCommand14" is 1185
    // wide instead of 1200.
    platform::placeTwips(knopf, left, 0, QString(name) == "SSCommand14" ? 1185 : 1200, 315);
    return knopf;
}

void feldFarbe(QWidget* w, std::uint32_t back, std::uint32_t fore) {
    // A rich-text field takes only the back colour, and fore is ignored. Other widgets get back as
    // Base and fore as Text in their palette.
    if (auto* feld = qobject_cast<platform::RichTextField*>(w)) {
        feld->setBackColor(back);
        return;
    }
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, platform::colorFromBgr(back));
    palette.setColor(QPalette::Text, platform::colorFromBgr(fore));
    w->setPalette(palette);
}

} // namespace velorin::cards::ui

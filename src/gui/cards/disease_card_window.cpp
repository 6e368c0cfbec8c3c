/*
 * Builds and runs the disease card window: twelve field boxes, nine labels, a ten-button command
 * bar, a hidden search-term entry, a speech bubble and a photo box, all placed in twips from the
 * tables below. The constructor works in a fixed order. It builds the controls, wires the bar,
 * creates the field editing that the key preview forwards to, and wires the boxes. fertigstellen
 * runs last. Commands go through karte(), which builds a Krankheitskarte from the shared zustand_
 * on each call, with a Herkunft that says whether the bar or the entry is calling. The
 * KrankheitFenster calls at the end let those rules search and colour the therapy text in box 12,
 * read the search term and move the focus.
 */
#include "gui/cards/disease_card_window.hpp"

#include "app/card_window_commands.hpp"
#include "cards/hover_texts.hpp"
#include "cards/masks/field_masks.hpp"
#include "cards/masks/mask_plan.hpp"
#include "gui/cards/card_controls.hpp"
#include "gui/cards/card_step_runner.hpp"
#include "gui/cards/cards_surroundings.hpp"
#include "gui/cards/field_editing.hpp"
#include "gui/common/colour_scheme.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "layout/window_layout.hpp"
#include "platform/caption_fit.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/hover_bubble.hpp"
#include "platform/key_preview.hpp"
#include "platform/label.hpp"
#include "platform/picture_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"
#include "settings/settings.hpp"
#include "store/colours.hpp"
#include "store/text.hpp"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace velorin::cards::ui {

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 11850;
// The size the twip places below were laid out for. fertigstellen gets it together with the box
// list.
constexpr double kEntwurfHoehe = 8595;

using masks::kDunkelblau;
using masks::kGrau;
using masks::kHellgelb;
using masks::kHellgrau;
using masks::kWeiss;
using store::kCyan;

// The boxes: place (left, top, width; 330 high but the therapy field), maximum length and
// back colour.
struct Feld {
    double left, top, width, height;
    int maxLength;
    std::uint32_t back;
};
// Indexed by box number 1 to 12. Entry 0 is empty so the index matches RichTextBox. Box 12, the
// therapy text, is the only tall box: 4170 high and up to 31458 characters, where the other boxes
// take 32 or 82.
constexpr Feld kFelder[13] = {
    {},
    {1620, 690, 3975, 330, 32, kHellgrau},
    {7620, 690, 3975, 330, 32, kHellgrau},
    {1620, 1110, 3975, 330, 32, kHellgrau},
    {7620, 1110, 3975, 330, 32, kHellgrau},
    {1620, 1530, 9975, 330, 82, kHellgrau},
    {1620, 1950, 9975, 330, 82, kWeiss},
    {1620, 2265, 9975, 330, 82, kWeiss},
    {1620, 2685, 9975, 330, 82, kHellgrau},
    {1620, 3000, 9975, 330, 82, kHellgrau},
    {1620, 3420, 9975, 330, 82, kHellgelb},
    {1620, 3735, 9975, 330, 82, kHellgelb},
    {1620, 4155, 9975, 4170, 31458, kHellgrau},
};

// The labels: caption, place (left, top, width; 315 high), back colour and font size.
struct Beschriftung {
    const char* caption;
    double left, top, width;
    std::uint32_t back;
    double groesse;
};
// Indexed 1 to 9 like Label, with entry 0 empty. The second and fourth captions are padded with
// leading blanks and aligned right, so they end at 5850 + 1695 = 7545, just before their boxes at
// 7620.
constexpr Beschriftung kLabels[10] = {
    {},
    {"Krankheit ", 255, 690, 1290, kHellgrau, 9},
    {"        Synonyme ", 5850, 690, 1695, kHellgrau, 9},
    {"Latein. Bez ", 255, 1110, 1290, kHellgrau, 9},
    {"       Kategorie ", 5850, 1110, 1695, kHellgrau, 9},
    {"Btr. Bereiche ", 255, 1530, 1290, kHellgrau, 9},
    {"Symptome ", 255, 1950, 1290, kWeiss, 9},
    {"Ursachen ", 255, 2685, 1290, kHellgrau, 9},
    {"Cave ", 255, 3420, 1290, kHellgelb, 9.75},
    {"Therapie ", 255, 4155, 1290, kGrau, 9.75},
};

// The command bar: design caption and left edge (twips), in the order of the bar.
struct Knopf {
    int nr;
    const char* caption;
    double left;
};
// nr is the SSCommand slot, not the position in the bar. Slots 7 and 8 swap places, and so do
// slots 9 and 10, so Drucken (8) sits at 7110 before Hauptmenü (7) at 8295, and SkipColor (10)
// sits before Foto (9). Left edges step by 1185.
constexpr Knopf kKnoepfe[] = {
    {1, "&Neuwahl", 0},      {2, "&Speichern", 1185},    {3, "&Overwrite", 2370},
    {4, "&Entfernen", 3555}, {5, "&BegriffSuche", 4740}, {6, "&Anlegen", 5925},
    {8, "&Drucken", 7110},   {7, "&Hauptmenü", 8295},    {10, "SkipColor", 9480},
    {9, "&Foto", 10665},
};

using platform::schrift;

} // namespace

Form18::Form18(const Kartendaten& daten, const masks::MaskState& masken,
               const std::string& programmTitel, gui::Fensterdienste& dienste,
               KartenSchrittAusfuehrer& kartenSchritte, KartenUmfeld& umfeld)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Krankheitskarte), d(daten),
      masken(masken), programmTitel(programmTitel), kartenSchritte(kartenSchritte), umfeld(umfeld) {
    setObjectName("Form18");
    // No control box, no minimise or maximise button, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    platform::setAreaColors(this, kGrau);
    setAutoFillBackground(true);

    layout::ui::FensterAdapter::Steuerliste boxen = steuerelementeBauen();
    leisteVerbinden();

    bearbeitung_ = new Feldbearbeitung(
        this, Karte::Krankheitskarte,
        std::vector<platform::RichTextField*>(RichTextBox.begin(), RichTextBox.end()), d, dienste,
        umfeld);
    // Key-down goes through Form_KeyDown to the field editing's fensterTaste, and typed characters
    // go straight to its fensterZeichen. Both lambdas read bearbeitung_ when a key arrives, and it
    // has been created just above.
    tastenVorschau([this](int& keyCode, int) { Form_KeyDown(keyCode); },
                   [this](int& keyAscii) { bearbeitung_->fensterZeichen(keyAscii); });
    boxenVerbinden();

    // Runs after every control is made and wired. The box list is moved in.
    fertigstellen(kEntwurfBreite, kEntwurfHoehe, std::move(boxen));
}

// The controls in the designed order; the boxes of the fields for the window layout.
layout::ui::FensterAdapter::Steuerliste Form18::steuerelementeBauen() {
    layout::ui::FensterAdapter::Steuerliste boxen;
    // Box 12 is made as long text and boxes 1 to 11 as short fields, each capped at its table
    // maxLength. The layout list keys each box by the objectName that feldBox gave it.
    for (int k = 1; k <= 12; ++k) {
        const Feld& f = kFelder[k];
        auto* box = feldBox(this, k,
                            k == 12 ? platform::RichTextField::Kind::LongText
                                    : platform::RichTextField::Kind::ShortField,
                            f.maxLength);
        const std::string name = box->objectName().toStdString();
        box->setBackColor(f.back);
        platform::placeTwips(box, f.left, f.top, f.width, f.height);
        RichTextBox[static_cast<std::size_t>(k)] = box;
        boxen.emplace_back(name, box);
    }
    for (int k = 1; k <= 9; ++k) {
        const Beschriftung& b = kLabels[k];
        auto* label = new platform::Label(QString::fromUtf8(b.caption), this);
        label->setObjectName(QString("Label%1").arg(k));
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setForeColor(kDunkelblau);
        label->setBackColor(b.back);
        // The flat style until the colour scheme runs: only "Cave " is opaque.
        label->setBackStyle(k == 8 ? platform::kOpaque : platform::kTransparent);
        label->setFont(schrift("Arial", b.groesse, true));
        platform::placeTwips(label, b.left, b.top, b.width, 315);
        Label[static_cast<std::size_t>(k)] = label;
    }
    // Button 9 is 1185 wide and the others 1200. With steps of 1185, neighbours overlap by 15
    // twips, and Foto, last at 10665, ends at 11850, the design width.
    for (const Knopf& k : kKnoepfe)
        SSCommand[static_cast<std::size_t>(k.nr)] = gui::befehlsknopf(
            *this, k.nr, k.caption, {k.left, 0, k.nr == 9 ? 1185.0 : 1200.0, 315});

    // Text1 is the search-term box. It starts hidden and comes up when the mouse is over the find
    // button or when the therapy text has a selection.
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    platform::setFieldColors(Text1, kCyan);
    Text1->setFont(schrift("Microsoft Sans Serif", 8.25, false));
    platform::placeTwips(Text1, 5955, 0, 2340, 300);
    Text1->hide();

    // The bubble that the hover texts appear in; hidden until a hover call.
    Text26 = new platform::QtSpeechBubble(this);
    Text26->setObjectName("Text26");
    platform::placeTwips(Text26, 255, 5250, 585, 285);
    Text26->hide();

    // The photo box starts small and hidden. The Bildanzeige made in fotoKnopf drives it.
    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName("Picture1");
    platform::placeTwips(Picture1, 1620, 1110, 300, 195);
    Picture1->hide();

    mBearbeit = new platform::PopupMenu("mBearbeit", "Bearbeiten", this);
    mBearbeit->addEntry("mKopier", "Kopieren");
    mBearbeit->addEntry("mEinfueg", QString::fromUtf8("Einfügen"));
    // bearbeitMenue ties the menu's paste entry to box 12 for the disease card.
    bearbeitMenue(mBearbeit, "mEinfueg", RichTextBox[12], Karte::Krankheitskarte);
    return boxen;
}

// The bar's commands and hover texts, and the search-term box.
void Form18::leisteVerbinden() {
    // The find and clear-marks buttons and the main-menu button; the other buttons are wired
    // by their own commands.
    connect(SSCommand[5], &platform::SSCommand::clicked, this,
            [this] { karte(store::Herkunft::Krankheitskarte).SSCommand5_Click(); });
    // SkipColor and the find button both reach the card with Herkunft::Krankheitskarte, the bar as
    // caller.
    connect(SSCommand[10], &platform::SSCommand::clicked, this,
            [this] { karte(store::Herkunft::Krankheitskarte).SSCommand10_Click(); });
    // The main-menu button takes the same close steps as the window's own close request in
    // closeEvent.
    connect(SSCommand[7], &platform::SSCommand::clicked, this, [this] { schliessen(); });
    connect(SSCommand[8], &platform::SSCommand::clicked, this, [this] { drucken(); });
    connect(SSCommand[9], &platform::SSCommand::clicked, this, [this] { fotoKnopf(); });
    // The hover texts of the bar. The search-term box comes up at the find button before its
    // hover call and goes at its neighbours 4 and 8 once their calls return, and at the labels
    // of the top rows.
    blase_ = new platform::QtHoverBubble(*Text26, *d.common.clock, d.options.HILFE_ANZEIGEN);
    connect(Text26, &platform::QtSpeechBubble::mouseMove, this, [this] { NULLSPRECH(); });
    // Each button's text comes from krankheitText by its number, so it can differ with VON_KARTEI
    // and with whether the photo is on.
    for (std::size_t n = 1; n <= 10; ++n)
        connect(SSCommand[n], &platform::SSCommand::mouseMove, this, [this, n] {
            if (n == 5 && !Text1->isVisible()) Text1->show();
            blase_->unter(
                *SSCommand[n],
                krankheitText(static_cast<int>(n), d.db.VON_KARTEI, zustand_.FOTO_AN_FORM18), 2);
            if (n == 4 || n == 8)
                blase_->danach([this] {
                    if (Text1->isVisible()) Text1->hide();
                });
        });
    // Mouse tracking makes mouseMoveEvent arrive without a button held. Crossing the window then
    // calls abbruchSetzen(0) and clears the bubble.
    setMouseTracking(true);
    Text1->setMouseTracking(true);
    // Moving over labels 1, 2, 3 or 5 hides the search-term box. In boxenVerbinden, moving over
    // boxes 2 to 5 does the same.
    for (std::size_t n : {1u, 2u, 3u, 5u})
        connect(Label[n], &platform::Label::mouseMove, this, [this] { Text1->hide(); });
    // A new term, or the box getting the focus, starts the find at the top; a click empties it.
    connect(Text1, &QLineEdit::textChanged, this,
            [this] { karte(store::Herkunft::Krankheitseingabe).suchbegriffNeu(); });
    // The filter below gives Text1 its own bubble, restarts the find when it gets the focus, and
    // empties it on a press.
    Text1->installEventFilter(this);
}

// The mouse steps of the field boxes.
void Form18::boxenVerbinden() {
    // In every box, 1 to 12, a press hides the keyword popup and the symptom lists, and a right
    // click opens the edit menu.
    for (std::size_t k = 1; k <= 12; ++k) {
        platform::RichTextField* box = RichTextBox[k];
        connect(box, &platform::RichTextField::mouseDown, this,
                [this](Qt::MouseButton, int, int) { this->umfeld.listenfensterVerbergen(); });
        // The copy and paste menu of the therapy text, from every box.
        connect(box, &platform::RichTextField::rightButton, this,
                [this](int, int) { mBearbeit->popupAtMouse(); });
        // A selection in the therapy text becomes the search term.
        connect(box, &platform::RichTextField::mouseUp, this, [this](Qt::MouseButton, int, int) {
            // Reads box 12's selection whichever box was released, with blanks trimmed. An empty
            // result leaves Text1 as it was.
            const std::string auswahl = store::trimBlanks(RichTextBox[12]->selText());
            if (auswahl.empty()) return;
            if (!Text1->isVisible()) Text1->show();
            // Setting the text fires textChanged, which restarts the find through suchbegriffNeu.
            Text1->setText(platform::fromCp1252(auswahl));
        });
        if (k >= 2 && k <= 5)
            connect(box, &platform::RichTextField::mouseMove, this,
                    [this](Qt::MouseButtons, int, int) {
                        if (Text1->isVisible()) Text1->hide();
                    });
    }
}

Form18::~Form18() = default;

Krankheitskarte Form18::karte(store::Herkunft herkunft) {
    // Returns a new Krankheitskarte on each call. The state it works on is zustand_, so it carries
    // over from one command to the next.
    return d.befehle.krankheitskarte(zustand_, herkunft, kartenSchritte, *this);
}

std::string Form18::box(int k) const {
    // A k outside 1 to 12 gives an empty string; setBox skips such a k in the same way.
    if (k < 1 || k > 12) return {};
    return RichTextBox[static_cast<std::size_t>(k)]->text();
}

void Form18::setBox(int k, const std::string& text) {
    if (k >= 1 && k <= 12) RichTextBox[static_cast<std::size_t>(k)]->setText(text);
}

void Form18::zeigen() {
    vorholen();
    // The window is raised first, then box 1 gets the focus.
    RichTextBox[1]->setFocus();
}

void Form18::knopfTexte(const store::ButtonLook& command1) {
    // Only button 1 takes a look from the bar: its caption and fore colour.
    SSCommand[1]->setCaption(QString::fromStdString(command1.caption));
    SSCommand[1]->setForeColor(command1.foreColor);
}

void Form18::titelSetzen(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void Form18::farbschema() {
    gui::farbschemaAnwenden(*this, d.options.LABEL_RAHMEN);
}

void Form18::schliessen() {
    // Both the main-menu button and the window's close request end here, with the bar's Herkunft.
    karte(store::Herkunft::Krankheitskarte).schliessen();
}

void Form18::NULLSPRECH() {
    blase_->NULLSPRECH();
}

void Form18::fotoVerbergen() {
    karte(store::Herkunft::Krankheitseingabe).fotoVerbergen();
}

void Form18::FOTO_AUS_FORM18() {
    Picture1->hide();
}

void Form18::drucken() {
    // Box 1 gets the focus back only when datensatzDrucken returns true. The bubble is cleared
    // through the callback passed in.
    if (datensatzDrucken(d, dienste, Karte::Krankheitskarte, {programmTitel, masken.KOMPLEX_SATZ},
                         [this] { NULLSPRECH(); }))
        RichTextBox[1]->setFocus();
}

void Form18::fotoKnopf() {
    Bildanzeige anzeige(Picture1, [this] { NULLSPRECH(); });
    const Fotoknopf ende =
        d.befehle.krankheitsfoto(zustand_.FOTO_AN_FORM18, store::trimBlanks(box(1)), anzeige);
    if (ende == Fotoknopf::Versteckt) RichTextBox[1]->setFocus();
}

void Form18::fotoKnopfPruefen() {
    // fotoKnopfFarbe chooses the Foto button's fore colour from the database and box 1's trimmed
    // text.
    SSCommand[9]->setForeColor(fotoKnopfFarbe(d.db, store::trimBlanks(box(1))));
}

void Form18::Form_KeyDown(int& keyCode) {
    bearbeitung_->fensterTaste(keyCode);
}

bool Form18::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        // The search-term box's own bubble, placed under it.
        if (event->type() == QEvent::MouseMove) blase_->unter(*Text1, "Eingabe des Suchtextes ", 2);
        if (event->type() == QEvent::FocusIn)
            karte(store::Herkunft::Krankheitseingabe).suchbegriffNeu();
        // A press empties the box, which also fires textChanged and so suchbegriffNeu.
        if (event->type() == QEvent::MouseButtonPress) Text1->clear();
    }
    // Nothing is consumed here, so Text1 still handles every event itself.
    return QWidget::eventFilter(watched, event);
}

void Form18::closeEvent(QCloseEvent* event) {
    // The card is hidden by its close steps, never destroyed.
    event->ignore();
    schliessen();
}

void Form18::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    dienste.abbruchSetzen(0);
    NULLSPRECH();
}

void Form18::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // Only a left-button release inside the window's own area hides the list windows. A release
    // outside it, after a drag for example, does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        umfeld.listenfensterVerbergen();
}

void Form18::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The resize control has placed the controls; the captions take the buttons' new widths.
    for (std::size_t k = 1; k <= 10; ++k)
        platform::einpassen(SSCommand[k]);
    // groesseGeaendert runs after the captions have been fitted to the new button widths.
    groesseGeaendert();
}

// --- KrankheitFenster ---

std::string Form18::suchbegriff() const {
    // The card rules get the entry's text as Windows-1252.
    return platform::toCp1252(Text1->text());
}

int Form18::therapieFinden(const std::string& begriff, int start) {
    // Returns whatever RichTextField::find gives for begriff in the therapy text, searching from
    // start.
    return RichTextBox[12]->find(begriff, start);
}

void Form18::therapieAuswahlFarbe(std::uint32_t bgr) {
    RichTextBox[12]->setSelColor(bgr);
}

void Form18::therapieCaret(int position) {
    RichTextBox[12]->setSelStart(position);
}

void Form18::therapieSchwarz() {
    RichTextBox[12]->allBlack();
}

void Form18::feld1Fokus() {
    RichTextBox[1]->setFocus();
}

void Form18::eintraegeLeeren() {
    // Empties the picker's name entry as well as this card's search-term box. Clearing Text1 also
    // fires textChanged.
    kartenSchritte.pickerEintragLeeren();
    Text1->clear();
}

void Form18::fotoKnopfSchwarz() {
    SSCommand[9]->setForeColor(store::kSchwarz);
}

} // namespace velorin::cards::ui

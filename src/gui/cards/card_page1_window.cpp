/*
 * Builds and maintains page 1 of the record card. The constructor builds the field boxes, labels,
 * side controls, bar, bubble and Info menu in an order the later steps depend on. It then hands
 * the boxes to the field editing and registers the page. maskeAnwenden later moves labels and
 * boxes to a mask's rows, given in mask pixels and converted through pixel(). setTop stores each
 * new place in the proportional resize control, so resizing starts from the mask's layout. The
 * remaining methods set bar captions, colours, focus and the photo for the card's commands.
 */
#include "gui/cards/card_page1_window.hpp"

#include "app/card_window_commands.hpp"
#include "cards/card_info.hpp"
#include "gui/cards/card_controls.hpp"
#include "gui/cards/cards_surroundings.hpp"
#include "gui/common/colour_scheme.hpp"
#include "platform/design_units.hpp"
#include "platform/label.hpp"
#include "platform/picture_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"
#include "settings/settings.hpp"
#include "store/text.hpp"

#include <QAction>

#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>

namespace velorin::cards::ui {

namespace {

// The inside of the window as designed (twips), and the twips of a pixel of the masks.
constexpr double kEntwurfBreite = 11850;
constexpr double kEntwurfHoehe = 8595;
// A mask pixel is 15 twips. kBoxTop is indexed from box 5: box 5 stands at 1530, box 6 at 2070,
// then every 300 twips, except the 540 step from box 18 (5670) to box 19 (6210).
constexpr double kTwipsJePixel = 15;

// Design tops (twips) of boxes 5 to 25.
constexpr int kBoxTop[] = {1530, 2070, 2370, 2670, 2970, 3270, 3570, 3870, 4170, 4470, 4770,
                           5070, 5370, 5670, 6210, 6510, 6810, 7110, 7410, 7710, 8010};

} // namespace

Form3::Form3(const Kartendaten& daten, gui::Fensterdienste& dienste, KartenUmfeld& umfeld)
    : Kartenseite(daten, dienste, umfeld, Karte::Seite1, 0x808080) {
    // The page's own font; the bar buttons set their own, and the boxes get theirs in
    // feldboxenBauen.
    QFont serif("MS Serif");
    serif.setPointSizeF(8.25);
    setFont(serif);
    platform::sizeWindowTwips(this, kEntwurfBreite, kEntwurfHoehe);

    // Boxes come first because nebenelementeBauen stacks the progress bar under box 1. Text26 and
    // the bar must both exist before blaseEinrichten ties the bar's buttons to the bubble.
    feldboxenBauen();
    labelsBauen();
    nebenelementeBauen();
    leisteBauen();
    blaseEinrichten(Text26);
    infomenueBauen();

    // The whole array is copied, null slot 0 included, so boxen[k] is box k.
    feldTasten(std::vector<platform::RichTextField*>(RichTextBox.begin(), RichTextBox.end()));

    // The bubble box is placed by the bubble, not by the resize control.
    proportionalAnpassen().addControls();
    ReSize1->remove(Text26);

    Steuerliste steuer;
    // The font set holds only the field boxes, keyed by their "RichTextBox(k)" names; labels and
    // side controls are not in it.
    for (int k = 1; k <= masks::kBoxes; ++k)
        steuer.emplace_back(RichTextBox[static_cast<std::size_t>(k)]->objectName().toStdString(),
                            RichTextBox[static_cast<std::size_t>(k)]);
    seiteAnmelden(std::move(steuer));
}

// The boxes of the fields, with their mouse steps.
void Form3::feldboxenBauen() {
    for (int k = 1; k <= masks::kBoxes; ++k) {
        // Boxes 1 to 4 hold up to 32 characters, the rest 82. Boxes 1 to 4 form two half-width
        // columns: odd boxes at left 1620, even at 7620, boxes 1 and 2 at top 690, 3 and 4 at
        // 1110. Box 7, for example, spans the full 9975 width at kBoxTop[2], 2370.
        auto* b = feldBox(this, k, platform::RichTextField::Kind::ShortField, k <= 4 ? 32 : 82);
        b->setFontName("Courier New");
        b->setFontSize(9.75);
        if (k <= 4)
            platform::placeTwips(b, k % 2 == 1 ? 1620 : 7620, k <= 2 ? 690 : 1110, 3975, 330);
        else
            platform::placeTwips(b, 1620, kBoxTop[k - 5], 9975, 330);
        // A press enables the copy entries of the Info menu but for drugs; the right button
        // opens it. A release marks the selection black and keeps it for the look-ups.
        connect(b, &platform::RichTextField::mouseDown, this,
                [this](Qt::MouseButton knopf, int, int) {
                    this->umfeld.listenfensterVerbergen();
                    // mInfo is made after the boxes, in infomenueBauen, but it is only used here
                    // at click time. The copy entries follow the library's state at each press.
                    const bool kopieren = kopierEintraege(d.db);
                    for (const char* eintrag : {"mDatKopier", "mNurName"})
                        mInfo->entry(eintrag)->setEnabled(kopieren);
                    if (knopf == Qt::RightButton) mInfo->popupAtMouse();
                });
        connect(b, &platform::RichTextField::mouseUp, this, [this, b](Qt::MouseButton, int, int) {
            const std::string auswahl = b->selText();
            // A selection of blanks only is ignored, and the selection colour and mark stay
            // unchanged.
            if (store::trimBlanks(auswahl).empty()) return;
            b->setSelColor(0x000000);
            d.befehle.markieren(auswahl);
        });
        RichTextBox[static_cast<std::size_t>(k)] = b;
    }
}

// The labels stand where the mask puts them; their left column and sizes are fixed.
void Form3::labelsBauen() {
    // Only left, width and height are set here; each label's top stays 0 until maskeAnwenden sets
    // it.
    const masks::FixedGeometry& fest = masks::FESTE_GEOMETRIE();
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    arial.setBold(true);
    for (int k = 1; k <= masks::kLabels; ++k) {
        auto* l = new platform::Label({}, this);
        l->setObjectName(QString("Label%1").arg(k));
        l->setFont(arial);
        l->setAlignment(Qt::AlignHCenter);
        l->setBackStyle(platform::kTransparent);
        const masks::FixedPlace& f = fest.Label[static_cast<std::size_t>(k)];
        // A missing width or height falls back to 87 or 21 mask pixels. 87 mask pixels are 1305
        // twips, which is 87 screen pixels at 96 dpi.
        l->setGeometry(qRound(pixel(f.Left)), 0, qRound(pixel(f.Width.value_or(87))),
                       qRound(pixel(f.Height.value_or(21))));
        Label[static_cast<std::size_t>(k)] = l;
    }
}

// The page-number box, the progress bar, the photo mark and the bubble box.
void Form3::nebenelementeBauen() {
    Text27 = new QLineEdit(this);
    Text27->setObjectName("Text27");
    Text27->setReadOnly(true);
    Text27->setAlignment(Qt::AlignCenter);
    // The count box takes at most four characters and starts hidden.
    Text27->setMaxLength(4);
    QFont sansSerif("Microsoft Sans Serif");
    sansSerif.setPointSizeF(8.25);
    sansSerif.setBold(true);
    Text27->setFont(sansSerif);
    Text27->setCursor(Qt::ArrowCursor);
    feldFarbe(Text27, masks::rgb(255, 192, 192), masks::kDunkelblau);
    platform::placeTwips(Text27, 225, 3870, 450, 300);
    Text27->hide();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setOrientation(Qt::Vertical);
    ProgressBar1->setTextVisible(false);
    platform::placeTwips(ProgressBar1, 11580, 690, 105, 7650);
    // Its designed place meets the fields' right edge: the fields stay whole in front of it.
    ProgressBar1->stackUnder(RichTextBox[1]);
    ProgressBar1->hide();

    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName("Picture1");
    // The photo mark starts at box 3's left and top.
    platform::placeTwips(Picture1, 1620, 1110, 300, 195);
    Picture1->hide();

    Text26 = new platform::QtSpeechBubble(this);
    Text26->setObjectName("Text26");
    platform::placeTwips(Text26, 240, 4590, 585, 285);
}

// The Info menu of the boxes.
void Form3::infomenueBauen() {
    // Entries are found later by these names, as the boxes' press step does for mDatKopier and
    // mNurName.
    mInfo = new platform::PopupMenu("mInfo", "Info", this);
    mInfo->addEntry("mDatKopier");
    mInfo->addEntry("mNurName");
    platform::PopupMenu* laden =
        mInfo->addSubmenu("mInfoLaden", "&Vollinformation zum markierten Text");
    laden->addEntry("mSuchRez");
    laden->addEntry("mSuchDrog");
    laden->addEntry("mSuchArzn");
}

double Form3::pixel(double entwurf) const {
    // The mask value times 15 gives twips, converted at the vertical dpi for both axes. For
    // example, 100 mask pixels are 1500 twips, which is 100 pixels at 96 dpi and 125 at 120 dpi.
    return platform::twipsToPixels(entwurf * kTwipsJePixel, logicalDpiY());
}

void Form3::setTop(QWidget* w, float top) {
    // Only the top changes; left, width and height come from the widget's present geometry.
    // Placing through ReSize1 keeps the resize control's record in step with the move.
    ReSize1->setPlace(w, QRectF(w->x(), pixel(top), w->width(), w->height()));
}

void Form3::maskeAnwenden(const masks::MaskPlan& plan) {
    // Every plan entry is optional: an unset top, caption, colour or visibility leaves the control
    // as it is.
    for (int k = 1; k <= masks::kLabels; ++k) {
        const masks::LabelPlan& l = plan.Label[static_cast<std::size_t>(k)];
        platform::Label* w = Label[static_cast<std::size_t>(k)];
        if (l.Top) setTop(w, *l.Top);
        if (l.Caption) w->setText(QString::fromStdString(*l.Caption));
        if (l.BackColor) w->setBackColor(*l.BackColor);
        if (l.Visible) w->setVisible(*l.Visible);
    }
    for (int k = 1; k <= masks::kBoxes; ++k) {
        const masks::BoxPlan& b = plan.RichTextBox[static_cast<std::size_t>(k)];
        platform::RichTextField* w = RichTextBox[static_cast<std::size_t>(k)];
        if (b.Top) setTop(w, *b.Top);
        if (b.BackColor) w->setBackColor(*b.BackColor);
        if (b.Visible) w->setVisible(*b.Visible);
    }
    if (plan.Text27Top) setTop(Text27, *plan.Text27Top);
    if (plan.Picture1Top) setTop(Picture1, *plan.Picture1Top);
    // The progress bar's top and height change independently, and the one not given keeps its
    // present value.
    if (plan.ProgressBar1Top || plan.ProgressBar1Height) {
        const QRect r = ProgressBar1->geometry();
        ReSize1->setPlace(
            ProgressBar1,
            QRectF(r.x(), plan.ProgressBar1Top ? pixel(*plan.ProgressBar1Top) : r.y(), r.width(),
                   plan.ProgressBar1Height ? pixel(*plan.ProgressBar1Height) : r.height()));
    }
}

void Form3::knopfTexte(const store::CommandBar& bar) {
    // On page 1 the print button is 8 and the set switch is 9.
    leisteSetzen(bar, 8, 9,
                 {{4, bar.remove},
                  {6, bar.create},
                  {7, bar.mainMenu},
                  {10, bar.next},
                  {11, bar.note},
                  {12, bar.forget},
                  {13, bar.dtLat}});
    // A card opened by name shows no result-list count and no search progress, however it
    // was reached.
    if (!bar.hitDisplay) {
        // With hitDisplay set, both keep their present visibility; nothing here shows them.
        Text27->hide();
        ProgressBar1->hide();
    }
}

void Form3::umschaltKnopf(const std::string& caption) {
    SSCommand[9]->setCaption(QString::fromStdString(caption));
}

void Form3::farbschema() {
    gui::farbschemaAnwenden(*this, d.options.LABEL_RAHMEN);
    // The label style sets the heights of Label1 and Label2; later sizes keep them.
    for (int k : {1, 2})
        ReSize1->setPlace(Label[static_cast<std::size_t>(k)],
                          Label[static_cast<std::size_t>(k)]->geometry());
}

void Form3::merkFarbenSetzen(const MerkFarben& farben) {
    SSCommand[11]->setForeColor(farben.SSCommand11);
    SSCommand[12]->setForeColor(farben.SSCommand12);
    // Text27 keeps its navy text; only its back colour follows the note list.
    text27Farbe(farben.Text27);
}

void Form3::text27Farbe(std::uint32_t back) {
    feldFarbe(Text27, back, masks::kDunkelblau);
}

void Form3::box1Fokus() {
    RichTextBox[1]->setFocus();
}

void Form3::fotoVerbergen() {
    Picture1->hide();
    // The card's commands are told only after the box is hidden.
    d.befehle.fotoVerborgen(Karte::Seite1);
}

} // namespace velorin::cards::ui

/*
 * Builds and runs page 2 of the record card: the long-text box 1, the synonym box 2 with its "Syn"
 * tag, the status line Text5, the bubble, the photo and the long text's copy and paste menu. The
 * page holds page 1, reads its boxes for the status line and colours page 1's Text27 for the note
 * list. Pointer moves over the boxes or the background show page 1's name in Text5; moves over
 * Text5 show page 1's box 3, and moves over Text4 show the long text's length. A left press on
 * Text5 shows the record stamp, and typing in the long text shows the length counter. eventFilter
 * also tracks the focused control, which gates that counter.
 */
#include "gui/cards/card_page2_window.hpp"

#include "app/card_window_commands.hpp"
#include "gui/cards/card_controls.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/cards_surroundings.hpp"
#include "gui/common/colour_scheme.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/picture_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"
#include "settings/settings.hpp"
#include "store/text.hpp"

#include <QLineEdit>
#include <QMouseEvent>

namespace velorin::cards::ui {

namespace {

constexpr double kEntwurfBreite = 11850;
constexpr double kEntwurfHoehe = 8595;

// A locked, centred line with the arrow pointer; a right click on it does nothing.
QLineEdit* zeile(QWidget* parent, const char* name, const QFont& font, std::uint32_t back) {
    // A right click neither opens a menu nor moves the focus. Mouse tracking lets plain pointer
    // moves over the line reach the event filter.
    auto* z = new QLineEdit(parent);
    z->setObjectName(name);
    z->setReadOnly(true);
    z->setContextMenuPolicy(Qt::PreventContextMenu);
    platform::rightButtonKeepsFocus(*z);
    z->setAlignment(Qt::AlignCenter);
    z->setCursor(Qt::ArrowCursor);
    z->setFont(font);
    z->setMouseTracking(true);
    feldFarbe(z, back, 0x000000);
    return z;
}

} // namespace

Form4::Form4(const Kartendaten& daten, gui::Fensterdienste& dienste, KartenUmfeld& umfeld,
             Form3& form3)
    : Kartenseite(daten, dienste, umfeld, Karte::Seite2, masks::kGrau), form3(form3) {
    // Mouse tracking makes plain moves over the background reach mouseMoveEvent, which shows the
    // name.
    setMouseTracking(true);
    platform::sizeWindowTwips(this, kEntwurfBreite, kEntwurfHoehe);

    auto* langtext =
        feldBox(this, 1, platform::RichTextField::Kind::LongText, static_cast<int>(REST_LAENGE));
    langtext->setBackColor(masks::kGrau);
    platform::placeTwips(langtext, 195, 1020, 11445, 7320);
    auto* synonyme = feldBox(this, 2, platform::RichTextField::Kind::ShortField, 54);
    synonyme->setBackColor(masks::kHellgruen);
    platform::placeTwips(synonyme, 4995, 675, 6645, 360);
    // Slot 0 stays null, so RichTextBox[k] is box k, as on page 1.
    RichTextBox = {nullptr, langtext, synonyme};
    for (platform::RichTextField* b : {langtext, synonyme}) {
        b->setFontName("Fixedsys");
        b->setFontSize(9);
        // Tracking on the viewport, where the pointer actually is, makes mouseMove fire without a
        // pressed button.
        b->viewport()->setMouseTracking(true);
        connect(b, &platform::RichTextField::mouseDown, this,
                [this](Qt::MouseButton, int, int) { this->umfeld.listenfensterVerbergen(); });
        connect(b, &platform::RichTextField::mouseMove, this,
                [this](Qt::MouseButtons, int, int) { nameZeigen(); });
        // The copy and paste menu of the long text, from either box, only while the long text
        // is the page's focused control (the right click moves no focus).
        connect(b, &platform::RichTextField::rightButton, this, [this](int, int) {
            if (focusWidget() == RichTextBox[1]) mBearbeit->popupAtMouse();
        });
    }
    // Only the long text's changes feed the length counter; the synonym box has none.
    connect(langtext, &platform::RichTextField::changed, this, [this] { langtextGeaendert(); });

    QFont sansSerif("Microsoft Sans Serif");
    sansSerif.setPointSizeF(9.75);
    sansSerif.setBold(true);
    Text5 = zeile(this, "Text5", sansSerif, masks::rgb(0, 192, 192));
    platform::placeTwips(Text5, 210, 690, 4260, 330);
    QFont courier("Courier New", 12);
    courier.setBold(true);
    Text4 = zeile(this, "Text4", courier, masks::kHellgruen);
    Text4->setText("Syn");
    platform::placeTwips(Text4, 4488, 690, 510, 330);

    Text3 = new platform::QtSpeechBubble(this);
    Text3->setObjectName("Text3");
    platform::placeTwips(Text3, 1185, 360, 525, 285);

    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName("Picture1");
    platform::placeTwips(Picture1, 210, 1035, 465, 225);
    Picture1->hide();

    // The bar is built before blaseEinrichten wires its buttons to the bubble box Text3.
    leisteBauen();
    blaseEinrichten(Text3);

    mBearbeit = new platform::PopupMenu("mBearbeit", "Bearbeiten", this);
    mBearbeit->addEntry("mKopier", "Kopieren");
    // The entry name "mEinfüg" must match the name handed to bearbeitMenue, which finds the entry
    // by it.
    mBearbeit->addEntry(QString::fromUtf8("mEinfüg"), QString::fromUtf8("Einfügen"));
    bearbeitMenue(mBearbeit, QString::fromUtf8("mEinfüg"), langtext, Karte::Seite2);

    feldTasten({nullptr, langtext, synonyme});

    // The bubble box is placed by the bubble, not by the resize control.
    proportionalAnpassen().addControls();
    ReSize1->remove(Text3);
    ereignisseSehen(steuerelemente()); // the page's active control, the status line's mouse

    // These keys match the object names that feldBox gave the two boxes.
    seiteAnmelden({{"RichTextBox(1)", langtext}, {"RichTextBox(2)", synonyme}});
}

std::string Form4::statusText() const {
    // Text5 is read back as code-page-1252 bytes; setStatusText converts the other way.
    return platform::toCp1252(Text5->text());
}

void Form4::setStatusText(const std::string& cp1252) {
    Text5->setText(platform::fromCp1252(cp1252));
}

void Form4::knopfTexte(const store::CommandBar& bar) {
    // On page 2 the print button is 4 and the set switch is 5. Unlike page 1, there is no result
    // count or progress bar to hide.
    leisteSetzen(bar, 4, 5,
                 {{3, bar.remove},
                  {8, bar.create},
                  {9, bar.mainMenu},
                  {10, bar.next},
                  {11, bar.note},
                  {12, bar.forget}});
}

void Form4::umschaltKnopf(const std::string& caption) {
    SSCommand[5]->setCaption(QString::fromStdString(caption));
}

void Form4::maskenFarben(std::uint32_t langtext, std::uint32_t blase) {
    RichTextBox[1]->setBackColor(langtext);
    Text3->setBackColor(blase);
}

void Form4::farbschema() {
    gui::farbschemaAnwenden(*this, d.options.LABEL_RAHMEN);
}

void Form4::merkFarbenSetzen(const MerkFarben& farben) {
    SSCommand[11]->setForeColor(farben.SSCommand11);
    SSCommand[12]->setForeColor(farben.SSCommand12);
    // Text27 belongs to page 1, so page 2's note-list colour is set there.
    form3.text27Farbe(farben.Text27);
}

void Form4::fotoVerbergen() {
    Picture1->hide();
    d.befehle.fotoVerborgen(Karte::Seite2);
}

void Form4::nameZeigen() {
    // Reads page 1's name box, held in code page 1252. Writing only on a change avoids resetting
    // the same text on every mouse move.
    const QString name = platform::fromCp1252(form3.box(1)->text());
    if (Text5->text() != name) Text5->setText(name);
}

void Form4::langtextGeaendert() {
    // aktivesSteuer_ is set on FocusIn in eventFilter. Changes made while the long text is not the
    // active control leave the status line alone.
    if (aktivesSteuer_ != RichTextBox[1]) return;
    const ZaehlerAnzeige anzeige = LAENGEN_ZAEHLER(RichTextBox[1]->length());
    if (anzeige.text) Text5->setText(QString::fromStdString(*anzeige.text));
    if (anzeige.beep) d.common.sound->beep();
}

bool Form4::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        // Only direct children count, so focus on a control nested deeper leaves the active
        // control unchanged.
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->parentWidget() == this)
            aktivesSteuer_ = w;
        break;
    case QEvent::MouseMove:
        if (watched == Text5 || watched == Text4) {
            NULLSPRECH();
            Text5->setText(watched == Text5
                               ? platform::fromCp1252(form3.box(3)->text())
                               : QString::fromStdString(textLaengeText(RichTextBox[1]->length())));
        }
        break;
    case QEvent::MouseButtonPress:
        // A left press on Text5 shows the text ueberarbeitetText makes from the record card's
        // stamp; other buttons do nothing here.
        if (watched == Text5 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Text5->setText(
                QString::fromStdString(ueberarbeitetText(store::satzStempel(d.db.datensatzkarte))));
        break;
    default:
        break;
    }
    // Every event passes on to the base filter, so none is consumed here.
    return QWidget::eventFilter(watched, event);
}

void Form4::mouseMoveEvent(QMouseEvent* event) {
    // The base clears the abort flag and hides the bubble, then the name is shown.
    Kartenseite::mouseMoveEvent(event);
    nameZeigen();
}

} // namespace velorin::cards::ui

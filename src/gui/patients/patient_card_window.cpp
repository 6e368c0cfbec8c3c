/*
 * Builds and runs the patient record card window. It holds a grid of bound text boxes for one
 * patient's record, notes and invoice text fields that share one place, a navigator, a name list,
 * a command bar, payment boxes and a note search box. The constructor creates the controls in
 * design order, which sets the tab and stacking order, then binds each box to its column of the
 * command layer's input record. User actions go to the kartei() commands and the payment steps,
 * while the KarteiFenster callbacks at the end let that layer fill the list, move focus and drive
 * the hourglass. In pick mode the window becomes an application-modal chooser: patientWaehlen
 * waits for it in a nested event loop, and hiding the window ends that loop.
 */
#include "gui/patients/patient_card_window.hpp"

#include "billing/billing_state.hpp"
#include "billing/invoice_print.hpp"
#include "billing/payment.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/patients/patient_card_window_payment.hpp"
#include "gui/patients/patient_photo_window.hpp"
#include "gui/patients/patients_surroundings.hpp"
#include "layout/window_layout.hpp"
#include "patients/note_lookups.hpp"
#include "platform/bound_widgets.hpp"
#include "platform/caption_fit.hpp"
#include "platform/clipboard.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/data_navigator.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/hover_bubble.hpp"
#include "platform/insertion_filter.hpp"
#include "platform/key_control.hpp"
#include "platform/key_preview.hpp"
#include "platform/label.hpp"
#include "platform/list_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"
#include "print/print_run.hpp"
#include "settings/settings.hpp"
#include "store/captions.hpp"
#include "store/colours.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"
#include "texts/help_text.hpp"
#include "texts/text_editor.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>

#include <optional>

namespace velorin::patients::ui {

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 11850;
constexpr double kEntwurfHoehe = 8595;
// The navigation bar's design place (twips).
constexpr struct { double left, top, width, height; } kData1{120, 4275, 2565, 345};

using store::kBlau;
using store::kDunkelblau;
using store::kDunkelgruen;
using store::kGrau;
using store::kGruen;
using store::kHellcyan;
using store::kHellgelb;
using store::kHellgrau;
using store::kOliv;
using store::kPetrol;
using store::kRot;
using store::kSchwarz;
using store::kWeiss;

using platform::schrift;

// The boxes' places (twips: left, top, width; 285 high).
struct Platz {
    Feld feld;
    double left, top, width;
};
// Text21 and Text2 share the row at top 930: the 255-twip sex box stands at 1740 and the
// first-name box starts at 2010, so the two together span the 3375 twips of the rows above.
constexpr Platz kPlaetze[] = {
    {Feld::Text1, 1740, 630, 3375},   {Feld::Text21, 1740, 930, 255},
    {Feld::Text2, 2010, 930, 3105},   {Feld::Text3, 1740, 1230, 3375},
    {Feld::Text4, 1740, 1530, 3375},  {Feld::Text5, 1740, 1830, 3375},
    {Feld::Text6, 7035, 630, 3375},   {Feld::Text7, 7035, 930, 3375},
    {Feld::Text8, 7035, 1230, 3375},  {Feld::Text9, 7035, 1530, 3375},
    {Feld::Text10, 7035, 1830, 3375}, {Feld::Text11, 1740, 2250, 9975},
    {Feld::Text12, 1740, 2520, 9975}, {Feld::Text13, 1740, 2790, 9975},
    {Feld::Text14, 1740, 3060, 9975},
};

// The captions of the boxes: text, place (left, top, width x height).
struct Beschriftung {
    int nr;
    const char* text;
    double left, top, width, height;
};
constexpr Beschriftung kLabels[] = {
    // The two tall captions first: the others stand above them.
    {1, "Name ", 120, 630, 1515, 2745},           {6, "Geburtsdatum ", 5415, 630, 1515, 1485},
    {2, "Vorname ", 120, 930, 1515, 270},         {3, "Straße ", 120, 1230, 1515, 270},
    {4, "PLZ - Wohnort ", 120, 1530, 1515, 270},  {5, "Krankenkasse ", 120, 1830, 1515, 270},
    {7, "Telefon privat ", 5415, 930, 1515, 270}, {8, "Telefon dienstl ", 5415, 1230, 1515, 270},
    {9, "Beruf ", 5415, 1530, 1515, 270},         {10, "Patienten-Nr ", 5415, 1830, 1515, 270},
    {11, "Cave ", 120, 2250, 1515, 270},          {12, "Dauerdiagnose ", 120, 2790, 1515, 270},
};

// The command bar: number, caption, left edge, width, caption colour and weight.
struct Knopf {
    int nr;
    const char* caption;
    double left, top, width, height;
    std::uint32_t farbe;
    bool fett;
};
// Two pairs share a place: "&Drucken" and "&Übernehmen" both stand at 7110, and "&Hauptmenü" and
// "&Abbrechen" both at 8295. auswahlSetzen shows exactly one of each pair. Button 6 stands below
// the bar, over the navigator.
constexpr Knopf kKnoepfe[] = {
    {8, "&PatientenListe", 0, 0, 1200, 315, kSchwarz, false},
    {3, "&ErsterName", 1185, 0, 1200, 315, kDunkelgruen, false},
    {4, "&NächsterName", 2370, 0, 1200, 315, kDunkelgruen, false},
    {5, "&LetzterName", 3555, 0, 1200, 315, kDunkelgruen, false},
    {9, "&Speichern", 4740, 0, 1200, 315, kSchwarz, false},
    {10, "&Löschen", 5925, 0, 1200, 315, kSchwarz, false},
    {12, "&Drucken", 7110, 0, 1200, 315, kSchwarz, false},
    {1, "&Übernehmen", 7110, 0, 1200, 315, kOliv, true},
    {11, "&Hauptmenü", 8295, 0, 1200, 315, kSchwarz, false},
    {2, "&Abbrechen", 8295, 0, 1200, 315, kOliv, true},
    {13, "&BegriffSuche", 9480, 0, 1200, 315, kSchwarz, false},
    {7, "&Rechnung", 10665, 0, 1185, 315, kDunkelgruen, true},
    {6, "&Neuer Patient", 120, 3960, 2565, 330, kDunkelgruen, true},
};

// Sets a box's background to the given colour, always with black text.
void feldFarbe(QWidget* w, std::uint32_t back) {
    platform::setFieldColors(w, back, kSchwarz);
}

// A focus change inside the window, not to another window or a popup.
bool innerhalb(const QEvent& event) {
    const Qt::FocusReason grund = static_cast<const QFocusEvent&>(event).reason();
    return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
}

// A click of a box: the left button pressed. The right button opens the box's menu and the
// middle one pastes; neither is a click.
bool klick(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

} // namespace

Form9::Form9(const Zustand& zustand, gui::Fensterdienste& dienste, KarteiUmfeld& umfeld)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Kartei), p(zustand), umfeld(umfeld) {
    setObjectName("Form9");
    // No control box, no minimise or maximise button, not in the task bar; the desktop's close
    // box acts as "&Hauptmenü".
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    platform::setAreaColors(this, kGrau);
    setAutoFillBackground(true);
    // Mouse tracking lets mouseMoveEvent fire without a pressed button, so moving over the bare
    // window clears the hover bubble.
    setMouseTracking(true);

    // The controls in their design order (it is the tab and stacking order).
    Steuerliste boxen = kartenfelderBauen();
    navigationBauen();
    befehlsleisteBauen();
    zahlungBauen();
    suchfeldBauen();
    suchfeldVerbinden();
    befehleVerbinden();
    menueBauen();

    // The photo window is created before tabelleBinden and before the payment card, and its
    // zurueck callback gives focus back to the notes box.
    form21_ = std::make_unique<Form21>(dienste);
    buchungsKarte_ = buchungskarteFuer(*this, p);
    form21_->zurueck = [this] {
        activateWindow();
        RichTextBox1->setFocus();
    };
    // This step must follow every feldBauen call, because it finds each box through feld(), which
    // reads the Text array that feldBauen fills.
    tabelleBinden();

    // Every key the window sees is first handed to Form_KeyDown, which only reads it (see
    // Form_KeyDown).
    tastenVorschau([this](int& keyCode, int) { Form_KeyDown(keyCode); });

    fertigstellen(
        kEntwurfBreite, kEntwurfHoehe, [this] { groessenRegel(); }, std::move(boxen));
    // This is the window's size right after fertigstellen, in pixels. KARTEI_SKALIEREN divides the
    // current size by it to scale the navigation bar.
    entwurf_ = size();
    // The navigation bar is placed by KARTEI_SKALIEREN, not by the resize control.
    ReSize1->remove(Data1);
}

Form9::Steuerliste Form9::kartenfelderBauen() {
    for (const Beschriftung& b : kLabels) {
        auto* label = new platform::Label(QString::fromUtf8(b.text), this);
        label->setObjectName(QString("Label%1").arg(b.nr));
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Only the "Cave " caption is opaque and light yellow, matching the light yellow of the
        // Cave boxes Text11 and Text12 in feldBauen.
        label->setBackStyle(b.nr == 11 ? platform::kOpaque : platform::kTransparent);
        if (b.nr == 11) label->setBackColor(kHellgelb);
        label->setFont(schrift("Arial", 9.75));
        platform::placeTwips(label, b.left, b.top, b.width, b.height);
        Label[static_cast<std::size_t>(b.nr)] = label;
    }

    for (const KartenFeld& f : kartenFelder())
        if (f.feld != Feld::RichTextBox1 && f.feld != Feld::RichTextBox2) feldBauen(f);

    Steuerliste boxen;
    // Both rich-text boxes are built by one loop over the member pointers. After the assignment,
    // notizen tells the notes box (RichTextBox1) from the invoice box. Both get the same place and
    // start hidden; ansichtWechseln later shows one of them.
    for (auto** box : {&RichTextBox1, &RichTextBox2}) {
        *box = new platform::RichTextField(platform::RichTextField::Kind::LongText, this);
        const bool notizen = *box == RichTextBox1;
        const char* name = notizen ? "RichTextBox1" : "RichTextBox2";
        (*box)->setObjectName(name);
        (*box)->setFontName("Fixedsys");
        platform::placeTwips(*box, 2685, 3615, 9045, 4710);
        (*box)->hide();
        boxen.emplace_back(name, *box);
        const Feld feld = notizen ? Feld::RichTextBox1 : Feld::RichTextBox2;
        platform::RichTextField* f = *box;
        connect(f, &platform::RichTextField::keyDown, this, [this, feld](int& code, int) {
            // FELD_WECHSEL decides from the key and the current field whether focus moves on. It
            // returns an empty optional to leave the key alone, and it is told whether the notes
            // box is the visible one.
            if (const auto ziel = FELD_WECHSEL(code, feld, RichTextBox1->isVisible()))
                this->feld(*ziel)->setFocus();
        });
        connect(f, &platform::RichTextField::keyPress, this, [this, f, feld](int& ascii) {
            // tippen works on the whole text and the selection. When it does not take the key, it
            // may hand back a changed character in r.zeichen.
            const Tippergebnis r = tippen(feld, f->text(), f->selStart(), f->selLength(), ascii,
                                          p.options.SATZZEICHEN_LEER);
            if (!r.getippt) {
                ascii = r.zeichen;
                return;
            }
            // When tippen takes the key, the keystroke is swallowed and only the changed range is
            // rewritten. With von 3, bis 5 and caret 6, the two characters at 3 are selected and
            // replaced by r.text[3..6).
            ascii = 0;
            f->select(r.von, r.bis - r.von);
            f->setSelText(r.text.substr(static_cast<std::size_t>(r.von),
                                        static_cast<std::size_t>(r.caret - r.von)));
        });
    }
    // Leaving the notes box tells the commands through notizenVerlassen. The event filter
    // installed next handles its focus-in.
    connect(RichTextBox1, &platform::RichTextField::leave, this,
            [this] { kartei().notizenVerlassen(); });
    RichTextBox1->installEventFilter(this);

    return boxen;
}

void Form9::navigationBauen() {
    Data1 = new platform::DataNavigator(this);
    Data1->setObjectName("Data1");
    Data1->setCaption("    DATENBANK");
    Data1->setFont(schrift("Microsoft Sans Serif", 8.25));
    Data1->setBackColor(kGrau);
    Data1->setForeColor(kDunkelblau);
    // The navigator's "next" at the last record stays on that record.
    Data1->setNextAtLast(platform::DataNavigator::NextAtLast::Stay);
    Data1->setBinding(&p.befehle.navigation());
    platform::designSchriftMerken(Data1);
    platform::placeTwips(Data1, kData1.left, kData1.top, kData1.width, kData1.height);
    connect(Data1, &platform::DataNavigator::mouseUp, this,
            [this] { kartei().navigatorLosgelassen(); });

    auto* label13 = new platform::Label({}, this);
    label13->setObjectName("Label13");
    label13->setBackColor(kHellgelb);
    label13->setBorderStyle(platform::kBorderSingle);
    label13->setFont(schrift("Microsoft Sans Serif", 9.75));
    platform::placeTwips(label13, 120, 4620, 2565, 330);
    connect(label13, &platform::Label::mouseMove, this, [this] { suchfeldAuffrischen(); });
    Label[13] = label13;

    auto* label14 = new platform::Label({}, this);
    label14->setObjectName("Label14");
    label14->setBorderStyle(platform::kBorderSingle);
    label14->setBackStyle(platform::kTransparent);
    label14->setEnabled(false);
    platform::placeTwips(label14, 10560, 630, 1155, 1470);
    Label[14] = label14;

    List1 = new platform::LongListBox(this);
    List1->onKeyPress = ohneEnter;
    List1->setObjectName("List1");
    List1->setFont(schrift("Microsoft Sans Serif", 8.25));
    platform::setFieldColors(List1, kGrau, kDunkelblau);
    mausVerfolgen({List1, List1->viewport()});
    platform::placeTwips(List1, 120, 4950, 2565, 3360);
    // A pick is the user's click or move with the keys; a marking made by the program only
    // selects the entry.
    const auto wahl = [this](int zeile) { kartei().listenWahl(List1->entry(zeile)); };
    connect(List1, &platform::LongListBox::click, this, wahl);
    connect(List1, &platform::LongListBox::doubleClick, this, wahl);
}

void Form9::befehlsleisteBauen() {
    // Each button is made from its table row. The styling lambda sets the font weight and caption
    // colour from that row.
    for (const Knopf& k : kKnoepfe)
        SSCommand[static_cast<std::size_t>(k.nr)] =
            gui::befehlsknopf(*this, k.nr, k.caption, {k.left, k.top, k.width, k.height},
                              [&k](platform::SSCommand& b) {
                                  b.setFont(schrift("Microsoft Sans Serif", 8.25, k.fett));
                                  b.setForeColor(k.farbe);
                              });
    SSCommand[1]->hide(); // the pick pair shows only while a prescription picks a patient
    SSCommand[2]->hide();
    connect(SSCommand[3], &platform::SSCommand::clicked, this, [this] { kartei().ersterName(); });
    connect(SSCommand[4], &platform::SSCommand::clicked, this,
            [this] { kartei().naechsterName(); });
    connect(SSCommand[5], &platform::SSCommand::clicked, this, [this] { kartei().letzterName(); });
    connect(SSCommand[11], &platform::SSCommand::clicked, this, [this] { kartei().hauptmenue(); });
    // Every bar button except "&Neuer Patient" (6) shows its hover text through hover(n).
    for (int n = 1; n <= 13; ++n)
        if (n != 6)
            connect(SSCommand[static_cast<std::size_t>(n)], &platform::SSCommand::mouseMove, this,
                    [this, n] { hover(n); });
}

void Form9::zahlungBauen() {
    // The invoice panel (shown with the invoice text) and the payment panel in its frame; both
    // look pressed while the button is held.
    struct Tafel {
        platform::SSPanel*& panel;
        const char* name;
        const char* caption;
        bool fett; // bold, else the window's font
        double left, top, width, height;
    };
    const Tafel tafeln[] = {
        {SSPanel1, "SSPanel1", "&Rechnung && Gebühren", true, 120, 3630, 2565, 345},
        {SSPanel2, "SSPanel2", "&Zahlung", false, 10665, 720, 960, 315},
    };
    for (const Tafel& t : tafeln) {
        auto* pnl = new platform::SSPanel(QString::fromUtf8(t.caption), this);
        pnl->setObjectName(t.name);
        if (t.fett) pnl->setFont(schrift("Microsoft Sans Serif", 8.25, true));
        platform::placeTwips(pnl, t.left, t.top, t.width, t.height);
        // The panel sinks on any press and rises again on release. The click action itself is
        // connected elsewhere.
        connect(pnl, &platform::SSPanel::mouseDown, pnl,
                [pnl] { pnl->setBevelOuter(platform::kBevelInset); });
        connect(pnl, &platform::SSPanel::mouseUp, pnl,
                [pnl] { pnl->setBevelOuter(platform::kBevelRaised); });
        t.panel = pnl;
    }
    SSPanel1->hide();

    // The payment controls in their frame.
    for (int nr : {20, 19}) {
        auto* box = new platform::KeyControl<QLineEdit>(this);
        box->setObjectName(QString("Text%1").arg(nr));
        box->setMaxLength(9);
        box->setFont(schrift("Microsoft Sans Serif", 8.25));
        feldFarbe(box, nr == 19 ? patients::kSaldoOffen : patients::kSaldoAusgeglichen);
        platform::placeTwips(box, 10785, nr == 19 ? 1635 : 1200, 705, 285);
        Text[static_cast<std::size_t>(nr)] = box;
        // A typed comma becomes a point; Enter in the payment box books it, in the balance box
        // checks it. A pasted or dropped text goes by the same rule, character by character; a
        // balance shown from the file stays as stored.
        box->onKeyPress = [nr](int& ascii) {
            // Enter is swallowed in the payment box (Text20); every other key goes through
            // betragZeichen, which turns a comma into a point.
            ascii = nr == 20 && ascii == platform::kKeyReturn ? 0 : billing::betragZeichen(ascii);
        };
        // The insertion filter applies betragEinfuegung to pasted and dropped text, which does not
        // arrive through onKeyPress.
        box->setValidator(new platform::InsertionFilter(box, billing::betragEinfuegung));
        box->onKeyDown = [this, nr](int& code, int) {
            if (code != platform::kKeyReturn) return;
            if (nr == 20) {
                zahlungsSchritt(*this, p, [](billing::Zahlung& z) { z.enter(); });
            } else {
                zahlungsSchritt(*this, p, [](billing::Zahlung& z) { z.saldoEnter(); });
            }
        };
    }
    // The payment box starts disabled.
    Text[20]->setEnabled(false);
    connect(Text[19], &QLineEdit::textChanged, this, [this](const QString& text) {
        // The balance box is recoloured on every change, including a value loaded from the record,
        // by the colour saldoFarbe gives for its text.
        feldFarbe(Text[19], saldoFarbe(platform::toCp1252(text)));
    });
    // A click on the "&Zahlung" panel goes through the same payment steps as Enter in the two
    // boxes.
    connect(SSPanel2, &platform::SSPanel::clicked, this,
            [this] { zahlungsSchritt(*this, p, [](billing::Zahlung& z) { z.panelKlick(); }); });
}

void Form9::suchfeldBauen() {
    // The note search box and the hover bubble.
    auto* text16 = new QLineEdit(this);
    text16->setObjectName("Text16");
    text16->setFont(schrift("Microsoft Sans Serif", 9.75));
    feldFarbe(text16, kGrau);
    platform::placeTwips(text16, 120, 3630, 2565, 330);
    Text[16] = text16;
    Text17 = new platform::QtSpeechBubble(this);
    Text17->setObjectName("Text17");
    Text17->setBackColor(kGrau);
    platform::placeTwips(Text17, 120, 3105, 315, 285);
    Text17->hide();
    // The hover bubble draws in Text17, times itself by the common clock and follows the
    // HILFE_ANZEIGEN option.
    blase_ = new platform::QtHoverBubble(*Text17, *p.common.clock, p.options.HILFE_ANZEIGEN);
    connect(Text17, &platform::QtSpeechBubble::mouseMove, this, [this] {
        // Moving over the bubble sets the cancel state to 0 and hides the bubble, as a move over
        // the bare window does.
        dienste.abbruchSetzen(0);
        NULLSPRECH();
    });
}

void Form9::tabelleBinden() {
    // Each card field is bound to its column: line boxes as QLineEdit, the rest as rich-text
    // fields. The balance box is bound to the debt column, and Label13 shows the first-name
    // column.
    bindung_ = new platform::BoundWidgets(p.befehle.eingaben(), this);
    for (const KartenFeld& f : kartenFelder()) {
        if (auto* box = qobject_cast<QLineEdit*>(feld(f.feld))) {
            bindung_->bind(box, f.spalte);
        } else {
            bindung_->bind(static_cast<platform::RichTextField*>(feld(f.feld)), f.spalte);
        }
    }
    bindung_->bind(Text[19], store::karteiSpalten::schulden);
    bindung_->bind(static_cast<QLabel*>(Label[13]), store::karteiSpalten::vorname);
    // The event handlers are fetched only after all bindings exist. The payment fields must exist
    // before kartenwechsel, which takes them.
    ereignisse_ = p.befehle.ereignisse(static_cast<KarteiFenster&>(*this));
    zahlungsFelder_ = zahlungsfelderFuer(*this, p);
    kartenwechsel_ = p.befehle.kartenwechsel(*zahlungsFelder_);
}

Form9::~Form9() = default;

void Form9::feldBauen(const KartenFeld& f) {
    auto* box = new platform::KeyControl<QLineEdit>(this);
    box->setObjectName(f.name);
    box->setMaxLength(f.maxLaenge);
    box->setFrame(false);
    const Feld feld = f.feld;
    // Text11 and Text12 are the Cave boxes. They get the light yellow of their caption; other
    // plain boxes are light grey.
    const bool cave = feld == Feld::Text11 || feld == Feld::Text12;
    if (feld == Feld::Text21) {
        box->setFont(schrift("Microsoft Sans Serif", 8.25));
        box->setAlignment(Qt::AlignCenter);
        box->setToolTip(" Geschlecht ");
        feldFarbe(box, kWeiss);
        // Every change is upper-cased at once, also a code stored in lower case as the card is
        // shown: the card's record takes the code as the box shows it, so that the card stores
        // what it shows and the invoice printed from it and the reminders agree.
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
            // setText below fires textChanged again. The equality check ends that second round
            // once the text is already upper case.
            const std::string gross = geschlechtGeaendert(platform::toCp1252(text));
            if (platform::fromCp1252(gross) == text) return;
            box->setText(platform::fromCp1252(gross));
            // The upper-cased code is written into the record's zusatz1 column directly, so the
            // stored value matches the shown one.
            p.befehle.eingaben().setValue(store::karteiSpalten::zusatz1, gross);
        });
    } else if (feld == Feld::Text10) {
        box->setFont(schrift("Tahoma", 8.25, true));
        feldFarbe(box, kHellgrau);
    } else {
        box->setFont(schrift("Arial", 9));
        feldFarbe(box, cave ? kHellgelb : kHellgrau);
    }
    // The place comes from kPlaetze by field; every box is 285 twips high.
    for (const Platz& pl : kPlaetze)
        if (pl.feld == feld) platform::placeTwips(box, pl.left, pl.top, pl.width, 285);

    box->onKeyDown = [this, feld](int& code, int) {
        if (const auto ziel = FELD_WECHSEL(code, feld, RichTextBox1->isVisible()))
            this->feld(*ziel)->setFocus();
    };
    box->onKeyPress = [this, box, feld](int& ascii) {
        const QString text = box->text();
        // Without a selection the caret is the insertion point and the length is 0.
        const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        const int laenge = box->hasSelectedText() ? box->selectionLength() : 0;
        const Tippergebnis r = tippen(feld, platform::toCp1252(text), start, laenge, ascii,
                                      p.options.SATZZEICHEN_LEER);
        // A key that tippen takes is swallowed. Otherwise tippen's character replaces the typed
        // one.
        ascii = r.getippt ? 0 : r.zeichen;
        // The beep comes when the field is full, whether or not the key was taken.
        if (r.voll) p.common.sound->beep();
        if (!r.getippt) return;
        // The whole text is replaced by tippen's result and the caret is set to r.caret.
        box->setText(platform::fromCp1252(r.text));
        box->setCursorPosition(r.caret);
    };
    box->installEventFilter(this);
    // The index comes from the name after its first four characters: "Text14" gives 14, so
    // Text[14].
    Text[static_cast<std::size_t>(std::stoi(f.name + 4))] = box;
}

QWidget* Form9::feld(Feld feld) const {
    if (feld == Feld::RichTextBox1) return RichTextBox1;
    if (feld == Feld::RichTextBox2) return RichTextBox2;
    // The same name rule as in feldBauen: "Text21" maps to Text[21].
    return Text[static_cast<std::size_t>(std::stoi(kartenFeld(feld).name + 4))];
}

patients::Kartei Form9::kartei() {
    return p.befehle.kartei(*this);
}

void Form9::Form_Load() {
    RichTextBox1->show();
    // The notes box is shown first. laden reports whether the patient file opened, and the
    // controls are enabled or disabled by that.
    freigeben(kartei().laden(p.db.pfad(store::kPatientenDatei)));
}

// With offen false every card field, buttons 3 to 13 except 11, the navigator, the list, the
// search box, the balance box and the payment panel are disabled. Buttons 1 and 2 are not touched.
void Form9::freigeben(bool offen) {
    // Without the file nothing typed could be stored: only "&Hauptmenü" works.
    for (const KartenFeld& f : kartenFelder())
        feld(f.feld)->setEnabled(offen);
    // The way out stays: "&Hauptmenü" and the pick pair.
    for (std::size_t n = 3; n <= 13; ++n)
        if (n != 11) SSCommand[n]->setEnabled(offen);
    for (QWidget* w : std::initializer_list<QWidget*>{Data1, List1, Text[16], Text[19],
                                                      static_cast<QWidget*>(SSPanel2)})
        w->setEnabled(offen);
}

void Form9::zeigen() {
    // The card's payment mode ends without booking.
    zahlungsSchritt(*this, p, [](billing::Zahlung& z) { z.beenden(); });
    vorholen();
    Text[1]->setFocus();
}

void Form9::titelSetzen(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void Form9::BERUF_LABEL() {
    // BERUF_FELD 1 gives the caption "Beruf "; any other value gives "behandl. Arzt ".
    Label[9]->setText(p.options.BERUF_FELD == 1 ? "Beruf " : "behandl. Arzt ");
}

void Form9::KARTEI_SKALIEREN() {
    const KarteiSkalierung k = p.befehle.KARTEI_SKALIEREN();
    // When the commands ask for the standard size, the layout sets it before the bar is placed.
    if (k.standardGroesse) dienste.fensterlayout().FORM_SIZE_STANDARD(layout::Fenster::Kartei);
    // The bar at its design place, scaled as the resize control scales the other controls: by
    // the window's inside against its designed inside (the factors count from the standard
    // size, which is a little larger, and would set the bar off against its neighbours).
    const double sx = static_cast<double>(width()) / entwurf_.width();
    const double sy = static_cast<double>(height()) / entwurf_.height();
    const QRect d = platform::rectFromTwips(kData1.left, kData1.top, kData1.width, kData1.height,
                                            logicalDpiX(), logicalDpiY());
    Data1->setGeometry(qRound(d.x() * sx), qRound(d.y() * sy), qRound(d.width() * sx),
                       qRound(d.height() * sy));
    // The caption is fitted to the bar's new size.
    platform::einpassen(Data1);
}

void Form9::groessenRegel() {
    using F = layout::Fenster;
    layout::ui::FensterAdapter& fw = dienste.fenster();
    // The card's size and whether it is in the normal state are read from the layout and passed to
    // KARTEI_GROESSE.
    const KarteiMasse karte{fw.breite(F::Kartei), fw.hoehe(F::Kartei),
                            fw.zustand(F::Kartei) == layout::Zustand::Normal};
    // Unless the window is to grow first, its user size and factors are kept by now.
    const KarteiGroesse g = p.befehle.KARTEI_GROESSE(karte);
    // When the window must grow, only the too-small dimension is raised and the method returns.
    // The resize that follows runs the rule again and reaches the scaling then.
    if (g.anheben) {
        // Each change runs the rule again.
        if (karte.breite < g.breite) fw.setBreite(F::Kartei, g.breite);
        if (karte.hoehe < g.hoehe) fw.setHoehe(F::Kartei, g.hoehe);
        return;
    }
    KARTEI_SKALIEREN();
    // The bold setting applies only to a box whose font is Courier New.
    for (platform::RichTextField* box : {RichTextBox1, RichTextBox2})
        if (box->fontName() == "Courier New") box->setBold(g.fett);
    // The fee window, once it is there, takes the card's size.
    if (umfeld.gebuehrenfensterGebaut() &&
        gebuehrenfensterFolgt(karte.normal, fw.zustand(F::Gebuehren) == layout::Zustand::Normal,
                              isActiveWindow())) {
        // Each dimension is set only when it differs, so a fee window already at the card's size
        // gets no resize.
        if (fw.breite(F::Gebuehren) != fw.breite(F::Kartei))
            fw.setBreite(F::Gebuehren, fw.breite(F::Kartei));
        if (fw.hoehe(F::Gebuehren) != fw.hoehe(F::Kartei))
            fw.setHoehe(F::Gebuehren, fw.hoehe(F::Kartei));
    }
}

void Form9::schliessen() {
    // The commands close first; then the window hides.
    kartei().schliessen();
    hide();
}

void Form9::Form_KeyDown(int keyCode) {
    // The preview never consumes a key: each reaches the box with the focus.
    if (keyCode == platform::kKeyF1) {
        // While a prescription waits for its patient no other window takes input.
        if (auswahl_) {
            // F1 beeps during a pick instead of showing help.
            p.common.sound->beep();
        } else {
            dienste.hilfeZeigen();
        }
    } else if (keyCode == platform::kKeyF1 + 2) {
        // kKeyF1 + 2 is handed to the layout's TASTE_F3 for this window.
        dienste.fensterlayout().TASTE_F3(layout::Fenster::Kartei);
    } else if (keyCode >= platform::kKeyF1 + 9 && keyCode <= platform::kKeyF12) {
        // kKeyF1 + 9 up to kKeyF12 act only on the selection of whichever rich-text box has focus:
        // +9 upper case, +10 lower case, and the rest GROSS_KLEIN_SCHREIBUNG.
        platform::RichTextField* box = RichTextBox1->hasFocus()   ? RichTextBox1
                                       : RichTextBox2->hasFocus() ? RichTextBox2
                                                                  : nullptr;
        if (!box) return;
        std::string text = box->selText();
        if (keyCode == platform::kKeyF1 + 9) {
            text = store::toUpper(text);
        } else if (keyCode == platform::kKeyF1 + 10) {
            text = store::toLower(text);
        } else {
            p.befehle.GROSS_KLEIN_SCHREIBUNG(text);
        }
        // The changed text replaces the selection.
        box->setSelText(text);
    }
}

// Trims the search box and colours it grey when empty, light cyan otherwise. Text and colour are
// written only when they differ, so an unchanged box fires no textChanged.
void Form9::suchfeldAuffrischen() {
    QLineEdit* text16 = Text[16];
    const QString getrimmt =
        platform::fromCp1252(store::trimBlanks(platform::toCp1252(text16->text())));
    if (getrimmt != text16->text()) text16->setText(getrimmt);
    const std::uint32_t farbe = getrimmt.isEmpty() ? kGrau : kHellcyan;
    if (text16->palette().color(QPalette::Base) != platform::colorFromBgr(farbe))
        feldFarbe(text16, farbe);
}

bool Form9::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text[16]) {
        QLineEdit* text16 = Text[16];
        // Entering the search box turns it cyan and restarts the term search from the beginning. A
        // left click also empties it.
        if (event->type() == QEvent::FocusIn) {
            feldFarbe(text16, kHellcyan);
            p.befehle.sucheVonVorn();
        } else if (klick(*event)) {
            feldFarbe(text16, kHellcyan);
            text16->clear();
        } else if (event->type() == QEvent::FocusOut && innerhalb(*event)) {
            // Leaving the search box within the window trims it and greys it if it is empty. A
            // focus loss to another window or a popup keeps the text as typed.
            const QString getrimmt =
                platform::fromCp1252(store::trimBlanks(platform::toCp1252(text16->text())));
            if (getrimmt != text16->text()) text16->setText(getrimmt);
            if (getrimmt.isEmpty()) feldFarbe(text16, kGrau);
        }
    } else if (watched == List1->viewport() && event->type() == QEvent::MouseMove) {
        suchfeldAuffrischen();
    } else if (watched == List1 && event->type() == QEvent::FocusIn) {
        // Focus on a non-empty list turns the captions of the first, next and last name buttons
        // blue.
        if (List1->count() > 0)
            for (std::size_t n : {3u, 4u, 5u})
                SSCommand[n]->setForeColor(kBlau);
    } else if (watched == RichTextBox1 && event->type() == QEvent::FocusIn) {
        suchfeldAuffrischen();
    } else if (klick(*event) || (event->type() == QEvent::FocusOut && innerhalb(*event))) {
        // The clean-up of a box that is left; a click into the sex box empties it.
        for (const KartenFeld& f : kartenFelder()) {
            auto* box = qobject_cast<QLineEdit*>(feld(f.feld));
            if (!box || box != watched) continue;
            if (event->type() == QEvent::MouseButtonPress) {
                if (f.feld == Feld::Text21) box->clear();
            } else {
                // feldVerlassen cleans the left box's text and also gets Text6's text. The box is
                // rewritten only when the result differs.
                const QString neu = platform::fromCp1252(feldVerlassen(
                    f.feld, platform::toCp1252(box->text()), platform::toCp1252(Text[6]->text())));
                if (neu != box->text()) box->setText(neu);
            }
            break;
        }
    }
    // The filter only looks: every event still goes on to its box.
    return QWidget::eventFilter(watched, event);
}

void Form9::closeEvent(QCloseEvent* event) {
    // The card window is hidden by its own commands, never destroyed; in pick mode the close
    // box declines the pick.
    event->ignore();
    if (auswahl_) {
        auswahlBeenden(false);
    } else {
        kartei().hauptmenue();
    }
}

void Form9::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // Sets the cancel state to 0 and hides the hover bubble.
    dienste.abbruchSetzen(0);
    NULLSPRECH();
}

void Form9::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The buttons sit at indexes 1 to 13 by their numbers. Each caption is fitted again after a
    // resize.
    for (std::size_t k = 1; k <= 13; ++k)
        platform::einpassen(SSCommand[k]);
    platform::einpassen(Data1);
    // groesseGeaendert runs last, after the captions are fitted.
    groesseGeaendert();
}

void Form9::befehleVerbinden() {
    // Connects the click of bar button n to f.
    const auto klick = [this](std::size_t n, auto f) {
        connect(SSCommand[n], &platform::SSCommand::clicked, this, f);
    };
    klick(6, [this] { kartei().neuerPatient(); });
    klick(8, [this] { kartei().patientenListe(); });
    klick(9, [this] { kartei().speichern(); });
    klick(10, [this] { kartei().loeschen(); });
    klick(7, [this] { ansichtWechseln(); });
    klick(13, [this] { BEGRIFFSUCHE(); });
    klick(1, [this] { auswahlBeenden(true); });
    klick(2, [this] { auswahlBeenden(false); });
    klick(12, [this] { drucken(); });
    // In pick mode the fee window would open behind the pick, taking no input until it ends.
    connect(SSPanel1, &platform::SSPanel::clicked, this, [this] {
        // In pick mode this beeps and opens nothing.
        if (!waehrendAuswahl()) umfeld.rechnungOeffnen();
    });
}

void Form9::suchfeldVerbinden() {
    Text[16]->installEventFilter(this);
    connect(Text[16], &QLineEdit::textChanged, this, [this] { p.befehle.sucheVonVorn(); });
    connect(RichTextBox1, &platform::RichTextField::mouseMove, this,
            [this] { suchfeldAuffrischen(); });
    connect(RichTextBox1, &platform::RichTextField::mouseUp, this, [this] { betreffNehmen(true); });
    connect(RichTextBox2, &platform::RichTextField::mouseUp, this,
            [this] { betreffNehmen(false); });
}

void Form9::hover(int knopf) {
    // Hovering "&BegriffSuche" turns the search box cyan to mark the field its text names. Any
    // other button refreshes the box's normal colour.
    if (knopf == 13) {
        // The blue field the hover text names.
        feldFarbe(Text[16], kHellcyan);
    } else {
        suchfeldAuffrischen();
    }
    // hoverText depends on the button and on RECHSCHALT. A null text shows no bubble.
    if (const char* text = hoverText(knopf, p.kartei.RECHSCHALT))
        blase_->unter(*SSCommand[static_cast<std::size_t>(knopf)], text);
}

void Form9::ansichtWechseln() {
    // RECHSCHALT 0 switches to the invoice view. The controls are swapped only if the invoice box
    // is hidden, so a repeated call changes just the caption.
    if (p.kartei.RECHSCHALT == 0) {
        p.befehle.setRechnungsansicht(true);
        SSCommand[7]->setCaption("&Karteikarte");
        // Invoice view: the notes box and search box hide, the invoice panel shows in green and
        // the navigator turns petrol.
        if (RichTextBox2->isHidden()) {
            RichTextBox1->hide();
            Text[16]->hide();
            SSPanel1->setBackColor(kGruen);
            SSPanel1->setForeColor(kSchwarz);
            SSPanel1->show();
            Data1->setBackColor(kPetrol);
            RichTextBox2->show();
            RichTextBox2->setFocus();
        }
    } else {
        p.befehle.setRechnungsansicht(false);
        SSCommand[7]->setCaption("&Rechnung");
        // Card view reverses each change: red panel hidden, grey navigator, notes and search boxes
        // shown.
        if (RichTextBox1->isHidden()) {
            RichTextBox2->hide();
            SSPanel1->setBackColor(kRot);
            SSPanel1->setForeColor(kDunkelblau);
            SSPanel1->hide();
            Data1->setBackColor(kGrau);
            RichTextBox1->show();
            Text[16]->show();
            RichTextBox1->setFocus();
        }
    }
    // The caption has changed length, so it is fitted again.
    platform::einpassen(SSCommand[7]);
}

void Form9::BEGRIFFSUCHE() {
    if (!kartei().begriffSucheErlaubt()) return;
    // The busy hold lasts the whole method, but the hourglass only lasts the inner block, so the
    // not-found message shows the arrow.
    const store::BusyHold busy = dienste.halten();
    std::optional<Suchtreffer> treffer;
    {
        platform::QtBusyPointer busyPointer;
        treffer =
            p.befehle.BEGRIFFSUCHE(platform::toCp1252(Text[16]->text()), RichTextBox1->text());
    }
    // The result is always set by the block above. leer means nothing was searched, and the method
    // ends without moving focus.
    if (treffer->leer) return;
    RichTextBox1->setFocus();
    // No start position means the term was not found: the bubble is hidden and a warning shown.
    if (!treffer->start) {
        NULLSPRECH();
        dienste.meldung(kNichtVorhanden, store::kStyleWarning);
        return;
    }
    // A hit is selected in the notes box and scrolled into view.
    RichTextBox1->select(*treffer->start, treffer->laenge);
    RichTextBox1->ensureCursorVisible();
}

void Form9::betreffNehmen(bool notizen) {
    platform::RichTextField* box = notizen ? RichTextBox1 : RichTextBox2;
    // betreff derives a term from the selection; with no term nothing changes.
    const std::optional<std::string> b = betreff(box->selText());
    if (!b) return;
    // The selection's colour is set to black and the term is stored as LadeInfo for the menu's
    // look-ups.
    box->setSelColor(kSchwarz);
    p.befehle.setLadeInfo(*b);
    if (!notizen) return;
    // Only a term from the notes box goes into the search box. Its textChanged then restarts the
    // search from the beginning.
    const QString term = platform::fromCp1252(store::trimBlanks(*b));
    if (term != Text[16]->text()) Text[16]->setText(term);
}

void Form9::auswahlSetzen(bool an) {
    auswahl_ = an;
    // The pick pair takes the places of "&Drucken" and "&Hauptmenü", so exactly one button of each
    // pair is visible.
    SSCommand[1]->setVisible(an);
    SSCommand[2]->setVisible(an);
    SSCommand[12]->setVisible(!an);
    SSCommand[11]->setVisible(!an);
}

void Form9::auswahlBeenden(bool uebernehmen) {
    NULLSPRECH();
    Text17->hide(); // also with the hover help switched off
    // Pick mode ends before the commands take or decline the patient, and the window hides last.
    auswahlSetzen(false);
    if (uebernehmen) {
        kartei().uebernehmen();
    } else {
        kartei().abbrechen();
    }
    hide();
}

store::RezeptPatient Form9::patientWaehlen(store::BusyHold& halt) {
    // The card's commands work during the pick.
    const store::BusyHold::Pause pause = halt.pausieren();
    auswahlSetzen(true);
    // The other windows take no input while the pick waits; a card shown already is shown
    // again to take the lock.
    if (isVisible()) hide();
    setWindowModality(Qt::ApplicationModal);
    vorholen();
    Text[1]->setFocus();
    QEventLoop schleife;
    warten_ = &schleife;
    // The loop runs only if vorholen showed the window. hideEvent quits it when the window is
    // hidden, for example by auswahlBeenden.
    if (isVisible()) schleife.exec();
    warten_ = nullptr;
    setWindowModality(Qt::NonModal);
    const auto& z = p.kartei;
    // The patient's name, street and place are read from the REZEPT_ fields after the pick ends.
    return {z.REZEPT_PATNAME, z.REZEPT_PATSTRASSE, z.REZEPT_PATORT};
}

void Form9::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hide by the system, such as minimising, is spontaneous and leaves the pick waiting.
    if (warten_ && !event->spontaneous()) warten_->quit();
}

void Form9::drucken() {
    // RECHSCHALT 1 prints an invoice from the name, first name, street, town, sex code and invoice
    // text. Any other value prints the card.
    if (p.kartei.RECHSCHALT == 1) {
        const auto t = [this](std::size_t n) { return platform::toCp1252(Text[n]->text()); };
        billing::rechnungDrucken(dienste.druck(), p.options, *p.common.clock,
                                 {p.abrechnung.nummern.STEUER_NR, p.common.DATUM_HEUTE,
                                  dienste.editorTexte().briefkopf()},
                                 {t(1), t(2), t(3), t(4), t(21), RichTextBox2->text(), {}});
        return;
    }
    karteDrucken(dienste.druck(), p.options, *p.common.clock, p.programmTitel, kartenInhalt());
}

KartenInhalt Form9::kartenInhalt() const {
    const auto t = [this](std::size_t n) { return platform::toCp1252(Text[n]->text()); };
    // The sex code Text21 follows the first name, as the two stand side by side on the card.
    return {t(1), t(2), t(21), t(3),  t(4),  t(5),  t(6),  t(7),
            t(8), t(9), t(10), t(11), t(12), t(13), t(14), RichTextBox1->text()};
}

void Form9::menueBauen() {
    mBearbeit = new platform::PopupMenu("mBearbeit", "Bearbeiten", this);
    auto* fotos = mBearbeit->addSubmenu("mPhotos", "&PatientenFotos");
    connect(fotos->addEntry("mPhotoAnz", "&Foto zum markierten Text anzeigen"), &QAction::triggered,
            this, [this] { fotoAnzeigen(); });
    struct Bibliothek {
        const char* menue;
        const char* caption; // empty: set by the set as the menu opens
        const char* vollinfo;
        const char* bearbeiten;
        std::int16_t dbArt;
    };
    // Drogen and Rezepturen have empty captions here; menueOeffnen sets them from the database set
    // each time the menu opens.
    constexpr Bibliothek kBibliotheken[] = {
        {"mDrogen", "", "mVollinfoDro", "mDroBearbeit", store::kDrogen},
        {"mRezepturen", "", "mVollinfoRez", "mRezBearbeit", store::kRezepturen},
        {"mArzneimittel", "&Arzneimittel", "mVollinfoArz", "mArzBerarbeit", store::kArzneimittel},
        {"mKrankheiten", "&Krankheiten", "mVollinfoKra", "mKraBearbeit", store::kKrankheiten},
    };
    for (const Bibliothek& b : kBibliotheken) {
        auto* menue = mBearbeit->addSubmenu(b.menue, b.caption);
        connect(menue->addEntry(b.vollinfo, "&Vollinformation zum markierten Text"),
                &QAction::triggered, this, [this, dbArt = b.dbArt] { vollinfo(dbArt); });
        connect(menue->addEntry(b.bearbeiten, "&Bearbeiten"), &QAction::triggered, this,
                [this, dbArt = b.dbArt] { bearbeiten(dbArt); });
    }
    // The entry without a caption separates the library submenus from copy and paste.
    mBearbeit->addEntry("mLeer");
    connect(mBearbeit->addEntry("mKopier", "&Kopieren"), &QAction::triggered, this,
            [this] { kopieren(); });
    connect(mBearbeit->addEntry(QString::fromUtf8("mEinfüg"), QString::fromUtf8("&Einfügen")),
            &QAction::triggered, this, [this] { einfuegen(); });
    for (platform::RichTextField* box : {RichTextBox1, RichTextBox2})
        connect(box, &platform::RichTextField::mouseDown, this,
                [this, box](Qt::MouseButton knopf, int, int) {
                    // Only the right button opens the menu.
                    if (knopf == Qt::RightButton) menueOeffnen(box);
                });
}

void Form9::menueOeffnen(platform::RichTextField* box) {
    // The box gets focus first, so kopieren and einfuegen, which act on aktiveBox(), reach the box
    // that was clicked.
    if (aktiveBox() != box) box->setFocus();
    const MenueTitel titel = menueTitel(store::dbSet(p.db));
    mBearbeit->entry("mDrogen")->setText(QString::fromUtf8(titel.drogen));
    mBearbeit->entry("mRezepturen")->setText(QString::fromUtf8(titel.rezepturen));
    mBearbeit->popupAtMouse();
}

platform::RichTextField* Form9::aktiveBox() const {
    QWidget* aktiv = focusWidget();
    // The focus may rest on a child of the rich-text field, so being inside the box counts as
    // well.
    for (platform::RichTextField* box : {RichTextBox1, RichTextBox2})
        if (aktiv && (aktiv == box || box->isAncestorOf(aktiv))) return box;
    return nullptr;
}

bool Form9::waehrendAuswahl() {
    // In pick mode the caller's action is refused with a beep.
    if (!auswahl_) return false;
    p.common.sound->beep();
    return true;
}

void Form9::vollinfo(std::int16_t dbArt) {
    if (waehrendAuswahl()) return;
    // The hourglass while a marked name is looked for (message boxes show the arrow).
    platform::QtBusyPointer setBusy(!p.common.beschaeftigt() &&
                                    !store::trimBlanks(p.kartei.LadeInfo).empty());
    // The hourglass is shown only when nothing else is busy and LadeInfo is not blank.
    umfeld.vollinfoZeigen(dbArt, p.kartei.LadeInfo);
}

void Form9::bearbeiten(std::int16_t dbArt) {
    if (waehrendAuswahl()) return;
    umfeld.bibliothekBearbeiten(dbArt);
}

void Form9::fotoAnzeigen() {
    if (waehrendAuswahl()) return;
    dienste.abbruchSetzen(0);
    // A running job ends the method before the busy hold is taken.
    if (p.common.beschaeftigtTest()) return;
    const store::BusyHold busy = dienste.halten();
    const std::string name = store::trimBlanks(p.kartei.LadeInfo);
    // The photo is looked up by the trimmed LadeInfo; a blank name gives the nothing-marked
    // warning.
    if (name.empty()) {
        dienste.meldung(kFotoNichtsMarkiert, store::kStyleWarning);
    } else {
        NULLSPRECH();
        if (const std::optional<std::string> datei = fotoDatei(p.db.DATENPFAD, name)) {
            // A picture that cannot be read leaves the previous one, without a message.
            form21_->fotoZeigen(*datei);
        } else {
            dienste.meldung(fotoNichtGefundenMeldung(p.kartei.LadeInfo, p.db.DATENPFAD),
                            store::kStyleWarning);
        }
    }
}

void Form9::kopieren() {
    platform::RichTextField* box = aktiveBox();
    if (!box) return;
    const std::string markiert = box->selText();
    // A blank or whitespace-only selection is not copied.
    if (store::trimBlanks(markiert).empty()) return;
    // Line ends go to the clipboard as LF; einfuegen turns them back into CRLF.
    platform::putClipboardText(platform::fromCp1252(markiert).replace("\r\n", "\n"));
}

void Form9::einfuegen() {
    platform::RichTextField* box = aktiveBox();
    if (!box) return;
    // An empty clipboard deletes the selection.
    const std::optional<QString> text = platform::clipboardText();
    // Pasted text is converted to the code page and its line ends to CRLF.
    box->setSelText(text ? store::toCrLf(platform::toCp1252(*text)) : std::string());
}

// --- KarteiFenster ---

void Form9::listeZeigen(const std::vector<std::string>& eintraege) {
    List1->setEntries(eintraege);
}

void Form9::listeMarkieren(int index) {
    // A negative index clears the marking; any other index marks that row.
    if (index < 0)
        List1->selectionModel()->clear();
    else
        List1->setCurrentRow(index);
}

void Form9::nameFokus() {
    Text[1]->setFocus();
}

void Form9::setBusy(bool an) {
    if (an) {
        // The depth counts nested requests. After on, on and off the hourglass stays; the second
        // off removes it. An off at depth 0 is ignored.
        if (busyDepth_++ == 0) busyPointer_.setBusy(true);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        busyPointer_.setBusy(false);
    }
}

void Form9::NULLSPRECH() {
    blase_->NULLSPRECH();
}

void Form9::verbergen() {
    hide();
}

void Form9::hauptfensterZeigen() {
    dienste.hauptfensterZeigen();
}

} // namespace velorin::patients::ui

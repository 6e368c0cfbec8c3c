/*
 * Builds and runs the invoice number window (Form20), a grey tool window whose labels, five
 * buttons and five line edits are placed in twips from the tables below. Each button and each
 * commit of a box is handed to p.befehle, which holds the rules. The boxes are then refilled from
 * p.abrechnung, with text converted to and from CP1252 at that boundary. The event filter
 * installed on the controls shows a hint in Label1 when the mouse moves over a control, puts the
 * cursor after the number when Text1 gains focus, and stores the position and tax line when Text2
 * or Text5 lose focus inside the window. The transfer writes the new head text into the fee
 * window's head box, reached through umfeld, and hides the window.
 */
#include "gui/billing/invoice_number_window.hpp"

#include "billing/billing_state.hpp"
#include "billing/number_files.hpp"
#include "billing/number_window.hpp"
#include "gui/billing/billing_surroundings.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "layout/window_layout.hpp"
#include "platform/caption_fit.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/insertion_filter.hpp"
#include "platform/key_control.hpp"
#include "platform/key_preview.hpp"
#include "platform/label.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "settings/settings.hpp"
#include "store/colours.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace velorin::billing::ui {

using platform::schrift;

namespace {

// The inside of the window as designed, in twips, handed to fertigstellen as the reference size
// for every twip placement below.
constexpr double kEntwurfBreite = 5100;
constexpr double kEntwurfHoehe = 4560;
using store::kCyan;
using store::kGrau;
using store::kWeiss;

void farben(QWidget* w, std::uint32_t back) {
    platform::setAreaAndFieldColors(w, back);
}

// One button: nr is its index in Command and the suffix of its object name, & in the caption marks
// the accelerator letter, left and top are twips, and hinweis is the text Label1 shows while the
// mouse is over it.
struct Knopf {
    int nr;
    const char* caption;
    double left, top;
    const char* hinweis;
};
// Command5 is made before Command4, so in Qt's default tab order, which follows construction,
// "&Abbrechen" comes before "&Änderungen speichern".
constexpr Knopf kKnoepfe[] = {
    {1, "<<  Korrektur rückwärts", 210, 510, kHinweisRueckwaerts},
    {2, "Korrektur vorwärts  >>", 2850, 510, kHinweisVorwaerts},
    {3, "&RechnungsNr übertragen", 2850, 1890, kHinweisUebertragen},
    {5, "&Abbrechen", 210, 3960, kHinweisNrAbbrechen},
    {4, "&Änderungen speichern", 2850, 3960, kHinweisAenderungen},
};

// One line edit: nr is its index in Text, the rectangle is in twips, maxLaenge caps the
// characters, and a null hinweis makes no hint entry.
struct Box {
    int nr;
    double left, top, width, height;
    int maxLaenge;
    std::uint32_t back;
    Qt::Alignment ausrichtung;
    const char* hinweis;
};
// Text3 shows the correction step, Text1 the number (8 characters), Text4 the year part (3), Text2
// the position in the head (3 digits) and Text5 the tax line (80). The table order is also their
// tab order.
constexpr Box kBoxen[] = {
    {3, 2220, 510, 630, 360, 4, kGrau, Qt::AlignCenter, kHinweisAenderungswert},
    {1, 2850, 1200, 1065, 375, 8, kWeiss, Qt::AlignRight, kHinweisNrVonHand},
    {4, 4290, 1200, 570, 375, 3, kWeiss, Qt::AlignCenter, nullptr},
    {2, 2850, 2580, 600, 375, 3, kCyan, Qt::AlignCenter, kHinweisAbstand},
    {5, 210, 3270, 4665, 375, 80, kCyan, Qt::AlignLeft, kHinweisSteuerNr},
};

// A focus change inside the window, not to another window or a popup.
bool innerhalb(const QEvent& event) {
    // Only reached with a FocusOut event (see eventFilter), which Qt delivers as a QFocusEvent.
    const Qt::FocusReason grund = static_cast<const QFocusEvent&>(event).reason();
    // Losing focus because another window became active, or because a popup opened, does not count
    // as leaving the box, so those cases do not commit the box's value.
    return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
}

} // namespace

Form20::Form20(const Zustand& zustand, gui::Fensterdienste& dienste, RechnungsUmfeld& umfeld)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Rechnungsnummern), p(zustand),
      umfeld(umfeld) {
    setObjectName("Form20");
    setWindowTitle(kNummernfensterTitel);
    // No control box, no minimise or maximise button, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    farben(this, kGrau);
    setAutoFillBackground(true);
    // Lets mouseMoveEvent arrive without a button pressed, which the hint line needs so it can
    // clear over bare window area.
    setMouseTracking(true);
    setFont(schrift("Microsoft Sans Serif", 8.25));
    bauen();

    tastenVorschau([this](int& keyCode, int) {
        if (keyCode == platform::kKeyF1) {
            this->dienste.hilfeZeigen();
        } else if (keyCode == platform::kKeyF1 + 2) {
            this->dienste.fensterlayout().TASTE_F3(layout::Fenster::Rechnungsnummern);
        }
    });

    fertigstellen(kEntwurfBreite, kEntwurfHoehe);
}

Form20::~Form20() = default;

// Creates every control and files it in Label, Command or Text by its number, so slot 0 of each
// array stays null. Records the hints in hinweise_ and connects the signals last, once all the
// controls exist.
void Form20::bauen() {
    const auto label = [this](int nr, const char* text, double l, double t, double w, double h) {
        auto* lbl = new platform::Label(QString::fromUtf8(text), this);
        lbl->setObjectName(QString("Label%1").arg(nr));
        platform::placeTwips(lbl, l, t, w, h);
        lbl->setMouseTracking(true);
        Label[static_cast<std::size_t>(nr)] = lbl;
        return lbl;
    };
    // The hint line spans -30 to 5130 twips, 30 past each side of the 5100-wide design, so its
    // single border shows only along the top and bottom.
    platform::Label* l1 = label(1, "", -30, 0, 5160, 270);
    l1->setBorderStyle(platform::kBorderSingle);
    l1->setAlignment(Qt::AlignCenter);
    for (const auto& [nr, text, top] : {std::tuple{2, "Letzte RechnungsNr", 1200.0},
                                        std::tuple{3, "Abstand RechnungsNr von links", 2580.0}}) {
        platform::Label* l = label(nr, text, 210, top, 2310, 375);
        l->setBackColor(kGrau);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // With the filter on Labels 2 and 3, moving over them clears the hint line (see
        // eventFilter) instead of leaving a stale hint.
        l->installEventFilter(this);
    }
    // The dash between the number box (2850 to 3915 twips) and the year box (from 4290), placed at
    // 4020 to 4230.
    platform::Label* l4 = label(4, "-", 4020, 1200, 210, 375);
    l4->setAlignment(Qt::AlignCenter);
    l4->setFont(schrift("MS Sans Serif", 12, true));

    for (const Knopf& k : kKnoepfe) {
        auto* knopf = new platform::SSCommand(QString::fromUtf8(k.caption), this);
        knopf->setObjectName(QString("Command%1").arg(k.nr));
        platform::placeTwips(knopf, k.left, k.top, 2025, 375);
        knopf->setMouseTracking(true);
        knopf->installEventFilter(this);
        hinweise_[knopf] = k.hinweis;
        Command[static_cast<std::size_t>(k.nr)] = knopf;
        // Remembers the caption's design font, which einpassen in resizeEvent starts from when it
        // fits the caption.
        platform::designSchriftMerken(knopf);
    }
    Command[3]->setBackColor(0xC0FFC0);

    for (const Box& b : kBoxen) {
        auto* box = new platform::KeyControl<QLineEdit>(this);
        box->setObjectName(QString("Text%1").arg(b.nr));
        box->setMaxLength(b.maxLaenge);
        box->setAlignment(b.ausrichtung);
        box->setFont(schrift("Microsoft Sans Serif", 9.75, true));
        farben(box, b.back);
        platform::placeTwips(box, b.left, b.top, b.width, b.height);
        box->setMouseTracking(true);
        box->installEventFilter(this);
        // Text4 has no entry, so moving over it leaves Label1 as it is.
        if (b.hinweis) hinweise_[box] = b.hinweis;
        Text[static_cast<std::size_t>(b.nr)] = box;
        // The number and position boxes take digits only: TASTEN_FILTER with kZiffern sees each
        // key and may replace it.
        if (b.nr == 1 || b.nr == 2)
            box->onKeyPress = [this](int& ascii) {
                // Narrowed to the 16-bit code TASTEN_FILTER takes, then written back so that its
                // change reaches the box.
                auto key = static_cast<std::int16_t>(ascii);
                p.common.TASTEN_FILTER(kZiffern, key);
                ascii = key;
            };
    }
    Text[3]->setReadOnly(true);
    Text[3]->setCursor(Qt::ArrowCursor);
    Text[4]->setCursor(Qt::ArrowCursor);
    Text[5]->setText("SteuerNr:");
    // The cast holds because every Text box was made as a KeyControl in the loop above. Setting
    // ascii to 0 drops the refused key.
    static_cast<platform::KeyControl<QLineEdit>*>(Text[5])->onKeyPress = [this](int& ascii) {
        if (steuerNrZeichenErlaubt(ascii)) return;
        ascii = 0;
        p.common.sound->beep();
    };
    // A pasted or dropped tax line goes by the same rule, character by character: as a refused
    // key is dropped with a beep, a refused character is dropped and the box beeps, the rest of
    // the text is taken. A tax line read from the file shows as stored.
    Text[5]->setValidator(new platform::InsertionFilter(Text[5], steuerNrEinfuegung,
                                                        [this] { p.common.sound->beep(); }));

    // textChanged also fires on the program's own setText calls (nummerZeigen, uebertragen), so
    // nummerGetippt sees those texts too.
    connect(Text[1], &QLineEdit::textChanged, this, [this] { nummerGetippt(); });
    connect(Command[1], &platform::SSCommand::clicked, this, [this] { korrektur(-1); });
    connect(Command[2], &platform::SSCommand::clicked, this, [this] { korrektur(+1); });
    connect(Command[3], &platform::SSCommand::clicked, this, [this] { uebertragen(); });
    connect(Command[4], &platform::SSCommand::clicked, this, [this] { aenderungenSpeichern(); });
    connect(Command[5], &platform::SSCommand::clicked, this, [this] { abbrechen(); });
}

void Form20::oeffnen() {
    if (p.common.beschaeftigtTest()) return;
    // The busy hold lasts until this method returns, including the message box below.
    const store::BusyHold busy = dienste.halten();
    const bool lesbar = p.befehle.nummernLesen();
    vorholen();
    Label[1]->setText({});
    nummerZeigen();
    // The position box is filled here only, so a value typed and never committed is replaced on
    // the next opening.
    Text[2]->setText(QString::number(p.abrechnung.nummern.RECHNR_POSITION));
    if (lesbar) {
        Command[3]->setFocus();
        return;
    }
    // The user is asked to type the number and save it: the focus waits in the number box, in
    // this window again once the message box has closed.
    Text[1]->setFocus();
    p.befehle.rechNrUnlesbarMelden();
    vorholen();
}

void Form20::steuerNrZeigen() {
    Text[5]->setText(platform::fromCp1252(p.abrechnung.nummern.STEUER_NR));
}

void Form20::nummerZeigen() {
    // nummerBox formats the running number for the box, and the year part goes separately into
    // Text4.
    Text[1]->setText(platform::fromCp1252(nummerBox(p.abrechnung.nummern)));
    Text[4]->setText(platform::fromCp1252(p.abrechnung.nummern.RECHNR_JAHR));
}

// tippen_ stops the re-entry that the setText below would cause through textChanged.
void Form20::nummerGetippt() {
    if (tippen_) return;
    tippen_ = true;
    // befehle returns the text the box should hold. It is written back only when it differs, which
    // keeps an unchanged edit untouched.
    const std::string neu = p.befehle.nummerGetippt(platform::toCp1252(Text[1]->text()));
    if (platform::toCp1252(Text[1]->text()) != neu) Text[1]->setText(platform::fromCp1252(neu));
    // Cursor after the trimmed text: if neu comes back as "123" followed by blanks, the cursor
    // goes to position 3.
    Text[1]->setCursorPosition(static_cast<int>(store::trimBlanks(neu).size()));
    tippen_ = false;
}

void Form20::korrektur(int schritt) {
    // When the step is refused nothing is shown anew. Otherwise Text3 shows the new CorZahl and
    // the number boxes are refilled.
    if (!p.befehle.korrigieren(schritt)) return;
    Text[3]->setText(QString::number(p.abrechnung.CorZahl));
    nummerZeigen();
}

void Form20::uebertragen() {
    platform::RichTextField* kopf = &umfeld.rechnungskopf();
    // The year box and the current head text go to befehle, which returns the new head text, or
    // nothing when the transfer is refused, in which case the window stays as it is.
    const auto neu = p.befehle.nummerUebertragen(platform::toCp1252(Text[4]->text()), kopf->text());
    if (!neu) return;
    Text[1]->setText(platform::fromCp1252(nummerBox(p.abrechnung.nummern)));
    kopf->setFocus();
    kopf->setText(*neu);
    // Cursor after the number in the head: with RECHNR_POSITION 40 and a RechAnzeig of 12
    // characters, the selection starts at 52.
    kopf->setSelStart(p.abrechnung.nummern.RECHNR_POSITION +
                      static_cast<int>(p.abrechnung.RechAnzeig.size()));
    if (isVisible()) hide();
}

void Form20::aenderungenSpeichern() {
    p.befehle.aenderungenSpeichern();
}

void Form20::abbrechen() {
    if (isVisible()) hide();
}

void Form20::labelLeeren() {
    if (!Label[1]->text().isEmpty()) Label[1]->setText({});
}

bool Form20::eventFilter(QObject* watched, QEvent* event) {
    // Over Label2 or Label3 the hint line is cleared. Over a control with a hint, that hint is
    // shown, but only while HILFE_ANZEIGEN is 1.
    if (event->type() == QEvent::MouseMove) {
        if (watched == Label[2] || watched == Label[3]) {
            labelLeeren();
        } else if (const auto it = hinweise_.find(watched);
                   it != hinweise_.end() && p.options.HILFE_ANZEIGEN == 1) {
            Label[1]->setText(QString::fromUtf8(it->second));
        }
    } else if (event->type() == QEvent::FocusIn && watched == Text[1]) {
        // An empty or all-blank box keeps the cursor where Qt puts it. Otherwise the cursor goes
        // right after the last non-blank character.
        const std::string t = store::trimBlanks(platform::toCp1252(Text[1]->text()));
        if (!t.empty()) Text[1]->setCursorPosition(static_cast<int>(t.size()));
    } else if (event->type() == QEvent::FocusOut && innerhalb(*event)) {
        if (watched == Text[2]) {
            // The position is committed when the box is left, converted by nummernWert. The tax
            // line is committed trimmed of blanks.
            p.befehle.setRechnrPosition(nummernWert(platform::toCp1252(Text[2]->text())));
        } else if (watched == Text[5]) {
            p.befehle.setSteuerNr(store::trimBlanks(platform::toCp1252(Text[5]->text())));
        }
    }
    // QWidget::eventFilter returns false, so every filtered event still reaches its control.
    return QWidget::eventFilter(watched, event);
}

void Form20::closeEvent(QCloseEvent* event) {
    // The window lives until the program ends; its close box acts as "&Abbrechen".
    event->ignore();
    abbrechen();
}

void Form20::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // childAt returns null over bare window area, where the hint line is cleared.
    if (!childAt(event->position().toPoint())) labelLeeren();
}

void Form20::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The captions at their design size, made smaller where the desktop's font runs wider.
    for (platform::SSCommand* knopf : Command)
        if (knopf) platform::einpassen(knopf);
    groesseGeaendert();
}

} // namespace velorin::billing::ui

/*
 * Builds and wires the fee and invoice window: the constructor places every control from the
 * design tables in twips, binds Text1 to Text3 and the head box to the commands' inputs, connects
 * the buttons and panels to fee and head commands and registers a hint for each control. Control
 * order matters: steuerBauen and gebuehrenBoxenBauen must run before the bindings and the connect
 * steps, which read the Text, List, SSCommand, SSPanel and RichTextBox1 arrays. At run time
 * eventFilter routes mouse moves to the hint line Label1, focus leaving a box to the fee commands'
 * leave steps, and clicks on Text6 and the lists to their date and list rules. gebuehren() and
 * koepfe() ask p.befehle for a command object over this window, and those commands call back
 * through the GebuehrenFenster and KopfFenster overrides at the end of the file.
 */
#include "gui/billing/fee_window.hpp"

#include "billing/invoice_lines.hpp"

#include "billing/invoice_extension.hpp"
#include "gui/billing/billing_surroundings.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "layout/window_layout.hpp"
#include "patients/card_fields.hpp"
#include "patients/patient_index.hpp"
#include "platform/bound_widgets.hpp"
#include "platform/caption_fit.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/data_navigator.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/insertion_filter.hpp"
#include "platform/key_control.hpp"
#include "platform/key_preview.hpp"
#include "platform/label.hpp"
#include "platform/list_box.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "settings/settings.hpp"
#include "store/colours.hpp"
#include "store/database.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

namespace velorin::billing::ui {

using platform::schrift;

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 11850;
constexpr double kEntwurfHoehe = 8595;

// The window's background, set as its area colour and filled because autoFillBackground is on.
constexpr std::uint32_t kHintergrund = store::kPetrol;
using store::kCyan; // the editable boxes
using store::kDunkelblau;
using store::kDunkelgrau;
using store::kGrau;
// Foreground of the hint line Label1, the same cyan as the editable boxes.
constexpr std::uint32_t kHinweisFarbe = store::kCyan;

// A place in twips, handed as is to placeTwips by platzieren.
struct Platz {
    double left, top, width, height;
};

// The boxes: number, place, input limit. The dates are never cut short by their box: the
// treatment date takes any text (what is no date is refused whole when it is appended), the
// invoice date a four-digit year ("14.12.2026"), of which the normalisation keeps two digits.
struct Box {
    // The index into Text and the suffix of the object name "Text<nr>".
    int nr;
    Platz platz;
    // Goes to QLineEdit::setMaxLength; Text2's 44 is also what its punctuation rule is told as the
    // box's length.
    int maxLaenge;
};
// 32767 is QLineEdit's own default maximum length, so box 4 keeps the default.
constexpr int kOhneGrenze = 32767; // the box's own limit
// No box 5 is built, so Text[5] stays null; only boxes 1 to 3 get the focus-out filter and field
// switching here, boxes 4 and 6 get theirs in rechnungVerbinden.
constexpr Box kBoxen[] = {
    {1, {315, 420, 1140, 330}, 8},    {2, {1455, 420, 7005, 330}, 44},
    {3, {8460, 420, 855, 330}, 6},    {4, {9705, 3855, 1830, 330}, kOhneGrenze},
    {6, {8280, 5805, 1065, 330}, 10},
};

// A list box: its index into List and its place.
struct Liste {
    int nr;
    Platz platz;
};
// Lists 1 and 2 take the grey and dark blue field colours; 3 and 4 are filled with days and
// months, 5 with years by jahreZeigen.
constexpr Liste kListen[] = {
    {1, {315, 1080, 9030, 2100}},  {2, {315, 3510, 9030, 2295}},  {3, {9345, 1095, 360, 7095}},
    {4, {9705, 1095, 1200, 2760}}, {5, {10905, 1095, 630, 2760}},
};

// Shared by the command buttons and the panels: number, UTF-8 caption, place.
struct Knopf {
    int nr;
    const char* caption;
    Platz platz;
};
// The first "&Löschen" and "&Speichern" (3 and 4) act on fees, the second pair (1 and 6) on
// invoice heads, as befehleVerbinden wires them.
constexpr Knopf kKnoepfe[] = {
    {2, "&GebührenListe", {2805, 750, 1200, 345}}, {3, "&Löschen", {3990, 750, 1200, 345}},
    {4, "&Speichern", {5175, 750, 1200, 345}},     {7, "&Neue Gebühr", {6360, 750, 1215, 345}},
    {9, "&Liste löschen", {315, 3180, 1260, 345}}, {5, "&Eintrag löschen", {1560, 3180, 1267, 345}},
    {1, "&Löschen", {3510, 5805, 1200, 345}},      {6, "&Speichern", {4695, 5805, 1200, 345}},
    {8, "&Neuer Kopf", {5880, 5805, 1200, 345}},
};

// The panels but the seven schedules.
constexpr Knopf kPanels[] = {
    {1, "&Gebühren-Übertrag", {7560, 750, 1785, 345}},
    {11, "&RechnDatum", {7065, 5805, 1200, 345}},
    {5, "&Abbrechen", {9345, 450, 1080, 630}},
    {6, "&Neue Rech", {10425, 450, 1080, 315}},
    {12, "&Ergänzen", {10425, 765, 1080, 315}},
    {4, "Datum übertragen", {9840, 4320, 1575, 270}},
    {14, "RechnungsNr", {9840, 4710, 1575, 270}},
};

// The frames behind the panel groups: number, place, colour.
struct Rahmen {
    int nr;
    Platz platz;
    std::uint32_t farbe;
};
// Frames become Label2 to Label4; Label1, the hint line, is built on its own after them.
constexpr Rahmen kRahmen[] = {
    {2, {9315, 420, 2220, 675}, kGrau},
    {4, {9705, 4185, 1830, 915}, kDunkelgrau},
    {3, {9705, 5100, 1830, 3090}, kGrau},
};

// Every control goes through here, so all places are design twips that placeTwips converts.
void platzieren(QWidget* w, const Platz& p) {
    platform::placeTwips(w, p.left, p.top, p.width, p.height);
}

// A focus change inside the window, not to another window or a popup.
bool innerhalb(const QEvent& event) {
    // Losing activation to another window or opening a popup gives these two reasons; such focus
    // changes leave the boxes' leave steps unrun.
    const Qt::FocusReason grund = static_cast<const QFocusEvent&>(event).reason();
    return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
}

} // namespace

// p keeps the references of the given state; umfeld is what the booking steps use for the patient
// card and the invoice number window.
Form10::Form10(const Zustand& zustand, gui::Fensterdienste& dienste, RechnungsUmfeld& umfeld)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Gebuehren), p(zustand), umfeld(umfeld) {
    setObjectName("Form10");
    // No control box, no minimise or maximise button, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    platform::setAreaColors(this, kHintergrund);
    setAutoFillBackground(true);
    // Mouse tracking delivers moves with no button held, which mouseMoveEvent needs to clear the
    // hint over the bare window.
    setMouseTracking(true);
    setFont(schrift("Microsoft Sans Serif", 8.25));

    steuerBauen();
    gebuehrenBoxenBauen();

    // Both bindings are children of the window, so Qt deletes them with it.
    gebuehrenBindung_ = new platform::BoundWidgets(p.befehle.gebuehrenEingaben(), this);
    gebuehrenBindung_->bind(Text[1], store::hpgeburenSpalten::gebhnr);
    gebuehrenBindung_->bind(Text[2], store::hpgeburenSpalten::gebtext);
    gebuehrenBindung_->bind(Text[3], store::hpgeburenSpalten::gbhpreis);
    kopfBindung_ = new platform::BoundWidgets(p.befehle.kopfEingaben(), this);
    kopfBindung_->bind(RichTextBox1, store::rechkopfSpalten::rechkopftext);
    // The casts pick the private base each event source reports to; the returned objects live as
    // long as the window.
    gebuehrenEreignisse_ = p.befehle.gebuehrenEreignisse(static_cast<GebuehrenFenster&>(*this));
    kopfEreignisse_ = p.befehle.kopfEreignisse(static_cast<KopfFenster&>(*this));

    befehleVerbinden();
    rechnungVerbinden();
    hinweiseVerbinden();

    // Key preview sees keys before the focused control, so F1 and F3 work from any box.
    tastenVorschau([this](int& keyCode, int) { Form_KeyDown(keyCode); });

    // The controls whose fonts fertigstellen handles, by name; Text5 is left out because it does
    // not exist.
    Steuerliste schriften;
    for (int n : {1, 2, 3, 4, 6})
        schriften.emplace_back("Text" + std::to_string(n), Text[static_cast<std::size_t>(n)]);
    for (int n = 1; n <= 5; ++n)
        schriften.emplace_back("List" + std::to_string(n), List[static_cast<std::size_t>(n)]);
    schriften.emplace_back("RichTextBox1", RichTextBox1);
    // fertigstellen gets the design size and a sizing rule that the layout calls with whether this
    // window is active.
    fertigstellen(
        kEntwurfBreite, kEntwurfHoehe,
        [this] { this->dienste.fensterlayout().FORM10_GROESSEN_REGEL(isActiveWindow()); },
        std::move(schriften));
}

Form10::~Form10() = default;

// Qt stacks later children above earlier siblings, so the creation order here decides what stands
// in front.
void Form10::steuerBauen() {
    // The frames first: the panels stand in front of them.
    for (const Rahmen& r : kRahmen) {
        auto* label = new platform::Label({}, this);
        label->setObjectName(QString("Label%1").arg(r.nr));
        label->setBorderStyle(platform::kBorderSingle);
        label->setBackColor(r.farbe);
        platzieren(label, r.platz);
        Label[static_cast<std::size_t>(r.nr)] = label;
    }
    // The hint and warning line, written by label1() and warnen().
    auto* label1 = new platform::Label({}, this);
    label1->setObjectName("Label1");
    label1->setBorderStyle(platform::kBorderSingle);
    label1->setAlignment(Qt::AlignCenter);
    label1->setFont(schrift("Microsoft Sans Serif", 9.75));
    label1->setBackColor(kDunkelgrau);
    label1->setForeColor(kHinweisFarbe);
    platzieren(label1, {2805, 3180, 6540, 330});
    Label[1] = label1;

    for (const Liste& l : kListen) {
        auto* liste = new platform::ListBox(this);
        liste->setObjectName(QString("List%1").arg(l.nr));
        if (l.nr <= 2) platform::setFieldColors(liste, kGrau, kDunkelblau);
        // The hint filter sits on the viewport, so the viewport needs its own tracking to see
        // moves without a button.
        liste->setMouseTracking(true);
        liste->viewport()->setMouseTracking(true);
        platzieren(liste, l.platz);
        List[static_cast<std::size_t>(l.nr)] = liste;
    }
    // List3 gets the days, List4 the months, converted from Windows-1252.
    for (const auto& [nr, inhalt] : {std::pair{3, tagesListe()}, std::pair{4, monatsListe()}})
        for (const std::string& e : inhalt)
            List[static_cast<std::size_t>(nr)]->addItem(platform::fromCp1252(e));
    // Fills List5 now; oeffnen calls it again so the years follow the clock.
    jahreZeigen();

    for (const Knopf& k : kKnoepfe) {
        auto* knopf = new platform::SSCommand(QString::fromUtf8(k.caption), this);
        knopf->setObjectName(QString("SSCommand%1").arg(k.nr));
        platzieren(knopf, k.platz);
        SSCommand[static_cast<std::size_t>(k.nr)] = knopf;
    }

    // Each panel lands in SSPanel at its number; all but panel 1 sink while pressed and rise on
    // release.
    const auto panel = [this](int nr, const char* caption, const Platz& platz) {
        auto* pnl = new platform::SSPanel(QString::fromUtf8(caption), this);
        pnl->setObjectName(QString("SSPanel%1").arg(nr));
        platzieren(pnl, platz);
        SSPanel[static_cast<std::size_t>(nr)] = pnl;
        // The pressed look; the transfer switch sets its bevel itself.
        if (nr != 1) {
            connect(pnl, &platform::SSPanel::mouseDown, pnl,
                    [pnl] { pnl->setBevelOuter(platform::kBevelInset); });
            connect(pnl, &platform::SSPanel::mouseUp, pnl,
                    [pnl] { pnl->setBevelOuter(platform::kBevelRaised); });
        }
    };
    for (const Knopf& k : kPanels)
        panel(k.nr, k.caption, k.platz);
    // Schedule panels go down in steps of 420 twips from 5235, each 315 high; with seven schedules
    // the last stands at 7755 and ends at 8070, inside frame Label3 which ends at 8190.
    double top = 5235;
    for (const Gebuehrenordnung& o : gebuehrenordnungen()) {
        panel(o.panel, o.caption, {9840, top, 1575, 315});
        top += 420;
    }

    navigatorenBauen();

    // The captions at their design size, made smaller where the desktop's font runs wider.
    for (platform::ThreeDControl* c : findChildren<platform::ThreeDControl*>())
        platform::designSchriftMerken(c);
    captionsEinpassen();

    // Built last; the constructor binds it to the head text after steuerBauen returns.
    rechnungstextBauen();
}

void Form10::navigatorenBauen() {
    // Both navigators take the window's design font.
    for (auto** nav : {&Data1, &Data2}) {
        *nav = new platform::DataNavigator(this);
        (*nav)->setFont(schrift("Microsoft Sans Serif", 8.25));
    }
    Data1->setObjectName("Data1");
    Data1->setCaption(QString::fromUtf8(" GEBÜHREN "));
    // Data1 moves through the fee inputs bound to Text1 to Text3.
    Data1->setBinding(&p.befehle.gebuehrenNavigation());
    // The navigator stops at the last fee; a new fee is typed after "&Neue Gebühr".
    Data1->setNextAtLast(platform::DataNavigator::NextAtLast::Stay);
    platzieren(Data1, {330, 750, 2475, 330});
    Data2->setObjectName("Data2");
    Data2->setCaption(QString::fromUtf8("    RECHNUNGSKÖPFE"));
    // Data2 moves through the invoice heads shown in RichTextBox1.
    Data2->setBinding(&p.befehle.kopfNavigation());
    Data2->setBackColor(kGrau);
    Data2->setForeColor(kDunkelblau);
    platzieren(Data2, {330, 5805, 3180, 330});
}

void Form10::rechnungstextBauen() {
    RichTextBox1 = new platform::RichTextField(platform::RichTextField::Kind::LongText, this);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->setFontName("Fixedsys");
    RichTextBox1->setBackColor(kGrau);
    // The typing rule of the rich-text boxes, the hyphen always bare.
    connect(RichTextBox1, &platform::RichTextField::keyPress, this, [this](int& ascii) {
        platform::RichTextField* f = RichTextBox1;
        const patients::Tippergebnis r = patients::SATZZEICHEN_RTF(
            f->text(), f->selStart(), f->selLength(), ascii, p.options.SATZZEICHEN_LEER, false);
        ascii = r.getippt ? 0 : r.zeichen;
        if (!r.getippt) return;
        f->select(r.von, r.bis - r.von);
        f->setSelText(r.text.substr(static_cast<std::size_t>(r.von),
                                    static_cast<std::size_t>(r.caret - r.von)));
    });
    platzieren(RichTextBox1, {315, 6135, 9030, 2055});
}

// Boxes 1 to 3 get the window's filter for their leave steps and key-down field switching.
void Form10::gebuehrenBoxenBauen() {
    for (const Box& b : kBoxen) {
        auto* box = new platform::KeyControl<QLineEdit>(this);
        box->setObjectName(QString("Text%1").arg(b.nr));
        box->setMaxLength(b.maxLaenge);
        platform::setFieldColors(box, kCyan, kDunkelblau);
        box->setMouseTracking(true);
        platzieren(box, b.platz);
        Text[static_cast<std::size_t>(b.nr)] = box;
        if (b.nr > 3) continue;
        box->installEventFilter(this);
        // gebuehrenFeldWechsel returns the number of the box to go to for this key, or nothing to
        // stay.
        box->onKeyDown = [this, n = b.nr](int& code, int) {
            if (const auto ziel = gebuehrenFeldWechsel(n, code))
                Text[static_cast<std::size_t>(*ziel)]->setFocus();
        };
    }
    // The casts hold because every box above is built as a KeyControl<QLineEdit>.
    auto* text1 = static_cast<platform::KeyControl<QLineEdit>*>(Text[1]);
    text1->onKeyPress = [](int& ascii) {
        // Return is dropped in the fee number, and a comma typed there becomes a point.
        if (ascii == platform::kKeyReturn) ascii = 0;
        if (ascii == ',') ascii = '.';
    };
    auto* text2 = static_cast<platform::KeyControl<QLineEdit>*>(Text[2]);
    text2->onKeyPress = [this, text2](int& ascii) {
        // The rule gets the selection, or the caret with length 0 when nothing is selected.
        const int start =
            text2->hasSelectedText() ? text2->selectionStart() : text2->cursorPosition();
        const int laenge = text2->hasSelectedText() ? text2->selectionLength() : 0;
        const patients::Tippergebnis r =
            patients::SATZZEICHEN_FELD(platform::toCp1252(text2->text()), start, laenge, ascii,
                                       p.options.SATZZEICHEN_LEER, text2->maxLength());
        ascii = r.getippt ? 0 : r.zeichen;
        // r.voll beeps whether or not the key was handled.
        if (r.voll) p.common.sound->beep();
        if (!r.getippt) return;
        // A handled key rewrites the whole box and puts the caret where the rule says.
        text2->setText(platform::fromCp1252(r.text));
        text2->setCursorPosition(r.caret);
    };
    auto* text3 = static_cast<platform::KeyControl<QLineEdit>*>(Text[3]);
    text3->onKeyPress = [this](int& ascii) {
        // TASTEN_FILTER may change or clear the key against kPreisZeichen; what passes as a comma
        // is then typed as a point.
        auto key = static_cast<std::int16_t>(ascii);
        p.common.TASTEN_FILTER(kPreisZeichen, key);
        ascii = key == ',' ? '.' : key;
    };
    // A pasted or dropped price goes by the key filter, character by character: what it
    // refuses is dropped with a beep, a comma becomes a point.
    text3->setValidator(
        new platform::InsertionFilter(text3, preisEinfuegung, [this] { p.common.sound->beep(); }));
}

void Form10::befehleVerbinden() {
    // Connects a control's clicked signal to f; callers pass SSCommand and SSPanel entries, which
    // the cast takes as ThreeDControls.
    const auto klick = [this](QObject* quelle, auto f) {
        connect(static_cast<platform::ThreeDControl*>(quelle), &platform::ThreeDControl::clicked,
                this, f);
    };
    klick(SSCommand[2], [this] { gebuehren().gebuehrenListe(); });
    klick(SSCommand[3], [this] { gebuehren().loeschen(); });
    klick(SSCommand[4], [this] { gebuehren().speichern(); });
    klick(SSCommand[7], [this] { gebuehren().neueGebuehr(); });
    const auto& ordnungen = gebuehrenordnungen();
    // Each schedule panel captures its index and reads the schedule's file at click time, handing
    // its path to ordnungWaehlen.
    for (std::size_t i = 0; i < ordnungen.size(); ++i)
        klick(SSPanel[static_cast<std::size_t>(ordnungen[i].panel)], [this, i] {
            gebuehren().ordnungWaehlen(static_cast<int>(i),
                                       p.db.pfad(gebuehrenordnungen()[i].datei));
        });
    connect(Data1, &platform::DataNavigator::mouseUp, this,
            [this] { gebuehren().navigatorLosgelassen(); });
    // Of the invoice panels only "&Ergänzen" is wired here; the rest are wired in
    // rechnungVerbinden.
    klick(SSPanel[12], [this] { ergaenzen(); });
    klick(SSCommand[8], [this] { koepfe().neuerKopf(); });
    klick(SSCommand[6], [this] { koepfe().speichern(); });
    klick(SSCommand[1], [this] { koepfe().loeschen(); });
    connect(Data2, &platform::DataNavigator::mouseUp, this,
            [this] { koepfe().navigatorLosgelassen(); });
    // A click on a fee line hands its row to the fee commands.
    connect(static_cast<platform::ListBox*>(List[1]), &platform::ListBox::click, this,
            [this](QListWidgetItem* item) { gebuehren().listenKlick(List[1]->row(item)); });
    // The viewport filter catches a release on the empty list, which eventFilter answers with
    // listenKlick(-1).
    List[1]->viewport()->installEventFilter(this);
}

void Form10::hinweiseVerbinden() {
    using F = Hinweisform;
    // fest wraps a fixed text into a hint function that returns it on each move.
    const auto fest = [](const char* text) { return [text] { return std::string(text); }; };
    hinweis(Data1, F::Fest, fest(kHinweisData1));
    hinweis(SSCommand[2], F::Fest, fest(kHinweisListe));
    hinweis(SSCommand[3], F::Fest, fest(kHinweisLoeschen));
    hinweis(SSCommand[4], F::Fest, fest(kHinweisSpeichern));
    hinweis(SSCommand[7], F::Fest, fest(kHinweisNeu));
    hinweis(Text[1], F::Fest, fest(kHinweisNummer));
    hinweis(Text[2], F::Fest, fest(kHinweisText));
    // The price hint is built at each move from the current currency.
    hinweis(Text[3], F::Geschuetzt, [this] { return preisHinweis(p.common.WAEHRUNG); });
    // List1's hint depends on whether the list is empty and on the transfer switch.
    hinweis(List[1]->viewport(), F::ZustandLoeschend,
            [this] { return std::string(listenHinweis(List[1]->count() == 0, p.abrechnung.UBN)); });
    hinweis(SSCommand[1], F::Fest, fest(kHinweisKopfLoeschen));
    hinweis(SSCommand[6], F::Fest, fest(kHinweisKopfSpeichern));
    hinweis(SSCommand[8], F::Fest, fest(kHinweisKopfNeu));
    hinweis(Data2, F::Fest, fest(kHinweisData1));
    hinweis(SSPanel[12], F::Fest, fest(kHinweisErgaenzen));
    // The head box reports moves by its own signal rather than through the filter, so it calls
    // label1 directly.
    connect(RichTextBox1, &platform::RichTextField::mouseMove, this,
            [this] { label1(Hinweisform::Fest, kHinweisKopf); });
    // Moving over the frames clears the hint line.
    for (int n : {2, 3, 4})
        hinweis(Label[static_cast<std::size_t>(n)], F::Loeschend, [] { return std::string(); });
}

// A control registered twice keeps only the later hint, since the map entry is overwritten.
void Form10::hinweis(QWidget* steuer, Hinweisform form, std::function<std::string()> text) {
    steuer->setMouseTracking(true);
    steuer->installEventFilter(this);
    hinweise_[steuer] = {form, std::move(text)};
}

void Form10::label1(Hinweisform form, const std::string& text) {
    // hinweisLabel decides from the form, the new text, the line's current text and
    // HILFE_ANZEIGEN; no result leaves the line unchanged.
    const std::optional<std::string> neu =
        hinweisLabel(form, text, Label[1]->text().toStdString(), p.options.HILFE_ANZEIGEN);
    if (neu) Label[1]->setText(QString::fromStdString(*neu));
}

billing::Gebuehren Form10::gebuehren() {
    // Nothing is kept between calls: each call asks p.befehle for the fee commands over this
    // window.
    return p.befehle.gebuehren(*this);
}

billing::Koepfe Form10::koepfe() {
    return p.befehle.koepfe(*this);
}

void Form10::Form_Load() {
    // Schedule 0 is bound first, whatever schedule was chosen before.
    gebuehren().binden(0, p.db.pfad(gebuehrenordnungen()[0].datei));
    p.befehle.koepfeOeffnen();
    // The transfer switch is painted from UBN so its colour matches the switch's state from the
    // start.
    schalterZeigen();
}

void Form10::oeffnen() {
    // Outside the card's invoice view the window only beeps and is not brought up.
    if (p.kartei.RECHSCHALT != 1) {
        p.common.sound->beep();
        return;
    }
    // The window works for this card from now on, whichever card the card index shows later.
    p.befehle.patientHalten();
    vorholen();
    // Today as the clock gives it now: the invoice date a new invoice takes unless the user
    // sets another, and the years of the date list.
    p.befehle.DATUM_WAEHRUNG_SETZEN();
    Text[6]->setText(platform::fromCp1252(p.common.DATUM_HEUTE));
    // setText does not emit textEdited, so today's date written above does not count as the
    // user's, and the flag starts cleared for this opening.
    rechnungsDatumGesetzt_ = false;
    // Rebuilds List5 only when the clock's year no longer matches it.
    jahreZeigen();
    Text[1]->setFocus();
}

void Form10::titelSetzen(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

// Tables are closed before hiding; the window itself is not deleted.
void Form10::schliessen() {
    p.befehle.tabellenSchliessen();
    hide();
}

void Form10::Form_KeyDown(int keyCode) {
    if (keyCode == platform::kKeyF1) {
        dienste.hilfeZeigen();
    } else if (keyCode == platform::kKeyF1 + 2) {
        dienste.fensterlayout().TASTE_F3(layout::Fenster::Gebuehren);
    }
}

// Always passes the event on, so no event is swallowed here.
bool Form10::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (const auto it = hinweise_.find(watched); it != hinweise_.end())
            label1(it->second.form, it->second.text());
    } else if (event->type() == QEvent::FocusOut && innerhalb(*event)) {
        if (watched == Text[1]) {
            gebuehren().nummerVerlassen();
        } else if (watched == Text[2]) {
            gebuehren().textVerlassen();
        } else if (watched == Text[3]) {
            if (!gebuehren().preisVerlassen()) {
                // A press on the list took the focus: once the list has marked the line
                // pressed, the line of the fee the boxes show is marked again.
                const int gezeigt = List[1]->currentRow();
                // The zero-delay timer runs after the list's own press handling, then marks the
                // row read before it again.
                QTimer::singleShot(0, this, [this, gezeigt] { List[1]->setCurrentRow(gezeigt); });
            }
        } else if (watched == Text[4]) {
            Text[4]->setText(Text[4]->text().trimmed());
        } else if (watched == Text[6] && !p.common.beschaeftigt()) {
            const store::BusyHold busy = dienste.halten();
            rechnungsDatumRegel();
        }
    } else if (watched == Text[6] && event->type() == QEvent::MouseButtonRelease) {
        // A click release in Text6 normalises too, without the busy check.
        rechnungsDatumRegel();
    } else if (watched == Text[6] && event->type() == QEvent::MouseButtonDblClick) {
        // A double click on an empty Text6 fills in today.
        if (Text[6]->text().isEmpty()) Text[6]->setText(platform::fromCp1252(p.common.DATUM_HEUTE));
    } else if (watched == List[2]->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The release that ends a double click is no click of its own.
        list2Doppelklick_ = true;
        // On an empty List2 this gives eintragLoeschen's warning; double clicks on lines go
        // through itemDoubleClicked.
        if (List[2]->count() == 0) eintragLoeschen();
    } else if (watched == List[2]->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // exchange reads and clears the flag, so the release ending a double click is skipped
        // once; a plain click on an empty List2 warns only while List1 has fees.
        if (!std::exchange(list2Doppelklick_, false) && List[2]->count() == 0 &&
            List[1]->count() > 0) {
            warnen(kErstUebertragen);
            p.common.sound->beep();
        }
    } else if (watched == List[1]->viewport() && event->type() == QEvent::MouseButtonRelease &&
               List[1]->count() == 0) {
        // A click on the empty list asks for the list first.
        gebuehren().listenKlick(-1);
    }
    return QWidget::eventFilter(watched, event);
}

void Form10::closeEvent(QCloseEvent* event) {
    // The window is never destroyed before the program ends; its close box acts as
    // "&Abbrechen".
    event->ignore();
    // Goes through the booking step of "&Abbrechen" like the panel.
    abbrechen();
}

void Form10::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // Only over the bare window: a control's moves that reach the window are not its own.
    if (!childAt(event->position().toPoint())) label1(Hinweisform::Loeschend, {});
}

void Form10::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Captions are fitted again on every resize before the base sizing step.
    captionsEinpassen();
    groesseGeaendert();
}

void Form10::captionsEinpassen() {
    for (platform::ThreeDControl* c : findChildren<platform::ThreeDControl*>())
        platform::einpassen(c);
}

// --- GebuehrenFenster ---

void Form10::listeZeigen(const std::vector<std::string>& zeilen) {
    List[1]->clear();
    for (const std::string& z : zeilen)
        List[1]->addItem(platform::fromCp1252(z));
}

void Form10::listeMarkieren(int index) {
    // Index -1 leaves no row current.
    List[1]->setCurrentRow(index);
}

void Form10::werteZeigen() {
    gebuehrenBindung_->boundValuesFilled();
}

void Form10::gebuehrenFreigeben(bool offen) {
    // Only the fee part is switched; the schedule panels stay usable.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Text[1], Text[2], Text[3], SSCommand[2], SSCommand[3],
                                         SSCommand[4], SSCommand[7], Data1, List[1]})
        w->setEnabled(offen);
}

// The chosen schedule's panel and Data1 take its colours, every other panel grey on dark blue;
// e.g. ordnung 2 colours the third panel. An index matching no schedule greys all panels and
// leaves Data1 as it was.
void Form10::ordnungFaerben(int ordnung) {
    const auto& ordnungen = gebuehrenordnungen();
    for (std::size_t i = 0; i < ordnungen.size(); ++i) {
        platform::SSPanel* pnl = SSPanel[static_cast<std::size_t>(ordnungen[i].panel)];
        const bool aktiv = static_cast<int>(i) == ordnung;
        pnl->setBackColor(aktiv ? ordnungen[i].back : kGrau);
        pnl->setForeColor(aktiv ? ordnungen[i].fore : kDunkelblau);
        if (aktiv) {
            Data1->setBackColor(ordnungen[i].back);
            Data1->setForeColor(ordnungen[i].fore);
        }
    }
}

void Form10::text1Fokus() {
    if (Text[1]->isEnabled()) Text[1]->setFocus();
}

// Counts nested calls: on, on, off leaves the pointer busy until the second off; an off at depth 0
// is ignored.
void Form10::setBusy(bool an) {
    if (an) {
        if (busyDepth_++ == 0) busyPointer_.setBusy(true);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        busyPointer_.setBusy(false);
    }
}

void Form10::kopfFokus() {
    RichTextBox1->setFocus();
}

void Form10::warnen(const std::string& text) {
    // Writes Label1 directly, bypassing hinweisLabel and the HILFE_ANZEIGEN option.
    Label[1]->setText(QString::fromUtf8(text.c_str()));
}

} // namespace velorin::billing::ui

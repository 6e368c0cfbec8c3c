/*
 * Builds and runs Form6, the list and recipe screen. The constructor makes the controls from
 * design tables, joins them to the rules, installs the key preview and mouse tracking, then hands
 * the design size, the resize rule and the named controls to fertigstellen. Every event asks
 * maske() for a fresh Rezeptmaske and calls one of its rules, which in turn read and write the
 * window through the RezeptlistenFenster and RezeptmaskenFenster overrides; these convert between
 * cp1252 strings and QString. The amount box Text1 floats over List1 and is placed anew after row
 * changes, resizes, F3 and showing.
 */
#include "gui/recipe/recipe_list_window.hpp"

#include "app/recipe_window_commands.hpp"
#include "cards/card_commands.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/recipe/recipe_surroundings.hpp"
#include "layout/font_set.hpp"
#include "layout/window_layout.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/key_control.hpp"
#include "platform/key_preview.hpp"
#include "platform/label.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/threed_controls.hpp"
#include "print/print_run.hpp"
#include "store/colours.hpp"
#include "store/list_order.hpp"
#include "store/text.hpp"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QValidator>

#include <optional>

namespace velorin::recipe::ui {

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 11730;
// The design size is the base against which fertigstellen scales every control when the window is
// resized.
constexpr double kEntwurfHoehe = 7530;

// Colours &HBBGGRR.
using store::kCyan;
using store::kDunkelblau;
using store::kGrau;
using store::kHellcyan;
using store::kHellgelb;
using store::kHellgrau;

// The function keys are counted up from F1: F3 switches the layout's font, while F4 and F5 are
// amount keys passed on by mengenTaste.
constexpr int kKeyF3 = platform::kKeyF1 + 2;
constexpr int kKeyF4 = platform::kKeyF1 + 3;
constexpr int kKeyF5 = platform::kKeyF1 + 4;

using platform::schrift;

// A framed label as designed: caption, font (none: the window's), colours, centred or not,
// place (twips).
struct Rahmenlabel {
    // A reference to the Form6 member that rahmenlabel fills, so a table entry both describes a
    // label and stores the new control in its field.
    platform::Label*& label;
    const char* name;
    const char* text;
    const char* schrift;
    double groesse;
    bool fett;
    std::uint32_t back;
    // Left empty, the label keeps its default foreground colour.
    std::optional<std::uint32_t> fore;
    bool mittig;
    double left, top, width, height;
};
// The two lists: the recipe's lines and the remedies, one or many marked.
struct Liste {
    // Filled by liste in the same way as Rahmenlabel::label.
    platform::KeyControl<QListWidget>*& liste;
    const char* name;
    QAbstractItemView::SelectionMode auswahl;
    double left, top, width, height;
};

// The label is parented to the window, so Qt deletes it with the window; a null schrift (Label5)
// leaves the inherited font in place.
void rahmenlabel(QWidget* fenster, const Rahmenlabel& r) {
    auto* l = new platform::Label(r.text, fenster);
    l->setObjectName(r.name);
    if (r.schrift) l->setFont(schrift(r.schrift, r.groesse, r.fett));
    l->setBackColor(r.back);
    if (r.fore) l->setForeColor(*r.fore);
    l->setBorderStyle(platform::kBorderSingle);
    if (r.mittig) l->setAlignment(Qt::AlignCenter);
    platform::placeTwips(l, r.left, r.top, r.width, r.height);
    r.label = l;
}

// Both lists share the Fixedsys face at 9 points and the grey area with dark blue text; only the
// selection mode and place differ.
void liste(QWidget* fenster, const Liste& r) {
    auto* l = new platform::KeyControl<QListWidget>(fenster);
    l->setObjectName(r.name);
    l->setFont(schrift("Fixedsys", 9));
    l->setSelectionMode(r.auswahl);
    platform::setAreaAndFieldColors(l, kGrau, kDunkelblau);
    platform::placeTwips(l, r.left, r.top, r.width, r.height);
    r.liste = l;
}

// A read-only line of the recipe (Text3, Text2).
QLineEdit* zeilenfeld(QWidget* fenster, const char* name, double top) {
    // The box starts out showing its own name until setText2 or setText3 fills it.
    auto* box = new QLineEdit(QString(name), fenster);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(schrift("Microsoft Sans Serif", 9, true));
    box->setCursor(Qt::ArrowCursor);
    platform::setAreaAndFieldColors(box, kHellgelb, 0x000000);
    platform::placeTwips(box, 1560, top, 5490, 330);
    return box;
}

// Anything but the five mapped keys becomes Andere; Text1's handler drops Andere, while List2
// passes it on to tasteList2.
MengenTaste mengenTaste(int keyCode) {
    switch (keyCode) {
    case kKeyF4:
        return MengenTaste::F4;
    case kKeyF5:
        return MengenTaste::F5;
    case platform::kKeyDown:
        return MengenTaste::Runter;
    case platform::kKeyReturn:
        return MengenTaste::Enter;
    case platform::kKeyUp:
        return MengenTaste::Hoch;
    default:
        return MengenTaste::Andere;
    }
}

// Text put into the amount box at once (a paste, a drop) follows the typing rule; the window
// beeps when it is refused. The box's text before the change is kept here, as the box already
// holds the new one while it is checked.
class MengenPruefung : public QValidator {
  public:
    // The validator is parented to the box and dies with it; each change the box takes is recorded
    // in bisher, so when validate runs for the next change bisher still holds the text before it.
    explicit MengenPruefung(QLineEdit* box) : QValidator(box) {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& t) { bisher = platform::toCp1252(t); });
    }
    // mengenEinfuegung gets the proposed text and the previous one; no result makes the input
    // Invalid, which emits inputRejected and the beep, otherwise the proposal is replaced by the
    // returned text, so the rule may rewrite what was pasted.
    State validate(QString& input, int&) const override {
        const std::optional<std::string> text =
            recipe::mengenEinfuegung(platform::toCp1252(input), bisher);
        if (!text) return Invalid;
        input = platform::fromCp1252(*text);
        return Acceptable;
    }

  private:
    std::string bisher;
};

} // namespace

Form6::Form6(Form6Zustand zustand, gui::Fensterdienste& dienste,
             RezeptmaskenSchritte& maskenSchritte, RezeptUmfeld& umfeld)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Listenmaske), z(std::move(zustand)),
      maskenSchritte(maskenSchritte), umfeld(umfeld) {
    setObjectName("Form6");
    // Under CustomizeWindowHint only the title and the minimise and maximise buttons are
    // requested.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint);
    setAutoFillBackground(true);
    steuerelementeBauen();
    verbinden();

    tastenVorschau([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); }, ohneEnter);

    // Mouse moves for the status line, focus and releases of the lists and the box.
    setMouseTracking(true);
    // The lists' viewports are tracked on top of the controls, because mouse moves and releases
    // over list rows arrive at the viewport, which eventFilter tests for.
    mausVerfolgen(steuerelemente(true));
    mausVerfolgen({List1->viewport(), List2->viewport()});

    fertigstellen(
        kEntwurfBreite, kEntwurfHoehe, [this] { groessenRegel(); },
        {{"Text1", Text1},
         {"List1", List1},
         {"List2", List2},
         {"Label1", Label1},
         {"Label2", Label2},
         {"Label5", Label5},
         {"Label7", Label7}},
        QSizeF(120, 240));
}

// Creation order sets the tab and stacking order, so Text1, made right after List1, follows it in
// the tab order and lies above it.
void Form6::steuerelementeBauen() {
    // The labels in the order they are made: the status line and the frame behind lists and
    // commands first, the sum line below the lists, the field line last.
    const Rahmenlabel obenLabels[] = {
        {Label4, "Label4", "", "MS Sans Serif", 9.75, false, kGrau, kDunkelblau, true, -60, 0,
         12000, 315},
        {Label5, "Label5", "", nullptr, 0, false, 0x808080, std::nullopt, false, 600, 750, 10665,
         6060},
    };
    // Declared here but made only after List2, so the sum line comes later in the tab order than
    // both lists.
    const Rahmenlabel summenLabels[] = {
        {Label1, "Label1", "", "Fixedsys", 9, false, kHellgelb, std::nullopt, true, 1572, 6810,
         1116, 285},
        {Label2, "Label2", "SUMME", "Fixedsys", 9, false, kHellgelb, std::nullopt, true, 2685, 6810,
         900, 285},
        {Label7, "Label7", "", "Fixedsys", 9, false, platform::kLabelBack, std::nullopt, true, 3585,
         6810, 1800, 285},
    };
    for (const Rahmenlabel& r : obenLabels)
        rahmenlabel(this, r);

    struct Knopf {
        platform::SSCommand*& knopf;
        const char* name;
        const char* caption;
        double left, top;
    };
    // All commands are 1680 by 465 twips; Command3 and Command6 form a second row at top 1650,
    // level with Text3.
    const Knopf knoepfe[] = {
        {Command1, "Command1", "&Abbrechen", 1575, 990},
        {Command2, "Command2", "F5  &Löschen", 3480, 990},
        {Command4, "Command4", "&Archivieren", 5400, 990},
        {Command7, "Command7", "&Energetik", 7320, 990},
        {Command5, "Command5", "&Drucken", 9240, 990},
        {Command3, "Command3", "&Ergänzen", 7320, 1650},
        {Command6, "Command6", "&Vollinformation", 9240, 1650},
    };
    for (const Knopf& k : knoepfe) {
        k.knopf = new platform::SSCommand(QString::fromUtf8(k.caption), this);
        k.knopf->setObjectName(k.name);
        k.knopf->setFont(schrift("Microsoft Sans Serif", 9.75, true));
        platform::placeTwips(k.knopf, k.left, k.top, 1680, 465);
    }
    // Command6 alone gets a smaller face and a grey back after the shared loop set them for all.
    Command6->setFont(schrift("Microsoft Sans Serif", 8.25, true));
    Command6->setBackColor(kGrau);

    Text3 = zeilenfeld(this, "Text3", 1650);
    Text2 = zeilenfeld(this, "Text2", 1950);

    liste(this, {List1, "List1", QAbstractItemView::SingleSelection, 1560, 2250, 5490, 4560});

    Text1 = new platform::KeyControl<QLineEdit>(this);
    Text1->setObjectName("Text1");
    Text1->setFont(schrift("Microsoft Sans Serif", 8.25, true));
    Text1->setMaxLength(kMengenLaenge);
    Text1->setValidator(new MengenPruefung(Text1));
    // Input refused by the length limit or by MengenPruefung sounds the common beep.
    connect(Text1, &QLineEdit::inputRejected, this, [this] { z.common.sound->beep(); });
    Text1->setFrame(false);
    platform::setAreaAndFieldColors(Text1, kCyan, kDunkelblau);
    platform::placeTwips(Text1, 612, 2268, 966, 285);

    liste(this, {List2, "List2", QAbstractItemView::MultiSelection, 7050, 2310, 4215, 4785});

    for (const Rahmenlabel& r : summenLabels)
        rahmenlabel(this, r);

    // The switch closes the sum line: Label7 ends at 3585 + 1800 = 5385 twips, the panel starts at
    // 5388.
    SSPanel1 = new platform::SSPanel({}, this);
    SSPanel1->setObjectName("SSPanel1");
    platform::placeTwips(SSPanel1, 5388, 6810, 1668, 283);

    // Label6 is made last, on its own line below the sum line (top 7080 against 6810).
    rahmenlabel(this, {Label6, "Label6", "", "Tahoma", 8.25, true, kHellgrau, std::nullopt, false,
                       1572, 7080, 9693, 285});
}

// Wires every command, the switch, both lists and the amount box to the rules of a freshly made
// Rezeptmaske.
void Form6::verbinden() {
    // The commands.
    const std::pair<platform::SSCommand*, void (Rezeptmaske::*)()> befehle[] = {
        {Command1, &Rezeptmaske::abbrechen}, {Command2, &Rezeptmaske::loeschen},
        {Command3, &Rezeptmaske::ergaenzen}, {Command4, &Rezeptmaske::archivieren},
        {Command5, &Rezeptmaske::drucken},   {Command6, &Rezeptmaske::vollinformation},
        {Command7, &Rezeptmaske::energetik},
    };
    // The member pointer is copied in by an init-capture, as a structured binding cannot be
    // captured directly before C++20; each click builds its own maske and calls the command on it.
    for (const auto& [knopf, befehl] : befehle)
        connect(knopf, &platform::SSCommand::clicked, this, [this, befehl = befehl] {
            Rezeptmaske m = maske();
            (m.*befehl)();
        });
    connect(SSPanel1, &platform::SSPanel::clicked, this, [this] { maske().adjuvantien(); });

    // The lists and the amount box.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 comes when the list is cleared or has no current row; no rule runs then.
        if (row < 0) return;
        maske().zeileGewaehlt();
        mengenfeldPlatzieren();
    });
    // List1 hands every key to the same rule without its code.
    List1->onKeyDown = [this](int&, int) { maske().tasteList1(); };
    List2->onKeyDown = [this](int& keyCode, int) { maske().tasteList2(mengenTaste(keyCode)); };
    connect(List2, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { maske().list2Doppelklick(); });
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& t) { maske().mengeGeaendert(platform::toCp1252(t)); });
    // Only mapped keys reach tasteMengenfeld here; typed characters are handled by onKeyPress
    // below.
    Text1->onKeyDown = [this](int& keyCode, int) {
        const MengenTaste taste = mengenTaste(keyCode);
        if (taste != MengenTaste::Andere) maske().tasteMengenfeld(taste);
    };
    // The character is narrowed to 16 bits, checked against the box's cp1252 text and the span it
    // would replace, and written back so the rule can change it. With the caret at 2 and no
    // selection von and bis are both 2; with characters 1 to 3 selected they are 1 and 3.
    Text1->onKeyPress = [this](int& keyAscii) {
        auto key = static_cast<std::int16_t>(keyAscii);
        const int von =
            Text1->hasSelectedText() ? Text1->selectionStart() : Text1->cursorPosition();
        const int bis = Text1->hasSelectedText() ? Text1->selectionEnd() : von;
        recipe::mengenTaste(z.common, key, platform::toCp1252(Text1->text()),
                            static_cast<std::size_t>(von), static_cast<std::size_t>(bis));
        keyAscii = key;
    };
}

Form6::~Form6() = default;

// A new Rezeptmaske is made on each call and holds nothing between events; it dereferences
// treffer_, which setKarte keeps non-null.
Rezeptmaske Form6::maske() {
    return z.befehle.rezeptmaske(*this, *this, maskenSchritte, *treffer_, &dienste.druck());
}

void Form6::setKarte(search::TrefferkartenFenster* treffer, cards::KartenFenster* karte,
                     cards::KartenSchritte* kartenSchritte) {
    // A null card is replaced by keineKarte_ so maske() can always dereference treffer_; karte_
    // and kartenSchritte_ may stay null and are tested in karteZeigen.
    treffer_ = treffer ? treffer : &keineKarte_;
    karte_ = karte;
    kartenSchritte_ = kartenSchritte;
}

void Form6::Form_Load() {
    SSPanel1->setCaption("Adjuvantien");
    setAdjuvantien(search::panelFarben(false));
}

bool Form6::bearbeiten() {
    return maske().BEARBEITEN();
}

void Form6::merklisteZeigen() {
    z.befehle.merklisteZeigen(*this);
}

void Form6::merklisteGekuerzt() {
    if (isVisible() || z.db.VON_LISTE == 1) maske().zeilenNeuZeigen();
}

void Form6::titelSetzen(const std::string& titel) {
    setWindowTitle(QString::fromStdString(titel));
}

// The box keeps its own x and width; by default it takes the sum line's top and height from
// Label1. With the fixed face on List1 it moves level with the current row, mapped from viewport
// to window coordinates, with the taller of row and box as height: a 16 pixel row and a 19 pixel
// box give 19. ReSize1 records the place so later scaling keeps it, and raise keeps the box above
// List1.
void Form6::mengenfeldPlatzieren() {
    const QRect box = Text1->geometry();
    QRectF platz(box.x(), Label1->y(), box.width(), Label1->height());
    const bool fest =
        dienste.fenster().schrift(layout::Fenster::Listenmaske, "List1").name == layout::kFixedsys;
    if (fest) {
        // Level with the selected row, as the list shows it.
        QListWidgetItem* item = List1->currentItem();
        // Without a current row the box stands beside the first row, though that row is not
        // selected; an empty list puts it at List1's top.
        if (!item && List1->count() > 0) item = List1->item(0);
        if (item) {
            // The row is scrolled into view first so its rectangle lies inside the viewport.
            List1->scrollToItem(item);
            const QRect zeile = List1->visualItemRect(item);
            const QPoint oben = List1->viewport()->mapTo(this, zeile.topLeft());
            platz.setTop(oben.y());
            platz.setHeight(std::max(zeile.height(), box.height()));
        } else {
            platz.setTop(List1->y());
            platz.setHeight(box.height());
        }
    }
    ReSize1->setPlace(Text1, platz);
    Text1->raise();
}

// The layout's rule moves the list rows, so the amount box is placed again afterwards.
void Form6::groessenRegel() {
    dienste.fensterlayout().GROESSEN_REGEL_FORM6();
    mengenfeldPlatzieren();
}

// --- RezeptlistenFenster ---

void Form6::list1Leeren() {
    List1->clear();
}

void Form6::list1Hinzufuegen(const std::string& zeile) {
    auto* item = new QListWidgetItem(platform::fromCp1252(zeile));
    // The original cp1252 bytes are stored beside the display text, so list1Zeile returns them
    // unchanged instead of converting the QString back.
    item->setData(Qt::UserRole, QByteArray::fromStdString(zeile));
    List1->addItem(item);
}

int Form6::list1Anzahl() const {
    return List1->count();
}

int Form6::list1Auswahl() const {
    return List1->currentRow();
}

void Form6::setList1Auswahlzeile(const std::string& zeile) {
    if (QListWidgetItem* item = List1->currentItem()) {
        item->setText(platform::fromCp1252(zeile));
        item->setData(Qt::UserRole, QByteArray::fromStdString(zeile));
    }
}

void Form6::list2Leeren() {
    List2->clear();
    list2Namen_.clear();
}

void Form6::list2Hinzufuegen(const std::string& name) {
    // list2Namen_ and List2 get the new name at the same index, whatever position
    // listenEinfuegeStelle returns, so row numbers in both stay parallel and list2Zeile can read
    // from the vector.
    const std::size_t stelle = store::listenEinfuegeStelle(list2Namen_, name);
    list2Namen_.insert(list2Namen_.begin() + static_cast<long>(stelle), name);
    List2->insertItem(static_cast<int>(stelle), platform::fromCp1252(name));
}

int Form6::list2Anzahl() const {
    return List2->count();
}

std::string Form6::list2Zeile(int row) const {
    // A row outside the list, such as -1 from list2Aktuell with no current row, yields an empty
    // string.
    return row >= 0 && row < static_cast<int>(list2Namen_.size())
               ? list2Namen_[static_cast<std::size_t>(row)]
               : std::string();
}

void Form6::list2Markieren(int row) {
    // Marking only adds to the selection; a row without an item is ignored.
    if (QListWidgetItem* item = List2->item(row)) item->setSelected(true);
}

void Form6::setLabel6(const std::string& t) {
    Label6->setText(platform::fromCp1252(t));
}

void Form6::setLabel7(const std::string& t) {
    Label7->setText(platform::fromCp1252(t));
}

void Form6::setText1(const std::string& t) {
    Text1->setText(platform::fromCp1252(t));
}

// --- RezeptmaskenFenster ---

std::string Form6::list1Zeile(int row) const {
    const QListWidgetItem* item = List1->item(row);
    return item ? item->data(Qt::UserRole).toByteArray().toStdString() : std::string();
}

void Form6::list1Auswaehlen(int row) {
    List1->setCurrentRow(row);
}

void Form6::list1Entfernen(int row) {
    // takeItem hands the item over, so it is deleted here; a row out of range returns null, and
    // deleting null does nothing.
    delete List1->takeItem(row);
}

int Form6::list2Aktuell() const {
    return List2->currentRow();
}

bool Form6::list2AktuellMarkiert() const {
    const QListWidgetItem* item = List2->currentItem();
    return item && item->isSelected();
}

std::string Form6::text1() const {
    return platform::toCp1252(Text1->text());
}

void Form6::setText2(const std::string& t) {
    Text2->setText(platform::fromCp1252(t));
}

void Form6::setText3(const std::string& t) {
    Text3->setText(platform::fromCp1252(t));
}

void Form6::setLabel1(const std::string& t) {
    Label1->setText(platform::fromCp1252(t));
}

std::string Form6::label6() const {
    return platform::toCp1252(Label6->text());
}

void Form6::setStatus(const std::string& t) {
    // The status text is read as UTF-8, not through the cp1252 conversion the other setters use.
    Label4->setText(QString::fromStdString(t));
}

void Form6::setCommand6Farbe(std::uint32_t farbe) {
    Command6->setBackColor(farbe);
}

void Form6::setAdjuvantien(const search::PanelFarben& f) {
    SSPanel1->setBackColor(f.back);
    SSPanel1->setForeColor(f.fore);
    SSPanel1->setBevelOuter(f.bevel);
}

void Form6::mengenfeldFokus() {
    // The window is activated first so the focus set next lands in an active window and keys reach
    // the box at once.
    if (isVisible() && !isActiveWindow()) activateWindow();
    Text1->setFocus(Qt::OtherFocusReason);
}

void Form6::setBusy(bool an) {
    busyPointer_.setBusy(an);
}

void Form6::zeigen() {
    vorholen();
    mengenfeldPlatzieren();
}

// The printer choice is hidden together with this window.
void Form6::verbergen() {
    umfeld.druckerwahlVerbergen();
    hide();
}

void Form6::suchfensterVerbergen() {
    umfeld.suchfensterVerbergen();
}

void Form6::suchmaskeZeigen(const search::PanelFarben& panel5) {
    umfeld.zurueckZurSuche(panel5);
}

void Form6::suchfeld1Leeren() {
    umfeld.suchfeld1Leeren();
}

// The list windows are hidden first; when archiving with a card present, both photo buttons go
// black and the search screen, card page 2 and printer choice are hidden where visible, and this
// window hides. Without a card the steps stop after the progress bar; otherwise card page 1 is
// shown with the focus in its name box.
void Form6::karteZeigen(bool archiv) {
    umfeld.listenfensterVerbergen();
    if (karte_ && archiv) {
        karte_->fotoKnopfSchwarz(store::Karte::Seite1);
        karte_->fotoKnopfSchwarz(store::Karte::Seite2);
        using cards::Fenster;
        for (Fenster f : {Fenster::Suchmaske, Fenster::KarteSeite2, Fenster::Druckerwahl})
            if (kartenSchritte_->sichtbar(f)) kartenSchritte_->verbergen(f);
    }
    if (archiv) hide();
    umfeld.seite1FortschrittVerbergen();
    if (!karte_) return;
    kartenSchritte_->zeigen(cards::Fenster::KarteSeite1);
    karte_->text27Verbergen();
    karte_->namensFokus(store::Karte::Seite1);
}

// --- ArtWechsel ---

void Form6::artOeffnen(std::int16_t) {
    umfeld.nachArtwechsel();
}

// --- Events ---

void Form6::hover(MaskenSteuer steuer) {
    // A control with no hint text leaves the status line as it was.
    if (const auto t = maske().hoverText(steuer)) setStatus(*t);
}

// Every event is passed on to the base filter, so nothing watched here is consumed.
bool Form6::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove: {
        if (watched == List1 || watched == List1->viewport()) {
            hover(MaskenSteuer::List1);
        } else if (watched == List2 || watched == List2->viewport()) {
            hover(MaskenSteuer::List2);
        } else if (watched == Text1) {
            hover(MaskenSteuer::Text1);
            // Hovering over the box takes the focus into it, unless the printer choice is open or
            // the box has it already.
            if (!umfeld.druckerwahlSichtbar() && !Text1->hasFocus()) mengenfeldFokus();
        } else if (watched == Label5) {
            maske().mausNeutral(true);
        } else if (watched == Text2 || watched == Text3) {
            maske().mausNeutral(false);
        } else {
            // Commands and the switch are matched by a table lookup to their hover target.
            const std::pair<QObject*, MaskenSteuer> steuer[] = {
                {Command1, MaskenSteuer::Command1}, {Command2, MaskenSteuer::Command2},
                {Command3, MaskenSteuer::Command3}, {Command4, MaskenSteuer::Command4},
                {Command5, MaskenSteuer::Command5}, {Command6, MaskenSteuer::Command6},
                {Command7, MaskenSteuer::Command7}, {SSPanel1, MaskenSteuer::SSPanel1}};
            for (const auto& [w, s] : steuer)
                if (watched == w) hover(s);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (watched == List1->viewport()) maske().listeLosgelassen(1);
        if (watched == List2->viewport()) maske().listeLosgelassen(2);
        break;
    case QEvent::MouseButtonPress:
        // Clicking into the box with rows but none selected selects the first, which through
        // currentRowChanged runs zeileGewaehlt and places the box.
        if (watched == Text1 && List1->count() > 0 && List1->currentRow() < 0)
            List1->setCurrentRow(0);
        break;
    case QEvent::FocusIn:
        // The list passes the focus on to the amount box.
        if (watched == List1) {
            mengenfeldFokus();
        } else if (watched == Text1) {
            // Inside, the box turns light cyan; on leaving it turns light yellow, so its first
            // focus replaces the plain cyan it was built with.
            platform::setAreaAndFieldColors(Text1, kHellcyan, kDunkelblau);
            maske().mengenfeldBetreten();
        }
        break;
    case QEvent::FocusOut:
        if (watched == Text1) {
            platform::setAreaAndFieldColors(Text1, kHellgelb, kDunkelblau);
            maske().mengenfeldVerlassen();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form6::mouseMoveEvent(QMouseEvent* event) {
    // A move over the window's own background, not a child, sets the neutral hint.
    maske().mausNeutral(true);
    QWidget::mouseMoveEvent(event);
}

void Form6::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    groesseGeaendert();
}

void Form6::changeEvent(QEvent* event) {
    // The window losing the focus lets the held hint go.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) z.befehle.hinweisLoesen();
    QWidget::changeEvent(event);
}

void Form6::closeEvent(QCloseEvent* event) {
    // The close is always refused here; abbrechen decides what the window does.
    event->ignore();
    maske().abbrechen();
}

void Form6::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::kKeyF1) dienste.hilfeZeigen();
    // F3 switches the layout's font; the rules are told, and the box is placed again because the
    // face decides whether it follows the row.
    if (keyCode == kKeyF3) {
        dienste.fensterlayout().TASTE_F3(layout::Fenster::Listenmaske);
        maske().schriftGewechselt();
        mengenfeldPlatzieren();
    }
}

} // namespace velorin::recipe::ui

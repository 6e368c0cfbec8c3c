/*
 * The record picker window: a status line, an entry line, a sorted name list and four buttons on a
 * panel. The constructor builds the controls, wires their events and sizes the window in twips.
 * Most events go to a Picker obtained from d.befehle on each call, bound to the card step runner
 * and this window; Command4 instead runs the set switch through umfeld. Each list item keeps its
 * name's raw CP1252 bytes, so the rules get back the exact string that setNameList was given.
 * Closing the window runs the cancel button, and the window is only hidden.
 */
#include "gui/cards/record_picker_window.hpp"

#include "app/card_window_commands.hpp"
#include "cards/hover_texts.hpp"
#include "cards/masks/mask_plan.hpp"
#include "gui/cards/card_controls.hpp"
#include "gui/cards/card_step_runner.hpp"
#include "gui/cards/cards_surroundings.hpp"
#include "gui/common/colour_scheme.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "layout/window_layout.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/key_preview.hpp"
#include "platform/label.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/threed_controls.hpp"
#include "search/search_state.hpp"
#include "settings/settings.hpp"
#include "store/colours.hpp"
#include "store/list_order.hpp"
#include "store/text.hpp"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace velorin::cards::ui {

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 6270;
// Together with kEntwurfBreite, this is the inner size given to sizeWindowTwips; every twip
// placement below is measured inside this area.
constexpr double kEntwurfHoehe = 4950;

using masks::kBlasscyan;
using masks::kDunkelblau;
using masks::kGrau;
using store::kCyan;

} // namespace

Form2::Form2(const Satzdaten& daten, gui::Fensterdienste& dienste,
             KartenSchrittAusfuehrer& kartenSchritte, KartenUmfeld& umfeld)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Picker), d(daten),
      kartenSchritte(kartenSchritte), umfeld(umfeld) {
    setObjectName("Form2");
    // No control box, no minimise or maximise button, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    platform::setAreaColors(this, kDunkelblau);
    setAutoFillBackground(true);

    steuerelementeBauen();
    verbinden();

    // Keys reach Form_KeyDown before the focused control, and that method acts only on F1 and F3.
    tastenVorschau([this](int& keyCode, int) { Form_KeyDown(keyCode); }, ohneEnter);

    platform::sizeWindowTwips(this, kEntwurfBreite, kEntwurfHoehe);
    // This runs after sizeWindowTwips, once every listed control has its twip placement.
    proportionalAnpassen({Label1, Text1, List1, Label2, Command1, Command2, Command3, Command4});
    anmelden({{"Text1", Text1}, {"List1", List1}});
}

// The controls in the designed order, which is also their tab order.
void Form2::steuerelementeBauen() {
    Label1 = new platform::Label({}, this);
    Label1->setObjectName("Label1");
    Label1->setBorderStyle(platform::kBorderSingle);
    Label1->setAlignment(Qt::AlignHCenter);
    Label1->setBackColor(kGrau);
    Label1->setForeColor(kDunkelblau);
    QFont status("Microsoft Sans Serif");
    status.setPointSizeF(9.75);
    Label1->setFont(status);
    // The status line runs from -30 to 6330, past the 6270-twip design width, so it overhangs by
    // 30 twips on the left and 60 on the right.
    platform::placeTwips(Label1, -30, 0, 6360, 315);

    Text1 = new platform::KeyControl<QLineEdit>(this);
    Text1->setObjectName("Text1");
    // The entry takes at most 32 characters.
    Text1->setMaxLength(32);
    feldFarbe(Text1, kCyan, store::kSchwarz);
    platform::placeTwips(Text1, 330, 630, 4215, 330);

    List1 = new platform::KeyControl<QListWidget>(this);
    List1->setObjectName("List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);
    feldFarbe(List1, kDunkelblau, kBlasscyan);
    platform::placeTwips(List1, 330, 960, 4215, 3660);

    // The panel first: the buttons stand on it.
    Label2 = new platform::Label({}, this);
    Label2->setObjectName("Label2");
    Label2->setBorderStyle(platform::kBorderSingle);
    Label2->setBackColor(kDunkelblau);
    platform::placeTwips(Label2, 4560, 960, 1365, 3660);

    QFont knopfSchrift("MS Sans Serif");
    knopfSchrift.setPointSizeF(8.25);
    knopfSchrift.setBold(true);
    auto knopf = [&](const char* name, const char* caption, double top) {
        // The captions are UTF-8 literals because "&Öffnen" holds an umlaut.
        auto* k = new platform::SSCommand(QString::fromUtf8(caption), this);
        k->setObjectName(name);
        k->setFont(knopfSchrift);
        platform::placeTwips(k, 4680, top, 1125, 330);
        return k;
    };
    Command1 = knopf("Command1", "&Öffnen", 1080);
    Command2 = knopf("Command2", "&Abbrechen", 1485);
    Command3 = knopf("Command3", "&Deutsch", 3765);
    Command4 = knopf("Command4", "&Ayurveda", 4185);
}

// The controls' events to the picker's rules, the hover texts and the mouse tracking.
void Form2::verbinden() {
    // On each text change, the picker's rule returns the colour for the open button's background.
    connect(Text1, &QLineEdit::textChanged, this,
            [this] { Command1->setBackColor(picker().Text1_Change()); });
    // keyCode is passed by reference, so the picker's rule can change the key before the entry
    // handles it.
    Text1->onKeyDown = [this](int& keyCode, int) { picker().Text1_KeyDown(keyCode); };
    // The filter empties the entry on a click and shows its hover text.
    Text1->installEventFilter(this);
    // A click, or a move with the keys, puts the line into the entry.
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { picker().List1_Click(zeile(item)); });
    // This can fire with a null item, for example when the list is cleared, so only a real line
    // reaches List1_Click.
    connect(List1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) picker().List1_Click(zeile(item));
    });
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { picker().List1_DblClick(zeile(item)); });
    // Only Return is passed on. On an empty list there is no current item, and the rule receives
    // nullopt.
    List1->onKeyDown = [this](int& keyCode, int) {
        if (keyCode != platform::kKeyReturn) return;
        const QListWidgetItem* item = List1->currentItem();
        picker().List1_KeyDown(keyCode,
                               item ? std::optional<std::string>(zeile(item)) : std::nullopt);
    };
    connect(Command1, &platform::SSCommand::clicked, this, [this] { picker().Command1_Click(); });
    connect(Command2, &platform::SSCommand::clicked, this, [this] { picker().Command2_Click(); });
    connect(Command3, &platform::SSCommand::clicked, this, [this] { picker().Command3_Click(); });
    // The set switch is handled by this window, not by the picker.
    connect(Command4, &platform::SSCommand::clicked, this, [this] { Command4_Click(); });

    // The status line's hover texts; the background and the panel empty it.
    const std::pair<platform::SSCommand*, Pickersteuer> knoepfe[] = {
        {Command1, Pickersteuer::Command1},
        {Command2, Pickersteuer::Command2},
        {Command3, Pickersteuer::Command3},
        {Command4, Pickersteuer::Command4}};
    // Each connection captures its button's Pickersteuer by value, so every button shows its own
    // hover text.
    for (const auto& [knopf, steuer] : knoepfe)
        connect(knopf, &platform::SSCommand::mouseMove, this,
                [this, s = steuer] { statuszeile(s); });
    connect(Label2, &platform::Label::mouseMove, this, [this] { statuszeileLeeren(); });
    // A move over the status line hides the card bubbles and resolves the hint, but leaves the
    // text standing.
    connect(Label1, &platform::Label::mouseMove, this, [this] {
        NULLSPRECH_F3();
        d.befehle.hinweisLoesen();
    });
    setMouseTracking(true);
    Text1->setMouseTracking(true);
    // Mouse moves over list lines arrive at the viewport, which is why eventFilter compares
    // against List1->viewport().
    mausVerfolgen(List1->viewport());
}

Form2::~Form2() = default;

// The Picker is built again on each call from d.befehle, bound to the card steps and this window.
Picker Form2::picker() {
    return d.befehle.picker(kartenSchritte, *this);
}

void Form2::Form_Load() {
    eintragLeeren();
}

void Form2::setNameList(const std::vector<std::string>& names) {
    // The names are sorted on a copy, so the caller's vector is left in its given order.
    std::vector<std::string> sortiert = names;
    store::listenSortieren(sortiert);
    // While the list is cleared and refilled, its signals are blocked, so currentItemChanged does
    // not run List1_Click on lines being added. The block ends at the end of the scope.
    const QSignalBlocker still(List1);
    List1->clear();
    for (const std::string& name : sortiert) {
        auto* item = new QListWidgetItem(platform::fromCp1252(name));
        // The stored bytes let zeile return the name exactly as given, without converting the
        // displayed QString back.
        item->setData(Qt::UserRole, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
        List1->addItem(item);
    }
}

// These are the decoded display texts, not the CP1252 bytes.
QStringList Form2::namen() const {
    QStringList out;
    for (int i = 0; i < List1->count(); ++i)
        out << List1->item(i)->text();
    return out;
}

std::string Form2::zeile(const QListWidgetItem* item) {
    const QByteArray bytes = item->data(Qt::UserRole).toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void Form2::titelSetzen(const std::string& caption) {
    // fromStdString reads the caption as UTF-8, while the entry uses CP1252.
    setWindowTitle(QString::fromStdString(caption));
}

void Form2::zeigen() {
    // After vorholen, the entry takes the focus and is emptied.
    vorholen();
    namensfeld();
}

void Form2::namensfeld() {
    Text1->setFocus();
    eintragLeeren();
}

void Form2::knoepfe(const store::PickerButtons& knoepfe) {
    // The language button names the column of the list shown, whatever kind the bar is for.
    const std::string sprache = store::namenlisteSprachKnopf(d.db).value_or(knoepfe.Command3);
    Command3->setCaption(QString::fromStdString(sprache));
    // When the bar has no Command4 caption, the set-switch button keeps the text it had.
    if (knoepfe.Command4) umschaltKnopf(*knoepfe.Command4);
}

void Form2::umschaltKnopf(const std::string& caption) {
    Command4->setCaption(QString::fromStdString(caption));
}

void Form2::farbschema() {
    gui::farbschemaAnwenden(*this, d.options.LABEL_RAHMEN);
}

void Form2::eintragLeeren() {
    Text1->clear();
}

void Form2::Form_KeyDown(int& keyCode) {
    if (keyCode == platform::kKeyF1) {
        dienste.hilfeZeigen();
    } else if (keyCode == platform::kKeyF1 + 2) {
        dienste.fensterlayout().TASTE_F3(layout::Fenster::Picker);
    }
}

void Form2::Command4_Click() {
    // Sequence D for drugs and recipes; on the other kinds only the busy test.
    dienste.abbruchSetzen(0);
    // While the program is busy, the press only beeps.
    if (d.common.beschaeftigt()) {
        d.common.sound->beep();
        return;
    }
    umfeld.satzWechseln(app::SwitchCaller::Picker);
}

bool Form2::event(QEvent* event) {
    // Both gaining and losing activation resolve the pending hint.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        d.befehle.hinweisLoesen();
    return QWidget::event(event);
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    // A click into the entry empties it.
    if (watched == Text1 && event->type() == QEvent::MouseButtonPress) Text1->clear();
    if (event->type() == QEvent::MouseMove) {
        if (watched == Text1) statuszeile(Pickersteuer::Text1);
        if (watched == List1->viewport()) statuszeile(Pickersteuer::List1);
    }
    return QWidget::eventFilter(watched, event);
}

void Form2::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // A move over the bare background empties the status line.
    statuszeileLeeren();
}

void Form2::NULLSPRECH_F3() {
    kartenSchritte.kartenblasenVerbergen();
}

void Form2::statuszeile(Pickersteuer steuer) {
    // Hovering over the set-switch button leaves the card bubbles as they are; every other control
    // hides them.
    if (steuer != Pickersteuer::Command4) NULLSPRECH_F3();
    // Hover texts appear only when HILFE_ANZEIGEN is 1; otherwise the status line is left
    // untouched.
    if (d.options.HILFE_ANZEIGEN != 1) return;
    const std::string text = pickerText(steuer, d.db, d.search.HINWEIS_HALTEN);
    // An empty text, or the text already shown, leaves the label unchanged.
    if (!text.empty() && Label1->text() != QString::fromStdString(text)) setLabel1(text);
}

void Form2::statuszeileLeeren() {
    NULLSPRECH_F3();
    // The label is set only when it has text, so an empty line is not set again.
    if (!Label1->text().isEmpty()) Label1->setText({});
    d.befehle.hinweisLoesen();
}

void Form2::closeEvent(QCloseEvent* event) {
    // Closing the picker is its cancel; it is hidden, never destroyed.
    event->ignore();
    picker().Command2_Click();
}

void Form2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // groesseGeaendert runs after the base resize, so it sees the new size.
    groesseGeaendert();
}

// --- PickerFenster ---

std::string Form2::eintrag() const {
    // The entry's text is converted back to CP1252 for the rules.
    return platform::toCp1252(Text1->text());
}

void Form2::setEintrag(const std::string& cp1252) {
    Text1->setText(platform::fromCp1252(cp1252));
}

void Form2::eintragFokus() {
    Text1->setFocus();
}

void Form2::setLabel1(const std::string& text) {
    Label1->setText(QString::fromStdString(text));
}

void Form2::setCommand3(const std::string& caption) {
    Command3->setCaption(QString::fromStdString(caption));
}

void Form2::verbergen() {
    hide();
}

bool Form2::karteSichtbar(Karte karte) const {
    return kartenSchritte.karteSichtbar(karte);
}

void Form2::karteFokus(Karte karte) {
    kartenSchritte.karteAktivieren(karte);
}

void Form2::FOTO_AUS_FORM18() {
    kartenSchritte.krankheitsfotoVerbergen();
}

} // namespace velorin::cards::ui

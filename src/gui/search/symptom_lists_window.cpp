/*
 * Builds a window with two checkable keyword lists, a read-only entry field and one button, and
 * forwards almost every user action to listen_, the SymptomLists object that befehle makes for
 * this window and the search screen. The window keeps only view state. Each list item shows
 * converted text but stores the raw CP1252 keyword bytes in Qt::UserRole, so markierte and
 * aktuellerEintrag return exactly the bytes that listeFuellen received. Key presses pass through
 * eventFilter first, where tasteUnten turns them into list keys and swallows the ones it handles.
 * Controls are placed from fixed design rectangles, scaled to the current inside size on every
 * resize.
 */
#include "gui/search/symptom_lists_window.hpp"

#include "app/search_window_commands.hpp"
#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/search/keyword_popup_window.hpp"
#include "layout/window_layout.hpp"
#include "platform/clipboard.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"
#include "store/list_order.hpp"
#include "store/text.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <utility>

namespace velorin::search::ui {

namespace {

// Colours &HBBGGRR.
using store::kCyan;
using store::kHellgrau;
using store::kSchwarz;

// The inside of the window as designed, and the places of its controls (twips); the controls
// scale with the window from there.
constexpr double kEntwurfBreite = 8415;
constexpr double kEntwurfHoehe = 8370;
// One control's rectangle in design units. layoutSteuerelemente scales left and width by the
// horizontal factor, and top and height by the vertical one.
struct Platz {
    double left, top, width, height;
};
// At the design size both factors are 1, so List1 sits at 240,240. In a window twice as wide but
// equally high, List1 starts at 480 and is 15870 wide, with an unchanged height.
constexpr Platz kList1{240, 240, 7935, 3435};
constexpr Platz kText1{240, 3930, 4170, 330};
constexpr Platz kCommand1{4425, 3930, 3750, 330};
constexpr Platz kList2{240, 4500, 7935, 3630};

// Autofill is switched on so the area colour is actually painted behind the widget; without it the
// colour set here would not fill the background.
void fensterFarbe(QWidget* w, std::uint32_t back) {
    platform::setAreaColors(w, back);
    w->setAutoFillBackground(true);
}

// The keyword an entry stands for, as the file held it.
std::string stichwortVon(const QListWidgetItem* item) {
    // Reads back the bytes listeFuellen stored. The length comes from the QByteArray, so a zero
    // byte inside the keyword does not cut the string short.
    const QByteArray bytes = item->data(Qt::UserRole).toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

void Stichwortliste::mousePressEvent(QMouseEvent* event) {
    // The base handler runs first, so a press on a check box has already been handled before the
    // entry becomes current. Setting the current item fires currentItemChanged, which reaches
    // listeKlick.
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    QListWidgetItem* item = itemAt(event->position().toPoint());
    if (item && item != currentItem()) setCurrentItem(item);
}

void Stichwortliste::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    emit losgelassen();
}

void Stichwortliste::keyReleaseEvent(QKeyEvent* event) {
    QListWidget::keyReleaseEvent(event);
    // Auto-repeated releases are skipped, so holding Space reports once, on the real release.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) emit losgelassen();
}

Form7::Form7(app::Suchbefehle& befehle, gui::Fensterdienste& dienste, Form22& popup,
             SuchmaskenFenster& suchmaske)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Symptomlisten), popup(popup),
      listen_(befehle.symptomlisten(*this, suchmaske)) {
    setObjectName("Form7");
    // No control box, no minimise or maximise button, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    fensterFarbe(this, kGrau);

    List1 = new Stichwortliste(this);
    List1->setObjectName("List1");
    // List1 gets cyan text on grey. List2 gets its colours through LISTE2_FARBEN, the same step
    // that is also public.
    platform::setFieldColors(List1, kGrau, kCyan);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    // Read-only: Text1 only shows what setText1 puts there.
    Text1->setReadOnly(true);
    platform::setFieldColors(Text1, kHellgrau, kSchwarz);
    Command1 =
        new platform::SSCommand(QString::fromUtf8("&Begriff in blaues Feld übernehmen"), this);
    Command1->setObjectName("Command1");
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    Command1->setFont(arial);
    List2 = new Stichwortliste(this);
    List2->setObjectName("List2");
    LISTE2_FARBEN();

    for (Stichwortliste* l : {List1, List2}) {
        l->setUniformItemSizes(true);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        mausVerfolgen(l->viewport());
        l->installEventFilter(this);
        // The kind is looked up once per list: List1's handlers pass Indikation and List2's pass
        // Symptom.
        const Stichwortart art = *artVon(l);
        connect(l, &Stichwortliste::losgelassen, this, [this] { listen_.mausLosgelassen(); });
        // A click on an entry that was not current reaches listeKlick through both
        // currentItemChanged and itemClicked. A click on the current entry only comes through
        // itemClicked. Arrow keys only come through currentItemChanged.
        connect(l, &QListWidget::currentItemChanged, this,
                [this, art] { listen_.listeKlick(art); });
        connect(l, &QListWidget::itemClicked, this, [this, art] { listen_.listeKlick(art); });
        connect(l, &QListWidget::itemDoubleClicked, this,
                [this, art] { listen_.uebernehmen(art); });
    }
    mausVerfolgen(Text1);
    Command1->installEventFilter(this);
    connect(Command1, &platform::SSCommand::clicked, this, [this] { listen_.Command1_Click(); });
    installEventFilter(this); // the window sees every key before its controls

    // The lists and Text1 are the window's font set; the layout sizes the window.
    anmelden([this] { groessenRegel(); }, {{"Text1", Text1}, {"List1", List1}, {"List2", List2}});
    // The window starts at its design size, and the controls are placed once here. After that,
    // resizeEvent places them again on each size change.
    platform::sizeWindowTwips(this, kEntwurfBreite, kEntwurfHoehe);
    layoutSteuerelemente();
}

void Form7::andocken() {
    using F = layout::Fenster;
    layout::ui::FensterAdapter& f = dienste.fenster();
    // Example: a search screen at left 1000 and width 6000 puts this window at left 7000, with the
    // same top and height.
    f.setTop(F::Symptomlisten, f.top(F::Suchmaske));
    f.setLeft(F::Symptomlisten, f.left(F::Suchmaske) + f.breite(F::Suchmaske));
    f.setHoehe(F::Symptomlisten, f.hoehe(F::Suchmaske));
}

Stichwortliste* Form7::liste(Stichwortart art) const {
    // Every kind other than Indikation maps to List2.
    return art == Stichwortart::Indikation ? List1 : List2;
}

std::optional<Stichwortart> Form7::artVon(QObject* steuer) const {
    // The viewport is checked too, because a list's mouse events arrive at its viewport. Text1,
    // Command1 and the window itself give nullopt, so F2 and Enter do nothing there.
    if (steuer == List1 || steuer == List1->viewport()) return Stichwortart::Indikation;
    if (steuer == List2 || steuer == List2->viewport()) return Stichwortart::Symptom;
    return std::nullopt;
}

void Form7::LISTE2_FARBEN() {
    platform::setFieldColors(List2, kHellgrau, kSchwarz);
}

void Form7::listenZeigen(bool sichtbar) {
    List1->setVisible(sichtbar);
    List2->setVisible(sichtbar);
}

void Form7::suchfeldLeeren() {
    Text1->clear();
}

void Form7::SYMPTOMFENSTER_ZEIGEN() {
    // Returns early when already visible, so Text1 is only emptied when the window is first shown.
    if (isVisible()) return;
    show();
    suchfeldLeeren();
}

void Form7::layoutSteuerelemente() {
    const QSizeF innen = platform::windowSizeTwips(this);
    const double sx = innen.width() / kEntwurfBreite;
    // Example: an inside of 16830 by 8370 gives sx 2 and sy 1. Text1 is then placed at 480,3930,
    // with width 8340 and height 330.
    const double sy = innen.height() / kEntwurfHoehe;
    const std::pair<QWidget*, Platz> plaetze[] = {
        {List1, kList1}, {Text1, kText1}, {Command1, kCommand1}, {List2, kList2}};
    for (const auto& [w, platz] : plaetze)
        platform::placeTwips(w, platz.left * sx, platz.top * sy, platz.width * sx,
                             platz.height * sy);
}

void Form7::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Controls are placed before groesseGeaendert runs, so they already match the new size when
    // the change is reported.
    layoutSteuerelemente();
    groesseGeaendert();
}

void Form7::groessenRegel() {
    using F = layout::Fenster;
    // The layout's minimum, user size and bold step; then the search screen takes this
    // window's top and height.
    if (dienste.fensterlayout().GROESSEN_REGEL(F::Symptomlisten)) {
        // When the layout's rule returns true, the lists are disabled and the search screen does
        // not follow this window.
        listenSperren();
        return;
    }
    layout::ui::FensterAdapter& f = dienste.fenster();
    f.setTop(F::Suchmaske, f.top(F::Symptomlisten));
    f.setHoehe(F::Suchmaske, f.hoehe(F::Symptomlisten));
}

void Form7::listenSperren() {
    for (Stichwortliste* l : {List1, List2}) {
        // Only lists that are still enabled are disabled and recorded. A list disabled elsewhere
        // is therefore not enabled by listenFreigeben, and a second call adds no duplicates.
        if (!l->isEnabled()) continue;
        l->setEnabled(false);
        gesperrt_.push_back(l);
    }
}

void Form7::listenFreigeben() {
    // gesperrt_ is emptied before the lists are enabled, so a repaint during enabling finds
    // nothing left to release.
    const std::vector<Stichwortliste*> listen = std::exchange(gesperrt_, {});
    for (Stichwortliste* l : listen)
        l->setEnabled(true);
}

void Form7::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Every repaint releases the lists; when gesperrt_ is empty this does nothing.
    listenFreigeben();
}

void Form7::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // This handler only sees releases over the window's own area; releases over a control go to
    // that control.
    listenFreigeben();
    // A click on the window's free area hides the popup.
    if (event->button() == Qt::LeftButton && popup.isVisible()) popup.hide();
}

void Form7::tasteUnten(QObject* watched, const QKeyEvent& key, bool& schlucken) {
    // Preset to swallow, so every handled key stops here. F2 and Enter are swallowed even where
    // artVon finds no list.
    schlucken = true;
    const std::optional<Stichwortart> art = artVon(watched);
    switch (key.key()) {
    case Qt::Key_Escape:
        listen_.taste(ListenTaste::Esc);
        break;
    case Qt::Key_Delete:
        listen_.taste(ListenTaste::Entf);
        break;
    case Qt::Key_Alt:
        // Alt is only swallowed, and sent as StrgAlt, while Ctrl is held; a plain Alt passes on.
        schlucken = key.modifiers().testFlag(Qt::ControlModifier);
        if (schlucken) listen_.taste(ListenTaste::StrgAlt);
        break;
    case Qt::Key_F1:
        dienste.hilfeZeigen();
        break;
    case Qt::Key_F3:
        dienste.fensterlayout().TASTE_F3(layout::Fenster::Symptomlisten);
        break;
    case Qt::Key_F2:
        if (art) listen_.kopieren(*art);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter never reaches a control (no beep); in a list it takes the entry over.
        if (art) listen_.uebernehmen(*art);
        break;
    default:
        schlucken = false; // other keys leave the abort flag as it is
        break;
    }
}

bool Form7::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // The keys of the window are handled where they arrive and go no further, so a key
        // a control does not take is not seen twice.
        bool schlucken = false;
        tasteUnten(watched, *static_cast<QKeyEvent*>(event), schlucken);
        if (schlucken) return true;
        break;
    }
    case QEvent::MouseMove:
        if (watched == Text1) {
            // Over Text1, the list that currently has the focus is reported, or nullopt when the
            // focus is elsewhere.
            const std::optional<Stichwortart> fokus = artVon(focusWidget());
            listen_.text1Maus(fokus);
        } else if (const auto art = artVon(watched)) {
            listen_.listeMaus(*art);
        }
        break;
    case QEvent::MouseButtonPress:
    // A double click is included, so the second press of a quick right double click also opens the
    // popup instead of reaching the list.
    case QEvent::MouseButtonDblClick:
        // The right button over List2 opens the popup for the current entry and leaves the
        // current entry where it is.
        if (watched == List2->viewport() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            listen_.popupOeffnen();
            return true;
        }
        break;
    default:
        break;
    }
    // Events not swallowed above go on to their target as usual.
    return QWidget::eventFilter(watched, event);
}

void Form7::listeFuellen(Stichwortart art, std::vector<std::string> stichworte) {
    // The vector is taken by value and sorted in list order. An empty vector leaves the list
    // empty.
    store::listenSortieren(stichworte);
    QListWidget* l = liste(art);
    // Signals are blocked, so clearing and refilling the list fires no currentItemChanged and
    // therefore no listeKlick. Painting is also paused while the list fills.
    const QSignalBlocker sperre(l);
    l->setUpdatesEnabled(false);
    l->clear();
    for (const std::string& s : stichworte) {
        auto* item = new QListWidgetItem(platform::fromCp1252(s));
        item->setData(Qt::UserRole, QByteArray(s.data(), static_cast<qsizetype>(s.size())));
        // Every new entry gets an unchecked check box and carries its keyword's raw bytes.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        l->addItem(item);
    }
    l->setUpdatesEnabled(true);
}

void Form7::repertorisationGrau() {
    listen_.neuGeladen();
}

std::vector<std::string> Form7::markierte(Stichwortart art) const {
    std::vector<std::string> m;
    const QListWidget* l = liste(art);
    for (int i = 0; i < l->count(); ++i) {
        const QListWidgetItem* item = l->item(i);
        // Only fully checked entries count, in list order.
        if (item->checkState() == Qt::Checked) m.push_back(stichwortVon(item));
    }
    return m;
}

std::string Form7::aktuellerEintrag(Stichwortart art) const {
    const QListWidgetItem* item = liste(art)->currentItem();
    // With no current entry, the result is an empty string.
    return item ? stichwortVon(item) : std::string();
}

void Form7::markierungenLoeschen(Stichwortart art) {
    QListWidget* l = liste(art);
    for (int i = 0; i < l->count(); ++i) {
        QListWidgetItem* item = l->item(i);
        // Clears any state other than Unchecked, including partly checked, and leaves entries that
        // are already clear untouched.
        if (item->checkState() != Qt::Unchecked) item->setCheckState(Qt::Unchecked);
    }
}

std::string Form7::text1() const {
    // Text1 holds Qt text, but callers exchange CP1252 bytes, so the text is converted in both
    // directions.
    return platform::toCp1252(Text1->text());
}

void Form7::setText1(const std::string& text) {
    Text1->setText(platform::fromCp1252(text));
}

void Form7::setText1Hinweis(const std::string& text) {
    Text1->setToolTip(platform::fromCp1252(text));
}

void Form7::zwischenablage(const std::string& text) {
    platform::putClipboardText(platform::fromCp1252(text));
}

bool Form7::popupSichtbar() const {
    return popup.isVisible();
}

void Form7::popupText(const std::string& text, bool zeigen) {
    // The text is always set. The popup is only shown and raised when zeigen is true, and the
    // focus then goes back to List2 so keys keep reaching the list.
    popup.setText(text);
    if (!zeigen) return;
    popup.show();
    popup.raise();
    List2->setFocus();
}

} // namespace velorin::search::ui

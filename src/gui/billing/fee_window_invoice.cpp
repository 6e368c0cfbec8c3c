// The fee window's invoice side: the invoice list List2 and its transfer switch, the date
// block and the treatment date, the invoice date Text6, the date into the head, the invoice
// number window, and booking or leaving without a booking.
#include "billing/invoice_booking.hpp"
#include "billing/invoice_lines.hpp"
#include "gui/billing/billing_surroundings.hpp"
#include "gui/billing/fee_window.hpp"
#include "gui/common/window_services.hpp"
#include "patients/patient_index.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/key_control.hpp"
#include "platform/key_preview.hpp"
#include "platform/label.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "settings/settings.hpp"
#include "store/colours.hpp"
#include "store/database.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <optional>

namespace velorin::billing::ui {

namespace {

using store::kDunkelblau;
using store::kPetrol;
using store::kRot;
using store::kWeiss;

// The marked line of a list: its index, or none.
std::optional<int> markiert(const QListWidget* liste) {
    // A current row whose item is not selected counts as unmarked, so e.g. after eintragLoeschen
    // clears the current row nothing is marked.
    const int zeile = liste->currentRow();
    if (zeile < 0 || !liste->currentItem()->isSelected()) return std::nullopt;
    return zeile;
}

// What booking and cancelling need of the fee window.
class Form10Buchung : public billing::BuchungsFenster {
  public:
    Form10Buchung(Form10& f, RechnungsUmfeld& umfeld) : f(f), umfeld(umfeld) {}

    std::vector<std::string> rechnungsZeilen() const override { return f.rechnungsZeilen(); }
    std::string kopf() const override { return f.RichTextBox1->text(); }
    // The head box takes the focus before its text is replaced.
    void setKopf(const std::string& text) override {
        f.RichTextBox1->setFocus();
        f.RichTextBox1->setText(text);
    }
    // The invoice date as Text6 shows it, converted to Windows-1252.
    std::string rechnungsDatum() const override { return platform::toCp1252(f.Text[6]->text()); }
    bool rechnungsDatumGesetzt() const override { return f.rechnungsDatumGesetzt(); }
    void setRechnungsDatum(const std::string& text) override {
        f.Text[6]->setText(platform::fromCp1252(text));
    }
    void verbergen() override {
        // The invoice number window is hidden before the fee window.
        umfeld.rechnungsnummernVerbergen();
        f.hide();
    }
    // Uses its own busy pointer, separate from Form10's counted one.
    void setBusy(bool an) override { zeiger_.setBusy(an); }

  private:
    Form10& f;
    RechnungsUmfeld& umfeld;
    platform::QtBusyPointer zeiger_{false};
};

} // namespace

void Form10::rechnungVerbinden() {
    const auto klick = [this](QObject* quelle, auto f) {
        connect(static_cast<platform::ThreeDControl*>(quelle), &platform::ThreeDControl::clicked,
                this, f);
    };
    auto* list1 = static_cast<platform::KeyControl<QListWidget>*>(List[1]);
    list1->onKeyDown = [this](int& code, int) {
        // Enter transfers the marked row; with none marked, -1 is passed and uebertragen ignores
        // it.
        if (code == platform::kKeyReturn) uebertragen(markiert(List[1]).value_or(-1));
    };
    list1->onKeyPress = ohneEnter;
    // The line double-clicked, though its first click has marked the first fee of its number.
    connect(List[1], &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { uebertragen(List[1]->row(item)); });

    auto* list2 = static_cast<platform::KeyControl<QListWidget>*>(List[2]);
    list2->onKeyPress = ohneEnter;
    // The viewport filter handles double clicks and releases on List2 for the empty-list cases in
    // eventFilter.
    list2->viewport()->installEventFilter(this);
    connect(List[2], &QListWidget::itemDoubleClicked, this, [this] { eintragLoeschen(); });
    klick(SSCommand[5], [this] {
        // With nothing marked the button does nothing, not even the empty-list warning that a
        // double click gives.
        if (!markiert(List[2])) return;
        platform::QtBusyPointer zeiger;
        eintragLoeschen();
    });
    klick(SSCommand[9], [this] { listeLoeschen(); });
    klick(SSPanel[1], [this] { schalter(); });
    // A change of day, month or year rebuilds the treatment date in Text4.
    for (int n : {3, 4, 5})
        connect(List[static_cast<std::size_t>(n)], &QListWidget::currentRowChanged, this,
                [this] { DATUMLIST(); });
    klick(SSPanel[4], [this] { datumUebertragen(); });

    auto* text4 = static_cast<platform::KeyControl<QLineEdit>*>(Text[4]);
    // Comma becomes point and Return is dropped in the treatment date.
    text4->onKeyPress = [](int& ascii) {
        if (ascii == ',') ascii = '.';
        if (ascii == platform::kKeyReturn) ascii = 0;
    };
    text4->installEventFilter(this);
    auto* text6 = static_cast<platform::KeyControl<QLineEdit>*>(Text[6]);
    text6->onKeyPress = [](int& ascii) {
        if (ascii == ',') ascii = '.';
        // A typed letter o in the invoice date is taken as zero.
        if (ascii == 'o' || ascii == 'O') ascii = '0';
    };
    text6->installEventFilter(this);
    // What the user types, pastes or cuts there; the window's own normalisation is no edit.
    connect(text6, &QLineEdit::textEdited, this, [this] { rechnungsDatumGesetzt_ = true; });
    klick(SSPanel[11], [this] { datumInKopf(); });
    klick(SSPanel[14], [this] { rechnungsNr(); });
    klick(SSPanel[6], [this] { neueRechnung(); });
    klick(SSPanel[5], [this] { abbrechen(); });

    using F = Hinweisform;
    const auto fest = [](const char* text) { return [text] { return std::string(text); }; };
    const auto leer = [](QListWidget* l) { return l->count() == 0; };
    // List2's hint is computed at each move from both lists' emptiness and the switch.
    hinweis(List[2]->viewport(), F::ZustandLoeschend, [this, leer] {
        return list2Hinweis(leer(List[2]), leer(List[1]), p.abrechnung.UBN == 1);
    });
    hinweis(List[3]->viewport(), F::Fest, fest(kHinweisTag));
    hinweis(List[4]->viewport(), F::Fest, fest(kHinweisMonat));
    hinweis(List[5]->viewport(), F::Fest, fest(kHinweisJahr));
    hinweis(Text[4], F::Zustand,
            [this] { return text4Hinweis(platform::toCp1252(Text[4]->text())); });
    hinweis(Text[6], F::Zustand,
            [this] { return text6Hinweis(platform::toCp1252(Text[6]->text())); });
    hinweis(SSPanel[1], F::Fest, fest(kHinweisSchalter));
    hinweis(SSPanel[4], F::Zustand, [this, leer] {
        return panel4Hinweis(platform::toCp1252(Text[4]->text()), leer(List[2]));
    });
    hinweis(SSPanel[11], F::Zustand,
            [this] { return panel11Hinweis(platform::toCp1252(Text[6]->text())); });
    hinweis(SSCommand[5], F::Zustand, [this, leer] {
        return command5Hinweis(leer(List[2]), leer(List[1]), markiert(List[2]).has_value());
    });
    hinweis(SSCommand[9], F::Zustand, [this, leer] { return command9Hinweis(leer(List[2])); });
    hinweis(SSPanel[6], F::Fest, fest(kHinweisNeueRech));
    hinweis(SSPanel[5], F::Fest, fest(kHinweisAbbrechen));
    hinweis(SSPanel[14], F::Fest, fest(kHinweisRechnungsNr));
}

std::vector<std::string> Form10::rechnungsZeilen() const {
    std::vector<std::string> zeilen;
    for (int i = 0; i < List[2]->count(); ++i)
        zeilen.push_back(platform::toCp1252(List[2]->item(i)->text()));
    return zeilen;
}

void Form10::uebertragen(int zeile) {
    // The row is checked against the fee lines the billing state holds, not against List1's count.
    if (zeile < 0 || zeile >= static_cast<int>(p.abrechnung.liste.size())) return;
    const std::string gewaehlt = p.abrechnung.liste[static_cast<std::size_t>(zeile)];
    // The fee table moves to the first fee of that number (and yields once) whatever the
    // switch says.
    gebuehren().listenKlick(zeile);
    // A green switch (UBN 1) appends the fee line; a red one warns and beeps.
    if (p.abrechnung.UBN == 1) {
        List[2]->addItem(platform::fromCp1252(gewaehlt));
    } else {
        warnen(kRoterSchalter);
        p.common.sound->beep();
    }
}

void Form10::eintragLoeschen() {
    // An empty list warns and beeps; otherwise only a marked line is removed.
    if (List[2]->count() == 0) {
        warnen(kNichtLoeschbar);
        p.common.sound->beep();
        return;
    }
    // takeItem hands the item over, so it is deleted here.
    if (const std::optional<int> zeile = markiert(List[2])) delete List[2]->takeItem(*zeile);
    // Clears the current row so nothing stays marked after a removal.
    List[2]->setCurrentRow(-1);
}

void Form10::listeLoeschen() {
    // Clears only when the list has lines.
    if (List[2]->count() > 0) List[2]->clear();
}

void Form10::schalter() {
    // Ignored while busy; the cancel flag is reset before the switch is flipped.
    if (p.common.beschaeftigt()) return;
    dienste.abbruchSetzen(0);
    p.befehle.schalterUmlegen();
    schalterZeigen();
}

void Form10::schalterZeigen() {
    // Green is petrol with white text and sunk, red is raised with dark blue text.
    const bool gruen = p.abrechnung.UBN == 1;
    SSPanel[1]->setBackColor(gruen ? kPetrol : kRot);
    SSPanel[1]->setForeColor(gruen ? kWeiss : kDunkelblau);
    SSPanel[1]->setBevelOuter(gruen ? platform::kBevelInset : platform::kBevelRaised);
}

void Form10::DATUMLIST() {
    // A year list with no current row passes an empty year text; day and month pass their rows, -1
    // when none.
    const QListWidgetItem* jahr = List[5]->currentRow() < 0 ? nullptr : List[5]->currentItem();
    Text[4]->setText(platform::fromCp1252(
        p.befehle.datumWaehlen(List[3]->currentRow(), List[4]->currentRow(),
                               jahr ? platform::toCp1252(jahr->text()) : std::string())));
}

void Form10::jahreZeigen() {
    QListWidget* liste = List[5];
    const std::vector<std::string> jahre = jahresListe(p.common.clock->today().year);
    // The list is kept when its length and first year match; e.g. a new year on the clock changes
    // the first entry and forces a rebuild.
    if (liste->count() == static_cast<int>(jahre.size()) &&
        platform::toCp1252(liste->item(0)->text()) == jahre.front())
        return;
    // A new year on the clock: the list moves on, keeping the year chosen where it still
    // stands; the date built from the block stays as it was.
    const QString gewaehlt = liste->currentRow() < 0 ? QString() : liste->currentItem()->text();
    // Blocking signals keeps currentRowChanged from running DATUMLIST while the list is cleared
    // and refilled.
    const QSignalBlocker still(liste);
    liste->clear();
    for (const std::string& j : jahre)
        liste->addItem(platform::fromCp1252(j));
    const QList<QListWidgetItem*> wieder = liste->findItems(gewaehlt, Qt::MatchExactly);
    // The chosen year is marked again if it is still in the list, otherwise no year is marked.
    liste->setCurrentRow(gewaehlt.isEmpty() || wieder.isEmpty() ? -1 : liste->row(wieder[0]));
}

void Form10::datumUebertragen() {
    const std::optional<int> zeile = markiert(List[2]);
    // A remark line gets a warning and no date.
    if (zeile && bemerkungsZeile(platform::toCp1252(List[2]->item(*zeile)->text()))) {
        SSPanel[4]->setBevelOuter(platform::kBevelRaised);
        dienste.meldung(kKeinDatumFuerZusatz, store::kStyleWarning);
        return;
    }
    if (p.common.beschaeftigt()) {
        p.common.sound->beep();
        SSPanel[4]->setBevelOuter(platform::kBevelRaised);
        return;
    }
    bool unlesbar = false;
    {
        // The hold and busy pointer end with this block, before any message is shown.
        const store::BusyHold busy = dienste.halten();
        platform::QtBusyPointer zeiger;
        std::optional<std::string> text;
        // No marked line passes no text, and then only Text4 is rewritten.
        if (zeile) text = platform::toCp1252(List[2]->item(*zeile)->text());
        const Behandlungsdatum e =
            p.befehle.behandlungsdatum(platform::toCp1252(Text[4]->text()), text);
        Text[4]->setText(platform::fromCp1252(e.text4));
        // The marked line is replaced only when the rule returns a new text for it.
        if (e.zeile) List[2]->item(*zeile)->setText(platform::fromCp1252(*e.zeile));
        unlesbar = e.unlesbar;
    }
    SSPanel[4]->setBevelOuter(platform::kBevelRaised);
    if (unlesbar) dienste.meldung(kBehandlungsdatumUnlesbar, store::kStyleWarning);
}

void Form10::rechnungsDatumRegel() {
    // Text6 is replaced by the normalised date the commands return.
    Text[6]->setText(
        platform::fromCp1252(p.befehle.rechnungsdatum(platform::toCp1252(Text[6]->text()))));
}

void Form10::datumInKopf() {
    // Ignored while busy.
    if (p.common.beschaeftigt()) return;
    {
        const store::BusyHold busy = dienste.halten();
        rechnungsDatumRegel();
        const std::string datum = platform::toCp1252(Text[6]->text());
        // An empty date after normalisation leaves the head untouched; otherwise kDatumLaenge
        // characters at kDatumImKopf are overwritten.
        if (!datum.empty()) {
            RichTextBox1->setFocus();
            RichTextBox1->select(kDatumImKopf, kDatumLaenge);
            RichTextBox1->setSelText(datum);
        }
    }
    // The focus returns to Text6 after the hold has ended.
    Text[6]->setFocus();
}

template <class Schritt> void Form10::buchung(Schritt schritt) {
    // Each step builds the adapter and the booking afresh, on the patient card the surroundings
    // give.
    Form10Buchung fenster(*this, umfeld);
    Rechnungsbuchung b = p.befehle.buchung(fenster, umfeld.buchungsKarte());
    schritt(b);
}

void Form10::neueRechnung() {
    buchung([](Rechnungsbuchung& b) { b.neueRechnung(); });
}

void Form10::ergaenzen() {
    buchung([](Rechnungsbuchung& b) { b.ergaenzen(); });
}

void Form10::abbrechen() {
    buchung([](Rechnungsbuchung& b) { b.abbrechen(); });
}

void Form10::rechnungsNr() {
    umfeld.rechnungsnummernOeffnen();
}

} // namespace velorin::billing::ui

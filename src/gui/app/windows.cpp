#include "gui/app/windows.hpp"

#include "app/main_menu.hpp"
#include "app/patient_lookups.hpp"
#include "app/program.hpp"
#include "app/startup.hpp"
#include "app/switching.hpp"
#include "gui/app/extension_command.hpp"
#include "gui/app/main_window.hpp"
#include "gui/app/patient_prescription.hpp"
#include "gui/app/program_step_runner.hpp"
#include "gui/app/setup_tabs.hpp"
#include "gui/app/start_window.hpp"
#include "gui/billing/fee_window.hpp"
#include "gui/billing/invoice_number_window.hpp"
#include "gui/billing/reminder_window.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_page2_window.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "gui/common/work_window.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/maintenance/convert_window.hpp"
#include "gui/maintenance/update_step_runner.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "gui/patients/patient_photo_window.hpp"
#include "gui/print/printer_choice_window.hpp"
#include "gui/recipe/alcohol_mixer_window.hpp"
#include "gui/recipe/recipe_list_window.hpp"
#include "gui/search/keyword_popup_window.hpp"
#include "gui/search/search_window.hpp"
#include "gui/search/symptom_lists_window.hpp"
#include "gui/texts/help_text_window.hpp"
#include "gui/texts/statistics_window.hpp"
#include "gui/texts/text_editor_window.hpp"
#include "layout/window_layout.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "platform/qt_printer_service.hpp"
#include "print/print_run.hpp"
#include "recipe/recipe_list.hpp"
#include "search/keyword_files.hpp"

#include <QPrintDialog>
#include <QPrinter>

#include <optional>

namespace velorin::app::ui {

namespace {

// The state the help window and the text editors work on.
texts::ui::TextfensterZustand textfenster(Program& p) {
    return {p.common, p.db, p.options, p.texte};
}

// A text editor of the kind, with the printer choice's common dialog.
std::unique_ptr<texts::ui::Texteditorfenster> texteditor(Program& p, gui::Fensterdienste& dienste,
                                                         print::ui::Form11& druckerwahl,
                                                         texts::EditorArt art) {
    return std::make_unique<texts::ui::Texteditorfenster>(
        textfenster(p), dienste, druckerwahl.CommonDialog1, druckerwahl.commonDialogAnzeige(), art);
}

// The record store on the card windows, made at each use once the program is joined to them.
std::function<store::RecordStore()> satzquelle(const std::unique_ptr<Verbund>& verbund) {
    return [&verbund] { return verbund->records(); };
}

// The program state the card windows (Form2, Form3, Form4, Form18) work on.
cards::ui::Kartendaten kartendaten(Program& p, const std::unique_ptr<Verbund>& verbund) {
    return {{p.common, p.db, p.options, p.search, satzquelle(verbund)}, p.karte, p.rezept};
}

// The windows hidden where shown, in this order.
void ausblenden(std::initializer_list<QWidget*> fenster) {
    for (QWidget* w : fenster)
        if (w->isVisible()) w->hide();
}

} // namespace

void Windows::listenfensterVerbergen() {
    LISTENFENSTER_AUS();
}

void Windows::symptomfensterHeben() {
    suchSchrittAusfuehrer_->form7Zeigen();
}

void Windows::karteiVerbergen() {
    ausblenden({form10_.get(), form9_.get()});
}

bool Windows::fensterSichtbar(cards::Fenster fenster) const {
    return kartenNachbar(fenster)->isVisible();
}

void Windows::fensterVerbergen(cards::Fenster fenster) {
    kartenNachbar(fenster)->hide();
}

void Windows::fensterZeigen(cards::Fenster fenster, bool aktivieren) {
    gui::vorholen(*kartenNachbar(fenster), aktivieren);
}

void Windows::satzWechseln(SwitchCaller caller) {
    Switching(*verbund_, schaltFenster()).satzWechsel(caller);
}

bool Windows::nachschlagen(std::int16_t art, const std::string& markiert,
                           const std::string& leerMeldung,
                           const std::string& nichtGefundenMeldung) {
    return Switching(*verbund_, schaltFenster())
        .vollinfo(art, markiert, leerMeldung, nichtGefundenMeldung);
}

void Windows::nachschlagenZurueck() {
    Switching(*verbund_, schaltFenster()).vollinfoZurueck();
}

bool Windows::suchArtWaehlen(std::int16_t kind) {
    return Switching(*verbund_, schaltFenster()).suchArtWaehlen(kind);
}

void Windows::satzWechsel() {
    Switching(*verbund_, schaltFenster()).satzWechsel();
}

bool Windows::patientenRezept(search::KartenSeite seite) {
    return app::ui::patientenRezept(
        verbund_->records(), p.options, *druck_, *editorInhalte_, p.kartei, *form9_,
        seite == search::KartenSeite::Form3 ? store::FocusPage::Page1 : store::FocusPage::Page2);
}

void Windows::merklisteZeigen() {
    MERKLISTE_ZEIGEN();
}

bool Windows::karteSichtbar(cards::Karte karte) const {
    return kartenSchrittAusfuehrer_->karteSichtbar(karte);
}

void Windows::karteAktivieren(cards::Karte karte) {
    kartenSchrittAusfuehrer_->karteAktivieren(karte);
}

void Windows::kartenblasenVerbergen() {
    kartenSchrittAusfuehrer_->kartenblasenVerbergen();
}

void Windows::krankheitsfotoVerbergen() {
    kartenSchrittAusfuehrer_->krankheitsfotoVerbergen();
}

void Windows::pickerEintragLeeren() {
    kartenSchrittAusfuehrer_->pickerEintragLeeren();
}

Windows::Windows(Program& program, store::Launcher& launcher)
    : p(program), fenster_(std::make_unique<layout::ui::FensterAdapter>()),
      kartenSchrittAusfuehrer_(
          std::make_unique<cards::ui::KartenSchrittAusfuehrer>(program.db, *this)),
      updateSchrittAusfuehrer_(std::make_unique<maintenance::ui::UpdateSchrittAusfuehrer>()),
      rechnungsSchrittAusfuehrer_(std::make_unique<billing::ui::RechnungsSchrittAusfuehrer>()),
      programmSchrittAusfuehrer_(std::make_unique<ProgrammSchrittAusfuehrer>(
          ProgrammSchrittAusfuehrer::Zustand{program.options, program.search,
                                             program.PROGRAMM_TITEL},
          *this)),
      suchSchrittAusfuehrer_(std::make_unique<search::ui::SuchSchrittAusfuehrer>(*this)),
      form23_(std::make_unique<Form23>()),
      form2_(std::make_unique<cards::ui::Form2>(kartendaten(program, verbund_), *this,
                                                *kartenSchrittAusfuehrer_, *this)),
      karten_(std::make_unique<cards::ui::RecordCards>(
          kartendaten(program, verbund_),
          cards::ui::RecordCards::Zustand{program.layout, program.masken, program.PROGRAMM_TITEL},
          *this, *kartenSchrittAusfuehrer_, *programmSchrittAusfuehrer_, *this)),
      form22_(std::make_unique<search::ui::Form22>(*this)),
      form5_(std::make_unique<search::ui::Form5>(
          search::ui::Form5Zustand{program.search, program.options, program.common, program.rezept,
                                   satzquelle(verbund_)},
          *this,
          search::ui::Form5Schritte{*kartenSchrittAusfuehrer_, *this, *programmSchrittAusfuehrer_,
                                    *suchSchrittAusfuehrer_})),
      form7_(std::make_unique<search::ui::Form7>(
          search::ui::Form7Zustand{program.common, program.search, program.db, program.options},
          *this, *form22_, *form5_)),
      form6_(std::make_unique<recipe::ui::Form6>(
          recipe::ui::Form6Zustand{program.rezept, program.search, program.workLines,
                                   program.options, program.common, program.db,
                                   satzquelle(verbund_), program.PROGRAMM_TITEL},
          *this, *kartenSchrittAusfuehrer_, *this)),
      form11_(std::make_unique<print::ui::Form11>(program.options, *this)),
      form8_(std::make_unique<recipe::ui::Form8>(program.common, *this, *this)),
      form12_(std::make_unique<texts::ui::Form12>(textfenster(program), *this)),
      form13_(texteditor(program, *this, *form11_, texts::EditorArt::Briefkopf)),
      form16_(texteditor(program, *this, *form11_, texts::EditorArt::Rezeptkopf)),
      form17_(texteditor(program, *this, *form11_, texts::EditorArt::Serienbrief)),
      editorInhalte_(std::make_unique<texts::ui::EditorInhalte>(*form13_, *form16_, *form17_)),
      form18_(std::make_unique<cards::ui::Form18>(kartendaten(program, verbund_), program.masken,
                                                  program.PROGRAMM_TITEL, *this,
                                                  *kartenSchrittAusfuehrer_, *this)),
      form19_(std::make_unique<maintenance::ui::Form19>(
          maintenance::ui::Form19::Zustand{program.common, program.db, program.updStatus,
                                           program.wartung, program.options},
          *this, *updateSchrittAusfuehrer_, *this)),
      form9_(std::make_unique<patients::ui::Form9>(
          patients::ui::Form9::Zustand{program.common, program.db, program.options, program.kartei,
                                       program.layout, program.abrechnung, program.texte,
                                       program.PROGRAMM_TITEL},
          *this, *this)),
      form15_(std::make_unique<texts::ui::Form15>(program.common, program.kartei.Data1,
                                                  program.options, program.texte, *this)),
      form10_(std::make_unique<billing::ui::Form10>(
          billing::ui::Form10::Zustand{program.common, program.db, program.options, program.kartei,
                                       program.abrechnung},
          *this, *this)),
      form14_(std::make_unique<billing::ui::Form14>(
          billing::ui::Form14::Zustand{program.common, program.kartei, program.options,
                                       program.abrechnung, program.texte},
          *this)),
      form20_(std::make_unique<billing::ui::Form20>(
          billing::ui::Form20::Zustand{program.common, program.db, program.options,
                                       program.abrechnung},
          *this, *this)),
      drucker_(std::make_unique<platform::QtPrinterService>()),
      busyPointer_(std::make_unique<platform::QtBusyPointer>(false)),
      druck_(std::make_unique<print::Druck>(program.common, *drucker_, *form11_, *busyPointer_)),
      verbund_(std::make_unique<Verbund>(
          Verbund{program, {*karten_, *form2_, *form6_, *form7_, *form12_}})),
      form1_(std::make_unique<Form1>(*verbund_,
                                     Hauptfensterschritte{*this, *this, *programmSchrittAusfuehrer_,
                                                          schaltFenster(),
                                                          *programmSchrittAusfuehrer_},
                                     launcher)) {
    namenOrdnen();
    verbinden();
    druckVerbinden();
}

void Windows::namenOrdnen() {
    nachName_ = {nullptr,           form1_.get(),      form2_.get(),  &karten_->form3(),
                 &karten_->form4(), form5_.get(),      form6_.get(),  form7_.get(),
                 form8_.get(),      form9_.get(),      form10_.get(), form11_.get(),
                 form12_.get(),     form13_.get(),     form14_.get(), form15_.get(),
                 form16_.get(),     form17_.get(),     form18_.get(), form19_.get(),
                 form20_.get(),     &form9_->form21(), form22_.get()};
}

void Windows::verbinden() {
    kartenSchrittAusfuehrer_->verbinden(*form2_, *karten_, *form18_);
    updateSchrittAusfuehrer_->verbinden(*form19_);
    rechnungsSchrittAusfuehrer_->verbinden(*form10_, *form20_);
    // The search screen and the symptom lists beside it: docked, marks and term boxes.
    suchSchrittAusfuehrer_->verbinden(*form5_, *form7_, *form22_);
    form5_->setMarkierteListen(&form7_->listen());
    // The record store fills the card pages and the disease card; a search run shows its hits
    // on the pages.
    karten_->setKrankheitskarte(form18_.get());
    form5_->setKarte(karten_.get());
    form6_->setKarte(karten_.get(), karten_.get(), kartenSchrittAusfuehrer_.get());
}

void Windows::druckVerbinden() {
    // A choice confirmed on the PDF row sends the output into that file, else to the printer.
    form11_->setPdfZiel([this](std::optional<std::string> datei) {
        druck_->printer.setPdfOutput(std::move(datei));
    });
    // Only a folder a PDF file was written into is where the next file dialog starts, also
    // after a restart: the data folder keeps it.
    form11_->setPdfOrdnerDatei(
        [this] { return QString::fromStdString(p.db.pfad(print::ui::kPdfOrdnerDatei)); });
    druck_->printer.setPdfGeschrieben([this](const std::string& datei) {
        form11_->pdfGeschrieben(QString::fromStdString(datei));
    });
}

Windows::~Windows() = default;

const texts::EditorTexte& Windows::editorTexte() const {
    return *editorInhalte_;
}

SchaltFenster Windows::schaltFenster() {
    return {*kartenSchrittAusfuehrer_, *updateSchrittAusfuehrer_, *programmSchrittAusfuehrer_};
}

search::SuchlaufFenster& Windows::suchmaske() const {
    return *form5_;
}

QWidget* Windows::form(Fenster fenster) const {
    return nachName_[layout::nr(fenster)];
}

QWidget* Windows::kartenNachbar(cards::Fenster fenster) const {
    using K = cards::Fenster;
    switch (fenster) {
    case K::Picker:
        return form(Fenster::Picker);
    case K::KarteSeite1:
        return form(Fenster::KarteSeite1);
    case K::KarteSeite2:
        return form(Fenster::KarteSeite2);
    case K::Suchmaske:
        return form(Fenster::Suchmaske);
    case K::Listenmaske:
        return form(Fenster::Listenmaske);
    case K::Symptomlisten:
        return form(Fenster::Symptomlisten);
    case K::Kartei:
        return form(Fenster::Kartei);
    case K::Gebuehren:
        return form(Fenster::Gebuehren);
    case K::Druckerwahl:
        return form(Fenster::Druckerwahl);
    case K::Krankheitskarte:
        return form(Fenster::Krankheitskarte);
    case K::Stichwortpopup:
        break;
    }
    return form(Fenster::Stichwortpopup);
}

layout::Fensterlayout Windows::fensterlayout() const {
    return {p.layout, *fenster_, p.options, p.common, p.db};
}

void Windows::starten() {
    // The data folder was set when the program object was made on the program's folder.
    FORMEN_LADEN();
    form23_->startbildSetzen(form1_->startbild());
    form23_->show();
    // The designed 6-second timer of the start window has no handler; the wait is the clock's.
    StartUp(*verbund_, *programmSchrittAusfuehrer_, *kartenSchrittAusfuehrer_).startWarten();
    form23_->hide();
    form1_->show();
}

void Windows::FORMEN_LADEN() {
    karten_->hauptfensterLaden(); // the main window's load step takes page 1's font first
    form1_->Form_Load();
    form2_->Form_Load();
    form5_->Form_Load();
    form6_->Form_Load();
    form9_->Form_Load();
    form10_->Form_Load();
    form12_->Form_Load();
    form13_->Form_Load();
    form16_->Form_Load();
    form17_->Form_Load();
}

void Windows::hauptfensterVerbergen() {
    if (form1_->isVisible()) form1_->hide();
}

void Windows::einblenden(QWidget* fenster) {
    if (fenster && !fenster->isVisible()) fenster->show();
}

void Windows::karteiEinblenden() {
    einblenden(form9_.get());
}

void Windows::listenmaskeEinblenden() {
    einblenden(form6_.get());
}

void Windows::listenSchalterAus() {
    form5_->setPanel(5, search::panelFarben(false));
}

void Windows::suchfeldFokus() {
    form5_->text1Fokus();
}

void Windows::setBusy(bool an) {
    busyPointer_->setBusy(an);
}

void Windows::convertOeffnen() {
    if (form1_->isVisible()) form1_->hide();
    form19_->oeffnen();
}

print::CommonDialog& Windows::commonDialog() const {
    return form11_->CommonDialog1;
}

void Windows::alkoholmischerZeigen() {
    form8_->zeigen();
}

void Windows::textfensterZeigen() {
    form12_->anzeigen();
}

void Windows::briefkopfZeigen() {
    form13_->zeigen();
}

void Windows::rezeptkopfZeigen() {
    form16_->zeigen();
}

void Windows::serienbriefZeigen() {
    form17_->zeigen();
}

void Windows::statistikZeigen() {
    form15_->zeigen();
}

void Windows::mahnwesenZeigen() {
    form14_->zeigen();
}

void Windows::hilfeNeuLesen() {
    form12_->HILFE_LESEN();
}

void Windows::hilfeZeigen() {
    form12_->zeigen();
}

void Windows::hilfeLaden(int hilfeNr) {
    p.texte.HILFE_NR = static_cast<std::int16_t>(hilfeNr);
    form12_->HILFE_LESEN();
}

// What the convert-and-update window (Form19) needs of the windows of other folders.
void Windows::programmhilfeLaden() {
    hilfeLaden(1);
}

void Windows::updatehilfeLaden() {
    hilfeLaden(2);
}

bool Windows::satzPanelGedrueckt(SetPanel panel) {
    return Switching(*verbund_, schaltFenster()).panelMouseDown(panel);
}

std::string Windows::satzPanelHinweis(SetPanel panel, const std::string& statuszeile) {
    return Switching(*verbund_, schaltFenster()).panelHoverText(panel, statuszeile);
}

void Windows::satzPanelLosgelassen(SetPanel panel) {
    Switching(*verbund_, schaltFenster()).panelMouseUp(panel);
}

bool Windows::vorDateijobFragen() {
    return verbund_->records().vorVerlassenFragen();
}

void Windows::nachDateijob() {
    app::namenNachDateijob(*verbund_);
}

void Windows::MERKLISTE_ZEIGEN() {
    recipe::Rezeptliste(p.rezept, p.search, p.workLines, p.db, p.options).MERKLISTE_ZEIGEN(*form6_);
}

bool Windows::listenmaskeBearbeiten() {
    return form6_->bearbeiten();
}

void Windows::listenmaskeText1Leeren() {
    form6_->setText1("");
}

void Windows::karteiZeigen() {
    form9_->zeigen();
    if (form1_->isVisible()) form1_->hide();
    p.common.clock->yield();
}

billing::BuchungsKarte& Windows::buchungsKarte() const {
    return form9_->buchungsKarte();
}

void Windows::rechnungErgaenzen() {
    app::ui::rechnungErgaenzen({p.common, p.options, p.kartei}, *form9_, *form10_, *form20_);
}

void Windows::rechnungsnummernOeffnen() {
    rechnungsSchrittAusfuehrer_->rechnungsnummernOeffnen();
}

void Windows::rechnungsnummernVerbergen() {
    rechnungsSchrittAusfuehrer_->rechnungsnummernVerbergen();
}

platform::RichTextField& Windows::rechnungskopf() const {
    return rechnungsSchrittAusfuehrer_->rechnungskopf();
}

// What the patient card index (Form9) needs of the windows of other folders.
void Windows::rechnungOeffnen() {
    form10_->oeffnen();
}

bool Windows::gebuehrenfensterGebaut() const {
    return form10_ != nullptr;
}

void Windows::vollinfoZeigen(std::int16_t kind, const std::string& ladeInfo) {
    KarteiNachschlagen(*verbund_, schaltFenster()).vollinfo(kind, ladeInfo);
}

void Windows::bibliothekBearbeiten(std::int16_t kind) {
    KarteiNachschlagen(*verbund_, schaltFenster()).bearbeiten(kind);
}

void Windows::hauptfensterZeigen() {
    if (!form1_->isVisible()) form1_->show();
    form1_->activateWindow();
    form1_->setFocus();
}

void Windows::LISTENFENSTER_AUS() {
    ausblenden({form22_.get(), form7_.get()});
}

// "&PrintManager": the program takes no result from the dialog.
void Windows::druckerDialog() {
    // The dialog on the printer the prints go to; what the user sets there is the system's.
    QPrinter drucker;
    const std::vector<store::PrinterInfo> liste = drucker_->printers();
    const int aktuell = drucker_->currentPrinter();
    if (aktuell >= 0 && aktuell < static_cast<int>(liste.size()))
        drucker.setPrinterName(QString::fromStdString(liste[aktuell].device));
    QPrintDialog dialog(&drucker, form1_.get());
    dialog.exec();
}

void Windows::suchfensterVerbergen() {
    ausblenden({form22_.get(), form7_.get(), form5_.get()});
}

bool Windows::druckerwahlSichtbar() const {
    return form11_ && form11_->isVisible();
}

void Windows::druckerwahlVerbergen() {
    if (druckerwahlSichtbar()) form11_->hide();
}

void Windows::zurueckZurSuche(const search::PanelFarben& panel5) {
    if (!form7_->isVisible()) form7_->show();
    form5_->setPanel(5, panel5);
    form5_->zeigen();
    form5_->text1Fokus();
}

void Windows::suchfeld1Leeren() {
    form5_->setSuchfeld(1, "");
}

void Windows::seite1FortschrittVerbergen() {
    karten_->fortschrittVerbergen();
}

void Windows::nachArtwechsel() {
    Switching(*verbund_, schaltFenster()).kernSchritte();
}

} // namespace velorin::app::ui

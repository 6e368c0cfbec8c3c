/*
 * Builds every window of the program, together with the command, connection and step objects
 * between them, in one constructor, then links them and runs the start. Construction follows the
 * member order of the class, so a later object may take a reference to an earlier one. The step
 * runners and command objects come before the windows that hold them, form11 before the three text
 * editors that share its dialog, the Verbund after the windows it joins, and the main window last.
 * The windows are then indexed by layout number and linked to their step runners and neighbours.
 * The printer service is wired to the printer choice. starten loads the windows and swaps the
 * start window for the main window.
 */
#include "gui/app/windows.hpp"

#include "app/billing_window_commands.hpp"
#include "app/card_window_commands.hpp"
#include "app/main_menu.hpp"
#include "app/main_window_commands.hpp"
#include "app/maintenance_window_commands.hpp"
#include "app/patient_window_commands.hpp"
#include "app/program.hpp"
#include "app/recipe_window_commands.hpp"
#include "app/search_window_commands.hpp"
#include "app/startup.hpp"
#include "app/text_window_commands.hpp"
#include "gui/app/folder_connections.hpp"
#include "gui/app/main_window.hpp"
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
#include "gui/common/command_lock.hpp"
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
#include "search/keyword_files.hpp"

#include <optional>

namespace velorin::app::ui {

namespace {

// The state the help window and the text editors work on, and their commands.
texts::ui::TextfensterZustand textfenster(const Program& p, Textbefehle& befehle) {
    // Every call builds the same three parts from the program's common state, its options and the
    // one shared Textbefehle, so the help window and all three editors get the same parts.
    return {p.common, p.options, befehle};
}

// A text editor of the kind, with the printer choice's common dialog.
std::unique_ptr<texts::ui::Texteditorfenster> texteditor(const Program& p, Textbefehle& befehle,
                                                         gui::Fensterdienste& dienste,
                                                         print::ui::Form11& druckerwahl,
                                                         texts::EditorArt art) {
    // The editor takes the printer choice's CommonDialog1 and its dialog display, so form11 must
    // exist before any editor is made; the member order of the class ensures this.
    return std::make_unique<texts::ui::Texteditorfenster>(textfenster(p, befehle), dienste,
                                                          druckerwahl.CommonDialog1,
                                                          druckerwahl.commonDialogAnzeige(), art);
}

// The record store on the card windows, made at each use once the program is joined to them.
std::function<store::RecordStore(store::Herkunft)>
satzquelle(const std::unique_ptr<Verbund>& verbund) {
    // The lambda captures the unique_ptr verbund_ itself, not the Verbund, and reads it only when
    // called. Windows built before verbund_ may keep this source, but must not call it until the
    // constructor has made verbund_. Each call asks the Verbund afresh for the record store of the
    // given origin.
    return [&verbund](store::Herkunft herkunft) { return verbund->records(herkunft); };
}

// The program state the card windows (Form2, Form3, Form4, Form18) show, and their commands.
cards::ui::Kartendaten kartendaten(const Program& p, Kartenbefehle& befehle) {
    // This is called once each for Form2, RecordCards and Form18, each time with the same
    // Kartenbefehle, so all card windows send their commands to one object.
    return {{p.common, p.db, p.options, p.search, befehle}, p.karte, p.rezept};
}

} // namespace

// Initializers run in the order the class declares its members, not the order written here. The
// two match, and every reference taken below points to a member declared above it, so reordering
// the members breaks construction. The connection objects and the program step runner take *this
// while most windows are still unbuilt, so they must not reach a window before the constructor
// ends.
Windows::Windows(Program& program, store::Launcher& launcher)
    : p(program), fenster_(std::make_unique<layout::ui::FensterAdapter>()),
      karteibefehle_(std::make_unique<Karteibefehle>(program)),
      abrechnungsbefehle_(std::make_unique<Abrechnungsbefehle>(program)),
      busyPointer_(std::make_unique<platform::QtBusyPointer>(false)),
      kartenAnschluss_(std::make_unique<KartenAnschluss>(
          KartenAnschluss::Zustand{program.common, program.db, program.options, *karteibefehle_,
                                   satzquelle(verbund_)},
          *this)),
      suchumschaltung_(std::make_unique<Suchumschaltung>(*this)),
      rezeptAnschluss_(std::make_unique<RezeptAnschluss>(*this)),
      karteiAnschluss_(std::make_unique<KarteiAnschluss>(*this)),
      konvertierAnschluss_(std::make_unique<KonvertierAnschluss>(*this)),
      suchbefehle_(std::make_unique<Suchbefehle>(program, satzquelle(verbund_))),
      rezeptbefehle_(std::make_unique<Rezeptbefehle>(program, satzquelle(verbund_))),
      textbefehle_(std::make_unique<Textbefehle>(program)),
      wartungsbefehle_(std::make_unique<Wartungsbefehle>(program)),
      kartenSchrittAusfuehrer_(std::make_unique<cards::ui::KartenSchrittAusfuehrer>(
          program.db, *this, *kartenAnschluss_, *busyPointer_)),
      updateSchrittAusfuehrer_(std::make_unique<maintenance::ui::UpdateSchrittAusfuehrer>()),
      rechnungsSchrittAusfuehrer_(std::make_unique<billing::ui::RechnungsSchrittAusfuehrer>()),
      programmSchrittAusfuehrer_(std::make_unique<ProgrammSchrittAusfuehrer>(
          ProgrammSchrittAusfuehrer::Zustand{program.options, program.search,
                                             program.PROGRAMM_TITEL},
          *this)),
      suchSchrittAusfuehrer_(
          std::make_unique<search::ui::SuchSchrittAusfuehrer>(*kartenAnschluss_)),
      form23_(std::make_unique<Form23>()),
      kartenbefehle_(std::make_unique<Kartenbefehle>(program, satzquelle(verbund_))),
      form2_(std::make_unique<cards::ui::Form2>(kartendaten(program, *kartenbefehle_), *this,
                                                *kartenSchrittAusfuehrer_, *kartenAnschluss_)),
      karten_(std::make_unique<cards::ui::RecordCards>(
          kartendaten(program, *kartenbefehle_),
          cards::ui::RecordCards::Zustand{program.masken, program.PROGRAMM_TITEL}, *this,
          *kartenSchrittAusfuehrer_, *programmSchrittAusfuehrer_, *kartenAnschluss_)),
      form22_(std::make_unique<search::ui::Form22>(*this)),
      form5_(std::make_unique<search::ui::Form5>(
          search::ui::Form5Zustand{program.common, *suchbefehle_}, *this,
          search::ui::Form5Schritte{*kartenSchrittAusfuehrer_, *suchumschaltung_,
                                    *programmSchrittAusfuehrer_, *suchSchrittAusfuehrer_})),
      form7_(std::make_unique<search::ui::Form7>(*suchbefehle_, *this, *form22_, *form5_)),
      form6_(std::make_unique<recipe::ui::Form6>(
          recipe::ui::Form6Zustand{program.common, program.db, *rezeptbefehle_}, *this,
          *kartenSchrittAusfuehrer_, *rezeptAnschluss_)),
      form11_(std::make_unique<print::ui::Form11>(program.options, *this)),
      form8_(std::make_unique<recipe::ui::Form8>(program.common, *this, *rezeptAnschluss_)),
      form12_(std::make_unique<texts::ui::Form12>(textfenster(program, *textbefehle_), *this)),
      form13_(texteditor(program, *textbefehle_, *this, *form11_, texts::EditorArt::Briefkopf)),
      form16_(texteditor(program, *textbefehle_, *this, *form11_, texts::EditorArt::Rezeptkopf)),
      form17_(texteditor(program, *textbefehle_, *this, *form11_, texts::EditorArt::Serienbrief)),
      editorInhalte_(std::make_unique<texts::ui::EditorInhalte>(*form13_, *form16_, *form17_)),
      form18_(std::make_unique<cards::ui::Form18>(kartendaten(program, *kartenbefehle_),
                                                  program.masken, program.PROGRAMM_TITEL, *this,
                                                  *kartenSchrittAusfuehrer_, *kartenAnschluss_)),
      form19_(std::make_unique<maintenance::ui::Form19>(
          maintenance::ui::Form19::Zustand{program.common, program.db, program.updStatus,
                                           program.wartung, program.options, *wartungsbefehle_},
          *this, *updateSchrittAusfuehrer_, *konvertierAnschluss_)),
      form9_(std::make_unique<patients::ui::Form9>(
          patients::ui::Form9::Zustand{program.common, program.db, program.options, program.kartei,
                                       program.abrechnung, program.PROGRAMM_TITEL, *karteibefehle_},
          *this, *karteiAnschluss_)),
      form15_(std::make_unique<texts::ui::Form15>(program.common, program.options, *textbefehle_,
                                                  *this)),
      form10_(std::make_unique<billing::ui::Form10>(
          billing::ui::Form10::Zustand{program.common, program.db, program.options, program.kartei,
                                       program.abrechnung, *abrechnungsbefehle_},
          *this, *rechnungsSchrittAusfuehrer_)),
      form14_(std::make_unique<billing::ui::Form14>(
          billing::ui::Form14::Zustand{program.common, program.options, program.abrechnung,
                                       *abrechnungsbefehle_},
          *this)),
      form20_(std::make_unique<billing::ui::Form20>(
          billing::ui::Form20::Zustand{program.common, program.options, program.abrechnung,
                                       *abrechnungsbefehle_},
          *this, *rechnungsSchrittAusfuehrer_)),
      drucker_(std::make_unique<platform::QtPrinterService>()),
      druck_(std::make_unique<print::Druck>(program.common, *drucker_, *form11_, *busyPointer_)),
      verbund_(std::make_unique<Verbund>(
          Verbund{program, {*karten_, *form2_, *form6_, *form7_, *form12_}})),
      hauptfensterbefehle_(std::make_unique<Hauptfensterbefehle>(*verbund_)),
      form1_(std::make_unique<Form1>(
          Form1::Zustand{program.texte, program.PROGRAMM_TITEL}, *hauptfensterbefehle_,
          Hauptfensterschritte{*this, *this, *programmSchrittAusfuehrer_, schaltFenster(),
                               *programmSchrittAusfuehrer_, *suchSchrittAusfuehrer_},
          launcher)) {
    // Linking runs in the body, once every member exists: the name table and the links take
    // addresses of windows made late in the list, such as form18 and form9's Form21.
    namenOrdnen();
    verbinden();
    druckVerbinden();
    // The command lock is made last, after the links, on the common state and this registry.
    befehlssperre_ = std::make_unique<gui::Befehlssperre>(program.common, *this);
}

void Windows::namenOrdnen() {
    // Slot n holds the window that layout::nr maps to n, so this list must follow the Fenster
    // numbering. Slot 0 stays null, Form3 and Form4 come from the record cards, Form21 comes from
    // the patient card index, and the start window has no slot.
    nachName_ = {nullptr,           form1_.get(),      form2_.get(),  &karten_->form3(),
                 &karten_->form4(), form5_.get(),      form6_.get(),  form7_.get(),
                 form8_.get(),      form9_.get(),      form10_.get(), form11_.get(),
                 form12_.get(),     form13_.get(),     form14_.get(), form15_.get(),
                 form16_.get(),     form17_.get(),     form18_.get(), form19_.get(),
                 form20_.get(),     &form9_->form21(), form22_.get()};
}

void Windows::verbinden() {
    // The step runners were made before the windows and took none of them; these calls hand them
    // the windows they drive.
    kartenSchrittAusfuehrer_->verbinden(*form2_, *karten_, *form18_);
    updateSchrittAusfuehrer_->verbinden(*form19_);
    // The invoice step runner also gets the booking card of the patient card index.
    rechnungsSchrittAusfuehrer_->verbinden(*form10_, *form20_, form9_->buchungsKarte());
    // The search screen and the symptom lists beside it: docked, marks and term boxes.
    suchSchrittAusfuehrer_->verbinden(*form5_, *form7_, *form22_);
    // The search screen reads the marked lists held by the symptom list window.
    form5_->setMarkierteListen(&form7_->listen());
    // The record store fills the card pages and the disease card; a search run shows its hits
    // on the pages.
    karten_->setKrankheitskarte(form18_.get());
    form5_->setKarte(karten_.get());
    // The list and recipe screen gets the record cards in two parameters, plus the card step
    // runner.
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
    // After the printer service writes a PDF file, it passes the file's path back to the printer
    // choice, which is how that window learns the folder for the next dialog.
    druck_->printer.setPdfGeschrieben([this](const std::string& datei) {
        form11_->pdfGeschrieben(QString::fromStdString(datei));
    });
}

// This is defined here, not in the header, because the unique_ptr members point to types that are
// only forward-declared there, and their deleters need the complete types. Members are destroyed
// in reverse order: the command lock first, then the main window, and the window adapter last.
Windows::~Windows() = default;

const texts::EditorTexte& Windows::editorTexte() const {
    // EditorInhalte, made on the three text editors, is handed out as the EditorTexte the prints
    // read.
    return *editorInhalte_;
}

SchaltFenster Windows::schaltFenster() {
    // This is called from form1_'s initializer, when all three step runners already exist.
    return {*kartenSchrittAusfuehrer_, *updateSchrittAusfuehrer_, *programmSchrittAusfuehrer_};
}

QWidget* Windows::form(Fenster fenster) const {
    // Looks up the table filled by namenOrdnen; a slot with no window gives null.
    return nachName_[layout::nr(fenster)];
}

layout::Fensterlayout Windows::fensterlayout() const {
    // Builds a fresh value on each call, over the program's layout state, the window adapter,
    // options, common state and database.
    return {p.layout, *fenster_, p.options, p.common, p.db};
}

print::CommonDialog& Windows::commonDialog() const {
    // The dialog values live in the printer choice window; the three editors got this same object
    // when they were made.
    return form11_->CommonDialog1;
}

void Windows::starten() {
    // The data folder was set when the program object was made on the program's folder.
    FORMEN_LADEN();
    // The picture comes from the main window after its load step. If it is null, startbildSetzen
    // keeps the designed picture.
    form23_->startbildSetzen(form1_->startbild());
    form23_->show();
    // The designed 6-second timer of the start window has no handler; the wait is the clock's.
    StartUp(*verbund_, *programmSchrittAusfuehrer_, *kartenSchrittAusfuehrer_).startWarten();
    // The start window is hidden only after StartUp's wait returns, and the main window is shown
    // only after that; the start window stays loaded.
    form23_->hide();
    form1_->show();
}

// The main window loads before the record picker, search, recipe, patient, fee, help and editor
// windows. Windows not listed, such as the disease card, the symptom lists and the printer choice,
// get no load step here.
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

void Windows::hilfeZeigen() {
    form12_->zeigen();
}

void Windows::hauptfensterZeigen() {
    // The window is shown only when hidden, but activated and focused on every call, so a visible
    // main window still gets the focus.
    if (!form1_->isVisible()) form1_->show();
    form1_->activateWindow();
    form1_->setFocus();
}

void Windows::abbruchSetzen(std::int16_t wert) {
    // The value is stored straight into the common state's ESC_ABBRUCH, and nothing else changes.
    p.common.ESC_ABBRUCH = wert;
}

int Windows::meldung(const std::string& text, std::int32_t stil) {
    // Returns whatever MELDUNG_ZEIGEN returns for the text and style, unchanged.
    return p.common.MELDUNG_ZEIGEN(text, stil);
}

store::BusyHold Windows::halten() {
    // Each call makes a new hold on the common state; the header marks the result nodiscard, so
    // callers have to keep it.
    return store::BusyHold(p.common);
}

void Windows::alkoholmischerZeigen() {
    form8_->zeigen();
}

void Windows::textfensterZeigen() {
    // Form12 serves both as the help window and as the text window: hilfeZeigen calls zeigen,
    // while this calls anzeigen.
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

void Windows::convertOeffnen() {
    // The main window is hidden before the convert window opens.
    ausblenden(*form1_);
    form19_->oeffnen();
}

void Windows::karteiZeigen() {
    // The card index is shown before the main window is hidden, and the common clock yields once
    // before the call returns.
    form9_->zeigen();
    ausblenden(*form1_);
    p.common.clock->yield();
}

void Windows::hilfeNeuLesen() {
    form12_->HILFE_LESEN();
}

} // namespace velorin::app::ui

/*
 * Carries out the program's window steps on the windows of the registry w, and reads options,
 * search state and program title through z. Most steps are one forwarding call, so the sequences
 * that call them need no window types of their own. The steps that touch several windows keep a
 * fixed order. Paired steps, such as showing and hiding the setup or the symptom lists, share one
 * window method with a flag.
 */
#include "gui/app/program_step_runner.hpp"

#include "app/family.hpp"
#include "app/setup.hpp"
#include "gui/app/main_window.hpp"
#include "gui/app/setup_tabs.hpp"
#include "gui/app/windows.hpp"
#include "gui/billing/fee_window.hpp"
#include "gui/billing/invoice_number_window.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "gui/common/colour_scheme.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/maintenance/convert_window.hpp"
#include "gui/patients/patient_card_window.hpp"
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
#include "search/search_state.hpp"
#include "settings/settings.hpp"

#include <QApplication>

namespace velorin::app::ui {

void ProgrammSchrittAusfuehrer::startbildSetzen(const std::optional<Startbild>& bild) {
    w.form1().startbildSetzen(bild);
}

void ProgrammSchrittAusfuehrer::familieBeschriften(const Familienbeschriftung& f) {
    // The main window's captions; those of the other windows join as they are built.
    w.form1().menueBeschriften(f.Form1);
    w.form1().aboutTextSetzen(f.Text9);
    // The umschaltKnopf text goes to the search window here and to the picker below, so both show
    // the same set button.
    w.form5().familieBeschriften(f.Form5, f.umschaltKnopf);
    // The card's set buttons say the set its own record switches to.
    if (f.kartenKnoepfe) w.karten().umschaltKnoepfe();
    w.form2().umschaltKnopf(f.umschaltKnopf);
    w.form19().familieBeschriften(f.Form19);
}

void ProgrammSchrittAusfuehrer::familienTitelSetzen(const store::FamilyCaptions& titel) {
    w.form1().setWindowTitle(QString::fromStdString(titel.Form1));
    w.form7().setWindowTitle(QString::fromStdString(titel.Form7));
    w.form5().titelSetzen(titel.Form5);
    w.form6().titelSetzen(titel.Form6);
    w.form18().titelSetzen(titel.Form18);
    w.form9().titelSetzen(titel.Form9);
    w.form10().titelSetzen(titel.Form10);
    w.form19().setWindowTitle(QString::fromStdString(titel.Form19));
}

void ProgrammSchrittAusfuehrer::fensterTitelSetzen(const store::WindowCaptions& titel) {
    // The captions of the picker, the search screen and the card pages; those of the other
    // windows join as they are built. The card pages name the kind and set of their own record.
    if (titel.Form2) w.form2().titelSetzen(*titel.Form2);
    if (titel.Form5) w.form5().titelSetzen(*titel.Form5);
    // Unlike Form2 and Form5, Form6 is not optional and is set on every call.
    w.form6().titelSetzen(titel.Form6);
    w.karten().seitenTitel();
}

void ProgrammSchrittAusfuehrer::kartenmaskeWaehlen() {
    w.karten().maskeWaehlen();
}

void ProgrammSchrittAusfuehrer::farbschemaSetzen() {
    // The windows in this order, the card windows by their own steps (they keep label heights).
    w.form2().farbschema();
    // Each window of this list gets the same scheme function, with the options' LABEL_RAHMEN
    // setting.
    for (QWidget* fenster : std::initializer_list<QWidget*>{
             &w.form7(), &w.form5(), &w.form6(), &w.form11(), &w.form8(), &w.form12(), &w.form15(),
             &w.form13(), &w.form16(), &w.form17()})
        gui::farbschemaAnwenden(*fenster, z.options.LABEL_RAHMEN);
    // The cards and the disease card window apply the scheme through their own methods, between
    // the listed windows and the fee window.
    w.karten().farbschema();
    w.form18().farbschema();
    gui::farbschemaAnwenden(w.form10(), z.options.LABEL_RAHMEN); // the fee window has only its rows
}

void ProgrammSchrittAusfuehrer::feldfarbenSetzen() {
    // The card pages take their field colours first; the four windows after them share the common
    // field-colour function.
    w.karten().FELDFARBEN_SETZEN();
    for (QWidget* fenster :
         std::initializer_list<QWidget*>{&w.form18(), &w.form6(), &w.form9(), &w.form10()})
        gui::feldfarbenAnwenden(*fenster);
}

void ProgrammSchrittAusfuehrer::hauptfensterTitelSetzen() {
    w.form1().HAUPTFENSTER_TITEL();
}

void ProgrammSchrittAusfuehrer::berufLabelSetzen() {
    w.form9().BERUF_LABEL();
}

void ProgrammSchrittAusfuehrer::steuerNrZeigen() {
    w.form20().steuerNrZeigen();
}

void ProgrammSchrittAusfuehrer::karteiSkalieren() {
    w.form9().KARTEI_SKALIEREN();
}

void ProgrammSchrittAusfuehrer::setupTexteSetzen(const SetupTexte& texte) {
    w.form1().setupTabs().texteSetzen(texte);
}

void ProgrammSchrittAusfuehrer::setupAnzeigen(const SetupAnzeige& anzeige) {
    w.form1().setupTabs().anzeigen(anzeige);
}

void ProgrammSchrittAusfuehrer::setupZeigen() {
    w.form1().setupZeigen(true);
}

void ProgrammSchrittAusfuehrer::setupVerbergen() {
    w.form1().setupZeigen(false);
}

void ProgrammSchrittAusfuehrer::standardGroessenSetzen() {
    w.fensterlayout().FORMEN_SIZE_KORREKTUR();
}

void ProgrammSchrittAusfuehrer::standardPositionenSetzen() {
    w.fensterlayout().FORMEN_POSITION_STANDARD();
}

void ProgrammSchrittAusfuehrer::positionenLesen() {
    w.fensterlayout().POSITIONEN_LESEN();
}

void ProgrammSchrittAusfuehrer::groessenLesen() {
    w.fensterlayout().FORMEN_SIZE_LESEN();
}

void ProgrammSchrittAusfuehrer::positionenSchreiben() {
    w.fensterlayout().POSITIONEN_SCHREIBEN();
}

void ProgrammSchrittAusfuehrer::groessenSchreiben() {
    // Of the layout steps, only the size write takes an argument: the program title from z.
    w.fensterlayout().FORMEN_SIZE_SCHREIBEN(z.programmTitel);
}

void ProgrammSchrittAusfuehrer::schriftFest() {
    w.fensterlayout().SCHRIFT_FEST();
}

void ProgrammSchrittAusfuehrer::schriftDehnbar() {
    w.fensterlayout().SCHRIFT_DEHNBAR();
}

void ProgrammSchrittAusfuehrer::mengenfeldPlatzieren() {
    w.form6().mengenfeldPlatzieren();
}

void ProgrammSchrittAusfuehrer::hauptfensterNormal() {
    w.fenster().normalZustand(layout::Fenster::Hauptmenue);
}

void ProgrammSchrittAusfuehrer::hauptfensterWin7Groesse() {
    w.fensterlayout().HAUPTFENSTER_WIN7_GROESSE();
}

void ProgrammSchrittAusfuehrer::seite1GroesseSetzen() {
    w.fensterlayout().FORM3_SIZE_SETZEN();
}

void ProgrammSchrittAusfuehrer::listenmaskeGroesseSetzen() {
    w.fensterlayout().FORM6_SIZE_SETZEN();
}

bool ProgrammSchrittAusfuehrer::karteiVorVerlassenFragen() {
    // Passes on the card index's answer unchanged.
    return w.form9().kartei().vorVerlassenFragen();
}

void ProgrammSchrittAusfuehrer::fensterSchliessen() {
    // The fee window closes its two tables; the patient card asks for its pending edits and
    // closes its file.
    w.form10().schliessen();
    // The fee window closes before the patient card, and both close before the cards below.
    w.form9().schliessen();
    // The cards' close steps run once more, the disease card (loaded last) first: an edited
    // record is offered for saving.
    w.form18().schliessen();
    w.karten().entladen();
    // The rest close without their own close steps: the shut-down is under way.
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible()) fenster->hide();
}

void ProgrammSchrittAusfuehrer::pickerTitelSetzen(const std::string& titel) {
    w.form2().titelSetzen(titel);
}

void ProgrammSchrittAusfuehrer::kartenVerbergen() {
    w.karten().DROGEN_EX();
}

void ProgrammSchrittAusfuehrer::krankheitUndUpdateVerbergen() {
    // Each window is hidden only when it is visible, so the step may run when they are already
    // closed. The cards' progress display is hidden on every call.
    if (w.form18().isVisible()) w.form18().hide();
    if (w.form19().isVisible()) w.form19().hide();
    w.karten().fortschrittVerbergen();
}

void ProgrammSchrittAusfuehrer::fortschrittSetzen(int satzZahl, int satzNr) {
    // Both numbers go to the card pages unchanged.
    w.karten().FORTSCHRITT_SETZEN(satzZahl, satzNr);
}

void ProgrammSchrittAusfuehrer::sucheNachSatzwechsel(store::Karte seite) {
    w.karten().umschaltSuch(seite);
}

void ProgrammSchrittAusfuehrer::sprachKnopfBeschriften(const store::PickerButtons& knoepfe) {
    w.form2().knoepfe(knoepfe);
}

void ProgrammSchrittAusfuehrer::pickerNamensfeldLeeren() {
    w.form2().namensfeld();
}

void ProgrammSchrittAusfuehrer::suchfelderSetzen() {
    // Here the search state fills the search window's fields, where the other steps call on the
    // windows themselves.
    z.search.SUCHFELDER_SETZEN(w.form5());
}

void ProgrammSchrittAusfuehrer::suchUmschalterGruen() {
    w.form5().maske().umschalterGruen();
}

void ProgrammSchrittAusfuehrer::suchArtPanelsZeigen() {
    w.form5().maske().artPanelsZeigen();
}

void ProgrammSchrittAusfuehrer::suchmaskeZeigen() {
    // The window is shown first, then the focus goes into its first text box.
    w.form5().zeigen();
    w.form5().text1Fokus();
}

void ProgrammSchrittAusfuehrer::stichwortPopupVerbergen() {
    // Hidden only when visible, like the disease and update windows.
    if (w.form22().isVisible()) w.form22().hide();
}

void ProgrammSchrittAusfuehrer::symptomfensterZeigen() {
    w.form7().SYMPTOMFENSTER_ZEIGEN();
}

void ProgrammSchrittAusfuehrer::symptomlistenVerbergen() {
    w.form7().listenZeigen(false);
}

void ProgrammSchrittAusfuehrer::symptomlistenZeigen() {
    w.form7().listenZeigen(true);
}

void ProgrammSchrittAusfuehrer::symptomSuchfeldLeeren() {
    w.form7().suchfeldLeeren();
}

void ProgrammSchrittAusfuehrer::symptomlisteFarben() {
    w.form7().LISTE2_FARBEN();
}

void ProgrammSchrittAusfuehrer::updateFensterSanduhr() {
    w.form19().setBusy(true);
}

void ProgrammSchrittAusfuehrer::aboutZeigen(const std::string& datenordner) {
    // Only the showing call takes the data folder; hiding passes false alone.
    w.form1().aboutZeigen(true, datenordner);
}

void ProgrammSchrittAusfuehrer::aboutVerbergen() {
    w.form1().aboutZeigen(false);
}

} // namespace velorin::app::ui

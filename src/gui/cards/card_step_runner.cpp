/*
 * Carries out the card steps on the card windows. The picker, the disease card and the RecordCards
 * that holds both record-card pages are kept as pointers set by verbinden. Any window not among
 * them goes to KartenUmfeld. eigenesFenster decides which side a window falls on, so sichtbar,
 * verbergen and zeigen each try the own window first and otherwise fall back to the surroundings.
 * verbinden has to run before any step that uses picker_, karten_ or krankheit_: they start as
 * nullptr and are used here without a check.
 */
#include "gui/cards/card_step_runner.hpp"

#include "cards/card_commands.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_page2_window.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "gui/common/window_services.hpp"
#include "gui/common/work_window.hpp"
#include "store/database.hpp"

namespace velorin::cards::ui {

void KartenSchrittAusfuehrer::verbinden(Form2& picker, RecordCards& karten, Form18& krankheit) {
    picker_ = &picker;
    karten_ = &karten;
    krankheit_ = &krankheit;
}

// Only the four card windows map to a widget, with pages 1 and 2 both taken from RecordCards.
// Every other Fenster yields nullptr, which the callers below take to mean the window is reached
// through umfeld.
QWidget* KartenSchrittAusfuehrer::eigenesFenster(Fenster fenster) const {
    if (fenster == Fenster::Picker) return picker_;
    if (fenster == Fenster::KarteSeite1) return &karten_->form3();
    if (fenster == Fenster::KarteSeite2) return &karten_->form4();
    if (fenster == Fenster::Krankheitskarte) return krankheit_;
    return nullptr;
}

bool KartenSchrittAusfuehrer::sichtbar(Fenster fenster) const {
    if (const QWidget* w = eigenesFenster(fenster)) return w->isVisible();
    return umfeld.fensterSichtbar(fenster);
}

void KartenSchrittAusfuehrer::verbergen(Fenster fenster) {
    if (QWidget* w = eigenesFenster(fenster))
        w->hide();
    else
        umfeld.fensterVerbergen(fenster);
}

void KartenSchrittAusfuehrer::zeigen(Fenster fenster) {
    // Only page 1 and the search screen become the active window when shown. Every other window is
    // raised without activation; zeigen(Fenster::Picker), for example, passes false.
    const bool aktivieren = fenster == Fenster::KarteSeite1 || fenster == Fenster::Suchmaske;
    if (QWidget* w = eigenesFenster(fenster))
        gui::vorholen(*w, aktivieren);
    else
        umfeld.fensterZeigen(fenster, aktivieren);
}

void KartenSchrittAusfuehrer::hauptfensterZeigen() {
    dienste.hauptfensterZeigen();
}

void KartenSchrittAusfuehrer::knoepfeBeschriften(Karte seite) {
    // The page's bar and the picker's buttons.
    karten_->knopfTexte(seite);
    // The picker's buttons come from the same bar that knopfleiste builds from the database for
    // this page, so they match the page being labelled.
    picker_->knoepfe(knopfleiste(seite, db).picker);
}

void KartenSchrittAusfuehrer::seite1KnoepfeBeschriften() {
    knoepfeBeschriften(Karte::Seite1);
}

void KartenSchrittAusfuehrer::seite2KnoepfeBeschriften() {
    knoepfeBeschriften(Karte::Seite2);
}

void KartenSchrittAusfuehrer::krankheitKnoepfeBeschriften() {
    // The disease card takes only its first button's look from the bar. The picker gets the bar's
    // picker buttons.
    const store::DiseaseBar bar = krankheitsleiste(db);
    krankheit_->knopfTexte(bar.SSCommand1);
    picker_->knoepfe(bar.picker);
}

void KartenSchrittAusfuehrer::kartenKnoepfeBeschriften() {
    seite1KnoepfeBeschriften();
    seite2KnoepfeBeschriften();
}

void KartenSchrittAusfuehrer::karteZeigen(Karte karte) {
    if (karte == Karte::Krankheitskarte)
        krankheit_->zeigen();
    else
        karten_->karteZeigen();
}

void KartenSchrittAusfuehrer::seitenfotoVerbergen(Karte seite) {
    karten_->seitenfotoVerbergen(seite);
}

void KartenSchrittAusfuehrer::seitenblasenVerbergen() {
    karten_->seitenblasenVerbergen();
}

void KartenSchrittAusfuehrer::pickerZeigen() {
    picker_->zeigen();
}

bool KartenSchrittAusfuehrer::karteSichtbar(Karte karte) const {
    // fensterDer turns the card into its window, so a card counts as shown by the same
    // own-window-or-surroundings test as sichtbar.
    return sichtbar(fensterDer(karte));
}

void KartenSchrittAusfuehrer::karteAktivieren(Karte karte) {
    karten_->karteAktivieren(karte);
}

void KartenSchrittAusfuehrer::kartenblasenVerbergen() {
    karten_->kartenblasenVerbergen();
}

void KartenSchrittAusfuehrer::krankheitsfotoVerbergen() {
    krankheit_->fotoVerbergen();
}

void KartenSchrittAusfuehrer::fensterUeberKrankheitVerbergen() {
    // Each window is tested before it is hidden, in this order. A window that is not shown is left
    // alone.
    for (Fenster f :
         {Fenster::Picker, Fenster::Druckerwahl, Fenster::Stichwortpopup, Fenster::Symptomlisten})
        if (sichtbar(f)) verbergen(f);
}

void KartenSchrittAusfuehrer::pickerEintragLeeren() {
    picker_->eintragLeeren();
}

} // namespace velorin::cards::ui

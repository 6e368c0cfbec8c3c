#include "gui/cards/card_step_runner.hpp"

#include "cards/card_commands.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "store/database.hpp"

namespace velorin::cards::ui {

void Kartenschritte::verbinden(Form2& picker, RecordCards& karten, Form18& krankheit) {
    picker_ = &picker;
    karten_ = &karten;
    krankheit_ = &krankheit;
}

void Kartenschritte::knoepfeBeschriften(Seite seite) {
    // The page's bar and the picker's buttons.
    karten_->knopfTexte(seite);
    picker_->knoepfe(knopfleiste(seite, db).picker);
}

void Kartenschritte::seite1KnoepfeBeschriften() {
    knoepfeBeschriften(Seite::Form3);
}

void Kartenschritte::seite2KnoepfeBeschriften() {
    knoepfeBeschriften(Seite::Form4);
}

void Kartenschritte::krankheitKnoepfeBeschriften() {
    const store::DiseaseBar bar = krankheitsleiste(db);
    krankheit_->knopfTexte(bar.SSCommand1);
    picker_->knoepfe(bar.picker);
}

void Kartenschritte::kartenKnoepfeBeschriften() {
    seite1KnoepfeBeschriften();
    seite2KnoepfeBeschriften();
}

void Kartenschritte::karteZeigen() {
    if (db.DB_ART == store::kKrankheiten)
        krankheit_->zeigen();
    else
        karten_->karteZeigen();
}

void Kartenschritte::seitenfotoVerbergen(Seite seite) {
    karten_->fotoAus(seite);
}

void Kartenschritte::seitenblasenVerbergen() {
    karten_->seitenblasenVerbergen();
}

void Kartenschritte::pickerZeigen() {
    picker_->zeigen();
}

} // namespace velorin::cards::ui

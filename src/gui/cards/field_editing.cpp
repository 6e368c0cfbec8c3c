#include "gui/cards/field_editing.hpp"

#include "app/card_window_commands.hpp"
#include "gui/cards/cards_surroundings.hpp"
#include "gui/common/window_services.hpp"
#include "layout/window_layout.hpp"
#include "platform/rich_text_field.hpp"
#include "recipe/exchange_files.hpp"
#include "settings/settings.hpp"

#include <QWidget>

#include <algorithm>

namespace velorin::cards::ui {

// Keeps the selection of a box that holds its window's focus while the program sets its text:
// the user types on where the caret stood.
class Feldbearbeitung::AuswahlHalten {
  public:
    AuswahlHalten(const QWidget* fenster, platform::RichTextField* b)
        : box(b && fenster->focusWidget() == b ? b : nullptr), start(box ? box->selStart() : 0),
          laenge(box ? box->selLength() : 0) {}
    ~AuswahlHalten() {
        if (!box) return;
        const int ende = box->length();
        box->select(std::min(start, ende), std::min(laenge, ende - std::min(start, ende)));
    }
    AuswahlHalten(const AuswahlHalten&) = delete;
    AuswahlHalten& operator=(const AuswahlHalten&) = delete;

  private:
    platform::RichTextField* box;
    int start;
    int laenge;
};

Feldbearbeitung::Feldbearbeitung(QWidget* fenster, Karte karte,
                                 std::vector<platform::RichTextField*> boxen,
                                 const Kartendaten& daten, gui::Fensterdienste& dienste,
                                 KartenUmfeld& umfeld)
    : QObject(fenster), fenster_(fenster), karte_(karte), boxen_(std::move(boxen)),
      bearbeitet_(boxen_.size(), false), d(daten), dienste(dienste), umfeld(umfeld) {
    for (std::size_t k = 1; k < boxen_.size(); ++k) {
        platform::RichTextField* b = boxen_[k];
        const int box = static_cast<int>(k);
        // A change of a box, the user's or the program's, makes it the box changed last; a
        // fill by the program replaces what the user typed there. The box is a view: an edit
        // of the user stays the box's until a leave handling or a step hands it to the record
        // store, which writes the record.
        connect(b, &platform::RichTextField::changed, this, [this, box] {
            bearbeitet_[static_cast<std::size_t>(box)] = false;
            *geaendertFeld_ = static_cast<std::int16_t>(box);
        });
        connect(b, &platform::RichTextField::edited, this,
                [this, box] { bearbeitet_[static_cast<std::size_t>(box)] = true; });
        connect(b, &platform::RichTextField::keyDown, this,
                [this, box](int& keyCode, int) { tasteUnten(box, keyCode); });
        connect(b, &platform::RichTextField::keyPress, this,
                [this, box](int& keyAscii) { zeichen(box, keyAscii); });
        connect(b, &platform::RichTextField::leave, this, [this, box] { verlassen(box); });
        connect(b, &platform::RichTextField::windowLeft, this, [this] { fensterVerlassen(); });
    }
}

bool Feldbearbeitung::offen(int box) const {
    return bearbeitet_[static_cast<std::size_t>(box)];
}

int Feldbearbeitung::boxNummer(const QWidget* w) const {
    const auto it = std::find(boxen_.begin() + 1, boxen_.end(), w);
    return it == boxen_.end() ? 0 : static_cast<int>(it - boxen_.begin());
}

std::vector<store::Eingabe> Feldbearbeitung::eingabenUebergeben() {
    std::vector<store::Eingabe> e;
    for (std::size_t k = 1; k < boxen_.size(); ++k) {
        if (!bearbeitet_[k]) continue;
        e.push_back({karte_ == Karte::Krankheitskarte, feldNummer(karte_, static_cast<int>(k)),
                     boxen_[k]->text()});
        bearbeitet_[k] = false;
    }
    return e;
}

void Feldbearbeitung::eingabeZeigen(int feld, const std::string& text) {
    int box = feld;
    if (karte_ == Karte::Seite2) box = feld == kLangtextFeld ? 1 : 2;
    if (box < 1 || box >= static_cast<int>(boxen_.size())) return;
    platform::RichTextField* b = boxen_[static_cast<std::size_t>(box)];
    const AuswahlHalten auswahl(fenster_, b);
    b->setText(text);
}

void Feldbearbeitung::geaendertFeldTeilen(std::int16_t& geaendertFeld) {
    geaendertFeld_ = &geaendertFeld;
}

void Feldbearbeitung::uebergeben(const Uebergabe& u) {
    // A box the clean-up names is handed over with its text, whoever filled it; the store
    // writes the record and shows the cleaned text. The change test sets the change flags of
    // this card.
    for (const int box : u.boxen)
        bearbeitet_[static_cast<std::size_t>(box)] = true;
    d.befehle.uebergeben(eingabe(), u);
    if (u.geaendertLoeschen) *geaendertFeld_ = 0;
}

void Feldbearbeitung::verlassen(int aktiv) {
    // A box that keeps the card's focus (its window went behind another one) is typed on
    // where it stood when the window comes back, though the clean-up set its text anew.
    const AuswahlHalten auswahl(fenster_,
                                aktiv == 0 ? nullptr : boxen_[static_cast<std::size_t>(aktiv)]);
    if (aktiv != 0 && offen(aktiv)) *geaendertFeld_ = static_cast<std::int16_t>(aktiv);
    uebergeben(FELD_VERLASSEN(karte_, aktiv, *geaendertFeld_));
}

void Feldbearbeitung::fensterVerlassen() {
    // Only edits the user made and nothing has taken yet: a box merely clicked into stays as
    // read, though GEAENDERT_FELD may still name it from the filling of the record.
    for (std::size_t k = 1; k < boxen_.size(); ++k)
        if (offen(static_cast<int>(k))) verlassen(static_cast<int>(k));
}

void Feldbearbeitung::tasteUnten(int box, int& keyCode) {
    const FeldZug zug = FELD_ZUG(karte_, box, keyCode, *geaendertFeld_);
    if (zug.bereinigen) uebergeben(FELD_BEREINIGEN(karte_, box, *geaendertFeld_));
    if (zug.ziel != 0 && zug.ziel != box) boxen_[static_cast<std::size_t>(zug.ziel)]->setFocus();
    if (zug.verbraucht) keyCode = 0;
}

void Feldbearbeitung::zeichen(int box, int& keyAscii) {
    platform::RichTextField* b = boxen_[static_cast<std::size_t>(box)];
    // Only the long texts look at the text before the caret; a short field needs its length.
    const Feldinhalt inhalt{b->text(), b->selStart(), b->selLength()};
    const Tastendruck t = FELD_TASTENDRUCK(karte_, box, keyAscii, d.options.SATZZEICHEN_LEER == 1,
                                           inhalt, b->maxLength());
    if (t.ersatz) {
        if (!t.ersatz->empty()) b->setSelText(*t.ersatz);
        keyAscii = 0;
        return;
    }
    keyAscii = t.zeichen;
}

void Feldbearbeitung::fensterZeichen(int& keyAscii) {
    keyAscii = FENSTER_TASTENDRUCK(karte_, keyAscii);
}

void Feldbearbeitung::fensterTaste(int& keyCode) {
    dienste.abbruchSetzen(keyCode == platform::kKeyEscape ? 1 : 0);
    auto* feld = qobject_cast<platform::RichTextField*>(fenster_->focusWidget());
    const Tastenbefehl befehl = KARTEN_TASTE(karte_, keyCode, feld && boxNummer(feld) != 0);
    switch (befehl) {
    case Tastenbefehl::Keiner:
        return;
    case Tastenbefehl::Hilfe:
        dienste.hilfeZeigen();
        break;
    case Tastenbefehl::Symptomliste:
        umfeld.symptomfensterHeben();
        break;
    case Tastenbefehl::RezeptF6:
    case Tastenbefehl::RezeptF7:
        d.befehle.rezeptNamenWechseln(befehl == Tastenbefehl::RezeptF6 ? recipe::RezeptNamen::F6
                                                                       : recipe::RezeptNamen::F7,
                                      kartenbefehl());
        break;
    case Tastenbefehl::Grossklein:
        d.befehle.grossKlein(kartenbefehl());
        break;
    case Tastenbefehl::Schrift:
        dienste.fensterlayout().TASTE_F3(layoutFensterDer(karte_));
        break;
    default: {
        // The case keys change nothing without a selection; F2 then inserts "><".
        const std::string auswahl = feld->selText();
        if (!auswahl.empty() || befehl == Tastenbefehl::Symptom)
            feld->setSelText(d.befehle.auswahlAendern(karte_, befehl, auswahl));
        break;
    }
    }
    keyCode = 0;
}

} // namespace velorin::cards::ui

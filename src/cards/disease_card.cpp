#include "cards/disease_card.hpp"

#include "search/search_state.hpp"
#include "store/text.hpp"

#include <algorithm>

namespace velorin::cards {

void Krankheitskarte::TEXT_SUCHE() {
    const std::string begriff = store::toUpper(store::trimBlanks(fenster.suchbegriff()));
    // The therapy text as its box shows it, an edit still in the box included.
    records.eingabenHolen();
    const std::string text = store::toUpper(db.krankheitskarte.feld(12));
    const auto n = static_cast<std::int32_t>(begriff.size());
    if (n == 0) return;
    if (z.SuchPosition < 1) z.SuchPosition = 1;

    // The field marks what its find selected; when it finds nothing only the colour of what
    // is typed at the caret changes.
    const auto laenge = static_cast<std::int32_t>(text.size());
    fenster.therapieFinden(begriff, std::min(z.SuchPosition - 1, laenge));
    fenster.therapieAuswahlFarbe(kMarkeRot);

    // Past the last occurrence the search starts at the top again.
    z.PosArgument = store::naechsteFundstelle(text, begriff, z.SuchPosition);
    if (z.PosArgument == 0) {
        fenster.NULLSPRECH();
        common.MELDUNG_ZEIGEN(kBegriffNichtVorhanden, store::kStyleWarning);
        return;
    }
    fenster.therapieCaret(z.PosArgument - 1 + n);
}

void Krankheitskarte::fotoVerbergen() {
    fenster.FOTO_AUS_FORM18();
    z.FOTO_AN_FORM18 = 0;
}

void Krankheitskarte::SSCommand5_Click() {
    common.ESC_ABBRUCH = 0;
    fotoVerbergen();
    if (schritte.sichtbar(Fenster::Picker)) schritte.verbergen(Fenster::Picker);
    if (common.beschaeftigtTest()) return;
    {
        store::BusyHold busy(common);
        TEXT_SUCHE();
    }
    fenster.feld1Fokus();
}

void Krankheitskarte::SSCommand10_Click() {
    z.SuchPosition = 1;
    fenster.therapieSchwarz();
    fenster.therapieCaret(0);
    fenster.feld1Fokus();
}

void Krankheitskarte::schliessen() {
    if (common.beschaeftigtTest()) return;
    store::BusyHold busy(common);
    records.herkunftInKraftSetzen();
    if (!records.vorVerlassenFragen()) return;
    search.LISTE_ERGAENZEN = 0;
    if (db.VON_KARTEI == 1) {
        db.VON_KARTEI = 0;
        schritte.karteiVerbergen();
    }
    fenster.eintraegeLeeren();
    schritte.fensterUeberKrankheitVerbergen();
    fenster.NULLSPRECH();
    fotoVerbergen();
    schritte.verbergen(Fenster::Krankheitskarte);
    fenster.fotoKnopfSchwarz();
    schritte.hauptfensterZeigen();
}

} // namespace velorin::cards

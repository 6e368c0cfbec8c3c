#include "app/card_window_commands.hpp"

#include "app/program.hpp"
#include "cards/record_card.hpp"

namespace velorin::app {

std::string Kartenbefehle::leistenText(cards::Leistenknopf rolle, cards::Karte seite) {
    return cards::leistenText(rolle, seite, p.db, p.search.IN_MERKLISTE, p.options, p.karte);
}

cards::Picker Kartenbefehle::picker(store::RecordStore records, cards::KartenSchritte& schritte,
                                    cards::PickerFenster& fenster) {
    return cards::Picker({p.common, p.db, p.search, p.options}, std::move(records), schritte,
                         fenster);
}

cards::Krankheitskarte Kartenbefehle::krankheitskarte(cards::KrankheitZustand& karte,
                                                      store::RecordStore records,
                                                      cards::KartenSchritte& schritte,
                                                      cards::KrankheitFenster& fenster) {
    return cards::Krankheitskarte({p.common, p.db, p.search, karte}, std::move(records), schritte,
                                  fenster);
}

void Kartenbefehle::datensatzDrucken(store::RecordStore records, print::Druck& druck,
                                     print::DatensatzdruckWerte werte, store::Karte karte) {
    print::Datensatzdruck(p.db, std::move(records), p.options, druck, std::move(werte), karte)
        .DRUCKBEFEHL();
}

bool Kartenbefehle::rezeptNamenWechseln(recipe::RezeptNamen befehl, store::RecordStore& records) {
    return recipe::REZ_NAMEN_WECHSELN(befehl, p.rezept, p.search, p.common, p.db, records);
}

void Kartenbefehle::schreiben(cards::Schreibbefehl befehl, store::Karte karte,
                              store::RecordStore& records, cards::KartenSchritte& schritte,
                              cards::KartenFenster& fenster) {
    cards::SCHREIBEN(befehl, karte, p.common, p.db, records, schritte, fenster);
}

void Kartenbefehle::neuAnlegen(store::Karte karte, store::RecordStore& records,
                               cards::KartenSchritte& schritte, cards::KartenFenster& fenster) {
    cards::NEU_ANLEGEN(karte, p.common, p.db, records, p.search, schritte, fenster);
}

void Kartenbefehle::zurueck(store::Karte seite, store::RecordStore& records,
                            cards::KartenSchritte& schritte, cards::KartenFenster& fenster) {
    cards::ZURUECK(seite, p.common, p.db, records, p.search, p.options, schritte, fenster);
}

void Kartenbefehle::zurueckKrankheit(store::RecordStore& records, cards::KartenSchritte& schritte,
                                     cards::KartenFenster& fenster) {
    cards::ZURUECK_KRANKHEIT(p.common, p.db, records, p.search, p.options, schritte, fenster);
}

void Kartenbefehle::schliessen(store::Karte seite, store::RecordStore& records,
                               cards::KartenSchritte& schritte, cards::KartenFenster& fenster) {
    cards::SCHLIESSEN(seite, p.common, p.db, records, p.search, schritte, fenster);
}

void Kartenbefehle::trefferschritt(store::RecordStore& records, const Trefferfenster& f,
                                   const std::function<void(cards::Trefferkontext&)>& schritt) {
    search::SearchRun lauf({p.common, p.db, p.search}, records, f.suchmaske, f.karte,
                           f.laufSchritte);
    cards::Trefferkontext u{p.common,  p.db,    records,  p.search, lauf,
                            f.fenster, f.karte, f.seite1, f.seite2, f.schritte};
    schritt(u);
}

void Kartenbefehle::umschaltSuch(store::Karte seite, store::RecordStore& records,
                                 const Trefferfenster& f, cards::KartenseitenFenster& page) {
    search::SearchRun lauf({p.common, p.db, p.search}, records, f.suchmaske, f.karte,
                           f.laufSchritte);
    cards::UMSCHALT_SUCH(seite, lauf, p.search, p.db, p.options, f.fenster, page, p.common);
}

} // namespace velorin::app

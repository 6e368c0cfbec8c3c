/*
 * Runs the commands of the card pages, the picker and the disease card on the program's state by
 * handing them to the card, recipe and print functions. Each command that works on records first
 * asks the factory given at construction for a new RecordStore for the origin the caller names,
 * and that store lasts only until the call returns. Hit-list commands go through mitTreffern,
 * which builds a search run and a hit context for a single call and passes them to the step. The
 * photo commands choose the flag of the page asked for in the card state and read the photo name
 * from the record card.
 */
#include "app/card_window_commands.hpp"

#include "app/program.hpp"
#include "cards/hit_steps.hpp"
#include "cards/masks/field_masks.hpp"
#include "cards/record_card.hpp"
#include "store/text.hpp"

#include <utility>

namespace velorin::app {

// The factory is kept and called again for each command; the class keeps no RecordStore of its own
// between calls.
Kartenbefehle::Kartenbefehle(Program& program,
                             std::function<store::RecordStore(store::Herkunft)> records)
    : p(program), records(std::move(records)) {}

std::string Kartenbefehle::leistenText(cards::Leistenknopf rolle, cards::Karte seite) {
    return cards::leistenText(rolle, seite, p.db, p.search.IN_MERKLISTE, p.options, p.karte);
}

cards::Picker Kartenbefehle::picker(cards::KartenSchritte& schritte,
                                    cards::PickerFenster& fenster) {
    // The picker always takes its records from the Picker origin, whichever window calls it.
    return cards::Picker({p.common, p.db, p.search, p.options}, records(store::Herkunft::Picker),
                         schritte, fenster);
}

cards::Krankheitskarte Kartenbefehle::krankheitskarte(cards::KrankheitZustand& karte,
                                                      store::Herkunft herkunft,
                                                      cards::KartenSchritte& schritte,
                                                      cards::KrankheitFenster& fenster) {
    return cards::Krankheitskarte({p.common, p.db, p.search, karte}, records(herkunft), schritte,
                                  fenster);
}

void Kartenbefehle::hinweisLoesen() {
    p.search.HINWEIS_HALTEN = 0;
}

void Kartenbefehle::datensatzDrucken(print::Druck& druck, print::DatensatzdruckWerte werte,
                                     store::Karte karte) {
    // The print object is a temporary: it is built, runs DRUCKBEFEHL once and is gone when the
    // statement ends. Its records always come from the Druck origin, and the print values are
    // moved in.
    print::Datensatzdruck(p.db, records(store::Herkunft::Druck), p.options, druck, std::move(werte),
                          karte)
        .DRUCKBEFEHL();
}

bool Kartenbefehle::rezeptNamenWechseln(recipe::RezeptNamen befehl, store::Herkunft herkunft) {
    // The store is a local made for this call alone, so nothing read into r carries over to the
    // next command.
    auto r = records(herkunft);
    return recipe::REZ_NAMEN_WECHSELN(befehl, p.rezept, p.search, p.common, p.db, r);
}

void Kartenbefehle::schreiben(cards::Schreibbefehl befehl, store::Karte karte,
                              store::Herkunft herkunft, cards::KartenSchritte& schritte,
                              cards::KartenFenster& fenster) {
    auto r = records(herkunft);
    cards::SCHREIBEN(befehl, karte, p.common, p.db, r, schritte, fenster);
}

void Kartenbefehle::neuAnlegen(store::Karte karte, store::Herkunft herkunft,
                               cards::KartenSchritte& schritte, cards::KartenFenster& fenster) {
    auto r = records(herkunft);
    cards::NEU_ANLEGEN(karte, p.common, p.db, r, p.search, schritte, fenster);
}

void Kartenbefehle::zurueck(store::Karte seite, store::Herkunft herkunft,
                            cards::KartenSchritte& schritte, cards::KartenFenster& fenster) {
    auto r = records(herkunft);
    cards::ZURUECK(seite, p.common, p.db, r, p.search, p.options, schritte, fenster);
}

void Kartenbefehle::zurueckKrankheit(store::Herkunft herkunft, cards::KartenSchritte& schritte,
                                     cards::KartenFenster& fenster) {
    auto r = records(herkunft);
    cards::ZURUECK_KRANKHEIT(p.common, p.db, r, p.search, p.options, schritte, fenster);
}

void Kartenbefehle::schliessen(store::Karte seite, store::Herkunft herkunft,
                               cards::KartenSchritte& schritte, cards::KartenFenster& fenster) {
    auto r = records(herkunft);
    cards::SCHLIESSEN(seite, p.common, p.db, r, p.search, schritte, fenster);
}

void Kartenbefehle::mitTreffern(store::Herkunft herkunft, const Trefferfenster& f,
                                const std::function<void(cards::Trefferkontext&)>& schritt) {
    auto r = records(herkunft);
    // lauf and r are locals that end when this method returns, so any part of u that refers to
    // them is gone once schritt returns; a step must not keep u.
    search::SearchRun lauf({p.common, p.db, p.search}, r, f.suchmaske, f.karte, f.laufSchritte);
    cards::Trefferkontext u{p.common,  p.db,    r,        p.search, lauf,
                            f.fenster, f.karte, f.seite1, f.seite2, f.schritte};
    schritt(u);
}

void Kartenbefehle::weiter(store::Karte seite, store::Herkunft herkunft, const Trefferfenster& f) {
    // The step runs before mitTreffern returns, so capturing seite by value is enough.
    mitTreffern(herkunft, f, [seite](cards::Trefferkontext& u) { cards::WEITER(seite, u); });
}

void Kartenbefehle::trefferZurueck(store::Karte seite, store::Herkunft herkunft,
                                   const Trefferfenster& f) {
    mitTreffern(herkunft, f,
                [seite](cards::Trefferkontext& u) { cards::TREFFER_ZURUECK(seite, u); });
}

void Kartenbefehle::merken(store::Karte seite, store::Herkunft herkunft, const Trefferfenster& f) {
    // this is captured because MERKEN also needs the card state and the options, which the hit
    // context does not carry.
    mitTreffern(herkunft, f, [this, seite](cards::Trefferkontext& u) {
        cards::MERKEN(seite, u, p.karte, p.options);
    });
}

void Kartenbefehle::vergessen(store::Karte seite, store::Herkunft herkunft,
                              const Trefferfenster& f) {
    mitTreffern(herkunft, f, [this, seite](cards::Trefferkontext& u) {
        cards::VERGESSEN(seite, u, p.karte, p.options);
    });
}

bool Kartenbefehle::seiteWechseln(store::Karte ziel, store::Herkunft herkunft,
                                  const Trefferfenster& f) {
    bool gewechselt = false;
    // mitTreffern returns nothing, so the result comes out through the captured flag. The step
    // always runs, so the value returned is whatever SEITE_WECHSELN returned.
    mitTreffern(herkunft, f, [ziel, &gewechselt](cards::Trefferkontext& u) {
        gewechselt = cards::SEITE_WECHSELN(ziel, u);
    });
    return gewechselt;
}

void Kartenbefehle::trefferMarkieren(store::Herkunft herkunft, const Trefferfenster& f) {
    // Marking works on the search run alone; the page is not passed.
    mitTreffern(herkunft, f, [](cards::Trefferkontext& u) { u.lauf.TREFFER_MARKIEREN(); });
}

void Kartenbefehle::umschaltSuch(store::Karte seite, store::Herkunft herkunft,
                                 const Trefferfenster& f, cards::KartenseitenFenster& page) {
    auto r = records(herkunft);
    // A run is built as in mitTreffern, but without a hit context: UMSCHALT_SUCH is given the
    // search state, the options, the window and the page directly.
    search::SearchRun lauf({p.common, p.db, p.search}, r, f.suchmaske, f.karte, f.laufSchritte);
    cards::UMSCHALT_SUCH(seite, lauf, p.search, p.db, p.options, f.fenster, page, p.common);
}

void Kartenbefehle::merkTest(cards::KartenseitenFenster& page) {
    cards::MERK_TEST(p.search, p.db, page);
}

void Kartenbefehle::uebergeben(store::Herkunft herkunft, const cards::Uebergabe& u) {
    auto r = records(herkunft);
    // Inputs are taken over only when the handover names at least one box; with no boxes the store
    // is made and nothing is taken over.
    if (!u.boxen.empty()) r.eingabenUebernehmen();
}

void Kartenbefehle::felderAusMaske(store::Herkunft herkunft) {
    // A temporary store is enough here, since the call needs nothing else from it.
    records(herkunft).FELDER_AUS_MASKE();
}

void Kartenbefehle::felder8bis18Zeigen(store::Herkunft herkunft) {
    auto r = records(herkunft);
    cards::FELDER_8_BIS_18_ZEIGEN(p.db, r);
}

void Kartenbefehle::grossKlein(store::Herkunft herkunft) {
    auto r = records(herkunft);
    cards::F9_GROSS_KLEIN(p.common, p.db, r);
}

std::string Kartenbefehle::auswahlAendern(cards::Karte karte, cards::Tastenbefehl befehl,
                                          const std::string& auswahl) {
    return cards::AUSWAHL_AENDERN(p.common, karte, befehl, auswahl);
}

cards::Fotoknopf Kartenbefehle::seitenfoto(store::Karte seite, cards::Fotoanzeige& anzeige) {
    // Seite1 takes FOTO_AN_FORM3 and every other page FOTO_AN_FORM4. It is bound as a reference
    // into the card state, not a copy.
    std::int16_t& flag =
        seite == store::Karte::Seite1 ? p.karte.FOTO_AN_FORM3 : p.karte.FOTO_AN_FORM4;
    // The photo's name as the boxes show it, an edit still in its box included.
    if (!p.common.beschaeftigt()) records(store::Herkunft::Eingabe).eingabenHolen();
    // The kind is always that of page 1, even when the command comes from page 2, and the photo
    // name is always read from the record card.
    const store::Kartenart art = store::kartenArt(p.db, store::Karte::Seite1);
    const int feld = cards::fotoFeld(art);
    // A field number of 0 means the kind has no photo field, and the name is then empty; otherwise
    // it is the field's text with its blanks trimmed.
    const std::string name =
        feld == 0 ? std::string() : store::trimBlanks(p.db.datensatzkarte.feld(feld));
    return cards::FOTO_KNOPF(flag, name, p.common, p.db, anzeige, art.tcmOption);
}

cards::Fotoknopf Kartenbefehle::krankheitsfoto(std::int16_t& flag, const std::string& name,
                                               cards::Fotoanzeige& anzeige) {
    // The disease card brings its own flag and name, and the TCM option comes from the kind of the
    // disease card rather than from page 1.
    return cards::FOTO_KNOPF(flag, name, p.common, p.db, anzeige,
                             store::kartenArt(p.db, store::Karte::Krankheitskarte).tcmOption);
}

// This uses the same page-to-flag choice as seitenfoto.
void Kartenbefehle::fotoVerborgen(store::Karte seite) {
    (seite == store::Karte::Seite1 ? p.karte.FOTO_AN_FORM3 : p.karte.FOTO_AN_FORM4) = 0;
}

void Kartenbefehle::markieren(const std::string& auswahl) {
    p.karte.LadeInfo = auswahl;
}

void Kartenbefehle::vollinfo(std::int16_t ziel, const cards::VollinfoSequenz& sequenzC,
                             cards::VollinfoFenster& fenster) {
    cards::VOLLINFO(ziel, p.karte, p.db, sequenzC, fenster);
}

void Kartenbefehle::schriftMerken(const std::string& name) {
    p.karte.SCHRIFT_NAME = name;
}

void Kartenbefehle::mengeSummeNull() {
    p.rezept.MENGE_SUMME = 0;
}

void Kartenbefehle::seitenGroessenRegel(store::Karte seite, bool aktiv,
                                        layout::Fensterzugang& fenster) {
    cards::SEITEN_GROESSEN_REGEL(seite, aktiv, p.layout, fenster, p.options, p.common, p.db);
}

cards::KomplexPruefung Kartenbefehle::komplexPruefung() {
    // Built anew on each call from the database and the masks.
    return {p.db, p.masken};
}

std::optional<cards::masks::MaskPlan> Kartenbefehle::maske(const store::Kartenart& art) {
    // The layout's zoom factor is read when the call is made.
    return cards::masks::MASKE_WAEHLEN(art, p.masken, p.options, p.layout.ZOOM_FAKTOR);
}

} // namespace velorin::app

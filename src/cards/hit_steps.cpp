#include "cards/hit_steps.hpp"

#include "search/search_run.hpp"
#include "search/search_state.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/record_store.hpp"
#include "store/text.hpp"

namespace velorin::cards {

namespace {

// Every button of the card: the abort flag cleared; while busy a beep and nothing else.
bool beginnen(Trefferkontext& u) {
    u.common.ESC_ABBRUCH = 0;
    return !u.common.beschaeftigtTest();
}

// The common ending, with the busy flag given back: the focus into box 1 of the page.
void fokusZurueck(Karte seite, Trefferkontext& u) {
    if (seite == Karte::Seite1)
        u.fenster.namensFokus(Karte::Seite1);
    else
        u.fenster.langtextFokus();
}

// The photos hidden, the other page's first.
void fotosAus(Karte seite, Trefferkontext& u) {
    u.schritte.seitenfotoVerbergen(andereSeite(seite));
    u.schritte.seitenfotoVerbergen(seite);
}

// The count box of page 1: the note-list count on the given colour.
void text27(Trefferkontext& u, std::uint32_t farbe) {
    u.karte.setText27(std::to_string(u.search.MERKLISTE_ANZAHL), farbe);
}

// A step button: held busy, the photos hidden, the save question, then the step; a card that
// kept its edits runs no step. The focus goes back to the page with the flag given back, and
// after a step the program yields: other commands may run.
template <class Schritt> void trefferSchritt(Karte seite, Trefferkontext& u, Schritt schritt) {
    if (!beginnen(u)) return;
    bool gelaufen = false;
    {
        const store::BusyHold busy(u.common);
        fotosAus(seite, u);
        if (u.records.vorVerlassenFragen()) {
            schritt();
            gelaufen = true;
            // Both pages' bars for the record the step left on the card: a hit of the
            // search's kind, also where the patient card had put another kind's record there.
            u.records.knopfTexte();
        }
    }
    fokusZurueck(seite, u);
    if (gelaufen) u.common.clock->yield();
}

// Stored hit number r shown on both pages with its search words (the colours of the hit left
// set back first, this page's first), where the history now stands.
void trefferZeigen(Karte seite, Trefferkontext& u, std::int16_t r) {
    store::Database& db = u.db;
    u.fenster.farbeZurueck(seite);
    u.fenster.farbeZurueck(andereSeite(seite));
    u.schritte.setBusy(true);
    db.SATZ_NR = r;
    u.records.DATENSATZ_LESEN_ZEIGEN();
    u.common.clock->yield();
    u.karte.setFortschrittMax(db.SATZ_ZAHL);
    u.karte.setFortschritt(db.SATZ_NR);
    MERK_TEST(u.search, db, u.seite(seite));
    text27(u, merkFarben(u.search.IN_MERKLISTE).Text27);
    u.lauf.TREFFER_MARKIEREN();
}

// A note-list button: held busy, whether the shown record is listed (given to the step), its
// name and the list word of the messages, then the step; the focus goes back to the page with
// the flag given back.
template <class Schritt>
void merkSchritt(Karte seite, Trefferkontext& u, RecordCardState& karte, const settings::Options& o,
                 Schritt schritt) {
    if (!beginnen(u)) return;
    {
        const store::BusyHold busy(u.common);
        const std::int16_t gelistet = u.search.MERKLISTE_PRUF(u.db);
        MERK_NAME_SETZEN(u.db, o, karte);
        MERKLISTE_TITEL_SETZEN(u.db, karte);
        schritt(gelistet);
    }
    fokusZurueck(seite, u);
}

} // namespace

void WEITER(Karte seite, Trefferkontext& u) {
    trefferSchritt(seite, u, [&] {
        search::Verlauf v = u.lauf.kartenVerlauf();
        if (v.TREFFER_POS != v.TREFFER_ENDE) {
            ++v.TREFFER_POS;
            const std::int16_t r = v.TREFFER_LISTE[static_cast<std::size_t>(v.TREFFER_POS)];
            v.START_SATZ = static_cast<std::int16_t>(r + 1);
            trefferZeigen(seite, u, r);
        } else if (u.records.vorVerlassenFragen()) {
            u.schritte.setBusy(true);
            u.lauf.SUCHLAUF();
            MERK_TEST(u.search, u.db, u.seite(seite));
        }
        u.schritte.setBusy(false);
    });
}

void TREFFER_ZURUECK(Karte seite, Trefferkontext& u) {
    trefferSchritt(seite, u, [&] {
        search::Verlauf v = u.lauf.kartenVerlauf();
        const auto eintrag = [&v](int i) { return v.TREFFER_LISTE[static_cast<std::size_t>(i)]; };
        if (v.TREFFER_POS >= 1 && eintrag(v.TREFFER_POS) > eintrag(1)) {
            v.START_SATZ = eintrag(v.TREFFER_POS);
            --v.TREFFER_POS;
            trefferZeigen(seite, u, eintrag(v.TREFFER_POS));
            u.schritte.setBusy(false);
        }
    });
}

void MERKEN(Karte seite, Trefferkontext& u, RecordCardState& karte, const settings::Options& o) {
    merkSchritt(seite, u, karte, o, [&](std::int16_t gelistet) {
        store::Common& common = u.common;
        store::Database& db = u.db;
        u.fenster.NULLSPRECH(seite);
        if (gelistet == 1) {
            common.MELDUNG_ZEIGEN(merkMeldung(Merkmeldung::Bereits, karte), store::kStyleNotice);
        } else if (u.search.MERKLISTE_ANZAHL >= search::kMerklisteMax) {
            // A full list takes nothing, and says so; colours and IN_MERKLISTE stay.
            common.MELDUNG_ZEIGEN(merkMeldung(Merkmeldung::Voll, karte), store::kStyleWarning);
        } else {
            const MerkFarben farben = merkFarben(1);
            u.seite(seite).merkFarbenSetzen(farben);
            u.search.MERKLISTE_ANHAENGEN(db);
            u.search.IN_MERKLISTE = 1;
            text27(u, farben.Text27);
            common.MELDUNG_ZEIGEN(merkMeldung(Merkmeldung::Erneut, karte), store::kStyleWarning);
        }
    });
}

void VERGESSEN(Karte seite, Trefferkontext& u, RecordCardState& karte, const settings::Options& o) {
    merkSchritt(seite, u, karte, o, [&](std::int16_t gelistet) {
        store::Common& common = u.common;
        store::Database& db = u.db;
        if (u.search.MERKLISTE_ANZAHL >= 1 && gelistet == 1) {
            const MerkFarben farben = merkFarben(0);
            u.seite(seite).merkFarbenSetzen(farben);
            MERKLISTE_ENTFERNEN(u.search, db);
            u.search.MERKLISTE_PRUF(db);
            // The entries behind the forgotten one moved up: no row of the list screen may
            // name another entry than the one its commands take.
            u.fenster.merklisteGekuerzt();
            text27(u, farben.Text27);
            u.fenster.NULLSPRECH(seite);
            common.MELDUNG_ZEIGEN(merkMeldung(Merkmeldung::Entfernt, karte), store::kStyleWarning);
        } else {
            u.fenster.NULLSPRECH(seite);
            common.MELDUNG_ZEIGEN(merkMeldung(Merkmeldung::BereitsEntfernt, karte),
                                  store::kStyleNotice);
        }
    });
}

void MERKLISTE_ENTFERNEN(search::SearchState& s, const store::Database& db) {
    const bool dritterName = db.DB_ART == store::kDrogen && db.NAMEN_SPRACHE == 1;
    const std::vector<std::string>& spalte = dritterName ? s.LISTE_NAME3 : s.LISTE_NAME1;
    const std::string_view name = store::trimBlanksView(db.FELD[dritterName ? 3 : 1]);
    const int anzahl = std::min<int>(s.MERKLISTE_ANZAHL, search::kMerklisteMax);
    int i = 1;
    while (i <= anzahl && store::trimBlanksView(spalte[static_cast<std::size_t>(i)]) != name)
        ++i;
    if (i > anzahl) return;
    for (int k = i; k < anzahl; ++k) {
        const auto a = static_cast<std::size_t>(k), b = a + 1;
        for (auto* feld : {&s.LISTE_NAME1, &s.LISTE_FELD2, &s.LISTE_NAME3, &s.LISTE_ENERGETIK,
                           &s.LISTE_ZEILE1, &s.LISTE_ZEILE2})
            (*feld)[a] = std::move((*feld)[b]);
        s.LISTE_MENGE[a] = s.LISTE_MENGE[b];
    }
    const auto letzte = static_cast<std::size_t>(anzahl);
    for (auto* feld : {&s.LISTE_NAME1, &s.LISTE_FELD2, &s.LISTE_NAME3, &s.LISTE_ENERGETIK,
                       &s.LISTE_ZEILE1, &s.LISTE_ZEILE2})
        (*feld)[letzte].clear();
    s.LISTE_MENGE[letzte] = 0;
    --s.MERKLISTE_ANZAHL;
}

void MERKLISTE_TITEL_SETZEN(const store::Database& db, RecordCardState& karte) {
    if (db.DB_ART >= store::kDrogen && db.DB_ART <= store::kArzneimittel)
        karte.MERKLISTE_TITEL = " Merkliste ";
}

void MERK_NAME_SETZEN(store::Database& db, const settings::Options& o, RecordCardState& karte) {
    if (db.DB_ART == store::kDrogen)
        db.NAMEN_SPRACHE = db.DB_FAMILIE == 1 ? o.SPRACHE_HOM : o.SPRACHE_DROGEN;
    const std::string feld3 = store::trimBlanks(db.FELD[3]);
    if (db.DB_ART == store::kDrogen && db.NAMEN_SPRACHE == 1 && !feld3.empty())
        karte.MERK_NAME = feld3;
    else
        karte.MERK_NAME = store::trimBlanks(db.FELD[1]);
}

std::string merkMeldung(Merkmeldung art, const RecordCardState& karte) {
    const std::string name = store::cp1252ToUtf8(karte.MERK_NAME);
    const std::string& titel = karte.MERKLISTE_TITEL;
    switch (art) {
    case Merkmeldung::Erneut:
        return name + " wurde erneut zur" + titel + "hinzugefügt";
    case Merkmeldung::Bereits:
        return name + " wurde bereits in die" + titel + "aufgenommen";
    case Merkmeldung::Voll:
        return "Die" + titel + "ist voll: " + name + " wurde nicht aufgenommen";
    case Merkmeldung::Entfernt:
        return name + " wurde aus der" + titel + "entfernt";
    case Merkmeldung::BereitsEntfernt:
        break;
    }
    return name + " ist bereits aus der" + titel + "entfernt worden";
}

bool SEITE_WECHSELN(Karte ziel, Trefferkontext& u) {
    if (!beginnen(u)) return false;
    const store::BusyHold busy(u.common);
    if (u.db.SUCH_MODUS == 1) MERK_TEST(u.search, u.db, u.seite(ziel));
    for (Fenster f : {Fenster::Picker, Fenster::Druckerwahl})
        if (u.schritte.sichtbar(f)) u.schritte.verbergen(f);
    u.schritte.zeigen(fensterDer(ziel));
    return true;
}

} // namespace velorin::cards

/*
 * Rules the two card pages call without holding a window of their own. The resize rule asks the
 * window layout for the minimum and user size, sets page 1's row zoom from ZOOM_FAKTOR_RECHNEN and
 * makes the other page take the active page's size. The close steps run in a fixed order through
 * the record store, KartenSchritte and KartenFenster. The status-line and length-counter texts are
 * built as plain strings for the windows to show. KomplexPruefung compares the last recipe's
 * complex answer with the one page 1's mask was laid out for.
 */
#include "cards/record_card.hpp"

#include "cards/card_steps.hpp"

#include "layout/layout_state.hpp"
#include "layout/window_geometry.hpp"
#include "layout/window_layout.hpp"
#include "search/search_run.hpp"
#include "search/search_state.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/record_store.hpp"

#include <cmath>

namespace velorin::cards {

namespace {

// A number as the status line shows it: a leading blank in the sign position.
std::string mitVorzeichenStelle(long n) {
    // A negative number keeps its minus sign and gets no blank: 42 gives " 42", -3 gives "-3".
    return (n < 0 ? "" : " ") + std::to_string(n);
}

// The page's colours back to black, the given page first.
void farbenZurueck(Karte zuerst, KartenFenster& fenster) {
    fenster.farbeZurueck(zuerst);
    fenster.farbeZurueck(andereSeite(zuerst));
}

} // namespace

float ZOOM_FAKTOR_RECHNEN(float hoehe, float standardHoehe, std::int16_t win7Modus) {
    // A zero, negative or NaN standard height, or a height not above it, gives 1 before any
    // division.
    if (!(standardHoehe > 0) || !(hoehe > standardHoehe)) return 1;
    const float q = hoehe / standardHoehe;
    const float k = win7Modus == 1 ? 27.0f : 17.0f;
    // Example with k 17: hoehe 6000 and standardHoehe 4000 give q 1.5, ln 1.5 is 0.405 and sin 1.5
    // is 0.997, so zoom is about 1.5 + 0.0239 = 1.524.
    float zoom = q + std::log(q) / std::sin(q) / k;
    // Near q = pi, sin q nears 0 and the term grows without bound, so q is taken instead.
    if (!std::isfinite(zoom) || zoom > q + 0.5f) zoom = q;
    return zoom < 1 ? 1.0f : zoom;
}

layout::Fenster layoutFensterDer(Karte karte) {
    switch (karte) {
    case Karte::Seite1:
        return layout::Fenster::KarteSeite1;
    case Karte::Seite2:
        return layout::Fenster::KarteSeite2;
    case Karte::Krankheitskarte:
    case Karte::Keine:
        break;
    }
    // The disease card and Keine both fall through to the disease card's layout window.
    return layout::Fenster::Krankheitskarte;
}

void SEITEN_GROESSEN_REGEL(Karte seite, bool aktiv, layout::LayoutState& s,
                           layout::Fensterzugang& f, const settings::Options& options,
                           store::Common& common, const store::Database& db) {
    const layout::Fenster n = layoutFensterDer(seite);
    layout::Fensterlayout fensterlayout(s, f, options, common, db);
    // When MINDESTGROESSE reports true, the pages count as not enlarged and the user size, zoom,
    // bold step and page sync are skipped for this resize.
    if (fensterlayout.MINDESTGROESSE(n)) {
        s.FENSTER_GEDEHNT = 0;
        return;
    }
    fensterlayout.USER_GROESSE(n);
    const float standardBreite = s.STANDARD_BREITE_FORM[layout::nr(n)];
    const float standardHoehe = s.STANDARD_HOEHE_FORM[layout::nr(n)];
    // Page 1's zoom follows its height however it got it, also when page 2 gives it its size.
    if (seite == Karte::Seite1)
        s.ZOOM_FAKTOR = ZOOM_FAKTOR_RECHNEN(f.hoehe(n), standardHoehe, options.WIN7_MODUS);
    fensterlayout.FETT_STUFE(n);
    // Both pages keep one size: the active page gives the other its size.
    const layout::Fenster andere = layoutFensterDer(andereSeite(seite));
    // The other page follows only when it is built and both windows are in normal state, so a
    // minimised or maximised page is left alone.
    if (aktiv && f.gebaut(andere) && f.zustand(n) == layout::Zustand::Normal &&
        f.zustand(andere) == layout::Zustand::Normal) {
        if (f.breite(andere) != f.breite(n)) f.setBreite(andere, f.breite(n));
        if (f.hoehe(andere) != f.hoehe(n)) f.setHoehe(andere, f.hoehe(n));
    }
    // Both width and height must exceed the standard; this path only sets the flag, and only the
    // minimum-size path clears it.
    if (f.breite(n) > standardBreite && f.hoehe(n) > standardHoehe) s.FENSTER_GEDEHNT = 1;
}

MerkFarben merkFarben(std::int16_t inMerkliste) {
    using masks::rgb;
    if (inMerkliste == 1) return {rgb(0, 128, 128), rgb(0, 0, 0), rgb(192, 255, 192)};
    return {rgb(0, 0, 0), rgb(192, 0, 0), rgb(255, 192, 192)};
}

std::string ueberarbeitetText(const std::string& satzStempel) {
    // A stamp shorter than 8 characters is taken whole; an empty stamp leaves only the fixed
    // words.
    return "Text überarbeitet am " + satzStempel.substr(0, 8);
}

std::string textLaengeText(long laenge) {
    return "Die Textlänge beträgt" + mitVorzeichenStelle(laenge) + " Zeichen";
}

ZaehlerAnzeige LAENGEN_ZAEHLER(long n, long maximum) {
    // With the default maximum of 30256: n 25256 gives the 5000 text and a beep; n 30000 gives
    // "Noch Platz für  256 Zeichen" with two blanks; 30256 gives the maximum text; n 25257 to
    // 25756 or above the maximum keeps the old text.
    if (n == maximum - 5000) return {"Noch Platz für 5000 Zeichen", true};
    if (n > maximum - 4500 && n < maximum)
        return {"Noch Platz für " + mitVorzeichenStelle(maximum - n) + " Zeichen", false};
    if (n == maximum) return {"Maximale Textlänge erreicht!", false};
    return {};
}

void SCHLIESSEN(Karte seite, store::Common& common, store::Database& db,
                store::RecordStore& records, search::SearchState& search, KartenSchritte& schritte,
                KartenFenster& fenster) {
    if (common.beschaeftigtTest()) return;
    // The busy guard is held through every step below, including the save question.
    const store::BusyHold busy(common);
    db.FOKUS_ZURUECK = Karte::Keine;
    // An edited record is offered for saving in every mode; a card that kept its edits stays.
    if (!records.vorVerlassenFragen()) return;
    search.LISTE_ERGAENZEN = 0;
    search.SUCHE_ERFOLGLOS = 0;
    if (db.VON_KARTEI == 1) {
        db.VON_KARTEI = 0;
        for (Fenster f : {Fenster::Gebuehren, Fenster::Kartei})
            if (schritte.sichtbar(f)) schritte.verbergen(f);
    }
    fenster.pickerEintragLeeren();
    for (Fenster f : {Fenster::Picker, Fenster::Druckerwahl, Fenster::Stichwortpopup,
                      Fenster::Symptomlisten, Fenster::Suchmaske, Fenster::Listenmaske})
        if (schritte.sichtbar(f)) schritte.verbergen(f);
    // The search screen is closed: no kind of its own any more.
    db.suchArt = store::kKeineArt;
    fenster.NULLSPRECH(seite);

    // The other page, then this one, each with its photo; Text27 goes with page 1.
    const auto seiteVerbergen = [&schritte, &fenster](Karte s) {
        schritte.seitenfotoVerbergen(s);
        schritte.verbergen(fensterDer(s));
        if (s == Karte::Seite1) fenster.text27Verbergen();
    };
    const Karte andere = andereSeite(seite);
    // The other page is hidden only when visible; this page is always hidden.
    if (schritte.sichtbar(fensterDer(andere))) seiteVerbergen(andere);
    seiteVerbergen(seite);

    // VON_LISTE and VON_VOLLINFO are read here for the colours before they are cleared below.
    if (db.VON_LISTE == 1 || db.VON_VOLLINFO == 1) farbenZurueck(andere, fenster);
    db.VON_VOLLINFO = 0;
    db.VON_LISTE = 0;
    fenster.fotoKnopfSchwarz(seite);
    fenster.fotoKnopfSchwarz(andere);
    schritte.hauptfensterZeigen();
}

void FELDER_8_BIS_18_ZEIGEN(const store::Database& db, store::RecordStore& records) {
    // Eleven fields, 8 to 18 inclusive, each shown in the box of the same number.
    for (int FELD_ZAEHLER = 8; FELD_ZAEHLER <= 18; ++FELD_ZAEHLER)
        records.feldZeigen(FELD_ZAEHLER, db.FELD[FELD_ZAEHLER]);
}

void MERK_TEST(search::SearchState& search, const store::Database& db, KartenseitenFenster& page) {
    page.merkFarbenSetzen(merkFarben(search.MERKLISTE_PRUF(db)));
}

void UMSCHALT_SUCH(Karte seite, search::SearchRun& lauf, search::SearchState& search,
                   const store::Database& db, const settings::Options& options,
                   KartenFenster& fenster, KartenseitenFenster& page, store::Common& common) {
    farbenZurueck(seite, fenster);
    // The search run goes on only when both flags are 1; otherwise the hits of the shown record
    // are marked again.
    if (db.SUCH_MODUS == 1 && options.TEXTSUCHE_FORTSETZEN == 1) {
        lauf.SUCHLAUF();
        MERK_TEST(search, db, page);
        common.clock->yield();
    } else {
        MERK_TEST(search, db, page);
        lauf.TREFFER_MARKIEREN();
    }
}

void KomplexPruefung::gelesen() {
    // By the family of the file the recipe was read from, whatever family is active since.
    masks::MASKE_PRUF(masken, db.FELD[1], db.setDerDateien(store::kRezepturen).tcmOption);
}

bool KomplexPruefung::gezeigt() {
    // Page 1 is laid out again only for a recipe whose answer differs from the mask's; gelegt then
    // records it, so the next show with the same answer returns false.
    if (db.DB_ART != store::kRezepturen || masken.KOMPLEX_SATZ == masken.maskeFuerKomplex)
        return false;
    gelegt();
    return true;
}

} // namespace velorin::cards

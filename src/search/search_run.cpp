#include "search/search_run.hpp"

#include "search/hit_colouring.hpp"
#include "search/search_texts.hpp"
#include "store/captions.hpp"
#include "store/colours.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"

#include <algorithm>
#include <exception>

namespace velorin::search {

namespace {

constexpr std::uint32_t kStatusRot = store::kRot;
using store::kHellgruen;

} // namespace

bool SearchRun::SUCHLAUF() {
    store::Clock& clock = *common.clock;
    const store::BusyHold busy(common);
    Verlauf v = s.verlauf(db);
    const SearchState::LaufIndex listenIndex(s);
    laufBeginnen();

    // A record that cannot be read ends the run once reported: testing the fields of the
    // record before under this number would give wrong hits.
    bool fehler = false;
    try {
        const store::RandomAccessFile datei(db.DATEN_DATEI, store::SATZ_LAENGE,
                                            store::RandomAccessFile::Mode::Read);
        Suchleser leser(common, db, records, datei, s.SEITE2_SUCHE == 1, lesart);
        bool ende = true;      // the loop ran past the last record
        bool getestet = false; // a record was read and tested
        const int erster = std::max<int>(v.START_SATZ, kErsterSatz);
        int erreicht = 0; // the record the run got to, and the one the bars show
        int gezeigt = 0;
        for (int n = erster; n <= db.SATZ_ZAHL; ++n) {
            db.SATZ_NR = static_cast<std::int16_t>(n);
            if (common.ESC_ABBRUCH == 1) {
                ende = false;
                break;
            }
            // The bars set and the events let through at the first and the last record and
            // now and then between.
            erreicht = n;
            const bool zeigen = n == erster || n == db.SATZ_ZAHL || clock.progressDue();
            if (zeigen) {
                screen.setFortschritt(n);
                card.setFortschritt(n);
                gezeigt = n;
            }
            // When extending the list, a record whose name is listed is passed over unread.
            if (s.LISTE_ERGAENZEN == 1 && s.REPERT_LAEUFT == 0 && s.MERKLISTE_NAME_PRUF(db) == 1) {
                if (zeigen) clock.yield();
                continue;
            }
            if (!leser.lesen()) {
                fehler = true;
                ende = false;
                break;
            }
            db.SATZNR_MERKEN();
            getestet = true;
            // A quick search colours only the record it shows at the end.
            if (s.SCHNELLSUCHE == 1) {
                s.satzPruefen(db);
            } else {
                s.satzVergleich(db);
            }
            if (s.SATZ_TREFFER == 1) {
                // A hit is shown: all of it.
                if (!leser.ganz()) {
                    fehler = true;
                    ende = false;
                    break;
                }
                if (s.SCHNELLSUCHE != 1) {
                    schrittTreffer(v);
                    ende = false;
                    break;
                }
                schnellTreffer(v);
            }
            if (common.ESC_ABBRUCH == 1) {
                ende = false;
                break;
            }
            if (zeigen) clock.yield();
        }
        // An Esc let through by the last record's yield ends the run as stopped, not as run to
        // its end: only the abort message is shown.
        if (ende && common.ESC_ABBRUCH == 1) ende = false;
        // Ended between two showings: the bars show where.
        if (erreicht != gezeigt) {
            screen.setFortschritt(erreicht);
            card.setFortschritt(erreicht);
        }
        // The record tested last whole in FELD and SATZ_TEXT.
        if (!leser.abschliessen()) {
            fehler = true;
            ende = false;
        }
        if (getestet && s.SCHNELLSUCHE == 1) {
            // The colouring table holds the occurrences of the record tested last, as after
            // any run: that record, still in FELD (a record that failed to read leaves it
            // there), is tested once more in full.
            const std::int16_t treffer = s.SATZ_TREFFER;
            s.satzVergleich(db);
            s.SATZ_TREFFER = treffer;
        }
        if (ende && s.SATZ_TREFFER == 0 && !SUCHE_ENDE(datei, v)) fehler = true;
    } catch (const std::exception& e) {
        common.FEHLER_MELDUNG(e);
        fehler = true;
    }
    if (!fehler && common.ESC_ABBRUCH == 1) abbruch();
    laufBeenden();
    return !fehler;
}

Verlauf SearchRun::kartenVerlauf() {
    return verlaufDerDateien(true);
}

Verlauf SearchRun::verlaufDerDateien(bool hinterKarte) {
    Verlauf v = s.verlauf(db);
    const Verlaufsdateien hier{db.DATEN_DATEI,
                               store::pairGeneration(db.DATEN_DATEI, db.INDEX_DATEI)};
    if (v.DATEIEN == hier) return v;
    if (!v.DATEIEN.daten.empty()) {
        v.TREFFER_POS = v.TREFFER_ENDE = 0;
        v.START_SATZ = kErsterSatz;
        const store::CardRecord& k = db.datensatzkarte;
        if (hinterKarte && k.datenDatei() == hier.daten && k.generation() == hier.generation &&
            k.satzNr() >= kErsterSatz && k.satzNr() <= db.SATZ_ZAHL)
            v.START_SATZ = static_cast<std::int16_t>(k.satzNr() + 1);
    }
    v.DATEIEN = hier;
    return v;
}

void SearchRun::laufBeginnen() {
    verlaufDerDateien(false);
    screen.setStatusFett(true);
    screen.setStatusFarbe(kStatusRot);
    screen.setStatusText(suchStatusText(db.DB_ART, store::dbSet(db), s.REPERT_LISTE, s.LAUF_NR));
    common.clock->yield();
    common.ESC_ABBRUCH = 0;
    s.SATZ_TREFFER = 0;
    screen.setFortschrittMax(db.SATZ_ZAHL);
    card.setFortschrittMax(db.SATZ_ZAHL);
}

void SearchRun::laufBeenden() {
    if (s.MERKLISTE_ANZAHL == s.MERKLISTE_ANZAHL_VORHER && s.DRUCK_BEGRIFF_ZAHL >= s.BEGRIFF_ZAHL)
        s.DRUCK_BEGRIFF_ZAHL = static_cast<std::int16_t>(s.DRUCK_BEGRIFF_ZAHL - s.BEGRIFF_ZAHL);
    if (s.SCHNELLSUCHE == 1 && s.REPERT_LAEUFT == 0) windows.MERKLISTE_ZEIGEN();
    screen.setStatusText("");
    screen.setStatusFett(false);
    screen.setStatusFarbe(store::kDunkelblau);
}

void SearchRun::schnellTreffer(Verlauf& v) {
    v.trefferSpeichern(db.SATZ_NR);
    s.SUCHE_ERFOLGLOS = 0;
    // A repertorisation lists a record once for every keyword it matched.
    if (s.REPERT_LAEUFT == 1 || s.MERKLISTE_PRUF(db) == 0) s.MERKLISTE_ANHAENGEN(db);
    records.DATENSATZ_ZEIGEN();
    listenZahlZeigen();
    schreibschutzPruefen();
    if (s.REPERT_LAEUFT != 1) {
        if (windows.form22Sichtbar()) windows.form22Verbergen();
        if (windows.form7Sichtbar()) windows.form7Verbergen();
        if (!card.form3Sichtbar()) {
            card.form3Zeigen();
            common.clock->yield();
        }
    }
    s.SATZ_TREFFER = 0;
}

void SearchRun::schrittTreffer(Verlauf& v) {
    farbeZurueck();
    v.trefferSpeichern(db.SATZ_NR);
    s.SUCHE_ERFOLGLOS = 0;
    if (s.MERKLISTE_PRUF(db) == 0) s.MERKLISTE_ANHAENGEN(db);
    records.DATENSATZ_ZEIGEN();
    records.fotoKnopfPruefen();
    listenZahlZeigen();
    schreibschutzPruefen();
    if (!card.form3Sichtbar() && !card.form4Sichtbar()) {
        if (windows.form22Sichtbar()) windows.form22Verbergen();
        if (windows.form7Sichtbar()) windows.form7Verbergen();
        card.form3Zeigen();
        card.form3Box1Fokus();
        common.clock->yield();
    }
    suchworteFaerben();
}

bool SearchRun::SUCHE_ENDE(const store::RandomAccessFile& datei, Verlauf& v) {
    if (s.SATZ_TREFFER == 1 || s.REPERT_LAEUFT == 1) return true;
    screen.setStatusText("");

    // Put the last hit back, so that field buffer, record number and card agree again.
    db.SATZ_NR =
        v.START_SATZ - 1 < kErsterSatz ? v.START_SATZ : static_cast<std::int16_t>(v.START_SATZ - 1);
    if (db.DB_ART == store::kDrogen) db.SATZNR_MERKEN();
    if (!records.DATENSATZ_LESEN(datei)) return false;
    records.DATENSATZ_ZEIGEN();
    card.setFortschrittMax(db.SATZ_ZAHL);
    card.setFortschritt(db.SATZ_NR);
    common.clock->yield();
    farbeZurueck();
    TREFFER_MARKIEREN();

    const store::DbSet set = store::dbSet(db);
    if (s.MERKLISTE_ANZAHL != 0) {
        common.MELDUNG_ZEIGEN(suchEndeMeldung(db.DB_ART, set, s.SCHNELLSUCHE),
                              store::kStyleWarning);
        s.SUCHE_ERFOLGLOS = 0;
        if (s.SCHNELLSUCHE == 1) {
            s.SCHNELLSUCHE = 0;
            screen.setCommand2Caption("&Suchen");
            screen.setCommand6Caption("&Schnellsuche");
        }
    } else {
        s.SUCHE_ERFOLGLOS = 1;
        windows.form7Zeigen();
        if (!screen.sichtbar()) screen.zeigen();
        screen.text1Fokus();
        common.clock->yield();
        common.MELDUNG_ZEIGEN(suchErfolglosMeldung(db.DB_ART, set), store::kStyleWarning);
    }
    return true;
}

void SearchRun::abbruch() {
    common.ESC_ABBRUCH = 0;
    screen.setStatusText("");
    screen.setStatusFett(false);
    common.MELDUNG_ZEIGEN(suchAbbruchMeldung(s.REPERT_LISTE, s.LAUF_NR), store::kStyleWarning);
    s.HINWEIS_HALTEN = 1;
    if (card.form4Sichtbar()) card.form4Verbergen();
    if (card.form3Sichtbar()) card.form3Verbergen();
    if (!windows.form7Sichtbar()) windows.form7Zeigen();
    if (screen.sichtbar()) {
        screen.text1Fokus();
        common.clock->yield();
    } else {
        screen.zeigen();
        screen.text1Fokus();
    }
}

void SearchRun::TREFFER_MARKIEREN() {
    s.satzVergleich(db);
    suchworteFaerben();
}

void SearchRun::listenZahlZeigen() {
    card.setText27(std::to_string(s.MERKLISTE_ANZAHL), kHellgruen);
}

void SearchRun::schreibschutzPruefen() {
    if (db.DB_ART == store::kRezepturen || db.DB_ART == store::kArzneimittel) {
        records.SCHREIBSCHUTZ_PRUF();
    } else {
        db.SCHREIBSCHUTZ = 0;
    }
}

void SearchRun::farbeZurueck() {
    card.faerben(FARBE_ZURUECK_SEITE1(db.datensatzkarte));
    common.clock->yield();
    card.faerben(FARBE_ZURUECK_SEITE2(db.datensatzkarte));
    common.clock->yield();
}

void SearchRun::suchworteFaerben() {
    card.faerben(SUCHWORTE_FAERBEN_SEITE1(s, db.datensatzkarte));
    common.clock->yield();
    card.faerben(SUCHWORTE_FAERBEN_SEITE2(s, db.datensatzkarte));
    common.clock->yield();
}

} // namespace velorin::search

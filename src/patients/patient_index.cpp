#include "patients/patient_index.hpp"

#include "store/common.hpp"
#include "store/list_order.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <numeric>

namespace velorin::patients {

namespace {

using store::TableBinding;
namespace spalte = store::karteiSpalten;

// The name box compares by its first 25 characters, trimmed.
std::string listenName(const std::string& eintrag) {
    return store::trimBlanks(std::string_view(eintrag).substr(0, 25));
}

// The names of the stored cards as the list shows them: every one that is not empty, as
// stored, in list order; namesakes and spellings equal but for case in the order of their cards
// (what a stable sort of the names in card order gives). They are read from the name's index in
// the order of its bytes, which is the list order but where umlauts, ligatures, lower case and
// the like stand: the runs in list order it gives are merged pairwise, one pass over the names
// per halving of their number, and cards equal in the list order are put in card order by their
// bookmarks, so the result does not depend on the index's order. Erwartet: how many names there
// were before.
std::vector<std::string> gespeicherteNamen(TableBinding& karten, std::size_t erwartet) {
    TableBinding::IndexValues gelesen = karten.indexValues(erwartet);
    std::vector<std::string>& namen = gelesen.values;
    const std::vector<TableBinding::Bookmark>& karte = gelesen.bookmarks;
    const std::size_t n = namen.size();

    // The first key of the list order (store::listenBasisAnhaengen) of every name, side by side in
    // one text: name i's from grenze[i] to grenze[i+1]. Where they are equal, the list order
    // compares the names whole (rarely: namesakes, spellings equal but for case).
    std::size_t laenge = 0;
    std::size_t laengster = 0;
    for (const std::string& name : namen) {
        laenge += name.size();
        laengster = std::max(laengster, name.size());
    }
    std::string basis;
    // Room for the keys, and for the two letters a byte each name is written into at first.
    basis.reserve(laenge + laenge / 8 + 2 * laengster);
    std::vector<std::size_t> grenze;
    grenze.reserve(n + 1);
    for (const std::string& name : namen) {
        grenze.push_back(basis.size());
        store::listenBasisAnhaengen(basis, name);
    }
    grenze.push_back(basis.size());
    const std::string_view text(basis);
    const auto schluessel = [&](std::size_t i) {
        return text.substr(grenze[i], grenze[i + 1] - grenze[i]);
    };
    // The list order, then the card.
    const auto vorher = [&](std::size_t a, std::size_t b) {
        int v = schluessel(a).compare(schluessel(b));
        if (v == 0) v = store::listenVergleich(namen[a], namen[b]);
        return v != 0 ? v < 0 : karte[a] < karte[b];
    };

    // The runs of names in list order, merged pairwise until one is left.
    std::vector<std::size_t> folge(n);
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::vector<std::size_t> laeufe{0};
    for (std::size_t i = 1; i < n; ++i)
        if (vorher(i, i - 1)) laeufe.push_back(i);
    laeufe.push_back(n);
    std::vector<std::size_t> puffer(n);
    while (laeufe.size() > 2) {
        std::vector<std::size_t> gemischt{0};
        for (std::size_t r = 0; r + 1 < laeufe.size(); r += 2) {
            const auto von = static_cast<std::ptrdiff_t>(laeufe[r]);
            const auto mitte = static_cast<std::ptrdiff_t>(laeufe[r + 1]);
            const auto bis =
                static_cast<std::ptrdiff_t>(r + 2 < laeufe.size() ? laeufe[r + 2] : laeufe[r + 1]);
            std::merge(folge.begin() + von, folge.begin() + mitte, folge.begin() + mitte,
                       folge.begin() + bis, puffer.begin() + von, vorher);
            gemischt.push_back(static_cast<std::size_t>(bis));
        }
        folge.swap(puffer);
        laeufe = std::move(gemischt);
    }

    // The names put in that order in place: name folge[i] to place i, cycle by cycle.
    for (std::size_t i = 0; i < n; ++i) {
        if (folge[i] == i) continue;
        std::string erster = std::move(namen[i]);
        std::size_t j = i;
        while (folge[j] != i) {
            const std::size_t k = folge[j];
            namen[j] = std::move(namen[k]);
            folge[j] = j;
            j = k;
        }
        namen[j] = std::move(erster);
        folge[j] = j;
    }
    return std::move(namen);
}

} // namespace

std::uint32_t saldoFarbe(const std::string& schulden) {
    // Nine decimals: any amount above 0, however small, counts as open.
    return store::ZAHL_WERT(schulden, 9).wert > 0 ? kSaldoOffen : kSaldoAusgeglichen;
}

KarteiEreignisse::KarteiEreignisse(store::Common& common, KarteiZustand& zustand,
                                   KarteiFenster& fenster)
    : z(zustand) {
    z.Data1.onValidate = [&common, &zustand, &fenster](int aktion) {
        return Kartei(common, zustand, fenster).validieren(aktion);
    };
    z.Data1.onReposition = [&common, &zustand, &fenster] {
        Kartei(common, zustand, fenster).repositioniert();
    };
    z.Data1.onError = [&common, &zustand, &fenster](int& code, int& response) {
        Kartei(common, zustand, fenster).fehler(code, response);
    };
    z.Data1.onWritten = [&common, &zustand, &fenster] {
        Kartei(common, zustand, fenster).listeNachfuehren();
    };
}

KarteiEreignisse::~KarteiEreignisse() {
    z.Data1.onValidate = nullptr;
    z.Data1.onReposition = nullptr;
    z.Data1.onError = nullptr;
    z.Data1.onWritten = nullptr;
}

bool Kartei::laden(const std::string& pfad) {
    return z.Data1.open(pfad, store::kKartei, TableBinding::Sharing::Exclusive);
}

bool Kartei::nameLeer() const {
    return store::trimBlanks(z.Data1.value(spalte::name)).empty();
}

void Kartei::PATIENTENLISTE_FUELLEN() {
    common.clock->yield();
    // The first move stores what is pending; then the names are read from the name's index. A
    // stored card whose name box was emptied is not stored, nor a balance typed that is no
    // plain amount: the list stays as it is.
    if (namenlosAbgelehnt() || saldoAbgelehnt()) return;
    z.Data1.moveFirst();
    // Unless the list already shows the stored names: a write of the move brought it up to
    // date (listeNachfuehren), or nothing was written since it was read.
    if (!z.listeGefuellt || z.listeStand != z.Data1.columnChanges(spalte::name)) {
        // Room for as many names as the list held; for the first list after a start, for as
        // many as the name's index holds (the count of the table, which SQLite takes from its
        // smallest index, the name's): grown from empty, 100,000 names were moved 17 times.
        const std::size_t erwartet =
            z.liste.empty() ? static_cast<std::size_t>(std::max(0L, z.Data1.recordCount()))
                            : z.liste.size();
        z.liste = gespeicherteNamen(z.Data1, erwartet);
        z.listeGefuellt = true;
        listeGelesen();
    }
    z.Data1.moveLast();
    fenster.listeZeigen(z.liste);
}

void Kartei::listeNachfuehren() {
    if (!z.listeGefuellt) return;
    // No name written and no card added or deleted since the list showed the stored names:
    // they are still the same.
    if (z.listeStand == z.Data1.columnChanges(spalte::name)) return;
    std::vector<std::string> namen = gespeicherteNamen(z.Data1, z.liste.size());
    if (namen.empty()) {
        z.listeStand.reset();
        return;
    }
    const bool gleich = namen == z.liste;
    z.liste = std::move(namen);
    listeGelesen();
    if (gleich) return;
    fenster.listeZeigen(z.liste);
    markieren(store::trimBlanks(z.Data1.value(spalte::name)));
}

void Kartei::listeGelesen() {
    if (z.liste.empty()) {
        z.listeStand.reset();
    } else {
        z.listeStand = z.Data1.columnChanges(spalte::name);
    }
}

void Kartei::LISTEN_POSITION() {
    const std::string name = store::trimBlanks(z.Data1.value(spalte::name));
    if (name != z.Data1.value(spalte::name)) z.Data1.setValue(spalte::name, name);
    if (z.liste.empty()) return;
    common.clock->yield();
    markieren(name);
}

bool Kartei::markieren(const std::string& name) {
    const auto it = std::find_if(z.liste.begin(), z.liste.end(),
                                 [&](const std::string& e) { return listenName(e) == name; });
    if (it == z.liste.end()) return false;
    fenster.listeMarkieren(static_cast<int>(it - z.liste.begin()));
    return true;
}

void Kartei::listenWahl(const std::string& eintrag) {
    // No pick while a step runs: its yields would let the click move the card under it.
    if (common.beschaeftigt()) {
        common.sound->beep();
        return;
    }
    if (namenlosAbgelehnt() || saldoAbgelehnt()) {
        // The list marks the card that stays, not the entry clicked; nothing where that card
        // has no stored name in the list.
        const auto& name = z.Data1.field(spalte::name);
        const std::string gespeichert = name ? store::trimBlanks(*name) : std::string();
        if (gespeichert.empty() || !markieren(gespeichert)) fenster.listeMarkieren(-1);
        return;
    }
    z.PATNAME = "'" + eintrag + "'";
    z.FINDE = "name = " + z.PATNAME;
    z.findeName = eintrag;
    z.Data1.findFirst(spalte::name, eintrag);
    common.clock->yield();
}

void Kartei::ersterName() {
    namenssuche(Namenssuche::Erster);
}

void Kartei::naechsterName() {
    namenssuche(Namenssuche::Naechster);
}

void Kartei::letzterName() {
    namenssuche(Namenssuche::Letzter);
}

void Kartei::namenssuche(Namenssuche suche) {
    if (common.beschaeftigt()) {
        common.sound->beep();
        return;
    }
    store::BusyHold busy(common);
    if (z.FINDE.empty()) return;
    store::BusyPointerHold setBusy(fenster);
    switch (suche) {
    case Namenssuche::Erster:
        z.Data1.findFirst(spalte::name, z.findeName);
        break;
    case Namenssuche::Naechster:
        z.Data1.findNext(spalte::name, z.findeName);
        break;
    case Namenssuche::Letzter:
        z.Data1.findLast(spalte::name, z.findeName);
        break;
    }
}

TableBinding::ValidateAnswer Kartei::validieren(int aktion) {
    if (aktion == TableBinding::kRead) {
        // A run over the cards stores nothing unasked: the card's edits are stored or dropped
        // as its leave question answers. Yes with an empty name box stores nothing, as leaving
        // does: the run does not start, and the card keeps its edits.
        if (!geaendert()) return TableBinding::ValidateAnswer::GoOn;
        fenster.NULLSPRECH();
        if (common.MELDUNG_ZEIGEN(kVerlassenFrage, store::kStyleQuestionNo) != store::kYes)
            return TableBinding::ValidateAnswer::Discard;
        if (nameLeer()) {
            common.MELDUNG_ZEIGEN(kOhneNameNichtGespeichert, store::kStyleWarning);
            return TableBinding::ValidateAnswer::Cancel;
        }
        if (saldoAbgelehnt()) return TableBinding::ValidateAnswer::Cancel;
    } else if (aktion != TableBinding::kClose && (namenlosAbgelehnt() || saldoAbgelehnt())) {
        // A move would store the card with its name box empty, or a balance typed that is no
        // plain amount.
        return TableBinding::ValidateAnswer::Cancel;
    }
    z.EREIGNIS = static_cast<std::int16_t>(aktion);
    // A blank new card past the last one is not stored: the move goes to the last card.
    if (z.Data1.eof() && nameLeer() && z.Data1.recordCount() >= 1)
        return TableBinding::ValidateAnswer::CancelToLast;
    return TableBinding::ValidateAnswer::GoOn;
}

void Kartei::repositioniert() {
    if (common.beschaeftigt()) return;
    store::BusyHold busy(common);
    store::BusyPointerHold setBusy(fenster);
    LISTEN_POSITION();
}

void Kartei::fehler(int& code, int&) {
    if (code != 0) code = 0;
}

void Kartei::navigatorLosgelassen() {
    if (common.beschaeftigt()) {
        common.sound->beep();
    } else {
        store::BusyHold busy(common);
        if (!nameLeer() && z.Data1.eof() && z.EREIGNIS == TableBinding::kAddNew) {
            const std::string name = z.Data1.value(spalte::name);
            z.liste.insert(z.liste.begin() + static_cast<std::ptrdiff_t>(
                                                 store::listenEinfuegeStelle(z.liste, name)),
                           name);
            z.listeStand.reset(); // the list holds a name not stored yet
            fenster.listeZeigen(z.liste);
        }
        fenster.setBusy(false);
    }
    fenster.nameFokus();
}

void Kartei::notizenVerlassen() {
    // Only the notes are written: the other boxes' edits wait for the card's own store, where
    // the save question may still discard them. A card that is not stored with a name (past the
    // end, or a row without one) keeps its notes in the box until the card itself is stored:
    // a nameless row holding them would hand them to the next new patient.
    if (!z.Data1.edit() || !namensKarte()) return;
    z.Data1.updateColumn(spalte::textkart);
}

bool Kartei::namensKarte() const {
    const std::optional<std::string>& gespeichert = z.Data1.field(spalte::name);
    return gespeichert && !store::trimBlanks(*gespeichert).empty();
}

bool Kartei::namenlosAbgelehnt() {
    if (z.Data1.eof() || !nameLeer() || !geaendert()) return false;
    fenster.NULLSPRECH();
    if (common.MELDUNG_ZEIGEN(kOhneNameVerwerfen, store::kStyleWarningNo) != store::kYes)
        return true;
    z.Data1.discard();
    return false;
}

bool Kartei::saldoAbgelehnt() {
    auto& karte = z.Data1;
    // A new card without a name is never stored by the index: what it holds is dropped.
    if (!karte.changed(spalte::schulden) || (karte.eof() && nameLeer()) ||
        store::betragEindeutig(karte.value(spalte::schulden)))
        return false;
    fenster.NULLSPRECH();
    return store::betragAbgelehnt(common, karte.value(spalte::schulden));
}

bool Kartei::geaendert() const {
    const TableBinding& b = z.Data1;
    // Every column but the date of the last invoice has a box on the card.
    for (int i = 0; i < static_cast<int>(store::kKartei.columns.size()); ++i) {
        if (i == spalte::zusatz2 || !b.changed(i)) continue;
        // The notes and the invoice text show their text as it is.
        if (i == spalte::textkart || i == spalte::textrech) return true;
        // A single-line box shows a stored value trimmed (the name box as the card is shown,
        // the others once left): blanks around it, or a value of blanks only, are no edit. A
        // sex code stored in lower case, which the box shows upper-cased, neither. The card
        // stores the value as shown with its next store, but the user changed nothing to be
        // asked about.
        std::string gespeichert = store::trimBlanks(b.field(i).value_or(std::string()));
        const std::string gezeigt = store::trimBlanks(b.value(i));
        if (i == spalte::zusatz1) gespeichert = store::toUpper(gespeichert);
        if (gespeichert != gezeigt) return true;
    }
    return false;
}

bool Kartei::speichernWieGefragt() {
    // A card without a name is not stored; its edits stay on the card, which stays open, so that
    // no later move stores them unasked (a blank name over a stored one, a first name on a
    // nameless card).
    if (nameLeer()) {
        common.MELDUNG_ZEIGEN(kOhneNameNichtGespeichert, store::kStyleWarning);
        return false;
    }
    if (saldoAbgelehnt()) return false;
    store::BusyPointerHold setBusy(fenster);
    if (z.Data1.eof()) {
        // The new card is stored at the end; the table stands on it.
        if (!z.Data1.updateRecord()) return false;
        z.Data1.movePrevious();
        return true;
    }
    return z.Data1.updateRecord();
}

bool Kartei::fragen() {
    if (!geaendert()) return true;
    fenster.NULLSPRECH();
    if (common.MELDUNG_ZEIGEN(kVerlassenFrage, store::kStyleQuestionNo) == store::kYes)
        return speichernWieGefragt();
    // No discards the edits: the stored card shows again, a new card past the end is dropped.
    z.Data1.discard();
    if (z.Data1.eof() && z.Data1.recordCount() >= 1) z.Data1.moveLast();
    return true;
}

void Kartei::hauptmenue() {
    fenster.NULLSPRECH();
    // While a step runs the card stays, and so does the window that step runs in.
    if (common.beschaeftigt()) {
        common.sound->beep();
        return;
    }
    {
        store::BusyHold busy(common);
        // A store that failed keeps the card open with its edits; its message has been shown.
        if (!fragen()) return;
        fenster.verbergen();
    }
    fenster.hauptfensterZeigen();
}

bool Kartei::zurKarte(TableBinding::Bookmark zeile) {
    if (z.Data1.bookmark() == zeile) return true;
    if (geaendert()) return false;
    // From a blank new card the move first goes to the last card, as every move from it does.
    if (z.Data1.eof()) z.Data1.moveLast();
    return z.Data1.setBookmark(zeile);
}

bool Kartei::vorVerlassenFragen() {
    if (!z.Data1.isOpen()) return true;
    store::BusyHold busy(common);
    return fragen();
}

void Kartei::schliessen() {
    if (!z.Data1.isOpen()) return;
    {
        store::BusyHold busy(common);
        fragen();
    }
    z.Data1.close();
}

} // namespace velorin::patients

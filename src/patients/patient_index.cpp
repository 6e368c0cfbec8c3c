#include "patients/patient_index.hpp"

#include "store/common.hpp"
#include "store/list_order.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <algorithm>

namespace velorin::patients {

namespace {

using store::TableBinding;
namespace spalte = store::karteiSpalten;

// The name box compares by its first 25 characters, trimmed.
std::string listenName(const std::string& eintrag) {
    return store::trimBlanks(std::string_view(eintrag).substr(0, 25));
}

// The names of the stored cards as the list shows them: every one that is not empty, as
// stored, in list order.
std::vector<std::string> gespeicherteNamen(TableBinding& karten) {
    std::vector<std::string> namen;
    for (auto& name : karten.columnValues(spalte::name))
        if (name && !name->empty()) namen.push_back(std::move(*name));
    store::listenSortieren(namen);
    return namen;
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
    // The first move stores what is pending; then the names are read in one query.
    z.Data1.moveFirst();
    z.liste = gespeicherteNamen(z.Data1);
    z.listeGefuellt = true;
    z.Data1.moveLast();
    fenster.listeZeigen(z.liste);
}

void Kartei::listeNachfuehren() {
    if (!z.listeGefuellt) return;
    std::vector<std::string> namen = gespeicherteNamen(z.Data1);
    if (namen.empty() || namen == z.liste) return;
    z.liste = std::move(namen);
    fenster.listeZeigen(z.liste);
    markieren(store::trimBlanks(z.Data1.value(spalte::name)));
}

void Kartei::LISTEN_POSITION() {
    const std::string name = store::trimBlanks(z.Data1.value(spalte::name));
    if (name != z.Data1.value(spalte::name)) z.Data1.setValue(spalte::name, name);
    if (z.liste.empty()) return;
    common.clock->yield();
    markieren(name);
}

void Kartei::markieren(const std::string& name) {
    const auto it = std::find_if(z.liste.begin(), z.liste.end(),
                                 [&](const std::string& e) { return listenName(e) == name; });
    if (it != z.liste.end()) fenster.listeMarkieren(static_cast<int>(it - z.liste.begin()));
}

void Kartei::listenWahl(const std::string& eintrag) {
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
    if (common.BESCHAEFTIGT) {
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
    z.EREIGNIS = static_cast<std::int16_t>(aktion);
    // A blank new card past the last one is not stored: the move goes to the last card.
    if (z.Data1.eof() && nameLeer() && z.Data1.recordCount() >= 1)
        return TableBinding::ValidateAnswer::CancelToLast;
    return TableBinding::ValidateAnswer::GoOn;
}

void Kartei::repositioniert() {
    if (common.BESCHAEFTIGT) return;
    store::BusyHold busy(common);
    store::BusyPointerHold setBusy(fenster);
    LISTEN_POSITION();
}

void Kartei::fehler(int& code, int&) {
    if (code != 0) code = 0;
}

void Kartei::navigatorLosgelassen() {
    if (common.BESCHAEFTIGT) {
        common.sound->beep();
    } else {
        store::BusyHold busy(common);
        if (!nameLeer() && z.Data1.eof() && z.EREIGNIS == TableBinding::kAddNew) {
            const std::string name = z.Data1.value(spalte::name);
            z.liste.insert(z.liste.begin() + static_cast<std::ptrdiff_t>(
                                                 store::listenEinfuegeStelle(z.liste, name)),
                           name);
            fenster.listeZeigen(z.liste);
        }
        fenster.setBusy(false);
    }
    fenster.nameFokus();
}

void Kartei::notizenVerlassen() {
    // A card past the end keeps its notes in the box until the card itself is stored.
    if (!z.Data1.edit()) return;
    z.Data1.updateRecord();
}

bool Kartei::geaendert() const {
    // Every column but the date of the last invoice has a box on the card.
    for (int i = 0; i < static_cast<int>(store::kKartei.columns.size()); ++i)
        if (i != spalte::zusatz2 && z.Data1.changed(i)) return true;
    return false;
}

bool Kartei::speichernWieGefragt() {
    if (nameLeer()) return true;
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
    if (common.BESCHAEFTIGT) {
        common.sound->beep();
    } else {
        store::BusyHold busy(common);
        // A store that failed keeps the card open with its edits; its message has been shown.
        if (!fragen()) return;
        fenster.verbergen();
    }
    fenster.hauptfensterZeigen();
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

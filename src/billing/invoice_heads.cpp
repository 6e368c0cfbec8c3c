/*
 * Runs the invoice head template commands on the navigator Data2: new, save and delete, plus
 * Data2's validation. KopfEreignisse binds Data2's validate and error handlers for its lifetime;
 * each validate builds a fresh Koepfe over the same common state, window and Data2. The three
 * commands skip their table work while the program is busy, hold the busy flag during it, and give
 * focus back to the head box afterwards.
 */
#include "billing/invoice_heads.hpp"

#include "patients/patient_index.hpp"
#include "store/services.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <optional>

namespace velorin::billing {

using store::TableBinding;

KopfEreignisse::KopfEreignisse(store::Common& common, AbrechnungZustand& zustand,
                               KopfFenster& fenster)
    : z(zustand) {
    // The lambda keeps references, so common, zustand and fenster must outlive this object; the
    // destructor clears the handler.
    z.Data2.onValidate = [&common, &zustand, &fenster](int aktion) {
        return Koepfe(common, zustand, fenster).validieren(aktion);
    };
    // Every Data2 error is swallowed by setting its code to 0.
    z.Data2.onError = [](int& code, int&) { code = 0; };
}

KopfEreignisse::~KopfEreignisse() {
    z.Data2.onValidate = nullptr;
    z.Data2.onError = nullptr;
}

bool Koepfe::leer() const {
    return store::trimBlanks(z.Data2.value(store::rechkopfSpalten::rechkopftext)).empty();
}

void Koepfe::neuerKopf() {
    if (!common.beschaeftigtTest()) {
        store::BusyHold busy(common);
        store::BusyPointerHold setBusy(fenster);
        z.Data2.moveLast();
        // Nothing is added when the table is empty or its last head is blank, so repeated presses
        // never pile up blank heads.
        if (!z.Data2.eof() && !leer()) {
            z.Data2.addNew();
            z.Data2.updateRecord();
            z.Data2.moveLast();
        }
    }
    fenster.kopfFokus();
}

void Koepfe::speichern() {
    if (!common.beschaeftigtTest() && !leer()) {
        store::BusyHold busy(common);
        store::BusyPointerHold setBusy(fenster);
        if (z.Data2.eof()) {
            // A head typed after the last: stored at the end and shown.
            if (z.Data2.update()) z.Data2.movePrevious();
        } else {
            z.Data2.updateRecord();
        }
    }
    fenster.kopfFokus();
}

void Koepfe::loeschen() {
    // A blank head or a busy program gets only a beep.
    if (leer() || common.beschaeftigt()) {
        common.sound->beep();
        fenster.kopfFokus();
        return;
    }
    {
        store::BusyHold busy(common);
        if (common.MELDUNG_ZEIGEN(patients::kLoeschenFrage, store::kStyleQuestionNo) ==
            store::kYes) {
            // At eof the entry is an unsaved new head, so it is discarded, not deleted.
            if (z.Data2.eof()) {
                z.Data2.discard();
                z.Data2.moveLast();
            } else {
                // The head to show afterwards; none when the only head goes.
                std::optional<TableBinding::Bookmark> danach;
                // The next head is peeked at to choose where to land: if there is one it is
                // bookmarked before stepping back to delete; after the last, the last goes and the
                // one before it is bookmarked.
                z.Data2.moveNext();
                if (!z.Data2.eof()) {
                    danach = z.Data2.bookmark();
                    z.Data2.movePrevious();
                    z.Data2.deleteRecord();
                } else {
                    z.Data2.moveLast();
                    z.Data2.deleteRecord();
                    z.Data2.movePrevious();
                    danach = z.Data2.bookmark();
                }
                if (danach) z.Data2.setBookmark(*danach);
            }
        }
    }
    fenster.kopfFokus();
}

TableBinding::ValidateAnswer Koepfe::validieren(int) {
    // Leaving a blank new entry is cancelled back to the last head only while stored heads exist;
    // with an empty table the move goes on.
    if (z.Data2.eof() && leer() && z.Data2.recordCount() > 0)
        return TableBinding::ValidateAnswer::CancelToLast;
    return TableBinding::ValidateAnswer::GoOn;
}

void Koepfe::navigatorLosgelassen() {
    if (common.beschaeftigt()) common.sound->beep();
    fenster.kopfFokus();
}

} // namespace velorin::billing

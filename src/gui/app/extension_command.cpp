#include "gui/app/extension_command.hpp"

#include "billing/invoice_booking.hpp"
#include "billing/invoice_extension.hpp"
#include "billing/invoice_lines.hpp"
#include "billing/payment.hpp"
#include "gui/billing/fee_window.hpp"
#include "gui/billing/invoice_number_window.hpp"
#include "gui/common/work_window.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "patients/patient_index.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <QLineEdit>
#include <QListWidget>

namespace velorin::app::ui {

void rechnungErgaenzen(const ErgaenzenZustand& zustand, patients::ui::Form9& karte,
                       billing::ui::Form10& form10, billing::ui::Form20& form20) {
    store::Common& common = zustand.common;
    const settings::Options& options = zustand.options;
    // The card is the patient table's current record; its boxes show it.
    store::TableBinding& kartei = zustand.kartei.Data1;
    namespace spalte = store::karteiSpalten;
    const std::string text = kartei.value(spalte::textrech);
    if (store::trimBlanksView(text).empty() || common.BESCHAEFTIGT) {
        common.sound->beep();
        return;
    }
    {
        store::BusyHold busy(common);
        platform::QtBusyPointer busyPointer;

        std::vector<std::string> liste;
        for (int i = 0; i < form10.List[2]->count(); ++i)
            liste.push_back(platform::toCp1252(form10.List[2]->item(i)->text()));
        const billing::Ergaenzung e =
            billing::ergaenzen(text, kartei.value(spalte::schulden), liste, options.ABSCHLUSSLINIE,
                               [&common] { common.clock->yield(); });
        if (e.abgelehnt) {
            common.MELDUNG_ZEIGEN(billing::kBetragZuGross, store::kStyleWarning);
            return;
        }
        const bool ja =
            e.frage && common.MELDUNG_ZEIGEN(*e.frage, e.stil) == store::kYes;
        const std::string saldoVorher = kartei.value(spalte::schulden);
        kartei.setValue(spalte::textrech, e.text);
        kartei.setValue(spalte::schulden, ja ? e.mitDifferenz : e.ohneDifferenz);
        // The card is stored with the invoice date (its own, unless the user set another), the
        // new text and the new balance in one write, as booking stores it; a card without a
        // name gets nothing.
        const std::string datum = form10.ergaenzungsDatum();
        if (billing::karteSpeichern(kartei, kartei.value(spalte::name), datum) ==
            billing::Kartenspeicherung::Fehlgeschlagen) {
            // Not stored (the store's message has been shown): the card shows its invoice and
            // balance as they were, and the fee window stays open for another try.
            kartei.setValue(spalte::textrech, text);
            kartei.setValue(spalte::schulden, saldoVorher);
            return;
        }
        // The payment mode ends without booking.
        karte.buchungsKarte().zahlungBeenden();
    }
    // The fee and number windows go, back to the card: the card window itself takes the focus,
    // which comes back to the control of the card that had it (the invoice text, where the
    // invoice view put it), not to the name as the card index's opening puts it.
    if (form20.isVisible()) form20.hide();
    form10.hide();
    gui::vorholen(karte);
}

} // namespace velorin::app::ui

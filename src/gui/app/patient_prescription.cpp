/*
 * Runs the patient prescription command of a record card page. It joins the patient card window
 * and the card index into the pick the recipe code asks for, then builds a prescription with the
 * store, options, printer and header text and runs it once.
 */
#include "gui/app/patient_prescription.hpp"

#include "app/patient_window_commands.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "recipe/prescription_print.hpp"
#include "texts/text_editor.hpp"

#include <utility>

namespace velorin::app::ui {

namespace {

// The pick on the patient card window, and the patient texts the card index keeps.
class Kartenwahl : public recipe::PatientenWahl {
  public:
    Kartenwahl(Karteibefehle& kartei, patients::ui::Form9& form9) : kartei(kartei), form9(form9) {}

    store::RezeptPatient waehlen(store::BusyHold& halt) override {
        return form9.patientWaehlen(halt);
    }
    // The recipe code calls this to drop the picked patient without knowing the card index itself.
    void vergessen() override { kartei.rezeptPatientVergessen(); }

  private:
    Karteibefehle& kartei;
    patients::ui::Form9& form9;
};

} // namespace

bool patientenRezept(store::Common& common, store::Database& db, store::RecordStore records,
                     const settings::Options& options, print::Druck& druck,
                     const texts::EditorTexte& editoren, Karteibefehle& kartei,
                     patients::ui::Form9& form9, store::Karte seite) {
    // The pick and the busy pointer are locals, so they last only for this one command.
    Kartenwahl wahl(kartei, form9);
    platform::QtBusyPointer zeiger(false);
    recipe::Patientenrezept rezept({common, db, options}, std::move(records), druck, zeiger, wahl,
                                   editoren.rezeptkopf());
    return rezept.PATREZEPT_BEFEHL(seite);
}

} // namespace velorin::app::ui

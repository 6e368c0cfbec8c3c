/*
 * Runs the patient-prescription command of one record-card page. It builds a Patientenrezept from
 * the program's records, options and print window, an hourglass, a patient pick taken from the
 * patient card window, and the prescription header of the current text editors. The pick and the
 * hourglass exist only for the one call and are destroyed when it returns.
 */
#include "gui/main/patient_prescription.hpp"

#include "app/program.hpp"
#include "gui/main/hourglass.hpp"
#include "gui/main/windows.hpp"
#include "gui/patients/form9.hpp"
#include "recipe/prescription_print.hpp"
#include "texts/text_editor.hpp"

namespace velorin::app::ui {

namespace {

// The pick on the patient card window, and the patient texts the card index keeps.
class Kartenwahl : public recipe::PatientenWahl {
  public:
    Kartenwahl(Program& program, patients::ui::Form9& form9) : p(program), form9(form9) {}

    recipe::Rezeptpatient waehlen() override {
        // Only the name, street and place of the card's pick go into the recipe's patient.
        const patients::RezeptPatient r = form9.patientWaehlen();
        return {r.name, r.strasse, r.ort};
    }
    void vergessen() override {
        // Clears the three prescription-patient texts kept in the card index; the recipe object
        // decides when to call this.
        p.kartei.REZEPT_PATNAME.clear();
        p.kartei.REZEPT_PATSTRASSE.clear();
        p.kartei.REZEPT_PATORT.clear();
    }

  private:
    Program& p;
    patients::ui::Form9& form9;
};

} // namespace

bool patientenRezept(Program& program, Windows& windows, std::int16_t seite) {
    Kartenwahl wahl(program, windows.form9());
    Sanduhr zeiger;
    recipe::Patientenrezept rezept(program.records(), program.options, windows.druck(), zeiger,
                                   wahl, texts::aktuelleTexte(program.texte.editoren).rezeptkopf());
    return rezept.PATREZEPT_BEFEHL(seite);
}

} // namespace velorin::app::ui

// The patient prescription: the recipe or finished medicine on the record card printed for
// one patient, under the practitioner's own header when wanted: "Rp." with today's date, the
// recipe lines (or the medicine's name and dosage form), the dosage, the patient information
// and the picked patient below or above. The patient is picked before the printer choice,
// whose PDF file name carries the patient's, and so before the document is begun: no print job
// stands open while the user picks.
#pragma once

#include "print/print_run.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/prescription_patient.hpp"
#include "store/record_store.hpp"
#include "store/rtf.hpp"
#include "store/services.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace velorin::recipe {

inline constexpr const char* kPatnameFrage = "Rezeptur mit Patientennamen drucken?";

// The patient pick of the patient card index, and the patient texts it keeps
// (REZEPT_PATNAME, REZEPT_PATSTRASSE, REZEPT_PATORT).
class PatientenWahl {
  public:
    virtual ~PatientenWahl() = default;
    // Shows the patient card in its pick mode and waits until the user takes a patient or
    // none; halt, the prescription's hold of the busy guard, is paused meanwhile. Returns the
    // patient, all empty for none.
    virtual store::RezeptPatient waehlen(store::BusyHold& halt) = 0;
    // Empties the patient texts.
    virtual void vergessen() = 0;
};

// The title of a prescription, the PDF file's name proposed for it: "Rezept", the patient's
// name, the remedy's name (field 1 of the record card, Windows-1252) and today's date,
// "Rezept Anna Muster Baldriantinktur 13.12.2026" (UTF-8; a blank name is left out), so that
// two prescriptions of one patient on one day are proposed under two names.
std::string rezeptTitel(const store::RezeptPatient& patient, std::string_view mittel,
                        const store::CalendarDate& heute);

class Patientenrezept {
  public:
    // kopf: the prescription header as the header editor holds it now; zeiger: the mouse
    // pointer, an hourglass while the document is laid out.
    // The states the prescription works on beside the record store.
    struct Zustand {
        store::Common& common;
        store::Database& db;
        const settings::Options& options;
    };

    Patientenrezept(Zustand zustand, store::RecordStore records, print::Druck& druck,
                    store::BusyPointer& zeiger, PatientenWahl& wahl, store::RtfDocument kopf)
        : common_(&zustand.common), db_(&zustand.db), records_(records), options_(&zustand.options),
          druck_(&druck), zeiger_(&zeiger), wahl_(&wahl), kopf_(std::move(kopf)) {}

    // "&PatRezept" of record-card page seite: beeps and returns false while busy or
    // while the card shows a cross look-up. Otherwise (unless REZEPT_MIT_PATNAME) the question
    // whether to print the patient, the pick, then the printer choice proposing rezeptTitel
    // for a PDF file, then the prescription as PATREZEPT_DRUCKEN prints it; a cancelled choice
    // forgets the patient, a failure is reported through the common error exit. True when it
    // ran: the caller puts the focus back into the page's first box.
    bool PATREZEPT_BEFEHL(store::Karte seite);

    // One prescription of the record on the card: the patient texts emptied, the pick when
    // MIT_PATNAME or REZEPT_MIT_PATNAME is 1 (the caller's hold of the busy guard paused while
    // it waits), then one document (hourglass shown) in the layout chosen by PATNAME_OBEN, and
    // the patient texts emptied again. A failing print drops the document, empties the patient
    // texts and throws.
    void PATREZEPT_DRUCKEN(std::int16_t& MIT_PATNAME, store::BusyHold& halt);

    // The two layouts, each one complete document for the patient picked (none: no patient
    // block).
    void PATREZEPT_NAME_UNTEN();
    void PATREZEPT_NAME_OBEN();

  private:
    // The common opening: the header or a blank line, the card's boxes into FELD, millimetres
    // and the recipe font, field 8 trimmed; returns the "Rp." line.
    std::string eroeffnen();
    // The patient texts emptied, then the pick when mitPatname or REZEPT_MIT_PATNAME is 1.
    void patientWaehlen(std::int16_t mitPatname, store::BusyHold& halt);
    void patientVergessen();
    // The document in the layout chosen by PATNAME_OBEN under the hourglass; the patient is
    // forgotten afterwards, also when it fails (a failing document is dropped and rethrown).
    void ausgeben();
    void zeile(std::string_view text);
    void leer(int anzahl = 1);
    void druckSchrift(const char* name, double groesse);
    void rpBlock(const std::string& rp);
    void koerper();
    void dosierungUndInfo();
    void patientBlock();
    void abschliessen();
    // Whether the record card's own record is a finished medicine, whatever kind is in force.
    bool fertigarznei() const;

    store::Common* common_;
    store::Database* db_;
    store::RecordStore records_;
    const settings::Options* options_;
    print::Druck* druck_;
    store::BusyPointer* zeiger_;
    PatientenWahl* wahl_;
    store::RtfDocument kopf_;
    store::RezeptPatient patient_;
};

} // namespace velorin::recipe

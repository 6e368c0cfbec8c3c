// The state of fees and invoices, owned by the program: the invoice and tax numbers, and the
// fee window's two tables with its window variables, which stay from one opening of the
// window to the next.
#pragma once

#include "billing/number_files.hpp"
#include "patients/patient_card.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velorin::patients {
struct KarteiZustand;
}

namespace velorin::billing {

struct AbrechnungZustand {
    AbrechnungZustand(store::Common& common, store::TableFileLog& log)
        : Data1(common, log), Data2(common, log) {}

    Nummern nummern;

    store::TableBinding Data1; // the active fee schedule (table hpgeburen)
    store::TableBinding Data2; // the invoice head templates (table RECHKOPF)
    int ordnung = 0;           // the active schedule: its place in the panel column, from 0

    std::string GEBUR; // the number of the last lookup in single quotes
    std::string FINDE; // "gebhnr = " & GEBUR
    std::optional<store::TableBinding::Bookmark> LESEZEICHEN;
    std::int16_t UBN = 0;           // 1 while fees may be transferred into the invoice list
    store::Betrag RECHSUMME;        // the sum of the invoice lines
    std::string DATUM;              // the treatment date attached to a line
    std::vector<std::string> liste; // List1's fee lines in list order
    // The patient card the window was last opened for: its booking, extension and cancel read
    // and write that card, whatever card the card index shows meanwhile. Only the opening takes
    // it, from the card the index shows; the booking, which finds a card typed new again by its
    // row once it is stored, follows it.
    std::optional<patients::Patientenkarte> patient;
    // The fee window is opened: it holds the card the card index shows from now on.
    void patientHalten(patients::KarteiZustand& kartei);

    // The invoice number window's values, kept while it is hidden.
    std::int16_t CorZahl = 0; // the net count of its corrections
    std::string RechAnzeig;   // the number text its transfer last wrote into the head
    // The number file held no readable number when the window last read it, and none has been
    // written since: the transfer is refused.
    bool rechNrUnlesbar = false;
};

} // namespace velorin::billing

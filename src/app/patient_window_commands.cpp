/*
 * Builds the patient card window's rule objects on the program's card index and payment state, and
 * makes the few writes the window does not make itself. Objects for a single command (Kartei,
 * Zahlung) are returned by value. The ones that stay joined to the table's events
 * (KarteiEreignisse, Kartenwechsel) come as unique_ptr for the window to keep. The layout methods
 * run the rules on Form9's stored sizes and factors and write the results back.
 */
#include "app/patient_window_commands.hpp"

#include "app/program.hpp"
#include "billing/payment.hpp"
#include "patients/patient_card_rules.hpp"
#include "patients/patient_index.hpp"

namespace velorin::app {

store::BoundValues& Karteibefehle::eingaben() {
    return p.kartei.Data1.eingaben();
}

store::TableMoves& Karteibefehle::navigation() {
    return p.kartei.Data1.navigation();
}

patients::Kartei Karteibefehle::kartei(patients::KarteiFenster& fenster) {
    return patients::Kartei(p.common, p.kartei, fenster);
}

std::unique_ptr<patients::KarteiEreignisse>
Karteibefehle::ereignisse(patients::KarteiFenster& fenster) {
    return std::make_unique<patients::KarteiEreignisse>(p.common, p.kartei, fenster);
}

billing::Zahlung Karteibefehle::zahlung(billing::ZahlungsFelder& felder) {
    return billing::Zahlung(p.common, p.kartei.Data1, p.kartei.ZAHLUNG_MODUS, felder);
}

std::unique_ptr<billing::Kartenwechsel> Karteibefehle::kartenwechsel(billing::ZahlungsFelder& felder) {
    return std::make_unique<billing::Kartenwechsel>(p.kartei.Data1, p.common,
                                                    p.kartei.ZAHLUNG_MODUS, felder);
}

// The stored factors go into the rule, and its corrected factors are written back, so the next
// call starts from them.
patients::KarteiSkalierung Karteibefehle::KARTEI_SKALIEREN() {
    layout::LayoutState& l = p.layout;
    const patients::KarteiSkalierung k =
        patients::KARTEI_SKALIEREN(l.FORM9_BREITE_FAKTOR, l.FORM9_HOEHE_FAKTOR);
    l.FORM9_BREITE_FAKTOR = k.breiteFaktor;
    l.FORM9_HOEHE_FAKTOR = k.hoeheFaktor;
    return k;
}

patients::KarteiGroesse Karteibefehle::KARTEI_GROESSE(const patients::KarteiMasse& karte) {
    layout::LayoutState& l = p.layout;
    // Slot 9 of the layout arrays belongs to this window, Form9.
    const patients::KarteiGroesse g =
        patients::KARTEI_GROESSE(karte, l.USER_BREITE_FORM[9], l.USER_HOEHE_FORM[9],
                                 l.STANDARD_BREITE_FORM[9], l.STANDARD_HOEHE_FORM[9]);
    // When the window must grow first (anheben), nothing is stored, so the user size and factors
    // keep their old values until a later call without anheben.
    if (g.anheben) return g;
    l.USER_BREITE_FORM[9] = g.userBreite;
    l.USER_HOEHE_FORM[9] = g.userHoehe;
    l.FORM9_BREITE_FAKTOR = g.breiteFaktor;
    l.FORM9_HOEHE_FAKTOR = g.hoeheFaktor;
    return g;
}

void Karteibefehle::GROSS_KLEIN_SCHREIBUNG(std::string& text) {
    p.common.GROSS_KLEIN_SCHREIBUNG(text, store::WordCapitals::FromFiveLetters);
}

// Position 1 restarts the search; BEGRIFFSUCHE reads SuchPosition and PosArgument from the card
// index state, so each call goes on from where the last one ended.
void Karteibefehle::sucheVonVorn() {
    p.kartei.SuchPosition = 1;
}

patients::Suchtreffer Karteibefehle::BEGRIFFSUCHE(std::string_view term,
                                                  std::string_view notizen) {
    return patients::BEGRIFFSUCHE(term, notizen, p.kartei.SuchPosition, p.kartei.PosArgument);
}

void Karteibefehle::setRechnungsansicht(bool an) {
    p.kartei.RECHSCHALT = an ? 1 : 0;
}

void Karteibefehle::setLadeInfo(const std::string& betreff) {
    p.kartei.LadeInfo = betreff;
}

void Karteibefehle::rezeptPatientVergessen() {
    p.kartei.REZEPT_PATNAME.clear();
    p.kartei.REZEPT_PATSTRASSE.clear();
    p.kartei.REZEPT_PATORT.clear();
}

} // namespace velorin::app

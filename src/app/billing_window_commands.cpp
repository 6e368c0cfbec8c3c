/*
 * Hands each command of the fee, invoice number and reminder windows to the billing functions and
 * classes, with the program's common state, the billing state, the card index's patient table and
 * the options. The billing state's table Data1 holds the fee schedule and Data2 the invoice heads.
 * Each rule object (fees, heads, booking, reminders) is built anew for each call and returned by
 * value, so none of it is kept here between commands; the event handlers go to the caller, who
 * owns them. File paths are asked of the database at each call, so each step uses the data folder
 * in force at that moment.
 */
#include "app/billing_window_commands.hpp"

#include "app/program.hpp"
#include "billing/fee_schedules.hpp"
#include "billing/invoice_booking.hpp"
#include "billing/invoice_heads.hpp"
#include "billing/invoice_lines.hpp"
#include "billing/number_files.hpp"
#include "billing/number_window.hpp"
#include "billing/reminders.hpp"
#include "store/table_files.hpp"

namespace velorin::app {

store::BoundValues& Abrechnungsbefehle::gebuehrenEingaben() {
    return p.abrechnung.Data1.eingaben();
}

store::BoundValues& Abrechnungsbefehle::kopfEingaben() {
    return p.abrechnung.Data2.eingaben();
}

store::TableMoves& Abrechnungsbefehle::gebuehrenNavigation() {
    return p.abrechnung.Data1.navigation();
}

store::TableMoves& Abrechnungsbefehle::kopfNavigation() {
    return p.abrechnung.Data2.navigation();
}

billing::Gebuehren Abrechnungsbefehle::gebuehren(billing::GebuehrenFenster& fenster) {
    return billing::Gebuehren(p.common, p.abrechnung, fenster);
}

billing::Koepfe Abrechnungsbefehle::koepfe(billing::KopfFenster& fenster) {
    return billing::Koepfe(p.common, p.abrechnung, fenster);
}

std::unique_ptr<billing::GebuehrenEreignisse>
Abrechnungsbefehle::gebuehrenEreignisse(billing::GebuehrenFenster& fenster) {
    return std::make_unique<billing::GebuehrenEreignisse>(p.common, p.abrechnung, fenster);
}

std::unique_ptr<billing::KopfEreignisse>
Abrechnungsbefehle::kopfEreignisse(billing::KopfFenster& fenster) {
    return std::make_unique<billing::KopfEreignisse>(p.common, p.abrechnung, fenster);
}

void Abrechnungsbefehle::koepfeOeffnen() {
    // The heads file is opened in shared mode, at the path the database gives for kKopfDatei when
    // the call is made.
    p.abrechnung.Data2.open(p.db.pfad(store::kKopfDatei), store::kRechkopf,
                            store::TableBinding::Sharing::Shared);
}

void Abrechnungsbefehle::tabellenSchliessen() {
    // Both tables are closed, the fee schedule table too, although this class opens only the heads
    // table.
    p.abrechnung.Data1.close();
    p.abrechnung.Data2.close();
}

void Abrechnungsbefehle::patientHalten() {
    p.abrechnung.patientHalten(p.kartei);
}

void Abrechnungsbefehle::DATUM_WAEHRUNG_SETZEN() {
    p.common.DATUM_WAEHRUNG_SETZEN();
}

void Abrechnungsbefehle::schalterUmlegen() {
    // Any value but 1 becomes 1, and 1 becomes 0; a stored 2, for example, ends up as 1.
    p.abrechnung.UBN = p.abrechnung.UBN == 1 ? 0 : 1;
}

const std::string& Abrechnungsbefehle::datumWaehlen(int tag, int monat, std::string_view jahr) {
    // The date is kept in the billing state and a reference to that member is returned, so the
    // caller sees any later change to DATUM through it for as long as the Program lives.
    p.abrechnung.DATUM = billing::DATUMLIST(tag, monat, jahr);
    return p.abrechnung.DATUM;
}

billing::Behandlungsdatum
Abrechnungsbefehle::behandlungsdatum(std::string_view text4,
                                     const std::optional<std::string>& markiert) {
    // The computation starts from the current DATUM, and what it returns is written back to DATUM
    // unconditionally, whether or not a line was marked.
    billing::Behandlungsdatum e =
        billing::behandlungsDatum(p.common, text4, p.abrechnung.DATUM, markiert);
    p.abrechnung.DATUM = e.DATUM;
    return e;
}

std::string Abrechnungsbefehle::rechnungsdatum(std::string_view text6) {
    return billing::rechnungsDatumNormalisiert(p.common, text6);
}

billing::Rechnungsbuchung Abrechnungsbefehle::buchung(billing::BuchungsFenster& fenster,
                                                      billing::BuchungsKarte& karte) {
    // The booking gets the card index's patient table, the window and the card as one pair, the
    // fixed-number and closing-line options as another, and the path of the invoice number file.
    return billing::Rechnungsbuchung(p.common, p.abrechnung, p.kartei.Data1, {fenster, karte},
                                     {p.options.RECHNR_FEST, p.options.ABSCHLUSSLINIE},
                                     p.db.pfad(billing::kRechNrDatei));
}

bool Abrechnungsbefehle::nummernLesen() {
    return billing::nummernLesen(p.common, p.abrechnung, p.db.pfad(billing::kRechNrDatei));
}

void Abrechnungsbefehle::rechNrUnlesbarMelden() {
    billing::rechNrUnlesbarMelden(p.common);
}

std::string Abrechnungsbefehle::nummerGetippt(std::string_view text1) {
    return billing::nummerGetippt(p.abrechnung.nummern, text1);
}

bool Abrechnungsbefehle::korrigieren(int schritt) {
    // The step is passed on unchanged; what each value of schritt does is decided by
    // billing::korrigieren.
    return billing::korrigieren(p.common, p.abrechnung, schritt, p.db.pfad(billing::kRechNrDatei));
}

std::optional<std::string> Abrechnungsbefehle::nummerUebertragen(std::string_view jahrBox,
                                                                 std::string_view kopf) {
    return billing::nummerUebertragen(p.common, p.abrechnung, p.db.pfad(billing::kRechNrDatei),
                                      jahrBox, kopf);
}

bool Abrechnungsbefehle::aenderungenSpeichern() {
    // Saving is the one step here that is given both the invoice number file and the tax number
    // file.
    return billing::aenderungenSpeichern(p.common, p.abrechnung, p.db.pfad(billing::kRechNrDatei),
                                         p.db.pfad(billing::kSteuerNrDatei));
}

void Abrechnungsbefehle::setRechnrPosition(std::int32_t position) {
    // These two setters change only the numbers held in memory; nothing is written to a file here.
    p.abrechnung.nummern.RECHNR_POSITION = position;
}

void Abrechnungsbefehle::setSteuerNr(const std::string& zeile) {
    p.abrechnung.nummern.STEUER_NR = zeile;
}

billing::Mahnwesen Abrechnungsbefehle::mahnwesen(billing::MahnFenster& fenster) {
    // The reminders work on the patient table and the options, not on the billing state.
    return billing::Mahnwesen(p.common, p.kartei.Data1, p.options, fenster);
}

} // namespace velorin::app

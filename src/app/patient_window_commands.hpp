// The commands of the patient card window (Form9) on the program's state. The window holds that
// state read-only and hands here what it does to it: the card index's rules and the payment
// rules are made on the writable state as the window made them, and the few values of the card
// index the window sets are set here. The registry makes one with the program; gui/app's
// patient prescription takes the pick's patient through it too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace velorin::store {
class BoundValues;
class TableMoves;
} // namespace velorin::store
namespace velorin::patients {
class Kartei;
class KarteiEreignisse;
class KarteiFenster;
struct KarteiGroesse;
struct KarteiMasse;
struct KarteiSkalierung;
struct Suchtreffer;
} // namespace velorin::patients
namespace velorin::billing {
class Kartenwechsel;
class Zahlung;
class ZahlungsFelder;
} // namespace velorin::billing

namespace velorin::app {

struct Program;

class Karteibefehle {
  public:
    explicit Karteibefehle(Program& program) : p(program) {}
    Karteibefehle(const Karteibefehle&) = delete;
    Karteibefehle& operator=(const Karteibefehle&) = delete;

    // The shown card's values as the window's bound boxes type into them, and the patient
    // table's moves as its navigation bar makes them (the card index's Validate decides what
    // the card left keeps).
    store::BoundValues& eingaben();
    store::TableMoves& navigation();

    // The card index's rules on the window, made for each command.
    patients::Kartei kartei(patients::KarteiFenster& fenster);
    // The patient table's events handled by the card index of the window while it lives.
    std::unique_ptr<patients::KarteiEreignisse> ereignisse(patients::KarteiFenster& fenster);
    // The payment rules on the card's payment controls, made for each step.
    billing::Zahlung zahlung(billing::ZahlungsFelder& felder);
    // The card's payment mode joined to the table's moves while it lives.
    std::unique_ptr<billing::Kartenwechsel> kartenwechsel(billing::ZahlungsFelder& felder);

    // The card's scale factors corrected and kept; what the window applies.
    patients::KarteiSkalierung KARTEI_SKALIEREN();
    // The card's resize rule on its outer size: unless the window is to grow first, its user
    // size and scale factors kept; what the window applies.
    patients::KarteiGroesse KARTEI_GROESSE(const patients::KarteiMasse& karte);

    // The marked text in lower case with capitals on words of five letters and more (F12).
    void GROSS_KLEIN_SCHREIBUNG(std::string& text);
    // The note search from the start again (a new term, or its box entered).
    void sucheVonVorn();
    // The note search for the term over the notes as the box holds them, from where the last
    // one ended.
    patients::Suchtreffer BEGRIFFSUCHE(std::string_view term, std::string_view notizen);
    // The view the window shows: the invoice view (RECHSCHALT 1) or the card view.
    void setRechnungsansicht(bool an);
    // The subject marked in the notes or the invoice text (LadeInfo).
    void setLadeInfo(const std::string& betreff);
    // The patient a pick handed to a prescription forgotten.
    void rezeptPatientVergessen();

  private:
    Program& p;
};

} // namespace velorin::app

// The commands of the fee window (Form10), the invoice number window (Form20) and the reminder
// window (Form14) on the program's state. The windows hold that state read-only and hand here
// what they do to it: the fee, head, booking and reminder rules are made on the writable state
// as the windows made them, and the number window's steps and the few values the windows set
// are run here. The registry makes one with the program.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::store {
class BoundValues;
class TableMoves;
} // namespace velorin::store
namespace velorin::billing {
struct Behandlungsdatum;
class BuchungsFenster;
class BuchungsKarte;
class Gebuehren;
class GebuehrenEreignisse;
class GebuehrenFenster;
class Koepfe;
class KopfEreignisse;
class KopfFenster;
class MahnFenster;
class Mahnwesen;
class Rechnungsbuchung;
} // namespace velorin::billing

namespace velorin::app {

struct Program;

class Abrechnungsbefehle {
  public:
    explicit Abrechnungsbefehle(Program& program) : p(program) {}
    Abrechnungsbefehle(const Abrechnungsbefehle&) = delete;
    Abrechnungsbefehle& operator=(const Abrechnungsbefehle&) = delete;

    // The fee schedule's and the invoice heads' current values as the fee window's bound boxes
    // type into them, and their moves as its navigation bars make them.
    store::BoundValues& gebuehrenEingaben();
    store::BoundValues& kopfEingaben();
    store::TableMoves& gebuehrenNavigation();
    store::TableMoves& kopfNavigation();

    // The fee schedule's and the heads' rules on the fee window, made for each command.
    billing::Gebuehren gebuehren(billing::GebuehrenFenster& fenster);
    billing::Koepfe koepfe(billing::KopfFenster& fenster);
    // Their tables' events handled for the fee window while the objects live.
    std::unique_ptr<billing::GebuehrenEreignisse>
    gebuehrenEreignisse(billing::GebuehrenFenster& fenster);
    std::unique_ptr<billing::KopfEreignisse> kopfEreignisse(billing::KopfFenster& fenster);
    // The invoice heads' file opened (the fee window's load step), and both tables closed.
    void koepfeOeffnen();
    void tabellenSchliessen();

    // The fee window is opened: it holds the card the card index shows from now on.
    void patientHalten();
    // Today's date and the currency from the clock and the options.
    void DATUM_WAEHRUNG_SETZEN();
    // "&Gebühren-Übertrag": fees may be transferred into the invoice list, or no longer (UBN).
    void schalterUmlegen();
    // The treatment date from the date block's choices (DATUMLIST into DATUM); it is returned.
    const std::string& datumWaehlen(int tag, int monat, std::string_view jahr);
    // "Datum übertragen": the treatment date of the date box taken (into DATUM), and onto the
    // marked line of the invoice list, if one is marked.
    billing::Behandlungsdatum behandlungsdatum(std::string_view text4,
                                               const std::optional<std::string>& markiert);
    // The invoice date box's text normalised.
    std::string rechnungsdatum(std::string_view text6);
    // Booking, extending and cancelling on the fee window and the patient card, made for each
    // command on the card the fee window holds.
    billing::Rechnungsbuchung buchung(billing::BuchungsFenster& fenster,
                                      billing::BuchungsKarte& karte);

    // The invoice number window's steps on the number and tax number files (billing's
    // number_window.hpp): the numbers read as the window opens (false when unreadable), the
    // refusal said, the number typed (the box's new text), a correction step, the transfer
    // into the head (its new text), the changes saved.
    bool nummernLesen();
    void rechNrUnlesbarMelden();
    std::string nummerGetippt(std::string_view text1);
    bool korrigieren(int schritt);
    std::optional<std::string> nummerUebertragen(std::string_view jahrBox, std::string_view kopf);
    bool aenderungenSpeichern();
    // The number's place in the head and the tax number line, as their boxes were left.
    void setRechnrPosition(std::int32_t position);
    void setSteuerNr(const std::string& zeile);

    // The reminder window's runs over the patient table.
    billing::Mahnwesen mahnwesen(billing::MahnFenster& fenster);

  private:
    Program& p;
};

} // namespace velorin::app

// The seven fee schedules of the fee window: their panels, files and colours, the fee line
// of the fee list, the number and price rules, and the commands over the active schedule's
// table ("&GebührenListe", "&Speichern", "&Neue Gebühr", "&Löschen", the schedule switch, the
// lookup from a list line and the binding's events). Texts are Windows-1252 bytes.
#pragma once

#include "billing/billing_state.hpp"
#include "store/colours.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::billing {

inline constexpr const char* kErstGebuehrenListe =
    "Bitte zuerst den Knopf GebührenListe betätigen!";
inline constexpr const char* kPreisZuGross = "Der Preis muss kleiner als 10000 sein";
inline constexpr const char* kPreisZeichen = "1234567890.,";

// Colours of the panels (&HBBGGRR).
using store::kDunkelblau;
using store::kGrau;
using store::kWeiss;

// A schedule: its panel, caption, file (an entry of store::kGebuehrenDateien) and colours
// while it is active.
struct Gebuehrenordnung {
    int panel; // SSPanel<panel>
    const char* caption;
    const char* datei;
    std::uint32_t back;
    std::uint32_t fore;
};
// The seven in the panel column's order, from the top.
const std::array<Gebuehrenordnung, 7>& gebuehrenordnungen();

// The fee line: number in columns 1-8, two blanks, description in 11-54, the price ending in
// column 61 and filled to 62; without a price the line ends after column 54. Values longer
// than their columns are cut to 8, 44 and 7 characters.
std::string gebuehrenZeile(std::string_view nummer, std::string_view text, std::string_view preis);
// A line of the invoice list carries a treatment date when its last 8 characters have "." as
// 3rd and 6th character and the three characters before them are blanks; ohneDatum gives the
// line with those 11 characters set aside.
bool hatDatum(std::string_view zeile);
std::string_view ohneDatum(std::string_view zeile);
// A line's fee number (its first 8 characters, trimmed) and amount: a treatment date set
// aside, columns 55 to 62 trimmed count only when they form an amount (optional "-", digits,
// optionally "." and one to three digits); otherwise the line adds 0.
std::string zeilenNummer(std::string_view zeile);
store::Betrag zeilenBetrag(std::string_view zeile);

// The number rule of a box that is left: trimmed; a number whose value is below 10 and whose
// first character is a digit 1 to 9 gets a leading "0" while it keeps 8 characters.
std::string nummernRegel(std::string_view nummer);
// The price rule: empty for a remark (a number beginning "_"), else the price's amount with
// two decimals; a price of 10000 or more is refused (the text stays), and so is one that is no
// plain amount (store::betragEindeutig: "1.000.", "10.505"), which is never read as another.
struct Preis {
    bool abgelehnt = false;
    std::string text;
    bool unklar = false; // refused as no plain amount
};
Preis preisRegel(std::string_view nummer, std::string_view preis);
// A text put into the price box at once (a paste, a drop), each character as the typed key
// goes: what the key filter refuses (anything but kPreisZeichen) is dropped, a comma becomes a
// point. The box beeps when a character was dropped, as it beeps at such a key.
std::string preisEinfuegung(std::string_view text);

// The box (1 to 3: number, description, price) a key down in fee box n moves the focus to:
// from the number only forward, from the description as the card's boxes move, from the
// price every move key but PgDn back to the description.
std::optional<int> gebuehrenFeldWechsel(int n, int taste);

// The hover hints of the schedule's controls.
inline constexpr const char* kHinweisData1 =
    "Speichern auch durch Vor- und Zurückbewegen in der Datenbank";
inline constexpr const char* kHinweisListe = "Gebührenliste anzeigen bzw. aktualisieren";
inline constexpr const char* kHinweisLoeschen =
    "Den aktuellen Gebührensatz aus der Datenbank löschen";
inline constexpr const char* kHinweisSpeichern = "Speichern des aktuellen Gebührensatzes";
inline constexpr const char* kHinweisNeu = "Neue Gebühr anlegen";
inline constexpr const char* kHinweisNummer =
    "Hier wird die GebüH-Nr. aktualisiert bzw. neu eingegeben";
inline constexpr const char* kHinweisText =
    "Hier wird die Leistungsbezeichnung aktualisiert bzw. neu eingegeben";
// Text3's hint with the currency suffix (" EUR" or " DM").
std::string preisHinweis(std::string_view WAEHRUNG);
// List1's hint: empty list, transfer switch on, otherwise.
const char* listenHinweis(bool leer, std::int16_t UBN);

// What the schedule's commands need of the fee window. The boxes Text1 to Text3 are bound
// to the table: the commands read and set the binding's values and have them shown.
class GebuehrenFenster : public store::BusyPointer {
  public:
    virtual void listeZeigen(const std::vector<std::string>& zeilen) = 0; // none selected
    virtual void listeMarkieren(int index) = 0;                           // selected, no click
    virtual void werteZeigen() = 0; // the bound boxes show the binding's values again
    virtual void gebuehrenFreigeben(bool offen) = 0; // the fee boxes and commands
    virtual void ordnungFaerben(int ordnung) = 0;    // the panels and the navigator
    virtual void text1Fokus() = 0;
    virtual void warnen(const std::string& text) = 0; // the status line, whatever the option
};

// Data1's events handled by the fees of a window for as long as this lives: set when it is
// made, cleared when it goes.
class GebuehrenEreignisse {
  public:
    GebuehrenEreignisse(store::Common& common, AbrechnungZustand& zustand,
                        GebuehrenFenster& fenster);
    ~GebuehrenEreignisse();
    GebuehrenEreignisse(const GebuehrenEreignisse&) = delete;
    GebuehrenEreignisse& operator=(const GebuehrenEreignisse&) = delete;

  private:
    AbrechnungZustand& z;
};

class Gebuehren {
  public:
    Gebuehren(store::Common& common, AbrechnungZustand& zustand, GebuehrenFenster& fenster)
        : common(common), z(zustand), fenster(fenster) {}

    // Binds the schedule at path (shared) as the active one, ordnung its place; false when it
    // cannot be opened: then the list is empty and the fee boxes disabled.
    bool binden(int ordnung, const std::string& path);

    void LIST1_UPDATE();
    void LISTEN_POSITION();
    // A click on line index of List1: that fee shown.
    void listenKlick(int index);
    // A click on a schedule panel (its place in the column) with the schedule's file path.
    void ordnungWaehlen(int ordnung, const std::string& path);
    void gebuehrenListe(); // "&GebührenListe"
    void speichern();      // "&Speichern"
    void neueGebuehr();    // "&Neue Gebühr"
    void loeschen();       // "&Löschen", after its question
    // The boxes left: the number rule, the description trimmed, the price rule (a price too
    // large is put back to the stored one, and the list marks the fee shown again; so does
    // every move of the table; a price that is no plain amount stays as typed, with its
    // message, and no move or store of the fee takes it).
    void nummerVerlassen();
    void textVerlassen();
    bool preisVerlassen();

    // Data1's events and the mouse released over its bar.
    store::TableBinding::ValidateAnswer validieren(int aktion);
    void repositioniert();
    void navigatorLosgelassen();

  private:
    std::string wert(int spalte) const;
    bool nummerLeer() const;
    // The line of the list that holds the fee the boxes show.
    std::optional<int> gezeigteZeile() const;
    void setzen(int spalte, const std::string& text);
    // The price rule on the boxes; false when it refused (its message shown; a price too large
    // replaced by the stored one, a price that is no plain amount left as typed).
    bool preisAnwenden();
    // A price typed that is no plain amount: true, after its message. The commands that store
    // or move the table ask first, so that one message tells it, and leave the focus in place.
    bool preisUnklar();
    // The refusal's message, and the stored price back in the box.
    void preisZurueck();
    // LESEZEICHEN: the fee shown, or the record before the end.
    void merken();
    // The list rebuilt with the hourglass, and the binding back on LESEZEICHEN.
    void neuAufbauen();
    // The busy guard: true, after a beep and the focus in Text1, while it is held.
    bool beschaeftigtTest();

    store::Common& common;
    AbrechnungZustand& z;
    GebuehrenFenster& fenster;
};

} // namespace velorin::billing

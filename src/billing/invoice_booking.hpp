// Booking the invoice list as a new invoice of the patient the fee window was opened for,
// extending that patient's invoice, and going back to the card without either: the number
// raised and written into the head, the invoice text (head, lines, closing rule, total line),
// the open-item and credit questions, and the card stored with the invoice date, the invoice
// text and the new balance in one write.
#pragma once

#include "billing/billing_state.hpp"
#include "patients/patient_card.hpp"
#include "store/common.hpp"
#include "store/files.hpp"
#include "store/table_binding.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::billing {

// The questions, with their line breaks LF CR (UTF-8). A, S and T are amount texts.
std::string offenerPostenFrage(std::string_view A, std::string_view S, std::string_view T);
std::string guthabenFrage(std::string_view A, std::string_view S, std::string_view T);

// The closing rule: 72 "_" for ABSCHLUSSLINIE 1, else 72 "-".
std::string abschlussLinie(int ABSCHLUSSLINIE);
// The total line: "Rechnungsbetrag   " and the amount text, ending in column 61.
std::string summenZeile(store::Betrag summe);

// What a booking composes, from the head (with its number), the lines, the closing option
// and the balance box's text. `ja` asks the question (open item or credit) and gives true for
// Yes; it is not called when the old balance is 0.
struct Rechnung {
    std::string text;  // CR LF line ends, Windows-1252
    std::string saldo; // the new balance text
    store::Betrag summe;
};
// nachZeile runs after each invoice line is appended.
Rechnung rechnungZusammenstellen(std::string_view kopf, const std::vector<std::string>& zeilen,
                                 int ABSCHLUSSLINIE, std::string_view altSaldo,
                                 const std::function<bool(const std::string& frage)>& ja,
                                 const std::function<void()>& nachZeile = {});

// The number raised by one and written to the file at path; false, with the number back as it
// was, when the file cannot be written (its message shown).
bool naechsteNummer(store::Common& common, Nummern& n, const std::string& path);

// Whether booking the lines on a card with the balance text altSaldo could give a balance
// longer than the balance box holds: the new invoice's sum alone, or (with an old balance) the
// old balance with it. Such a booking is refused before anything changes.
bool saldoZuLang(std::string_view altSaldo, const std::vector<std::string>& zeilen);

// The note of a booking under way (store/note_file.hpp), beside the number file: whether the
// number file stood, the number file as the turn-back writes it and as the booking raises it
// (each a line of its format), the patient's name and the new number's text. Written before the
// number is raised and removed once the card holds the invoice or the booking is turned back,
// so that the next start can tell a booking a crash cut short. A note that is not such a note,
// or that the number file contradicts, is never carried out: it is moved aside, to the first
// free one of "VELORIN.BUC.ALT", "VELORIN.BUC.ALT2", ..., and nothing is changed.
inline constexpr const char* kBuchungsNotiz = "VELORIN.BUC";

// The numbering of a booking for the patient of that name: the number read from the file,
// raised, written back, its text written into the head at RECHNR_POSITION. A note left by an
// earlier booking is dealt with first, as the start would, with the patient table `karte` (none:
// a whole note left cannot be checked); one that cannot be dealt with now refuses the numbering
// with a message that says what the next start will do, so that no booking writes over a note
// still owed. Before the number is raised, the booking's note is written, and the file as the
// values read give it is written ahead for the turn-back, so that a booking that cannot be
// stored puts the number back with one rename, even on a drive it has filled. Nothing (and
// nothing changed on file) when the file is damaged or cannot be written, or when the cards
// cannot be read to tell whether one holds the new number; the message has been shown then.
struct Nummerierung {
    std::string kopf;
    std::size_t nummerEnde = 0; // where the number text ends in the head
    std::unique_ptr<store::PreparedReplacement> ruecknahme;
    std::string notiz; // the note's path
};
std::optional<Nummerierung> rechnungNummerieren(store::Common& common, Nummern& n,
                                                const std::string& path, std::string_view kopf,
                                                std::string_view patient,
                                                store::TableBinding* karte = nullptr);

// At start: a booking's note left by a crash in the folder (ending in "/"). One cut short goes
// silently. Where a card holds its invoice number (its patient's card, or any other: a number
// a card holds is used), the note only goes; otherwise, where the number file holds the number
// as it was or as raised, it is put back as it was, and the notice to show says so. A note of
// another kind, or one the number file contradicts, is moved aside with nothing changed, and the
// notice says so. A patient file that cannot be read keeps the note for the next start.
std::optional<std::string> buchungWiederherstellen(const std::string& folder,
                                                   store::Common& common);

// The head of a booked invoice with the invoice date, so that every invoice says when it was
// written. Where the head holds a date at the invoice date's place (kDatumImKopf, where
// "&RechnDatum" writes it), the booked date takes that place; otherwise, unless the head holds
// the booked date already, " vom " and the date follow the number text (ending at nummerEnde),
// or, without a number, the text of the head's first line that holds any. The head box keeps
// its text: a head stored back as a template never gathers dates.
std::string kopfMitDatum(std::string_view kopf, std::optional<std::size_t> nummerEnde,
                         std::string_view datum);

// What booking, extending and cancelling need of the patient card window; the card itself
// (name, balance, invoice text) is the patient's row of the patient table.
class BuchungsKarte {
  public:
    virtual ~BuchungsKarte() = default;
    virtual void zahlungBeenden() = 0; // the payment mode, without booking
    // The card index goes to the card of the row, unless the card it shows has edits pending.
    virtual void zurKarte(store::TableBinding::Bookmark zeile) = 0;
    virtual void rechnungFokus() = 0; // the card shown, the focus in its invoice text
    virtual void karteFokus() = 0;    // the card shown and active, its focus where it was
};

// What booking, extending and cancelling need of the fee window.
class BuchungsFenster : public store::BusyPointer {
  public:
    virtual std::vector<std::string> rechnungsZeilen() const = 0; // List2
    virtual std::string kopf() const = 0;                         // RichTextBox1
    virtual void setKopf(const std::string& text) = 0;
    virtual std::string rechnungsDatum() const = 0; // Text6
    // Whether the user set the date in Text6 since the window was opened with today's date.
    virtual bool rechnungsDatumGesetzt() const = 0;
    virtual void setRechnungsDatum(const std::string& text) = 0;
    virtual void verbergen() = 0; // the invoice number window and the fee window hidden
};

// The invoice date a step of the fee window notes on the card, Text6 normalised in its box.
// The date the user set there counts; without one (or with the box emptied) a new invoice is
// dated today, which the box then shows, and extending or cancelling keeps the card's own date
// of its last invoice (kartenDatum).
std::string neuesRechnungsDatum(store::Common& common, BuchungsFenster& fenster);
std::string bleibendesRechnungsDatum(store::Common& common, BuchungsFenster& fenster,
                                     std::string_view kartenDatum);

// The refusals for a patient card that is not there as the fee window held it.
inline constexpr const char* kNichtGebucht = "Die Rechnung wird nicht gebucht: ";
inline constexpr const char* kNichtErgaenzt = "Die Rechnung wird nicht ergänzt: ";
inline constexpr const char* kDatumNichtEingetragen = "Das Rechnungsdatum wird nicht eingetragen: ";

// The fee window's steps that end on the patient card: booking the invoice list as a new
// invoice, extending the card's invoice by it, and going back without either. Each works on
// the card the fee window was opened for (AbrechnungZustand::patient), whatever card the card
// index shows: where that card is gone, renamed or has no name, booking and extending are
// refused with a message before anything is written, and cancelling writes nothing.
class Rechnungsbuchung {
  public:
    struct Optionen {
        int RECHNR_FEST = 0;
        int ABSCHLUSSLINIE = 0;
    };
    // The fee window and the patient card, as booking drives them.
    struct Fensterseite {
        BuchungsFenster& gebuehren;
        BuchungsKarte& kartei;
    };
    // karte: the patient table, which holds the patient's card.
    Rechnungsbuchung(store::Common& common, AbrechnungZustand& zustand, store::TableBinding& karte,
                     Fensterseite fenster, Optionen optionen, std::string rechNrPfad)
        : common(common), z(zustand), karte(karte), fenster(fenster.gebuehren),
          kartei(fenster.kartei), optionen(optionen), pfad(std::move(rechNrPfad)) {}

    // "&Neue Rech". A booking is one unit: when the card cannot be stored, the number file and
    // the head are turned back, the card keeps its invoice and balance, and the fee window stays.
    void neueRechnung();
    // "&Ergänzen": the lines added to the card's invoice, with its balance asked about; the fee
    // window stays when the card cannot be stored.
    void ergaenzen();
    // "&Abbrechen"; the fee window stays when the card cannot be stored.
    void abbrechen();

  private:
    // The patient's card found as the fee window held it; false, after its message (was ...),
    // when it is not there. Without a patient (the window never opened) a beep.
    bool patientDa(patients::Kartenzugriff& zugriff, const char* was);
    // The end of a stored booking or extension: the fee window hidden, the card index on the
    // patient's card where it can go there.
    void zurueckZurKarte(const std::optional<store::TableBinding::Bookmark>& zeile);

    store::Common& common;
    AbrechnungZustand& z;
    store::TableBinding& karte;
    BuchungsFenster& fenster;
    BuchungsKarte& kartei;
    Optionen optionen;
    std::string pfad;
};

} // namespace velorin::billing

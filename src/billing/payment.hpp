// The open balance and payments on the patient card: the payment mode of the card's panel
// SSPanel2 ("&Zahlung" / "&OffnPost"), the payment box Text20 and the balance box Text19,
// booking a payment (stored at once), and ending the payment mode without booking. The card
// window shows the state; the balance colour follows Text19's text (patients::saldoFarbe).
#pragma once

#include "store/colours.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velorin::store {
class TableBinding;
}

namespace velorin::billing {

inline constexpr const char* kBetragZuGross = "Der Betrag ist zu groß für das Zahlungsfeld";
inline constexpr const char* kZahlungOhneName =
    "Ohne Namen kann keine Zahlung gebucht werden: tragen Sie zuerst den Namen des Patienten "
    "ein.";
// The most characters a balance text has (column schulden).
inline constexpr std::size_t kSaldoBreite = 9;
// Text20's back colour in payment mode (&HBBGGRR), and while disabled.
inline constexpr std::uint32_t kZahlungAktiv = store::kHellcyan;
inline constexpr std::uint32_t kZahlungInaktiv = store::kTuerkis;

// Whether the amount's text is longer than the balance box holds.
bool saldoZuLang(store::Betrag saldo);

// The new balance after a payment: the balance minus the payment, both read as amounts.
struct Buchung {
    enum class Art {
        Nichts,  // the payment reads as 0: nothing booked, the payment box keeps its text
        Gebucht, // saldo holds the new balance text
        ZuGross, // the new balance text would exceed the balance's 9 characters: refused
        // The payment, or the balance it would be taken off, is no plain amount
        // (store::betragEindeutig): refused, never read as another amount.
        Unklar,
    };
    Art art = Art::Nichts;
    std::string saldo;
};
Buchung zahlungBuchen(std::string_view saldo, std::string_view zahlung);

// A typed comma becomes a point, in the payment and the balance box; every other key passes.
// No key is refused on its own: "1.000,50" shows as typed, "1.000.50", and its Enter refuses it
// as a whole, as it refuses the same text pasted.
int betragZeichen(int zeichen);
// A text put into the payment or the balance box at once (a paste, a drop): each character
// goes through betragZeichen, as a typed key does, so "30,50" is 30.50.
std::string betragEinfuegung(std::string_view text);

// The payment controls of the card window. The balance is the card's (the patient table's
// column schulden, which Text19 shows); the payment box Text20 holds what the user types.
// Texts are Windows-1252.
class ZahlungsFelder {
  public:
    virtual ~ZahlungsFelder() = default;
    virtual std::string zahlung() const = 0; // Text20
    virtual void setZahlung(const std::string& text) = 0;
    // The look of the mode: SSPanel2's caption, Text20 enabled and light cyan (else disabled
    // and dark cyan), Text19 disabled in payment mode (else enabled), Text19 in its balance
    // colour.
    virtual void modusZeigen(bool zahlungsModus) = 0;
    virtual void zahlungFokus() = 0;
    virtual void saldoFokus() = 0;
};

class Zahlung {
  public:
    // karte: the patient table, whose current card holds the balance.
    Zahlung(store::Common& common, store::TableBinding& karte, std::int16_t& ZAHLUNG_MODUS,
            ZahlungsFelder& felder)
        : common(common), karte(karte), modus(ZAHLUNG_MODUS), felder(felder) {}

    // SSPanel2's click: enters payment mode, or leaves it booking the payment. Both this and
    // Enter store a payment booked at once, as an invoice is stored when it is booked: the new
    // balance is in the patient file, and no save question of the card can drop it. Both only
    // beep while another step runs.
    void panelKlick();
    // Enter in Text20: books the payment and leaves payment mode.
    void enter();
    // Enter in the balance box Text19: a balance that is no plain amount is refused with its
    // message; a plain one waits, as typed, for the card's store.
    void saldoEnter();
    // Ends the payment mode without booking; the payment box keeps its text.
    void beenden();
    // The card index moved to another card: the mode ends without booking and the payment
    // box is emptied, so that no payment typed for one patient is taken off another's balance.
    void karteGewechselt();

  private:
    // Books the payment into the card's balance; false when nothing was booked.
    bool buchen();
    // The booked balance written into the patient file: on a stored card the balance alone,
    // a card being entered whole (with a name; without one nothing is written). A write that
    // fails has shown its message, and the balance stays on the card for its store.
    void saldoSpeichern();
    // Whether a booking would be refused (a payment or balance that is no plain amount, a
    // balance too long, no name on the card): then the message is shown.
    bool abgelehnt();
    // The card is a stored row with a stored name.
    bool namensKarte() const;

    std::string saldo() const;

    store::Common& common;
    store::TableBinding& karte;
    std::int16_t& modus;
    ZahlungsFelder& felder;
};

// Joins the payment mode to the card index's table for as long as it lives: on each
// reposition, after the steps the table already runs on it (the card index's), a move to
// another card (the bookmark differs from the last one seen; the first reposition counts as
// one) ends the payment mode without booking and empties the payment box
// (Zahlung::karteGewechselt). When it goes, the table's reposition steps are those before.
class Kartenwechsel {
  public:
    Kartenwechsel(store::TableBinding& karten, store::Common& common, std::int16_t& ZAHLUNG_MODUS,
                  ZahlungsFelder& felder);
    ~Kartenwechsel();
    Kartenwechsel(const Kartenwechsel&) = delete;
    Kartenwechsel& operator=(const Kartenwechsel&) = delete;

  private:
    store::TableBinding& karten;
    std::function<void()> vorher;
};

} // namespace velorin::billing

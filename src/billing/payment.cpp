#include "billing/payment.hpp"

#include "store/common.hpp"
#include "store/services.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <optional>
#include <utility>

namespace velorin::billing {

bool saldoZuLang(store::Betrag saldo) {
    return store::BETRAG_TEXT(saldo).size() > kSaldoBreite;
}

Buchung zahlungBuchen(std::string_view saldo, std::string_view zahlung) {
    const store::Betrag betrag = store::betragAusText(zahlung);
    if (betrag == store::Betrag{}) return {};
    const store::Betrag neu = store::betragAusText(saldo) - betrag;
    if (saldoZuLang(neu)) return {Buchung::Art::ZuGross, {}};
    return {Buchung::Art::Gebucht, store::BETRAG_TEXT(neu)};
}

int betragZeichen(int zeichen) {
    return zeichen == ',' ? '.' : zeichen;
}

std::string betragEinfuegung(std::string_view text) {
    std::string neu(text);
    for (char& c : neu)
        c = static_cast<char>(betragZeichen(static_cast<unsigned char>(c)));
    return neu;
}

std::string Zahlung::saldo() const {
    return karte.value(store::karteiSpalten::schulden);
}

bool Zahlung::abgelehnt() {
    if (zahlungBuchen(saldo(), felder.zahlung()).art != Buchung::Art::ZuGross) return false;
    common.MELDUNG_ZEIGEN(kBetragZuGross, store::kStyleWarning);
    return true;
}

bool Zahlung::buchen() {
    const Buchung b = zahlungBuchen(saldo(), felder.zahlung());
    if (b.art != Buchung::Art::Gebucht) return false;
    karte.setValue(store::karteiSpalten::schulden, b.saldo);
    felder.setZahlung({});
    return true;
}

void Zahlung::saldoSpeichern() {
    if (karte.edit()) {
        // The balance alone: the card's other edits wait for its own store and its question.
        karte.updateColumn(store::karteiSpalten::schulden);
        return;
    }
    // A card being entered is stored with its name, as a booking stores it, and the table
    // stands on it; without a name there is no card to store, and the balance waits with it.
    if (!karte.isOpen() || !karte.eof() ||
        store::trimBlanksView(karte.value(store::karteiSpalten::name)).empty())
        return;
    karte.writeGroup([this] {
        if (karte.updateRecord()) karte.movePrevious();
    });
}

void Zahlung::panelKlick() {
    if (common.besetzt()) return;
    if (modus == 0) {
        modus = 1;
        felder.modusZeigen(true);
        felder.zahlungFokus();
        return;
    }
    if (abgelehnt()) return;
    modus = 0;
    felder.modusZeigen(false);
    felder.saldoFokus();
    if (buchen()) saldoSpeichern();
}

void Zahlung::enter() {
    if (common.besetzt() || abgelehnt()) return;
    const bool gebucht = buchen();
    if (modus == 1) {
        modus = 0;
        felder.modusZeigen(false);
        felder.saldoFokus();
    }
    if (gebucht) saldoSpeichern();
}

void Zahlung::beenden() {
    modus = 0;
    felder.modusZeigen(false);
}

void Zahlung::karteGewechselt() {
    beenden();
    felder.setZahlung({});
}

Kartenwechsel::Kartenwechsel(store::TableBinding& karten, store::Common& common,
                             std::int16_t& ZAHLUNG_MODUS, ZahlungsFelder& felder)
    : karten(karten), vorher(karten.onReposition) {
    karten.onReposition = [this, &common, &ZAHLUNG_MODUS, &felder,
                           karte = std::optional<store::TableBinding::Bookmark>()]() mutable {
        if (vorher) vorher();
        if (const auto jetzt = this->karten.bookmark(); jetzt != karte) {
            karte = jetzt;
            Zahlung(common, this->karten, ZAHLUNG_MODUS, felder).karteGewechselt();
        }
    };
}

Kartenwechsel::~Kartenwechsel() {
    karten.onReposition = std::move(vorher);
}

} // namespace velorin::billing

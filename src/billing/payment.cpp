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
    if (!store::betragEindeutig(zahlung)) return {Buchung::Art::Unklar, {}};
    const store::Betrag betrag = store::betragAusText(zahlung);
    if (betrag == store::Betrag{}) return {};
    if (!store::betragEindeutig(saldo)) return {Buchung::Art::Unklar, {}};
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
    const std::string zahlung = felder.zahlung();
    const Buchung::Art art = zahlungBuchen(saldo(), zahlung).art;
    if (art == Buchung::Art::Unklar)
        return store::betragAbgelehnt(common, zahlung) || store::betragAbgelehnt(common, saldo());
    const char* meldung = nullptr;
    if (art == Buchung::Art::ZuGross) {
        meldung = kBetragZuGross;
    } else if (art == Buchung::Art::Gebucht && !namensKarte() &&
               store::trimBlanksView(karte.value(store::karteiSpalten::name)).empty()) {
        // A card with no name, neither stored nor typed: a balance booked there would stay on a
        // nameless row, which the next new patient could be given.
        meldung = kZahlungOhneName;
    }
    if (!meldung) return false;
    common.MELDUNG_ZEIGEN(meldung, store::kStyleWarning);
    return true;
}

bool Zahlung::namensKarte() const {
    const std::optional<std::string>& name = karte.field(store::karteiSpalten::name);
    return karte.edit() && name && !store::trimBlanksView(*name).empty();
}

bool Zahlung::buchen() {
    const Buchung b = zahlungBuchen(saldo(), felder.zahlung());
    if (b.art != Buchung::Art::Gebucht) return false;
    karte.setValue(store::karteiSpalten::schulden, b.saldo);
    felder.setZahlung({});
    return true;
}

void Zahlung::saldoSpeichern() {
    if (namensKarte()) {
        // The balance alone: the card's other edits wait for its own store and its question.
        karte.updateColumn(store::karteiSpalten::schulden);
        return;
    }
    // A card not stored with a name (being entered past the end, or a row without one) is
    // stored whole with the name typed, as a booking stores it, and the table stands on it;
    // without a name the booking was refused.
    if (!karte.isOpen() || store::trimBlanksView(karte.value(store::karteiSpalten::name)).empty())
        return;
    const bool neu = karte.eof();
    karte.writeGroup([this, neu] {
        if (karte.updateRecord() && neu) karte.movePrevious();
    });
}

void Zahlung::panelKlick() {
    if (common.beschaeftigtTest()) return;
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
    if (common.beschaeftigtTest() || abgelehnt()) return;
    const bool gebucht = buchen();
    if (modus == 1) {
        modus = 0;
        felder.modusZeigen(false);
        felder.saldoFokus();
    }
    if (gebucht) saldoSpeichern();
}

void Zahlung::saldoEnter() {
    store::betragAbgelehnt(common, saldo());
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

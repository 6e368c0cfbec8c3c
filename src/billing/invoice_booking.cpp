#include "billing/invoice_booking.hpp"

#include "billing/fee_schedules.hpp"
#include "billing/invoice_lines.hpp"
#include "billing/number_files.hpp"
#include "billing/payment.hpp"
#include "store/files.hpp"
#include "store/note_file.hpp"
#include "store/services.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

namespace velorin::billing {

namespace {

constexpr const char* kUmbruch = "\n\r";

} // namespace

std::string offenerPostenFrage(std::string_view A, std::string_view S, std::string_view T) {
    std::string t = "Im roten Zahlungsfeld  ist noch ein offener Posten von ";
    t += A;
    t += " vorhanden !   Soll";
    t += kUmbruch;
    t += "dieser dem neuen Rechnungsbetrag von ";
    t += S;
    t += " hinzugerechnet und mit diesem";
    t += kUmbruch;
    t += "zusammen als  neuer offener Posten eingetragen werden ?   Wenn  JA,  wird  im";
    t += kUmbruch;
    t += "roten Zahlungsfeld eine Gesamtschuld von ";
    t += T;
    t += " eingetragen.";
    t += kUmbruch;
    t += kUmbruch;
    t += "           Die aktuelle Rechnung bleibt in jedem Fall unverändert.";
    return t;
}

std::string guthabenFrage(std::string_view A, std::string_view S, std::string_view T) {
    std::string t = "Im  roten  Zahlungsfeld  ist noch ein Guthaben von ";
    t += A;
    t += " vorhanden !   Soll das Guthaben vom aktuellen Gesamt-Rechnungsbetrag von ";
    t += S;
    t += " abgezogen werden ?   Wenn  JA,  wird im roten Zahlungsfeld eine";
    t += kUmbruch;
    t += "Gesamtschuld von ";
    t += T;
    t += " eingetragen.";
    t += kUmbruch;
    t += kUmbruch;
    t += "                             Die Gesamt-Rechnung ist in diesem Fall manuell zu ändern.";
    return t;
}

std::string abschlussLinie(int ABSCHLUSSLINIE) {
    return std::string(72, ABSCHLUSSLINIE == 1 ? '_' : '-');
}

std::string summenZeile(store::Betrag summe) {
    const std::string t = "Rechnungsbetrag   " + store::BETRAG_TEXT(summe);
    return std::string(t.size() < 61 ? 61 - t.size() : 0, ' ') + t;
}

bool saldoZuLang(std::string_view altSaldo, const std::vector<std::string>& zeilen) {
    store::Betrag summe;
    for (const std::string& zeile : zeilen)
        summe += zeilenBetrag(zeile);
    const store::Betrag alt = store::betragAusText(altSaldo);
    return saldoZuLang(summe) || (alt != store::Betrag{} && saldoZuLang(alt + summe));
}

Rechnung rechnungZusammenstellen(std::string_view kopf, const std::vector<std::string>& zeilen,
                                 int ABSCHLUSSLINIE, std::string_view altSaldo,
                                 const std::function<bool(const std::string& frage)>& ja,
                                 const std::function<void()>& nachZeile) {
    Rechnung r;
    for (const std::string& zeile : zeilen)
        r.summe += zeilenBetrag(zeile);

    const store::Betrag alt = store::betragAusText(altSaldo);
    store::Betrag neu = r.summe;
    if (alt != store::Betrag{}) {
        const store::Betrag betragAlt = alt < store::Betrag{} ? store::Betrag{} - alt : alt;
        const std::string A = store::BETRAG_TEXT(betragAlt);
        const std::string S = store::BETRAG_TEXT(r.summe);
        const std::string T = store::BETRAG_TEXT(alt + r.summe);
        const std::string frage =
            alt > store::Betrag{} ? offenerPostenFrage(A, S, T) : guthabenFrage(A, S, T);
        if (ja(frage)) neu = alt + r.summe;
    }
    r.saldo = store::BETRAG_TEXT(neu);

    r.text = store::trimBlanks(kopf);
    if (r.text.empty() || (r.text.back() != '\n' && r.text.back() != '\r')) r.text += "\r\n";
    for (const std::string& zeile : zeilen) {
        r.text += zeile + "\r\n";
        if (nachZeile) nachZeile();
    }
    r.text += abschlussLinie(ABSCHLUSSLINIE) + "\r\n";
    r.text += summenZeile(r.summe) + "\r\n";
    return r;
}

namespace {

constexpr std::string_view kNotizKopf = "VELORIN-BUCHUNG 1";

std::string notizPfad(const std::string& nummernDatei) {
    return nummernDatei.substr(0, nummernDatei.rfind('/') + 1) + kBuchungsNotiz;
}

// The note goes once the booking is whole or turned back; one that stays is seen at the next
// start, which finds the same.
void notizEntfernen(const std::string& notiz) {
    try {
        store::removeNoteFile(notiz);
    } catch (const std::exception&) {
        // See above.
    }
}

} // namespace

bool naechsteNummer(store::Common& common, Nummern& n, const std::string& path) {
    ++n.RECHNUNGS_NR;
    if (RechNr_Schreiben(common, n, path)) return true;
    --n.RECHNUNGS_NR;
    return false;
}

std::optional<Nummerierung> rechnungNummerieren(store::Common& common, Nummern& n,
                                                const std::string& path, std::string_view kopf,
                                                std::string_view patient) {
    if (RechNr_Lesen(n, path) == RechNrLesen::Unlesbar) {
        rechNrUnlesbarMelden(common);
        return std::nullopt;
    }
    Nummerierung nummerierung;
    try {
        // The file byte for byte as it is; without one, the number as the program holds it.
        const auto vorher = store::readSmallFile(path);
        Nummern neu = n;
        ++neu.RECHNUNGS_NR;
        RechNr_Text(neu, common.DATUM_HEUTE);
        nummerierung.notiz = notizPfad(path);
        store::writeNoteFile(nummerierung.notiz, store::NoteWriter(kNotizKopf)
                                                     .number(vorher ? 1 : 0)
                                                     .text(vorher ? *vorher : std::string())
                                                     .text(store::trimBlanks(patient))
                                                     .text(nummernText(neu, neu.RECHNR_JAHR))
                                                     .bytes());
        nummerierung.ruecknahme = std::make_unique<store::PreparedReplacement>(
            path, vorher ? *vorher : rechNrZeile(n.RECHNUNGS_NR, n.RECHNR_POSITION));
    } catch (const std::exception& e) {
        if (!nummerierung.notiz.empty()) notizEntfernen(nummerierung.notiz);
        common.FEHLER_MELDUNG(e);
        return std::nullopt;
    }
    if (!naechsteNummer(common, n, path)) {
        notizEntfernen(nummerierung.notiz);
        return std::nullopt;
    }
    RechNr_Text(n, common.DATUM_HEUTE);
    nummerierung.kopf = nummerInKopf(kopf, n.RECHNR_POSITION, nummernText(n, n.RECHNR_JAHR));
    return nummerierung;
}

Kartenspeicherung karteSpeichern(store::TableBinding& karte, std::string_view name,
                                 std::string_view datum) {
    if (store::trimBlanksView(name).empty() || !karte.isOpen()) return Kartenspeicherung::Ohne;
    bool gespeichert = false;
    const bool ok = karte.writeGroup([&] {
        const bool neu = karte.eof();
        karte.setValue(store::kartei::zusatz2, datum);
        if (!karte.updateRecord()) return;
        gespeichert = true;
        // A new card is stored at the end; the table goes back onto it.
        if (neu) karte.movePrevious();
    });
    return ok && gespeichert ? Kartenspeicherung::Gespeichert : Kartenspeicherung::Fehlgeschlagen;
}

std::string Rechnungsbuchung::datum() {
    const std::string d = rechnungsDatumNormalisiert(common, fenster.rechnungsDatum());
    fenster.setRechnungsDatum(d);
    return d;
}

void Rechnungsbuchung::neueRechnung() {
    const std::vector<std::string> zeilen = fenster.rechnungsZeilen();
    if (zeilen.empty() || common.BESCHAEFTIGT) {
        common.sound->beep();
        return;
    }
    {
        store::BusyHold busy(common);
        store::BusyPointerHold setBusy(fenster);
        const std::string rechnungsDatum = datum();
        // A balance the box cannot hold is refused before the number is raised.
        if (saldoZuLang(kartei.saldo(), zeilen)) {
            common.MELDUNG_ZEIGEN(kBetragZuGross, store::kStyleWarning);
            return;
        }
        // What a booking that cannot be stored turns back.
        const Nummern nummernVorher = z.nummern;
        const std::string kopfVorher = fenster.kopf();
        const std::string textVorher = karte.value(store::kartei::textrech);
        const std::string saldoVorher = kartei.saldo();
        const store::Betrag summeVorher = z.RECHSUMME;
        const bool nummeriert = optionen.RECHNR_FEST == 0;
        std::optional<Nummerierung> nummerierung;
        if (nummeriert) {
            nummerierung =
                rechnungNummerieren(common, z.nummern, pfad, fenster.kopf(), kartei.name());
            if (!nummerierung) return;
            fenster.setKopf(nummerierung->kopf);
        }
        const Rechnung r = rechnungZusammenstellen(
            fenster.kopf(), zeilen, optionen.ABSCHLUSSLINIE, kartei.saldo(),
            [this](const std::string& frage) {
                // The box shows each LF CR pair as one line break.
                std::string gezeigt = frage;
                for (std::size_t i = 0; (i = gezeigt.find("\n\r", i)) != std::string::npos; ++i)
                    gezeigt.erase(i + 1, 1);
                return common.MELDUNG_ZEIGEN(gezeigt, store::kStyleQuestionNo) == store::kYes;
            },
            // Pending events are handled after each line; commands meet the busy guard.
            [this] { common.clock->yield(); });
        z.RECHSUMME = r.summe;
        kartei.rechnungZeigen(r.text, r.saldo);
        if (karteSpeichern(karte, kartei.name(), rechnungsDatum) ==
            Kartenspeicherung::Fehlgeschlagen) {
            // The invoice was not stored (the store's message has been shown): the number file
            // goes back as it was, written ahead, the card and the head show what they showed,
            // and the fee window stays open for another try.
            if (nummerierung) {
                Nummern zurueck = nummernVorher;
                zurueck.RECHNUNGS_NR = z.nummern.RECHNUNGS_NR - 1;
                zurueck.RECHNR_POSITION = z.nummern.RECHNR_POSITION;
                z.nummern = zurueck;
                try {
                    nummerierung->ruecknahme->commit();
                    notizEntfernen(nummerierung->notiz);
                } catch (const std::exception& e) {
                    // The note stays: the next start puts the number back.
                    common.FEHLER_MELDUNG(e);
                }
            }
            z.RECHSUMME = summeVorher;
            kartei.rechnungZeigen(textVorher, saldoVorher);
            fenster.setKopf(kopfVorher);
            return;
        }
        if (nummerierung) notizEntfernen(nummerierung->notiz);
        kartei.zahlungBeenden();
    }
    fenster.verbergen();
    kartei.rechnungFokus();
}

void Rechnungsbuchung::abbrechen() {
    if (common.BESCHAEFTIGT) {
        common.sound->beep();
        return;
    }
    {
        store::BusyHold busy(common);
        // A card that could not be stored keeps the fee window open with the store's message.
        if (karteSpeichern(karte, kartei.name(), datum()) == Kartenspeicherung::Fehlgeschlagen)
            return;
        kartei.zahlungBeenden();
    }
    fenster.verbergen();
}

namespace {

// Whether an invoice text holds the invoice number as the card writes it, as a whole: "26-26"
// is not found in "126-26" nor in "26-261".
bool nummerIn(std::string_view text, std::string_view nummer) {
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    if (nummer.empty()) return false;
    for (std::size_t i = text.find(nummer); i != std::string_view::npos;
         i = text.find(nummer, i + 1)) {
        const std::size_t ende = i + nummer.size();
        if ((i == 0 || !ziffer(text[i - 1])) && (ende == text.size() || !ziffer(text[ende])))
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> buchungWiederherstellen(const std::string& folder,
                                                   store::Common& common) {
    const std::string notiz = folder + kBuchungsNotiz;
    const std::optional<std::string> bytes = store::readNoteFile(notiz);
    if (!bytes) return std::nullopt;
    store::NoteReader l(kNotizKopf, *bytes);
    const bool dateiDa = l.number() == 1;
    const std::string vorher = l.text();
    const std::string patient = l.text();
    const std::string nummer = l.text();
    if (!l.complete()) {
        // Cut short: it was never whole, so the number was never raised.
        notizEntfernen(notiz);
        return std::nullopt;
    }
    const std::string karteiPfad = store::findFile(folder, store::kPatientenDatei);
    const std::string nummernPfad = store::findFile(folder, kRechNrDatei);
    try {
        // Whether the patient's card holds the invoice: then the booking is whole.
        bool gespeichert = false;
        if (store::checkRegularFile(karteiPfad, store::FileAccess::Read)) {
            store::TableFileLog log;
            store::TableBinding karten(common, log);
            if (!karten.open(karteiPfad, store::kKartei, store::TableBinding::Sharing::Shared))
                throw store::Error(0, "");
            const auto namen = karten.columnValues(store::kartei::name);
            const auto texte = karten.columnValues(store::kartei::textrech);
            for (std::size_t i = 0; i < namen.size() && i < texte.size(); ++i) {
                gespeichert = gespeichert || (store::trimBlanks(namen[i].value_or("")) == patient &&
                                              nummerIn(texte[i].value_or(""), nummer));
            }
        }
        if (!gespeichert) {
            if (dateiDa) {
                store::writeFileReplacing(nummernPfad, vorher);
            } else {
                store::removeQuietly(nummernPfad);
                store::flushFolderOf(nummernPfad);
            }
        }
        store::removeNoteFile(notiz);
        if (gespeichert) return std::nullopt;
    } catch (const std::exception&) {
        return "Eine unterbrochene Rechnungsbuchung (" + nummer + " für " +
               store::cp1252ToUtf8(patient) + ") konnte nicht geprüft werden. Die Datei " +
               std::string(kBuchungsNotiz) + " bleibt für den nächsten Start.";
    }
    return "Eine unterbrochene Rechnungsbuchung wurde zurückgenommen: die Rechnung " + nummer +
           " für " + store::cp1252ToUtf8(patient) +
           " wurde nicht gespeichert, die Rechnungsnummer steht wieder wie vor der Buchung.";
}

} // namespace velorin::billing

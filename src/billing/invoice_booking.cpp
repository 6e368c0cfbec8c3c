#include "billing/invoice_booking.hpp"

#include "billing/fee_schedules.hpp"
#include "billing/invoice_extension.hpp"
#include "billing/invoice_lines.hpp"
#include "billing/number_files.hpp"
#include "billing/payment.hpp"
#include "patients/patient_index.hpp"
#include "store/error.hpp"
#include "store/files.hpp"
#include "store/note_file.hpp"
#include "store/services.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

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

// Version 2 holds the number file as raised and bounds both lines by the file's format; a note
// of version 1, or of any other head, is moved aside, never carried out.
constexpr std::string_view kNotizKopf = "VELORIN-BUCHUNG 2";

std::string ordnerVon(const std::string& pfad) {
    return pfad.substr(0, pfad.rfind('/') + 1);
}

// The note goes once the booking is whole or turned back; one that stays is seen at the next
// booking or start, which finds the same.
void notizEntfernen(const std::string& notiz) {
    try {
        store::removeNoteFile(notiz);
    } catch (const std::exception&) {
        // See above.
    }
}

// A booking's note, field by field.
struct Notiz {
    bool dateiDa = false; // the number file stood; without it, alt is the line the program held
    std::string alt;      // the number file as the turn-back writes it
    std::string neu;      // the number file as the booking raises it
    std::string patient;  // the card's name, trimmed (Windows-1252)
    std::string nummer;   // the raised number's text, as the card's invoice holds it
};

std::string notizBytes(const Notiz& n) {
    return store::NoteWriter(kNotizKopf)
        .number(n.dateiDa ? 1 : 0)
        .text(n.alt)
        .text(n.neu)
        .text(n.patient)
        .text(n.nummer)
        .bytes();
}

// The note as this program's booking writes it: the flag 0 or 1, both lines of the number
// file's format, the later one the earlier one's number raised by one at the same position, and
// the raised number's text; nothing for any other bytes.
std::optional<Notiz> notizLesen(std::string_view bytes) {
    store::NoteReader l(kNotizKopf, bytes);
    const std::uint64_t dateiDa = l.number();
    Notiz n;
    n.dateiDa = dateiDa == 1;
    n.alt = l.text();
    n.neu = l.text();
    n.patient = l.text();
    n.nummer = l.text();
    if (!l.complete() || dateiDa > 1) return std::nullopt;
    const std::optional<Nummern> vorher = rechNrZeileLesen(n.alt);
    const std::optional<Nummern> nachher = rechNrZeileLesen(n.neu);
    if (!vorher || !nachher || vorher->RECHNUNGS_NR == std::numeric_limits<std::int32_t>::max() ||
        nachher->RECHNUNGS_NR != vorher->RECHNUNGS_NR + 1 ||
        nachher->RECHNR_POSITION != vorher->RECHNR_POSITION)
        return std::nullopt;
    // RECHNR_TEXT, "-" and a year text of at most two characters.
    const std::string ziffern = std::to_string(nachher->RECHNUNGS_NR) + "-";
    if (!n.nummer.starts_with(ziffern) || n.nummer.size() > ziffern.size() + 2) return std::nullopt;
    return n;
}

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

// Whether the note's invoice number is in use: any card, the note's patient's or another's,
// holds it in its invoice text. Only where none does may the number file go back, or the
// number would be issued twice (a note left over from a booking that was whole, its patient
// renamed since, or one that names another patient). Nothing when the table is closed or
// cannot be read whole.
// The invoice texts of every card, or of those that hold the text given; nothing when the
// table is closed or cannot be read whole.
std::optional<std::vector<std::optional<std::string>>>
rechnungsTexte(store::TableBinding& karten, std::optional<std::string_view> haelt = std::nullopt) {
    if (!karten.isOpen()) return std::nullopt;
    bool fehler = false;
    auto vorher = std::move(karten.onError);
    karten.onError = [&](int& code, int& response) {
        fehler = true;
        if (vorher) vorher(code, response);
    };
    auto texte = haelt ? karten.columnValuesHolding(store::karteiSpalten::textrech, *haelt)
                       : karten.columnValues(store::karteiSpalten::textrech);
    karten.onError = std::move(vorher);
    if (fehler) return std::nullopt;
    return texte;
}

bool nummerAufKarte(const std::vector<std::optional<std::string>>& texte, std::string_view nummer) {
    return std::any_of(texte.begin(), texte.end(), [&](const std::optional<std::string>& text) {
        return nummerIn(text.value_or(""), nummer);
    });
}

std::optional<bool> rechnungAufKarte(store::TableBinding& karten, const Notiz& n) {
    const auto texte = rechnungsTexte(karten, n.nummer);
    if (!texte) return std::nullopt;
    return nummerAufKarte(*texte, n.nummer);
}

// The highest number of an invoice of the year a text holds as the booking writes it: digits,
// "-" and the year text, standing whole; 0 where it holds none.
std::int64_t hoechsteNummer(std::string_view text, std::string_view jahr) {
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    const std::string endung = "-" + std::string(jahr);
    std::int64_t hoechste = 0;
    for (std::size_t i = text.find(endung); i != std::string_view::npos;
         i = text.find(endung, i + 1)) {
        const std::size_t ende = i + endung.size();
        if (ende < text.size() && ziffer(text[ende])) continue;
        std::size_t anfang = i;
        while (anfang > 0 && ziffer(text[anfang - 1]) && i - anfang < 10)
            --anfang;
        if (anfang == i || (anfang > 0 && ziffer(text[anfang - 1]))) continue;
        hoechste = std::max<std::int64_t>(hoechste,
                                          std::stoll(std::string(text.substr(anfang, i - anfang))));
    }
    return hoechste;
}

// How a booking's note found beside the number file was dealt with.
struct Notizausgang {
    bool offen = false;                 // it stays, owed to the next start
    std::optional<std::string> meldung; // the notice; where it stays, why
};

std::string buchungGenannt(const Notiz& n) {
    return "(" + store::cp1252ToUtf8(n.nummer) + " für " + store::cp1252ToUtf8(n.patient) + ")";
}

// Deals with the booking's note beside the number file as the start does. A note cut short
// goes silently: it never stood whole, so its number was never raised. A note of another kind,
// or one the number file contradicts (holding neither the number as it was nor as raised), is
// moved aside and nothing is written. Otherwise the cards decide (karteHaelt): where one holds
// the invoice number the note only goes; where none does, the number file is put back as it
// was.
// Nothing but the number file is ever written, and only with a line of its format.
Notizausgang notizAbschliessen(const std::string& nummernPfad,
                               const std::function<std::optional<bool>(const Notiz&)>& karteHaelt) {
    const std::string notiz = ordnerVon(nummernPfad) + kBuchungsNotiz;
    const std::string nichts = std::string(" - an ") + kRechNrDatei +
                               " wurde nichts geändert, die Rechnungsnummer steht "
                               "wie zuvor.";
    // A note that can never be read (a folder, a FIFO, too long) is set aside once: kept, it
    // would refuse every booking of the folder for good.
    if (const auto beiseite =
            store::setUnusableNoteAside(notiz, std::string("Die Notiz ") + kBuchungsNotiz +
                                                   " einer unterbrochenen Rechnungsbuchung"))
        return {false, *beiseite};
    std::optional<std::string> bytes;
    try {
        bytes = store::readSmallFile(notiz, 1 << 20);
    } catch (const std::exception& e) {
        return {true, std::string("Die Notiz ") + kBuchungsNotiz +
                          " einer unterbrochenen Rechnungsbuchung kann nicht gelesen werden (" +
                          e.what() + ")."};
    }
    if (!bytes) return {};
    if (!store::noteWhole(*bytes)) {
        notizEntfernen(notiz);
        return {};
    }
    const std::optional<Notiz> n = notizLesen(*bytes);
    std::optional<std::string> datei;
    bool stimmt = false;
    if (n) {
        try {
            datei = store::readSmallFile(nummernPfad);
        } catch (const std::exception& e) {
            return {true, "Eine unterbrochene Rechnungsbuchung " + buchungGenannt(*n) +
                              " konnte nicht geprüft werden (" + e.what() + ")."};
        }
        stimmt = datei ? *datei == n->alt || *datei == n->neu : !n->dateiDa;
    }
    if (!stimmt) {
        const std::string was =
            n ? "Eine unterbrochene Rechnungsbuchung " + buchungGenannt(*n) + " passt nicht zu " +
                    kRechNrDatei + ", die weder die alte noch die neue Rechnungsnummer enthält"
              : std::string("Die Notiz ") + kBuchungsNotiz +
                    " einer unterbrochenen Rechnungsbuchung ist beschädigt oder stammt von einer "
                    "anderen Programmversion";
        try {
            const std::string name = store::setNoteAside(notiz);
            return {false, was + nichts + " Die Notiz liegt jetzt unter " + name + "."};
        } catch (const std::exception& e) {
            return {true,
                    was + nichts + " Die Notiz konnte nicht umbenannt werden (" + e.what() + ")."};
        }
    }
    const std::optional<bool> gespeichert = karteHaelt(*n);
    if (!gespeichert)
        return {true,
                "Eine unterbrochene Rechnungsbuchung " + buchungGenannt(*n) +
                    " konnte nicht geprüft werden: die Patientenkartei kann nicht gelesen werden."};
    try {
        if (!*gespeichert && datei == n->neu) store::writeFileReplacing(nummernPfad, n->alt);
        store::removeNoteFile(notiz);
    } catch (const std::exception& e) {
        return {true, "Eine unterbrochene Rechnungsbuchung " + buchungGenannt(*n) +
                          " konnte nicht abgeschlossen werden (" + e.what() + ")."};
    }
    if (*gespeichert) return {};
    return {false, "Eine unterbrochene Rechnungsbuchung wurde zurückgenommen: die Rechnung " +
                       store::cp1252ToUtf8(n->nummer) + " für " + store::cp1252ToUtf8(n->patient) +
                       " wurde nicht gespeichert, die Rechnungsnummer steht wieder wie vor der "
                       "Buchung."};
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
                                                std::string_view patient,
                                                store::TableBinding* karte) {
    // A note still owed is dealt with before the number is read, as the start would; one that
    // cannot be stops the booking, so that the new note never takes its place.
    const Notizausgang vorige =
        notizAbschliessen(path, [karte](const Notiz& alt) -> std::optional<bool> {
            if (!karte) return std::nullopt;
            return rechnungAufKarte(*karte, alt);
        });
    if (vorige.offen) {
        common.MELDUNG_ZEIGEN(*vorige.meldung + " Der nächste Programmstart prüft sie erneut: "
                                                "enthält die Karte die Rechnung nicht, setzt er "
                                                "die Rechnungsnummer zurück. Bis dahin wird keine "
                                                "neue Rechnungsnummer vergeben.",
                              store::kStyleWarning);
        return std::nullopt;
    }
    if (vorige.meldung) common.MELDUNG_ZEIGEN(*vorige.meldung, store::kStyleWarning);

    RechNrLesen gelesen = RechNr_Lesen(n, path);
    if (gelesen == RechNrLesen::Unlesbar) {
        rechNrUnlesbarMelden(common);
        return std::nullopt;
    }
    // A number a card holds already (the number file of a restored backup, an older one) is
    // never issued again: the file first takes the highest number of the year on any card, so
    // that the booking raises it past them all, and says so.
    if (karte) {
        Nummern naechste = n;
        ++naechste.RECHNUNGS_NR;
        RechNr_Text(naechste, common.DATUM_HEUTE);
        const std::string nummer = nummernText(naechste, naechste.RECHNR_JAHR);
        // The cards that hold the number's text are looked at first; all of them only where
        // one holds the number. Cards that cannot be read (the message shown) may hold it: the
        // booking stops before anything is written, as it stops for a note it cannot check.
        const auto halten = rechnungsTexte(*karte, nummer);
        if (!halten) return std::nullopt;
        if (nummerAufKarte(*halten, nummer)) {
            const auto alle = rechnungsTexte(*karte);
            if (!alle) return std::nullopt;
            std::int64_t hoechste = 0;
            for (const auto& text : *alle)
                hoechste =
                    std::max(hoechste, hoechsteNummer(text.value_or(""),
                                                      store::trimBlanks(naechste.RECHNR_JAHR)));
            if (hoechste >= kRechNrHoechste) {
                rechNrUnlesbarMelden(common);
                return std::nullopt;
            }
            Nummern vorgesetzt = n;
            vorgesetzt.RECHNUNGS_NR = static_cast<std::int32_t>(hoechste);
            if (!RechNr_Schreiben(common, vorgesetzt, path)) return std::nullopt;
            n = vorgesetzt;
            gelesen = RechNrLesen::Gelesen;
            Nummern frei = n;
            ++frei.RECHNUNGS_NR;
            RechNr_Text(frei, common.DATUM_HEUTE);
            common.MELDUNG_ZEIGEN(
                "Die Rechnungsnummer " + store::cp1252ToUtf8(nummer) +
                    " steht schon auf einer "
                    "Patientenkarte. Damit keine Nummer zweimal vergeben wird, erhält die Rechnung "
                    "die nächste freie Nummer " +
                    store::cp1252ToUtf8(nummernText(frei, frei.RECHNR_JAHR)) + "; " + kRechNrDatei +
                    " wurde entsprechend weitergezählt.",
                store::kStyleNotice);
        }
    }
    Nummerierung nummerierung;
    try {
        // The file as the values read give it (a file of the program's own holds exactly that
        // line), and as raised.
        Nummern neu = n;
        ++neu.RECHNUNGS_NR;
        RechNr_Text(neu, common.DATUM_HEUTE);
        const Notiz notiz{gelesen == RechNrLesen::Gelesen,
                          rechNrZeile(n.RECHNUNGS_NR, n.RECHNR_POSITION),
                          rechNrZeile(neu.RECHNUNGS_NR, neu.RECHNR_POSITION),
                          store::trimBlanks(patient), nummernText(neu, neu.RECHNR_JAHR)};
        nummerierung.notiz = ordnerVon(path) + kBuchungsNotiz;
        store::writeNoteFile(nummerierung.notiz, notizBytes(notiz));
        nummerierung.ruecknahme = std::make_unique<store::PreparedReplacement>(path, notiz.alt);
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
    const std::string nummer = nummernText(n, n.RECHNR_JAHR);
    nummerierung.kopf = nummerInKopf(kopf, n.RECHNR_POSITION, nummer);
    nummerierung.nummerEnde =
        std::min(static_cast<std::size_t>(std::max(n.RECHNR_POSITION, 0)), kopf.size()) +
        nummer.size();
    return nummerierung;
}

namespace {

constexpr auto kDatumVon = static_cast<std::size_t>(kDatumImKopf);
constexpr auto kDatumBreite = static_cast<std::size_t>(kDatumLaenge);

// dd.mm.yy in digits.
bool datumInZiffern(std::string_view t) {
    if (t.size() != kDatumBreite) return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i == 2 || i == 5 ? t[i] != '.' : t[i] < '0' || t[i] > '9') return false;
    return true;
}

// Where the text of the head's first line that holds any ends (before its trailing blanks and
// its line break); none for a head without text.
std::optional<std::size_t> ersteZeileEnde(std::string_view kopf) {
    for (std::size_t anfang = 0; anfang < kopf.size();) {
        const std::size_t lf = std::min(kopf.find('\n', anfang), kopf.size());
        const std::string_view zeile = kopf.substr(anfang, lf - anfang);
        const std::size_t ende = zeile.find_last_not_of(" \r");
        if (ende != std::string_view::npos) return anfang + ende + 1;
        anfang = lf + 1;
    }
    return std::nullopt;
}

} // namespace

std::string kopfMitDatum(std::string_view kopf, std::optional<std::size_t> nummerEnde,
                         std::string_view datum) {
    if (datum.empty()) return std::string(kopf);
    if (kopf.size() >= kDatumVon + kDatumBreite &&
        datumInZiffern(kopf.substr(kDatumVon, kDatumBreite)))
        return imKopfErsetzen(kopf, kDatumImKopf, kDatumBreite, datum);
    if (kopf.find(datum) != std::string_view::npos) return std::string(kopf);
    const std::optional<std::size_t> an =
        nummerEnde ? std::optional(std::min(*nummerEnde, kopf.size())) : ersteZeileEnde(kopf);
    if (!an) return std::string(kopf);
    return imKopfErsetzen(kopf, static_cast<std::int32_t>(*an), 0, " vom " + std::string(datum));
}

namespace {

// Text6 normalised in its box; the date the user set there, if any.
std::optional<std::string> gesetztesDatum(store::Common& common, BuchungsFenster& fenster) {
    const std::string text6 = rechnungsDatumNormalisiert(common, fenster.rechnungsDatum());
    fenster.setRechnungsDatum(text6);
    if (!fenster.rechnungsDatumGesetzt() || text6.empty()) return std::nullopt;
    return text6;
}

} // namespace

std::string neuesRechnungsDatum(store::Common& common, BuchungsFenster& fenster) {
    if (std::optional<std::string> d = gesetztesDatum(common, fenster)) return *d;
    fenster.setRechnungsDatum(common.DATUM_HEUTE);
    return common.DATUM_HEUTE;
}

std::string bleibendesRechnungsDatum(store::Common& common, BuchungsFenster& fenster,
                                     std::string_view kartenDatum) {
    return gesetztesDatum(common, fenster).value_or(std::string(kartenDatum));
}

void AbrechnungZustand::patientHalten(patients::KarteiZustand& kartei) {
    patient = patients::angezeigteKarte(kartei.Data1);
}

bool Rechnungsbuchung::patientDa(patients::Kartenzugriff& zugriff, const char* was) {
    const patients::Kartenstand stand = zugriff.stand();
    if (stand == patients::Kartenstand::Da) return true;
    // The gathered lines stay: the window opened again on the right card books them.
    const char* weiter = stand == patients::Kartenstand::OhneName
                             ? " Tragen Sie den Namen ein, speichern Sie die Karte und öffnen Sie "
                               "„Rechnung & Gebühren“ erneut."
                             : " Öffnen Sie „Rechnung & Gebühren“ auf der Karte des Patienten "
                               "erneut.";
    common.MELDUNG_ZEIGEN(patients::kartenMeldung(was, stand, *z.patient) + weiter,
                          store::kStyleWarning);
    return false;
}

void Rechnungsbuchung::zurueckZurKarte(const std::optional<store::TableBinding::Bookmark>& zeile) {
    fenster.verbergen();
    if (zeile && karte.bookmark() != zeile) kartei.zurKarte(*zeile);
}

void Rechnungsbuchung::neueRechnung() {
    const std::vector<std::string> zeilen = fenster.rechnungsZeilen();
    if (zeilen.empty() || common.beschaeftigt() || !z.patient) {
        common.sound->beep();
        return;
    }
    {
        store::BusyHold busy(common);
        store::BusyPointerHold setBusy(fenster);
        patients::Kartenzugriff patient(karte, *z.patient);
        if (!patientDa(patient, kNichtGebucht)) return;
        const std::string rechnungsDatum = neuesRechnungsDatum(common, fenster);
        // The patient's balance as it stands now: the yields below may show another card.
        const std::string saldoVorher = patient.wert(store::karteiSpalten::schulden);
        // A balance that is no plain amount, or one the box cannot hold, is refused before the
        // number is raised.
        if (store::betragAbgelehnt(common, saldoVorher)) return;
        if (saldoZuLang(saldoVorher, zeilen)) {
            common.MELDUNG_ZEIGEN(kBetragZuGross, store::kStyleWarning);
            return;
        }
        // What a booking that cannot be stored turns back.
        const Nummern nummernVorher = z.nummern;
        const std::string kopfVorher = fenster.kopf();
        const store::Betrag summeVorher = z.RECHSUMME;
        const bool nummeriert = optionen.RECHNR_FEST == 0;
        std::optional<Nummerierung> nummerierung;
        if (nummeriert) {
            nummerierung =
                rechnungNummerieren(common, z.nummern, pfad, kopfVorher, z.patient->name, &karte);
            if (!nummerierung) return;
            // The head box shows the numbered head; the invoice is composed from it as made.
            fenster.setKopf(nummerierung->kopf);
        }
        const Rechnung r = rechnungZusammenstellen(
            kopfMitDatum(nummerierung ? nummerierung->kopf : kopfVorher,
                         nummerierung ? std::optional(nummerierung->nummerEnde) : std::nullopt,
                         rechnungsDatum),
            zeilen, optionen.ABSCHLUSSLINIE, saldoVorher,
            [this](const std::string& frage) {
                // The box shows each LF CR pair as one line break. Yes is the default: Enter
                // keeps the old open item or credit in the balance, where No would drop it.
                std::string gezeigt = frage;
                for (std::size_t i = 0; (i = gezeigt.find("\n\r", i)) != std::string::npos; ++i)
                    gezeigt.erase(i + 1, 1);
                return common.MELDUNG_ZEIGEN(gezeigt, store::kStyleQuestion) == store::kYes;
            },
            // Pending events are handled after each line; the windows take no command meanwhile.
            [this] { common.clock->yield(); });
        z.RECHSUMME = r.summe;
        namespace spalte = store::karteiSpalten;
        const std::pair<int, std::string> werte[] = {{spalte::zusatz2, rechnungsDatum},
                                                     {spalte::textrech, r.text},
                                                     {spalte::schulden, r.saldo}};
        if (!patient.speichern(werte)) {
            // The invoice was not stored (the store's message has been shown): the number file
            // goes back as it was, written ahead, the head shows what it showed, and the fee
            // window stays open for another try.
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
            fenster.setKopf(kopfVorher);
            return;
        }
        if (nummerierung) notizEntfernen(nummerierung->notiz);
        kartei.zahlungBeenden();
    }
    zurueckZurKarte(z.patient->zeile);
    kartei.rechnungFokus();
}

void Rechnungsbuchung::ergaenzen() {
    if (common.beschaeftigt() || !z.patient) {
        common.sound->beep();
        return;
    }
    {
        store::BusyHold busy(common);
        store::BusyPointerHold setBusy(fenster);
        patients::Kartenzugriff patient(karte, *z.patient);
        if (!patientDa(patient, kNichtErgaenzt)) return;
        namespace spalte = store::karteiSpalten;
        // The patient's invoice, balance and invoice date as they stand now, kept: the yields
        // below may show another card.
        const std::string text = patient.wert(spalte::textrech);
        if (store::trimBlanksView(text).empty()) {
            common.sound->beep();
            return;
        }
        const std::string saldo = patient.wert(spalte::schulden);
        if (store::betragAbgelehnt(common, saldo)) return;
        const std::string kartenDatum = patient.wert(spalte::zusatz2);
        const Ergaenzung e = billing::ergaenzen(text, saldo, fenster.rechnungsZeilen(),
                                                static_cast<std::int16_t>(optionen.ABSCHLUSSLINIE),
                                                [this] { common.clock->yield(); });
        if (e.abgelehnt) {
            common.MELDUNG_ZEIGEN(kBetragZuGross, store::kStyleWarning);
            return;
        }
        const bool ja = e.frage && common.MELDUNG_ZEIGEN(*e.frage, e.stil) == store::kYes;
        // The invoice date: the one the user set in the fee window, else the card's own.
        const std::string datum = bleibendesRechnungsDatum(common, fenster, kartenDatum);
        const std::pair<int, std::string> werte[] = {
            {spalte::zusatz2, datum},
            {spalte::textrech, e.text},
            {spalte::schulden, ja ? e.mitDifferenz : e.ohneDifferenz}};
        // Not stored (the store's message has been shown): the card keeps its invoice and
        // balance, and the fee window stays open for another try.
        if (!patient.speichern(werte)) return;
        kartei.zahlungBeenden();
    }
    // Back to the card: the card window itself takes the focus, which comes back to the control
    // of the card that had it.
    zurueckZurKarte(z.patient->zeile);
    kartei.karteFokus();
}

void Rechnungsbuchung::abbrechen() {
    if (common.beschaeftigt()) {
        common.sound->beep();
        return;
    }
    {
        store::BusyHold busy(common);
        if (z.patient) {
            patients::Kartenzugriff patient(karte, *z.patient);
            const patients::Kartenstand stand = patient.stand();
            if (stand == patients::Kartenstand::Da) {
                // The card shown is stored with its boxes: a balance typed there that is no
                // plain amount keeps the fee window open with its message, and so does a card
                // that could not be stored, with the store's message.
                if (patient.angezeigt() && karte.changed(store::karteiSpalten::schulden) &&
                    store::betragAbgelehnt(common, karte.value(store::karteiSpalten::schulden)))
                    return;
                const std::string datum = bleibendesRechnungsDatum(
                    common, fenster, patient.wert(store::karteiSpalten::zusatz2));
                const std::pair<int, std::string> werte[] = {
                    {store::karteiSpalten::zusatz2, datum}};
                if (!patient.speichern(werte)) return;
            } else if (stand != patients::Kartenstand::OhneName) {
                // Nothing to note the date on: the window goes all the same.
                common.MELDUNG_ZEIGEN(
                    patients::kartenMeldung(kDatumNichtEingetragen, stand, *z.patient),
                    store::kStyleWarning);
            }
        }
        kartei.zahlungBeenden();
    }
    fenster.verbergen();
}

std::optional<std::string> buchungWiederherstellen(const std::string& folder,
                                                   store::Common& common) {
    const Notizausgang ausgang = notizAbschliessen(
        store::findFile(folder, kRechNrDatei), [&](const Notiz& n) -> std::optional<bool> {
            const std::string karteiPfad = store::findFile(folder, store::kPatientenDatei);
            try {
                // Without a patient file no card holds the invoice.
                if (!store::checkRegularFile(karteiPfad, store::FileAccess::Read)) return false;
            } catch (const std::exception&) {
                return std::nullopt;
            }
            store::TableFileLog log;
            store::TableBinding karten(common, log);
            if (!karten.open(karteiPfad, store::kKartei, store::TableBinding::Sharing::Shared))
                return std::nullopt;
            return rechnungAufKarte(karten, n);
        });
    if (ausgang.offen)
        return *ausgang.meldung + " Die Datei " + kBuchungsNotiz +
               " bleibt für den nächsten Start.";
    return ausgang.meldung;
}

} // namespace velorin::billing

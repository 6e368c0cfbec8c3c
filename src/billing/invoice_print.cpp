/*
 * Prints invoices and reminders from a card's invoice text. drucken lays out one document:
 * letterhead or a blank start, the address block at the invoice's top margin, a title with date
 * for reminders, then the text wrapped by rechnungsZeilen plus closing lines, printed page by page
 * with a running header. For a reminder with a balance, teilzahlungZeigen puts paid and open lines
 * below the last total line it finds with summenzeile. rechnungDrucken runs DRUCK_RECHNUNG inside
 * a print run named by rechnungsTitel, which takes the invoice number from the header line and the
 * card's name.
 */
#include "billing/invoice_print.hpp"

#include "billing/invoice_extension.hpp"
#include "print/record_print.hpp"
#include "print/salutation.hpp"
#include "print/text_wrap.hpp"
#include "store/text.hpp"

#include <algorithm>

namespace velorin::billing {

namespace {

enum class Art { Rechnung, Mahnung };

std::string utf8(std::string_view cp1252) {
    return store::cp1252ToUtf8(cp1252);
}

// WAEHRUNG: the currency of a reminder's open amount.
void drucken(Art art, print::Druck& druck, const settings::Options& o, store::Clock& clock,
             const RechnungsWerte& werte, const RechnungsKarte& k, std::string_view WAEHRUNG) {
    print::Printer& p = druck.printer;
    const double links = o.RAND_LINKS_KARTEI;

    // Top of the first page: the letterhead, or a blank line that begins the document.
    if (o.RECHNUNG_BRIEFKOPF == 1) {
        druck.DRUCK_RAND();
        p.setCurrentY(0);
        druck.RTF_DRUCK(werte.briefkopf, druck.DRUCK_OFFSET_X, 0, 0, 0);
    } else {
        p.print(" ");
    }
    p.setScaleMode(print::kMillimetres);
    const bool courier = o.ADRESSE_COURIER == 1;
    // Courier is used for the address only when chosen, and bold applies only to Courier.
    p.font = {courier ? "Courier New" : "Arial", 10, courier && o.RECHNUNG_FETT == 1, false};

    // The address block from the invoice's top margin, whatever stands above it.
    p.setCurrentY(o.RAND_OBEN_RECHNUNG);
    const auto zeile = [&](const std::string& text) {
        p.setCurrentX(links);
        p.print(utf8(text));
    };
    zeile(print::anrede(k.geschlecht));
    zeile(store::trimBlanks(k.vorname) + " " + store::trimBlanks(k.name));
    zeile(k.strasse);
    p.print("");
    zeile(k.wohnort);
    for (int i = 0; i < 6; ++i)
        p.print("");

    if (art == Art::Mahnung) {
        p.font.bold = true;
        p.font.underline = true;
        p.setCurrentX(links);
        p.print(kMahnTitel, false);
        p.font.underline = false;
        if (courier) {
            // Courier's fixed width lets the date be right-aligned by padding to kRechnungsBreite:
            // with a width of 70, a 20-character title and an 8-character date get 42 blanks;
            // without room, none.
            const std::size_t titel = std::string_view(kMahnTitel).size();
            const std::size_t luecke = kRechnungsBreite > titel + werte.DATUM_HEUTE.size()
                                           ? kRechnungsBreite - titel - werte.DATUM_HEUTE.size()
                                           : 0;
            p.print(std::string(luecke, ' ') + utf8(werte.DATUM_HEUTE));
        } else {
            p.setCurrentX(kMahnDatumX);
            p.print(utf8(werte.DATUM_HEUTE));
        }
        // Bold stays on for the body only with the bold option.
        if (o.RECHNUNG_FETT == 0) p.font.bold = false;
        for (int i = 0; i < 3; ++i)
            p.print("");
    }

    // clock.yield() runs once per wrapped line and again per printed line.
    const auto weiter = [&clock] { clock.yield(); };
    std::vector<std::string> zeilen = rechnungsZeilen(k.text, weiter);
    if (art == Art::Mahnung && k.saldo) {
        // Without an invoice text nothing else on the reminder says what is owed: it states
        // the balance in place of the text.
        if (k.text.find_first_not_of(" \r\n") == std::string::npos)
            zeilen = {std::string(kOffenerBetrag) + "  " +
                      store::trimBlanks(store::BETRAG_TEXT(*k.saldo)) + std::string(WAEHRUNG) +
                      "\r\n"};
        else
            teilzahlungZeigen(zeilen, *k.saldo);
    }
    // The closing lines take the page rule too, so they never fall off the sheet.
    const std::string leer = "\r\n";
    if (art == Art::Rechnung) {
        // A tax number gets one blank line before it; the payment term block follows only with
        // ZAHLUNGSFRIST set to 1.
        if (!werte.STEUER_NR.empty()) {
            zeilen.push_back(leer);
            zeilen.push_back(werte.STEUER_NR + leer);
        }
        if (o.ZAHLUNGSFRIST == 1) {
            zeilen.insert(zeilen.end(), 4, leer);
            zeilen.push_back(std::string(kZahlungsfrist) + leer);
            zeilen.insert(zeilen.end(), 2, leer);
            zeilen.push_back(std::string(kDank) + leer);
        }
    } else {
        zeilen.insert(zeilen.end(), 2, leer);
        zeilen.push_back(std::string(kSofortZahlbar) + leer);
    }
    // The body is always Courier, so the wrapped text of fixed line width keeps its columns.
    p.font = {"Courier New", 10, o.RECHNUNG_FETT == 1, false};
    print::seitenweiseDrucken(p, zeilen, links,
                              utf8("RECHNUNG: " + store::trimBlanks(k.vorname) + " " +
                                   store::trimBlanks(k.name) + " - Seite "),
                              weiter);

    // The position is reset before the printer is restored and the document ended.
    p.setCurrentY(0);
    p.setCurrentX(0);
    druck.DRUCKER_ZURUECK();
    p.endDoc();
}

} // namespace

std::vector<std::string> rechnungsZeilen(std::string_view text,
                                         const std::function<void()>& jeZeile) {
    return print::umbrechen(text, kRechnungsBreite, kRechnungsMaxZeilen, jeZeile);
}

void teilzahlungZeigen(std::vector<std::string>& zeilen, store::Betrag saldo) {
    // The search runs from the end, so only the last total line in the text is used.
    const auto summe = std::find_if(zeilen.rbegin(), zeilen.rend(),
                                    [](const std::string& z) { return summenzeile(z); });
    if (summe == zeilen.rend()) return;
    const std::string_view zeile = print::ohneZeilenende(*summe);
    const std::size_t wort = zeile.find_first_not_of(' ');
    const store::Betrag gesamt =
        store::betragAusText(zeile.substr(wort + std::string_view("Rechnungsbetrag").size()));
    if (gesamt == saldo) return;
    // ende is one past the last non-blank, so new amounts end in the total's column.
    const std::size_t ende = zeile.find_last_not_of(' ') + 1;
    // The label where the total's word begins, the amount ending where the total's ends.
    const auto unter = [&](const char* label, store::Betrag betrag) {
        std::string z = std::string(wort, ' ') + label;
        const std::string b = store::trimBlanks(store::BETRAG_TEXT(betrag));
        // With indent 2, a 10-character label and "5,00" against ende 30, 14 blanks fill the gap;
        // when label and amount reach ende, one blank separates them.
        z += std::string(z.size() + b.size() < ende ? ende - z.size() - b.size() : 1, ' ');
        return z + b + "\r\n";
    };
    // A balance above the total (an older debt on the card) is no payment: only what is open.
    std::vector<std::string> dazu;
    // A balance below the total means part was paid: a total of 100,00 with a balance of 40,00
    // adds "paid 60,00" and "open 40,00".
    if (saldo < gesamt) dazu.push_back(unter(kBereitsBezahlt, gesamt - saldo));
    dazu.push_back(unter(kOffenerBetrag, saldo));
    // summe.base() points just past the total line, so the new lines go directly below it.
    zeilen.insert(summe.base(), dazu.begin(), dazu.end());
}

void DRUCK_RECHNUNG(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                    const RechnungsWerte& werte, const RechnungsKarte& karte) {
    drucken(Art::Rechnung, druck, options, clock, werte, karte, {});
}

void DRUCK_MAHN(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                const RechnungsWerte& werte, const RechnungsKarte& karte,
                std::string_view WAEHRUNG) {
    drucken(Art::Mahnung, druck, options, clock, werte, karte, WAEHRUNG);
}

std::string rechnungsTitel(const RechnungsKarte& karte) {
    // The number is the first word of the form "125-26" or "1001" on the header line, the
    // first line that is not empty.
    std::string nummer;
    std::string_view text = karte.text;
    // Leading CR, LF and blanks are skipped; min keeps a text made only of them at empty.
    text.remove_prefix(std::min(text.find_first_not_of("\r\n "), text.size()));
    const std::string_view kopf = text.substr(0, text.find_first_of("\r\n"));
    std::size_t i = 0;
    while (i < kopf.size() && nummer.empty()) {
        const std::size_t anfang = kopf.find_first_not_of(' ', i);
        if (anfang == std::string_view::npos) break;
        // A word ends at the next blank or at the end of the line.
        const std::size_t ende = std::min(kopf.find(' ', anfang), kopf.size());
        const std::string_view wort = kopf.substr(anfang, ende - anfang);
        const std::size_t strich = wort.find('-');
        const auto ziffern = [](std::string_view t) {
            return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
                return c >= '0' && c <= '9';
            });
        };
        // A word qualifies when it is all digits, or digits, one dash and digits with both sides
        // non-empty: "125-26" does, "12-" and "1-2-3" do not.
        if (strich == std::string_view::npos ? ziffern(wort)
                                             : ziffern(wort.substr(0, strich)) &&
                                                   ziffern(wort.substr(strich + 1)))
            nummer = wort;
        // The loop stops at the first qualifying word, since nummer is then no longer empty.
        i = ende;
    }
    std::string titel = "Rechnung";
    if (!nummer.empty()) titel += " " + nummer;
    const std::string name = store::trimBlanks(karte.name);
    if (!name.empty()) titel += " " + name;
    return utf8(titel);
}

bool rechnungDrucken(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                     const RechnungsWerte& werte, const RechnungsKarte& karte) {
    // DRUCKLAUF gets the title and a callable that prints the invoice, and its result is returned.
    return druck.DRUCKLAUF(rechnungsTitel(karte),
                           [&] { DRUCK_RECHNUNG(druck, options, clock, werte, karte); });
}

} // namespace velorin::billing

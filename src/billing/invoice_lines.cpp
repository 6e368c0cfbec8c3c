/*
 * Handles dates and hint texts for the invoice list of the fee window. DATUMLIST builds a date
 * from the date block's choices. behandlungsDatum passes a typed or chosen treatment date through
 * behandlungsDatumLesbar, the invoice-date normalisation and datumGueltig, then appends it to the
 * marked line with datumAnhaengen. rechnungsDatumNormalisiert drives the date correction in common
 * through its DATUM_EINGABE field, which it overwrites. The hint functions pick a text from the
 * state of the lists, the switch and the date fields.
 */
#include "billing/invoice_lines.hpp"

#include "billing/fee_schedules.hpp"
#include "billing/fee_window_rules.hpp"
#include "store/common.hpp"
#include "store/text.hpp"

#include <cstdio>
#include <vector>

namespace velorin::billing {

namespace {

std::string eintrag(const std::vector<std::string>& liste, int index) {
    // An index outside the list, including -1 for no choice, yields an empty part.
    if (index < 0 || index >= static_cast<int>(liste.size())) return {};
    return liste[static_cast<std::size_t>(index)];
}

} // namespace

std::string DATUMLIST(int tag, int monat, std::string_view jahr) {
    std::string m;
    // monat is a zero-based entry index: 2 becomes "03"; anything outside 0 to 11 leaves the month
    // empty.
    if (monat >= 0 && monat < 12) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02d", monat + 1);
        m = buf;
    }
    return eintrag(tagesListe(), tag) + "." + m + "." +
           std::string(jahr.size() >= 2 ? jahr.substr(jahr.size() - 2) : jahr);
}

bool datumGueltig(std::string_view datum) {
    // Only length and point positions are checked: "03.12.26" passes, while "3.12.26" (seven
    // characters) and "03.12.2026" fail.
    return datum.size() == 8 && datum[2] == '.' && datum[5] == '.' && datum[7] != ' ';
}

bool behandlungsDatumLesbar(std::string_view datum, bool ganz) {
    // The value of a part of min .. max digits, or -1.
    const auto zahl = [](std::string_view teil, std::size_t min, std::size_t max) {
        // -1 marks a bad part, since any digit string yields a value of 0 or more.
        if (teil.size() < min || teil.size() > max) return -1;
        int wert = 0;
        for (char c : teil) {
            if (c < '0' || c > '9') return -1;
            wert = wert * 10 + (c - '0');
        }
        return wert;
    };
    // The parts between the points; one point may end the text ("3.12.").
    std::vector<std::string_view> teile;
    for (std::size_t von = 0;;) {
        const std::size_t punkt = datum.find('.', von);
        // With no further point, npos as length takes the rest of the text.
        teile.push_back(datum.substr(von, punkt == std::string_view::npos ? punkt : punkt - von));
        if (punkt == std::string_view::npos) break;
        von = punkt + 1;
    }
    // One empty part after a trailing point is dropped, so "3.12." has two parts; "05.." keeps an
    // empty month part, which then fails.
    if (teile.size() > 1 && teile.back().empty()) teile.pop_back();
    // ganz demands all three parts, so "3.12" fails for the date block's text.
    if (teile.size() > 3 || (ganz && teile.size() < 3)) return false;
    const int tag = zahl(teile[0], 1, 2);
    if (tag < 1 || tag > 31) return false;
    if (teile.size() >= 2) {
        const int monat = zahl(teile[1], 1, 2);
        if (monat < 1 || monat > 12) return false;
    }
    // A year must be exactly two or four digits; three digits fail.
    return teile.size() < 3 || zahl(teile[2], 2, 2) >= 0 || zahl(teile[2], 4, 4) >= 0;
}

bool bemerkungsZeile(std::string_view zeile) {
    return store::trimBlanksView(zeile).starts_with('_');
}

std::string datumAnhaengen(std::string_view zeile, std::string_view datum) {
    return store::trimBlanks(ohneDatum(zeile)) + "   " + std::string(datum);
}

Behandlungsdatum behandlungsDatum(store::Common& common, std::string_view text4,
                                  std::string_view DATUM,
                                  const std::optional<std::string>& markiert) {
    Behandlungsdatum e{store::trimBlanks(text4), store::trimBlanks(DATUM), {}, false};
    if (e.text4.empty())
        e.text4 = e.DATUM.empty() ? store::trimBlanks(common.DATUM_HEUTE) : e.DATUM;
    // Read as the invoice date is read; what cannot be read becomes no date at all, so that no
    // line gets a date the user did not give. The date block's text names all three parts: a
    // part not chosen there is not taken from today.
    const bool ausDemBlock = !e.DATUM.empty() && e.text4 == e.DATUM;
    if (behandlungsDatumLesbar(e.text4, ausDemBlock))
        e.text4 = rechnungsDatumNormalisiert(common, e.text4);
    else
        e.text4.clear();
    // After normalisation the text must still be an eight-character dd.mm.yy; anything else counts
    // as unreadable and no line changes.
    if (!datumGueltig(e.text4)) {
        e.text4.clear();
        e.unlesbar = true;
    } else if (markiert) {
        // Without a marked line only the normalised text4 is returned.
        e.zeile = datumAnhaengen(*markiert, e.text4);
    }
    return e;
}

std::string rechnungsDatumNormalisiert(store::Common& common, std::string_view text6) {
    std::string datum = store::trimBlanks(text6);
    if (datum.empty()) return datum;
    // The correction runs twice, each time on its own output; it reads and writes
    // common.DATUM_EINGABE, so that field holds the result afterwards.
    for (int i = 0; i < 2; ++i) {
        common.DATUM_EINGABE = datum;
        common.DATUM_KORREKTUR();
        datum = common.DATUM_EINGABE;
    }
    return datum;
}

std::string list2Hinweis(bool list2Leer, bool list1Leer, bool gruen) {
    // A filled invoice list wins; otherwise the fee list and then the switch's colour pick the
    // hint.
    if (!list2Leer) return "Gebühren per Click blau kennzeichen, mit Datum versehen oder löschen";
    if (!list1Leer)
        return gruen ? "Bitte Gebühren aus oberer Liste per DblClick in diese Liste übertragen!"
                     : "Roten Schalter auf Grün setzen und Gebühren aus oberer Liste wählen!";
    return gruen ? "Bitte den Knopf GebührenListe clicken!"
                 : "Bitte Knopf GebührenListe clicken und roten Schalter auf Grün setzen!";
}

std::string text4Hinweis(std::string_view text4) {
    return store::trimBlanksView(text4).empty()
               ? "Hier Behandlungsdatum eingeben oder vom Datumsblock übernehmen!"
               : "Behandlungsdatum ändern oder im Datumsblock neu wählen";
}

std::string text6Hinweis(std::string_view text6) {
    return text6.empty() ? "Bitte hier das Rechnungsdatum (mit DblClick Tagesdatum) eintragen!"
                         : "Rechnungsdatum ändern";
}

std::string panel4Hinweis(std::string_view text4, bool list2Leer) {
    // An empty treatment date is asked for before anything about the list.
    if (store::trimBlanksView(text4).empty())
        return " Zuerst Tag, Monat, Jahr im Datumsblock wählen oder Taste clicken!";
    return list2Leer ? "Es sind noch keine Gebühren in der Rechnungsliste (links) vorhanden!"
                     : "Datum an eine blau markierte Gebühr in der Rechnungsliste anhängen";
}

std::string panel11Hinweis(std::string_view text6) {
    return store::trimBlanksView(text6).empty()
               ? "Bitte Rechnungsdatum in blaues Feld (rechts) eintragen!"
               : "Rechts stehendes Datum in Rechnung übernehmen";
}

std::string command5Hinweis(bool list2Leer, bool list1Leer, bool markiert) {
    // A marked entry wins over the other states.
    if (markiert) return "Blau markierten Eintrag aus der Rechnungsliste löschen";
    if (!list2Leer) return "Eintrag in Rechnungsliste anklicken und Taste betätigen";
    return list1Leer ? "Rechnungsliste enthält keine Einträge!"
                     : "Bitte zuerst Gebühren aus oberer Liste in Rechnungsliste übertragen!";
}

std::string command9Hinweis(bool list2Leer) {
    return list2Leer ? "Rechnungsliste enthält keine Einträge!" : "Rechnungsliste komplett löschen";
}

} // namespace velorin::billing

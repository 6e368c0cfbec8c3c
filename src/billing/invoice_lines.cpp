#include "billing/invoice_lines.hpp"

#include "billing/fee_schedules.hpp"
#include "billing/fee_window_rules.hpp"
#include "store/common.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <cstdio>

namespace velorin::billing {

namespace {

std::string eintrag(const std::vector<std::string>& liste, int index) {
    if (index < 0 || index >= static_cast<int>(liste.size())) return {};
    return liste[static_cast<std::size_t>(index)];
}

} // namespace

std::string DATUMLIST(int tag, int monat, std::string_view jahr) {
    std::string m;
    if (monat >= 0 && monat < 12) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02d", monat + 1);
        m = buf;
    }
    return eintrag(tagesListe(), tag) + "." + m + "." +
           std::string(jahr.size() >= 2 ? jahr.substr(jahr.size() - 2) : jahr);
}

bool datumGueltig(std::string_view datum) {
    return datum.size() == 8 && datum[2] == '.' && datum[5] == '.' && datum[7] != ' ';
}

std::string zweistelligesJahr(std::string_view datum) {
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    if (datum.size() == 10 && datum[2] == '.' && datum[5] == '.' &&
        std::all_of(datum.begin() + 6, datum.end(), ziffer))
        return std::string(datum.substr(0, 6)) + std::string(datum.substr(8));
    return std::string(datum);
}

bool bemerkungsZeile(std::string_view zeile) {
    return store::trimBlanksView(zeile).starts_with('_');
}

std::string datumAnhaengen(std::string_view zeile, std::string_view datum) {
    return store::trimBlanks(ohneDatum(zeile)) + "   " + std::string(datum);
}

Behandlungsdatum behandlungsDatum(std::string_view text4, std::string_view DATUM,
                                  std::string_view DATUM_HEUTE,
                                  const std::optional<std::string>& markiert) {
    Behandlungsdatum e{
        zweistelligesJahr(store::trimBlanks(text4)), store::trimBlanks(DATUM), {}, false};
    const std::string ersatz = e.DATUM.empty() ? store::trimBlanks(DATUM_HEUTE) : e.DATUM;
    if (e.text4.empty()) e.text4 = ersatz;
    if (!datumGueltig(e.text4)) {
        e.text4 = e.DATUM.empty() ? std::string(DATUM_HEUTE) : e.DATUM;
        e.piepen = true;
    } else if (markiert) {
        e.zeile = datumAnhaengen(*markiert, e.text4);
    }
    return e;
}

std::string rechnungsDatumNormalisiert(store::Common& common, std::string_view text6) {
    std::string datum = store::trimBlanks(text6);
    if (datum.empty()) return datum;
    for (int i = 0; i < 2; ++i) {
        common.DATUM_EINGABE = datum;
        common.DATUM_KORREKTUR();
        datum = common.DATUM_EINGABE;
    }
    return datum;
}

std::string list2Hinweis(bool list2Leer, bool list1Leer, bool gruen) {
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
    if (markiert) return "Blau markierten Eintrag aus der Rechnungsliste löschen";
    if (!list2Leer) return "Eintrag in Rechnungsliste anklicken und Taste betätigen";
    return list1Leer ? "Rechnungsliste enthält keine Einträge!"
                     : "Bitte zuerst Gebühren aus oberer Liste in Rechnungsliste übertragen!";
}

std::string command9Hinweis(bool list2Leer) {
    return list2Leer ? "Rechnungsliste enthält keine Einträge!" : "Rechnungsliste komplett löschen";
}

} // namespace velorin::billing

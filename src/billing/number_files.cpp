#include "billing/number_files.hpp"

#include "store/common.hpp"
#include "store/files.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace velorin::billing {

namespace {

// A number as the file holds it: a blank or "-", the digits, a blank.
std::string zahlFeld(std::int32_t wert) {
    const std::string ziffern = std::to_string(wert);
    return (wert < 0 ? "" : " ") + ziffern + " ";
}

// The next item of a line read as the files are read: blanks before it skipped; it ends at a
// blank, a comma or the line end; the comma after it (with blanks around it) is passed.
std::string_view naechstesFeld(std::string_view& rest) {
    std::size_t i = 0;
    while (i < rest.size() && rest[i] == ' ')
        ++i;
    std::size_t ende = i;
    while (ende < rest.size() && rest[ende] != ' ' && rest[ende] != ',' && rest[ende] != '\r' &&
           rest[ende] != '\n')
        ++ende;
    const std::string_view feld = rest.substr(i, ende - i);
    std::size_t weiter = ende;
    while (weiter < rest.size() && rest[weiter] == ' ')
        ++weiter;
    if (weiter < rest.size() && rest[weiter] == ',') ++weiter;
    rest = rest.substr(weiter);
    return feld;
}

std::optional<std::int32_t> ganzeZahl(std::string_view feld) {
    std::int32_t wert = 0;
    const char* ende = feld.data() + feld.size();
    const auto [p, ec] = std::from_chars(feld.data(), ende, wert);
    if (feld.empty() || ec != std::errc() || p != ende) return std::nullopt;
    return wert;
}

bool schreiben(store::Common& common, const std::string& path, const std::string& bytes) {
    try {
        store::writeFileReplacing(path, bytes);
        return true;
    } catch (const std::exception& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
}

} // namespace

std::string rechNrZeile(std::int32_t nummer, std::int32_t position) {
    return zahlFeld(nummer) + "," + zahlFeld(position) + "\r\n";
}

std::optional<Nummern> rechNrZeileLesen(std::string_view bytes) {
    if (bytes.size() > kRechNrZeileMax) return std::nullopt;
    std::string_view rest = bytes;
    const auto nummer = ganzeZahl(naechstesFeld(rest));
    const auto position = ganzeZahl(naechstesFeld(rest));
    if (!nummer || !position || rechNrZeile(*nummer, *position) != bytes) return std::nullopt;
    Nummern n;
    n.RECHNUNGS_NR = *nummer;
    n.RECHNR_POSITION = *position;
    return n;
}

RechNrLesen RechNr_Lesen(Nummern& n, const std::string& path) {
    std::optional<std::string> inhalt;
    try {
        inhalt = store::readSmallFile(path);
    } catch (const std::exception&) {
        return RechNrLesen::Unlesbar;
    }
    if (!inhalt) return RechNrLesen::Fehlt;
    std::string_view rest = *inhalt;
    const auto nummer = ganzeZahl(naechstesFeld(rest));
    // The number of the last invoice: the next one, raised from it, is at least 1 and fits the
    // digits of the number box. No other number was ever written by the program.
    if (!nummer || *nummer < 0 || *nummer >= kRechNrHoechste) return RechNrLesen::Unlesbar;
    n.RECHNUNGS_NR = *nummer;
    if (const auto position = ganzeZahl(naechstesFeld(rest))) n.RECHNR_POSITION = *position;
    return RechNrLesen::Gelesen;
}

void rechNrUnlesbarMelden(store::Common& common) {
    common.MELDUNG_ZEIGEN(kRechNrUnlesbar, store::kStyleWarning);
}

bool RechNr_Schreiben(store::Common& common, const Nummern& n, const std::string& path) {
    return schreiben(common, path, rechNrZeile(n.RECHNUNGS_NR, n.RECHNR_POSITION));
}

void RechNr_Text(Nummern& n, std::string_view DATUM_HEUTE) {
    n.RECHNR_JAHR =
        std::string(DATUM_HEUTE.substr(DATUM_HEUTE.size() < 2 ? 0 : DATUM_HEUTE.size() - 2));
    n.RECHNR_TEXT = store::trimBlanks(zahlFeld(n.RECHNUNGS_NR));
}

std::string nummernText(const Nummern& n, std::string_view jahr) {
    return store::trimBlanks(n.RECHNR_TEXT + "-" + store::trimBlanks(jahr));
}

std::string steuerNrZeile(std::string_view steuerNr) {
    const std::string text(steuerNr);
    if (text.find(',') != std::string::npos) return "\"" + text + "\"\r\n";
    return text + "\r\n";
}

bool SteuerNr_Lesen(Nummern& n, const std::string& path) {
    std::optional<std::string> inhalt;
    try {
        inhalt = store::readSmallFile(path);
    } catch (const std::exception&) {
        return false;
    }
    if (!inhalt) return false;
    std::string_view zeile = *inhalt;
    zeile = zeile.substr(0, std::min(zeile.find('\r'), zeile.find('\n')));
    std::size_t i = 0;
    while (i < zeile.size() && zeile[i] == ' ')
        ++i;
    zeile = zeile.substr(i);
    std::string_view feld;
    if (!zeile.empty() && zeile[0] == '"') {
        std::size_t ende = zeile.find('"', 1);
        // An older build wrote a tax line holding a double quote and a comma inside quotes as
        // it was ("Steuernummer "12/345", Finanzamt"): a quote followed by more text than
        // blanks and a comma stands inside the item, which then ends at the line's last quote,
        // where the line ends. Every other line reads as before.
        if (ende != std::string_view::npos) {
            const std::size_t danach = zeile.find_first_not_of(' ', ende + 1);
            const std::size_t letztes = zeile.rfind('"');
            if (danach != std::string_view::npos && zeile[danach] != ',' && letztes > ende &&
                zeile.find_first_not_of(' ', letztes + 1) == std::string_view::npos)
                ende = letztes;
        }
        feld = zeile.substr(1, ende == std::string_view::npos ? ende : ende - 1);
    } else {
        feld = zeile.substr(0, zeile.find(','));
    }
    n.STEUER_NR = store::trimBlanks(feld);
    return true;
}

bool SteuerNr_Schreiben(store::Common& common, const Nummern& n, const std::string& path) {
    return schreiben(common, path, steuerNrZeile(n.STEUER_NR));
}

bool steuerNrZeichenErlaubt(int zeichen) {
    return zeichen != '"';
}

std::string steuerNrEinfuegung(std::string_view text) {
    std::string neu;
    for (char c : text)
        if (steuerNrZeichenErlaubt(static_cast<unsigned char>(c))) neu += c;
    return neu;
}

std::string imKopfErsetzen(std::string_view kopf, std::int32_t von, std::size_t laenge,
                           std::string_view text) {
    const std::size_t start = von <= 0 ? 0 : std::min(static_cast<std::size_t>(von), kopf.size());
    const std::size_t bis = std::min(start + laenge, kopf.size());
    std::string neu(kopf.substr(0, start));
    neu += text;
    neu += kopf.substr(bis);
    return neu;
}

std::string nummerInKopf(std::string_view kopf, std::int32_t position, std::string_view nummer) {
    return imKopfErsetzen(kopf, position, nummer.size(), nummer);
}

} // namespace velorin::billing

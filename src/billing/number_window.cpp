#include "billing/number_window.hpp"

#include "billing/invoice_booking.hpp"
#include "billing/number_files.hpp"
#include "store/common.hpp"

#include <limits>

namespace velorin::billing {

std::string nurZiffern(std::string_view text) {
    std::string ziffern;
    for (char c : text)
        if (c >= '0' && c <= '9') ziffern += c;
    return ziffern;
}

std::int32_t ziffernWert(std::string_view text) {
    std::int64_t wert = 0;
    for (char c : nurZiffern(text)) {
        wert = wert * 10 + (c - '0');
        if (wert > std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(wert);
}

std::string nummerBox(const Nummern& n) {
    return n.RECHNR_TEXT + " ";
}

std::string nummerGetippt(Nummern& n, std::string_view text1) {
    const std::string ziffern = nurZiffern(text1);
    n.RECHNUNGS_NR = ziffernWert(ziffern);
    return ziffern + " ";
}

void korrigieren(store::Common& common, AbrechnungZustand& z, int schritt,
                 const std::string& path) {
    z.CorZahl = static_cast<std::int16_t>(z.CorZahl + schritt);
    z.nummern.RECHNUNGS_NR += schritt;
    RechNr_Schreiben(common, z.nummern, path);
    RechNr_Text(z.nummern, common.DATUM_HEUTE);
}

std::optional<std::string> nummerUebertragen(store::Common& common, AbrechnungZustand& z,
                                             const std::string& path, std::string_view jahrBox,
                                             std::string_view kopf) {
    if (!naechsteNummer(common, z.nummern, path)) return std::nullopt;
    RechNr_Text(z.nummern, common.DATUM_HEUTE);
    z.RechAnzeig = nummernText(z.nummern, jahrBox);
    return nummerInKopf(kopf, z.nummern.RECHNR_POSITION, z.RechAnzeig);
}

} // namespace velorin::billing

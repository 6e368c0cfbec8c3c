/*
 * Runs the invoice number window's commands on the shared AbrechnungZustand, whose numbers and
 * rechNrUnlesbar flag pass from one call to the next. Opening the window through nummernLesen sets
 * that flag, and nummerUebertragen refuses to transfer while it is set. A successful write in
 * korrigieren or aenderungenSpeichern clears it. Each command that writes a file first returns
 * without acting while common.beschaeftigtTest() reports another step.
 */
#include "billing/number_window.hpp"

#include "billing/invoice_booking.hpp"
#include "billing/number_files.hpp"
#include "store/common.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <limits>

namespace velorin::billing {

std::int32_t nummernWert(std::string_view text) {
    // A value beyond 32 bits stops at the limit, so 3000000000 becomes 2147483647 instead of
    // wrapping.
    const std::int64_t wert = store::ZAHL_WERT(text, 0).wert;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        wert, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string nummerBox(const Nummern& n) {
    return n.RECHNR_TEXT + " ";
}

std::string nummerGetippt(Nummern& n, std::string_view text1) {
    n.RECHNUNGS_NR = nummernWert(text1);
    return store::trimBlanks(text1) + " ";
}

bool nummernLesen(store::Common& common, AbrechnungZustand& z, const std::string& path) {
    // Only Unlesbar sets the flag: a missing file leaves the numbers as they were and still allows
    // the transfer.
    z.rechNrUnlesbar = RechNr_Lesen(z.nummern, path) == RechNrLesen::Unlesbar;
    RechNr_Text(z.nummern, common.DATUM_HEUTE);
    return !z.rechNrUnlesbar;
}

bool korrigieren(store::Common& common, AbrechnungZustand& z, int schritt,
                 const std::string& path) {
    if (common.beschaeftigtTest()) return false;
    // Both values are kept first, so that a failed write can restore them.
    const std::int16_t corZahl = z.CorZahl;
    const std::int32_t nummer = z.nummern.RECHNUNGS_NR;
    z.CorZahl = static_cast<std::int16_t>(z.CorZahl + schritt);
    z.nummern.RECHNUNGS_NR += schritt;
    if (!RechNr_Schreiben(common, z.nummern, path)) {
        z.CorZahl = corZahl;
        z.nummern.RECHNUNGS_NR = nummer;
        return false;
    }
    // The file now holds a number that can be read, so the transfer is allowed again.
    z.rechNrUnlesbar = false;
    RechNr_Text(z.nummern, common.DATUM_HEUTE);
    return true;
}

std::optional<std::string> nummerUebertragen(store::Common& common, AbrechnungZustand& z,
                                             const std::string& path, std::string_view jahrBox,
                                             std::string_view kopf) {
    if (common.beschaeftigtTest()) return std::nullopt;
    if (z.rechNrUnlesbar) {
        rechNrUnlesbarMelden(common);
        return std::nullopt;
    }
    if (!naechsteNummer(common, z.nummern, path)) return std::nullopt;
    RechNr_Text(z.nummern, common.DATUM_HEUTE);
    z.RechAnzeig = nummernText(z.nummern, jahrBox);
    return nummerInKopf(kopf, z.nummern.RECHNR_POSITION, z.RechAnzeig);
}

bool aenderungenSpeichern(store::Common& common, AbrechnungZustand& z,
                          const std::string& rechNrPfad, const std::string& steuerNrPfad) {
    if (common.beschaeftigtTest()) return false;
    const bool nummer = RechNr_Schreiben(common, z.nummern, rechNrPfad);
    if (nummer) z.rechNrUnlesbar = false;
    // The tax file is written before the result is tested, so it is written even when the number
    // file failed.
    return SteuerNr_Schreiben(common, z.nummern, steuerNrPfad) && nummer;
}

} // namespace velorin::billing

/*
 * Prints one patient prescription. PATREZEPT_BEFEHL checks the busy state, asks about and picks
 * the patient, sets the document title and runs the printer choice. ausgeben then lays out the
 * document in one of two layouts. Both layouts open with eroeffnen, share rpBlock, koerper and
 * dosierungUndInfo, and close with abschliessen. patient_ holds the picked patient for one
 * document only: patientWaehlen empties it before a pick, and ausgeben empties it after printing
 * whether the print succeeds or fails.
 */
#include "recipe/prescription_print.hpp"

#include "store/card_kind.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

#include <exception>

namespace velorin::recipe {

std::string rezeptTitel(const store::RezeptPatient& patient, std::string_view mittel,
                        const store::CalendarDate& heute) {
    std::string titel = "Rezept ";
    // Each blank-trimmed part is converted from Windows-1252 and followed by one space, so an
    // empty part adds nothing: "Anna Muster" and "Arnica" give "Rezept Anna Muster Arnica "
    // followed by the date.
    for (const std::string_view name : {std::string_view(patient.name), mittel}) {
        const std::string getrimmt = store::trimBlanks(name);
        if (!getrimmt.empty()) titel += store::cp1252ToUtf8(getrimmt) + " ";
    }
    return titel + print::titelDatum(heute);
}

bool Patientenrezept::PATREZEPT_BEFEHL(store::Karte seite) {
    store::Common& common = *common_;
    store::Database& db = *db_;
    common.ESC_ABBRUCH = 0;
    if (common.beschaeftigt() || db.VON_VOLLINFO == 1) {
        common.sound->beep();
        return false;
    }
    db.FOKUS_ZURUECK = seite;
    // Held while the prescription runs; the patient pick pauses it while it waits.
    store::BusyHold busy(common);
    // The patient is known before the printer choice, which proposes the PDF file's name.
    std::int16_t mitPatname = 1;
    // With REZEPT_MIT_PATNAME 1 the patient is picked without a question; otherwise only a yes
    // answer gives 1, and any other answer gives 0.
    if (options_->REZEPT_MIT_PATNAME != 1)
        mitPatname = common.MELDUNG_ZEIGEN(kPatnameFrage, store::kStyleQuestionNo) == store::kYes;
    patientWaehlen(mitPatname, busy);
    // The name as its box shows it, an edit still in the box included.
    records_.eingabenHolen();
    druck_->DRUCK_TITEL = rezeptTitel(patient_, db.datensatzkarte.feld(1), common.clock->today());
    druck_->DRUCKER_WAHL();
    // A cancelled printer choice still counts as run but prints nothing. The patient is forgotten
    // here because ausgeben, which would otherwise forget it, does not run.
    if (druck_->DRUCK_OK != 1) {
        patientVergessen();
        return true;
    }
    try {
        ausgeben();
    } catch (const std::exception& e) {
        common.FEHLER_MELDUNG(e);
    }
    return true;
}

void Patientenrezept::PATREZEPT_DRUCKEN(std::int16_t& MIT_PATNAME, store::BusyHold& halt) {
    patientWaehlen(MIT_PATNAME, halt);
    ausgeben();
}

void Patientenrezept::patientWaehlen(std::int16_t mitPatname, store::BusyHold& halt) {
    // A prescription never carries the patient of an earlier one.
    patientVergessen();
    if (options_->REZEPT_MIT_PATNAME == 1 || mitPatname == 1) patient_ = wahl_->waehlen(halt);
}

void Patientenrezept::patientVergessen() {
    wahl_->vergessen();
    patient_ = {};
}

void Patientenrezept::ausgeben() {
    store::BusyPointerHold setBusy(*zeiger_);
    try {
        // A document left open by an earlier failure does not carry over into this one.
        druck_->printer.killDoc();
        if (options_->PATNAME_OBEN == 1)
            PATREZEPT_NAME_OBEN();
        else
            PATREZEPT_NAME_UNTEN();
    } catch (...) {
        druck_->printer.killDoc();
        patientVergessen();
        throw;
    }
    patientVergessen();
}

bool Patientenrezept::fertigarznei() const {
    return store::kartenArt(*db_, store::Karte::Seite1).dbArt == store::kArzneimittel;
}

void Patientenrezept::zeile(std::string_view text) {
    // A field holding line breaks prints as several lines, each from the left edge.
    print::Printer& p = druck_->printer;
    // Every piece, including the one after the last break, starts at RAND_LINKS_PATREZEPT without
    // its trailing CR: "a\r\nb" prints "a" and "b", and an empty text prints one empty line.
    for (;;) {
        const std::size_t lf = text.find('\n');
        std::string_view stueck = text.substr(0, lf);
        if (stueck.ends_with('\r')) stueck.remove_suffix(1);
        p.setCurrentX(options_->RAND_LINKS_PATREZEPT);
        p.print(store::cp1252ToUtf8(stueck));
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
}

void Patientenrezept::leer(int anzahl) {
    for (int i = 0; i < anzahl; ++i)
        druck_->printer.print("");
}

void Patientenrezept::druckSchrift(const char* name, double groesse) {
    druck_->printer.font = {name, groesse, false, false};
}

std::string Patientenrezept::eroeffnen() {
    print::Printer& p = druck_->printer;
    if (options_->REZEPTKOPF_EIGEN == 1) {
        druck_->DRUCK_RAND();
        p.setCurrentY(0);
        druck_->RTF_DRUCK(kopf_, druck_->DRUCK_OFFSET_X, 0, 0, 0);
    } else {
        p.print(" ");
    }
    records_.FELDER_AUS_MASKE();
    p.setScaleMode(print::kMillimetres);
    druckSchrift("Courier New", options_->REZEPTUR_GROESSER == 1 ? 8 : 7);
    // FELD(8) is trimmed in place in the database, so koerper prints it trimmed too.
    std::string& erste = db_->FELD[8];
    erste = store::trimBlanks(erste);
    // With the fixed-pitch recipe font the date ends under the first line's last character.
    std::size_t luecke = 64;
    // A finished medicine gets 64 blanks. A recipe whose first line has up to 11 characters gets
    // 42 blanks; a longer line gets its length less 11, so 50 characters give 39 blanks.
    if (!fertigarznei()) luecke = erste.size() <= 11 ? 42 : erste.size() - 11;
    return "Rp." + std::string(luecke, ' ') + common_->DATUM_HEUTE;
}

void Patientenrezept::rpBlock(const std::string& rp) {
    if (options_->REZEPT_RP_DATUM != 1) return;
    zeile(rp);
    leer();
}

void Patientenrezept::koerper() {
    const store::Felder& feld = db_->FELD;
    const double gross = options_->REZEPTUR_GROESSER == 1 ? 1 : 0;
    // A finished medicine prints fields 1 and 2 in the sans-serif font, each after a blank line. A
    // recipe prints rows 8 to 18 in the fixed-pitch font, leaving out blank rows when
    // OHNE_LEERZEILEN is 1.
    if (fertigarznei()) {
        druckSchrift("Sans Serif", 7 + gross);
        leer();
        zeile(feld[1]);
        leer();
        zeile(feld[2]);
        leer();
        return;
    }
    druckSchrift("Courier New", 7 + gross);
    for (int k = 8; k <= 18; ++k) {
        if (options_->OHNE_LEERZEILEN == 1 && store::trimBlanks(feld[k]).empty()) continue;
        zeile(feld[k]);
    }
}

void Patientenrezept::dosierungUndInfo() {
    const store::Felder& feld = db_->FELD;
    // Field 5 follows two blank lines in the dosage size; field 4 follows one blank line in size
    // 8, or 9 with REZEPTUR_GROESSER.
    druckSchrift("Sans Serif", options_->DOSIERUNG_GROESSER == 1 ? 8 : 7);
    leer(2);
    zeile(feld[5]);
    druckSchrift("Sans Serif", options_->REZEPTUR_GROESSER == 1 ? 9 : 8);
    leer();
    zeile(feld[4]);
}

void Patientenrezept::patientBlock() {
    zeile(patient_.name);
    zeile(patient_.strasse);
    leer();
    zeile(patient_.ort);
}

void Patientenrezept::abschliessen() {
    druck_->DRUCKER_ZURUECK();
    druck_->printer.endDoc();
}

void Patientenrezept::PATREZEPT_NAME_UNTEN() {
    const std::string rp = eroeffnen();
    const double gross = options_->REZEPTUR_GROESSER == 1 ? 1 : 0;
    // The top margin is applied after eroeffnen, so the header or opening blank line stands above
    // the "Rp." line.
    druck_->printer.setCurrentY(options_->RAND_OBEN_PATREZEPT);
    // A finished medicine's "Rp." line stands in its body's font.
    if (fertigarznei()) druckSchrift("Sans Serif", 7 + gross);
    rpBlock(rp);
    koerper();
    dosierungUndInfo();
    leer(3);
    if (fertigarznei())
        druckSchrift("Sans Serif", 8 + gross);
    else
        druckSchrift("Courier New", 7 + gross);
    if (!patient_.name.empty()) patientBlock();
    abschliessen();
}

void Patientenrezept::PATREZEPT_NAME_OBEN() {
    const std::string rp = eroeffnen();
    const double gross = options_->REZEPTUR_GROESSER == 1 ? 1 : 0;
    // Here the patient block comes first, so a finished medicine switches to its patient font
    // before it; a recipe keeps the fixed-pitch font that eroeffnen set.
    if (fertigarznei()) druckSchrift("Sans Serif", 8 + gross);
    druck_->printer.setCurrentY(options_->RAND_OBEN_PATREZEPT);
    if (!patient_.name.empty()) {
        patientBlock();
        leer(3);
    }
    rpBlock(rp);
    koerper();
    dosierungUndInfo();
    abschliessen();
}

} // namespace velorin::recipe

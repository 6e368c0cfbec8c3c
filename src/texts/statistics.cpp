/*
 * Counts and sums the patient cards whose selection column contains the entered text, or prints a
 * list of them. The commands clear the abort flag and the labels, normalise the entry into Text1,
 * and then count under a busy hold or start a print run. ZEIG_STATISTIK and DRUCK_STATISTIK both
 * reset zahl and summe and give durchlaufen a per-card callback. durchlaufen walks the table with
 * a Leselauf, adds each selected card's open amount to summe, and uses zeigen and ungezeigt to
 * decide when the labels are refreshed.
 */
#include "texts/statistics.hpp"

#include "print/record_print.hpp"
#include "store/read_run.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <array>

namespace velorin::texts {

namespace spalte = store::karteiSpalten;

// Slides a window of LANG characters over the trimmed, upper-cased PATNUM and compares it with the
// whole SUCHTEX, so a hit also needs SUCHTEX to be LANG long. For example, SUCHTEX "AB", PATNUM "
// xab1 " and LANG 2 give p "XAB1"; k 0 compares "XA", and k 1 compares "AB" and sets GEFUNDEN. A
// miss never writes GEFUNDEN, so the caller has to set it beforehand.
void TEXT_ANALYSE(const std::string& SUCHTEX, const std::string& PATNUM, std::int16_t LANG,
                  std::int16_t& GEFUNDEN) {
    if (SUCHTEX.empty() || LANG <= 0) return;
    const std::string p = store::toUpper(store::trimBlanksView(PATNUM));
    const auto n = static_cast<std::size_t>(LANG);
    if (n > p.size()) return;
    // Writing k + n <= size keeps the unsigned bound from wrapping below zero.
    for (std::size_t k = 0; k + n <= p.size(); ++k) {
        if (p.compare(k, n, SUCHTEX) == 0) {
            GEFUNDEN = 1;
            return;
        }
    }
}

std::string eintragNormiert(const std::string& text1) {
    return store::toUpper(store::trimBlanksView(text1));
}

// E is expected in upper case; only the number side is upper-cased here.
bool ausgewaehlt(const std::optional<std::string>& patientennummer, const std::string& E) {
    if (!patientennummer || E.empty()) return false;
    const std::string_view p = store::trimBlanksView(*patientennummer);
    if (p.empty()) return false;
    // The number's beginning first, then every other place (TEXT_ANALYSE).
    if (store::toUpper(p.substr(0, E.size())) == E) return true;
    // Starts at 0 because TEXT_ANALYSE leaves GEFUNDEN untouched on a miss.
    std::int16_t gefunden = 0;
    TEXT_ANALYSE(E, std::string(p),
                 static_cast<std::int16_t>(std::min<std::size_t>(E.size(), 32767)), gefunden);
    return gefunden == 1;
}

std::int64_t offenerBetrag(const std::optional<std::string>& schulden) {
    // A card without the balance field adds 0.
    return schulden ? store::ZAHL_WERT(*schulden, 3).wert : 0;
}

std::string summenText(std::int64_t tausendstel) {
    // Turns thousandths back into money before formatting, e.g. 12345 becomes 12.345.
    double betrag = static_cast<double>(tausendstel) / 1000;
    std::string text;
    store::BETRAG_TEXT(betrag, text);
    return text;
}

std::string namensZeile(const std::string& name, const std::string& vorname,
                        const std::string& patientennummer) {
    // The length is signed so that 30 minus a longer length goes negative instead of wrapping.
    const auto laenge = static_cast<long>(name.size() + vorname.size());
    // "Meier" and "Anna" total 9 characters, so 21 blanks are added to the five: 26 blanks before
    // the number. From 30 characters on, only the five remain.
    const long auffuellen = 30 - laenge > 0 ? 30 - laenge : 0;
    return name + ", " + vorname + std::string(5 + static_cast<std::size_t>(auffuellen), ' ') +
           store::trimBlanks(patientennummer);
}

// --- The runs ---

bool Statistik::karteGewaehlt(const std::string& E, std::int64_t& betrag) const {
    // The amount is read for every card, but durchlaufen adds it only for selected ones.
    betrag = offenerBetrag(kartei.readField(spalte::schulden));
    return ausgewaehlt(kartei.readField(spalte::medikam), E);
}

void Statistik::summeZeigen() {
    // Records that this card's change was not shown, so durchlaufen shows it once the walk ends.
    ungezeigt = !zeigen;
    if (zeigen) fenster.setLabel5(summenText(summe));
}

void Statistik::zahlZeigen() {
    ungezeigt = !zeigen;
    if (zeigen) fenster.setLabel3(std::to_string(zahl));
}

std::string Statistik::eintragUebernehmen() {
    const std::string E = eintragNormiert(fenster.text1());
    // Writes Text1 back only when normalising changed it.
    if (fenster.text1() != E) fenster.setText1(E);
    return E;
}

bool Statistik::durchlaufen(std::span<const int> spalten, const std::string& E,
                            const std::function<bool(const store::Leselauf&)>& jeKarte,
                            const std::function<void()>& begonnen) {
    store::Leselauf lauf(kartei);
    // A refused start returns before begonnen runs, so nothing is set up or printed.
    if (!lauf.beginnen(spalten)) return false;
    if (begonnen) begonnen();
    // The events let through at the first card and now and then between; the labels set at the
    // first selected card and at the next selected card after each such moment (a moment that
    // falls on a card not selected waits for it); what the last card changed is shown after
    // the walk.
    bool erste = true;
    bool faellig = false;
    ungezeigt = false;
    for (; !kartei.readEof(); kartei.readNext()) {
        if (erste || common.clock->progressDue()) {
            faellig = true;
            common.clock->yield();
        }
        erste = false;
        std::int64_t betrag = 0;
        // faellig survives an unselected card, so the next selected card shows the progress.
        if (!karteGewaehlt(E, betrag)) continue;
        zeigen = faellig;
        faellig = false;
        summe += betrag;
        summeZeigen();
        zahlZeigen();
        // The amount is already in summe when jeKarte stops the walk.
        if (!jeKarte(lauf)) break;
    }
    // Suppose card 1 is selected and shown, and card 2 is selected without progress due: its
    // labels lag, ungezeigt is true, and this block shows them.
    zeigen = true;
    if (ungezeigt) {
        summeZeigen();
        zahlZeigen();
        common.clock->yield();
    }
    return true;
}

void Statistik::zeile(print::Printer& p, const std::string& text) const {
    p.setCurrentX(options.RAND_LINKS_KARTEI);
    p.print(store::cp1252ToUtf8(text));
}

void Statistik::ZEIG_STATISTIK() {
    // With no entry after normalising, nothing changes: no counters reset and no labels.
    if (eintragNormiert(fenster.text1()).empty()) return;
    common.clock->yield();
    const std::string E = eintragUebernehmen();
    zahl = 0;
    summe = 0;
    constexpr std::array spalten{static_cast<int>(spalte::medikam),
                                 static_cast<int>(spalte::schulden)};
    // durchlaufen's own zahlZeigen shows the count before this increment; the call here shows the
    // new one.
    durchlaufen(spalten, E, [this](const store::Leselauf&) {
        ++zahl;
        zahlZeigen();
        // Esc ends the walk after the current card has been counted.
        return common.ESC_ABBRUCH == 0;
    });
}

bool Statistik::DRUCK_ABBRUCH_MELD() {
    return common.DRUCK_ABBRUCH_MELD();
}

void Statistik::DRUCK_STATISTIK(print::Druck& druck) {
    if (eintragNormiert(fenster.text1()).empty()) return;
    print::Printer& p = druck.printer;
    // The job begins once the card window let the run start: a refused start prints nothing.
    const auto anfang = [&] {
        p.print("");
        p.setScaleMode(print::kMillimetres);
        p.font.name = "Courier New";
        p.font.size = 10;
        p.setCurrentY(0);
        common.clock->yield();
    };
    const std::string E = eintragUebernehmen();
    zahl = 0;
    summe = 0;
    constexpr std::array spalten{
        static_cast<int>(spalte::name),    static_cast<int>(spalte::vorname),
        static_cast<int>(spalte::strasse), static_cast<int>(spalte::wohnort),
        static_cast<int>(spalte::gebdat),  static_cast<int>(spalte::medikam),
        static_cast<int>(spalte::schulden)};
    const bool gelaufen = durchlaufen(
        spalten, E,
        [&](const store::Leselauf& lauf) {
            // When Esc is set and the question is answered with false, the walk ends before this
            // card is counted or printed.
            if (common.ESC_ABBRUCH != 0 && !DRUCK_ABBRUCH_MELD()) return false;
            ++zahl;
            zahlZeigen();
            const auto& gebdat = kartei.readField(spalte::gebdat);
            // The number on the name line is the medikam column read from the table, or an empty
            // string when that field is absent.
            zeile(p, namensZeile(lauf.feld(spalte::name), lauf.feld(spalte::vorname),
                                 kartei.readField(spalte::medikam).value_or("")));
            if (gebdat && !store::trimBlanksView(*gebdat).empty()) zeile(p, *gebdat);
            zeile(p, lauf.feld(spalte::strasse));
            zeile(p, lauf.feld(spalte::wohnort));
            p.print("");
            // Lets events through only at the progress moments durchlaufen chose.
            if (zeigen) common.clock->yield();
            // The page end is checked after each card's block, so a block is never split by this
            // check.
            if (static_cast<float>(p.currentY()) >= print::kSeitenende) {
                p.newPage();
                p.setCurrentY(0);
            }
            return true;
        },
        anfang);
    // No total line when the walk was refused.
    if (!gelaufen) return;
    p.print("");
    zeile(p, std::string(kGesamtzahl) + std::string(27, ' ') + std::to_string(zahl));
    p.setCurrentY(0);
    p.setCurrentX(0);
}

// --- The commands ---

bool Statistik::ueblicherStart() {
    common.ESC_ABBRUCH = 0;
    fenster.setLabel3({});
    fenster.setLabel5({});
    // beschaeftigtTest reports a busy program, and then the command does nothing more.
    return !common.beschaeftigtTest();
}

void Statistik::nurZaehlen() {
    if (!ueblicherStart()) return;
    if (eintragUebernehmen().empty()) {
        fenster.text1Fokus();
        return;
    }
    // Only the count takes a BusyHold here; the prints run inside druck.DRUCKLAUF.
    store::BusyHold busy(common);
    ZEIG_STATISTIK();
}

void Statistik::statistikDrucken(print::Druck& druck) {
    if (!ueblicherStart()) return;
    if (eintragUebernehmen().empty()) {
        fenster.text1Fokus();
        return;
    }
    // The job title carries today's date from the clock.
    druck.DRUCKLAUF("Statistik " + print::titelDatum(common.clock->today()),
                    [&] { DRUCK_STATISTIK(druck); });
}

void Statistik::serienbriefeDrucken(print::Druck& druck, const EditorTexte& texte) {
    if (!ueblicherStart()) return;
    if (eintragUebernehmen().empty()) {
        fenster.text1Fokus();
        return;
    }
    druck.DRUCKLAUF("Serienbriefe " + print::titelDatum(common.clock->today()),
                    [&] { DRUCK_SERIENBRIEF(druck, texte); });
}

void Statistik::abbrechen() {
    common.ESC_ABBRUCH = 0;
    fenster.setLabel3({});
    fenster.setLabel5({});
}

} // namespace velorin::texts

/*
 * Lays out the recipe list print and names it: rezdruckUeberschrift and rezdruckTitel derive the
 * heading and the file title from the database's kind and options. REZDRUCK sorts the entries
 * through the shared work lines, then prints the title block, the numbered search terms and one
 * row per entry, and for drug lists only the sum and energetics block. The local Zeilen wrapper
 * moves every line that starts at x = 0 to the left margin from the options.
 */
#include "recipe/recipe_print.hpp"

#include "print/print_run.hpp"
#include "print/printer.hpp"
#include "recipe/amounts.hpp"
#include "recipe/recipe_state.hpp"
#include "search/search_state.hpp"
#include "search/sorting.hpp"
#include "settings/settings.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

#include <numeric>
#include <vector>

namespace velorin::recipe {

namespace {

// Both name columns are padded to this width so that, in the fixed-width Courier New set below,
// the label and the amount line up on every row.
constexpr std::size_t kNamenBreite = 32;
constexpr int kBlockZeilen = 6; // the sum, two empty lines, the legend, one empty, the values

std::string utf8(std::string_view cp1252) {
    return store::cp1252ToUtf8(cp1252);
}

std::string spalte(std::string_view name) {
    return store::padRight(store::trimBlanks(name), kNamenBreite);
}

// The label between the two names, by kind.
const char* bezeichnung(std::int16_t dbArt) {
    if (dbArt == store::kDrogen) return " LAT: ";
    if (dbArt == store::kRezepturen) return " URHB: ";
    return " HRST: ";
}

// Prints the lines of this print: each from the left margin.
class Zeilen {
  public:
    Zeilen(print::Printer& p, double links) : p(p), links(links) {}

    void text(const std::string& t, bool zeilenende = true) {
        // The margin is set only at the start of a line: text printed after a call with zeilenende
        // false continues where that text ended.
        if (p.currentX() == 0) p.setCurrentX(links);
        p.print(t, zeilenende);
    }
    void zahl(long long n) {
        if (p.currentX() == 0) p.setCurrentX(links);
        p.printNumber(n, false);
    }
    void leer(int anzahl = 1) {
        for (int i = 0; i < anzahl; ++i)
            p.print("", true);
    }

  private:
    print::Printer& p;
    double links;
};

} // namespace

std::string rezdruckUeberschrift(const store::Database& db) {
    // hom needs TCM option 0 and family 1; for drugs it is tested before the nutrient option, so
    // TCM 0, family 1, NUT 1 still gives the KOMPLEXMITTEL heading.
    const bool hom = db.TCM_OPTION == 0 && db.DB_FAMILIE == 1;
    switch (db.DB_ART) {
    case store::kDrogen:
        if (hom) return "KOMPLEXMITTEL (Einzelmittel-Liste) NACH SUCHE MIT DEN BEGRIFFEN >";
        if (db.NUT_OPTION == 1 && db.DB_FAMILIE == 0)
            return "REZEPTUR (Nutrimente-Liste) NACH SUCHE MIT DEN BEGRIFFEN >";
        return "REZEPTUR (Drogen-Liste) NACH SUCHE MIT DEN BEGRIFFEN >";
    case store::kRezepturen:
        return hom ? "KOMPLEXMITTEL-LISTE NACH SUCHE MIT DEN BEGRIFFEN >"
                   : "REZEPTUR-LISTE NACH SUCHE MIT DEN BEGRIFFEN >";
    default:
        return "ARZNEIMITTEL-LISTE NACH SUCHE MIT DEN BEGRIFFEN >";
    }
}

namespace {

// A search term as a name reads: each word begins with a capital, the rest in small letters
// ("ANGSTZUSTÄNDE" -> "Angstzustände").
std::string alsName(std::string_view begriff) {
    // The case change works on the cp1252 bytes, before rezdruckTitel converts to UTF-8, so each
    // umlaut is one byte here; a capital follows each blank, hyphen or slash, e.g. "HALS-NASEN" ->
    // "Hals-Nasen".
    std::string name = store::toLower(begriff);
    bool wortAnfang = true;
    for (char& c : name) {
        if (wortAnfang) c = static_cast<char>(store::upperByte(static_cast<unsigned char>(c)));
        wortAnfang = c == ' ' || c == '-' || c == '/';
    }
    return name;
}

} // namespace

std::string rezdruckTitel(const store::Database& db, const search::SearchState& s,
                          const store::CalendarDate& heute) {
    const bool hom = db.TCM_OPTION == 0 && db.DB_FAMILIE == 1;
    std::string titel = db.DB_ART == store::kDrogen ? (hom ? "Komplexmittel" : "Rezeptur")
                        : db.DB_ART == store::kRezepturen
                            ? (hom ? "Komplexmittel-Liste" : "Rezeptur-Liste")
                            : "Arzneimittel-Liste";
    constexpr std::size_t kBegriffeLaenge = 60;
    std::string begriffe;
    for (int i = 1; i <= s.DRUCK_BEGRIFF_ZAHL; ++i) {
        const std::string begriff = store::trimBlanks(s.DRUCK_BEGRIFF[static_cast<std::size_t>(i)]);
        if (begriff.empty()) continue;
        const std::string name = utf8(alsName(begriff));
        // The first non-empty term is always taken; a later one only if its blank and its UTF-8
        // bytes keep the total within 60, and the first that does not fit ends the list, so no
        // shorter term after it is tried. E.g. 55 bytes held plus a 5-byte name give 61 and stop.
        if (!begriffe.empty() && begriffe.size() + 1 + name.size() > kBegriffeLaenge) break;
        begriffe += " " + name;
    }
    return titel + begriffe + " " + print::titelDatum(heute);
}

void REZDRUCK(print::Printer& printer, const RecipeState& r, const search::SearchState& s,
              search::WorkLines& lines, const store::Database& db, const settings::Options& options,
              const std::string& programmTitel) {
    const int n = s.MERKLISTE_ANZAHL;
    const auto at = [](int i) { return static_cast<std::size_t>(i); };

    // The rows in the order of their sort lines: both names, then the amount text.
    lines.LISTENZEILEN_LOESCHEN();
    for (int i = 1; i <= n; ++i) {
        Menge m = s.LISTE_MENGE[at(i)];
        lines.SORTIER_ZEILEN[at(i)] = spalte(s.LISTE_NAME1[at(i)]) + spalte(s.LISTE_NAME3[at(i)]) +
                                      " " + MENGE_TEXT_DEZ(m, 0);
    }
    // von starts as the identity 0..n and goes to SORTING with the lines; afterwards row k is
    // printed from entry von[k], so the list's own arrays keep their order.
    std::vector<std::int32_t> von(at(n) + 1);
    std::iota(von.begin(), von.end(), 0);
    search::SORTING(lines, n, &von);
    lines.LISTENZEILEN_LOESCHEN();

    printer.print(" ", true);
    printer.setScaleMode(print::kMillimetres);
    printer.font.name = "Courier New";
    printer.font.size = 10;
    // One decimal count for the whole list serves every amount and the sum, so all figures share
    // one format.
    const std::int16_t dezimalen = DEZIMALEN_PRUEFEN(s);
    const double oben = options.RAND_OBEN_ENTWICKLUNG;
    Zeilen z(printer, options.RAND_LINKS_ENTWICKLUNG);

    printer.setCurrentX(0);
    printer.setCurrentY(oben);
    z.text(utf8(programmTitel));
    z.text(std::string(90, '-'));
    z.leer(2);
    z.text(rezdruckUeberschrift(db));
    z.leer();
    // Empty terms are skipped but keep their index, so the numbers can jump, e.g. terms 1 and 3
    // print as 1 and 3.
    for (int i = 1; i <= s.DRUCK_BEGRIFF_ZAHL; ++i) {
        if (s.DRUCK_BEGRIFF[at(i)].empty()) continue;
        z.zahl(i);
        z.text(utf8(s.DRUCK_BEGRIFF[at(i)]));
    }
    z.leer(2);

    // E.g. 30 entries break at 282 mm, 29 or fewer at 250 mm.
    const double grenze = n > kKurzeListe ? kSeitenGrenzeLang : kSeitenGrenzeKurz;
    const auto neueSeite = [&] {
        printer.newPage();
        printer.setCurrentY(oben);
    };
    for (int k = 1; k <= n; ++k) {
        const int i = von[at(k)];
        z.text(utf8(spalte(s.LISTE_NAME1[at(i)]) + bezeichnung(db.DB_ART) +
                    spalte(s.LISTE_NAME3[at(i)])),
               false);
        // An amount that is not above zero once rounded to thousandths prints underscores in place
        // of a figure.
        Menge m = aufTausendstel(s.LISTE_MENGE[at(i)]);
        z.text(m > 0 ? " MENGE " + MENGE_TEXT_DEZ(m, dezimalen) : std::string(" MENGE ______"));
        z.leer();
        // A new page only for a row that follows; the sum block tests its own room.
        if (k < n && printer.currentY() >= grenze) neueSeite();
    }

    // Only drug lists get the sum and energetics block; every other kind ends after its rows.
    if (db.DB_ART != store::kDrogen) return;
    // The block stands whole on one page.
    const double zeile = printer.service().fontMetrics(printer.font).height;
    // E.g. a short list at y = 240 mm with a 4.5 mm line needs 240 + 6 × 4.5 = 267 mm, past 250,
    // so the block starts a new page.
    if (printer.currentY() + kBlockZeilen * zeile > grenze) neueSeite();
    Menge summe = r.MENGE_SUMME;
    z.text(std::string(71, ' ') + "SUMME " + MENGE_TEXT_DEZ(summe, dezimalen));
    z.leer(2);
    z.text("GESAMT-ENERGETIK    (+) vermehrend   (0) ausgeglichen   (-) vermindernd");
    z.leer();
    z.text("[", false);
    z.zahl(n);
    const Energetik& e = r.energetik;
    z.text("]                  VATA " + e.VATX + "         PITTA " + e.PITX + "         KAPHA " +
           e.KAPX);
}

} // namespace velorin::recipe

// The record prints: one library record or disease on paper in the layout of its kind, from
// the card's boxes (unsaved edits print as shown). Every kind shares one page model: the
// program title, the field section of labels and values, the long text word-wrapped with page
// breaks and page headers; the layouts give each kind's rows.
//
// A print command of the record card or the disease card runs the print core's order around
// the dispatch, for the card it was pressed on:
//     print::Datensatzdruck druck(db, records, options, druckKern, {PROGRAMM_TITEL, KOMPLEX_SATZ},
//                                 store::Karte::Krankheitskarte);
//     druck.DRUCKBEFEHL(); // = druckKern.DRUCKLAUF([&] { druck.DATENSATZ_DRUCKEN(); })
// The card's own record chooses the layout, whatever kind and set another step left in force.
#pragma once

#include "print/print_run.hpp"
#include "settings/settings.hpp"
#include "store/card_kind.hpp"
#include "store/record_store.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velorin::print {

// Where the long text goes to a new page, and where a new page puts its header and the text.
inline constexpr float kSeitenende = 271.2158f; // mm, single precision
inline constexpr double kKopfzeileY = 7;        // mm
inline constexpr double kTextNachKopfY = 20;    // mm

// Prints wrapped lines (Windows-1252, each ending in CR LF) at x links: a line about to be
// printed at the page end goes to a new page, headed at kKopfzeileY by kopf (UTF-8) and the
// page number, and goes on at kTextNachKopfY. vorZeile, when given, runs before each line.
void seitenweiseDrucken(Printer& p, const std::vector<std::string>& zeilen, double links,
                        const std::string& kopf, const std::function<void()>& vorZeile = {});

// The print position at the first row of a field section: the top margin oben, but never
// above the line after the title just printed.
void feldbereichBeginnen(Printer& p, double oben);

// A line of the field section: a label with field feld after it, or an empty line (feld 0).
struct Feldzeile {
    std::string label; // Windows-1252
    int feld = 0;
};

// What is particular to a kind: its field section, the value column's distance from the label
// column, the long-text field with its wrap width, and the underlined heading above the long
// text (empty for none).
struct Datensatzlayout {
    std::vector<Feldzeile> zeilen;
    double wertAbstand = 26; // mm
    int langtextFeld = 27;
    std::size_t umbruchBreite = 92;
    std::string ueberschrift;
};

// What the record prints read beyond the record store and the options, handed in by the
// caller: the program title (Windows-1252) and whether the card shows a complex.
struct DatensatzdruckWerte {
    std::string PROGRAMM_TITEL;
    std::int16_t KOMPLEX_SATZ = 0;
};

// The six layouts for the card's set and the options.
Datensatzlayout drogenLayout(const store::Kartenart& satz, const settings::Options& options);
Datensatzlayout homLayout(const settings::Options& options);
Datensatzlayout nutrimentLayout(const settings::Options& options);
Datensatzlayout rezepturLayout(const store::Kartenart& satz, const settings::Options& options,
                               std::int16_t komplexSatz);
Datensatzlayout arzneimittelLayout();
Datensatzlayout krankheitLayout();

class Datensatzdruck {
  public:
    // karte: the card the command was pressed on, whose record is printed (either page stands
    // for the record card).
    Datensatzdruck(store::Database& db, store::RecordStore records,
                   const settings::Options& options, Druck& druck, DatensatzdruckWerte werte,
                   store::Karte karte)
        : db_(&db), records_(records), options_(&options), druck_(&druck), werte_(std::move(werte)),
          karte_(karte) {}

    // The print command: the print core's run (busy guard, printer choice, hourglass, failure
    // report) around DATENSATZ_DRUCKEN, proposing the card's name for a PDF file. False when
    // refused, cancelled or failed.
    bool DRUCKBEFEHL();

    // Takes the fields from the card into FELD and prints them in the layout of the card's
    // own kind and set (store::kartenArt): the disease card a disease, the record card a drug,
    // recipe or finished medicine; a record card of no such kind prints nothing. Expects a
    // confirmed printer choice; a failing print throws, and the print core's run reports it.
    void DATENSATZ_DRUCKEN();

    // One complete document each, from the fields in FELD; the drug, single-remedy and
    // nutriment prints name the record in the page headers by the set's stored name language
    // (box 1 or 3 of the record card), and put it into NAMEN_SPRACHE where the card's kind
    // and set are the ones in force (another kind's name language stays as it is).
    void DRUCK_DROGE();
    void DRUCK_HOM();
    void DRUCK_NUTRIMENT();
    void DRUCK_REZEPTUR();
    void DRUCK_ARZNEIMITTEL();
    void DRUCK_KRANKHEIT();

  private:
    // The page model: opening, title, field section, long text with page breaks and headers
    // naming kopfName (trimmed), restore and end of the document.
    void drucken(const Datensatzlayout& layout, const std::string& kopfName);
    // The record card's box 1 or 3 by the name language sprache, which becomes NAMEN_SPRACHE
    // where the card's kind and set are in force.
    std::string namensfeld(std::int16_t sprache);
    store::Kartenart satz() const { return store::kartenArt(*db_, karte_); }

    store::Database* db_;
    store::RecordStore records_;
    const settings::Options* options_;
    Druck* druck_;
    DatensatzdruckWerte werte_;
    store::Karte karte_;
};

} // namespace velorin::print

// Payment reminders and the list of late payers: the cards whose stored balance is not zero
// and whose last invoice is at least MahnLang days old are picked on one walk over the patient
// table; the reminder run prints each picked card that owes (balance above zero) its invoice
// as a reminder, a document of its own, the list run one list of all of them, credits too,
// with the total. The walk stores what
// is pending on the card window first and leaves the card index on its first card. The
// window (Form14) shows what these decide.
#pragma once

#include "billing/invoice_print.hpp"
#include "print/print_run.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::billing {

inline constexpr const char* kKeineOffenen = "Keine offenen Rechnungen gefunden!";
inline constexpr const char* kGesamtsumme = "GESAMTSUMME";
inline constexpr double kMahnWarten = 2; // seconds after each reminder
inline constexpr std::int16_t kMahnLangMax = 999;

// MahnLang from the days box: its number (ZAHL_WERT, no exponent) rounded half to even, held
// within 0 .. 999.
std::int16_t mahnLang(std::string_view text1);
// The invoice date of field 16: dd.mm.yy, d.m.yy or dd.mm.yyyy (blanks around it ignored),
// calendar-valid only. A two-digit year is 20yy unless that lies more than 20 years after
// heuteJahr, then 19yy. Nothing for anything else.
std::optional<std::chrono::year_month_day> rechnungsDatum(const std::optional<std::string>& feld16,
                                                          int heuteJahr);
// MAHN_DATUM: today less MahnLang days, by the calendar.
std::chrono::year_month_day MAHN_DATUM(store::CalendarDate heute, std::int16_t MahnLang);
// The date as the list prints it: dd.mm.yyyy.
std::string datumText(std::chrono::year_month_day datum);

// What the walk reads of a card.
struct MahnKarte {
    std::optional<std::string> name;
    store::Betrag betrag;
    std::optional<std::chrono::year_month_day> datum;
};
// The selection rule: an amount other than 0 (for a reminder above 0: a credit is owed to the
// patient, not by him), a name that is not blank, and with MahnLang above 0 an invoice date on
// or before the limit date.
bool gemahnt(const MahnKarte& karte, std::int16_t MahnLang, std::chrono::year_month_day grenze,
             bool erinnerung);

// The town line of a list entry: the town, four blanks, blanks that end the amount in column
// 40 (when there is room), the amount, the currency, "  -  Rechnung vom " and the date.
std::string ortsZeile(const std::string& wohnort, store::Betrag betrag, const std::string& WAEHRUNG,
                      const std::optional<std::chrono::year_month_day>& datum);
// The total line: "GESAMTSUMME", the total ending in column 40 (when there is room), the
// currency.
std::string summenZeile(store::Betrag summe, const std::string& WAEHRUNG);

// What the runs need of the reminder window.
class MahnFenster {
  public:
    virtual ~MahnFenster() = default;
    virtual void setLabel1(const std::string& text) = 0; // the name, or the message (cp1252)
    virtual std::string label1() const = 0;
    virtual void setLabel2(const std::string& text) = 0; // the running total
    virtual void text1Fokus() = 0;
};

class Mahnwesen {
  public:
    Mahnwesen(store::Common& common, store::TableBinding& kartei, const settings::Options& options,
              MahnFenster& fenster)
        : common(common), kartei(kartei), options(options), fenster(fenster) {}

    std::int16_t MahnZeiger = 0; // 0 idle, 1 reminder run, 2 list run
    std::int16_t MahnLang = 0;   // the least age of the last invoice in days
    std::chrono::year_month_day MahnDatum{};

    // The days box was left.
    void tageUebernehmen(std::string_view text1) { MahnLang = mahnLang(text1); }
    void mahnDatumSetzen(); // MAHN_DATUM into MahnDatum

    // "&Zahlungserinnerungen" and "&Liste offener Posten": the card shown stored (its failure
    // shown, no run), then the print core's run with the printer choice around MAHN_WAHL.
    // While a run goes on they beep.
    void erinnerungenDrucken(print::Druck& druck, const RechnungsWerte& werte);
    void listeDrucken(print::Druck& druck);
    // The walk and the run of MahnZeiger; expects a confirmed printer choice, inside the print
    // run, which holds the busy guard.
    void MAHN_WAHL(print::Druck& druck, const RechnungsWerte& werte);
    // The continue question after Esc: true ("Ja") clears the abort flag, false sets it.
    bool DRUCK_ABBRUCH_MELD();
    // "&Abbrechen" (and the close box): refused with a beep during a run; else the abort flag
    // and the labels cleared, true: the window may hide.
    bool abbrechen();

    store::Betrag summe() const { return summe_; }

  private:
    void starten(print::Druck& druck, std::int16_t zeiger, const RechnungsWerte& werte);

    store::Common& common;
    store::TableBinding& kartei;
    const settings::Options& options;
    MahnFenster& fenster;
    store::Betrag summe_;
};

} // namespace velorin::billing

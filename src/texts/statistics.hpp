// The statistics of the patient cards and the serial letters: the cards whose patient number
// contains the entered text are counted with the sum of their open amounts, listed on the
// printer, or each sent a letter with the letterhead, the address, the salutation and the
// serial-letter text. The runs walk the patient table from its first card to its end, only
// reading, and leave it on the first card. The window (Form15) shows what these decide.
#pragma once

#include "print/print_run.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "texts/text_editor.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace velorin::store {
class Leselauf;
}

namespace velorin::texts {

inline constexpr const char* kNummerFehlt = "Sie müssen zuerst die Patienten(teil)nummer eingeben!";
inline constexpr const char* kGesamtzahl = "GESAMTZAHL";
inline constexpr double kBriefWarten = 2; // seconds before and after the abort test

// TEXT_ANALYSE: GEFUNDEN := 1 when SUCHTEX equals the upper-cased LANG characters of the
// trimmed PATNUM at some position; left as it is otherwise, and when SUCHTEX is empty.
void TEXT_ANALYSE(const std::string& SUCHTEX, const std::string& PATNUM, std::int16_t LANG,
                  std::int16_t& GEFUNDEN);
// The entry as the runs take it: trimmed and upper case (Windows-1252).
std::string eintragNormiert(const std::string& text1);
// The selection rule: a card whose trimmed patient number is there, not empty, and begins
// with or contains E (upper case, not empty), ignoring case.
bool ausgewaehlt(const std::optional<std::string>& patientennummer, const std::string& E);
// The open amount of a card in thousandths: the number its balance text begins with; 0 for
// none.
std::int64_t offenerBetrag(const std::optional<std::string>& schulden);
// The sum as the window shows it: the money text of BETRAG_TEXT.
std::string summenText(std::int64_t tausendstel);
// The first line of a card's block in the list: name, ", ", first name, five blanks, blanks up
// to 30 characters of name and first name, the trimmed patient number.
std::string namensZeile(const std::string& name, const std::string& vorname,
                        const std::string& patientennummer);

// What the runs need of the statistics window.
class StatistikFenster {
  public:
    virtual ~StatistikFenster() = default;
    virtual std::string text1() const = 0; // the entry, Windows-1252
    virtual void setText1(const std::string& text) = 0;
    virtual void setLabel3(const std::string& text) = 0; // the count
    virtual void setLabel5(const std::string& text) = 0; // the sum
    virtual void text1Fokus() = 0;
};

class Statistik {
  public:
    Statistik(store::Common& common, store::TableBinding& kartei, const settings::Options& options,
              StatistikFenster& fenster)
        : common(common), kartei(kartei), options(options), fenster(fenster) {}

    // The count and the sum of the selected cards; Esc ends it at the next selected card.
    void ZEIG_STATISTIK();
    // The list of the selected cards into the current job, with the total line.
    void DRUCK_STATISTIK(print::Druck& druck);
    // One letter, a job of its own, to each selected card; inside the print run, which holds
    // the busy guard.
    void DRUCK_SERIENBRIEF(print::Druck& druck, const EditorTexte& texte);
    // The continue question after Esc: true ("Ja") clears the abort flag, false ("Nein") sets
    // it.
    bool DRUCK_ABBRUCH_MELD();

    // The window's commands: "&Nur zählen", "&Statistik drucken", "&Serienbriefe drucken"
    // (each after the usual start, and only with an entry; the prints after the printer
    // choice), and "&Abbrechen"'s share: the abort flag and the labels cleared.
    void nurZaehlen();
    void statistikDrucken(print::Druck& druck);
    void serienbriefeDrucken(print::Druck& druck, const EditorTexte& texte);
    void abbrechen();

  private:
    // The abort flag and the labels cleared; false, after a beep, while the busy guard is set.
    bool ueblicherStart();
    // The entry normalised into Text1; empty when there is none.
    std::string eintragUebernehmen();
    // The card at the read position: its amount and whether it is selected.
    bool karteGewaehlt(const std::string& E, std::int64_t& betrag) const;
    // Walks the cards from the first to the end reading the given columns (begonnen runs once
    // the card window let the walk start); each selected card adds its amount to the sum, the
    // labels show the sum and the count so far, then jeKarte runs, which ends the walk with
    // false. The events are let through at the first card and where the clock has progress
    // due; the labels are set only where the walk shows its progress (zeigen: at the first
    // selected card, and at the first selected card since progress was last due, so that a
    // due moment on a card not selected is kept), and once more after the walk when a card
    // since was not shown. The table is left on its first card. False when the card window's
    // checks refused the start.
    bool durchlaufen(std::span<const int> spalten, const std::string& E,
                     const std::function<bool(const store::Leselauf&)>& jeKarte,
                     const std::function<void()>& begonnen = {});
    // A line at the left margin of card prints.
    void zeile(print::Printer& p, const std::string& text) const;
    // The sum and the count into their labels where the walk shows its progress.
    void summeZeigen();
    void zahlZeigen();

    store::Common& common;
    store::TableBinding& kartei;
    const settings::Options& options;
    StatistikFenster& fenster;
    std::int32_t zahl = 0;  // the count of the run
    std::int64_t summe = 0; // the sum of the run in thousandths
    bool zeigen = true;     // the walk shows its progress at the current card
    bool ungezeigt = false; // the labels lag behind the count and the sum
};

} // namespace velorin::texts

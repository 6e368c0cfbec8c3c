// The word-wrapping text printer: a plain text broken into lines of a fixed number of
// characters and printed page by page, with a page header on every page after the first.
// TEXT_FORMAT prints the serial-letter text into a job its caller ends; HILFE_DRUCKEN prints
// the help window's text as a job of its own and shows its progress on the print button.
#pragma once

#include "print/print_run.hpp"
#include "settings/settings.hpp"
#include "store/colours.hpp"
#include "store/rtf.hpp"
#include "store/services.hpp"
#include "texts/text_editor.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace velorin::texts {

inline constexpr std::size_t kTextMaxZeilen = 2000;
inline constexpr std::size_t kHilfeBreite = 75;
inline constexpr std::size_t kHilfeMaxZeilen = 3000;

// The print button's colours while the help text is formatted, and otherwise.
inline constexpr std::uint32_t kFormatierenFarbe = store::kPetrol;
inline constexpr std::uint32_t kDruckenFarbe = store::kDunkelblau;
inline constexpr const char* kDruckenCaption = "&Drucken";

// The line width of TEXT_FORMAT: the editor's right margin divided by 8, rounded.
std::size_t textFormatBreite(double rechterRand);

// The help window's print button as HILFE_DRUCKEN drives it.
class DruckKnopf {
  public:
    virtual ~DruckKnopf() = default;
    virtual void knopfSetzen(const std::string& caption, std::uint32_t foreColor) = 0;
};

// Prints text (Windows-1252, CR LF) word-wrapped at the width of rechterRand into the current
// job from the print position the caller left, in Arial 10; the job stays open.
void TEXT_FORMAT(print::Printer& printer, const settings::Options& options, store::Clock& clock,
                 const std::string& text, double rechterRand = kSerienbriefRand);

// The output of the help print: a blank line that begins the job, then the text in Courier New
// 11 from 20 mm down, 75 characters to the line, at most 3000 lines; the button shows
// "formatieren", then the number of each line printed, and "&Drucken" again at the end, also
// when the print fails. Runs inside the print core's run, which restores and ends the job.
void HILFE_DRUCKEN(print::Printer& printer, const settings::Options& options, store::Clock& clock,
                   DruckKnopf& knopf, const std::string& text);

// "&Drucken" of the help window: the print core's run (busy guard, printer choice, hourglass,
// restore, end of the job, error report) around HILFE_DRUCKEN. True when printed.
bool hilfeDruckbefehl(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                      DruckKnopf& knopf, const std::string& text);

// TEST_DRUCK of the letterhead and the prescription-header editors, as the prints set their
// head: the print core's run with DRUCK_RAND, the print position to Y 0, RTF_DRUCK of the head
// from the printer's left offset with no other margins, and the end of the job without
// restoring the printer; titel (UTF-8) names its PDF file. True when printed.
bool kopfTestDruck(print::Druck& druck, const store::RtfDocument& kopf, std::string_view titel);

// TEST_DRUCK of the serial-letter editor: TEXT_FORMAT of the text in the print core's run and
// the end of the job; no letterhead, whatever RECHNUNG_BRIEFKOPF says. True when printed.
bool serienbriefTestDruck(print::Druck& druck, const settings::Options& options,
                          store::Clock& clock, const std::string& text, double rechterRand);

} // namespace velorin::texts

// The print services every print command uses: the printer choice with its answer DRUCK_OK,
// keeping and restoring the printer's settings, the page offset, rich-text page printing and
// the order of a print run.
#pragma once

#include "print/printer.hpp"
#include "store/common.hpp"
#include "store/print_job.hpp"
#include "store/rtf.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::print {

// The printer choice window's answer: confirmed or not, and the row clicked (-1 for none).
struct ChoiceAnswer {
    bool confirmed = false;
    int row = -1;
};

// The printer choice window: shows the device line and one row per printer, locks the other
// windows and returns when the user confirms or cancels. dateiName is the name proposed for a
// PDF file of the print (see pdfDateiName).
class PrinterChoice {
  public:
    virtual ~PrinterChoice() = default;
    virtual ChoiceAnswer choose(const std::string& deviceLine, const std::vector<std::string>& rows,
                                const std::string& dateiName) = 0;
};

// The file name proposed for a PDF file of the print titled titel (UTF-8): the title with
// "/", "\", the characters Windows refuses in a name (: * ? " < > |) and control characters
// made blanks, runs of blanks made one, blanks and points trimmed at both ends, at most 120
// characters, then ".pdf"; "Velorin.pdf" for a title that leaves nothing.
std::string pdfDateiName(std::string_view titel);

// A date as the titles give it, "13.12.2026".
std::string titelDatum(const store::CalendarDate& datum);

// A printer's row of the choice: device name padded with blanks to 33 characters, then the
// port; a longer name is kept whole and followed by one blank.
std::string druckerZeile(const store::PrinterInfo& printer);

// How a print run ends: with DRUCKER_ZURUECK before the end of the document, or without it
// (the test prints of the letterhead, the prescription header and the serial-letter text).
enum class RunEnd { Restore, NoRestore };

class Druck {
  public:
    Druck(store::Common& common, store::PrinterService& service, PrinterChoice& choice,
          store::BusyPointer& pointer)
        : printer(service), common_(&common), choice_(&choice), pointer_(&pointer) {}

    Printer printer;

    std::int16_t DRUCK_OK = 0;       // 1 after a confirmed choice, 0 after a cancel
    std::int32_t DRUCK_OFFSET_X = 0; // the printable area's left offset in twips
    std::int16_t DRUCKER_SKALA = kTwips;
    float DRUCKER_GROESSE = 10;
    std::string DRUCKER_SCHRIFT = "Arial";
    // The title of what is printed, for the PDF file's name; DRUCKLAUF sets it.
    std::string DRUCK_TITEL;

    // The printer choice, proposing DRUCK_TITEL as the PDF file's name; its answer is DRUCK_OK. A
    // confirmed row becomes the current printer, whose settings DRUCKER_MERKEN then keeps.
    void DRUCKER_WAHL();
    void DRUCKER_MERKEN();
    // Unit, font size and font name as kept, bold off.
    void DRUCKER_ZURUECK();

    // Begins the document with a blank line, switches to twips and measures the left offset.
    void DRUCK_RAND();
    // Prints the rich text over as many pages as it takes, from left, top (twips from the
    // sheet's left and top edges) to right, bottom (twips from its right and bottom edges),
    // and no further right than the printable area; the print position stays on the block's
    // last page, one blank line down.
    void RTF_DRUCK(const store::RtfDocument& document, std::int32_t left, double top, double right,
                   double bottom);

    // The pause after a job of a run that prints one job after another, for the platform's
    // print spooler: WARTEN on a printer. On the PDF file row the run's jobs go into one file
    // with no spooler between, so nothing waits: the run only lets the events through.
    void SPOOLER_WARTEN(double seconds);

    // The width in millimetres of a letterhead or header as the prints lay it out on the
    // current printer, the width of its printable area: from the area's left edge
    // (DRUCK_OFFSET_X) to its right edge.
    double kopfBreite();

    // The order of a print run: refuses with a beep while busy, else sets the busy guard,
    // runs the choice and, when confirmed, the output under the hourglass, then the restore
    // and the end of the document. A failure drops the job and ends in the common error exit.
    // titel names what is printed, for the PDF file (DRUCK_TITEL). Returns true when the
    // document was printed.
    bool DRUCKLAUF(std::string_view titel, const std::function<void()>& output,
                   RunEnd end = RunEnd::Restore);

  private:
    store::Common* common_;
    PrinterChoice* choice_;
    store::BusyPointer* pointer_; // the hourglass during the output
};

} // namespace velorin::print

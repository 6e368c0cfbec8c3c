// The help and multi-purpose text: which help file the help window shows (HILFE_NR), reading
// and saving that file, the term search that marks one hit per click, clearing the marks, the
// typing rule of the text, and the question that keeps a changed text from being lost on a
// reload or at exit. The window carries the steps out through HilfeFenster.
#pragma once

#include "store/colours.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "texts/text_editor.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace velorin::texts {

inline constexpr const char* kProgrammHilfe = "VLHILF.MED"; // HILFE_NR 1
inline constexpr const char* kUpdateHilfe = "UPHILF.MED";   // any other HILFE_NR
inline constexpr const char* kBegriffNichtVorhanden = "Suchbegriff nicht vorhanden";
inline constexpr const char* kSpeichernFrage = "Geänderten Multifunktionaltext speichern?";
inline constexpr std::uint32_t kMarkeRot = store::kRot;

// The help file of a HILFE_NR.
const char* hilfeDatei(std::int16_t hilfeNr);

// The help window's state, living as long as the window.
struct HilfeZustand {
    std::int32_t SuchPosition = 0; // where the next search starts, from 1 (0 counts as 1)
    std::int32_t PosArgument = 0;  // the last hit, from 1; 0 when the last search found none
    std::string datei;             // the help file the text was read from; empty before
    bool geaendert = false;        // the text changed since it was read or saved
    bool unlesbar = false;         // the file shown could not be read
};

// The stored texts' program-wide state.
struct TexteZustand {
    std::int16_t HILFE_NR = 1;
    HilfeZustand hilfe;
    // How the files of the letterhead, prescription-header and serial-letter editors were read.
    EditorZustand briefkopf, rezeptkopf, serienbrief;
};

// What the rules need of the help window. Texts are Windows-1252 with CR LF; positions count
// the text's stored characters from 0 (a line break counts 2).
class HilfeFenster {
  public:
    virtual ~HilfeFenster() = default;
    virtual std::string suchbegriff() const = 0; // the search box Text1
    virtual std::string text() const = 0;        // RichTextBox1
    // Replaces the whole text by plain black text, the caret at the start.
    virtual void setText(const std::string& text) = 0;
    // Selects length characters from start and colours them.
    virtual void markieren(int start, int length, std::uint32_t bgr) = 0;
    // The caret to a position, nothing selected.
    virtual void caret(int position) = 0;
    virtual void allesSchwarz() = 0;
};

// The help window held in memory: what a program without windows (tests) reads and fills.
class MemoryHelpText : public HilfeFenster {
  public:
    std::string suchbegriff() const override { return begriff; }
    std::string text() const override { return inhalt; }
    void setText(const std::string& t) override { inhalt = t; }
    void markieren(int, int, std::uint32_t) override {}
    void caret(int) override {}
    void allesSchwarz() override {}

    std::string begriff;
    std::string inhalt;
};

class Hilfetext {
  public:
    Hilfetext(store::Common& common, const store::Database& db, TexteZustand& zustand,
              HilfeFenster& fenster)
        : common(common), db(db), t(zustand), z(zustand.hilfe), fenster(fenster) {}

    // Reads the file of HILFE_NR into the window. Nothing happens when that file is the one
    // shown. A changed text is first offered for saving into the file shown; when that save
    // fails, or is refused, the text stays, HILFE_NR names the file shown again and the result
    // is false. A missing file gives an empty text; one that cannot be read the common error
    // message and an empty text.
    bool HILFE_LESEN();
    // Writes the text into the file of HILFE_NR (replaced whole, CR LF, nothing appended).
    // Over a file that could not be read it asks first. False when not written; a failure is
    // reported and the text stays changed.
    bool HILFE_SCHREIBEN();
    // One step of the term search: the next hit marked red, the caret behind the character
    // after it; past the last hit it starts over; no hit anywhere gives a message.
    void TEXT_SUCHE();
    // "SkipColor": the whole text black, the caret at SuchPosition.
    void SKIP_COLOR();
    // The search box changed or got the focus: the next search starts at the top.
    void suchbegriffNeu() { z.SuchPosition = 1; }
    // The text was changed by typing, pasting or deleting.
    void geaendert() { z.geaendert = true; }
    // At exit: a changed text is offered for saving. False when the program is to stay open
    // because the save failed.
    bool BEENDEN_FRAGE();

  private:
    // Offers a changed text for saving; false when it was to be saved but was not.
    bool speichernFragen();
    // Writes the text into a help file; over the file shown that could not be read, only
    // after asking. False when not written (a failure is reported).
    bool schreiben(const std::string& datei);

    store::Common& common;
    const store::Database& db;
    TexteZustand& t;
    HilfeZustand& z;
    HilfeFenster& fenster;
};

// The typing rule of the help text, for one typed character (a Windows-1252 code): a backslash
// becomes "ø"; with SATZZEICHEN_LEER 1 a typed , . ! ? : ; puts the mark and a blank in place
// of the selection; a "-" puts "-" and a blank there, or the "-" alone when the character
// before the caret (or the selection) is "-", a blank, CR or LF, or there is none (vorher
// empty). ersatz set: the key is dropped and ersatz replaces the selection; else zeichen is
// typed as usual.
struct Tippen {
    int zeichen = 0;
    std::optional<std::string> ersatz;
};
Tippen tippRegel(int zeichen, std::int16_t satzzeichenLeer, std::optional<char> vorher);

} // namespace velorin::texts

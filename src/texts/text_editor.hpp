// The letterhead, prescription-header and serial-letter text editors: their table of
// differences, reading and saving their files, the colour and font of the marked text through
// the shared common dialog, the left indent from the settings or from a typed number, and the
// current content that the prints take. The windows carry the steps out through EditorFenster.
#pragma once

#include "print/common_dialog.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/rtf.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::texts {

enum class EditorArt { Briefkopf, Rezeptkopf, Serienbrief };

inline constexpr const char* kBriefkopfDatei = "BRKOPF.MED";
inline constexpr const char* kRezeptkopfDatei = "REZKOPF.MED";
inline constexpr const char* kSerienbriefDatei = "GLWTXT.MED";
// The serial-letter box's right margin in pixels; TEXT_FORMAT's W is 720 / 8 = 90.
inline constexpr double kSerienbriefRand = 720;

// What the three windows differ in.
struct EditorBeschreibung {
    const char* titel; // the title word of the caption
    const char* datei;
    bool rtf; // RTF, or plain Windows-1252 text with CR LF
    // The print margin of "&AutoRand" and the fallback of "&RandManuell"; none in Form17.
    float settings::Options::*rand;
};
const EditorBeschreibung& beschreibung(EditorArt art);

// How the file was read at start: a load that was not clean asks before it is overwritten.
struct EditorZustand {
    bool unlesbar = false;       // the file exists but could not be read
    bool unvollstaendig = false; // read as plain text, cut off by damage, or parts lost
};

// The current content of the three editors, saved or not: what the prints take.
class EditorTexte {
  public:
    virtual ~EditorTexte() = default;
    virtual store::RtfDocument briefkopf() const = 0;
    virtual store::RtfDocument rezeptkopf() const = 0;
    virtual std::string serienbrieftext() const = 0; // Windows-1252, CR LF
    virtual double serienbriefRand() const = 0;      // the box's right margin in pixels
};
// What editors that are not there hold: empty texts, the serial-letter box's standard margin.
const EditorTexte& leereTexte();

// What the rules need of an editor window. Positions count stored characters from 0.
class EditorFenster {
  public:
    virtual ~EditorFenster() = default;
    virtual store::RtfDocument dokument() const = 0;
    virtual void setDokument(const store::RtfDocument& dokument) = 0;
    virtual std::string text() const = 0; // plain, Windows-1252 with CR LF
    virtual void setText(const std::string& text) = 0;
    virtual int laenge() const = 0;
    virtual void markieren(int start, int length) = 0;
    virtual void setSelColor(std::uint32_t bgr) = 0;
    virtual void setSelFont(const print::CommonDialog& schrift) = 0;
    // The left indent in millimetres of the paragraphs the selection touches.
    virtual void setSelIndent(std::int16_t millimetres) = 0;
    virtual void caret(int position) = 0;
    virtual std::string text1() const = 0; // the margin box
    virtual void setText1(const std::string& text) = 0;
};

// A number rounded to 16 bits, halves to the even number; nothing beyond -32768 .. 32767.
std::optional<std::int16_t> ganzzahl16(double value);
// The number at the start of a text: optional sign, digits with at most one ".", optional
// exponent; reading stops at the first other character; nothing readable is 0.
double fuehrendeZahl(std::string_view text);
// The indent m of "&RandManuell": the number of the margin box, or when that is 0 (or beyond
// 16 bits) the rounded margin setting, which the box then shows with a leading blank.
std::int16_t randManuell(std::string& text1, float einstellung);
// The indent of "&AutoRand": the margin setting rounded (0 beyond 16 bits).
std::int16_t randAutomatisch(float einstellung);

class Texteditor {
  public:
    Texteditor(store::Common& common, const store::Database& db, const settings::Options& options,
               EditorArt art, EditorZustand& zustand, EditorFenster& fenster)
        : common(common), db(db), options(options), art(art), z(zustand), fenster(fenster) {}

    // KOPF_LESEN, REZKOPF_LESEN, GLUCKW_LESEN: the file into the box. A missing or unreadable
    // file gives the common error message and an empty box; an RTF file not read clean
    // shows the RTF layer's message.
    void LESEN();
    // KOPF_SCHREIBEN, REZKOPF_SCHREIBEN, GLUCKW_SCHREIBEN: the box into the file (temporary
    // file and rename). Over a file that was not read clean it asks first. False when not
    // written; a failure is reported and the text stays.
    bool SCHREIBEN();
    // "&Farbe", "&Schrift": the shared dialog shown, the selection takes its values (a font
    // dialog that never had a font changes nothing), caret to 0.
    void FARBE(print::CommonDialog& dialog, print::CommonDialogAnzeige& anzeige);
    void SCHRIFT(print::CommonDialog& dialog, print::CommonDialogAnzeige& anzeige);
    // "&AutoRand", "&RandManuell": the indent m for the paragraphs from index 1 to the end,
    // caret to 0.
    void AUTO_RAND();
    void RAND_MANUELL();

  private:
    void einruecken(std::int16_t m);

    store::Common& common;
    const store::Database& db;
    const settings::Options& options;
    EditorArt art;
    EditorZustand& z;
    EditorFenster& fenster;
};

// The question before a file is written over that was not read clean: true when it may be
// written (asked with style 308 and answered Yes, or nothing to ask).
bool ueberschreibenErlaubt(store::Common& common, const std::string& name, bool unlesbar,
                           bool unvollstaendig);

} // namespace velorin::texts

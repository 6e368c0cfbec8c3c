// Rich text (RTF) in the store's text kit: a document model, a reader for the subset stored
// texts use and a writer of one fixed form. Run text is UTF-8 here, unlike the rest of the
// kit; conversion to Windows-1252 happens where a stored text or the rich-text field needs it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velorin::store {

struct RtfFont {
    std::string name;           // UTF-8, without the closing ';'
    std::string family = "nil"; // the word after \f: nil, roman, swiss, modern, ...
    int charset = 0;            // \fcharsetN
    bool operator==(const RtfFont&) const = default;
};

// One entry of the colour table; an automatic entry is written as an empty ';'.
struct RtfColor {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool automatic = false;
    bool operator==(const RtfColor&) const = default;
};

enum class RtfAlignment { Left, Center, Right, Justify };

// Character formatting of a run. font indexes the font table, color the colour table
// (\cfN, 0 the default); size is in half points (\fsN).
struct RtfCharFormat {
    int font = 0;
    int size = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool caps = false;      // \caps: shown and printed in capitals, stored as typed
    bool smallCaps = false; // \scaps: shown and printed in small capitals
    bool hidden = false;    // \v: kept and written back, neither shown nor printed
    int color = 0;
    bool operator==(const RtfCharFormat&) const = default;
};

// Text of one formatting; "\t" is a tab and "\n" a line break inside the paragraph (the
// writer drops a "\r").
struct RtfRun {
    RtfCharFormat format;
    std::string text; // UTF-8
    bool operator==(const RtfRun&) const = default;
};

// Paragraph formatting in twips.
struct RtfParagraph {
    int leftIndent = 0;  // \li
    int rightIndent = 0; // \ri
    int firstIndent = 0; // \fi, relative to the left indent
    RtfAlignment alignment = RtfAlignment::Left;
    int spaceBefore = 0; // \sb
    int spaceAfter = 0;  // \sa
    int lineSpacing = 0; // \sl, 0 for automatic
    std::vector<RtfRun> runs;
    bool operator==(const RtfParagraph&) const = default;
};

struct RtfDocument {
    std::vector<RtfFont> fonts;
    std::vector<RtfColor> colors;
    std::vector<RtfParagraph> paragraphs;
    bool operator==(const RtfDocument&) const = default;
};

// What the reader could not keep, and whether the input was whole RTF.
struct RtfReport {
    bool notRtf = false;  // read as plain Windows-1252 text
    bool damaged = false; // text kept up to the damaged place
    bool pictures = false;
    bool objects = false;
    bool tables = false; // cell text kept, the table structure lost
    bool headersFooters = false;
    bool operator==(const RtfReport&) const = default;
};

struct RtfReadResult {
    RtfDocument document;
    RtfReport report;
};

// Reads RTF bytes. Hidden text (\v) is kept as runs marked hidden.
// Never fails: a damaged file gives its text up to the damage, input that
// is not RTF becomes one paragraph per line of Windows-1252 text.
RtfReadResult readRtf(std::string_view bytes);

// Writes the fixed form. Adjacent runs of equal formatting are joined and empty runs dropped
// (an empty paragraph keeps the formatting of its first run), so the output reads back to a
// model that writes the same bytes again.
std::string writeRtf(const RtfDocument& document);

// The message the stored-text editors show after loading fileName, in UTF-8; empty when the
// report has nothing to say. Damage and lost parts together give two lines joined by CR.
std::string rtfLoadMessage(const RtfReport& report, std::string_view fileName);

} // namespace velorin::store

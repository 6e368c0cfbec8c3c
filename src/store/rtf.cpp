/*
 * Converts between a document model of paragraphs, runs, fonts and colors and RTF text. The writer
 * emits a font table, an optional color table, and then each paragraph as \pard formatting
 * followed by runs that each begin with \plain. The reader walks the bytes with a stack of
 * GroupState: '{' saves the current state, '}' restores it, and control words change the
 * destination or the formatting. Body text gathers into runs of current_ until \par or a row end,
 * and each run's RTF font number becomes an index into the font table. Input that does not start
 * with {\rtf is read as Windows-1252 text split at line breaks, and the report of damage and
 * dropped parts is turned into a message by rtfLoadMessage.
 */
#include "store/rtf.hpp"

#include "store/text.hpp"

#include <array>

namespace velorin::store {

namespace {

constexpr std::string_view kHex = "0123456789abcdef";

// High nibble first, then low nibble: the byte 0xE9 becomes \'e9.
void appendHexByte(std::string& out, unsigned char b) {
    out += "\\'";
    out += kHex[b >> 4];
    out += kHex[b & 0x0F];
}

void appendUnicode(std::string& out, char32_t unit) {
    // \uN takes a signed 16-bit number; one '?' stands in for readers without Unicode.
    const int n = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
    out += "\\u" + std::to_string(n) + "?";
}

// Writes UTF-8 text with RTF escapes: Windows-1252 bytes from 0x80 as \'hh, the rest as \uN?.
void appendEscaped(std::string& out, std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        // The loop relies on nextUtf8 moving i past the code point it returns.
        const char32_t cp = nextUtf8(utf8, i);
        if (cp == U'\\' || cp == U'{' || cp == U'}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == U'\t') {
            out += "\\tab ";
        } else if (cp == U'\n') {
            out += "\\line ";
        } else if (cp == U'\r') {
            // Line breaks inside a paragraph are "\n" alone.
        } else if (cp < 0x20) {
            // Control characters other than tab and line breaks go out as hex escapes rather than
            // raw bytes.
            appendHexByte(out, static_cast<unsigned char>(cp));
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else {
            // A negative result means Windows-1252 has no byte for cp.
            const int byte = cp1252Byte(cp);
            if (byte >= 0) {
                appendHexByte(out, static_cast<unsigned char>(byte));
            } else if (cp > 0xFFFF) {
                // Code points above 0xFFFF are written as a surrogate pair: U+1F600 gives v =
                // 0xF600, high unit 0xD83D and low unit 0xDE00.
                const char32_t v = cp - 0x10000;
                appendUnicode(out, 0xD800 + (v >> 10));
                appendUnicode(out, 0xDC00 + (v & 0x3FF));
            } else {
                appendUnicode(out, cp);
            }
        }
    }
}

// The runs as written: empty ones dropped, neighbours of equal formatting joined, and an
// empty paragraph given one empty run so its formatting survives.
std::vector<RtfRun> normalRuns(const RtfParagraph& p) {
    std::vector<RtfRun> runs;
    for (const auto& run : p.runs) {
        if (run.text.empty()) continue;
        // Runs of equal formatting are joined so that each format change in the output starts a
        // new \plain.
        if (!runs.empty() && runs.back().format == run.format)
            runs.back().text += run.text;
        else
            runs.push_back(run);
    }
    if (runs.empty())
        runs.push_back({p.runs.empty() ? RtfCharFormat{} : p.runs.front().format, {}});
    return runs;
}

void appendNumberWord(std::string& out, std::string_view word, int value) {
    out += '\\';
    out += word;
    out += std::to_string(value);
}

void appendParagraphFormat(std::string& out, const RtfParagraph& p) {
    // \pard resets the paragraph formatting, so each paragraph states its own values; values of 0
    // are not written.
    out += "\\pard";
    if (p.leftIndent != 0) appendNumberWord(out, "li", p.leftIndent);
    if (p.rightIndent != 0) appendNumberWord(out, "ri", p.rightIndent);
    if (p.firstIndent != 0) appendNumberWord(out, "fi", p.firstIndent);
    switch (p.alignment) {
    // No word is needed for Left, because \pard resets RTF alignment to left.
    case RtfAlignment::Left:
        break;
    case RtfAlignment::Center:
        out += "\\qc";
        break;
    case RtfAlignment::Right:
        out += "\\qr";
        break;
    case RtfAlignment::Justify:
        out += "\\qj";
        break;
    }
    if (p.spaceBefore != 0) appendNumberWord(out, "sb", p.spaceBefore);
    if (p.spaceAfter != 0) appendNumberWord(out, "sa", p.spaceAfter);
    if (p.lineSpacing != 0) appendNumberWord(out, "sl", p.lineSpacing);
}

void appendRun(std::string& out, const RtfRun& run) {
    const RtfCharFormat& f = run.format;
    // \plain clears the character formatting, so only flags that are set need a word; font and
    // size are always written.
    out += "\\plain";
    appendNumberWord(out, "f", f.font);
    appendNumberWord(out, "fs", f.size);
    if (f.bold) out += "\\b";
    if (f.italic) out += "\\i";
    if (f.underline) out += "\\ul";
    if (f.strike) out += "\\strike";
    if (f.caps) out += "\\caps";
    if (f.smallCaps) out += "\\scaps";
    if (f.hidden) out += "\\v";
    if (f.color != 0) appendNumberWord(out, "cf", f.color);
    if (!run.text.empty()) {
        // The blank ends the last control word, so text that begins with a letter or a digit is
        // not read as part of it.
        out += ' ';
        appendEscaped(out, run.text);
    }
}

// ---- Reader ----

enum class Destination { Body, FontTable, ColorTable, Skip };

struct GroupState {
    Destination destination = Destination::Body;
    RtfCharFormat chars; // font holds the RTF font number while reading
    RtfParagraph para;   // formatting only, no runs
    int unicodeSkip = 1; // \ucN
};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    // substr clips the prefix length to the size of s, so a shorter s simply fails the comparison.
    return s.substr(0, prefix.size()) == prefix;
}

// The header and footer destinations; \headery and \footery are distances, not text.
bool isHeaderOrFooter(std::string_view word) {
    for (std::string_view base : {"header", "footer"}) {
        if (!startsWith(word, base)) continue;
        const std::string_view rest = word.substr(base.size());
        // Example: "header", "headerl" and "footerf" are destinations; "headery" leaves "y" and is
        // rejected.
        if (rest.empty() || rest == "l" || rest == "r" || rest == "f") return true;
    }
    return false;
}

// Text of the words that stand for one character.
const char* symbolText(std::string_view word) {
    struct Symbol {
        std::string_view word;
        const char* text;
    };
    static constexpr std::array<Symbol, 9> kSymbols = {{{"emdash", "\u2014"},
                                                        {"endash", "\u2013"},
                                                        {"lquote", "\u2018"},
                                                        {"rquote", "\u2019"},
                                                        {"ldblquote", "\u201c"},
                                                        {"rdblquote", "\u201d"},
                                                        {"bullet", "\u2022"},
                                                        {"emspace", " "},
                                                        {"enspace", " "}}};
    // A linear search; nullptr tells bodyWord that the word is not a symbol.
    for (const Symbol& s : kSymbols)
        if (s.word == word) return s.text;
    return nullptr;
}

// Destinations whose content is not text of the document and is dropped without a word.
bool isSilentDestination(std::string_view word) {
    static constexpr std::array<std::string_view, 12> kWords = {
        "info",    "stylesheet", "fldinst",   "listtable", "listoverridetable", "revtbl",
        "rsidtbl", "xmlnstbl",   "generator", "themedata", "latentstyles",      "datastore"};
    for (auto w : kWords)
        if (w == word) return true;
    return false;
}

class Reader {
  public:
    explicit Reader(std::string_view in) : in_(in) {}

    RtfReadResult run() {
        // Leading blanks and line breaks are passed over only for the {\rtf check; the plain-text
        // path still reads the whole input.
        std::size_t start = 0;
        while (start < in_.size() && (in_[start] == ' ' || in_[start] == '\r' ||
                                      in_[start] == '\n' || in_[start] == '\t'))
            ++start;
        if (!startsWith(in_.substr(start), "{\\rtf")) return readPlain();
        pos_ = start;
        parse();
        // A non-empty stack means reading stopped before the document's group closed, either at
        // the end of the input or at a damaged spot; the text read so far is kept as the last
        // paragraph.
        if (!stack_.empty()) {
            result_.report.damaged = true;
            endLastParagraph();
        }
        return std::move(result_);
    }

  private:
    RtfReadResult readPlain() {
        // An empty file is an empty text, not a foreign one.
        if (in_.empty()) return std::move(result_);
        result_.report.notRtf = true;
        const std::string text = cp1252ToUtf8(in_);
        std::size_t begin = 0;
        // The loop runs up to text.size() so the last line, even an empty one, becomes a
        // paragraph: "a\r\nb" gives "a" and "b", and "a\n" gives "a" and an empty paragraph.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
            RtfParagraph p;
            p.runs.push_back({RtfCharFormat{}, text.substr(begin, i - begin)});
            result_.document.paragraphs.push_back(std::move(p));
            // A "\r\n" pair counts as one break; a lone "\r" or "\n" is a break by itself.
            if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
            begin = i + 1;
        }
        return std::move(result_);
    }

    void parse() {
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                stack_.push_back(state_);
                fallbackLeft_ = 0;
            } else if (c == '}') {
                ++pos_;
                // The last paragraph takes its formatting before the document's group closes.
                if (stack_.size() == 1) endLastParagraph();
                closeGroup();
                fallbackLeft_ = 0;
                if (stack_.empty())
                    return; // the document's group is closed; what follows is not read
            } else if (c == '\\') {
                if (!controlWord()) return;
            } else {
                ++pos_;
                // Raw line breaks in RTF are not text and do not use up fallback characters.
                if (c == '\r' || c == '\n') continue;
                if (fallbackLeft_ > 0) {
                    --fallbackLeft_;
                    continue;
                }
                textByte(static_cast<unsigned char>(c));
            }
        }
    }

    void closeGroup() {
        // A '}' with nothing on the stack changes nothing.
        if (stack_.empty()) return;
        // A font entry may end with its group instead of a ';'.
        if (state_.destination == Destination::FontTable && fontPending_ &&
            (!font_.name.empty() || stack_.back().destination != Destination::FontTable))
            finishFont();
        // Restoring the saved state undoes every destination and format change made inside the
        // group.
        state_ = stack_.back();
        stack_.pop_back();
    }

    // Reads one control word or symbol at pos_; false when the input is damaged there.
    bool controlWord() {
        // Skips the backslash.
        ++pos_;
        if (pos_ >= in_.size()) {
            result_.report.damaged = true;
            return false;
        }
        const char c = in_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            return controlSymbol(c);
        }
        const std::size_t begin = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_;
        const std::string_view word = in_.substr(begin, pos_ - begin);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            hasParam = true;
            // Digits beyond the cap are still read but no longer added, which keeps param at most
            // 999999999 so that the cast to int cannot overflow.
            if (param < 100000000) param = param * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (negative) param = -param;
        // One blank after a control word is its delimiter, not text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        if (word == "bin") {
            // Binary data: skipped byte by byte, whatever destination it is in.
            if (param < 0 || static_cast<std::size_t>(param) > in_.size() - pos_) {
                result_.report.damaged = true;
                return false;
            }
            pos_ += static_cast<std::size_t>(param);
            return true;
        }
        if (fallbackLeft_ > 0) {
            --fallbackLeft_;
            return true;
        }
        handleWord(word, hasParam, static_cast<int>(param));
        return true;
    }

    bool controlSymbol(char c) {
        if (c == '\'') {
            // \' needs two more bytes, both hex digits.
            if (pos_ + 2 > in_.size()) {
                result_.report.damaged = true;
                return false;
            }
            const int hi = hexValue(in_[pos_]);
            const int lo = hexValue(in_[pos_ + 1]);
            if (hi < 0 || lo < 0) {
                result_.report.damaged = true;
                return false;
            }
            pos_ += 2;
            if (fallbackLeft_ > 0) {
                --fallbackLeft_;
                return true;
            }
            // Example: \'e9 gives the byte 0xE9, which textByte decodes as Windows-1252.
            textByte(static_cast<unsigned char>(hi * 16 + lo));
            return true;
        }
        if (fallbackLeft_ > 0) {
            --fallbackLeft_;
            return true;
        }
        switch (c) {
        // \* sets Skip before its word is read, so a {\*\...} group is dropped; only the reporting
        // words checked first in handleWord still register in it.
        case '*':
            state_.destination = Destination::Skip;
            break;
        case '\\':
        case '{':
        case '}':
            // Escaped braces and backslashes become plain text.
            textByte(static_cast<unsigned char>(c));
            break;
        case '~':
            text("\u00a0");
            break;
        case '_':
            text("-");
            break;
        case '\r':
        case '\n':
            // A backslash followed by a line break ends a paragraph, like \par.
            if (state_.destination == Destination::Body) endParagraph();
            break;
        default: // \- optional hyphen, \| and \: index marks
            break;
        }
        return true;
    }

    void handleWord(std::string_view w, bool hasParam, int n) {
        // A bare word or a nonzero parameter switches a flag on: \b is on, \b0 is off.
        const bool on = !hasParam || n != 0;
        // Parts that are dropped are named in the report, also inside skipped groups.
        if (w == "pict" || w == "shppict" || w == "nonshppict") {
            result_.report.pictures = true;
            state_.destination = Destination::Skip;
            return;
        }
        if (w == "object" || w == "shp") {
            result_.report.objects = true;
            state_.destination = Destination::Skip;
            return;
        }
        if (isHeaderOrFooter(w)) {
            result_.report.headersFooters = true;
            state_.destination = Destination::Skip;
            return;
        }
        // Inside a skipped group only the reported words above still count.
        if (state_.destination == Destination::Skip) return;
        if (isSilentDestination(w)) {
            state_.destination = Destination::Skip;
            return;
        }
        if (w == "fonttbl") {
            state_.destination = Destination::FontTable;
            return;
        }
        if (w == "colortbl") {
            state_.destination = Destination::ColorTable;
            return;
        }
        if (state_.destination == Destination::FontTable) {
            fontWord(w, n);
            return;
        }
        if (state_.destination == Destination::ColorTable) {
            // Only red, green and blue mark the entry as seen; other words leave it unchanged.
            if (w == "red")
                color_.red = n;
            else if (w == "green")
                color_.green = n;
            else if (w == "blue")
                color_.blue = n;
            else
                return;
            colorSeen_ = true;
            return;
        }
        bodyWord(w, hasParam, n, on);
    }

    void fontWord(std::string_view w, int n) {
        if (w == "f") {
            // A new \f finishes the previous entry if it was not ended by ';'.
            if (fontPending_) finishFont();
            font_ = RtfFont{};
            fontNumber_ = n;
            fontPending_ = true;
        } else if (w == "fcharset") {
            font_.charset = n;
        } else if (w == "fnil" || w == "froman" || w == "fswiss" || w == "fmodern" ||
                   w == "fscript" || w == "fdecor" || w == "ftech" || w == "fbidi") {
            // The family is stored without its leading 'f'; writeRtf puts "\f" back, so "fswiss"
            // is written as \fswiss.
            font_.family = std::string(w.substr(1));
        }
    }

    void bodyWord(std::string_view w, bool hasParam, int n, bool on) {
        RtfCharFormat& ch = state_.chars;
        RtfParagraph& pa = state_.para;
        if (w == "par") {
            endParagraph();
        } else if (w == "line") {
            text("\n");
        } else if (w == "tab") {
            text("\t");
        } else if (w == "pard") {
            // pardSeen_ lets an empty last paragraph that has its own \pard survive
            // endLastParagraph.
            pa = RtfParagraph{};
            pardSeen_ = true;
        } else if (w == "li") {
            pa.leftIndent = n;
        } else if (w == "ri") {
            pa.rightIndent = n;
        } else if (w == "fi") {
            pa.firstIndent = n;
        } else if (w == "ql") {
            pa.alignment = RtfAlignment::Left;
        } else if (w == "qc") {
            pa.alignment = RtfAlignment::Center;
        } else if (w == "qr") {
            pa.alignment = RtfAlignment::Right;
        } else if (w == "qj") {
            pa.alignment = RtfAlignment::Justify;
        } else if (w == "sb") {
            pa.spaceBefore = n;
        } else if (w == "sa") {
            pa.spaceAfter = n;
        } else if (w == "sl") {
            pa.lineSpacing = n;
        } else if (w == "plain") {
            ch = RtfCharFormat{};
            // \plain falls back to the font given by \deff, not to font number 0.
            ch.font = defaultFont_;
        } else if (w == "deff") {
            defaultFont_ = n;
            ch.font = n;
        } else if (w == "f") {
            ch.font = n;
        } else if (w == "fs") {
            // \fs without a positive parameter is ignored, so input never sets a size of 0 or
            // below.
            if (hasParam && n > 0) ch.size = n;
        } else if (w == "b") {
            ch.bold = on;
        } else if (w == "i") {
            ch.italic = on;
        } else if (w == "ulnone") {
            ch.underline = false;
        } else if (startsWith(w, "ul") && w != "ulc") {
            ch.underline = on; // every underline style counts as underlined
        } else if (w == "strike" || w == "striked") {
            ch.strike = on;
        } else if (w == "caps") {
            ch.caps = on;
        } else if (w == "scaps") {
            ch.smallCaps = on;
        } else if (w == "v") {
            ch.hidden = on;
        } else if (w == "cf") {
            // A negative color index becomes 0.
            ch.color = n < 0 ? 0 : n;
        } else if (w == "uc") {
            state_.unicodeSkip = n < 0 ? 0 : n;
        } else if (w == "u") {
            unicode(n);
        } else if (w == "cell" || w == "nestcell") {
            result_.report.tables = true;
            text("\t");
        } else if (w == "row" || w == "nestrow") {
            result_.report.tables = true;
            endParagraph();
        } else if (w == "trowd" || w == "intbl") {
            result_.report.tables = true;
        } else if (const char* symbol = symbolText(w)) {
            text(symbol);
        }
        // Every other word is ignored.
    }

    void unicode(int n) {
        // Set before the range check, so the fallback is dropped even for a unit that is not used.
        fallbackLeft_ = state_.unicodeSkip;
        if (n < -0x8000 || n > 0xFFFF) return; // not a 16-bit unit: only its fallback is dropped
        // Negative parameters are the signed form of units above 0x7FFF: -10179 becomes 55357,
        // which is 0xD83D.
        const char32_t unit = static_cast<char32_t>(n < 0 ? n + 0x10000 : n);
        // A high surrogate waits for its low partner; any other unit clears it at the end, and a
        // low surrogate with no high one before it is dropped.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            highSurrogate_ = unit;
            return;
        }
        char32_t cp = unit;
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (highSurrogate_ == 0) return;
            // Example: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            cp = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00);
        }
        highSurrogate_ = 0;
        std::string s;
        appendUtf8(s, cp);
        text(s);
    }

    void textByte(unsigned char b) {
        switch (state_.destination) {
        case Destination::Body:
            // In the body, control bytes below 0x20 other than tab are dropped.
            if (b == '\t')
                text("\t");
            else if (b >= 0x20)
                text(cp1252ToUtf8(std::string(1, static_cast<char>(b))));
            break;
        case Destination::FontTable:
            if (b == ';')
                finishFont();
            else
                font_.name += cp1252ToUtf8(std::string(1, static_cast<char>(b)));
            break;
        case Destination::ColorTable:
            if (b == ';') {
                // An entry closed by ';' without any color word is automatic; writeRtf writes such
                // entries back as a bare ';'.
                color_.automatic = !colorSeen_;
                result_.document.colors.push_back(color_);
                color_ = RtfColor{};
                colorSeen_ = false;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    void finishFont() {
        font_.name = trimBlanks(font_.name);
        result_.document.fonts.push_back(font_);
        fontNumbers_.push_back(fontNumber_);
        font_ = RtfFont{};
        fontPending_ = false;
    }

    // The reading format with its font number turned into the index in the font table.
    RtfCharFormat runFormat() const {
        // An unknown font number maps to index 0, and if a number appears twice the later entry
        // wins, because the loop does not stop at the first match.
        RtfCharFormat f = state_.chars;
        f.font = 0;
        for (std::size_t k = 0; k < fontNumbers_.size(); ++k)
            if (fontNumbers_[k] == state_.chars.font) f.font = static_cast<int>(k);
        return f;
    }

    void text(std::string_view utf8) {
        if (state_.destination != Destination::Body) return;
        const RtfCharFormat f = runFormat();
        // Text in the same format as the previous run is appended to it rather than starting a new
        // run.
        if (!current_.runs.empty() && current_.runs.back().format == f)
            current_.runs.back().text += utf8;
        else
            current_.runs.push_back({f, std::string(utf8)});
    }

    // The text after the last \par is a paragraph when it has text or its own \pard.
    void endLastParagraph() {
        if (!current_.runs.empty() || pardSeen_) endParagraph();
    }

    void endParagraph() {
        RtfParagraph p = state_.para;
        p.runs = std::move(current_.runs);
        // An empty paragraph gets one empty run in the current format, as normalRuns produces on
        // writing.
        if (p.runs.empty()) p.runs.push_back({runFormat(), {}});
        result_.document.paragraphs.push_back(std::move(p));
        // Only the runs and pardSeen_ are reset; state_.para stays, so the next paragraph keeps
        // this formatting until a \pard.
        current_ = RtfParagraph{};
        pardSeen_ = false;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    RtfReadResult result_;
    std::vector<GroupState> stack_;
    GroupState state_;
    RtfParagraph current_;
    bool pardSeen_ = false;
    int defaultFont_ = 0;
    std::vector<int> fontNumbers_; // RTF number of each font table entry
    RtfFont font_;
    int fontNumber_ = 0;
    bool fontPending_ = false;
    RtfColor color_;
    bool colorSeen_ = false;
    int fallbackLeft_ = 0;
    char32_t highSurrogate_ = 0;
};

} // namespace

RtfReadResult readRtf(std::string_view bytes) {
    return Reader(bytes).run();
}

std::string writeRtf(const RtfDocument& document) {
    // The header declares Windows-1252 and default font 0; fonts are numbered by their index, so
    // the reader maps them back to the same positions.
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t k = 0; k < document.fonts.size(); ++k) {
        const RtfFont& f = document.fonts[k];
        out += "{\\f" + std::to_string(k) + "\\f" + f.family;
        appendNumberWord(out, "fcharset", f.charset);
        out += ' ';
        appendEscaped(out, f.name);
        out += ";}";
    }
    out += "}\r\n";
    if (!document.colors.empty()) {
        out += "{\\colortbl ";
        for (const RtfColor& c : document.colors) {
            // An automatic color is written as a bare ';', which the reader reads back as
            // automatic.
            if (!c.automatic) {
                appendNumberWord(out, "red", c.red);
                appendNumberWord(out, "green", c.green);
                appendNumberWord(out, "blue", c.blue);
            }
            out += ';';
        }
        out += "}\r\n";
    }
    out += "\\viewkind4\\uc1";
    for (std::size_t k = 0; k < document.paragraphs.size(); ++k) {
        const RtfParagraph& p = document.paragraphs[k];
        // \par goes only between paragraphs; the reader turns the text after the last \par into
        // the final paragraph.
        if (k > 0) out += "\\par\r\n";
        appendParagraphFormat(out, p);
        for (const RtfRun& run : normalRuns(p))
            appendRun(out, run);
    }
    out += "}\r\n";
    return out;
}

std::string rtfLoadMessage(const RtfReport& report, std::string_view fileName) {
    const std::string file = "Die Datei '" + std::string(fileName) + "'";
    // Plain text gives only this notice, even if other report flags are set.
    if (report.notRtf)
        return file + " enthält keinen RTF-Text; sie wurde als einfacher Text gelesen.";
    std::string parts;
    const auto add = [&parts](bool lost, std::string_view name) {
        if (!lost) return;
        if (!parts.empty()) parts += ", ";
        parts += name;
    };
    add(report.pictures, "Bilder");
    add(report.objects, "Objekte");
    add(report.tables, "Tabellen");
    add(report.headersFooters, "Kopf- und Fußzeilen");
    std::string message;
    if (report.damaged)
        message = file + " ist beschädigt; gelesen wurde der Text bis zur beschädigten Stelle.";
    if (!parts.empty()) {
        // When there is both damage and lost parts, the two sentences are joined by '\r'; with
        // nothing to report the message is empty.
        if (!message.empty()) message += '\r';
        message += file + " enthält Teile, die nicht übernommen werden können (" + parts + ").";
    }
    return message;
}

} // namespace velorin::store

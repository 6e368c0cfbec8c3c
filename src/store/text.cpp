/*
 * Converts text between Windows-1252 and UTF-8, changes the case of single bytes, trims blanks,
 * steps a wrapping term search and normalises line breaks. The kHigh table drives both directions
 * of the conversion: codePoint reads it forward, and reverseTable inverts it once, on first use.
 * Every byte-level helper keeps the length of its input, so positions found in an upper-cased copy
 * still point into the original text.
 */
#include "store/text.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace velorin::store {

namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes below 0x80 and from 0xA0 up map to the code point of the same value. For example, 0xE4
// gives U+00E4, while 0x80 gives kHigh[0].
char32_t codePoint(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : char32_t(b);
}

// The map is built once, at the first call, from all 256 bytes. emplace keeps the first byte found
// if two bytes ever shared a code point.
const std::unordered_map<char32_t, unsigned char>& reverseTable() {
    static const std::unordered_map<char32_t, unsigned char> table = [] {
        std::unordered_map<char32_t, unsigned char> t;
        for (int b = 0; b < 256; ++b)
            t.emplace(codePoint(static_cast<unsigned char>(b)), b);
        return t;
    }();
    return table;
}

} // namespace

// The encoding is chosen by range. For example, U+00E4 takes two bytes: 0xC0|(0xE4>>6) = 0xC3,
// then 0x80|(0xE4&0x3F) = 0xA4.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Requires i < utf8.size(). The length comes from the lead byte. A stray continuation byte, or a
// sequence cut off by the end, gives '?' and advances i by only one byte, so decoding
// resynchronises on the next byte.
char32_t nextUtf8(std::string_view utf8, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    const std::size_t len = b0 < 0x80           ? 1
                            : (b0 >> 5) == 0x6  ? 2
                            : (b0 >> 4) == 0xE  ? 3
                            : (b0 >> 3) == 0x1E ? 4
                                                : 0;
    if (len == 0 || i + len > utf8.size()) {
        ++i;
        return U'?';
    }
    // Keeps the payload bits of the lead byte, then shifts in six bits per continuation byte. For
    // example, 0xC3 0xA4 gives (0x03<<6)|0x24 = 0xE4.
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto bk = static_cast<unsigned char>(utf8[i + k]);
        if ((bk & 0xC0) != 0x80) {
            ++i;
            return U'?';
        }
        cp = (cp << 6) | (bk & 0x3F);
    }
    i += len;
    return cp;
}

int cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp); // the code page equals Latin-1 there
    // Only code points outside ASCII and outside the Latin-1 upper half reach the table. Code
    // points the table lacks give -1.
    const auto& table = reverseTable();
    const auto it = table.find(cp);
    return it == table.end() ? -1 : it->second;
}

std::string cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    appendCp1252AsUtf8(out, cp1252);
    return out;
}

void appendCp1252AsUtf8(std::string& out, std::string_view cp1252) {
    // Reserves a quarter more than the input size as a guess for multi-byte expansion; append
    // grows the string further if that is not enough.
    out.reserve(out.size() + cp1252.size() + cp1252.size() / 4);
    // Runs of ASCII, the same in both, are taken whole.
    std::size_t lauf = 0;
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp1252[i]);
        if (b < 0x80) continue;
        // Copies the pending ASCII run [lauf, i) before the high byte. For example, with "Bär",
        // "B" is copied, 0xE4 becomes C3 A4, lauf becomes 2, and the final append adds "r".
        out.append(cp1252.substr(lauf, i - lauf));
        appendUtf8(out, codePoint(b));
        lauf = i + 1;
    }
    // Appends the tail after the last high byte, or the whole input when there was none.
    out.append(cp1252.substr(lauf));
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            // A run of ASCII stays as it is.
            std::size_t end = i + 1;
            while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80)
                ++end;
            out.append(utf8, i, end - i);
            i = end;
            continue;
        }
        // nextUtf8 always advances i by at least one byte, so the loop ends even on malformed
        // input.
        const int b = cp1252Byte(nextUtf8(utf8, i));
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

unsigned char upperByte(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    // Lower-case Latin-1 letters sit exactly 0x20 above their capitals, with 0xF7 (a sign, not a
    // letter) left out. For example, 0xE4 gives 0xC4. 0xDF lies below the range and stays as it
    // is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A:
        return 0x8A; // š
    case 0x9C:
        return 0x8C; // œ
    case 0x9E:
        return 0x8E; // ž
    case 0xFF:
        return 0x9F; // ÿ
    default:
        return c;
    }
}

unsigned char lowerByte(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    // This mirrors upperByte: 0xC0..0xDE move up by 0x20, except the sign at 0xD7. For example,
    // 0xDE gives 0xFE.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

// Built once, so toUpper does one index per byte instead of running the branches. toLower calls
// lowerByte directly.
const std::array<unsigned char, 256>& upperTable() {
    static const std::array<unsigned char, 256> tabelle = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] = upperByte(static_cast<unsigned char>(b));
        return t;
    }();
    return tabelle;
}

std::string toUpper(std::string_view s) {
    std::string out(s);
    const auto& gross = upperTable();
    for (char& c : out)
        c = static_cast<char>(gross[static_cast<unsigned char>(c)]);
    return out;
}

std::string toLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(lowerByte(static_cast<unsigned char>(c)));
    return out;
}

namespace {

// Index of the first byte that is not a blank, or size when there is none.
std::size_t firstNonBlank(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i;
}

// One past the last byte that is not a blank, or 0. Long runs of padding are skipped a block
// at a time: stored fields are padded with blanks to widths of up to 31458.
std::size_t endNonBlank(std::string_view s) {
    static const std::string kBlanks(256, ' ');
    // Works in three steps: 256-byte blocks, then 8-byte words, then single bytes. For example,
    // "ab" followed by 300 blanks (size 302) drops one block to 46, four words to 14, then 6,
    // stops at 6 because fewer than 8 bytes remain, and finishes at 2 byte by byte.
    std::size_t end = s.size();
    while (end >= kBlanks.size() &&
           std::memcmp(s.data() + end - kBlanks.size(), kBlanks.data(), kBlanks.size()) == 0)
        end -= kBlanks.size();
    constexpr std::uint64_t kWord = 0x2020202020202020ULL;
    while (end >= 8) {
        std::uint64_t word;
        // memcpy reads the 8 bytes without needing any alignment of the position.
        std::memcpy(&word, s.data() + end - 8, 8);
        if (word != kWord) break;
        end -= 8;
    }
    while (end > 0 && s[end - 1] == ' ')
        --end;
    return end;
}

} // namespace

std::string trimLeadingBlanks(std::string_view s) {
    return std::string(s.substr(firstNonBlank(s)));
}

std::string trimTrailingBlanks(std::string_view s) {
    return std::string(s.substr(0, endNonBlank(s)));
}

std::string_view trimBlanksView(std::string_view s) {
    const std::size_t end = endNonBlank(s);
    // begin is searched only within [0, end). An all-blank string therefore gives end 0 and begin
    // 0, which yields an empty view.
    const std::size_t begin = firstNonBlank(s.substr(0, end));
    return s.substr(begin, end - begin);
}

std::string trimBlanks(std::string_view s) {
    return std::string(trimBlanksView(s));
}

std::int32_t naechsteFundstelle(std::string_view text, std::string_view begriff,
                                std::int32_t& suchPosition) {
    // Positions count from 1. position-1 may equal text.size(), and find from there returns npos
    // unless begriff is empty.
    const auto ab = [&](std::int32_t position) -> std::int32_t {
        if (position < 1 || static_cast<std::size_t>(position - 1) > text.size()) return 0;
        const std::size_t p = text.find(begriff, static_cast<std::size_t>(position - 1));
        return p == std::string_view::npos ? 0 : static_cast<std::int32_t>(p) + 1;
    };
    std::int32_t fund = ab(suchPosition);
    // Wraps to the top. For example, with text "ABAB" and begriff "AB", successive calls give 1,
    // then 3, then 1 again, while suchPosition runs 3, 5, 3.
    if (fund == 0) fund = ab(1);
    suchPosition = fund == 0 ? 1 : fund + static_cast<std::int32_t>(begriff.size());
    return fund;
}

std::string padRight(std::string_view s, std::size_t width) {
    // Width 0 gives an empty string. A longer s is cut at width, never padded.
    std::string out(s.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string toCrLf(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 16);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // A CR LF pair is copied once, and a lone CR or LF also becomes CR LF. For example,
        // "a\rb\n" becomes "a\r\nb\r\n".
        if (c == '\r') {
            out += CRLF;
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += CRLF;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace velorin::store

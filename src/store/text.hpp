// Text kit for stored text: Windows-1252 bytes held in std::string, one byte per character.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velorin::store {

// Windows-1252 bytes to UTF-8. Every byte maps to one code point; the five bytes that
// Windows-1252 leaves undefined map to the C1 control of the same value so they round-trip.
std::string cp1252ToUtf8(std::string_view cp1252);
// The same, put behind out.
void appendCp1252AsUtf8(std::string& out, std::string_view cp1252);

// UTF-8 to Windows-1252. Characters the code page cannot hold become '?'; malformed UTF-8
// sequences become '?' as well.
std::string utf8ToCp1252(std::string_view utf8);

// One code point as UTF-8, up to four bytes.
void appendUtf8(std::string& out, char32_t cp);

// Decodes the UTF-8 sequence at i and moves i past it; a malformed sequence gives '?' and
// moves one byte on.
char32_t nextUtf8(std::string_view utf8, std::size_t& i);

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int cp1252Byte(char32_t cp);

// Upper and lower case of one byte in the Western European code page. The length never
// changes: "ß" and "µ" have no one-byte capital and stay as they are.
unsigned char upperByte(unsigned char c);
unsigned char lowerByte(unsigned char c);
// upperByte of every byte, looked up by loops that upper-case many bytes.
const std::array<unsigned char, 256>& upperTable();
std::string toUpper(std::string_view s);
std::string toLower(std::string_view s);

// Trimming removes blanks (0x20) only, never tabs or line breaks.
std::string trimBlanks(std::string_view s);
std::string_view trimBlanksView(std::string_view s);
std::string trimLeadingBlanks(std::string_view s);
std::string trimTrailingBlanks(std::string_view s);

// One step of a term search that starts over at the top, as the text windows search: the
// position (from 1) of the next occurrence of begriff in text from suchPosition on, else of the
// first from the top; 0 when the text holds none. suchPosition moves behind the hit, or to 1
// when there is none.
std::int32_t naechsteFundstelle(std::string_view text, std::string_view begriff,
                                std::int32_t& suchPosition);

// Pads with blanks on the right to width, or cuts to width.
std::string padRight(std::string_view s, std::size_t width);

// Stored text keeps its line breaks as CR LF; text from an editor may bring lone LF or CR.
std::string toCrLf(std::string_view s);

inline constexpr std::string_view CRLF = "\r\n";

} // namespace velorin::store

/*
 * Checks the text helpers: conversion between the Windows code page and UTF-8 both ways, upper and
 * lower casing of single bytes, trimming and padding with blanks, and turning every line break
 * into CR LF.
 */
#include "store/text.hpp"

#include <gtest/gtest.h>

using namespace velorin::store;

TEST(Codec, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = cp1252ToUtf8(all);
    // Converting all 256 bytes to UTF-8 and back gives them unchanged.
    EXPECT_EQ(utf8ToCp1252(utf8), all);
}

TEST(Codec, MapsTheWindowsCharacters) {
    EXPECT_EQ(cp1252ToUtf8("\x80"), "€");
    EXPECT_EQ(cp1252ToUtf8("Entz\xfcndung \xdf \xb5"), "Entzündung ß µ");
    EXPECT_EQ(cp1252ToUtf8("\x9f\x8a\x93\x94"), "Ÿ\u0160\u201C\u201D");
    EXPECT_EQ(utf8ToCp1252("Äpfel „süß“ – 5 €"), "\xc4pfel \x84s\xfc\xdf\x93 \x96 5 \x80");
}

TEST(Codec, UnstorableCharactersBecomeQuestionMarks) {
    // Each character the code page cannot hold becomes one '?', however many UTF-8 bytes it has.
    EXPECT_EQ(utf8ToCp1252("a\u4e2d\U0001F600b"), "a??b");
    // A stray byte and a cut-off sequence each give one '?'.
    EXPECT_EQ(utf8ToCp1252(std::string("a\xff\xc3")), "a??");
}

TEST(Case, UpperCasingKeepsTheLength) {
    EXPECT_EQ(toUpper("\xe4\xf6\xfc\xdf\xb5\xff\x9a\x9c\x9e\xf7 abc"),
              "\xc4\xd6\xdc\xdf\xb5\x9f\x8a\x8c\x8e\xf7 ABC");
    EXPECT_EQ(toLower("\xc4\xd6\xdc\xdf\x9f\x8a\xd7 ABC"), "\xe4\xf6\xfc\xdf\xff\x9a\xd7 abc");
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        const unsigned char up = upperByte(c);
        if (up != c) {
            // Each byte that upper-casing changes lowers back to itself.
            EXPECT_EQ(lowerByte(up), c) << b;
        }
    }
}

TEST(Trim, OnlyBlanksAreTrimmed) {
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    // Only spaces are trimmed; tabs and line breaks stay.
    EXPECT_EQ(trimBlanks("\tx\r\n "), "\tx\r\n");
    EXPECT_EQ(trimBlanks("    "), "");
    EXPECT_EQ(trimLeadingBlanks("  a "), "a ");
    EXPECT_EQ(trimTrailingBlanks("  a "), "  a");
    EXPECT_EQ(padRight("ab", 4), "ab  ");
    // padRight also cuts longer text to the width.
    EXPECT_EQ(padRight("abcdef", 4), "abcd");
}

TEST(LineBreaks, StoredAsCrLf) {
    EXPECT_EQ(toCrLf("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
    // An existing CR LF stays as it is and is not doubled.
    EXPECT_EQ(toCrLf("\r\n\r\n"), "\r\n\r\n");
}

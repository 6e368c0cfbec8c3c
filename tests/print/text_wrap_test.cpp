#include "print/text_wrap.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using velorin::print::umbrechen;
using Lines = std::vector<std::string>;

namespace {

// count words of one letter, separated by single blanks.
std::string letters(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += i == 0 ? "a" : " a";
    return text;
}

// Words of nine letters and a blank, then a last word, count characters in all.
std::string paragraph(std::size_t count) {
    std::string text;
    while (text.size() + 10 < count)
        text += "xxxxxxxxx ";
    return text + std::string(count - text.size(), 'z');
}

} // namespace

class WrapRule : public ::testing::TestWithParam<std::size_t> {};

TEST_P(WrapRule, CutsAtBlanksAndLineFeedsByTheWidth) {
    const std::size_t w = GetParam();

    // W + 1 characters of one-letter words: W characters (the last a blank), then the rest.
    const int words = static_cast<int>(w / 2 + 1);
    EXPECT_EQ(umbrechen(letters(words), w), (Lines{letters(words - 1) + " \r\n", "a\r\n"}));

    // Before a line feed W + 1 visible characters and the carriage return still fit; W + 2 are
    // cut at the last blank.
    const std::string fits = paragraph(w + 1) + "\r\n";
    EXPECT_EQ(umbrechen(fits, w), Lines{fits});
    const std::string over = paragraph(w + 2);
    const std::size_t cut = over.rfind(' ') + 1;
    EXPECT_EQ(umbrechen(over + "\r\n", w),
              (Lines{over.substr(0, cut) + "\r\n", over.substr(cut) + "\r\n"}));

    // A word longer than the width goes on in the next line, in pieces of the width.
    const std::string word(200, 'w');
    const Lines pieces = umbrechen("ab " + word + " cd", w);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0], "ab \r\n");
    std::string joined;
    for (std::size_t i = 1; i < pieces.size(); ++i)
        joined += pieces[i].substr(0, pieces[i].size() - 2);
    EXPECT_EQ(joined, word + " cd");
    EXPECT_EQ(pieces[1].size(), w + 2);
    EXPECT_EQ(pieces[2].size(), w + 2);
}

INSTANTIATE_TEST_SUITE_P(Widths, WrapRule, ::testing::Values(92, 80));

TEST(WrapRuleTable, ParagraphsEdgesAndTheLineLimit) {
    // An 85-character paragraph: two lines at the disease width, one at the library width.
    const std::string text = paragraph(85) + "\r\n";
    EXPECT_EQ(umbrechen(text, 80), (Lines{text.substr(0, 80) + "\r\n", text.substr(80)}));
    EXPECT_EQ(umbrechen(text, 92), Lines{text});

    EXPECT_EQ(umbrechen("", 92), Lines{});
    EXPECT_EQ(umbrechen("x", 92), Lines{"x\r\n"});
    EXPECT_EQ(umbrechen("\r\n", 92), Lines{"\r\n"});
    // No empty line after the last line break; a carriage return alone is a character.
    EXPECT_EQ(umbrechen("eins\r\n\r\nzwei\r\n", 92), (Lines{"eins\r\n", "\r\n", "zwei\r\n"}));
    EXPECT_EQ(umbrechen("a\rb\nc", 92), (Lines{"a\rb\n\r\n", "c\r\n"}));

    std::string many;
    for (int i = 1; i <= 1001; ++i)
        many += "Zeile " + std::to_string(i) + "\r\n";
    const Lines cut = umbrechen(many, 92);
    ASSERT_EQ(cut.size(), 1000u);
    EXPECT_EQ(cut.back(), "Zeile 1000\r\n");
    EXPECT_EQ(umbrechen(many, 92, 3).size(), 3u);
}

// The text printer's widths: cuts after a blank, blanks that stay at the start of the next
// line, paragraphs of W + 1 visible characters, the line limit and words longer than W.
TEST(WrapRuleTable, TextPrinterCases) {
    std::string zwanzig;
    for (int i = 0; i < 20; ++i)
        zwanzig += i == 0 ? "abcd" : " abcd";
    ASSERT_EQ(zwanzig.size(), 99u);
    const Lines zwei = umbrechen(zwanzig, 75);
    ASSERT_EQ(zwei.size(), 2u);
    EXPECT_EQ(zwei[0], zwanzig.substr(0, 75) + "\r\n");
    EXPECT_EQ(zwei[0][74], ' ');
    EXPECT_EQ(zwei[1], zwanzig.substr(75) + "\r\n");
    EXPECT_EQ(zwei[1].size(), 24u + 2);

    const std::string x75(75, 'x');
    EXPECT_EQ(umbrechen(x75 + " y", 75), (Lines{x75 + " \r\n", "y\r\n"}));
    EXPECT_EQ(umbrechen("abcde  fg", 5), (Lines{"abcde \r\n", " fg\r\n"}));
    EXPECT_EQ(umbrechen("ab cde\r\n", 5), Lines{"ab cde\r\n"});
    EXPECT_EQ(umbrechen("abc defg\r\n", 5), (Lines{"abc \r\n", "defg\r\n"}));
    EXPECT_EQ(umbrechen("aa bb cc dd", 5, 1), Lines{"aa bb \r\n"});

    const std::string lang = std::string(5, 'a') + std::string(5, 'b') + "ccc"; // 2W + 3
    EXPECT_EQ(umbrechen(lang, 5), (Lines{"aaaaa\r\n", "bbbbb\r\n", "ccc\r\n"}));

    // The caller hears of every line formed, and of nothing else.
    int gemeldet = 0;
    EXPECT_EQ(umbrechen(zwanzig + "\r\n" + lang, 75, 3000, [&] { ++gemeldet; }).size(), 3u);
    EXPECT_EQ(gemeldet, 3);
}

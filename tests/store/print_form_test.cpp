/*
 * Checks the text form of numbers and the comma-separated item lines built from them. Numbers take
 * a sign place (a blank when not negative) and a trailing blank. A leading zero before the point
 * is dropped, and 1e8 switches to exponent form. ItemLineWriter joins its items with commas and
 * ends the line with CR LF. ItemReader takes the items back in order and stops for good at the
 * first one it cannot read.
 */
#include "store/print_form.hpp"

#include <gtest/gtest.h>

using namespace velorin::store;

TEST(PrintForm, Numbers) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{7.5f, " 7.5 "},     {0.5f, " .5 "}, {-0.5f, "-.5 "},
                 {-2.0f, "-2 "},      {0.0f, " 0 "},  {10.0f, " 10 "},
                 {12.25f, " 12.25 "}, {0.1f, " .1 "}, {1234567.0f, " 1234567 "},
                 {1e8f, " 1E+08 "}};
    for (const auto& c : cases)
        EXPECT_EQ(printSingle(c.value), c.text) << c.value;
    EXPECT_EQ(printInteger(0), " 0 ");
    EXPECT_EQ(printInteger(1), " 1 ");
    EXPECT_EQ(printInteger(-1), "-1 ");
}

TEST(PrintForm, LineJoinsItemsAndEndsWithCrLf) {
    ItemLineWriter w;
    w.integer(1LL).integer(0LL).integer(0LL);
    EXPECT_EQ(w.line(), " 1 , 0 , 0 \r\n");
    ItemLineWriter t;
    // empty(2) adds two empty items, which shows as the two commas after the text.
    t.integer(1LL).text("Titel mit Blanks").empty(2);
    EXPECT_EQ(t.line(), " 1 ,Titel mit Blanks,,\r\n");
}

TEST(ItemReader, ReadsNumbersAndTextsInOrder) {
    ItemReader r(" 7.5 , .5 ,-2 ,05.03.12,, 1 ,07.03.12  ,\r\n");
    float a = 0, b = 0;
    std::int16_t c = 0, e = 0;
    std::string d = "x", empty = "x", blanks = "x";
    EXPECT_TRUE(r.readSingle(a) && r.readSingle(b) && r.readInt16(c) && r.readText(d) &&
                r.readText(empty) && r.readInt16(e) && r.readText(blanks));
    EXPECT_FLOAT_EQ(a, 7.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(c, -2);
    EXPECT_EQ(d, "05.03.12");
    EXPECT_EQ(empty, "");
    EXPECT_EQ(e, 1);
    // A text keeps the blanks behind it, so that it is written back as it was read.
    EXPECT_EQ(blanks, "07.03.12  ");
}

TEST(ItemReader, StopsAtTheFirstBadItemAndStaysStopped) {
    ItemReader r(" 1 ,abc, 3 ");
    std::int16_t a = 0, b = 9, c = 9;
    EXPECT_TRUE(r.readInt16(a));
    // "abc" is no number, so the read fails and b stays 9.
    EXPECT_FALSE(r.readInt16(b));
    // " 3 " would read, but the reader stays stopped after a failure.
    EXPECT_FALSE(r.readInt16(c));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(c, 9);

    ItemReader shortFile(" 1 \r\n");
    EXPECT_TRUE(shortFile.readInt16(a));
    // Only one item is present, so a second read fails.
    EXPECT_FALSE(shortFile.readInt16(b));

    ItemReader overflow(" 40000 ");
    // 40000 is above the int16 limit of 32767; the read fails and leaves b untouched.
    EXPECT_FALSE(overflow.readInt16(b));
    EXPECT_EQ(b, 9);
}

TEST(ItemReader, RoundTripsWhatTheWriterWrites) {
    ItemLineWriter w;
    // 32767, the largest int16, is included to show the top of the range survives the round trip.
    w.integer(-1LL).single(2.25f).text("07.03.12").integer(32767LL);
    ItemReader r(w.line());
    std::int16_t a = 0, d = 0;
    float b = 0;
    std::string c;
    ASSERT_TRUE(r.readInt16(a) && r.readSingle(b) && r.readText(c) && r.readInt16(d));
    EXPECT_EQ(a, -1);
    EXPECT_FLOAT_EQ(b, 2.25f);
    EXPECT_EQ(c, "07.03.12");
    EXPECT_EQ(d, 32767);
}

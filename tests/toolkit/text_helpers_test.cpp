/*
 * Checks the small text helpers on fixed inputs: splitting at a delimiter, ordinal and Roman
 * numbers, centuries and padding. The tests share no state. Three of them loop over a table whose
 * rows hold the input and the expected result, and they pass a text or the input to the assertion
 * so that a failure names its row.
 */
#include "toolkit/text_helpers.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(TextField, CutsAtEveryDelimiter) {
    const struct {
        std::u16string_view text;
        int index;
        std::u16string_view expected;
        const char* why;
    } cases[] = {
        {u"d/m/y", 1, u"d", "first field"},
        {u"d/m/y", 2, u"m", "middle field"},
        {u"d/m/y", 3, u"y", "last field runs to the end"},
        {u"d/m/y", 0, u"", "index below 1 never matches"},
        {u"d/m/y", 4, u"", "no such field"},
        {u"dmy", 1, u"dmy", "no delimiter: the whole text"},
        {u"d//y", 2, u"", "two delimiters enclose an empty field"},
        {u"d//y", 3, u"y", "the field after the empty one"},
        {u"d/m/", 3, u"", "a trailing delimiter leaves an empty last field"},
        {u"", 1, u"", "empty text has one empty field"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextField(c.text, u'/', c.index), c.expected) << c.why;
}

TEST(OrdinalText, WritesEnglishSuffixes) {
    // The last two digits decide before the last one: 21 ends in 1 and takes st, but 11 and 111
    // take th. The negative rows take th as well, -22 where 22 takes nd.
    const struct {
        std::int64_t n;
        std::u16string_view expected;
    } cases[] = {
        {0, u"0th"},     {1, u"1st"},     {2, u"2nd"},     {3, u"3rd"},     {4, u"4th"},     {11, u"11th"},
        {12, u"12th"},   {13, u"13th"},   {20, u"20th"},   {21, u"21st"},   {22, u"22nd"},   {23, u"23rd"},
        {24, u"24th"},   {31, u"31st"},   {32, u"32nd"},   {41, u"41st"},   {93, u"93rd"},   {100, u"100th"},
        {101, u"101st"}, {111, u"111th"}, {112, u"112th"}, {113, u"113th"}, {-1, u"-1th"},   {-22, u"-22th"},
    };
    for (const auto& c : cases) EXPECT_EQ(OrdinalText(c.n), c.expected) << c.n;
}

TEST(RomanNumeral, WritesThousandsAsRepeatedM) {
    EXPECT_EQ(RomanNumeral(1629), u"MDCXXIX");
    EXPECT_EQ(RomanNumeral(1994), u"MCMXCIV");
    EXPECT_EQ(RomanNumeral(2013), u"MMXIII");
    // Nine Ms make 9000, then CM, XC and IX add 900, 90 and 9.
    EXPECT_EQ(RomanNumeral(9999), u"MMMMMMMMMCMXCIX");
    EXPECT_EQ(RomanNumeral(4), u"IV");
    // Zero and negative numbers have no numeral and give an empty text.
    EXPECT_EQ(RomanNumeral(0), u"");
    EXPECT_EQ(RomanNumeral(-5), u"");
}

TEST(CenturyOf, RoundsUpAFraction) {
    const struct {
        int year;
        int century;
    } cases[] = {{1900, 19}, {1901, 20}, {2000, 20}, {2013, 21}, {1, 1}, {0, 0}, {9999, 100}, {1629, 17}};
    // Dividing by 100.0 keeps the fraction: 1901 gives 19.01 and rounds up to 20, where integer
    // division would give 19.
    for (const auto& c : cases) EXPECT_EQ(CenturyOf(c.year / 100.0), c.century) << c.year;
    EXPECT_EQ(CenturyOf(20.13), 21);
    EXPECT_EQ(CenturyOf(0.01), 1);
}

TEST(PadLeft, FillsToTheWidthInCodeUnits) {
    EXPECT_EQ(PadLeft(u"5", 2, u'0'), u"05");
    EXPECT_EQ(PadLeft(u"12", 2, u'0'), u"12");
    EXPECT_EQ(PadLeft(u"123", 2, u'0'), u"123");
    EXPECT_EQ(PadLeft(u"", 2, u'0'), u"00");
    EXPECT_EQ(PadLeft(u"\xD83D\xDE00", 3, u'0'), u"0\xD83D\xDE00");  // a surrogate pair is two units
}

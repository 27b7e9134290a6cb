/*
 * Checks how numbers become text in three forms: general, with a fixed count of decimals, and the
 * same with grouped integer digits. The tables run under default format settings and cover
 * rounding, the switch to exponent notation and the sign of values that round to zero. The closing
 * tests change or remove the separators, which the formatting functions take from the settings
 * passed with each call.
 */
#include "datetime/number_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "datetime/errors.h"
#include "datetime/utf8.h"

using namespace quillory;

namespace {

const TFormatSettings kEnglish{};

// Lets the tables hold plain narrow strings and makes a mismatch readable in the test output.
std::string utf8(const std::u16string& text) { return ToUtf8(text); }

}  // namespace

TEST(FloatText, GeneralForm) {
    // The notation is chosen after rounding to fifteen digits: 999999999999999.9 becomes a 1 with
    // fifteen zeros, which is too long for the plain form and turns into 1E15. The row
    // 0.5815506602453695 fixes a rounding in two steps; rounding straight to fifteen digits would
    // end in 369 instead of 37.
    const struct {
        double value;
        const char* text;
        const char* why;
    } cases[] = {
        {2456650.5, "2456650.5", "a Julian date"},
        {1.0 / 3.0, "0.333333333333333", "fifteen significant digits"},
        {0.0, "0", "zero"},
        {-0.0, "0", "negative zero has no sign"},
        {-0.5, "-0.5", "negative fraction"},
        {100.0, "100", "trailing zeros of the integer part are filled"},
        {0.1 + 0.2, "0.3", "the binary noise is rounded off"},
        {0.0001, "0.0001", "smallest plain notation"},
        {0.00012345, "0.00012345", "plain notation with leading zeros"},
        {0.00001, "1E-5", "below 0.0001 the exponent notation"},
        {0.000012345, "1.2345E-5", "exponent notation with more digits"},
        {999999999999999.0, "999999999999999", "fifteen integer digits stay plain"},
        {1e15, "1E15", "sixteen integer digits use the exponent notation"},
        {999999999999999.9, "1E15", "all nines carry into a single 1"},
        {123456789012345678.0, "1.23456789012346E17", "rounded to fifteen digits, no plus sign"},
        {-1.5e300, "-1.5E300", "large exponent"},
        {-1e-300, "-1E-300", "negative exponent"},
        {5e-324, "4.94065645841247E-324", "smallest subnormal"},
        {0.5815506602453695, "0.58155066024537",
         "exactly ...36949953: eighteen digits make it ...369500, which then rounds up"},
        {2.5, "2.5", "a half is kept"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8(FloatText(kEnglish, c.value)), c.text) << c.why;
}

TEST(FloatText, NonFiniteValues) {
    EXPECT_EQ(FloatText(kEnglish, std::numeric_limits<double>::infinity()), u"INF");
    EXPECT_EQ(FloatText(kEnglish, -std::numeric_limits<double>::infinity()), u"-INF");
    EXPECT_EQ(FloatText(kEnglish, std::numeric_limits<double>::quiet_NaN()), u"NAN");
}

TEST(FixedText, FixedDecimals) {
    // Two limits apply together, the requested decimals and ten significant digits. 1234567890.12
    // uses up all ten before the point, so its decimals are filled with zeros. The eleven-digit
    // limit is tested after rounding, which is why 9999999999.5 becomes 1E10. A minus sign is
    // written only if a non-zero digit remains, so -0.004 loses it and -0.005 keeps it.
    const struct {
        double value;
        int decimals;
        const char* text;
        const char* why;
    } cases[] = {
        {0.5, 0, "1", "half away from zero"},
        {-2.5, 0, "-3", "half away from zero, negative"},
        {1.5, 0, "2", "half away from zero, not to even"},
        {1387756800, 0, "1387756800", "ten integer digits stay plain"},
        {315537811200, 0, "3.155378112E11", "eleven integer digits: exponent notation"},
        {315537811200, 2, "3.155378112E11", "exponent already two digits"},
        {315537811200, 4, "3.155378112E0011", "exponent filled to the decimals count"},
        {315537811200, 5, "3.155378112E11", "above four decimals the exponent is not filled"},
        {9999999999.5, 0, "1E10", "rounding carries into an eleventh digit"},
        {9999999999.4, 0, "9999999999", "no carry"},
        {123.456, 2, "123.46", "rounded at the last decimal"},
        {0.045, 2, "0.04", "0.045 is 0.04499999... in binary"},
        {0.005, 2, "0.01", "a single retained digit rounds up to 10^E"},
        {-0.004, 2, "0.00", "rounded to zero: no sign"},
        {-0.005, 2, "-0.01", "rounded away from zero keeps its sign"},
        {1e-20, 2, "0.00", "far below the last decimal"},
        {12.5, 4, "12.5000", "zero filled decimals"},
        {1234567.891, 4, "1234567.8910", "ten significant digits, then filled"},
        {1234567890.12, 2, "1234567890.00", "ten integer digits leave none for decimals"},
        {0.000123, 5, "0.00012", "leading decimal zeros"},
        {1.5, 20, "1.500000000000000000", "decimals above 18 count as 18"},
        {-1, -3, "-1", "a negative decimals count writes none"},
        {0, 3, "0.000", "zero"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8(FixedText(kEnglish, c.value, c.decimals)), c.text) << c.why;
}

TEST(GroupedText, GroupsTheIntegerDigits) {
    // Grouping works on the rounded digits, counted in threes from the decimal point to the left.
    // 999.5 first becomes 1000 and therefore gains a separator; decimals are left ungrouped.
    const struct {
        double value;
        int decimals;
        const char* text;
        const char* why;
    } cases[] = {
        {1234567, 0, "1,234,567", "three groups"},
        {12.5, 4, "12.5000", "no group below a thousand"},
        {0.25, 0, "0", "rounds to zero"},
        {999, 0, "999", "one full group"},
        {999.5, 0, "1,000", "rounding carries into a new group"},
        {123456, 0, "123,456", "two full groups"},
        {-1234.5, 1, "-1,234.5", "sign before the first group"},
        {1234567.891, 4, "1,234,567.8910", "ten significant digits, then filled"},
        {1234567890.12, 2, "1,234,567,890.00", "ten integer digits"},
        {315537811200, 0, "3.155378112E11", "exponent notation is never grouped"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8(GroupedText(kEnglish, c.value, c.decimals)), c.text) << c.why;
}

TEST(NumberText, AbsentSeparatorsWriteNothing) {
    // u'\0' means that nothing is written in that place, not even a null character. The digits
    // then close up: 1234567.5 with one decimal becomes 12345675.
    TFormatSettings none;
    none.DecimalSeparator = u'\0';
    none.ThousandSeparator = u'\0';
    EXPECT_EQ(GroupedText(none, 1234567.5, 1), u"12345675");
    EXPECT_EQ(FixedText(none, 12.5, 2), u"1250");
    EXPECT_EQ(FloatText(none, 0.5), u"05");
    // The exponent form uses the decimal separator as well, so 1.5E20 loses its point while the E
    // and the exponent stay.
    EXPECT_EQ(FloatText(none, 1.5e20), u"15E20");
}

TEST(NumberText, OtherSeparators) {
    TFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    // Point and comma swap their roles here, which would expose either one being hard-coded.
    EXPECT_EQ(GroupedText(german, 1234567.5, 2), u"1.234.567,50");
    EXPECT_EQ(FixedText(german, 1234567.5, 2), u"1234567,50");
    EXPECT_EQ(FloatText(german, -0.25), u"-0,25");
    // A narrow no-break space takes three bytes in UTF-8 but one UTF-16 unit, so it fits a single
    // separator field.
    german.ThousandSeparator = u'\u202F';
    EXPECT_EQ(GroupedText(german, 1234, 0), u"1\u202F234");
}


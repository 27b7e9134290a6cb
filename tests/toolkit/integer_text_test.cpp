/*
 * Tests IntegerValue, which turns a text into a signed 32-bit number or raises a ConversionError
 * that quotes the text. A text may have leading blanks, one sign and a $ or 0x prefix for
 * hexadecimal, in that order, and then needs at least one digit with nothing after it.
 */
#include "toolkit/integer_text.h"

#include <gtest/gtest.h>

#include "datetime/errors.h"
#include "datetime/utf8.h"

using namespace quillory;

TEST(IntegerValue, ReadsDecimalAndHexadecimal) {
    const struct {
        std::u16string_view text;
        // The sign works with hexadecimal too: -$10 is -(1 * 16) = -16. The smallest value is
        // written as -2147483647 - 1, because 2147483648 alone does not fit a 32-bit int.
        std::int32_t value;
        const char* why;
    } cases[] = {
        {u"2013", 2013, "plain digits"},
        {u"0", 0, "zero"},
        {u"007", 7, "leading zeros"},
        {u"   42", 42, "leading blanks"},
        {u"+7", 7, "plus sign"},
        {u"-15", -15, "minus sign"},
        {u"  -15", -15, "blanks before the sign"},
        {u"2147483647", 2147483647, "the largest"},
        {u"-2147483648", -2147483647 - 1, "the smallest"},
        {u"$FF", 255, "dollar hexadecimal"},
        {u"$ff", 255, "small hex digits"},
        {u"0x1f", 31, "0x hexadecimal"},
        {u"0X10", 16, "0X hexadecimal"},
        {u"-$10", -16, "signed hexadecimal"},
        {u"$7FFFFFFF", 2147483647, "the largest in hexadecimal"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntegerValue(c.text), c.value) << c.why;
}

TEST(IntegerValue, RefusesEverythingElseWithTheText) {
    const struct {
        std::u16string_view text;
        // The doubled single quotes are part of the message. Hexadecimal does not wrap into
        // negative numbers: $FFFFFFFF is 4294967295, above 2147483647, so it is refused and not
        // read as -1.
        const char* message;
        const char* why;
    } cases[] = {
        {u"", "'''' is not a valid integer value", "empty"},
        {u"   ", "''   '' is not a valid integer value", "blanks only"},
        {u"12a", "''12a'' is not a valid integer value", "a letter after the digits"},
        {u"1 ", "''1 '' is not a valid integer value", "a trailing blank"},
        {u"1.5", "''1.5'' is not a valid integer value", "a decimal separator"},
        {u"--1", "''--1'' is not a valid integer value", "two signs"},
        {u"+", "''+'' is not a valid integer value", "a sign alone"},
        {u"$", "''$'' is not a valid integer value", "a hex prefix alone"},
        {u"0x", "''0x'' is not a valid integer value", "a hex prefix alone"},
        {u"$G", "''$G'' is not a valid integer value", "no hex digit"},
        {u"x10", "''x10'' is not a valid integer value", "x without the 0"},
        {u"2147483648", "''2147483648'' is not a valid integer value", "above 32 bits"},
        {u"-2147483649", "''-2147483649'' is not a valid integer value", "below 32 bits"},
        {u"99999999999999999999999", "''99999999999999999999999'' is not a valid integer value", "far above"},
        {u"$FFFFFFFF", "''$FFFFFFFF'' is not a valid integer value", "hexadecimal above 32 bits"},
        {u"\uFF11\uFF12", "''\xEF\xBC\x91\xEF\xBC\x92'' is not a valid integer value", "fullwidth digits"},
    };
    for (const auto& c : cases) {
        // Stays as it is when nothing is raised, so a text read by mistake fails the comparison
        // below. An exception that is no ConversionError is not caught here and ends the test
        // before the remaining rows.
        std::string message = "<no error>";
        try {
            IntegerValue(c.text);
        } catch (const ConversionError& e) {
            message = ToUtf8(e.message());
        }
        EXPECT_EQ(message, c.message) << c.why;
    }
}

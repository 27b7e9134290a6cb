/*
 * Runs ParseShortDate over tables of texts, each paired with the date it must give or with a
 * failure. The fixture fixes the clock at 15 June 2013, because a missing year and a one- or
 * two-digit year are filled in from the current year. Record makes the settings a test varies, the
 * pattern and the separator, and Expect parses the rows with them. A test that needs another year
 * replaces the clock source itself, and TearDown takes either one away.
 */
#include "datetime/short_date.h"

#include <gtest/gtest.h>

#include <vector>

#include "datetime/clock.h"
#include "datetime/errors.h"
#include "datetime/utf8.h"
#include "tests/datetime/datetime_test_support.h"

using namespace quillory;

namespace {

using tests::English;

}  // namespace

namespace {

struct ParseShortDateTest : ::testing::Test {
    void SetUp() override {
        SetClockSource([] { return LocalClockReading{2013, 6, 15, 10, 30, 0, 0}; });
    }
    void TearDown() override { SetClockSource(nullptr); }

    // Pattern and separator are set independently: with "dd/mm/yyyy" and '.', the text
    // "25.12.2013" reads and "25/12/2013" does not. The pattern gives the order of the numbers
    // only.
    static TFormatSettings Record(const char16_t* shortDate, char16_t separator) {
        TFormatSettings fs = English();
        fs.ShortDateFormat = shortDate;
        fs.DateSeparator = separator;
        return fs;
    }

    // Since 0 stands for a failure, a text that rightly reads as the DateTime 0 cannot be put in a
    // row.
    struct Case {
        std::u16string text;
        DateTime date;  // 0 for a failure
        const char* why;
    };

    static void Expect(const TFormatSettings& fs, const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            if (c.date != 0) {
                EXPECT_EQ(ParseShortDate(fs, c.text), c.date) << c.why << " (\"" << ToUtf8(c.text) << "\")";
                continue;
            }
            // The exception is caught by hand because its message is checked too. An exception of
            // another type leaves the function and fails the test.
            try {
                ParseShortDate(fs, c.text);
                ADD_FAILURE() << c.why << " (\"" << ToUtf8(c.text) << "\" was read)";
            } catch (const ConversionError& e) {
                // The message must carry the input unchanged, spaces included, between doubled
                // apostrophes.
                EXPECT_EQ(e.message(), u"''" + c.text + u"'' is not a valid date") << c.why;
            }
        }
    }
};

}  // namespace

// The window for short years starts 50 years before the clock's year: 2013 - 50 = 1963, so 63
// gives 1963 and 62 gives 2062. Three digits or more skip the window. The upper limit is on the
// value and not on the digit count, as "09999" reads and "10000" fails.
TEST_F(ParseShortDateTest, DayMonthYear) {
    Expect(Record(u"dd/mm/yyyy", u'.'), {
        {u"25.12.2013", ComposeDate(2013, 12, 25), "three numbers"},
        {u"25.12", ComposeDate(2013, 12, 25), "two numbers: the current year"},
        {u"  25 . 12 . 2013  ", ComposeDate(2013, 12, 25), "spaces around everything"},
        {u"25.12.2013.", ComposeDate(2013, 12, 25), "a trailing separator after the year"},
        {u"25.12.2013 . ", ComposeDate(2013, 12, 25), "spaces around the trailing separator"},
        {u"1.1.62", ComposeDate(2062, 1, 1), "two digits below the pivot 1963"},
        {u"1.1.63", ComposeDate(1963, 1, 1), "two digits at the pivot"},
        {u"1.1.5", ComposeDate(2005, 1, 1), "one digit"},
        {u"1.1.00", ComposeDate(2000, 1, 1), "two zeros"},
        {u"1.1.005", ComposeDate(5, 1, 1), "three digits are taken as they are"},
        {u"1.1.09999", ComposeDate(9999, 1, 1), "a leading zero before 9999"},
        {u"029.02.2012", ComposeDate(2012, 2, 29), "leading zero on the day"},
        {u"31.02.2013", 0, "no such day"},
        {u"29.2.2013", 0, "not a leap year"},
        {u"25.13.2013", 0, "no such month"},
        {u"0.1.2013", 0, "day zero"},
        {u"1.1.000", 0, "year zero"},
        {u"1.1.10000", 0, "a digit after 1000"},
        {u"25.12.2013x", 0, "trailing text"},
        {u"25.12.", 0, "a separator after the second number needs a third"},
        {u"25.12. ", 0, "also with a space"},
        {u"25.12.2013.1", 0, "a fourth number"},
        {u"25..12", 0, "a missing number"},
        {u"25", 0, "one number"},
        {u"", 0, "empty"},
        {u"25/12/2013", 0, "not the record's separator"},
        {u"\t25.12", 0, "only U+0020 is a space"},
        {u"-1.1.2013", 0, "no signs"},
        {u"25.12.2013 Wed", 0, "no words without a day name in the pattern"},
    });
}

TEST_F(ParseShortDateTest, MonthDayYear) {
    Expect(Record(u"m/d/yy", u'/'), {
        {u"12/25/2013", ComposeDate(2013, 12, 25), "month first"},
        {u"12/25", ComposeDate(2013, 12, 25), "two numbers: month and day"},
        {u"2/29/12", ComposeDate(2012, 2, 29), "two-digit leap year"},
        {u"2/29/13", 0, "not a leap year"},
        {u"25/12/2013", 0, "month 25"},
    });
    // With month 25 impossible, "12/25" reads only if the month is taken first.
    Expect(Record(u"'No' %", u'/'), {{u"12/25", ComposeDate(2013, 12, 25), "no field letter: month first"}});
}

// Two numbers never include the year, even when the pattern starts with it: "12-25" is 25 December
// and not the year 12.
TEST_F(ParseShortDateTest, YearMonthDay) {
    Expect(Record(u"yyyy-mm-dd", u'-'), {
        {u"2013-12-25", ComposeDate(2013, 12, 25), "year first"},
        {u"13-12-25", ComposeDate(2013, 12, 25), "a two-digit year first"},
        {u"12-25", ComposeDate(2013, 12, 25), "two numbers: month and day"},
        {u"2013-25-12", 0, "month 25"},
    });
}

// Text after the date is passed over only when the pattern has a day name, and only up to a word
// that begins like a time marker.
TEST_F(ParseShortDateTest, WordsAfterTheDateWithADayName) {
    Expect(Record(u"dd/mm/yyyy ddd", u'/'), {
        {u"25/12/2013 Wed", ComposeDate(2013, 12, 25), "a day name"},
        {u"25/12/2013 Wed  the 25th ", ComposeDate(2013, 12, 25), "several words"},
        {u"25/12 Wed", ComposeDate(2013, 12, 25), "after two numbers"},
        {u"25/12/2013 pm", 0, "a marker word stops the passing"},
        {u"25/12/2013 Wed AMx", 0, "a word beginning with a marker"},
    });
}

TEST_F(ParseShortDateTest, EraForms) {
    // The same "13" under a yyyy pattern becomes 2013; under ee it stays the year 13.
    Expect(Record(u"ee/mm/dd", u'/'), {{u"13/12/25", ComposeDate(13, 12, 25), "era years are not windowed"}});
    Expect(Record(u"ggg yyyy/mm/dd", u'/'), {
        {u"AD 2013/12/25", ComposeDate(2013, 12, 25), "the era name before the first number"},
        {u"ad2013/12/25", ComposeDate(2013, 12, 25), "in any case, spaces optional"},
        {u"BC 2013/12/25", 0, "an unknown era"},
    });
}

TEST_F(ParseShortDateTest, TheClocksYearAndCentury) {
    const TFormatSettings fs = Record(u"dd/mm/yyyy", u'.');
    EXPECT_EQ(ParseShortDate(fs, u"25.12"), ComposeDate(2013, 12, 25));
    // The settings stay the same while the clock moves, so the year must be asked for at each
    // parse. Here 2090 - 50 = 2040: 39 falls below it and moves on to 2139, 40 stays 2040.
    SetClockSource([] { return LocalClockReading{2090, 1, 1, 0, 0, 0, 0}; });
    EXPECT_EQ(ParseShortDate(fs, u"1.1.39"), ComposeDate(2139, 1, 1)) << "pivot 2040";
    EXPECT_EQ(ParseShortDate(fs, u"1.1.40"), ComposeDate(2040, 1, 1));
}

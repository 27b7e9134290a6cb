/*
 * Checks the functions that turn a day, month and year given as text into a date, and those that
 * list a year's Friday the 13ths, nth weekdays and last weekdays. Short wrappers pass the shared
 * record `current` to the functions under test, so a test either sets the locale with useLocale
 * first or relies on the default record that the fixture puts back before it runs. Lists are
 * compared as UTF-8 lines, failures by the text of the conversion error.
 */
#include "toolkit/date_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datetime/errors.h"
#include "datetime/format_settings.h"
#include "datetime/utf8.h"
#include "tests/datetime/datetime_test_support.h"

using namespace quillory;

namespace {

using tests::ConversionMessage;

// In UTF-8 the lines can be compared with plain string literals, and a failed expectation prints
// readable text.
std::vector<std::string> utf8(const std::vector<std::u16string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(ToUtf8(line));
    return out;
}

// The case's locale, both as the program's record and as the record read afresh from the locale.
TFormatSettings current;

// A locale with the given short date pattern (its separator already replaced by "/") and date
// separator.
void useLocale(std::u16string shortDateFormat, char16_t separator) {
    // The whole record is reset first, so in a loop over locales nothing but these two fields can
    // differ from the default.
    current = TFormatSettings{};
    current.ShortDateFormat = std::move(shortDateFormat);
    current.DateSeparator = separator;
}

// The lists with the case's locale for both records.
DateTime LocalDateFromParts(std::u16string_view day, std::u16string_view month, std::u16string_view year) {
    return quillory::LocalDateFromParts(current, current, day, month, year);
}
std::vector<std::u16string> FridayThe13thList(std::u16string_view pattern, std::u16string_view year) {
    return quillory::FridayThe13thList(current, current, pattern, year);
}
// The tests call this without naming a record: both namespaces are visible there, and the number
// of arguments chooses this wrapper over the function it calls.
std::vector<std::u16string> NthWeekdayList(std::u16string_view pattern, std::u16string_view year, int weekday, int n) {
    return quillory::NthWeekdayList(current, pattern, year, weekday, n);
}
std::vector<std::u16string> LastWeekdayList(std::u16string_view pattern, std::u16string_view year, int weekday) {
    return quillory::LastWeekdayList(current, pattern, year, weekday);
}

struct Locale {
    std::u16string shortDateFormat;
    char16_t separator;
    const char* name;
};

// In each pattern "/" only marks where the separator goes. Three of the four locales join with
// another character, so 25 December 2013 is 25.12.2013 under the first and 2013-25-12 under the
// last.
const Locale kLocales[] = {
    {u"dd/mm/yyyy", u'.', "day-month-year"},
    {u"M/d/yyyy", u'/', "month-day-year"},
    {u"yyyy/MM/dd", u'-', "year-month-day"},
    {u"yyyy/dd/mm", u'-', "year-day-month"},
};

class DateLists : public ::testing::Test {
protected:
    // The record is shared by all the tests, so a locale set by one would otherwise reach the
    // next; the tests that never call useLocale depend on this default.
    void SetUp() override { current = TFormatSettings{}; }
};

}  // namespace

TEST_F(DateLists, LocalDateFromPartsReadsEveryKnownOrder) {
    for (const Locale& locale : kLocales) {
        useLocale(locale.shortDateFormat, locale.separator);
        EXPECT_EQ(LocalDateFromParts(u"25", u"12", u"2013"), ComposeDate(2013, 12, 25)) << locale.name;
        EXPECT_EQ(LocalDateFromParts(u"13", u"1", u"2013"), ComposeDate(2013, 1, 13))
            << locale.name << ": a day above 12 in any order";
        // Both 1 and 2 are possible months, so a wrong order would not fail but quietly give 2
        // January.
        EXPECT_EQ(LocalDateFromParts(u"1", u"2", u"2013"), ComposeDate(2013, 2, 1))
            << locale.name << ": day and month not exchanged";
        EXPECT_EQ(LocalDateFromParts(u"25", u"12", u"99"), ComposeDate(99, 12, 25)) << locale.name << ": year 99";
        EXPECT_EQ(LocalDateFromParts(u"25", u"12", u"5"), ComposeDate(5, 12, 25)) << locale.name << ": year 5";
        EXPECT_EQ(LocalDateFromParts(u"25", u"12", u"100"), ComposeDate(100, 12, 25)) << locale.name;
    }
}

TEST_F(DateLists, LocalDateFromPartsGivesZeroForAnUnknownOrder) {
    const struct {
        std::u16string shortDateFormat;
        const char* why;
    } cases[] = {
        {u"dd/ mm/ yyyy", "fields beginning with a space"},
        {u"dd.mm.yyyy", "no \"/\" at all"},
        {u"mm/yyyy/dd", "an order nobody writes"},
        {u"", "an empty pattern"},
    };
    for (const auto& c : cases) {
        useLocale(c.shortDateFormat, u'.');
        // Zero is the date value of 30 December 1899, a Saturday. An unknown order therefore
        // raises no error, and the Friday list, which meets that value for its months, stays
        // empty.
        EXPECT_EQ(LocalDateFromParts(u"25", u"12", u"2013"), 0) << c.why;
        EXPECT_TRUE(FridayThe13thList(u"yyyy-mm-dd", u"2013").empty()) << c.why << ": 30 December 1899 is no Friday";
    }
}

TEST_F(DateLists, LocalDateFromPartsNamesTheJoinedTextWhenItIsNoDate) {
    useLocale(u"dd/mm/yyyy", u'.');
    EXPECT_EQ(ConversionMessage([] { LocalDateFromParts(u"31", u"2", u"2013"); }), "''31.2.2013'' is not a valid date");
    EXPECT_EQ(ConversionMessage([] { LocalDateFromParts(u"25", u"12", u"0"); }), "''25.12.0'' is not a valid date")
        << "year 0, the one the year box allows";
    EXPECT_EQ(ConversionMessage([] { LocalDateFromParts(u"25", u"12", u"x"); }), "''25.12.x'' is not a valid date");
    useLocale(u"yyyy/dd/mm", u'-');
    EXPECT_EQ(ConversionMessage([] { LocalDateFromParts(u"30", u"2", u"2013"); }), "''2013-30-2'' is not a valid date")
        << "the locale's own order";
}

TEST_F(DateLists, FridayThe13thListUnderEveryOrder) {
    const struct {
        const char16_t* year;
        std::vector<std::string> lines;
    } cases[] = {
        {u"2013", {"2013-09-13", "2013-12-13"}},
        {u"2015", {"2015-02-13", "2015-03-13", "2015-11-13"}},
        {u"2012", {"2012-01-13", "2012-04-13", "2012-07-13"}},
        {u"99", {"0099-02-13", "0099-03-13", "0099-11-13"}},
    };
    for (const Locale& locale : kLocales) {
        useLocale(locale.shortDateFormat, locale.separator);
        // A year's list depends on its first weekday and its length: 99 and 2015 are both common
        // years starting on a Thursday, hence the same three months.
        for (const auto& c : cases)
            EXPECT_EQ(utf8(FridayThe13thList(u"yyyy-mm-dd", c.year)), c.lines) << locale.name << ' ' << ToUtf8(c.year);
    }
}

TEST_F(DateLists, ListsRenderWithTheCallersPattern) {
    useLocale(u"dd/mm/yyyy", u'.');
    EXPECT_EQ(utf8(FridayThe13thList(u"dddd d mmmm yy", u"2013")),
              (std::vector<std::string>{"Friday 13 September 13", "Friday 13 December 13"}));
    EXPECT_EQ(utf8(LastWeekdayList(u"ddddd", u"2013", 2)).front(), "28.01.2013") << "the locale's short date";
}

TEST_F(DateLists, NthWeekdayList) {
    EXPECT_EQ(utf8(NthWeekdayList(u"yyyy-mm-dd", u"2013", 6, 5)),
              (std::vector<std::string>{"2013-03-29", "2013-05-31", "2013-08-30", "2013-11-29"}))
        << "a month without a fifth Friday adds no line";
    EXPECT_EQ(utf8(NthWeekdayList(u"yyyy-mm-dd", u"2013", 1, 1)),
              (std::vector<std::string>{"2013-01-06", "2013-02-03", "2013-03-03", "2013-04-07", "2013-05-05",
                                        "2013-06-02", "2013-07-07", "2013-08-04", "2013-09-01", "2013-10-06",
                                        "2013-11-03", "2013-12-01"}));
    // Weekdays count from Sunday as 1, so 5 is Thursday; every month has a fourth one, which makes
    // index 10 November.
    EXPECT_EQ(utf8(NthWeekdayList(u"yyyy-mm-dd", u"2013", 5, 4)).at(10), "2013-11-28") << "Thanksgiving";
    // The first Monday of 1999 was 4 January, so the day as well as the year shows which century
    // was used.
    EXPECT_EQ(utf8(NthWeekdayList(u"yyyy-mm-dd", u"99", 2, 1)).front(), "0099-01-05") << "year 99 is not 1999";
    // An impossible weekday matches no day here and yields an empty list, whereas LastWeekdayList
    // raises an error for it.
    EXPECT_TRUE(NthWeekdayList(u"yyyy-mm-dd", u"2013", 8, 1).empty()) << "no weekday 8";
}

TEST_F(DateLists, LastWeekdayList) {
    EXPECT_EQ(utf8(LastWeekdayList(u"yyyy-mm-dd", u"2013", 1)),
              (std::vector<std::string>{"2013-01-27", "2013-02-24", "2013-03-31", "2013-04-28", "2013-05-26",
                                        "2013-06-30", "2013-07-28", "2013-08-25", "2013-09-29", "2013-10-27",
                                        "2013-11-24", "2013-12-29"}))
        << "31 March and 30 June are Sundays themselves";
    EXPECT_EQ(utf8(LastWeekdayList(u"yyyy-mm-dd", u"2012", 4)).at(1), "2012-02-29") << "the leap day";
}

TEST_F(DateLists, YearTextsThatAreNoYear) {
    for (const char16_t* text : {u"", u"abc", u"20 13", u"2013x"}) {
        const std::string expected = "''" + ToUtf8(text) + "'' is not a valid integer value";
        EXPECT_EQ(ConversionMessage([&] { NthWeekdayList(u"yyyy", text, 1, 1); }), expected);
        EXPECT_EQ(ConversionMessage([&] { LastWeekdayList(u"yyyy", text, 1); }), expected);
    }
    // These texts parse as integers and fail only when a date is composed from them, so the
    // message is the encoder's and does not quote the text.
    for (const char16_t* text : {u"0", u"10000", u"-5"}) {
        EXPECT_EQ(ConversionMessage([&] { NthWeekdayList(u"yyyy", text, 1, 1); }), "Invalid argument to date encode")
            << ToUtf8(text);
        EXPECT_EQ(ConversionMessage([&] { LastWeekdayList(u"yyyy", text, 1); }), "Invalid argument to date encode")
            << ToUtf8(text);
    }
    for (int weekday : {0, 8})
        EXPECT_EQ(ConversionMessage([&] { LastWeekdayList(u"yyyy", u"2013", weekday); }),
                  "Invalid argument to date encode")
            << "weekday " << weekday << " walks back to day 0";
    // A leading blank and a hexadecimal number after "$" are accepted: $7DD is 7 * 256 + 13 * 16 +
    // 13 = 2013.
    EXPECT_EQ(utf8(NthWeekdayList(u"yyyy-mm-dd", u" $7DD", 1, 1)).front(), "2013-01-06") << "the integer forms";
}

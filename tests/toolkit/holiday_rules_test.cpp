/*
 * Tests how holiday rules become dates: HolidaysOfYear and HolidaysFromTo take a set of rules and
 * a working week, and return dated holidays in order of day. The tables build up from a single
 * rule in one year, to days counted from Easter, to observance, where a day off moves and rules of
 * one set compete for the same free day. A holiday belongs to the year it is kept in, so a year's
 * list can hold a day that the rule gives for the year before or after. The last test covers
 * CheckHolidayRule and the errors for rules, years and ranges that cannot be used.
 */
#include "toolkit/holiday_rules.h"

#include <gtest/gtest.h>

#include "holiday_test_support.h"
#include "toolkit/holiday_placement.h"

using namespace quillory;
using namespace quillory::testing_support;

namespace {

// Weekdays run from Monday as 1 to Sunday as 7, the numbering that DayRule::Nth, DayRule::Last and
// WorkingWeek::with take.
constexpr int kMonday = 1, kThursday = 4, kSunday = 7;
const WorkingWeek kMondayToFriday = WorkingWeek::MondayToFriday();

// Keeps the order and the number of the results, so two holidays on one day give the same text
// twice and a row can tell them from a single one.
std::vector<std::string> datesIn(const HolidaySet& set, int year, WorkingWeek week = kMondayToFriday) {
    return DateTexts(HolidaysOfYear(set, week, year));
}

}  // namespace

TEST(HolidayRules, EachKindFindsItsDay) {
    const struct {
        DayRule rule;
        int year;
        // The nth weekday is the first one of the month plus whole weeks: November 2018 starts on
        // a Thursday, so the 4th is 1 + 3 * 7 = 22, and in 2021 the first is on the 4th, which
        // gives 25. The last weekday counts back from the month's end: 31 May 2022 is a Tuesday,
        // so the last Monday is the 30th.
        const char* expected;  // "" for no day that year
        const char* why;
    } cases[] = {
        {DayRule::Fixed(12, 25), 2021, "2021-12-25", "a fixed day stays on its Saturday"},
        {DayRule::Fixed(2, 29), 2024, "2024-02-29", "29 February of a leap year"},
        {DayRule::Fixed(2, 29), 2023, "", "no 29 February in a common year"},
        {DayRule::Fixed(2, 29), 1900, "", "nor in a century year that is no leap year"},
        {DayRule::Fixed(2, 29), 2000, "2000-02-29", "but in one divisible by 400"},
        {DayRule::Nth(4, kThursday, 11), 2021, "2021-11-25", "Thanksgiving"},
        {DayRule::Nth(4, kThursday, 11), 2018, "2018-11-22", "the month starts on the weekday"},
        {DayRule::Nth(1, kMonday, 5), 2023, "2023-05-01", "1st Monday on the 1st"},
        {DayRule::Nth(3, kMonday, 1), 1, "0001-01-15", "year 1 starts on a Monday"},
        {DayRule::Last(kMonday, 5), 2021, "2021-05-31", "last Monday on the last day"},
        {DayRule::Last(kMonday, 5), 2022, "2022-05-30", ""},
        {DayRule::Last(kThursday, 2), 2024, "2024-02-29", "the last day of a leap February"},
        {DayRule::Last(kSunday, 2), 2024, "2024-02-25", ""},
        {DayRule::Last(kThursday, 12), 9999, "9999-12-30", "the last year"},
        {DayRule::Single(2022, 6, 3), 2022, "2022-06-03", "a single date in its year"},
        {DayRule::Single(2022, 6, 3), 2023, "", "and in no other"},
        {DayRule::Fixed(6, 19).From(2021), 2020, "", "before its first year"},
        {DayRule::Fixed(6, 19).From(2021), 2021, "2021-06-19", "its first year"},
        {DayRule::Fixed(6, 19).Until(2020), 2020, "2020-06-19", "its last year"},
        {DayRule::Fixed(6, 19).Until(2020), 2021, "", "after its last year"},
    };
    for (const auto& c : cases) {
        // An empty expected text has to become an empty list, since a list holding one empty text
        // would not equal the result of a year without a holiday.
        const std::vector<std::string> expected = *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(datesIn({Rule(c.rule)}, c.year), expected) << c.why;
    }
}

// Easter Sunday of each year from an independent Gregorian computation, and days around it.
TEST(HolidayRules, DaysFromEasterAcrossCenturies) {
    const struct {
        int year;
        // Offsets from -80 to 250 keep the day in Easter's own year. Easter falls from 22 March to
        // 25 April, days 81 and 115 of a common year: 81 - 80 = 1 is 1 January, and 115 + 250 =
        // 365 is 31 December. Years before 1583 follow the Gregorian computation too, carried
        // back.
        int offset;
        const char* expected;
        const char* why;
    } cases[] = {
        {1, -2, "0001-03-30", "Good Friday of year 1 (Easter 1 April)"},
        {1, 50, "0001-05-21", "Whit Monday of year 1"},
        {325, -2, "0325-04-17", "Easter 19 April"},
        {1583, 0, "1583-04-10", "first Gregorian Easter"},
        {1600, -2, "1600-03-31", "Good Friday in March"},
        {1700, 39, "1700-05-20", "Ascension"},
        {1818, -80, "1818-01-01", "earliest Easter, earliest offset: 1 January"},
        {1900, 50, "1900-06-04", "Whit Monday in June"},
        {2008, 39, "2008-05-01", "Ascension on 1 May"},
        {2038, 250, "2038-12-31", "latest Easter, latest offset: 31 December"},
        {2100, -2, "2100-03-26", ""},
        {2400, 1, "2400-04-17", "Easter Monday"},
        {4099, 39, "4099-05-28", ""},
        {9999, -80, "9999-01-07", "the last year (Easter 28 March)"},
        {9999, 250, "9999-12-03", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(datesIn({Rule(DayRule::Easter(c.offset))}, c.year), std::vector<std::string>{c.expected}) << c.year << " " << c.why;
}

// FridayOrMonday looks at the calendar alone: a Saturday goes back a day and a Sunday forward one,
// even onto a day that the working week has off. NextWorkingDay goes forward to the first working
// day that no other holiday holds, so it depends on both the week and the rest of the set.
TEST(HolidayRules, ObservedOnAnotherDay) {
    const Observance fridayOrMonday = Observance::FridayOrMonday;
    const Observance nextWorkingDay = Observance::NextWorkingDay;
    // Friday off and Sunday on: a Friday holiday then passes the Saturday too and lands on the
    // Sunday, as Christmas 2020 does, going from the 25th to the 27th.
    const WorkingWeek sundayToThursday = kMondayToFriday.with(5, false).with(7, true);
    const struct {
        HolidaySet set;
        // The year of the day as kept, not of the rule's own date. The list for 2021 therefore
        // needs the rule's date in 2022 as well, whose 1 January goes back to 31 December 2021,
        // and the list for 2023 needs that of 2022, whose 31 December goes on to 2 January.
        // Looking ahead stops at 9999.
        int year;
        WorkingWeek week;
        // Holidays on a working day hold their dates, and the others move around them in order of
        // date. In 2022 the 26th is a Monday and stays, so Christmas, on the Sunday, skips it and
        // takes the 27th; in 2021 the 25th takes Monday the 27th and leaves Tuesday the 28th to
        // the 26th.
        std::vector<std::string> expected;
        const char* why;
    } cases[] = {
        {{Rule(DayRule::Fixed(7, 4, fridayOrMonday))}, 2020, kMondayToFriday, {"2020-07-03"}, "Saturday to Friday"},
        {{Rule(DayRule::Fixed(7, 4, fridayOrMonday))}, 2021, kMondayToFriday, {"2021-07-05"}, "Sunday to Monday"},
        {{Rule(DayRule::Fixed(7, 4, fridayOrMonday))}, 2022, kMondayToFriday, {"2022-07-04"}, "a Monday stays"},
        {{Rule(DayRule::Fixed(7, 4, fridayOrMonday))}, 2020, sundayToThursday, {"2020-07-03"},
         "Friday or Monday whatever the working week"},
        {{Rule(DayRule::Fixed(1, 1, fridayOrMonday))}, 2021, kMondayToFriday, {"2021-01-01", "2021-12-31"},
         "1 January 2022, a Saturday, is kept in 2021"},
        {{Rule(DayRule::Fixed(1, 1, fridayOrMonday))}, 2022, kMondayToFriday, {}, "so 2022 has none"},
        {{Rule(DayRule::Fixed(12, 31, fridayOrMonday))}, 2024, kMondayToFriday, {"2024-01-01", "2024-12-31"},
         "31 December 2023, a Sunday, is kept in 2024 beside its own, a Tuesday"},
        {{Rule(DayRule::Fixed(12, 25, nextWorkingDay)), Rule(DayRule::Fixed(12, 26, nextWorkingDay))}, 2021,
         kMondayToFriday, {"2021-12-27", "2021-12-28"}, "Christmas on a Saturday, Boxing Day on a Sunday"},
        {{Rule(DayRule::Fixed(12, 25, nextWorkingDay)), Rule(DayRule::Fixed(12, 26, nextWorkingDay))}, 2022,
         kMondayToFriday, {"2022-12-26", "2022-12-27"}, "Christmas on a Sunday moves past Boxing Day on the Monday"},
        {{Rule(DayRule::Fixed(12, 26, nextWorkingDay)), Rule(DayRule::Fixed(12, 25, nextWorkingDay))}, 2021,
         kMondayToFriday, {"2021-12-27", "2021-12-28"}, "the earlier date moves first, whatever the order of the set"},
        {{Rule(DayRule::Fixed(1, 1, nextWorkingDay))}, 2022, kMondayToFriday, {"2022-01-03"}, "Saturday to Monday"},
        {{Rule(DayRule::Fixed(12, 25, nextWorkingDay))}, 2020, sundayToThursday, {"2020-12-27"},
         "a Friday off moves to the Sunday"},
        {{Rule(DayRule::Fixed(12, 25, nextWorkingDay))}, 2020, WorkingWeek(), {"2020-12-25"},
         "with no working day nothing moves"},
        {{Rule(DayRule::Fixed(5, 1, nextWorkingDay)), Rule(DayRule::Easter(39))}, 2008, kMondayToFriday,
         {"2008-05-01", "2008-05-01"}, "a holiday on a working day stays even when another shares it"},
        {{Rule(DayRule::Fixed(12, 31, nextWorkingDay))}, 2023, kMondayToFriday, {"2023-01-02"},
         "31 December 2022, a Saturday, is kept in 2023; that of 2023, a Sunday, in 2024"},
        {{Rule(DayRule::Fixed(12, 26, nextWorkingDay))}, 9999, kMondayToFriday, {"9999-12-27"}, "the last year"},
        {{Rule(DayRule::Fixed(1, 1, fridayOrMonday))}, 9999, kMondayToFriday, {"9999-01-01"},
         "no year 10000 gives 31 December 9999"},
        {{Rule(DayRule::Fixed(1, 1, fridayOrMonday))}, 4, kMondayToFriday, {"0004-01-01", "0004-12-31"},
         "1 January 0005 is a Saturday"},
    };
    for (const auto& c : cases) EXPECT_EQ(datesIn(c.set, c.year, c.week), c.expected) << c.why;
}

// Ascension meets Labour Day in 2008: Easter is 23 March, and 39 days on is 1 May. The tie is
// settled by the place in the set, so Ascension comes first, while Christmas, first in the set,
// goes last by its date.
TEST(HolidayRules, SortedByDayThenSetOrderWithNames) {
    const HolidaySet set = {Rule(DayRule::Fixed(12, 25), u"Christmas"), Rule(DayRule::Easter(39), u"Ascension"),
                            Rule(DayRule::Fixed(5, 1), u"Labour Day")};
    const std::vector<DatedHoliday> expected = {
        {Date(2008, 5, 1), u"Ascension"}, {Date(2008, 5, 1), u"Labour Day"}, {Date(2008, 12, 25), u"Christmas"}};
    EXPECT_EQ(HolidaysOfYear(set, kMondayToFriday, 2008), expected);
    // The range crosses a year's end and its last day counts: a start at 18:00 on 2 May 2008
    // leaves out both holidays of 1 May, and 1 May 2009 is still in. Ascension 2009, on 21 May,
    // lies past the end.
    EXPECT_EQ(HolidaysFromTo(set, kMondayToFriday, Date(2008, 5, 2) + 0.75, Date(2009, 5, 1)),
              (std::vector<DatedHoliday>{{Date(2008, 12, 25), u"Christmas"}, {Date(2009, 5, 1), u"Labour Day"}}));
    // A range that ends before it starts gives an empty list, not an error.
    EXPECT_TRUE(HolidaysFromTo(set, kMondayToFriday, Date(2009, 1, 1), Date(2008, 1, 1)).empty());
}

// Building a DayRule does not refuse these values, so it is CheckHolidayRule that has to name the
// reason. Several limits are tried one step outside: offsets -81 and 251, the 0th and the 5th
// weekday, weekday 8, a name of 201 characters.
TEST(HolidayRules, InvalidRulesAreNamed) {
    const struct {
        // The name is judged as it stands: a blank at its start is refused here, whereas
        // ParseRuleText drops the blanks around a name.
        HolidayRule rule;
        const char* message;
    } cases[] = {
        {Rule(DayRule::Fixed(13, 1)), "There is no month 13."},
        {Rule(DayRule::Fixed(2, 30)), "February has no day 30."},
        {Rule(DayRule::Fixed(4, 31)), "April has no day 31."},
        {Rule(DayRule::Fixed(1, 0)), "January has no day 0."},
        {Rule(DayRule::Single(2023, 2, 29)), "February has no day 29 in that year."},
        {Rule(DayRule::Single(0, 1, 1)), "The year must be 1 to 9999, not 0."},
        {Rule(DayRule::Single(2020, 1, 1).From(2020)), "A single date has no first or last year."},
        {Rule(DayRule::Nth(5, kMonday, 5)), "The weekday of the month must be the 1st to 4th or the last, not the 5th."},
        {Rule(DayRule::Nth(0, kMonday, 5)), "The weekday of the month must be the 1st to 4th or the last, not the 0th."},
        {Rule(DayRule::Nth(1, 8, 5)), "There is no weekday 8 (1 is Monday, 7 Sunday)."},
        {Rule(DayRule::Easter(-81)), "The day must lie from 80 days before to 250 days after Easter, not -81 days from it."},
        {Rule(DayRule::Easter(251)), "The day must lie from 80 days before to 250 days after Easter, not 251 days from it."},
        {Rule(DayRule::Fixed(1, 1).From(0)), "The first year must be 1 to 9999, not 0."},
        {Rule(DayRule::Fixed(1, 1).Until(10000)), "The last year must be 1 to 9999, not 10000."},
        {Rule(DayRule::Fixed(1, 1).From(2030).Until(2020)), "The first year 2030 is after the last year 2020."},
        {Rule(DayRule::Fixed(1, 1), u""), "A holiday needs a name."},
        {Rule(DayRule::Fixed(1, 1), u" New Year"), "The name \" New Year\" has blanks at its start or end."},
        {Rule(DayRule::Fixed(1, 1), u"New\nYear"), "The name holds a control character or line break."},
        {Rule(DayRule::Fixed(1, 1), std::u16string(201, u'x')), "The name is longer than 200 characters."},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorMessage([&] { CheckHolidayRule(c.rule); }), c.message);

    // The observance is put on the field after DayRule::Easter has made the rule, so the check
    // must also hold for rules put together field by field.
    DayRule observedEaster = DayRule::Easter(1);
    observedEaster.observance = Observance::NextWorkingDay;
    EXPECT_EQ(ErrorMessage([&] { CheckHolidayRule(Rule(observedEaster)); }),
              "Only a fixed day of a month can be observed on another day.");
    // Every function that takes a set checks it first.
    EXPECT_EQ(ErrorMessage([] { HolidaysOfYear({Rule(DayRule::Fixed(13, 1))}, kMondayToFriday, 2020); }),
              "There is no month 13.");
    // The set is empty, so no rule can be at fault: the year, and below it the range, is refused
    // by itself.
    EXPECT_EQ(ErrorMessage([] { HolidaysOfYear({}, kMondayToFriday, 10000); }), "Invalid argument to date encode");
    EXPECT_EQ(ErrorMessage([] { HolidaysFromTo({}, kMondayToFriday, -693594, 0); }), "Invalid argument to date encode");
}

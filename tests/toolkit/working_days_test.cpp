#include "toolkit/working_days.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "holiday_test_support.h"
#include "toolkit/calendar_facts.h"
#include "toolkit/holiday_presets.h"

using namespace quillory;
using namespace quillory::testing_support;

namespace {

const WorkingWeek kMondayToFriday = WorkingWeek::MondayToFriday();
const HolidaySet kEngland = HolidaySetOf(*FindHolidayPreset(u"england-wales"));
const HolidaySet kUnitedStates = HolidaySetOf(*FindHolidayPreset(u"us"));

// Asks the week first, then looks the date up among the holidays of its own year. The comparison
// is exact, so the date must be a whole day: with a time of day it would match no holiday.
bool isWorkingDay(DateTime date, WorkingWeek week, const HolidaySet& set) {
    if (!week.isWorkingDay(static_cast<std::int32_t>(date))) return false;
    for (const DatedHoliday& h : HolidaysOfYear(set, week, SplitDate(date).year))
        if (h.date == date) return false;
    return true;
}

}  // namespace

// England and Wales around Christmas 2021: Christmas Day (Saturday) on Monday 27, Boxing Day
// (Sunday) on Tuesday 28, New Year's Day 2022 (Saturday) on Monday 3 January.
TEST(WorkingDays, SpansStartingAndEndingOnHolidaysAndWeekends) {
    // By default the end date is not counted. From 24 December 2021 to 4 January 2022 that leaves
    // seven weekdays, 24, 27 to 31 December and 3 January; three of them are holidays, so 4 are
    // working days. Including Tuesday 4 January makes 5.
    const struct {
        DateTime start, end;
        const HolidaySet* set;
        // The last row follows from arithmetic: the calendar has 3,652,059 days, which is 521,722
        // weeks and 5 days. It starts on a Monday, so the 5 left over are weekdays: 521,722 * 5 +
        // 5 = 2,608,615. It ends on a Friday, so leaving out the end date takes one off.
        int excluded, included, holidaysExcluded, holidaysIncluded;
        const char* why;
    } cases[] = {
        {Date(2021, 12, 20), Date(2021, 12, 24), &kEngland, 4, 5, 0, 0, "Monday to Friday of a plain week"},
        {Date(2021, 12, 24), Date(2022, 1, 4), &kEngland, 4, 5, 3, 3, "across the year end, holidays on both sides"},
        {Date(2021, 12, 27), Date(2021, 12, 31), &kEngland, 2, 3, 2, 2, "starting on a holiday"},
        {Date(2021, 12, 29), Date(2022, 1, 3), &kEngland, 3, 3, 0, 1, "ending on a holiday: included it is no working day"},
        {Date(2021, 12, 25), Date(2022, 1, 2), &kEngland, 3, 3, 2, 2, "from a Saturday to a Sunday"},
        {Date(2021, 12, 29), Date(2021, 12, 29), &kEngland, 0, 1, 0, 0, "one day"},
        {Date(2022, 1, 4), Date(2021, 12, 24), &kEngland, 4, 5, 3, 3, "the later date first: the same span"},
        {Date(2023, 11, 20), Date(2023, 11, 27), &kUnitedStates, 4, 5, 1, 1, "Thanksgiving week"},
        {Date(2021, 12, 31), Date(2021, 12, 31) + 0.99, &kUnitedStates, 0, 0, 0, 1,
         "New Year's Day 2022 observed on Friday 31 December 2021; times of day dropped"},
        {Date(1, 1, 1), Date(9999, 12, 31), nullptr, 2608614, 2608615, 0, 0, "every year, no holidays"},
    };
    const HolidaySet none;
    for (const auto& c : cases) {
        const HolidaySet& set = c.set ? *c.set : none;
        EXPECT_EQ(WorkingDaysBetween(c.start, c.end, kMondayToFriday, set), c.excluded) << c.why;
        EXPECT_EQ(WorkingDaysBetween(c.start, c.end, kMondayToFriday, set, EndDate::Included), c.included) << c.why;
        EXPECT_EQ(HolidayDaysBetween(c.start, c.end, kMondayToFriday, set), c.holidaysExcluded) << c.why;
        EXPECT_EQ(HolidayDaysBetween(c.start, c.end, kMondayToFriday, set, EndDate::Included), c.holidaysIncluded) << c.why;
    }
}

// With the end date, no holidays and Monday to Friday, the count is the WeekDays count of Range
// Calcs (WeekdaysBetween, both dates included).
TEST(WorkingDays, IncludedEndDateIsTheWeekdaysCount) {
    std::mt19937 random(1629);
    std::uniform_int_distribution<std::int32_t> dayOf(kFirstSerialDay, kLastSerialDay);
    for (int i = 0; i < 2000; ++i) {
        // Odd rounds take short spans of 1 to 19 days, where an error at either end shows; even
        // rounds take two free dates.
        std::int32_t start = dayOf(random), end = i % 2 ? start + i % 20 : dayOf(random);
        if (end < start) std::swap(start, end);
        // A short span can run past the end of the calendar. The cut comes after the swap, and
        // since start is itself in the calendar, end stays at or after it.
        end = std::min(end, kLastSerialDay);
        ASSERT_EQ(WorkingDaysBetween(start, end, kMondayToFriday, {}, EndDate::Included), WeekdaysBetween(start, end))
            << start << ".." << end;
    }
}

TEST(WorkingDays, HolidaysOfASpanWithNames) {
    const std::vector<DatedHoliday> expected = {{Date(2021, 12, 27), u"Christmas Day"},
                                                {Date(2021, 12, 28), u"Boxing Day"},
                                                {Date(2022, 1, 3), u"New Year's Day"}};
    EXPECT_EQ(HolidaysOnWorkingDays(Date(2022, 1, 4), Date(2021, 12, 24), kMondayToFriday, kEngland), expected);
    EXPECT_EQ(HolidaysOnWorkingDays(Date(2021, 12, 24), Date(2022, 1, 3), kMondayToFriday, kEngland).size(), 2u);
    EXPECT_EQ(HolidaysOnWorkingDays(Date(2021, 12, 24), Date(2022, 1, 3), kMondayToFriday, kEngland, EndDate::Included),
              expected);
    // A holiday on a day that is no working day is not among them: 25 December 2021 stays a
    // Saturday in the German set.
    EXPECT_TRUE(HolidaysOnWorkingDays(Date(2021, 12, 25), Date(2021, 12, 27), kMondayToFriday,
                                      HolidaySetOf(*FindHolidayPreset(u"germany")))
                    .empty());
}

TEST(WorkingDays, AddingAndSubtracting) {
    const WorkingWeek sundayToThursday = kMondayToFriday.with(5, false).with(7, true);
    const struct {
        DateTime date;
        std::int64_t n;
        WorkingWeek week;
        const HolidaySet* set;
        const char* expected;
        const char* why;
    } cases[] = {
        {Date(2021, 1, 8), 1, kMondayToFriday, nullptr, "2021-01-11", "Friday + 1 is Monday"},
        {Date(2021, 1, 9), 1, kMondayToFriday, nullptr, "2021-01-11", "Saturday + 1 is Monday: the start is never counted"},
        {Date(2021, 1, 9), 5, kMondayToFriday, nullptr, "2021-01-15", "Saturday + 5 is Friday"},
        {Date(2021, 1, 9), -1, kMondayToFriday, nullptr, "2021-01-08", "Saturday - 1 is Friday"},
        {Date(2021, 1, 10), 1, kMondayToFriday, nullptr, "2021-01-11", "Sunday + 1 is Monday"},
        {Date(2021, 1, 9), 0, kMondayToFriday, nullptr, "2021-01-11", "0 moves a Saturday to Monday"},
        {Date(2021, 1, 11), 0, kMondayToFriday, nullptr, "2021-01-11", "0 keeps a working day"},
        {Date(2021, 1, 11), -1, kMondayToFriday, nullptr, "2021-01-08", "Monday - 1 is Friday"},
        {Date(2021, 1, 10), -1, kMondayToFriday, nullptr, "2021-01-08", "Sunday - 1 is Friday"},
        {Date(2021, 1, 10), -2, kMondayToFriday, nullptr, "2021-01-07", "Sunday - 2 is Thursday"},
        {Date(2021, 1, 7), 1, sundayToThursday, nullptr, "2021-01-10", "Thursday + 1 is Sunday in a Sunday-to-Thursday week"},
        {Date(2021, 1, 8) + 0.75, 5, kMondayToFriday, nullptr, "2021-01-15", "the time of day is dropped"},
        {Date(2021, 12, 23), 1, kMondayToFriday, &kEngland, "2021-12-24", ""},
        {Date(2021, 12, 23), 2, kMondayToFriday, &kEngland, "2021-12-29", "over Christmas and Boxing Day"},
        {Date(2021, 12, 23), 5, kMondayToFriday, &kEngland, "2022-01-04", "over the year end, holidays on both sides"},
        {Date(2022, 1, 4), -5, kMondayToFriday, &kEngland, "2021-12-23", "and back"},
        {Date(2022, 1, 4), -1, kMondayToFriday, &kEngland, "2021-12-31", ""},
        {Date(2021, 12, 25), 0, kMondayToFriday, &kEngland, "2021-12-29", "0 moves past the two substitute days"},
        {Date(2021, 12, 25), 1, kMondayToFriday, &kEngland, "2021-12-29", "from a Saturday holiday over two substitute days"},
        {Date(2021, 12, 27), 1, kMondayToFriday, &kEngland, "2021-12-29", "from a substitute holiday"},
        {Date(2021, 12, 27), -1, kMondayToFriday, &kEngland, "2021-12-24", "back from a substitute holiday to Friday"},
        {Date(2021, 12, 28), -2, kMondayToFriday, &kEngland, "2021-12-23", "back over a holiday to Thursday"},
        {Date(2021, 12, 30), 1, kMondayToFriday, &kUnitedStates, "2022-01-03", "New Year's Day 2022 kept on 31 December"},
        {Date(9999, 12, 30), 1, kMondayToFriday, nullptr, "9999-12-31", "the last day"},
        {Date(1, 1, 2), -1, kMondayToFriday, nullptr, "0001-01-01", "the first day"},
    };
    const HolidaySet none;
    for (const auto& c : cases)
        EXPECT_EQ(DateText(AddWorkingDays(c.date, c.n, c.week, c.set ? *c.set : none)), c.expected) << c.why;
}

// The result is a working day n working days away by the count: for every n and start.
TEST(WorkingDays, AddingIsTheInverseOfCounting) {
    std::mt19937 random(1215);
    const HolidaySet sets[] = {kEngland, kUnitedStates, HolidaySetOf(*FindHolidayPreset(u"germany"))};
    for (int i = 0; i < 400; ++i) {
        const HolidaySet& set = sets[i % 3];
        const WorkingWeek week = i % 5 == 0 ? WorkingWeek::FromBits(std::uniform_int_distribution<unsigned>(1, 127)(random))
                                            : kMondayToFriday;
        const DateTime date = std::uniform_int_distribution<std::int32_t>(SerialDayOf(1900, 1, 1), SerialDayOf(2100, 1, 1))(random);
        const std::int64_t n = std::uniform_int_distribution<std::int64_t>(-3000, 3000)(random) / (i % 2 ? 100 : 1);
        const DateTime result = AddWorkingDays(date, n, week, set);
        ASSERT_TRUE(isWorkingDay(result, week, set)) << DateText(date) << " " << n;
        // The start is never counted: the working days of (date, result], or of [result, date).
        const std::int32_t startCounts = isWorkingDay(date, week, set) ? 1 : 0;
        if (n > 0) {
            ASSERT_EQ(WorkingDaysBetween(date, result, week, set, EndDate::Included) - startCounts, n)
                << DateText(date) << " " << n;
        } else if (n < 0) {
            ASSERT_EQ(WorkingDaysBetween(result, date, week, set), -n) << DateText(date) << " " << n;
        } else {
            for (DateTime d = date; d < result; ++d) ASSERT_FALSE(isWorkingDay(d, week, set)) << DateText(date);
        }
    }
    // The widest: from the first day to the last working day of the calendar and no further.
    // 1 January 0001 is New Year's Day, so no start day counts and every working day is reached.
    const std::int32_t all =
        WorkingDaysBetween(Date(1, 1, 1), Date(9999, 12, 31), kMondayToFriday, kUnitedStates, EndDate::Included);
    EXPECT_EQ(DateText(AddWorkingDays(Date(1, 1, 1), all, kMondayToFriday, kUnitedStates)), "9999-12-31");
    // Back again from the last day, a working day that is not counted: the first working day is the 2nd.
    EXPECT_EQ(DateText(AddWorkingDays(Date(9999, 12, 31), -(all - 1), kMondayToFriday, kUnitedStates)), "0001-01-02");
    EXPECT_EQ(ErrorMessage([&] { AddWorkingDays(Date(1, 1, 1), all + 1, kMondayToFriday, kUnitedStates); }),
              "Invalid argument to date encode");
}

TEST(WorkingDays, Errors) {
    const HolidaySet none;
    const char* const outOfRange = "Invalid argument to date encode";
    EXPECT_EQ(ErrorMessage([&] { AddWorkingDays(Date(9999, 12, 31), 1, kMondayToFriday, none); }), outOfRange);
    EXPECT_EQ(ErrorMessage([&] { AddWorkingDays(Date(1, 1, 1), -1, kMondayToFriday, none); }), outOfRange);
    // INT64_MIN has no positive counterpart in 64 bits, so it cannot simply be negated to get a
    // number of steps.
    EXPECT_EQ(ErrorMessage([&] { AddWorkingDays(Date(2000, 1, 1), INT64_MIN, kMondayToFriday, none); }), outOfRange);
    // 0x01 is a week of Mondays. 28 December 9999 is a Tuesday, so even 0 has to move on, and the
    // next Monday is already in the year 10000.
    EXPECT_EQ(ErrorMessage([&] { AddWorkingDays(Date(9999, 12, 28), 0, WorkingWeek::FromBits(0x01), none); }), outOfRange);
    EXPECT_EQ(ErrorMessage([&] { AddWorkingDays(Date(2000, 1, 1), 1, WorkingWeek(), none); }),
              "The working week has no working day.");
    EXPECT_EQ(ErrorMessage([&] { WorkingDaysBetween(kFirstSerialDay - 1, 0, kMondayToFriday, none); }), outOfRange);
    // NaN compares false with every number, so a test for below the first or above the last day
    // would let it through.
    EXPECT_EQ(ErrorMessage([&] { WorkingDaysBetween(0, std::nan(""), kMondayToFriday, none); }), outOfRange);
    // Days 0 and 1 are in December 1899, yet the impossible February rule is still an error.
    EXPECT_EQ(ErrorMessage([&] { HolidayDaysBetween(0, 1, kMondayToFriday, {Rule(DayRule::Fixed(2, 30))}); }),
              "February has no day 30.");
    // Counting in a week without working days gives 0; adding needs a day to land on and raises an
    // error.
    EXPECT_EQ(WorkingDaysBetween(Date(2000, 1, 1), Date(2001, 1, 1), WorkingWeek(), kEngland), 0);
}

// A holiday observed on the next working day for every day of the years from 9990: the
// substitutes take every working day there is, so no number of working days can be added after
// that, nor 0 (there is no working day to start on); it is said at once, not after stepping week
// by week to the year 9999. A set that leaves one working day a year finds it.
TEST(WorkingDays, NoWorkingDayLeftIsOutOfRangeAtOnce) {
    HolidaySet everyDay;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= DaysInMonth(month, true); ++day)
            everyDay.push_back(Rule(DayRule::Fixed(month, day, Observance::NextWorkingDay).From(9990)));
    for (const std::int64_t n : {5, 0})
        EXPECT_EQ(ErrorMessage([&] { AddWorkingDays(Date(9995, 1, 1), n, kMondayToFriday, everyDay); }),
                  "Invalid argument to date encode")
            << n;
    const HolidaySet oneFree = {Rule(DayRule::Fixed(7, 4, Observance::NextWorkingDay))};
    EXPECT_EQ(DateText(AddWorkingDays(Date(2026, 7, 3), 0, WorkingWeek::FromBits(0x01), oneFree)), "2026-07-13")
        << "Monday 6 July holds 4 July, a Saturday";
}

// The date reader's function keeps the week and the holidays it was made with: the window's set
// may change afterwards.
TEST(WorkingDays, TheAdderKeepsItsWeekAndHolidays) {
    HolidaySet set = {Rule(DayRule::Fixed(12, 25), u"Christmas Day")};
    const auto add = WorkingDaysAdder(kMondayToFriday, set);
    // An adder that merely referred to set would now answer Friday the 25th below.
    set.clear();
    EXPECT_EQ(DateText(add(Date(2026, 12, 24), 1)), "2026-12-28") << "Friday 25 December is a holiday";
    EXPECT_EQ(DateText(add(Date(2026, 12, 28), -1)), "2026-12-24");
    EXPECT_EQ(ErrorMessage([] { WorkingDaysAdder(WorkingWeek(), {})(Date(2026, 1, 1), 1); }),
              "The working week has no working day.");
}

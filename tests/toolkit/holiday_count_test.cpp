/*
 * Checks the count of working days that are holidays by a chain of comparisons. A plain day walk
 * confirms HolidayDaysOnWorkingDaysByYear on a limited number of spans, and that function is then
 * the reference for HolidayDaysOnWorkingDays over presets, random rule sets and the whole
 * calendar. The day walk takes its dates from HolidaysFromTo, so it checks the counting and not
 * where a holiday is placed. The random generators have fixed seeds, so a failing case comes back
 * on the next run of the same build.
 */
#include "toolkit/holiday_count.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "holiday_test_support.h"
#include "toolkit/holiday_placement.h"
#include "toolkit/holiday_presets.h"
#include "datetime/utf8.h"

using namespace quillory;
using namespace quillory::testing_support;

namespace {

// The count by walking every day of the span against the holidays placed for it.
std::int32_t walkCount(const HolidaySet& set, WorkingWeek week, std::int32_t first, std::int32_t last) {
    // A set, because two holidays on one date take up a single working day and must count once.
    std::set<std::int32_t> holidays;
    for (const DatedHoliday& h : HolidaysFromTo(set, week, first, last)) holidays.insert(static_cast<std::int32_t>(h.date));
    std::int32_t count = 0;
    // Both ends of the span are included; the conditional applies to the whole of the &&
    // expression, so a day adds 1 only if it is both a working day and a holiday.
    for (std::int32_t day = first; day <= last; ++day) count += week.isWorkingDay(day) && holidays.count(day) ? 1 : 0;
    return count;
}

// Rules of every kind, often near the turn of the year where the years may meet.
HolidaySet randomSet(std::mt19937& random, int size) {
    // Both bounds are included, so pick(0, 3) == 0 holds one time in four.
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    HolidaySet set;
    for (int i = 0; i < size; ++i) {
        DayRule rule;
        switch (pick(0, 4)) {
            case 0:
            case 1: {
                // One time in three the month is January or December, otherwise it is any of the
                // twelve; this crowds holidays around the turn of the year.
                const int month = pick(0, 2) == 0 ? (pick(0, 1) ? 1 : 12) : pick(1, 12);
                rule = DayRule::Fixed(month, pick(1, DaysInMonth(month, true)), static_cast<Observance>(pick(0, 2)));
                break;
            }
            // One time in five the last such weekday of the month, otherwise the 1st to the 4th,
            // which every month has.
            case 2: rule = DayRule::Nth(pick(0, 4) == 0 ? kLastOfMonth : pick(1, 4), pick(1, 7), pick(1, 12)); break;
            case 3: rule = DayRule::Easter(pick(kEarliestEasterOffset, kLatestEasterOffset)); break;
            // Stopping at day 28 keeps the date real in every month and year.
            default: rule = DayRule::Single(pick(1, 9999), pick(1, 12), pick(1, 28)); break;
        }
        // A single date already belongs to one year, so only the recurring kinds get bounds. The
        // two draws are put in order: 7000 and 300 give From(300).Until(7000).
        if (rule.kind != RuleKind::SingleDate && pick(0, 3) == 0) {
            const int a = pick(1, 9999), b = pick(1, 9999);
            rule = rule.From(std::min(a, b)).Until(std::max(a, b));
        }
        set.push_back(Rule(rule, u"Holiday " + FromUtf8(std::to_string(i))));
    }
    return set;
}

}  // namespace

// The presets over the widest span and spans of every length, against placing every year.
TEST(HolidayCount, PresetsAgreeWithPlacingEveryYear) {
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::int32_t> dayOf(kFirstSerialDay, kLastSerialDay);
    for (const HolidayPreset& preset : HolidayPresets()) {
        const HolidaySet set = HolidaySetOf(preset);
        // Besides the usual week, five working days that are not adjacent bits, and a week in
        // which all seven days are worked.
        for (WorkingWeek week : {WorkingWeek::MondayToFriday(), WorkingWeek::FromBits(0b1001111), WorkingWeek::FromBits(0x7F)}) {
            EXPECT_EQ(HolidayDaysOnWorkingDays(set, week, kFirstSerialDay, kLastSerialDay),
                      HolidayDaysOnWorkingDaysByYear(set, week, kFirstSerialDay, kLastSerialDay));
            for (int i = 0; i < 40; ++i) {
                std::int32_t a = dayOf(random), b = dayOf(random);
                // For i = 0 the span is one day, for i = 4 it is 1601 days, and for i = 36 it is
                // 14401; two free draws would seldom lie so close.
                if (i % 4 == 0) b = a + i * 400;  // short spans too
                // Adding to a can run past the end of the calendar, so the later end is cut back
                // to its last day.
                const std::int32_t first = std::min(a, b), last = std::min(std::max(a, b), kLastSerialDay);
                ASSERT_EQ(HolidayDaysOnWorkingDays(set, week, first, last), HolidayDaysOnWorkingDaysByYear(set, week, first, last))
                    << ToUtf8(preset.key) << " " << first << ".." << last;
            }
        }
    }
}

// A day walk over some centuries: the reference counts what it should.
TEST(HolidayCount, ByYearAgreesWithADayWalk) {
    std::mt19937 random(7);
    for (int i = 0; i < 30; ++i) {
        const HolidaySet set = randomSet(random, 1 + i % 16);
        // The draw includes 0, a week with no working day, and 127, a week with no day off.
        const WorkingWeek week = WorkingWeek::FromBits(std::uniform_int_distribution<unsigned>(0, 127)(random));
        // Starting at least 80000 days before the end leaves room for the longest span, about 219
        // years, without clamping.
        const std::int32_t first = std::uniform_int_distribution<std::int32_t>(kFirstSerialDay, kLastSerialDay - 80000)(random);
        const std::int32_t last = first + std::uniform_int_distribution<std::int32_t>(0, 80000)(random);
        ASSERT_EQ(HolidayDaysOnWorkingDaysByYear(set, week, first, last), walkCount(set, week, first, last)) << i;
    }
    // One walk over the whole calendar, since the random spans above never cover it all.
    const HolidaySet england = HolidaySetOf(*FindHolidayPreset(u"england-wales"));
    EXPECT_EQ(HolidayDaysOnWorkingDaysByYear(england, WorkingWeek::MondayToFriday(), kFirstSerialDay, kLastSerialDay),
              walkCount(england, WorkingWeek::MondayToFriday(), kFirstSerialDay, kLastSerialDay));
}

// Random sets, weeks and spans, among them sets whose years meet (a holiday on 31 December and
// 1 January observed on the Friday before) and weeks of one working day.
TEST(HolidayCount, RandomSetsAgreeWithPlacingEveryYear) {
    std::mt19937 random(1899);
    std::uniform_int_distribution<std::int32_t> dayOf(kFirstSerialDay, kLastSerialDay);
    for (int i = 0; i < 300; ++i) {
        const HolidaySet set = randomSet(random, 1 + i % 20);
        const WorkingWeek week = WorkingWeek::FromBits(std::uniform_int_distribution<unsigned>(0, 127)(random));
        std::int32_t first = dayOf(random), last = dayOf(random);
        // Every third case takes the whole calendar. The draws above are made all the same, so the
        // random sequence does not depend on this choice.
        if (i % 3 == 0) first = kFirstSerialDay, last = kLastSerialDay;
        if (first > last) std::swap(first, last);
        ASSERT_EQ(HolidayDaysOnWorkingDays(set, week, first, last), HolidayDaysOnWorkingDaysByYear(set, week, first, last))
            << "case " << i << ", " << set.size() << " rules, week " << int{week.bits()} << ", " << first << ".." << last;
    }
}

// Counted by class, the years between hold no holiday of these sets: nothing reaches across a
// turn of the year, and nothing overflows in finding that out.
TEST(HolidayCount, SetsWithNoHolidayInTheYearsBetween) {
    const struct {
        HolidaySet set;
        std::int32_t count;
        const char* why;
    } cases[] = {
        {{Rule(DayRule::Single(1, 1, 1))}, 1, "one date in the first year (a Monday)"},
        {{Rule(DayRule::Single(9999, 12, 31))}, 1, "one date in the last year (a Friday)"},
        {{Rule(DayRule::Single(1, 1, 1)), Rule(DayRule::Single(9999, 12, 31))}, 2, "one at either end"},
        {{Rule(DayRule::Single(1, 1, 6))}, 0, "one date on a Saturday"},
    };
    // With Saturday off, the date on 6 January of year 1 counts 0: a Single rule built without an
    // observance is not moved to a working day.
    const WorkingWeek week = WorkingWeek::MondayToFriday();
    for (const auto& c : cases) {
        EXPECT_EQ(HolidayDaysOnWorkingDays(c.set, week, kFirstSerialDay, kLastSerialDay), c.count) << c.why;
        EXPECT_EQ(HolidayDaysOnWorkingDaysByYear(c.set, week, kFirstSerialDay, kLastSerialDay), c.count) << c.why;
    }
}

TEST(HolidayCount, EmptyCases) {
    const HolidaySet set = HolidaySetOf(*FindHolidayPreset(u"us"));
    // A span whose end lies before its start is empty and counts 0 rather than failing.
    EXPECT_EQ(HolidayDaysOnWorkingDays(set, WorkingWeek::MondayToFriday(), 100, 99), 0);
    // A default WorkingWeek has no working day, so no holiday can fall on one.
    EXPECT_EQ(HolidayDaysOnWorkingDays(set, WorkingWeek(), kFirstSerialDay, kLastSerialDay), 0);
    EXPECT_EQ(HolidayDaysOnWorkingDays({}, WorkingWeek::MondayToFriday(), kFirstSerialDay, kLastSerialDay), 0);
}

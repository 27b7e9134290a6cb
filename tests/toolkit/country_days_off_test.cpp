// A country's days off as a source beside the rules: the counts equal those of the same days
// given as single dates, in every year the engine computes, and a day off of both counts once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/serial_days.h"
#include "toolkit/working_days.h"
#include "toolkit/world_holidays.h"

namespace quillory {
namespace {

// The same days off as single-date rules, the reference the source must agree with.
HolidaySet asSingleDates(const HolidayDivision& d, HolidayTypes types, int first, int last) {
    HolidaySet set;
    for (int y = first; y <= last; ++y)
        for (const WorldHoliday& h : d.HolidaysOfYear(y)) {
            if (!(types & TypeBit(h.type))) continue;
            for (int i = 0; i < h.days && h.day + i <= kLastSerialDay; ++i) {
                const DateParts p = DateOfDayNumber(std::int64_t{h.day + i} + kDayZeroOffset);
                set.push_back({u"holiday", DayRule::Single(p.year, p.month, p.day)});
            }
        }
    return set;
}

struct Case {
    const char* code;
    HolidayTypes types;
    int first, last;  // years counted
};

TEST(CountryDaysOff, CountsEqualThoseOfTheSameSingleDates) {
    const Case cases[] = {
        {"DE-BY", kPublicHolidays, 1990, 2030},
        {"US", kPublicHolidays, 2000, 2040},
        {"GB-ENG", kPublicHolidays | TypeBit(HolidayType::Bank), 1970, 2010},
        {"SA", kPublicHolidays, 1995, 2035},  // Eid holidays of several days, some across 1 January
        {"JP", kPublicHolidays, 2950, 2990},  // far beyond a century from now
        {"DE", kPublicHolidays, 9960, 9999},  // up to the last day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto division = HolidayDivision::Load(c.code);
        ASSERT_TRUE(division);
        const WorkingWeek week = division->workingWeek();
        const CountryDaysOff source(*division, c.types);
        const HolidaySet reference = asSingleDates(*division, c.types, c.first - 1, c.last);
        const DateTime start = SerialDayOf(c.first, 1, 1);
        const DateTime end = SerialDayOf(c.last, 12, 31);
        EXPECT_EQ(WorkingDaysBetween(start, end, week, {}, EndDate::Included, &source),
                  WorkingDaysBetween(start, end, week, reference, EndDate::Included));
        const auto listed = HolidaysOnWorkingDays(start, end, week, {}, EndDate::Included, &source);
        const auto expected = HolidaysOnWorkingDays(start, end, week, reference, EndDate::Included);
        ASSERT_EQ(listed.size(), expected.size());
        for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(listed[i].date, expected[i].date);
        // Spans of any length within the years, each walked both ways.
        for (int n : {1, 17, 250, 2000}) {
            const DateTime from = SerialDayOf(c.first + 1, 3, 1);
            EXPECT_EQ(AddWorkingDays(from, n, week, {}, &source), AddWorkingDays(from, n, week, reference)) << n;
            EXPECT_EQ(AddWorkingDays(from + 3000, -n, week, {}, &source), AddWorkingDays(from + 3000, -n, week, reference))
                << -n;
        }
    }
}

TEST(CountryDaysOff, ASpanSeesTheDaysOfTheYearBeforeThatReachIntoIt) {
    // Every year's days alike whether asked for alone or within a longer span.
    const CountryDaysOff source(*HolidayDivision::Load("SA"), kPublicHolidays);
    const CountryDaysOff fresh(*HolidayDivision::Load("SA"), kPublicHolidays);
    int reaching = 0;
    for (int y = 1990; y <= 2060; ++y) {
        const std::int32_t first = YearStartDay(y), last = YearStartDay(y + 1) - 1;
        std::vector<std::int32_t> inLonger;
        for (std::int32_t d : source.DaysOff(first - 40, last + 40))
            if (d >= first && d <= last) inLonger.push_back(d);
        const auto alone = fresh.DaysOff(first, last);
        EXPECT_EQ(alone, inLonger) << y;
        for (const WorldHoliday& h : HolidayDivision::Load("SA")->HolidaysOfYear(y - 1))
            if (h.type == HolidayType::Public && h.day + h.days > first) ++reaching;
    }
    EXPECT_GT(reaching, 0) << "no holiday of SA reaches across 1 January in these years: the case is not shown";
}

TEST(CountryDaysOff, ADayOffOfBothTheRulesAndTheCountryCountsOnce) {
    const CountryDaysOff de(*HolidayDivision::Load("DE"), kPublicHolidays);
    const WorkingWeek week = WorkingWeek::MondayToFriday();
    const DateTime start = SerialDayOf(2027, 12, 1), end = SerialDayOf(2027, 12, 31);
    const std::int32_t alone = WorkingDaysBetween(start, end, week, {}, EndDate::Included, &de);  // 25 and 26 are a weekend
    const HolidaySet christmasEve = {{u"Heiligabend", DayRule::Fixed(12, 24)}};   // a Friday, not the country's
    const HolidaySet newYear = {{u"Silvester", DayRule::Fixed(12, 31)}};
    const HolidaySet both = {{u"Weihnachten", DayRule::Fixed(12, 24)}, {u"Weihnachten", DayRule::Fixed(12, 27)}};
    EXPECT_EQ(alone, 23);
    EXPECT_EQ(WorkingDaysBetween(start, end, week, christmasEve, EndDate::Included, &de), 22);
    EXPECT_EQ(WorkingDaysBetween(start, end, week, newYear, EndDate::Included, &de), 22);
    EXPECT_EQ(HolidayDaysBetween(start, end, week, both, EndDate::Included, &de), 2);
    // 6 May 2027 is Ascension Day, a Thursday: the country's and the rule's at once.
    const HolidaySet ascension = {{u"Himmelfahrt", DayRule::Easter(39)}};
    EXPECT_EQ(HolidayDaysBetween(SerialDayOf(2027, 5, 1), SerialDayOf(2027, 5, 31), week, ascension, EndDate::Included, &de),
              2);  // Ascension, Whit Monday (17 May) and nothing of 1 May, a Saturday
    const auto lines = HolidaysOnWorkingDays(SerialDayOf(2027, 5, 6), SerialDayOf(2027, 5, 6), week, ascension,
                                             EndDate::Included, &de);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, u"Himmelfahrt");  // the rules' before the country's
}

}  // namespace
}  // namespace quillory

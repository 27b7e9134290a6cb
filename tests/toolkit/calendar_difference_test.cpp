// Calendar differences against python3-dateutil's relativedelta, over the spans of
// calendar_difference_cases.inc (written by scripts/calendar_difference_table.py): month ends,
// leap days, turns of years, reversed spans, and a few hundred spans across the years 1 to 9999.
#include "toolkit/calendar_difference.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace quillory {
namespace {

struct Case {
    const char* start;
    const char* end;
    int years, months, days, hours, minutes, seconds;
};

constexpr Case kCases[] = {
#include "tests/toolkit/calendar_difference_cases.inc"
};

DateTime Moment(const char* iso) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    EXPECT_EQ(std::sscanf(iso, "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s), 6) << iso;
    return ComposeDateTime(y, mo, d, h, mi, s, 0);
}

TEST(CalendarDifference, CountsAsRelativedeltaDoes) {
    ASSERT_GT(std::size(kCases), 300u);
    for (const Case& c : kCases) {
        const CalendarDifference expected{c.years, c.months, c.days, c.hours, c.minutes, c.seconds};
        const CalendarDifference got = CalendarDifferenceOf(Moment(c.start), Moment(c.end));
        EXPECT_EQ(got, expected) << c.start << " to " << c.end << ": got " << got.years << "y " << got.months << "m "
                                 << got.days << "d " << got.hours << ":" << got.minutes << ":" << got.seconds;
    }
}

TEST(CalendarDifference, DropsMilliseconds) {
    const DateTime start = ComposeDateTime(2026, 1, 1, 0, 0, 0, 999);
    const DateTime end = ComposeDateTime(2026, 1, 1, 0, 0, 1, 0);
    EXPECT_EQ(CalendarDifferenceOf(start, end), (CalendarDifference{0, 0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace quillory

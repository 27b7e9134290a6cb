#pragma once
// The difference of two moments in whole calendar years, months and days, then hours, minutes
// and seconds, as age calculators count it: 1 April to 1 May is 1 month 0 days, 15 May 1990 to
// 23 December 2013 is 23 years 7 months 8 days.
//
// The rule at the ends of months: the months are the largest N for which the start plus N
// months (its day cut to the last day of a shorter month, as AddMonths cuts it) is not after
// the end; the days, hours, minutes and seconds are the elapsed time from there. So 31 January
// to 28 February 2023 is 1 month (31 January + 1 month is 28 February), 31 January to 1 March
// 2023 is 1 month 1 day, 30 January to 28 February 2023 is 0 months 29 days. An end before the
// start counts by the same rule from the start backwards (the months the smallest -N for which
// the start minus N months is not before the end), every count negative or 0. Seconds are
// whole: milliseconds are dropped first. This is python-dateutil's relativedelta(end, start).

#include <string>

#include "datetime/date_time.h"

namespace quillory {

struct CalendarDifference {
    int years, months, days, hours, minutes, seconds;
    friend bool operator==(const CalendarDifference&, const CalendarDifference&) = default;
};

// Raises what SplitDateTime raises for a value outside the years 1 to 9999.
CalendarDifference CalendarDifferenceOf(DateTime start, DateTime end);

// "1 years  2 months  3 days 4 hours 5 minutes 6 seconds", spaced as the age line is; a
// backward count's parts with their minus signs.
std::u16string CalendarDifferenceText(const CalendarDifference& d);

}  // namespace quillory

#include "toolkit/calendar_difference.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace quillory {
namespace {

struct Moment {
    int year, month, day;
    std::int64_t second;  // of the day
};

Moment MomentOf(DateTime value) {
    const DateTimeParts p = SplitDateTime(value);
    return {p.year, p.month, p.day, p.hour * 3600 + p.minute * 60 + p.second};
}

// The moment `months` calendar months after `m` (before, when negative), its day cut to the
// month's last.
Moment PlusMonths(const Moment& m, int months) {
    const int index = m.year * 12 + (m.month - 1) + months;
    Moment r{index / 12, index % 12 + 1, 0, m.second};
    r.day = std::min(m.day, MonthLength(r.year, r.month));
    return r;
}

// Seconds from a to b (negative when b is earlier). Years 1 to 9999 only, as the day numbers say.
std::int64_t SecondsBetween(const Moment& a, const Moment& b) {
    const auto days = static_cast<std::int64_t>(ComposeDate(b.year, b.month, b.day) - ComposeDate(a.year, a.month, a.day));
    return days * 86400 + (b.second - a.second);
}

}  // namespace

CalendarDifference CalendarDifferenceOf(DateTime start, DateTime end) {
    const Moment from = MomentOf(start), to = MomentOf(end);
    // The whole months: a first guess from the calendar, moved toward the start while the start
    // plus that many months passes the end.
    int months = (to.year - from.year) * 12 + (to.month - from.month);
    const int step = SecondsBetween(from, to) >= 0 ? -1 : 1;
    Moment reached = PlusMonths(from, months);
    while (step < 0 ? SecondsBetween(reached, to) < 0 : SecondsBetween(reached, to) > 0) {
        months += step;
        reached = PlusMonths(from, months);
    }
    const std::int64_t rest = SecondsBetween(reached, to);
    const std::int64_t sign = rest < 0 ? -1 : 1;
    const std::int64_t magnitude = rest * sign;
    const int monthSign = months < 0 ? -1 : 1;
    const int monthMagnitude = months * monthSign;
    return {monthSign * (monthMagnitude / 12),
            monthSign * (monthMagnitude % 12),
            static_cast<int>(sign * (magnitude / 86400)),
            static_cast<int>(sign * (magnitude % 86400 / 3600)),
            static_cast<int>(sign * (magnitude % 3600 / 60)),
            static_cast<int>(sign * (magnitude % 60))};
}

std::u16string CalendarDifferenceText(const CalendarDifference& d) {
    const auto n = [](int v) {
        const std::string digits = std::to_string(v);
        return std::u16string(digits.begin(), digits.end());
    };
    return n(d.years) + u" years  " + n(d.months) + u" months  " + n(d.days) + u" days " + n(d.hours) + u" hours " +
           n(d.minutes) + u" minutes " + n(d.seconds) + u" seconds";
}

}  // namespace quillory

#include "toolkit/working_days.h"

#include <algorithm>

#include "toolkit/holiday_count.h"
#include "toolkit/holiday_placement.h"

namespace quillory {
namespace {

// More working days than the years 1 to 9999 hold.
constexpr std::int64_t kMostWorkingDays = 4'000'000;

[[noreturn]] void outOfRange() { throw ConversionError(u"Invalid argument to date encode"); }

std::int32_t serialDay(DateTime value) {
    std::int32_t day = 0;
    if (!SerialDayOfValue(value, day)) outOfRange();
    return day;
}

struct Span {
    std::int32_t first;
    std::int32_t last;  // before first when the span is empty
};

Span spanOf(DateTime start, DateTime end, EndDate endDate) {
    const std::int32_t a = serialDay(start);
    const std::int32_t b = serialDay(end);
    return {std::min(a, b), std::max(a, b) - (endDate == EndDate::Excluded ? 1 : 0)};
}

// Steps of the adding loops after which they ask whether the working days left in the calendar
// are enough: a set whose substitutes take every working day (1,000 rules observed on the next
// working day) would otherwise be stepped through week by week to the year 9999. A set whose
// substitutes may reach over every year asks at once: each step costs it a count of every year.
int StepsBeforeCheck(const HolidaySet& set, WorkingWeek week) {
    return SubstituteReachYears(set, week) >= kLastYear ? 0 : 4;
}

// The days of [first, last] that hold a holiday of the set or of the source on a working weekday.
std::int32_t holidayDaysOn(const HolidaySet& set, WorkingWeek week, std::int32_t first, std::int32_t last,
                           const HolidayDaySource* days) {
    if (!days) return HolidayDaysOnWorkingDays(set, week, first, last);
    if (last < first || week.empty()) return 0;
    std::vector<std::int32_t> off = days->DaysOff(first, last);
    std::erase_if(off, [&](std::int32_t d) { return !week.isWorkingDay(d); });
    if (set.empty()) return static_cast<std::int32_t>(off.size());
    // Both: the set's count, and the source's days the set does not hold.
    std::vector<std::int32_t> ruled;
    for (const Placement& p : PlaceHolidaysOnDays(set, week, FirstRuleYearReaching(set, week, YearOfSerialDay(first)),
                                                  YearOfSerialDay(last) + 1, first, last))
        ruled.push_back(p.day);
    std::int32_t count = HolidayDaysOnWorkingDays(set, week, first, last);
    for (std::int32_t d : off)
        if (!std::binary_search(ruled.begin(), ruled.end(), d)) ++count;
    return count;
}

}  // namespace

std::int32_t WorkingDaysBetween(DateTime start, DateTime end, WorkingWeek week, const HolidaySet& set, EndDate endDate,
                                const HolidayDaySource* days) {
    const Span span = spanOf(start, end, endDate);
    CheckHolidaySet(set);
    return WorkingWeekdaysIn(span.first, span.last, week) - holidayDaysOn(set, week, span.first, span.last, days);
}

std::int32_t HolidayDaysBetween(DateTime start, DateTime end, WorkingWeek week, const HolidaySet& set, EndDate endDate,
                                const HolidayDaySource* days) {
    const Span span = spanOf(start, end, endDate);
    CheckHolidaySet(set);
    return holidayDaysOn(set, week, span.first, span.last, days);
}

std::vector<DatedHoliday> HolidaysOnWorkingDays(DateTime start, DateTime end, WorkingWeek week, const HolidaySet& set,
                                                EndDate endDate, const HolidayDaySource* days) {
    const Span span = spanOf(start, end, endDate);
    std::vector<DatedHoliday> out;
    if (span.last < span.first) {
        CheckHolidaySet(set);
        return out;
    }
    for (DatedHoliday& holiday : HolidaysFromTo(set, week, span.first, span.last))
        if (week.isWorkingDay(static_cast<std::int32_t>(holiday.date))) out.push_back(std::move(holiday));
    if (days) {
        const auto ruled = static_cast<std::ptrdiff_t>(out.size());
        for (DatedHoliday& holiday : days->HolidaysOff(span.first, span.last))
            if (week.isWorkingDay(static_cast<std::int32_t>(holiday.date))) out.push_back(std::move(holiday));
        std::inplace_merge(out.begin(), out.begin() + ruled, out.end(),
                           [](const DatedHoliday& a, const DatedHoliday& b) { return a.date < b.date; });
    }
    return out;
}

DateTime AddWorkingDays(DateTime date, std::int64_t n, WorkingWeek week, const HolidaySet& set,
                        const HolidayDaySource* days) {
    std::int32_t day = serialDay(date);
    if (week.empty()) throw ConversionError(u"The working week has no working day.");
    CheckHolidaySet(set);
    if (n > kMostWorkingDays || n < -kMostWorkingDays) outOfRange();
    if (n == 0) {
        // The date when work can be done on it, else the first working day after it.
        if (week.isWorkingDay(day) && holidayDaysOn(set, week, day, day, days) == 0) return static_cast<DateTime>(day);
        n = 1;
    }
    // Steps over as many working weekdays as are still wanted; the holidays among them are what
    // is wanted next. No step goes too far, and the last one, meeting no holiday, ends on a
    // working day. Each step after the first covers only the holidays of the one before.
    const int checkAt = StepsBeforeCheck(set, week);
    if (n > 0) {
        std::int64_t end = std::int64_t{day} + 1;  // working days of (day, end) counted so far: n - wanted
        for (std::int64_t wanted = n, steps = 0; wanted > 0; ++steps) {
            if (steps == checkAt && WorkingWeekdaysIn(static_cast<std::int32_t>(end), kLastSerialDay, week) -
                                                      holidayDaysOn(set, week, static_cast<std::int32_t>(end),
                                                                    kLastSerialDay, days) < wanted)
                outOfRange();
            const std::int64_t next = AfterWorkingWeekdays(end, wanted, week);
            if (next - 1 > kLastSerialDay) outOfRange();
            wanted = holidayDaysOn(set, week, static_cast<std::int32_t>(end), static_cast<std::int32_t>(next - 1), days);
            end = next;
        }
        return static_cast<DateTime>(end - 1);
    }
    std::int64_t begin = day;  // working days of [begin, day) counted so far: -n - wanted
    for (std::int64_t wanted = -n, steps = 0; wanted > 0; ++steps) {
        if (steps == checkAt && WorkingWeekdaysIn(kFirstSerialDay, static_cast<std::int32_t>(begin - 1), week) -
                                                  holidayDaysOn(set, week, kFirstSerialDay,
                                                                static_cast<std::int32_t>(begin - 1), days) < wanted)
            outOfRange();
        const std::int64_t previous = BeforeWorkingWeekdays(begin, wanted, week);
        if (previous < kFirstSerialDay) outOfRange();
        wanted = holidayDaysOn(set, week, static_cast<std::int32_t>(previous), static_cast<std::int32_t>(begin - 1), days);
        begin = previous;
    }
    return static_cast<DateTime>(begin);
}

std::function<DateTime(DateTime, std::int64_t)> WorkingDaysAdder(WorkingWeek week, HolidaySet set,
                                                                 std::shared_ptr<const HolidayDaySource> days) {
    return [week, set = std::move(set), days = std::move(days)](DateTime from, std::int64_t n) {
        return AddWorkingDays(from, n, week, set, days.get());
    };
}

}  // namespace quillory

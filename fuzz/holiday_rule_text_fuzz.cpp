// ParseRuleText with arbitrary texts (a holiday rule as the settings file keeps it, which a user
// may edit by hand), then the holidays and working days of the rules read, under any working week.
//
// Checked besides the sanitizers: a text is refused with a HolidayRuleError that has a message,
// or read into a valid rule whose written form is one line that reads back as the same rule. The
// rules read give, for a year, holidays of that year at midnight in date order; over a span the
// working days and the holidays on working weekdays add up to the working weekdays, the holidays
// count as a placement of every year counts them and as many days as are listed; a date some
// working days away is a working day that many working days after (or before) the start day.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "toolkit/holiday_count.h"
#include "toolkit/holiday_rule_text.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_days.h"

namespace {

using namespace quillory;

void require(bool holds) {
    if (!holds) std::abort();
}

bool isOneLine(const std::u16string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char16_t c) { return c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029; });
}

// A rule, or none when the text is refused as it should be.
std::optional<HolidayRule> readRule(const std::u16string& text) {
    try {
        HolidayRule rule = ParseRuleText(text);
        CheckHolidayRule(rule);
        return rule;
    } catch (const HolidayRuleError& e) {
        require(!e.message().empty());
    } catch (...) {
        std::abort();
    }
    return std::nullopt;
}

void checkYear(const HolidaySet& set, WorkingWeek week, int year) {
    const std::vector<DatedHoliday> holidays = HolidaysOfYear(set, week, year);
    for (std::size_t i = 0; i < holidays.size(); ++i) {
        const DateTime date = holidays[i].date;
        require(date == std::trunc(date) && YearOfSerialDay(static_cast<std::int32_t>(date)) == year);
        require(i == 0 || holidays[i - 1].date <= date);
        require(std::any_of(set.begin(), set.end(), [&](const HolidayRule& r) { return r.name == holidays[i].name; }));
    }
}

bool isWorkingDay(std::int32_t day, WorkingWeek week, const HolidaySet& set) {
    return week.isWorkingDay(day) && HolidayDaysBetween(day, day, week, set, EndDate::Included) == 0;
}

void checkSpan(const HolidaySet& set, WorkingWeek week, std::int32_t a, std::int32_t b, EndDate endDate) {
    const std::int32_t first = std::min(a, b), last = std::max(a, b) - (endDate == EndDate::Excluded ? 1 : 0);
    const std::int32_t working = WorkingDaysBetween(a, b, week, set, endDate);
    const std::int32_t holidays = HolidayDaysBetween(a, b, week, set, endDate);
    require(working >= 0 && holidays >= 0 && working + holidays == WorkingWeekdaysIn(first, last, week));
    // Placing every year and listing every holiday is linear in the years: a few centuries at most.
    if (last - first >= 150'000) return;
    require(holidays == HolidayDaysOnWorkingDaysByYear(set, week, first, last));
    std::set<DateTime> days;
    for (const DatedHoliday& h : HolidaysOnWorkingDays(a, b, week, set, endDate)) {
        require(h.date >= first && h.date <= last && week.isWorkingDay(static_cast<std::int32_t>(h.date)));
        days.insert(h.date);
    }
    require(static_cast<std::int32_t>(days.size()) == holidays);
}

void checkAdding(const HolidaySet& set, WorkingWeek week, std::int32_t from, std::int64_t n) {
    DateTime result = 0;
    try {
        result = AddWorkingDays(from, n, week, set);
    } catch (const ConversionError& e) {
        // Beyond the years 1 to 9999, or no working day in the week.
        require(week.empty() || e.message() == u"Invalid argument to date encode");
        return;
    }
    require(!week.empty() && result == std::trunc(result));
    const auto day = static_cast<std::int32_t>(result);
    require(isWorkingDay(day, week, set));
    // As WORKDAY counts: the start day is never counted; 0 gives the first working day from it.
    if (n > 0)
        require(day > from && WorkingDaysBetween(from + 1, day, week, set, EndDate::Included) == n);
    else if (n < 0)
        require(day < from && WorkingDaysBetween(day, from - 1, week, set, EndDate::Included) == -n);
    else
        require(day >= from && WorkingDaysBetween(from, day, week, set) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Up to the 1,000 rules a [Holidays] section holds: many observed on the next working day
    // once took minutes to place.
    const int texts = in.ConsumeIntegralInRange(1, 1000);
    HolidaySet set;
    for (int i = 0; i < texts; ++i) {
        const std::u16string text = fuzz::Text(in, 256);
        const std::optional<HolidayRule> rule = readRule(text);
        if (!rule) continue;
        const std::u16string written = RuleText(*rule);
        require(isOneLine(written));
        const std::optional<HolidayRule> again = readRule(written);
        require(again && *again == *rule);
        set.push_back(*rule);
    }
    if (set.empty()) return 0;

    const WorkingWeek week = WorkingWeek::FromBits(in.ConsumeIntegral<std::uint8_t>());
    for (const int year : {kFirstYear, in.ConsumeIntegralInRange(kFirstYear, kLastYear), kLastYear})
        checkYear(set, week, year);

    const std::int32_t a = in.ConsumeIntegralInRange(kFirstSerialDay, kLastSerialDay);
    const std::int32_t b = in.ConsumeBool() ? in.ConsumeIntegralInRange(kFirstSerialDay, kLastSerialDay)
                                            : std::clamp(a + in.ConsumeIntegralInRange(-1'000, 1'000), kFirstSerialDay,
                                                         kLastSerialDay);
    checkSpan(set, week, a, b, in.ConsumeBool() ? EndDate::Included : EndDate::Excluded);
    checkSpan(set, week, kFirstSerialDay, kLastSerialDay, EndDate::Included);
    checkAdding(set, week, a, in.ConsumeIntegralInRange(-3'000, 3'000));
    return 0;
}

// Working days over the widest span, 1 January 0001 to 31 December 9999, with a dozen holiday
// rules, against the reference a first version would write: walking the days and looking each
// one up in the holidays of its year. Both give the same count (checked before timing); the
// summary prints our time, the target (under 50 µs) and our time over the walk's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "datetime/utf8.h"
#include "toolkit/holiday_presets.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/serial_days.h"
#include "toolkit/working_days.h"

namespace {

using namespace quillory;

const WorkingWeek kWeek = WorkingWeek::MondayToFriday();
const DateTime kFirst = kFirstSerialDay;
const DateTime kLast = kLastSerialDay;

// Twelve rules of every recurring kind: the United States federal holidays and Good Friday.
HolidaySet twelveRules() {
    HolidaySet set = HolidaySetOf(*FindHolidayPreset(u"us"));
    set.push_back({u"Good Friday", DayRule::Easter(-2)});
    return set;
}

// England and Wales: substitute days on the next working day and seven single dates.
HolidaySet england() { return HolidaySetOf(*FindHolidayPreset(u"england-wales")); }

std::int64_t walk(const HolidaySet& set, std::int32_t first, std::int32_t last) {
    std::int64_t count = 0;
    int year = 0;
    std::vector<std::int32_t> holidays;
    for (std::int32_t day = first; day < last; ++day) {
        if (const int y = YearOfSerialDay(day); y != year) {
            year = y;
            holidays.clear();
            for (const DatedHoliday& h : HolidaysOfYear(set, kWeek, year)) holidays.push_back(static_cast<std::int32_t>(h.date));
        }
        if (kWeek.isWorkingDay(day) && !std::binary_search(holidays.begin(), holidays.end(), day)) ++count;
    }
    return count;
}

void BM_WidestSpan_TwelveRules(benchmark::State& state) {
    const HolidaySet set = twelveRules();
    for (auto _ : state) benchmark::DoNotOptimize(WorkingDaysBetween(kFirst, kLast, kWeek, set));
}

void BM_WidestSpan_TwelveRules_DayWalk(benchmark::State& state) {
    const HolidaySet set = twelveRules();
    for (auto _ : state) benchmark::DoNotOptimize(walk(set, kFirstSerialDay, kLastSerialDay));
}

void BM_WidestSpan_England(benchmark::State& state) {
    const HolidaySet set = england();
    for (auto _ : state) benchmark::DoNotOptimize(WorkingDaysBetween(kFirst, kLast, kWeek, set));
}

void BM_WidestSpan_England_DayWalk(benchmark::State& state) {
    const HolidaySet set = england();
    for (auto _ : state) benchmark::DoNotOptimize(walk(set, kFirstSerialDay, kLastSerialDay));
}

// A year's span, as Range Calcs mostly sees, and adding every working day of the calendar.
void BM_OneYear_England(benchmark::State& state) {
    const HolidaySet set = england();
    for (auto _ : state)
        benchmark::DoNotOptimize(WorkingDaysBetween(SerialDayOf(2024, 3, 15), SerialDayOf(2025, 3, 15), kWeek, set));
}

void BM_AddWidest_TwelveRules(benchmark::State& state) {
    const HolidaySet set = twelveRules();
    const std::int32_t all = WorkingDaysBetween(kFirst, kLast, kWeek, set);
    for (auto _ : state) benchmark::DoNotOptimize(AddWorkingDays(kFirst, all, kWeek, set));
}

// The most rules a [Holidays] section holds, each a day observed on the next working day: more
// substitutes than working days, which pile up from year 1 on (once over 100 s for one year).
HolidaySet thousandObserved() {
    HolidaySet set;
    for (int i = 0; i < 1000; ++i)
        set.push_back({u"H" + FromUtf8(std::to_string(i)), DayRule::Fixed(i % 12 + 1, i * 7 % 28 + 1, Observance::NextWorkingDay)});
    return set;
}

void BM_ThousandObserved_OneYear(benchmark::State& state) {
    const HolidaySet set = thousandObserved();
    for (auto _ : state) benchmark::DoNotOptimize(HolidaysOfYear(set, kWeek, 2026));
}

void BM_ThousandObserved_Century(benchmark::State& state) {
    const HolidaySet set = thousandObserved();
    for (auto _ : state)
        benchmark::DoNotOptimize(WorkingDaysBetween(SerialDayOf(2000, 1, 1), SerialDayOf(2099, 12, 31), kWeek, set));
}

BENCHMARK(BM_ThousandObserved_OneYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandObserved_Century)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WidestSpan_TwelveRules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidestSpan_TwelveRules_DayWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidestSpan_England)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidestSpan_England_DayWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneYear_England)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddWidest_TwelveRules)->Unit(benchmark::kMicrosecond);

bool SameCounts() {
    bool same = true;
    for (const HolidaySet& set : {twelveRules(), england()}) {
        const std::int64_t ours = WorkingDaysBetween(kFirst, kLast, kWeek, set);
        const std::int64_t walked = walk(set, kFirstSerialDay, kLastSerialDay);
        if (ours != walked) {
            std::fprintf(stderr, "different counts: %lld / %lld\n", static_cast<long long>(ours), static_cast<long long>(walked));
            same = false;
        }
    }
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    if (!SameCounts()) return 1;
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& times) {
        std::printf("Widest span (years 1 to 9999), ours against the day walk:\n");
        for (const std::string ours : {"BM_WidestSpan_TwelveRules", "BM_WidestSpan_England"}) {
            const auto seconds = times.Seconds(ours);
            const auto ratio = times.Ratio(ours, ours + "_DayWalk");
            if (!seconds || !ratio) continue;
            std::printf("  %-28s %8.1f µs (target < 50 µs)  ratio %.5f (%.0f times faster)\n", ours.c_str() + 3,
                        *seconds * 1e6, *ratio, 1 / *ratio);
        }
        for (const std::string ours : {"BM_ThousandObserved_OneYear", "BM_ThousandObserved_Century"})
            if (const auto seconds = times.Seconds(ours))
                std::printf("  %-28s %8.1f ms (target < 50 ms)\n", ours.c_str() + 3, *seconds * 1e3);
    });
}

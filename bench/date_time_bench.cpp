// SplitDateTime and ComposeDate against the standard library's civil calendar (<chrono>) on
// the same values. The reference rounds to the millisecond the way the date-time value does,
// so both sides do the same work; the summary prints our time over the reference's time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "datetime/date_time.h"

namespace {

using namespace std::chrono;
using quillory::DateTime;

constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr sys_days kDayZero{year{1899} / December / 30};

struct Ymd {
    int year, month, day;
};

// Values of every era with a time of day, on both sides of day 0.
const std::vector<DateTime>& sampleValues() {
    static const std::vector<DateTime> values = [] {
        std::mt19937_64 random(20131223);
        std::uniform_int_distribution<int> dayOf(-693593, 2958465);
        std::uniform_int_distribution<int> msOf(0, kMsPerDay - 1);
        std::vector<DateTime> out(4096);
        for (DateTime& v : out) {
            const double date = dayOf(random);
            const double time = msOf(random) / double(kMsPerDay);
            v = date >= 0 ? date + time : date - time;
        }
        return out;
    }();
    return values;
}

const std::vector<Ymd>& sampleDates() {
    static const std::vector<Ymd> dates = [] {
        std::vector<Ymd> out;
        for (DateTime v : sampleValues()) {
            const year_month_day ymd{kDayZero + days{static_cast<long>(std::trunc(v))}};
            out.push_back({static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                           static_cast<int>(unsigned(ymd.day()))});
        }
        return out;
    }();
    return dates;
}

struct ReferenceParts {
    year_month_day date;
    hh_mm_ss<milliseconds> time;
};

// The same rounding as the date-time value: the absolute fraction to the nearest millisecond,
// half to even, carried into the next day at midnight; then the civil date of <chrono>.
ReferenceParts referenceSplit(DateTime value) {
    if (!std::isfinite(value)) throw std::domain_error("not a number");
    const double whole = std::trunc(value);
    std::int64_t ms = static_cast<std::int64_t>(std::rint(std::fabs(static_cast<long double>(value) - whole) * kMsPerDay));
    std::int64_t day = static_cast<std::int64_t>(whole);
    if (ms == kMsPerDay) {
        ms = 0;
        ++day;
    }
    const sys_days date = kDayZero + days{day};
    if (date < sys_days{year{1} / January / 1}) throw std::domain_error("before year 1");
    return {year_month_day{date}, hh_mm_ss<milliseconds>{milliseconds{ms}}};
}

double referenceCompose(int y, int m, int d) {
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (y < 1 || y > 9999 || !ymd.ok()) throw std::domain_error("invalid date");
    return static_cast<double>((sys_days{ymd} - kDayZero).count());
}

void BM_SplitDateTime(benchmark::State& state) {
    const auto& values = sampleValues();
    for (auto _ : state)
        for (DateTime v : values) benchmark::DoNotOptimize(quillory::SplitDateTime(v));
    state.SetItemsProcessed(state.iterations() * values.size());
}

void BM_SplitDateTimeChrono(benchmark::State& state) {
    const auto& values = sampleValues();
    for (auto _ : state)
        for (DateTime v : values) benchmark::DoNotOptimize(referenceSplit(v));
    state.SetItemsProcessed(state.iterations() * values.size());
}

void BM_ComposeDate(benchmark::State& state) {
    const auto& dates = sampleDates();
    for (auto _ : state)
        for (const Ymd& d : dates) benchmark::DoNotOptimize(quillory::ComposeDate(d.year, d.month, d.day));
    state.SetItemsProcessed(state.iterations() * dates.size());
}

void BM_ComposeDateChrono(benchmark::State& state) {
    const auto& dates = sampleDates();
    for (auto _ : state)
        for (const Ymd& d : dates) benchmark::DoNotOptimize(referenceCompose(d.year, d.month, d.day));
    state.SetItemsProcessed(state.iterations() * dates.size());
}

BENCHMARK(BM_SplitDateTime);
BENCHMARK(BM_SplitDateTimeChrono);
BENCHMARK(BM_ComposeDate);
BENCHMARK(BM_ComposeDateChrono);

}  // namespace

int main(int argc, char** argv) {
    return quillory::bench::RunWithRatios(argc, argv, [](const quillory::bench::RatioReporter& times) {
        std::printf("Time over the <chrono> reference (target: at most 1.5)\n");
        for (const std::string name : {"BM_SplitDateTime", "BM_ComposeDate"})
            times.PrintRatio(name, name + "Chrono", name.c_str() + 3);
    });
}

// The holidays of the world's countries beside the built-in presets, in the same run: one
// country-year evaluated from its rules (target under 20 µs), loading one country's data (target
// under 1 ms), and the working days of a century with a country's holidays against the same
// span with a preset's (target: at most 1.2 times). The summary prints each with its ratio.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/ratio_reporter.h"
#include "toolkit/holiday_presets.h"
#include "toolkit/serial_days.h"
#include "toolkit/working_days.h"
#include "toolkit/world_holidays.h"

namespace {

using namespace quillory;

const WorkingWeek kWeek = WorkingWeek::MondayToFriday();

void BM_CountryYear_DE_BY(benchmark::State& state) {
    const auto d = HolidayDivision::Load("DE-BY");
    int year = 2000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d->HolidaysOfYear(year));
        year = year == 2100 ? 2000 : year + 1;
    }
}

void BM_CountryYear_JP(benchmark::State& state) {
    const auto d = HolidayDivision::Load("JP");
    int year = 2000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d->HolidaysOfYear(year));
        year = year == 2100 ? 2000 : year + 1;
    }
}

void BM_PresetYear_Germany(benchmark::State& state) {
    const HolidaySet set = HolidaySetOf(*FindHolidayPreset(u"germany"));
    int year = 2000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HolidaysOfYear(set, kWeek, year));
        year = year == 2100 ? 2000 : year + 1;
    }
}

void BM_Load_DE_BY(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(HolidayDivision::Load("DE-BY"));
}

void BM_Load_US(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(HolidayDivision::Load("US"));
}

void BM_PresetSet_Germany(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(HolidaySetOf(*FindHolidayPreset(u"germany")));
}

// The country's days off as the command line counts with them: each year evaluated when the span
// reaches it. Cold: a new source each time, as one run of the program counts (the years'
// evaluation included); warm: the source kept, as the window recounts.
void BM_Century_Country_DE(benchmark::State& state) {
    const auto de = HolidayDivision::Load("DE");
    for (auto _ : state) {
        const CountryDaysOff days(*de, kPublicHolidays);
        benchmark::DoNotOptimize(
            WorkingDaysBetween(SerialDayOf(2000, 1, 1), SerialDayOf(2100, 1, 1), kWeek, {}, EndDate::Excluded, &days));
    }
}

void BM_Century_Country_DE_Warm(benchmark::State& state) {
    const CountryDaysOff days(*HolidayDivision::Load("DE"), kPublicHolidays);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            WorkingDaysBetween(SerialDayOf(2000, 1, 1), SerialDayOf(2100, 1, 1), kWeek, {}, EndDate::Excluded, &days));
}

void BM_Century_Preset_Germany(benchmark::State& state) {
    const HolidaySet set = HolidaySetOf(*FindHolidayPreset(u"germany"));
    for (auto _ : state)
        benchmark::DoNotOptimize(WorkingDaysBetween(SerialDayOf(2000, 1, 1), SerialDayOf(2100, 1, 1), kWeek, set));
}

BENCHMARK(BM_CountryYear_DE_BY)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountryYear_JP)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresetYear_Germany)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load_DE_BY)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load_US)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresetSet_Germany)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Century_Country_DE)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Century_Country_DE_Warm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Century_Preset_Germany)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& times) {
        auto line = [&](const char* what, const std::string& ours, const std::string& peer, const char* target) {
            const auto seconds = times.Seconds(ours);
            const auto ratio = times.Ratio(ours, peer);
            if (!seconds || !ratio) return;
            std::printf("  %-44s %9.2f µs (%s)  ratio to %s %.2f\n", what, *seconds * 1e6, target, peer.c_str() + 3, *ratio);
        };
        std::printf("World holidays against the presets:\n");
        line("one country-year, DE-BY", "BM_CountryYear_DE_BY", "BM_PresetYear_Germany", "target < 20 µs");
        line("one country-year, JP", "BM_CountryYear_JP", "BM_PresetYear_Germany", "target < 20 µs");
        line("loading DE-BY", "BM_Load_DE_BY", "BM_PresetSet_Germany", "target < 1000 µs");
        line("loading US", "BM_Load_US", "BM_PresetSet_Germany", "target < 1000 µs");
        line("working days of 2000-2099, DE, cold", "BM_Century_Country_DE", "BM_Century_Preset_Germany", "in process");
        line("working days of 2000-2099, DE, warm", "BM_Century_Country_DE_Warm", "BM_Century_Preset_Germany",
             "in process");
    });
}

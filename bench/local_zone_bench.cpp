// The local zone's questions as one zone refresh asks them: the name now, the abbreviation,
// offset and daylight state of a picked day, and the offset now. The aim is a small part of the
// 2 ms of a full year refresh. Run on demand: ./build/bench/bench_local_zone

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "services/local_zone.h"

namespace {

using namespace quillory;

void BM_ZoneRefreshQuestions(benchmark::State& state) {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const DateTime now = ComposeDateTime(2013, 7, 5, 12, 30, 15, 0);
    const DateTime picked = ComposeDateTime(2013, 2, 5, 10, 30, 15, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(services::GetDisplayName(now));
        benchmark::DoNotOptimize(services::GetAbbreviation(picked));
        benchmark::DoNotOptimize(services::GetUtcOffset(picked));
        benchmark::DoNotOptimize(services::IsDaylightTime(picked));
        benchmark::DoNotOptimize(services::GetUtcOffset(now));
    }
}
BENCHMARK(BM_ZoneRefreshQuestions);

}  // namespace

BENCHMARK_MAIN();

// Each pass computed into a plain record, without a window: the year pass (target under
// 50 µs), the day pass (under 15 µs) and the passes of the other tabs.
// Run on demand: ./build/bench/bench_passes

#include <benchmark/benchmark.h>

#include <string>

#include "views/calculations.h"
#include "views/day_refresh.h"
#include "views/range_calcs.h"
#include "views/record_sink.h"
#include "views/time_tab.h"
#include "views/year_refresh.h"

namespace {

using namespace quillory;
using namespace quillory::views;

// Fixed moments, not the clock, so that each run computes the same dates. Both fall on 5 February
// 2013, but kToday is midnight while kPicked carries 10:30:15.250.
const DateTime kPicked = ComposeDateTime(2013, 2, 5, 10, 30, 15, 250);
const DateTime kToday = ComposeDate(2013, 2, 5);
constexpr std::u16string_view kFormat = u"dddd d of mmmm yyyy";

// Built on the first call and kept until the program ends, so the passes can share one record by
// reference and its construction is not repeated per iteration.
const TFormatSettings& Record() {
    static const TFormatSettings record;
    return record;
}

// A zone ten hours east of Greenwich without daylight time, answered at once.
class FixedZone final : public TTimeZone {
public:
    // In seconds: 10 * 3600 = 36000, in step with the GMT+10 abbreviation below.
    std::int64_t GetUtcOffset(DateTime) const override { return 36000; }
    std::u16string GetDisplayName(DateTime) const override { return u"Australian Eastern Standard Time"; }
    std::u16string GetAbbreviation(DateTime) const override { return u"GMT+10"; }
    bool IsDaylightTime(DateTime) const override { return false; }
};

// Times one pass over and over into a single sink. The pass is a template parameter, so the lambda
// is called directly, without a std::function in the measured time.
template <class Pass>
void RunPass(benchmark::State& state, Pass pass) {
    RecordSink sink;
    for (auto _ : state) {
        // Without this the writes of earlier iterations would pile up; the clearing is part of the
        // measured time.
        sink.clear();
        pass(sink);
        benchmark::DoNotOptimize(sink.writes().data());
    }
}

void BM_YearPass(benchmark::State& state) {
    RunPass(state, [](RecordSink& sink) {
        YearRefresh({u"2013", kPicked, kFormat, kToday, {Record(), Record()}}, sink);
    });
}
BENCHMARK(BM_YearPass)->Unit(benchmark::kMicrosecond);

void BM_DayPass(benchmark::State& state) {
    RunPass(state, [](RecordSink& sink) { DayRefresh({kPicked, kToday, {Record(), Record()}}, sink); });
}
BENCHMARK(BM_DayPass)->Unit(benchmark::kMicrosecond);

void BM_ZonePass(benchmark::State& state) {
    // Made outside the loop, so it is not timed; the lambda's reference stays valid because
    // RunPass returns first.
    const FixedZone zone;
    RunPass(state, [&zone](RecordSink& sink) { ZoneRefresh({kPicked, kPicked, kFormat, Record(), zone}, sink); });
}
BENCHMARK(BM_ZonePass)->Unit(benchmark::kMicrosecond);

void BM_RangePass(benchmark::State& state) {
    RunPass(state, [](RecordSink& sink) {
        // Starts on a leap day and ends at an earlier time of day (01:02:03 against 06:30:15), so
        // the last day is not a full one.
        RangeCalculation({{2000, 2, 29, 6, 30, 15}, {2013, 5, 3, 1, 2, 3}, kFormat, Record()}, sink);
    });
}
BENCHMARK(BM_RangePass)->Unit(benchmark::kMicrosecond);

void BM_WeekdayListPass(benchmark::State& state) {
    RunPass(state, [](RecordSink& sink) { WeekdayList({5, 5, u"2013", kFormat, Record()}, sink); });
}
BENCHMARK(BM_WeekdayListPass)->Unit(benchmark::kMicrosecond);

void BM_OffsetPass(benchmark::State& state) {
    RunPass(state, [](RecordSink& sink) {
        // Steps of both signs, and zeros, in one pass.
        Offset({kPicked, kToday, {1, -14, 2, -3, 0, 0}, kFormat, Record()}, sink);
    });
}
BENCHMARK(BM_OffsetPass)->Unit(benchmark::kMicrosecond);

void BM_TimeDifferencePass(benchmark::State& state) {
    RunPass(state, [](RecordSink& sink) { TimeDifference({10, 0, 0}, {12, 5, 7}, Record(), sink); });
}
BENCHMARK(BM_TimeDifferencePass)->Unit(benchmark::kMicrosecond);

}  // namespace

// Stands outside the unnamed namespace because it defines the program's main.
BENCHMARK_MAIN();

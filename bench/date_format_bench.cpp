// Date and number texts against the C library's strftime and snprintf for the same text.
// Run on demand: ./build/bench/bench_date_format
// Prints each pair's time ratio (ours / C library, of the fastest of the repetitions, e.g.
// --benchmark_repetitions=5; the aim is at most 1.0) and the heap
// allocations per call (the aim is the result string only: 1 for a text longer than the
// string's inline buffer).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <new>
#include <string>

#include "datetime/date_format.h"
#include "datetime/errors.h"
#include "datetime/number_text.h"

// Counts every heap allocation of the process. GCC takes the replaced pair for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t size) {
    // A plain load and store rather than a locked add, which would cost about as much as a
    // short rendering itself; the benchmarks run on one thread.
    allocations.store(allocations.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace quillory;

const DateTime kValue = ComposeDateTime(2013, 12, 23, 13, 5, 9, 0);  // Monday 23 December 2013

std::tm Broken() {
    std::tm t{};
    t.tm_year = 2013 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 23;
    t.tm_hour = 13;
    t.tm_min = 5;
    t.tm_sec = 9;
    t.tm_wday = 1;
    t.tm_yday = 356;
    return t;
}

void CountAllocations(benchmark::State& state, long long before) {
    state.counters["allocs/call"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

template <const char16_t* Pattern>
void BM_FormatDateValue(benchmark::State& state) {
    const TFormatSettings fs;
    const long long before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(FormatDateValue(fs, Pattern, kValue));
    CountAllocations(state, before);
}

template <const char* Format>
void BM_Strftime(benchmark::State& state) {
    const std::tm t = Broken();
    char buffer[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strftime(buffer, sizeof buffer, Format, &t));
        benchmark::ClobberMemory();
    }
}

constexpr char16_t kLongDate[] = u"dddd d of mmmm yyyy";
constexpr char kLongDateC[] = "%A %e of %B %Y";  // %e pads with a blank; day 23 has two digits;
constexpr char16_t kIso[] = u"yyyy-mm-dd hh:nn:ss";
constexpr char kIsoC[] = "%Y-%m-%d %H:%M:%S";

// A new value on each call, so that the split of the value is timed too (the renderer keeps
// the last value's fields); strftime gets the same dates already split. Days of two digits,
// so that %e writes the same text as d.
const DateTime kValues[] = {
    ComposeDateTime(2013, 12, 23, 13, 5, 9, 0),   ComposeDateTime(1899, 12, 30, 0, 0, 0, 0),
    ComposeDateTime(1000, 1, 10, 23, 59, 59, 999),  ComposeDateTime(9999, 12, 31, 12, 0, 0, 0),
    ComposeDateTime(2024, 2, 29, 6, 30, 0, 0),    ComposeDateTime(1970, 1, 15, 1, 2, 3, 4),
    ComposeDateTime(2038, 1, 19, 3, 14, 7, 0),    ComposeDateTime(1582, 10, 15, 18, 45, 30, 0),
};

std::tm BrokenOf(DateTime value) {
    const DateTimeParts p = SplitDateTime(value);
    std::tm t{};
    t.tm_year = p.year - 1900;
    t.tm_mon = p.month - 1;
    t.tm_mday = p.day;
    t.tm_hour = p.hour;
    t.tm_min = p.minute;
    t.tm_sec = p.second;
    t.tm_wday = WeekdaySundayFirst(value) - 1;
    t.tm_yday = OrdinalDay(value) - 1;
    return t;
}

template <const char16_t* Pattern>
void BM_FormatDateValueNewValue(benchmark::State& state) {
    const TFormatSettings fs;
    const long long before = allocations.load();
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(FormatDateValue(fs, Pattern, kValues[k++ & 7]));
    CountAllocations(state, before);
}

template <const char* Format>
void BM_StrftimeNewValue(benchmark::State& state) {
    std::tm broken[8];
    for (size_t k = 0; k < 8; ++k) broken[k] = BrokenOf(kValues[k]);
    char buffer[64];
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strftime(buffer, sizeof buffer, Format, &broken[k++ & 7]));
        benchmark::ClobberMemory();
    }
}

BENCHMARK_TEMPLATE(BM_FormatDateValue, kLongDate)->Name("LongDate/FormatDateValue");
BENCHMARK_TEMPLATE(BM_Strftime, kLongDateC)->Name("LongDate/strftime");
BENCHMARK_TEMPLATE(BM_FormatDateValue, kIso)->Name("IsoDateTime/FormatDateValue");
BENCHMARK_TEMPLATE(BM_Strftime, kIsoC)->Name("IsoDateTime/strftime");
BENCHMARK_TEMPLATE(BM_FormatDateValueNewValue, kLongDate)->Name("LongDateNewValue/FormatDateValue");
BENCHMARK_TEMPLATE(BM_StrftimeNewValue, kLongDateC)->Name("LongDateNewValue/strftime");
BENCHMARK_TEMPLATE(BM_FormatDateValueNewValue, kIso)->Name("IsoDateTimeNewValue/FormatDateValue");
BENCHMARK_TEMPLATE(BM_StrftimeNewValue, kIsoC)->Name("IsoDateTimeNewValue/strftime");

const double kNumbers[] = {2456650.5, 1.0 / 3.0, -0.5, 1234567.891, 0.00001, 315537811200.0, 42.0, 1e300};

void BM_FloatText(benchmark::State& state) {
    const TFormatSettings fs;
    const long long before = allocations.load();
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(FloatText(fs, kNumbers[k++ & 7]));
    CountAllocations(state, before);
}

void BM_SnprintfG(benchmark::State& state) {
    char buffer[64];
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15g", kNumbers[k++ & 7]));
        benchmark::ClobberMemory();
    }
}

void BM_GroupedText(benchmark::State& state) {
    const TFormatSettings fs;
    const long long before = allocations.load();
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(GroupedText(fs, kNumbers[k++ & 7], 2));
    CountAllocations(state, before);
}

void BM_SnprintfF(benchmark::State& state) {
    char buffer[400];
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.2f", kNumbers[k++ & 7]));
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_FloatText)->Name("Float/FloatText");
BENCHMARK(BM_SnprintfG)->Name("Float/snprintf");
BENCHMARK(BM_GroupedText)->Name("Grouped/GroupedText");
BENCHMARK(BM_SnprintfF)->Name("Grouped/snprintf");

// The console report, then "ours / C library" for each pair.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) {
                // The fastest repetition: the machine is shared, and noise only ever adds time.
                const auto [at, fresh] = times_.emplace(run.benchmark_name(), run.GetAdjustedCPUTime());
                if (!fresh && run.GetAdjustedCPUTime() < at->second) at->second = run.GetAdjustedCPUTime();
            }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nRatio (ours / C library, at most 1.0 wanted):\n");
        for (const auto& [ours, theirs] : {std::pair{"LongDate/FormatDateValue", "LongDate/strftime"},
                                           std::pair{"IsoDateTime/FormatDateValue", "IsoDateTime/strftime"},
                                           std::pair{"LongDateNewValue/FormatDateValue", "LongDateNewValue/strftime"},
                                           std::pair{"IsoDateTimeNewValue/FormatDateValue", "IsoDateTimeNewValue/strftime"},
                                           std::pair{"Float/FloatText", "Float/snprintf"},
                                           std::pair{"Grouped/GroupedText", "Grouped/snprintf"}}) {
            const auto a = times_.find(ours);
            const auto b = times_.find(theirs);
            if (a != times_.end() && b != times_.end() && b->second > 0)
                std::printf("  %-36s %.2f\n", ours, a->second / b->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

// The pairs must time the same texts.
bool SameTexts() {
    bool same = true;
    for (const auto& [ours, theirs] : {std::pair{kLongDate, kLongDateC}, std::pair{kIso, kIsoC}})
        for (const DateTime value : kValues) {
            const std::tm t = BrokenOf(value);
            char buffer[64];
            std::strftime(buffer, sizeof buffer, theirs, &t);
            if (ToUtf8(FormatDateValue(TFormatSettings{}, ours, value)) != buffer) {
                std::fprintf(stderr, "different texts: %s / %s\n", ToUtf8(FormatDateValue(TFormatSettings{}, ours, value)).c_str(), buffer);
                same = false;
            }
        }
    return same;
}

int main(int argc, char** argv) {
    if (!SameTexts()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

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

BENCHMARK_TEMPLATE(BM_FormatDateValue, kLongDate)->Name("LongDate/FormatDateValue");
BENCHMARK_TEMPLATE(BM_Strftime, kLongDateC)->Name("LongDate/strftime");
BENCHMARK_TEMPLATE(BM_FormatDateValue, kIso)->Name("IsoDateTime/FormatDateValue");
BENCHMARK_TEMPLATE(BM_Strftime, kIsoC)->Name("IsoDateTime/strftime");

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
                                           std::pair{"Float/FloatText", "Float/snprintf"},
                                           std::pair{"Grouped/GroupedText", "Grouped/snprintf"}}) {
            const auto a = times_.find(ours);
            const auto b = times_.find(theirs);
            if (a != times_.end() && b != times_.end() && b->second > 0)
                std::printf("  %-28s %.2f\n", ours, a->second / b->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// Date and number texts against the C library's strftime and snprintf for the same text.
// Run on demand: ./build/bench/bench_date_format --benchmark_repetitions=5 (the repetitions of
// all benchmarks are interleaved in random order unless --benchmark_enable_random_interleaving=false).
// Prints each pair's time ratio (ours / C library, of the fastest of the repetitions) and the
// heap allocations per call (FormatDateValue: its result string only, 1 for a text longer than
// the string's inline buffer; DatePattern: none).
//
// Each text is timed three ways, the C library always writing into a buffer of the caller's
// from a struct tm split beforehand. FormatDateValue is timed returning its string and, as
// strftime is, writing into the caller's buffer (FormatDateValueInto, FormatDateValueUtf8):
//   <text>/...            the same value each call: DatePattern from fields split once,
//                         FormatDateValue from the value (it keeps the last value's fields)
//   <text>NewValue/...    one of eight values in turn: ours splits each value, the C library
//                         gets them split
//   <text>DayAfterDay/... consecutive days: DatePattern steps its fields to the next day; the C
//                         library takes 64 consecutive days split beforehand, in turn

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "datetime/date_fields.h"
#include "datetime/date_format.h"
#include "datetime/date_pattern.h"
#include "datetime/errors.h"
#include "datetime/number_text.h"
#include "bench/ratio_reporter.h"
#include "datetime/utf8.h"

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

constexpr char16_t kLongDate[] = u"dddd d of mmmm yyyy";
// %-d, the day without a leading zero or blank, is the counterpart of d; a GNU flag, which
// GCC's format check (ISO C) does not know.
constexpr char kLongDateC[] = "%A %-d of %B %Y";
#pragma GCC diagnostic ignored "-Wformat"
constexpr char16_t kIso[] = u"yyyy-mm-dd hh:nn:ss";
constexpr char kIsoC[] = "%Y-%m-%d %H:%M:%S";

const DateTime kValue = ComposeDateTime(2013, 12, 23, 13, 5, 9, 0);  // Monday 23 December 2013

// A new value on each call, so that the split of the value is timed too.
const DateTime kValues[] = {
    ComposeDateTime(2013, 12, 23, 13, 5, 9, 0),   ComposeDateTime(1899, 12, 30, 0, 0, 0, 0),
    ComposeDateTime(1000, 1, 10, 23, 59, 59, 999),  ComposeDateTime(9999, 12, 31, 12, 0, 0, 0),
    ComposeDateTime(2024, 2, 29, 6, 30, 0, 0),    ComposeDateTime(1970, 1, 15, 1, 2, 3, 4),
    ComposeDateTime(2038, 1, 19, 3, 14, 7, 0),    ComposeDateTime(1582, 10, 15, 18, 45, 30, 0),
};

// Consecutive days from here; the walk starts over after 400 years, so that years keep four
// digits however long the benchmark runs.
const DateTime kFirstDay = ComposeDateTime(1601, 1, 1, 13, 5, 9, 0);
constexpr int kDaysWalked = 146'097;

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

void CountAllocations(benchmark::State& state, long long before) {
    state.counters["allocs/call"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

// The output buffers: large enough for DatePattern to write straight into them.
constexpr size_t kBufferSize = 128;

template <class Char>
bool FitsBuffer(benchmark::State& state, const DatePattern& pattern) {
    if ((sizeof(Char) == 1 ? pattern.Utf8BufferSize() : pattern.BufferSize()) <= kBufferSize) return true;
    state.SkipWithError("the buffer is too small for the fast path");
    return false;
}

template <class Char>
size_t Render(const DatePattern& pattern, const DateFields& fields, Char (&buffer)[kBufferSize]) {
    if constexpr (sizeof(Char) == 1)
        return pattern.RenderUtf8(fields, buffer);
    else
        return pattern.Render(fields, buffer);
}

// --- The same value each call.

// FormatDateValue's pattern as its callers hold it, in a string (the display format).
template <const char16_t* Pattern>
const std::u16string kHeld(Pattern);

template <const char16_t* Pattern>
void BM_FormatDateValue(benchmark::State& state) {
    const TFormatSettings fs;
    const long long before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(FormatDateValue(fs, kHeld<Pattern>, kValue));
    CountAllocations(state, before);
}

template <const char16_t* Pattern, class Char>
size_t FormatInto(const TFormatSettings& fs, DateTime value, Char (&buffer)[kBufferSize]) {
    if constexpr (sizeof(Char) == 1)
        return FormatDateValueUtf8(fs, kHeld<Pattern>, value, buffer);
    else
        return FormatDateValue(fs, kHeld<Pattern>, value, buffer);
}

template <const char16_t* Pattern, class Char>
void BM_FormatDateValueInto(benchmark::State& state) {
    const TFormatSettings fs;
    Char buffer[kBufferSize];
    const long long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatInto<Pattern>(fs, kValue, buffer));
        benchmark::ClobberMemory();
    }
    CountAllocations(state, before);
}

template <const char16_t* Pattern, class Char>
void BM_DatePattern(benchmark::State& state) {
    const DatePattern pattern(TFormatSettings{}, Pattern);
    if (!FitsBuffer<Char>(state, pattern)) return;
    const DateFields fields(kValue);
    Char buffer[kBufferSize];
    const long long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Render(pattern, fields, buffer));
        benchmark::ClobberMemory();
    }
    CountAllocations(state, before);
}

template <const char* Format>
void BM_Strftime(benchmark::State& state) {
    const std::tm t = BrokenOf(kValue);
    char buffer[kBufferSize];
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strftime(buffer, sizeof buffer, Format, &t));
        benchmark::ClobberMemory();
    }
}

// --- A new value each call.

template <const char16_t* Pattern>
void BM_FormatDateValueNewValue(benchmark::State& state) {
    const TFormatSettings fs;
    const long long before = allocations.load();
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(FormatDateValue(fs, kHeld<Pattern>, kValues[k++ & 7]));
    CountAllocations(state, before);
}

template <const char16_t* Pattern, class Char>
void BM_FormatDateValueIntoNewValue(benchmark::State& state) {
    const TFormatSettings fs;
    Char buffer[kBufferSize];
    const long long before = allocations.load();
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatInto<Pattern>(fs, kValues[k++ & 7], buffer));
        benchmark::ClobberMemory();
    }
    CountAllocations(state, before);
}

template <const char16_t* Pattern, class Char>
void BM_DatePatternNewValue(benchmark::State& state) {
    const DatePattern pattern(TFormatSettings{}, Pattern);
    if (!FitsBuffer<Char>(state, pattern)) return;
    Char buffer[kBufferSize];
    const long long before = allocations.load();
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Render(pattern, DateFields(kValues[k++ & 7]), buffer));
        benchmark::ClobberMemory();
    }
    CountAllocations(state, before);
}

template <const char* Format>
void BM_StrftimeNewValue(benchmark::State& state) {
    std::tm broken[8];
    for (size_t k = 0; k < 8; ++k) broken[k] = BrokenOf(kValues[k]);
    char buffer[kBufferSize];
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strftime(buffer, sizeof buffer, Format, &broken[k++ & 7]));
        benchmark::ClobberMemory();
    }
}

// --- Consecutive days.

template <const char16_t* Pattern, class Char>
void BM_DatePatternDayAfterDay(benchmark::State& state) {
    const DatePattern pattern(TFormatSettings{}, Pattern);
    if (!FitsBuffer<Char>(state, pattern)) return;
    const DateFields first(kFirstDay);
    DateFields fields = first;
    int walked = 0;
    Char buffer[kBufferSize];
    const long long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Render(pattern, fields, buffer));
        benchmark::ClobberMemory();
        fields.NextDay();
        if (++walked == kDaysWalked) {
            fields = first;
            walked = 0;
        }
    }
    CountAllocations(state, before);
}

template <const char* Format>
void BM_StrftimeDayAfterDay(benchmark::State& state) {
    std::tm broken[64];
    for (size_t k = 0; k < 64; ++k) broken[k] = BrokenOf(kFirstDay + static_cast<double>(k));
    char buffer[kBufferSize];
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strftime(buffer, sizeof buffer, Format, &broken[k++ & 63]));
        benchmark::ClobberMemory();
    }
}

#define DATE_TEXT_BENCHMARKS(Text, pattern, format)                                                              \
    BENCHMARK_TEMPLATE(BM_FormatDateValue, pattern)->Name(#Text "/FormatDateValue");                              \
    BENCHMARK_TEMPLATE(BM_FormatDateValueInto, pattern, char16_t)->Name(#Text "/FormatDateValueInto");            \
    BENCHMARK_TEMPLATE(BM_FormatDateValueInto, pattern, char)->Name(#Text "/FormatDateValueUtf8");                \
    BENCHMARK_TEMPLATE(BM_DatePattern, pattern, char16_t)->Name(#Text "/DatePattern");                            \
    BENCHMARK_TEMPLATE(BM_DatePattern, pattern, char)->Name(#Text "/DatePatternUtf8");                            \
    BENCHMARK_TEMPLATE(BM_Strftime, format)->Name(#Text "/strftime");                                             \
    BENCHMARK_TEMPLATE(BM_FormatDateValueNewValue, pattern)->Name(#Text "NewValue/FormatDateValue");              \
    BENCHMARK_TEMPLATE(BM_FormatDateValueIntoNewValue, pattern, char16_t)                                         \
        ->Name(#Text "NewValue/FormatDateValueInto");                                                             \
    BENCHMARK_TEMPLATE(BM_FormatDateValueIntoNewValue, pattern, char)->Name(#Text "NewValue/FormatDateValueUtf8"); \
    BENCHMARK_TEMPLATE(BM_DatePatternNewValue, pattern, char16_t)->Name(#Text "NewValue/DatePattern");            \
    BENCHMARK_TEMPLATE(BM_DatePatternNewValue, pattern, char)->Name(#Text "NewValue/DatePatternUtf8");            \
    BENCHMARK_TEMPLATE(BM_StrftimeNewValue, format)->Name(#Text "NewValue/strftime");                             \
    BENCHMARK_TEMPLATE(BM_DatePatternDayAfterDay, pattern, char16_t)->Name(#Text "DayAfterDay/DatePattern");      \
    BENCHMARK_TEMPLATE(BM_DatePatternDayAfterDay, pattern, char)->Name(#Text "DayAfterDay/DatePatternUtf8");      \
    BENCHMARK_TEMPLATE(BM_StrftimeDayAfterDay, format)->Name(#Text "DayAfterDay/strftime")

DATE_TEXT_BENCHMARKS(LongDate, kLongDate, kLongDateC);
DATE_TEXT_BENCHMARKS(IsoDateTime, kIso, kIsoC);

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

}  // namespace

// The pairs must time the same texts: every form of ours against strftime, for the values and
// the days each benchmark renders.
bool SameTexts() {
    bool same = true;
    const auto expect = [&same](const char* theirs, const std::tm& t, const std::string& text) {
        char buffer[kBufferSize];
        std::strftime(buffer, sizeof buffer, theirs, &t);
        if (text != buffer) {
            std::fprintf(stderr, "different texts: %s / %s\n", text.c_str(), buffer);
            same = false;
        }
    };
    for (const auto& [ours, theirs] : {std::pair{kLongDate, kLongDateC}, std::pair{kIso, kIsoC}}) {
        const DatePattern pattern(TFormatSettings{}, ours);
        const auto rendered = [&pattern](const DateFields& fields) {
            char16_t text[kBufferSize];
            char utf8[kBufferSize];
            const std::string fromUtf16 = ToUtf8(std::u16string_view(text, pattern.Render(fields, text)));
            const std::string direct(utf8, pattern.RenderUtf8(fields, utf8));
            return fromUtf16 == direct ? direct : "UTF-16 " + fromUtf16 + ", UTF-8 " + direct;
        };
        for (const DateTime value : kValues) {
            expect(theirs, BrokenOf(value), ToUtf8(FormatDateValue(TFormatSettings{}, ours, value)));
            char16_t text[kBufferSize];
            char utf8[kBufferSize];
            const std::string into = ToUtf8(std::u16string_view(text, FormatDateValue(TFormatSettings{}, ours, value, text)));
            const std::string direct(utf8, FormatDateValueUtf8(TFormatSettings{}, ours, value, utf8));
            expect(theirs, BrokenOf(value), into == direct ? direct : "UTF-16 " + into + ", UTF-8 " + direct);
            expect(theirs, BrokenOf(value), rendered(DateFields(value)));
        }
        DateFields fields(kFirstDay);
        for (int k = 0; k < 64; ++k, fields.NextDay()) expect(theirs, BrokenOf(kFirstDay + k), rendered(fields));
    }
    return same;
}

int main(int argc, char** argv) {
    if (!SameTexts()) return 1;
    // Repetitions interleaved unless the command line says otherwise (a later flag wins): on a
    // shared machine a burst of load then falls on one repetition of several benchmarks rather
    // than on every repetition of one, and the fastest repetitions stay comparable.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    argc = static_cast<int>(args.size());
    argv = args.data();
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& times) {
        std::printf("Ratio (ours / C library, the fastest repetitions):\n");
        for (const char* text : {"LongDate", "IsoDateTime"})
            for (const char* mode : {"", "NewValue", "DayAfterDay"})
                for (const char* ours :
                     {"FormatDateValue", "FormatDateValueInto", "FormatDateValueUtf8", "DatePattern", "DatePatternUtf8"})
                    times.PrintRatio(std::string(text) + mode + "/" + ours, std::string(text) + mode + "/strftime");
        times.PrintRatio("Float/FloatText", "Float/snprintf");
        times.PrintRatio("Grouped/GroupedText", "Grouped/snprintf");
    });
}

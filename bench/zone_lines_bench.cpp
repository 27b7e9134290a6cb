// A line of the stream `convert - --from UTC --to America/New_York` in process: read the moment,
// convert it, write "2026-12-16T09:00:00 EST" into a buffer. Beside it the same work by the C
// library with one TZ kept (strptime, timegm, localtime_r, strftime), the peer a program with
// no zone engine of its own would use, and the ratio.
// Run on demand: ./build/bench/bench_zone_lines
//
//   BM_Plain*   the lines as the stream takes plain ISO moments (zone_lines.h)
//   BM_Reader*  the same lines through the date reader with a zone after the time and
//               AtWallClock, as every line that is not plain goes
//   BM_Libc*    the C library's line
// *Sorted: the 10,000 moments of scripts/bench.sh (every 3137 s from 2026-01-01); *Shuffled: the
// same lines in a random order, where no span stays from one line to the next.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "datetime/date_time.h"
#include "datetime/named_zone.h"
#include "toolkit/zone_lines.h"
#include "toolkit/zone_time.h"
#include "toolkit/zoned_reader.h"

namespace {

using namespace quillory;

std::vector<std::string> lines(bool shuffled) {
    std::vector<std::string> all;
    for (std::int64_t i = 0; i < 10'000; ++i) {
        const std::time_t t = 1'767'225'600 + i * 3137;
        std::tm tm{};
        gmtime_r(&t, &tm);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
        all.emplace_back(text);
    }
    if (shuffled) std::shuffle(all.begin(), all.end(), std::mt19937(27));
    return all;
}

struct Zones {
    NamedZone utc = *ReadNamedZone("UTC", ZoneFolder());
    NamedZone newYork = *ReadNamedZone("America/New_York", ZoneFolder());
};

const Zones& zones() {
    static const Zones z;
    return z;
}

void plain(benchmark::State& state, bool shuffled) {
    const std::vector<std::string> in = lines(shuffled);
    ZoneLineWriter writer(zones().utc, {&zones().newYork});
    std::vector<char> out(writer.MaxLineBytes());
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(writer.WritePlain(in[i++ % in.size()], out.data()));
        benchmark::ClobberMemory();
    }
}
void BM_PlainSorted(benchmark::State& state) { plain(state, false); }
void BM_PlainShuffled(benchmark::State& state) { plain(state, true); }
BENCHMARK(BM_PlainSorted);
BENCHMARK(BM_PlainShuffled);

void reader(benchmark::State& state, bool shuffled) {
    const std::vector<std::string> in = lines(shuffled);
    ZoneLineWriter writer(zones().utc, {&zones().newYork});
    std::vector<char> out(writer.MaxLineBytes());
    DateReaderContext context;
    context.now = ComposeDateTime(2026, 12, 16, 10, 0, 0, 0);
    const ZoneOfWords zoneOf = [](std::string_view, bool) -> std::optional<std::string> { return std::nullopt; };
    std::u16string wide;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& line = in[i++ % in.size()];
        wide.assign(line.begin(), line.end());
        const ZonedDateReading read = ReadZonedDate(wide, context, zoneOf);
        const std::int64_t wallMs = MillisecondCount(read.reading.value) - 719'163LL * kMsPerDay;
        const ZonedInstant at = AtWallClock(zones().utc, wallMs);
        benchmark::DoNotOptimize(writer.Write(at.instantMs, wallMs % 1000 != 0, out.data()));
        benchmark::ClobberMemory();
    }
}
void BM_ReaderSorted(benchmark::State& state) { reader(state, false); }
void BM_ReaderShuffled(benchmark::State& state) { reader(state, true); }
BENCHMARK(BM_ReaderSorted);
BENCHMARK(BM_ReaderShuffled);

void libc(benchmark::State& state, bool shuffled) {
    const std::vector<std::string> in = lines(shuffled);
    setenv("TZ", "America/New_York", 1);
    tzset();
    char out[64];
    std::size_t i = 0;
    for (auto _ : state) {
        std::tm tm{};
        strptime(in[i++ % in.size()].c_str(), "%Y-%m-%d %H:%M:%S", &tm);
        const std::time_t t = timegm(&tm);
        localtime_r(&t, &tm);
        benchmark::DoNotOptimize(std::strftime(out, sizeof out, "%Y-%m-%dT%H:%M:%S %Z", &tm));
        benchmark::ClobberMemory();
    }
}
void BM_LibcSorted(benchmark::State& state) { libc(state, false); }
void BM_LibcShuffled(benchmark::State& state) { libc(state, true); }
BENCHMARK(BM_LibcSorted);
BENCHMARK(BM_LibcShuffled);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& times) {
        std::printf("A line, ours over the C library's:\n");
        times.PrintRatio("BM_PlainSorted", "BM_LibcSorted", "plain ISO lines, sorted");
        times.PrintRatio("BM_PlainShuffled", "BM_LibcShuffled", "plain ISO lines, shuffled");
        times.PrintRatio("BM_ReaderSorted", "BM_LibcSorted", "through the reader, sorted");
        times.PrintRatio("BM_ReaderShuffled", "BM_LibcShuffled", "through the reader, shuffled");
        std::printf("The plain path over the reader's:\n");
        times.PrintRatio("BM_PlainSorted", "BM_ReaderSorted", "sorted");
        times.PrintRatio("BM_PlainShuffled", "BM_ReaderShuffled", "shuffled");
    });
}

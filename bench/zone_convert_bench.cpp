// An instant to a named zone's wall-clock time (offset, abbreviation, date and time of day), by
// the program's zone engine and by the C library side by side, and the zone search per keystroke.
// Run on demand: ./build/bench/bench_zone_convert
//
//   BM_Ours*         the zone's rules read once (named_zone.h), then AtInstant and the date split
//   BM_LibcSwitching localtime_r with TZ set and tzset() before each call, as a program that
//                    answers for several zones with the C library must (target: ours <= 0.5x)
//   BM_LibcOneZone   localtime_r with one TZ kept (target: ours <= 1.0x)
//   BM_ZoneSearch    one keystroke's search over every zone of the list (target: <= 1 ms)

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "bench/ratio_reporter.h"
#include "datetime/date_time.h"
#include "datetime/named_zone.h"
#include "datetime/zone_catalog.h"
#include "toolkit/icu_zone_names.h"
#include "toolkit/world_cities.h"
#include "toolkit/zone_search.h"

namespace {

using namespace quillory;

const char* kZones[] = {"Asia/Tokyo", "Europe/Berlin", "America/New_York"};

// Instants spread over 1970 to 2100, so that transitions and the rule both answer.
std::vector<std::int64_t> instants() {
    std::vector<std::int64_t> all;
    for (std::int64_t t = 0; t < 4'102'444'800; t += 4'102'444'800 / 1024 + 7) all.push_back(t);
    return all;
}

struct Wall {
    std::int32_t offset;
    int year, month, day, second;
};

Wall ours(const ZoneRules& rules, std::int64_t t) {
    const ZoneRules::Reading r = rules.AtInstant(t);
    benchmark::DoNotOptimize(r.abbreviation.data());
    const std::int64_t local = t + r.utcOffset;
    const std::int64_t day = (local >= 0 ? local : local - 86399) / 86400;
    const DateParts d = DateOfDayNumber(day + 719'163);
    return {r.utcOffset, d.year, d.month, d.day, static_cast<int>(local - day * 86400)};
}

void BM_OursSwitching(benchmark::State& state) {
    std::vector<NamedZone> zones;
    for (const char* z : kZones) zones.push_back(*ReadNamedZone(z, ZoneFolder()));
    const std::vector<std::int64_t> at = instants();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ours(zones[i % 3].rules, at[i % at.size()]));
        ++i;
    }
}
BENCHMARK(BM_OursSwitching);

void BM_OursOneZone(benchmark::State& state) {
    const NamedZone zone = *ReadNamedZone("Europe/Berlin", ZoneFolder());
    const std::vector<std::int64_t> at = instants();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ours(zone.rules, at[i++ % at.size()]));
}
BENCHMARK(BM_OursOneZone);

void BM_LibcSwitching(benchmark::State& state) {
    const std::vector<std::int64_t> at = instants();
    std::size_t i = 0;
    for (auto _ : state) {
        setenv("TZ", kZones[i % 3], 1);
        tzset();
        const std::time_t t = at[i % at.size()];
        std::tm tm{};
        localtime_r(&t, &tm);
        benchmark::DoNotOptimize(tm);
        ++i;
    }
}
BENCHMARK(BM_LibcSwitching);

void BM_LibcOneZone(benchmark::State& state) {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const std::vector<std::int64_t> at = instants();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::time_t t = at[i++ % at.size()];
        std::tm tm{};
        localtime_r(&t, &tm);
        benchmark::DoNotOptimize(tm);
    }
}
BENCHMARK(BM_LibcOneZone);

// The keystrokes of a few searches, one Find each, in turn.
void BM_ZoneSearch(benchmark::State& state) {
    static const ZoneCatalog catalog = ZoneCatalog::Read(ZoneFolder());
    static const IcuZoneNames german("de_DE"), english("en");
    static const ZoneSearch search(catalog, {&german, &english}, ZoneFolder(), 1'797'000'000, &BuiltInWorldCities());
    const char16_t* keys[] = {u"t", u"to", u"tok", u"toky", u"tokyo", u"n", u"ne", u"new", u"new y", u"new yo",
                              u"m", u"mu", u"mun", u"munc", u"z", u"zu", u"zur", u"IST", u"Deut", u"jp",
                              u"k", u"ko", u"kol", u"koln", u"s", u"sp", u"spr", u"springfield"};
    search.Find(u"ist");  // the abbreviations are read at the first query that may be one, the cities at the first
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(search.Find(keys[i++ % std::size(keys)]));
}
BENCHMARK(BM_ZoneSearch);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& times) {
        std::printf("Ours over the C library:\n");
        times.PrintRatio("BM_OursSwitching", "BM_LibcSwitching", "zone switched per call (target <= 0.5)");
        times.PrintRatio("BM_OursOneZone", "BM_LibcOneZone", "one zone kept (target <= 1.0)");
        if (const auto s = times.Seconds("BM_ZoneSearch"))
            std::printf("  %-40s %.1f us\n", "search per keystroke (target <= 1000 us)", *s * 1e6);
    });
}

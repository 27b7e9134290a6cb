// The locale's facts a command-line run reads, from the table (services/locale_table.h) and from
// QLocale as the command line read them before: the system locale and a named one.
#include <benchmark/benchmark.h>

#include <QLocale>

#include <cstdio>

#include "bench/ratio_reporter.h"
#include "services/locale_table.h"
#include "services/user_locale.h"

using namespace quillory;

namespace {

struct QtFacts {
    TFormatSettings record;
    int firstDayOfWeek;
    WorkingWeek workingWeek;
    std::string name, languageCode;
};

QtFacts FromQt(const QLocale& locale) {
    return {services::FormatSettingsFromLocale(locale), static_cast<int>(locale.firstDayOfWeek()),
            services::LocaleWorkingWeek(locale), locale.name().toStdString(),
            QLocale::languageToCode(locale.language()).toStdString()};
}

void BM_SystemFacts(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(services::SystemLocaleFacts());
}
BENCHMARK(BM_SystemFacts);

// QLocale::system() keeps its data once read; a run reads it once, so this is its best case.
void BM_SystemFactsQt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FromQt(QLocale::system()));
}
BENCHMARK(BM_SystemFactsQt);

void BM_NamedFacts(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(services::LocaleFactsNamed("de_DE.UTF-8"));
}
BENCHMARK(BM_NamedFacts);

void BM_NamedFactsQt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FromQt(QLocale(QStringLiteral("de_DE.UTF-8"))));
}
BENCHMARK(BM_NamedFactsQt);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& times) {
        std::printf("Table over QLocale (in process; the table also spares loading Qt at start):\n");
        times.PrintRatio("BM_SystemFacts", "BM_SystemFactsQt", "system locale");
        times.PrintRatio("BM_NamedFacts", "BM_NamedFactsQt", "de_DE.UTF-8");
    });
}

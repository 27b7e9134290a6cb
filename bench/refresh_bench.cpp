// One year refresh on the real window, offscreen, with the day refresh and the zone refresh it
// ends in; and a change of the year box, which moves the calendar and so runs the pass twice
// (nested, then the outer one). The aim is under 2 ms a pass.
// Run on demand: ./build/bench/bench_refresh (QT_QPA_PLATFORM defaults to offscreen here).

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/main_window.h"
#include "datetime/clock.h"
#include "services/event_relay.h"
#include "services/user_locale.h"
#include "views/day_refresh.h"
#include "views/year_refresh.h"

namespace {

using namespace quillory;

views::Form* form = nullptr;
int errorsShown = 0;

void BM_YearRefresh(benchmark::State& state) {
    for (auto _ : state) services::RunHandler([] { views::spYearChange(*form); });
    if (errorsShown) state.SkipWithError("a pass failed");
}
BENCHMARK(BM_YearRefresh)->Unit(benchmark::kMicrosecond);

void BM_DayRefresh(benchmark::State& state) {
    for (auto _ : state) services::RunHandler([] { views::Calendar1DayChange(*form); });
    if (errorsShown) state.SkipWithError("a pass failed");
}
BENCHMARK(BM_DayRefresh)->Unit(benchmark::kMicrosecond);

// Two full passes a change: the calendar's move runs one nested inside the other.
void BM_YearBoxChange(benchmark::State& state) {
    int year = 2013;
    for (auto _ : state) {
        year = year == 2013 ? 2014 : 2013;
        form->spYear->setValue(year);
    }
    if (errorsShown) state.SkipWithError("a pass failed");
}
BENCHMARK(BM_YearBoxChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    services::InstallUserLocale();
    SetClockSource([] { return LocalClockReading{2013, 2, 5, 10, 30, 15, 250}; });
    auto window = std::make_unique<MainWindow>([](const std::u16string&) { ++errorsShown; });
    window->show();
    QApplication::processEvents();
    form = &window->form();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return errorsShown ? 1 : 0;
}

// The passes on the real window, offscreen: one year refresh with the day refresh and the zone
// refresh it ends in, one day refresh, and a year typed into the year box, from the key to the
// last field (each iteration deletes the box's last digit, which the year's guard refuses, and
// types another, which moves both calendars and refreshes every view once).
// Run on demand: ./build/bench/bench_refresh (QT_QPA_PLATFORM defaults to offscreen here).
// The passes without a window: bench_passes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <memory>

#include "app/handlers/handlers.h"
#include "app/window/main_window.h"
#include "datetime/clock.h"
#include "services/event_relay.h"
#include "services/user_locale.h"

namespace {

using namespace quillory;

app::Form* form = nullptr;
int errorsShown = 0;

void BM_YearRefresh(benchmark::State& state) {
    for (auto _ : state) services::RunHandler([] { app::spYearChange(*form); });
    if (errorsShown) state.SkipWithError("a pass failed");
}
BENCHMARK(BM_YearRefresh)->Unit(benchmark::kMicrosecond);

void BM_DayRefresh(benchmark::State& state) {
    for (auto _ : state) services::RunHandler([] { app::Calendar1DayChange(*form); });
    if (errorsShown) state.SkipWithError("a pass failed");
}
BENCHMARK(BM_DayRefresh)->Unit(benchmark::kMicrosecond);

// The box holds 2013 or 2014, its cursor after the last digit.
void BM_YearBoxChange(benchmark::State& state) {
    bool next = true;
    for (auto _ : state) {
        QTest::keyClick(form->spYear, Qt::Key_Backspace);
        QTest::keyClick(form->spYear, next ? Qt::Key_4 : Qt::Key_3);
        next = !next;
    }
    if (errorsShown) state.SkipWithError("a pass failed");
    if (form->spYear->value() != 2013 && form->spYear->value() != 2014) state.SkipWithError("the year was not typed");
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

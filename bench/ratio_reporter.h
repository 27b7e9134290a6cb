#pragma once
// The console report of a benchmark run, then a summary that sets ours beside a peer. Each
// benchmark keeps its fastest repetition: the machine is shared, and noise only ever adds time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillory::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Summary = std::function<void(const RatioReporter&)>;

    explicit RatioReporter(Summary summary) : ConsoleReporter(OO_None), summary_(std::move(summary)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto [kept, added] = seconds_.emplace(run.benchmark_name(), seconds);
            if (!added && seconds < kept->second) kept->second = seconds;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n");
        summary_(*this);
    }

    // The fastest CPU time of a benchmark, in seconds; none when it did not run.
    std::optional<double> Seconds(const std::string& name) const {
        const auto kept = seconds_.find(name);
        if (kept == seconds_.end()) return std::nullopt;
        return kept->second;
    }

    // Ours over theirs; none when either did not run.
    std::optional<double> Ratio(const std::string& ours, const std::string& theirs) const {
        const std::optional<double> a = Seconds(ours);
        const std::optional<double> b = Seconds(theirs);
        if (!a || !b || *b <= 0) return std::nullopt;
        return *a / *b;
    }

    // "  <ours>  <ratio>", when both ran.
    void PrintRatio(const std::string& ours, const std::string& theirs, const char* label = nullptr) const {
        if (const std::optional<double> ratio = Ratio(ours, theirs))
            std::printf("  %-40s %.2f\n", label ? label : ours.c_str(), *ratio);
    }

private:
    Summary summary_;
    std::map<std::string, double> seconds_;
};

// Runs the benchmarks the command line picks with the reporter; 1 on an unknown argument.
inline int RunWithRatios(int argc, char** argv, RatioReporter::Summary summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(summary));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace quillory::bench

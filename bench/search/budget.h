#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

namespace lumio::bench {

// Prints each benchmark's median next to its budget and remembers whether one was missed.
class BudgetReporter final : public benchmark::ConsoleReporter {
public:
    // Budgets in milliseconds by benchmark name (without the aggregate suffix).
    explicit BudgetReporter(std::map<std::string, double> budgetsMs)
        : budgetsMs_(std::move(budgetsMs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.function_name;
            const auto budget = budgetsMs_.find(name);
            if (budget == budgetsMs_.end())
                continue;
            const double ms = run.GetAdjustedRealTime() * multiplierToMs(run.time_unit);
            const bool ok = ms <= budget->second;
            std::printf("BUDGET %-40s median %.3f ms, budget %.3f ms: %s\n", name.c_str(), ms,
                        budget->second, ok ? "ok" : "EXCEEDED");
            missed_ = missed_ || !ok;
        }
    }

    bool missed() const { return missed_; }

private:
    static double multiplierToMs(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1.0;
        case benchmark::kSecond:
            return 1e3;
        }
        return 1.0;
    }

    std::map<std::string, double> budgetsMs_;
    bool missed_ = false;
};

// Runs every registered benchmark with repetitions and returns 1 if a median missed its budget.
inline int runWithBudgets(int argc, char** argv, std::map<std::string, double> budgetsMs) {
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter(std::move(budgetsMs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.missed() ? 1 : 0;
}

} // namespace lumio::bench

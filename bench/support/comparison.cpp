#include "bench/support/comparison.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace lumio::bench {

namespace {

struct Samples {
    Comparison comparison;
    std::vector<double> lumio;
    std::vector<double> reference;
    std::string error;
    bool ran = false;
};

// In registration order, so that the verdicts come out in the order the sources list them.
std::vector<Samples>& registry() {
    static std::vector<Samples> all;
    return all;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void measure(benchmark::State& state, std::size_t index) {
    Samples& samples = registry()[index];
    samples.ran = true;
    const Sides sides = samples.comparison.prepare();
    if (!sides.error.empty() || !sides.lumio || !sides.reference) {
        samples.error = sides.error.empty() ? "no sides to compare" : sides.error;
        state.SkipWithError(samples.error.c_str());
        return;
    }
    // One untimed round of each: first-use costs (caches, fonts, lazy tables) are not the
    // work being compared.
    if (sides.lumio() < 0 || sides.reference() < 0) {
        samples.error = "a warm-up sample failed";
        state.SkipWithError(samples.error.c_str());
        return;
    }
    for (auto _ : state) {
        const double ours = sides.lumio();
        const double theirs = sides.reference();
        if (ours < 0 || theirs < 0) {
            samples.error = "a sample failed";
            state.SkipWithError(samples.error.c_str());
            return;
        }
        samples.lumio.push_back(ours);
        samples.reference.push_back(theirs);
    }
    state.counters["lumio"] = median(samples.lumio);
    state.counters["reference"] = median(samples.reference);
    state.counters["ratio"] = median(samples.lumio) / median(samples.reference);
    state.counters["goal"] = samples.comparison.goal;
}

// Prints one comparison's verdict and returns it.
Verdict verdict(const Samples& s) {
    const Comparison& c = s.comparison;
    if (!s.error.empty() || s.lumio.empty()) {
        std::printf("VERDICT %s: could not measure: %s\n", c.name.c_str(),
                    s.error.empty() ? "no samples" : s.error.c_str());
        return {};
    }
    const double ours = median(s.lumio);
    const double theirs = median(s.reference);
    // A reference that measured nothing gives no ratio: not measured.
    const double ratio = theirs > 0 ? ours / theirs : -1;
    const Verdict v = judge(ratio, c.goal, c.judged);
    std::printf("VERDICT %s: Lumio %.3f %s, %s %.3f %s (medians of %zu, interleaved), ratio %.2f, "
                "goal %.2f: %s",
                c.name.c_str(), ours, c.unit.c_str(), c.reference.c_str(), theirs, c.unit.c_str(),
                s.lumio.size(), ratio, c.goal,
                theirs > 0 ? v.word() : "NOT MEASURED (the reference measured zero)");
    if (v.standing == Standing::NotJudged)
        std::printf("\n");
    else
        std::printf(" (fails past %.2f)\n", v.failLine);
    return v;
}

} // namespace

void compare(Comparison comparison) {
    const std::size_t index = registry().size();
    const std::string name = comparison.name;
    const int rounds = comparison.rounds;
    registry().push_back(Samples{std::move(comparison), {}, {}, {}, false});
    benchmark::RegisterBenchmark(name.c_str(),
                                 [index](benchmark::State& state) { measure(state, index); })
        ->Iterations(rounds)
        ->Unit(benchmark::kMillisecond);
}

int runComparisons(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::vector<Verdict> verdicts;
    std::printf("\n");
    for (const Samples& samples : registry()) {
        if (samples.ran) // else left out by --benchmark_filter
            verdicts.push_back(verdict(samples));
    }
    if (verdicts.empty())
        std::printf("VERDICT: no comparison ran\n");
    return runStatus(verdicts);
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace lumio::bench

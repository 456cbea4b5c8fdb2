// Start-up: from exec to the home page painted, against a minimal Qt Widgets program (a
// QMainWindow with a QLabel of the same size) from exec to its first paint, both offscreen,
// one process of each in turn.
#include "bench/support/comparison.h"
#include "bench/support/probe_process.h"

#include <cstdio>

namespace {

// Goal, Lumio's median over the minimal program's. Both are a few tens of milliseconds of
// process start, most of it Qt's own.
constexpr double kGoal = 2.0;

// Milliseconds from a probe's exec to its first paint, or < 0 on failure.
double startupMs(const char* program) {
    const auto run = lumio::bench::runOffscreenProbe(program);
    long long painted = 0;
    if (!run || std::sscanf(run->output.c_str(), "painted %lld", &painted) != 1)
        return -1;
    return static_cast<double>(painted - run->spawnedNs) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    lumio::bench::compare({"startupToFirstPaint", "minimal QMainWindow + QLabel", kGoal, [] {
                               return lumio::bench::Sides{
                                   [] { return startupMs(LUMIO_PROBE_LUMIO); },
                                   [] { return startupMs(LUMIO_PROBE_MINIMAL); }};
                           }});
    return lumio::bench::runComparisons(argc, argv);
}

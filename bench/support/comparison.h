#pragma once

// How every Lumio benchmark judges itself. A benchmark measures Lumio and a reference doing
// the same work (the minimal Qt program, Qt's own way of doing it, a plain loop over the
// same text) in the same run, one sample of each in turn (A B A B ...), so that both see
// the same machine at the same moment, and it is judged only on the ratio of the two
// medians against the goal written beside it. Absolute times belong to the machine (shared,
// busy, perhaps two cores); the ratio mostly does not.
//
//   using namespace lumio::bench;
//   compare({"paneBuild20KB", "QTextDocument::setMarkdown + layout", 0.8, [] {
//                const QString text = lesson(20 * 1024);
//                return Sides{[=] { return millisecondsOf([&] { ours(text); }); },
//                             [=] { return millisecondsOf([&] { qt(text); }); }};
//            }});
//   int main(int argc, char** argv) {
//       QApplication app(argc, argv);
//       return lumio::bench::runComparisons(argc, argv);
//   }
//
// Each comparison is one Google Benchmark of that name (`--benchmark_filter` picks it); its
// iterations are rounds of one sample per side, after one untimed round of each. After the
// run, one line per comparison:
//
//   VERDICT paneBuild20KB: Lumio 11.20 ms, QTextDocument::setMarkdown + layout 14.90 ms
//   (medians of 15, interleaved), ratio 0.75, goal 0.80: ok
//
// The verdict is "ok" at or under the goal, "over its goal" up to kRegressionFactor times
// the goal (noise on a busy machine, or work still to do; it passes), and "REGRESSION"
// beyond it (verdict.h). The program exits 1 on a regression, when a comparison could not
// measure (its preparation or a sample failed), or when nothing was measured at all;
// otherwise 0. A comparison that is not judged prints its ratio and never fails.

#include "bench/support/verdict.h"

#include <functional>
#include <string>
#include <utility>

namespace lumio::bench {

// One sample of one side, in the comparison's unit; a negative value means it failed.
using Sampler = std::function<double()>;

// The two sides of a comparison, made once (outside the timing) when it starts to run; or
// why they could not be made, and the comparison fails with that reason.
struct Sides {
    Sides(Sampler lumioSide, Sampler referenceSide)
        : lumio(std::move(lumioSide))
        , reference(std::move(referenceSide)) {}
    static Sides failure(std::string why) {
        Sides sides{{}, {}};
        sides.error = std::move(why);
        return sides;
    }

    Sampler lumio;
    Sampler reference;
    std::string error;
};

struct Comparison {
    std::string name;      // the benchmark's name, e.g. "paneBuild20KB"
    std::string reference; // what the reference is, printed in the verdict
    double goal = 1.0;     // Lumio's median over the reference's, at most
    std::function<Sides()> prepare;
    int rounds = 15;
    std::string unit = "ms";
    // False for a ratio that a shared machine's load can swamp: printed, never failing.
    bool judged = true;
};

// Registers a comparison with Google Benchmark; call before runComparisons.
void compare(Comparison comparison);

// Runs the registered comparisons (Google Benchmark's flags apply), prints each verdict and
// returns the exit status described above.
int runComparisons(int argc, char** argv);

// Wall time of one call of `work`, in milliseconds, on the monotonic clock.
double millisecondsOf(const std::function<void()>& work);

} // namespace lumio::bench

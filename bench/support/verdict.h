#pragma once

// How every benchmark of Lumio judges a measured value against its goal, and what exit status
// a run's verdicts give: the one rule the interleaved comparisons (comparison.h) and the
// pixel watcher share.

#include <vector>

namespace lumio::bench {

// A value past this many times its goal fails the run: the fail line.
inline constexpr double kRegressionFactor = 1.5;

enum class Standing {
    Ok,          // at or under the goal
    OverGoal,    // past the goal, not past the fail line: noise on a busy machine, or work
                 // still to do; it passes
    Regression,  // past the fail line
    NotMeasured, // no value: a sample failed, or the reference measured nothing
    NotJudged,   // measured and reported beside the others, never failing
};

struct Verdict {
    Standing standing = Standing::NotMeasured;
    double failLine = 0; // the goal times kRegressionFactor

    // What the verdict line says: "ok", "over its goal", "REGRESSION", "NOT MEASURED",
    // "beside, not judged".
    const char* word() const;
    bool fails() const {
        return standing == Standing::Regression || standing == Standing::NotMeasured;
    }
};

// `value` (Lumio's median over its reference's, or a median in the goal's unit) against
// `goal`, the most it may be. A value that is negative, infinite or not a number was not
// measured. With `judged` false, a measured value is only reported.
Verdict judge(double value, double goal, bool judged = true);

// The exit status of a run: 1 when nothing was measured at all or any verdict fails, else 0.
int runStatus(const std::vector<Verdict>& verdicts);

} // namespace lumio::bench

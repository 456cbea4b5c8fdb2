#include "bench/support/verdict.h"

#include <algorithm>
#include <cmath>

namespace lumio::bench {

const char* Verdict::word() const {
    switch (standing) {
    case Standing::Ok:
        return "ok";
    case Standing::OverGoal:
        return "over its goal";
    case Standing::Regression:
        return "REGRESSION";
    case Standing::NotMeasured:
        return "NOT MEASURED";
    case Standing::NotJudged:
        return "beside, not judged";
    }
    return "NOT MEASURED";
}

Verdict judge(double value, double goal, bool judged) {
    Verdict verdict;
    verdict.failLine = goal * kRegressionFactor;
    if (!std::isfinite(value) || value < 0)
        verdict.standing = Standing::NotMeasured;
    else if (!judged)
        verdict.standing = Standing::NotJudged;
    else if (value <= goal)
        verdict.standing = Standing::Ok;
    else if (value <= verdict.failLine)
        verdict.standing = Standing::OverGoal;
    else
        verdict.standing = Standing::Regression;
    return verdict;
}

int runStatus(const std::vector<Verdict>& verdicts) {
    const bool fails =
        std::any_of(verdicts.begin(), verdicts.end(), [](const Verdict& v) { return v.fails(); });
    return verdicts.empty() || fails ? 1 : 0;
}

} // namespace lumio::bench

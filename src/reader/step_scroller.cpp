#include "reader/step_scroller.h"

#include <algorithm>
#include <cmath>

namespace lumio {
namespace {

constexpr double kX1 = 0.0;
constexpr double kY1 = 0.0;
constexpr double kX2 = 0.58;
constexpr double kY2 = 1.0;

double bezier(double s, double p1, double p2) {
    const double r = 1.0 - s;
    return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}

} // namespace

double easeOut(double t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // x(s) rises monotonically, so bisection finds the curve parameter for time t.
    double lo = 0;
    double hi = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (bezier(mid, kX1, kX2) < t ? lo : hi) = mid;
    }
    return bezier((lo + hi) / 2, kY1, kY2);
}

StepScroller::StepScroller(Scheduler& scheduler, QObject* context, ScrollTarget& target)
    : scheduler_(scheduler)
    , context_(context)
    , target_(target) {}

StepScroller::~StepScroller() {
    stop();
}

void StepScroller::step(int distance, int durationMs) {
    stop();
    from_ = target_.scrollValue();
    distance_ = distance;
    durationMs_ = std::max(durationMs, 1);
    elapsedMs_ = 0;
    timer_ = scheduler_.repeating(kTickMs, context_, [this] { tick(); });
}

void StepScroller::stop() {
    if (timer_ != 0)
        scheduler_.cancel(timer_);
    timer_ = 0;
}

void StepScroller::tick() {
    elapsedMs_ = std::min(elapsedMs_ + kTickMs, durationMs_);
    const double progress = easeOut(static_cast<double>(elapsedMs_) / durationMs_);
    const int value = from_ + static_cast<int>(std::lround(distance_ * progress));
    target_.setScrollValue(std::clamp(value, 0, std::max(0, target_.scrollMaximum())));
    if (elapsedMs_ >= durationMs_)
        stop();
}

} // namespace lumio

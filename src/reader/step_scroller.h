#pragma once

#include "platform/scheduler.h"

#include <QObject>

namespace lumio {

// Something that scrolls vertically: a pane's scroll bar, say.
class ScrollTarget {
public:
    virtual ~ScrollTarget() = default;
    virtual int scrollValue() const = 0;
    virtual int scrollMaximum() const = 0;
    virtual void setScrollValue(int value) = 0;
};

// The standard ease-out curve, cubic Bézier (0, 0, 0.58, 1): progress at time t in [0, 1].
double easeOut(double t);

// Animates a target a fixed distance further over a fixed time on the scheduler's ticks,
// so that tests move it with their own clock. A new step starts afresh from wherever the
// target is; the target never goes past its end.
class StepScroller final {
    Q_DISABLE_COPY_MOVE(StepScroller)

public:
    static constexpr int kTickMs = 16;

    StepScroller(Scheduler& scheduler, QObject* context, ScrollTarget& target);
    ~StepScroller();

    void step(int distance, int durationMs);
    void stop();
    bool isRunning() const { return timer_ != 0; }

private:
    void tick();

    Scheduler& scheduler_;
    QObject* context_;
    ScrollTarget& target_;
    TimerHandle timer_ = 0;
    int from_ = 0;
    int distance_ = 0;
    int durationMs_ = 0;
    int elapsedMs_ = 0;
};

} // namespace lumio

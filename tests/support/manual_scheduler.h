#pragma once

#include "platform/scheduler.h"

#include <QPointer>
#include <map>

namespace lumio::test {

// Time that moves only when a test says so: `advance(ms)` fires every due timer in
// order of due time (then of creation), re-arming periodic ones.
class ManualScheduler final : public Scheduler {
public:
    TimerHandle singleShot(int delayMs, QObject* context, Task task) override;
    TimerHandle repeating(int periodMs, QObject* context, Task task) override;
    void cancel(TimerHandle timer) override;

    void advance(qint64 ms);
    // Fires what is due now (zero-delay timers) without moving time.
    void runDue() { advance(0); }
    qint64 now() const { return now_; }
    int pending() const;

private:
    struct Timer {
        qint64 due;
        qint64 period; // 0 for one-shot
        QPointer<QObject> context;
        Task task;
    };
    TimerHandle add(qint64 delay, qint64 period, QObject* context, Task task);

    qint64 now_ = 0;
    TimerHandle next_ = 1;
    std::map<TimerHandle, Timer> timers_;
};

} // namespace lumio::test

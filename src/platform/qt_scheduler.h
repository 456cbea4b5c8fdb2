#pragma once

#include "platform/scheduler.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

namespace lumio {

// Timers of the Qt event loop; each QTimer is a child of its context.
class QtScheduler final : public Scheduler {
public:
    TimerHandle singleShot(int delayMs, QObject* context, Task task) override;
    TimerHandle repeating(int periodMs, QObject* context, Task task) override;
    void cancel(TimerHandle timer) override;

private:
    TimerHandle start(int ms, bool once, QObject* context, Task task);

    TimerHandle next_ = 1;
    QHash<TimerHandle, QPointer<QTimer>> timers_;
};

} // namespace lumio

#pragma once

#include <QObject>
#include <functional>

namespace lumio {

using TimerHandle = quint64;

// One-shot and periodic timers. Each is tied to a context object and never fires
// once that object is gone, so a continuation of a closed screen simply never runs.
class Scheduler {
public:
    using Task = std::function<void()>;

    virtual ~Scheduler() = default;
    virtual TimerHandle singleShot(int delayMs, QObject* context, Task task) = 0;
    virtual TimerHandle repeating(int periodMs, QObject* context, Task task) = 0;
    virtual void cancel(TimerHandle timer) = 0;
};

} // namespace lumio

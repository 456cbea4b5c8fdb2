#include "manual_scheduler.h"

#include <algorithm>

namespace lumio::test {

TimerHandle ManualScheduler::singleShot(int delayMs, QObject* context, Task task) {
    return add(std::max(0, delayMs), 0, context, std::move(task));
}

TimerHandle ManualScheduler::repeating(int periodMs, QObject* context, Task task) {
    return add(std::max(1, periodMs), std::max(1, periodMs), context, std::move(task));
}

TimerHandle ManualScheduler::add(qint64 delay, qint64 period, QObject* context, Task task) {
    if (!context)
        return 0;
    const TimerHandle h = next_++;
    timers_.emplace(h, Timer{now_ + delay, period, context, std::move(task)});
    return h;
}

void ManualScheduler::cancel(TimerHandle timer) {
    timers_.erase(timer);
}

int ManualScheduler::pending() const {
    return static_cast<int>(std::count_if(
        timers_.begin(), timers_.end(), [](const auto& t) { return !t.second.context.isNull(); }));
}

void ManualScheduler::advance(qint64 ms) {
    const qint64 until = now_ + std::max<qint64>(0, ms);
    for (;;) {
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end();) {
            if (it->second.context.isNull()) {
                it = timers_.erase(it);
                continue;
            }
            if (it->second.due <= until &&
                (due == timers_.end() || it->second.due < due->second.due))
                due = it;
            ++it;
        }
        if (due == timers_.end())
            break;
        now_ = std::max(now_, due->second.due);
        const TimerHandle handle = due->first;
        Task task = due->second.task;
        if (due->second.period > 0)
            due->second.due += due->second.period;
        else
            timers_.erase(due);
        task();
        (void)handle;
    }
    now_ = until;
}

} // namespace lumio::test

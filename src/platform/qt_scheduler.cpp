#include "platform/qt_scheduler.h"

namespace lumio {

TimerHandle QtScheduler::singleShot(int delayMs, QObject* context, Task task) {
    return start(delayMs, true, context, std::move(task));
}

TimerHandle QtScheduler::repeating(int periodMs, QObject* context, Task task) {
    return start(periodMs, false, context, std::move(task));
}

TimerHandle QtScheduler::start(int ms, bool once, QObject* context, Task task) {
    if (!context)
        return 0;
    const TimerHandle handle = next_++;
    auto* timer = new QTimer(context);
    timer->setSingleShot(once);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, handle, once, timer, task] {
        if (once) {
            timers_.remove(handle);
            timer->deleteLater();
        }
        task();
    });
    timers_.insert(handle, timer);
    timer->start(ms);
    // Drop handles of timers that died with their context.
    for (auto it = timers_.begin(); it != timers_.end();)
        it = it->isNull() ? timers_.erase(it) : std::next(it);
    return handle;
}

void QtScheduler::cancel(TimerHandle timer) {
    if (const QPointer<QTimer> t = timers_.take(timer)) {
        t->stop();
        t->deleteLater();
    }
}

} // namespace lumio

#pragma once

#include "platform/read.h"
#include "platform/scheduler.h"

#include <QByteArray>
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace lumio {

// Reads a pipe to its end from this thread's event loop, a chunk whenever the writer has
// sent one, so that nobody waits for the program on the other side. A writer that sends
// nothing for `answerMs` is given up on: the read fails, told as silent.
class PipeDrain final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PipeDrain)

public:
    // `silent` when the writer was given up on; otherwise a failure is the pipe's own.
    using Done = std::function<void(const Read<QByteArray>& bytes, bool silent)>;

    // Takes over `fd`, the read end; `done` runs once, on a later turn of the loop, unless
    // this object is destroyed first.
    PipeDrain(int fd, Scheduler& scheduler, int answerMs, Done done);
    ~PipeDrain() override;

private:
    void readable();
    void armTimeout();
    void finish(const Read<QByteArray>& bytes, bool silent = false);

    int fd_;
    Scheduler& scheduler_;
    const int answerMs_;
    Done done_;
    QSocketNotifier* notifier_;
    TimerHandle timeout_ = 0;
    QByteArray bytes_;
};

} // namespace lumio

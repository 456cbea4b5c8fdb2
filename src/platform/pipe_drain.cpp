#include "platform/pipe_drain.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace lumio {

PipeDrain::PipeDrain(int fd, Scheduler& scheduler, int answerMs, Done done)
    : fd_(fd)
    , scheduler_(scheduler)
    , answerMs_(answerMs)
    , done_(std::move(done))
    , notifier_(new QSocketNotifier(fd, QSocketNotifier::Read, this)) {
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    connect(notifier_, &QSocketNotifier::activated, this, &PipeDrain::readable);
    armTimeout();
}

PipeDrain::~PipeDrain() {
    if (timeout_ != 0)
        scheduler_.cancel(timeout_);
    if (fd_ >= 0)
        ::close(fd_);
}

void PipeDrain::armTimeout() {
    if (timeout_ != 0)
        scheduler_.cancel(timeout_);
    timeout_ = scheduler_.singleShot(answerMs_, this, [this] {
        timeout_ = 0;
        finish(Read<QByteArray>::failure(QString()), true);
    });
}

void PipeDrain::readable() {
    // At most a few chunks a turn: a writer that never stops sending holds up no frame.
    char chunk[65536];
    for (int taken = 0; taken < 16;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n > 0) {
            bytes_.append(chunk, n);
            ++taken;
        } else if (n == 0) {
            finish(Read<QByteArray>::success(bytes_));
            return;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else if (errno != EINTR) {
            finish(Read<QByteArray>::failure(QString::fromLocal8Bit(std::strerror(errno))));
            return;
        }
    }
    // A writer still sending is still answering.
    armTimeout();
}

void PipeDrain::finish(const Read<QByteArray>& bytes, bool silent) {
    if (fd_ < 0)
        return;
    notifier_->setEnabled(false);
    ::close(fd_);
    fd_ = -1;
    if (timeout_ != 0)
        scheduler_.cancel(timeout_);
    timeout_ = 0;
    if (Done done = std::exchange(done_, nullptr))
        done(bytes, silent);
}

} // namespace lumio

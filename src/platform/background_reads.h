#pragma once

#include "platform/clipboard.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace lumio {

// Runs a blocking clipboard read on a thread of its own and hands the answer back on the
// interface thread. One read is out at a time; whoever asks while it is out is answered by
// the one read that follows it, so a reader that waits long never builds up a queue.
class BackgroundReads final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BackgroundReads)

public:
    // `job` runs on the worker thread; `interrupt`, called from this thread on
    // destruction, must make a job in progress return soon.
    BackgroundReads(std::function<Read<QString>()> job, std::function<void()> interrupt);
    ~BackgroundReads() override;

    void read(QObject* context, Clipboard::ReadDone done);

private:
    void send();
    void answered(const Read<QString>& read);

    std::function<Read<QString>()> job_;
    std::function<void()> interrupt_;
    std::unique_ptr<QThread> thread_;
    QObject* worker_ = nullptr; // lives on thread_
    using Askers = std::vector<std::pair<QPointer<QObject>, Clipboard::ReadDone>>;
    Askers out_;     // answered by the read that is out
    Askers waiting_; // answered by the next one
    bool reading_ = false;
};

} // namespace lumio

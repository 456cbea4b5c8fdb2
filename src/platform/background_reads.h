#pragma once

#include "platform/clipboard.h"
#include "platform/coalesced_reads.h"

#include <QObject>
#include <functional>
#include <memory>

class QThread;

namespace lumio {

// Runs a blocking clipboard read on a thread of its own and hands the answer back on the
// interface thread, one read out at a time (CoalescedReads).
class BackgroundReads final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BackgroundReads)

public:
    // `job` runs on the worker thread; `interrupt`, called from this thread on
    // destruction, must make a job in progress return soon.
    BackgroundReads(std::function<Read<QString>()> job, std::function<void()> interrupt);
    ~BackgroundReads() override;

    void read(QObject* context, Clipboard::ReadDone done) { reads_.read(context, std::move(done)); }

private:
    void start(CoalescedReads::Answer answer);

    std::function<Read<QString>()> job_;
    std::function<void()> interrupt_;
    std::unique_ptr<QThread> thread_;
    QObject* worker_ = nullptr; // lives on thread_
    CoalescedReads reads_;
};

} // namespace lumio

#include "platform/background_reads.h"

#include <QThread>

namespace lumio {

BackgroundReads::BackgroundReads(std::function<Read<QString>()> job,
                                 std::function<void()> interrupt)
    : job_(std::move(job))
    , interrupt_(std::move(interrupt))
    , thread_(std::make_unique<QThread>())
    , reads_([this](CoalescedReads::Answer answer) { start(std::move(answer)); }) {
    thread_->setObjectName(QStringLiteral("lumio clipboard"));
    worker_ = new QObject;
    worker_->moveToThread(thread_.get());
    connect(thread_.get(), &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

BackgroundReads::~BackgroundReads() {
    if (interrupt_)
        interrupt_();
    thread_->quit();
    thread_->wait();
}

void BackgroundReads::start(CoalescedReads::Answer answer) {
    QMetaObject::invokeMethod(
        worker_,
        [this, answer = std::move(answer)] {
            const Read<QString> outcome = job_();
            // Queued back: `this` is gone only after the thread has stopped, and a call
            // queued to a destroyed object is dropped.
            QMetaObject::invokeMethod(
                this, [answer, outcome] { answer(outcome); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace lumio

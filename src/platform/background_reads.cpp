#include "platform/background_reads.h"

#include <QThread>

namespace lumio {

BackgroundReads::BackgroundReads(std::function<Read<QString>()> job,
                                 std::function<void()> interrupt)
    : job_(std::move(job))
    , interrupt_(std::move(interrupt))
    , thread_(std::make_unique<QThread>()) {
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

void BackgroundReads::read(QObject* context, Clipboard::ReadDone done) {
    waiting_.emplace_back(context, std::move(done));
    if (!reading_)
        send();
}

void BackgroundReads::send() {
    reading_ = true;
    out_ = std::move(waiting_);
    waiting_.clear();
    QMetaObject::invokeMethod(
        worker_,
        [this] {
            const Read<QString> outcome = job_();
            // Queued back: `this` is gone only after the thread has stopped, and a call
            // queued to a destroyed object is dropped.
            QMetaObject::invokeMethod(
                this, [this, outcome] { answered(outcome); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void BackgroundReads::answered(const Read<QString>& read) {
    reading_ = false;
    Askers answered = std::move(out_);
    out_.clear();
    if (!waiting_.empty())
        send();
    for (auto& [context, done] : answered) {
        if (context && done)
            done(read);
    }
}

} // namespace lumio

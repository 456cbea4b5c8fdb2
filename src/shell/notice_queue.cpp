#include "shell/notice_queue.h"

namespace lumio {

NoticeQueue::NoticeQueue(Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , scheduler_(scheduler) {}

void NoticeQueue::show(const Notice& notice) {
    waiting_.push_back(notice);
    if (!current_)
        showNext();
}

void NoticeQueue::clearAll() {
    waiting_.clear();
    scheduler_.cancel(timer_);
    timer_ = 0;
    if (current_) {
        current_.reset();
        emit changed();
    }
}

void NoticeQueue::showNext() {
    timer_ = 0;
    if (waiting_.empty()) {
        current_.reset();
        emit changed();
        return;
    }
    current_ = waiting_.front();
    waiting_.pop_front();
    timer_ = scheduler_.singleShot(current_->durationMs, this, [this] { showNext(); });
    emit changed();
}

} // namespace lumio

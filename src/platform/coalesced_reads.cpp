#include "platform/coalesced_reads.h"

namespace lumio {

CoalescedReads::CoalescedReads(Start start)
    : start_(std::move(start)) {}

void CoalescedReads::read(QObject* context, Clipboard::ReadDone done) {
    waiting_.emplace_back(context, std::move(done));
    if (!reading_)
        send();
}

void CoalescedReads::send() {
    reading_ = true;
    out_ = std::move(waiting_);
    waiting_.clear();
    start_([this](const Read<QString>& read) { answered(read); });
}

void CoalescedReads::answered(const Read<QString>& read) {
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

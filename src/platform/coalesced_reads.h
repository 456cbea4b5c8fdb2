#pragma once

#include "platform/clipboard.h"

#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

namespace lumio {

// Lets one clipboard read be out at a time. Whoever asks while it is out is answered by the
// one read that follows it, so a reader that waits long never builds up a queue of them.
// `start` begins a read and calls its answer once, later, on this thread; the owner of
// this object sees to it that no answer comes after the object is gone.
class CoalescedReads final {
public:
    using Answer = std::function<void(const Read<QString>& read)>;
    using Start = std::function<void(Answer answer)>;

    explicit CoalescedReads(Start start);
    CoalescedReads(const CoalescedReads&) = delete;
    CoalescedReads& operator=(const CoalescedReads&) = delete;

    void read(QObject* context, Clipboard::ReadDone done);

private:
    void send();
    void answered(const Read<QString>& read);

    Start start_;
    using Askers = std::vector<std::pair<QPointer<QObject>, Clipboard::ReadDone>>;
    Askers out_;     // answered by the read that is out
    Askers waiting_; // answered by the next one
    bool reading_ = false;
};

} // namespace lumio

#include "reader/clipboard_watch.h"

#include "platform/clipboard.h"
#include "platform/debug_log.h"
#include "reader/plain_text.h"
#include "shell/navigator.h"
#include "shell/services.h"

namespace lumio {

ClipboardWatch::ClipboardWatch(Services& services, QObject* screen, NewText onNewText)
    : services_(services)
    , screen_(screen)
    , onNewText_(std::move(onNewText)) {}

ClipboardWatch::~ClipboardWatch() {
    stop();
}

void ClipboardWatch::start() {
    if (stopped_ || timer_ != 0 || started_)
        return;
    started_ = true;
    services_.clipboard.readText(&reads_,
                                 [this](const Read<QString>& read) { firstReading(read); });
}

void ClipboardWatch::firstReading(const Read<QString>& read) {
    // A screen closed before its first reading came back starts no poll.
    if (stopped_)
        return;
    if (read.ok())
        lastClipboardText_ = plainFormOf(*read.value);
    else
        services_.log.write(QStringLiteral("Initial clipboard check error: ") + read.error);
    timer_ = services_.scheduler.repeating(kClipboardPollMs, screen_, [this] { check(); });
}

void ClipboardWatch::stop() {
    stopped_ = true;
    if (timer_ != 0)
        services_.scheduler.cancel(timer_);
    timer_ = 0;
}

void ClipboardWatch::check() {
    if (stopped_ || !services_.navigator.isMounted(screen_))
        return;
    // The tick asks and returns: a reading still out does not hold up the next tick.
    services_.clipboard.readText(&reads_, [this](const Read<QString>& read) { checked(read); });
}

void ClipboardWatch::checked(const Read<QString>& read) {
    if (stopped_)
        return;
    if (!read.ok()) {
        services_.log.write(QStringLiteral("Error checking clipboard: ") + read.error);
        return;
    }
    const QString& plain = plainFormOf(*read.value);
    if (plain.isEmpty() || plain == lastClipboardText_)
        return;
    lastClipboardText_ = plain;
    if (onNewText_ && services_.navigator.isMounted(screen_))
        onNewText_(plain);
}

const QString& ClipboardWatch::plainFormOf(const QString& raw) {
    // A clipboard holding megabytes is compared each second, but converted only once.
    if (lastRaw_ != raw) {
        lastRawPlain_ = convertToPlainText(raw);
        lastRaw_ = raw;
    }
    return lastRawPlain_;
}

} // namespace lumio

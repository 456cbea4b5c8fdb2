#pragma once

#include "platform/read.h"
#include "platform/scheduler.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace lumio {

struct Services;

// How often the clipboard is looked at.
inline constexpr int kClipboardPollMs = 1000;

// Watches the system clipboard for a subject screen: the text found at the start is
// taken as seen, and every later new plain text is handed to `onNewText` (which opens
// the look-up menu) while the screen is mounted on the navigator.
class ClipboardWatch final {
    Q_DISABLE_COPY_MOVE(ClipboardWatch)

public:
    using NewText = std::function<void(const QString& plain)>;

    ClipboardWatch(Services& services, QObject* screen, NewText onNewText);
    ~ClipboardWatch();

    // The first reading, then, once it is in, the one-second poll.
    void start();
    // Cancels the poll; nothing more is read or handed on.
    void stop();

    // The plain form of the clipboard text last seen; none until a reading succeeded.
    const std::optional<QString>& lastClipboardText() const { return lastClipboardText_; }
    bool isRunning() const { return timer_ != 0; }

private:
    void firstReading(const Read<QString>& read);
    void check();
    void checked(const Read<QString>& read);
    // The plain form of `raw`, converted again only when the raw text has changed.
    const QString& plainFormOf(const QString& raw);

    Services& services_;
    QObject* screen_;
    NewText onNewText_;
    // The context of every read: an answer that comes after the watch is gone is dropped.
    QObject reads_;
    TimerHandle timer_ = 0;
    bool started_ = false;
    bool stopped_ = false;
    std::optional<QString> lastClipboardText_;
    std::optional<QString> lastRaw_;
    QString lastRawPlain_;
};

} // namespace lumio

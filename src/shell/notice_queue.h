#pragma once

#include "platform/notices.h"
#include "platform/scheduler.h"

#include <QObject>
#include <deque>
#include <optional>

namespace lumio {

// The window's notices: one shown at a time for its display time, the rest waiting
// in order. The notice bar draws `current()`.
class NoticeQueue final : public QObject, public Notices {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoticeQueue)

public:
    explicit NoticeQueue(Scheduler& scheduler, QObject* parent = nullptr);

    void show(const Notice& notice) override;
    void clearAll() override;
    void announce(const QString& text) override { emit announced(text); }

    const std::optional<Notice>& current() const { return current_; }
    qsizetype waiting() const { return static_cast<qsizetype>(waiting_.size()); }

signals:
    void changed();
    void announced(const QString& text);

private:
    void showNext();

    Scheduler& scheduler_;
    std::optional<Notice> current_;
    std::deque<Notice> waiting_;
    TimerHandle timer_ = 0;
};

} // namespace lumio

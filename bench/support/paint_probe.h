#pragma once

#include "bench/support/probe_process.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace lumio::bench {

// Watches one widget and, once its first paint has been handled, prints "painted N" (the
// monotonic clock in nanoseconds), then what `report` adds, and ends the program. The
// start-up and memory benches read those lines.
class PaintProbe final : public QObject {
public:
    explicit PaintProbe(std::function<void()> report = {}, QObject* parent = nullptr)
        : QObject(parent)
        , report_(std::move(report)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After the paint event returns, so the frame is really drawn.
            QTimer::singleShot(0, [this] {
                std::printf("painted %lld\n", monotonicNs());
                if (report_)
                    report_();
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> report_;
    bool seen_ = false;
};

} // namespace lumio::bench

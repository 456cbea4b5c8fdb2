#pragma once

#include "platform/scheduler.h"

#include <QWidget>

namespace lumio {

// An indeterminate circular progress indicator: an arc that grows, shrinks and turns.
// It moves only while shown, on ticks of the scheduler, so tests drive it by hand.
class ProgressRing final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressRing)

public:
    explicit ProgressRing(Scheduler& scheduler, QWidget* parent = nullptr);
    ~ProgressRing() override;

    QSize sizeHint() const override { return {36, 36}; }
    void setColor(const QColor& color);
    // Milliseconds of animation shown so far.
    qint64 elapsedMs() const { return elapsedMs_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void stop();

    Scheduler& scheduler_;
    TimerHandle timer_ = 0;
    qint64 elapsedMs_ = 0;
    QColor color_;
};

} // namespace lumio

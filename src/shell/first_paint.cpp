#include "shell/first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace lumio {
namespace {

// Watches a widget for its first paint, queues the call and goes.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, Scheduler& scheduler, QObject* context,
                    std::function<void()> call)
        : QObject(&widget)
        , scheduler_(scheduler)
        , context_(context)
        , call_(std::move(call)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The scheduler drops the call when the context is gone before it is due.
            if (context_)
                scheduler_.singleShot(0, context_, std::move(call_));
            deleteLater();
        }
        return false;
    }

private:
    Scheduler& scheduler_;
    QPointer<QObject> context_;
    std::function<void()> call_;
};

} // namespace

void callAfterFirstPaint(QWidget& widget, Scheduler& scheduler, QObject* context,
                         std::function<void()> call) {
    new FirstPaintWatch(widget, scheduler, context, std::move(call));
}

} // namespace lumio

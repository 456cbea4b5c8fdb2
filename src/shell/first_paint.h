#pragma once

#include "platform/scheduler.h"

#include <QObject>
#include <functional>

class QWidget;

namespace lumio {

// Runs `call` once, on the event-loop turn after `widget` is first painted (the frame is on
// its way to the screen by then), unless `context` is gone before it is due: work a screen
// must not make its first frame wait for.
void callAfterFirstPaint(QWidget& widget, Scheduler& scheduler, QObject* context,
                         std::function<void()> call);

} // namespace lumio

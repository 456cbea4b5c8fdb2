#pragma once

#include "platform/clipboard.h"

#include <memory>

namespace lumio {

class BackgroundReads;
class Scheduler;
class WaylandSelectionSource;

// The application's clipboard. Writes go through QClipboard. Reads of another program's
// text never wait on the interface thread, since QClipboard would hold the interface until
// an owner that does not answer times out: on X11 they ask the owner from a thread of their
// own, on Wayland through a pipe the event loop watches. Elsewhere, and for text this
// program put there itself, QClipboard answers.
class QtClipboard final : public Clipboard {
public:
    explicit QtClipboard(Scheduler& scheduler);
    ~QtClipboard() override;
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    void readText(QObject* context, ReadDone done) override;
    void writeText(const QString& text, WriteDone done) override;

private:
    void chooseReader();

    Scheduler& scheduler_;
    std::unique_ptr<BackgroundReads> x11Reads_;            // made at the first read, on X11
    std::unique_ptr<WaylandSelectionSource> waylandReads_; // and on Wayland
    bool chosen_ = false;
};

} // namespace lumio

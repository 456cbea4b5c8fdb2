#pragma once

#include "platform/clipboard.h"

#include <memory>

namespace lumio {

class BackgroundReads;

// The application's clipboard (the X11 CLIPBOARD selection on Linux). Writes go through
// QClipboard; on X11 reads ask the owner from a thread of their own, since QClipboard would
// hold the interface until an owner that does not answer times out.
class QtClipboard final : public Clipboard {
public:
    QtClipboard();
    ~QtClipboard() override;
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    void readText(QObject* context, ReadDone done) override;
    void writeText(const QString& text, WriteDone done) override;

private:
    std::unique_ptr<BackgroundReads> reads_; // made at the first read, on X11
    bool decided_ = false;
};

} // namespace lumio

#pragma once

#include "platform/clipboard.h"

namespace lumio {

// The application's QClipboard (the X11 CLIPBOARD selection on Linux).
class QtClipboard final : public Clipboard {
public:
    void readText(QObject* context, ReadDone done) override;
    void writeText(const QString& text, WriteDone done) override;
};

} // namespace lumio

#pragma once

#include "platform/debug_log.h"
#include "platform/url_launcher.h"

namespace lumio {

// Only absolute web and mail addresses are handed to the system: anything else
// (a relative target, file:, a custom scheme) would make the opener start a local
// file or program. Those are refused with one debug line.
bool isOpenableAddress(const QUrl& url);

// The system's opener (QDesktopServices) behind that check.
class SystemUrlLauncher final : public UrlLauncher {
public:
    explicit SystemUrlLauncher(DebugLog& log)
        : log_(log) {}
    bool open(const QUrl& url) override;

private:
    DebugLog& log_;
};

} // namespace lumio

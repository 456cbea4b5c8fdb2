#include "bench/watcher/session_bus.h"

#include "bench/watcher/screen_capture.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace lumio::watcher {

SessionBus::~SessionBus() {
    if (daemon_ > 0) {
        kill(daemon_, SIGTERM);
        waitpid(daemon_, nullptr, 0);
    }
}

bool SessionBus::open() {
    // The bus prints its address once it takes clients.
    const std::string address = startReadingLine(
        [](const std::string& fd) {
            return std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                            "--print-address=" + fd};
        },
        daemon_);
    return !address.empty() && setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1) == 0;
}

} // namespace lumio::watcher

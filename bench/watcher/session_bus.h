#pragma once

#include <string>
#include <sys/types.h>

namespace lumio::watcher {

// A session bus of the watcher's own (dbus-daemon), as a learner's desktop session has one:
// every watched program is given its address, so that none of them meets the desktop's bus
// nor, with no bus at all, libdbus launching one. Stopped, by its pid, when this goes.
class SessionBus final {
public:
    SessionBus() = default;
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // Starts the bus and puts its address in this process's DBUS_SESSION_BUS_ADDRESS, which
    // the programs started from here on inherit. False when it could not be started.
    bool open();

private:
    pid_t daemon_ = -1;
};

} // namespace lumio::watcher

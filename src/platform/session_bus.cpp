#include "platform/session_bus.h"

#ifdef LUMIO_SESSION_BUS
#include <QDBusConnection>
#endif

namespace lumio {

std::future<bool> connectSessionBusAhead() {
#ifdef LUMIO_SESSION_BUS
    return std::async(std::launch::async,
                      [] { return QDBusConnection::sessionBus().isConnected(); });
#else
    // No D-Bus in this Qt: the bridge has no bus to wait for either.
    std::promise<bool> none;
    none.set_value(false);
    return none.get_future();
#endif
}

} // namespace lumio

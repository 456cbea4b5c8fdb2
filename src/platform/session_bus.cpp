#include "platform/session_bus.h"

#include <QFile>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifdef LUMIO_SESSION_BUS
#include <QDBusConnection>
#endif

namespace lumio {

namespace {

std::future<bool> answered(bool value) {
    std::promise<bool> done;
    done.set_value(value);
    return done.get_future();
}

} // namespace

bool sessionBusIsAdvertised(const QByteArray& address, const QString& runtimeDir) {
    if (!address.isEmpty()) {
        // Entries are tried in turn; one that autolaunches may be reached when the others fail.
        for (const QByteArray& entry : address.split(';'))
            if (entry.trimmed().startsWith("autolaunch:"))
                return false;
        return true;
    }
    if (runtimeDir.isEmpty())
        return false;
    // What libdbus accepts before it falls back to launching a bus.
    const QByteArray socket = QFile::encodeName(runtimeDir + QStringLiteral("/bus"));
    struct stat status {};
    return ::stat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
           status.st_uid == ::getuid();
}

std::future<bool> connectSessionBusAhead() {
#ifdef LUMIO_SESSION_BUS
    if (sessionBusIsAdvertised(qgetenv("DBUS_SESSION_BUS_ADDRESS"),
                               qEnvironmentVariable("XDG_RUNTIME_DIR"))) {
        try {
            return std::async(std::launch::async,
                              [] { return QDBusConnection::sessionBus().isConnected(); });
        } catch (const std::system_error&) {
            // No thread to spare (a tight limit on memory or threads): the same work, here.
        }
    }
    // libdbus forks here: while the start-up has no thread of its own allocating.
    return answered(QDBusConnection::sessionBus().isConnected());
#else
    // No D-Bus in this Qt: the bridge has no bus to wait for either.
    return answered(false);
#endif
}

} // namespace lumio

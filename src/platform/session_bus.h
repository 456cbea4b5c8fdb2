#pragma once

#include <QByteArray>
#include <QString>
#include <future>

namespace lumio {

// Opens the process's connection to the desktop session bus on a thread of its own and
// returns at once; the future tells, once the attempt is over, whether the bus answered.
//
// Qt's accessibility bridge opens that connection the first time any widget is named or
// shown, and waits for it there: a few milliseconds of the start-up's own thread. The
// connection is one for the whole process, made by Qt's connection manager on its own
// thread whichever thread asks first, so the bridge then finds it open. Call it once the
// application object exists.
//
// Only a bus the session advertises is opened ahead (see sessionBusIsAdvertised); the
// future is then false at once and Qt opens the connection at its own moment. Without one,
// libdbus forks to launch a bus, and a child forked while the start-up's thread allocates
// can hang in an allocator that is not fork-safe (AddressSanitizer's is not), taking the
// window with it: the bridge waits for the connection the child never lets finish.
std::future<bool> connectSessionBusAhead();

// Whether libdbus reaches the session bus without launching one: `address` (the
// DBUS_SESSION_BUS_ADDRESS of the environment) names no "autolaunch:" transport, or, with
// no address, `runtimeDir` (XDG_RUNTIME_DIR) holds the socket "bus", owned by this user.
bool sessionBusIsAdvertised(const QByteArray& address, const QString& runtimeDir);

} // namespace lumio

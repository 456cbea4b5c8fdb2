#pragma once

#include <QByteArray>
#include <QString>
#include <future>

namespace lumio {

// Opens the process's connection to the desktop session bus ahead of the rest of the
// start-up; the future tells, once the attempt is over, whether the bus answered.
//
// Qt's accessibility bridge opens that connection the first time any widget is named or
// shown, and waits for it there: a few milliseconds of the start-up's own thread. The
// connection is one for the whole process, made by Qt's connection manager on its own
// thread whichever thread asks first, and kept, answered or not, so the bridge then finds
// it made. Call it once the application object exists, before starting any thread.
//
// A bus the session advertises (see sessionBusIsAdvertised) is opened on a thread of its
// own, and this returns at once. Without one, libdbus forks to launch a bus, and a child
// forked while another thread allocates can hang in an allocator that is not fork-safe
// (AddressSanitizer's is not), taking the window with it: the bridge would wait for a
// connection the child never lets finish. That attempt is made here, on the calling thread,
// and the future is ready when this returns.
std::future<bool> connectSessionBusAhead();

// Whether libdbus reaches the session bus without launching one: `address` (the
// DBUS_SESSION_BUS_ADDRESS of the environment) names no "autolaunch:" transport, or, with
// no address, `runtimeDir` (XDG_RUNTIME_DIR) holds the socket "bus", owned by this user.
bool sessionBusIsAdvertised(const QByteArray& address, const QString& runtimeDir);

} // namespace lumio

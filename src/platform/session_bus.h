#pragma once

#include <future>

namespace lumio {

// Opens the process's connection to the desktop session bus on a thread of its own and
// returns at once; the future tells, once the attempt is over, whether the bus answered.
//
// Qt's accessibility bridge opens that connection the first time any widget is named or
// shown, and waits for it there: a few milliseconds of the start-up's own thread, more where
// no bus runs and libdbus tries to start one. The connection is one for the whole process,
// made by Qt's connection manager on its own thread whichever thread asks first, so the
// bridge then finds it open. Call it once the application object exists.
std::future<bool> connectSessionBusAhead();

} // namespace lumio

#pragma once

#include <QString>

namespace lumio {

// How many files, sockets and pipes Lumio may hold open at once, with room to spare: a
// subject's opening holds about 60 (the libraries' event loops, the display and bus
// connections, the sound output, the fonts).
inline constexpr long kDescriptorsNeeded = 256;

// Raises the soft limit on open descriptors to the hard one when it is below `needed`.
// Returns an empty string when `needed` descriptors are allowed afterwards, otherwise the
// line to tell the user: a toolkit that runs out of them aborts in the middle of a lesson.
QString raiseDescriptorLimit(long needed = kDescriptorsNeeded);

// Under a limit on the address space, every thread's stack (8 MiB by default) counts
// against it, and a toolkit thread that cannot start leaves its callers waiting for good:
// new threads then get a stack of kLimitedStackBytes. Returns an empty string when a
// thread can start afterwards, otherwise the line to tell the user. Call it before any
// thread is started.
QString fitThreadsToAddressSpace();
inline constexpr long kLimitedStackBytes = 1024 * 1024;

} // namespace lumio

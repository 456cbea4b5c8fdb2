#pragma once

#include <future>

namespace lumio {

// Loads the system's font configuration (fontconfig's XML files and font caches) on a thread
// of its own and returns at once.
//
// Qt loads it at the first font it needs, on the thread that needs it: about 5 ms of the
// start-up's own thread, which the application object's construction (the display
// connection, the platform plug-in, neither of which asks fontconfig anything) can cover.
// The configuration is one for the whole process, so Qt then finds it loaded. Call it before
// the application object exists; wait for it before anything may fork.
std::future<void> loadFontConfigurationAhead();

} // namespace lumio

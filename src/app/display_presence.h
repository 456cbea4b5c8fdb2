#pragma once

#include <QByteArray>
#include <QString>

namespace lumio {

// Why the toolkit would find no display to open its window on, or an empty string when it
// may find one. `platforms` is QT_QPA_PLATFORM (a list tried in turn, separated by ";"; empty
// means Qt's own choice of X11 or Wayland), `x11Display` and `waylandDisplay` the DISPLAY and
// WAYLAND_DISPLAY of the environment. A platform that needs neither (offscreen, a VNC
// server) is taken to be there.
QString missingDisplay(const QByteArray& platforms, const QByteArray& x11Display,
                       const QByteArray& waylandDisplay);

// The same for this process: its environment, and a "-platform" argument, which Qt prefers
// to the environment and is then taken as given.
QString missingDisplay(int argc, char** argv);

} // namespace lumio

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace lumio {

// The window's designed size and the smallest it may be made.
inline constexpr QSize kDefaultWindowSize{1280, 800};
inline constexpr QSize kMinimumWindowSize{800, 560};

// Where the window opens and how small it may be made, on a screen whose free area
// (what the desktop's bars and docks leave) is `available`.
struct WindowGeometry {
    QRect geometry; // the client area, inside the window manager's frame
    QSize minimum;

    bool operator==(const WindowGeometry&) const = default;
};

// The window's designed size where the area allows it, else the largest size of the same
// proportions that fits, centred in the area. The minimum is the designed minimum or the
// area, whichever is smaller on each side, so the window can always be made to fit; the
// opening size never falls below it. `frame` is what the window manager draws around the
// client area (title bar, borders): the whole frame, not only the client, fits the area.
WindowGeometry windowGeometryFor(const QRect& available, QSize preferred, QSize minimum,
                                 const QMargins& frame = {});

} // namespace lumio

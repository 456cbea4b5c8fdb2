#include "shell/window_geometry.h"

#include <algorithm>

namespace lumio {

namespace {

// The largest size of `preferred`'s proportions inside `area`, never larger than
// `preferred` itself. Integer arithmetic throughout, so that no rounding overflows.
QSize fittedSize(QSize preferred, QSize area) {
    if (area.width() >= preferred.width() && area.height() >= preferred.height())
        return preferred;
    const qint64 pw = preferred.width();
    const qint64 ph = preferred.height();
    // Compare area.width / pw with area.height / ph without dividing.
    if (area.width() * ph <= area.height() * pw)
        return {area.width(), static_cast<int>(area.width() * ph / pw)};
    return {static_cast<int>(area.height() * pw / ph), area.height()};
}

} // namespace

WindowGeometry windowGeometryFor(const QRect& available, QSize preferred, QSize minimum,
                                 const QMargins& frame) {
    const int frameWidth = std::max(frame.left(), 0) + std::max(frame.right(), 0);
    const int frameHeight = std::max(frame.top(), 0) + std::max(frame.bottom(), 0);
    const QSize area(std::max(available.width() - frameWidth, 1),
                     std::max(available.height() - frameHeight, 1));
    const QSize least = minimum.boundedTo(area);
    const QSize size = fittedSize(preferred, area).expandedTo(least);
    // The frame is centred; the client stands inside it.
    const QPoint topLeft(
        available.x() + (area.width() - size.width()) / 2 + std::max(frame.left(), 0),
        available.y() + (area.height() - size.height()) / 2 + std::max(frame.top(), 0));
    return {QRect(topLeft, size), least};
}

} // namespace lumio

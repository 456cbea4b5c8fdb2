#pragma once

#include <QRectF>
#include <QSize>

namespace lumio {

// The part of an image of `image` size that, scaled to fill `area`, covers it: the image
// keeps its proportions, is centred and is cut off where they differ from the area's.
QRectF coverSource(const QSize& image, const QSize& area);

} // namespace lumio

#include "shell/cover_background.h"

#include <algorithm>

namespace lumio {

QRectF coverSource(const QSize& image, const QSize& area) {
    if (image.isEmpty() || area.isEmpty())
        return {};
    const qreal scale = std::max(static_cast<qreal>(area.width()) / image.width(),
                                 static_cast<qreal>(area.height()) / image.height());
    const qreal w = area.width() / scale;
    const qreal h = area.height() / scale;
    return {(image.width() - w) / 2, (image.height() - h) / 2, w, h};
}

} // namespace lumio

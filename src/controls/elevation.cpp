#include "controls/elevation.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace lumio {

QMargins shadowMargins(int elevation) {
    const int reach = std::max(0, elevation) * 2;
    return {reach, reach, reach, reach + elevation / 2};
}

void paintShadow(QPainter& painter, const QRectF& card, qreal radius, int elevation) {
    if (elevation <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Rings of falling opacity approximate a blurred shadow, shifted down as light from above.
    const int rings = elevation * 2;
    const QPointF drop(0, elevation / 2.0);
    for (int i = rings; i >= 1; --i) {
        const qreal t = static_cast<qreal>(i) / rings;
        const int alpha = static_cast<int>(4 + 10 * (1 - t) * (1 - t));
        painter.setBrush(QColor(0, 0, 0, alpha));
        const QRectF ring = card.adjusted(-i, -i, i, i).translated(drop * (1 - t * 0.5));
        painter.drawRoundedRect(ring, radius + i, radius + i);
    }
    painter.restore();
}

} // namespace lumio

#include "controls/focus_ring.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace lumio {
namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor composite(const QColor& color, const QColor& over) {
    const QColor top = color.toRgb();
    const QColor below = over.toRgb();
    const double alpha = top.alphaF();
    const auto mix = [alpha](double t, double b) { return t * alpha + b * (1 - alpha); };
    return QColor::fromRgbF(float(mix(top.redF(), below.redF())),
                            float(mix(top.greenF(), below.greenF())),
                            float(mix(top.blueF(), below.blueF())));
}

void paintFocusRing(QPainter& painter, const QRectF& area, qreal radius) {
    const qreal half = kFocusRingWidth / 2;
    const QRectF ring = area.adjusted(half, half, -half, -half);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFocusRingColor, kFocusRingWidth));
    if (radius < 0)
        painter.drawEllipse(ring);
    else
        painter.drawRoundedRect(ring, std::max(radius - half, 0.0), std::max(radius - half, 0.0));
    painter.restore();
}

} // namespace lumio

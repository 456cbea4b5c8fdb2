#pragma once

#include <QMargins>
#include <QRectF>

class QPainter;

namespace lumio {

// Raised cards draw a soft shadow around themselves; these give its reach and draw it.
// A card widget keeps `shadowMargins(elevation)` free around the card for it.
QMargins shadowMargins(int elevation);
void paintShadow(QPainter& painter, const QRectF& card, qreal radius, int elevation);

} // namespace lumio

#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace lumio {

// The ring every control that takes the keyboard draws around itself while it has it: dark
// enough to stand out, 3:1 at least, from every surface Lumio's controls stand on.
inline const QColor kFocusRingColor = QColor::fromRgba(0xFF0B3D91); // navy
inline constexpr qreal kFocusRingWidth = 2;

// The relative luminance of an opaque colour, 0 for black to 1 for white (sRGB, as the
// accessibility guidelines define it).
double relativeLuminance(const QColor& color);
// How far apart two opaque colours stand to the eye: 1 (alike) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
// `over` with `color` laid on it at the colour's own alpha: what the eye sees of a
// see-through fill.
QColor composite(const QColor& color, const QColor& over);

// Strokes the ring just inside `area`: an ellipse, or a rounded rectangle when `radius`
// is given.
void paintFocusRing(QPainter& painter, const QRectF& area, qreal radius = -1);

} // namespace lumio

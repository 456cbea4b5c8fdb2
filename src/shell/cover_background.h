#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace lumio {

class AssetReader;

// The part of an image of `image` size that, scaled to fill `area`, covers it: the image
// keeps its proportions, is centred and is cut off where they differ from the area's.
QRectF coverSource(const QSize& image, const QSize& area);

// Draws `image` covering `area` (nothing for a null image).
void paintCover(QPainter& painter, const QRect& area, const QPixmap& image);

// An image asset, or a null pixmap when it cannot be read or decoded.
QPixmap loadAssetImage(AssetReader& assets, const QString& path);

} // namespace lumio

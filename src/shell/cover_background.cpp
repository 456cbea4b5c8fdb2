#include "shell/cover_background.h"

#include "platform/asset_reader.h"

#include <QPainter>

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

void paintCover(QPainter& painter, const QRect& area, const QPixmap& image) {
    if (image.isNull())
        return;
    const QRectF source = coverSource(image.size(), area.size());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(area), image, source);
    painter.restore();
}

QPixmap loadAssetImage(AssetReader& assets, const QString& path) {
    const auto bytes = assets.readBytes(path);
    QPixmap image;
    if (bytes.ok())
        image.loadFromData(*bytes.value);
    return image;
}

} // namespace lumio

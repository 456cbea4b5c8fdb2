#include "shell/cover_image.h"

#include "platform/asset_reader.h"
#include "platform/picture_decoding.h"
#include "shell/cover_background.h"

namespace lumio {
namespace {

QImage scaledCover(const QImage& image, const QSize& size) {
    if (image.isNull() || size.isEmpty())
        return {};
    const QRect source = coverSource(image.size(), size).toAlignedRect();
    // In the format the window's backing store has, so that painting it is a plain copy
    // rather than a conversion of every pixel on every paint (a palette picture would be).
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // Converted before it is scaled: Qt scales a palette picture smoothly through a slow
    // general path, five times the time, and leaves the larger copies it made behind.
    return image.copy(source).convertToFormat(format).scaled(size, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
}

} // namespace

QString highDensityAsset(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash + 1)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

void CoverImage::load(AssetReader& assets, const QString& path, const QSize& expectedSize,
                      qreal devicePixelRatio) {
    QString file = devicePixelRatio > 1.0 ? highDensityAsset(path) : path;
    auto bytes = assets.readBytes(file);
    if (!bytes.ok() && file != path) {
        file = path;
        bytes = assets.readBytes(file);
    }
    if (!bytes.ok())
        return;
    // Only the image and the reader made for it are touched off the interface thread; both
    // are safe to use there. The file's name says which reader.
    pending_ = std::async(
        std::launch::async, [data = std::move(*bytes.value), file, expectedSize, devicePixelRatio] {
            Decoded decoded;
            decoded.image = decodePicture(data, file);
            decoded.cover = scaledCover(decoded.image, expectedSize * devicePixelRatio);
            decoded.cover.setDevicePixelRatio(devicePixelRatio);
            return decoded;
        });
}

void CoverImage::settle() {
    if (!pending_.valid())
        return;
    Decoded decoded = pending_.get();
    image_ = std::move(decoded.image);
    cover_ = std::move(decoded.cover);
}

bool CoverImage::isNull() {
    settle();
    return image_.isNull();
}

const QImage& CoverImage::coverFor(const QSize& size, qreal devicePixelRatio) {
    settle();
    const QSize pixels = size * devicePixelRatio;
    if (cover_.size() != pixels || cover_.devicePixelRatio() != devicePixelRatio) {
        cover_ = scaledCover(image_, pixels);
        cover_.setDevicePixelRatio(devicePixelRatio);
    }
    return cover_;
}

} // namespace lumio

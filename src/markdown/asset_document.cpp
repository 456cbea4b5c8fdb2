#include "markdown/asset_document.h"

#include "platform/asset_reader.h"
#include "platform/picture_decoding.h"

#include <QImage>
#include <QUrl>

namespace lumio {

namespace {

const QString kScheme = QStringLiteral("lumio-asset");

} // namespace

AssetDocument::AssetDocument(AssetReader* assets, QObject* parent)
    : QTextDocument(parent)
    , assets_(assets) {}

QUrl AssetDocument::imageName(const QString& path) {
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

QSizeF AssetDocument::imageSize(AssetReader& assets, const QString& path) {
    const Read<QByteArray> bytes = assets.readBytes(path);
    if (!bytes.ok())
        return {};
    const QSize size = pictureSize(*bytes.value, path);
    return size.isEmpty() ? QSizeF() : QSizeF(size);
}

QVariant AssetDocument::loadResource(int type, const QUrl& name) {
    // Nothing is fetched from anywhere but the assets.
    if (type != QTextDocument::ImageResource || name.scheme() != kScheme || !assets_)
        return {};
    const QString path = name.path(QUrl::FullyDecoded);
    const Read<QByteArray> bytes = assets_->readBytes(path);
    if (!bytes.ok())
        return {};
    const QImage image = decodePicture(*bytes.value, path);
    if (image.isNull())
        return {};
    // Qt caches only what its own loader returns: kept here, the picture is decoded once,
    // not again in every frame that shows it while the text scrolls.
    addResource(type, name, image);
    return image;
}

} // namespace lumio

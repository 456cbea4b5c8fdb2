#pragma once

#include <QTextDocument>

namespace lumio {

class AssetReader;

// A document whose images come from the application's assets, decoded once, when first
// drawn; the builder measures them from their headers.
class AssetDocument final : public QTextDocument {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AssetDocument)

public:
    explicit AssetDocument(AssetReader* assets, QObject* parent = nullptr);

    // The resource name under which the asset at `path` is drawn.
    static QUrl imageName(const QString& path);
    // The natural size of the image asset at `path`, read from its header; empty when the
    // asset is missing or no image.
    static QSizeF imageSize(AssetReader& assets, const QString& path);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    AssetReader* assets_;
};

} // namespace lumio

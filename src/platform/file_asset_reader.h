#pragma once

#include "platform/asset_reader.h"

#include <QDir>
#include <QHash>

namespace lumio {

// Assets from a folder on disk. `assetDir` is the folder that the "assets/" prefix names.
class FileAssetReader final : public AssetReader {
public:
    explicit FileAssetReader(const QString& assetDir);

    Read<QString> readText(const QString& assetPath) override;
    Read<QByteArray> readBytes(const QString& assetPath) override;

    // The file an asset path names, or an empty string when the path leaves the folder.
    QString resolve(const QString& assetPath) const;

    // The asset folder of an installed or built executable: "assets" beside it, else
    // "../share/lumio/assets". Empty when neither exists.
    static QString locateAssetDir(const QString& executableDir);

private:
    QDir root_;
    QString canonicalRoot_;
    QHash<QString, QString> texts_;
};

} // namespace lumio

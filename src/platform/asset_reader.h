#pragma once

#include "platform/read.h"

#include <QByteArray>
#include <QString>

namespace lumio {

// Reads the packaged, read-only assets by asset path ("assets/md/Sub1_L.md").
// A path that would leave the asset folder is refused like a missing asset.
class AssetReader {
public:
    virtual ~AssetReader() = default;
    // UTF-8 text; an implementation keeps every text it has delivered.
    virtual Read<QString> readText(const QString& assetPath) = 0;
    virtual Read<QByteArray> readBytes(const QString& assetPath) = 0;
};

} // namespace lumio

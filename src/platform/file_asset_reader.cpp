#include "platform/file_asset_reader.h"

#include <QFile>
#include <QFileInfo>

namespace lumio {
namespace {

const QString kPrefix = QStringLiteral("assets/");

} // namespace

FileAssetReader::FileAssetReader(const QString& assetDir)
    : root_(assetDir)
    , canonicalRoot_(QFileInfo(assetDir).canonicalFilePath()) {}

QString FileAssetReader::resolve(const QString& assetPath) const {
    if (!assetPath.startsWith(kPrefix) || assetPath.contains(QLatin1Char('\\')) ||
        assetPath.contains(QChar(0)))
        return {};
    const QString relative = assetPath.mid(kPrefix.size());
    const QString cleaned = QDir::cleanPath(relative);
    if (cleaned.isEmpty() || cleaned == QLatin1String(".") || QDir::isAbsolutePath(cleaned) ||
        cleaned == QLatin1String("..") || cleaned.startsWith(QLatin1String("../")) ||
        relative.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return {};
    const QString file = root_.filePath(cleaned);
    // A link inside the folder must not lead out of it either.
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (!canonical.isEmpty() && !canonicalRoot_.isEmpty() &&
        !canonical.startsWith(canonicalRoot_ + QLatin1Char('/')))
        return {};
    return file;
}

Read<QByteArray> FileAssetReader::readBytes(const QString& assetPath) {
    const QString file = resolve(assetPath);
    if (file.isEmpty())
        return Read<QByteArray>::failure(QStringLiteral("Unable to load asset: ") + assetPath);
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly))
        return Read<QByteArray>::failure(QStringLiteral("Unable to load asset: ") + assetPath);
    return Read<QByteArray>::success(f.readAll());
}

Read<QString> FileAssetReader::readText(const QString& assetPath) {
    if (const auto it = texts_.constFind(assetPath); it != texts_.constEnd())
        return Read<QString>::success(*it);
    auto bytes = readBytes(assetPath);
    if (!bytes.ok())
        return Read<QString>::failure(bytes.error);
    // Malformed bytes become U+FFFD: a damaged text still opens.
    QString text = QString::fromUtf8(*bytes.value);
    texts_.insert(assetPath, text);
    return Read<QString>::success(std::move(text));
}

QString FileAssetReader::locateAssetDir(const QString& executableDir) {
    const QDir dir(executableDir);
    for (const QString& candidate : {dir.filePath(QStringLiteral("assets")),
                                     dir.filePath(QStringLiteral("../share/lumio/assets"))}) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return {};
}

} // namespace lumio

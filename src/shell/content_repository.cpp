#include "shell/content_repository.h"

#include "platform/asset_reader.h"
#include "shell/routes.h"

namespace lumio {

const QStringList& ContentRepository::mdFiles() {
    static const QStringList files = [] {
        QStringList list;
        for (const QString& kind : {QStringLiteral("Sub"), QStringLiteral("Test")}) {
            for (int n = 1; n <= kSubjectCount; ++n) {
                const QString stem = QStringLiteral("assets/md/") + kind + QString::number(n);
                list << stem + QStringLiteral("_L.md") << stem + QStringLiteral("_R.md");
            }
        }
        return list;
    }();
    return files;
}

QString ContentRepository::fallbackText(const QString& path) {
    return QStringLiteral("      # Content Not Loaded\n      File `") + path +
           QStringLiteral("` was not preloaded or doesn't exist.\n    ");
}

Read<bool> ContentRepository::preloadAllContent(AssetReader& assets) {
    for (const QString& path : mdFiles()) {
        auto text = assets.readText(path);
        if (!text.ok())
            return Read<bool>::failure(QStringLiteral("Failed to preload content: ") + text.error);
        contentCache_.insert(path, *text.value);
    }
    return Read<bool>::success(true);
}

QString ContentRepository::getContent(const QString& path) const {
    const auto it = contentCache_.constFind(path);
    return it != contentCache_.constEnd() ? *it : fallbackText(path);
}

} // namespace lumio

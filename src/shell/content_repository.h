#pragma once

#include "platform/read.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace lumio {

class AssetReader;

// The text of every subject and test text, read once at start-up and held for the run,
// so that screens take their texts synchronously when they are built.
class ContentRepository final {
public:
    // The 76 content paths in preload order: Sub1_L, Sub1_R, … Sub19_R, Test1_L, … Test19_R.
    static const QStringList& mdFiles();
    // What stands in for a path that was not preloaded: an indented code block naming it.
    static QString fallbackText(const QString& path);

    // Reads every path in order, one at a time, and stops at the first failure with
    // "Failed to preload content: " and the reader's error. True on success.
    Read<bool> preloadAllContent(AssetReader& assets);

    QString getContent(const QString& path) const;
    qsizetype size() const { return contentCache_.size(); }

private:
    QHash<QString, QString> contentCache_;
};

} // namespace lumio

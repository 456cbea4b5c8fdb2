#include "home/library_search.h"

#include "platform/asset_reader.h"
#include "text/char_classes.h"
#include "text/literal_pattern.h"

namespace lumio {

QRegularExpression libraryWebAddressPattern() {
    QRegularExpression re(QStringLiteral("https?://") + text::patternNonSpaceClass() +
                          QLatin1Char('+'));
    re.optimize();
    return re;
}

QStringList searchLibrary(AssetReader& assets, const FileLabels& files, const QString& term) {
    const QString wanted = text::trimmed(term);
    if (wanted.isEmpty())
        return {};
    // Both patterns are compiled once for the whole search.
    const QRegularExpression termPattern = text::literalPattern(wanted);
    const QRegularExpression webAddress = libraryWebAddressPattern();
    QStringList hits;
    for (const FileLabel& file : files) {
        auto read = assets.readText(file.path);
        if (!read.ok())
            continue;
        QString& body = *read.value;
        body.remove(webAddress);
        if (body.contains(termPattern))
            hits << file.label;
    }
    return hits;
}

} // namespace lumio

#include "test_services.h"

namespace lumio::test {

void TestServices::loadContent(const QHash<QString, QString>& texts) {
    for (const QString& path : ContentRepository::mdFiles())
        assets.setText(path,
                       texts.value(path, QStringLiteral("1} Text of ") + path + QLatin1Char('\n')));
    content.preloadAllContent(assets);
}

} // namespace lumio::test

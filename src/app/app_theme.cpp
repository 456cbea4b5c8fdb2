#include "app/app_theme.h"

#include "platform/debug_log.h"
#include "shell/theme.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QStyleFactory>

namespace lumio {

QString emojiFontFile(const QString& assetDir) {
    return QDir(assetDir).filePath(QStringLiteral("fonts/Twemoji.ttf"));
}

void applyTheme(QApplication& app, const QString& assetDir, DebugLog& log) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        app.setStyle(fusion);
        app.setPalette(fusion->standardPalette());
    }
    const QString font = emojiFontFile(assetDir);
    if (!theme::registerEmojiFont(font))
        log.write(QStringLiteral("Error loading emoji font: ") + font);
    if (!theme::hasTextFont())
        log.write(QStringLiteral("Error loading text font: no installed font has Latin letters"));
}

} // namespace lumio

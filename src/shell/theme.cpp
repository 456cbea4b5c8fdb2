#include "shell/theme.h"

#include <QFontDatabase>

namespace lumio::theme {

QFont emojiFont(int pixelSize) {
    QFont font(kEmojiFamily);
    font.setPixelSize(pixelSize);
    return font;
}

QFont textFont(int pixelSize) {
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

bool registerEmojiFont(const QString& fontFile) {
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty() && !families.contains(kEmojiFamily))
        QFont::insertSubstitution(kEmojiFamily, families.first());
    return true;
}

} // namespace lumio::theme

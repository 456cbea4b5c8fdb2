#include "shell/theme.h"

#include <QFontDatabase>

namespace lumio::theme {
namespace {

QString& registeredFamily() {
    static QString family;
    return family;
}

} // namespace

QString emojiFamily() {
    const QString& family = registeredFamily();
    return family.isEmpty() ? kEmojiFamily : family;
}

QFont emojiFont(int pixelSize) {
    QFont font(emojiFamily());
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
    if (families.isEmpty())
        return true;
    if (!families.contains(kEmojiFamily))
        QFont::insertSubstitution(kEmojiFamily, families.first());
    registeredFamily() = families.contains(kEmojiFamily) ? kEmojiFamily : families.first();
    return true;
}

} // namespace lumio::theme

#include "shell/theme.h"

#include <QFontDatabase>
#include <QRawFont>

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

bool hasTextFont() {
    // The font the body text resolves to, not a fallback for single characters: a system
    // whose only font is the emoji font resolves to it, and it has no letters.
    const QRawFont font = QRawFont::fromFont(textFont(kBodyMedium), QFontDatabase::Latin);
    return font.isValid() && font.supportsCharacter(QLatin1Char('a'));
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

#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace lumio::theme {

// The text theme: running text at 26, large at 28, small at 24 and invisible.
inline constexpr int kBodyMedium = 26;
inline constexpr int kBodyLarge = 28;
inline constexpr int kBodySmall = 24;
inline const QColor kBodySmallColor{0, 0, 0, 0};

// The name the emoji font is known by: every emoji label uses it; the home screen draws
// it at 22, the subject and test screens at 20.
inline const QString kEmojiFamily = QStringLiteral("Twemoji");
inline constexpr int kHomeEmojiSize = 22;
inline constexpr int kScreenEmojiSize = 20;

// The family emoji labels ask for: the one the registered font file really carries, so
// that a lookup finds it at once rather than through the "Twemoji" substitution (which
// costs a fontconfig match at every first use); "Twemoji" while no file is registered.
QString emojiFamily();
// A font of the emoji family at a pixel size.
QFont emojiFont(int pixelSize);
// A font of the application's text family at a pixel size.
QFont textFont(int pixelSize);

// Whether a font with Latin letters draws the body text; false on a system with no text
// font at all, where every text would show empty.
bool hasTextFont();

// Registers the emoji font file under the family "Twemoji" (whatever the file calls
// itself) and remembers the file's own family for emojiFont. Call it on the GUI thread
// before the first emoji font is made. False when the file cannot be loaded; emoji then
// fall back to system fonts.
bool registerEmojiFont(const QString& fontFile);

} // namespace lumio::theme

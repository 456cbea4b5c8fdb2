#include "markdown/text_format.h"

#include <QBrush>

namespace lumio {

QTextCharFormat charFormat(const TextStyle& style) {
    QTextCharFormat f;
    if (style.color)
        f.setForeground(QBrush(*style.color));
    if (style.background)
        f.setBackground(QBrush(*style.background));
    if (style.size)
        f.setProperty(QTextFormat::FontPixelSize, qMax(1, qRound(*style.size)));
    if (style.weight)
        f.setFontWeight(*style.weight);
    if (style.italic)
        f.setFontItalic(*style.italic);
    if (style.family)
        f.setFontFamilies(QStringList{*style.family});
    if (style.strikeOut)
        f.setFontStrikeOut(*style.strikeOut);
    return f;
}

QFont styleFont(const TextStyle& style) {
    QFont font;
    if (style.family)
        font.setFamilies(QStringList{*style.family});
    if (style.size)
        font.setPixelSize(qMax(1, qRound(*style.size)));
    if (style.weight)
        font.setWeight(static_cast<QFont::Weight>(*style.weight));
    if (style.italic)
        font.setItalic(*style.italic);
    if (style.strikeOut)
        font.setStrikeOut(*style.strikeOut);
    return font;
}

} // namespace lumio

#include "text/char_classes.h"

namespace lumio::text {
namespace {

QString classBody() {
    return QStringLiteral("\\x{0009}-\\x{000D}\\x{0020}\\x{00A0}\\x{1680}\\x{2000}-\\x{200A}"
                          "\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}");
}

char32_t codePointAt(QStringView s, qsizetype i, qsizetype* width) {
    const QChar c = s[i];
    if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        *width = 2;
        return QChar::surrogateToUcs4(c, s[i + 1]);
    }
    *width = 1;
    return c.unicode();
}

} // namespace

bool isPatternSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool isTrimSpace(char32_t c) {
    return isPatternSpace(c) || c == 0x85;
}

const QString& patternSpaceClass() {
    static const QString cls = QLatin1Char('[') + classBody() + QLatin1Char(']');
    return cls;
}

const QString& patternNonSpaceClass() {
    static const QString cls = QStringLiteral("[^") + classBody() + QLatin1Char(']');
    return cls;
}

QString trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        qsizetype w = 1;
        if (!isTrimSpace(codePointAt(text, begin, &w)))
            break;
        begin += w;
    }
    // All trim characters lie in the Basic Multilingual Plane.
    while (end > begin && isTrimSpace(text[end - 1].unicode()))
        --end;
    return text.mid(begin, end - begin).toString();
}

} // namespace lumio::text

#pragma once

#include <QString>
#include <QStringView>

namespace lumio::text {

// White space as the system's patterns mean it (`\s` of every pattern we write):
// U+0009–U+000D, space, U+00A0, U+1680, U+2000–U+200A, U+2028, U+2029, U+202F,
// U+205F, U+3000 and U+FEFF — but not U+0085.
bool isPatternSpace(char32_t c);

// White space removed when a line or a text is trimmed: the pattern set without
// U+FEFF's exception list, that is the same set plus U+0085.
bool isTrimSpace(char32_t c);

// The pattern set as a QRegularExpression character class, "[...]".
const QString& patternSpaceClass();
// The complement, "[^...]" (what `[^\s]` means).
const QString& patternNonSpaceClass();
// ASCII digits only ("\d" of our patterns).
inline const QString kDigitClass = QStringLiteral("[0-9]");

// `text` without trim-space characters at either end.
QString trimmed(QStringView text);

} // namespace lumio::text

#pragma once

#include <QRegularExpression>
#include <QString>

namespace lumio::text {

// The longest term, in UTF-16 code units, that literalPattern always compiles. A letter with
// three case forms (k, σ, µ, ι…) takes three units of the compiled pattern, which then holds
// at most 21,843 of them; the search fields accept no more than this.
inline constexpr int kMaxTermLength = 16384;

// A pattern that matches `term` literally, ignoring letter case across all of Unicode.
QRegularExpression literalPattern(const QString& term);

// `text` with every occurrence of `term` (literal, any letter case, left to right,
// without overlaps) enclosed in backticks, the matched characters kept as they stand.
// Unchanged when either is empty.
QString markTerm(const QString& text, const QString& term);
// The same with a pattern compiled once by the caller.
QString markTerm(const QString& text, const QRegularExpression& pattern);

} // namespace lumio::text

#pragma once

#include <QRegularExpression>
#include <QString>

namespace lumio::text {

// A pattern that matches `term` literally, ignoring letter case across all of Unicode.
QRegularExpression literalPattern(const QString& term);

// `text` with every occurrence of `term` (literal, any letter case, left to right,
// without overlaps) enclosed in backticks, the matched characters kept as they stand.
// Unchanged when either is empty.
QString markTerm(const QString& text, const QString& term);
// The same with a pattern compiled once by the caller.
QString markTerm(const QString& text, const QRegularExpression& pattern);

} // namespace lumio::text

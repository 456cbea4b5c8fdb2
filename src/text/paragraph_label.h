#pragma once

#include <QRegularExpression>

namespace lumio::text {

// A paragraph label: one or more ASCII digits, any number of subscript digits (U+2080 to
// U+2089) and a closing brace, as in "12}", "4₁}" or "3₁₂}". Case-sensitive, found left to
// right without overlaps and with no word boundary, so a label may follow a letter. The
// label's text is the whole match. Every reader of labels (the search, the checker) uses it.
const QRegularExpression& paragraphLabelPattern();

} // namespace lumio::text

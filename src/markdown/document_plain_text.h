#pragma once

#include <QString>

class QTextDocument;

namespace lumio {

// The document's text as shown, one line per block: list markers, task boxes, footnote
// numbers, image fallbacks and code lines included.
QString documentPlainText(const QTextDocument& doc);

} // namespace lumio

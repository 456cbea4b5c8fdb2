#pragma once

#include "markdown/style_sheet.h"

#include <QTextCharFormat>

namespace lumio {

// The character format that draws `style`; unset properties are left unset.
QTextCharFormat charFormat(const TextStyle& style);
// The font that draws `style` (for text painted outside the document).
QFont styleFont(const TextStyle& style);

} // namespace lumio

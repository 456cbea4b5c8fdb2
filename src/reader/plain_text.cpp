#include "reader/plain_text.h"

#include "text/char_classes.h"

namespace lumio {

bool isRemovedFromPlainText(char32_t c) {
    switch (c) {
    case U'\u207F': // superscript n
    case U'\u1D50': // modifier small m
    case U'\u1DA0': // modifier small f
    case U'\u1D39': // modifier capital M
    case U'\u00B9': // superscript one
    case U'\u00B2': // superscript two
    case U'\u1D48': // modifier small d
    case U'\u1D49': // modifier small e
    case U'\u1D4D': // modifier small g
    case U'*':
    case U'_':
    case U'~':
    case U'`':
    case U'|':
        return true;
    default:
        return false;
    }
}

QString convertToPlainText(QStringView text) {
    // One pass instead of a delete and a replace: clipboards may hold megabytes. A run of
    // white space interrupted only by deleted characters is still one run.
    QString out;
    out.reserve(text.size());
    bool inSpace = false;
    // Every deleted and every white-space character lies in the BMP, so code units do.
    for (const QChar unit : text) {
        const char32_t c = unit.unicode();
        if (isRemovedFromPlainText(c))
            continue;
        if (text::isPatternSpace(c)) {
            inSpace = true;
            continue;
        }
        if (inSpace)
            out += QLatin1Char(' ');
        inSpace = false;
        out += unit;
    }
    if (inSpace)
        out += QLatin1Char(' ');
    return text::trimmed(out);
}

} // namespace lumio

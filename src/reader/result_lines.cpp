#include "reader/result_lines.h"

#include "text/char_classes.h"

namespace lumio {
namespace {

bool isHitArrow(QStringView s) {
    return s.size() >= 2 && (s[0] == QChar(0x2199) || s[0] == QChar(0x2198)) &&
           s[1] == QChar(0xFE0F);
}

ResultLine lineOf(const QString& piece) {
    qsizetype start = 0;
    while (start < piece.size() && text::isTrimSpace(piece[start].unicode()))
        ++start;
    const QStringView rest = QStringView(piece).mid(start);
    if (!isHitArrow(rest))
        return {QString(), piece};
    return {rest.left(2).toString(), QLatin1Char(' ') + text::trimmed(rest.mid(2))};
}

} // namespace

std::vector<ResultLine> resultLines(const QString& resultText) {
    std::vector<ResultLine> lines;
    for (const QString& piece : resultText.split(QLatin1Char('\n')))
        lines.push_back(lineOf(piece));
    return lines;
}

} // namespace lumio

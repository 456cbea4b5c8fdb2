#include "strikethrough.h"

#include <QRegularExpression>
#include <QStringList>

namespace lumio::check {
namespace {

const QRegularExpression& fencePattern() {
    static const QRegularExpression fence(QStringLiteral("^ {0,3}(```|~~~)"));
    return fence;
}

// Two tildes, text that neither begins nor ends with white space, two tildes.
const QRegularExpression& struckPattern() {
    static const QRegularExpression struck(
        QStringLiteral("(?<!~)~~(?=[^~\\s])(.*?[^~\\s])~~(?!~)"));
    return struck;
}

const QRegularExpression& codeSpanPattern() {
    static const QRegularExpression code(QStringLiteral("`+[^`]*`+"));
    return code;
}

} // namespace

void checkStrikethrough(const QString& path, const QString& markdown, Findings& findings) {
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    bool inFence = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(fencePattern())) {
            inFence = !inFence;
            continue;
        }
        if (inFence)
            continue;
        QString line = lines.at(i);
        line.replace(codeSpanPattern(), QStringLiteral(" "));
        auto it = struckPattern().globalMatch(line);
        while (it.hasNext()) {
            const auto m = it.next();
            findings.warning(path, static_cast<int>(i) + 1,
                             QStringLiteral("strikethrough \"%1\" is drawn with no line through "
                                            "it: \"%2\" reads as kept; say in words what is "
                                            "wrong")
                                 .arg(m.captured(0), m.captured(1)));
        }
    }
}

} // namespace lumio::check

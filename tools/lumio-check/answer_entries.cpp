#include "answer_entries.h"

#include "key_lines.h"
#include "testscreen/answer_key.h"
#include "text/char_classes.h"

#include <QRegularExpression>
#include <QStringList>

namespace lumio::check {
namespace {

const QRegularExpression& headingPattern() {
    static const QRegularExpression pattern(QStringLiteral("^#[ \\t]+(\\S.*)$"));
    return pattern;
}

} // namespace

bool isLevelOneHeading(const QString& line) {
    return headingPattern().match(text::trimmed(line)).hasMatch();
}

std::vector<KeyEntry> readKeyEntries(const QString& markdown) {
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    std::vector<KeyEntry> entries;
    bool underKey = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const int lineNo = static_cast<int>(i) + 1;
        const auto key = parseAnswerKey(line);
        if (!key.empty()) {
            entries.push_back({lineNo, key.begin()->first, key.begin()->second, {}});
            underKey = true;
            continue;
        }
        const auto heading = headingPattern().match(text::trimmed(line));
        if (underKey && heading.hasMatch() && nearKeyLineFault(line).isEmpty()) {
            entries.back().aliases.push_back({lineNo, text::trimmed(heading.captured(1))});
            continue;
        }
        underKey = false;
    }
    return entries;
}

} // namespace lumio::check

#include "key_lines.h"

#include "testscreen/answer_key.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace lumio::check {
namespace {

constexpr qint64 kSlotCount = 100;

// Hash marks, a number and a brace with any spacing: what an author means as a key line.
const QRegularExpression& lookalikePattern() {
    static const QRegularExpression pattern(QStringLiteral("^(#+)(\\s*)(\\d+)(\\s*)}(\\s*)(.*)$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

QString nearKeyLineFault(const QString& line) {
    const QString trimmed = line.trimmed();
    const auto m = lookalikePattern().match(trimmed);
    if (!m.hasMatch() || !parseAnswerKey(line).empty())
        return {};
    if (m.capturedLength(1) > 1)
        return QStringLiteral("it is a level-%1 heading; key lines begin with one \"#\"")
            .arg(m.capturedLength(1));
    if (m.capturedLength(2) == 0)
        return QStringLiteral("no space after \"#\"");
    if (m.capturedLength(2) > 1)
        return QStringLiteral("more than one space after \"#\"");
    if (m.capturedLength(4) > 0)
        return QStringLiteral("space before \"}\"");
    if (m.capturedLength(6) == 0)
        return QStringLiteral("no answer after \"}\"");
    if (m.capturedLength(5) == 0)
        return QStringLiteral("no space after \"}\"");
    return QStringLiteral("its number %1 is too large for any slot").arg(m.captured(3));
}

void checkAnswerKey(const QString& path, const QString& markdown, Findings& findings) {
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    QHash<qint64, int> firstLine;
    int keyLines = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        const auto key = parseAnswerKey(lines.at(i));
        if (key.empty()) {
            const QString fault = nearKeyLineFault(lines.at(i));
            if (!fault.isEmpty())
                findings.warning(path, lineNo,
                                 QStringLiteral("line looks like a key line but is not one: ") +
                                     fault);
            continue;
        }
        ++keyLines;
        const qint64 number = key.begin()->first;
        if (number < 1 || number > kSlotCount)
            findings.warning(path, lineNo,
                             QStringLiteral("key number %1 fills no answer slot (slots are 1 "
                                            "to 100)")
                                 .arg(number));
        if (const auto seen = firstLine.constFind(number); seen != firstLine.constEnd())
            findings.warning(path, lineNo,
                             QStringLiteral("key number %1 is used again (first on line %2); "
                                            "this answer replaces that one")
                                 .arg(number)
                                 .arg(*seen));
        else
            firstLine.insert(number, lineNo);
    }
    if (keyLines == 0)
        findings.error(path, 0,
                       QStringLiteral("answer text has no key lines (\"# 1} answer\"): every "
                                      "answer slot stays empty"));
}

} // namespace lumio::check

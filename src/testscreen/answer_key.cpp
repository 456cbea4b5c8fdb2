#include "testscreen/answer_key.h"

#include "text/char_classes.h"

#include <QRegularExpression>
#include <QStringView>
#include <limits>

namespace lumio {
namespace {

// "^#\s(\d+)}\s(.*)$" over one trimmed line, anchored at both ends. The answer may hold
// any character but the line breaks (CR, LF, U+2028, U+2029).
QRegularExpression keyLinePattern() {
    const QString& space = text::patternSpaceClass();
    return QRegularExpression(QStringLiteral("\\A#") + space + QStringLiteral("([0-9]+)\\}") +
                              space +
                              QStringLiteral("([^\\x{000A}\\x{000D}\\x{2028}\\x{2029}]*)\\z"));
}

// The decimal value of ASCII digits, leading zeros ignored; false when it exceeds 64 bits.
bool readSlotNumber(QStringView digits, qint64* value) {
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == QLatin1Char('0'))
        ++first;
    qint64 result = 0;
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    for (const QChar c : digits.sliced(first)) {
        const int digit = c.unicode() - u'0';
        if (result > (max - digit) / 10)
            return false;
        result = result * 10 + digit;
    }
    *value = result;
    return true;
}

} // namespace

std::map<qint64, QString> parseAnswerKey(const QString& text) {
    std::map<qint64, QString> key;
    const QRegularExpression pattern = keyLinePattern();
    for (const QStringView rawLine : QStringView(text).split(QLatin1Char('\n'))) {
        const QString line = text::trimmed(rawLine);
        if (line.isEmpty() || line.front() != QLatin1Char('#'))
            continue;
        const QRegularExpressionMatch match = pattern.match(line);
        if (!match.hasMatch())
            continue;
        qint64 number = 0;
        if (!readSlotNumber(match.capturedView(1), &number))
            continue;
        key.insert_or_assign(number, match.captured(2));
    }
    return key;
}

void AnswerSlots::loadStrings(const QString& rightText) {
    const std::map<qint64, QString> key = parseAnswerKey(rightText);
    for (int n = 1; n <= kCount; ++n) {
        const auto entry = key.find(n);
        slots_.at(static_cast<std::size_t>(n - 1)) = entry == key.end() ? QString() : entry->second;
    }
}

} // namespace lumio

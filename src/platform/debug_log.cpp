#include "platform/debug_log.h"

namespace lumio {

Q_LOGGING_CATEGORY(lumioLog, "lumio")

namespace {

// The UTF-16 index after the first `count` characters of `text`, or its end.
qsizetype afterCharacters(QStringView text, qsizetype count) {
    qsizetype at = 0;
    for (; count > 0 && at < text.size(); --count) {
        const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() &&
                          text.at(at + 1).isLowSurrogate();
        at += pair ? 2 : 1;
    }
    return at;
}

} // namespace

QString boundedDebugLine(const QString& line) {
    // No line has more characters than UTF-16 units: a short one needs no counting.
    if (line.size() <= kDebugLineLimit || afterCharacters(line, kDebugLineLimit) == line.size())
        return line;
    return line.left(afterCharacters(line, kDebugLineLimit - 1)) + QChar(0x2026);
}

void QtDebugLog::write(const QString& line) {
    // A copied text or an address can be megabytes long; a log line stays readable.
    qCDebug(lumioLog).noquote() << boundedDebugLine(line);
}

} // namespace lumio

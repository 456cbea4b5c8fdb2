#include "shown_keys.h"

#include "text/char_classes.h"
#include "word_forms.h"

#include <QRegularExpression>
#include <QSet>

namespace lumio::check {
namespace {

// The slot whose question a line opens: "12} ..." opens slot 12's.
std::optional<qint64> openedSlot(const QString& line) {
    static const QRegularExpression label(QStringLiteral("^([0-9]+)[\\x{2080}-\\x{2089}]*}"));
    const auto m = label.match(text::trimmed(line));
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 number = m.captured(1).toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

void checkText(const QString& path, const QString& markdown, bool questions,
               const std::vector<KeyEntry>& entries, Findings& findings) {
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    qint64 own = 0;
    for (qsizetype i = firstFindableLineOf(lines); i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (isLevelOneHeading(line))
            continue;
        if (const auto opened = openedSlot(line); questions && opened)
            own = *opened;
        const QString text = readableText(line);
        QSet<qint64> held;
        for (const KeyEntry& entry : entries)
            if (text.contains(readableText(entry.answer)))
                held.insert(entry.number);
        if (held.size() != 1)
            continue;
        for (const KeyEntry& entry : entries) {
            if (entry.number == own || !occursAsWords(text, readableText(entry.answer)))
                continue;
            findings.warning(path, static_cast<int>(i) + 1,
                             QStringLiteral("line shows \"%1\", the key of slot %2: a learner "
                                            "can copy it from here")
                                 .arg(entry.answer)
                                 .arg(entry.number));
            break;
        }
    }
}

} // namespace

void checkShownKeys(const LessonAndTest& t, const std::vector<KeyEntry>& entries,
                    Findings& findings) {
    checkText(t.questionsPath, t.questions, true, entries, findings);
    checkText(t.answersPath, t.answers, false, entries, findings);
}

} // namespace lumio::check

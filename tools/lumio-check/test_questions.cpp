#include "test_questions.h"

#include "text/char_classes.h"

#include <QStringList>

namespace lumio::check {

std::optional<Question> questionOf(const QString& questions, qint64 number) {
    const QString label = QString::number(number) + QLatin1Char('}');
    const QStringList lines = questions.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!text::trimmed(lines.at(i)).startsWith(label))
            continue;
        Question question{static_cast<int>(i) + 1, text::trimmed(lines.at(i))};
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            const QString next = text::trimmed(lines.at(j));
            if (next.isEmpty())
                break;
            question.text += QLatin1Char(' ') + next;
        }
        return question;
    }
    return std::nullopt;
}

} // namespace lumio::check

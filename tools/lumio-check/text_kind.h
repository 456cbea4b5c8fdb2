#pragma once

#include <QString>

namespace lumio::check {

// Which screen shows a text, which decides the rules its links and paragraphs follow.
enum class TextKind { Home, Subject, TestQuestions, TestAnswers };

inline TextKind textKindOf(const QString& path) {
    if (path.startsWith(QLatin1String("assets/md/Sub")))
        return TextKind::Subject;
    if (path.startsWith(QLatin1String("assets/md/Test")))
        return path.endsWith(QLatin1String("_R.md")) ? TextKind::TestAnswers
                                                     : TextKind::TestQuestions;
    return TextKind::Home;
}

} // namespace lumio::check

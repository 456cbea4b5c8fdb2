#include "test_judge.h"

#include "reader/document_search.h"
#include "testscreen/test_report.h"

namespace lumio::check {

TestJudge::TestJudge(const LessonAndTest& texts)
    : texts_(texts) {
    slots_.loadStrings(texts.answers);
}

bool TestJudge::findable(const QString& typed) const {
    return performSearch(typed, typed, &texts_.questions, &texts_.answers).found();
}

bool TestJudge::fills(const QString& typed, qint64 number) const {
    if (number < 1 || number > AnswerSlots::kCount || slots_.at(static_cast<int>(number)).isEmpty())
        return false;
    // The learner's text holds each kept line as the log writes it.
    return !missingSlots(slots_, QStringLiteral("- ") + typed).contains(static_cast<int>(number));
}

} // namespace lumio::check

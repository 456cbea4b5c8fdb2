#include "course_rules.h"

#include "answer_entries.h"
#include "key_questions.h"

namespace lumio::check {

void checkCourseRules(const LessonAndTest& t, Findings& findings) {
    const std::vector<KeyEntry> entries = readKeyEntries(t.answers);
    checkKeyQuestions(t, entries, findings);
}

} // namespace lumio::check

#include "course_rules.h"

#include "alias_slots.h"
#include "answer_entries.h"
#include "key_alternatives.h"
#include "key_forms.h"
#include "key_questions.h"
#include "shown_keys.h"
#include "test_judge.h"

namespace lumio::check {

void checkCourseRules(const LessonAndTest& t, Findings& findings) {
    const std::vector<KeyEntry> entries = readKeyEntries(t.answers);
    const TestJudge judge(t);
    checkKeyQuestions(t, entries, findings);
    checkKeyForms(t, entries, judge, findings);
    checkShownKeys(t, entries, findings);
    checkKeyAlternatives(t, entries, judge, findings);
    checkAliasSlots(t.answersPath, entries, judge, findings);
}

} // namespace lumio::check

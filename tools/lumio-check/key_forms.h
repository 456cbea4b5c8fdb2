#pragma once

#include "answer_entries.h"
#include "course_keys.h"
#include "diagnostic.h"
#include "test_judge.h"

#include <vector>

namespace lumio::check {

// Judges the forms a learner types for each key (singular and plural, with and without an
// article, without punctuation, with a full stop) on the test screen's rule: a form that
// is found but fills no slot is lost silently, and a form the lesson uses that would fill
// the slot but is never found needs an alias. Also warns about a key holding punctuation
// other than the apostrophe, and a key that is the first word of its own alias.
void checkKeyForms(const LessonAndTest& texts, const std::vector<KeyEntry>& entries,
                   const TestJudge& judge, Findings& findings);

} // namespace lumio::check
